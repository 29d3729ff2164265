#include "modules/util/environment/environment.h"

#include "core/raytrace/ray.h"

namespace {

/// Shadow rays at a hit that the camera sees, at shadow quality 1.
constexpr float samples_for_pass = 2;

/// Shadow rays of a progressive pass where the diffuse bounce from a hit that the camera sees lands. Most of the
/// noise of the light between nearby parts lies in that one sample of the sky, and a shadow ray costs far less than
/// the bounce that found the hit.
constexpr float samples_after_first_bounce = 2;
constexpr float samples_for_final_image = 16;

/// How far above a flattened ground the panorama was taken, as a share of the dome's radius.
constexpr double tripod_height = 0.1;

/// Whether the camera looks along this ray, directly or through glass and cut-outs.
bool sees_background(const zevRay& ray)
{
    return (ray.path_types & ~zevRAY_REFRACTED) == zevRAY_PRIMARY;
}

} // namespace

Environment::Environment(zevScene& scene, const Environment_parameters& parameters)
    : scene_(scene), parameters_(parameters)
{
    update();
}

void Environment::update()
{
    sky_.update(scene_, parameters_);
    backplate_.update(scene_);
    ground_.update();
}

void Environment::reload_image()
{
    sky_.discard_file(scene_);
}

void Environment::rebuild_tables()
{
    sky_.discard_tables();
}

void Environment::reload_backplate()
{
    backplate_.discard_file(scene_);
}

void Environment::release()
{
    sky_.release(scene_);
    backplate_.release(scene_);
}

zevColor Environment::shade(zevRay& ray) const
{
    const zevColor seen = shade_with_background(ray);
    if (!leaves_background_out(ray))
        return seen;
    // The share that the alpha leaves free is where a compositor lays its own picture.
    return seen - background(ray) * (1 - ray.coverage);
}

zevColor Environment::shade_with_background(zevRay& ray) const
{
    const bool diffuse = ray.type == zevRAY_DIFFUSE;
    if (diffuse && lights_by_itself(ray))
        return {};

    zevColor colour = sees_background(ray) ? background(ray) : sky_.radiance(zevVectorf(ray.direction));
    const std::optional<Ground::Hit> hit = ground_.intersect(ray.origin, ray.direction);
    if (!hit || (diffuse && !parameters_.ground_indirect))
        return colour;

    const zevColor shading = ground_.shading(ray, *hit, shadow_samples(ray));
    colour *= shading;
    if (!sees_background(ray))
        return colour;

    // The ground covers the background as far as its most darkened channel, so that taking the background out
    // leaves no channel below nothing: a tinted shadow keeps its tint, over the background it was rendered against
    // exactly, in every format.
    const Ground::Reflection reflection = ground_.reflection(ray, *hit);
    ray.coverage = mix(std::max(0.0f, 1 - shading.min_channel()), 1.0f, reflection.share);
    return mix(colour, reflection.colour, reflection.share);
}

/// A picture with alpha holds, by the conventions of its formats, the model alone with its shadows and reflections,
/// its colour premultiplied by alpha: the background that the camera sees along its own line of sight, straight or
/// through cut-outs, is left out where the coverage leaves it free. A refracted ray's background stays, as the glass
/// that bends it counts as covering. A material preview keeps its backdrop, which the
/// preview takes out of the sphere's edge itself.
bool Environment::leaves_background_out(const zevRay& ray) const
{
    return (scene_.options.element_flags & zevOptions::Alpha) && ray.path_types == zevRAY_PRIMARY &&
           parameters_.background_mode != Environment_parameters::Preview;
}

/// Whether `irradiance` has already supplied the light that this ray would bring, which must count only once.
bool Environment::lights_by_itself(const zevRay& diffuse_ray) const
{
    return scene_.options.realtime || (parameters_.final_sharp_shadows && diffuse_ray.diffuse_level == 1);
}

