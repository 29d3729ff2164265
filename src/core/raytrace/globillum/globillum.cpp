/*
 * Sets up and tears down what a render shares: the constants derived from the options and the
 * camera, the caches and the photon maps. `init` only clears and derives constants; the caches and
 * maps appear in `build_photon_maps` and go in `delete_photon_maps`, with a flag that makes a
 * repeated call of either do nothing.
 */
#include "core/raytrace/globillum/globillum.h"

#include "core/scene/scene.h"

namespace {

/// A record of this many rays takes about a second; the options have no upper limit of their own.
constexpr float most_base_samples = 1 << 20;

/// The larger tangent of the angles that a number of pixels subtend across and down the image.
float tangent_of_pixels(const zevScene& scene, float pixels)
{
    // The tangent grows without bound towards 90 degrees and is negative just beyond, so the angle
    // stops short of that.
    constexpr float widest_angle = 85;
    const zevCamera::Sides& fov = zev_camera_get(scene)->fov;
    // 60 degrees over 600 pixels and 40 over 500 give 0.1 and 0.08 degrees a pixel; the larger
    // counts.
    const float degrees = pixels * std::max((fov.left + fov.right) / float(scene.options.width),
                                            (fov.bottom + fov.top) / float(scene.options.height));
    return std::tan(zev_radians(std::min(degrees, widest_angle)));
}

} // namespace

zevGI_context::zevGI_context(const zevScene& scene, const zevGlobillum_params& params)
    : eye(scene.view.position), variance_threshold(params.variance_threshold), no_gradients(params.no_gradients)
{
    const zevOptions& options = scene.options;
    // Falls from 1 at precision 0 towards 0 as precision rises; precision 1 gives about 0.14.
    accuracy = float(1 - 2 * std::numbers::inv_pi * std::atan(std::sqrt(20.0 * options.ambient_precision)));
    pixel_tangent = tangent_of_pixels(scene, 1);
    footprint_factor = tangent_of_pixels(scene, options.ambient_feature_size);
    radius_ratio = std::max(1.0f, 8 / (options.ambient_feature_size * options.ambient_precision));
    // Precision 1 and complexity 1 give 1000 rays, and 1500 with refinement. The limit is applied
    // before the conversion, as a huge float would not fit an int.
    base_samples = int(std::min(most_base_samples, options.ambient_precision * options.ambient_complexity * 1000));
    refinement_total = params.refine ? base_samples + base_samples / 2 : 0;
}

void zevGlobillum_api::init(zevScene& scene)
{
    exit(scene);
    context_ = zevGI_context(scene, params_);
}

void zevGlobillum_api::exit(zevScene&)
{
    ambient_cache_.reset();
    direct_cache_.reset();
    irradiance_cache_.reset();
    photon_maps_.reset();
    maps_built_ = false;
}

int zevGlobillum_api::build_photon_maps(zevScene& scene)
{
    if (maps_built_)
        return 0;

    // The camera may have moved since `init`, as it does between the frames of an animation.
    context_ = zevGI_context(scene, params_);
    if (scene.options.ambient) {
        // The ambient cache is optional: without it `ambient_light` falls back to a single ray per
        // hit, so running out of memory does not end the render.
        try {
            ambient_cache_ = std::make_unique<zevAmbient_cache>(scene);
            ambient_cache_->load(scene, context_.accuracy);
        } catch (const std::bad_alloc&) {
            zev_warning("Out of memory in ambient cache (disabled)\n");
            ambient_cache_.reset();
        }
    }
    if (params_.direct_light_cache && scene.options.shadow_precision > 0)
        direct_cache_ = std::make_unique<zevDirect_cache>(scene);
    // Comes after the context is renewed, because the importance pass is built from it.
    if (scene.options.photonmap)
        trace_photons(scene);
    maps_built_ = true;
    return 0;
}

void zevGlobillum_api::delete_photon_maps(zevScene& scene)
{
    if (!maps_built_)
        return;
    zev_vnote("Removing photon map\n");
    // Must precede `exit`, which destroys the cache and its records.
    if (ambient_cache_)
        ambient_cache_->save(scene);
    exit(scene);
}

void zev_install_globillum(zevScene& scene)
{
    zev_install_bsm(scene);
    if (zevImage_sampler* sampler = zev_find_image_sampler(scene, "bsm"))
        zev_add_renderer(scene, "globillum", scene.make_owned<zevGlobillum_api>(), sampler);
    else
        zev_warning("Failed installing global illumination module\n");
}
