/*
 * Writes messages to standard output in one of two forms. The terminal sink wraps problems in
 * escape sequences that set a colour and reset it after the text; the machine sink puts a letter
 * for the kind in front and ends the line itself.
 */
#include "core/scene/platform/message_sinks.h"

#include "core/scene/platform/text.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr const char* red = "\033[31m";
constexpr const char* yellow = "\033[33m";
constexpr const char* magenta = "\033[35m";
constexpr const char* plain = "\033[0m";

/// A file or a pipe gets the text alone.
void print_in_colour(const char* colour, const char* text)
{
    if (isatty(fileno(stdout)))
        std::printf("%s%s%s", colour, text, plain);
    else
        std::fputs(text, stdout);
}

void print_line(char kind, const char* text)
{
    std::printf("%c: %s\n", kind, text);
    // Output to a pipe is buffered in full, so without this the controlling program would see a
    // line only much later.
    std::fflush(stdout);
}

} // namespace

void zevMessages_terminal::info(const char* text)
{
    std::fputs(text, stdout);
}

void zevMessages_terminal::warning(const char* text)
{
    print_in_colour(magenta, text);
}

void zevMessages_terminal::error(const char* text)
{
    print_in_colour(red, text);
}

void zevMessages_terminal::vnote(const char* text)
{
    print_in_colour(yellow, text);
}

void zevMessages_machine::warning(const char* text)
{
    print_line('w', text);
}

void zevMessages_machine::error(const char* text)
{
    print_line('e', text);
}

void zevMessages_machine::mode(const char* text)
{
    print_line('m', text);
}

void zevMessages_machine::progress(float fraction)
{
    // The fraction runs from 0 to 1 and is sent as a percentage: 0.5 gives "p: 50.00".
    print_line('p', zev_format("%.2f", fraction * 100).c_str());
}
