/*
 * Keeps the running figures of a scene, so that other threads can look on while it renders.
 * Numbers are separate atomics and the mode text has a lock, so each value is whole by itself, but
 * a status read may mix values from different moments.
 */
#include "core/scene/status.h"

#include "core/scene/modules/module.h"
#include "core/scene/scene.h"

void zevScene_status::clear()
{
    rays = 0;
    object_queries = 0;
    accelerator_changes = 0;
    accelerator_rebuilt = 0;
    placements_taken_up = 0;
    progress = 0;
    render_time = 0;
    rendering_done = false;
    set_mode("");
}

void zevScene_status::set_mode(const char* text)
{
    const std::scoped_lock guard(mode_lock_);
    // Longer text is cut to 127 bytes; the text must not be null.
    mode_ = std::string_view(text).substr(0, max_mode_length);
}

std::string zevScene_status::mode() const
{
    const std::scoped_lock guard(mode_lock_);
    // The copy is made under the lock, so a later set_mode cannot change what the caller holds.
    return mode_;
}

void zev_get_status(const zevScene& scene, zev_status_info& info)
{
    uint64_t peak = 0, total = 0;
    zev_memory_usage(info.memory, peak, total);

    const zevScene_status& status = scene.status;
    info.mode = status.mode();
    info.rays = status.rays;
    info.hosts = (scene.options.threads > 0 ? 1 : 0) + (scene.multihost ? scene.multihost->host_count() : 0);
    info.threads = scene.threads + (scene.multihost ? scene.multihost->thread_count() : 0);
    info.configured_threads = scene.options.threads;
    info.elapsed_time = zev_get_elapsed_time();
    // Only holds since timing began are taken off: with 5 seconds held at the start and 8 now, 20
    // elapsed seconds become 17.
    if (const double held = status.held_when_timed; held >= 0)
        info.elapsed_time -= float(zev_held_seconds(scene) - held);
    info.progress = status.progress;
    info.render_time = status.render_time;
}

void zev_progress_set(zevScene& scene, const char* mode, float value)
{
    scene.status.progress = value;
    scene.status.set_mode(mode);
    zev_messages_progress(value);
    zev_messages_mode(mode);
}

void zev_progress_set(zevScene& scene, float value)
{
    zevScene_status& status = scene.status;
    // With base 0.5 and scale 0.25, a value of 0.4 is stored as 0.6, while the messages get the
    // plain 0.4.
    status.progress = status.progress_base + status.progress_scale * value;
    zev_messages_progress(value);
}

void zev_progress_add(zevScene& scene, float value)
{
    // A step is scaled but not shifted, so the base is not counted twice.
    scene.status.progress += scene.status.progress_scale * value;
}

void zev_progress_set_base_and_scale(zevScene& scene, float base, float scale)
{
    scene.status.progress_base = base;
    scene.status.progress_scale = scale;
}

float zev_progress_get(const zevScene& scene)
{
    return scene.status.progress;
}

void zev_mode_set(zevScene& scene, const char* mode)
{
    scene.status.progress = 0;
    scene.status.set_mode(mode);
    zev_messages_mode(mode);
}

std::string zev_mode_get(const zevScene& scene)
{
    return scene.status.mode();
}

bool zev_rendering_done(const zevScene& scene)
{
    return scene.status.rendering_done;
}

void zev_rendering_done(zevScene& scene, bool done)
{
    scene.status.rendering_done = done;
}

void zev_set_render_time(zevScene& scene, float seconds)
{
    scene.status.render_time = seconds;
}
