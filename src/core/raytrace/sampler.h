#pragma once

#include "core/scene/math/vector.h"

#include <cstdint>
#include <span>

/// The source of all random decisions along a path. Each thread has its own.
class zevSampler {
public:
    /// In [0, 1).
    virtual float next() = 0;

    /// A point of the unit square. Over the samples of a pixel the points of one call are well spread, which two calls
    /// of `next` do not promise.
    virtual zevVector2f next_2d()
    {
        const float x = next();
        return {x, next()};
    }

    /// For several rays from one hit: the points are well spread among themselves, and over the samples of a pixel.
    virtual void next_points(std::span<zevVector2f> points)
    {
        for (zevVector2f& point : points)
            point = next_2d();
    }

    /// Begins the next sample.
    virtual void start_sample() = 0;
    virtual void seed(uint32_t value) = 0;

    /// Begins the sample with this number.
    virtual void set_index(uint32_t) {}

protected:
    ~zevSampler() = default;
};
