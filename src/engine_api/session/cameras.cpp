/*
 * Keeps the view on one camera, the one named by zevRT_ACTIVE_CAMERA, into which any other camera
 * is copied when it is to be looked through. That camera always shows the session's shared
 * environment shader; a camera with an environment of its own, a viewset, has it copied into the
 * shared shader first. Records carry a camera out to the caller and back, and depth of field lives
 * in a lens shader that is read and set by requests. zevRT_camera_first has to run before the
 * others that rely on the shared shader, as it chooses it.
 */
#include "engine_api/session/cameras.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/platform/linked_range.h"
#include "core/scenelang/scene_api.h"
#include "engine_api/session/state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* lens_class = "rtrt_dof_effect";
constexpr float metres_per_millimetre = 0.001f;

/// Copies all but the name, the place in the list and the lens, of which the target keeps an instance of its own.
void copy_camera(zevScene& scene, const zevCamera& source, zevCamera& target)
{
    // Changes are gathered in a copy and assigned at once, so the target's name, link and lens can
    // still be read while the copy is built. Keeping the link is what leaves the camera list
    // intact.
    zevCamera copy = source;
    copy.name = target.name;
    copy.next = target.next;
    copy.lens = zevRT_camera_build_dof(scene, target.lens, zevRT_camera_read_dof(source));
    target = copy;
}

zevCamera* new_camera(zevScene& scene, const char* name)
{
    auto* camera = new zevCamera;
    camera->name = zev_string_dup(scene, name);
    return camera;
}

// True when the camera has an environment shader of its own that differs from the shared one.
// Without a shared shader there is nothing to copy to or from, so no camera counts as a viewset.
bool is_viewset(const zevRT_state& state, const zevCamera& camera)
{
    return camera.has(zevCamera::OwnEnvironment) && camera.reflection_map && state.shared_environment &&
           camera.reflection_map != state.shared_environment;
}

void look_through(zevRT_state& state, const zevCamera& camera)
{
    zevScene& scene = state.scene;
    zevCamera* active = zev_camera_get(scene, zevRT_ACTIVE_CAMERA);
    if (!active) {
        active = new_camera(scene, zevRT_ACTIVE_CAMERA);
        zev_camera_add(scene, active, false);
    }
    // When the active camera itself was passed, it already holds the values and only the settings
    // below are renewed.
    if (active != &camera)
        copy_camera(scene, camera, *active);
    // Must follow the copy, which brings along the source's own shader. The view would otherwise
    // leave the shared one.
    active->reflection_map = state.shared_environment;
    // A lock on the source camera protects that camera, and does not pass to the view.
    active->set(LumCameraRecord::Locked, false);
    zev_camera_use(scene, zevRT_ACTIVE_CAMERA);
    zev_render_update(scene);
}

float half_width_at_unit_distance(float field_of_view)
{
    return std::tan(zev_radians(field_of_view / 2));
}

} // namespace

void zevRT_camera_first(zevRT_state& state, const zevRay& ray)
{
    zevScene& scene = state.scene;
    // The camera saved with the view is preferred; without one, the scene's current camera is
    // taken.
    const bool was_saved = zev_camera_use(scene, zevRT_SAVED_CAMERA);
    zevCamera* camera = zev_camera_get(scene);
    if (!camera) {
        zev_critical("No active camera?\n");
        return;
    }

    // The shared shader is overwritten by every viewset that is used, so it must not be the shader of one.
    state.shared_environment = camera->reflection_map;
    // The clone keeps the viewset's own shader apart from the one that later viewsets are copied
    // into.
    if (!was_saved && camera->reflection_map && camera->has(zevCamera::OwnEnvironment))
        state.shared_environment = zev_shader_clone(scene, camera->reflection_map);
    zevRT_camera_set_active(state, ray, *camera);
}

void zevRT_camera_set_active(zevRT_state& state, const zevRay& ray, zevCamera& camera)
{
    // Fills the shared shader before the view is updated, so the update already sees the new
    // environment.
    if (is_viewset(state, camera))
        zevRT_camera_copy_environment(state.scene, ray, *camera.reflection_map, *state.shared_environment);
    look_through(state, camera);
}

