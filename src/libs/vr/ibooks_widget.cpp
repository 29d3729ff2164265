/*
 * Packs a finished viewer folder as a widget bundle beside it. The bundle is built in steps: the
 * input is checked, an old bundle is removed, the property list is filled in from a built-in
 * template, and then the preview and the viewer's files are added. A property list that can't be
 * read or written takes the half-made bundle away again.
 */
#include "libs/vr/ibooks_widget.h"

#include "libs/utility/files.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>

// Spaces become hyphens and doubled hyphens shrink to one: "My -Car" turns into "My--Car" and then
// "My-Car".
QString LumVRIBooksWidgetWriter::bundleIdentifier(const QString& name)
{
    QString identifier = name.simplified().replace(' ', '-');
    QString once;
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        once += identifier[i];
        if (identifier[i] == u'-' && i + 1 < identifier.size() && identifier[i + 1] == u'-')
            ++i;
    }
    // This runs after the hyphens are joined, so a dropped character can leave two side by side:
    // "A 1 B" gives "A--B". A name such as "2024" has nothing left and gets the fixed identifier.
    once.remove(QRegularExpression("[^A-Za-z\\-]"));
    return once.isEmpty() ? QStringLiteral("LumetraVRIBookWidget") : once;
}

// Pictures in the folder itself win over those in sub-folders. For a viewer the top folder holds
// only pages, so the search goes down to the frames and takes the first by name.
QString LumVRIBooksWidgetWriter::firstImage(const QString& folder) const
{
    const QDir top(folder);
    if (!top.exists())
        return {};
    const QStringList pattern{"*." + settings_.imageExtension};
    if (const QStringList here = top.entryList(pattern, QDir::Files); !here.isEmpty())
        return top.filePath(here.front());
    for (const QString& child : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QString found = firstImage(top.filePath(child)); !found.isEmpty())
            return found;
    return {};
}

bool LumVRIBooksWidgetWriter::create()
{
    const QString input = settings_.folder + "/" + settings_.name;
    // The bundle path is derived from the name and may be deleted below, so the name must be a
    // single path element.
    if (!LumVRSettings::isSafeName(settings_.name) || !QFileInfo(input).isDir()) {
        qDebug() << "Input is not present at" << QFileInfo(input).absoluteFilePath();
        return false;
    }

    const QString bundle = input + ".wdgt";
    if (QFileInfo::exists(bundle)) {
        // Without a GUI application nobody can be asked, and the old bundle is replaced straight
        // away. With one, anything but Yes leaves it untouched.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
            LumShell::question(QApplication::activeWindow(), QObject::tr("Replace iBooks Widget"),
                               QObject::tr("Do you want to replace the iBooks widget?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
            return false;
        removeDirectoryRecursively(bundle);
    }
    QDir().mkpath(bundle);

    QFile source(":/res/VR/IBooksWidget/Info.plist");
    if (!source.open(QIODevice::ReadOnly)) {
        qDebug() << "iBooksWidget: Could not read internal Info.plist";
        removeDirectoryRecursively(bundle);
        return false;
    }
    const QString identifier = bundleIdentifier(settings_.name);
    QString plist = QString::fromUtf8(source.readAll());
    // Free text is escaped because it goes into XML; the identifier holds only letters and hyphens
    // and needs none.
    const std::pair<const char*, QString> values[] = {
        {"%%DISPLAY_NAME%%", settings_.name.toHtmlEscaped()},
        {"%%IDENTIFIER%%", identifier},
        {"%%BUNDLE_NAME%%", identifier},
        {"%%HTML_FILE%%", (settings_.name + ".html").toHtmlEscaped()},
        {"%%WIDTH%%", QString::number(settings_.viewportWidth)},
        {"%%HEIGHT%%", QString::number(settings_.viewportHeight)},
    };
    for (const auto& [placeholder, value] : values)
        plist.replace(placeholder, value);
    if (!writeWholeFile(bundle + "/Info.plist", plist.toUtf8())) {
        qDebug() << "iBooksWidget: Could not create Info.plist";
        removeDirectoryRecursively(bundle);
        return false;
    }

    if (const QString preview = firstImage(input); !preview.isEmpty()) {
        // The preview is always named as a PNG, so only a PNG may be copied as it is; another
        // format is decoded and encoded again.
        if (settings_.imageExtension == u"png")
            QFile::copy(preview, bundle + "/Default.png");
        else
            saveImageWhole(QImage(preview), bundle + "/Default.png", "PNG");
    }
    copyDirectory(input, bundle);
    return true;
}
