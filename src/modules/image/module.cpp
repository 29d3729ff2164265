// "zevimage.so": the loaders of all picture files.

#include "core/scene/image/image_db.h"
#include "core/scene/module_class.h"
#include "core/scene/platform/files.h"
#include "modules/image/byte_reader.h"

namespace {

using namespace std::string_view_literals;

constexpr const char* extensions[] = {
    "bmp", "dds", "exr", "gif", "hdr", "jpeg", "jpg", "png", "ppm", "tga", "tif", "tiff", "vhq"};

struct Signature {
    std::string_view first_bytes;
    zevImage_ptr (*decode)(zevFile_bytes);
};

// The entries with a zero byte need the sv suffix. Made from a plain literal, the view would end
// before the zero, and "MM\0*" would match any file that starts with MM. The table is searched
// from the top and the first match wins.
constexpr Signature signatures[] = {
    {"\xff\xd8\xff", zev_decode_jpeg},
    {"\x89PNG", zev_decode_png},
    {"v/1\x01", zev_decode_exr},
    {"#?", zev_decode_radiance},
    {"II*\0"sv, zev_decode_tiff},
    {"II+\0"sv, zev_decode_tiff},
    {"MM\0*"sv, zev_decode_tiff},
    {"MM\0+"sv, zev_decode_tiff},
    {"DDS ", zev_decode_dds},
    {"P2", zev_decode_ppm},
    {"P3", zev_decode_ppm},
    {"P5", zev_decode_ppm},
    {"P6", zev_decode_ppm},
    {"\x1f\x8b", zev_decode_vhq},
    {"\x78\x01", zev_decode_vhq},
    {"\x78\x5e", zev_decode_vhq},
    {"\x78\x9c", zev_decode_vhq},
    {"\x78\xda", zev_decode_vhq},
};

/// Goes by the contents, since many pictures carry the extension of another format.
zevImage_ptr decode(zevFile_bytes bytes)
{
    for (const Signature& signature : signatures) {
        if (zevByte_reader(bytes).rest().starts_with(signature.first_bytes))
            return signature.decode(bytes);
    }
    // Whatever matches no entry, an empty file included, is left to stb_image to recognise or
    // reject.
    return zev_decode_with_stb(bytes);
}

class Loader final : public zevImage_io {
public:
    zevImage* load(const char* name) const override
    {
        // Anything derived from std::exception, std::bad_alloc included, becomes a warning and a
        // null result instead of reaching the caller.
        try {
            const std::optional<std::string> bytes = zev_read_file(name);
            // The decoder gets only a view, so the string must live until decode() returns.
            // release() then hands the image to the caller as a raw pointer.
            if (bytes)
                return decode({reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()}).release();
            zev_warning("Cannot open image \"%s\"\n", name);
        } catch (const std::exception& failure) {
            zev_warning("Cannot read image \"%s\": %s\n", name, failure.what());
        }
        return nullptr;
    }

    zevImage* load(const unsigned char* data, int size) const override
    {
        try {
            return decode({data, size_t(size)}).release();
        } catch (const std::exception& failure) {
            zev_warning("Cannot read an image in memory: %s\n", failure.what());
            return nullptr;
        }
    }
};

} // namespace

ZEV_MODULE_ENTRY(scene)
{
    // One Loader can serve all extensions because it has no state and decode() goes by contents
    // alone.
    const Loader* const loader = scene->make_owned<Loader>();
    for (const char* extension : extensions)
        zev_image_add_loader(*scene, extension, loader);
}
