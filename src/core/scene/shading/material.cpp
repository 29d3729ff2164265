/*
 * Manages the shader slots of materials, passes the scene's material functions on to its library,
 * and makes names for plain colours. Setting a shader may fill further slots and change flags,
 * depending on what its installer offers. Copies come in two kinds, which differ in the shaders
 * they clone and in whether they keep the name. The colour names hold decimal bytes and a
 * percentage; older hexadecimal names are turned into the list of today's names that may mean the
 * same colour.
 */
#include "core/scene/shading/material.h"

#include "core/scene/hierarchy/icon.h"
#include "core/scene/installer.h"
#include "core/scene/math/color.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material_library.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The surface must stay first: `copy_material` reads the copy's surface while it fills the later
// slots.
constexpr zevShader* zevMaterial::*slots[] = {&zevMaterial::surface, &zevMaterial::shadow, &zevMaterial::volume,
                                              &zevMaterial::displacement, &zevMaterial::init};

// Returns the slot itself, so that the caller can assign to it. An unknown type ends in a warning
// and the surface slot.
zevShader*& slot_for(zevMaterial& material, zevShader_type type)
{
    switch (type) {
    case zevSHADER_SURFACE:
        return material.surface;
    case zevSHADER_SHADOW:
        return material.shadow;
    case zevSHADER_VOLUME:
        return material.volume;
    case zevSHADER_INIT:
        return material.init;
    case zevSHADER_DISPLACE:
        return material.displacement;
    default:
        zev_warning("Unknown shader type! Assuming surface shader\n");
        return material.surface;
    }
}

// The copy is handed to the scene to be freed, so the material that receives it must not free it.
// A null icon gives null.
zevIcon* copy_icon(zevScene& scene, const zevIcon* icon)
{
    zevIcon* copy = icon ? zev_icon_make(icon->bytes()).release() : nullptr;
    zev_memory_auto_free(scene, copy);
    return copy;
}

/// A nameless copy in which the shaders that the predicate picks are cloned and the others shared.
template <class Predicate>
zevMaterial* copy_material(const zevMaterial& original, zevScene& scene, zevMemory_pool& pool, Predicate should_clone)
{
    zevMaterial* copy = scene.materials->allocate(pool);
    copy->flags = original.flags;
    copy->icon = copy_icon(scene, original.icon);

    for (const auto slot : slots) {
        zevShader* shader = original.*slot;
        // Keeps a shader shared with the surface shared in the copy. If S is both surface and
        // shadow, the copy has one clone in both slots, and `set_shader` can still tell by
        // comparing them that the shadow came from the surface.
        if (slot != &zevMaterial::surface && shader == original.surface)
            copy->*slot = copy->surface;
        else
            copy->*slot = shader && should_clone(*shader) ? zev_shader_clone(scene, shader) : shader;
    }
    return copy;
}

} // namespace

void zevMaterial::set_shader(zevShader_type slot, zevShader* shader)
{
    // A null shader leaves the material as it was; a slot cannot be emptied this way.
    if (!shader) {
        zev_warning("Material received a NULL shader??\n");
        return;
    }

    // A surface shader that also served as the shadow shader must not go on casting the shadows of its successor.
    if (slot == zevSHADER_SURFACE && shadow == surface)
        shadow = nullptr;
    slot_for(*this, slot) = shader;

    const zevInstaller& installer = *shader->definition->installer;
    const auto offers = [flags = installer.flags()](zevInstaller::Flag flag) { return (flags & flag) != 0; };
    // Applies whichever slot was asked for: a shader set as the surface also takes the shadow or
    // init slot when its installer offers that, replacing what was there.
    if (offers(zevInstaller::ShadowShader))
        shadow = shader;
    if (offers(zevInstaller::InitShader))
        init = shader;
    if (installer.has_object_specific_data() && offers(zevInstaller::PerObjectData))
        set(PerObjectData);

    // For a shader that only may cast shadows, the shader itself is asked, without a ray. The two
    // flags follow the new surface alone, so a surface that does not offer them clears what its
    // predecessor had set.
    if (slot == zevSHADER_SURFACE) {
        if (offers(zevInstaller::MayCastShadows) &&
            zev_call_info_shader(nullptr, shader, zevINFO_IS_SHADOW_SHADER, nullptr))
            shadow = shader;
        set(Emissive, offers(zevInstaller::Emissive));
        set(Hidden, offers(zevInstaller::Hidden));
    }
}

