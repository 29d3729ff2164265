/*
 * Brings a material file from outside into the library. A file whose first line carries the tag of
 * format 3 is copied unchanged; one tagged 1 or 2 is cut at each definition and written out as
 * files of one material each. Tag and definitions are checked before a destination is made, so a
 * rejected file leaves no folder behind. After a split into the default place, the new files are
 * also scanned and their thumbnails rendered.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/library/material_library.h"
#include "libs/utility/files.h"
#include "libs/utility/shell.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>

namespace {

constexpr QByteArrayView definitionStart = "#define material";

/// The folder that the split files go to; empty, after the message, when it cannot be made.
QString destinationFolder(LumLibraryFolder* folder, QWidget* parent)
{
    // A folder from the caller is used as it is; only the default one is made here. `mkpath` also
    // succeeds when the folder exists, so later migrations share it.
    if (folder)
        return folder->path();
    const QString materials = LumContext::instance()->configuration->defaultMaterialFolder();
    const QString migrated = QDir(materials).filePath("Migrated");
    if (QDir().mkpath(migrated))
        return migrated;
    LumShell::warning(parent, QObject::tr("Failed"),
                      QObject::tr("Failed to make new folder in %1.\nPlease check for write permissions.")
                          .arg(QDir::toNativeSeparators(materials)));
    return {};
}

/// The definitions of a material file, each with its leading keyword; the header before the first is left out.
QList<QByteArray> definitions(const QByteArray& text)
{
    QList<QByteArray> parts;
    // Each part runs up to the next keyword, and the last to the end, as `mid` takes -1 for the
    // rest. With keywords at bytes 20 and 90 the parts are 20 to 89 and 90 onwards. The search
    // resumes behind the current keyword, or it would find the same one forever.
    for (qsizetype at = text.indexOf(definitionStart); at >= 0;) {
        const qsizetype next = text.indexOf(definitionStart, at + definitionStart.size());
        parts.append(text.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return parts;
}

} // namespace

// False means that the file was rejected or a write failed; parts written before the failing one
// stay on disk.
bool LumMaterialLibrary::migrateMaterialFile(const QString& file, QWidget* parent, LumLibraryFolder* folder)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        LumShell::warning(parent, tr("Failed"), tr("Failed to read the file: %1").arg(file));
        return false;
    }
    const QByteArray firstLine = in.readLine();
    if (firstLine.contains("//--zev:mat:3--")) {
        in.close();
        const QString destination = destinationFolder(folder, parent);
        // `QFile::copy` does not overwrite, so a file of that name in the destination makes this
        // false.
        return !destination.isEmpty() && QFile::copy(file, QDir(destination).filePath(QFileInfo(file).fileName()));
    }
    if (!firstLine.contains("//--zev:mat:1--") && !firstLine.contains("//--zev:mat:2--")) {
        LumShell::warning(parent, tr("Failed"), tr("This is not a valid material file: \n %1").arg(file));
        return false;
    }
    in.seek(0);
    // The bytes are copied as they are, so names and paths in any encoding survive.
    const QByteArray text = in.readAll();
    in.close();
    const QList<QByteArray> parts = definitions(text);
    if (parts.isEmpty()) {
        LumShell::warning(parent, tr("Failed"), tr("%1 does not contain any material definitions.").arg(file));
        return false;
    }

    QString destination = destinationFolder(folder, parent);
    if (destination.isEmpty())
        return false;
    // Several definitions get a sub-folder named after the file: "woods.mtl" with three goes to
    // "woods", while a single definition goes straight into the destination.
    const bool ownFolder = parts.size() > 1;
    if (ownFolder) {
        const QString sub = QDir(destination).filePath(QFileInfo(file).baseName());
        if (!QDir().mkpath(sub)) {
            LumShell::warning(parent, tr("Failed"),
                              tr("Failed to make new folder in %1.\nPlease check for write permissions.")
                                  .arg(QDir::toNativeSeparators(destination)));
            return false;
        }
        destination = sub;
    }

    // Definitions of one name end in one file; a file that was there before is never replaced.
    QHash<QString, QString> written;
    for (const QByteArray& part : parts) {
        // The material's name is the text between the first two quotes; a part without both is
        // passed over.
        const qsizetype open = part.indexOf('"');
        const qsizetype close = open < 0 ? -1 : part.indexOf('"', open + 1);
        if (close < 0)
            continue;
        const QString name = lumPlainFileName(QString::fromUtf8(part.mid(open + 1, close - open - 1)));
        // With two parts named "Oak", the second finds the path noted for the first and its
        // content takes that file over. An "Oak.mtl" from before this run is not in `written`, so
        // the parts go to "Oak 2.mtl".
        QString path = written.value(name);
        if (path.isEmpty()) {
            path = QDir(destination).filePath(name + ".mtl");
            for (int number = 2; QFileInfo::exists(path); ++number)
                path = QDir(destination).filePath(QString("%1 %2.mtl").arg(name).arg(number));
            written.insert(name, path);
        }
        QSaveFile out(path);
        // `readLine` keeps the line break, so the tag stays on a line of its own above the
        // definition.
        if (!out.open(QIODevice::WriteOnly) || out.write(firstLine + part) != firstLine.size() + part.size() ||
            !commitWhole(out)) {
            LumShell::warning(parent, tr("Failed"), tr("Could not open %1 for writing").arg(path));
            return false;
        }
    }

    // A caller that passes a folder refreshes it itself, as `importItems` does.
    if (!folder && !rootFolders().isEmpty()) {
        LumLibraryFolder* target = rootFolders().first()->subFolder("Migrated");
        if (ownFolder)
            target = target->subFolder(QFileInfo(file).baseName());
        {
            // The lock covers just the rescan, and is released before the items are fetched and
            // rendered.
            const QMutexLocker lock(&treeLock);
            rescanFolder(target, "*.mtl");
        }
        LumLibraryItemList fresh = items(target);
        renderThumbnails(fresh, true, false);
    }
    return true;
}
