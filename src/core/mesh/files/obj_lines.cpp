/*
 * Splits a stream into logical lines and interprets those of an MTL file. `read_obj_line` takes
 * bytes from a fixed buffer that `fill` renews, and gathers them in `text_` until a line end
 * without a preceding backslash. `read_mtl` runs such a reader over a material library, where each
 * `newmtl` appends a material and the statements after it set that material's values.
 */
#include "core/mesh/files/obj_lines.h"

#include "core/scene/platform/files.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

zevColor parse_color(std::string_view text)
{
    // Channels that the text lacks stay zero, so "0.5" alone gives 0.5, 0, 0.
    float channels[3] = {};
    zev_take_obj_numbers(text, channels);
    return zevColor::load(channels);
}

/// False for a keyword that is not known.
bool set_material_value(zevObj_material& material, std::string_view keyword, std::string_view argument)
{
    constexpr std::pair<std::string_view, zevColor zevObj_material::*> colors[] = {
        {"ka", &zevObj_material::Ka}, {"kd", &zevObj_material::Kd}, {"ks", &zevObj_material::Ks}};
    // Both "d" and "tr" store into `d`, so the later statement wins.
    constexpr std::pair<std::string_view, float zevObj_material::*> numbers[] = {{"d", &zevObj_material::d},
                                                                                 {"tr", &zevObj_material::d},
                                                                                 {"ns", &zevObj_material::Ns},
                                                                                 {"illum", &zevObj_material::illum}};
    constexpr std::pair<std::string_view, std::string zevObj_material::*> texts[] = {
        {"map_ka", &zevObj_material::map_Ka}, {"map_kd", &zevObj_material::map_Kd}};

    // Yields a pointer to the member of this material that the keyword names, or null, which lets
    // the chain below try one table after another.
    const auto find = [&](const auto& table) {
        const auto entry = std::ranges::find_if(table, [&](const auto& row) { return row.first == keyword; });
        return entry == std::end(table) ? nullptr : &(material.*entry->second);
    };
    if (zevColor* color = find(colors))
        *color = parse_color(argument);
    else if (float* number = find(numbers))
        zev_take_obj_numbers(argument, {number, 1});
    else if (std::string* text = find(texts))
        *text = argument;
    else
        return false;
    return true;
}

} // namespace

bool zevObj_lines::fill()
{
    // `unread_` is a view into `buffer_`, so the buffer is refilled only once all of it has been
    // consumed.
    if (unread_.empty())
        unread_ = {buffer_.data(), zev_fread(buffer_.data(), 1, buffer_.size(), stream_)};
    return !unread_.empty();
}

void zevObj_lines::keep(std::string_view piece)
{
    // The check precedes the addition, so the piece that crosses the limit is still stored whole
    // and later ones are only counted. This bounds the memory that an endless line takes.
    if (!is_too_long())
        text_ += piece;
    length_ += piece.size();
}

bool zevObj_lines::read_obj_line()
{
    text_.clear();
    length_ = 0;
    while (fill()) {
        // A carriage return and a line feed are one line end.
        if (std::exchange(after_carriage_return_, false) && unread_.front() == '\n') {
            unread_.remove_prefix(1);
            continue;
        }
        // Without a line end in the buffer this is everything unread, and the loop goes on with
        // the next block.
        const size_t size = std::ranges::find_if(unread_, is_line_end) - unread_.begin();
        keep(unread_.substr(0, size));
        unread_.remove_prefix(size);
        if (unread_.empty())
            continue;

        // The flag outlives this call, because the line feed may come only with the next block or
        // the next call.
        after_carriage_return_ = unread_.front() == '\r';
        unread_.remove_prefix(1);
        if (!text_.ends_with('\\')) {
            ++number_;
            return true;
        }
        // The backslash becomes a blank, so the words on both sides stay apart and the length
        // stays right. The number does not advance here: a statement spread over three lines
        // counts as one.
        text_.back() = ' ';
    }
    // The stream has ended. A last line without a line end still counts if it holds anything.
    ++number_;
    return length_ > 0;
}

size_t zev_take_obj_numbers(std::string_view text, std::span<float> numbers)
{
    size_t count = 0;
    for (; count < numbers.size(); ++count) {
        // Each number is taken off the front of the local view, so the next turn continues behind
        // it.
        const std::optional<float> number = zev_take_number<float>(text);
        if (!number)
            break;
        numbers[count] = *number;
    }
    return count;
}

void read_mtl(const std::string& path, std::vector<zevObj_material>& materials)
{
    // The name comes from a file, and reading a device or a pipe might never end.
    std::error_code error;
    const zevFile file(std::filesystem::is_regular_file(path, error) ? zev_fopen_path(path.c_str(), "rb") : nullptr);
    if (!file) {
        zev_warning("Could not open mtllib file \"%s\" for reading\n", path.c_str());
        return;
    }
    zev_note("Opening mtl file \"%s\"\n", path.c_str());

    // Takes the values of statements ahead of the first `newmtl`, and is then dropped.
    zevObj_material before_the_first;
    zevObj_material* current = &before_the_first;
    for (zevObj_lines lines(file.get()); lines.read_obj_line();) {
        if (lines.is_too_long()) {
            zev_warning("Line %d in \"%s\" is too long (> %d bytes) ignoring)\n", lines.number(), path.c_str(),
                        zevObj_lines::max_size);
            continue;
        }
        std::string_view line = lines.text();
        // On a line of blanks the search finds nothing, and the minimum turns that into removing
        // the whole line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.size() < 2 || line.starts_with('#'))
            continue;

        const std::string keyword = zev_to_lower(line.substr(0, line.find_first_of(" \t")));
        // Skips the one separator after the keyword; for "newmtl red" the argument starts at
        // position 7. A keyword without an argument gives an empty one.
        const std::string_view argument = line.substr(std::min(keyword.size() + 1, line.size()));
        if (keyword == "newmtl") {
            // The illumination models up to 3 know no transparency.
            if (current->illum <= 3)
                current->d = 1;
            // Growing the vector may move the materials, so `current` must be set anew from the
            // returned reference.
            current = &materials.emplace_back(zevObj_material{.name = std::string(argument)});
        } else if (!set_material_value(*current, keyword, argument)) {
            zev_warning("Ignoring unknown element \"%.63s\" in the mtl file\n", keyword.c_str());
        }
    }
}
