#pragma once

#include "core/raytrace/globillum/ambient_cache.h"

#include <span>

/// The hemisphere above a hit, cut into cells of equal projected area: rings in equal steps of the squared sine of the
/// polar angle, and sectors.
struct zevStratum_grid {
    struct Cell {
        zevColor radiance;
        float inverse_distance; ///< of the paths through it; 0 when none had a length
    };

    int rings, sectors;
    std::span<Cell> cells;

    /// The sector wraps around by one either way.
    int index(int ring, int sector) const { return ring * sectors + (sector + sectors) % sectors; }
    Cell& at(int ring, int sector) const { return cells[index(ring, sector)]; }
};

/// Sends a jittered ray through every cell around the hit object's shading normal, and more through those that differ
/// most from their neighbours. A normal that a shader turned is left to the lookups: a record stands for the surface
/// around it, and each lookup turns its value towards the normal it is asked for. Fills the grid, the ray's tangents,
/// and the record's weight, value (irradiance over pi), angle coefficient and principal directions. Returns the
/// harmonic mean of the distances; 0 when there were none.
float zev_sample_hemisphere(zevRay& ray, const zevGI_context& context, const zevStratum_grid& grid,
                            zevAmbient_record& record);

/// A new record for the ray's hit. Its value and gradients are those of the irradiance over pi.
zevAmbient_record zev_compute_ambient_record(zevRay& ray, const zevGI_context& context);
