// Renders the thumbnail of every material file below a folder, as the material library does when it finds a file
// without one, and writes it into the file. The build runs it over the starter materials, so that the library shows
// them at once at the first start.
//
//     lumetra_thumbnails <scene of the previews> <environment image> <folder of material files> [<folder>...]
//
// The folders after the materials' own, with all folders below them, are searched for the files that the materials
// name, as the library's own folders are in the window.

#include "core/scene/platform/files.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

constexpr int side = zevRT_thumbnail_side;

int fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "lumetra_thumbnails: %s %s\n", what, qUtf8Printable(path));
    return 1;
}

QByteArray thumbnailBlock(const std::vector<uint8_t>& rgba)
{
    const QImage image(rgba.data(), side, side, side * 4, QImage::Format_RGBA8888);
    QByteArray block(1, zevRT_png_thumbnail_tag);
    QBuffer buffer(&block);
    buffer.open(QIODevice::Append);
    image.save(&buffer, "PNG");
    return block;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: lumetra_thumbnails <scene> <environment image> <material folder> [<folder>...]\n");
        return 2;
    }
    const QString scene = arguments[1], environment = arguments[2], folder = arguments[3];

    const std::unique_ptr<zevRT_api> api = zevRT_api_create();
    // The material files that it writes name the product's version, as those that the window writes.
    api->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
    zevRT_init_params params;
    params.application_path = QCoreApplication::applicationFilePath().toStdString();
    params.batch_mode = true;
    params.thread_count = 3; // a step of the build, beside others
    params.verbosity = 0;
    LumRenderPaths paths;
    paths.environmentImagesFolder = QFileInfo(environment).absolutePath().toStdString();
    if (api->init(params, &paths) != zevRT_OK)
        return fail("cannot start the renderer for", scene);
    if (api->load_scene(scene.toStdString()) != zevRT_OK || api->setup(true) != zevRT_OK || !api->start())
        return fail("cannot set up", scene);
    api->set_paused(true, false);
    for (const QString& searched : arguments.mid(4)) {
        zev_add_path(qUtf8Printable(searched));
        for (QDirIterator below(searched, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             below.hasNext();)
            zev_add_path(qUtf8Printable(below.next()));
    }
    if (!api->set_environment_image(environment.toStdString(), false))
        return fail("cannot read", environment);

    QStringList files;
    for (QDirIterator found(folder, {"*.mtl"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(found.next());
    files.sort();

    std::vector<uint8_t> rgba(size_t(side) * side * 4);
    int written = 0;
    api->begin_material_preview(zevRT_preview_quality::Normal);
    for (const QString& file : std::as_const(files)) {
        const zevRT_material_library_entry* entry = api->read_material_file(file.toStdString());
        if (!entry || entry->items.size() != 1) {
            api->end_material_preview();
            return fail("cannot read one material from", file);
        }
        const zevRT_material_library_item& item = entry->items.front();
        api->render_material_preview(item.material, side, side, rgba.data());
        const QByteArray block = thumbnailBlock(rgba);
        const zevRT_named_material named{item.material, item.name};
        if (!api->write_material_file(file.toStdString(), zevRT_material_file_version, {&named, 1},
                                      {reinterpret_cast<const uint8_t*>(block.constData()), size_t(block.size())})) {
            api->end_material_preview();
            return fail("cannot write", file);
        }
        ++written;
    }
    api->end_material_preview();
    std::printf("%d thumbnails rendered\n", written);
    return 0;
}
