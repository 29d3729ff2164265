/*
 * Declares a renderer interface whose methods have default bodies built around a second renderer.
 * A call arrives at the subclass first; what the subclass does not override runs the base body,
 * which goes on to the wrapped renderer and brings the result back. The plain pointer is the only
 * state, so wrappers can be stacked, each seeing the next as an ordinary zevRT_api. The wrapped
 * renderer has to exist before the wrapper is used and must outlive the last call through it.
 */
#pragma once

#include "engine_api/api.h"

/// A renderer interface that passes every operation on to another one, which it does not own. Subclasses take over
/// the operations they answer themselves; each decides where objects are, since the wrapped renderer may not be the
/// one that draws them.
///
/// Two operations are not passed on: waiting for commands returns at once, and calls for the render thread are
/// dropped, since the picture is not made by the wrapped renderer's threads.
class zevRT_api_base : public zevRT_api {
public:
    // Nothing is called on the wrapped renderer here, so it may still be uninitialised; init() can
    // go through the wrapper afterwards. The pointer is not tested, neither here nor later, and
    // has to be non-null.
    explicit zevRT_api_base(zevRT_api* wrapped) : wrapped_(wrapped) {}
    // The wrapped renderer is neither stopped nor deleted; that remains with its owner. A subclass
    // that started something on it has to finish that in its own destructor, which runs before
    // this one.
    ~zevRT_api_base() override { wrapped_ = nullptr; }

    // Gives access to the wrapped renderer past the overrides of a subclass. The method is const
    // but its result is not, so a const wrapper still lets its renderer be changed.
    zevRT_api* wrapped() const { return wrapped_; }

    zevRT_status init(const zevRT_init_params& params, LumRenderPaths* paths) override;
    void set_version(int major, int minor, int build) override;
    zevRT_status load_scene(const std::string& path) override;
    zevRT_status setup(bool build_acceleration) override;
    bool start() override;
    void stop() override;
    // Not limited to the wrapper: the wrapped renderer itself is cleaned up, also for code that
    // uses it directly.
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
    // As with the other getters that fill a reference, the wrapper writes nothing into it. On
    // false the caller has whatever the wrapped renderer left there.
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
    bool set_object_value(int object_id, float radius, float angle) override;
    bool get_object_value(int object_id, float& radius, float& angle) override;
    // The three transform calls reach the wrapped renderer independently, none being built on
    // another here. A subclass that must see each change of a transform has to override all three.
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
    // The raw pointer is returned as received. This class neither stores nor frees the entry, so
    // its lifetime is whatever the wrapped renderer grants.
    const zevRT_material_library_entry* read_material_file(const std::string& path) override;
    bool write_material_file(const std::string& path, int version, std::span<const zevRT_named_material> materials,
                             std::span<const uint8_t> thumbnail) override;
    void begin_material_preview(zevRT_preview_quality quality) override;
    // The pixel buffer is the caller's. Neither its size nor the dimensions are checked before
    // they go on.
    void render_material_preview(zevMaterial* material, int width, int height, uint8_t* rgba) override;
    void end_material_preview() override;
    // The const belongs to the pointers, not to what they point at: the list cannot be changed
    // through the span, while the shaders can.
    std::vector<std::string> collect_shader_textures(std::span<zevShader* const> shaders) override;
    std::vector<std::string> texture_names(bool include_cameras) override;
    std::vector<std::string> list_textures(bool include_cameras) override;
    bool release_texture(const std::string& name) override;
    void move_node(int item_id, int parent_id, int sibling_id) override;

    /// Where the wrapped renderer has the object.
    virtual bool local_object_center(int object_id, zevVector& center);

protected:
    // Protected, so that an override can use the wrapped renderer without going through the base
    // method. The constructor sets it and the destructor only clears it; the forwarding bodies
    // dereference it unchecked in between.
    zevRT_api* wrapped_;
};
