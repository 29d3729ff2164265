#pragma once

#include "core/scene/records/dof.h"
#include "engine_api/records/camera_record.h"

#include <string>

class zevRT_state;
class zevScene;
struct zevCamera;
struct zevRay;
struct zevShader;

// A session always looks through the camera named "active", and using another camera copies it onto that one. All
// cameras share one environment shader, except viewsets, which keep an environment of their own to be copied likewise.
// These functions need the session lock, and those that change the view also that no ray is under way.

inline constexpr const char* zevRT_ACTIVE_CAMERA = "active";

/// What a scene file calls that camera.
inline constexpr const char* zevRT_SAVED_CAMERA = "last_active";

/// The flag with which the application marks the stored camera that is in use.
inline constexpr uint32_t zevRT_CAMERA_IN_USE = 0x2;

/// Activates the camera that was in use when the scene was saved, or else the first one.
void zevRT_camera_first(zevRT_state& state, const zevRay& ray);
void zevRT_camera_set_active(zevRT_state& state, const zevRay& ray, zevCamera& camera);
void zevRT_camera_use(zevRT_state& state, const zevRay& ray, const std::string& name);

/// For an animation seen through a view that no animation moves: looks through the stored camera in use instead when
/// an animation of its own moves it, as the window films such a camera, keeping the view's depth of field.
void zevRT_camera_follow_animation(zevRT_state& state, const zevRay& ray);

/// Changes the camera and activates it. With `store_environment` a viewset takes the present environment first.
void zevRT_camera_from_record(zevRT_state& state, const zevRay& ray, zevCamera& camera, const LumCameraRecord& record,
                              bool store_environment);

/// Leaves the lens values of the record alone when the camera has no lens.
void zevRT_camera_to_record(const zevCamera& camera, LumCameraRecord& record);

/// Copies the active camera under the name, which is safe while the view is tracing. True when the name is new.
bool zevRT_camera_store(zevScene& scene, const std::string& name);
bool zevRT_camera_remove(zevScene& scene, const std::string& name);
void zevRT_camera_own_environment(zevRT_state& state, const std::string& name, bool own);
void zevRT_camera_copy_environment(zevScene& scene, const zevRay& ray, zevShader& source, zevShader& target);

/// Not enabled for a camera without a lens.
zevRT_dof zevRT_camera_read_dof(const zevCamera& camera);

/// Does nothing for a camera without a lens.
void zevRT_camera_set_lens_samples(zevCamera& camera, int samples);

/// The lens updated to `dof`, or a new one when there is none yet; null when `dof` is not enabled.
zevShader* zevRT_camera_build_dof(zevScene& scene, zevShader* lens, zevRT_dof dof);

/// Gives the window of an orthographic camera the shape of the image.
void zevRT_camera_fix_aspect(zevCamera& camera, int width, int height);

/// How many times wider than the view's a picture of `width` x `height` must see to hold the whole of what the view of
/// `view_width` x `view_height` shows; 1 for a picture of the view's shape or taller, and for sizes that are not given.
double zevRT_view_widening(int view_width, int view_height, int width, int height);

/// The angle in degrees that sees `widening` times as wide as `degrees` does, through the same lens centre.
double zevRT_widened_angle(double degrees, double widening);

/// Widens the camera so that a picture of `width` x `height` holds the whole of what the view of
/// `view_width` x `view_height` shows, centred: a picture wider than the view keeps the view's height of the scene,
/// one taller than it keeps its width. A picture of the view's shape is framed as the view is.
void zevRT_camera_fit_view(zevCamera& camera, int view_width, int view_height, int width, int height);
