#pragma once

#include "core/scene/math/sampling.h"
#include "modules/brdf/paths.h"

// Lines in the picture are found by looking at what lies beside a hit.

/// The width of a pixel at a hit; 0 for a ray that stands for no pixel.
inline double zev_pixel_width(zevRay& hit)
{
    hit.compute_ray_differentials();
    const zevVector step = hit.dorigin_dx;
    return length(step - hit.direction * dot(step, hit.direction));
}

/// Whether `differs` says so of any of `count` rays that pass a hit at the distance `radius`. They begin `lead` before
/// the hit's plane, and `differs` gets each one intersected, with or without a hit.
bool zev_any_beside(const zevRay& hit, double radius, int count, double lead, auto differs)
{
    if (!(radius > 0))
        return false;
    const zevFrame across = zevFrame::around(hit.direction);
    const double cosine = dot(hit.direction, hit.hit_norm);
    const double slope_limit = std::copysign(std::max(std::abs(cosine), 0.05), cosine);

    // These rays start on no surface, so they descend from a ray without a hit.
    const zevScoped_ray from_the_air(hit, zevRAY_VOLUME);
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * zevPI * (i + 0.25) / count;
        const zevVector offset = (across.u * std::cos(angle) + across.v * std::sin(angle)) * radius;
        const double to_plane = -dot(offset, hit.hit_norm) / slope_limit;
        const zevScoped_ray beside(*from_the_air, zevRAY_VOLUME);
        beside->origin = hit.hit_pos + offset + hit.direction * (to_plane - lead);
        beside->direction = hit.direction;
        beside->epsilon = 0;
        beside->intersect();
        if (differs(*beside))
            return true;
    }
    return false;
}
