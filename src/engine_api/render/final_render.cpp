/*
 * Renders a final still or a run of animation frames on a scene that the realtime view also uses,
 * then gives the scene back. The entry point at the bottom picks still or animation, and both
 * build one short-lived Frame_render per image and act on its outcome. The constructor records the
 * view's options and camera, run() goes through options, outputs, renderer, shaders, sampling and
 * saving in that order, and the destructor puts the view back however run() ended. Scene options
 * are shared state, so a value that must outlast one image is set before the object is built.
 */
#include "engine_api/render/final_render.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/modules/registries.h"
#include "core/scene/output.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/text.h"
#include "core/scene/platform/threads.h"
#include "core/scene/render.h"
#include "core/scene/status.h"
#include "core/scenelang/scene_api.h"
#include "engine_api/render/outputs.h"
#include "engine_api/session/cameras.h"
#include "engine_api/session/state.h"

#include <filesystem>
#include <utility>

namespace {

// Caps the sample setting of the tiled renderer; the progressive one counts frames instead and is
// not held to it.
constexpr int most_tile_samples = 256;
constexpr int highest_trace_level = 256;
constexpr float progressive_start_weight = 0.2f;

constexpr int input_poll_interval = 100; // milliseconds
// With the interval above, 3000 polls of 100 ms keep a window open for about five minutes at most.
constexpr int most_input_polls = 3000;

// Stopped is kept apart from Failed because a stopped progressive still counts as a success, and
// because a failure has yet to report the rendering as done when the destructor runs.
enum class Outcome { Finished, Stopped, Failed };

/// Where an image stands in its job. A still is its own first and last.
struct Place {
    bool animation = false;
    bool first = true;
    bool last = true;
};

/// One final image. For as long as the object lives, the scene is set up for it and not for the realtime view.
class Frame_render {
public:
    Frame_render(zevRT_state& state, zevRay& ray, std::string path, std::string title, Place place);
    ~Frame_render();

    Outcome run();

private:
    /// A job that was handed over declares its outputs in its scene file, and has no view to return to.
    bool is_job() const { return settings_.render_in_background; }
    bool is_progressive() const { return settings_.use_realtime_renderer; }

    void set_image_options();
    void set_light_options();
    bool declare_outputs();
    void declare_display(zevScene_api& api);
    bool install_renderer();
    void prepare_shaders();
    void set_lens_samples(int samples);
    bool render();
    void wait_for_user();
    /// The picture holds what the render has made of it: a stop before its first pixel leaves nothing to keep.
    bool saves_images(bool finished) const { return finished || (zev_save_requested(scene_) && has_pixels_); }

    template <class Value>
    void tell_environment(zevShader_info request, Value value)
    {
        state_.tell_environment_value(&ray_, request, value);
    }

    zevRT_state& state_;
    // The initialisers below run in declaration order and build on one another: state_, then the
    // scene, then its options and camera, then the saved view values. Reordering these members
    // would read references that are not bound yet.
    zevScene& scene_ = state_.scene;
    zevOptions& options_ = scene_.options;
    zevCamera& camera_ = *zev_camera_get(scene_);
    zevRay& ray_;
    // A copy, so that one image works with the same settings from start to end even when
    // state_.output is written meanwhile.
    const zevRT_output_settings settings_ = state_.output;
    const std::string path_;
    const std::string title_;
    const Place place_;

