/*
 * Builds, empties and destroys a scene, and holds the small services that work on its state.
 * `remove_contents` is the common core of `zev_clear_scene`, which keeps the cameras and makes a
 * new root, and of the destructor, which goes on to modules, outputs and storage. Much of the
 * scene is linked by plain pointers, so the order of these steps is what keeps them valid. The
 * rest handles requests to stop, save or hold; the hold keeps a total of its time, which the work
 * clock subtracts from elapsed time.
 */
#include "core/scene/scene.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/image/tiles.h"
#include "core/raytrace/ray.h"
#include "core/raytrace/thread_storage.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/icon.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/image/image_db.h"
#include "core/scene/modules/module.h"
#include "core/scene/modules/registries.h"
#include "core/scene/output.h"
#include "core/scene/platform/repository.h"
#include "core/scene/shading/material_library.h"
#include "core/scene/shading/shader_registry.h"
#include "core/scenelang/scene_api.h"

#include <unordered_set>
#include <utility>

namespace {

// The scene owns the group through a plain pointer, and `remove_contents` deletes it.
zevGroup* make_root(zevScene& scene)
{
    return new zevGroup("zev_root", true, &scene);
}

void remove_contents(zevScene& scene)
{
    // Brings back lists that were set aside by `zev_push_scene`, so that they are taken down with
    // the rest and not lost.
    zev_pop_scene(scene);
    zev_call_exit_shaders(scene);
    scene.identifiers->clear();

    // The scene's list is emptied before the walk, so code called from `exit` no longer finds
    // objects that are on their way out.
    for (zevObject& object : zev_linked(std::exchange(scene.objects, nullptr)))
        object.exit(scene);
    zev_note("Calling light exit functions\n");
    for (zevLight& light : zev_linked(std::exchange(scene.lights, nullptr)))
        light.exit();
    zev_emissive_objects_free(scene);
    scene.parked_lights = nullptr;
    // These are borrowed pointers to objects, so they must be dropped before the root is deleted.
    scene.renderable_objects = {};

    // Objects may borrow the memory of a definition, so those go last.
    scene.last_import = nullptr;
    // Leaves the scene without a root; a caller that goes on using the scene has to make a new
    // one.
    delete std::exchange(scene.root, nullptr);
    for (const zevGeometry_instance& definition : std::exchange(scene.geometry_instances, {}))
        zev_object_destroy(definition.object);
    scene.icon.reset();
}

void remove_cameras(zevScene& scene)
{
    // The view's camera shares the animations of the camera that it was copied from.
    std::unordered_set<const zevGroup_item*> destroyed;
    for (zevCamera& camera : zev_linked(std::exchange(scene.cameras, nullptr))) {
        // `insert` tells whether the list is new. If cameras A and B share one, A's turn destroys
        // it, and B's turn merely deletes B.
        if (destroyed.insert(camera.animations).second)
            zev_group_items_destroy(camera.animations);
        delete &camera;
    }
}

void exit_modules(zevScene& scene)
{
    if (scene.illum_api) {
        zev_note("Removing illumination api\n");
        scene.illum_api->exit(scene);
    }
    zev_note("Calling exit functions\n");
    // Taking the list out first means that each function runs once, and that one added meanwhile
    // does not disturb the loop.
    for (const auto function : std::exchange(scene.exit_functions, {}))
        function(scene);
    zev_note("Calling utility module exit functions\n");
    for (zevModule* module : scene.utility_modules)
        module->exit(scene);
}

void report_thread(const zevThread_data* record, int thread)
{
    zev_warning("Thread %d\n", thread);
    // A thread may have no record, or be outside any shader. Past this test the ray is used
    // unchecked, so whoever sets `current_shader` must have set `current_ray` too.
    if (!record || !record->current_shader) {
        zev_warning("Thread %d, no shader info\n", thread);
        return;
    }
    const zevRay& ray = *record->current_ray;
    zev_warning("[%d] evaluating shader \"%s\"\n", thread, record->current_shader->name());
    zev_warning("[%d] ray->level = %d\n", thread, ray.level);
    zev_warning("[%d] ray->type = %s\n", thread, zevRay::type_to_string(ray.type));
    zev_warning("[%d] ray->hit_object = %p\n", thread, static_cast<const void*>(ray.object));
    zev_warning("[%d] ray->dist = %f\n", thread, ray.distance);
}

} // namespace

void zevGeometry_instances::push_back(const zevGeometry_instance& definition)
{
    // The index stores the address of the stored copy, so `definitions_` must be a container that
    // does not move its elements as it grows.
    by_name_.add(definition.name, &definitions_.emplace_back(definition));
}

zevGeometry_instance* zevGeometry_instances::find(const char* name)
{
    // A null name asks for the definition added last, and gives null when there is none.
    if (name)
        return by_name_.find(name);
    return definitions_.empty() ? nullptr : &definitions_.back();
}

