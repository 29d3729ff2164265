/*
 * Turns the layers that a material names at one hit into lobes and plain sums of colour. What a
 * call adds is scaled by `remaining_`, which starts at 1 and shrinks as light is taken, so the
 * order of the calls decides the result. Glass also sets the media and the index beyond the
 * surface, while for shadow and diffuse rays it takes another path that keeps its state in the
 * ray.
 */
#include "modules/brdf/surface.h"

#include "modules/brdf/albedo.h"
#include "modules/brdf/microfacet_lobes.h"
#include "modules/brdf/paths.h"

#include <utility>

namespace {

/// Interpolated and bumped normals can face away from a viewer who sees the surface. This turns them just far enough.
zevVectorf bent_towards(const zevVectorf& normal, const zevVectorf& view)
{
    constexpr float least_cosine = 0.005f;
    const float cosine = dot(normal, view);
    // For unit vectors the sum has a cosine of 0.005 to the view: at -0.1, 0.105 of the view is
    // added. Its length stays close to 1 or below, so normalizing hardly lowers that.
    return cosine >= least_cosine ? normal : normalized(normal + view * (least_cosine - cosine));
}

} // namespace

zevSurface::zevSurface(zevRay& hit)
    : ray(hit), view(-hit.direction), front(zev_meets_front(hit)), plane(front ? hit.hit_norm : -hit.hit_norm),
      normal(bent_towards(zevVectorf(front ? hit.shading_normal : -hit.shading_normal), view)), ior_beyond(hit.ior),
      least_roughness_(zev_least_roughness(hit))
{
}

zevColor zevSurface::take(const zevColor& colour)
{
    // The brightest channel sets the loss, as one number stands for all channels. With 0.5 left, a
    // reflectance of (0.8, 0.4, 0.2) takes (0.4, 0.2, 0.1) and leaves 0.1.
    const zevColor taken = zev_reflectance(colour) * remaining_;
    remaining_ -= taken.max_channel();
    return taken;
}

void zevSurface::add_coat(float ior, zevFinish finish, const zevColor& tint)
{
    if (ior <= 1 || tint.is_black())
        return;
    const zevColor scale = zev_reflectance(tint) * remaining_;
    remaining_ -= place<zevDielectric_reflection>(finish.samples, frame(), facets(finish.roughness), ior, scale).albedo;
}

void zevSurface::add_mirror(const zevColor& colour, zevFinish finish)
{
    if (!colour.is_black())
        place<zevPlain_reflection>(finish.samples, frame(), facets(finish.roughness), take(colour));
}

void zevSurface::add_filter(const zevColor& reflectance)
{
    // This must come before `add_mirror`, which lowers `remaining_`. Of a full share, a
    // reflectance of 0.3 passes 0.7 here and mirrors 0.3. The 0.7 still left after that is set to
    // 0, as it has been spent already.
    clear += (zevColor(1) - zev_reflectance(reflectance)) * remaining_;
    add_mirror(reflectance);
    remaining_ = 0;
}

void zevSurface::add_metal(const zevColor& colour, zevFinish finish, float coverage)
{
    add_metal(colour, finish, coverage, normal);
}

void zevSurface::add_metal(const zevColor& colour, zevFinish finish, float coverage, const zevVectorf& tilted_normal)
{
    // Coverage alone decides what is taken, so even black metal hides what lies beneath. With 0.5
    // left, a coverage of 0.3 takes 0.15 and leaves 0.35.
    const float share = take(zevColor(coverage)).r;
    const zevFramef tilted = zevFramef::around(bent_towards(tilted_normal, view));
    if (share > 0)
        place<zevMetal_reflection>(finish.samples, tilted, facets(finish.roughness), zev_reflectance(colour), share);
}

void zevSurface::add_brushed_metal(const zevColor& colour, const zevVectorf& direction, zevFinish along, float across)
{
    if (colour.is_black())
        return;
    const zevVectorf v = normalized(cross(normal, direction));
    // The first axis is the direction laid into the tangent plane, and the second runs across it.
    // A zero `v` means that the direction gives no tangent, so the ordinary frame serves.
    const zevFramef brushed = v == zevVectorf{} ? frame() : zevFramef{cross(v, normal), v, normal};
    const zevGgx grooves(std::max(along.roughness, least_roughness_), std::max(across, least_roughness_));
    const float taken =
        place<zevMetal_reflection>(along.samples, brushed, grooves, zev_reflectance(colour), remaining_).albedo;
    // The loss is what the lobe reflects, unlike in `add_metal`, where the covered share goes as a
    // whole.
    remaining_ = std::max(0.0f, remaining_ - taken);
}

