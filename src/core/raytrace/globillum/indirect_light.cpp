/*
 * Computes the indirect light at a hit, as irradiance, from the photon maps, the ambient cache or
 * freshly traced diffuse rays. `compute_indirect` picks the source and guards the result, while
 * `ambient_light` settles how much tracing a hit deserves by its depth and weight. A cache miss
 * samples the whole hemisphere, whose rays may come back here one diffuse level deeper until a
 * trace limit ends the recursion.
 */
#include "core/raytrace/globillum/diffuse_bounce.h"
#include "core/raytrace/globillum/globillum.h"
#include "core/raytrace/globillum/hemisphere_sampler.h"

#include <utility>

namespace {

constexpr float least_weight_for_a_record = 1e-4f;
constexpr float most_uncached_rays = 1 << 16;

/// The more samples a pixel has, the fewer rays each of them needs.
int uncached_ray_count(const zevRay& ray)
{
    const zevOptions& options = ray.scene->options;
    // With 256 samples a pixel the budget is 4; a complexity of 8 and a weight of 0.25 make it 4 *
    // 8 * 0.5 = 16 rays. The result is at least 1, so the later division by the count holds.
    const int budget = std::min(1024 / std::max(1, options.samples), 16);
    const float count = float(budget) * options.ambient_complexity * std::sqrt(ray.pweight);
    return int(std::max(1.0f, std::min(count, most_uncached_rays)));
}

/// Irradiance from cosine-distributed rays, every second of which mirrors the one before through the normal.
zevColor sampled_irradiance(zevRay& ray, int count)
{
    // Each point serves two rays, so 5 rays need 3 points and the last is used once.
    const zevScratch<zevVector2f> points(*ray.thread, (count + 1) / 2);
    ray.sampler().next_points(points);

    const zevFrame frame = ray.make_tangent_frame(ray.shading_normal);
    const zevDiffuse_bounce bounce(ray);
    zevColor sum{};
    for (int i = 0; i < count; ++i) {
        const zevVectorf d = zev_sample_cosine_hemisphere(points[i / 2]);
        const zevVector direction = frame.to_world(i % 2 ? zevVectorf(-d.x, -d.y, d.z) : d);
        sum += bounce.radiance(ray.kept_above_surface(direction)).value_or(zevColor{});
    }
    // The cosine is already in the distribution of the rays, so their plain mean times pi is the
    // irradiance.
    return sum * (zevPI / float(count));
}

} // namespace

bool zevGlobillum_api::compute_indirect(zevColor& result, zevRay& ray)
{
    const zevOptions& options = ray.scene->options;
    if (!(options.ambient || options.caustics) || zev_stop_requested(*ray.scene))
        return false;

    zevThread_data& thread = *ray.thread;
    if (!options.ambient || ray.id == thread.excluded_global_ray)
        result = caustic_irradiance(ray);
    else if (is_left_to_photons(ray))
        result = photon_irradiance(ray);
    else
        result = ambient_light(ray) + caustic_irradiance(ray);
    // An invalid colour is replaced by black here, before it is stored for the thread or returned
    // to the shader.
    if (!zev_is_valid(result))
        result = {};
    if (ray.level == 0)
        thread.indirect = {result, ray.id};
    return true;
}

zevColor zevGlobillum_api::ambient_light(zevRay& ray)
{
    const zevOptions& options = ray.scene->options;
    // This test comes first, as it is what ends the recursion through diffuse bounces.
    if (ray.diffuse_level >= options.ambient_trace_level || ray.level >= options.trace_level)
        return options.ambient_constant;

    // Only the first hit fans out. Were deeper hits to send 16 rays each as well, two levels would
    // already cost 256.
    if (options.no_ambient_cache)
        return sampled_irradiance(ray, ray.diffuse_level == 0 ? uncached_ray_count(ray) : 1);
    if (ambient_cache_ && ray.pweight >= least_weight_for_a_record && ray.diffuse_level < params_.maximum_cache_depth)
        return cached_ambient_light(ray);
    return sampled_irradiance(ray, 1);
}

zevColor zevGlobillum_api::cached_ambient_light(zevRay& ray)
{
    const bool important = ray.diffuse_level == 0 && ray.pweight > 0.1f && !(ray.path_types & zevRAY_GLOSSY);
    // Read and cleared in one step, so photons stored earlier force a new record once and not at
    // every later hit.
    const bool must_compute = std::exchange(ray.thread->photons_stored, 0) != 0;
    zevColor irradiance;
    // An important hit asks for `minimum_records`; others are content with one.
    if (!must_compute &&
        ambient_cache_->lookup(irradiance, ray, context_, context_.accuracy, important ? params_.minimum_records : 1))
        return irradiance;

    zevAmbient_record record = zev_compute_ambient_record(ray, context_);
    record.value *= zevPI;

    // After a stop request the deeper bounces are missing, and the record must not reach the ambient file.
    if (!zev_stop_requested(*ray.scene))
        ambient_cache_->insert(record, context_.accuracy);
    return record.value;
}