int Environment::shadow_samples(const zevRay& ray) const
{
    const zevOptions& options = scene_.options;
    if (ray.path_types & (zevRAY_DIFFUSE | zevRAY_GLOSSY)) {
        if (!options.realtime || ray.diffuse_level != 1 || (ray.path_types & zevRAY_GLOSSY) || !ray.parent)
            return 1;
        // The share of the pixel that the hit which sent the bounce carries, as at the hits that the camera sees.
        const float share = std::min(1.0f, ray.parent->pweight / options.start_weight);
        return std::max(1, int(samples_after_first_bounce * share + 0.5f));
    }
    const float wanted = options.realtime ? samples_for_pass : samples_for_final_image;
    // The share of the pixel that the path carries to this hit, as for the lights' samples: the surface's own
    // reflectance, which the hit's weight holds while its light is gathered, takes nothing from it.
    const float importance = std::min(1.0f, ray.pweight / options.start_weight) / float(parameters_.lens_samples);
    return std::clamp(int(wanted * parameters_.shadow_quality * importance + 0.5f), 1, most_shadow_samples);
}

zevColor Environment::background(const zevRay& ray) const
{
    if (parameters_.background_mode == Environment_parameters::Preview)
        return ray.level == 0 ? parameters_.background_color : sky_.radiance(zevVectorf(ray.direction));
    if (backplate_.is_shown())
        return backplate_.radiance(ray);
    // A backplate whose picture cannot be read leaves the lighting environment, which the scene shows without one.
    if (parameters_.background_mode == Environment_parameters::Image || parameters_.backplate_visible)
        return sky_.radiance(direction_on_dome(ray));
    return parameters_.background_color;
}

/// The camera sees the image on a dome of finite size, so that it moves past as the surroundings of a real set would.
zevVectorf Environment::direction_on_dome(const zevRay& ray) const
{
    const double radius = parameters_.radius;
    const zevVector centre(0, radius * (parameters_.height + (parameters_.flatten_ground ? tripod_height : 0)), 0);
    const zevVector from_centre = ray.origin - centre;
    const double closest = -dot(from_centre, ray.direction);
    const double half_chord_squared = square(radius) - length_squared(from_centre) + square(closest);

    double distance = std::max(0.0, closest + std::sqrt(std::max(0.0, half_chord_squared)));
    if (parameters_.flatten_ground && centre.y > 0 && ray.origin.y > 0 && ray.direction.y < 0)
        distance = std::min(distance, -ray.origin.y / ray.direction.y);
    return zevVectorf(normalized(from_centre + ray.direction * distance));
}

namespace {

/// The density with which `bounces` cosine-distributed bounces reach a direction, from the sum of the cosines of the
/// two ways to it that `above_surface` counts.
float bounce_density(float cosines, int bounces)
{
    return float(bounces) * cosines * float(zevINV_PI);
}

/// The real surface's normal on the side of the shading normal.
zevVectorf real_normal(const zevRay& ray)
{
    return zevVectorf(ray.hit_norm) * (dot(ray.shading_normal, ray.hit_norm) < 0 ? -1.0f : 1.0f);
}

} // namespace

zevColor Environment::irradiance(const zevRay& ray, int bounces, int* samples_taken) const
{
    const zevVectorf normal(ray.shading_normal);
    zevVector2f storage[most_shadow_samples];
    const std::span points(storage, shadow_samples(ray));
    if (samples_taken)
        *samples_taken = int(points.size());
    // Two calls whatever the split, so that the sampler's later dimensions serve the same decisions in every pass.
    const Sky::Draws draws = sky_.plan(normal, int(points.size()));
    const int first_group = draws.bright > 0 ? draws.bright : draws.count;
    ray.sampler().next_points(points.first(first_group));
    ray.sampler().next_points(points.subspan(first_group));
    const zevScoped_ray shadow_ray(ray, zevRAY_SHADOW);

    const zevVectorf real = real_normal(ray);

    Sky::Sample samples[most_shadow_samples];
    sky_.sample(draws, points, std::span(samples, points.size()));

    // The densities of the samples hold their count.
    zevColor sum{};
    for (const Sky::Sample& sample : std::span(samples, points.size())) {
        if (dot(normal, sample.direction) <= 0)
            continue;
        const auto [direction, unshadowed] = above_surface(normal, real, sample, draws, bounces);
        const zevColor light = let_through(unshadowed, *shadow_ray, ray.hit_pos, direction);
        sum += parameters_.ground_indirect ? light * ground_factor(ray, direction) : light;
    }
    return sum;
}