void zevRT_camera_use(zevRT_state& state, const zevRay& ray, const std::string& name)
{
    zevCamera* camera = zev_camera_get(state.scene, name.empty() ? nullptr : name.c_str());
    if (!camera) {
        zev_warning("Camera \"%s\" does not exist\n", name.empty() ? "(default)" : name.c_str());
        return;
    }
    if (camera->reflection_map && camera->reflection_map != state.environment_shader())
        zev_call_exit_shader(state.scene, camera->reflection_map);
    zevRT_camera_set_active(state, ray, *camera);
}

// Switches the view to the first camera behind it in the list that is in use, saved and has
// running animations. While the view's own animations run, nothing changes.
void zevRT_camera_follow_animation(zevRT_state& state, const zevRay& ray)
{
    zevScene& scene = state.scene;
    zevCamera* view = zev_camera_get(scene);
    if (!view || zev_animations_running(view->animations))
        return;
    for (zevCamera& camera : zev_linked(view->next)) {
        if (!camera.has(zevRT_CAMERA_IN_USE) || camera.has(zevCamera::NotSaved) ||
            !zev_animations_running(camera.animations))
            continue;
        // The lens is read before the switch, which overwrites it with that of the animated
        // camera, and put back afterwards. The view thus keeps its depth of field while it
        // follows.
        const zevRT_dof lens = zevRT_camera_read_dof(*view);
        zevRT_camera_set_active(state, ray, camera);
        zevCamera& active = *zev_camera_get(scene);
        active.lens = zevRT_camera_build_dof(scene, active.lens, lens);
        return;
    }
}

// Writes the record into the camera and then looks through it. With `store_environment` the view's
// environment goes into a viewset; without it the viewset's goes into the view.
void zevRT_camera_from_record(zevRT_state& state, const zevRay& ray, zevCamera& camera, const LumCameraRecord& record,
                              bool store_environment)
{
    const float half_angle = record.field_of_view / 2;
    camera.position = record.position;
    camera.direction = record.direction;
    camera.up = record.up;
    camera.pivot = record.look_at;
    camera.has_pivot = record.look_at_valid;
    // The record has the full angle, the camera one half for each side: 60 degrees become four
    // times 30. Writing a record adds left and right to 60 again.
    camera.fov = {half_angle, half_angle, half_angle, half_angle};
    // The record's position and directions are taken as final, so transforms left on the camera
    // would move them a second time.
    camera.transform = camera.second_transform = {};
    // A record may take away the flag for an own environment but cannot give it to a camera that
    // has no shader of its own.
    camera.flags = camera.has(zevCamera::OwnEnvironment) ? record.flags : record.flags & ~zevCamera::OwnEnvironment;

    camera.orthographic = record.orthographic;
    if (record.orthographic) {
        // The window is as wide as a perspective view at the record's distance: 90 degrees at
        // distance 5 give a half width of 5, as the tangent of 45 degrees is 1.
        camera.window.right = half_width_at_unit_distance(record.field_of_view) * record.distance;
        camera.window.left = -camera.window.right;
        zevRT_camera_fix_aspect(camera, state.scene.options.width, state.scene.options.height);
    }

    const zevRT_dof dof{record.fstop, record.focus_distance, record.focal_length, 1, record.depth_of_field};
    camera.lens = zevRT_camera_build_dof(state.scene, camera.lens, dof);

    if (store_environment && is_viewset(state, camera)) {
        // Calls look_through directly, because zevRT_camera_set_active would copy the environment
        // in the other direction.
        zevRT_camera_copy_environment(state.scene, ray, *state.shared_environment, *camera.reflection_map);
        look_through(state, camera);
    } else {
        zevRT_camera_set_active(state, ray, camera);
    }
}