// The scene starts with one default camera and an empty root. The shader registry receives the
// scene before the body has run, so its constructor cannot rely on the camera's name or on the
// root.
zevScene::zevScene()
    : cameras(new zevCamera), identifiers(std::make_unique<zevIdentifiers>()),
      materials(std::make_unique<zevMaterial_library>()), images(std::make_unique<zevImage_db>()),
      shader_registry(std::make_unique<zevShader_registry>(*this)),
      object_registry(std::make_unique<zevObject_registry>()), output_registry(std::make_unique<zevOutput_registry>()),
      tiles(std::make_unique<zevImage_tiles>()), repositories(std::make_unique<zevRepositories>()),
      application_path(zev_application_directory())
{
    cameras->name = "default";
    cameras->set(zevCamera::Default);
    root = make_root(*this);
}

zevScene::~zevScene()
{
    // The workers go first, before the data that they might still be using.
    worker_pool.reset();
    tiles->clear();

    zev_note("Removing scene geometry\n");
    // Before the contents, because the cameras' animations name the root as their owner and
    // `remove_contents` deletes it.
    remove_cameras(*this);
    remove_contents(*this);
    // A scene whose `init_state` is still 0 has its modules' exit functions left alone.
    if (init_state != 0)
        exit_modules(*this);

    zev_note("Removing output and shader libraries\n");
    zev_output_remove_all(*this);
    materials.reset();

    // The newest first, and while all services of the scene are still there.
    while (!owned_.empty())
        owned_.pop_back();

    zev_note("Releasing thread storage\n");
    thread_storage.reset();

    // Cameras and emissive objects went with the geometry above, and the textures and names go last, with the members
    // that hold them.
    zev_note("Removing: ");
    zev_note("Shaders, ");
    exit_shaders.clear();
    zev_note("Cameras, ");
    zev_note("Emissives, ");
    emissive_objects.clear();
    zev_note("Renderers, ");
    renderers.clear();
    zev_note("Textures, ");
    zev_note("Repository, ");
    repositories.reset();
    zev_note("Strings,");
    zev_note("Auto\n");
    auto_free_blocks.clear();
}

void zev_clear_scene(zevScene& scene, bool keep_locked_images)
{
    remove_contents(scene);
    zev_image_release_all(scene, keep_locked_images);
    scene.root = make_root(scene);

    // The cameras survive a clear, but their animations still point to the root that was just
    // deleted, so they are handed to the new one.
    for (zevCamera& camera : zev_linked(scene.cameras)) {
        for (zevGroup_item& animation : zev_linked(camera.animations))
            animation.owner = scene.root;
    }
    if (scene.scene_api)
        scene.scene_api->reset(false);
}

void zev_push_scene(zevScene& scene, zevObject* object)
{
    // There is one slot. A second push before `zev_pop_scene` would overwrite the lists saved by
    // the first.
    scene.pushed = {std::exchange(scene.objects, object), std::exchange(scene.lights, nullptr),
                    std::exchange(scene.emissive_objects, {})};
}

void zev_pop_scene(zevScene& scene)
{
    // Does nothing without a push, which is why `remove_contents` can call it in any state. What
    // was in the lists meanwhile is unlinked, not destroyed.
    if (auto pushed = std::exchange(scene.pushed, std::nullopt)) {
        scene.objects = pushed->objects;
        scene.lights = pushed->lights;
        scene.emissive_objects = std::move(pushed->emissive_objects);
    }
}

void zev_add_renderable_object(zevScene& scene, zevObject* object)
{
    // Nothing looks for duplicates here: an object added twice is listed twice.
    if (object->has(zevObject::Renderable))
        scene.renderable_objects.push_back(object);
}

bool zev_scene_has_geometry(const zevScene& scene)
{
    return !scene.renderable_objects.empty();
}

int zev_scene_geometry_update(const zevScene& scene)
{
    return scene.geometry_updates;
}

zevGeometry_instance* zev_geometry_find_instance(zevScene& scene, const char* name)
{
    return scene.geometry_instances.find(name);
}

zevObject* zev_get_sphere(zevScene& scene)
{
    const zevObject_registry& registry = *scene.object_registry;
    const zevRegistry_entry* entry = registry.find("sphere");
    zevObject* sphere = registry.build_object(scene, entry, registry.new_parameter_block(entry));
    if (sphere) {
        // It belongs to no group, so nothing would take its identifier back.
        zev_object_id_map_remove(scene, sphere->id);

        zevMatrix upright;
        upright.rotate_deg(90, 0, 0);
        // `update` follows the transform, so the sphere is handed out with the turn already taken
        // into account.
        sphere->apply_transform(upright);
        sphere->update();
    }
    return sphere;
}

void zev_stop_request()
{
    // A flag of the whole process; `zev_stop_request_clear` resets the scene's own flag and leaves
    // this one.
    zev_stop_signal_caught = 1;
}

