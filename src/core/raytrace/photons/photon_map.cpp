/*
 * Estimates the light that arrives at a hit from the photons stored around it. `build` comes
 * first: it drops unusable photons, indexes the rest and settles the search radius, and `photons`
 * must stay unchanged afterwards. `irradiance` and `density` then gather the nearest photons into
 * scratch memory of the ray's thread and weigh them by distance. Both guard against a radius of 0,
 * by which the kernels would divide.
 */
#include "core/raytrace/photons/photon_map.h"

#include "core/scene/scene.h"

namespace {

// `irradiance` gives no estimate with fewer, so a `per_estimate` below this leaves it without any.
constexpr int fewest_found = 10;
constexpr int fewest_counted = 8;
constexpr int fewest_for_density = 3;

/// Beyond this the photons lie to one side of the point, as at an edge, and a smaller radius is tried.
constexpr float lopsided = 5;

/// The sums over the photons that lie on the surface of a hit and arrive at its lit side, under a cone-like kernel.
struct Surface_sums {
    /// `slab2` is the squared distance from the tangent plane up to which a photon belongs to the surface.
    Surface_sums(const zevRay& ray, std::span<const zevFound_photon> found, float radius2, float slab2)
    {
        const zevVectorf point(ray.hit_pos), normal(ray.shading_normal), face(ray.hit_norm);
        for (const auto& [photon, distance2] : found) {
            const zevVectorf offset = photon->position - point;
            const zevVectorf its_normal = photon->normal.unpacked();
            const float height = dot(normal, offset);
            // The distance matters when a caller passes a smaller radius than that of the search.
            // The normals keep out photons from the far side of a thin wall, and the slab those
            // off the tangent plane: with `slab2` 1, a photon 1.5 above it is dropped.
            if (distance2 > radius2 || dot(its_normal, normal) <= 0 || square(height) > slab2 ||
                dot(its_normal, offset) * height > radius2 / 255)
                continue;
            ++on_surface;

            // `direction` points the way the photon travelled, so light that arrives on the side
            // of `face` gives a positive cosine.
            const float cosine = -dot(photon->direction.unpacked(), face);
            if (cosine <= 0)
                continue;
            ++counted;
            // `cosine_weight` is 1 / (cosine + 0.1) at the landing, so the two cosine factors
            // nearly cancel where the surface faces the same way. The distance weight is 2 at the
            // point, 1.5 at half the radius and 0 at the rim; it averages 1 over the disc, so
            // dividing by the disc's area is enough.
            power += photon->power * (2 * (cosine + 0.1f) * photon->cosine_weight * (1 - distance2 / radius2));
            offsets += offset;
            offsets_by_power += offset * photon->power.sum();
            inverse_lengths += photon->inverse_length;
        }
        irradiance = power / (zevPI * radius2);
    }

    int on_surface = 0, counted = 0;
    zevColor power{}, irradiance;
    zevVectorf offsets{}, offsets_by_power{};
    float inverse_lengths = 0;
};

zevColor filtered_irradiance(const zevRay& ray, const zevNearest_photons& nearest)
{
    const float slab2 = nearest.radius2 / 4;
    Surface_sums sums(ray, nearest.found, nearest.radius2, slab2);
    // Offsets of photons all around the point cancel out, while those on one side add up. The
    // second pass halves the radius but keeps the slab, and if it counts too few photons the
    // result is black.
    if (sums.counted >= fewest_counted &&
        length_squared(sums.offsets_by_power) / nearest.radius2 > lopsided * sums.power.sum())
        sums = Surface_sums(ray, nearest.found, nearest.radius2 / 4, slab2);
    return sums.counted >= fewest_counted ? sums.irradiance : zevColor{};
}

/// A flat kernel where the photons surround the point, blending into a peaked one where they do not.
zevColor smooth_irradiance(const zevRay& ray, const zevNearest_photons& nearest)
{
    zevColor flat{}, peaked{};
    zevVectorf offsets{};
    for (const auto& [photon, distance2] : nearest.found) {
        flat += photon->power;
        // This weight also averages 1 over the disc, so both kernels share one divisor.
        peaked += photon->power * (3 * square(1 - distance2 / nearest.radius2));
        offsets += photon->position - zevVectorf(ray.hit_pos);
    }
    // The length of the mean offset as a part of the radius: 0 when the photons are balanced. At
    // 0.1 the two kernels mix equally, and from 0.2 on only the peaked one is left.
    const float imbalance = length(offsets) / (std::sqrt(nearest.radius2) * float(nearest.found.size()));
    return mix(flat, peaked, std::min(1.0f, lopsided * imbalance)) / (zevPI * nearest.radius2);
}

} // namespace

