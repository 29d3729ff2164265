// Makes the help pages and the manual from the pages of the user manual, which are Markdown: each page as a web page
// of its own, and all of them, in the order given, as the whole manual, once as a web page and once as a PDF.
//
//     lumetra_docs <manual PDF> <folder of the web pages> <page.md>...

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

// The document writes each line of a code block as a paragraph in a monospaced span, whose spaces a browser would fold:
// an example's indentation, which a script needs, is kept.
constexpr const char* style = "body { font-family: sans-serif; max-width: 46em; margin: 2em auto; line-height: 1.45; "
                              "color: #222; } table { border-collapse: collapse; } td, th { border: 1px solid #bbb; "
                              "padding: 0.2em 0.6em; } h1, h2, h3 { color: #234; } "
                              "span[style*=\"monospace\"] { white-space: pre-wrap; }";

bool fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "lumetra_docs: %s %s\n", what, qUtf8Printable(path));
    return false;
}

bool writeWebPage(const QString& path, const QString& title, const QString& markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown);
    QString body = document.toHtml();
    // The document's own page starts with its head; ours has a title and a readable measure.
    const qsizetype start = body.indexOf("<body");
    const qsizetype end = body.lastIndexOf("</body>");
    body =
        start >= 0 && end > start ? body.mid(body.indexOf('>', start) + 1, end - body.indexOf('>', start) - 1) : body;
    const QString page = QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                                 "<style>%2</style></head>\n<body>%3</body></html>\n")
                             .arg(title.toHtmlEscaped(), style, body);
    QSaveFile file(path);
    // Qt's commit alone would put in place a page that a full disk cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0 || !file.flush() || !file.commit())
        return fail("cannot write", path);
    return true;
}

bool writePdf(const QString& path, const QString& markdown)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail("cannot write", path);
    {
        QPdfWriter writer(&file);
        writer.setTitle("Lumetra 4 - Manual");
        writer.setCreator("Lumetra");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QTextDocument document;
        document.setMarkdown(markdown);
        QFont font = document.defaultFont();
        font.setPointSizeF(10.5);
        document.setDefaultFont(font);
        document.print(&writer);
    }
    if (file.size() == 0 || !file.flush() || !file.commit())
        return fail("cannot write", path);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a platform, and the build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: lumetra_docs <manual PDF> <web page folder> <page.md>...\n");
        return 2;
    }
    const QString pdf = arguments[1], folder = arguments[2];
    QString manual;
    for (const QString& page : arguments.mid(3)) {
        QFile file(page);
        if (!file.open(QIODevice::ReadOnly)) {
            fail("cannot read", page);
            return 1;
        }
        const QString markdown = QString::fromUtf8(file.readAll());
        const QString title = markdown.section('\n', 0, 0).remove(QRegularExpression("^#+\\s*"));
        if (!writeWebPage(folder + "/" + QFileInfo(page).completeBaseName() + ".html", "Lumetra - " + title, markdown))
            return 1;
        manual += markdown + "\n\n";
    }
    return writeWebPage(folder + "/manual.html", "Lumetra 4 - Manual", manual) && writePdf(pdf, manual) ? 0 : 1;
}
