/*
 * Sends the writer's text to a stream or, while capture is set, into a shader's text. The
 * formatting methods lead to plain, which picks the destination and lets held-back text out ahead
 * of new text. Stream failures meet in fail, which reports the first one; later writes are still
 * attempted.
 */
#include "core/scenelang/writer/text_output.h"

#include "core/scene/platform/messages.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace scenelang {

TextOutput::~TextOutput()
{
    // Closing writes out what stdio still buffers, so a full disk may show only here.
    if (closes_)
        check(std::fclose(stream_) == 0);
}

void TextOutput::plain(std::string_view text)
{
    if (capture) {
        capture->text += text;
        return;
    }
    // Even an empty text releases what was held, which hold_back relies on before it holds
    // something new.
    if (!held_back_.empty())
        put(withdraw());
    put(text);
}

void TextOutput::binary(std::string_view bytes)
{
    if (capture)
        capture->is_binary = true;
    plain(bytes);
}

void TextOutput::indented(std::string_view text)
{
    // Blocks nested deeper than this stand at the same margin, so that the file grows with its depth and not with
    // its square.
    constexpr int widest_margin = 80;
    const std::string margin(std::clamp(indentation, 0, widest_margin), ' ');
    do {
        // For an empty text size() - 1 wraps round and the + 1 brings it back to 0, so just the
        // margin is written. For "ab", a line feed and "cd", the lines are 3 and 2 characters
        // long.
        const size_t line = std::min(text.find('\n'), text.size() - 1) + 1;
        plain(margin);
        plain(text.substr(0, line));
        text.remove_prefix(line);
    } while (!text.empty());
}

void TextOutput::string(std::string_view text, bool starts_line)
{
    const auto breaks_quotes = [](unsigned char c) { return c == '"' || c == '\r' || c == '\n' || c >= 0x80; };
    // For example, the two characters a" become xX6122.
    if (std::ranges::any_of(text, breaks_quotes))
        return hexadecimal("xX", text);

    if (starts_line)
        indented("");
    plain('"' + std::string(text) + '"');
}

void TextOutput::hexadecimal(std::string_view prefix, std::string_view bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text(prefix);
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 0xf]};
    binary(text);
}

void TextOutput::shader(const ShaderText& shader)
{
    // Appending the text to itself would put an unfinished shader inside its own value.
    if (&shader == capture)
        fail("a shader is its own parameter");
    else if (shader.is_binary)
        binary(shader.text);
    else
        indented(shader.text);
}

void TextOutput::flush()
{
    if (stream_)
        check(std::fflush(stream_) == 0);
}

void TextOutput::put(std::string_view bytes)
{
    if (stream_ && !bytes.empty())
        check(std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size());
}

void TextOutput::check(bool succeeded)
{
    if (!succeeded)
        fail(std::generic_category().message(errno));
}

void TextOutput::fail(const std::string& reason)
{
    if (std::exchange(good_, false))
        zev_error("Cannot write the file (%s)\n", reason.c_str());
}

} // namespace scenelang
