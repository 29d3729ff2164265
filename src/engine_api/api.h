#pragma once

#include "engine_api/records/camera_record.h"
#include "engine_api/records/frame.h"
#include "engine_api/records/init_params.h"
#include "engine_api/records/material_library.h"
#include "engine_api/records/output_settings.h"
#include "engine_api/records/parameter_sets.h"
#include "engine_api/records/pick.h"
#include "engine_api/records/render_paths.h"
#include "engine_api/records/settings.h"
#include "engine_api/records/status.h"

#include <cstdint>
#include <functional>
#include <span>

struct zevCamera;
class zevGroup;
class zevLight;

enum class zevRT_preview_quality : int { Normal = 0, Fast = 1, High = 2 };

/// One session of the engine: a scene, its realtime view and its final renders.
///
/// A session runs through `init`, `load_scene`, `setup`, `start`, `stop` and `cleanup`, and may then begin again. One
/// thread at a time drives these; all other operations may come from any thread. Outside a session they warn
/// "API not initialized" and fail.
///
/// The render threads own the scene. An operation that changes it only *queues* a command, which is applied between two
/// passes; its result says that the command was accepted, and `wait_for_commands` awaits the effect.
/// Texts are UTF-8, and an empty one stands for none.
class zevRT_api {
public:
    virtual ~zevRT_api() = default;

    // The session

    /// `paths` must outlive the session. Without them the session reads, and later writes, its own preferences file.
    virtual zevRT_status init(const zevRT_init_params& params, LumRenderPaths* paths) = 0;
    virtual void set_version(int major, int minor, int build) = 0;

    /// Without a path: the file of the previous call, or else that of the init parameters.
    virtual zevRT_status load_scene(const std::string& path = {}) = 0;
    virtual zevRT_status setup(bool build_acceleration) = 0;

    /// Starts the realtime view. In batch mode it renders the scene's job, and tells whether that was finished.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void cleanup() = 0;

    /// The stop request ends parsing and final renders. The view stands still as long as it is raised.
    virtual void request_stop() = 0;
    virtual bool stop_requested() = 0;
    virtual void clear_stop_request() = 0;

    /// Whether a save, an export or a job's scene file is still to be written, or the caller has said so.
    virtual bool is_busy() = 0;

    /// Returns what the caller had said before.
    virtual bool set_busy(bool busy) = 0;

    // Commands. The waiting operations must not be called from a render thread or between `lock` and `unlock`.

    /// False when nobody can apply them now, as during a final render. Without a view the caller itself applies them.
    virtual bool wait_for_commands() = 0;

    /// Abandons the running pass when commands are waiting.
    virtual void flush_commands(bool wait) = 0;

    /// Queues a restart of the refinement, with lights and environment prepared anew.
    virtual void restart_render() = 0;

    /// Queues a call between two passes. It is repeated after each pass for as long as it returns true.
    virtual void run_on_render_thread(std::function<bool()> callback) = 0;

    /// Commands are applied while the view is paused, too. Resuming never waits.
    virtual void set_paused(bool pause, bool wait) = 0;

    /// Also true while the view is about to pause, or rests of its own accord.
    virtual bool is_paused() = 0;

    /// No command is applied between the two, so the caller can read the scene and build shaders; the view goes on
    /// tracing unless it is paused. They do not nest, and another thread may unlock. Suits `std::lock_guard`.
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// Locks as `lock` does where that needs no wait and the scene is the view's own: false, and nothing is locked,
    /// outside a session, while another thread holds the lock or waits for it, and while a material preview has put
    /// its sphere in the scene's place.
    virtual bool try_lock() = 0;

    // The view

    /// The latest frame, or none when it has been consumed already. There is no 8-bit frame in float display mode.
    virtual zevRT_display_frame new_frame(bool consume) = 0;
    virtual zevRT_float_frame new_frame_buffer(bool consume) = 0;

    /// Passes a second.
    virtual float frame_rate() = 0;

    // Final renders and files

