#pragma once

#include "core/scene/records/environment_settings.h"
#include "core/scene/records/scene_options.h"
#include "core/scene/scene.h"
#include "engine_api/commands/command_queue.h"
#include "engine_api/records/output_settings.h"
#include "engine_api/records/render_paths.h"
#include "engine_api/session/material_mapping.h"

class zevProgressive_photons;
class zevRT_renderer;
struct zevRT_illumination;

/// How the realtime view is to be rendered and shown.
struct zevRT_view_settings {
    float brightness = 1;
    float gamma = 1;
    bool tint = false;
    bool alpha_channel = false;
    bool float_display = false;
    bool replace_samples = false;
    bool stereo = false;
    float eye_distance = 25;
};

/// All that the threads of one session share. It lives from `init` to `cleanup`, within the life of its scene.
///
/// The locks are taken in this order:
/// - `session_lock` keeps commands from being applied, and so the scene and the settings from changing.
/// - `scene_lock` keeps the photon tracer out of the scene.
/// - `settings_lock` is taken in addition to change a setting, so that it alone is enough to read one.
///
/// The settings hold what was asked for last; commands carry it to the scene. Render threads never read them.
class zevRT_state {
public:
    zevRT_state(zevScene& scene, LumRenderPaths& paths);
    ~zevRT_state();

    void set_version_stamp(int major, int minor, int build) { version_stamp = (major << 24) + (minor << 12) + build; }

    /// Hides the objects whose only material is among the scene options' hidden ones.
    void hide_objects_by_material();

    /// Takes over the settings of the scene that has been read.
    void bind_scene();

    /// The scene options as a file should hold them now, but for the lists that are gathered from the scene: the search
    /// path, the hidden materials and the objects' render layers.
    zevRT_scene_options options_to_save() const;

    /// Gives the core's options the values of the realtime view, but for the image size and the threads.
    void use_realtime_options();

    /// Makes "rtrt_gi" or "rtrt_fast" the scene's renderer, as the scene options say.
    void use_realtime_renderer();

    /// Raises the sides to 32 at least, as far as the aspect ratio allows.
    static void fit_resolution(int& width, int& height);

    /// The environment shader of the active camera; may be null.
    zevShader* environment_shader() const;

    /// Sends it a request; false when there is none or it has no answer.
    bool tell_environment(const zevRay* ray, zevShader_info request, void* data = nullptr) const;

    /// The same with a flag, a number, a colour, a matrix or a text, of which an empty one is sent as null.
    template <class Value>
    bool tell_environment_value(const zevRay* ray, zevShader_info request, Value value) const
    {
        if constexpr (std::is_same_v<Value, bool>)
            return tell_environment_value(ray, request, int(value));
        else if constexpr (std::is_same_v<Value, std::string>)
            return tell_environment(ray, request, value.empty() ? nullptr : value.data());
        else
            return tell_environment(ray, request, &value);
    }

    /// Hands the environment shader the settings of the scene that has been read, and takes over its own.
    void sync_environment(const zevRay& ray);
    void mirror_environment(const zevRay& ray);
    void read_environment_image_name(const zevRay& ray);

    /// Tells the backplate which display brightness and gamma to undo, unless it is to be adjusted with the picture.
    void compensate_backplate(const zevRay& ray) const;

    /// The photon tracer, which is made on first use.
    zevProgressive_photons& photon_tracer();
    bool is_tracing_photons() const;

    /// Switches the photon estimate on or off, and with `in_background` the tracer's own thread. Like all that starts
    /// or stops the tracer, it must not be called under the scene lock.
    void enable_caustics(bool on, bool in_background);

    /// With focused caustics: traces all photons of a final render at once.
    void update_caustic_maps();

    /// For a final render whose own threads trace a photon pass before each image pass.
    void prepare_caustics_for_render();
    void finish_caustic_pass();

    /// Hands the tracer back to its own thread after a final render.
    void restart_caustics();

    /// Whether the tracer's own thread has to stay out of the scene. Ask under the scene lock.
    bool suspends_photons() const { return final_render_active || paused || auto_paused; }

    /// Ends the render threads and the tracer's.
    void shutdown();

    zevScene& scene;
    LumRenderPaths& paths;
    std::string title = "Lumetra 4";
    int version_stamp = 0;
    bool batch_mode = false;

    // The settings
    zevRT_scene_options options;
    zevRT_output_settings output;
    std::string output_path; ///< of the next final image
    zevRT_view_settings view;
    zevRT_environment_settings environment;
    std::string environment_image;
    zevRT_material_mapping mapping;

    /// The environment shader of the camera "active" and of all others but viewsets.
    zevShader* shared_environment = nullptr;

    /// The renderer always exists; the methods, which belong to the scene, once the session has been set up.
    std::unique_ptr<zevRT_renderer> renderer;
    zevRT_illumination* illumination = nullptr;
    std::unique_ptr<zevProgressive_photons> photons;

    /// Whether rays take light from the photon maps. Changes only while no ray is under way.
    bool caustics_enabled = false;

    /// The executor's turns until the images that a material edit has left unused are released.
    int image_release_countdown = 0;

    zevRT_session_lock session_lock;
    std::mutex scene_lock;
    mutable std::mutex settings_lock;

    /// Notified when an edit is queued, a command is done, or one of the flags below or the renderer's phase changes.
    zevRT_signal signal;
    zevRT_command_queue commands{signal};

    std::atomic<bool> display_changed = false;
    std::atomic<bool> modified = false;
    /// Counts the edits that mark the scene modified, as they are queued or made: a count that the interface's
    /// caller can compare with the edits it knows of, which the flag, set later and by any of them, cannot give.
    std::atomic<std::uint64_t> edits_made = 0;

    /// Whether commands since the last set-up of all objects may have changed objects in ways that only such a set-up
    /// takes up; until then, moving, hiding or showing single objects cannot be taken up by themselves. Render
    /// thread.
    bool objects_unsettled = true;

    /// What has been asked for last, and what the view does.
    std::atomic<bool> pause_requested = false;
    std::atomic<bool> paused = false;

    /// The view rests because nothing has changed for a while, or there is nothing to refine.
    std::atomic<bool> auto_paused = false;

    /// A final render or a material preview has the scene to itself.
    std::atomic<bool> final_render_active = false;

    /// The files that have been asked for and are not written yet.
    std::atomic<int> pending_writes = 0;
    std::atomic<bool> write_failed = false;
};

/// 1 for a negative number of bounces, and never more than the core allows.
int zevRT_valid_trace_level(int level);

/// Keeps the core from opening a window of its own accord.
void zevRT_quiet_outputs(zevOptions& options);
