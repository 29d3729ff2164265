/*
 * Computes how a ground disc at height 0 changes what a ray sees. A hit from intersect() goes to
 * shading(), which gives a factor for the light lost and bounced there, and to reflection(), which
 * gives the colour and share of the mirrored model. Occlusion comes from fresh shadow rays or, in
 * realtime, from a grid of cells that const methods fill on demand. update() replaces that grid,
 * so it must not run while rays are being shaded.
 */
#include "modules/util/environment/ground.h"

#include "core/raytrace/ray.h"
#include "core/raytrace/sampling/sobol_sampler.h"
#include "core/scene/math/procedural.h"

namespace {

constexpr zevVectorf up{0, 1, 0};

/// The share of the radius at which the ground begins to fade.
constexpr float fade_start = 0.6f;

constexpr float head_on_reflectance = 0.25f;

/// The share of the model's size over which its mirror image loses two thirds of its strength.
constexpr float reflection_reach = 0.35f;

constexpr int highest_resolution = 4096;
constexpr int samples_for_cell = 64;
// New cells are zeroed, so a fresh grid is wholly unknown; stored levels start at 1.
constexpr uint8_t unknown_cell = 0;
constexpr float cell_levels = 254;

} // namespace

zevColor let_through(zevColor light, zevRay& shadow_ray, const zevVector& origin, const zevVectorf& direction)
{
    if (shadow_ray.thread->shadow_mode == zevShadow_mode::Off)
        return light;
    shadow_ray.origin = origin;
    shadow_ray.direction = direction;
    shadow_ray.epsilon = zevRay::default_epsilon;
    shadow_ray.distance = zevHUGE;
    return shadow_ray.trace_shadow(light) ? light : zevColor{};
}

void Ground::update()
{
    const bool keeps_shadows = parameters_.ground && parameters_.ground_shadows && !parameters_.sharp_shadows;
    // At least two nodes a side: the grid is interpolated between neighbours, and their spacing
    // divides by `resolution_ - 1`.
    resolution_ = std::clamp(parameters_.ground_resolution, 2, highest_resolution);
    cells_ = keeps_shadows ? std::make_unique<std::atomic<uint8_t>[]>(square(resolution_)) : nullptr;
}

std::optional<Ground::Hit> Ground::intersect(const zevVector& origin, const zevVector& direction) const
{
    const bool shows = parameters_.ground && (parameters_.ground_shadows || parameters_.ground_reflections);
    if (!shows || direction.y >= 0 || origin.y <= 0)
        return std::nullopt;

    zevVector position = origin - direction * (origin.y / direction.y);
    position.y = 0;
    // The size is a diameter: a place 4 from the middle of a ground of size 10 gives 0.8.
    const auto from_middle = float(2 * length(position) / parameters_.ground_size);
    // Negated so that a value that is not a number is refused too, as a size of 0 gives in the
    // middle.
    if (!(from_middle >= 0 && from_middle < 1))
        return std::nullopt;
    return Hit{position, 1 - zev_smooth_step(fade_start, 1, from_middle)};
}

zevColor Ground::shading(const zevRay& ray, const Hit& hit, int samples) const
{
    if (!parameters_.ground_shadows || !ray.scene->objects)
        return zevColor(1);

    zevColor occluded;
    if (cells_ && ray.scene->options.realtime) {
        occluded = zevColor(kept_occlusion(ray, hit.position));
    } else {
        // `samples` must lie between 1 and `most_shadow_samples`: the storage is fixed, and the
        // mean divides by the count.
        zevVector2f storage[most_shadow_samples];
        const std::span points(storage, samples);
        ray.sampler().next_points(points);
        occluded = occlusion(ray, hit.position, points);
    }
    // Half occluded with a shadow colour of 0.2, the change is 0.5 * (0.2 - 1) = -0.4, a factor of
    // 0.6 where the ground is fully present.
    zevColor change = occluded * (parameters_.ground_shadow_color - zevColor(1));
    if (parameters_.ground_indirect && ray.level == 0)
        change += bounced_light(ray, hit.position);
    return zevColor(1) + change * hit.presence;
}

