/*
 * Computes a new ambient record by sampling the hemisphere over a hit. The number of rays sets a
 * grid of rings and sectors, the sampler fills its cells, and differences between neighbouring
 * cells become the gradients. These in turn limit the radius within which the record may be
 * reused. The order is fixed: the gradients need the cells, and the radius needs both the
 * gradients and the record's value.
 */
#include "core/raytrace/globillum/hemisphere_sampler.h"
#include "core/raytrace/ray.h"

namespace {

// 27 becomes 28. Even counts let halved() pair the cells without a remainder.
int rounded_up_to_even(int value)
{
    return value + value % 2;
}

/// Merges the cells two by two in both directions, in place. Coarser cells give steadier gradients.
zevStratum_grid halved(const zevStratum_grid& fine)
{
    // The coarse grid reuses the first quarter of the fine one's memory, so the fine grid is
    // spoilt afterwards.
    const zevStratum_grid coarse{fine.rings / 2, fine.sectors / 2, fine.cells.first(fine.cells.size() / 4)};
    for (int ring = 0; ring < coarse.rings; ++ring) {
        for (int sector = 0; sector < coarse.sectors; ++sector) {
            zevColor radiance{};
            float distance = 0;
            for (int quarter = 0; quarter < 4; ++quarter) {
                const zevStratum_grid::Cell& cell = fine.at(2 * ring + quarter / 2, 2 * sector + quarter % 2);
                radiance += cell.radiance;
                distance += 1 / cell.inverse_distance;
            }
            // Distances are averaged, not their inverses: 1, 1, 0.5 and 0.5 stand for distances 1,
            // 1, 2 and 2 and give 4 / 6. One inverse of 0 makes the sum infinite and the merged
            // inverse 0.
            coarse.at(ring, sector) = {radiance / 4, 4 / distance};
        }
    }
    return coarse;
}

/// How the light changes as the wall between two cells moves: by their difference, and faster when one is near.
zevColor change_across(const zevStratum_grid::Cell& cell, const zevStratum_grid::Cell& neighbour)
{
    // A neighbour with no finite distance adds nothing, as do values that are not numbers.
    if (!(neighbour.inverse_distance > 0))
        return {};
    return (cell.radiance - neighbour.radiance) * std::max(cell.inverse_distance, neighbour.inverse_distance);
}

void add_along(zevVectorf (&gradients)[3], const zevVectorf& direction, const zevColor& amount)
{
    for (int channel = 0; channel < 3; ++channel)
        gradients[channel] += direction * amount[channel];
}

/// After Ward and Heckbert, "Irradiance Gradients" (1992).
void compute_gradients(const zevStratum_grid& grid, const zevRay& ray, zevAmbient_record& record)
{
    const float rings = float(grid.rings), sectors = float(grid.sectors);
    const auto tangent_at = [&](float angle) {
        return zevVectorf(ray.tangent_u * std::cos(angle) + ray.tangent_v * std::sin(angle));
    };

    for (int sector = 0; sector < grid.sectors; ++sector) {
        zevColor rotational{}, across_rings{}, across_sectors{};
        for (int ring = 0; ring < grid.rings; ++ring) {
            const zevStratum_grid::Cell& cell = grid.at(ring, sector);
            // Rings are equal steps of the squared sine of the polar angle, so the square root
            // below is its tangent. The last centre stays half a ring short of 1, which avoids a
            // division by zero.
            const float inner = float(ring) / rings, centre = inner + 0.5f / rings, outer = inner + 1 / rings;
            rotational -= cell.radiance * std::sqrt(centre / (1 - centre));
            if (ring > 0)
                across_rings += change_across(cell, grid.at(ring - 1, sector)) * (std::sqrt(inner) * (1 - inner));
            // Sectors close in a circle, so for sector 0 the index -1 has to reach the last
            // sector.
            across_sectors += change_across(cell, grid.at(ring, sector - 1)) * (std::sqrt(outer) - std::sqrt(inner));
        }

        // The wall is where the sector begins and the middle lies half a sector further: sector 1
        // of 8 has them at 45 and 67.5 degrees.
        const float wall = 2 * zevPI * float(sector) / sectors;
        const float middle = wall + zevPI / sectors;
        add_along(record.rotational_gradient, tangent_at(middle + zevPI / 2), rotational / (rings * sectors));
        add_along(record.translational_gradient, tangent_at(middle), across_rings * (2 / sectors));
        add_along(record.translational_gradient, tangent_at(wall + zevPI / 2), across_sectors * zevINV_PI);
    }
}

/// The radius shrinks where the light changes fast, but stays within limits in pixels; the gradients are then limited
/// so that they cannot take more than the whole value away.
void limit_radius(float radius, const zevRay& ray, const zevGI_context& context, zevAmbient_record& record)
{
    zevColor steepness{};
    for (int channel = 0; channel < 3; ++channel)
        if (record.value[channel] > 0)
            steepness[channel] = length(record.translational_gradient[channel]) / record.value[channel];

    // A value of 2 with a gradient of length 4 has steepness 2 and caps the radius at 0.5. Without
    // any steepness the quotient is infinite and the radius stays.
    radius = std::min(radius, 1 / steepness.max_channel());
    // Taken before the pixel limits below, because the lookup applies limits of its own.
    record.lookup_radius = context.accuracy * radius;

    const float smallest = float(ray.path_length()) * context.footprint_factor / context.accuracy;
    radius = std::min(std::max(radius, smallest), 2 * context.radius_ratio * smallest);
    // If the pixel limit raised that radius from 0.5 to 1, the divisor is 2: the gradient falls to
    // 2 and takes away at most the value of 2 over the radius.
    for (int channel = 0; channel < 3; ++channel)
        record.translational_gradient[channel] /= std::max(1.0f, steepness[channel] * radius);

    radius = std::min(radius, 1.5f * context.radius_ratio * smallest);
    record.inverse_radius = radius > 1e-5f ? 1 / radius : 10000;
}

} // namespace