zevPhoton_map::zevPhoton_map(const char* name, const zevOptions::Photons& settings, bool smooth)
    : name_(name), lookup_count_(std::max(0, settings.per_estimate)), search_distance2_(settings.search_distance),
      smooth_(smooth)
{
}

void zevPhoton_map::build(const zevScene& scene)
{
    // Must precede the indexing, since it moves photons. It removes slots that emission left
    // empty, and values that are not finite, which would spoil the bounds or the sums.
    std::erase_if(photons, [](const zevPhoton& photon) {
        return photon.flags == 0 || !is_finite(photon.position) || !photon.power.is_finite();
    });
    if (photons.empty())
        return;
    zev_note("Building %s map with %d photons\n", name_, int(photons.size()));
    index_.build(photons);
    // One more than there are photons, so that a search for all of them never fills its room and
    // keeps its full radius.
    lookup_count_ = int(std::min<size_t>(lookup_count_, photons.size() + 1));

    // Zero asks for a distance that follows the scene's size: with an extent of 20 it is 1, or 2
    // for a wide map, whose square is 4.
    if (search_distance2_ == 0) {
        const bool is_wide = name_[0] == 'v'; // volume and visual photons
        const auto distance = float((is_wide ? 0.1 : 0.05) * scene.extent);
        zev_vnote("Computed search distance for %s is %f\n", name_, distance);
        search_distance2_ = square(distance);
    }
}

bool zevPhoton_map::irradiance(zevColor& result, const zevRay& ray, float radius2) const
{
    result = {};
    if (!index_.is_built())
        return false;
    // Rays of little weight make do with fewer photons: at a weight of 0.25, a count of 100
    // becomes 50, but it is not lowered below `fewest_found`.
    const int wanted = std::max(fewest_found, int(float(lookup_count_) * std::sqrt(ray.pweight)));
    const zevScratch<zevFound_photon> room(*ray.thread, std::min(lookup_count_, wanted));
    const zevNearest_photons nearest = locate(zevVectorf(ray.hit_pos), radius2, room);
    // The radius is 0 when the room is full of photons that lie exactly at the point.
    if (nearest.found.size() < fewest_found || nearest.radius2 == 0)
        return false;
    result = smooth_ ? smooth_irradiance(ray, nearest) : filtered_irradiance(ray, nearest);
    return true;
}

zevPhoton_map::Density zevPhoton_map::density(const zevRay& ray, int count) const
{
    const zevScratch<zevFound_photon> room(*ray.thread, std::min<size_t>(std::max(0, count), photons.size() + 1));
    const auto [found, radius2] = locate(zevVectorf(ray.hit_pos), search_distance2_, room);
    if (radius2 == 0)
        return {};

    Surface_sums sums(ray, found, radius2, radius2 / 4);
    const int on_surface = sums.on_surface;
    if (on_surface < fewest_for_density)
        return {};
    // If all photons sat at the rim in one direction, this would equal their number. The squared
    // radius shrinks smoothly from the threshold on: its factor is 1 at 5, 0.9 at 10, 0.6 at 25,
    // and 0.1 from 50 on.
    if (const float concentration = length_squared(sums.offsets) / (radius2 * float(on_surface));
        concentration > lopsided)
        sums = Surface_sums(ray, found, std::max(0.1f, 1.1f - 0.02f * concentration) * radius2, radius2 / 4);
    return {sums.irradiance, sums.inverse_lengths > 0 ? float(on_surface) / sums.inverse_lengths : 0};
}
