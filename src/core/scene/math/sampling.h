#pragma once

#include "core/scene/math/vector.h"

#include <cstdint>

/// The largest float below 1.
inline constexpr float zevONE_MINUS_EPSILON = 0x1.fffffep-1f;

/// Spreads neighbouring values over all 32 bits.
constexpr uint32_t zev_hash(uint32_t x)
{
    x = (x ^ (x >> 16)) * 0x21f0aaadu;
    x = (x ^ (x >> 15)) * 0x735a2d97u;
    return x ^ (x >> 15);
}

constexpr uint32_t zev_hash(uint32_t a, uint32_t b)
{
    return zev_hash(zev_hash(a) + b * 0x9e3779b9u);
}

/// 32 random bits as a value in [0, 1).
constexpr float zev_unit_float(uint32_t bits)
{
    return float(bits >> 8) * 0x1p-24f;
}

/// Point `index` of `count` well-spread points of the unit square, all made from one point and each of even density.
inline zevVector2f zev_spread_sample(zevVector2f point, int index, int count)
{
    constexpr float golden_step = std::numbers::phi_v<float> - 1;
    const float x = point.x + float(index) * (count == 2 ? 0.5f : golden_step);
    return {x - std::floor(x), std::min((point.y + float(index)) / float(count), zevONE_MINUS_EPSILON)};
}

/// A right-handed orthonormal basis around a unit normal, which is the z axis of local directions.
template <class T>
struct zevFrame3 {
    zevVector3<T> u, v, n;

    static zevFrame3 around(const zevVector3<T>& n)
    {
        const T sign = std::copysign(T(1), n.z);
        const T k = -1 / (sign + n.z);
        const T xy = n.x * n.y * k;
        return {{1 + sign * n.x * n.x * k, sign * xy, -sign * n.x}, {xy, sign + n.y * n.y * k, -n.y}, n};
    }

    zevVector3<T> to_local(const zevVector3<T>& d) const { return {dot(d, u), dot(d, v), dot(d, n)}; }
    zevVector3<T> to_world(const zevVector3<T>& d) const { return u * d.x + v * d.y + n * d.z; }
};

using zevFrame = zevFrame3<double>;
using zevFramef = zevFrame3<float>;

/// Maps the unit square onto the unit disc with even density, keeping strata compact.
inline zevVector2f zev_sample_disc(zevVector2f square_point)
{
    const float a = 2 * square_point.x - 1;
    const float b = 2 * square_point.y - 1;
    const bool wide = std::abs(a) > std::abs(b);
    const float radius = wide ? a : b;
    if (radius == 0)
        return {0, 0};

    // The angle lies within a quarter turn around 0, where four terms of the series are exact to single precision.
    const float angle = (zevPI / 4) * (wide ? b : a) / radius;
    const float q = angle * angle;
    const float sine = angle * (1 + q * (-1.0f / 6 + q * (1.0f / 120 - q * (1.0f / 5040))));
    const float cosine = std::sqrt(1 - sine * sine);
    return (wide ? zevVector2f{cosine, sine} : zevVector2f{sine, cosine}) * radius;
}

/// A local direction with the density z / pi.
inline zevVectorf zev_sample_cosine_hemisphere(zevVector2f square_point)
{
    const zevVector2f p = zev_sample_disc(square_point);
    return {p.x, p.y, std::sqrt(std::max(0.0f, 1 - dot(p, p)))};
}

/// A direction with the density 1 / (4 pi).
inline zevVectorf zev_sample_sphere(zevVector2f square_point)
{
    const float z = 1 - 2 * square_point.x;
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    const float angle = 2 * zevPI * square_point.y;
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// The weight of a sample drawn with the density `chosen` that could also have been drawn with the density `other`.
constexpr float zev_power_heuristic(float chosen, float other)
{
    return chosen > 0 ? 1 / (1 + square(other / chosen)) : 0;
}

/// The solid angle of a triangle seen from the origin, its corners given relative to the origin.
inline double zev_solid_angle(const zevVector& a, const zevVector& b, const zevVector& c)
{
    const double la = length(a), lb = length(b), lc = length(c);
    const double spread = std::abs(dot(a, cross(b, c)));
    return 2 * std::atan2(spread, la * lb * lc + dot(a, b) * lc + dot(a, c) * lb + dot(b, c) * la);
}

/// A direction drawn evenly over the spherical triangle of the unit vectors `a`, `b` and `c`, whose solid angle is
/// `solid_angle`. The first coordinate of the point picks the share of the solid angle cut off towards `c`, and the
/// second the place along the arc from `b` to the edge where that share ends.
inline zevVector zev_sample_spherical_triangle(const zevVector& a, const zevVector& b, const zevVector& c,
                                               double solid_angle, zevVector2f square_point)
{
    const auto along = [](const zevVector& from, const zevVector& towards) {
        return normalized(towards - from * dot(towards, from));
    };
    // The corner's angle at `a`, between the arcs to `b` and to `c`.
    const double cos_alpha = std::clamp(dot(along(a, b), along(a, c)), -1.0, 1.0);
    const double sin_alpha = std::sqrt(1 - cos_alpha * cos_alpha);

    const double share = square_point.x * solid_angle - std::acos(cos_alpha);
    const double s = std::sin(share), t = std::cos(share);
    const double u = t - cos_alpha, v = s + sin_alpha * dot(a, b);
    const double q = std::clamp(((v * t - u * s) * cos_alpha - v) / ((v * s + u * t) * sin_alpha), -1.0, 1.0);
    const zevVector edge = a * q + along(a, c) * std::sqrt(1 - q * q);

    const double z = 1 - square_point.y * (1 - dot(edge, b));
    return b * z + along(b, edge) * std::sqrt(std::max(0.0, 1 - z * z));
}
