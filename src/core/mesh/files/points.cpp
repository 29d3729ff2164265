/*
 * Reads and writes point clouds as a 36-byte header followed by tagged chunks. Loading checks the
 * header, sets the reader to the file's byte order and lets the chunks fill a temporary cloud,
 * which replaces the caller's only when the result is Loaded. The header's point count sets how
 * many elements the per-point arrays get, so the chunks may come in another order than save writes
 * them. Saving checks the arrays against each other before it opens the file, and commits last.
 */
#include "core/mesh/files/points.h"

#include "core/mesh/mesh_internals.h"

#include <cstddef>
#include <span>

namespace {

constexpr std::array magic = {'z', 'e', 'v', 'P'};

struct Header {
    std::array<char, 4> magic;
    uint8_t is_reversed;
    uint8_t version;
    uint16_t zero;
    int32_t point_count;
    zevBoxf bounds;
};

// The struct is read and written as raw bytes, so its field order and padding are part of the file
// format: 12 bytes of leading fields, then 24 of bounds.
static_assert(sizeof(Header) == 36);

enum class Tag : int32_t {
    Points = 1,
    Normals = 2,
    Colors = 3,
    TextureCoordinates = 4,
    Materials = 5,
    MaterialNames = 6,
    Areas = 7,
    Radii = 9,
};

/// Prints a message about a file and passes the result on.
template <class Result>
Result fail(Result result, const char* format, const char* path)
{
    std::fprintf(stderr, format, path);
    return result;
}

zevChunk_status read_chunk(zevBinary_reader& reader, const zevChunk_head& head, size_t count, zevPoints& cloud)
{
    if (head.byte_count < 0)
        return zevChunk_status::Malformed;
    const auto read = [&](auto& array) {
        return reader.read_array(array, count) ? zevChunk_status::Read : zevChunk_status::Truncated;
    };
    switch (Tag(head.tag)) {
    case Tag::Points:
        return read(cloud.points);
    case Tag::Normals:
        return read(cloud.normals);
    case Tag::Colors:
        return read(cloud.colors);
    case Tag::TextureCoordinates:
        return read(cloud.uv_tex);
    case Tag::Areas:
        return read(cloud.areas);
    case Tag::Radii:
        return read(cloud.radius);
    case Tag::Materials:
        return zev_read_padded_chunk(reader, head, cloud.pmat, count);
    case Tag::MaterialNames:
        return zev_read_name_table(reader, head, cloud.material_names);
    }
    // The cast to Tag is defined for each int32_t value, so a number outside the enum, such as 8,
    // matches no case and ends here.
    return zevChunk_status::UnknownTag;
}

zevLoad_result read_chunks(zevBinary_reader& reader, const char* path, size_t count, zevPoints& cloud)
{
    while (!reader.at_end()) {
        zevChunk_head head;
        switch (reader.read(head) ? read_chunk(reader, head, count, cloud) : zevChunk_status::Truncated) {
        case zevChunk_status::Read:
            break;
        case zevChunk_status::Truncated:
            std::fprintf(stderr, "\"%s\" is truncated!?!\n", path);
            // Leaves only the switch: a cut chunk is no failure by itself, and the load still
            // succeeds if the points are there at the end.
            break;
        case zevChunk_status::UnknownTag:
            std::fprintf(stderr, "Unknown TAG '%d' in points file \"%s\"!?!\n", head.tag, path);
            return zevLoad_result::Damaged;
        case zevChunk_status::Malformed:
            return fail(zevLoad_result::Damaged, "\"%s\" is damaged: a chunk does not hold what it must\n", path);
        }
    }
    if (cloud.points.empty())
        return fail(zevLoad_result::Damaged, "\"%s\" is damaged: its points are missing\n", path);
    return zevLoad_result::Loaded;
}

bool arrays_match(const zevPoints& cloud)
{
    // With 100 points, arrays of 0 or 100 elements pass and one of 99 does not.
    const auto fits = [&](size_t size) { return size == 0 || size == cloud.points.size(); };
    return cloud.material_names.size() <= zevMATERIAL_NAME_SLOTS &&
           std::ranges::all_of(std::array{cloud.colors.size(), cloud.normals.size(), cloud.areas.size(),
                                          cloud.radius.size(), cloud.uv_tex.size(), cloud.pmat.size()},
                               fits);
}

} // namespace

zevLoad_result zevPoints::load(const char* path)
{
    zevFile file(zev_fopen_path(path, "rb"));
    if (!file)
        return fail(zevLoad_result::Refused, "Failed opening \"%s\" for reading!\n", path);
    zevBinary_reader reader(std::move(file));
    Header header;
    if (!reader.read(header))
        return fail(zevLoad_result::NoHeader, "Failed reading header from \"%s\"\n", path);
    if (header.magic != magic)
        return fail(zevLoad_result::Refused, "\"%s\" is not a zevP points file\n", path);
    if (header.is_reversed) {
        // Written in the other byte order: the numbers behind the first eight bytes, and all that follows.
        constexpr size_t swapped_from = offsetof(Header, point_count);
        // The header was read before the reader was told to swap, so its bytes 8 to 35 are turned
        // here, as seven words of four bytes.
        zev_reverse_words(std::as_writable_bytes(std::span(&header, 1)).subspan(swapped_from), 4);
        reader.reverse_byte_order();
    }
    if (header.version != 0)
        return zevLoad_result::Refused;
    if (header.point_count <= 0)
        return fail(zevLoad_result::Damaged, "\"%s\" is damaged: a count is not positive\n", path);

    // The name is not in the file, so it is carried over here; otherwise the move below would
    // replace it with an empty one.
    zevPoints cloud{.name = name};
    // The check above leaves only positive counts, so the conversion to size_t cannot wrap to a
    // huge number.
    const zevLoad_result result = read_chunks(reader, path, header.point_count, cloud);
    if (result == zevLoad_result::Loaded)
        *this = std::move(cloud);
    return result;
}

bool zevPoints::save(const char* path) const
{
    if (points.empty())
        return fail(false, "Cannot write zevP file without any points\n", path);
    if (!arrays_match(*this))
        return fail(false, "Cannot write \"%s\": the arrays do not match the points in number\n", path);
    zevSafe_file file(path);
    if (!file)
        return fail(false, "Failed opening \"%s\" for writing!\n", path);
    // Fields that are not named become zero, which marks the file as not reversed and as version
    // 0, the one that load accepts.
    const Header header{.magic = magic, .point_count = number_of_points(), .bounds = zev_bounds_of(points)};
    if (!file.write(&header, sizeof header))
        return fail(false, "Failed writing header to \"%s\"\n", path);

    zevChunk_writer chunks(file);
    chunks.write_tag(Tag::Points, points);
    chunks.write_tag(Tag::Materials, pmat);
    chunks.write_tag(Tag::Normals, normals);
    chunks.write_tag(Tag::TextureCoordinates, uv_tex);
    chunks.write_tag(Tag::Areas, areas);
    chunks.write_tag(Tag::Colors, colors);
    chunks.write_tag(Tag::Radii, radius);
    chunks.write_tag(Tag::MaterialNames, zev_pack_name_table(material_names));
    // Chunk failures are looked at once, after the last chunk; commit runs only if there was none.
    return (!chunks.failure() && file.commit()) || fail(false, "Failed writing tag data\n", path);
}
