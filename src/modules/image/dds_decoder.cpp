/*
 * Turns DDS bytes into an image of bytes or floats. The header is taken first, then an optional
 * extension, and what they say picks one of three readers: by bit masks, by plain floating-point
 * samples, or by compressed 4 x 4 blocks. All of them go on with the same byte reader, which by
 * then stands at the first pixel, so the order of the takes is the file layout. Each reader checks
 * that the file can fill the picture before it creates the image builder.
 */
#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <array>
#include <bit>

// Of a DDS file only the largest level of the first surface is read.

namespace {

using Rgba = std::array<uint8_t, 4>;

/// Where the channels of an uncompressed pixel lie.
struct Bit_layout {
    uint32_t bit_count;
    // Red, green, blue, alpha; a mask of 0 means that the channel is absent.
    std::array<uint32_t, 4> masks;
};

struct Header {
    enum Pixel_flag : uint32_t { HasAlpha = 0x1, HasCode = 0x4, Rgb = 0x40, Luminance = 0x20000 };
    static constexpr uint32_t CubeMap = 0x200;

    uint32_t magic, size, flags, height, width, pitch, depth, level_count, reserved[11];
    uint32_t pixel_format_size, pixel_flags, code;
    Bit_layout layout;
    uint32_t capabilities, surface_kinds, unused[3];
};

/// Follows the header when its code is "DX10".
struct Extension {
    static constexpr uint32_t CubeMap = 0x4;

