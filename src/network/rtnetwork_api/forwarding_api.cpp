/*
 * Hands calls on to the renderer behind wrapped_, arguments and results unchanged. This layer adds
 * no state, locking, checks or error handling, so a failed result or an exception reaches the
 * caller just as the wrapped renderer gives it. A subclass replaces single operations and leaves
 * the rest to these bodies. Since the calls are made on the wrapped object, that object's internal
 * calls resolve to its own methods and pass the subclass's overrides by. Waiting for commands and
 * calls for the render thread end here, and the object centre is offered under another name.
 */
#include "network/rtnetwork_api/forwarding_api.h"

zevRT_status zevRT_api_base::init(const zevRT_init_params& params, LumRenderPaths* paths)
{
    return wrapped_->init(params, paths);
}

void zevRT_api_base::set_version(int major, int minor, int build)
{
    wrapped_->set_version(major, minor, build);
}

zevRT_status zevRT_api_base::load_scene(const std::string& path)
{
    return wrapped_->load_scene(path);
}

zevRT_status zevRT_api_base::setup(bool build_acceleration)
{
    return wrapped_->setup(build_acceleration);
}

bool zevRT_api_base::start()
{
    return wrapped_->start();
}

void zevRT_api_base::stop()
{
    wrapped_->stop();
}

void zevRT_api_base::cleanup()
{
    wrapped_->cleanup();
}

// The request lives in the wrapped renderer alone: setting, testing and clearing it act on the
// same object, so a request made directly on that renderer shows here as well. A subclass with
// work of its own to stop has to poll this state or override all three methods.
void zevRT_api_base::request_stop()
{
    wrapped_->request_stop();
}

bool zevRT_api_base::stop_requested()
{
    return wrapped_->stop_requested();
}

void zevRT_api_base::clear_stop_request()
{
    wrapped_->clear_stop_request();
}

bool zevRT_api_base::is_busy()
{
    return wrapped_->is_busy();
}

bool zevRT_api_base::set_busy(bool busy)
{
    return wrapped_->set_busy(busy);
}

// True comes back without asking the wrapped renderer, so it does not prove that queued commands
// were carried out. flush_commands(), by contrast, is passed on, and any waiting it does happens
// there.
bool zevRT_api_base::wait_for_commands()
{
    return true;
}

void zevRT_api_base::flush_commands(bool wait)
{
    wrapped_->flush_commands(wait);
}

void zevRT_api_base::restart_render()
{
    wrapped_->restart_render();
}

// The parameter has no name because it is not called: the function object is destroyed on return
// and its bool result never comes into being. Code that waits for the callback to signal
// completion would wait in vain unless a subclass overrides this.
void zevRT_api_base::run_on_render_thread(std::function<bool()>) {}

void zevRT_api_base::set_paused(bool pause, bool wait)
{
    wrapped_->set_paused(pause, wait);
}

bool zevRT_api_base::is_paused()
{
    return wrapped_->is_paused();
}

// This takes the wrapped renderer's lock; the wrapper has none. Callers that go through the
// wrapper and callers that hold the wrapped renderer directly therefore meet at the same lock, and
// a lock() made through one can be undone by unlock() through the other.
void zevRT_api_base::lock()
{
    wrapped_->lock();
}

void zevRT_api_base::unlock()
{
    wrapped_->unlock();
}

bool zevRT_api_base::try_lock()
{
    return wrapped_->try_lock();
}

// The frame is the wrapped renderer's own, and consume takes effect there. A subclass whose
// picture comes from elsewhere has to override this together with new_frame_buffer(), or the
// display frame and the float frame would come from two sources.
zevRT_display_frame zevRT_api_base::new_frame(bool consume)
{
    return wrapped_->new_frame(consume);
}

zevRT_float_frame zevRT_api_base::new_frame_buffer(bool consume)
{
    return wrapped_->new_frame_buffer(consume);
}

float zevRT_api_base::frame_rate()
{
    return wrapped_->frame_rate();
}

bool zevRT_api_base::render_image(const zevRT_output_settings& settings)
{
    return wrapped_->render_image(settings);
}

bool zevRT_api_base::get_output_settings(zevRT_output_settings& settings)
{
    return wrapped_->get_output_settings(settings);
}

bool zevRT_api_base::set_output_settings(const zevRT_output_settings& settings)
{
    return wrapped_->set_output_settings(settings);
}

LumRenderPaths* zevRT_api_base::render_paths()
{
    return wrapped_->render_paths();
}

// The pointer leads straight to the wrapped renderer's scene. Edits made through it go past the
// wrapper's virtual methods, so a subclass that has to notice a change cannot rely on its
// overrides alone.
zevScene* zevRT_api_base::scene()
{
    return wrapped_->scene();
}

void zevRT_api_base::save_scene(const std::string& path)
{
    wrapped_->save_scene(path);
}

void zevRT_api_base::clear_scene()
{
    wrapped_->clear_scene();
}

bool zevRT_api_base::scene_modified(bool clear, bool set)
{
    return wrapped_->scene_modified(clear, set);
}