void zev_stop_request(zevScene& scene)
{
    scene.stop = true;
}

void zev_stop_request_clear(zevScene& scene)
{
    scene.stop = false;
}

void zev_save_request(zevScene& scene)
{
    scene.save = true;
}

void zev_save_request_clear(zevScene& scene)
{
    scene.save = false;
}

bool zev_save_requested(const zevScene& scene)
{
    return scene.save;
}

void zevScene_hold::set(bool on)
{
    std::vector<Listener> told;
    {
        const std::scoped_lock guard(lock_);
        // Repeating the present state must not restart the count or tell the listeners again.
        if (on_ == on)
            return;
        // `before_` sums the finished holds. On at 10 s and off at 14 s makes it 4 s; another hold
        // from 20 s to 21 s makes it 5 s.
        const Clock::time_point now = Clock::now();
        if (on)
            since_ = now;
        else
            before_ += now - since_;
        on_ = on;
        for (const auto& [id, listener] : listeners_)
            told.push_back(listener);
    }
    // Called on copies and without the lock, so a listener may itself call `held`, `listen` or
    // `stop_listening` without blocking on it.
    for (const Listener& listener : told)
        listener(on);
}

zevScene_hold::Clock::duration zevScene_hold::held() const
{
    const std::scoped_lock guard(lock_);
    // Includes a hold that is still on: with 4 s finished and a hold running for 2 s, the result
    // is 6 s.
    return before_ + (on_ ? Clock::now() - since_ : Clock::duration{});
}

int zevScene_hold::listen(Listener listener)
{
    const std::scoped_lock guard(lock_);
    // Ids count upwards and are not reused, so an old id cannot remove a newer listener. The
    // listener hears of later changes, not of the present state.
    listeners_.emplace_back(next_id_, std::move(listener));
    return next_id_++;
}

void zevScene_hold::stop_listening(int id)
{
    const std::scoped_lock guard(lock_);
    // A `set` that copied the list just before this may still call the listener once, so what it
    // refers to must outlive that call.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void zev_hold_request(zevScene& scene, bool hold)
{
    scene.hold.set(hold);
}

void zev_wait_while_held(const zevScene& scene)
{
    constexpr int hold_check_ms = 5;
    // A stop ends the wait as well, so that a held render can be cancelled without being released
    // first.
    while (scene.hold.is_on() && !zev_stop_requested(scene))
        zev_sleep(hold_check_ms);
}

double zev_held_seconds(const zevScene& scene)
{
    return std::chrono::duration<double>(scene.hold.held()).count();
}

zevWork_clock::zevWork_clock(const zevScene& scene)
    : scene_(scene), start_(zevScene_hold::Clock::now()), held_at_start_(scene.hold.held())
{
}

double zevWork_clock::seconds() const
{
    // Only holds since the start are subtracted. Started at 100 s with 4 s held and read at 130 s
    // with 9 s held, it gives 30 - 5 = 25 s.
    const auto worked = zevScene_hold::Clock::now() - start_ - (scene_.hold.held() - held_at_start_);
    return std::chrono::duration<double>(worked).count();
}

void zev_error_set(zevScene& scene, const char* text)
{
    // The pointer is kept, not the text, so the text must outlive its use; the callers in
    // `zevRender` pass literals. Null clears the error.
    scene.error_text = text;
}

const char* zev_error_get(const zevScene& scene)
{
    return scene.error_text;
}

void zev_application_path_set(zevScene& scene, const char* path)
{
    if (path)
        scene.application_path = path;
    else
        zev_warning("Cannot set NULL application path\n");
}

const char* zev_application_path_get(const zevScene& scene)
{
    // Valid until the path is set again or the scene ends.
    return scene.application_path.c_str();
}

void zev_install_parser(zevScene& scene, zevParser parser)
{
    scene.parser = parser;
}

char* zev_string_dup(zevScene& scene, const char* text)
{
    return text ? scene.pool.string_dup(text) : nullptr;
}

void zev_memory_auto_free(zevScene& scene, void* block)
{
    // Hands the block to the scene, which frees it at the very end of its destructor. The caller
    // must neither free it nor register it twice.
    if (block)
        scene.auto_free_blocks.emplace_back(block);
}

void zev_crash_report(zevScene& scene)
{
    zev_info("Crash report\n");
    // Installed by `begin` as the fault handler when the option asks for it, so records may be
    // missing or half filled; `report_thread` copes with a null one.
    for (int thread = 0; thread < scene.options.threads; ++thread) {
        report_thread(zev_tls_base(scene, thread), thread);
        zev_separator();
    }
    if (const zevThread_data* first = zev_tls_base(scene, 0); first && !first->current_shader)
        zev_warning("Run with 'vorn -d ...' to get shader info\n");
}
