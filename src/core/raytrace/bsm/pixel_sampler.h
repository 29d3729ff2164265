#pragma once

#include <memory>
#include <span>

struct zevRay;

/// Turns a sub-pixel into the floats that the scene's outputs ask for. It belongs to one render thread.
class zevPixel_sampler {
public:
    virtual ~zevPixel_sampler() = default;

    /// Writes all of `vector`. The random numbers used depend only on the sub-pixel.
    virtual void sample(std::span<float> vector, int x, int y) = 0;
};

/// The sampler that the scene's options call for. It traces `primary`, which must outlive it.
std::unique_ptr<zevPixel_sampler> zev_new_pixel_sampler(zevRay& primary);
