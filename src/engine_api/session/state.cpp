/*
 * Holds the state that a session's threads share and moves settings between a scene's saved
 * options, the core's options and the environment shader. `bind_scene` takes over a scene that has
 * been read, and `options_to_save` turns the live settings back into options for a file; both use
 * one table of matching members, so that loading and saving agree. `sync_environment` first sends
 * the shader what was saved and then reads back what it holds. Further methods start, stop and
 * hand over the photon tracer, whose thread must be at rest before its maps are cleared.
 */
#include "engine_api/session/state.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/output.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/repository.h"
#include "core/scene/shading/material.h"
#include "engine_api/photons/progressive_photons.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/render/outputs.h"

#include <unordered_set>

namespace {

constexpr int smallest_view = 32;
constexpr int deepest_trace_level = 256;
constexpr float realtime_start_weight = 0.2f;

/// Calls `pair` with each scene option and the output setting that holds the same value.
void for_each_output_option(auto& options, auto& output, auto pair)
{
    // A member listed here is loaded, saved and compared without further code. One that needs a
    // conversion, such as `render_anti_aliasing_level`, a float on one side and an int on the
    // other, is handled by hand in `saved_output_settings` and `options_to_save`.
    pair(options.render_samples, output.render_samples);
    pair(options.render_threads, output.render_threads);
    pair(options.render_width, output.render_width);
    pair(options.render_height, output.render_height);
    pair(options.render_shadow_quality, output.render_shadow_quality);
    pair(options.render_sharp_shadows, output.render_sharp_shadows);
    pair(options.render_filter_size, output.render_filter_size);
    pair(options.render_sharper_texture_filtering, output.render_sharper_texture_filtering);
    pair(options.render_gi_quality, output.render_gi_quality);
    pair(options.render_dof_quality, output.render_dof_quality);
    pair(options.render_output_type, output.render_output_type);
    pair(options.render_output_alpha, output.render_output_alpha);
    pair(options.use_realtime_renderer, output.use_realtime_renderer);
    pair(options.max_frames, output.max_frames);
    pair(options.max_render_time, output.max_render_time);
    pair(options.fps, output.fps);
    pair(options.region_rendering, output.region_rendering);
    pair(options.region_sx, output.region_sx);
    pair(options.region_sy, output.region_sy);
    pair(options.region_ex, output.region_ex);
    pair(options.region_ey, output.region_ey);
    pair(options.no_wait, output.no_wait);
    pair(options.animation_rendering, output.animation_rendering);
    pair(options.animation_begin_time, output.animation_begin_time);
    pair(options.animation_end_time, output.animation_end_time);
    pair(options.animation_set_time, output.animation_set_time);
    pair(options.animation_number_of_frames, output.animation_number_of_frames);
    pair(options.animation_first_frame, output.animation_first_frame);
    pair(options.animation_last_frame, output.animation_last_frame);
    pair(options.animation_filenames, output.animation_filenames);
    pair(options.render_folder, output.render_folder);
    pair(options.video_filename, output.video_filename);
    pair(options.video_format, output.video_format);
    pair(options.video_output, output.video_output);
    pair(options.frames_output, output.frames_output);
    pair(options.render_depth, output.render_depth);
    pair(options.render_normals, output.render_normals);
    pair(options.render_render_layers, output.render_render_layers);
    pair(options.render_clown, output.render_clown);
}

zevRT_output_settings saved_output_settings(const zevRT_scene_options& saved, const zevOptions& core)
{
    zevRT_output_settings output;
    for_each_output_option(saved, output, [](const auto& option, auto& setting) { setting = option; });
    output.render_samples = std::max(4, saved.render_samples);
    output.render_threads = std::max(0, saved.render_threads);
    output.render_output_type = std::max(0, saved.render_output_type);
    // Fractions are cut off: 2.7 becomes 2, while 0.3 is first raised to 1. A value that is not a
    // number also gives 1, since `fmax` passes over it.
    output.render_anti_aliasing_level = int(std::fmin(std::fmax(saved.render_anti_aliasing_level, 1.0f), 1000.0f));
    output.render_width = saved.render_width >= 1 ? saved.render_width : core.width;
    output.render_height = saved.render_height >= 1 ? saved.render_height : core.height;
    output.render_ray_bounces = core.trace_level;
    output.render_indirect_trace_level = saved.indirect_trace_level;
    output.render_caustics_quality = saved.render_caustics_quality;
    output.render_in_background = saved.render_standalone;
    return output;
}

/// The file of the picture that a scene declares for itself, as a job's scene does; empty when it declares none. Its
/// passes are declared after it, with elements of their own.
std::string declared_picture(const zevScene& scene, const zevRT_output_settings& settings)
{
    const std::optional<zevRT_image_format> format = zevRT_output_format(settings);
    // Each match in the loop replaces the one before it. With the newest first, the oldest
    // matching declaration remains at the end.
    std::string picture;
    // The scene keeps its outputs newest first.
    for (const zevOutput& declared : zev_linked(scene.outputs))
        if (format && declared.type == format->driver && (declared.elements == "rgb" || declared.elements == "rgba"))
            picture = declared.file;
    return picture;
}

const char* default_extension(int output_type)
{
    switch (output_type) {
    case zevRT_OUTPUT_TIFF:
    case zevRT_OUTPUT_TIFF_FLOAT:
        return "tif";
    case zevRT_OUTPUT_EXR:
        return "exr";
    case zevRT_OUTPUT_PNG:
        return "png";
    default:
        return "jpg";
    }
}

void hide_objects(zevGroup& top, const std::unordered_set<const zevMaterial*>& materials)
{
    zev_walk_groups(
        top, [](zevGroup&) { return true; },
        [&](zevGroup&, zevGroup_item& item) {
            if (item.type != zevITEM_OBJECT)
                return;
            // An object with two materials stays visible even if both are listed, because the test
            // asks for exactly one.
            const std::span<zevMaterial*> own = item.object->materials_get();
            if (own.size() == 1 && materials.contains(own[0]))
                item.object->set(zevObject::Hidden);
        },
        [](zevGroup&) {});
}

} // namespace

