/*
 * Looks up, queries and edits the objects, materials and textures of the scene. Most edits only
 * queue a command, many after checking that the id exists, so true means that the command was
 * queued and not that the scene has changed yet. Queries read the scene directly, mostly under a
 * session guard. duplicate_material and release_texture change the scene at once instead, under
 * the exclusive lock.
 */
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/shading/material.h"
#include "engine_api/session/local_api.h"
#include "engine_api/session/textures.h"

namespace {

using Command = zevRT_command;

} // namespace

// Uses state_ unchecked, so callers must have tested it. They also hold a session guard for as
// long as they use the pointer.
zevObject* zevRT_local_api::find_object(int object_id) const
{
    zevObject* object = zev_object_from_id(state_->scene, object_id);
    if (!object)
        zev_warning("Cannot find object with id %d\n", object_id);
    return object;
}

zevMaterial* zevRT_local_api::find_material(int material_id) const
{
    zevMaterial* material = zev_material_get(state_->scene, material_id);
    if (!material)
        zev_warning("Cannot find material with id %d\n", material_id);
    return material;
}

// One guard covers both the lookup and the queueing. The command carries the id and not the
// pointer found here, which serves only to refuse an unknown id.
bool zevRT_local_api::queue_for_object(int object_id, zevRT_command command)
{
    if (!state_)
        return false;
    const SessionGuard guard = lock_unless_held();
    return find_object(object_id) && queue_urgently(std::move(command));
}

// Like queue_for_object, but through the ordinary queue and only for an initialised session.
bool zevRT_local_api::queue_for_material(int material_id, zevRT_command command)
{
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    return find_material(material_id) && queue(std::move(command));
}

// Waits for the queue after adding the command, so the call does not return with the clearing
// still pending. A busy session is left as it is, with a warning.
void zevRT_local_api::clear_scene()
{
    if (is_busy())
        zev_warning("Busy\n");
    else if (queue({Command::ClearScene}))
        wait_for_commands();
}

bool zevRT_local_api::hide_object(int object_id)
{
    return queue_for_object(object_id, {Command::HideObject, object_id});
}

bool zevRT_local_api::show_object(int object_id)
{
    return queue_for_object(object_id, {Command::ShowObject, object_id});
}

bool zevRT_local_api::delete_object(int object_id)
{
    return queue_for_object(object_id, {Command::DeleteObject, object_id});
}

bool zevRT_local_api::undelete_object(int object_id)
{
    return queue_for_object(object_id, {Command::UndeleteObject, object_id});
}

// When the object is unknown, center keeps the caller's value.
bool zevRT_local_api::object_center(int object_id, zevVector& center)
{
    zevBox bounds;
    if (!object_bounds(object_id, bounds))
        return false;
    center = bounds.center();
    return true;
}

bool zevRT_local_api::object_bounds(int object_id, zevBox& bounds)
{
    if (!state_)
        return false;
    const SessionGuard guard = lock_unless_held();
    const zevObject* object = find_object(object_id);
    if (object)
        bounds = object->get_bounding_box();
    return object != nullptr;
}

bool zevRT_local_api::set_object_value(int object_id, float radius, float angle)
{
    return queue_for_object(object_id, {Command::SetRoundedEdges, Command::Edges{object_id, {radius, angle}}});
}

bool zevRT_local_api::get_object_value(int object_id, float& radius, float& angle)
{
    if (!state_)
        return false;
    const SessionGuard guard = lock_unless_held();
    zevObject* object = find_object(object_id);
    zevRounded_edges edges;
    // The ray may not exist yet, in which case the object is asked with null. If it gives no
    // answer, radius and angle stay untouched.
    if (!object || !object->info(ray_ ? &**ray_ : nullptr, zevOBJ_GET_ROUNDED_EDGES, &edges))
        return false;
    radius = edges.radius;
    angle = edges.angle;
    return true;
}

bool zevRT_local_api::set_object_transform(int object_id, const zevMatrix& world, const zevMatrix& local,
                                           bool interactive)
{
    // The interactive flag picks only the kind of command; the data sent along is the same for a
    // drag and for a final placement.
    const Command::Kind kind = interactive ? Command::DragObject : Command::PlaceObject;
    return queue_for_object(object_id, {kind, Command::Placement{object_id, world, local}});
}

