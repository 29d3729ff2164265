// The ambient file: a header, then one block of records for each save. Several renders may share it, so every access
// holds an exclusive lock on the file. A save writes the whole file anew and renames it into place, so that a full disk
// or a killed render leaves the earlier cache; a render that waited for the lock on a file that was replaced meanwhile
// locks the new one.

#include "core/raytrace/globillum/ambient_cache.h"
#include "core/scene/platform/files.h"
#include "core/scene/scene.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <optional>
#include <utility>

namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::string_view magic = "zevA";
constexpr int32_t version = 1;
constexpr int32_t block_identifier = 0x12345678;

/// Records of lesser weight are too noisy to be handed on to other frames.
constexpr float converged_weight = 0.9f;

class Locked_file {
public:
    Locked_file(const char* name, int flags) : descriptor_(zev_open(name, flags, 0660))
    {
        if (descriptor_ >= 0)
            zev_flock(descriptor_);
    }
    Locked_file(Locked_file&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Locked_file(const Locked_file&) = delete;
    Locked_file& operator=(const Locked_file&) = delete;
    ~Locked_file()
    {
        if (descriptor_ >= 0) {
            zev_funlock(descriptor_);
            close(descriptor_);
        }
    }

    /// The file that is in place under the name once the lock is held; it is made, empty, when there is none. Never
    /// a link, a device or a pipe: a name in a scene may point anywhere.
    static std::optional<Locked_file> for_replacing(const char* name)
    {
        constexpr int tries = 16;
        for (int attempt = 0; attempt < tries; ++attempt) {
            Locked_file file(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
            struct stat held, current;
            if (!file || fstat(file.descriptor_, &held) != 0 || !S_ISREG(held.st_mode))
                return std::nullopt;
            if (stat(name, &current) == 0 && current.st_dev == held.st_dev && current.st_ino == held.st_ino)
                return file;
        }
        return std::nullopt;
    }

    explicit operator bool() const { return descriptor_ >= 0; }

    /// Negative when the file has no end to seek to.
    off_t size() const { return lseek(descriptor_, 0, SEEK_END); }

    std::optional<std::string> read() const
    {
        const off_t length = size();
        if (length < 0 || lseek(descriptor_, 0, SEEK_SET) != 0)
            return std::nullopt;
        std::string bytes;
        char buffer[1 << 16];
        for (ssize_t count; std::ssize(bytes) < length && (count = zev_read(descriptor_, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, count);
        return bytes;
    }

private:
    int descriptor_;
};

template <class T>
std::optional<T> take(std::string_view& bytes)
{
    if (bytes.size() < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

template <class T>
std::string_view bytes_of(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

void warn_of_damage()
{
    zev_warning("Something is wrong with the ambient file??\n");
}

bool take_header(std::string_view& bytes, const char* name)
{
    if (bytes.size() < magic.size()) {
        zev_warning("Error reading header from \"%s\"\n", name);
        return false;
    }
    if (!bytes.starts_with(magic)) {
        zev_warning("\"%s\" is not an ambient file\n", name);
        return false;
    }
    bytes.remove_prefix(magic.size());
    if (take<int32_t>(bytes) != version) {
        zev_warning("Unsupported version for ambient file \"%s\"\n", name);
        return false;
    }
    return true;
}

struct Block {
    int frame;
    std::string_view bytes; ///< from its count to the end of the file
};

/// The first block of frame 0, and the nearest ones before and after `frame`.
std::array<std::optional<Block>, 3> choose_blocks(std::string_view bytes, int frame)
{
    std::optional<Block> zero, earlier, later;
    while (const std::optional<int32_t> identifier = take<int32_t>(bytes)) {
        if (identifier != block_identifier) {
            zev_warning("Bad identifier in ambient file!\n");
            break;
        }
        const std::optional<int32_t> made_in = take<int32_t>(bytes);
        const Block block{made_in.value_or(0), bytes};
        const std::optional<int32_t> count = take<int32_t>(bytes);
        if (!count || *count < 0) {
            warn_of_damage();
            break;
        }

        if (block.frame == 0 && !zero)
            zero = block;
        else if (block.frame < frame && (!earlier || block.frame > earlier->frame))
            earlier = block;
        else if (block.frame > frame && (!later || block.frame < later->frame))
            later = block;
        bytes.remove_prefix(std::min(bytes.size(), *count * sizeof(zevAmbient_record)));
    }
    return {zero, earlier, later};
}

std::string make_block(const std::deque<zevAmbient_record>& records, int32_t frame)
{
    std::string chosen;
    for (const zevAmbient_record& record : records)
        if (record.file_marker >= 0 && (frame <= 0 || record.weight > converged_weight))
            chosen += bytes_of(record);

    const int32_t header[] = {block_identifier, frame, int32_t(chosen.size() / sizeof(zevAmbient_record))};
    return chosen.insert(0, bytes_of(header));
}

} // namespace

bool zevAmbient_cache::load(const zevScene& scene, float accuracy)
{
    const zevOptions& options = scene.options;
    const char* name = options.ambient_file;
    if (!name || options.slave_mode || options.ambient_file_mode == zevFile_mode::Clear)
        return false;

    const Locked_file file(name, O_RDONLY | O_NONBLOCK);
    if (!file) {
        zev_warning("Could not open \"%s\" for reading\n", name);
        return false;
    }
    const std::optional<std::string> contents = file.read();
    if (!contents) {
        zev_warning("Cannot read the file (probably trying a network transfer)\n");
        return false;
    }

    std::string_view bytes = *contents;
    if (!take_header(bytes, name))
        return false;
    for (const std::optional<Block>& block : choose_blocks(bytes, options.frame_number))
        if (block)
            load_block(block->bytes, accuracy);
    zev_info("Loaded ambient cache from \"%s\"\n", name);
    loaded_ = true;
    return true;
}

void zevAmbient_cache::load_block(std::string_view block, float accuracy)
{
    for (int32_t left = take<int32_t>(block).value_or(0); left > 0; --left) {
        std::optional<zevAmbient_record> record = take<zevAmbient_record>(block);
        if (!record)
            return zev_warning("Failed reading ambient file (it is truncated since %d<%d)?\n", int(block.size()),
                               int(sizeof(zevAmbient_record)));
        if (record->level < 0)
            return warn_of_damage();

        if (1.8f * accuracy / record->inverse_radius >= octree_.minimum_cell()) {
            record->file_marker = -1;
            insert(*record, accuracy);
        } else {
            records_.push_back(*record);
        }
    }
}

void zevAmbient_cache::save(const zevScene& scene) const
{
    const char* name = scene.options.ambient_file;
    const zevFile_mode mode = scene.options.ambient_file_mode;
    if (!name || mode == zevFile_mode::ReadOnly || (mode == zevFile_mode::Write && loaded_))
        return;

    // A link of the name holds no cache of ours: the new file replaces it. Otherwise the lock is held until the new
    // file is in place.
    struct stat entry;
    const bool is_link = lstat(name, &entry) == 0 && S_ISLNK(entry.st_mode);
    const std::optional<Locked_file> file = is_link ? std::nullopt : Locked_file::for_replacing(name);
    if (!file && !is_link)
        return zev_warning("Could not open \"%s\" for writing\n", name);

    const bool appends = mode == zevFile_mode::Append;
    std::string bytes = appends && file ? file->read().value_or("") : "";
    if (bytes.empty())
        bytes.assign(magic).append(bytes_of(version));
    bytes += make_block(records_, appends ? scene.options.frame_number : 0);

    zevSafe_file replacement(name, zevSafe_file::Regular);
    if (replacement.write(bytes) && replacement.commit())
        return zev_info("Saved ambient cache to \"%s\"\n", name);
    zev_warning("Could not write the ambient cache to \"%s\": %s\n", name, replacement.error().c_str());
}
