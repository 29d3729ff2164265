#include "modules/brdf/microfacet_lobes.h"

#include "modules/brdf/albedo.h"
#include "modules/brdf/optics.h"

#include <bit>

namespace {

constexpr zevVectorf up(0, 0, 1);

/// A walk that meets more facets than this, which hardly ever happens, leaves the way it is heading.
constexpr int most_facets = 32;

/// The further random numbers of a walk over facets, drawn from the numbers of its sample.
class Walk_numbers {
public:
    Walk_numbers(zevVector2f point, float choice)
        : seed_(zev_hash(zev_hash(std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y)),
                         std::bit_cast<uint32_t>(choice)))
    {
    }

    float next() { return zev_unit_float(zev_hash(seed_, ++count_)); }
    zevVector2f next_2d() { return {next(), next()}; }

private:
    uint32_t seed_, count_ = 0;
};

/// Heights on a rough surface, as the share of its facets that lie lower, are spread evenly. A ray that starts at
/// `height` heading `along` (seen from its own side of the surface) meets a facet at the height returned, or leaves.
std::optional<float> next_height(const zevGgx& facets, const zevVectorf& along, float height, float point)
{
    if (along.z > 0.9999f)
        return std::nullopt;
    if (along.z < -0.9999f)
        return height * point;
    if (std::abs(along.z) < 1e-4f)
        return height;
    const float lambda = along.z > 0 ? facets.lambda(along) : -1 - facets.lambda(along);
    if (along.z > 0 && point > 1 - std::pow(height, lambda))
        return std::nullopt;
    return std::clamp(height / std::pow(1 - point, 1 / lambda), 1e-6f, 1.0f);
}

/// The share of light that crosses at its first facet which also leaves there, seen from `view` and sent to `light`
/// beyond the surface: a beta function of the two masking functions.
float crossing_escape(const zevGgx& facets, const zevVectorf& view, const zevVectorf& light)
{
    const float a = 1 + facets.lambda(view), b = 1 + facets.lambda(light);
    return a * std::exp(std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b));
}

/// Follows light seen from `view` that its first facet sends along `direction`, to `beyond` the interface or not,
/// until it leaves the surface, and returns the number of facets that it met. `eta` is the index beyond over that
/// on the side of the view.
int walk(
    const zevGgx& facets, const zevVectorf& view, zevVectorf& direction, bool& beyond, float eta, Walk_numbers& numbers)
{
    // The first facet in view lies the lower, the more facets hide others.
    float height = std::pow(1 - numbers.next(), 1 / (1 + facets.lambda(view)));
    for (int met = 1; met < most_facets; ++met) {
        // From beyond, the surface looks the same upside down: directions and heights are turned over.
        const zevVectorf along = beyond ? -direction : direction;
        const std::optional<float> next = next_height(facets, along, beyond ? 1 - height : height, numbers.next());
        if (!next)
            return met;
        height = beyond ? 1 - *next : *next;

        const zevVectorf seen_from = -along;
        const zevVectorf facet = facets.sample_facet(seen_from, numbers.next_2d());
        const float ratio = beyond ? 1 / eta : eta;
        std::optional<zevVectorf> leaving;
        if (numbers.next() >= zev_dielectric_reflectance(dot(seen_from, facet), ratio))
            leaving = zev_refracted(seen_from, facet, ratio);
        direction = leaving ? *leaving : reflect(along, facet);
        if (beyond)
            direction = -direction;
        beyond = beyond != leaving.has_value();
    }
    if (beyond == (direction.z > 0))
        direction.z = -direction.z;
    return most_facets;
}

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
                                     const zevColor& refraction,
                                     Sides sides)
    : zevLobe(frame, world_view), facets_(facets), interface_(interface), eta_(interface.eta(wavelength)),
      reflection_(reflection), refraction_(refraction), sides_(refraction.is_black()   ? Reflection
                                                               : reflection.is_black() ? Refraction
                                                                                       : sides)
{
    sharp = facets.is_smooth();
    dispersive = interface.abbe_number > 0 && wavelength == 0 && sides_ != Reflection;
    chooses = dispersive || sides_ == Both;
    albedo = mix(sides_ == Reflection ? 0 : refraction.max_channel(),
                 sides_ == Refraction ? 0 : reflection.max_channel(),
                 zev_dielectric_albedo(facets, view, eta_).at_facets);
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
    const float of_direction = density(facet, light, reflected) * escape(light);
    return {colour * of_direction, probability * of_direction};
}

zevLobe::Sample zevInterface_lobe::sample(zevVector2f point, float choice) const
{
    const zevVectorf facet = sharp ? up : facets_.sample_facet(view, point);
    const bool reflected = choice < share(facet, true).probability;
    const auto [colour, probability] = share(facet, reflected);
    Sample sample{.direction = reflect(-view, facet), .weight = colour / probability};

    float eta = eta_;
    bool beyond = false;
    if (!reflected) {
        // White light is divided between the sides; a wavelength that cannot leave after all goes back.
        if (dispersive) {
            sample.wavelength = zev_sample_wavelength((1 - choice) / probability);
            sample.weight *= zev_wavelength_colour(sample.wavelength);
            eta = interface_.eta(sample.wavelength);
        }
        if (const std::optional<zevVectorf> refracted = zev_refracted(view, facet, eta)) {
            sample.direction = *refracted;
            beyond = true;
        }
    }
    if (sharp)
        return sample;

    const zevVectorf first = sample.direction;
    Walk_numbers numbers(point, choice);
    const int met = walk(facets_, view, sample.direction, beyond, eta, numbers);
    if (met == 1 && beyond != reflected && is_broad())
        sample.density = probability * density(facet, first, reflected) * escape(first);
    else if (beyond == reflected)
        sample.weight =
            zev_share(sample.weight, reflected ? reflection_ : refraction_) * (beyond ? refraction_ : reflection_);
    return sample;
}

zevInterface_lobe::Share zevInterface_lobe::share(const zevVectorf& facet, bool reflected) const
{
    const float reflectance = zev_dielectric_reflectance(dot(view, facet), eta_);
    if (sides_ != Both) {
        const bool own = reflected == (sides_ == Reflection);
        return own ? Share{(reflected ? reflection_ * reflectance : refraction_ * (1 - reflectance)), 1} : Share{};
    }
    return reflected ? Share{reflection_ * reflectance, reflectance}
                     : Share{refraction_ * (1 - reflectance), 1 - reflectance};
}

float zevInterface_lobe::escape(const zevVectorf& light) const
{
    return light.z > 0 ? facets_.unshadowed(view, light) : crossing_escape(facets_, view, -light);
}

float zevInterface_lobe::density(const zevVectorf& facet, const zevVectorf& light, bool reflected) const
{
    const float towards_view = dot(view, facet), towards_light = dot(light, facet);
    const float jacobian =
        reflected ? 1 / (4 * towards_view) : -towards_light / square(towards_view / eta_ + towards_light);
    return facets_.facet_density(view, facet) * jacobian;
}