void zevRT_camera_to_record(const zevCamera& camera, LumCameraRecord& record)
{
    zevVector position, direction, up;
    camera.get_position_direction_up(position, direction, up);
    // The pivot is stored before the camera's transforms, so it needs both to stand in the same
    // space as the position.
    const zevVector look_at = (camera.transform * camera.second_transform).transform_pos(camera.pivot);
    record.position = zevVectorf(position);
    record.direction = zevVectorf(direction);
    record.up = zevVectorf(up);
    record.look_at = zevVectorf(look_at);
    record.look_at_valid = camera.has_pivot;
    record.field_of_view = camera.fov.left + camera.fov.right;
    record.orthographic = camera.orthographic;
    record.flags = camera.flags;
    // Reverses the calculation in zevRT_camera_from_record: a half width of 5 at 90 degrees gives
    // distance 5 again. A perspective camera uses the pivot's depth along the view direction, and
    // without a pivot the record's distance stays as it was.
    if (camera.orthographic)
        record.distance = camera.window.right / half_width_at_unit_distance(record.field_of_view);
    else if (camera.has_pivot)
        record.distance = float(dot(look_at - position, normalized(direction)));

    const zevRT_dof dof = zevRT_camera_read_dof(camera);
    record.depth_of_field = dof.enabled;
    // With the effect off, the record keeps its earlier lens values and only the switch changes.
    if (dof.enabled) {
        record.fstop = dof.fstop;
        record.focus_distance = dof.focus_distance;
        record.focal_length = dof.focal_length;
    }
}

// Copies the view into the named camera, which is made if it does not exist. True only for a new
// camera, so false also covers an overwritten one.
bool zevRT_camera_store(zevScene& scene, const std::string& name)
{
    zevCamera* active = zev_camera_get(scene);
    if (!active) {
        zev_warning("No active camera?\n");
        return false;
    }
    zevCamera* stored = zev_camera_get(scene, name.c_str());
    // The view cannot be stored into itself; going on would clear its animations and flags.
    if (stored == active)
        return false;

    // A new camera goes last, so that the list keeps the order in which the cameras were made.
    const bool is_new = !stored;
    if (is_new) {
        stored = new_camera(scene, name.c_str());
        zev_camera_add(scene, stored, true);
    }
    copy_camera(scene, *active, *stored);
    // The copy took over the view's animations and flags, which the stored camera must not share.
    // It starts unlocked, not in use and without an environment of its own.
    stored->animations = nullptr;
    stored->set(LumCameraRecord::Locked | zevRT_CAMERA_IN_USE | zevCamera::OwnEnvironment, false);
    return is_new;
}

bool zevRT_camera_remove(zevScene& scene, const std::string& name)
{
    zevCamera* camera = zev_camera_get(scene, name.c_str());
    // The active camera must stay, since the view looks through it.
    if (!camera || name == zevRT_ACTIVE_CAMERA)
        return false;
    zev_camera_remove(scene, camera);

    // Items of the hierarchy may still point to it.
    scene.make_owned<std::unique_ptr<zevCamera>>(camera);
    return true;
}

void zevRT_camera_own_environment(zevRT_state& state, const std::string& name, bool own)
{
    zevCamera* camera = zev_camera_get(state.scene, name.c_str());
    // A camera that already has its own environment keeps it; a second clone would replace the
    // shader and lose its settings.
    if (!camera || (own && camera->has(zevCamera::OwnEnvironment)))
        return;

    // The camera "active" never leaves the shared shader, which is the one that the view holds.
    zevShader* shared = state.shared_environment;
    const bool needs_copy = own && shared && name != zevRT_ACTIVE_CAMERA;
    // Giving up the own environment points the camera back to the shared shader, as does a request
    // that needs no copy.
    camera->reflection_map = needs_copy ? zev_shader_clone(state.scene, shared) : shared;
    camera->set(zevCamera::OwnEnvironment, own);
}

// Makes the target shader show what the source shows. The image and backplate names are handed
// over by requests after the general copy, and a name that the source does not report is not set.
void zevRT_camera_copy_environment(zevScene& scene, const zevRay& ray, zevShader& source, zevShader& target)
{
    zev_shader_copy(scene, &source, &target);
    zev_call_info_shader(&ray, &target, zevEnv_request::BeginCopy, nullptr);

    const auto copy_name = [&](zevShader_info get, zevShader_info set) {
        const char* name = nullptr;
        if (zev_call_info_shader(&ray, &source, get, &name))
            zev_call_info_shader(&ray, &target, set, const_cast<char*>(name));
    };
    copy_name(zevEnv_request::GetImageName, zevEnv_request::SetImageName);
    copy_name(zevEnv_request::GetBackplateName, zevEnv_request::SetBackplateName);
}