    /// Renders on the calling thread while the view stands still, or queues the hand-over that the settings ask for.
    virtual bool render_image(const zevRT_output_settings& settings) = 0;
    virtual bool get_output_settings(zevRT_output_settings& settings) = 0;
    virtual bool set_output_settings(const zevRT_output_settings& settings) = 0;
    virtual LumRenderPaths* render_paths() = 0;

    /// Null outside a session.
    virtual zevScene* scene() = 0;

    /// Queues the save; the session is busy until it is done. After a failure the scene still counts as modified.
    virtual void save_scene(const std::string& path) = 0;

    /// Removes all geometry, and waits for that.
    virtual void clear_scene() = 0;

    /// Returns the modified flag as it was, then clears and sets it as asked.
    virtual bool scene_modified(bool clear, bool set) = 0;

    /// How many edits that mark the scene modified have been queued or made so far in this session.
    virtual std::uint64_t edits_made() = 0;

    /// Queues the export; the session is busy until it is done.
    virtual void export_obj(const std::string& path) = 0;

    /// Whether the latest save, export or job's scene file could not be written.
    virtual bool last_write_failed() = 0;

    /// Writes `frame`, or else the view's latest. A name without "/" is numbered and goes to the screenshots folder.
    virtual bool save_screenshot(const std::string& name, bool store_camera, const zevRT_display_frame& frame = {}) = 0;

    // The environment

    virtual bool set_environment_image(const std::string& path, bool reload) = 0;
    virtual std::string environment_image() = 0;

    /// Appends to the environment's orientation. An interactive step is shown, but the next one starts from the same
    /// orientation again.
    virtual void set_environment_transform(const zevMatrix& matrix, bool interactive) = 0;
    virtual bool get_environment_transform(zevMatrix& matrix) = 0;

    /// After the image has changed on disk, and in memory.
    virtual void reload_environment() = 0;
    virtual void refresh_environment() = 0;

    /// An empty path removes the backplate.
    virtual bool set_backplate_image(const std::string& path) = 0;
    virtual std::string backplate_image() = 0;
    virtual void reload_backplate() = 0;

    // Settings

    /// Fills the selected members and leaves the others alone. It never waits, and gives what was set last even before
    /// the view has taken it up; only the resolution and the thread count are those in force.
    virtual bool get_settings(zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind = {}) = 0;
    virtual bool set_settings(const zevRT_settings& settings, zevRT_settings_mask mask,
                              zevRT_settings_kind kind = {}) = 0;
    virtual void get_resolution(int& width, int& height) = 0;
    virtual void set_resolution(int width, int height) = 0;

    // Cameras. The view looks through the camera "active", onto which the others are copied.

    /// Without a name: the active camera.
    virtual bool get_camera(const std::string& name, LumCameraRecord& record) = 0;
    virtual bool set_camera(const LumCameraRecord& record) = 0;

