#pragma once

#include "core/scene/platform/messages.h"

#include <charconv>
#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

// Qt sets the process's locale from the environment. Nothing here depends on it: the decimal mark is always a point.

/// `printf` into a string.
std::string zev_format(const char* format, ...) ZEV_PRINTF(1);
std::string zev_vformat(const char* format, va_list arguments);

/// As "%.*g" gives it.
std::string zev_format_number(double value, int precision = 6);

/// The shortest text that reads back as exactly this value.
std::string zev_format_exact(float value);
std::string zev_format_exact(double value);

/// Reads a decimal number, with an optional sign and after optional blanks, off the front of `text`. When there is
/// none, or the type cannot hold it, `text` stays as it was.
template <class Number>
std::optional<Number> zev_take_number(std::string_view& text)
{
    const char* first = text.data();
    const char* const last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t'))
        ++first;
    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;

    // Floats are read as doubles, so that a value too small for them becomes zero instead of a failure.
    std::conditional_t<std::is_floating_point_v<Number>, double, Number> value{};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc())
        return std::nullopt;
    text = std::string_view(end, last);
    return Number(value);
}

/// The number that makes up the whole of `text`.
template <class Number>
std::optional<Number> zev_parse_number(std::string_view text)
{
    const std::optional<Number> value = zev_take_number<Number>(text);
    return text.empty() ? value : std::nullopt;
}

/// `name` with `frame` in the place of its first integer conversion: a "%d" with optional flags and width, such as
/// "%04d". Every other character, percent signs included, stands for itself.
std::string zev_format_frame_name(std::string_view name, int frame);

/// Lowers the letters A to Z.
std::string zev_to_lower(std::string_view text);

/// Copies as much of `text` as fits, always terminated, and returns the length copied.
size_t zev_copy_text(std::string_view text, char* buffer, size_t size);
