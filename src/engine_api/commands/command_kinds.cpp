/*
 * Applies queued commands to the scene, the environment shader and the renderer, and notes what
 * has to be redone because of them. zevRT_apply_command looks the kind up in one table, whose
 * entry pairs a function with marks; the marks are added to the run only if the function reports
 * that it found something to do. Some functions raise marks of their own, leave a value for the
 * end of the run, or keep the command for another turn. The run's scene and session locks are held
 * on entry, and a function that releases them takes them back before it returns.
 */
#include "core/scene/shading/material.h"
#include "core/scene/status.h"
#include "engine_api/commands/scene_edits.h"
#include "engine_api/files/scene_files.h"
#include "engine_api/photons/progressive_photons.h"
#include "engine_api/realtime/illumination.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/records/settings.h"
#include "engine_api/session/cameras.h"

namespace {

using Command = zevRT_command;
using Run = zevRT_run;

// Used in the bounce and photon modes in place of the level from the view's options.
constexpr int bounce_mode_trace_level = 8;

// Cameras

bool set_camera(Run& run, Command& command)
{
    // An empty name means the active camera. A name that is not in the scene ends in false, so
    // none of the rule's marks are raised.
    const auto& [name, record, store_environment] = command.as<Command::Camera>();
    zevCamera* camera = name.empty() ? zev_camera_get(run.scene) : zev_camera_get(run.scene, name.c_str());
    if (!camera)
        return false;
    // This depends on the camera found, so it cannot stand in the rule table. The active camera,
    // addressed without a name, never raises it here.
    if (!name.empty() && camera->has(zevCamera::OwnEnvironment))
        run.set(Run::CameraSwitched);
    zevRT_camera_from_record(run.state, run.ray, *camera, record, store_environment);
    return true;
}

bool use_camera(Run& run, Command& command)
{
    const std::string& name = command.as<std::string>();
    const zevCamera* camera = zev_camera_get(run.scene, name.c_str());
    // Worked out before the switch, because the outgoing gamma has to reach the shader while the
    // old environment's values are still in the state.
    const bool brings_environment = camera && camera->has(zevCamera::OwnEnvironment) && run.state.shared_environment;
    if (brings_environment)
        run.tell_environment_value(zevEnv_request::SetOutgoingGamma, run.state.environment.gamma);
    zevRT_camera_use(run.state, run.ray, name);
    // The shader first received the outgoing gamma, then the camera was used, and only now is the
    // switch begun and prepared. The exit call and the backplate compensation rely on both
    // requests having been sent, so keep this order.
    if (brings_environment) {
        run.tell_environment(zevEnv_request::BeginCameraSwitch);
        run.tell_environment(zevEnv_request::PrepareCameraSwitch);
        zev_call_exit_shader(run.scene, run.state.shared_environment);
        run.state.compensate_backplate(run.ray);
        run.set(Run::CameraSwitched);
    }
    return true;
}

bool remove_camera(Run& run, Command& command)
{
    zevRT_camera_remove(run.scene, command.as<std::string>());
    return true;
}

bool set_own_environment(Run& run, Command& command)
{
    // The record in the payload is not filled in for this kind; only the name and the flag may be
    // read.
    const Command::Camera& camera = command.as<Command::Camera>();
    zevRT_camera_own_environment(run.state, camera.name, camera.flag);
    return true;
}

// Files. They must hold the full effect of the commands before them.

bool finish_write(Run& run, bool written)
{
    // Holds the outcome of the latest write only: a success after a failure clears it again.
    run.state.write_failed = !written;
    // Counted down on failure as well, or the session would stay busy for good after one bad path.
    // Each command that writes a file must therefore come through here exactly once.
    --run.state.pending_writes;
    return written;
}

bool save_scene(Run& run, Command& command)
{
    // Values that earlier commands of this run have put off are settled first, so that the file
    // contains them.
    zevRT_update_scene(run);
    zev_mode_set(run.scene, "Saving");
    const bool written = zevRT_write_scene_file(run.state, command.as<std::string>());
    // Edits set this flag as soon as they are applied, not at the end of the run. Thus an edit
    // followed by a save leaves it clear, a save followed by an edit leaves it set, and a failed
    // save leaves it as it was.
    if (written)
        run.state.modified = false;
    return finish_write(run, written);
}

bool export_obj(Run& run, Command& command)
{
    zevRT_update_scene(run);
    zev_mode_set(run.scene, "Exporting OBJ");
    return finish_write(run, zevRT_export_obj(run.ray, command.as<std::string>()));
}

bool hand_over_render(Run& run, Command& command)
{
    zevRT_update_scene(run);
    // Both kinds write the temporary scene; only the background one pauses the view, and only when
    // the file was written, so a failure leaves the view running.
    const bool background = command.kind == Command::RenderInBackground;
    const bool written = zevRT_write_temporary_scene(run.state, command.as<std::string>(), background);

    // The other process needs the processors.
    if (background && written)
        run.state.pause_requested = run.state.paused = true;
    return finish_write(run, written);
}

// Marks of objects and materials

template <uint32_t marks, bool on>
bool mark_object(Run& run, Command& command)
{
    // The marks and the direction are template arguments, so that each combination is a plain
    // function with the signature the rule table needs.
    return zevRT_edit::mark_object(run, command.as<int>(), marks, on);
}

template <uint32_t marks, bool on>
bool mark_material(Run& run, Command& command)
{
    return zevRT_edit::mark_material(run, command.as<int>(), marks, on);
}

template <bool on>
bool mark_materials_by_name(Run& run, Command& command)
{
    return zevRT_edit::mark_materials_by_name(run, command.as<std::string>(), on);
}

// The environment

/// Sends the environment shader a request with the command's payload.
template <zevShader_info request, class Value = void>
bool forward(Run& run, Command& command)
{
    // With Value left at void the payload is not touched, which suits commands that have none.
    // Otherwise Value must be the exact type the sender stored, since std::get throws on another.
    if constexpr (std::is_void_v<Value>)
        run.tell_environment(request);
    else
        run.tell_environment_value(request, command.as<Value>());
    // Without an environment shader the result is false, and the rule's marks are not raised.
    return run.state.environment_shader() != nullptr;
}

/// Leaves the payload to the end of the run.
template <auto member, class Value>
bool defer(Run& run, Command& command)
{
    // Nothing is applied yet. A second command of the kind replaces a value not yet taken up, so
    // of several time steps in one run only the last one counts.
    run.*member = command.as<Value>();
    return true;
}

bool load_environment(Run& run, Command& command)
{
    const bool has_environment = forward<zevEnv_request::LoadImage, std::string>(run, command);
    // The state's image name is refreshed after the request, not taken from the payload.
    run.state.read_environment_image_name(run.ray);
    return has_environment;
}

bool hide_backplate(Run& run, Command&)
{
    // Other threads may ask for the settings at any moment, so the stored copy is changed under
    // its lock.
    const std::scoped_lock lock(run.state.settings_lock);
    run.state.environment.backplate_visible = false;
    return run.tell_environment_value(zevEnv_request::SetBackplateVisible, false);
}

bool set_backplate_visible(Run& run, Command& command)
{
    // Loading a backplate shows it, and must not undo a later wish to hide it.
    if (run.backplate)
        zevRT_update_scene(run);
    return forward<zevEnv_request::SetBackplateVisible, bool>(run, command);
}

bool adjust_backplate(Run& run, Command& command)
{
    const auto [gamma, brightness] = command.as<Command::Intensity>();
    run.tell_environment_value(zevEnv_request::SetBackplateGamma, gamma);
    run.tell_environment_value(zevEnv_request::SetBackplateBrightness, brightness);
    return true;
}

void commit_environment_transform(Run& run, const zevMatrix& transform)
{
    // The lock covers just the assignment to the stored transform, which is what later steps build
    // on.
    const std::scoped_lock lock(run.state.settings_lock);
    run.state.environment.transform = transform;
}

bool move_environment(Run& run, Command& command)
{
    // Each step is applied to the committed orientation, not to the step before. With T committed,
    // drags A and B show T*A and then T*B, and a final C commits T*C. A drag must therefore carry
    // the whole movement since it began.
    const zevMatrix transform = run.state.environment.transform * command.as<zevMatrix>();
    const bool is_final = command.kind == Command::MoveEnvironment;
    if (is_final)
        commit_environment_transform(run, transform);
    // The final step sends the same product as a drag would, but with the request for a lasting
    // transform.
    run.tell_environment_value(is_final ? zevEnv_request::SetTransform : zevEnv_request::DragTransform, transform);
    return true;
}

bool reset_environment_transform(Run& run, Command& command)
{
    // Without this the next step would be applied to the orientation from before the reset.
    commit_environment_transform(run, {});
    return forward<zevEnv_request::ResetTransform>(run, command);
}

bool set_environment_size(Run& run, Command& command)
{
    // The request takes the whole settings record, so a copy with the new size is sent and the
    // stored settings stay as they are.
    zevRT_environment_settings settings = run.state.environment;
    settings.size = command.as<float>();
    run.tell_environment_value(zevEnv_request::SetSize, settings);
    return true;
}

bool set_ground_indirect(Run& run, Command& command)
{
    // The setting lives in two places, the scene's options and the environment shader, and both
    // have to agree.
    run.scene.options.ground_indirect = command.as<bool>();
    return forward<zevEnv_request::SetGroundIndirect, bool>(run, command);
}

// Light transport

void use_indirect_trace_level(Run& run, int level)
{
    // Any negative level becomes 1, while 0 is kept: -1 gives 1, 0 gives 0 and 8 gives 8.
    run.scene.options.ambient_trace_level = level < 0 ? 1 : level;
    zev_options_update(run.scene.options);
}

bool set_illumination_mode(Run& run, Command& command)
{
    const int mode = command.as<int>();
    zevRT_state& state = run.state;
    // The tracer is addressed when it exists or is about to be needed; there is no point in asking
    // for one just to switch it off.
    if (state.photons || mode == zevRT_ILLUMINATION_PHOTONS)
        state.photon_tracer().set_global(mode == zevRT_ILLUMINATION_PHOTONS);

    // When the state has no illumination methods, both of these modes fall back to the realtime
    // renderer below.
    if (state.illumination && (mode == zevRT_ILLUMINATION_BOUNCES || mode == zevRT_ILLUMINATION_PHOTONS)) {
        zevRT_illumination& methods = *state.illumination;
        // The cast gives both branches of the conditional the common base type, without which they
        // would not match.
        zev_install_illum_api(run.scene, mode == zevRT_ILLUMINATION_BOUNCES
                                             ? static_cast<zevIllum_api*>(&methods.bounce)
                                             : &methods.photon);
        run.scene.options.ambient_precision = 1;
        use_indirect_trace_level(run, bounce_mode_trace_level);
        // Raised here and not in the rule, as the other branch does not ask for a rebuild.
        run.set(Run::RebuildIllumination);
    } else {
        state.use_realtime_renderer();
        use_indirect_trace_level(run, state.options.indirect_trace_level);
    }
    return true;
}

bool set_detailed_indirect(Run& run, Command&)
{
    run.state.use_realtime_renderer();
    return true;
}

bool set_ray_bounces(Run& run, Command& command)
{
    // One number limits both view rays and photons: a payload of 6 sets both levels to 6.
    run.scene.options.trace_level = run.scene.options.photon_trace_level = command.as<int>();
    zev_options_update(run.scene.options);
    zev_render_update(run.scene);
    return true;
}

bool restart(Run& run, Command& command)
{
    // The level is optional. Without an int in the payload the present one stays, and the restart
    // comes entirely from the rule's marks.
    if (const int* level = std::get_if<int>(&command.payload))
        use_indirect_trace_level(run, *level);
    return true;
}

bool set_meter_scale(Run& run, Command& command)
{
    // Zero, negative and NaN scales fail this test and leave the present scale in force.
    if (const float scale = command.as<float>(); scale > 0)
        run.scene.options.meter_scale = scale;
    return true;
}

bool set_focused_caustics(Run& run, Command& command)
{
    const bool on = command.as<bool>();
    // Asking for the present state again reports nothing done, so the refinement is not disturbed.
    if (on == run.state.caustics_enabled)
        return false;
    // The scene is open to other threads during the call. Carry no pointers or references into it
    // across this gap.
    run.scene_lock.unlock();
    run.state.enable_caustics(on, run.state.renderer->is_started());
    run.scene_lock.lock();
    return true;
}

bool synchronise(Run& run, Command& command)
{
    // The flag is only collected here, not set: values put off to the end of the run have not
    // taken effect yet. The payload may be empty, and so may the pointer.
    if (const auto* done = std::get_if<Command::Done>(&command.payload); done && *done)
        run.finished.push_back(*done);
    return true;
}

bool swap_photon_maps(Run& run, Command& command)
{
    if (run.state.is_tracing_photons())
        run.state.photons->swap_maps();
    // Reached even when no photons are being traced, so a sender that waits for the swap is
    // released in that case too.
    return synchronise(run, command);
}

/// Once the picture has settled, it takes new photons only with every sixteenth sample.
bool swap_photon_maps_when_due(Run& run, Command& command)
{
    // Frames 0 to 3 swap at once, after that 16, 32 and so on. A command that comes up at frame 5
    // is kept and tried again until frame 16.
    const int frame = run.state.renderer->frame_number();
    if (frame < 4 || frame % 16 == 0)
        return swap_photon_maps(run, command);
    // The sender's flag moves along with the command, so the sender goes on waiting until the swap
    // has been made.
    run.kept.push_back(std::move(command));
    return false;
}

// The view

bool configure_view(Run& run, Command&)
{
    // Serves all seven kinds that carry no value: the renderer takes up the view settings as a
    // whole.
    run.state.renderer->configure();
    return true;
}

bool set_resolution(Run& run, Command& command)
{
    const auto [width, height] = command.as<Command::Size>();
    zevOptions& options = run.scene.options;
    const zevRT_renderer::Status& view = run.state.renderer->status();
    // All four numbers must match before the command counts as done. If the view is 800 by 600 but
    // the options say 1920 by 1080, a request for 800 by 600 still goes through.
    if (width == view.width && height == view.height && width == options.width && height == options.height)
        return false;

    options.width = width;
    options.height = height;
    // Cleared before the options are updated, so that the ratio of the old size is not carried
    // over to the new one.
    options.aspect = 0;
    zev_options_update(options);
    if (zevCamera* camera = zev_camera_get(run.scene))
        zevRT_camera_fix_aspect(*camera, options.width, options.height);
    zev_render_update(run.scene);
    run.tell_environment(zevEnv_request::ImageSizeChanged, &run.scene);
    // Comes last and uses the size as the options hold it after their update, so that view and
    // options match.
    run.state.renderer->set_size(options.width, options.height);
    return true;
}

bool set_region(Run& run, Command& command)
{
    zevRT_rectangle region = command.as<zevRT_rectangle>();
    // A row range has no columns of its own and is widened to the whole view: rows 100 to 200 of a
    // view 800 wide become {0, 800, 100, 200}. The order of the members is x0, x1, y0, y1.
    if (command.kind == Command::SetRowRange)
        region = {0, run.state.renderer->status().width, region.y0, region.y1};
    run.state.renderer->set_region(region);
    return true;
}

bool set_thread_count(Run& run, Command& command)
{
    run.state.renderer->set_thread_count(command.as<int>());
    return true;
}

bool set_paused(Run& run, Command& command)
{
    run.state.paused = command.as<bool>();
    return true;
}

bool park(Run& run, Command&)
{
    run.state.final_render_active = true;
    return true;
}

/// The callback is free to use the interface.
bool call(Run& run, Command& command)
{
    // The callback is to find the full effect of the commands before it, including the values put
    // off to the end of the run.
    zevRT_update_scene(run);
    // Both locks are released, since the callback may call operations that take them. They are
    // taken again in the opposite order, session before scene; swapping that could deadlock with a
    // thread that takes them in the same sequence.
    run.scene_lock.unlock();
    run.session_lock.unlock();
    const bool again = command.as<Command::Callback>()();
    run.session_lock.lock();
    run.scene_lock.lock();
    // The command is moved only after the callback has returned, because the callback lives in its
    // payload.
    if (again)
        run.kept.push_back(std::move(command));
    return true;
}

/// For commands that only set marks, or carry something to be released.
bool nothing(Run&, Command&)
{
    // True, not false: the marks in the rule are the whole effect of such a command.
    return true;
}

// One row of the table that ties a kind to its function and its consequences. The marks are fixed
// for a kind; whatever depends on the payload or the scene is raised by the function itself.
struct Rule {
    Command::Kind kind;

