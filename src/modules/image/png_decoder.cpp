/*
 * Decodes a PNG from memory into an 8-bit RGB or RGBA image through libpng. Callbacks feed the
 * library from a byte reader and turn its errors into exceptions. The transformations must be set
 * before png_read_update_info(), because the channel count read after it shapes the image.
 */
#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <png.h>

namespace {

/// The library's state, with errors as exceptions and without warnings.
struct Png_reader {
    Png_reader()
    {
        const auto fail = [](png_structp, const char* text) { throw zevBad_image(text); };
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, [](png_structp, const char*) {});
        info = png_create_info_struct(png);
    }
    ~Png_reader() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info;
};

void read_bytes(png_structp png, png_bytep buffer, size_t count)
{
    std::ranges::copy(static_cast<zevByte_reader*>(png_get_io_ptr(png))->take(count), buffer);
}

} // namespace

zevImage_ptr zev_decode_png(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    // The bindings name members of a hidden Png_reader that lives until the function is left, by
    // an exception too. If png_create_read_struct() fails, info is null as well.
    const auto [png, info] = Png_reader();
    if (!info)
        throw std::bad_alloc();
    png_set_read_fn(png, &file, read_bytes);
    png_read_info(png, info);

    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const int height = int(png_get_image_height(png, info));
    zevImage_builder<uint8_t> image(png_get_image_width(png, info), height, png_get_channels(png, info));
    // An interlaced file takes several passes over the same rows, so each row must keep what
    // earlier passes wrote.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y)
            png_read_row(png, image.pixel(0, y), nullptr);
    }
    return image.finish();
}
