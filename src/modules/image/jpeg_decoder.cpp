#include "modules/image/image_builder.h"

#include <cstdio>
#include <vector>

// These need <cstdio> first.
#include <jerror.h>
#include <jpeglib.h>

namespace {

/// A decompressor whose errors are exceptions.
struct Decompressor : jpeg_decompress_struct {
    Decompressor()
    {
        err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr state) {
            char text[JMSG_LENGTH_MAX];
            state->err->format_message(state, text);
            throw zevBad_image(text);
        };
        // Of the flaws that the library can read past, only this one loses much of the picture.
        errors.emit_message = [](j_common_ptr state, int) {
            if (state->err->msg_code == JWRN_JPEG_EOF)
                throw zevBad_image::truncated();
        };
        jpeg_create_decompress(this);
    }
    ~Decompressor() { jpeg_destroy_decompress(this); }

    jpeg_error_mgr errors;
};

/// Such files hold, for each ink, how much of the paper it leaves free.
void convert_inks(const uint8_t* cmyk, uint8_t* rgb, size_t pixel_count)
{
    for (; pixel_count > 0; --pixel_count, cmyk += 4) {
        for (int channel = 0; channel < 3; ++channel)
            *rgb++ = zev_sample_to_byte(cmyk[channel] * cmyk[3], 255 * 255);
    }
}

} // namespace

zevImage_ptr zev_decode_jpeg(zevFile_bytes bytes)
{
    Decompressor jpeg;
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    zevImage_builder<uint8_t> image(jpeg.image_width, jpeg.image_height, 3);

    const bool has_inks = jpeg.num_components == 4;
    jpeg.out_color_space = has_inks ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&jpeg);

    std::vector<uint8_t> inks(has_inks ? 4 * jpeg.output_width : 0);
    while (jpeg.output_scanline < jpeg.output_height) {
        uint8_t* const row = image.pixel(0, int(jpeg.output_scanline));
        uint8_t* target = has_inks ? inks.data() : row;
        jpeg_read_scanlines(&jpeg, &target, 1);
        convert_inks(inks.data(), row, inks.size() / 4);
    }
    return image.finish();
}