    /// Changes a camera and uses it. With `store_environment` a viewset also takes the present environment.
    virtual void set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment) = 0;
    virtual bool use_camera(const std::string& name) = 0;

    /// Copies the active camera at once, as the commands applied so far have left it.
    virtual bool store_camera(const std::string& name) = 0;
    virtual bool remove_camera(const std::string& name) = 0;
    virtual zevCamera* active_camera() = 0;
    virtual bool set_camera_own_environment(const std::string& name, bool own) = 0;

    /// Pixels count from the top left.
    virtual bool pick(int x, int y, zevRT_pick& pick) = 0;
    virtual bool primary_ray(int x, int y, zevVector& origin, zevVector& direction) = 0;

    // Objects

    virtual bool hide_object(int object_id) = 0;
    virtual bool show_object(int object_id) = 0;
    virtual bool delete_object(int object_id) = 0;
    virtual bool undelete_object(int object_id) = 0;

    /// In world space.
    virtual bool object_center(int object_id, zevVector& center) = 0;
    virtual bool object_bounds(int object_id, zevBox& bounds) = 0;

    /// The radius of the object's rounded edges, and the least angle at which an edge is rounded.
    virtual bool set_object_value(int object_id, float radius, float angle) = 0;
    virtual bool get_object_value(int object_id, float& radius, float& angle) = 0;

    /// The steps of a drag are `interactive`; its last step is not.
    virtual bool set_object_transform(int object_id, const zevMatrix& world, const zevMatrix& local,
                                      bool interactive) = 0;
    virtual bool apply_object_transform(zevGroup* group, const zevMatrix& matrix, bool interactive) = 0;
    virtual bool apply_shader_transform(zevLight* light, const zevMatrix& matrix, bool interactive) = 0;

    /// The animation time in seconds.
    virtual bool set_time(float time) = 0;

    virtual std::unique_ptr<zevRT_object_params> object_parameters(zevAnimation* object) = 0;
    virtual bool apply_object_parameters(const zevRT_object_params& parameters) = 0;

    /// Leaves the release to the render thread. Destroying the set does just as well.
    virtual void free_object_parameters(std::unique_ptr<zevRT_object_params> parameters) = 0;

    // Materials

    virtual bool assign_material(int material_id, int object_id) = 0;

    /// Sets or clears a material's hidden mark, and with `both` its removed mark too.
    virtual bool mark_material(int material_id, bool both) = 0;
    virtual bool unmark_material(int material_id, bool both) = 0;

    /// The same for the hidden mark of all materials whose names begin with the pattern, less a final "*".
    virtual bool mark_materials_by_name(const std::string& pattern) = 0;
    virtual bool unmark_materials_by_name(const std::string& pattern) = 0;

    /// From the settings block that was read last: the names of the hidden materials, and the material mapping as
    /// pairs of an imported name and a name in the scene.
    virtual std::vector<std::string> get_scene_blob() = 0;
    virtual std::vector<std::string> get_scene_pair() = 0;

    /// The material mapping with all assignments since, as two lists of one length.
    virtual void get_material_mapping(std::vector<std::string>& sources, std::vector<std::string>& destinations) = 0;

    /// Acts at once; `where` is `zevMaterial::InProject` or `InLibrary`. Returns the copy's identifier, or -1.
    virtual int duplicate_material(int material_id, uint32_t where) = 0;

    /// The set of `shader`, or else of the material's surface.
    virtual zevRT_shader_params_ptr material_parameters(int material_id, zevShader* shader = nullptr) = 0;
    virtual bool apply_material_parameters(const zevRT_shader_params& parameters) = 0;

    /// Leaves the release to the render thread. Dropping the pointer does just as well.
    virtual void free_material_parameters(zevRT_shader_params_ptr parameters) = 0;

    /// The identifiers of the materials that belong to the project.
    virtual bool flagged_materials(std::vector<int>& material_ids) = 0;

    /// Adds the file's materials to the scene as library materials. The result lasts for the session; null on failure.
    virtual const zevRT_material_library_entry* read_material_file(const std::string& path) = 0;
    virtual bool write_material_file(const std::string& path, int version,
                                     std::span<const zevRT_named_material> materials,
                                     std::span<const uint8_t> thumbnail = {}) = 0;

    /// Between begin and end the view stands still and no command is applied. `rgba` receives four bytes a pixel,
    /// top row first.
    virtual void begin_material_preview(zevRT_preview_quality quality) = 0;
    virtual void render_material_preview(zevMaterial* material, int width, int height, uint8_t* rgba) = 0;
    virtual void end_material_preview() = 0;

    // Textures

    /// The image files of the shaders and of all shaders below them, as they are named there.
    virtual std::vector<std::string> collect_shader_textures(std::span<zevShader* const> shaders) = 0;

    /// The scene's textures, backplate and environment image, as the scene names them. A name may occur more than once.
    virtual std::vector<std::string> texture_names(bool include_cameras) = 0;

    /// The full paths of the scene's textures, backplate and environment image. A name may occur more than once.
    virtual std::vector<std::string> list_textures(bool include_cameras) = 0;

    /// Makes every user of the file read it again.
    virtual bool release_texture(const std::string& name) = 0;

    /// Moves an item of the hierarchy behind a sibling, or with -1 to the front of its new parent.
    virtual void move_node(int item_id, int parent_id, int sibling_id) = 0;
};

/// A session in this process. Destroying it stops and cleans up whatever is still running.
std::unique_ptr<zevRT_api> zevRT_api_create();