std::uint64_t zevRT_api_base::edits_made()
{
    return wrapped_->edits_made();
}

void zevRT_api_base::export_obj(const std::string& path)
{
    wrapped_->export_obj(path);
}

bool zevRT_api_base::last_write_failed()
{
    return wrapped_->last_write_failed();
}

bool zevRT_api_base::save_screenshot(const std::string& name, bool store_camera, const zevRT_display_frame& frame)
{
    return wrapped_->save_screenshot(name, store_camera, frame);
}

bool zevRT_api_base::set_environment_image(const std::string& path, bool reload)
{
    return wrapped_->set_environment_image(path, reload);
}

std::string zevRT_api_base::environment_image()
{
    return wrapped_->environment_image();
}

void zevRT_api_base::set_environment_transform(const zevMatrix& matrix, bool interactive)
{
    wrapped_->set_environment_transform(matrix, interactive);
}

bool zevRT_api_base::get_environment_transform(zevMatrix& matrix)
{
    return wrapped_->get_environment_transform(matrix);
}

void zevRT_api_base::reload_environment()
{
    wrapped_->reload_environment();
}

void zevRT_api_base::refresh_environment()
{
    wrapped_->refresh_environment();
}

bool zevRT_api_base::set_backplate_image(const std::string& path)
{
    return wrapped_->set_backplate_image(path);
}

std::string zevRT_api_base::backplate_image()
{
    return wrapped_->backplate_image();
}

void zevRT_api_base::reload_backplate()
{
    wrapped_->reload_backplate();
}

bool zevRT_api_base::get_settings(zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    return wrapped_->get_settings(settings, mask, kind);
}

// The settings travel by reference and are not copied here, so pointers inside them, such as the
// text item of some kinds, must stay valid at least until the call returns. No setting is filtered
// on the way, since mask and kind go along untouched.
bool zevRT_api_base::set_settings(const zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    return wrapped_->set_settings(settings, mask, kind);
}

void zevRT_api_base::get_resolution(int& width, int& height)
{
    wrapped_->get_resolution(width, height);
}

void zevRT_api_base::set_resolution(int width, int height)
{
    wrapped_->set_resolution(width, height);
}

bool zevRT_api_base::get_camera(const std::string& name, LumCameraRecord& record)
{
    return wrapped_->get_camera(name, record);
}

bool zevRT_api_base::set_camera(const LumCameraRecord& record)
{
    return wrapped_->set_camera(record);
}

void zevRT_api_base::set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment)
{
    wrapped_->set_named_camera(name, record, store_environment);
}

bool zevRT_api_base::use_camera(const std::string& name)
{
    return wrapped_->use_camera(name);
}

bool zevRT_api_base::store_camera(const std::string& name)
{
    return wrapped_->store_camera(name);
}

bool zevRT_api_base::remove_camera(const std::string& name)
{
    return wrapped_->remove_camera(name);
}

zevCamera* zevRT_api_base::active_camera()
{
    return wrapped_->active_camera();
}

bool zevRT_api_base::set_camera_own_environment(const std::string& name, bool own)
{
    return wrapped_->set_camera_own_environment(name, own);
}

// x and y are not scaled here. If the picture on screen has another size than the wrapped
// renderer's, they must be converted first: with a picture shown twice as wide, column 200 on
// screen is column 100 here.
bool zevRT_api_base::pick(int x, int y, zevRT_pick& pick)
{
    return wrapped_->pick(x, y, pick);
}

bool zevRT_api_base::primary_ray(int x, int y, zevVector& origin, zevVector& direction)
{
    return wrapped_->primary_ray(x, y, origin, direction);
}

// Object ids pass through untranslated, here and in the object calls below, so they must be ids
// the wrapped renderer knows. A subclass with another numbering has to map them first.
bool zevRT_api_base::hide_object(int object_id)
{
    return wrapped_->hide_object(object_id);
}

bool zevRT_api_base::show_object(int object_id)
{
    return wrapped_->show_object(object_id);
}

bool zevRT_api_base::delete_object(int object_id)
{
    return wrapped_->delete_object(object_id);
}

bool zevRT_api_base::undelete_object(int object_id)
{
    return wrapped_->undelete_object(object_id);
}

bool zevRT_api_base::set_object_value(int object_id, float radius, float angle)
{
    return wrapped_->set_object_value(object_id, radius, angle);
}

bool zevRT_api_base::get_object_value(int object_id, float& radius, float& angle)
{
    return wrapped_->get_object_value(object_id, radius, angle);
}

bool zevRT_api_base::set_object_transform(int object_id, const zevMatrix& world, const zevMatrix& local,
                                          bool interactive)
{
    return wrapped_->set_object_transform(object_id, world, local, interactive);
}

bool zevRT_api_base::apply_object_transform(zevGroup* group, const zevMatrix& matrix, bool interactive)
{
    return wrapped_->apply_object_transform(group, matrix, interactive);
}

bool zevRT_api_base::apply_shader_transform(zevLight* light, const zevMatrix& matrix, bool interactive)
{
    return wrapped_->apply_shader_transform(light, matrix, interactive);
}

