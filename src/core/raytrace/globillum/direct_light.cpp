/*
 * Finds the direct light at a hit from the scene's lights and emissive objects, and lets hits
 * behind a diffuse bounce reuse a neighbour's light. A request is first checked against the
 * photons, which may already hold this light, then against the cache, and is sampled when neither
 * serves. Both kinds of source share one shadow ray, and the ray's source object and the thread's
 * hook are put back after use.
 */
#include "core/raytrace/globillum/globillum.h"
#include "core/raytrace/rays/shadows.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <utility>

namespace {

void add_lights(zevColor& result, const zevRay& ray, zevRay& shadow_ray)
{
    const bool sorted = ray.scene->options.shadow_mode == zevShadow_mode::Sorted;
    zev_sample_lights(result, ray, shadow_ray, sorted);
    if (sorted) {
        shadow_ray.volume = ray.volume;
        zev_evaluate_shadows(result, shadow_ray, ray);
    }
    // The same shadow ray goes on to the emissive objects, so it must not keep the last light.
    shadow_ray.light = nullptr;
}

void add_emissive_objects(zevColor& result, zevRay& ray, zevRay& shadow_ray)
{
    zevObject* const source = ray.source_object;
    for (zevObject* emitter : ray.scene->emissive_objects) {
        ray.source_object = emitter;
        if (emitter->material && emitter->material->surface)
            zev_call_illum_shader(result, ray, shadow_ray, emitter->material->surface);
    }
    ray.source_object = source;
}

zevColor sampled_light(zevRay& ray, const zevShader_class& response)
{
    const zevScoped_ray shadow_ray(ray, zevRAY_SHADOW);
    const zevLifted_hit lifted(ray);
    // The former hook is put back below, so a call nested inside another on this thread leaves the
    // outer response in place.
    const zevShader_class* const outer_hook = std::exchange(ray.thread->shadow_hook, &response);

    zevColor result{};
    add_lights(result, ray, *shadow_ray);
    add_emissive_objects(result, ray, *shadow_ray);
    ray.thread->shadow_hook = outer_hook;
    return result;
}

/// From the first diffuse bounce of its path to the ray's hit.
double length_behind_bounces(const zevRay& ray)
{
    double length = 0;
    for (const zevRay* segment = &ray; segment && segment->diffuse_level > 0; segment = segment->parent)
        length += segment->distance;
    return length;
}

} // namespace

zevColor zevGlobillum_api::direct_light(zevRay& ray, const zevShader_class& response)
{
    if (!direct_cache_ || ray.diffuse_level == 0)
        return sampled_light(ray, response);

    // A neighbour's light will do where the path has come farther than the neighbour is away.
    const float reach = 2 * footprint(ray) / ray.scene->options.shadow_precision;
    // With a footprint of 0.1 and a precision of 0.5 the reach is 0.4: a path of 0.3 is sampled,
    // one of 0.5 may use the cache. The division needs a precision above 0, without which no cache
    // is made.
    if (length_behind_bounces(ray) < reach)
        return sampled_light(ray, response);

    zevColor light;
    if (!direct_cache_->lookup(light, ray, reach)) {
        light = sampled_light(ray, response);
        direct_cache_->insert(ray, light, reach);
    }
    return light;
}

bool zevGlobillum_api::compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response)
{
    zevThread_data& thread = *ray.thread;
    if (ray.level == 0)
        thread.unshadowed_direct = {.ray_id = ray.id};

    // With this option the photon maps also store first landings, and `compute_indirect` reads
    // them under the same test. Sampling the lights here too would count that light twice.
    if (params_.store_direct_photons && ray.offset_mode != zevRay::NoLightOffset && is_left_to_photons(ray)) {
        result = {};
        return false;
    }

    const bool has_sources = ray.scene->lights || !ray.scene->emissive_objects.empty();
    result = has_sources ? direct_light(ray, response) : zevColor{};
    if (ray.level == 0)
        thread.direct = {result, ray.id};
    return true;
}
