#pragma once

#include "modules/brdf/surface.h"

/// The radiance that a surface sends back along its ray.
zevColor zev_shade_surface(const zevSurface& surface);

/// Stores a photon where the surface is matte, and sends it on along one of the ways that light can take.
void zev_scatter_photon(const zevSurface& surface, zevColor power);
