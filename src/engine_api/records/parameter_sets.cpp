/*
 * Copies the editable parameters of shaders and animations into detached records and writes such
 * records back into the scene. Building walks a parameter table, reads each value at its byte
 * offset in the owner and, for shaders, recurses into the shaders below, so that a material
 * becomes a tree of sets. Applying runs the other way: it visits the tree from the root, stores
 * values and relinks subshaders, then hangs the root on the material. Reading and writing rely on
 * the same pair of type and offset in each entry, so the two must change together.
 */
#include "engine_api/records/parameter_sets.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/installer.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <algorithm>

namespace {

using Entry = zevShader_edit_parm;
using ShaderArray = zevArray<zevShader*>;

constexpr zevType shader_array_type = zev_array_of(zevSHADER);

// Merges several lambdas into one callable, so that `std::visit` picks the overload by the type
// that the variant holds.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// A parameter's storage within its shader or animation.
template <class T>
T& stored(void* owner, const Entry& entry)
{
    // Nothing checks `T` here: the caller must have matched it to `entry.type`, or unrelated bytes
    // are read or overwritten.
    return *reinterpret_cast<T*>(static_cast<char*>(owner) + entry.offset);
}

bool contains(std::string_view text, std::string_view mark)
{
    return text.find(mark) != std::string_view::npos;
}

/// False for a type that cannot be edited.
bool read_value(void* owner, Entry& entry)
{
    // Shader and shader array parameters count as editable, yet their `value` stays
    // `std::monostate`: what they hold goes to `sub_set` or `sub_sets`.
    switch (entry.type) {
    case zevCOLOR:
        entry.value = stored<zevColor>(owner, entry);
        return true;
    case zevCOLOR_RGBA:
        entry.value = stored<zevColor_rgba>(owner, entry);
        return true;
    case zevFLOAT:
        entry.value = stored<float>(owner, entry);
        return true;
    case zevINT:
        entry.value = stored<int>(owner, entry);
        return true;
    case zevBOOLEAN:
        entry.value = bool(stored<zevBoolean>(owner, entry));
        return true;
    case zevMATRIX:
        entry.value = stored<zevMatrix>(owner, entry);
        return true;
    case zevSTRING: {
        const char* text = stored<const char*>(owner, entry);
        entry.value = std::string(text ? text : "");
        return true;
    }
    default:
        return entry.type == zevSHADER || entry.type == shader_array_type;
    }
}

/// Texts go to the scene's pool, which never shrinks: an unchanged one stays where it is.
const char* pooled_text(zevScene& scene, const char* present, const std::string& wanted)
{
    // Null and empty count as the same text, so a null stays null when the editor hands back the
    // empty string that `read_value` made of it.
    if (wanted == (present ? present : ""))
        return present;
    return wanted.empty() ? nullptr : zev_string_dup(scene, wanted.c_str());
}

// Stores the value only if the type held by the variant matches `entry.type`; a mismatch gives a
// warning and leaves the owner as it was. An entry without a value writes nothing.
void write_value(zevScene& scene, void* owner, const Entry& entry)
{
    const auto write = [&]<class T>(const T& value) {
        if (zev_type_of<T> == entry.type)
            stored<T>(owner, entry) = value;
        else
            zev_warning("Type mismatch for parameter \"%s\"!\n", entry.name.c_str());
    };
    // A `bool` is widened to `zevBoolean` first, because that is the type in which the owner
    // stores it.
    std::visit(Overloaded{[](std::monostate) {}, [&](const bool& on) { write(zevBoolean(on)); },
                          [&](const std::string& text) {
                              // The old pointer is read only from a string parameter; in any
                              // other, the bytes at that offset are no pointer.
                              const char* present =
                                  entry.type == zevSTRING ? stored<const char*>(owner, entry) : nullptr;
                              write(pooled_text(scene, present, text));
                          },
                          [&](const auto& value) { write(value); }},
               entry.value);
}

// `index` is the position in the definition, not in the returned list, because hidden and
// uneditable parameters are left out. If the second of three is hidden, the list holds the indices
// 0 and 2. The subshader calls need the definition's number. Without a parameter table the list is
// empty.
std::vector<Entry> read_entries(void* owner, const zevInstaller& installer, const zevParameters* parameters)
{
    std::vector<Entry> entries;
    for (int index = 0; parameters && index < std::ssize(parameters->entries); ++index) {
        const zevParameters::Entry& parameter = parameters->entries[index];
        const char* help = zev_parameter_help(&installer, parameter.name);
        Entry entry;
        entry.name = parameter.name;
        entry.type = parameter.type;
        entry.help = help ? help : "";
        entry.offset = parameter.offset;
        entry.size = parameter.size;
        entry.index = index;
        if (!contains(entry.help, "-hide-") && read_value(owner, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

zevShader* shader_of(const zevRT_shader_params_ptr& set)
{
    return set ? set->shader : nullptr;
}

// Sets that are null or have no shader are dropped, so the array closes up: A, null, B is stored
// as A, B.
void write_shader_array(zevScene& scene, ShaderArray& array, std::span<const zevRT_shader_params_ptr> sets)
{
    std::vector<zevShader*> shaders;
    for (const zevRT_shader_params_ptr& set : sets) {
        if (zevShader* shader = shader_of(set))
            shaders.push_back(shader);
    }

    // A changed array gets new storage, as copies of the shader may share the old one.
    if (!std::ranges::equal(array, shaders)) {
        // The array only points at the vector's elements, so the scene must own the vector for the
        // array to stay valid.
        std::vector<zevShader*>& kept = *scene.make_owned<std::vector<zevShader*>>(std::move(shaders));
        array = {kept.data(), int32_t(kept.size())};
    }
}

// Recurses through the sets, which must therefore not form a cycle. If two sets name the same
// shader, the one visited later overwrites the values of the earlier.
void write_tree(zevScene& scene, const zevRT_shader_params* set)
{
    if (!set || !set->shader)
        return;
    zevShader* shader = set->shader;
    // Comes before the first write, so that the shader's exit still sees the parameters it has
    // been working with.
    zev_call_exit_shader(scene, shader);
    shader->attributes = pooled_text(scene, shader->attributes, set->attributes);

    for (const Entry& entry : set->entries) {
        write_value(scene, shader, entry);
        write_tree(scene, entry.sub_set.get());
        for (const zevRT_shader_params_ptr& element : entry.sub_sets)
            write_tree(scene, element.get());

        // For a shader or shader array the link is the parameter itself and is stored in place.
        // For other types it is the texture driving the parameter, which is set or cleared by
        // index, and only if it differs from the present one.
        zevShader* below = shader_of(entry.sub_set);
        if (entry.type == zevSHADER)
            stored<zevShader*>(shader, entry) = below;
        else if (entry.type == shader_array_type)
            write_shader_array(scene, stored<ShaderArray>(shader, entry), entry.sub_sets);
        else if (below == zev_shader_parameter_get_subshader(shader, entry.index))
            continue;
        else if (below)
            zev_set_sub_shader(shader, entry.index, below);
        else
            zev_clear_sub_shader(shader, entry.index);
    }
}

// Shader arrays also land in the `std::monostate` case and print the empty `sub_set`;
// `dump_entries` lists their elements afterwards.
std::string describe(const Entry& entry)
{
    return std::visit(
        Overloaded{
            [&](std::monostate) { return zev_format("shader = \"%p\"", static_cast<void*>(shader_of(entry.sub_set))); },
            [](const zevColor& c) { return zev_format("color = %g %g %g", c.r, c.g, c.b); },
            [](const zevColor_rgba& c) {
                return zev_format("color rgba = %g %g %g %g", c.rgb.r, c.rgb.g, c.rgb.b, c.alpha);
            },
            [](float value) { return zev_format("float = %g", value); },
            [](int value) { return zev_format("int = %d", value); },
            [](bool value) { return zev_format("boolean = %d", value); },
            [](const zevMatrix&) { return std::string("matrix"); },
            [](const std::string& text) { return "string = \"" + text + "\""; },
        },
        entry.value);
}

void dump_entries(std::span<const Entry> entries, int indent)
{
    for (const Entry& entry : entries) {
        zev_info("%*s\"%s\" %s\n", indent, "", entry.name.c_str(), describe(entry).c_str());
        if (entry.is<zevMatrix>())
            entry.as<zevMatrix>().print();
        if (entry.sub_set && entry.type != zevSHADER)
            zev_info("%*sSubshader:\n", indent, "");
        if (entry.sub_set)
            entry.sub_set->dump(indent + 2);
        for (const zevRT_shader_params_ptr& element : entry.sub_sets) {
            if (element)
                element->dump(indent + 2);
        }
    }
}

// Must equal the default argument of both `dump` methods, as they print the material or animation
// heading only at this indent. Nested sets start deeper: a root at 2 has its entries at 4 and
// their sets at 6.
constexpr int top_indent = 2;

} // namespace

bool zevRT_is_light_shader(const zevShader* shader)
{
    const std::string_view name = shader ? shader->name() : "";
    return name == "zev_mesh_light" || name == "zev_point_light" || name == "zev_ies_light";
}

// Points into the variant, so it is no longer valid once `value` takes on another type.
zevColor* zevShader_edit_parm::color()
{
    return is<zevColor_rgba>() ? &as<zevColor_rgba>().rgb : std::get_if<zevColor>(&value);
}

// The first match wins. The pointer leads into `entries` and does not survive a change that
// reallocates the vector.
zevShader_edit_parm* zevRT_parameter_list::find(std::string_view name)
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

zevShader_edit_parm* zevRT_parameter_list::find_flagged(zevShader_edit_parm::Flag flag)
{
    const auto entry = std::ranges::find_if(entries, [flag](const Entry& candidate) { return candidate.has(flag); });
    return entry == entries.end() ? nullptr : &*entry;
}

// Recurses into each shader below and gives every set the same material. A shader that is reached
// twice gets two independent sets. Null elements of a shader array stay as null sets, so positions
// are kept.
zevRT_shader_params_ptr zevRT_shader_params::build(zevMaterial* material, zevShader& shader)
{
    const auto build_below = [material](zevShader* below) { return below ? build(material, *below) : nullptr; };

    auto set = std::make_shared<zevRT_shader_params>();
    set->material = material;
    set->shader = &shader;
    set->definition = shader.name();
    set->attributes = shader.attributes ? shader.attributes : "";
    set->entries = read_entries(&shader, *shader.definition->installer, shader.definition->parameters);
    for (Entry& entry : set->entries) {
        entry.set(Entry::Texture, contains(entry.help, "-tex-"));
        entry.set(Entry::ColorTexture, contains(entry.help, "-color-"));
        entry.set(Entry::SpecularTexture, contains(entry.help, "-specular-"));
        if (entry.type == zevSHADER)
            entry.sub_set = build_below(stored<zevShader*>(&shader, entry));
        else if (entry.type == shader_array_type)
            std::ranges::transform(stored<ShaderArray>(&shader, entry), std::back_inserter(entry.sub_sets),
                                   build_below);
        else
            entry.sub_set = build_below(zev_shader_parameter_get_subshader(&shader, entry.index));
    }
    // These flags reflect the shader's own parameters, not those of the sets below it.
    set->set(HasColorTexture, set->find_flagged(Entry::ColorTexture));
    set->set(HasSpecularTexture, set->find_flagged(Entry::SpecularTexture));
    set->set(NotLight, !zevRT_is_light_shader(&shader));
    return set;
}

// Copying the record alone would share the branches with the original, so each `sub_set` and
// element is replaced by its own clone, level by level.
zevRT_shader_params_ptr zevRT_shader_params::clone() const
{
    const auto detach = [](zevRT_shader_params_ptr& set) { set = set ? set->clone() : nullptr; };
    auto copy = std::make_shared<zevRT_shader_params>(*this);
    for (Entry& entry : copy->entries) {
        detach(entry.sub_set);
        std::ranges::for_each(entry.sub_sets, detach);
    }
    return copy;
}

// `material` must be set. A surface that is about to be replaced gets its exit call here; one that
// stays gets it in `write_tree`.
bool zevRT_shader_params::apply(zevScene& scene) const
{
    zevShader* const old = material->surface;
    if (old && old != shader)
        zev_call_exit_shader(scene, old);
    write_tree(scene, this);

    // The flag is put back after `set_shader`, so that a new surface leaves the material as hidden
    // or visible as it was.
    const bool was_hidden = material->has(zevMaterial::Hidden);
    material->shadow = nullptr;
    material->set_shader(zevSHADER_SURFACE, shader);
    material->set(zevMaterial::Hidden, was_hidden);
    // `build` does not set `ShadowShader`, so unless a caller does, the shader's own answer
    // decides.
    if (has(ShadowShader) || zev_call_info_shader(nullptr, shader, zevINFO_IS_SHADOW_SHADER, nullptr))
        material->shadow = shader;
    // Compares shaders, not values: editing the present light gives false, while replacing one
    // light by another gives true.
    return old != shader && (zevRT_is_light_shader(old) || zevRT_is_light_shader(shader));
}

void zevRT_shader_params::dump(int indent) const
{
    if (indent == top_indent)
        zev_info("Material = %s\n", material && material->name ? material->name : "");
    zev_info("%*sShader = %s\n", indent, "", definition.c_str());
    dump_entries(entries, indent + 2);
}

// Unlike shader sets, these get no sub-sets: a parameter of a shader type is listed without a
// value, and `apply` leaves it untouched. The help text is overwritten only after `read_entries`
// has looked for "-hide-" in it.
std::unique_ptr<zevRT_object_params> zevRT_object_params::build(zevAnimation& object)
{
    auto list = std::make_unique<zevRT_object_params>();
    list->object = &object;
    list->entries = read_entries(&object, object.installer(), object.installer().parameters);
    std::erase_if(list->entries, [](const Entry& entry) { return zevAnimation::is_field(entry.name); });
    for (Entry& entry : list->entries)
        entry.help = "no help";
    return list;
}

// A plain copy is enough, because `build` leaves no sub-sets that the two could share.
std::unique_ptr<zevRT_object_params> zevRT_object_params::clone() const
{
    return std::make_unique<zevRT_object_params>(*this);
}

void zevRT_object_params::apply(zevScene& scene) const
{
    for (const Entry& entry : entries)
        write_value(scene, object, entry);
}

void zevRT_object_params::dump(int indent) const
{
    if (indent == top_indent)
        zev_info("Animation = %s\n", object ? object->name.c_str() : "");
    dump_entries(entries, indent + 2);
}
