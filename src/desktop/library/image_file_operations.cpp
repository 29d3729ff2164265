#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/file_conflict.h"
#include "desktop/library/image_library.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QDir>

void LumImageLibrary::moveItems(LumLibraryFolder* target, QStringList ids)
{
    const LumLibraryItemList moving = itemsWithIds(ids);

    QStringList failed;
    for (LumAbstractLibraryItem* item : std::as_const(moving)) {
        const QString source = item->path();
        const QString destination = QDir::toNativeSeparators(QDir(target->path()).filePath(item->fileName()));
        if (source == destination)
            continue;
        // Nothing enters or leaves a read-only folder.
        if (!target->readOnly && !item->folder()->readOnly && !QFileInfo::exists(destination) &&
            QDir().rename(source, destination)) {
            item->setPath(destination);
            item->setFolder(target);
        } else {
            failed.append(source);
        }
    }
    if (!failed.isEmpty())
        LumShell::warning(nullptr, tr("Failed to move"),
                          tr("Failed to move the following files to %1:\n").arg(target->path()) + failed.join("\n") +
                              "\n" + tr("Please check write permissions for the folder and the files."));
    saveCache(items());
}

bool LumImageLibrary::renameItem(LumAbstractLibraryItem* item, const QString& newName)
{
    const QFileInfo file(item->path());
    if (item->folder() && item->folder()->readOnly)
        return false;
    QString newPath = file.absoluteDir().filePath(newName);
    if (!newPath.endsWith("." + file.suffix(), Qt::CaseInsensitive))
        newPath += "." + file.suffix();
    if (!QFile::rename(file.absoluteFilePath(), newPath)) {
        qWarning() << "could not rename" << file.absoluteFilePath() << "to" << newPath;
        return false;
    }
    item->setPath(QDir::toNativeSeparators(newPath));
    if (auto* image = qobject_cast<LumImageLibraryData*>(item))
        image->name_ = QFileInfo(newPath).completeBaseName();
    return true;
}

bool LumImageLibrary::exportItems(LumLibraryItemList& list, QWidget* parent)
{
    const QString folder = LumShell::chooseFolder(parent, tr("Export to folder"), {});
    if (folder.isEmpty())
        return false;
    QString copied;
    for (LumAbstractLibraryItem* item : std::as_const(list))
        if (QFile::copy(item->path(), QDir(folder).filePath(item->fileName())))
            copied += item->name() + "\n";
    LumShell::information(parent, tr("Export"), tr("Copied these files to the folder %1:\n%2").arg(folder, copied));
    return true;
}

bool LumImageLibrary::importItems(QWidget* parent, QStringList& files, LumLibraryFolder* folder)
{
    LumContext* context = LumContext::instance();
    if (files.isEmpty())
        files = LumShell::openFiles(nullptr, tr("Select files to import"), context->configuration->lastOpenFolder,
                                    LumShell::filterOf(tr("Images"), nameFilter_));
    if (files.isEmpty())
        return false;
    if (rootFolders().isEmpty()) {
        LumShell::warning(nullptr, tr("Root folder"), tr("No root folder specified?"));
        return false;
    }
    if (folder && folder->readOnly)
        return false;
    const QString targetFolder = folder ? folder->path() : rootFolders().first()->path();

    QList<QPair<QString, QString>> pairs;
    for (const QString& file : std::as_const(files))
        pairs.append({file, QDir::toNativeSeparators(QDir(targetFolder).filePath(QFileInfo(file).fileName()))});
    LumFileCopyProgress progress(pairs, parent, [](const QString& existing, const QString& incoming, QWidget* owner) {
        return lumAskFileConflict(existing, incoming, owner);
    });
    progress.setWindowTitle(tr("Import"));
    LumShell::instance().exec(progress);

    // A file copied over the current backplate is shown at once.
    if (zevRT_api* api = context->renderContext->api) {
        const QString backplate = QDir::toNativeSeparators(QString::fromStdString(api->backplate_image()));
        if (!backplate.isEmpty() && progress.copied().contains(backplate)) {
            api->reload_backplate();
            api->wait_for_commands();
            context->renderContext->setBackplate(backplate);
        }
    }
    return true;
}