// Takes a pointer, not an id, and only tests it for null. The command keeps that pointer, so the
// group must still exist when the command is carried out.
bool zevRT_local_api::apply_object_transform(zevGroup* group, const zevMatrix& matrix, bool interactive)
{
    const Command::Kind kind = interactive ? Command::DragGroup : Command::MoveGroup;
    return state_ && group && queue_urgently({kind, Command::Move<zevGroup>{group, matrix}});
}

// The light is passed on as a pointer too, under the same condition as the group above.
bool zevRT_local_api::apply_shader_transform(zevLight* light, const zevMatrix& matrix, bool interactive)
{
    const Command::Kind kind = interactive ? Command::DragLight : Command::MoveLight;
    return state_ && light && queue_urgently({kind, Command::Move<zevLight>{light, matrix}});
}

bool zevRT_local_api::set_time(float time)
{
    if (!state_)
        return false;
    const SessionGuard guard = lock_unless_held();
    const std::scoped_lock lock(state_->settings_lock);
    // Stored at once besides being queued, so get_output_settings gives the new time while the
    // command is still waiting.
    state_->output.animation_set_time = time;
    return queue({Command::SetTime, time});
}

// The record is built under the guard and belongs to the caller, who can hand it back through
// free_object_parameters.
std::unique_ptr<zevRT_object_params> zevRT_local_api::object_parameters(zevAnimation* object)
{
    if (!is_initialised() || !object)
        return nullptr;
    const SessionGuard guard = lock_unless_held();
    return zevRT_object_params::build(*object);
}

bool zevRT_local_api::apply_object_parameters(const zevRT_object_params& parameters)
{
    // The command gets a clone, so the caller keeps its own record and may change or free it
    // straight away.
    return parameters.object && queue({Command::ApplyObjectParameters, parameters.clone()});
}

// Ownership moves into the command, so the record is given up through the queue and not here.
// Without a state, the unique_ptr frees it on return.
void zevRT_local_api::free_object_parameters(std::unique_ptr<zevRT_object_params> parameters)
{
    if (state_ && parameters)
        queue({Command::FreeObjectParameters, std::move(parameters)});
}

// None of the three ids is checked here, and nothing tells the caller whether the move was queued.
void zevRT_local_api::move_node(int item_id, int parent_id, int sibling_id)
{
    if (state_)
        queue({Command::MoveNode, Command::Relocation{item_id, parent_id, sibling_id}});
}

bool zevRT_local_api::assign_material(int material_id, int object_id)
{
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    // The object is looked up first, so when both ids are wrong only the object is warned about.
    return find_object(object_id) && find_material(material_id) &&
           queue({Command::AssignMaterial, Command::Assignment{object_id, material_id}});
}

// With both, the command is RemoveMaterial instead of HideMaterial. unmark_material needs the same
// flag to queue the matching counterpart.
bool zevRT_local_api::mark_material(int material_id, bool both)
{
    return queue_for_material(material_id, {both ? Command::RemoveMaterial : Command::HideMaterial, material_id});
}

bool zevRT_local_api::unmark_material(int material_id, bool both)
{
    return queue_for_material(material_id, {both ? Command::RestoreMaterial : Command::ShowMaterial, material_id});
}

bool zevRT_local_api::mark_materials_by_name(const std::string& pattern)
{
    // An empty pattern is refused before anything is queued.
    return !pattern.empty() && queue({Command::HideMaterialsByName, pattern});
}

bool zevRT_local_api::unmark_materials_by_name(const std::string& pattern)
{
    return !pattern.empty() && queue({Command::ShowMaterialsByName, pattern});
}

std::vector<std::string> zevRT_local_api::get_scene_blob()
{
    return state_ ? state_->options.hidden : std::vector<std::string>();
}

std::vector<std::string> zevRT_local_api::get_scene_pair()
{
    return is_initialised() ? state_->options.material_mapping : std::vector<std::string>();
}

// The lists run in parallel: the material at one index of sources is replaced by the one at the
// same index of destinations. Without a state they keep their old contents.
void zevRT_local_api::get_material_mapping(std::vector<std::string>& sources, std::vector<std::string>& destinations)
{
    if (!state_)
        return;
    sources.clear();
    destinations.clear();
    const std::scoped_lock lock(state_->settings_lock);
    for (const auto& [source, destination] : state_->mapping.entries()) {
        sources.push_back(source);
        destinations.push_back(destination);
    }
}

