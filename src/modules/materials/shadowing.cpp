/*
 * Estimates how much of the light at a hit survives its shadows. Lights and, on request, the
 * environment are each summed twice, with and without shadows, and lit_share() compares the
 * totals. Both sums come from the same samples, so noise in the choice of directions largely
 * cancels out.
 */
#include "modules/materials/shadowing.h"

#include "core/scene/shading/environment_light.h"
#include "modules/brdf/paths.h"

namespace {

/// A ratio of two estimates is right only when each has several directions to go by.
constexpr int rays_for_sample = 8;

struct Irradiance {
    zevColor shadowed{}, unshadowed{};
};

/// Weights light samples by their cosine, and adds them up before their shadows are known.
class Tally final : public zevShader_class {
public:
    // The cosine is applied in place, so that the light carries the same weight in both sums.
    // Light from behind the normal becomes 0.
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
    // An empty result adds nothing to either sum, so the environment can still decide the share.
    if (!zev_has_lights(*hit.scene) || !hit.compute_direct_light(shadowed, tally))
        return {};
    return {shadowed, tally.sum};
}

Irradiance from_environment(const zevRay& hit, const zevEnvironment_light& environment, int count)
{
    const zevScratch<zevVector2f> points(*hit.thread, count);
    hit.sampler().next_points(points);

    Irradiance sum;
    for (const zevVector2f point : points) {
        const auto [direction, radiance, density] = environment.sample(hit, point);
        const float cosine = dot(zevVectorf(hit.shading_normal), direction);
        // Such a direction adds nothing but still belongs to count, which keeps the average right.
        // The test also prevents a division by zero below.
        if (density <= 0 || cosine <= 0)
            continue;
        zevColor light = radiance * (cosine / (density * count));
        // Added before the shadow ray is traced, so that a blocked direction still counts as light
        // without shadow.
        sum.unshadowed += light;

        const zevScoped_ray shadow(hit, zevRAY_SHADOW);
        zev_aim(*shadow, hit, direction);
        if (shadow->trace_shadow(light))
            sum.shadowed += light;
    }
    return sum;
}

} // namespace

zevColor lit_share(zevRay& hit, int samples, bool with_environment)
{
    Irradiance all = from_lights(hit);
    if (const zevEnvironment_light* environment = with_environment ? zev_environment_light(hit) : nullptr) {
        // A sample count of 4 makes 32 rays.
        const int count = rays_for_sample * zev_sample_count(hit, samples);
        const auto [shadowed, unshadowed] = from_environment(hit, *environment, count);
        all.shadowed += shadowed;
        all.unshadowed += unshadowed;
    }
    const float unshadowed = all.unshadowed.average();
    // Written as a negation so that a NaN also ends up here, as fully lit.
    if (!(unshadowed > 0))
        return zevColor(1);
    // Dividing by the average spares a channel without light a division by zero. Unshadowed (2, 1,
    // 0) and shadowed (1, 1, 0) average 1 and differ by (1, 0, 0), which gives (0, 1, 1).
    return max(zevColor(1) - (all.unshadowed - all.shadowed) / unshadowed, zevColor(0));
}