void zevSurface::add_glass(const zevGlass& glass, float coverage)
{
    const float share = take(zevColor(coverage)).r;
    if (ray.type == zevRAY_SHADOW || ray.type == zevRAY_DIFFUSE)
        return add_unbent_glass(glass, share);

    const zevInterface interface {
        std::max(glass.ior, 0.1f), std::max(glass.ior_out, 0.1f), glass.abbe_number, front
    };
    inside = glass.inside;
    outside = glass.outside;
    ior_beyond = front ? interface.ior : interface.ior_out;
    culls_inside = glass.culls_inside;
    add_interface(glass, interface, share);
}

void zevSurface::add_interface(const zevGlass& glass, const zevInterface& interface, float share)
{
    const float wavelength = ray.scattering.wavelength;
    const float eta = interface.eta(wavelength);
    const auto add = [&](int samples,
                         const zevGgx& ggx,
                         const zevColor& reflection,
                         const zevColor& refraction,
                         zevInterface_lobe::Sides sides) {
        const zevColor& first = sides == zevInterface_lobe::Reflection ? reflection : refraction;
        if (!first.is_black() || (sides == zevInterface_lobe::Both && !reflection.is_black()))
            place<zevInterface_lobe>(samples, frame(), ggx, interface, wavelength, reflection, refraction, sides);
    };

    // Between equal indices there is no interface that could be rough. Only the front has a reflection of its own.
    const bool matched = std::abs(eta - 1) < 1e-3f;
    const zevGgx refracting = matched ? zevGgx(0) : facets(glass.refraction_roughness.value_or(glass.finish.roughness));
    // From behind, both use the same facets, so the correction of the refraction below concerns
    // the front alone.
    const zevGgx reflecting = matched || !front ? refracting : facets(glass.finish.roughness);
    const zevColor reflection = (front ? zev_reflectance(glass.reflection) : zevColor(1)) * share;
    zevColor refraction = zev_reflectance(glass.transmission) * share;

    // A single ray chooses its side with far less noise once its facet is known.
    if (reflecting == refracting && (ray.is_photon() || !zev_may_branch(ray)))
        return add(1, refracting, reflection, refraction, zevInterface_lobe::Both);

    if (reflecting != refracting) {
        const auto entering = [&](const zevGgx& ggx) {
            return 1 - zev_dielectric_albedo(ggx, frame().to_local(view), eta).at_facets;
        };
        // The refraction has to carry what the reflecting facets let in. If those let in 0.9 and
        // the refracting ones 0.95, it is scaled by about 0.947.
        refraction *= entering(reflecting) / std::max(entering(refracting), 0.01f);
    }
    const int rough_samples = refracting.is_smooth() ? 1 : glass.finish.samples;
    add(glass.finish.samples, reflecting, reflection, refraction, zevInterface_lobe::Reflection);
    add(std::max(rough_samples, glass.abbe_number > 0 ? glass.dispersion_samples : 1),
        refracting,
        reflection,
        refraction,
        zevInterface_lobe::Refraction);
}

/// Shadow rays cannot bend, and diffuse rays must agree with them or the light behind glass would count twice.
/// To both, each face of a body is a thin sheet, and the body absorbs along the straight way between its faces.
void zevSurface::add_unbent_glass(const zevGlass& glass, float share)
{
    // The larger index over the smaller gives both faces of a body the same ratio: 1.5 and 1 give
    // 1.5 from either side.
    const float eta = std::max(glass.ior, glass.ior_out) / std::max(std::min(glass.ior, glass.ior_out), 0.1f);
    const zevGgx reflecting(std::max(glass.finish.roughness, zevROUGHNESS_AFTER_DIFFUSE));
    const float reflected = zev_dielectric_albedo(reflecting, frame().to_local(view), eta).reflected;

    if (ray.type == zevRAY_DIFFUSE)
        place<zevDielectric_reflection>(1, frame(), reflecting, eta, zev_reflectance(glass.reflection) * share);
    else if (ray.bent_share.min_channel() >= 1 || zev_photons_carry_caustics(*ray.scene))
        return;

    // The way is measured from the last boundary, so faces must come in order of distance: after
    // one at 2, a face at 5 gives 3. Front faces move the boundary too, though they absorb
    // nothing.
    const double way = ray.distance - std::exchange(ray.last_boundary, ray.distance);
    const zevColor absorbed = front ? zevColor(1) : glass.inside.transmittance(way);
    // The bent share is left out here once and then reset, so the next face counts in full.
    const zevColor unbent = zevColor(1) - std::exchange(ray.bent_share, {});
    clear += zev_reflectance(glass.transmission) * absorbed * unbent * (share * (1 - reflected));
}

void zevSurface::add_subsurface(const zevSubsurface& body)
{
    if (ray.is_photon() || body.tint.distance <= 0)
        return add_diffuse(body.albedo);
    subsurface = body;
    subsurface.albedo = zev_reflectance(body.albedo);
    // The body gets all that is left, and its albedo stays unscaled because `share` holds the
    // scale. The diffuse fallback above takes just its brightest channel.
    subsurface.share = std::exchange(remaining_, 0);
}