zevRT_dof zevRT_camera_read_dof(const zevCamera& camera)
{
    zevRT_dof dof;
    // A camera without a lens is never asked and counts as disabled. The result of the request
    // decides the switch, whatever the shader wrote there.
    dof.enabled = camera.lens && zev_call_info_shader(nullptr, camera.lens, zevLens_request::GetDof, &dof);
    return dof;
}

void zevRT_camera_set_lens_samples(zevCamera& camera, int samples)
{
    // Reads all values first, because the request sets the whole struct and the others must
    // survive.
    zevRT_dof dof = zevRT_camera_read_dof(camera);
    dof.samples = samples;
    if (dof.enabled)
        zev_call_info_shader(nullptr, camera.lens, zevLens_request::SetDof, &dof);
}

// Returns the lens that the camera is to have: null when the effect is off, the given shader with
// new values if there is one, or else a new shader. The caller has to store the result.
zevShader* zevRT_camera_build_dof(zevScene& scene, zevShader* lens, zevRT_dof dof)
{
    if (!dof.enabled)
        return nullptr;
    if (!lens) {
        zevScene_api& api = *scene.scene_api;
        if (api.begin_shader(nullptr, lens_class)) {
            api.parameter("focal_dist", dof.focus_distance);
            // The focal length is given in millimetres and the shader parameter in metres: 50
            // becomes 0.05. The focus distance is passed unchanged.
            api.parameter("focal_length", dof.focal_length * metres_per_millimetre);
            api.parameter("fstop", dof.fstop);
            lens = api.current_shader();
        } else {
            zev_warning("Cannot find shader \"%s\"\n", lens_class);
        }
        api.end_shader(true);
    }
    // A new lens gets the request as well, which hands over the sample count that the parameters
    // above leave out.
    if (lens)
        zev_call_info_shader(nullptr, lens, zevLens_request::SetDof, &dof);
    return lens;
}

// Derives the window's height from its width: a right edge of 8 in a 1920 by 1080 picture puts the
// top at 4.5 and the bottom at -4.5. The width must not be 0.
void zevRT_camera_fix_aspect(zevCamera& camera, int width, int height)
{
    if (!camera.orthographic)
        return;
    camera.window.top = camera.window.right * height / width;
    camera.window.bottom = -camera.window.top;
}

double zevRT_view_widening(int view_width, int view_height, int width, int height)
{
    if (view_width <= 0 || view_height <= 0 || width <= 0 || height <= 0)
        return 1;
    // The field of view spans the picture's width, so only a picture that is wider than the view needs more of it.
    return std::max(1.0, double(width) * view_height / (double(height) * view_width));
}

void zevRT_camera_fit_view(zevCamera& camera, int view_width, int view_height, int width, int height)
{
    const double widening = zevRT_view_widening(view_width, view_height, width, height);
    if (camera.orthographic) {
        // Only left and right are widened, since fixing the aspect derives top and bottom from the
        // new right edge.
        camera.window.left = float(camera.window.left * widening);
        camera.window.right = float(camera.window.right * widening);
        zevRT_camera_fix_aspect(camera, width, height);
        return;
    }
    for (float* half_angle : {&camera.fov.left, &camera.fov.right, &camera.fov.bottom, &camera.fov.top})
        *half_angle = float(zevRT_widened_angle(*half_angle, widening));
}

double zevRT_widened_angle(double degrees, double widening)
{
    // The factor applies to the width in the image plane, thus to the tangent and not to the
    // angle: 45 degrees widened by 2 give about 63.4, not 90. The angle is a half angle below 90
    // degrees.
    return zev_degrees(std::atan(widening * std::tan(zev_radians(degrees))));
}
