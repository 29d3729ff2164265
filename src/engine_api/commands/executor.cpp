/*
 * Takes the queued commands as one batch, lets each leave marks and values in a run, and then does
 * the costly scene work once for the batch. The update goes from the environment through objects,
 * backplate, camera and display to illumination, because earlier steps set marks that later ones
 * read. The session and scene locks are taken when the run is built and held until it goes out of
 * scope. A separate countdown between passes puts off a change of the image free mode.
 */
#include "engine_api/commands/executor.h"

#include "core/raytrace/illum_api.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/image/image_db.h"
#include "core/scene/render.h"
#include "core/scene/shading/shader.h"
#include "engine_api/commands/run.h"
#include "engine_api/photons/progressive_photons.h"
#include "engine_api/realtime/renderer.h"

namespace {

using Run = zevRT_run;

void update_environment(Run& run)
{
    if (run.has(Run::EnvironmentImageChanged))
        run.tell_environment(zevEnv_request::ImageChangedInMemory);
    // An empty optional compares less than any value, so a missing gamma skips this step just as
    // zero or a negative one does.
    if (run.environment_gamma > 0.0f) {
        run.tell_environment_value(zevEnv_request::SetGamma, *run.environment_gamma);
        run.set(Run::RefreshEnvironment | Run::RebuildIllumination | Run::Changed);
    }
}

void update_objects(Run& run)
{
    zevScene& scene = run.scene;
    if (run.time) {
        zev_animation_eval(scene, *run.time);
        zev_render_update(scene);
    }
    if (run.time || run.has(Run::ObjectMoved)) {
        // The shaders start again at once, and need not read their images anew.
        zev_image_free_mode(scene, true, false);
        zev_call_exit_shaders_position_dependent(scene);
        zev_image_free_mode(scene, false, false);
    }

    uint32_t steps = 0;
    zev_set_bits(steps, zevINIT_LIGHTS, run.has(Run::LightsChanged));
    zev_set_bits(steps, zevINIT_UPDATE_OBJECTS, run.has(Run::ObjectMoved | Run::ObjectsChanged));
    // Moving, hiding or showing a few parts of an assembly costs what those parts cost, not what all of them do.
    const bool updates_objects = steps & zevINIT_UPDATE_OBJECTS;
    // The list narrows the set-up to the edited objects. It is withheld when the time has changed,
    // as animation may have moved others, and while an earlier set-up is outstanding, as its
    // objects are not in this list.
    if (updates_objects && !run.time && !run.state.objects_unsettled)
        scene.edited_objects = std::move(run.edited_objects);
    // Without steps there is nothing to run, which counts as success.
    const bool set_up = steps == 0 || scene.render->setup(steps);
    scene.edited_objects.reset();
    // Edits that a set-up that did not run left behind are taken up by the next set-up of all objects.
    if (updates_objects)
        run.state.objects_unsettled = !set_up;
}

/// A new backplate also suggests its size for the final image.
void update_backplate(Run& run)
{
    if (!run.backplate)
        return;
    run.tell_environment_value(zevEnv_request::LoadBackplate, *run.backplate);
    run.set(Run::Changed);
    int size[2] = {0, 0};
    // An empty name, or an environment that gives no size, leaves the output size as it was.
    if (run.backplate->empty() || !run.state.tell_environment(nullptr, zevEnv_request::GetBackplateSize, size))
        return;

    const std::scoped_lock lock(run.state.settings_lock);
    if (size[0] > 0)
        run.state.output.render_width = size[0];
    if (size[1] > 0)
        run.state.output.render_height = size[1];
}

void update_camera(Run& run)
{
    const zevCamera* camera = zev_camera_get(run.scene);
    if (run.has(Run::CameraChanged) && camera && camera->lens)
        zev_call_exit_shader(run.scene, camera->lens);
    if (run.has(Run::CameraSwitched)) {
        run.state.read_environment_image_name(run.ray);
        run.state.mirror_environment(run.ray);
    }
}

void update_display(Run& run)
{
    if (!run.has(Run::DisplayChanged))
        return;
    zevRT_state& state = run.state;
    state.renderer->configure();
    state.compensate_backplate(run.ray);
    if (!state.options.adjust_backplate && state.environment.backplate_visible)
        run.set(Run::Changed);
    run.scene.options.gain = state.view.brightness;
    run.scene.options.gamma = state.view.gamma;
}

void update_illumination(Run& run)
{
    if (zevIllum_api* method = run.scene.illum_api; method && run.has(Run::RebuildIllumination)) {
        // The method is ended and started again before its photon maps are built, so that they
        // come from the scene as the steps above have left it.
        method->exit(run.scene);
        method->init(run.scene);
        method->build_photon_maps(run.scene);
    }
    if (run.has(Run::RefreshEnvironment))
        run.tell_environment(zevEnv_request::Refresh);

    if (!run.state.is_tracing_photons())
        return;
    if (run.has(Run::StalePhotons))
        run.state.photons->reset();
    if (run.has(Run::Changed))
        run.state.photons->restart_pass_count();
}

} // namespace

void zevRT_update_scene(zevRT_run& run)
{
    update_environment(run);
    update_objects(run);
    update_backplate(run);
    update_camera(run);
    update_display(run);
    update_illumination(run);
    // Tested last, since the gamma, backplate and display steps can still set this mark.
    if (run.has(Run::Changed))
        run.state.renderer->restart();

    run.flags = 0;
    run.edited_objects.clear();
    run.environment_gamma = run.time = std::nullopt;
    run.backplate.reset();
}

void zevRT_execute_commands(zevRT_state& state, zevRay& ray)
{
    zevRT_run run(state, ray);
    // The flag is read and cleared in one step, so a display change that comes later is left for
    // the next run.
    run.set(Run::DisplayChanged, state.display_changed.exchange(false));
    for (zevRT_command& command : state.commands.take_all())
        zevRT_apply_command(run, command);
    zevRT_update_scene(run);

    state.commands.put_back(std::move(run.kept));
    // Set only after the scene is up to date, so that whoever waits for a command does not go on
    // too early.
    for (const zevRT_command::Done& done : run.finished)
        *done = true;
    state.signal.notify();
}

void zevRT_count_down_image_release(zevRT_state& state)
{
    // At zero the first test prevents a further decrement. From 10, the tenth call reaches zero
    // and switches the mode once.
    if (state.image_release_countdown > 0 && --state.image_release_countdown == 0)
        zev_image_free_mode(state.scene, false, true);
}
