/*
 * Supplies bytes from a stream or a callback through one buffer. fill() refills that buffer for
 * looking ahead, while read() takes what it holds and then fetches large blocks straight into the
 * caller's memory. Both rely on fetch(), which notes the end of the input and throws when a stop
 * is requested or reading fails.
 */
#include "core/scenelang/reader/input.h"

#include "core/scene/platform/messages.h"
#include "core/scene/scene.h"
#include "core/scenelang/reader/token.h"

#include <unistd.h>

#include <cstring>
#include <utility>

namespace scenelang {
namespace {

constexpr size_t buffer_size = 16384;
constexpr size_t largest_streamer_request = 8192;

/// Bounds the time for which a bulk read does not notice a stop request.
constexpr size_t largest_read = 16 << 20;

/// How every scene file that the writer makes begins.
constexpr std::string_view scene_file_mark = "//---orvane:vor:";

} // namespace

Input::Input(const zevScene& scene, std::string name, Stream stream)
    : name(std::move(name)), scene_(scene), stream_(std::move(stream)), is_terminal_(isatty(fileno(stream_.get())))
{
}

Input::Input(const zevScene& scene, std::string name, Streamer streamer)
    : name(std::move(name)), scene_(scene), streamer_(streamer)
{
}

bool Input::looks_at(std::string_view text, size_t ahead)
{
    return std::ranges::all_of(text, [&](char wanted) { return look(ahead++) == wanted; });
}

// A result below size means that the input ended.
size_t Input::read(std::byte* destination, size_t size)
{
    size_t done = std::min(size, size_t(last_ - next_));
    // Binary blocks of megabytes pass through here.
    if (done > 0)
        std::memcpy(destination, take(done).data(), done);
    while (done < size && !exhausted_)
        done += fetch(reinterpret_cast<char*>(destination) + done, std::min(size - done, largest_read));
    return done;
}

bool Input::fill(size_t needed)
{
    if (exhausted_)
        return false;

    // The held bytes move to the front before the resize, because next_ points into the old
    // storage; both pointers are set anew afterwards. Views into the buffer do not survive this.
    size_t held = last_ - next_;
    if (held > 0)
        std::memmove(buffer_.data(), next_, held);
    if (buffer_.size() < needed)
        buffer_.resize(std::max(buffer_size, 2 * needed));

    while (held < needed && !exhausted_)
        held += fetch(buffer_.data() + held, buffer_.size() - held);
    next_ = buffer_.data();
    last_ = next_ + held;
    return held >= needed;
}

// The room must not be 0, since a count of 0 is taken as the end of the input.
size_t Input::fetch(char* destination, size_t room)
{
    if (zev_stop_requested(scene_)) {
        zev_critical("Stopped while parsing\n");
        throw Halt::Stopped;
    }

    ptrdiff_t count = 0;
    if (streamer_)
        count = streamer_(destination, int(std::min(room, largest_streamer_request)));
    else
        count = is_terminal_ ? fetch_line(destination, room) : std::fread(destination, 1, room, stream_.get());

    if (count < 0 || (count == 0 && stream_ && std::ferror(stream_.get()))) {
        zev_error("Failure reading from input stream!\n");
        throw Halt::Failed;
    }
    exhausted_ = count == 0;
    if (count > 0 && stream_ && !is_terminal_) {
        // The exchange makes sure that only the first bytes of the file are compared with the
        // mark.
        if (!std::exchange(fetched_, true)) {
            // A file shorter than the mark, and the whole of it the mark's beginning, was cut inside it.
            const std::string_view start(destination, count);
            begins_as_written_ = start.starts_with(scene_file_mark) ||
                                 (start.size() < scene_file_mark.size() && scene_file_mark.starts_with(start));
        }
        last_byte_ = destination[count - 1];
    }
    return count;
}

// Stops after a newline, which it keeps, so typed input is handed on line by line instead of
// waiting until the room is full.
size_t Input::fetch_line(char* destination, size_t room)
{
    size_t count = 0;
    for (int c = 0; count < room && c != '\n' && (c = std::getc(stream_.get())) != EOF;)
        destination[count++] = char(c);
    return count;
}

} // namespace scenelang
