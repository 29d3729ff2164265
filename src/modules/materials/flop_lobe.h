#pragma once

#include "modules/brdf/lobe.h"

/// The fit to a paint's measured colours: for each of CIE X, Y and Z, a * exp(-b * x) + c, with 100 as the Y of white.
struct Flop_curve {
    zevColor a, b, c;

    /// In linear RGB, at an angle from the mirror direction.
    zevColor reflectance(float degrees) const
    {
        constexpr float near_specular = 0.07409f, face = 0.24119f, flop = 0.55956f;
        const float x = degrees < 45 ? mix(near_specular, face, std::max(0.0f, degrees - 15) / (45 - 15))
                                     : mix(face, flop, std::min(1.0f, (degrees - 45) / (110 - 45)));

        // The paint was measured against the white of the 10 degree observer, the matrix is made for that of 2 degrees.
        const zevColor white(94.811f, 100, 107.304f), display_white(0.95047f, 1, 1.08883f);
        const auto [X, Y, Z] = (a * exp(b * -x) + c) / white * display_white;
        const zevColor rgb(3.2404542f * X - 1.5371385f * Y - 0.4985314f * Z,
                           -0.9692660f * X + 1.8760108f * Y + 0.0415560f * Z,
                           0.0556434f * X - 0.2040259f * Y + 1.0572252f * Z);

        // A poor fit can give any number, or none; no paint reflects more than white.
        return rgb.map([](float channel) { return channel > 0 ? std::min(channel, 1.0f) : 0; });
    }
};

/// A matte surface whose colour changes with the angle between the light and the mirror direction.
class Flop_lobe final : public zevLobe {
public:
    Flop_lobe(const zevFramef& frame, const zevVectorf& world_view, const zevColor& tint, const Flop_curve* curve)
        : zevLobe(frame, world_view), curve_(curve), tint_(tint)
    {
        albedo = (tint * curve->reflectance(45)).max_channel();
    }

    Value evaluate(const zevVectorf& light) const override
    {
        return light.z > 0 ? Value{reflectance(light) * (light.z * zevINV_PI), light.z * zevINV_PI} : Value{};
    }

    Sample sample(zevVector2f point, float) const override
    {
        const zevVectorf light = zev_sample_cosine_hemisphere(point);
        return {light, reflectance(light), light.z * zevINV_PI};
    }

private:
    zevColor reflectance(const zevVectorf& light) const
    {
        const float cosine = dot(light, zevVectorf(-view.x, -view.y, view.z));
        return tint_ * curve_->reflectance(zev_degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))));
    }

    const Flop_curve* curve_;
    zevColor tint_;
};