    /// Tells whether it has found something to do.
    bool (*apply)(Run&, Command&);

    /// What follows from that.
    uint32_t marks;
};

// Common consequences
constexpr uint32_t edit = Run::Modified | Run::Changed;
// Each of the next two sets adds one mark to the one before, so a mark added here also reaches the
// scene and visibility edits.
constexpr uint32_t ground_edit = edit | Run::RefreshEnvironment;
constexpr uint32_t scene_edit = ground_edit | Run::StalePhotons;
constexpr uint32_t visibility_edit = scene_edit | Run::ObjectsChanged;
// For the steps of a drag and other frequent edits. It lacks the environment refresh and the
// illumination rebuild of a lighting edit, which the final step of a drag brings in.
constexpr uint32_t drag = edit | Run::StalePhotons;
// Leaves out the modified mark: reading an image again or restarting changes nothing that a save
// would store.
constexpr uint32_t relight = Run::Changed | Run::StalePhotons | Run::RefreshEnvironment | Run::RebuildIllumination;
constexpr uint32_t lighting_edit = relight | Run::Modified;
// Moving the active camera does not count as modifying the scene; the rules for using or removing
// a camera add that mark.
constexpr uint32_t camera_move = Run::Changed | Run::CameraChanged;

// Removing a material sets both marks and restoring it clears both, whereas hiding and showing
// touch only the first.
constexpr uint32_t hidden_and_removed = zevMaterial::Hidden | zevMaterial::Removed;

namespace request = zevEnv_request;

// Searched by kind, so the order of the rows does not matter, but only the first row of a kind is
// found. Paired kinds such as MoveGroup and DragGroup share a function and differ in their marks.
// A row with no marks makes its function's result irrelevant here.
constexpr Rule rules[] = {
    {Command::SetCamera, set_camera, camera_move},
    {Command::SetNamedCamera, set_camera, camera_move | Run::StalePhotons},
    {Command::UseCamera, use_camera, camera_move | Run::Modified | Run::StalePhotons},
    {Command::RemoveCamera, remove_camera, camera_move | Run::Modified},
    {Command::SetOwnEnvironment, set_own_environment, Run::Modified},

    {Command::RenderInBackground, hand_over_render, 0},
    {Command::AddToQueue, hand_over_render, 0},
    {Command::SaveScene, save_scene, 0},
    {Command::ExportObj, export_obj, 0},

    {Command::ClearScene, zevRT_edit::clear_scene, lighting_edit | Run::CameraChanged},
    {Command::ApplyObjectParameters, zevRT_edit::apply_object_parameters, drag},
    {Command::FreeObjectParameters, nothing, 0},
    {Command::MoveGroup, zevRT_edit::move_group, lighting_edit | Run::ObjectMoved},
    {Command::DragGroup, zevRT_edit::move_group, drag | Run::ObjectMoved},
    {Command::PlaceObject, zevRT_edit::place_object, lighting_edit | Run::ObjectMoved},
    {Command::DragObject, zevRT_edit::place_object, drag | Run::ObjectMoved},
    {Command::MoveLight, zevRT_edit::move_light, lighting_edit},
    {Command::DragLight, zevRT_edit::move_light, drag},
    {Command::HideObject, mark_object<zevObject::Hidden, true>, visibility_edit},
    {Command::ShowObject, mark_object<zevObject::Hidden, false>, visibility_edit},
    {Command::DeleteObject, mark_object<zevObject::Deleted, true>, visibility_edit},
    {Command::UndeleteObject, mark_object<zevObject::Deleted, false>, visibility_edit},
    {Command::SetRoundedEdges, zevRT_edit::set_rounded_edges, drag},
    {Command::MoveNode, zevRT_edit::move_node, Run::Modified},
    {Command::SetTime, defer<&Run::time, float>, visibility_edit & ~Run::Modified},
    {Command::SetMeterScale, set_meter_scale, drag | Run::ObjectMoved | Run::CameraChanged},

    {Command::AssignMaterial, zevRT_edit::assign_material, scene_edit},
    {Command::HideMaterial, mark_material<zevMaterial::Hidden, true>, scene_edit},
    {Command::RemoveMaterial, mark_material<hidden_and_removed, true>, scene_edit},
    {Command::ShowMaterial, mark_material<zevMaterial::Hidden, false>, scene_edit},
    {Command::RestoreMaterial, mark_material<hidden_and_removed, false>, scene_edit},
    {Command::HideMaterialsByName, mark_materials_by_name<true>, scene_edit},
    {Command::ShowMaterialsByName, mark_materials_by_name<false>, scene_edit},
    {Command::ApplyMaterialParameters, zevRT_edit::apply_material_parameters, drag},
    {Command::FreeMaterialParameters, nothing, 0},

    {Command::LoadBackplate, defer<&Run::backplate, std::string>, Run::Modified},
    {Command::HideBackplate, hide_backplate, edit},
    {Command::ReloadBackplate, forward<request::ReloadBackplate>, Run::Changed | Run::RebuildIllumination},
    {Command::SetBackplateVisible, set_backplate_visible, edit},
    {Command::AdjustBackplate, adjust_backplate, edit},
    {Command::SetBackgroundColor, forward<request::SetBackgroundColor, zevColor>, edit},

    {Command::LoadEnvironment, load_environment, lighting_edit},
    {Command::ReloadEnvironment, forward<request::ReloadImage>, relight},
    {Command::RefreshEnvironment, nothing, relight | Run::EnvironmentImageChanged},
    {Command::DragEnvironment, move_environment, drag},
    {Command::MoveEnvironment, move_environment, lighting_edit},
    {Command::ResetEnvironmentTransform, reset_environment_transform, lighting_edit},
    {Command::SetEnvironmentBrightness, forward<request::SetBrightness, float>, drag | Run::RebuildIllumination},
    {Command::SetEnvironmentSize, set_environment_size, drag},
    {Command::SetEnvironmentGamma, defer<&Run::environment_gamma, float>, Run::Modified | Run::StalePhotons},
    {Command::SetEnvironmentVisible, forward<request::SetVisible, bool>, edit},
    {Command::SetEnvironmentHeight, forward<request::SetHeight, float>, edit},
    {Command::SetEnvironmentFlag, forward<request::SetShaderFlag, bool>, edit},

    {Command::SetShadowQuality, forward<request::SetShadowQuality, float>, edit},
    {Command::SetSharpShadows, forward<request::SetSharpShadows, bool>, edit},
    {Command::SetGroundShadows, forward<request::SetGroundShadows, bool>, ground_edit},
    {Command::SetFlattenGround, forward<request::SetFlattenGround, bool>, edit},
    {Command::SetGroundReflections, forward<request::SetGroundReflections, bool>, edit},
    {Command::SetGroundSize, forward<request::SetGroundSize, float>, ground_edit},
    {Command::SetGroundShadowColor, forward<request::SetGroundShadowColor, zevColor>, ground_edit},
    {Command::SetGroundIndirect, set_ground_indirect, drag},

    {Command::SetIlluminationMode, set_illumination_mode, edit},
    {Command::SetDetailedIndirect, set_detailed_indirect, drag | Run::RebuildIllumination},
    {Command::SetRayBounces, set_ray_bounces, edit},
    {Command::Restart, restart, relight | Run::LightsChanged},
    {Command::SetFocusedCaustics, set_focused_caustics, edit},
    {Command::SwapPhotonMaps, swap_photon_maps, 0},
    {Command::SwapPhotonMapsWhenDue, swap_photon_maps_when_due, 0},

    {Command::SetResolution, set_resolution, edit},
    {Command::SetRowRange, set_region, 0},
    {Command::SetRegion, set_region, 0},
    {Command::SetTint, configure_view, 0},
    {Command::SetFastUpdates, configure_view, 0},
    {Command::SetAlphaChannel, configure_view, 0},
    {Command::SetFloatDisplay, configure_view, 0},
    {Command::SetReplaceSamples, configure_view, 0},
    {Command::SetStereo, configure_view, Run::Changed},
    {Command::SetEyeDistance, configure_view, Run::Changed},
    {Command::SetThreadCount, set_thread_count, 0},
    {Command::SetPaused, set_paused, 0},
    {Command::Park, park, 0},
    {Command::Call, call, Run::Modified},
    {Command::Synchronise, synchronise, 0},
};

// The kinds run from 1 to 84 without 22, which makes 83. A new kind needs a row and a higher
// number here; the check counts rows and does not notice a duplicate.
static_assert(std::size(rules) == 83);

/// The commands that change or remove objects in ways that the next set-up of objects takes up, without asking for
/// one.
constexpr Command::Kind quiet_object_edits[] = {Command::AssignMaterial, Command::SetRoundedEdges,
                                                Command::ApplyObjectParameters, Command::MoveNode, Command::ClearScene};

} // namespace

