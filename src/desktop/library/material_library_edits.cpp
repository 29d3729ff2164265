/*
 * Changes the library's files on disk and keeps items and materials in step with them: renames a
 * file together with its material, moves files between folders, and turns materials of the main
 * scene into new files. The disk operation comes first, and an existing item gets its new path or
 * folder only once that has succeeded. Work on the preview scene's material table runs under the
 * preview API's lock, which is released before a dialog opens or a file is written.
 */
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/choose_library_folder.h"
#include "desktop/library/material_library.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QDebug>
#include <QDir>

#include <mutex>

// Tries the plain name first and then counts up from 2: with "Oak.mtl" and "Oak 2.mtl" in the
// folder, a material "Oak" gets "Oak 3.mtl". Nothing reserves the path, so a caller has to write
// each file before it asks for the next name.
QString LumMaterialLibrary::freeFilePath(const QString& folder, const QString& materialName)
{
    const QString base = lumPlainFileName(materialName);
    QString path = QDir(folder).filePath(base + ".mtl");
    // An existing file holds another material; it is never overwritten.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = QDir(folder).filePath(QString("%1 %2.mtl").arg(base).arg(number));
    return QDir::toNativeSeparators(path);
}

bool LumMaterialLibrary::renameItem(LumAbstractLibraryItem* abstractItem, const QString& newName)
{
    auto* item = qobject_cast<LumMaterialLibraryItem*>(abstractItem);
    if (!item || (item->folder() && item->folder()->readOnly))
        return false;
    const QFileInfo old(item->path());
    QString newPath = old.dir().filePath(newName);
    if (!newPath.endsWith(old.suffix(), Qt::CaseInsensitive))
        newPath += "." + old.suffix();
    // An unchanged name is turned down without a log line, since there is nothing to rename. A
    // name that is taken is turned down too, so that no other material's file is replaced.
    if (old.absoluteFilePath() == QFileInfo(newPath).absoluteFilePath() || QFileInfo::exists(newPath) ||
        !QFile::rename(old.absoluteFilePath(), newPath)) {
        if (old.absoluteFilePath() != QFileInfo(newPath).absoluteFilePath())
            qDebug() << "Could not rename material file from " << old.absoluteFilePath() << " to " << newPath;
        return false;
    }
    item->setPath(QDir::toNativeSeparators(newPath));
    // An item whose file was not read as exactly one material has no more than its file to rename.
    if (!item->material)
        return true;

    zevRT_api* preview = LumContext::instance()->renderContext->previewApi.get();
    {
        // The material is renamed in the library table that holds it, so its old name is free again.
        const std::lock_guard lock(*preview);
        zev_material_rename(*preview->scene(), item->material, newName.toUtf8().constData());
    }
    // The file still defines the material under its old name, so it is written again with the new
    // one.
    writeItem(item, newName);
    return true;
}

// Each file is handled on its own: those that cannot move are gathered for one warning at the end,
// and the others still go.
void LumMaterialLibrary::moveItems(LumLibraryFolder* target, QStringList ids)
{
    const LumLibraryItemList moving = itemsWithIds(ids);
    QStringList failed;
    for (LumAbstractLibraryItem* item : std::as_const(moving)) {
        const QString destination = QDir::toNativeSeparators(QDir(target->path()).filePath(item->fileName()));
        // An item dropped on the folder it is already in is left alone and does not count as a
        // failure.
        if (destination == item->path())
            continue;
        // The rename comes last because it is the one test with an effect. A file of the same name
        // in the target folder blocks the move instead of being replaced.
        if (!target->readOnly && !item->folder()->readOnly && !QFileInfo::exists(destination) &&
            QDir().rename(item->path(), destination)) {
            item->setPath(destination);
            item->setFolder(target);
        } else {
            failed.append(item->path());
        }
    }
    if (!failed.isEmpty())
        LumShell::warning(nullptr, tr("Failed to move"),
                          tr("Failed to move the following files to %1:\n").arg(target->path()) + failed.join("\n") +
                              "\n" + tr("Please check write permissions for the folder and the files."));
}

// Works in two passes: all materials are cloned into the preview scene under one lock, then each
// clone gets a thumbnail, a file and an item. A material that cannot be found, named or cloned is
// passed over, and the rest go on.
void LumMaterialLibrary::addMaterials(const QList<int>& materialIds, QWidget* parent, LumLibraryFolder* folder)
{
    LumRenderContext& render = *LumContext::instance()->renderContext;
    zevRT_api* preview = render.previewApi.get();
    if (!preview || !render.api)
        return;
    std::vector<zevMaterial*> clones;
    {
        const std::lock_guard lock(*preview);
        zevScene& library = *preview->scene();
        for (int id : materialIds) {
            const zevMaterial* material = zev_material_get(*render.api->scene(), id);
            if (!material) {
                qDebug() << "Could not find material with id: " << id;
                continue;
            }
            const std::string name =
                zev_material_create_unique_name_for_copy(library, material, zevMaterial::InLibrary);
            if (name.empty()) {
                qDebug() << "Could not create name for material: " << QString("\"%1\"").arg(material->name);
                continue;
            }
            if (zevMaterial* clone = zev_material_clone(library, material, name.c_str(), zevMaterial::InLibrary))
                clones.push_back(clone);
        }
    }
    if (clones.empty()) {
        LumShell::warning(parent, tr("Failed"), tr("Failed to clone material."));
        return;
    }
    if (!folder) {
        LumChooseLibraryFolder chooser(this, parent, lumPlainFileName(clones.front()->name) + ".mtl");
        if (LumShell::instance().exec(chooser) != QDialog::Accepted || !(folder = chooser.chosenFolder()))
            return;
    }
    if (folder->readOnly) {
        LumShell::warning(parent, tr("Failed"), tr("The folder %1 is read only.").arg(folder->path()));
        return;
    }

    LumLibraryItemList added;
    QStringList unwritten;
    // Four bytes a pixel, the layout that `setThumbnail` takes.
    std::vector<uint8_t> pixels(size_t(thumbnailSide) * thumbnailSide * 4);
    for (zevMaterial* clone : clones) {
        // The item begins without a folder and is owned here, so it is destroyed again when its
        // file cannot be written. Only after the write does it join the folder and leave this
        // ownership through `release()`.
        auto item = std::make_unique<LumMaterialLibraryItem>(freeFilePath(folder->path(), clone->name), nullptr);
        item->material = clone;
        preview->begin_material_preview(zevRT_preview_quality::Normal);
        preview->render_material_preview(clone, thumbnailSide, thumbnailSide, pixels.data());
        preview->end_material_preview();
        item->setThumbnail(pixels.data(), thumbnailSide, thumbnailSide);
        // No item stands for a file that could not be written.
        if (!writeItem(item.get(), QString::fromUtf8(clone->name))) {
            unwritten.append(item->path());
            continue;
        }
        item->setFolder(folder);
        added.append(item.release());
    }
    if (!unwritten.isEmpty())
        LumShell::warning(parent, tr("Failed"), tr("Could not write these material files:\n") + unwritten.join("\n"));
    if (!added.isEmpty())
        emit updateImageList(added);
}
