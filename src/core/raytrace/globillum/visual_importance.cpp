/*
 * Shoots photons from the camera through places spread over the image, stores where they land, and
 * reads their density as a measure of how much a place matters to the picture. `trace` fills and
 * builds the map; `importance` then estimates from it and caches what it finds.
 */
#include "core/raytrace/globillum/visual_importance.h"

#include "core/raytrace/photons/photon_map_set.h"
#include "core/scene/scene.h"

namespace {

constexpr int visual_photons = 100000;
constexpr zevColor camera_power{10000};

void shoot_from_camera(zevScene& scene, int sample)
{
    const zevScoped_ray ray(scene, 0, zevPHOTON_LIGHT);
    ray->thread->begin_sample(0, 0, sample);
    const zevVector2f place = ray->sampler().next_2d() * float(scene.options.samples_per_side);
    ray->make_primary_ray(0, 0, place.x * float(scene.options.width), place.y * float(scene.options.height));
    ray->path_types = zevPHOTON_LIGHT | zevPHOTON_GLOBAL;
    ray->weight = ray->pweight = 1;
    zev_init_medium(*ray, 1);
    ray->trace_photon(camera_power);
}

} // namespace

// The context is kept by reference, so it must outlive this object.
zevVisual_importance::zevVisual_importance(const zevScene& scene, const zevGI_context& context)
    : context_(context), map_("visual", {.per_estimate = 100}, false), cache_(scene)
{
}

void zevVisual_importance::trace(zevScene& scene)
{
    map_.photons.resize(visual_photons);
    const zevPhoton_slots slots(map_.photons);
    int emitted = 0;
    while (!slots.is_full() && !zev_stop_requested(scene)) {
        shoot_from_camera(scene, emitted++);
        // A camera that sees no surface would otherwise keep this loop going, as the slots would
        // not fill. One stored photon turns the check off.
        if (slots.used() == 0 && emitted >= scene.options.max_unstored_photons) {
            zev_warning("Emitted %d photons but stored none!\n", emitted);
            break;
        }
    }
    zev_info("Emitted %d photons to generate %d visual photons\n", emitted, int(slots.used()));
    // Sharing the power among the emitted photons makes the density independent of their number:
    // with 200000 emitted, an unchanged photon carries 0.05. The maximum covers a stop before the
    // first one.
    for (zevPhoton& photon : map_.photons)
        photon.power /= float(std::max(1, emitted));
    map_.build(scene);
    traced_ = true;
}

float zevVisual_importance::importance(const zevRay& ray)
{
    zevColor value;
    // One record is enough, and the huge reach leaves the record's own radius as the limit.
    if (cache_.lookup(value, ray, 1, zevHUGE))
        return value.sum();

    const zevPhoton_map::Density density = map_.density(ray, ray.scene->options.global_photons.per_estimate);

    // A record of no importance would reach into places that have some, and their light would be lost.
    if (density.irradiance.is_black())
        return 0;
    // The smallest radius grows with the distance from the eye. At distance 10, factor 0.001 and
    // accuracy 0.5 it is 0.02, and a ratio of 10 caps the radius at 0.2. The ratio must not be
    // below 1, or the clamp's bounds would cross.
    const float smallest = float(length(ray.hit_pos - context_.eye)) * context_.footprint_factor / context_.accuracy;
    cache_.insert(ray, density.irradiance, std::clamp(density.mean_length, smallest, context_.radius_ratio * smallest));
    return density.irradiance.sum();
}
