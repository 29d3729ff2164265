#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

// How materials continue a path.

inline bool zev_meets_front(const zevRay& hit)
{
    return dot(hit.direction, hit.hit_norm) <= 0;
}

inline bool zev_has_lights(const zevScene& scene)
{
    return scene.lights || !scene.emissive_objects.empty();
}

inline bool zev_photons_carry_caustics(const zevScene& scene)
{
    return scene.options.progressive_caustics || (scene.options.caustics && scene.options.photonmap);
}

/// Whether the light that this path finds by reflection or refraction is a caustic that photons bring as well.
inline bool zev_left_to_photons(const zevRay& ray)
{
    return ray.scene->options.progressive_caustics && (ray.path_types & zevRAY_DIFFUSE);
}

/// Whether every lobe of a hit gets rays, instead of one lobe chosen at random. A progressive renderer allows that at
/// the first hit alone, where it takes most noise away, so that its paths never grow into trees.
bool zev_may_branch(const zevRay& hit);

/// How many of the rays that a parameter asks for a hit is worth. Always 1 under a progressive renderer.
int zev_sample_count(const zevRay& hit, int asked);

/// What is seen in a blurred reflection may be blurred a little itself, and must be for a small light to be found
/// along such a path by more than luck. Only a little: the light that a mirror throws onto a matte surface spreads
/// and dims as the mirror is taken for a rougher one (at 0.3 a chrome part's light on the plinth beneath it came
/// out 5 to 10 % short of a path tracer's).
float zev_least_roughness(const zevRay& hit);
inline constexpr float zevROUGHNESS_AFTER_DIFFUSE = 0.1f;

/// The ray of which `ray` is the straight continuation, through any surfaces that it has crossed.
const zevRay& zev_first_leg(const zevRay& ray);

/// Aims a child of `hit` from its hit point. The child stays in the same medium and keeps the wavelength.
void zev_aim(zevRay& child, const zevRay& hit, const zevVector& direction);

/// The continuation of a ray behind its hit. It is the same ray to all it meets: type and level stay.
class zevCrossing_ray : public zevScoped_ray {
public:
    explicit zevCrossing_ray(const zevRay& hit);

    /// The path has crossed so many surfaces in a row that it should end.
    bool is_exhausted() const;
};

/// The light along a ray that a material has aimed. Light from the environment is weighted against the other ways in
/// which the path's last hit could have found it.
zevColor zev_trace(zevRay& ray);

/// The same for a ray that has been intersected.
zevColor zev_shade(zevRay& ray);

/// What lies behind a hit, for a surface that passes `share` of it, and how much of the picture that covers.
zevColor_rgba zev_look_behind(const zevRay& hit, float share = 1);

/// Shades a hit as though there were no surface.
zevColor zev_shade_invisible(zevRay& hit);

/// Lays a surface that covers `opacity` of the picture over what lies behind, as far as the alpha channel goes.
void zev_set_coverage(zevRay& hit, float opacity, float coverage_behind);

void zev_pass_photon(const zevRay& hit, const zevColor& power);

/// Multiplies the light of a shadow ray, and ends the ray when nothing is left.
void zev_filter_shadow(zevColor& light, zevRay& hit, const zevColor& transmittance);

/// Scales the weight of a ray, which its children inherit, until the end of the scope.
class zevScoped_weight {
public:
    zevScoped_weight(zevRay& ray, float factor) : ray_(ray), saved_(ray.weight) { ray.weight *= factor; }
    zevScoped_weight(const zevScoped_weight&) = delete;
    ~zevScoped_weight() { ray_.weight = saved_; }

private:
    zevRay& ray_;
    float saved_;
};

/// Turns the normals of a hit round, if asked to, until the end of the scope.
class zevScoped_flip {
public:
    zevScoped_flip(zevRay& hit, bool flip) : hit_(hit), flip_(flip) { apply(); }
    zevScoped_flip(const zevScoped_flip&) = delete;
    ~zevScoped_flip() { apply(); }

private:
    void apply()
    {
        if (flip_) {
            hit_.hit_norm = -hit_.hit_norm;
            hit_.shading_normal = -hit_.shading_normal;
            hit_.object_normal = -hit_.object_normal;
        }
    }

    zevRay& hit_;
    bool flip_;
};

/// Gives a hit another shading normal until the end of the scope. The object's own normal stays as it was.
class zevScoped_normal {
public:
    zevScoped_normal(zevRay& hit, const zevVectorf& normal) : hit_(hit), saved_(hit.shading_normal)
    {
        if (is_finite(normal) && dot(zevVector(normal), saved_) > 0)
            hit.shading_normal = normal;
    }
    zevScoped_normal(const zevScoped_normal&) = delete;
    ~zevScoped_normal() { hit_.shading_normal = saved_; }

private:
    zevRay& hit_;
    zevVector saved_;
};
