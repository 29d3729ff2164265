/*
 * Reads material files into the scene's library and writes materials back to such files. Both
 * readers first check the opening bytes of a file, then have a Material_reader run the scene's own
 * parser on it and move what it collected into an entry. While a Material_reader exists, the
 * scene's icon, object option and progress are set aside, so it lives for just one file. The
 * writer begins with the same signature line that the check looks for, and the version decides
 * whether icons go in once at the head or with the materials.
 */
#include "engine_api/files/material_files.h"

#include "core/scene/hierarchy/icon.h"
#include "core/scene/render.h"
#include "core/scene/shading/material.h"
#include "engine_api/files/statements.h"
#include "engine_api/session/state.h"

#include <utility>

namespace {

using Entry = zevRT_material_library_entry;

// Twelve characters. The version digit, two dashes and the line break come after them, which makes
// up the 16 bytes that read_header looks at.
constexpr std::string_view signature = "//--zev:mat:";
constexpr size_t longest_item_name = 255;

/// From this version on each material has an icon of its own; before, the file has one for all.
constexpr int own_icons_version = 4;
constexpr int newest_version = 4;

// Only the kind Material can have a version above 0, so a test for version 0 also catches files
// that are foreign or cannot be opened.
struct Header {
    enum Kind { Unreadable, Foreign, Material } kind;

    /// 0 for one that is not supported.
    int version = 0;
};

Header read_header(const std::string& path)
{
    const zevFile file(zev_fopen_path(path.c_str(), "r"));
    if (!file) {
        zev_warning("Cannot open file \"%s\"\n", path.c_str());
        return {Header::Unreadable};
    }
    char bytes[16];
    // The view covers just the bytes that were read, so a file shorter than 16 bytes counts as
    // foreign and is not searched past its end.
    const std::string_view start(bytes, zev_fread(bytes, 1, sizeof bytes, file.get()));
    if (start.size() < sizeof bytes || !start.starts_with(signature))
        return {Header::Foreign};

    // The version is a single digit with "--" right behind it: "3--" gives 3, "7--" is above the
    // newest, and "12--" fails because "2-" follows the 1.
    const int digit = start[signature.size()] - '0';
    const bool supported = digit >= 0 && digit <= newest_version && start.substr(signature.size() + 1, 2) == "--";
    // A file marked 0 is read as version 1, since 0 already stands for an unsupported one.
    return {Header::Material, supported ? std::max(1, digit) : 0};
}

/// While it lives, the builder collects materials on the side. The scene keeps its own icon, status and objects.
class Material_reader {
public:
    // By now the members below have moved the icon away and turned skip_objects on. The list is
    // cleared so that take_materials finds only what the coming parse adds.
    explicit Material_reader(zevScene& scene) : scene_(scene)
    {
        scene_.scene_api->set_api_flags(zevAPI_READ_MATERIAL_FILE | zevAPI_DETACHED);
        zev_extra_materials_clear(scene_);
    }

    // Runs after a failed parse as well, and so drops whatever was collected but not taken.
    // Putting the scene's icon back also replaces one that the file brought. The flags return to
    // 0, not to an earlier value.
    ~Material_reader()
    {
        zev_extra_materials_clear(scene_);
        scene_.scene_api->abandon_open_blocks();
        scene_.scene_api->set_api_flags(0);
        scene_.icon = std::move(scene_icon_);
        scene_.options.skip_objects = skipped_objects_;
        zev_progress_set(scene_, mode_.c_str(), progress_);
    }

    bool parse(const std::string& path) { return scene_.render->parse(path.c_str()); }

