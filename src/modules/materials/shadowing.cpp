#include "modules/materials/shadowing.h"

#include "core/scene/shading/environment_light.h"
#include "modules/brdf/paths.h"

namespace {

struct Irradiance {
    zevColor shadowed{}, unshadowed{};
};

/// Weights light samples by their cosine, and adds them up before their shadows are known.
class Tally final : public zevShader_class {
public:
    void illum(zevColor& light, const zevRay& hit, zevRay& light_ray) const override
    {
        light *= std::max(0.0f, float(dot(hit.shading_normal, light_ray.direction)));
        sum += light;
    }

    mutable zevColor sum{};
};

Irradiance from_lights(zevRay& hit)
{
    const Tally tally;
    zevColor shadowed;
    if (!zev_has_lights(*hit.scene) || !hit.compute_direct_light(shadowed, tally))
        return {};
    return {shadowed, tally.sum};
}

/// Draws several directions, which are cheap, and spends its one shadow ray on one of them by its brightness.
Irradiance from_environment(const zevRay& hit, const zevEnvironment_light& environment)
{
    constexpr int candidates = 8;
    std::array<zevVector2f, candidates> points;
    hit.sampler().next_points(points);

    std::array<zevVectorf, candidates> directions;
    std::array<float, candidates> running_sums;
    float sum = 0;
    for (int i = 0; i < candidates; ++i) {
        const auto [direction, radiance, density] = environment.sample(hit, points[i]);
        const float cosine = dot(zevVectorf(hit.shading_normal), direction);
        directions[i] = direction;
        running_sums[i] = sum += density > 0 && cosine > 0 ? radiance.average() * cosine / density : 0;
    }
    const auto chosen = std::ranges::upper_bound(running_sums, hit.sampler().next() * sum);
    if (chosen == running_sums.end())
        return {};

    const zevScoped_ray shadow(hit, zevRAY_SHADOW);
    zev_aim(*shadow, hit, directions[chosen - running_sums.begin()]);
    const zevColor unshadowed(sum / candidates);
    zevColor light = unshadowed;
    return {shadow->trace_shadow(light) ? light : zevColor{}, unshadowed};
}

} // namespace

zevColor lit_share(zevRay& hit, int samples, bool with_environment)
{
    Irradiance all = from_lights(hit);
    if (const zevEnvironment_light* environment = with_environment ? zev_environment_light(hit) : nullptr) {
        const int count = zev_sample_count(hit, samples);
        for (int i = 0; i < count; ++i) {
            const auto [shadowed, unshadowed] = from_environment(hit, *environment);
            all.shadowed += shadowed / count;
            all.unshadowed += unshadowed / count;
        }
    }
    const float unshadowed = all.unshadowed.average();
    if (!(unshadowed > 0))
        return zevColor(1);
    return max(zevColor(1) - (all.unshadowed - all.shadowed) / unshadowed, zevColor(0));
}
