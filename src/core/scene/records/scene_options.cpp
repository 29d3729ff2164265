/*
 * Describes the scene options as a constant table. Each row ties a text key to a member of
 * `zevRT_scene_options`, a test on a whole options object and a sentence of explanation. The table
 * holds no option values: whoever walks it through `zevRT_scene_keys` brings an options object and
 * applies the row's member pointer and test to that. The tests are plain functions without state,
 * so their answer depends on nothing but the object they are given.
 */
#include "core/scene/records/scene_options.h"

namespace {

using Options = zevRT_scene_options;

// For options whose every value counts, zero and false included: a `max_frames` of 0 means no
// limit, and still gets a yes. The parameter has no name because it is not looked at; it is there
// so that the function has the same signature as the other tests and fits the same column.
bool always(const Options&)
{
    return true;
}

// Answers no even when the member has been set. The rows from "environment_image" to the end of
// the table use it, the import settings among them. Such a row is still part of the table, so code
// that goes through the rows meets its key, member and description like any other; only the test
// tells it apart.
bool never(const Options&)
{
    return false;
}

// The member is a template argument and not a function argument, so each use in the table becomes
// a separate plain function with the signature of the other tests. It works for any member whose
// type has `empty()`, and does not compile for a number. An empty `render_layers` gives no; a
// single element is enough for a yes.
template <auto member>
bool when_filled(const Options& options)
{
    return !(options.*member).empty();
}

// Made like `when_filled`, for members that compare with 0. For a flag such as
// `render_standalone`, false counts as 0. With `render_size_typed`, a typed width and height are 1
// + 2 = 3 and give a yes, and nothing typed gives a no. A negative number passes too. Use it only
// where 0 means that nothing was chosen; where 0 is a choice of its own, the row needs another
// test.
template <auto member>
bool when_set(const Options& options)
{
    return options.*member != 0;
}

// Looks at the scale alone, since a transform that scales everything to nothing cannot describe an
// import. A largest factor of 0 gives no, and so does one of 1e-12, because the limit is slightly
// above zero to take in rounding residue. A factor of 1 passes, whether or not the model was
// moved. A NaN fails the comparison and gives no.
bool has_import_transform(const Options& options)
{
    return options.import_transform.largest_scale_factor() > 1e-10f;
}

// Here 0 is a real level, no bounces, and negative values stand for the default, so `when_set`
// would be wrong in both directions: it would turn down 0 and accept -1. This test gives yes for 0
// and 4, and no for -1.
bool has_indirect_trace_level(const Options& options)
{
    return options.indirect_trace_level >= 0;
}

// Columns: key, member, test, description. The key is a text of its own, so renaming a member
// leaves it as it was. Nothing here checks that keys are unique. Keep the order of the rows: some
// descriptions lean on the row before, such as "It stops after this many seconds" and "Where it
// ends", and "import_settings" speaks of "the keys below". For a new row, pick the test by what
// zero or empty means: `always` if it is a value like any other, `when_set` or `when_filled` if it
// means that there is nothing to tell.
constexpr zevRT_scene_key keys[] = {
    {"version", &Options::version, always, "The version of the settings block"},
    {"revision", &Options::revision, always, "Counts the saves of the scene"},
    {"camera_above_ground", &Options::camera_above_ground, always, "The camera is kept above the ground"},
    {"detailed_indirect_illumination", &Options::detailed_indirect_illumination, always,
     "The realtime view traces indirect light in more detail"},
    {"import_transform", &Options::import_transform, has_import_transform,
     "What the import did to the model: it moved and scaled it by this"},
    {"meter_scale", &Options::meter_scale, always, "Scene units in a metre; 0 when unknown"},
    {"animation_respect_ordering", &Options::animation_respect_ordering, always,
     "An item's animations act by their \"order\", the highest first"},
    {"fast_updates", &Options::fast_updates, always,
     "The realtime view answers an edit at once with a coarser picture"},
    {"zev_paths", &Options::zev_paths, always, "Folders in which the scene's files are looked for"},
    {"material_mapping", &Options::material_mapping, when_filled<&Options::material_mapping>,
     "Pairs of a material's name in the imported file and its name in the scene"},
    {"render_layer_names", &Options::render_layer_names, when_filled<&Options::render_layer_names>,
     "The names of the render layers"},
    {"hidden", &Options::hidden, always, "The materials whose objects are hidden"},
    {"render_samples", &Options::render_samples, always, "Samples for each pixel of the final render"},
    {"render_threads", &Options::render_threads, when_set<&Options::render_threads>,
     "Threads of the final render; 0 is one for each core"},
    {"render_width", &Options::render_width, always, "Width of the final render, in pixels"},
    {"render_height", &Options::render_height, always, "Height of the final render, in pixels"},
    {"render_size_typed", &Options::render_size_typed, when_set<&Options::render_size_typed>,
     "The sides of the render sizes that the user typed: 1 the width, 2 the height, 4 and 8 those of the VR set"},
    {"render_anti_aliasing_level", &Options::render_anti_aliasing_level, always, "Level of anti-aliasing, 1 to 8"},
    {"render_shadow_quality", &Options::render_shadow_quality, always, "Factor for the shadow rays"},
    {"render_sharp_shadows", &Options::render_sharp_shadows, always, "The model shadows itself sharply"},
    {"render_focused_caustics", &Options::render_focused_caustics, always,
     "Glass and mirrors focus light onto matte surfaces"},
    {"render_caustics_quality", &Options::render_caustics_quality, always, "Factor for the photons of the caustics"},
    {"adjust_backplate", &Options::adjust_backplate, always, "The backplate's brightness is adjusted to the display"},
    {"render_filter_size", &Options::render_filter_size, always, "Width of the pixel filter, in pixels"},
    {"render_sharper_texture_filtering", &Options::render_sharper_texture_filtering, always,
     "Textures are filtered less"},
    {"render_gi_quality", &Options::render_gi_quality, always, "Factor for the rays of the global illumination"},
    {"render_dof_quality", &Options::render_dof_quality, always, "Factor for the rays of the depth of field"},
    {"render_output_type", &Options::render_output_type, always, "The format of the picture's file"},
    {"render_output_alpha", &Options::render_output_alpha, always, "The picture keeps an alpha channel"},
    {"use_realtime_renderer", &Options::use_realtime_renderer, always,
     "The final render is made by the progressive renderer"},
    {"realtime_trace_level", &Options::realtime_trace_level, always, "Bounces of a ray in the realtime view"},
    {"indirect_trace_level", &Options::indirect_trace_level, has_indirect_trace_level,
     "Bounces of indirect light; negative is each renderer's own default"},
    {"max_frames", &Options::max_frames, always, "The progressive render stops after this many passes; 0 is no limit"},
    {"max_render_time", &Options::max_render_time, always, "It stops after this many seconds; 0 is no limit"},
    {"fps", &Options::fps, always, "Frames in a second of the movie"},
    {"environment_height", &Options::environment_height, always,
     "Height of the environment's centre, as a share of its radius"},
    {"effects", &Options::effects, always, "Bloom and vignetting are on"},
    {"bloom_radius", &Options::bloom_radius, always, "Reach of the glow, in pixels"},
    {"bloom_intensity", &Options::bloom_intensity, always, "Strength of the glow"},
    {"vignetting_intensity", &Options::vignetting_intensity, always, "How much the corners are darkened"},
    {"keep_aspect_ratio", &Options::keep_aspect_ratio, always, "The render keeps the view's shape"},
    {"ground_indirect_illumination", &Options::ground_indirect_illumination, always,
     "Light passes between ground and model"},
    {"hdri_data", &Options::hdri_data, when_filled<&Options::hdri_data>, "The document of the environment editor"},
    {"vr_data", &Options::vr_data, when_filled<&Options::vr_data>, "The document of the VR wizard"},
    {"render_standalone", &Options::render_standalone, when_set<&Options::render_standalone>,
     "The file is a job that declares its own outputs"},
    {"lock_resolution", &Options::lock_resolution, always, "The view keeps the resolution of the final render"},
    {"render_layers", &Options::render_layers, when_filled<&Options::render_layers>,
     "Pairs of an object's identifier and its layer"},
    {"region_rendering", &Options::region_rendering, always, "Only the region is rendered"},
    {"region_sx", &Options::region_sx, always, "Left edge of the region, in pixels"},
    {"region_sy", &Options::region_sy, always, "Top edge of the region"},
    {"region_ex", &Options::region_ex, always, "Right edge of the region"},
    {"region_ey", &Options::region_ey, always, "Bottom edge of the region"},
    {"no_wait", &Options::no_wait, always, "The render ends without waiting for the user"},
    {"animation_rendering", &Options::animation_rendering, always, "The render is a movie"},
    {"animation_begin_time", &Options::animation_begin_time, always, "Where the movie begins, in seconds"},
    {"animation_end_time", &Options::animation_end_time, always, "Where it ends, in seconds"},
    {"animation_set_time", &Options::animation_set_time, always, "The time of the scene as it was saved"},
    {"animation_number_of_frames", &Options::animation_number_of_frames, always, "Frames of the movie"},
    {"animation_first_frame", &Options::animation_first_frame, always, "The first frame to render"},
    {"animation_last_frame", &Options::animation_last_frame, always, "The last frame to render"},
    {"animation_filenames", &Options::animation_filenames, always,
     "Names of the frames' files, with %d for the number"},
    {"render_folder", &Options::render_folder, always, "Where the render's files go"},
    {"video_filename", &Options::video_filename, always, "The movie's file"},
    {"video_format", &Options::video_format, always, "The movie's format"},
    {"video_output", &Options::video_output, always, "The frames are made into a movie"},
    {"frames_output", &Options::frames_output, always, "The frames are kept as pictures"},
    {"render_depth", &Options::render_depth, always, "A depth pass is written too"},
    {"render_normals", &Options::render_normals, always, "A normal pass is written too"},
    {"render_render_layers", &Options::render_render_layers, always, "A pass for each render layer is written too"},
    {"render_clown", &Options::render_clown, always, "A pass of flat material colours is written too"},
    {"environment_image", &Options::environment_image, never, "An image that replaces that of the environment shader"},
    {"backplate_image", &Options::backplate_image, never, "An image that replaces its backplate"},
    {"import_settings", &Options::import_settings, never,
     "The file says how it wishes to be imported; without it the keys below count for nothing"},
    {"import_merge_groups", &Options::import_merge_groups, never, "The import merges groups"},
    {"import_merge_objects", &Options::import_merge_objects, never, "The import merges objects"},
    {"import_up_axis", &Options::import_up_axis, never, "The model's up axis: 0 X, 1 Y, 2 Z"},
    {"import_keep_size", &Options::import_keep_size, never, "The import keeps the model's size"},
    {"import_center", &Options::import_center, never, "The import centres the model"},
    {"import_snap_to_ground", &Options::import_snap_to_ground, never, "The import sets the model on the ground"},
    {"import_camera", &Options::import_camera, never, "The camera to look through after the import"},
    {"import_gamma", &Options::import_gamma, never, "The display gamma after the import"},
    {"import_width", &Options::import_width, never, "Width of the view after the import"},
    {"import_height", &Options::import_height, never, "Height of the view after the import"},
};

} // namespace

// Gives a view of the table itself, not a copy. The table lives as long as the program, so the
// span and pointers to its rows may be kept. The length comes from the array, so a new row is
// included without a count to update, and callers see the rows in the order written above.
std::span<const zevRT_scene_key> zevRT_scene_keys()
{
    return keys;
}
