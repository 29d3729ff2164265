#pragma once

#include "core/scene/math/vector.h"

#include <cstdint>

struct zevRay;

// Building blocks of textures and surface responses. All are pure functions that any thread may call.

/// Builds the tables of `zev_noise`, which is 0 until then. Later calls do nothing.
void zev_noise_init();

/// Gradient noise: within about ±0.7, 0 at whole coordinates, repeating every 256 units.
float zev_noise(const zevVectorf& point);
float zev_noise(const zevVector& point);
float zev_noise(const float* point);

/// Three unrelated noise values.
zevVectorf zev_noise3(const zevVectorf& point);

/// The signed sum of noise octaves, the first with the wavelength and amplitude `size`.
float zev_turbulence(const zevVectorf& point, float size, int octaves = 8);
float zev_turbulence(const zevVector& point, float size, int octaves = 8);

/// The cellular basis: for the `count` feature points nearest to `point`, nearest first, their distances, the offsets
/// from `point` to them and their identifiers. The mean distance to the nearest one is 1.
void zev_cellular(const zevVectorf& point, int count, float* distances, zevVectorf* offsets, uint32_t* ids);

/// The reflectance of a dielectric for unpolarised light along a unit direction; 0 when it leaves on the normal's side.
float zev_fresnel(const zevVector& direction, const zevVector& normal, float ior_in, float ior_out);

/// The reflectance at a ray's hit, from either side, going into a medium of the index `ior`. `refracted` gets the unit
/// direction unless all is reflected.
float zev_fresnel(const zevRay& ray, float ior, zevVector& refracted);

/// False, with `refracted` unchanged, on total internal reflection. The normal must face against the direction.
bool zev_refract_dir(const zevVector& direction, const zevVector& normal, float ior_in, float ior_out,
                     zevVector& refracted);

/// 0 below `from`, 1 above `to`, and a cubic in between.
constexpr float zev_smooth_step(float from, float to, float x)
{
    if (!(x >= from))
        return 0;
    if (x >= to)
        return 1;
    const float t = (x - from) / (to - from);
    return t * t * (3 - 2 * t);
}

/// The chromaticity (x, y, z) of a black body.
void zev_temperature_to_xyz(float kelvin, float* xyz);

/// The chromaticity (x, y) of CIE daylight; (0, 0) outside 4000 to 25000 K.
void zev_cie_d_temperature_to_xy(float kelvin, float* xy);

/// Between a gloss meter's reading, at most 100, and a roughness, at most 1. The meter's angle has no effect.
float zev_roughness_from_gloss(float gloss, float angle = 60);
float zev_gloss_from_roughness(float roughness, float angle = 60);
