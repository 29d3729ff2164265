#pragma once

#include "core/scene/math/color.h"

class zevScene;
class zevShader_class;
struct zevPhoton;
struct zevRay;

enum zevPhotonmap_type : int { zevPHOTONMAP_GLOBAL, zevPHOTONMAP_CAUSTIC, zevPHOTONMAP_VOLUME };

/// A way to find the light at a hit. All render threads call the operations that take a ray at once.
class zevIllum_api {
public:
    virtual ~zevIllum_api() = default;

    /// The sum of the light samples, each weighted by `response`.
    virtual bool compute_direct(zevColor& result, zevRay&, const zevShader_class& /*response*/)
    {
        result = {};
        return false;
    }

    /// Irradiance: pi in a uniform environment of radiance 1.
    virtual bool compute_indirect(zevColor& result, zevRay&)
    {
        result = {};
        return false;
    }

    virtual int locate_photons(const zevRay&, zevPhotonmap_type, float /*radius*/, int /*count*/, float* /*distances*/,
                               const zevPhoton** /*found*/)
    {
        return 0;
    }
    virtual void store_photon(const zevColor& /*power*/, const zevRay&) {}

    virtual void init(zevScene&) {}
    virtual void exit(zevScene&) {}
    virtual int build_photon_maps(zevScene&) { return 0; }
    virtual void delete_photon_maps(zevScene&) {}
};

void zev_install_illum_api(zevScene& scene, zevIllum_api* api);
zevIllum_api* zev_get_illum_api(const zevScene& scene);

/// The direct irradiance at the ray's hit, divided by pi.
bool zev_compute_direct_irradiance(zevColor& result, zevRay& ray);

/// A way to render the whole image.
class zevImage_sampler {
public:
    virtual ~zevImage_sampler() = default;
    virtual const char* name() const = 0;

    /// 0 when the image was finished.
    virtual int run(zevScene& scene) = 0;
};

/// Puts the sampler, which must live as long as the scene, first in the registry and returns the one that was.
zevImage_sampler* zev_add_image_sampler(zevScene& scene, zevImage_sampler* sampler);

/// Moves the sampler of that name to the front of the registry; null when there is none.
zevImage_sampler* zev_find_image_sampler(zevScene& scene, const char* name);

/// The sampler of the renderer in use.
zevImage_sampler* zev_get_image_sampler(const zevScene& scene);

void zev_add_exit_function(zevScene& scene, void (*function)(zevScene&));

/// Calls the exit functions, newest first, and forgets them.
void zev_run_exit_functions(zevScene& scene);

/// Registers the image sampler "bsm".
void zev_install_bsm(zevScene& scene);

/// Registers "bsm" and the renderer "globillum". It does not choose the renderer: `zev_use_renderer` does.
void zev_install_globillum(zevScene& scene);
