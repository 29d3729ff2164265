#pragma once

#include "core/scene/image/image.h"

#include <span>
#include <stdexcept>

using zevFile_bytes = std::span<const unsigned char>;

/// Says what is wrong with a file.
struct zevBad_image : std::runtime_error {
    using runtime_error::runtime_error;
    static zevBad_image truncated() { return zevBad_image("the file ends too early"); }
};

// A decoder turns a whole file into an image or throws; any thread may call it. Integer samples of any depth become
// bytes and floating-point samples floats, with no change of gamma; grey becomes RGB.

zevImage_ptr zev_decode_dds(zevFile_bytes bytes);
zevImage_ptr zev_decode_exr(zevFile_bytes bytes);
zevImage_ptr zev_decode_jpeg(zevFile_bytes bytes);
zevImage_ptr zev_decode_png(zevFile_bytes bytes);
zevImage_ptr zev_decode_ppm(zevFile_bytes bytes);
zevImage_ptr zev_decode_radiance(zevFile_bytes bytes);
zevImage_ptr zev_decode_tiff(zevFile_bytes bytes);

/// BMP, GIF and TGA.
zevImage_ptr zev_decode_with_stb(zevFile_bytes bytes);

/// A Radiance file in a zlib or gzip stream.
zevImage_ptr zev_decode_vhq(zevFile_bytes bytes);
