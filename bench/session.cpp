/*
 * Runs a renderer for measurements: the constructor starts it, `open` must then load a scene, and
 * the other methods work on that scene. Work is timed or awaited through callbacks on the render
 * thread, which return true to be called again and false when finished, and report back through a
 * promise.
 */
#include "bench/session.h"

#include "bench/measure.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/shading/material.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>

std::string bench_program_folder()
{
    // The link names the running executable, so the result does not depend on the current folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

BenchSession::BenchSession(const std::string& folder, int threads, bool batch_mode)
{
    paths.screenshotsFolder = paths.zsnFilesFolder = paths.resourceFolder = folder;
    paths.renderThreads = threads;
    zevRT_init_params params;
    params.home_directory = bench_program_folder();
    params.thread_count = threads;
    params.batch_mode = batch_mode;
    params.verbosity = 0;
    if (api->init(params, &paths) != zevRT_OK)
        throw std::runtime_error("the renderer did not start");
}

void BenchSession::open(const std::string& scene)
{
    BenchClock::time_point begin = BenchClock::now();
    if (api->load_scene(scene) != zevRT_OK)
        throw std::runtime_error("cannot load " + scene);
    // Counted as part of reading, while `setup` below is timed alone as building.
    zev_scene_hierarchy_remap_identifiers(*api->scene(), nullptr);
    read_seconds = seconds_since(begin);
    begin = BenchClock::now();
    if (api->setup(true) != zevRT_OK)
        throw std::runtime_error("cannot set up " + scene);
    build_seconds = seconds_since(begin);
}

void BenchSession::refine(int passes)
{
    std::promise<void> done;
    {
        const std::lock_guard in_one_run(*api);
        api->restart_render();
        // The first call comes before any pass, so two passes take three calls: the third finds
        // the counter at zero and ends the wait. The callback refers to the local promise, so this
        // method must not return before it has finished.
        api->run_on_render_thread([&done, passes]() mutable {
            if (passes-- > 0)
                return true;
            done.set_value();
            return false;
        });
    }
    done.get_future().wait();
}

int BenchSession::material_id(const std::string& name) const
{
    const std::lock_guard lock(*api);
    // The pointer is used only under the lock; what leaves the method is the plain id.
    const zevMaterial* material =
        zev_material_find(*api->scene(), name.c_str(), zevMaterial::InProject | zevMaterial::InLibrary);
    if (!material)
        throw std::runtime_error("the scene lacks the material " + name);
    return material->id;
}

double BenchSession::seconds_to_next_frame(const std::function<void()>& edit)
{
    // The callback runs among the commands that the worker applies between passes: first together with the edit, when
    // it sets aside a frame of the passes before, then after each pass until one has published a frame. A pass that
    // the edit's own abort cut short publishes none, and the one after it does.
    constexpr int most_passes = 1000;
    // The empty optional carries a failure to the waiting thread, so that the exception is thrown
    // there and not on the render thread.
    std::promise<std::optional<BenchClock::time_point>> shown;
    api->new_frame_buffer(true);
    const BenchClock::time_point begin = BenchClock::now();
    {
        const std::lock_guard in_one_run(*api);
        edit();
        api->run_on_render_thread([this, &shown, calls = 0]() mutable {
            if (calls++ == 0) {
                api->new_frame_buffer(true);
                return true;
            }
            const bool published = bool(api->new_frame_buffer(false));
            if (!published && calls <= most_passes)
                return true;
            // The time is taken on the render thread, so waking the caller does not add to it.
            // After 1,000 checks without a frame the callback gives up.
            shown.set_value(published ? std::optional(BenchClock::now()) : std::nullopt);
            return false;
        });
    }
    const std::optional<BenchClock::time_point> end = shown.get_future().get();
    if (!end || !api->new_frame_buffer(true))
        throw std::runtime_error("no frame followed an edit");
    return std::chrono::duration<double>(*end - begin).count();
}
