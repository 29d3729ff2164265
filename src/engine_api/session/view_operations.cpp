/*
 * Carries out the application's calls on a session. Most changes become commands that the render
 * thread executes later, so success means that a command was queued, not that it has taken effect.
 * Questions about the scene are answered at once on the calling thread, under the session lock.
 * Where a call must know that its commands have run, it waits on the shared signal; while the
 * renderer is not started, the calling thread executes the queue itself. A thread that needs the
 * renderer to stand still calls `park` and later `unpark`.
 */
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "engine_api/commands/executor.h"
#include "engine_api/commands/run.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/session/cameras.h"
#include "engine_api/session/local_api.h"

namespace {

using Command = zevRT_command;

} // namespace

void zevRT_local_api::lock()
{
    if (!is_initialised())
        return;
    state_->session_lock.lock();
    // The holder is recorded only once the lock is taken, so a thread that still waits never
    // passes for the holder.
    locked_by_ = std::this_thread::get_id();
}

void zevRT_local_api::unlock()
{
    // The exchange lets only one of several unlock calls through, since a surplus one would
    // advance the lock past a waiting thread's turn. The holder is cleared before the release,
    // because clearing it afterwards could wipe out the id of the next holder.
    if (is_initialised() && locked_by_.exchange({}) != std::thread::id())
        state_->session_lock.unlock();
}

bool zevRT_local_api::try_lock()
{
    if (!is_initialised() || !state_->session_lock.try_lock())
        return false;
    // The preview is made and ended under the lock.
    if (preview_) {
        state_->session_lock.unlock();
        return false;
    }
    locked_by_ = std::this_thread::get_id();
    return true;
}

// Takes no lock when any thread holds the session through `lock`, so a call from thread B goes
// straight on while thread A has it locked. The guard does not set `locked_by_`, so code that runs
// under one must not ask for another: the lock is not recursive.
zevRT_local_api::SessionGuard zevRT_local_api::lock_unless_held()
{
    return locked_by_ == std::thread::id() ? SessionGuard(state_->session_lock) : SessionGuard();
}

// Goes without a lock only when this very thread holds the session. While thread A has it locked,
// a call from thread B waits here, which work on the shared ray or a direct change of the scene
// needs.
zevRT_local_api::SessionGuard zevRT_local_api::lock_exclusively()
{
    return locked_by_ == std::this_thread::get_id() ? SessionGuard() : SessionGuard(state_->session_lock);
}

bool zevRT_local_api::queue(zevRT_command command)
{
    if (!is_initialised())
        return false;
    // The edit is counted before the push, so the count already includes a command by the time it
    // can be executed.
    if (zevRT_marks_modified(command.kind))
        ++state_->edits_made;
    state_->commands.push(std::move(command));
    return true;
}

bool zevRT_local_api::queue_urgently(zevRT_command command)
{
    if (!queue(std::move(command)))
        return false;
    // The abort follows the push, so the command is already in the queue when the refinement
    // stops.
    state_->renderer->abort_refinement();
    return true;
}

// Queues a marker behind the commands already there and waits until it has been executed. True
// means that the marker was reached; false also comes at once to a thread that holds the session
// through `lock`.
bool zevRT_local_api::wait_for_commands()
{
    if (!state_ || !ray_ || locked_by_ == std::this_thread::get_id())
        return false;
    const zevRT_renderer& renderer = *state_->renderer;
    // The flag is shared with the command because the wait can end with the marker still in the
    // queue, when the renderer parks for instance. The command can then still set it after this
    // call has returned.
    const auto done = std::make_shared<std::atomic<bool>>(false);
    queue({Command::Synchronise, done});
    if (!renderer.is_started() && !state_->final_render_active)
        zevRT_execute_commands(*state_, **ray_);
    state_->signal.wait([&] { return *done || !renderer.is_started() || renderer.is_parked(); });
    return *done;
}

void zevRT_local_api::flush_commands(bool wait)
{
    // An empty queue is not enough to return early: a changed display also calls for the current
    // pass to be cut.
    if (!state_ || (!state_->display_changed && state_->commands.is_empty()))
        return;
    state_->renderer->abort_pass();
    if (wait)
        wait_for_commands();
}

void zevRT_local_api::restart_render()
{
    if (state_)
        queue({Command::Restart});
}

void zevRT_local_api::run_on_render_thread(std::function<bool()> callback)
{
    if (state_ && callback)
        queue({Command::Call, std::move(callback)});
}