bool zevRT_api_base::set_time(float time)
{
    return wrapped_->set_time(time);
}

// The caller becomes the sole owner of the result. It can hand the object to
// apply_object_parameters() by const reference, which leaves the ownership where it is, and
// finally gives it up in free_object_parameters().
std::unique_ptr<zevRT_object_params> zevRT_api_base::object_parameters(zevAnimation* object)
{
    return wrapped_->object_parameters(object);
}

bool zevRT_api_base::apply_object_parameters(const zevRT_object_params& parameters)
{
    return wrapped_->apply_object_parameters(parameters);
}

void zevRT_api_base::free_object_parameters(std::unique_ptr<zevRT_object_params> parameters)
{
    // A named unique_ptr is an lvalue and cannot be copied, so std::move is what lets it pass on.
    // After this the object is the wrapped renderer's to dispose of; the caller's own pointer was
    // emptied when it moved into the parameter.
    wrapped_->free_object_parameters(std::move(parameters));
}

bool zevRT_api_base::assign_material(int material_id, int object_id)
{
    return wrapped_->assign_material(material_id, object_id);
}

bool zevRT_api_base::mark_material(int material_id, bool both)
{
    return wrapped_->mark_material(material_id, both);
}

bool zevRT_api_base::unmark_material(int material_id, bool both)
{
    return wrapped_->unmark_material(material_id, both);
}

bool zevRT_api_base::mark_materials_by_name(const std::string& pattern)
{
    return wrapped_->mark_materials_by_name(pattern);
}

bool zevRT_api_base::unmark_materials_by_name(const std::string& pattern)
{
    return wrapped_->unmark_materials_by_name(pattern);
}

std::vector<std::string> zevRT_api_base::get_scene_blob()
{
    return wrapped_->get_scene_blob();
}

std::vector<std::string> zevRT_api_base::get_scene_pair()
{
    return wrapped_->get_scene_pair();
}

void zevRT_api_base::get_material_mapping(std::vector<std::string>& sources, std::vector<std::string>& destinations)
{
    wrapped_->get_material_mapping(sources, destinations);
}

int zevRT_api_base::duplicate_material(int material_id, uint32_t where)
{
    return wrapped_->duplicate_material(material_id, where);
}

zevRT_shader_params_ptr zevRT_api_base::material_parameters(int material_id, zevShader* shader)
{
    return wrapped_->material_parameters(material_id, shader);
}

bool zevRT_api_base::apply_material_parameters(const zevRT_shader_params& parameters)
{
    return wrapped_->apply_material_parameters(parameters);
}

void zevRT_api_base::free_material_parameters(zevRT_shader_params_ptr parameters)
{
    wrapped_->free_material_parameters(std::move(parameters));
}

bool zevRT_api_base::flagged_materials(std::vector<int>& material_ids)
{
    return wrapped_->flagged_materials(material_ids);
}

const zevRT_material_library_entry* zevRT_api_base::read_material_file(const std::string& path)
{
    return wrapped_->read_material_file(path);
}

// Both spans are views: passing them by value copies a pointer and a length, not the elements. The
// caller's arrays must stay alive and unchanged until the call returns.
bool zevRT_api_base::write_material_file(const std::string& path, int version,
                                         std::span<const zevRT_named_material> materials,
                                         std::span<const uint8_t> thumbnail)
{
    return wrapped_->write_material_file(path, version, materials, thumbnail);
}

// Beginning, rendering and ending a preview are separate calls on the same wrapped object, with
// nothing here to enforce their order. A subclass that takes over one of them should take over all
// three, or a preview would begin on one renderer and be drawn by another.
void zevRT_api_base::begin_material_preview(zevRT_preview_quality quality)
{
    wrapped_->begin_material_preview(quality);
}

void zevRT_api_base::render_material_preview(zevMaterial* material, int width, int height, uint8_t* rgba)
{
    wrapped_->render_material_preview(material, width, height, rgba);
}

void zevRT_api_base::end_material_preview()
{
    wrapped_->end_material_preview();
}

std::vector<std::string> zevRT_api_base::collect_shader_textures(std::span<zevShader* const> shaders)
{
    return wrapped_->collect_shader_textures(shaders);
}

std::vector<std::string> zevRT_api_base::texture_names(bool include_cameras)
{
    return wrapped_->texture_names(include_cameras);
}

std::vector<std::string> zevRT_api_base::list_textures(bool include_cameras)
{
    return wrapped_->list_textures(include_cameras);
}

bool zevRT_api_base::release_texture(const std::string& name)
{
    return wrapped_->release_texture(name);
}

void zevRT_api_base::move_node(int item_id, int parent_id, int sibling_id)
{
    wrapped_->move_node(item_id, parent_id, sibling_id);
}

// Asks for object_center(), the name the operation has in the wrapped interface. zevRT_api_base
// does not override object_center() itself, so a subclass can define it and use this method for
// the wrapped renderer's answer without ending up in its own override.
bool zevRT_api_base::local_object_center(int object_id, zevVector& center)
{
    return wrapped_->object_center(object_id, center);
}
