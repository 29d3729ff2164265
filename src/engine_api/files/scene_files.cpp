/*
 * Writes the session's scene as a scene file, in one form for keeping and in another as a job to
 * be rendered. Header, settings, view options and cameras come before the hierarchy; a job adds
 * its picture and its render options after it. The settings and the hierarchy get their material
 * names from the same hierarchy writer, so a hidden material is listed under the name that the
 * file gives it. A job is written while the live camera has the render's lens samples, and is then
 * passed to a new process or to the queue.
 */
#include "engine_api/files/scene_files.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/icon.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/installer.h"
#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "engine_api/files/hierarchy_writer.h"
#include "engine_api/files/render_process.h"
#include "engine_api/files/statements.h"
#include "engine_api/render/outputs.h"
#include "engine_api/session/cameras.h"
#include "engine_api/session/state.h"

#include <ctime>
#include <filesystem>
#include <ranges>

namespace {

/// The name under which a job defines its environment.
constexpr const char* job_environment = "environment_shader";

// For single values. A vector also fits this template, but the overload below is more specialised
// and wins, so write_settings can call one name for members of either kind.
template <class Value>
void write_setting(zevScene_api& writer, const char* key, const Value& value)
{
    writer.parameter(key, value);
}

// An int is passed by its address, any other element as a C string, so a new element type needs a
// c_str() or a branch of its own.
template <class Element>
void write_setting(zevScene_api& writer, const char* key, const std::vector<Element>& values)
{
    writer.begin_array(key);
    for (const Element& value : values) {
        if constexpr (std::is_same_v<Element, int>)
            writer.array_append(zevINT, &value);
        else
            writer.array_append(zevSTRING, value.c_str());
    }
    writer.end_array();
}

/// The scene's own folders, those of the core's search path and the current one, each once.
std::vector<std::string> search_folders(std::vector<std::string> folders)
{
    // The folders passed in stay at the front, ahead of the core's and the current one. The core's
    // list ends at the first null.
    for (int index = 0; const char* folder = zev_get_path(index); ++index)
        folders.push_back(folder);
    std::error_code error;
    if (const std::string current = std::filesystem::current_path(error); !error)
        folders.push_back(current);

    // Folders are compared with a slash at the end, so "/a" and "/a/" count as one. The first
    // spelling and the order are kept.
    std::unordered_set<std::string> seen;
    std::vector<std::string> distinct;
    for (const std::string& folder : folders)
        if (seen.insert(folder.ends_with('/') ? folder : folder + '/').second)
            distinct.push_back(folder);
    return distinct;
}

// Compares the text, not the pointers. A camera without a name matches nothing.
bool is_named(const zevCamera& camera, std::string_view name)
{
    return camera.name && camera.name == name;
}

std::string current_time_text()
{
    const std::time_t now = std::time(nullptr);
    // ctime_r needs room for 26 characters, and its text ends in a line break. The fallback
    // therefore is a line break too, and write_header adds none after the time.
    char text[26];
    return ctime_r(&now, text) ? text : "\n";
}

/// Writes the session's scene either for keeping, or as a job that says how and to where it is rendered.
class Scene_file {
public:
    enum Form { Standard, Job };

    Scene_file(zevRT_state& state, zevScene_api& writer, Form form)
        : state_(state), writer_(writer), is_job_(form == Job)
    {
    }

    void write();

private:
    void write_header();
    void write_settings();
    std::vector<std::string> hidden_materials();
    void write_view_options();
    void write_cameras();
    const zevCamera* job_camera() const;
    void write_job_camera(const zevCamera& camera);
    void begin_camera(const zevCamera& camera, const char* name, uint32_t flags);
    void write_camera_shader(const char* slot, const zevShader* shader);
    void write_job_image();
    void write_job_options();

