#pragma once

#include "core/raytrace/rays/scattering.h"

/// One diffuse child of a hit, to be sent in any number of directions.
class zevDiffuse_bounce : public zevScattered_ray {
public:
    explicit zevDiffuse_bounce(const zevRay& parent) : zevScattered_ray(parent, zevRAY_DIFFUSE)
    {
        ++(*this)->diffuse_level;
    }

    /// The radiance that comes from there. None when nothing does, or a light, which is sampled directly.
    std::optional<zevColor> radiance(const zevVector& direction) const
    {
        zevRay& child = **this;
        child.direction = direction;
        child.state = 0;
        child.coverage = 1;

        zevColor colour{};
        if (child.trace_diffuse(colour) && !child.has(zevRay::HitLightGeometry))
            return colour;
        return std::nullopt;
    }
};
