/*
 * Builds strings from `printf` formats and numbers, and does small byte-level work on text. The
 * `printf` family goes through `zev_vformat`, which puts only the calling thread into the "C"
 * locale while it formats; the number formatters use `std::to_chars`, which knows no locale.
 * `zev_format_frame_name` passes on just the integer field it has recognised, so a name is never
 * used as a format string.
 */
#include "core/scene/platform/text.h"

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {

/// Puts the calling thread into the "C" locale for a scope.
class Plain_locale {
public:
    Plain_locale() : previous_(uselocale(plain())) {}
    ~Plain_locale() { uselocale(previous_); }

private:
    static locale_t plain()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t previous_;
};

template <class... Arguments>
std::string to_text(Arguments... arguments)
{
    char digits[64];
    // The widest result, 40 digits with sign, point and an exponent such as "e-308", takes 47 of
    // the 64 characters.
    return {digits, std::to_chars(digits, std::end(digits), arguments...).ptr};
}

/// The length of the number field that `text` begins with, or 0: "%d", or "%0" with one digit and "d".
size_t integer_conversion_length(std::string_view text)
{
    if (text.starts_with("%d"))
        return 2;
    const bool padded = text.size() >= 4 && text[1] == '0' && text[2] >= '0' && text[2] <= '9' && text[3] == 'd';
    return padded ? 4 : 0;
}

} // namespace

std::string zev_format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = zev_vformat(format, arguments);
    va_end(arguments);
    return text;
}

std::string zev_vformat(const char* format, va_list arguments)
{
    const Plain_locale locale;
    va_list first_try;
    // Formatting uses up an argument list, so the first try reads a copy and leaves `arguments`
    // whole for the second.
    va_copy(first_try, arguments);
    char buffer[256];
    // `vsnprintf` returns the full length even when it cuts the text: 255 fits beside the
    // terminator, 256 needs the second pass. An error is negative and becomes an empty string.
    const size_t length = size_t(std::max(0, std::vsnprintf(buffer, sizeof buffer, format, first_try)));
    va_end(first_try);
    if (length < sizeof buffer)
        return {buffer, length};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, format, arguments);
    return text;
}

std::string zev_format_number(double value, int precision)
{
    return to_text(value, std::chars_format::general, std::min(precision, 40));
}

std::string zev_format_exact(float value)
{
    return to_text(value);
}

std::string zev_format_exact(double value)
{
    return to_text(value);
}

std::string zev_format_frame_name(std::string_view name, int frame)
{
    std::string result(name);
    // With frame 7, "100%_%04d.png" gives "100%_0007.png": the first percent sign begins no field
    // and is passed over.
    for (size_t start = name.find('%'); start != name.npos; start = name.find('%', start + 1)) {
        if (const size_t length = integer_conversion_length(name.substr(start)))
            return result.replace(start, length, zev_format(result.substr(start, length).c_str(), frame));
    }
    return result;
}

std::string zev_to_lower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lowered;
}

size_t zev_copy_text(std::string_view text, char* buffer, size_t size)
{
    if (size == 0)
        return 0;
    // One byte is kept for the terminator: "scene" into a buffer of 4 stores "sce" and returns 3.
    const size_t length = text.copy(buffer, size - 1);
    buffer[length] = '\0';
    return length;
}
