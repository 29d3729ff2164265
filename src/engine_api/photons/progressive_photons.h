#pragma once

#include "core/scene/math/color.h"

class zevRT_state;
struct zevRay;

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

    /// On a thread that has entered the scene: traces the batches `first`, `first + stride` and so on.
    void trace_share(int first, int thread, int stride);
    void finish_pass();

    /// Into the map that is being filled; any number of threads at once.
    void store(const zevColor& power, const zevRay& ray);

    /// The irradiance at the ray's hit by the finished map; any number of threads at once.
    zevColor estimate(const zevRay& ray) const;
};