/// Estimating the light that is lost, and not the light that arrives, leaves the open ground free of noise.
zevColor Ground::occlusion(const zevRay& ray, const zevVector& position, std::span<const zevVector2f> points) const
{
    const zevScoped_ray shadow_ray(ray, zevRAY_SHADOW);
    zevColor lost{};
    for (const zevVector2f point : points) {
        const Sky::Sample sample = sky_.sample(up, point);
        if (sample.direction.y <= 0)
            continue;
        const zevColor light = sample.radiance * (sample.direction.y / sample.density);
        lost += light - let_through(light, *shadow_ray, position, sample.direction);
    }
    // Divides by all points, since those below the horizon count as samples without light.
    return share_of_open_sky(lost / float(points.size()));
}

float Ground::kept_occlusion(const zevRay& ray, const zevVector& position) const
{
    const auto locate = [&](double coordinate) {
        const auto place = float((coordinate / parameters_.ground_size + 0.5) * (resolution_ - 1));
        // Stops one short of the last node, so that its neighbour exists: with 5 nodes, the far
        // edge at place 4 becomes cell 3 with a fraction of 1.
        const int cell = std::clamp(int(place), 0, resolution_ - 2);
        return std::pair(cell, place - float(cell));
    };
    const auto [x, across] = locate(position.x);
    const auto [z, along] = locate(position.z);
    return mix(mix(cell_occlusion(ray, x, z), cell_occlusion(ray, x + 1, z), across),
               mix(cell_occlusion(ray, x, z + 1), cell_occlusion(ray, x + 1, z + 1), across),
               along);
}

float Ground::cell_occlusion(const zevRay& ray, int x, int z) const
{
    std::atomic<uint8_t>& cell = cells_[z * resolution_ + x];
    uint8_t level = cell.load(std::memory_order_relaxed);
    if (level == unknown_cell) {
        const auto coordinate = [&](int i) { return (double(i) / (resolution_ - 1) - 0.5) * parameters_.ground_size; };
        zevVector2f points[samples_for_cell];
        for (int i = 0; i < samples_for_cell; ++i)
            points[i] = zev_sobol_point(i, zev_hash(x, z));
        const float occluded = occlusion(ray, {coordinate(x), 0, coordinate(z)}, points).average();
        // 0 becomes 1, 0.5 becomes 128 and 1 becomes 255, so a known cell never reads as unknown.
        level = uint8_t(1 + std::lround(std::clamp(occluded, 0.0f, 1.0f) * cell_levels));
        cell.store(level, std::memory_order_relaxed);
    }
    return float(level - 1) / cell_levels;
}

zevColor Ground::bounced_light(const zevRay& ray, const zevVector& position) const
{
    const zevScoped_ray bounce(ray, zevRAY_DIFFUSE);
    bounce->origin = position;
    bounce->direction = zevFramef::around(up).to_world(zev_sample_cosine_hemisphere(ray.sampler().next_2d()));
    bounce->diffuse_level = ray.diffuse_level + 1;

    zevColor radiance{};
    // A bounce that finds no object adds nothing: the open sky is already in the factor of 1.
    if (!bounce->intersect() || !bounce->shade(radiance))
        return {};
    // The directions are spread by cosine, with density cosine / pi, so one radiance times pi
    // estimates the irradiance.
    return share_of_open_sky(radiance * zevPI);
}

zevColor Ground::share_of_open_sky(const zevColor& irradiance) const
{
    return irradiance / max(sky_.irradiance_on_ground(), zevColor(1e-20f));
}

Ground::Reflection Ground::reflection(const zevRay& ray, const Hit& hit) const
{
    if (!parameters_.ground_reflections || ray.level >= ray.scene->trace_level)
        return {};

    const zevScoped_ray mirrored(ray, zevRAY_REFLECTED);
    mirrored->origin = hit.position;
    mirrored->direction = reflect(ray.direction, zevVector(up));
    Reflection reflection;
    if (!mirrored->intersect())
        return reflection;

    // The ray points down, so 1 + y is 0 head on, for a share of 0.25 before fading, and nears 1
    // at grazing angles.
    const float grazing = std::pow(1 + float(ray.direction.y), 5.0f);
    const auto fading = float(std::exp(-mirrored->hit_pos.y / (reflection_reach * ray.scene->extent)));
    reflection.share = mix(head_on_reflectance, 1.0f, grazing) * fading * hit.presence;
    // Set before shading, so that the mirrored ray is shaded with the weight its share leaves.
    mirrored->weight *= reflection.share;
    mirrored->shade(reflection.colour);
    return reflection;
}