void zevRT_local_api::set_paused(bool pause, bool wait)
{
    if (!is_initialised())
        return;
    // With no pause requested but the renderer paused by itself, a call with false changes nothing
    // in the request, yet it must still queue the command that ends the automatic pause.
    const bool is_new = state_->pause_requested.exchange(pause) != pause;
    if (is_new || (!pause && state_->auto_paused))
        queue({Command::SetPaused, pause});
    // A repeated request to pause queues nothing new, but it still waits if the earlier one has
    // not taken effect yet.
    if (pause && wait && (is_new || !state_->paused))
        wait_for_commands();
}

bool zevRT_local_api::is_paused()
{
    // True as soon as a pause is requested, which may be before the renderer has come to rest.
    return is_initialised() && (state_->pause_requested || state_->auto_paused);
}

// Claims the renderer for this thread, then brings it to a halt. After true the caller must call
// `unpark`, or the next thread that wants to park waits forever. After false nothing was claimed,
// and `unpark` must not follow.
bool zevRT_local_api::park()
{
    const std::thread::id self = std::this_thread::get_id();
    // A thread that has parked already would wait below for itself.
    if (parked_by_ == self || locked_by_ == self) {
        zev_warning("Busy\n");
        return false;
    }
    // Threads that want to park take turns here. A failed exchange writes the present owner into
    // `nobody`, so each try needs a fresh empty id.
    state_->signal.wait([&] {
        std::thread::id nobody;
        return parked_by_.compare_exchange_strong(nobody, self);
    });

    zevRT_renderer& renderer = *state_->renderer;
    queue({Command::Park});
    // The pass is cut after the command is queued, so the renderer finds the request to park when
    // it leaves the pass.
    renderer.cut_pass();
    state_->signal.wait([&] { return renderer.is_parked() || !renderer.is_started(); });
    if (!renderer.is_started())
        zevRT_execute_commands(*state_, **ray_);
    return true;
}

void zevRT_local_api::unpark(bool afresh)
{
    zev_stop_request_clear(state_->scene);
    state_->renderer->resume(afresh);
    // The claim is given up only after the renderer has resumed. Otherwise the next thread could
    // park it first and have that undone by this resume. The signal then wakes the threads waiting
    // in `park`.
    parked_by_ = std::thread::id();
    state_->signal.notify();
}

zevRT_display_frame zevRT_local_api::new_frame(bool consume)
{
    return state_ ? state_->renderer->frames().take_display_frame(consume) : zevRT_display_frame{};
}

zevRT_float_frame zevRT_local_api::new_frame_buffer(bool consume)
{
    return state_ ? state_->renderer->frames().take_float_frame(consume) : zevRT_float_frame{};
}

float zevRT_local_api::frame_rate()
{
    return state_ ? state_->renderer->frame_rate() : 0;
}

void zevRT_local_api::get_resolution(int& width, int& height)
{
    width = height = 0;
    if (!is_initialised())
        return;
    const std::scoped_lock lock(state_->settings_lock);
    const zevRT_renderer::Status& view = state_->renderer->status();
    // Each side falls back to the scene's options by itself while the view has no positive value
    // for it.
    width = view.width > 0 ? view.width : state_->scene.options.width;
    height = view.height > 0 ? view.height : state_->scene.options.height;
}

void zevRT_local_api::set_resolution(int width, int height)
{
    if (queue({Command::SetResolution, Command::Size{width, height}}))
        state_->renderer->frames().withhold();
}

bool zevRT_local_api::set_environment_image(const std::string& path, bool reload)
{
    // The reload is queued only behind a load that was accepted, so the new path is in effect
    // first.
    return queue({Command::LoadEnvironment, path}) && (!reload || queue({Command::ReloadEnvironment}));
}

std::string zevRT_local_api::environment_image()
{
    if (!is_initialised())
        return {};
    const std::scoped_lock lock(state_->settings_lock);
    return state_->environment_image;
}

void zevRT_local_api::set_environment_transform(const zevMatrix& matrix, bool interactive)
{
    queue_urgently({interactive ? Command::DragEnvironment : Command::MoveEnvironment, matrix});
}

bool zevRT_local_api::get_environment_transform(zevMatrix& matrix)
{
    matrix = {};
    if (!is_set_up())
        return false;
    const SessionGuard guard = lock_unless_held();
    if (zevRT_environment_settings settings; state_->tell_environment(&**ray_, zevEnv_request::GetSettings, &settings))
        matrix = settings.transform;
    // The result tells whether the scene has a current camera. The matrix keeps its default value
    // when the environment does not answer.
    return zev_camera_get(state_->scene) != nullptr;
}

void zevRT_local_api::reload_environment()
{
    queue({Command::ReloadEnvironment});
}

