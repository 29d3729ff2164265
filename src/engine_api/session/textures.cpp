/*
 * Collects the image files that a scene's materials read, and remembers whether each serves as a
 * texture, a label or a bump map. The public calls start at a group or a shader and end in one
 * recursion over shaders, which hands the use found so far down to the shaders below. Visited
 * shaders, names and uses build up over the calls made on one list, so the place where a shader or
 * file is met first decides its use.
 */
#include "engine_api/session/textures.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"

#include <string_view>

namespace {

constexpr std::string_view composite_shader = "zev_composite";
constexpr std::string_view bump_shader = "zev_bumpmap";

/// The use of what a shader holds below it in its parameter `name`, at `index` of an array, where the shader is `use`.
zevRT_picture_use use_below(zevShader& shader, std::string_view name, size_t index, size_t count, zevRT_picture_use use)
{
    if (shader.name() == bump_shader && name == "bumpmap")
        return zevRT_picture_use::Bump;
    // A composite holds its opacity layer (a first layer that takes its colour's alpha), then its labels, and its
    // material last.
    if (shader.name() != composite_shader || name != "shaders" || index + 1 >= count)
        return use;
    // Of three entries, only 0 and 1 get here: entry 2, the material, has already returned with
    // the use it was given.
    zevShader* layer = (*shader.parameter<zevArray<zevShader*>>(name))[index];
    const zevBoolean* by_alpha = layer ? layer->parameter<zevBoolean>("use_diffuse_map_alpha") : nullptr;
    return index == 0 && by_alpha && *by_alpha ? zevRT_picture_use::Texture : zevRT_picture_use::Label;
}

} // namespace

void zevRT_texture_list::add(zevShader* shader)
{
    add(shader, zevRT_picture_use::Texture);
}

void zevRT_texture_list::add(zevShader* shader, zevRT_picture_use use)
{
    // The shader is marked before anything below it is visited, so a graph that leads back to it
    // ends here.
    if (!shader || !visited_.insert(shader).second)
        return;
    for (const zevShader::Binding& binding : shader->bindings())
        add(binding.shader, use);
    for (const zevParameters::Entry& parameter : shader->definition->parameters->entries) {
        if (zevShader** below = shader->parameter<zevShader*>(parameter.name)) {
            // A single shader counts as entry 0 of 1, so below a composite it keeps the
            // composite's own use.
            add(*below, use_below(*shader, parameter.name, 0, 1, use));
        } else if (const auto* array = shader->parameter<zevArray<zevShader*>>(parameter.name)) {
            for (size_t i = 0; i < array->size(); ++i)
                add((*array)[i], use_below(*shader, parameter.name, i, array->size(), use));
        }
    }
    add_own_files(*shader, use);
}

void zevRT_texture_list::add_own_files(zevShader& shader, zevRT_picture_use use)
{
    int count = 0;
    if (!zev_call_info_shader(nullptr, &shader, zevINFO_TEXTURE_COUNT, &count) || count <= 0)
        return;
    // The slots start as null, so one that the shader leaves unfilled is skipped below.
    std::vector<const char*> files(count);
    zev_call_info_shader(nullptr, &shader, zevINFO_TEXTURE_NAMES, files.data());
    for (const char* file : files) {
        if (file && *file) {
            // A file that two shaders read is listed twice, while its use stays the one found
            // first.
            names_.emplace_back(file);
            uses_.try_emplace(file, use);
        }
    }
}

zevRT_picture_use zevRT_texture_list::use_of(const std::string& name) const
{
    const auto found = uses_.find(name);
    return found == uses_.end() ? zevRT_picture_use::Texture : found->second;
}

void zevRT_texture_list::add(const zevMaterial* material)
{
    if (material)
        add(material->surface);
}

void zevRT_texture_list::add(const zevGroup& top)
{
    zev_walk_groups(
        top, [](const zevGroup&) { return true; }, [&](const zevGroup&, const zevGroup_item& item) { add(item); },
        [](const zevGroup&) {});
}

void zevRT_texture_list::add(const zevGroup_item& item)
{
    // A light's material counts even when its item is not enabled, unlike those of objects and
    // instances.
    if (item.type == zevITEM_LIGHT) {
        add(item.light->material);
    } else if (item.type == zevITEM_OBJECT && item.has(zevGroup_item::Enabled)) {
        for (const zevMaterial* material : item.object->materials_get())
            add(material);
    } else if (item.type == zevITEM_INSTANCE && item.has(zevGroup_item::Enabled)) {
        for (zevObject& shown : zev_linked(item.object->instanced())) {
            for (const zevMaterial* material : shown.materials_get())
                add(material);
        }
    }
}
