#pragma once

#include "core/mesh/obj_records.h"
#include "core/scene/platform/text.h"

#include <array>
#include <cstdio>
#include <span>
#include <vector>

/// Reads the lines of an OBJ or MTL file, joining those that end in a backslash to the next.
class zevObj_lines {
public:
    /// A line of this many bytes, with its line end, is too long.
    static constexpr int max_size = 16384;

    explicit zevObj_lines(FILE* stream) : stream_(stream) {}

    /// Moves on to the next line; false at the end of the file.
    bool read_obj_line();

    /// Without its line end. Of a line that is too long, only the beginning.
    std::string_view text() const { return text_; }
    size_t length() const { return length_; }
    bool is_too_long() const { return length_ >= max_size - 1; }
    int number() const { return number_; }

private:
    bool fill();
    void keep(std::string_view piece);

    FILE* stream_;
    std::array<char, max_size> buffer_;
    std::string_view unread_;
    std::string text_;
    size_t length_ = 0;
    int number_ = 0;
    bool after_carriage_return_ = false;
};

/// Reads numbers until there are no more or no more are wanted, and returns their count. The others keep their values.
size_t zev_take_obj_numbers(std::string_view text, std::span<float> numbers);

/// Appends the materials of an MTL file. One that cannot be opened gives a warning.
void read_mtl(const std::string& path, std::vector<zevObj_material>& materials);
