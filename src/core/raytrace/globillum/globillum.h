#pragma once

#include "core/raytrace/globillum/ambient_cache.h"
#include "core/raytrace/globillum/visual_importance.h"
#include "core/raytrace/illum_api.h"
#include "core/raytrace/photons/photon_map_set.h"

/// The illumination method of final renders: direct light from every light and emissive object, and indirect diffuse
/// light through a cache of irradiance records. Each scene has its own.
class zevGlobillum_api final : public zevIllum_api {
public:
    explicit zevGlobillum_api(const zevGlobillum_params& params = {}) : params_(params) {}

    bool compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response) override;

    /// False, with `result` untouched, when indirect light is off or a stop is requested.
    bool compute_indirect(zevColor& result, zevRay& ray) override;

    /// Fills entries 1 to the result with the nearest photons and their squared distances, and `distances[0]` with the
    /// squared radius that holds them.
    int locate_photons(const zevRay& ray, zevPhotonmap_type type, float radius, int count, float* distances,
                       const zevPhoton** found) override;
    void store_photon(const zevColor& power, const zevRay& ray) override;

    void init(zevScene& scene) override;
    void exit(zevScene& scene) override;

    /// These bracket a render, and with it the life of the caches and the photon maps.
    int build_photon_maps(zevScene& scene) override;
    void delete_photon_maps(zevScene& scene) override;

    const zevGI_context& context() const { return context_; }
    const zevAmbient_cache* ambient_cache() const { return ambient_cache_.get(); }
    const zevDirect_cache* direct_cache() const { return direct_cache_.get(); }
    const zevIrradiance_cache* irradiance_cache() const { return irradiance_cache_.get(); }

private:
    zevColor ambient_light(zevRay& ray);
    zevColor cached_ambient_light(zevRay& ray);
    zevColor direct_light(zevRay& ray, const zevShader_class& response);

    void trace_photons(zevScene& scene);
    float footprint(const zevRay& ray) const;
    bool is_left_to_photons(const zevRay& ray) const;
    zevColor photon_irradiance(const zevRay& ray);
    zevColor caustic_irradiance(const zevRay& ray) const;

    const zevGlobillum_params params_;
    zevGI_context context_;
    std::unique_ptr<zevAmbient_cache> ambient_cache_;
    std::unique_ptr<zevDirect_cache> direct_cache_;
    std::unique_ptr<zevIrradiance_cache> irradiance_cache_;
    std::unique_ptr<zevPhoton_map_set> photon_maps_;
    std::unique_ptr<zevVisual_importance> importance_; ///< only while photons are traced
    bool maps_built_ = false;
};