// Answers from the table alone, before or without applying the command, so a command that later
// finds nothing to do still counts as an edit. A kind without a rule gives false.
bool zevRT_marks_modified(zevRT_command::Kind kind)
{
    const Rule* rule = std::ranges::find(rules, kind, &Rule::kind);
    return rule != std::end(rules) && (rule->marks & Run::Modified);
}

void zevRT_apply_command(zevRT_run& run, zevRT_command& command)
{
    const Rule* rule = std::ranges::find(rules, command.kind, &Rule::kind);
    // A kind without a rule is dropped without any effect.
    if (rule == std::end(rules))
        return;
    // The number of noted objects and the marks are remembered, to tell afterwards what this one
    // command has added.
    const size_t noted = run.edited_objects.size();
    const uint32_t before = run.flags;
    // The function may move the payload away to keep the command for later. From here on only the
    // kind may be read, which a move leaves intact.
    const bool applied = rule->apply(run, command);
    if (applied)
        run.set(rule->marks);
    // Objects that a command changed without noting them are taken up by a set-up of all objects.
    constexpr uint32_t object_marks = Run::ObjectsChanged | Run::ObjectMoved;
    // True when the function itself newly raised an object mark, even if it then returned false,
    // or when its rule brings one.
    const bool marked = (run.flags & ~before & object_marks) || (applied && (rule->marks & object_marks));
    const bool quiet = std::ranges::find(quiet_object_edits, command.kind) != std::end(quiet_object_edits);
    // If two objects were noted earlier and this command changes one without noting it, the count
    // is still 2 and a set-up of all objects is requested. That covers the two as well, so their
    // notes are dropped. Quiet kinds get here whatever their function returned.
    if (run.edited_objects.size() == noted && (marked || quiet)) {
        run.state.objects_unsettled = true;
        run.edited_objects.clear();
    }
    // Set at once, not at the end of the run, so that a save later in the same run can clear it.
    if (applied && (rule->marks & Run::Modified))
        run.state.modified = true;
}
