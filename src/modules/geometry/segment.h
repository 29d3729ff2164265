#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/math/matrix.h"

namespace geometry {

/// How far off a surface a point may seem to Embree, as a share of the coordinates involved.
inline constexpr double float_error = zevRay::coordinate_error;

/// Embree can trace nothing beyond it.
inline constexpr float largest_coordinate = 1e18f;

/// The points origin + t * direction for t from `near` to `far`. A transformed segment keeps its t, not its length.
struct Segment {
    zevVector origin;
    zevVector direction;
    double near, far;

    Segment transformed(const zevMatrix& matrix) const
    {
        return {matrix.transform_pos(origin), matrix.transform_dir(direction), near, far};
    }
};

/// The stretch of a ray that is searched. One that leaves a surface starts just clear of it, on the side that it heads
/// for; the ray's default near end, which suits only one size of model, then gives way.
inline Segment segment_of(const zevRay& ray)
{
    Segment segment{ray.origin, ray.direction, ray.epsilon, ray.distance};
    const zevRay* parent = ray.parent;
    if (parent && parent->object) {
        segment.origin += parent->hit_norm * std::copysign(parent->hit_error, dot(parent->hit_norm, ray.direction));
        if (ray.epsilon == zevRay::default_epsilon)
            segment.near = 0;
    }
    return segment;
}

struct Hit {
    double distance;
    int triangle;
    float u, v;
};

/// The largest coordinate in the box.
inline double reach_of(const zevBox& box)
{
    return box.is_empty() ? 0 : max_component(max(abs(box.lower), abs(box.upper)));
}

} // namespace geometry
