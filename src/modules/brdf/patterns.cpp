/*
 * Computes a cellular leather height and converts hit points to pattern units.
 */
#include "modules/brdf/patterns.h"

#include "core/scene/math/procedural.h"

float zev_leather_grain(const zevVectorf& point)
{
    const zevVectorf wavy = point * 2 + zev_noise3(point * 1.5f) * 0.6f;
    float distances[2];
    zevVectorf offsets[2];
    uint32_t ids[2];
    zev_cellular(wavy, 2, distances, offsets, ids);
    // On a border the two nearest cell points are equally far, which gives 0.
    const float from_crease = distances[1] - distances[0];
    return (1 - std::exp(-3.5f * from_crease)) * (0.92f + 0.12f * zev_noise(point * 7));
}

// The sign of `size` is dropped, and its floor prevents division by zero.
zevPattern_space::zevPattern_space(const zevRay& hit, float size, const zevMatrix& placement)
    : model_(hit.object), placement_(placement),
      point_(placement.transform_pos(model_.from_world(hit.hit_pos)) / std::max(std::abs(double(size)), 1e-9))
{
}
