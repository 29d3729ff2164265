#pragma once

#include "core/scene/math/matrix.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

/// The settings that travel with a scene, in the settings block of its file. A member bears the name of its key.
/// The session owns the record; the settings module finds it in the scene's repository and fills it while a file is
/// read.
struct zevRT_scene_options {
    static constexpr const char* repository_key = "zevRT_opt";
    static constexpr const char* module_name = "zevrtopt.so";

    int version = 0;
    int revision = 1;
    bool camera_above_ground = true;
    bool keep_aspect_ratio = true;
    bool lock_resolution = false;
    bool animation_respect_ordering = false;

    /// All zero until something has been imported.
    zevMatrix import_transform{{}};

    /// Scene units in a metre; 0 when unknown.
    float meter_scale = 0;

    std::vector<std::string> zev_paths;

    /// Pairs of a material's name in an imported file and its name in the scene.
    std::vector<std::string> material_mapping;

    /// The materials whose objects are hidden.
    std::vector<std::string> hidden;
    std::vector<std::string> render_layer_names;

    /// Pairs of an object's identifier and its layer.
    std::vector<int> render_layers;

    /// The documents of the environment editor and the VR wizard.
    std::string hdri_data;
    std::string vr_data;

    // The realtime view.
    bool fast_updates = true;
    bool detailed_indirect_illumination = false;
    bool ground_indirect_illumination = false;
    bool render_focused_caustics = false;
    float render_caustics_quality = 1;
    int realtime_trace_level = 6;

    /// Negative: each renderer's own default.
    int indirect_trace_level = -1;
    bool adjust_backplate = true;
    float environment_height = 0;

    /// Images that replace those of the environment shader at set-up.
    std::string environment_image;
    std::string backplate_image;

    bool effects = false;
    float bloom_radius = 4;
    float bloom_intensity = 0.5f;
    float vignetting_intensity = 0;

    // The final render, as it stood in the file. The session works on its output settings.
    int render_samples = 16;
    int render_threads = 0;
    int render_width = 0;
    int render_height = 0;
    int render_size_typed = 0;
    float render_anti_aliasing_level = 1;
    float render_shadow_quality = 1;
    bool render_sharp_shadows = true;
    float render_filter_size = 1.5f;
    bool render_sharper_texture_filtering = false;
    float render_gi_quality = 1;
    float render_dof_quality = 1;
    int render_output_type = 0;
    int render_output_alpha = 0;
    bool use_realtime_renderer = false;
    int max_frames = 0;
    float max_render_time = 0;
    float fps = 25;

    /// The file is a job that declares its own outputs.
    bool render_standalone = false;
    bool region_rendering = false;
    int region_sx = -1;
    int region_sy = -1;
    int region_ex = -1;
    int region_ey = -1;
    bool no_wait = false;
    bool animation_rendering = false;
    float animation_begin_time = 0;
    float animation_end_time = 1;
    float animation_set_time = 0;
    int animation_number_of_frames = 10;
    int animation_first_frame = 0;
    int animation_last_frame = 10;
    std::string animation_filenames = "frame.%d.jpg";
    std::string render_folder;
    std::string video_filename = "default.mp4";
    int video_format = 0;
    bool video_output = false;
    bool frames_output = false;
    bool render_depth = false;
    bool render_normals = false;
    bool render_render_layers = false;
    bool render_clown = false;

    // How a file wishes to be imported. The other values count only when `import_settings` is on.
    bool import_settings = false;
    bool import_merge_groups = false;
    bool import_merge_objects = true;
    int import_up_axis = 1;
    bool import_keep_size = false;
    bool import_center = true;
    bool import_snap_to_ground = true;

    /// The camera to look through, the display gamma and the view's size after the import, where given.
    std::string import_camera;
    float import_gamma = 0;
    int import_width = -1;
    int import_height = -1;
};

/// One key of the settings block. The type of its member is its type in the file.
struct zevRT_scene_key {
    template <class... Types>
    using MemberOf = std::variant<Types zevRT_scene_options::*...>;
    using Member = MemberOf<bool, int, float, std::string, zevMatrix, std::vector<int>, std::vector<std::string>>;

    const char* name;
    Member member;

    /// Whether a saved scene with these options carries the key.
    bool (*is_written)(const zevRT_scene_options& options);

    /// What the key means, for the reference of the scene language.
    const char* help = nullptr;
};

/// Every key, in the order in which they are written.
std::span<const zevRT_scene_key> zevRT_scene_keys();
