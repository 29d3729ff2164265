/*
 * Scatters light in a power of the cosine around the view direction. Evaluation and sampling share
 * one density, so a change to either must be made in both.
 */
#pragma once

#include "modules/brdf/lobe.h"

/// Fibres that stand upright throw light back to where it came from: a cosine power around the view.
class Backscatter_lobe final : public zevLobe {
public:
    // The clamp keeps the exponent between 1 and 100, and a roughness of 0.1 gives 10.
    Backscatter_lobe(const zevFramef& frame, const zevVectorf& world_view, const zevColor& colour, float roughness)
        : zevLobe(frame, world_view), colour_(colour), exponent_(1 / std::clamp(roughness, 0.01f, 1.0f))
    {
        albedo = colour.max_channel();
    }

    Value evaluate(const zevVectorf& light) const override
    {
        const float cosine = dot(light, view);
        if (cosine <= 0 || light.z <= 0)
            return {};
        const float density = (exponent_ + 1) / (2 * zevPI) * std::pow(cosine, exponent_);
        return {colour_ * (density * light.z), density};
    }

    Sample sample(zevVector2f point, float) const override
    {
        // Inverts the density's integral: with an exponent of 10, a point.x of 0.5 gives
        // 0.5^(1/11) = 0.94.
        const float cosine = std::pow(1 - point.x, 1 / (exponent_ + 1));
        const float sine = std::sqrt(std::max(0.0f, 1 - square(cosine)));
        const float angle = 2 * zevPI * point.y;
        const zevVectorf light =
            zevFramef::around(view).to_world({sine * std::cos(angle), sine * std::sin(angle), cosine});
        // The density cancels out of the weight, leaving colour times cosine. Directions below the
        // surface are dropped.
        return light.z > 0 ? Sample{light, colour_ * light.z, evaluate(light).density} : Sample{};
    }

private:
    zevColor colour_;
    float exponent_;
};
