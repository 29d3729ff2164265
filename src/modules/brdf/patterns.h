#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/texture_space.h"

// Solid patterns that materials and textures share.

/// The hide of an animal: 1 on the grains, which are about 1 wide, and 0 in the creases between them.
float zev_leather_grain(const zevVectorf& point);

/// Where a hit lies in a solid pattern, and where steps along the surface lead.
class zevPattern_space {
public:
    /// `placement` acts on the model's own space; one unit of the pattern is `size` long after it.
    zevPattern_space(const zevRay& hit, float size, const zevMatrix& placement = {});

    const zevVectorf& point() const { return point_; }

    /// The normal of the surface once it is raised by `height(point)` units of the pattern. `detail` is the length of
    /// the smallest feature that should show.
    zevVectorf bumped(const zevVectorf& normal, float detail, auto height) const
    {
        return bumped(normal, detail, height(point_), height);
    }

    /// The same, for a caller that knows the height `here` at the point already: `height` is asked only beside it.
    zevVectorf bumped(const zevVectorf& normal, float detail, float here, auto height) const
    {
        const zevFramef frame = zevFramef::around(normal);
        const auto slope = [&](const zevVectorf& tangent) {
            return (height(point_ + direction(tangent) * detail) - here) / detail;
        };
        return normalized(normal - frame.u * slope(frame.u) - frame.v * slope(frame.v));
    }

private:
    zevVectorf direction(const zevVectorf& world) const
    {
        return zevVectorf(normalized(placement_.transform_dir(model_.direction_from_world(world))));
    }

    zevTexture_space model_;
    zevMatrix placement_;
    zevVectorf point_;
};