    /// Enters what has been parsed into the scene's library.
    Entry take_materials(const std::string& path, int version)
    {
        Entry entry{.path = path, .version = version, .items = {}};
        // A material without a surface is reported and left out, while the others in the file are
        // still taken.
        for (zevMaterial* material : zev_extra_materials_get(scene_)) {
            if (material->surface)
                entry.items.push_back(take(*material, version));
            else
                zev_critical("Bad material in file \"%s\"", path.c_str());
        }
        return entry;
    }

private:
    zevRT_material_library_item take(zevMaterial& material, int version)
    {
        material.set(zevMaterial::InLibrary);
        material.set_version(version);
        zev_material_add(scene_, &material, material.name);

        // The scene's own icon was moved away at construction, so one found here came from the
        // file being read.
        const std::span<const uint8_t> thumbnail = scene_.icon ? scene_.icon->bytes() : std::span<const uint8_t>();
        // The file's icon serves only a material that has none. The handle gives up its ownership,
        // and the scene's memory is told to free the icon instead.
        if (!material.icon && !thumbnail.empty()) {
            material.set_icon(zev_icon_make(thumbnail).release());
            zev_memory_auto_free(scene_, material.icon);
        }
        return {
            &material, std::string(material.name).substr(0, longest_item_name), {thumbnail.begin(), thumbnail.end()}};
    }

    // These initialisers run in the order of declaration and before the constructor's body. Two of
    // them change the scene while they save its old value, so scene_ has to stay first.
    zevScene& scene_;
    zevBlock<zevIcon> scene_icon_ = std::move(scene_.icon);
    const bool skipped_objects_ = std::exchange(scene_.options.skip_objects, true);
    const std::string mode_ = zev_mode_get(scene_);
    const float progress_ = zev_progress_get(scene_);
};

} // namespace

std::optional<Entry> zevRT_read_material_file(zevRT_state& state, const std::string& path)
{
    const Header header = read_header(path);
    if (header.kind == Header::Foreign)
        zev_warning("\"%s\" is not a material file\n", path.c_str());
    else if (header.kind == Header::Material && header.version == 0)
        zev_warning("Unsupported version in material file \"%s\"\n", path.c_str());
    if (header.version == 0)
        return std::nullopt;

    Material_reader reader(state.scene);
    // One file is all or nothing: if the parse fails, the destructor discards the materials. The
    // folder reader below keeps them.
    if (reader.parse(path))
        return reader.take_materials(path, header.version);
    zev_critical("Failed reading material file \"%s\n", path.c_str());
    return std::nullopt;
}

std::vector<Entry> zevRT_read_material_library(zevRT_state& state, const std::string& folder)
{
    zev_note("Reading material library from \"%s\"\n", folder.c_str());
    const std::vector<std::string> names = zev_directory_files(folder.c_str());
    std::vector<Entry> entries;
    size_t materials = 0;
    for (const std::string& name : names) {
        const std::string path = folder + '/' + name;
        const Header header = read_header(path);
        // A foreign file is passed over without a message, as a folder may hold others; one that
        // cannot be opened was reported by read_header.
        if (header.kind != Header::Material)
            continue;
        // Versions 1 to 3 go on. Version 4 is turned away here although zevRT_read_material_file
        // takes it.
        if (header.version == 0 || header.version >= own_icons_version) {
            zev_warning("Unsupported version\n");
            continue;
        }
        // Made anew in each round, so the scene is restored before the next file is looked at.
        Material_reader reader(state.scene);
        if (!reader.parse(path))
            zev_warning("Errors parsing file \"%s\n", name.c_str());
        materials += entries.emplace_back(reader.take_materials(path, header.version)).items.size();
    }
    zev_info("Processed %zu files (got %zu materials in %zu libraries)\n", names.size(), materials, entries.size());
    return entries;
}

bool zevRT_write_material_file(zevRT_state& state, const std::string& path, int version,
                               std::span<const zevRT_named_material> materials, std::span<const uint8_t> thumbnail)
{
    const bool own_icons = version >= own_icons_version;
    const zevRT_write_result result = zevRT_write_statements(path, [&](zevScene_api& writer) {
        // The view spans a whole literal, so its data ends in the zero that %s needs.
        writer.comment("%s%d--\n", signature.data(), version < 1 ? newest_version : version);
        writer.comment("// Lumetra material file - %s\n", state.title.c_str());
        if (!own_icons && !thumbnail.empty())
            writer.icon(thumbnail);

        writer.set_api_flags(0);
        for (const auto& [material, name] : materials)
            zevRT_write_material(writer, material, false, name.empty() ? nullptr : name.c_str(), own_icons);
    });
    if (result == zevRT_write_result::NotOpened)
        zev_warning("Could not open file %s\n", path.c_str());
    return result == zevRT_write_result::Written;
}
