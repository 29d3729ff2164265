/*
 * Looks up, binds, copies and clones shader instances, each a flat block with a 32-byte
 * `zevShader` header directly before the object that holds the parameters. Parameter entries count
 * their offsets from the header and bindings from the object, so lookups convert before they
 * compare. Binding a sub-shader edits the table that evaluation walks and leaves the stored value
 * alone. A clone first shares the original's values, then gets its own texts, arrays, shaders and
 * sub-shaders in the target scene.
 */
#include "core/scene/shading/shader.h"

#include "core/scene/installer.h"
#include "core/scene/scene.h"
#include "core/scene/shading/numeric_value.h"
#include "core/scene/shading/shader_registry.h"

#include <cstring>

namespace {

using Entry = zevParameters::Entry;

// Answers null for a null shader, a definition without parameters and an index outside the list,
// so callers need to test just the result.
const Entry* parameter_at(const zevShader* shader, int index)
{
    const zevParameters* parameters = shader ? shader->definition->parameters : nullptr;
    return parameters && index >= 0 && index < std::ssize(parameters->entries) ? &parameters->entries[index] : nullptr;
}

// With the 32-byte header, an entry at offset 44 lies at 12 in the base object, which is the scale
// of `Binding::offset`.
int offset_in_base(const Entry& parameter)
{
    return parameter.offset - int(sizeof(zevShader));
}

zevShader* shader_bound_at(const zevShader& shader, ptrdiff_t offset)
{
    const auto bindings = shader.bindings();
    const auto binding = std::ranges::find(bindings, offset, &zevShader::Binding::offset);
    return binding == bindings.end() ? nullptr : binding->shader;
}

zevShader* shader_bound_to(const zevShader_base* base, const void* address)
{
    // This works on an evaluation copy too: its header is copied along with the object, and the
    // byte distance is the same in both.
    return shader_bound_at(*zev_shader_get(base),
                           static_cast<const char*>(address) - reinterpret_cast<const char*>(base));
}

template <class T = char>
T* storage_of(zevShader& shader, const Entry& parameter)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&shader) + parameter.offset);
}

/// Replaces what a value points to by a copy that belongs to the scene.
void detach_value(zevScene& scene, zevType type, void* value)
{
    if (type == zevSTRING) {
        auto& text = *static_cast<const char**>(value);
        text = zev_string_dup(scene, text);
    } else if (type == zevSHADER) {
        auto& shader = *static_cast<zevShader**>(value);
        shader = zev_shader_clone(scene, shader);
    } else if (zev_is_array(type)) {
        // The element type is erased, but `count` still counts elements: two strings of 8 bytes
        // each make a 16-byte block.
        auto& array = *static_cast<zevArray<char>*>(value);
        const zevType element = zev_element_type(type);
        const size_t element_size = zev_type_layout(element).size;
        const size_t bytes = array.data ? array.size() * element_size : 0;
        char* const copy = bytes ? static_cast<char*>(scene.pool.alloc(bytes)) : nullptr;
        array = copy ? zevArray<char>{static_cast<char*>(std::memcpy(copy, array.data, bytes)), array.count}
                     : zevArray<char>{};
        // The copied bytes may still point at the original's texts or shaders. Recursing on the
        // elements of the copy replaces those and leaves the original unchanged.
        for (size_t i = 0; i < array.size(); ++i)
            detach_value(scene, element, copy + i * element_size);
    }
}

} // namespace

zevShader* zev_shader_get(const zevShader_base* base)
{
    return reinterpret_cast<zevShader*>(const_cast<zevShader_base*>(base)) - 1;
}

zevShader_definition* zev_shader_definition(const zevShader* shader)
{
    return shader->definition;
}

void zev_shader_definition_set(zevShader* shader, zevShader_definition* definition)
{
    shader->definition = definition;
}

zevShader_definition* zev_shader_definition_lookup(zevScene& scene, const char* name)
{
    return scene.shader_registry->find(name);
}

const char* zev_shader_attributes_get(const zevShader* shader)
{
    return shader->attributes;
}

void zev_shader_attributes_set(zevShader* shader, const char* text)
{
    shader->attributes = text;
}

zevShader* zev_get_subshader(const zevShader* shader, int binding)
{
    // The cast turns a negative index into a huge one: -1 becomes 4294967295 and fails the same
    // test as an index past the end.
    return uint32_t(binding) < shader->binding_count ? shader->binding_table[binding].shader : nullptr;
}

zevShader* zev_shader_parameter_get_subshader(const zevShader* shader, int parameter)
{
    const Entry* entry = parameter_at(shader, parameter);
    return entry ? shader_bound_at(*shader, offset_in_base(*entry)) : nullptr;
}