/// A direction that the shading normal allows and the real surface hides is mirrored out of the surface, where it
/// finds light as the surface would have, instead of being lost. Each direction above the surface is then drawn in two
/// ways, as itself and as its mirror image, and its light is weighted by the density of both: weighted by the density
/// of the dim sky that it was drawn in alone, a sample mirrored into the sun would flash up once in millions. The
/// bounces, mirrored out of the surface in the same way, reach it with a density of the same two cosines.
Environment::Unshadowed Environment::above_surface(const zevVectorf& normal,
                                                   const zevVectorf& real,
                                                   const Sky::Sample& drawn,
                                                   const Sky::Draws& draws,
                                                   int bounces) const
{
    const bool hidden = dot(real, drawn.direction) < 0;
    const zevVectorf mirrored = reflect(drawn.direction, real);
    const float mirrored_cosine = dot(normal, mirrored);
    float cosines = dot(normal, drawn.direction), densities = drawn.density;
    if (!hidden && mirrored_cosine <= 0)
        return {drawn.direction, drawn.radiance * (cosines / (densities + bounce_density(cosines, bounces)))};

    const Sky::Sample there = sky_.look_up(draws, mirrored);
    if (mirrored_cosine > 0) {
        cosines += mirrored_cosine;
        densities += there.density;
    }
    const float weight = cosines / (densities + bounce_density(cosines, bounces));
    return hidden ? Unshadowed{mirrored, there.radiance * weight}
                  : Unshadowed{drawn.direction, drawn.radiance * weight};
}

/// A bounce leaves the hit above its real surface. Its direction is one that the sky's samples reach either as
/// themselves or as the mirror image of a hidden one (`above_surface`), and it counts with the densities of both.
zevColor Environment::escaped_bounce(const zevRay& ray, const zevVectorf& direction, int samples, int bounces) const
{
    const zevVectorf normal(ray.shading_normal);
    const zevVectorf real = real_normal(ray);
    const Sky::Draws draws = sky_.plan(normal, samples);
    const Sky::Sample here = sky_.look_up(draws, direction);
    const float cosine = dot(normal, direction);
    float cosines = 0, densities = 0;
    if (cosine > 0) {
        cosines += cosine;
        densities += here.density;
    }
    const zevVectorf mirrored = reflect(direction, real);
    if (const float mirrored_cosine = dot(normal, mirrored); mirrored_cosine > 0) {
        cosines += mirrored_cosine;
        densities += sky_.look_up(draws, mirrored).density;
    }
    if (!(cosines > 0))
        return {};
    return here.radiance * (cosines / (densities + bounce_density(cosines, bounces)));
}

zevColor Environment::unshadowed_irradiance(const zevRay& ray) const
{
    return sky_.filtered_irradiance(zevVectorf(ray.shading_normal));
}

/// The ground's shading where a direction from the ray's hit meets it.
zevColor Environment::ground_factor(const zevRay& ray, const zevVectorf& direction) const
{
    const std::optional<Ground::Hit> hit = ground_.intersect(ray.hit_pos, direction);
    if (!hit)
        return zevColor(1);

    // Rays from the ground start on no surface, so they descend from a ray without a hit.
    const zevScoped_ray downwards(ray, zevRAY_GLOSSY);
    return ground_.shading(*downwards, *hit, 1);
}

Environment::Sample Environment::sample(const zevRay& ray, zevVector2f square_point) const
{
    const Sky::Sample sample = sky_.sample(square_point);
    return {sample.direction, sky_.radiance(sample.direction) * ground_factor(ray, sample.direction), sample.density};
}

float Environment::density(const zevRay&, const zevVectorf& direction) const
{
    return sky_.density(direction);
}

zevColor Environment::flux() const
{
    return sky_.total() * (zevPI * square(float(model_radius())));
}

void Environment::emit_photon(zevRay& ray) const
{
    const Sky::Sample sample = sky_.sample(ray.sampler().next_2d());
    const zevVector2f across = zev_sample_disc(ray.sampler().next_2d());
    const double radius = model_radius();
    ray.origin = scene_.bounds.center() + zevFrame::around(sample.direction).to_world({across.x, across.y, 1}) * radius;
    ray.direction = -sample.direction;
    ray.trace_light_photon(sample.radiance * (zevPI * square(float(radius)) / sample.density));
}