bool zevRT_same_saved_output(const zevRT_output_settings& a, const zevRT_output_settings& b)
{
    bool same = true;
    for_each_output_option(a, b, [&](const auto& left, const auto& right) { same = same && left == right; });
    return same;
}

int zevRT_valid_trace_level(int level)
{
    return level < 0 ? 1 : std::min(level, deepest_trace_level);
}

// The renderer is made while this object is still being built: `photons`, the locks, the signal
// and the command queue are declared after it and do not exist yet. Its constructor may keep the
// reference but must not use them.
zevRT_state::zevRT_state(zevScene& scene, LumRenderPaths& paths)
    : scene(scene), paths(paths), renderer(std::make_unique<zevRT_renderer>(*this))
{
    zevRepository_access(scene, zevRT_scene_options::repository_key).set(&options);
}

zevRT_state::~zevRT_state()
{
    // The threads have to end here, not with their owners: the locks and the signal are declared
    // after the renderer and the tracer's owner-to-be is among the members too, so the locks are
    // destroyed before both.
    shutdown();
    zevRepository_access(scene, zevRT_scene_options::repository_key).set(nullptr);
}

void zevRT_state::shutdown()
{
    renderer->stop_threads();
    if (photons)
        photons->stop();
}

void zevRT_state::hide_objects_by_material()
{
    std::unordered_set<const zevMaterial*> materials;
    for (const std::string& name : options.hidden) {
        if (const zevMaterial* material = zev_material_find(scene, name.c_str(), zevMaterial::InProject))
            materials.insert(material);
    }
    if (!materials.empty() && scene.root)
        hide_objects(*scene.root, materials);
}

