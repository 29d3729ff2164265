#pragma once

#include "core/scene/platform/flags.h"
#include "core/scene/shading/shader.h"

#include <string>
#include <vector>

class zevMaterial_library;
struct zevColor;
struct zevIcon;

/// The material that every importer gives the parts whose file names no colour or material for them.
inline constexpr const char* zev_unnamed_material = "Default";

/// Binds shaders under a name. It lives in a pool of its scene and is never freed alone.
struct zevMaterial {
    enum Flag : uint32_t {
        Emissive = 0x1,
        PerObjectData = 0x2,
        Hidden = 0x4,
        Removed = 0x8,
        InLibrary = 0x10,
        InProject = 0x20,
    };

    zevShader* surface = nullptr;
    zevShader* shadow = nullptr; ///< may be the same instance as `surface`; without one the surface is opaque
    zevShader* volume = nullptr;
    zevShader* displacement = nullptr;
    zevShader* init = nullptr;
    zevIcon* icon = nullptr;
    const char* name = nullptr;
    uint32_t flags = 0; ///< the top byte holds the version of the file that it came from
    int id = -1;

    ZEV_FLAG_ACCESS

    void set_shader(zevShader_type slot, zevShader* shader);
    void set_icon(zevIcon* new_icon) { icon = new_icon; }
    void set_version(int version) { flags |= uint32_t(version) << 24; }
    int version() const { return int(flags >> 24); }

    /// A nameless copy with its own shaders.
    zevMaterial* clone(zevScene& scene, zevMemory_pool& pool) const;

    /// A copy that shares all shaders but those with per-object data.
    zevMaterial* duplicate(zevScene& scene, zevMemory_pool& pool) const;
    void install_debugger(const char* name);
};

// Where these functions take `where`, it is `zevMaterial::InProject`, `zevMaterial::InLibrary` or both.
zevMaterial_library* zev_material_library_get(zevScene& scene);
void zev_material_library_set(zevScene& scene, zevMaterial_library* other);
zevMaterial* zev_material_find(zevScene& scene, const char* name, uint32_t where);
zevMaterial* zev_material_use(zevScene& scene, const char* name);
zevMaterial* zev_material_get(zevScene& scene, int id);
zevMaterial* zev_material_from_id(zevScene& scene, int id);
zevMaterial* zev_material_from_index(zevScene& scene, int index);
int zev_number_of_materials(zevScene& scene);
void zev_material_add(zevScene& scene, zevMaterial* material, const char* name);
void zev_material_remove(zevScene& scene, zevMaterial* material);
void zev_material_remove_project_materials(zevScene& scene);
const char* zev_material_rename(zevScene& scene, zevMaterial* material, const char* name);
zevMaterial* zev_material_clone(zevScene& scene, const zevMaterial* material, const char* name, uint32_t where);
std::string zev_material_create_unique_name_for_copy(zevScene& scene, const zevMaterial* material, uint32_t where);
void zev_material_mapping_add(zevScene& scene, const char* import_name, const char* material_name);
void zev_material_mapping_clear(zevScene& scene);

/// The name of the material that an import makes for a colour of the file: "Color 26 26 26", the colour's numbers as
/// the colour dialog shows them (0 to 255), and "Color 26 26 26 50%" for one that is partly transparent.
std::string zev_color_material_name(const zevColor& color, float opacity);
/// Earlier imports named such a material after the colour as the screen shows it, in hex ("Color 595959" for 0.1, 0.1,
/// 0.1, with two more digits for its opacity): the names of today's form that such a name stood for, so that a
/// material assigned in its place still applies. Empty for any other name.
std::vector<std::string> zev_color_material_names_of_hex_name(const std::string& name);

/// The materials of a material file that was read without entering them into the scene.
std::span<zevMaterial* const> zev_extra_materials_get(zevScene& scene);
void zev_extra_materials_clear(zevScene& scene);
zevMaterial* zev_extra_material_find(zevScene& scene, const char* name);

void zev_call_material_exit_shaders(zevScene& scene, const zevMaterial* material);
bool zev_material_active(zevScene& scene, const zevMaterial* material);