    // The members below are set up in this order, and the later ones use the earlier: scene_ and
    // output_ need state_, and hierarchy_ needs all of the others.
    zevRT_state& state_;
    zevScene_api& writer_;
    const bool is_job_;
    zevScene& scene_ = state_.scene;
    const zevRT_output_settings& output_ = state_.output;
    // Hidden instances are left out only of a job that renders no animation.
    zevRT_hierarchy_writer hierarchy_{scene_, writer_, !is_job_ || output_.animation_rendering};
};

void Scene_file::write()
{
    write_header();
    write_settings();
    write_view_options();
    // A job has at most one camera. If job_camera finds none, the rest is still written.
    if (!is_job_)
        write_cameras();
    else if (const zevCamera* camera = job_camera())
        write_job_camera(*camera);
    hierarchy_.write();

    if (is_job_) {
        write_job_image();
        write_job_options();
        writer_.comment("\n// End Lumetra\n");
    }
}

void Scene_file::write_header()
{
    writer_.comment("//---orvane:vor:%d---\n", is_job_ ? 4 : 6);
    writer_.comment("// Lumetra Scene File - %s\n", state_.title.c_str());
    if (!is_job_)
        writer_.comment("// Created %s", current_time_text().c_str());
    writer_.comment("\n");
    if (const zevIcon* icon = zev_icon_get(scene_); icon && icon->count > 0)
        writer_.icon(icon->bytes());
    writer_.set_api_flags(zevAPI_WRITE_SCENE_FILE);
}

void Scene_file::write_settings()
{
    // A local copy, so what is changed for the file, above all for a job, does not reach the
    // session.
    zevRT_scene_options options = state_.options_to_save();
    options.zev_paths = search_folders(options.zev_paths);
    options.hidden = hidden_materials();
    options.render_layers.clear();
    // The pairs are laid out flat: object 7 on layer 2 and object 9 on layer 1 become 7, 2, 9, 1.
    for (const auto& [object_id, layer] : zev_object_render_layers_get(scene_))
        options.render_layers.insert(options.render_layers.end(), {object_id, layer});
    if (is_job_) {
        options.render_standalone = true;
        options.indirect_trace_level = output_.render_indirect_trace_level;
        // A range that ends where it begins holds one frame.
        if (output_.single_frame)
            options.animation_last_frame = options.animation_first_frame;
    }

    writer_.begin_load(zevRT_scene_options::module_name);
    // Each key holds a pointer to one member of the options, and the visit picks the write_setting
    // that suits its type. Changes to options must therefore be made before this loop.
    for (const zevRT_scene_key& key : zevRT_scene_keys())
        if (key.is_written(options))
            std::visit([&](auto member) { write_setting(writer_, key.name, options.*member); }, key.member);
    writer_.end_load();

    if (is_job_ && scene_.options.multi_host) {
        writer_.begin_load("zevmultihost.so");
        writer_.parameter("autohost", true);
        writer_.end_load();
    }
}

std::vector<std::string> Scene_file::hidden_materials()
{
    std::vector<std::string> names;
    // A material used by several objects is listed once for each of them. The name comes from
    // hierarchy_ and not from the material, because a namesake of an earlier one goes by a
    // numbered name in the file.
    for (zevObject* object : scene_.renderable_objects)
        for (const zevMaterial* material : object->materials_get())
            if (material && material->name && material->has(zevMaterial::Hidden) &&
                !material->has(zevMaterial::Removed))
                names.push_back(hierarchy_.name_of(*material));
    return names;
}

// Both forms have these blocks, with the size and sampling of the view. In a job, write_job_image
// and write_job_options later give most of the same parameters again, with the values of the
// render.
void Scene_file::write_view_options()
{
    const zevOptions& options = scene_.options;
    writer_.begin_image();
    writer_.parameter("width", options.width);
    writer_.parameter("height", options.height);
    writer_.parameter("samples", options.samples);
    writer_.parameter("feature size", options.feature_size);
    writer_.parameter("gain", state_.view.brightness);
    writer_.parameter("gamma", state_.view.gamma);
    writer_.parameter("block size", zevRT_block_size(options.width, options.height));
    writer_.end_image();

    writer_.begin_options();
    writer_.parameter("trace level", zevRT_valid_trace_level(output_.render_ray_bounces));
    writer_.parameter("texture scale", options.texture_scale);
    writer_.end_options();
}

void Scene_file::write_cameras()
{
    std::vector<const zevCamera*> cameras;
    bool view_is_locked = false;
    for (const zevCamera& camera : zev_linked(scene_.cameras)) {
        // Gathered before the filter below, so the lock also counts if the camera in use is itself
        // not saved.
        view_is_locked |= camera.has(LumCameraRecord::Locked) && camera.has(zevRT_CAMERA_IN_USE);
        // An existing camera with the saved name is left out because the active one is written
        // under that name; with both, the file would define it twice.
        if (!camera.has(zevCamera::NotSaved) && !is_named(camera, "default") && !is_named(camera, zevRT_SAVED_CAMERA))
            cameras.push_back(&camera);
    }

    // A reader puts each camera in front of those before it, so the stored ones are written from the back.
    const bool begins_with_view = !cameras.empty() && is_named(*cameras.front(), zevRT_ACTIVE_CAMERA);
    // The bool counts as 0 or 1, so a view at the front keeps its place: view, A, B, C becomes
    // view, C, B, A.
    std::reverse(cameras.begin() + begins_with_view, cameras.end());

    for (const zevCamera* camera : cameras) {
        const bool is_view = is_named(*camera, zevRT_ACTIVE_CAMERA);
        // The lock of the camera in use is noted on the view's entry. A stored camera has just its
        // own flags.
        const uint32_t lock = is_view && view_is_locked ? uint32_t(LumCameraRecord::Locked) : 0;
        begin_camera(*camera, is_view ? zevRT_SAVED_CAMERA : camera->name, camera->flags | lock);
        write_camera_shader("lens", camera->lens);
        write_camera_shader("pixel", camera->pixel_shader);
        write_camera_shader("reflection map", camera->reflection_map);
        writer_.transform(camera->transform, false);
        if (!is_view)
            zevRT_write_animations(writer_, camera->animations);
        writer_.end_camera();
    }
}

/// The view's, except that an animation is seen through the camera in use when an animation of its own moves it.
const zevCamera* Scene_file::job_camera() const
{
    // Starts with the head of the list. The loop does not stop at a match, so the last camera in
    // use with a running animation is taken.
    const zevCamera* chosen = scene_.cameras;
    bool is_vr = false;
    for (const zevCamera& camera : zev_linked(scene_.cameras))
        if (output_.animation_rendering && camera.has(zevRT_CAMERA_IN_USE) &&
            zev_animations_running(camera.animations)) {
            chosen = &camera;
            is_vr |= camera.animations->animation->installer().get_name() == std::string_view("vr_camera");
        }
    // If the animation is a "vr_camera", the choice goes back to the active camera, provided there
    // is one.
    if (const zevCamera* view = zev_camera_get(scene_, zevRT_ACTIVE_CAMERA); view && is_vr)
        chosen = view;

    // Cameras that are not to be saved are passed over down the list. The result is null if none
    // is left.
    while (chosen && chosen->has(zevCamera::NotSaved))
        chosen = chosen->next;
    return chosen;
}

void Scene_file::write_job_camera(const zevCamera& camera)
{
    // The list cannot be empty here, since the camera given was itself found in it.
    const zevCamera& view = *scene_.cameras;
    // The view's reflection map goes before the camera's, unless the camera is marked as having
    // its own or the view has none. The result can still be null.
    const zevShader* environment =
        camera.has(zevCamera::OwnEnvironment) || !view.reflection_map ? camera.reflection_map : view.reflection_map;
    // Defined ahead of the camera block, which then refers to it by name.
    zevRT_write_shader(writer_, environment, job_environment);

    // The job's picture has its own size and none of the view's, so its camera already holds what the view shows.
    zevCamera framed = camera;
    // Only the copy is fitted from the view's size to that of the render. Name, flags, transform
    // and animations are still taken from the camera itself.
    zevRT_camera_fit_view(framed, scene_.options.width, scene_.options.height, output_.render_width,
                          output_.render_height);
    begin_camera(framed, camera.name, camera.flags);
    write_camera_shader("lens", view.lens ? view.lens : camera.lens);
    // The slot is written only if there is a shader to put in it.
    if (const zevShader_handle passes = zevRT_render_pixel_buffer(scene_, writer_, output_))
        writer_.parameter("pixel", passes);
    if (environment)
        writer_.parameter("reflection map", job_environment);
    writer_.transform(camera.transform, false);
    zevRT_write_animations(writer_, camera.animations);
    writer_.end_camera();
}

// Leaves the camera block open, so that the caller can add shaders, transform and animations. Each
// call needs its end_camera.
void Scene_file::begin_camera(const zevCamera& camera, const char* name, uint32_t flags)
{
    writer_.begin_camera(name);
    if (camera.orthographic) {
        writer_.parameter("projection", "orthographic");
        // The window is handed over by address as four floats, so it must go on being four floats
        // in a row.
        writer_.parameter("window", zevFLOAT4, &camera.window);
    }
    writer_.parameter("position", camera.position);
    writer_.parameter("direction", camera.direction);
    writer_.parameter("up", camera.up);

    const auto [left, right, bottom, top] = camera.fov;
    // The camera keeps its half angles as left, right, bottom, top, but the file wants left, top,
    // right, bottom. If all four are equal, one full angle is enough: four times 20 is written as
    // 40.
    if (const float half_angles[] = {left, top, right, bottom}; std::ranges::count(half_angles, left) < 4)
        writer_.parameter("fov", zevFLOAT4, half_angles);
    else
        writer_.parameter("fov", 2 * left);
    // Left out when near is 0 and far is what a new camera has.
    if (const float range[] = {camera.near, camera.far}; camera.near != 0 || camera.far != zevCamera().far)
        writer_.parameter("clipping", zevFLOAT2, range);
    if (flags != 0)
        writer_.parameter("flags", int(flags));
    if (camera.has_pivot)
        writer_.parameter("pivot", camera.pivot);
}

void Scene_file::write_camera_shader(const char* slot, const zevShader* shader)
{
    if (shader)
        writer_.parameter(slot, zevRT_write_shader(writer_, shader));
}

void Scene_file::write_job_image()
{
    writer_.begin_image();
    writer_.parameter("width", output_.render_width);
    writer_.parameter("height", output_.render_height);
    if (output_.region_rendering) {
        const int32_t corners[] = {output_.region_sx, output_.region_sy, output_.region_ex, output_.region_ey};
        writer_.parameter("region", zevINT4, corners);
    }
    writer_.parameter("samples", output_.render_samples);
    // Level 0 gives 2, level 1 gives 1 and level 3 gives 0.5. A negative level counts as 0, which
    // keeps the divisor at 1 or more.
    writer_.parameter("feature size", 2 / (float(std::max(0, output_.render_anti_aliasing_level)) + 1));
    writer_.parameter("gain", state_.view.brightness);
    writer_.parameter("gamma", state_.view.gamma);
    writer_.parameter("filter", "gauss");
    writer_.parameter("filter width", output_.render_filter_size);
    writer_.parameter("jitter", 0.5f);
    writer_.parameter("contrast", zevColor(0.01f));
    writer_.parameter("default graphics", false);
    writer_.parameter("default pic", false);

    const std::string& path = state_.output_path;
    // Without an output format no effects or file outputs are written, and only the "qtgui" output
    // below remains.
    if (zevRT_output_format(output_)) {
        zevRT_render_effects_output(writer_, state_, path);
        zevRT_render_file_outputs(writer_, state_, path);
    }
    const std::string title = output_.animation_rendering
                                  ? zevRT_render_title(path, output_, 0, output_.animation_last_frame)
                                  : zevRT_render_title(path, output_, -1, -1);
    writer_.begin_output(title.c_str(), "qtgui", "rgb");
    writer_.end_output();
    writer_.end_image();
}

void Scene_file::write_job_options()
{
    // Precision and complexity grow with the root of the quality while the feature size shrinks:
    // quality 1 gives 1, 1 and 3, quality 4 gives 2, 2 and 1.5. The quality has to be above 0
    // because of the division.
    const float precision = std::sqrt(zevRT_gi_quality(output_));
    writer_.begin_options();
    writer_.parameter("ambient", true);
    writer_.parameter("ambient precision", precision);
    writer_.parameter("ambient complexity", precision);
    writer_.parameter("ambient feature size", 3 / precision);
    writer_.parameter("ambient trace level", 2);
    writer_.parameter("texture scale", scene_.options.texture_scale);
    writer_.parameter("trace level", zevRT_valid_trace_level(output_.render_ray_bounces));
    writer_.parameter("texture filter", zevRT_texture_filter(output_));
    writer_.end_options();
}

// The Scene_file lives for this one write, and with it the names that its hierarchy writer has
// given out.
zevRT_write_result write_file(zevRT_state& state, const std::string& path, Scene_file::Form form)
{
    return zevRT_write_statements(path, [&](zevScene_api& writer) { Scene_file(state, writer, form).write(); });
}

} // namespace

