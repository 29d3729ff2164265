/*
 * Decodes the text and binary variants of PGM and PPM into a byte image. The header gives the
 * variant, width, height and largest sample. Then image.fill() pulls the samples one by one in
 * file order, each scaled to 0 to 255. All reads advance one shared reader, so their order
 * matters.
 */
#include "core/scene/platform/text.h"
#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

namespace {

/// The next decimal number, past blanks and comments.
uint32_t take_number(zevByte_reader& file)
{
    while (true) {
        file.take(file.rest().find_first_not_of(" \t\r\n"));
        if (!file.rest().starts_with('#'))
            break;
        file.take_line();
    }
    std::string_view rest = file.rest();
    const std::optional<uint32_t> number = zev_take_number<uint32_t>(rest);
    if (!number)
        throw zevBad_image("a number is missing");
    file.take(file.rest().size() - rest.size());
    return *number;
}

uint32_t take_binary_sample(zevByte_reader& file, uint32_t largest)
{
    const uint32_t first = file.take<uint8_t>();
    // The first byte has a statement of its own so that it is surely read first: 0x01 0x02 gives
    // 258.
    return largest < 256 ? first : first << 8 | file.take<uint8_t>();
}

} // namespace

zevImage_ptr zev_decode_ppm(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    const char variant = char(file.take(2)[1]);
    const bool is_text = variant == '2' || variant == '3';
    const bool is_grey = variant == '2' || variant == '5';

    const uint32_t width = take_number(file);
    const uint32_t height = take_number(file);
    const uint32_t largest = take_number(file);
    if (largest == 0 || largest > UINT16_MAX)
        throw zevBad_image("its sample range is impossible");
    // Only one byte is skipped here, since a binary sample may itself have the value of a blank,
    // such as 10.
    file.take(1);

    // A sample takes a byte at least, a digit in a text file.
    const int channels = is_grey ? 1 : 3;
    file.expect_rows(height, uint64_t(width) * channels * (!is_text && largest > UINT8_MAX ? 2 : 1));
    zevImage_builder<uint8_t> image(width, height, channels);
    image.fill(
        [&] { return zev_sample_to_byte(is_text ? take_number(file) : take_binary_sample(file, largest), largest); });
    return image.finish();
}
