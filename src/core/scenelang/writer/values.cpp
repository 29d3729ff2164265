/*
 * Writes parameter values and arrays as scene-language text or binary blocks. set_parameter lays
 * out the name and leaves the value to write_value, which chooses a notation by type and passes
 * arrays on to write_whole_array. Arrays can also arrive piecemeal through begin_array,
 * array_append and end_array; in binary mode their numbers gather in the innermost Array until its
 * end, or until an element that fits no block turns the array into text. Both routes share
 * write_value for text and write_block for binary.
 */
#include "core/scene/platform/text.h"
#include "core/scenelang/writer/scene_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

using namespace scenelang;

namespace {

constexpr size_t whole_array_elements_per_line = 8;
constexpr size_t numbers_per_line = 6;
constexpr size_t colours_per_line = 2;
constexpr int nested_shader_indentation = 2;

template <class T>
T load(const void* value)
{
    return *static_cast<const T*>(value);
}

/// With six digits, or as many more as the reader needs to arrive at the same single-precision number.
std::string number_text(float number)
{
    // Nine significant digits are enough to tell any two floats apart, so the last resort needs no
    // check.
    constexpr int usual_digits = 6, enough_digits = std::numeric_limits<float>::max_digits10;
    // Tries 6, 7 and 8 digits and keeps the first text that parses back to the same number. A NaN
    // equals nothing, itself included, so it ends up with nine digits.
    for (int digits = usual_digits; digits < enough_digits; ++digits)
        if (std::string text = zev_format_number(number, digits); zev_parse_number<float>(text) == number)
            return text;
    return zev_format_number(number, enough_digits);
}

/// The numbers of a value of the type, with blanks between them.
template <class Number>
std::string numbers_text(zevType type, const void* value)
{
    std::string text;
    // The number count follows from the type's size, so Number must be the type in which the value
    // is stored.
    for (const Number number :
         std::span(static_cast<const Number*>(value), zev_type_layout(type).size / sizeof(Number))) {
        if (!text.empty())
            text += ' ';
        // Doubles are narrowed to single precision here, so vectors and matrices keep only float
        // accuracy in the text.
        if constexpr (std::is_integral_v<Number>)
            text += std::to_string(number);
        else
            text += number_text(float(number));
    }
    return text;
}

std::string_view as_text(std::span<const std::byte> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Takes the bits of a signed integer and returns the bits of the float of equal value: 1 becomes
// 0x3f800000. Beyond 2 to the 24th, integers may be rounded.
uint32_t as_float_word(uint32_t integer_word)
{
    return std::bit_cast<uint32_t>(float(int32_t(integer_word)));
}

} // namespace

bool zevScene_writer::set_parameter(const char* name, zevType type, const void* value)
{
    const bool as_line = !blocks_.empty() && blocks_.back().style == Style::Lines;
    std::string_view written = name;
    if (mode_ == Mode::Camera && as_line) {
        // "pivot" implies the one, and the other has a shorter keyword.
        if (written == "has_pivot")
            return true;
        if (written == "pixel_shader")
            written = "pixel";
    }
    // Has to come before any output, or the name would stand there without a value.
    if (type == zevSHADER && !load<zevShader_handle>(value))
        return true;

    if (as_line) {
        statement(written, type, value);
    } else {
        out_.string(written, true);
        out_.plain(" ");
        write_value(type, value);
        out_.plain(",\n");
    }
    return true;
}

void zevScene_writer::write_value(zevType type, const void* value)
{
    if (zev_is_array(type))
        return write_whole_array(zev_element_type(type), load<zevArray<const std::byte>>(value));

    switch (type) {
    case zevFLOAT:
    case zevFLOAT2:
    case zevCOLOR:
    case zevCOLOR_RGBA:
    case zevFLOAT4:
        return out_.plain(numbers_text<float>(type, value));
    case zevREAL:
    case zevVECTOR:
    case zevMATRIX:
        return out_.plain(numbers_text<double>(type, value));
    case zevINT:
    case zevINT2:
    case zevINT3:
    case zevINT4:
        return out_.plain(numbers_text<int32_t>(type, value));
    case zevBOOLEAN:
        return out_.plain(load<int32_t>(value) ? "on" : "off");
    case zevSTRING:
        return out_.string(value ? static_cast<const char*>(value) : "");
    // The value is a pointer to the name, so one load yields what the string case expects; a null
    // name is written as an empty string.
    case zevOBJECT:
        return write_value(zevSTRING, load<const char*>(value));
    case zevSHADER:
        if (const auto* shader = load<const ShaderText*>(value)) {
            // A nested shader gets a fixed margin however deep the block around it is. The outer
            // indentation must be put back, since the rest of that block still uses it.
            const int outer = std::exchange(out_.indentation, nested_shader_indentation);
            out_.shader(*shader);
            out_.indentation = outer;
        }
        return;
    case zevPOINTER:
    case zevCLASS_POINTER:
    case zevALIGN:
    case zevALIGN_END:
        return zev_warning("Ignoring internal material parameters\n");
    case zevSUB_SHADER:
        return zev_warning("Cannot print subshader\n");
    default:
        return zev_warning("Unknown parameter type!\n");
    }
}

void zevScene_writer::write_whole_array(zevType element, const zevArray<const std::byte>& array)
{
    const size_t stride = zev_type_layout(element).size;
    const auto for_each = [&](auto write) {
        // The third argument asks for a line break after the element. It is true for indices 8, 16
        // and so on, so the first line holds nine values and later ones eight.
        for (size_t i = 0; i < array.size(); ++i)
            write(array.data + i * stride, i + 1 == array.size(), i > 0 && i % whole_array_elements_per_line == 0);
    };

    out_.plain("[ ");
    if (fits_block(element) && (api_flags_ & zevAPI_BINARY_ARRAYS)) {
        // The block takes bytes, so the element count is multiplied by the element size.
        write_block({element, scrambling()}, {array.data, array.size() * stride});
    } else if (fits_block(element) || element == zevVECTOR) {
        for_each([&](const void* value, bool last, bool fills_line) {
            write_value(element, value);
            out_.plain(last ? " " : ",");
            if (fills_line) {
                out_.plain("\n");
                out_.indented("");
            }
        });
    } else if (element == zevMATRIX) {
        for_each([&](const void* value, bool last, bool) {
            out_.indented(numbers_text<double>(element, value) + (last ? " \n" : " ,\n"));
        });
    } else if (element == zevSTRING || element == zevOBJECT) {
        for_each([&](const void* value, bool last, bool) {
            write_value(zevSTRING, load<const char*>(value));
            out_.plain(last ? " \n" : ",\n");
        });
    } else {
        zev_warning("Unsupported array parameter type!\n");
    }
    out_.plain("] ");
}

Scrambling zevScene_writer::scrambling() const
{
    // A wins when both bits are set.
    if (api_flags_ & zevAPI_SCRAMBLE_A)
        return Scrambling::A;
    return api_flags_ & zevAPI_SCRAMBLE_B ? Scrambling::B : Scrambling::None;
}

// The layout is the marker, a letter for the kind, the word count as four raw bytes in the
// machine's byte order, then the words. The count is of words, not elements.
void zevScene_writer::write_block(BlockKind kind, std::span<const std::byte> words)
{
    // Checked before the count is narrowed to 32 bits. On failure nothing of the block is written
    // and the output counts as failed.
    if (words.size() / block_word_size > INT32_MAX)
        return out_.fail("an array has too many values");
    const auto count = uint32_t(words.size() / block_word_size);
    out_.binary(std::string(block_marker) + kind.letter());
    out_.binary(as_text(std::as_bytes(std::span(&count, 1))));

    // Only the first scrambled_size bytes, or fewer in a short array, are scrambled. They are
    // copied because the words belong to the caller and must stay unchanged.
    std::vector<std::byte> start(words.begin(), words.begin() + std::min(words.size(), scrambled_size));
    scramble(start, count, kind.scrambling);
    out_.binary(as_text(start));
    out_.binary(as_text(words.subspan(start.size())));
}

bool zevScene_writer::begin_array(const char* name)
{
    arrays_.emplace_back();
    out_.string(name, true);
    out_.plain(" [\n");
    enter(Style::List);
    // Puts the margin before the first element; write_element does so for later lines.
    out_.indented("");
    return true;
}

void zevScene_writer::array_append(zevType type, const void* value)
{
    if (arrays_.empty())
        return;
    Array& array = arrays_.back();
    // Once an element has gone out as text, written is above 0 and the rest of the array follows
    // as text.
    if ((api_flags_ & zevAPI_BINARY_ARRAYS) && fits_block(type) && array.written == 0)
        return array.wait(type, value);

    // An array is either all text or all binary.
    const std::vector<uint32_t> waiting = std::exchange(array.waiting, {});
    // Elements that waited for a block go out first, which keeps the order: after the integers 1
    // and 2, a string makes the array text, and both numbers precede it. With nothing waiting the
    // loop does not run, so the unset type is not consulted.
    for (size_t i = 0; i < waiting.size(); i += words_per_element(array.waiting_type))
        write_element(array, array.waiting_type, &waiting[i]);
    write_element(array, type, value);
}

/// A block holds one type, so a mix of them becomes floats.
void zevScene_writer::Array::wait(zevType type, const void* value)
{
    if (waiting.empty())
        waiting_type = type;
    // With 1 and 2 waiting, a float 0.5 turns them into 1.0 and 2.0 before it is added. Waiting
    // words of other types are kept as they are and only the array's type changes.
    if (type != waiting_type) {
        if (waiting_type == zevINT)
            std::ranges::transform(waiting, waiting.begin(), as_float_word);
        waiting_type = zevFLOAT;
    }

    const size_t start = waiting.size();
    waiting.resize(start + words_per_element(type));
    std::memcpy(&waiting[start], value, words_per_element(type) * block_word_size);
    // The opposite case: an integer joining floats was copied as integer bits and is converted
    // now. It takes one word, so the last word is the whole element.
    if (type == zevINT && waiting_type != zevINT)
        waiting.back() = as_float_word(waiting.back());
}

void zevScene_writer::write_element(Array& array, zevType type, const void* value)
{
    // The count before this element decides: 0 writes no separator, 1 to 5 write a comma, and 6
    // starts a new line. Colours break after every second one.
    if (array.written % (type == zevCOLOR ? colours_per_line : numbers_per_line) != 0) {
        out_.plain(", ");
    } else if (array.written > 0) {
        out_.plain(",\n");
        out_.indented("");
    }
    write_value(type, value);
    ++array.written;
}

void zevScene_writer::end_array()
{
    if (arrays_.empty())
        return;
    // Words still waiting mean that no element was written as text, so the whole array becomes one
    // block.
    if (const Array& array = arrays_.back(); !array.waiting.empty())
        write_block({array.waiting_type, Scrambling::None}, std::as_bytes(std::span(array.waiting)));
    arrays_.pop_back();
    out_.plain(" ],\n");
    // Undoes the enter of begin_array, so it must run once for each array opened.
    leave();
}