void zevRT_local_api::refresh_environment()
{
    queue({Command::RefreshEnvironment});
}

bool zevRT_local_api::set_backplate_image(const std::string& path)
{
    if (!is_initialised())
        return false;
    // The session lock comes before the settings lock. Code that needs both must keep this order,
    // or two threads can block each other.
    const SessionGuard guard = lock_unless_held();
    const std::scoped_lock lock(state_->settings_lock);
    state_->environment.backplate_visible = true;
    return queue({Command::LoadBackplate, path});
}

std::string zevRT_local_api::backplate_image()
{
    if (!is_set_up())
        return {};
    const SessionGuard guard = lock_unless_held();
    const char* name = nullptr;
    state_->tell_environment(&**ray_, zevEnv_request::GetBackplateName, &name);
    // The name is copied into the string while the guard still holds the session.
    return name ? name : "";
}

void zevRT_local_api::reload_backplate()
{
    queue({Command::ReloadBackplate});
}

// The camera must exist when the command is queued. The guard ends before the command runs, so the
// check says nothing about that later moment.
bool zevRT_local_api::queue_for_camera(const std::string& name, zevRT_command command)
{
    if (!is_initialised() || name.empty())
        return false;
    const SessionGuard guard = lock_unless_held();
    return zev_camera_get(state_->scene, name.c_str()) && queue(std::move(command));
}

bool zevRT_local_api::get_camera(const std::string& name, LumCameraRecord& record)
{
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    // An empty name asks for the current camera. The record stays untouched when there is no such
    // camera.
    const zevCamera* camera =
        name.empty() ? zev_camera_get(state_->scene) : zev_camera_get(state_->scene, name.c_str());
    if (camera)
        zevRT_camera_to_record(*camera, record);
    return camera != nullptr;
}

bool zevRT_local_api::set_camera(const LumCameraRecord& record)
{
    return queue_urgently({Command::SetCamera, Command::Camera{{}, record, false}});
}

void zevRT_local_api::set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment)
{
    queue_for_camera(name, {Command::SetNamedCamera, Command::Camera{name, record, store_environment}});
}

bool zevRT_local_api::use_camera(const std::string& name)
{
    return queue_for_camera(name, {Command::UseCamera, name});
}

bool zevRT_local_api::store_camera(const std::string& name)
{
    if (!is_initialised() || name.empty())
        return false;
    // This changes the scene on the calling thread instead of through a command. It therefore
    // takes both locks, and it marks the scene as modified and counts the edit itself.
    const SessionGuard guard = lock_exclusively();
    const std::scoped_lock lock(state_->scene_lock);
    zevRT_camera_store(state_->scene, name);
    state_->modified = true;
    ++state_->edits_made;
    return true;
}

bool zevRT_local_api::remove_camera(const std::string& name)
{
    return queue_for_camera(name, {Command::RemoveCamera, name});
}

zevCamera* zevRT_local_api::active_camera()
{
    if (!state_)
        return nullptr;
    // The guard ends with this call, so a caller that goes on using the pointer has to hold the
    // session itself.
    const SessionGuard guard = lock_unless_held();
    return zev_camera_get(state_->scene);
}

bool zevRT_local_api::set_camera_own_environment(const std::string& name, bool own)
{
    return queue_for_camera(name, {Command::SetOwnEnvironment, Command::Camera{name, {}, own}});
}

bool zevRT_local_api::pick(int x, int y, zevRT_pick& pick)
{
    if (!is_set_up())
        return false;
    // The session has one ray for all such questions, so two threads must not use it at once.
    const SessionGuard guard = lock_exclusively();
    zevRay& ray = **ray_;
    pick.ray = &ray;
    if (state_->final_render_active)
        return false;
    // Cleared first, so that an object left from an earlier pick cannot pass for a hit. After a
    // miss only `pick.ray` has been set.
    ray.object = nullptr;
    if (!ray.intersect_primary(x, y, 0.5f, 0.5f) || !ray.object || !ray.material)
        return false;
    pick = {&ray,           ray.hit_pos,      ray.distance,
            ray.object->id, ray.material->id, ray.object->info(&ray, zevOBJ_PICK_VALUE, nullptr)};
    return true;
}

bool zevRT_local_api::primary_ray(int x, int y, zevVector& origin, zevVector& direction)
{
    if (!is_set_up())
        return false;
    const SessionGuard guard = lock_exclusively();
    zevRay& ray = **ray_;
    ray.object = nullptr;
    // The ray is built but not followed into the scene, so the call succeeds even where nothing is
    // hit.
    ray.make_primary_ray(x, y, 0, 0);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}
