#pragma once

#include "core/scene/math/vector.h"

class zevScene;

/// The choices of "globillum" that no scene option reaches.
struct zevGlobillum_params {
    bool store_direct_photons = false;
    int photon_gather_depth = 0;
    bool direct_light_cache = false;
    bool refine = true;           ///< spend half as many rays again on the strata that vary most
    float variance_threshold = 0; ///< strata that vary more get further rays beyond that; 0: none do
    bool no_gradients = false;
    int maximum_cache_depth = 3; ///< the diffuse level from which the ambient cache is not used
    int minimum_records = 2;     ///< that a lookup for an important first bounce must find
};

/// What the indirect light needs to know of the options and the camera. All threads of a render read the same one.
struct zevGI_context {
    zevGI_context() = default;
    zevGI_context(const zevScene& scene, const zevGlobillum_params& params);

    /// The error up to which a record is used, as a share of its radius.
    float accuracy = 1;

    /// The size of a pixel, and of the smallest feature that a record must resolve, at unit distance.
    float pixel_tangent = 0, footprint_factor = 0;

    /// The largest radius of a record over the smallest.
    float radius_ratio = 1;

    zevVector eye{};
    int base_samples = 0, refinement_total = 0;
    float variance_threshold = 0;
    bool no_gradients = false;
};
