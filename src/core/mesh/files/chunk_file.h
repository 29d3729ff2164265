#pragma once

#include "core/mesh/mesh_array.h"
#include "core/scene/platform/files.h"

#include <array>
#include <bit>

// What the mesh file and the point file have in common: a header, then chunks of a tag, a byte count and a payload.

static_assert(std::endian::native == std::endian::little, "arrays are written as they lie in memory");

enum class zevLoad_result { NoHeader = -2, Refused = -1, Damaged = 0, Loaded = 1 };

/// The slots that a file's table of material names has.
inline constexpr size_t zevMATERIAL_NAME_SLOTS = 256;

struct zevChunk_head {
    int32_t tag;
    int32_t byte_count;
};

/// Reverses the bytes of each number of `word_size` bytes.
void zev_reverse_words(std::span<std::byte> bytes, size_t word_size);

/// Reads a binary file in either byte order, and never allocates more than the file has left to fill.
class zevBinary_reader {
public:
    explicit zevBinary_reader(zevFile file);

    bool at_end() const { return remaining_ == 0; }
    uint64_t remaining() const { return remaining_; }
    void reverse_byte_order() { reversed_ = true; }

    /// A record or array is made of numbers of 4 bytes, or of `word_size`. After a short read the file is at its end.
    template <class T>
    bool read(T& record, size_t word_size = 4)
    {
        return read_bytes(std::as_writable_bytes(std::span(&record, 1)), word_size);
    }

    /// An array that is cut short stays empty.
    template <class T>
    bool read_array(zevMesh_array<T>& array, uint64_t count)
    {
        array.clear();
        if (count > remaining_ / sizeof(T))
            return give_up();
        zevMesh_array<T> elements(count);
        if (!read_bytes(std::as_writable_bytes(elements.edit()), alignof(T)))
            return false;
        array = std::move(elements);
        return true;
    }

    bool skip(uint64_t byte_count);

private:
    bool read_bytes(std::span<std::byte> bytes, size_t word_size);
    bool give_up();

    zevFile file_;
    uint64_t remaining_ = 0;
    bool reversed_ = false;
};

enum class zevChunk_status { Read, Truncated, UnknownTag, Malformed };

/// Reads the payload of a chunk that holds `count` elements and then only padding.
template <class T>
zevChunk_status zev_read_padded_chunk(zevBinary_reader& reader, const zevChunk_head& head, zevMesh_array<T>& array,
                                      size_t count)
{
    if (size_t(head.byte_count) < count * sizeof(T))
        return zevChunk_status::Malformed;
    const bool is_complete = reader.read_array(array, count) && reader.skip(head.byte_count - count * sizeof(T));
    return is_complete ? zevChunk_status::Read : zevChunk_status::Truncated;
}

zevChunk_status zev_read_name_table(zevBinary_reader& reader, const zevChunk_head& head,
                                    std::vector<std::string>& names);

/// The payload for a table of at most `zevMATERIAL_NAME_SLOTS` names; empty when all of them are.
zevMesh_array<char> zev_pack_name_table(std::span<const std::string> names);

/// Writes chunks until one fails.
class zevChunk_writer {
public:
    explicit zevChunk_writer(zevSafe_file& file) : file_(file) {}

    /// Writes nothing for an empty array. Arrays of small numbers are filled up to whole words.
    template <class Tag, class T>
    void write_tag(Tag tag, const zevMesh_array<T>& array)
    {
        write_tag(int32_t(tag), std::as_bytes(std::span(array)), sizeof(T) < 4 && !std::is_same_v<T, char>);
    }

    /// The chunk that could not be written.
    const std::optional<zevChunk_head>& failure() const { return failure_; }

private:
    void write_tag(int32_t tag, std::span<const std::byte> payload, bool fill_word);

    zevSafe_file& file_;
    std::optional<zevChunk_head> failure_;
};
