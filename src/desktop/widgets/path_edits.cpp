#include "desktop/widgets/path_edits.h"

#include "libs/utility/shell.h"

#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>

namespace {

QValidator::State refuse(const QString& input, QStringView forbidden)
{
    for (const QChar c : input)
        if (forbidden.contains(c))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

/// Completes from the home folder what is typed from it, as the field takes it once the edit is finished.
class LumHomeCompleter final : public QCompleter {
public:
    using QCompleter::QCompleter;
    QStringList splitPath(const QString& path) const override
    {
        const QString whole = lumExpandHome(path);
        // The model lists a folder once the completer reaches it, one a letter while a path is typed; the home
        // folder comes whole at once, so it is asked for the folder that the completions lie in.
        if (auto* files = qobject_cast<QFileSystemModel*>(model()); files && whole != path)
            files->fetchMore(files->index(QFileInfo(whole).path()));
        return QCompleter::splitPath(whole);
    }
};

} // namespace

QString lumExpandHome(const QString& typed)
{
    // "~user" is left as a name: only the user's own home is meant by a leading tilde here.
    if (typed == "~")
        return QDir::homePath();
    if (typed.startsWith("~/"))
        return QDir::homePath() + typed.mid(1);
    return typed;
}

QString lumTypedPath(const QString& typed, const QString& base)
{
    if (typed.isEmpty())
        return {};
    const QString path = lumExpandHome(typed);
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    const QString home = QDir::homePath();
    const QString root = base.isEmpty() ? home : lumTypedPath(base, home);
    return QDir::cleanPath(QDir(root).filePath(path));
}

void lumResolveTypedPaths(QLineEdit* edit, std::function<QString()> base)
{
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, base = std::move(base)] {
        const QString whole = lumTypedPath(edit->text(), base());
        if (whole != edit->text())
            edit->setText(whole);
    });
}

QValidator::State FileValidator::validate(QString& input, int&) const
{
    return refuse(input, u"/\\?*\"|:<>");
}

QValidator::State DirValidator::validate(QString& input, int&) const
{
    return refuse(input, u"\\?*\"|:<>");
}

void lumCompletePaths(QLineEdit* edit, QDir::Filters filter)
{
    auto* completer = new LumHomeCompleter(edit);
    auto* model = new QFileSystemModel(completer);
    model->setFilter(filter);
    model->setRootPath(QDir::rootPath());
    completer->setModel(model);
    edit->setCompleter(completer);
    LumShell::passClicksBesideCompletions(completer);
    LumShell::completeTypedPaths(completer);
}

LumFileEdit::LumFileEdit(const QString& text)
{
    setValidator(new FileValidator(this));
    setText(text);
}

LumDirEdit::LumDirEdit(const QString& initial)
{
    setBaseFolder(initial);
    setValidator(new DirValidator(this));
    lumCompletePaths(this);
    setText(initial);
    // A typed "~" or relative folder is shown whole; an emptied field stands for its default folder and shows it.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (const QString whole = folder(); whole != text())
            setText(whole);
    });
    connect(completer(), qOverload<const QString&>(&QCompleter::activated), this, &LumDirEdit::completerActivated);
}

void LumDirEdit::setBaseFolder(const QString& folder)
{
    base_ = [folder] { return folder; };
}

QString LumDirEdit::folder() const
{
    const QString base = base_();
    return text().isEmpty() ? lumTypedPath(base, {}) : lumTypedPath(text(), base);
}

void LumDirEdit::completerActivated(const QString&)
{
    emit editingFinished();
}
