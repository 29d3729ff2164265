// "png": the picture as the view shows it, in 8 bits.

#include "core/scene/module_class.h"
#include "modules/output/drivers.h"
#include "modules/output/file_driver.h"

#include <png.h>

namespace {

/// The library's state, with errors as exceptions.
struct Png_writer {
    Png_writer()
    {
        // The library requires that its error handler does not return, which throwing satisfies.
        // Warnings go to the empty handler and are dropped.
        const auto fail = [](png_structp, const char* text) { throw std::runtime_error(text); };
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, [](png_structp, const char*) {});
        info = png_create_info_struct(png);
    }
    ~Png_writer() { png_destroy_write_struct(&png, &info); }

    png_structp png;
    png_infop info;
};

class Png_driver final : public zevFile_driver {
    std::vector<std::string_view> suffixes() const override { return {".png"}; }

    void write(FILE* stream) const override
    {
        // The bindings name the members of one unnamed Png_writer that lives until write() ends,
        // so its destructor also runs when a call below throws. It is built in place, without a
        // copy that would destroy the same pointers twice.
        const auto [png, info] = Png_writer();
        // Without a `png` the library makes no `info` either, so this one test covers both
        // allocations.
        if (!info)
            throw std::bad_alloc();

        const int channels = frame().channels();
        const int colour_type = channels == 4   ? PNG_COLOR_TYPE_RGBA
                                : channels == 3 ? PNG_COLOR_TYPE_RGB
                                                : PNG_COLOR_TYPE_GRAY;
        png_init_io(png, stream);
        png_set_IHDR(png,
                     info,
                     frame().width(),
                     frame().height(),
                     8,
                     colour_type,
                     PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // The row's temporary vector lives until the call returns, which is as long as the pointer
        // is needed.
        for (int y = 0; y < frame().height(); ++y)
            png_write_row(png, display_row(y, channels).data());
        // Adds the closing chunk, without which the file is incomplete.
        png_write_end(png, info);
    }
};

} // namespace

void zev_install_png_driver(zevScene& scene)
{
    zev_install_output<Png_driver>(scene, "png");
}
