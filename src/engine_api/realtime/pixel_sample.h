#pragma once

#include "core/raytrace/ray.h"

/// Where within its pixel the sample with this number lies, for the first 255. The first one is the centre, and each
/// two after it lie on either side of it, so that any odd number of samples is centred on the pixel as the pinhole
/// camera's ray through its middle is, and an even number within half a pixel over the count.
inline zevVector2f zevRT_subpixel_position(int sample)
{
    // Steps by the reciprocal powers of the plastic number leave every prefix evenly spread.
    constexpr uint32_t half = 0x80000000u, step_x = 0xc13fa9a9u, step_y = 0x91e10da5u;
    const uint32_t steps = sample / 2;
    const zevVector2f position{float((half + steps * step_x) >> 8) * 0x1p-24f,
                               float((half + steps * step_y) >> 8) * 0x1p-24f};
    return sample % 2 == 0 || sample == 1 ? position : zevVector2f{1 - position.x, 1 - position.y};
}

/// Prepares the ray's thread for a sample of a pixel, counted from 1, and returns its position within the pixel.
/// All that follows depends on these arguments alone, so that a picture is the same whichever thread renders what.
inline zevVector2f zevRT_begin_pixel_sample(zevRay& ray, int x, int y, int sample)
{
    constexpr int fixed_positions = 255;
    const uint32_t column = x, row = y;

    // The seed stays the same from pass to pass: the passes of a pixel then walk along one low-discrepancy sequence.
    zevSampler& sampler = ray.sampler();
    sampler.seed(65537 * row * row + 347 * (column * column * column - row));
    sampler.set_index(sample - 1);
    ray.thread->sample_index = sample - 1;
    return sample <= fixed_positions ? zevRT_subpixel_position(sample) : sampler.next_2d();
}