void zevRT_state::bind_scene()
{
    const std::scoped_lock lock(settings_lock);
    zevOptions& core = scene.options;
    view.brightness = core.gain;
    view.gamma = core.gamma;
    // A height from -1 to 1 is kept and anything else becomes 0, as does a value that is not a
    // number: 0.5 stays, 3 gives 0.
    environment.height = std::abs(options.environment_height) <= 1 ? options.environment_height : 0;
    environment_image = "none";
    if (options.version == 0)
        options.version = version_stamp;

    // Must run before `core.trace_level` is overwritten below, because `render_ray_bounces` takes
    // the final render's depth from it. Afterwards it would pick up the depth of the realtime
    // view.
    output = saved_output_settings(options, core);
    // A job handed over from the window is named by the picture that it declares; the name of the scene file that
    // carries it ("chair.1.jpg.ext") is none that the user chose.
    const std::string picture = output.render_in_background ? declared_picture(scene, output) : std::string();
    // With a folder `shots`, a name `chair`, number 3 and PNG output, the composed path is
    // `shots/chair.3.png`.
    output_path =
        !picture.empty()
            ? picture
            : zev_format("%s/%s.%d.%s", paths.screenshotsFolder.c_str(), zev_get_filename_from_path(core.output_name),
                         paths.screenshotNumber.load(), default_extension(output.render_output_type));

    core.trace_level = core.photon_trace_level = zevRT_valid_trace_level(options.realtime_trace_level);
    core.ground_indirect = options.ground_indirect_illumination;

    // Names are stored flat, as source and destination in turn. Of five entries, two pairs are
    // used and the last is ignored; comparing `i + 1` also avoids a subtraction that would wrap
    // around for an empty list.
    for (size_t i = 0; i + 1 < options.material_mapping.size(); i += 2)
        mapping.set(options.material_mapping[i], options.material_mapping[i + 1]);
    for (size_t i = 0; i + 1 < options.render_layers.size(); i += 2)
        zev_object_render_layer_set(scene, options.render_layers[i], options.render_layers[i + 1]);
}

zevRT_scene_options zevRT_state::options_to_save() const
{
    zevRT_scene_options saved = options;
    for_each_output_option(saved, output, [](auto& option, const auto& setting) { option = setting; });
    saved.render_anti_aliasing_level = float(output.render_anti_aliasing_level);
    saved.no_wait = output.no_wait || output.add_to_queue;
    // Whether a job runs in the background belongs to this session; a file that kept the flag
    // would make `bind_scene` look for a declared picture when it is opened again.
    saved.render_standalone = false;
    saved.realtime_trace_level = zevRT_valid_trace_level(options.realtime_trace_level);
    saved.environment_height = environment.height;

    saved.material_mapping.clear();
    for (const auto& [source, destination] : mapping.entries())
        saved.material_mapping.insert(saved.material_mapping.end(), {source, destination});
    return saved;
}

void zevRT_state::use_realtime_options()
{
    zevOptions& core = scene.options;
    core.trace_level = core.photon_trace_level = zevRT_valid_trace_level(options.realtime_trace_level);
    core.ambient_trace_level = zevRT_valid_trace_level(options.indirect_trace_level);
    core.ambient = true;
    core.photonmap = false;
    core.caustics = options.render_focused_caustics;
    core.realtime = core.realtime_view = true;
    core.start_weight = realtime_start_weight;
    core.samples = 1;
    core.jitter = 0;
    core.aspect = 0;
    core.region = {};
    zev_options_update(core);
    zev_render_update(scene);
}

void zevRT_state::use_realtime_renderer()
{
    zev_use_renderer(scene, options.detailed_indirect_illumination ? "rtrt_gi" : "rtrt_fast");
}

void zevRT_state::fit_resolution(int& width, int& height)
{
    const double aspect = double(std::max(width, 1)) / std::max(height, 1);
    width = std::max(width, smallest_view);
    height = std::max(height, smallest_view);
    // The sides are fitted into the raised box: 10 x 20 has the ratio 0.5 and is raised to 32 x
    // 32, where 32 / 0.5 = 64 exceeds 32, so the width becomes 16. The result is 16 x 32, its
    // shorter side still below 32.
    if (width / aspect > height)
        width = int(std::lround(height * aspect));
    else
        height = int(std::lround(width / aspect));
}

zevShader* zevRT_state::environment_shader() const
{
    const zevCamera* camera = zev_camera_get(scene);
    return camera ? camera->reflection_map : nullptr;
}

