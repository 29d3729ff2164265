#pragma once

#include <string>
#include <vector>

class zevScene;

/// Image formats, by the numbers that scene files store.
enum zevRT_output_type : int {
    zevRT_OUTPUT_JPEG = 0,
    zevRT_OUTPUT_TIFF = 1,
    zevRT_OUTPUT_EXR = 2,
    zevRT_OUTPUT_TIFF_FLOAT = 3,
    zevRT_OUTPUT_PNG = 5,
};

/// The longest side of a final render, in pixels: the render dialog takes no more.
inline constexpr int zevRT_LARGEST_IMAGE_SIDE = 500000;

/// One final render: where it goes, its size and quality, its passes and frames, and who carries it out.
/// Texts are UTF-8.
struct zevRT_output_settings {
    /// The driver that shows the render in progress; empty keeps the session's.
    std::string output_driver = "qtgui";

    /// Receives the still or the frames.
    std::string render_folder;

    /// The name of the still, or of an animation's movie.
    std::string render_filename;

    /// The path of the job's scene file, for a background render or the queue.
    std::string job_filename;

    /// Each from 1 to `zevRT_LARGEST_IMAGE_SIDE`.
    int render_width = 800;
    int render_height = 600;

    /// A `zevRT_output_type`.
    int render_output_type = zevRT_OUTPUT_JPEG;
    bool render_output_alpha = false;

    int render_samples = 16;
    int render_ray_bounces = 6;

    /// -1 takes the scene's.
    int render_indirect_trace_level = -1;
    int render_anti_aliasing_level = 1;
    float render_shadow_quality = 1;
    float render_gi_quality = 1;
    float render_caustics_quality = 1;
    float render_filter_size = 1.5f;
    float render_dof_quality = 1;
    bool render_sharp_shadows = true;
    bool render_sharper_texture_filtering = false;
    bool disable_gi_cache = false;

    /// 0 for the session's number.
    int render_threads = 0;

    /// Refines like the realtime view, for `max_render_time` seconds a frame or, when that is 0, `max_frames` passes.
    bool use_realtime_renderer = false;
    float max_render_time = 0;
    int max_frames = 0;

    /// In output pixels, from the top left.
    bool region_rendering = false;
    int region_sx = -1;
    int region_sy = -1;
    int region_ex = -1;
    int region_ey = -1;

    bool render_depth = false;
    bool render_normals = false;
    bool render_clown = false;
    bool render_render_layers = false;

    /// The range of time, in seconds, is divided into `animation_number_of_frames` steps.
    bool animation_rendering = false;
    float animation_begin_time = 0;
    float animation_end_time = 1;
    int animation_number_of_frames = 10;
    int animation_first_frame = 0;

    /// Inclusive.
    int animation_last_frame = 10;

    /// An animation ends after its first frame.
    bool single_frame = false;

    /// The timeline's current time.
    float animation_set_time = 0;

    /// With one "%d" for the frame number.
    std::string animation_filenames = "frame.%d.jpg";
    float fps = 25;
    bool video_output = false;
    int video_format = 0;
    std::string video_filename = "default.mp4";

    /// Keeps the frames once the movie is made.
    bool frames_output = false;

    /// Hands the job to another process. In that process it means that the scene file declares the outputs.
    bool render_in_background = false;
    bool add_to_queue = false;

    /// Renders at once and to the session's present output path, where there is no realtime view to suspend.
    bool direct_render = false;

    /// Stores the settings and renders nothing.
    bool apply_only = false;

    /// Does not wait for the user to close the output window.
    bool no_wait = false;

    bool operator==(const zevRT_output_settings&) const = default;
};

/// False for an animation that keeps only its movie: its frames go once the movie is made, and passes beside them
/// would only be rendered to be deleted.
bool zevRT_renders_passes(const zevRT_output_settings& settings);

/// Whether `a` and `b` agree in every setting that a scene file keeps; the others (the still's name, the driver,
/// who carries a job out) may differ.
bool zevRT_same_saved_output(const zevRT_output_settings& a, const zevRT_output_settings& b);

/// The pass images that a final render writes beside the image at `path`, as the settings ask for them; the layer
/// names are those of the scene options.
std::vector<std::string> zevRT_render_pass_files(const zevScene& scene, const std::vector<std::string>& layer_names,
                                                 const zevRT_output_settings& settings, const std::string& path);
