#pragma once

#include "core/raytrace/photons/photon.h"
#include "core/scene/platform/memory.h"

/// The photons of one kind for one render: filled, built once, and then searched by any number of threads.
class zevPhoton_map {
public:
    /// The irradiance around a hit, with the sizes from which its record's reach follows.
    struct Density {
        zevColor irradiance{};

        /// The harmonic mean of the photons' last path lengths; 0 when there are too few photons for an estimate.
        float mean_length = 0;
    };

    /// `name` is "caustics", "global", "volume" or "visual".
    zevPhoton_map(const char* name, const zevOptions::Photons& settings, bool smooth);

    const char* name() const { return name_; }

    /// Drops the places that were left empty, and indexes the rest.
    void build(const zevScene& scene);

    zevNearest_photons locate(const zevVectorf& point, float radius2, std::span<zevFound_photon> room) const
    {
        return index_.locate(point, radius2, room);
    }

    /// From the photons within the squared radius. False, and black, when fewer than ten lie there.
    bool irradiance(zevColor& result, const zevRay& ray, float radius2) const;

    /// From the `count` nearest photons within the map's own search distance.
    Density density(const zevRay& ray, int count) const;

    zevTracked_vector<zevPhoton, zevMEMORY_ILLUMINATION> photons;

private:
    const char* name_;
    int lookup_count_;
    float search_distance2_;
    bool smooth_;
    zevPhoton_index index_;
};
