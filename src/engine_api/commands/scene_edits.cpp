/*
 * Carries out single edits on objects, materials, groups and lights, which are found by id, by
 * name or through a pointer in the command. An edit changes the scene data at once, but leaves
 * costly work that can wait as marks and noted objects in the run, for the executor to settle
 * after the whole batch. The result tells the caller whether the edit was applied.
 */
#include "engine_api/commands/scene_edits.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/image/image_db.h"
#include "core/scene/shading/material.h"

namespace {

using Command = zevRT_command;

/// Long enough for the new shaders to have claimed the images that they share with the old ones.
constexpr int turns_before_image_release = 10;

/// Objects with such a material are sampled as lights, and must be gathered again when they come or go.
bool emits_light(const zevMaterial* material)
{
    return material && (material->has(zevMaterial::Emissive) || zevRT_is_light_shader(material->surface));
}

zevObject* instance_showing(zevObject* object)
{
    // Climbs from the object itself through its parents. The result is null when no instance is
    // among them.
    while (object && !object->has(zevObject::Instance))
        object = object->parent;
    return object;
}

} // namespace

bool zevRT_edit::assign_material(zevRT_run& run, Command& command)
{
    const auto [object_id, material_id] = command.as<Command::Assignment>();
    zevObject* object = zev_object_from_id(run.scene, object_id);
    zevMaterial* material = zev_material_get(run.scene, material_id);
    if (!object || !material)
        return false;
    const std::span<zevMaterial*> materials = object->materials_get();
    // Assigning the material that is already in the first place counts as nothing done, so neither
    // a mapping nor a mark is left.
    if (materials.empty() || materials[0] == material)
        return false;

    const zevMaterial* old = materials[0];
    // The mapping goes by names, so without both of them the object still gets its material but no
    // entry is made.
    if (old && old->name && material->name) {
        const std::scoped_lock lock(run.state.settings_lock);
        run.state.mapping.set(old->name, material->name);
    }
    materials[0] = object->material = material;
    // Both sides matter: the object may cease to be a light with its old material, or become one
    // with the new.
    if (emits_light(old) || emits_light(material))
        run.set(zevRT_run::ObjectsChanged);
    return true;
}

bool zevRT_edit::mark_material(zevRT_run& run, int material_id, uint32_t marks, bool on)
{
    zevMaterial* material = zev_material_get(run.scene, material_id);
    if (!material)
        return false;
    material->set(marks, on);
    // Asked after the marks are set, so a mark that makes the material emissive already counts.
    if (emits_light(material))
        run.set(zevRT_run::ObjectsChanged);
    return true;
}

bool zevRT_edit::mark_materials_by_name(zevRT_run& run, std::string_view pattern, bool on)
{
    // The star is dropped and the rest is used as a prefix: "glass*" matches "glass_red", and a
    // lone "*" leaves an empty prefix, which matches every named material.
    if (pattern.ends_with('*'))
        pattern.remove_suffix(1);
    bool matched = false;
    for (int index = 0; index < zev_number_of_materials(run.scene); ++index) {
        const zevMaterial* material = zev_material_from_index(run.scene, index);
        if (material && material->name && std::string_view(material->name).starts_with(pattern))
            matched |= mark_material(run, material->id, zevMaterial::Hidden, on);
    }
    return matched;
}

bool zevRT_edit::apply_material_parameters(zevRT_run& run, Command& command)
{
    const zevRT_shader_params& parameters = *command.as<zevRT_shader_params_ptr>();
    if (!parameters.material || !parameters.shader)
        return false;

    zev_image_free_mode(run.scene, true, false);
    // Read before the parameters are applied, because they can change whether this same material
    // emits light.
    const bool emitted_light = emits_light(parameters.material);
    // The parameters are applied in the first half of the condition, so this happens in either
    // case. The comparison is needed only when that returns false.
    if (parameters.apply(run.scene) || emitted_light != emits_light(parameters.material))
        run.set(zevRT_run::ObjectsChanged);
    if (emitted_light || emits_light(parameters.material)) {
        // Another such edit sets the count back to 10, so the wait runs from the latest one.
        run.state.image_release_countdown = turns_before_image_release;
        run.set(zevRT_run::RefreshEnvironment);
    }
    return true;
}

bool zevRT_edit::apply_object_parameters(zevRT_run& run, Command& command)
{
    command.as<std::unique_ptr<zevRT_object_params>>()->apply(run.scene);
    return true;
}

bool zevRT_edit::mark_object(zevRT_run& run, int object_id, uint32_t marks, bool on)
{
    zevObject* object = zev_object_from_id(run.scene, object_id);
    if (object) {
        object->set(marks, on);
        run.note_edited(*object);
    }
    return object != nullptr;
}

bool zevRT_edit::set_rounded_edges(zevRT_run& run, Command& command)
{
    auto [object_id, edges] = command.as<Command::Edges>();
    zevObject* object = zev_object_from_id(run.scene, object_id);
    if (object)
        object->info(&run.ray, zevOBJ_SET_ROUNDED_EDGES, &edges);
    return object != nullptr;
}

bool zevRT_edit::place_object(zevRT_run& run, Command& command)
{
    const auto& [object_id, world, local] = command.as<Command::Placement>();
    zevObject* object = zev_object_from_id(run.scene, object_id);
    if (!object)
        return false;

    zevObject* instance = instance_showing(object);
    // Where an instance shows the object, the instance is what gets placed; otherwise it is the
    // object itself.
    zevObject& placed = instance ? *instance : *object;
    placed.set_local_transform(local);
    placed.set_transform(world);
    if (instance) {
        // The shown object takes the same local matrix as its instance, and both are noted so that
        // a narrowed set-up covers them.
        object->set_local_transform(local);
        instance->update_transform({});
        run.note_edited(*object);
    }
    run.note_edited(placed);
    return true;
}

bool zevRT_edit::move_group(zevRT_run&, Command& command)
{
    const auto& [group, matrix] = command.as<Command::Move<zevGroup>>();
    group->apply_local_transform(matrix);
    return true;
}

bool zevRT_edit::move_light(zevRT_run& run, Command& command)
{
    const auto& [light, matrix] = command.as<Command::Move<zevLight>>();
    // The command carries a relative move, so applying it twice moves the light twice, whereas
    // place_object sets the matrices it is given.
    light->matrix = matrix * light->matrix;
    if (light->material)
        zev_call_material_exit_shaders(run.scene, light->material);
    return true;
}

bool zevRT_edit::clear_scene(zevRT_run& run, Command&)
{
    // The environment is told before the scene is cleared, with a value of true, and again
    // afterwards without data. Both calls have to stay around the clearing.
    run.tell_environment_value(zevEnv_request::ClearingScene, true);
    zev_clear_scene(run.scene, true);
    run.tell_environment(zevEnv_request::ClearingScene);
    return true;
}
