#pragma once

#include "core/raytrace/photons/photon.h"
#include "core/scene/platform/memory.h"

#include <array>
#include <atomic>

/// The photons that one path has stored, so that a Markov chain can count the path again.
struct zevPhoton_path {
    struct Landing {
        int index;
        zevColor power;
    };

    int emitter = 0;
    int count = 0; ///< may exceed the landings that are kept
    std::array<Landing, 16> landings;
};

/// A photon map that gathers passes and is indexed anew after each.
///
/// Any number of threads may store at once, or estimate at once; all else needs the octree to itself.
class zevPhoton_octree {
public:
    /// Empties it, and makes room for a little more than `count` photons, or for as many as half the machine's memory
    /// holds. The room takes memory only as photons fill it.
    void resize(int count);
    void clear();
    int count() const { return std::min(count_.load(), capacity()); }
    int capacity() const { return int(photons_.size()); }

    /// Refuses direct light, and anything once it is full.
    void store(const zevRay& ray, const zevColor& power, zevPhoton_path& path);
    void replay_visible(const zevPhoton_path& path);

    /// Ends a pass: scales its photons by the factor of their emitter, and takes the edge off the brightest.
    void normalise_pass(std::span<const float> scales);
    void build(const zevScene& scene);

    /// The irradiance at the ray's hit; false, and black, where too few photons lie.
    bool estimate(zevColor& irradiance, const zevRay& ray) const;

    /// The search radius, in pixels.
    float radius_factor = 1;
    int lookup_count = 200;
    int min_photons = 1;

private:
    template <class T>
    using Storage = std::vector<T, zevUnwritten_allocator<T, zevMEMORY_ILLUMINATION>>;

    Storage<zevPhoton> photons_;
    Storage<int> emitters_; ///< of the photons of the pass under way
    zevPhoton_index index_;
    std::atomic<int> count_ = 0;
    int pass_start_ = 0;
    int passes_ = 0;
    float default_radius2_ = 0;
};