bool zevRT_write_scene_file(zevRT_state& state, const std::string& path)
{
    const zevRT_write_result result = write_file(state, path, Scene_file::Standard);
    // Only a file that could not be opened is reported here; any other failure just gives false.
    if (result == zevRT_write_result::NotOpened)
        zev_critical("Cannot open \"%s\"\n", path.c_str());
    return result == zevRT_write_result::Written;
}

bool zevRT_write_temporary_scene(zevRT_state& state, const std::string& path, bool background)
{
    zevCamera& view = *zev_camera_get(state.scene);
    // Set on the live camera, because the writer takes the lens from the scene. The samples go
    // back to 1 straight after the write and ahead of every return, so a failed job does not leave
    // the view with those of the render.
    zevRT_camera_set_lens_samples(view, zevRT_lens_samples(state.output));
    const zevRT_write_result result = write_file(state, path, Scene_file::Job);
    zevRT_camera_set_lens_samples(view, 1);

    if (result == zevRT_write_result::NotOpened)
        zev_critical("Cannot open temporary file \"%s\"\n", path.c_str());
    if (result != zevRT_write_result::Written)
        return false;
    // Reached only with a fully written file. False can therefore also mean that the file exists
    // but could not be handed on.
    return background ? zevRT_start_render_process(state.paths, path) : zevRT_append_to_queue_file(state.paths, path);
}
