#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/render.h"
#include "engine_api/api.h"
#include "engine_api/render/material_preview.h"
#include "engine_api/session/state.h"

#include <list>
#include <thread>

/// The session that runs in this process. Its operations are spread over the files of this folder by topic.
class zevRT_local_api final : public zevRT_api {
public:
    zevRT_local_api();
    ~zevRT_local_api() override;

    zevRT_status init(const zevRT_init_params& params, LumRenderPaths* paths) override;
    void set_version(int major, int minor, int build) override;
    zevRT_status load_scene(const std::string& path) override;
    zevRT_status setup(bool build_acceleration) override;
    bool start() override;
    void stop() override;
    void cleanup() override;
    void request_stop() override;
    bool stop_requested() override;
    void clear_stop_request() override;
    bool is_busy() override;
    bool set_busy(bool busy) override;

    bool wait_for_commands() override;
    void flush_commands(bool wait) override;
    void restart_render() override;
    void run_on_render_thread(std::function<bool()> callback) override;
    void set_paused(bool pause, bool wait) override;
    bool is_paused() override;
    void lock() override;
    void unlock() override;
    bool try_lock() override;

    zevRT_display_frame new_frame(bool consume) override;
    zevRT_float_frame new_frame_buffer(bool consume) override;
    float frame_rate() override;

    bool render_image(const zevRT_output_settings& settings) override;
    bool get_output_settings(zevRT_output_settings& settings) override;
    bool set_output_settings(const zevRT_output_settings& settings) override;
    LumRenderPaths* render_paths() override;
    zevScene* scene() override;
    void save_scene(const std::string& path) override;
    void clear_scene() override;
    bool scene_modified(bool clear, bool set) override;
    std::uint64_t edits_made() override;
    void export_obj(const std::string& path) override;
    bool last_write_failed() override;
    bool save_screenshot(const std::string& name, bool store_camera, const zevRT_display_frame& frame) override;

    bool set_environment_image(const std::string& path, bool reload) override;
    std::string environment_image() override;
    void set_environment_transform(const zevMatrix& matrix, bool interactive) override;
    bool get_environment_transform(zevMatrix& matrix) override;
    void reload_environment() override;
    void refresh_environment() override;
    bool set_backplate_image(const std::string& path) override;
    std::string backplate_image() override;
    void reload_backplate() override;

    bool get_settings(zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind) override;
    bool set_settings(const zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind) override;
    void get_resolution(int& width, int& height) override;
    void set_resolution(int width, int height) override;

    bool get_camera(const std::string& name, LumCameraRecord& record) override;
    bool set_camera(const LumCameraRecord& record) override;
    void set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment) override;
    bool use_camera(const std::string& name) override;
    bool store_camera(const std::string& name) override;
    bool remove_camera(const std::string& name) override;
    zevCamera* active_camera() override;
    bool set_camera_own_environment(const std::string& name, bool own) override;
    bool pick(int x, int y, zevRT_pick& pick) override;
    bool primary_ray(int x, int y, zevVector& origin, zevVector& direction) override;

    bool hide_object(int object_id) override;
    bool show_object(int object_id) override;
    bool delete_object(int object_id) override;
    bool undelete_object(int object_id) override;
    bool object_center(int object_id, zevVector& center) override;
    bool object_bounds(int object_id, zevBox& bounds) override;
    bool set_object_value(int object_id, float radius, float angle) override;
    bool get_object_value(int object_id, float& radius, float& angle) override;
    bool set_object_transform(int object_id, const zevMatrix& world, const zevMatrix& local, bool interactive) override;
    bool apply_object_transform(zevGroup* group, const zevMatrix& matrix, bool interactive) override;
    bool apply_shader_transform(zevLight* light, const zevMatrix& matrix, bool interactive) override;
    bool set_time(float time) override;
    std::unique_ptr<zevRT_object_params> object_parameters(zevAnimation* object) override;
    bool apply_object_parameters(const zevRT_object_params& parameters) override;
    void free_object_parameters(std::unique_ptr<zevRT_object_params> parameters) override;

    bool assign_material(int material_id, int object_id) override;
    bool mark_material(int material_id, bool both) override;
    bool unmark_material(int material_id, bool both) override;
    bool mark_materials_by_name(const std::string& pattern) override;
    bool unmark_materials_by_name(const std::string& pattern) override;
    std::vector<std::string> get_scene_blob() override;
    std::vector<std::string> get_scene_pair() override;
    void get_material_mapping(std::vector<std::string>& sources, std::vector<std::string>& destinations) override;
    int duplicate_material(int material_id, uint32_t where) override;
    zevRT_shader_params_ptr material_parameters(int material_id, zevShader* shader) override;
    bool apply_material_parameters(const zevRT_shader_params& parameters) override;
    void free_material_parameters(zevRT_shader_params_ptr parameters) override;
    bool flagged_materials(std::vector<int>& material_ids) override;
    const zevRT_material_library_entry* read_material_file(const std::string& path) override;
    bool write_material_file(const std::string& path, int version, std::span<const zevRT_named_material> materials,
                             std::span<const uint8_t> thumbnail) override;
    void begin_material_preview(zevRT_preview_quality quality) override;
    void render_material_preview(zevMaterial* material, int width, int height, uint8_t* rgba) override;
    void end_material_preview() override;

    std::vector<std::string> collect_shader_textures(std::span<zevShader* const> shaders) override;
    std::vector<std::string> texture_names(bool include_cameras) override;
    std::vector<std::string> list_textures(bool include_cameras) override;
    bool release_texture(const std::string& name) override;
    void move_node(int item_id, int parent_id, int sibling_id) override;

