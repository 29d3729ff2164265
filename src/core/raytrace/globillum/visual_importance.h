#pragma once

#include "core/raytrace/globillum/context.h"
#include "core/raytrace/globillum/side_caches.h"
#include "core/raytrace/photons/photon_map.h"

/// Tells where light can matter to the picture, by photons that are shot from the camera.
class zevVisual_importance {
public:
    zevVisual_importance(const zevScene& scene, const zevGI_context& context);

    /// On thread 0, while the illumination method hands every landing to `zev_store_map_photon`.
    void trace(zevScene& scene);
    bool is_traced() const { return traced_; }

    /// At the ray's hit; 0 where no camera photon lies near. Any number of threads may ask at once.
    float importance(const zevRay& ray);

private:
    const zevGI_context& context_;
    zevPhoton_map map_;
    zevIrradiance_cache cache_;
    bool traced_ = false;
};
