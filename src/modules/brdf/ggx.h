#pragma once

#include "core/scene/math/vector.h"

/// The GGX distribution of microfacet normals, with Smith's height-correlated masking.
/// Directions are unit vectors in a frame whose z axis is the surface's normal.
class zevGgx {
public:
    /// A surface that is no rougher than this is taken as perfectly smooth.
    static constexpr float smoothest = 1e-3f;

    zevGgx(float roughness_x, float roughness_y)
        : x_(std::clamp(roughness_x, smoothest, 1.0f)), y_(std::clamp(roughness_y, smoothest, 1.0f))
    {
    }
    explicit zevGgx(float roughness) : zevGgx(roughness, roughness) {}

    bool operator==(const zevGgx&) const = default;
    bool is_smooth() const { return std::max(x_, y_) <= smoothest; }
    float roughness() const { return std::sqrt(x_ * y_); }
    float roughness_x() const { return x_; }
    float roughness_y() const { return y_; }
    bool is_isotropic() const { return x_ == y_; }

    /// Draws the normal of a facet that is seen from `view`.
    zevVectorf sample_facet(const zevVectorf& view, zevVector2f point) const
    {
        // Stretched to roughness 1 the facets form a hemisphere, whose mirror directions fill a spherical cap evenly.
        const zevVectorf stretched = normalized(zevVectorf(x_ * view.x, y_ * view.y, view.z));
        const float z = (1 - point.x) * (1 + stretched.z) - stretched.z;
        const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
        const float angle = 2 * zevPI * point.y;
        const zevVectorf half = stretched + zevVectorf(radius * std::cos(angle), radius * std::sin(angle), z);
        return normalized(zevVectorf(x_ * half.x, y_ * half.y, std::max(half.z, 1e-7f)));
    }

    /// The density with which `sample_facet` gives this normal.
    float facet_density(const zevVectorf& view, const zevVectorf& facet) const
    {
        return distribution(facet) * std::max(0.0f, dot(view, facet)) / (view.z * (1 + lambda(view)));
    }

    /// Of the facets that are seen from `view`, the share that is also seen from `light`.
    float unshadowed(const zevVectorf& view, const zevVectorf& light) const
    {
        const float masking = 1 + lambda(view);
        return masking / (masking + lambda(light));
    }

    /// Smith's masking function of a direction, which is the same on both sides of the surface.
    float lambda(const zevVectorf& d) const
    {
        return (std::sqrt(1 + (square(x_ * d.x) + square(y_ * d.y)) / square(d.z)) - 1) / 2;
    }

private:
    float distribution(const zevVectorf& facet) const
    {
        return 1 / (zevPI * x_ * y_ * square(square(facet.x / x_) + square(facet.y / y_) + square(facet.z)));
    }

    float x_, y_;
};
