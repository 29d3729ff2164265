#include "core/scene/image/rgbe.h"
#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <cstdio>
#include <string>

namespace {

struct Resolution {
    int width = 0;
    int height = 0;
    bool top_first = true;
    bool left_first = true;
};

Resolution read_header(zevByte_reader& file)
{
    if (!file.take_line().starts_with("#?"))
        throw zevBad_image("it is not a Radiance picture");
    for (std::string_view line; !(line = file.take_line()).empty();) {
        if (line.starts_with("FORMAT=") && line.find("32-bit_rle_rgbe") == line.npos)
            throw zevBad_image("its pixels are not RGBE");
    }

    Resolution size;
    char y_sign[2];
    char x_sign[2];
    const std::string line(file.take_line());
    if (std::sscanf(line.c_str(), "%1[+-]Y %9d %1[+-]X %9d", y_sign, &size.height, x_sign, &size.width) != 4)
        throw zevBad_image("its resolution line is not understood");
    size.top_first = *y_sign == '-';
    size.left_first = *x_sign == '+';
    return size;
}

void check_run(size_t length, size_t room)
{
    if (length == 0 || length > room)
        throw zevBad_image("a run does not fit its row");
}

/// Each of a pixel's four bytes has runs of its own. With `row` empty, the runs of `width` pixels are only passed.
void read_component_runs(zevByte_reader& file, size_t width, std::span<zevRgbe> row)
{
    constexpr size_t repeat_mark = 128;
    for (const auto component : {&zevRgbe::r, &zevRgbe::g, &zevRgbe::b, &zevRgbe::e}) {
        for (size_t x = 0; x < width;) {
            const size_t code = file.take<uint8_t>();
            const bool repeats = code > repeat_mark;
            const size_t length = repeats ? code - repeat_mark : code;
            check_run(length, width - x);
            const zevFile_bytes values = file.take(repeats ? 1 : length);
            for (size_t index = 0; index < length && !row.empty(); ++index)
                row[x + index].*component = values[repeats ? 0 : index];
            x += length;
        }
    }
}

/// Plain pixels, among which (1, 1, 1, n) repeats the one before. Such marks in a row are the digits of one count.
void read_flat(zevByte_reader& file, size_t width, std::span<zevRgbe> row)
{
    int shift = 0;
    for (size_t x = 0; x < width;) {
        const auto pixel = file.take<zevRgbe>();
        if (x > 0 && pixel.r == 1 && pixel.g == 1 && pixel.b == 1 && shift < 32) {
            const size_t length = size_t(pixel.e) << shift;
            check_run(length + 1, width - x + 1);
            if (!row.empty())
                std::ranges::fill(row.subspan(x, length), row[x - 1]);
            x += length;
            shift += 8;
        } else {
            if (!row.empty())
                row[x] = pixel;
            ++x;
            shift = 0;
        }
    }
}

/// Reads a row of `width` pixels into `row`, or only passes it where `row` is empty.
void read_row(zevByte_reader& file, size_t width, std::span<zevRgbe> row)
{
    const zevRgbe run_length_mark{2, 2, uint8_t(width >> 8), uint8_t(width)};
    if (width > INT16_MAX || zevByte_reader(file).take<zevRgbe>() != run_length_mark)
        return read_flat(file, width, row);
    file.take<zevRgbe>();
    read_component_runs(file, width, row);
}

} // namespace

zevImage_ptr zev_decode_radiance(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    const Resolution size = read_header(file);
    if (size.width < 1 || size.height < 1)
        throw zevBad_image("its size is impossible");
    // A few bytes of runs can claim a gigapixel, so the rows are passed once before the picture takes memory.
    zevByte_reader rows(file);
    for (int y = 0; y < size.height; ++y)
        read_row(rows, size_t(size.width), {});

    zevImage_ptr image = zev_create_checked(zev_image_create_rgbe, size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const std::span row(image->row<zevRgbe>(size.top_first ? size.height - 1 - y : y), size.width);
        read_row(file, row.size(), row);
        if (!size.left_first)
            std::ranges::reverse(row);
    }
    return image;
}
