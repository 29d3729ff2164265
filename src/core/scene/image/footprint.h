#pragma once

#include "core/scene/image/image.h"
#include "core/scene/math/vector.h"

/// What a screen pixel covers of an image or one of its levels, in texels: a parallelogram around `center`.
struct zevFootprint {
    zevFootprint(const zevImage_lookup& lookup, int width, int height)
    {
        const auto in_texels = [&](float u, float v) { return zevVector2f{u * width, v * height} * lookup.scale; };
        center = in_texels(lookup.u, lookup.v);
        dx = in_texels(lookup.du_dx, lookup.dv_dx);
        dy = in_texels(lookup.du_dy, lookup.dv_dy);
    }

    /// How far it reaches along the image's two axes.
    zevVector2f reach() const
    {
        return {std::max(std::abs(dx.x), std::abs(dy.x)), std::max(std::abs(dx.y), std::abs(dy.y))};
    }

    float longer_diagonal_squared() const { return dot(dx, dx) + dot(dy, dy) + 2 * std::abs(dot(dx, dy)); }

    zevVector2f center, dx, dy;
};

/// The offsets (u, v) from a centre for which a u² + b u v + c v² is below f.
struct zevEllipse {
    /// The footprint, widened by a texel so that it cannot fall between texels.
    static zevEllipse around(const zevFootprint& footprint)
    {
        const zevVector2f u{footprint.dx.x, footprint.dy.x};
        const zevVector2f v{footprint.dx.y, footprint.dy.y};

        // f is a c - b² / 4, in a form that does not cancel for long, thin footprints.
        return {.a = dot(v, v) + 1,
                .b = -2 * dot(u, v),
                .c = dot(u, u) + 1,
                .f = square(u.x * v.y - u.y * v.x) + dot(u, u) + dot(v, v) + 1};
    }

    float major_radius() const { return std::sqrt(a + c + std::sqrt(square(a - c) + b * b)) / 2; }
    float minor_radius() const { return std::sqrt(f) / (2 * major_radius()); }

    /// The ellipse that lies in the same direction and has these radii.
    zevEllipse with_radii(float major, float minor) const
    {
        const float doubled_angle = std::atan2(-b, c - a);
        const float mean = (square(major) + square(minor)) / 2;
        const float spread = (square(major) - square(minor)) / 2;
        return {.a = mean - spread * std::cos(doubled_angle),
                .b = -2 * spread * std::sin(doubled_angle),
                .c = mean + spread * std::cos(doubled_angle),
                .f = square(major * minor)};
    }

    float a, b, c, f;
};
