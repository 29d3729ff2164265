/*
 * Turns shaders, materials and animations in memory into statements for a scene writer. Parameters
 * are found through the entry lists of their definitions, as offsets into the object's own memory,
 * and a shader met on the way is written first, by recursion, so that its user can refer to it by
 * handle. Begin and end calls on the writer must stay paired, as must push and pop around a nested
 * shader. The last function supplies the writer and replaces the target file only when everything
 * was written.
 */
#include "engine_api/files/statements.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/icon.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/installer.h"
#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_language.h"

#include <cerrno>
#include <cstring>

namespace {

template <class T>
const T& as(const void* value)
{
    return *static_cast<const T*>(value);
}

// Writes a shader while another one is still open. The handle is taken before the pop, which
// returns the writer to the outer shader. For a null shader the pair still balances and the handle
// is null.
zevShader_handle write_nested_shader(zevScene_api& writer, const zevShader* shader)
{
    writer.push_shader();
    const zevShader_handle handle = zevRT_write_shader(writer, shader);
    writer.pop_shader();
    return handle;
}

// Null elements are dropped and later ones move up: {a, null, b} is written as two elements.
void write_shader_array(zevScene_api& writer, const char* name, const zevArray<zevShader*>& shaders)
{
    writer.begin_array(name);
    for (const zevShader* shader : shaders)
        if (const zevShader_handle handle = write_nested_shader(writer, shader))
            writer.array_append(zevSHADER, &handle);
    writer.end_array();
}

/// The paint's fitted colour curve has names of internal parameters, but belongs into the file once it was fitted.
bool is_kept_paint_curve(const zevParameters::Entry& entry, const zevShader& shader)
{
    static constexpr std::string_view curve[] = {"_A", "_B", "_C", "_set"};
    if (std::string_view(shader.name()) != "brisco_paint" || std::ranges::find(curve, entry.name) == std::end(curve))
        return false;
    // The flag is itself a parameter, so it is looked up by name and read at its offset from the
    // start of the shader. Without a boolean entry of that name the curve is left out.
    for (const zevParameters::Entry& candidate : shader.definition->parameters->entries) {
        if (std::string_view(candidate.name) == "_set" && candidate.type == zevBOOLEAN)
            return as<zevBoolean>(reinterpret_cast<const std::byte*>(&shader) + candidate.offset);
    }
    return false;
}

/// `shader` is null for the parameters of an animation.
bool is_internal(const zevParameters::Entry& entry, const zevShader* shader)
{
    // Pointers are addresses that mean nothing outside this process, and an entry without size has
    // no value to read.
    return entry.type == zevPOINTER || entry.type == zevCLASS_POINTER || entry.size == 0 ||
           (entry.name[0] == '_' && !(shader && is_kept_paint_curve(entry, *shader)));
}

/// Null and empty values are left out.
void write_parameter(zevScene_api& writer, const zevParameters::Entry& entry, const void* block,
                     const zevShader* shader = nullptr)
{
    const void* value = static_cast<const std::byte*>(block) + entry.offset;
    // Only emptiness is asked here, so an array of any element type is read as one of bytes.
    if (is_internal(entry, shader) || (zev_is_array(entry.type) && as<zevArray<std::byte>>(value).empty()))
        return;

    // Shaders, strings and objects need their own cases because the block holds pointers to them.
    // What remains, other arrays included, is passed on as it lies in memory.
    if (entry.type == zev_array_of(zevSHADER)) {
        write_shader_array(writer, entry.name, as<zevArray<zevShader*>>(value));
    } else if (entry.type == zevSHADER) {
        if (const zevShader_handle handle = write_nested_shader(writer, as<zevShader*>(value)))
            writer.parameter(entry.name, handle);
    } else if (entry.type == zevSTRING) {
        if (const char* text = as<const char*>(value))
            writer.parameter(entry.name, text);
    } else if (entry.type == zevOBJECT) {
        // An object is referred to by its name, so the value handed over is the address of the
        // name field.
        if (const zevObject* object = as<zevObject*>(value))
            writer.parameter(entry.name, zevOBJECT, &object->name);
    } else {
        writer.parameter(entry.name, entry.type, value);
    }
}

} // namespace