// Clones each shader, so that the shaders of the copy can be edited without changing the original.
// The copy has no name until it is given one.
zevMaterial* zevMaterial::clone(zevScene& scene, zevMemory_pool& pool) const
{
    return copy_material(*this, scene, pool, [](const zevShader&) { return true; });
}

// Clones only the shaders whose definition is per object and shares the rest, so an edit of a
// shared shader shows in both materials. Unlike a clone, the duplicate keeps the name.
zevMaterial* zevMaterial::duplicate(zevScene& scene, zevMemory_pool& pool) const
{
    zevMaterial* copy =
        copy_material(*this, scene, pool, [](const zevShader& shader) { return shader.definition->per_object; });
    copy->name = name;
    return copy;
}

void zev_call_material_exit_shaders(zevScene& scene, const zevMaterial* material)
{
    for (const auto slot : slots)
        zev_call_exit_shader(scene, material->*slot);
}

// One live shader in any slot is enough; a material without shaders is not active.
bool zev_material_active(zevScene&, const zevMaterial* material)
{
    return std::ranges::any_of(slots, [&](auto slot) { return material->*slot && (material->*slot)->is_live(); });
}

zevMaterial_library* zev_material_library_get(zevScene& scene)
{
    return scene.materials.get();
}

void zev_material_library_set(zevScene& scene, zevMaterial_library* other)
{
    if (other)
        scene.materials->adopt(*other);
}

zevMaterial* zev_material_find(zevScene& scene, const char* name, uint32_t where)
{
    return scene.materials->find(name, where);
}

zevMaterial* zev_material_use(zevScene& scene, const char* name)
{
    return scene.materials->use(scene, name, false);
}

zevMaterial* zev_material_get(zevScene& scene, int id)
{
    return scene.materials->from_id(id);
}

zevMaterial* zev_material_from_id(zevScene& scene, int id)
{
    return scene.materials->from_id(id);
}

zevMaterial* zev_material_from_index(zevScene& scene, int index)
{
    return scene.materials->from_index(index);
}

int zev_number_of_materials(zevScene& scene)
{
    return int(scene.materials->project_materials().size() + scene.materials->library_materials().size());
}

void zev_material_add(zevScene& scene, zevMaterial* material, const char* name)
{
    // Looking the id up tells whether it really belongs to this material. One that is unknown to
    // the library, or that leads to another material, is replaced before the material is entered.
    if (scene.materials->from_id(material->id) != material)
        scene.materials->assign_id(material);
    scene.materials->add(material, name);
}

void zev_material_remove(zevScene& scene, zevMaterial* material)
{
    scene.materials->remove(material);
}

void zev_material_remove_project_materials(zevScene& scene)
{
    scene.materials->remove_project_materials();
}

const char* zev_material_rename(zevScene& scene, zevMaterial* material, const char* name)
{
    return scene.materials->rename(material, name);
}

zevMaterial* zev_material_clone(zevScene& scene, const zevMaterial* material, const char* name, uint32_t where)
{
    if (!material)
        return nullptr;

    zevMaterial* clone = material->clone(scene, scene.pool);
    // The clone starts with the flags of the original. If the original is in the project and
    // `where` asks for the library, `InLibrary` is switched on and `InProject` off, so that the
    // clone does not count as being in both.
    if (!clone->has(where)) {
        const bool for_library = where & zevMaterial::InLibrary;
        clone->set(zevMaterial::InLibrary, for_library);
        clone->set(zevMaterial::InProject, !for_library);
    }
    // Without a name the clone is not entered into the library, and the caller has the only
    // pointer to it.
    if (name)
        scene.materials->add(clone, name);
    return clone;
}

std::string zev_material_create_unique_name_for_copy(zevScene& scene, const zevMaterial* material, uint32_t where)
{
    return scene.materials->unique_name(material->name ? material->name : "", where);
}

void zev_material_mapping_add(zevScene& scene, const char* import_name, const char* material_name)
{
    scene.materials->add_mapping(import_name, material_name);
}

void zev_material_mapping_clear(zevScene& scene)
{
    scene.materials->clear_mapping();
}

