// "jpeg": the picture as the view shows it, without alpha.

#include "core/scene/module_class.h"
#include "modules/output/drivers.h"
#include "modules/output/file_driver.h"

#include <jpeglib.h>

namespace {

constexpr int quality = 97;

/// A compressor whose errors are exceptions.
struct Compressor : jpeg_compress_struct {
    // The error manager has to be in place before jpeg_create_compress(), which already reports
    // its own failures through `err`.
    Compressor()
    {
        err = jpeg_std_error(&errors);
        // The library expects this handler not to return, and its default one ends the process.
        // Throwing instead leaves write() and runs the destructor, which frees the compressor.
        errors.error_exit = [](j_common_ptr state) {
            char text[JMSG_LENGTH_MAX];
            state->err->format_message(state, text);
            throw std::runtime_error(text);
        };
        jpeg_create_compress(this);
    }
    ~Compressor() { jpeg_destroy_compress(this); }

    jpeg_error_mgr errors;
};

class Jpeg_driver final : public zevFile_driver {
    std::vector<std::string_view> suffixes() const override { return {".jpg", ".jpeg"}; }

    void write(FILE* stream) const override
    {
        // Four channels become three, which drops alpha; a single channel stays one and is written
        // as grey.
        const int channels = std::min(frame().channels(), 3);
        Compressor jpeg;
        jpeg_stdio_dest(&jpeg, stream);
        jpeg.image_width = frame().width();
        jpeg.image_height = frame().height();
        jpeg.input_components = channels;
        jpeg.in_color_space = channels == 3 ? JCS_RGB : JCS_GRAYSCALE;
        // The defaults depend on `in_color_space`, so that comes first. They also reset quality
        // and sampling factors, so those are set afterwards.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);

        // Colour at full resolution keeps the edges between coloured parts clean.
        jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

        jpeg_start_compress(&jpeg, TRUE);
        for (int y = 0; y < frame().height(); ++y) {
            std::vector<uint8_t> row = display_row(y, channels);
            uint8_t* samples = row.data();
            jpeg_write_scanlines(&jpeg, &samples, 1);
        }
        // Writes out what is still buffered and the end marker, so it must follow the last row.
        jpeg_finish_compress(&jpeg);
    }
};

} // namespace

void zev_install_jpeg_driver(zevScene& scene)
{
    zev_install_output<Jpeg_driver>(scene, "jpeg");
}
