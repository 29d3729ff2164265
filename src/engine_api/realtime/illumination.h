#pragma once

#include "core/raytrace/illum_api.h"
#include "core/scene/math/vector.h"

#include <span>

class zevRT_state;

/// An illumination method that finds indirect light in its own way and leaves all else to the scene's default method.
class zevRT_illum : public zevIllum_api {
public:
    zevRT_illum(zevIllum_api& base, zevRT_state& state) : base_(base), state_(state) {}

    bool compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response) final;
    int locate_photons(const zevRay& ray, zevPhotonmap_type type, float radius, int count, float* distances,
                       const zevPhoton** found) final;
    void store_photon(const zevColor& power, const zevRay& ray) final;
    void init(zevScene& scene) final { base_.init(scene); }
    void exit(zevScene& scene) final { base_.exit(scene); }
    int build_photon_maps(zevScene& scene) override { return base_.build_photon_maps(scene); }
    void delete_photon_maps(zevScene& scene) final { base_.delete_photon_maps(scene); }

protected:
    /// Adds the photon estimate when caustics are on, and tells whether they are.
    bool add_photons(zevColor& result, const zevRay& ray) const;

    /// The diffuse bounces from the ray's hit that bring the light of the emitting surfaces they meet.
    virtual int bounces_meeting_lights(const zevRay&) const { return 0; }

    zevIllum_api& base_;
    zevRT_state& state_;
};

/// The environment's light, without interreflection.
class zevRT_fast_illum final : public zevRT_illum {
public:
    using zevRT_illum::zevRT_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;
};

/// The environment's light, and that of other surfaces up to the ambient trace level.
class zevRT_gi_illum final : public zevRT_illum {
public:
    using zevRT_illum::zevRT_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;

private:
    int bounces_meeting_lights(const zevRay& ray) const override;
};

/// The environment's light, and bounces up to the trace level.
class zevRT_bounce_illum final : public zevRT_illum {
public:
    using zevRT_illum::zevRT_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;
};

/// Shows the photon map.
class zevRT_photon_illum final : public zevRT_illum {
public:
    using zevRT_illum::zevRT_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;
};

/// For final renders: the default method, with all photons for focused caustics traced beforehand.
class zevRT_advanced_illum : public zevRT_illum {
public:
    using zevRT_illum::zevRT_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;
    int build_photon_maps(zevScene& scene) final;
};

/// The same, but visible surfaces ask the environment itself, whose shadows are sharper than cached ones.
class zevRT_advanced_sharp_illum final : public zevRT_advanced_illum {
public:
    using zevRT_advanced_illum::zevRT_advanced_illum;
    bool compute_indirect(zevColor& result, zevRay& ray) override;
};

/// The methods of one session.
struct zevRT_illumination {
    zevRT_illumination(zevIllum_api& base, zevRT_state& state)
        : fast(base, state), gi(base, state), bounce(base, state), photon(base, state), advanced(base, state),
          advanced_sharp(base, state)
    {
    }

    zevRT_fast_illum fast;
    zevRT_gi_illum gi;
    zevRT_bounce_illum bounce;
    zevRT_photon_illum photon;
    zevRT_advanced_illum advanced;
    zevRT_advanced_sharp_illum advanced_sharp;
};

/// What one diffuse ray has found.
struct zevRT_bounce {
    bool traced = false;

    /// Black unless traced.
    zevColor irradiance{};
    bool hit_material = false;
    float coverage = 0;

    /// Whether the ray left the model, and which way.
    bool escaped = false;
    zevVector direction{};
};

/// Estimates the irradiance at the ray's hit by one cosine-distributed ray. A hit that bounces twice in a pass gives
/// its second bounce `which` 1. The bounces from the surface that the ray finds count `onward` times; none are traced
/// for 0. Where the hit's `meeting_lights` bounces bring the light of the emitting surfaces they meet, weighed against
/// the light's samples, so does this one; otherwise it brings none, since the samples count it all.
zevRT_bounce zevRT_sample_indirect_diffuse(const zevRay& ray, int which = 0, float onward = 1, int meeting_lights = 0);

/// The points of the unit disc that the first bounces of a pixel go through. Every prefix is evenly spread.
std::span<const zevVector2f> zevRT_disc_pattern();
