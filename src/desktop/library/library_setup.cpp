/*
 * Builds the image, material, template and color libraries from the folders in the configuration.
 * Configured folders that are not on disk are left out, so a library can start without a root.
 * Roots and template folders have the default one moved to the front, while color folders keep
 * their configured order and carry a flag instead. The set is built once: a later call finds the
 * material library and returns.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/library/color_library.h"
#include "desktop/library/image_library.h"
#include "desktop/library/material_library.h"
#include "desktop/materialtemplates/material_templates.h"

#include <QDir>

namespace {

/// A root for each configured folder that exists, the default one first.
QList<LumLibraryFolder*> rootsOf(const LumFolderList& folders)
{
    QList<LumLibraryFolder*> roots;
    for (const LumFolderEntry& entry : folders)
        if (QFileInfo(entry.path).isDir()) {
            auto* root = new LumLibraryFolder(QFileInfo(entry.path).absoluteFilePath(), entry.readOnly);
            // With A, B (default) and C configured, A is appended, B goes in front of it and C
            // behind: B, A, C.
            if (entry.isDefault)
                roots.prepend(root);
            else
                roots.append(root);
        }
    return roots;
}

} // namespace

void LumContext::initLibraries()
{
    if (materialLibrary)
        return;
    const LumConfigurationContext& settings = *configuration;
    const QDir root(settings.resourceFolder);
    const auto imageLibrary = [&](LumImageLibrary*& member, const QList<LumLibraryFolder*>& roots, QSize size,
                                  const char* cacheName, const QString& filter) {
        create(member, roots, size, root.filePath(cacheName), filter);
    };
    // The sizes have the proportions the library window gives its pages: 256 by 128 is 2, 170 by
    // 128 about 4/3, 128 by 128 is 1.
    imageLibrary(environmentLibrary, rootsOf(settings.environmentFolders), {256, 128}, "hdri_image_cache",
                 environmentFilter);
    imageLibrary(backplateLibrary, rootsOf(settings.backplateFolders), {170, 128}, "backplate_image_cache",
                 imageFilter);
    imageLibrary(textureLibrary, rootsOf(settings.textureFolders), {128, 128}, "texture_image_cache", imageFilter);
    imageLibrary(renderingLibrary, rootsOf({{.path = settings.renderingsFolder, .isDefault = true}}), {128, 128},
                 "rendering_image_cache", renderingFilter);
    create(materialLibrary, rootsOf(settings.materialFolders), QStringLiteral("*.mtl *.zsn"));
    LumFolderList templateFolders;
    for (const LumFolderEntry& entry : settings.materialTemplateFolders)
        if (QFileInfo(entry.path).isDir()) {
            if (entry.isDefault)
                templateFolders.prepend(entry);
            else
                templateFolders.append(entry);
        }
    create(materialTemplateManager, templateFolders);

    QList<LumColorLibrary::Folder> colorFolders;
    // The third field is the default flag inverted: true for a folder that is not the default.
    for (const LumFolderEntry& entry : settings.colorFolders)
        if (QFileInfo(entry.path).isDir())
            colorFolders.append({QFileInfo(entry.path).absoluteFilePath(), entry.readOnly, !entry.isDefault});
    create(colorLibrary, colorFolders, settings.defaultColorFolder());
}
