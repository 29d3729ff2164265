#pragma once

#include "core/scene/shading/environment_light.h"
#include "modules/util/environment/backplate.h"
#include "modules/util/environment/ground.h"

/// What an initialised environment shader works with: all that lies beyond the model, and the light that comes from
/// there. The const operations run on all render threads at once, the others only between frames.
class Environment final : public zevEnvironment_light {
public:
    Environment(zevScene& scene, const Environment_parameters& parameters);

    /// Takes up whatever has changed in the parameters or the model.
    void update();
    void reload_image();
    void rebuild_tables();
    void reload_backplate();

    /// Gives the images back to the scene. The destructor does not, as it may run after the scene has lost them.
    void release();

    const zevImage* backplate_image() const { return backplate_.image(); }

    /// For a ray that has hit nothing; raises its coverage where the ground shows something. In a picture with alpha,
    /// what the camera sees of the background is left out of the colour where the coverage leaves it free.
    zevColor shade(zevRay& ray) const;

    /// At the ray's hit, around its shading normal. Where the hit also sends `bounces` diffuse bounces that bring the
    /// sky's light when they escape (`escaped_bounce`), each direction is weighed by how likely both ways find it, so
    /// that together they count the light once: the samples of a broad sky then gain the bounces' rays, and those of a
    /// small bright part keep their own.
    /// `samples`, where given, receives the number of the light's own samples, which `escaped_bounce` needs.
    zevColor irradiance(const zevRay& ray, int bounces = 0, int* samples = nullptr) const;
    zevColor escaped_bounce(const zevRay& ray, const zevVectorf& direction, int samples, int bounces) const;

    /// Whether the light of a bounce that escapes can be shared with the samples of `irradiance`: in the realtime
    /// methods, which count the sky only through `irradiance`, and where no ground stands in the way.
    bool shares_with_bounces() const { return scene_.options.realtime && !parameters_.ground_indirect; }
    zevColor unshadowed_irradiance(const zevRay& ray) const;

    Sample sample(const zevRay& ray, zevVector2f square_point) const override;
    float density(const zevRay& ray, const zevVectorf& direction) const override;

    /// The flux through the model's bounding sphere, and one photon that carries all of it.
    zevColor flux() const;
    void emit_photon(zevRay& ray) const;

private:
    /// A sample of the sky's light at a hit, before its shadow.
    struct Unshadowed {
        zevVectorf direction;
        zevColor light;
    };

    Unshadowed above_surface(const zevVectorf& normal,
                             const zevVectorf& real,
                             const Sky::Sample& drawn,
                             const Sky::Draws& draws,
                             int bounces) const;
    zevColor shade_with_background(zevRay& ray) const;
    bool leaves_background_out(const zevRay& ray) const;
    bool lights_by_itself(const zevRay& diffuse_ray) const;
    int shadow_samples(const zevRay& ray) const;
    zevColor background(const zevRay& ray) const;
    zevVectorf direction_on_dome(const zevRay& ray) const;
    zevColor ground_factor(const zevRay& ray, const zevVectorf& direction) const;
    double model_radius() const { return length(scene_.bounds.size()) / 2; }

    zevScene& scene_;
    const Environment_parameters& parameters_;
    Sky sky_;
    Ground ground_{parameters_, sky_};
    Backplate backplate_{parameters_};
};
