#pragma once

#include "core/raytrace/ray.h"

/// Moves a hit off its surface by the ray's `light_offset` while the lights are sampled.
class zevLifted_hit {
public:
    explicit zevLifted_hit(zevRay& ray) : ray_(ray), position_(ray.hit_pos)
    {
        if (ray.offset_mode != zevRay::NoLightOffset)
            ray.hit_pos += ray.shading_normal * ray.light_offset;
    }
    zevLifted_hit(const zevLifted_hit&) = delete;
    zevLifted_hit& operator=(const zevLifted_hit&) = delete;
    ~zevLifted_hit() { ray_.hit_pos = position_; }

private:
    zevRay& ray_;
    zevVector position_;
};

/// Lets every light of the scene add to `result`. With `defer`, the samples go to the thread's list instead.
void zev_sample_lights(zevColor& result, const zevRay& ray, zevRay& shadow_ray, bool defer);