    // What the view had before run() changed anything. Since the options are saved as a whole, the
    // set-up methods may change any of them without a matching line in the destructor.
    const zevOptions view_options_ = options_;
    zevShader* const view_pixel_shader_ = camera_.pixel_shader;
    const zevCamera::Sides view_fov_ = camera_.fov;
    const zevCamera::Sides view_window_ = camera_.window;
    // Stays Failed until run() reaches its last line, so an early return or an exception is
    // cleaned up as a failure.
    Outcome outcome_ = Outcome::Failed;
    bool has_pixels_ = false;
};

// Requests left from an earlier image are cleared here; otherwise an old stop request would end
// this image at the check after the photon maps.
Frame_render::Frame_render(zevRT_state& state, zevRay& ray, std::string path, std::string title, Place place)
    : state_(state), ray_(ray), path_(std::move(path)), title_(std::move(title)), place_(place)
{
    zev_note("Begin render image\n");
    zev_save_request_clear(scene_);
    zev_stop_request_clear(scene_);
    zev_rendering_done(scene_, false);
}

Outcome Frame_render::run()
{
    set_image_options();
    set_light_options();
    if (!is_job() && !declare_outputs())
        return outcome_;

    zev_note("Prepare renderer\n");
    zev_options_update(options_);
    zev_render_update(scene_);
    if (!install_renderer())
        return outcome_;
    prepare_shaders();

    // The first frame of a job initialises the outputs. Later frames just begin on them again,
    // because the destructor ended them between frames without closing them.
    const bool continues_outputs = is_job() && !place_.first;
    if (!(continues_outputs ? zev_output_begin(scene_) : zev_output_init(scene_)))
        return outcome_;

    const bool finished = render();
    // Between the frames of an animation the rendering is not reported as done; a stop ends the
    // whole run, so it is reported at once.
    if (place_.last || !finished) {
        zev_mode_set(scene_, finished ? "Rendering done" : "Rendering stopped");
        zev_rendering_done(scene_, true);
    }
    if (finished)
        zev_stop_request_clear(scene_);
    // A failed save leaves the outcome at Failed, although the image itself was rendered.
    if (saves_images(finished) && !zev_output_save_images(scene_))
        return outcome_;
    if (finished && place_.last && !settings_.no_wait)
        wait_for_user();
    return outcome_ = finished ? Outcome::Finished : Outcome::Stopped;
}

void Frame_render::set_image_options()
{
    options_.width = settings_.render_width;
    options_.height = settings_.render_height;
    options_.aspect = 0;
    // The picture shows what the user framed in the view, whatever its own shape; a job's scene file holds the view's
    // size as it was when the job was made.
    zevRT_camera_fit_view(camera_, view_options_.width, view_options_.height, options_.width, options_.height);
    options_.block_size = zevRT_block_size(options_.width, options_.height);
    options_.gain = state_.view.brightness;
    options_.gamma = state_.view.gamma;
    options_.time_limit = settings_.max_render_time;
    options_.texture_filter = zevRT_texture_filter(settings_);
    // Zero or a negative number keeps the thread count that the options already have.
    if (settings_.render_threads > 0)
        options_.threads = settings_.render_threads;
    if (settings_.region_rendering)
        options_.region = {settings_.region_sx, settings_.region_sy, settings_.region_ex, settings_.region_ey};

    // The lower bound also keeps the division below away from zero. Level 4 gives a feature size
    // of 0.5 and level 10 gives 0.2.
    const float anti_aliasing = std::clamp(float(settings_.render_anti_aliasing_level), 0.01f, 10.0f);
    options_.feature_size = 2 / anti_aliasing;
    // A progressive render takes its frame limit as the sample count, raised to at least 1 when a
    // time limit is set. A tiled one takes the larger of the capped setting and the square of half
    // the anti-aliasing level: level 6 with 4 samples asked for gives 9, and 500 samples asked for
    // give 256.
    if (is_progressive())
        options_.samples = options_.time_limit > 0 ? std::max(1, settings_.max_frames) : settings_.max_frames;
    else
        options_.samples = std::max({std::min(settings_.render_samples, most_tile_samples), //
                                     int(square(anti_aliasing / 2)), 1});

    if (settings_.render_filter_size < 1)
        zev_warning("Cannot use a filter size smaller than 1.0 (using 1.0)\n");
    options_.filter = "gauss";
    options_.filter_width = std::max(1.0f, settings_.render_filter_size);
    options_.contrast = zevColor(0.01f);
    options_.jitter = 0.5f;

    // The corrected width goes back to the shared settings, under their lock. The next frame
    // copies them from there, so an animation does not repeat the warning above.
    const std::scoped_lock lock(state_.settings_lock);
    state_.output.render_filter_size = options_.filter_width;
}

void Frame_render::set_light_options()
{
    // The quality must be above zero, as it is divided by below. A quality of 4 gives precision 2,
    // feature size 1.5, and complexity 2 with the cache or 4 without it.
    const float quality = zevRT_gi_quality(settings_);
    options_.ambient = true;
    options_.no_ambient_cache = settings_.disable_gi_cache;
    options_.ambient_precision = std::sqrt(quality);
    options_.ambient_complexity = settings_.disable_gi_cache ? quality : std::sqrt(quality);
    options_.ambient_feature_size = 3 / std::sqrt(quality);
    options_.photonmap = false;
    options_.caustics = true;
    options_.trace_level = std::clamp(settings_.render_ray_bounces, 0, highest_trace_level);
    options_.start_weight = is_progressive() ? progressive_start_weight : 1;

    // A setting of zero or more wins, up to the cap; a negative one leaves the choice to the code.
    // Without detailed indirect light that is 0 with sharp shadows and 1 otherwise; with it, 1 for
    // progressive and 2 for tiled rendering.
    if (settings_.render_indirect_trace_level >= 0)
        options_.ambient_trace_level = std::min(settings_.render_indirect_trace_level, highest_trace_level);
    else if (!state_.options.detailed_indirect_illumination)
        options_.ambient_trace_level = settings_.render_sharp_shadows ? 0 : 1;
    else
        options_.ambient_trace_level = is_progressive() ? 1 : 2;
}

// The old outputs are closed before new ones are declared. The file outputs alone decide the
// result, since a display that cannot be opened is no reason to give up the image.
bool Frame_render::declare_outputs()
{
    zevScene_api& api = *scene_.scene_api;
    // Without a passes shader the camera keeps its own. The destructor compares the two pointers
    // to know whether there is one to shut down.
    if (zevShader* passes = zevRT_render_pixel_buffer(scene_, api, settings_))
        camera_.pixel_shader = passes;

    zev_output_exit(scene_);
    options_.output_flags |= zevOptions::DisplayOutputs | zevOptions::FileOutputs;
    options_.output_flags &= ~(zevOptions::NoDefaultGraphics | zevOptions::DefaultGraphics);
    zevRT_render_effects_output(api, state_, title_);
    declare_display(api);
    return zevRT_render_file_outputs(api, state_, path_);
}

void Frame_render::declare_display(zevScene_api& api)
{
    // A run without a window, such as a batch run without a display, has no driver to show the render in; the
    // images go to their files all the same, so that is no fault to warn about for every frame.
    const std::string& driver = settings_.output_driver;
    if (driver != "gfx" && scene_.output_registry && !scene_.output_registry->find(driver.c_str())) {
        zev_vnote("No output window \"%s\": the images go to their files only\n", driver.c_str());
        return;
    }
    if (!api.begin_output(title_.c_str(), settings_.output_driver.c_str(), "rgb"))
        zev_warning("Cannot initialize output driver \"%s\"\n", settings_.output_driver.c_str());
    if (place_.animation)
        api.parameter("animation_mode", true);
    if (place_.animation && place_.last)
        api.parameter("animation_end", true);
    api.end_output();
}

// Tries the renderer that the settings ask for, then falls back to "globillum" with realtime off.
// False means that nothing can render.
bool Frame_render::install_renderer()
{
    zev_note("Install renderer\n");
    options_.realtime = is_progressive();
    options_.realtime_view = false;

    const char* progressive =
        state_.options.detailed_indirect_illumination ? "rtrt_realtime_render" : "rtrt_realtime_render_direct";
    const char* tiled = settings_.render_sharp_shadows ? "rtrt_advanced_render_sharp_shadows" : "rtrt_advanced_render";
    if (!zev_use_renderer(scene_, is_progressive() ? progressive : tiled)) {
        zev_warning("Could not install offline rendering module\n");
        options_.realtime = false;
        if (!zev_use_renderer(scene_, "globillum")) {
            zev_warning("Missing default rendering module (cannot render)\n");
            return false;
        }
    }
    // render() calls the sampler without checking it, so a renderer that installed none has to be
    // caught here.
    if (!scene_.image_sampler) {
        zev_warning("No image rendering module installed???\n");
        return false;
    }
    // Illumination is restarted once the renderer and the options of this image are in place; the
    // destructor does the same after the view's renderer returns.
    scene_.illum_api->exit(scene_);
    scene_.illum_api->init(scene_);
    return true;
}

void Frame_render::prepare_shaders()
{
    using namespace zevEnv_request;
    set_lens_samples(is_progressive() ? 1 : zevRT_lens_samples(settings_));

    state_.tell_environment(&ray_, ImageSizeChanged, &scene_);
    tell_environment(SetHeight, state_.environment.height);
    tell_environment(SetGroundIndirect, state_.options.ground_indirect_illumination);
    if (settings_.render_shadow_quality != state_.environment.shadow_quality)
        tell_environment(SetShadowQuality, std::clamp(settings_.render_shadow_quality, 1.0f, 10.0f));
    // Sharp shadows need both the output setting and the environment's own switch, while the
    // final-render request below follows the setting alone.
    tell_environment(SetSharpShadows, settings_.render_sharp_shadows && state_.environment.sharp_shadows);
    tell_environment(SetFinalSharpShadows, settings_.render_sharp_shadows);

    if (!is_progressive())
        zev_call_exit_shaders(scene_);
}

// The camera and its lens shader each hold the count, so both are told. The destructor uses this
// to return to one sample.
void Frame_render::set_lens_samples(int samples)
{
    zevRT_camera_set_lens_samples(camera_, samples);
    if (camera_.lens)
        tell_environment(zevEnv_request::SetDofSamples, samples);
}

/// False when it was stopped.
bool Frame_render::render()
{
    zev_note("Render image %p\n", static_cast<void*>(scene_.image_sampler));
    zev_progress_set(scene_, "Rendering Caustics", 0);
    scene_.illum_api->build_photon_maps(scene_);
    if (zev_stop_requested(scene_)) {
        if (zev_save_requested(scene_))
            zev_warning("The render was stopped before its first pixel: there is no picture to save\n");
        return false;
    }
    has_pixels_ = true;

    zev_progress_set(scene_, "Rendering", 0);
    zev_info("Begin rendering\n");
    // The time that the render waited for the user's answer to whether to stop it is not its own.
    zev_begin_timing();
    // With 95 seconds timed, of which 20 were spent waiting for an answer, the render time is 75
    // seconds and is printed as 1 min 15.00 secs. The field holds the starting value while the
    // sampler runs and -1 otherwise.
    const double held_before = scene_.status.held_when_timed = zev_held_seconds(scene_);
    const bool stopped = scene_.image_sampler->run(scene_) != 0;
    const float seconds = zev_end_timing(false) - float(zev_held_seconds(scene_) - held_before);
    scene_.status.held_when_timed = -1;
    zev_set_render_time(scene_, seconds);
    zev_info("End of rendering\n");
    zev_print_timing("rendering");

    if (const int minutes = int(seconds / 60); minutes > 0)
        zev_important("%s: %d min %.2f secs\n", title_.c_str(), minutes, seconds - 60.0 * minutes);
    else
        zev_important("%s: %.2f secs\n", title_.c_str(), seconds);
    return !stopped;
}

/// Leaves the output window, if there is one, on show until it is closed.
void Frame_render::wait_for_user()
{
    const auto is_window = [&](const zevOutput& output) { return output.type == settings_.output_driver; };
    // Without an output of the chosen driver's type there is no window to close, and waiting would
    // just hold up the caller.
    if (std::ranges::none_of(zev_linked(scene_.outputs), is_window))
        return;
    zevOutput_event event;
    for (int poll = 0; poll < most_input_polls && !zev_output_check_input(scene_, event); ++poll)
        zev_sleep(input_poll_interval);
}

Frame_render::~Frame_render()
{
    using namespace zevEnv_request;
    // render() resets this on its normal way out; here it also covers an exception thrown while
    // the sampler ran.
    scene_.status.held_when_timed = -1;
    zev_stop_request_clear(scene_);
    zev_note("Restore realtime settings\n");

    // An output window stays open for the next frame until it hears that none will come.
    if (outcome_ == Outcome::Failed)
        zev_rendering_done(scene_, true);

    // Only a job frame that finished and has a successor leaves the outputs open for the next one;
    // a stop, a failure or the last frame closes them.
    const bool job_goes_on = is_job() && !place_.last && outcome_ == Outcome::Finished;
    job_goes_on ? zev_output_end(scene_) : zev_output_exit(scene_);
    // The view's shader is put back first, and the exchange hands the replaced one to the exit
    // call.
    if (camera_.pixel_shader != view_pixel_shader_)
        zev_call_exit_shader(scene_, std::exchange(camera_.pixel_shader, view_pixel_shader_));

    // This overwrites all options, so the adjustments for the view have to come after it.
    options_ = view_options_;
    camera_.fov = view_fov_;
    camera_.window = view_window_;
    if (!is_job())
        zevRT_quiet_outputs(options_);
    state_.use_realtime_options();
    if (scene_.illum_api)
        scene_.illum_api->delete_photon_maps(scene_);
    if (!is_job()) {
        tell_environment(SetFinalSharpShadows, false);
        state_.use_realtime_renderer();
        scene_.illum_api->exit(scene_);
        scene_.illum_api->init(scene_);
    }

    // Comes after the options are restored, so that the shaders see the view's image size again
    // and not that of the final image.
    state_.tell_environment(&ray_, ImageSizeChanged, &scene_);
    tell_environment(SetShadowQuality, state_.environment.shadow_quality);
    tell_environment(SetSharpShadows, state_.environment.sharp_shadows);
    set_lens_samples(1);
    zev_note("Done rendering frame\n");
}

void update_objects(zevScene& scene)
{
    scene.render->setup(zevINIT_UPDATE_OBJECTS);
}

// Objects and shaders depend on the evaluated animation, so the time is set first and the objects
// are updated last.
void move_to_time(zevRT_state& state, zevRay& ray, float time)
{
    zev_animation_eval(state.scene, time);
    state.tell_environment(&ray, zevEnv_request::Refresh);
    zev_call_exit_shaders_position_dependent(state.scene);
    update_objects(state.scene);
}

bool zevRT_render_still(zevRT_state& state, zevRay& ray)
{
    const zevRT_output_settings& settings = state.output;
    // Only a job moves the scene in time for a still, passing through time 0 first as an animation
    // does; otherwise the scene is rendered as it stands.
    if (settings.render_in_background && settings.animation_set_time != 0) {
        move_to_time(state, ray, 0);
        move_to_time(state, ray, settings.animation_set_time);
    }
    const std::string title = zevRT_render_title(state.output_path, settings, -1, -1);
    // The temporary is destroyed at the end of this statement, so the view is already restored
    // when the outcome is judged.
    const Outcome outcome = Frame_render(state, ray, state.output_path, title, {}).run();

    // Stopping is one of the ordinary ends of a progressive render.
    return outcome == Outcome::Finished || (outcome == Outcome::Stopped && settings.use_realtime_renderer);
}

bool zevRT_render_animation(zevRT_state& state, zevRay& ray)
{
    const zevRT_output_settings settings = state.output;
    const int first = settings.animation_first_frame;
    const int last = settings.single_frame ? first : settings.animation_last_frame;
    const float length = settings.animation_end_time - settings.animation_begin_time;
    // The step is for the whole range, whichever frames are rendered: 0 to 2 seconds in 50 frames
    // gives 0.04, so frame 25 lies at 1 second even when rendered alone. With no frame count, all
    // frames show the begin time.
    const float step =
        settings.animation_number_of_frames > 0 ? length / float(settings.animation_number_of_frames) : 0;

    zevOptions& options = state.scene.options;
    // Set before any Frame_render exists, so each one saves it with the view's options and puts it
    // back for the next frame. The same holds for the numbering and the frame number.
    options.animation_time_step = step;

    // A job has declared its outputs once for all frames.
    const bool was_numbering = std::exchange(options.output_numbering, settings.render_in_background);
    zevRT_camera_follow_animation(state, ray);
    move_to_time(state, ray, 0);

    Outcome outcome = Outcome::Finished;
    // The 64-bit counter can step past the largest int, so a last frame of that value still ends
    // the loop. A range whose last frame precedes its first renders nothing and counts as
    // finished.
    for (int64_t next = first; next <= last && outcome == Outcome::Finished; ++next) {
        const int frame = options.frame_number = int(next);
        move_to_time(state, ray, settings.animation_begin_time + float(frame) * step);

        const std::string path =
            std::filesystem::path(settings.render_folder) / zev_format_frame_name(settings.animation_filenames, frame);
        const std::string title = zevRT_render_title(state.output_path, settings, frame, settings.animation_last_frame);
        const Place place{.animation = true, .first = frame == first, .last = frame == last};
        outcome = Frame_render(state, ray, path, zev_format_frame_name(title, frame), place).run();
    }
    options.output_numbering = was_numbering;
    move_to_time(state, ray, settings.animation_begin_time);
    return outcome == Outcome::Finished;
}

} // namespace

bool zevRT_render_image(zevRT_state& state, zevRay& ray)
{
    zev_set_render_time(state.scene, 0);
    zev_rendering_done(state.scene, false);

    bool finished = false;
    // Running out of memory becomes a plain false. By the time the handler runs, the destructor of
    // the image in progress has already restored the view.
    try {
        finished =
            state.output.animation_rendering ? zevRT_render_animation(state, ray) : zevRT_render_still(state, ray);
    } catch (const std::bad_alloc&) {
        zev_critical("Exception when rendering the image.\n");
    }
    zev_call_exit_shaders(state.scene);
    return finished;
}
