#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class zevScene;

namespace scenelang {

/// One source of scene text, with unlimited look-ahead: a file, a command's output or a reader function. Reading
/// throws `Halt` when it fails or the scene is asked to stop.
class Input {
public:
    using Stream = std::unique_ptr<FILE, int (*)(FILE*)>;
    using Streamer = int (*)(char* buffer, int size);
    static constexpr int end = -1;

    Input(const zevScene& scene, std::string name, Stream stream);
    Input(const zevScene& scene, std::string name, Streamer streamer);

    /// The byte that lies `ahead` places on, or `end`.
    int look(size_t ahead = 0)
    {
        return ahead < size_t(last_ - next_) || fill(ahead + 1) ? static_cast<unsigned char>(next_[ahead]) : end;
    }
    bool looks_at(std::string_view text, size_t ahead = 0);

    /// Moves past bytes that have been looked at. The result is valid until the next `look`.
    std::string_view take(size_t count)
    {
        next_ += count;
        return {next_ - count, count};
    }

    /// Reads in bulk, past the buffer. Returns how many bytes there were.
    size_t read(std::byte* destination, size_t size);

    /// Whether a file that the scene writer made, which ends every line it writes, was read up to a place within a
    /// line.
    bool ends_within_written_line() const { return begins_as_written_ && last_byte_ != '\n' && last_byte_ != '\r'; }

    const std::string name;
    int line = 1;

private:
    bool fill(size_t needed);
    size_t fetch(char* destination, size_t room);
    size_t fetch_line(char* destination, size_t room);

    const zevScene& scene_;
    Stream stream_{nullptr, nullptr};
    Streamer streamer_ = nullptr;
    bool is_terminal_ = false;
    bool exhausted_ = false;
    std::vector<char> buffer_;
    char* next_ = nullptr;
    char* last_ = nullptr;
    bool fetched_ = false;
    bool begins_as_written_ = false;
    char last_byte_ = 0;
};

} // namespace scenelang
