// The photon-map file: "PHOT", a version, and for each map its count and its photons. The count is one too high and
// big-endian; everything else is little-endian.

#include "core/raytrace/photons/photon_map_set.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"

#include <arpa/inet.h>

#include <cstring>

namespace {

constexpr std::string_view magic = "PHOT", old_magic = "phot";
constexpr int32_t version = 4;

/// A map with fewer is stored without records, and reads back empty.
constexpr size_t fewest_photons = 2;

bool has_photons(const zevPhoton_map& map)
{
    return map.photons.size() >= fewest_photons;
}

bool take(std::string_view& bytes, void* destination, size_t size)
{
    if (bytes.size() < size)
        return false;
    std::memcpy(destination, bytes.data(), size);
    bytes.remove_prefix(size);
    return true;
}

bool read_header(std::string_view& bytes, const char* file)
{
    int32_t header[2] = {};
    if (bytes.starts_with(old_magic))
        zev_warning("Old style photon map file (recomputing)\n");
    else if (!bytes.starts_with(magic))
        zev_warning("%s is not a photon map file (not loaded)\n", file);
    else if (!take(bytes, header, sizeof header) || header[1] != version)
        zev_warning("Unsupported photon map version (%d) - recomputing\n", header[1]);
    return header[1] == version;
}

/// Reads one map's section. A section cut short leaves its map empty and the rest of the file unread, so that the
/// sections after it read as cut short too; the whole sections before it are kept.
void read_section(std::string_view& bytes, zevPhoton_map& map)
{
    map.photons.clear();
    uint32_t field = 0;
    if (!take(bytes, &field, sizeof field)) {
        zev_warning("Photonmap file is truncated! (Reading %s photons)\n", map.name());
        return;
    }
    const int64_t count = int64_t(ntohl(field)) - 1;
    if (count < int64_t(fewest_photons))
        return;
    if (count > int64_t(bytes.size() / sizeof(zevPhoton))) {
        zev_warning("Photonmap file is truncated! (after %s photons)\n", map.name());
        bytes = {};
        return;
    }
    zev_vnote("Reading %d %s photons\n", int(count), map.name());
    map.photons.resize(count);
    take(bytes, map.photons.data(), count * sizeof(zevPhoton));
}

} // namespace

bool zevPhoton_map_set::load(const zevOptions& options)
{
    if (!options.photon_file || options.photon_file_mode == zevFile_mode::Clear)
        return false;
    const std::optional<std::string> contents = zev_read_file(options.photon_file);
    if (!contents) {
        zev_warning("Could not open photon map file \"%s\"\n", options.photon_file);
        return false;
    }
    std::string_view bytes = *contents;
    if (!read_header(bytes, options.photon_file))
        return false;

    zev_info("Loading photon map \"%s\"\n", options.photon_file);
    for (zevPhoton_map& map : maps_)
        read_section(bytes, map);
    return std::ranges::any_of(maps_, has_photons);
}

void zevPhoton_map_set::save(const zevOptions& options) const
{
    if (!options.photon_file || options.photon_file_mode == zevFile_mode::ReadOnly)
        return;
    if (std::ranges::none_of(maps_, has_photons)) {
        zev_warning("Cannot save empty photon map\n");
        return;
    }
    zevSafe_file file(options.photon_file);
    if (!file) {
        zev_warning("Could not open photon map file \"%s\"'\n", options.photon_file);
        return;
    }

    size_t total = 0;
    file.write(magic);
    file.write(&version, sizeof version);
    for (const zevPhoton_map& map : maps_) {
        const uint32_t field = htonl(uint32_t(map.photons.size() + 1));
        file.write(&field, sizeof field);
        if (has_photons(map))
            file.write(map.photons.data(), map.photons.size() * sizeof(zevPhoton));
        total += map.photons.size();
    }
    zev_info("Saving photon map with %d photons to \"%s\"\n", int(total), options.photon_file);
    if (!file.commit())
        zev_warning("Problems writing photon map data\n");
}
