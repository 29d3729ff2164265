#include "modules/brdf/paths.h"

#include "core/scene/shading/environment_light.h"

namespace {

constexpr int max_crossings = 64;

/// Below this share of its pixel a hit is not worth more than one ray. The progressive renderers, whose passes must
/// come quickly, split a later hit only where it carries a larger share: the far faces of glass, what mirrors show.
constexpr float least_branching_importance = 0.02f;
constexpr float least_progressive_branching_importance = 0.1f;

float importance(const zevRay& hit)
{
    return hit.pweight / hit.scene->options.start_weight;
}

bool is_blurred(const zevRay& hit)
{
    return hit.path_types & (zevRAY_DIFFUSE | zevRAY_GLOSSY | zevRAY_VOLUME);
}

bool is_crossing(const zevRay& ray)
{
    return ray.parent && ray.parent->level == ray.level;
}

/// The share of the environment's radiance that counts for a ray which has left the scene.
float environment_weight(const zevRay& ray)
{
    // A progressive renderer has counted it by shadow rays, which cross what this diffuse ray has crossed.
    if (ray.type == zevRAY_DIFFUSE && ray.scene->options.realtime)
        return 0;
    if (ray.type != zevRAY_DIFFUSE && zev_left_to_photons(ray))
        return 0;
    const zevEnvironment_light* environment = ray.scattering.density > 0 ? zev_environment_light(ray) : nullptr;
    if (!environment)
        return 1;
    return zev_power_heuristic(ray.scattering.density, environment->density(ray, zevVectorf(ray.direction)));
}

zevColor weighted(const zevRay& ray, bool written, const zevColor& colour)
{
    if (!written)
        return {};
    return ray.object ? colour : colour * environment_weight(ray);
}

} // namespace

bool zev_may_branch(const zevRay& hit)
{
    if (hit.scene->options.realtime)
        return hit.level == 0 || (!is_blurred(hit) && importance(hit) > least_progressive_branching_importance);
    return !is_blurred(hit) && importance(hit) > least_branching_importance;
}

int zev_sample_count(const zevRay& hit, int asked)
{
    if (asked <= 1 || hit.scene->options.realtime || is_blurred(hit))
        return 1;
    return std::max(1, int(std::min(asked, 1024) * std::min(1.0f, importance(hit)) + 0.5f));
}

float zev_least_roughness(const zevRay& hit)
{
    return hit.path_types & zevRAY_DIFFUSE ? zevROUGHNESS_AFTER_DIFFUSE : hit.scattering.roughness;
}

const zevRay& zev_first_leg(const zevRay& ray)
{
    return is_crossing(ray) ? zev_first_leg(*ray.parent) : ray;
}

void zev_aim(zevRay& child, const zevRay& hit, const zevVector& direction)
{
    child.origin = hit.hit_pos;
    child.direction = direction;
    child.ior = hit.ior;
    child.volume = hit.volume;
    child.scattering.wavelength = hit.scattering.wavelength;
}

zevCrossing_ray::zevCrossing_ray(const zevRay& hit) : zevScoped_ray(hit, hit.type)
{
    zevRay& ray = **this;
    zev_aim(ray, hit, hit.direction);
    ray.level = hit.level;
    ray.scattering = hit.scattering;
    ray.source_object = hit.source_object;
    ray.light = hit.light;
}

bool zevCrossing_ray::is_exhausted() const
{
    int crossings = 0;
    for (const zevRay* ray = &**this; is_crossing(*ray); ray = ray->parent)
        ++crossings;
    return crossings > max_crossings;
}

zevColor zev_trace(zevRay& ray)
{
    zevColor colour{};
    const bool written = ray.trace(colour);
    return weighted(ray, written, colour);
}

zevColor zev_shade(zevRay& ray)
{
    zevColor colour{};
    if (!ray.object)
        ray.coverage = 0;
    const bool written = ray.shade(colour);
    return weighted(ray, written, colour);
}

zevColor_rgba zev_look_behind(const zevRay& hit, float share)
{
    const zevCrossing_ray ray(hit);
    if (ray.is_exhausted())
        return {{}, 1};
    ray->weight = ray->pweight = hit.weight * share;
    const zevColor colour = zev_trace(*ray);
    const bool counted_as_light = ray->type == zevRAY_DIFFUSE && ray->has(zevRay::HitLightGeometry);
    return {counted_as_light ? zevColor{} : colour, ray->coverage};
}

zevColor zev_shade_invisible(zevRay& hit)
{
    const auto [colour, coverage] = zev_look_behind(hit);
    zev_set_coverage(hit, 0, coverage);
    return colour;
}

void zev_set_coverage(zevRay& hit, float opacity, float coverage_behind)
{
    // The illumination methods would scale the light of a diffuse ray by it.
    if (hit.type == zevRAY_PRIMARY)
        hit.coverage = mix(coverage_behind, 1.0f, opacity);
}

void zev_pass_photon(const zevRay& hit, const zevColor& power)
{
    if (const zevCrossing_ray ray(hit); !ray.is_exhausted())
        ray->trace_photon(power);
}

void zev_filter_shadow(zevColor& light, zevRay& hit, const zevColor& transmittance)
{
    if (transmittance.is_black())
        hit.shadow_colour = nullptr;
    else
        light *= transmittance;
}
