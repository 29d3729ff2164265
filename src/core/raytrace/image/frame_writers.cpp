/*
 * Writes an RGB frame as a TIFF with added alpha or as a JPEG. Both writers open a `zevSafe_file`,
 * send the rows from the top down, though the frame holds them from the bottom up, and commit at
 * the end. The TIFF header is one struct that goes out as raw bytes. For JPEG, a libjpeg error
 * jumps back into `try_compress`, and the file is then left without a commit.
 */
#include "core/raytrace/image/frame_writers.h"

#include "core/scene/platform/files.h"

#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>

namespace {

constexpr int jpeg_quality = 99;

struct Frame {
    int width, height;
    const uint8_t* pixels;

    // Row 0 of a frame 480 high is the stored row 479. The cast comes first so that the product is
    // computed in `size_t` and does not overflow an int.
    const uint8_t* row_from_top(int row) const { return pixels + size_t(height - 1 - row) * width * 3; }
};

// One directory entry of 12 bytes. `value` holds the data itself when it fits into four bytes,
// else its offset in the file. A single Short fits as it stands, because little-endian order puts
// its low bytes first.
struct Tiff_entry {
    enum Type : uint16_t { Short = 3, Long = 4 };

    uint16_t tag;
    Type type;
    uint32_t count;
    uint32_t value;
};

// The bytes of the file up to the pixels. The unused field after the offset puts the directory at
// byte 10 and its entries at byte 12, where their alignment needs no padding. The sample formats
// begin at byte 150.
struct Tiff_header {
    char byte_order[2] = {'I', 'I'};
    uint16_t magic = 42;
    uint32_t directory_offset = 10;
    uint16_t unused = 0;
    uint16_t entry_count = 11;
    Tiff_entry entries[11];
    uint32_t next_directory = 0;
    uint16_t unused_before_formats = 0;
    uint16_t sample_formats[4] = {1, 1, 1, 1};
    uint16_t unused_after_formats = 0;
};

// The struct is written as it lies in memory, so padding or another byte order would spoil the
// file, which declares itself little-endian by "II".
static_assert(sizeof(Tiff_header) == 160 && std::endian::native == std::endian::little);

// TIFF wants the entries in ascending order of their tags. The image is a single strip right
// behind the header. Its byte count has 32 bits, so width * height * 4 must stay below 4 GiB.
Tiff_header tiff_header(uint32_t width, uint32_t height)
{
    using enum Tiff_entry::Type;
    return {.entries = {
                {256, Long, 1, width},                                  // ImageWidth
                {257, Long, 1, height},                                 // ImageLength
                {258, Short, 1, 8},                                     // BitsPerSample
                {259, Short, 1, 1},                                     // Compression: none
                {262, Short, 1, 2},                                     // PhotometricInterpretation: RGB
                {273, Long, 1, sizeof(Tiff_header)},                    // StripOffsets
                {277, Short, 1, 4},                                     // SamplesPerPixel
                {278, Long, 1, height},                                 // RowsPerStrip
                {279, Long, 1, width * height * 4},                     // StripByteCounts
                {338, Short, 1, 2},                                     // ExtraSamples: unassociated alpha
                {339, Short, 4, offsetof(Tiff_header, sample_formats)}, // SampleFormat
            }};
}

/// Takes libjpeg's errors, which would otherwise end the process.
struct Jpeg_errors : jpeg_error_mgr {
    std::jmp_buf way_out;
    char text[JMSG_LENGTH_MAX] = "";

    // libjpeg expects this handler not to return. The message is formatted before the jump, while
    // the codec still holds the error.
    [[noreturn]] static void leave(j_common_ptr codec)
    {
        auto& errors = static_cast<Jpeg_errors&>(*codec->err);
        errors.format_message(codec, errors.text);
        std::longjmp(errors.way_out, 1);
    }
};

// An error leaves this function by `longjmp`, which runs no destructors, so keep locals that need
// one out of it.
void compress(jpeg_compress_struct& codec, FILE* stream, const Frame& frame)
{
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, stream);
    codec.image_width = frame.width;
    codec.image_height = frame.height;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that must be set before.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, jpeg_quality, TRUE);

    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < frame.height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(frame.row_from_top(y));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
}

bool try_compress(jpeg_compress_struct& codec, Jpeg_errors& errors, FILE* stream, const Frame& frame)
{
    // The handler must be in place before the codec is created, since creation can fail too.
    // `jpeg_std_error` fills in the whole table, so the own exit has to be set after it.
    codec.err = jpeg_std_error(&errors);
    errors.error_exit = Jpeg_errors::leave;
    // Gives 0 at first and 1 when `leave` jumps back. The jump needs this function's frame to be
    // still active, which is why `compress` is called from here.
    if (setjmp(errors.way_out))
        return false;
    compress(codec, stream, frame);
    return true;
}

bool report_failure(const char* path, const char* reason)
{
    zev_warning("Failed writing \"%s\" (%s)\n", path, reason);
    return false;
}

bool commit(zevSafe_file& file, const char* path)
{
    return file.commit() || report_failure(path, file.error().c_str());
}

} // namespace

bool zev_write_tiff_rgba(const char* path, int width, int height, const uint8_t* pixels)
{
    zevSafe_file file(path);
    if (!file) {
        zev_warning("Cannot open \"%s\" for output\n", path);
        return false;
    }
    zev_note("Saving TIFF RGBA file \"%s\"\n", path);

    const Tiff_header header = tiff_header(width, height);
    file.write(&header, sizeof header);

    const Frame frame{width, height, pixels};
    // The row is filled with 255 once and the loop overwrites three bytes of four, so alpha stays
    // opaque: pixel 2 goes to bytes 8 to 10, and byte 11 remains 255.
    std::vector<uint8_t> row(size_t(width) * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (size_t x = 0; x < size_t(width); ++x)
            std::copy_n(frame.row_from_top(y) + 3 * x, 3, &row[4 * x]);
        file.write(row.data(), row.size());
    }
    return commit(file, path);
}

bool zev_write_jpeg(const char* path, int width, int height, const uint8_t* pixels)
{
    zevSafe_file file(path);
    if (!file) {
        zev_warning("Can't open \"%s\"\n", path);
        return false;
    }

    // Zeroed, so that destroying it is valid even when its creation failed.
    jpeg_compress_struct codec{};
    Jpeg_errors errors;
    const bool compressed = try_compress(codec, errors, file.stream(), {width, height, pixels});
    jpeg_destroy_compress(&codec);
    return compressed ? commit(file, path) : report_failure(path, errors.text);
}