private:
    using SessionGuard = std::unique_lock<zevRT_session_lock>;

    /// Whether there is a session; warns when there is none.
    bool is_initialised() const;

    /// Whether it has been set up, too.
    bool is_set_up() const { return is_initialised() && ray_; }

    zevRT_status start_core();
    std::string find_home_directory() const;
    bool choose_paths(LumRenderPaths* paths, const std::string& home);
    void prepare_core(const std::string& home);
    void set_scene_name(const std::string& path);
    /// Sets the core's input file, noting a folder that this puts on the search path.
    void name_input_file(const std::string& file);
    /// Keeps the noted folders on the search path when the scene was read; otherwise takes them off again.
    void forget_unread_scene_folders(bool read);

    /// The session lock, unless the application holds it already. Its threads pass it among themselves, so this is
    /// for operations that are safe beside whoever that is, or are meant for the holder.
    SessionGuard lock_unless_held();

    /// The session lock, unless the calling thread has taken it itself.
    SessionGuard lock_exclusively();

    /// False without a session.
    bool queue(zevRT_command command);

    /// For an edit that is sure to make the running pass worthless.
    bool queue_urgently(zevRT_command command);
    bool queue_for_object(int object_id, zevRT_command command);
    bool queue_for_material(int material_id, zevRT_command command);
    bool queue_for_camera(const std::string& name, zevRT_command command);
    void queue_write(zevRT_command::Kind kind, const std::string& path);

    /// A write that is refused while the session is busy.
    void queue_export(zevRT_command::Kind kind, const std::string& path);

    /// Under the session lock; they warn about an unknown identifier.
    zevObject* find_object(int object_id) const;
    zevMaterial* find_material(int material_id) const;

    /// Takes the scene from the view until `unpark`, after any other thread that has it. False when this one has it.
    bool park();
    /// The view goes on with the samples it had, or `afresh` (see `zevRT_renderer::resume`).
    void unpark(bool afresh = false);

    void store_output_settings(const zevRT_output_settings& settings, bool with_path);
    void apply_settings(const zevRT_settings& settings, zevRT_settings_mask mask);
    void apply_item(const zevRT_settings& settings, zevRT_settings_kind kind);
    void read_item(zevRT_settings& settings, zevRT_settings_kind kind);

    zevRT_init_params params_;
    int major_ = 0, minor_ = 0, build_ = 0;
    std::string title_;

    zevLibrary* library_ = nullptr;
    zevRender* render_ = nullptr;
    LumRenderPaths* paths_ = nullptr;
    std::unique_ptr<LumRenderPaths> own_paths_;
    std::unique_ptr<zevRT_state> state_;
    bool scene_is_named_ = false;
    /// Folders that naming the scene file put on the core's search path, until the scene has been read.
    std::vector<std::string> unread_scene_folders_;
    bool view_was_started_ = false; ///< `start` was asked for the view, whether or not its threads came up

    /// For picks and shader requests, under the session lock. It has a thread record of its own.
    std::optional<zevScoped_ray> ray_;

    std::atomic<bool> busy_ = false;

    /// The threads that have called `lock` and `park`; none while those are not in effect.
    std::atomic<std::thread::id> locked_by_;
    std::atomic<std::thread::id> parked_by_;

    std::unique_ptr<zevRT_preview> preview_;
    std::list<zevRT_material_library_entry> material_files_;

    /// The render layer names as `get_settings` hands them out.
    std::vector<const char*> layer_names_;
};
