#include "core/scene/records/scene_options.h"

namespace {

using Options = zevRT_scene_options;

bool always(const Options&)
{
    return true;
}

bool never(const Options&)
{
    return false;
}

template <auto member>
bool when_filled(const Options& options)
{
    return !(options.*member).empty();
}

template <auto member>
bool when_set(const Options& options)
{
    return options.*member != 0;
}

bool has_import_transform(const Options& options)
{
    return options.import_transform.largest_scale_factor() > 1e-10f;
}

bool has_indirect_trace_level(const Options& options)
{
    return options.indirect_trace_level >= 0;
}

constexpr zevRT_scene_key keys[] = {
    {"version", &Options::version, always},
    {"revision", &Options::revision, always},
    {"camera_above_ground", &Options::camera_above_ground, always},
    {"detailed_indirect_illumination", &Options::detailed_indirect_illumination, always},
    {"import_transform", &Options::import_transform, has_import_transform},
    {"meter_scale", &Options::meter_scale, always},
    {"animation_respect_ordering", &Options::animation_respect_ordering, always},
    {"fast_updates", &Options::fast_updates, always},
    {"zev_paths", &Options::zev_paths, always},
    {"material_mapping", &Options::material_mapping, when_filled<&Options::material_mapping>},
    {"render_layer_names", &Options::render_layer_names, when_filled<&Options::render_layer_names>},
    {"hidden", &Options::hidden, always},
    {"render_samples", &Options::render_samples, always},
    {"render_threads", &Options::render_threads, when_set<&Options::render_threads>},
    {"render_width", &Options::render_width, always},
    {"render_height", &Options::render_height, always},
    {"render_anti_aliasing_level", &Options::render_anti_aliasing_level, always},
    {"render_shadow_quality", &Options::render_shadow_quality, always},
    {"render_sharp_shadows", &Options::render_sharp_shadows, always},
    {"render_focused_caustics", &Options::render_focused_caustics, always},
    {"render_caustics_quality", &Options::render_caustics_quality, always},
    {"adjust_backplate", &Options::adjust_backplate, always},
    {"render_filter_size", &Options::render_filter_size, always},
    {"render_sharper_texture_filtering", &Options::render_sharper_texture_filtering, always},
    {"render_gi_quality", &Options::render_gi_quality, always},
    {"render_dof_quality", &Options::render_dof_quality, always},
    {"render_output_type", &Options::render_output_type, always},
    {"render_output_alpha", &Options::render_output_alpha, always},
    {"use_realtime_renderer", &Options::use_realtime_renderer, always},
    {"realtime_trace_level", &Options::realtime_trace_level, always},
    {"indirect_trace_level", &Options::indirect_trace_level, has_indirect_trace_level},
    {"max_frames", &Options::max_frames, always},
    {"max_render_time", &Options::max_render_time, always},
    {"fps", &Options::fps, always},
    {"environment_height", &Options::environment_height, always},
    {"effects", &Options::effects, always},
    {"bloom_radius", &Options::bloom_radius, always},
    {"bloom_intensity", &Options::bloom_intensity, always},
    {"vignetting_intensity", &Options::vignetting_intensity, always},
    {"keep_aspect_ratio", &Options::keep_aspect_ratio, always},
    {"ground_indirect_illumination", &Options::ground_indirect_illumination, always},
    {"hdri_data", &Options::hdri_data, when_filled<&Options::hdri_data>},
    {"vr_data", &Options::vr_data, when_filled<&Options::vr_data>},
    {"render_standalone", &Options::render_standalone, when_set<&Options::render_standalone>},
    {"lock_resolution", &Options::lock_resolution, always},
    {"render_layers", &Options::render_layers, when_filled<&Options::render_layers>},
    {"region_rendering", &Options::region_rendering, always},
    {"region_sx", &Options::region_sx, always},
    {"region_sy", &Options::region_sy, always},
    {"region_ex", &Options::region_ex, always},
    {"region_ey", &Options::region_ey, always},
    {"no_wait", &Options::no_wait, always},
    {"animation_rendering", &Options::animation_rendering, always},
    {"animation_begin_time", &Options::animation_begin_time, always},
    {"animation_end_time", &Options::animation_end_time, always},
    {"animation_set_time", &Options::animation_set_time, always},
    {"animation_number_of_frames", &Options::animation_number_of_frames, always},
    {"animation_first_frame", &Options::animation_first_frame, always},
    {"animation_last_frame", &Options::animation_last_frame, always},
    {"animation_filenames", &Options::animation_filenames, always},
    {"render_folder", &Options::render_folder, always},
    {"video_filename", &Options::video_filename, always},
    {"video_format", &Options::video_format, always},
    {"video_output", &Options::video_output, always},
    {"frames_output", &Options::frames_output, always},
    {"render_depth", &Options::render_depth, always},
    {"render_normals", &Options::render_normals, always},
    {"render_render_layers", &Options::render_render_layers, always},
    {"render_clown", &Options::render_clown, always},
    {"environment_image", &Options::environment_image, never},
    {"backplate_image", &Options::backplate_image, never},
    {"import_settings", &Options::import_settings, never},
    {"import_merge_groups", &Options::import_merge_groups, never},
    {"import_merge_objects", &Options::import_merge_objects, never},
    {"import_up_axis", &Options::import_up_axis, never},
    {"import_keep_size", &Options::import_keep_size, never},
    {"import_center", &Options::import_center, never},
    {"import_snap_to_ground", &Options::import_snap_to_ground, never},
    {"import_camera", &Options::import_camera, never},
    {"import_gamma", &Options::import_gamma, never},
    {"import_width", &Options::import_width, never},
    {"import_height", &Options::import_height, never},
};

} // namespace

std::span<const zevRT_scene_key> zevRT_scene_keys()
{
    return keys;
}