bool zevRT_state::tell_environment(const zevRay* ray, zevShader_info request, void* data) const
{
    zevShader* shader = environment_shader();
    return shader && zev_call_info_shader(ray, shader, request, data) != 0;
}

void zevRT_state::sync_environment(const zevRay& ray)
{
    if (!zev_camera_get(scene)) {
        zev_critical("No camera available\n");
        return;
    }
    if (!options.environment_image.empty())
        tell_environment_value(&ray, zevEnv_request::LoadImage, options.environment_image);
    if (!options.backplate_image.empty())
        tell_environment_value(&ray, zevEnv_request::LoadBackplate, options.backplate_image);
    compensate_backplate(ray);
    // The name is asked for after the image request, and the settings are mirrored last, so the
    // session takes over what the shader holds once the requests above have been made. An empty
    // image text sends nothing and leaves the shader's own image.
    read_environment_image_name(ray);
    tell_environment_value(&ray, zevEnv_request::SetHeight, environment.height);
    mirror_environment(ray);
}

void zevRT_state::mirror_environment(const zevRay& ray)
{
    // The question starts from a copy of the current settings, so what the shader leaves unwritten
    // keeps its value. The shader is asked outside `settings_lock`, which is taken just for the
    // assignment; a caller that already holds it would block itself.
    zevRT_environment_settings answer = environment;
    if (tell_environment(&ray, zevEnv_request::GetSettings, &answer)) {
        const std::scoped_lock lock(settings_lock);
        environment = answer;
    }
}

void zevRT_state::read_environment_image_name(const zevRay& ray)
{
    const char* name = nullptr;
    if (tell_environment(&ray, zevEnv_request::GetImageName, &name)) {
        const std::scoped_lock lock(settings_lock);
        environment_image = name ? name : "";
    }
}

void zevRT_state::compensate_backplate(const zevRay& ray) const
{
    if (options.adjust_backplate)
        return;
    tell_environment_value(&ray, zevEnv_request::SetBackplateGamma, view.gamma);
    tell_environment_value(&ray, zevEnv_request::SetBackplateBrightness, view.brightness);
}

zevProgressive_photons& zevRT_state::photon_tracer()
{
    if (!photons)
        photons = std::make_unique<zevProgressive_photons>(*this);
    return *photons;
}

bool zevRT_state::is_tracing_photons() const
{
    return photons && photons->is_running();
}

void zevRT_state::enable_caustics(bool on, bool in_background)
{
    if (photons) {
        // The tracer must have stopped before its maps are cleared, or its thread could still be
        // writing to them.
        photons->stop();
        photons->clear_maps();
    }
    caustics_enabled = scene.options.caustics = scene.options.progressive_caustics = on;
    if (!on)
        return;
    scene.options.photon_trace_level = scene.options.trace_level;
    // The tracer is made even when its thread is not started: `update_caustic_maps` and
    // `prepare_caustics_for_render` use `photons` without a test.
    zevProgressive_photons& tracer = photon_tracer();
    if (in_background)
        tracer.start(true);
}

void zevRT_state::update_caustic_maps()
{
    if (!caustics_enabled)
        return;
    photons->stop();
    photons->start_full();
    photons->swap_maps();
}

void zevRT_state::prepare_caustics_for_render()
{
    enable_caustics(true, false);
    photons->start(false);
}

void zevRT_state::finish_caustic_pass()
{
    // May be called after each image pass; without a running tracer there is nothing to finish or
    // swap.
    if (!is_tracing_photons())
        return;
    photons->finish_pass();
    photons->swap_maps();
}

void zevRT_state::restart_caustics()
{
    // Passing the current flag clears the maps and begins anew, with the tracer's own thread if
    // the renderer has been started. With caustics off, the tracer is just stopped and its maps
    // emptied.
    enable_caustics(caustics_enabled, renderer->is_started());
}

void zevRT_quiet_outputs(zevOptions& options)
{
    options.output_flags |= zevOptions::NoDefaultGraphics;
    options.output_flags &= ~(zevOptions::DefaultGraphics | zevOptions::DisplayOutputs);
}