zevAmbient_record zev_compute_ambient_record(zevRay& ray, const zevGI_context& context)
{
    const int samples = context.base_samples >> std::clamp(ray.diffuse_level, 0, 30);
    // 1024 base samples at full weight give a side of 18, so 18 rings and 54 sectors; level 2
    // leaves 256 samples, a side of 9 and a grid of 10 by 28. The least grid is 4 by 8.
    const int side = int(std::sqrt(float(samples) * std::sqrt(std::min(1.0f, ray.pweight)) * zevINV_PI));
    const int rings = rounded_up_to_even(std::max(side, 4));
    const int sectors = rounded_up_to_even(std::max(3 * side, 8));
    const zevScratch<zevStratum_grid::Cell> cells(*ray.thread, rings * sectors);
    const zevStratum_grid grid{rings, sectors, cells};

    // Fields not named here start at zero, which the gradient sums rely on.
    zevAmbient_record record{
        .level = std::max(0, ray.diffuse_level),
        .position = zevVectorf(ray.hit_pos),
        .geometric_normal = zevVectorf(ray.hit_norm),
        .shading_normal = zevVectorf(ray.object_normal),
    };
    const float mean_distance = zev_sample_hemisphere(ray, context, grid, record);
    compute_gradients(rings >= 16 && sectors >= 32 ? halved(grid) : grid, ray, record);
    limit_radius(mean_distance, ray, context, record);

    // Cleared only after limit_radius(), so that steep changes still shrink the radius.
    if (context.no_gradients || ray.diffuse_level > 1) {
        std::ranges::fill(record.translational_gradient, zevVectorf{});
        std::ranges::fill(record.rotational_gradient, zevVectorf{});
    }
    record.weight = std::max(record.weight, 0.05f);
    return record;
}