zevShader_handle zevRT_write_shader(zevScene_api& writer, const zevShader* shader, const char* name)
{
    if (!shader)
        return nullptr;

    writer.begin_shader(name, shader->name());
    int index = 0;
    for (const zevParameters::Entry& entry : shader->definition->parameters->entries) {
        write_parameter(writer, entry, shader, shader);
        // The index advances for every entry, also for those that write_parameter leaves out,
        // because it counts positions in the definition. A shader bound to a parameter is written
        // in addition to the plain value.
        if (const zevShader* bound = zev_shader_parameter_get_subshader(shader, index++))
            writer.sub_shader(entry.name, write_nested_shader(writer, bound));
    }
    if (shader->attributes)
        writer.parameter("attribute", shader->attributes);
    writer.end_shader(true);
    // A nested caller has to fetch this before it pops the shader.
    return writer.current_shader();
}

void zevRT_write_material(zevScene_api& writer, const zevMaterial* material, bool placed, const char* name,
                          bool with_icon)
{
    // A null material is reported and nothing is begun, so the writer stays balanced.
    if (!material)
        return zev_critical("Trying to save non existing material?\n");

    writer.begin_material(name ? name : material->name, placed);
    if (with_icon && material->icon)
        writer.icon(material->icon->bytes());

    // A surface shader that serves other slots as well takes them again when it is read.
    const std::pair<zevShader_type, const zevShader*> slots[] = {{zevSHADER_SURFACE, material->surface},
                                                                 {zevSHADER_SHADOW, material->shadow},
                                                                 {zevSHADER_VOLUME, material->volume},
                                                                 {zevSHADER_DISPLACE, material->displacement},
                                                                 {zevSHADER_INIT, material->init}};
    // With the same shader as surface and shadow, one definition is written, for the surface. One
    // shared only by shadow and volume is written for both.
    for (const auto& [slot, shader] : slots)
        if (shader && (slot == zevSHADER_SURFACE || shader != material->surface))
            writer.set_shader(slot, zevRT_write_shader(writer, shader));
    writer.end_material();
}

void zevRT_write_animation(zevScene_api& writer, const zevAnimation& animation)
{
    // Deleted animations stay in the list but do not reach the file.
    if (animation.has(zevAnimation::Deleted))
        return;
    writer.begin_animation(animation.installer().get_name(), animation.name.c_str());
    writer.parameter("start_time", animation.start);
    writer.parameter("duration", animation.duration);
    writer.parameter("flags", int(animation.flags));
    writer.parameter("group_id", animation.group_id);
    writer.parameter("order", animation.order);
    if (!animation.label.empty())
        writer.parameter("label", animation.label.c_str());
    // The installer's list also names the fields written above, which is_field filters out so that
    // they do not appear twice. Without a shader, every name with a leading underscore is skipped.
    for (const zevParameters::Entry& entry : animation.installer().parameters->entries)
        if (!zevAnimation::is_field(entry.name))
            write_parameter(writer, entry, &animation);
    writer.end_animation();
}

void zevRT_write_animations(zevScene_api& writer, const zevGroup_item* first)
{
    for (const zevGroup_item& item : zev_linked(first))
        zevRT_write_animation(writer, *item.animation);
}

zevRT_write_result zevRT_write_statements(const std::string& path, const std::function<void(zevScene_api&)>& write)
{
    zevSafe_file file(path);
    if (!file)
        return zevRT_write_result::NotOpened;

    std::unique_ptr<zevScene_api> writer = zev_make_scene_writer(file, true);
    write(*writer);
    // Finishing comes before the check, so that a failure in the last output counts too.
    writer->finish();
    const bool complete = writer->good();
    // Read at once, since destroying the writer may change errno.
    const int write_error = errno; // of the failed write, such as a full disk
    // The writer refers to the file, so it has to be gone before the commit.
    writer.reset();
    // After an incomplete write the commit is not even tried, and the earlier file remains. The
    // message then comes from errno, but after a failed commit from the file.
    if (complete && file.commit())
        return zevRT_write_result::Written;
    zev_critical("Cannot write \"%s\": %s\n", path.c_str(),
                 complete ? file.error().c_str() : std::strerror(write_error));
    return zevRT_write_result::Failed;
}
