#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/vector.h"

#include <optional>

// What light does at a smooth interface and within a medium. `eta` is the index of refraction beyond the interface
// over the index before it, and `cosine` that of the angle of incidence. Wavelengths are in nanometres.

/// A colour as the share of the light that a surface gives back: no channel below none or above all.
inline zevColor zev_reflectance(const zevColor& colour)
{
    return min(max(colour, zevColor(0)), zevColor(1));
}

/// The cosine of the angle of refraction; none on total internal reflection.
inline std::optional<float> zev_refracted_cosine(float cosine, float eta)
{
    const float squared = 1 - (1 - square(cosine)) / square(eta);
    return squared > 0 ? std::optional(std::sqrt(squared)) : std::nullopt;
}

/// Where a view along `-view` continues behind an interface whose `normal` faces it.
inline std::optional<zevVectorf> zev_refracted(const zevVectorf& view, const zevVectorf& normal, float eta)
{
    const float cosine = dot(view, normal);
    const std::optional<float> beyond = zev_refracted_cosine(cosine, eta);
    return beyond ? std::optional(normal * (cosine / eta - *beyond) - view / eta) : std::nullopt;
}

/// The reflected amplitudes of the two polarisations.
struct zevFresnel_amplitudes {
    float s, p;

    zevFresnel_amplitudes(float cosine, float refracted_cosine, float eta)
        : s((cosine - eta * refracted_cosine) / (cosine + eta * refracted_cosine)),
          p((eta * cosine - refracted_cosine) / (eta * cosine + refracted_cosine))
    {
    }
};

inline float zev_dielectric_reflectance(float cosine, float eta)
{
    const std::optional<float> beyond = zev_refracted_cosine(cosine, eta);
    if (!beyond)
        return 1;
    const auto [s, p] = zevFresnel_amplitudes(cosine, *beyond, eta);
    return (s * s + p * p) / 2;
}

/// How far a metal's reflectance has gone from its colour towards white.
constexpr float zev_schlick_weight(float cosine)
{
    const float m = std::clamp(1 - cosine, 0.0f, 1.0f);
    return square(square(m)) * m;
}

/// The reflectance of a film in air, such as a soap bubble. What it does not reflect passes.
zevColor zev_film_reflectance(float cosine, float ior, float thickness);

/// Maps [0, 1) evenly onto visible light.
constexpr float zev_sample_wavelength(float point)
{
    return mix(400.0f, 700.0f, point);
}

/// The colour of one wavelength, scaled so that the mean over visible light is white.
zevColor zev_wavelength_colour(float wavelength);

/// Cauchy's law, fitted to the index at the helium d line and the Abbe number.
float zev_dispersed_ior(float ior, float abbe_number, float wavelength);

/// Beer's law: white light turns to `colour` over `distance`.
struct zevAbsorption {
    zevColor colour{1};
    float distance = 1;

    zevColor transmittance(double length) const
    {
        if (colour == zevColor(1))
            return colour;
        const float depth = float(length) / std::max(distance, 1e-6f);
        return colour.map([=](float channel) { return std::pow(std::clamp(channel, 1e-6f, 1.0f), depth); });
    }
};