namespace {

constexpr const char* color_name_prefix = "Color ";

int byte_of(float value)
{
    // Rounds to the nearest byte: 0.5 gives 127.5, and with the added half 128.
    return int(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

int percent_of(float opacity)
{
    return int(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 100));
}

/// The byte that earlier imports wrote for a stored value: the screen's curve (sRGB), in single precision, and cut
/// after adding a half.
int screen_byte_of(float value)
{
    return int(zev_srgb_encode(std::clamp(value, 0.0f, 1.0f)) * 255 + 0.5f);
}

/// The numbers of today's names, 0 to `newest`, whose values an earlier name's byte covered, given how that byte came
/// from a value.
template <typename Old>
std::vector<int> bytes_covered(int old_byte, int newest, Old old_of)
{
    std::vector<int> covered;
    for (int byte = 0; byte <= newest; ++byte) {
        // The values that give this byte of today's name reach from half a step below it to half a step above.
        const float low = std::max(0.0f, (byte - 0.499f) / newest);
        const float high = std::min(1.0f, (byte + 0.499f) / newest);
        // Testing the two ends is enough only while `old_of` never falls as its value rises. For
        // the old byte 188 and the screen's curve, 127, 128 and 129 are covered: their ranges give
        // 187 to 188, 188, and 188 to 189.
        if (old_of(low) <= old_byte && old_byte <= old_of(high))
            covered.push_back(byte);
    }
    return covered;
}

} // namespace

// Red 1, green 0.5, blue 0 at half opacity becomes "Color 255 128 0 50%". The percentage is left
// out when it rounds to 100, so an opacity of 0.996 is named like an opaque colour.
std::string zev_color_material_name(const zevColor& color, float opacity)
{
    std::string name =
        zev_format("%s%d %d %d", color_name_prefix, byte_of(color.r), byte_of(color.g), byte_of(color.b));
    if (const int percent = percent_of(opacity); percent < 100)
        name += zev_format(" %d%%", percent);
    return name;
}

std::vector<std::string> zev_color_material_names_of_hex_name(const std::string& name)
{
    const std::string_view prefix = color_name_prefix;
    // The minimum keeps `substr` from throwing on a name shorter than the prefix; such a name then
    // fails the prefix test below.
    const std::string_view hex = std::string_view(name).substr(std::min(name.size(), prefix.size()));
    // Today's names must not pass as hexadecimal ones. "Color 10 0 0" also has six characters
    // after the prefix, but its spaces fail the digit test. Lower-case digits are refused too.
    if (!name.starts_with(prefix) || (hex.size() != 6 && hex.size() != 8) ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); }))
        return {};
    // Channel 3 may be read only when there are eight digits; with six its text is empty and
    // `stoi` throws.
    const auto byte_at = [&](size_t channel) {
        return std::stoi(std::string(hex.substr(2 * channel, 2)), nullptr, 16);
    };

    std::array<std::vector<int>, 3> channels;
    for (size_t channel = 0; channel < 3; ++channel)
        channels[channel] = bytes_covered(byte_at(channel), 255, screen_byte_of);
    // The opacity's two digits were its value as it stands, 0 to 255; today's name gives it in percent, or not at all
    // for a colour that is opaque.
    std::vector<std::string> opacities{""};
    if (hex.size() == 8) {
        opacities.clear();
        for (const int percent : bytes_covered(byte_at(3), 100, byte_of))
            opacities.push_back(percent < 100 ? zev_format(" %d%%", percent) : std::string());
    }
    // Combines each candidate of one channel with those of the others. "Color BC000080" has three
    // reds, one green, one blue and one opacity, which gives "Color 127 0 0 50%", "Color 128 0 0
    // 50%" and "Color 129 0 0 50%".
    std::vector<std::string> names;
    for (const int red : channels[0])
        for (const int green : channels[1])
            for (const int blue : channels[2])
                for (const std::string& opacity : opacities)
                    names.push_back(zev_format("%s%d %d %d", color_name_prefix, red, green, blue) + opacity);
    return names;
}

// A span owns nothing, so it should not be kept across a change of the extra materials.
std::span<zevMaterial* const> zev_extra_materials_get(zevScene& scene)
{
    return scene.materials->extra_materials();
}

void zev_extra_materials_clear(zevScene& scene)
{
    scene.materials->clear_extra();
}

zevMaterial* zev_extra_material_find(zevScene& scene, const char* name)
{
    return scene.materials->find_extra(name);
}
