#pragma once

#include "core/scene/math/sampling.h"
#include "core/scene/shading/shader.h"
#include "modules/brdf/optics.h"
#include "modules/brdf/paths.h"

/// The share of a light sample's light that a matte response to it keeps. Where the hit's diffuse bounces also bring
/// that light when they meet it, each way counts it by how likely the other was to find it, so that it counts once.
inline float zev_matte_share_of_light(const zevRay& hit, const zevRay& light_ray, float cosine)
{
    if (!light_ray.has(zevRay::SharedWithBounces))
        return 1;
    const float bounce_density = float(hit.bounces_meeting_lights) * std::abs(cosine) * float(zevINV_PI);
    return zev_power_heuristic(light_ray.light_density, bounce_density);
}

/// The response of a white matte surface, on the side to which the hit's shading normal points.
class zevLambert_response final : public zevShader_class {
public:
    void illum(zevColor& light, const zevRay& hit, zevRay& light_ray) const override
    {
        const float cosine = std::max(0.0f, float(dot(hit.shading_normal, light_ray.direction)));
        light *= cosine * float(zevINV_PI) * zev_matte_share_of_light(hit, light_ray, cosine);
    }
};

/// What a matte surface makes of the light that does not come straight from a light source, on the side to which the
/// hit's normals point.
inline zevColor zev_lambert_indirect(zevRay& hit, const zevColor& colour)
{
    const zevColor albedo = zev_reflectance(colour);
    if (albedo.is_black())
        return {};
    const zevScoped_weight weight(hit, albedo.max_channel());
    zevColor irradiance;
    return hit.compute_indirect_light(irradiance) ? albedo * irradiance * zevINV_PI : zevColor{};
}

/// What a matte surface makes of all light on the side to which the hit's normals point. The lights' samples come
/// first: they take the sampler's first dimensions, whose points are spread best over the passes, and most of the
/// noise of a hit lit by glowing surfaces lies in them.
inline zevColor zev_lambert(zevRay& hit, const zevColor& colour)
{
    const zevColor albedo = zev_reflectance(colour);
    zevColor direct;
    const bool lit = zev_has_lights(*hit.scene) && hit.compute_direct_light(direct, zevLambert_response());
    const zevColor indirect = zev_lambert_indirect(hit, albedo);
    return lit ? indirect + albedo * direct : indirect;
}
