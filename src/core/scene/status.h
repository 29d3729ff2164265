#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class zevScene;

/// How far a scene's work has come. Any thread may read it while the scene renders.
class zevScene_status {
public:
    static constexpr size_t max_mode_length = 127;

    void clear();
    void set_mode(const char* text);
    std::string mode() const;

    std::atomic<uint64_t> rays = 0; ///< of the threads that have left the scene
    /// Of the same threads: how often a ray asked one object for its hits, as one of the scene's list or as a part that
    /// an accelerator does not search itself. With an accelerator over all parts this stays near the rays.
    std::atomic<uint64_t> object_queries = 0;
    /// How many parts the accelerators entered, changed or took out as they took up changes of the scene. Parts that
    /// did not change add nothing, so an edit of one part adds a few, however many parts the scene holds.
    std::atomic<uint64_t> accelerator_changes = 0;
    /// How many entries the levels of the accelerators' trees that these changes rebuilt hold together. Where a scene
    /// holds many parts, an edit of one part adds about the size of its group of neighbours, not all parts.
    std::atomic<uint64_t> accelerator_rebuilt = 0;
    /// How many places of objects updates worked out anew: matrices inverted, and parts placed in an accelerator's
    /// tree. What kept its place adds nothing, so an edit of one part adds a few, however many parts the scene holds.
    std::atomic<uint64_t> placements_taken_up = 0;
    std::atomic<float> progress = 0;
    std::atomic<float> render_time = 0; ///< seconds
    /// While a render is timed, the seconds that the scene had been held when its timing began; negative otherwise.
    /// The time that it is held later is not the render's.
    std::atomic<double> held_when_timed = -1;
    std::atomic<bool> rendering_done = false;

    /// Map the progress of a sub-task into its part of the whole.
    std::atomic<float> progress_base = 0;
    std::atomic<float> progress_scale = 1;

private:
    mutable std::mutex mode_lock_;
    std::string mode_ = "Init";
};

struct zev_status_info {
    uint64_t memory = 0; ///< bytes in use
    std::string mode;
    uint64_t rays = 0;
    int hosts = 0;
    int threads = 0; ///< on all hosts
    int configured_threads = 0;
    float elapsed_time = 0; ///< seconds since `zev_begin_timing`, less those of a render's holds since then
    float progress = 0;
    float render_time = 0;
};

void zev_get_status(const zevScene& scene, zev_status_info& info);

/// Sets the mode, and the progress as it is given.
void zev_progress_set(zevScene& scene, const char* mode, float value);

/// The progress of the current sub-task, from 0 to 1.
void zev_progress_set(zevScene& scene, float value);
void zev_progress_add(zevScene& scene, float value);
void zev_progress_set_base_and_scale(zevScene& scene, float base, float scale);
float zev_progress_get(const zevScene& scene);

/// Also sets the progress to 0.
void zev_mode_set(zevScene& scene, const char* mode);
std::string zev_mode_get(const zevScene& scene);

bool zev_rendering_done(const zevScene& scene);
void zev_rendering_done(zevScene& scene, bool done);
void zev_set_render_time(zevScene& scene, float seconds);
