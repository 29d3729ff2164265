#include "engine_api/session/textures.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"

void zevRT_texture_list::add(zevShader* shader)
{
    if (!shader || !visited_.insert(shader).second)
        return;
    for (const zevShader::Binding& binding : shader->bindings())
        add(binding.shader);
    for (const zevParameters::Entry& parameter : shader->definition->parameters->entries) {
        if (zevShader** below = shader->parameter<zevShader*>(parameter.name)) {
            add(*below);
        } else if (const auto* array = shader->parameter<zevArray<zevShader*>>(parameter.name)) {
            for (zevShader* element : *array)
                add(element);
        }
    }
    add_own_files(*shader);
}

void zevRT_texture_list::add_own_files(zevShader& shader)
{
    int count = 0;
    if (!zev_call_info_shader(nullptr, &shader, zevINFO_TEXTURE_COUNT, &count) || count <= 0)
        return;
    std::vector<const char*> files(count);
    zev_call_info_shader(nullptr, &shader, zevINFO_TEXTURE_NAMES, files.data());
    for (const char* file : files) {
        if (file && *file)
            names_.emplace_back(file);
    }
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
