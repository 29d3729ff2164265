#include "modules/brdf/microfacet_lobes.h"

#include "modules/brdf/albedo.h"
#include "modules/brdf/optics.h"

namespace {

constexpr zevVectorf up(0, 0, 1);

} // namespace

zevFacet_reflection::zevFacet_reflection(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets)
    : zevLobe(frame, view), facets_(facets)
{
    sharp = facets.is_smooth();
}

zevLobe::Value zevFacet_reflection::evaluate(const zevVectorf& light) const
{
    if (light.z <= 0)
        return {};
    const zevVectorf facet = normalized(view + light);
    const float cosine = dot(view, facet);
    const float density = facets_.facet_density(view, facet) / (4 * cosine);
    return {reflectance(cosine) * (facets_.unshadowed(view, light) * density), density};
}

zevLobe::Sample zevFacet_reflection::sample(zevVector2f point, float) const
{
    if (sharp)
        return {reflect(-view, up), reflectance(view.z)};

    const zevVectorf facet = facets_.sample_facet(view, point);
    const zevVectorf light = reflect(-view, facet);
    if (light.z <= 0)
        return {};
    const float cosine = dot(view, facet);
    return {light,
            reflectance(cosine) * facets_.unshadowed(view, light),
            facets_.facet_density(view, facet) / (4 * cosine)};
}

zevMetal_reflection::zevMetal_reflection(const zevFramef& frame, const zevVectorf& world_view, const zevGgx& facets,
                                         const zevColor& colour, float share)
    : zevFacet_reflection(frame, world_view, facets), colour_(colour)
{
    const auto [total, white] = zev_metal_albedo(facets, view);
    scale_ = (zevColor(1) + colour * (1 / total - 1)) * share;
    albedo = mix(white, total, colour.max_channel()) * scale_.max_channel();
}

zevColor zevMetal_reflection::reflectance(float cosine) const
{
    return mix(colour_, zevColor(1), zev_schlick_weight(cosine)) * scale_;
}

zevPlain_reflection::zevPlain_reflection(const zevFramef& frame, const zevVectorf& world_view, const zevGgx& facets,
                                         const zevColor& colour)
    : zevFacet_reflection(frame, world_view, facets), colour_(colour / zev_metal_albedo(facets, view).total)
{
    albedo = colour.max_channel();
}

zevDielectric_reflection::zevDielectric_reflection(const zevFramef& frame, const zevVectorf& world_view,
                                                   const zevGgx& facets, float eta, const zevColor& scale)
    : zevFacet_reflection(frame, world_view, facets), eta_(eta), scale_(scale)
{
    albedo = zev_dielectric_albedo(facets, view, eta).reflected * scale.max_channel();
}

zevColor zevDielectric_reflection::reflectance(float cosine) const
{
    return scale_ * zev_dielectric_reflectance(cosine, eta_);
}

float zevInterface::eta(float wavelength) const
{
    const float inside = wavelength > 0 && abbe_number > 0 ? zev_dispersed_ior(ior, abbe_number, wavelength) : ior;
    return entering ? inside / ior_out : ior_out / inside;
}

zevRefraction::zevRefraction(const zevFramef& frame, const zevVectorf& world_view, const zevGgx& facets,
                             const zevInterface& interface, float wavelength, const zevColor& scale)
    : zevLobe(frame, world_view), facets_(facets), interface_(interface), eta_(interface.eta(wavelength)), scale_(scale)
{
    sharp = facets.is_smooth();
    dispersive = interface.abbe_number > 0 && wavelength == 0;
    albedo = zev_dielectric_albedo(facets, view, eta_).transmitted * scale.max_channel();
}

zevLobe::Value zevRefraction::evaluate(const zevVectorf& light) const
{
    zevVectorf facet = normalized(view + light * eta_);
    if (facet.z < 0)
        facet = -facet;
    if (light.z >= 0 || dot(view, facet) <= 0 || dot(light, facet) >= 0)
        return {};
    const float light_density = density(facet, light);
    return {weight(facet, light) * light_density, light_density};
}

zevLobe::Sample zevRefraction::sample(zevVector2f point, float wavelength) const
{
    const zevVectorf facet = sharp ? up : facets_.sample_facet(view, point);
    std::optional<zevVectorf> light = zev_refracted(view, facet, eta_);
    if (!light || light->z >= 0)
        return {};

    const zevColor colour = weight(facet, *light);
    if (!dispersive)
        return {*light, colour, sharp ? 0 : density(facet, *light)};

    // White light was divided between reflection and refraction; a wavelength that cannot leave goes back.
    return {zev_refracted(view, facet, interface_.eta(wavelength)).value_or(reflect(-view, facet)), colour};
}

float zevRefraction::density(const zevVectorf& facet, const zevVectorf& light) const
{
    const float cosine = dot(light, facet);
    return facets_.facet_density(view, facet) * -cosine / square(dot(view, facet) / eta_ + cosine);
}

zevColor zevRefraction::weight(const zevVectorf& facet, const zevVectorf& light) const
{
    const float transmittance = 1 - zev_dielectric_reflectance(dot(view, facet), eta_);
    return scale_ * (sharp ? transmittance : transmittance * facets_.unshadowed(view, light));
}
