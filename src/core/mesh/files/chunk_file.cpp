/*
 * Moves tagged chunks between files and memory, and packs and unpacks the table of material names
 * that one chunk can hold. Reading is bounded by `remaining_`, which starts at the file size and
 * shrinks with each successful read or skip. The first failure sets it to zero, so later reads
 * that want data fail as well. Writing works alike: the first chunk that fails is recorded in
 * `failure_`, and later chunks are dropped.
 */
#include "core/mesh/files/chunk_file.h"

#include <sys/stat.h>

#include <cstring>

namespace {

/// An entry of a name table. The offset counts from the end of the entries.
struct NameEntry {
    uint32_t slot, offset;
};

template <class T>
std::span<const char> chars_of(std::span<const T> values)
{
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

} // namespace

void zev_reverse_words(std::span<std::byte> bytes, size_t word_size)
{
    // An incomplete word at the end is left as it is. `word_size` must not be zero, or the loop
    // would not advance.
    for (size_t start = 0; start + word_size <= bytes.size(); start += word_size)
        std::ranges::reverse(bytes.subspan(start, word_size));
}

zevBinary_reader::zevBinary_reader(zevFile file) : file_(std::move(file))
{
    // A pipe or device has no size to trust, so `remaining_` stays 0 and the reader is at its end
    // from the start.
    if (struct stat status; fstat(fileno(file_.get()), &status) == 0 && S_ISREG(status.st_mode))
        remaining_ = status.st_size;
}

bool zevBinary_reader::skip(uint64_t byte_count)
{
    // The size is compared first because seeking past the end of a file succeeds.
    if (byte_count > remaining_ || fseeko(file_.get(), off_t(byte_count), SEEK_CUR) != 0)
        return give_up();
    remaining_ -= byte_count;
    return true;
}

bool zevBinary_reader::read_bytes(std::span<std::byte> bytes, size_t word_size)
{
    if (bytes.empty())
        return true;
    if (bytes.size() > remaining_ || zev_fread(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        return give_up();
    remaining_ -= bytes.size();
    if (reversed_)
        zev_reverse_words(bytes, word_size);
    return true;
}

bool zevBinary_reader::give_up()
{
    remaining_ = 0;
    return false;
}

zevChunk_status zev_read_name_table(zevBinary_reader& reader, const zevChunk_head& head,
                                    std::vector<std::string>& names)
{
    uint32_t count = 0;
    if (!reader.read(count))
        return zevChunk_status::Truncated;
    // The product is computed in 64 bits, so a huge count cannot wrap. With 3 entries and a chunk
    // of 40 bytes, 40 - (4 + 24) leaves 12 bytes of text.
    const int64_t text_size = head.byte_count - int64_t(sizeof count + count * sizeof(NameEntry));
    if (text_size < 0)
        return zevChunk_status::Malformed;

    zevMesh_array<NameEntry> entries;
    zevMesh_array<char> text;
    if (!reader.read_array(entries, count) || !reader.read_array(text, text_size))
        return zevChunk_status::Truncated;
    if (entries.size() > zevMATERIAL_NAME_SLOTS)
        return zevChunk_status::Malformed;
    for (const auto [slot, offset] : entries) {
        if (slot >= zevMATERIAL_NAME_SLOTS || offset >= text.size())
            return zevChunk_status::Malformed;
        names.resize(std::max<size_t>(names.size(), slot + 1));
        // The length is bounded by the end of the text, for a last name without a terminating
        // zero.
        names[slot].assign(&text[offset], strnlen(&text[offset], text.size() - offset));
    }
    return zevChunk_status::Read;
}

zevMesh_array<char> zev_pack_name_table(std::span<const std::string> names)
{
    std::vector<NameEntry> entries;
    std::string text;
    for (uint32_t slot = 0; slot < names.size(); ++slot) {
        if (!names[slot].empty()) {
            // Empty names get no entry: "a", "" and "bc" give the entries {0, 0} and {2, 2} and a
            // text of 5 bytes.
            entries.push_back({slot, uint32_t(text.size())});
            text += names[slot] + '\0';
        }
    }

    zevMesh_array<char> payload;
    if (const auto count = uint32_t(entries.size())) {
        payload.append(chars_of(std::span(&count, 1)));
        payload.append(chars_of<NameEntry>(entries));
        payload.append(text);
    }
    return payload;
}

void zevChunk_writer::write_tag(int32_t tag, std::span<const std::byte> payload, bool fill_word)
{
    if (payload.empty() || failure_)
        return;
    constexpr char zeros[3] = {};
    // Unsigned negation wraps, so the remainder is what is missing to a multiple of 4: 6 bytes
    // need 2 more, 8 need none.
    const size_t filling = fill_word ? -payload.size() % 4 : 0;
    const size_t size = payload.size() + filling;
    const zevChunk_head head{tag, int32_t(std::min<size_t>(size, INT32_MAX))};
    if (size > INT32_MAX || !file_.write(&head, sizeof head) || !file_.write(payload.data(), payload.size()) ||
        !file_.write(zeros, filling))
        failure_ = head;
}
