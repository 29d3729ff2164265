#pragma once

#include "core/raytrace/illum_api.h"
#include "core/raytrace/photons/photon_map.h"

#include <array>

/// The three photon maps of one render with "globillum".
class zevPhoton_map_set {
public:
    explicit zevPhoton_map_set(const zevOptions& options);

    /// Reads the maps from the options' photon file, or else emits them from the lights on all render threads.
    bool build(zevScene& scene);

    /// Takes a landing of a path that the calling thread traces under a `zevPhoton_slots`, if its map wants it.
    static void store(const zevColor& power, const zevRay& ray);

    const zevPhoton_map& operator[](zevPhotonmap_type type) const { return maps_[type]; }

    /// The photon file of the options: false when it holds no photons or is damaged.
    bool load(const zevOptions& options);
    void save(const zevOptions& options) const;

private:
    bool emit(zevScene& scene);

    std::array<zevPhoton_map, 3> maps_; ///< by type, which is also their order in the file
};

void zev_store_map_photon(const zevRay& ray, const zevColor& power);

/// The places that the calling thread's photons go into, for as long as the object lives. Threads get ranges of a map
/// that do not overlap, so storing takes no lock.
class zevPhoton_slots {
public:
    explicit zevPhoton_slots(std::span<zevPhoton> slots);
    ~zevPhoton_slots();
    zevPhoton_slots(const zevPhoton_slots&) = delete;
    zevPhoton_slots& operator=(const zevPhoton_slots&) = delete;

    size_t used() const { return used_; }
    bool is_full() const { return used_ == slots_.size(); }

    friend void zev_store_map_photon(const zevRay& ray, const zevColor& power);

private:
    std::span<zevPhoton> slots_;
    size_t used_ = 0;
};
