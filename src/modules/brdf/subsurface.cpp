#include "modules/brdf/subsurface.h"

#include "modules/brdf/lambert.h"

namespace {

constexpr int max_steps = 48;

/// The distance at which the body's tint is reached, in mean free paths.
constexpr float steps_in_reach = 6;

/// The albedo of one scattering event that gives a thick body the albedo asked for (van de Hulst's relation).
float single_scattering_albedo(float albedo)
{
    const float root = std::sqrt(9.59217f + albedo * (41.6808f + 17.7126f * albedo));
    return 1 - square(4.09712f + 4.20863f * albedo - root);
}

zevColor walk(const zevSurface& surface)
{
    const zevSubsurface& body = surface.subsurface;
    const zevColor scattering_albedo = body.albedo.map(single_scattering_albedo);
    const float mean_free_path = body.tint.distance / steps_in_reach;
    zevRay& entry = surface.ray;
    zevSampler& sampler = entry.sampler();

    const zevScoped_ray ray(entry, zevRAY_VOLUME);
    zev_aim(*ray, entry, zevFramef::around(-surface.plane).to_world(zev_sample_cosine_hemisphere(sampler.next_2d())));
    zevColor throughput(1);
    for (int i = 0; i < max_steps; ++i) {
        const float step = -std::log(1 - sampler.next()) * mean_free_path;
        ray->distance = step;
        if (ray->intersect()) {
            const zevScoped_flip outward(*ray, zev_meets_front(*ray));
            return zev_lambert(*ray, throughput * body.tint.transmittance(length(ray->hit_pos - entry.hit_pos)));
        }
        throughput *= scattering_albedo;
        ray->origin = ray->point_at(step);
        ray->direction = zev_sample_sphere(sampler.next_2d());
        ray->epsilon = 0;
    }

    // A walk this long is taken to end where it began, after the losses of another one.
    const zevScoped_flip facing(entry, !surface.front);
    return zev_lambert(entry, throughput * body.albedo * body.tint.transmittance(length(ray->origin - entry.hit_pos)));
}

} // namespace

zevColor zev_subsurface_light(const zevSurface& surface)
{
    const int count = zev_sample_count(surface.ray, surface.subsurface.samples);
    const float share = surface.subsurface.share / count;
    const zevScoped_weight weight(surface.ray, share);
    zevColor sum{};
    for (int i = 0; i < count; ++i)
        sum += walk(surface);
    return sum * share;
}
