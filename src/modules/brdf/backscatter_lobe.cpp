/*
 * Scatters light back around the view with a cosine power whose exponent falls as the roughness
 * rises. The constructor divides the colour by the lobe's mean surface cosine, which a table
 * integrates from the same draws that sampling makes. Evaluating and sampling must keep to one
 * density, since a sample's weight is the value divided by that density.
 */
#include "modules/brdf/backscatter_lobe.h"

#include "modules/brdf/lazy_table.h"

namespace {

float exponent_for(float roughness)
{
    // Roughness 1 gives the exponent 1; roughness 0 is clamped and gives 100 instead of a division
    // by zero.
    return 1 / std::clamp(roughness, 0.01f, 1.0f);
}

/// The mean cosine at the surface of the directions that the lobe draws, below the horizon counted as none. The axes
/// hold the square roots of the view's cosine and of the roughness.
zevVector2f integrate_reach(const std::array<float, 2>& position)
{
    constexpr int count = 377, step = 233;
    const float cosine = std::max(square(position[0]), 1e-3f);
    const zevFramef around = zevFramef::around({std::sqrt(1 - square(cosine)), 0, cosine});
    const float exponent = exponent_for(square(position[1]));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const zevVector2f point{(i + 0.5f) / count, (i * step % count + 0.25f) / count};
        sum += std::max(0.0f, around.to_world(Backscatter_lobe::around_view(point, exponent)).z);
    }
    return {sum / count, 1};
}

constinit zevLazy_table<32, 32> reach_table;

} // namespace

Backscatter_lobe::Backscatter_lobe(const zevFramef& frame,
                                   const zevVectorf& world_view,
                                   const zevColor& colour,
                                   float roughness)
    : zevLobe(frame, world_view), exponent_(exponent_for(roughness))
{
    const float reach =
        reach_table.lookup({std::sqrt(std::max(view.z, 0.0f)), std::sqrt(roughness)}, integrate_reach).x;
    // With the exponent 1 and the view along the normal, the reach is 2/3, so the colour grows by
    // half.
    colour_ = colour / std::max(reach, 1e-3f);
    albedo = colour.max_channel();
}

zevVectorf Backscatter_lobe::around_view(zevVector2f point, float exponent)
{
    // Inverts the cumulative distribution of the cosine power: the exponent 1 and point.x = 0.75
    // give the square root of 0.25, a cosine of 0.5.
    const float cosine = std::pow(1 - point.x, 1 / (exponent + 1));
    const float sine = std::sqrt(std::max(0.0f, 1 - square(cosine)));
    const float angle = 2 * zevPI * point.y;
    return {sine * std::cos(angle), sine * std::sin(angle), cosine};
}

zevLobe::Value Backscatter_lobe::evaluate(const zevVectorf& light) const
{
    const float cosine = dot(light, view);
    if (cosine <= 0 || light.z <= 0)
        return {};
    const float density = (exponent_ + 1) / (2 * zevPI) * std::pow(cosine, exponent_);
    return {colour_ * (density * light.z), density};
}

zevLobe::Sample Backscatter_lobe::sample(zevVector2f point, float) const
{
    const zevVectorf light = zevFramef::around(view).to_world(around_view(point, exponent_));
    return light.z > 0 ? Sample{light, colour_ * light.z, evaluate(light).density} : Sample{};
}
