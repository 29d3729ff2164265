// The side of "globillum" that works with photon maps.

#include "core/raytrace/globillum/globillum.h"
#include "core/scene/scene.h"
#include "core/scene/status.h"

namespace {

// Width of a footprint in pixels, the unit for the search radii and distance tests below.
constexpr float pixels_in_footprint = 4;

template <class Step>
void timed(const char* what, Step step)
{
    // The step runs to its end between the two timing calls, so it must not leave work running
    // behind it.
    zev_info("Begin %s\n", what);
    zev_begin_timing();
    step();
    zev_end_timing(false);
    zev_info("End of %s\n", what);
    zev_print_timing(what);
}

/// From the last diffuse bounce, or else from the camera, to the ray's hit.
double length_since_bounce(const zevRay& ray)
{
    double length = 0;
    // The diffuse segment itself still counts, then the walk ends. A camera ray of 10, a diffuse
    // child of 2 and a second diffuse child of 3 give 3.
    for (const zevRay* segment = &ray; segment; segment = segment->type == zevRAY_DIFFUSE ? nullptr : segment->parent)
        length += segment->distance;
    return length;
}

} // namespace

void zevGlobillum_api::trace_photons(zevScene& scene)
{
    // Importance comes first, because `store_photon` consults it while the maps are built. Until
    // it is traced, `store_photon` sends what lands to the importance map instead.
    if (scene.options.visual_importance) {
        importance_ = std::make_unique<zevVisual_importance>(scene, context_);
        timed("visual importance", [&] { importance_->trace(scene); });
    }

    zev_mode_set(scene, "Photon tracing");
    auto maps = std::make_unique<zevPhoton_map_set>(scene.options);
    timed("photon tracing", [&] {
        // On failure `photon_maps_` stays null, which the other methods take as no photons, and
        // light is sampled instead.
        if (maps->build(scene))
            photon_maps_ = std::move(maps);
        else
            zev_warning("Disabling photon mapping\n");
    });
    irradiance_cache_ = std::make_unique<zevIrradiance_cache>(scene);
    importance_.reset();
}

void zevGlobillum_api::store_photon(const zevColor& power, const zevRay& ray)
{
    // What the camera sees directly matters most, so its photons count from their first landing.
    if (importance_ && !importance_->is_traced())
        return zev_store_map_photon(ray, power);

    // A first landing is direct light, which `compute_direct` normally samples itself, so it is
    // dropped unless direct photons are asked for.
    const bool is_direct = ray.level == 0 || ray.type == zevPHOTON_LIGHT;
    if ((params_.store_direct_photons || !is_direct) && (!importance_ || importance_->importance(ray) > 0))
        zevPhoton_map_set::store(power, ray);
}

int zevGlobillum_api::locate_photons(const zevRay& ray, zevPhotonmap_type type, float radius, int count,
                                     float* distances, const zevPhoton** found)
{
    // Relies on the enumerators being in order, since the type then serves as an index into the
    // maps.
    if (type < zevPHOTONMAP_GLOBAL || type > zevPHOTONMAP_VOLUME) {
        zev_warning("Unknown photon type (%d) in zev_locate_photons\n", type);
        return 0;
    }
    // Returns before either array is touched, so the caller must go by the count and not by
    // `distances[0]`.
    if (!photon_maps_ || count <= 0)
        return 0;

    // At most `count` photons fit here. With entry 0 set apart, both of the caller's arrays need
    // room for `count + 1`; `found[0]` is never written.
    const zevScratch<zevFound_photon> room(*ray.thread, count);
    const auto nearest = (*photon_maps_)[type].locate(zevVectorf(ray.hit_pos), square(radius), room);
    distances[0] = nearest.radius2;
    std::ranges::transform(nearest.found, distances + 1, &zevFound_photon::distance2);
    std::ranges::transform(nearest.found, found + 1, &zevFound_photon::photon);
    return int(nearest.found.size());
}

float zevGlobillum_api::footprint(const zevRay& ray) const
{
    // Uses the straight distance to the eye even behind bounces: 100 units with a pixel tangent of
    // 0.001 give 0.4.
    return float(length(ray.hit_pos - context_.eye)) * context_.pixel_tangent * pixels_in_footprint;
}

/// Behind enough bounces the blur of a photon estimate no longer shows, unless the last one was very short.
bool zevGlobillum_api::is_left_to_photons(const zevRay& ray) const
{
    // The clamp means that camera hits, at level 0, never qualify. At level 1 the last stretch
    // must also be longer than the footprint; from level 2 on its length no longer matters.
    return photon_maps_ && !(*photon_maps_)[zevPHOTONMAP_GLOBAL].photons.empty() &&
           ray.diffuse_level >= std::clamp(params_.photon_gather_depth, 1, 3) &&
           (ray.diffuse_level > 1 || length_since_bounce(ray) > footprint(ray));
}

zevColor zevGlobillum_api::photon_irradiance(const zevRay& ray)
{
    // A footprint of 0.4 gives limits of 1.6 and 6.4.
    const float smallest = 4 * footprint(ray), largest = 4 * smallest;
    const bool important = ray.diffuse_level == 1 && ray.pweight > 0.1f;
    zevColor irradiance;
    if (irradiance_cache_->lookup(irradiance, ray, important ? 2 : 1, largest))
        return irradiance;

    const auto density =
        (*photon_maps_)[zevPHOTONMAP_GLOBAL].density(ray, ray.scene->options.global_photons.per_estimate);
    // With those limits and an accuracy of 0.14, a mean length of 20 gives a radius of 2.8, while
    // one of 5 gives 0.7 and is raised to 1.6. No record reaches beyond `largest`, the bound the
    // lookup is given.
    irradiance_cache_->insert(ray, density.irradiance,
                              std::clamp(context_.accuracy * density.mean_length, smallest, largest));
    return density.irradiance;
}

zevColor zevGlobillum_api::caustic_irradiance(const zevRay& ray) const
{
    zevColor irradiance{};
    // Stays black without maps, with caustics off, or for the ray the thread excludes. The last
    // argument is a squared radius: a footprint of 0.4 gives 3.2 * 3.2 = 10.24.
    if (photon_maps_ && ray.scene->options.caustics && ray.id != ray.thread->excluded_caustic_ray)
        (*photon_maps_)[zevPHOTONMAP_CAUSTIC].irradiance(irradiance, ray, square(8 * footprint(ray)));
    return irradiance;
}
