#pragma once

#include "modules/util/environment/sky.h"

#include <atomic>

/// The most shadow rays that one point sends at a time.
inline constexpr int most_shadow_samples = 256;

/// The light that a shadow ray from `origin` lets through.
zevColor let_through(zevColor light, zevRay& shadow_ray, const zevVector& origin, const zevVectorf& direction);

/// The disc around the origin on which the model stands. It is no object: it only darkens, and mirrors the model in,
/// what rays that hit nothing would see anyway.
class Ground {
public:
    struct Hit {
        zevVector position;
        float presence; ///< 1 in the middle, fading to 0 at the rim
    };

    struct Reflection {
        zevColor colour{};
        float share = 0;
    };

    Ground(const Environment_parameters& parameters, const Sky& sky) : parameters_(parameters), sky_(sky) {}

    /// To be called whenever the parameters or the model have changed.
    void update();

    /// Only from above, and only when the ground has anything to show.
    std::optional<Hit> intersect(const zevVector& origin, const zevVector& direction) const;

    /// The factor by which the model changes the ground's brightness at the hit; exactly 1 where it does not.
    zevColor shading(const zevRay& ray, const Hit& hit, int samples) const;
    Reflection reflection(const zevRay& ray, const Hit& hit) const;

private:
    zevColor occlusion(const zevRay& ray, const zevVector& position, std::span<const zevVector2f> points) const;
    float kept_occlusion(const zevRay& ray, const zevVector& position) const;
    float cell_occlusion(const zevRay& ray, int x, int z) const;
    zevColor bounced_light(const zevRay& ray, const zevVector& position) const;
    zevColor share_of_open_sky(const zevColor& irradiance) const;

    const Environment_parameters& parameters_;
    const Sky& sky_;

    /// Without self shadows, the view keeps the ground's occlusion in a grid that fills as rays arrive. A cell's value
    /// depends on its place alone, so it does not matter which thread computes it, or whether two do.
    int resolution_ = 0;
    std::unique_ptr<std::atomic<uint8_t>[]> cells_;
};
