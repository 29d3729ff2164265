#pragma once

#include "engine_api/photons/photon_batches.h"

#include <thread>

class zevRT_state;
class zevRT_thread_team;

/// Traces photons for focused caustics, pass after pass, into one of two maps while rays read the other.
///
/// Its own thread traces each pass under the state's scene lock, unless the state suspends photons, and then has the
/// maps swapped by a command. Apart from that thread, one caller at a time drives it.
class zevProgressive_photons {
public:
    explicit zevProgressive_photons(zevRT_state& owner);
    ~zevProgressive_photons();

    /// Plans the passes. Without a thread of its own, the caller drives them by `trace_share` and `finish_pass`.
    void start(bool start_thread);

    /// Traces one large pass with all render threads, at the scene's caustics quality.
    void start_full();

    /// Returns when its thread, if any, has ended. Not under the scene lock.
    void stop();
    bool is_running() const;

    // Under the scene lock, or while it has no thread.

    /// Starts again from empty maps, after the scene has changed.
    void reset();
    void restart_pass_count();
    void swap_maps();
    void clear_maps();

    /// Lets photons carry all indirect light instead of the caustics alone.
    void set_global(bool global);

    /// On a thread that has entered the scene: traces the batches `first`, `first + stride` and so on, as long as the
    /// checkpoint lets the render go on.
    void trace_share(int first, int thread, int stride, zevRender_checkpoint& checkpoint);
    void finish_pass();

    /// Into the map that is being filled; any number of threads at once.
    void store(const zevColor& power, const zevRay& ray);

    /// The irradiance at the ray's hit by the finished map; any number of threads at once.
    zevColor estimate(const zevRay& ray) const;

private:
    /// Finds the emitters and sizes the maps for passes of batches of this size.
    void prepare(int steps, int limit);
    void plan();
    /// With `hears_outputs`, the caller's share of the pass also hears the render's outputs. False when a stop of the
    /// render ended the pass.
    bool trace_pass(zevRT_thread_team& team, bool hears_outputs);
    /// Traces a pass and makes its map, however it ended.
    void run_pass(zevRT_thread_team& team, bool hears_outputs);
    void run_in_background();

    zevRT_state& owner_;
    zevScene& scene_;

    std::vector<zevPhoton_emitter> emitters_;
    std::vector<zevProgressive_batch> batches_;
    int steps_ = 0, limit_ = 0; ///< of each batch
    int passes_ = 0;
    bool global_ = false;

    zevPhoton_octree maps_[2];
    zevPhoton_octree* filling_ = &maps_[0];
    zevPhoton_octree* finished_ = &maps_[1];

    /// A pass has ended since the last swap.
    std::atomic<bool> pass_ready_ = false;
    std::atomic<bool> running_ = false;
    std::thread thread_;
};
