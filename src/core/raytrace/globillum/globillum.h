#pragma once

#include "core/raytrace/globillum/ambient_cache.h"
#include "core/raytrace/illum_api.h"

/// The illumination method of final renders: direct light from every light and emissive object, and indirect diffuse
/// light through a cache of irradiance records. Each scene has its own.
class zevGlobillum_api final : public zevIllum_api {
public:
    explicit zevGlobillum_api(const zevGlobillum_params& params = {}) : params_(params) {}

    bool compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response) override;

    /// False, with `result` untouched, when indirect light is off or a stop is requested.
    bool compute_indirect(zevColor& result, zevRay& ray) override;

    void init(zevScene& scene) override;
    void exit(zevScene& scene) override;

    /// These bracket a render, and with it the life of the ambient cache.
    int build_photon_maps(zevScene& scene) override;
    void delete_photon_maps(zevScene& scene) override;

    const zevGI_context& context() const { return context_; }
    const zevAmbient_cache* ambient_cache() const { return ambient_cache_.get(); }

private:
    zevColor ambient_light(zevRay& ray);
    zevColor cached_ambient_light(zevRay& ray);

    const zevGlobillum_params params_;
    zevGI_context context_;
    std::unique_ptr<zevAmbient_cache> ambient_cache_;
    bool maps_built_ = false;
};