bool zev_set_sub_shader(zevShader* shader, int parameter, zevShader* sub_shader)
{
    // A null sub-shader means unbinding. An unknown parameter goes the same way and comes back as
    // false.
    const Entry* entry = parameter_at(shader, parameter);
    if (!entry || !sub_shader)
        return zev_clear_sub_shader(shader, parameter);

    const zevType returned = sub_shader->definition->installer->return_type();
    if (returned != entry->type && !(zev_is_numeric(returned) && zev_is_numeric(entry->type)))
        return false;

    // A float named "alpha" right behind a colour receives the alpha of the colour's texture.
    const Entry* alpha = shader->definition->parameters->find("alpha");
    // With a colour at 40 and size 12, `alpha` must sit at 52. Storing zevCOLOR_RGBA as the
    // parameter type makes both types equal, so evaluation writes all 16 bytes in place and the
    // alpha is not dropped.
    const bool with_alpha = entry->type == zevCOLOR && returned == zevCOLOR_RGBA && alpha && alpha->type == zevFLOAT &&
                            alpha->offset == entry->offset + entry->size;
    const zevType stored = with_alpha ? zevCOLOR_RGBA : entry->type;

    const zevShader::Binding binding{sub_shader, offset_in_base(*entry), uint16_t(stored), uint16_t(returned)};
    const auto bindings = shader->bindings();
    if (const auto old = std::ranges::find(bindings, binding.offset, &zevShader::Binding::offset);
        old != bindings.end()) {
        *old = binding;
    } else {
        std::vector longer(bindings.begin(), bindings.end());
        longer.push_back(binding);
        shader->definition->scene->shader_registry->set_bindings(*shader, longer);
    }
    return true;
}

bool zev_clear_sub_shader(zevShader* shader, int parameter)
{
    const Entry* entry = parameter_at(shader, parameter);
    if (!entry)
        return false;
    // Later bindings move up in order to fill the gap. The count shrinks by 0 if nothing was
    // bound, which still counts as success.
    const auto removed = std::ranges::remove(shader->bindings(), offset_in_base(*entry), &zevShader::Binding::offset);
    shader->binding_count -= removed.size();
    // Losing the last binding takes a live shader back to Ready, so evaluation stops copying it.
    // An uninitialised one must stay so, or its `init` would be skipped.
    if (shader->is_live())
        shader->set_state(shader->ready_state());
    return true;
}

bool zev_shader_parameter_data(const zevShader* shader, int parameter, const char*& name, zevType& type, int& offset,
                               int& size, bool& bound)
{
    if (!shader || !zev_parameter_data(shader->definition->parameters, parameter, name, type, offset, size))
        return false;
    bound = zev_shader_parameter_get_subshader(shader, parameter) != nullptr;
    return true;
}

void* zev_shader_parameter_value(zevShader* shader, int parameter, zevType& type)
{
    type = zevNO_TYPE;
    if (!shader)
        zev_error("Shader is NULL!\n");
    const Entry* entry = parameter_at(shader, parameter);
    if (!entry)
        return nullptr;

    if (zevShader* sub_shader = shader_bound_at(*shader, offset_in_base(*entry))) {
        type = zevSUB_SHADER;
        return sub_shader;
    }
    type = entry->type;
    return storage_of(*shader, *entry);
}

const char* zev_shader_parameter_help(const zevShader* shader, const char* name)
{
    return shader ? zev_parameter_help(shader->definition->installer, name) : nullptr;
}

bool zev_parameter_is_subshader(const zevRay*, const zevShader_base* base, const void* address)
{
    return shader_bound_to(base, address) != nullptr;
}

int zev_parameter_info(const zevRay* ray, const zevShader_base* base, const void* address, zevShader_info kind,
                       void* data)
{
    return zev_call_info_shader(ray, shader_bound_to(base, address), kind, data);
}

void zev_shader_copy(zevScene& scene, const zevShader* from, zevShader* to)
{
    // Exiting first makes `to` initialise again from its new values on the next use. This happens
    // even when both are the same shader.
    zev_call_exit_shader(scene, to);
    if (from == to)
        return;

    // Only the parameters: whatever else a live shader holds, it has acquired for itself.
    for (const Entry& source : from->definition->parameters->entries) {
        // The definitions may differ: a value moves only where name and type agree, and other
        // parameters of `to` keep theirs.
        const Entry* target = to->definition->parameters->find(source.name);
        if (target && target->type == source.type)
            std::memcpy(storage_of(*to, *target), reinterpret_cast<const char*>(from) + source.offset, source.size);
    }
}

zevShader* zev_shader_clone(zevScene& scene, const zevShader* shader)
{
    zevShader_registry& registry = *scene.shader_registry;
    zevShader* clone = shader ? registry.instantiate(*registry.adopt_definition(*shader->definition)) : nullptr;
    if (!clone)
        return nullptr;

    zev_shader_copy(scene, shader, clone);
    for (const Entry& parameter : clone->definition->parameters->entries)
        detach_value(scene, parameter.type, storage_of(*clone, parameter));

    // The bindings first name the original's sub-shaders. The loop clones once per binding, so a
    // sub-shader bound twice becomes two shaders.
    registry.set_bindings(*clone, shader->bindings());
    for (zevShader::Binding& binding : clone->bindings())
        binding.shader = zev_shader_clone(scene, binding.shader);

    registry.finish_instance(scene, clone, zev_string_dup(scene, shader->attributes));
    return clone;
}
