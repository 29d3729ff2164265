/*
 * Judges a scene file by at most its first 200 bytes, without parsing it. Both checks read the
 * same header and the same version number; the stricter one also demands the scene mark at the
 * very start and looks for an importer's mark further down. The tests run from unreadable to too
 * short to wrong content, and the first that fails decides the status.
 */
#include "engine_api/scene_check.h"

#include "core/scene/platform/files.h"

#include <algorithm>
#include <limits>

namespace {

constexpr size_t header_size = 200;
constexpr size_t shortest_scene = 8;
constexpr int newest_version = 6;
constexpr std::string_view scene_mark = "//---orvane:vor:";
constexpr std::string_view importer_mark = "//---import:vor:1";
constexpr size_t npos = std::string_view::npos;

std::optional<std::string> read_header(const std::string& path)
{
    // Opening a pipe would wait for a writer, and a device may never end.
    const zevFile file(zev_fopen_regular(path.c_str(), std::numeric_limits<off_t>::max()));
    if (!file)
        return std::nullopt;
    std::string header(header_size, '\0');
    // Shrinks the header to the bytes really read, so its size tells the callers when a file is
    // too short.
    header.resize(zev_fread(header.data(), 1, header.size(), file.get()));
    return header;
}

/// The version stands between the second colon and the next dash.
bool is_too_new(std::string_view header)
{
    const size_t first = header.find(':');
    const size_t second = first == npos ? npos : header.find(':', first + 1);
    if (second == npos || header.find('-', second) == npos)
        return false;
    std::string_view number = header.substr(second + 1);
    // A header starting "//---orvane:vor:7-" is too new, one with 6 is not. Text that is no number
    // counts as 0 and passes.
    return zev_take_number<long long>(number).value_or(0) > newest_version;
}

bool is_importer_output(std::string_view header)
{
    // Only the first line after a line break that begins with a slash is compared. A search that
    // finds nothing gives npos, the largest value, so min picks the other one.
    const size_t line_end = std::min(header.find("\n/"), header.find("\r/"));
    return line_end != npos && header.substr(line_end + 1).starts_with(importer_mark);
}

} // namespace

zevRT_status zevRT_check_scene_file(const std::string& path)
{
    const std::optional<std::string> header = read_header(path);
    if (!header)
        return zevRT_CANNOT_OPEN;
    if (header->size() < scene_mark.size())
        return zevRT_FILE_TOO_SHORT;
    // The mark must start at the first byte; a leading blank or byte order mark makes it no scene.
    if (!header->starts_with(scene_mark))
        return zevRT_NOT_A_SCENE;
    if (is_too_new(*header))
        return zevRT_FILE_TOO_NEW;
    return is_importer_output(*header) ? zevRT_IMPORTER_OUTPUT : zevRT_OK;
}

zevRT_status zevRT_check_scene_version(const std::string& path)
{
    const std::optional<std::string> header = read_header(path);
    if (!header)
        return zevRT_CANNOT_OPEN;
    if (header->size() < shortest_scene)
        return zevRT_FILE_TOO_SHORT;
    return is_too_new(*header) ? zevRT_FILE_TOO_NEW : zevRT_OK;
}