    uint32_t format, dimension, flags, array_size, alpha_mode;
};

// Both records are copied straight from the file, so padding or a missing field would shift
// everything after it.
static_assert(sizeof(Header) == 128 && sizeof(Extension) == 20);

// Puts the first letter in the lowest byte, as a little-endian machine reads the four letters from
// a file: "DXT1" gives 0x31545844.
constexpr uint32_t code(const char (&letters)[5])
{
    return letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24;
}

uint8_t extract(uint32_t pixel, uint32_t mask)
{
    if (mask == 0)
        return 0;
    // Moves the channel down to bit 0 and passes its largest value along: mask 0x07e0 has a shift
    // of 5 and a largest value of 63.
    const int shift = std::countr_zero(mask);
    return zev_sample_to_byte((pixel & mask) >> shift, mask >> shift);
}

zevImage_ptr read_masked(zevByte_reader& file, const Header& header, const Bit_layout& layout)
{
    // A pixel must be whole bytes and fit the 32-bit variable below; a count of 0 would also pass
    // the check of the rows.
    if (layout.bit_count == 0 || layout.bit_count > 32 || layout.bit_count % 8 != 0)
        throw zevBad_image("its pixel format is not supported");
    file.expect_rows(header.height, uint64_t(header.width) * (layout.bit_count / 8));
    zevImage_builder<uint8_t> image(header.width, header.height, layout.masks[3] ? 4 : 3);
    for (int y = 0; y < int(header.height); ++y) {
        for (int x = 0; x < int(header.width); ++x) {
            // Cleared for each pixel, since one of fewer than 32 bits fills just some of the
            // bytes.
            uint32_t pixel = 0;
            std::memcpy(&pixel, file.take(layout.bit_count / 8).data(), layout.bit_count / 8);
            for (int channel = 0; channel < image.channels(); ++channel)
                image.set(x, y, channel, extract(pixel, layout.masks[channel]));
        }
    }
    return image.finish();
}

// Green lies in the second byte in each of these formats; an Alpha of 0 gives an image of three
// channels.
template <uint32_t Red, uint32_t Blue, uint32_t Alpha>
zevImage_ptr read_bytes(zevByte_reader& file, const Header& header)
{
    return read_masked(file, header, {32, {Red, 0xff00, Blue, Alpha}});
}

template <class Stored, int Channels>
zevImage_ptr read_floats(zevByte_reader& file, const Header& header)
{
    file.expect_rows(header.height, uint64_t(header.width) * Channels * sizeof(Stored));
    zevImage_builder<float> image(header.width, header.height, Channels);
    image.fill([&] { return float(file.take<Stored>()); });
    return image.finish();
}

/// 4 x 4 pixels, row by row.
using Block = std::array<Rgba, 16>;

uint8_t between(int from, int to, int step, int steps)
{
    // Multiplies before it divides, and drops the fraction: one step of three from 0 to 255 is 85.
    return uint8_t((from * (steps - step) + to * step) / steps);
}

/// Two 16-bit colours and a choice between them for each pixel. In BC1 their order can make one choice transparent.
Block read_colour_block(zevByte_reader& file, bool may_be_transparent)
{
    const auto ends = file.take<std::array<uint16_t, 2>>();
    // Compares the packed 16-bit values, before they are split into channels.
    const bool has_transparency = may_be_transparent && ends[0] <= ends[1];

    std::array<Rgba, 4> palette{};
    for (int channel = 0; const uint32_t mask : {0xf800, 0x07e0, 0x001f}) {
        const int from = palette[0][channel] = extract(ends[0], mask);
        const int to = palette[1][channel] = extract(ends[1], mask);
        // With transparency the third colour is the midpoint and the fourth black; otherwise they
        // lie at one and two thirds.
        palette[2][channel] = between(from, to, 1, has_transparency ? 2 : 3);
        palette[3][channel++] = has_transparency ? 0 : between(from, to, 2, 3);
    }
    // The transparent entry is left out and keeps the alpha of 0 from the initialisation.
    for (Rgba& colour : std::span(palette).first(has_transparency ? 3 : 4))
        colour[3] = 255;

    Block block;
    for (auto choices = file.take<uint32_t>(); Rgba & pixel : block) {
        // The first pixel has the lowest two bits.
        pixel = palette[choices & 3];
        choices >>= 2;
    }
    return block;
}

Block read_bc1_block(zevByte_reader& file)
{
    return read_colour_block(file, true);
}

/// Four bits of alpha for each pixel.
Block read_bc2_block(zevByte_reader& file)
{
    // The alphas precede the colours in the file, so they must be taken first.
    auto alphas = file.take<uint64_t>();
    Block block = read_colour_block(file, false);
    for (Rgba& pixel : block) {
        pixel[3] = zev_sample_to_byte(alphas & 15, 15);
        alphas >>= 4;
    }
    return block;
}

/// Two alpha values and a choice of three bits for each pixel.
Block read_bc3_block(zevByte_reader& file)
{
    auto bits = file.take<uint64_t>();
    std::array<uint8_t, 8> palette{uint8_t(bits), uint8_t(bits >> 8), 0, 0, 0, 0, 0, 255};
    // With the first alpha larger, six values between the ends overwrite entries 2 to 7: ends of
    // 200 and 60 give 180 as entry 2. Otherwise four values fill entries 2 to 5, and the last two
    // stay 0 and 255.
    const int steps = palette[0] > palette[1] ? 7 : 5;
    for (int step = 1; step < steps; ++step)
        palette[step + 1] = between(palette[0], palette[1], step, steps);
    // Drops the two end values, which leaves 48 bits: three for each of 16 pixels.
    bits >>= 16;

    Block block = read_colour_block(file, false);
    for (Rgba& pixel : block) {
        pixel[3] = palette[bits & 7];
        bits >>= 3;
    }
    return block;
}

template <Block (*read_block)(zevByte_reader&), int block_bytes>
zevImage_ptr read_blocks(zevByte_reader& file, const Header& header)
{
    // Rounds up to whole blocks, so a width of 5 needs two in a row. The sums are 64 bits wide so
    // that a huge size cannot wrap to a small one.
    file.expect_rows((uint64_t(header.height) + 3) / 4, (uint64_t(header.width) + 3) / 4 * block_bytes);
    zevImage_builder<uint8_t> image(header.width, header.height, 4);
    const int width = int(header.width);
    const int height = int(header.height);
    for (int top = 0; top < height; top += 4) {
        for (int left = 0; left < width; left += 4) {
            const Block block = read_block(file);
            // Blocks at the right and bottom edges are stored whole but copied only as far as the
            // picture goes.
            for (int y = top; y < std::min(top + 4, height); ++y)
                std::memcpy(image.pixel(left, y), &block[4 * (y - top)], std::min(4, width - left) * sizeof(Rgba));
        }
    }
    return image.finish();
}

struct Format {
    uint32_t code;                           ///< In the header; 0 for none.
    // Where one number is given the other is 0, which is not matched, as a format of 0 is looked
    // up by the header's code.
    std::array<uint32_t, 2> extension_codes; ///< The linear and the sRGB variant.
    zevImage_ptr (*read)(zevByte_reader&, const Header&);
};

constexpr Format formats[] = {
    {code("DXT1"), {71, 72}, read_blocks<read_bc1_block, 8>},
    {code("DXT3"), {74, 75}, read_blocks<read_bc2_block, 16>},
    {code("DXT5"), {77, 78}, read_blocks<read_bc3_block, 16>},
    {111, {54}, read_floats<zevHalf, 1>},
    {113, {10}, read_floats<zevHalf, 4>},
    {114, {41}, read_floats<float, 1>},
    {0, {6}, read_floats<float, 3>},
    {116, {2}, read_floats<float, 4>},
    {0, {28, 29}, read_bytes<0xff, 0xff0000, 0xff000000>},
    {0, {87, 91}, read_bytes<0xff0000, 0xff, 0xff000000>},
    {0, {88, 93}, read_bytes<0xff0000, 0xff, 0>},
};

Bit_layout layout_of(const Header& header)
{
    Bit_layout layout = header.layout;
    // One mask for all three colours makes grey RGB.
    if (header.pixel_flags & Header::Luminance)
        layout.masks[1] = layout.masks[2] = layout.masks[0];
    // Without the flag the mask is ignored, and the image gets three channels.
    if (!(header.pixel_flags & Header::HasAlpha))
        layout.masks[3] = 0;
    return layout;
}

} // namespace

zevImage_ptr zev_decode_dds(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    const auto header = file.take<Header>();
    const uint32_t header_code = header.pixel_flags & Header::HasCode ? header.code : 0;
    // Without an extension its fields are all 0, so the cube map test passes and the header's code
    // decides.
    const Extension extension = header_code == code("DX10") ? file.take<Extension>() : Extension{};
    if ((header.surface_kinds & Header::CubeMap) || (extension.flags & Extension::CubeMap))
        throw zevBad_image("cube maps are not supported");

    if (header_code == 0 && (header.pixel_flags & (Header::Rgb | Header::Luminance)))
        return read_masked(file, header, layout_of(header));
    for (const Format& format : formats) {
        // The extension's format takes precedence. The test for 0 keeps a header without a code
        // from matching the entries that have none.
        if (extension.format != 0 ? std::ranges::count(format.extension_codes, extension.format) > 0
                                  : header_code != 0 && header_code == format.code)
            return format.read(file, header);
    }
    throw zevBad_image("its pixel format is not supported");
}
