#pragma once

#include "modules/brdf/ggx.h"

// How much of the light from one direction a GGX surface scatters at the first facet. Any thread may ask.

/// A metal with the colour c reflects `mix(white, total, c)`.
struct zevMetal_albedo {
    float total;
    float white;
};

struct zevDielectric_albedo {
    float reflected; ///< and not blocked by another facet
    float at_facets; ///< the mean reflectance of the facets in view
};

zevMetal_albedo zev_metal_albedo(const zevGgx& facets, const zevVectorf& view);
zevDielectric_albedo zev_dielectric_albedo(const zevGgx& facets, const zevVectorf& view, float eta);