int zevRT_local_api::duplicate_material(int material_id, uint32_t where)
{
    if (!is_initialised())
        return -1;
    // Exclusive, because the clone is added to the scene right here and not by a queued command.
    const SessionGuard guard = lock_exclusively();
    const zevMaterial* material = find_material(material_id);
    if (!material)
        return -1;
    const std::string name = zev_material_create_unique_name_for_copy(state_->scene, material, where);
    // An empty name means that no unique one could be made; the result is then -1, as for an
    // unknown material.
    const zevMaterial* copy = name.empty() ? nullptr : zev_material_clone(state_->scene, material, name.c_str(), where);
    return copy ? copy->id : -1;
}

zevRT_shader_params_ptr zevRT_local_api::material_parameters(int material_id, zevShader* shader)
{
    if (!is_initialised())
        return nullptr;
    const SessionGuard guard = lock_unless_held();
    zevMaterial* material = find_material(material_id);
    // Without a shader argument the material's surface is used, so only a material lacking that as
    // well is turned down.
    if (!material || (!shader && !material->surface))
        return nullptr;
    return zevRT_shader_params::build(material, shader ? *shader : *material->surface);
}

bool zevRT_local_api::apply_material_parameters(const zevRT_shader_params& parameters)
{
    return queue_urgently({Command::ApplyMaterialParameters, parameters.clone()});
}

void zevRT_local_api::free_material_parameters(zevRT_shader_params_ptr parameters)
{
    if (state_ && parameters)
        queue({Command::FreeMaterialParameters, std::move(parameters)});
}

bool zevRT_local_api::flagged_materials(std::vector<int>& material_ids)
{
    // Emptied before the check, so a false result never leaves ids from an earlier call.
    material_ids.clear();
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    for (int index = 0; index < zev_number_of_materials(state_->scene); ++index) {
        const zevMaterial* material = zev_material_from_index(state_->scene, index);
        if (material && material->has(zevMaterial::InProject))
            material_ids.push_back(material->id);
    }
    return true;
}

std::vector<std::string> zevRT_local_api::collect_shader_textures(std::span<zevShader* const> shaders)
{
    if (!is_initialised())
        return {};
    const SessionGuard guard = lock_unless_held();
    zevRT_texture_list textures;
    for (zevShader* shader : shaders)
        textures.add(shader);
    return textures.names();
}

std::vector<std::string> zevRT_local_api::texture_names(bool include_cameras)
{
    if (!is_initialised())
        return {};
    // Edits still in the queue may add or remove textures, so they are carried out before the
    // names are gathered.
    wait_for_commands();

    zevRT_texture_list textures;
    {
        const SessionGuard guard = lock_unless_held();
        textures.add(*state_->scene.root);
        // Without include_cameras the range starts at null, and no camera is visited.
        for (const zevCamera& camera : zev_linked(include_cameras ? state_->scene.cameras : nullptr)) {
            if (camera.has(zevCamera::OwnEnvironment))
                textures.add(camera.reflection_map);
        }
    }
    std::vector<std::string> paths = textures.names();
    // These two come from the settings rather than the scene graph, and "none" stands for no
    // image. They are appended without a comparison, so a name already listed can occur twice.
    for (const std::string& name : {backplate_image(), environment_image()}) {
        if (!name.empty() && name != "none")
            paths.push_back(name);
    }
    return paths;
}

// A name that cannot be resolved stays in the list as it was, so the result has as many entries as
// texture_names gave.
std::vector<std::string> zevRT_local_api::list_textures(bool include_cameras)
{
    std::vector<std::string> paths = texture_names(include_cameras);
    for (std::string& path : paths) {
        if (const std::optional<std::string> found = zev_fpath(path.c_str()))
            path = *found;
        else
            zev_warning("Could not find texture %s\n", path.c_str());
    }
    return paths;
}

bool zevRT_local_api::release_texture(const std::string& name)
{
    if (!is_set_up() || !park())
        return false;
    {
        // Any live shader may hold the image. They all start again, and find their other images still loaded.
        const SessionGuard guard = lock_exclusively();
        zevScene& scene = state_->scene;
        // The shaders exit between the two mode calls, and only then is the named image freed.
        // Freed earlier, it could still be in use by a shader.
        zev_image_free_mode(scene, true, false);
        zev_call_exit_shaders(scene);
        zev_image_free_mode(scene, false, false);
        // An unknown name is no failure: the shaders have started afresh for nothing, and the
        // result is still true.
        if (const zevImage* image = zev_image_find(scene, name.c_str()))
            zev_image_free(scene, image, true);
    }
    // Both calls come after the exclusive lock is released, and the restart is asked for before
    // the park ends.
    restart_render();
    unpark();
    return true;
}
