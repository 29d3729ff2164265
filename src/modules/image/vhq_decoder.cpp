/*
 * Inflates a zlib or gzip stream into memory, piece by piece, and hands the result to the Radiance
 * decoder; ZLIB_CONST must precede zlib.h, as it lets next_in point to const bytes.
 */
#define ZLIB_CONST

#include "modules/image/decoders.h"

#include <zlib.h>

#include <vector>

namespace {

/// More than the largest picture needs; a small hostile file could otherwise ask for any amount.
constexpr size_t largest_inflated_size = size_t(2) << 30;

struct Inflater : z_stream {
    Inflater() : z_stream{}
    {
        constexpr int either_header = 32;
        if (inflateInit2(this, MAX_WBITS + either_header) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(this); }
};

} // namespace

zevImage_ptr zev_decode_vhq(zevFile_bytes bytes)
{
    Inflater stream;
    stream.next_in = bytes.data();
    stream.avail_in = uInt(bytes.size());

    constexpr size_t piece = 1 << 20;
    std::vector<unsigned char> inflated;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (inflated.size() >= largest_inflated_size)
            throw zevBad_image("its size is impossible");
        // Growing may move the buffer, so next_out is set anew from total_out in each round.
        inflated.resize(stream.total_out + piece);
        stream.next_out = &inflated[stream.total_out];
        stream.avail_out = piece;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early makes inflate() return Z_BUF_ERROR without a message, which is
        // reported as truncation.
        if (status != Z_OK && status != Z_STREAM_END)
            throw stream.msg ? zevBad_image(stream.msg) : zevBad_image::truncated();
    }
    return zev_decode_radiance({inflated.data(), stream.total_out});
}
