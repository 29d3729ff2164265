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

zevMetal_reflection::zevMetal_reflection(
    const zevFramef& frame, const zevVectorf& world_view, const zevGgx& facets, const zevColor& colour, float share)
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

zevPlain_reflection::zevPlain_reflection(const zevFramef& frame,
                                         const zevVectorf& world_view,
                                         const zevGgx& facets,
                                         const zevColor& colour)
    : zevFacet_reflection(frame, world_view, facets), colour_(colour / zev_metal_albedo(facets, view).total)
{
    albedo = colour.max_channel();
}

zevDielectric_reflection::zevDielectric_reflection(
    const zevFramef& frame, const zevVectorf& world_view, const zevGgx& facets, float eta, const zevColor& scale)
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

zevInterface_lobe::zevInterface_lobe(const zevFramef& frame,
                                     const zevVectorf& world_view,
                                     const zevGgx& facets,
                                     const zevInterface& interface,
                                     float wavelength,
                                     const zevColor& reflection,
                                     const zevColor& refraction)
    : zevLobe(frame, world_view), facets_(facets), interface_(interface), eta_(interface.eta(wavelength)),
      reflection_(reflection), refraction_(refraction)
{
    sharp = facets.is_smooth();
    dispersive = interface.abbe_number > 0 && wavelength == 0 && !refraction.is_black();
    chooses = dispersive || !(reflection.is_black() || refraction.is_black());
    albedo =
        mix(refraction.max_channel(), reflection.max_channel(), zev_dielectric_albedo(facets, view, eta_).at_facets);
}

zevLobe::Value zevInterface_lobe::evaluate(const zevVectorf& light) const
{
    const bool reflected = light.z > 0;
    zevVectorf facet = normalized(view + light * (reflected ? 1 : eta_));
    if (facet.z < 0)
        facet = -facet;
    if (dot(view, facet) <= 0 || (!reflected && dot(light, facet) >= 0))
        return {};
    const auto [colour, probability] = share(facet, reflected);
    const float of_direction = density(facet, light, reflected);
    return {colour * of_direction, probability * of_direction};
}

zevLobe::Sample zevInterface_lobe::sample(zevVector2f point, float choice) const
{
    const zevVectorf facet = sharp ? up : facets_.sample_facet(view, point);
    const bool reflected = choice < share(facet, true).probability;
    const auto [colour, probability] = share(facet, reflected);
    Sample sample{.direction = reflect(-view, facet), .weight = colour / probability};

    if (!reflected) {
        // White light is divided between the sides; a wavelength that cannot leave after all goes back.
        if (dispersive) {
            sample.wavelength = zev_sample_wavelength((1 - choice) / probability);
            sample.weight *= zev_wavelength_colour(sample.wavelength);
        }
        const float eta = dispersive ? interface_.eta(sample.wavelength) : eta_;
        const std::optional<zevVectorf> refracted = zev_refracted(view, facet, eta);
        if (!refracted)
            return sample;
        sample.direction = *refracted;
    }

    if ((sample.direction.z > 0) != reflected)
        sample.direction.z = -sample.direction.z;
    else if (is_broad())
        sample.density = probability * density(facet, sample.direction, reflected);
    return sample;
}

zevInterface_lobe::Share zevInterface_lobe::share(const zevVectorf& facet, bool reflected) const
{
    const float reflectance = zev_dielectric_reflectance(dot(view, facet), eta_);
    const float of_reflection = refraction_.is_black() ? 1 : reflection_.is_black() ? 0 : reflectance;
    return reflected ? Share{reflection_ * reflectance, of_reflection}
                     : Share{refraction_ * (1 - reflectance), 1 - of_reflection};
}

float zevInterface_lobe::density(const zevVectorf& facet, const zevVectorf& light, bool reflected) const
{
    const float towards_view = dot(view, facet), towards_light = dot(light, facet);
    const float jacobian =
        reflected ? 1 / (4 * towards_view) : -towards_light / square(towards_view / eta_ + towards_light);
    return facets_.facet_density(view, facet) * jacobian;
}
