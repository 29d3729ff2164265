#include "modules/brdf/integrator.h"

#include "core/scene/shading/environment_light.h"
#include "modules/brdf/lambert.h"
#include "modules/brdf/subsurface.h"

namespace {

/// A highlight fainter than this gets its shadow ray by Russian roulette.
constexpr float faint_radiance = 2e-3f;

/// The blur that a lobe passes on is this share of its own, and none where that would be too little to matter.
constexpr float inherited_blur = 0.5f;
constexpr float least_inherited_roughness = 0.015f, most_inherited_roughness = 0.3f;

/// One of the ways in which a surface scatters light.
struct Part {
    enum Kind { Diffuse, DiffuseTransmission, Subsurface, Clear, Lobe };

    Kind kind;
    float albedo;
    const zevLobe* lobe;
};

class Parts {
public:
    struct Choice {
        Part part;
        float probability;
    };

    Parts(const zevSurface& surface, bool with_matte)
    {
        if (with_matte) {
            add({Part::Diffuse, surface.diffuse.max_channel()});
            add({Part::DiffuseTransmission, surface.diffuse_transmission.max_channel()});
            add({Part::Subsurface, surface.subsurface.albedo.max_channel() * surface.subsurface.share});
        }
        add({Part::Clear, surface.clear.max_channel()});

        // The albedo of a rough lobe is an estimate, which must not rule the lobe out.
        for (const zevLobe* lobe : surface.lobes())
            add({Part::Lobe, lobe->sharp ? lobe->albedo : std::max(lobe->albedo, 0.01f), lobe});
    }

    const Part* begin() const { return parts_.data(); }
    const Part* end() const { return begin() + count_; }
    int size() const { return count_; }
    float albedo() const { return albedo_; }

    /// In proportion to their albedos.
    Choice choose(float point) const
    {
        float rest = point * albedo_;
        const Part* part = begin();
        while (part + 1 != end() && (rest -= part->albedo) >= 0)
            ++part;
        return {*part, part->albedo / albedo_};
    }

private:
    void add(const Part& part)
    {
        if (part.albedo > 0) {
            parts_[count_++] = part;
            albedo_ += part.albedo;
        }
    }

    std::array<Part, Part::Lobe + zevSurface::max_lobes> parts_;
    int count_ = 0;
    float albedo_ = 0;
};

/// A lobe's value in a direction of world space. Shading normals do not lead light through the real surface.
zevLobe::Value evaluate(const zevSurface& surface, const zevLobe& lobe, const zevVectorf& light)
{
    const zevVectorf local = lobe.frame.to_local(light);
    return (local.z < 0) == surface.is_across(light) ? lobe.evaluate(local) : zevLobe::Value{};
}

/// A lobe's sample with its direction in world space.
zevLobe::Sample scatter(const zevSurface& surface, const zevLobe& lobe, zevVector2f point, float choice)
{
    zevLobe::Sample sample = lobe.sample(point, choice);
    const bool meant_to_cross = sample.direction.z < 0;
    sample.direction = lobe.frame.to_world(sample.direction);
    if (surface.is_across(sample.direction) != meant_to_cross) {
        // Mirrored to the side it was meant for, the light is not lost. No light sample stands for it.
        sample.direction = reflect(sample.direction, surface.plane);
        sample.density = 0;
    }
    return sample;
}

void aim(zevRay& child, const zevSurface& surface, const zevLobe::Sample& scattered)
{
    zev_aim(child, surface.ray, normalized(zevVector(scattered.direction)));
    if (scattered.wavelength > 0)
        child.scattering.wavelength = scattered.wavelength;
    if (surface.is_across(scattered.direction))
        child.ior = surface.ior_beyond;
}

/// The factor for a contribution that is given up in proportion to how far it falls short of `enough`; 0 if it is.
float roulette(float contribution, float enough, zevSampler& sampler)
{
    if (contribution >= enough)
        return 1;
    return sampler.next() * enough < contribution ? enough / contribution : 0;
}

/// The light along a ray, and the length of its way.
struct Leg {
    zevColor colour;
    double length;
};

/// Traces a ray that sees only one material.
Leg trace_only(const zevMaterial* material, zevRay& ray)
{
    if (ray.intersect() && ray.material != material) {
        if (const zevCrossing_ray behind(ray); !behind.is_exhausted()) {
            const auto [colour, length] = trace_only(material, *behind);
            return {colour, ray.distance + length};
        }
    }
    return {zev_shade(ray), ray.distance};
}

/// Finds the light that one hit sends to its viewer. It is also the response by which light samples are weighted.
class Integrator final : public zevShader_class {
public:
    explicit Integrator(const zevSurface& surface)
        : surface_(surface), hit_(surface.ray), lobes_meet_lights_(!zev_left_to_photons(hit_))
    {
    }

    zevColor radiance() const
    {
        zevColor sum = surface_.emission + direct_light();
        const Parts parts(surface_, true);
        if (parts.size() <= 1 || zev_may_branch(hit_)) {
            for (const Part& part : parts)
                sum += follow(part);
            return sum;
        }
        const auto [part, probability] = parts.choose(hit_.sampler().next());
        const zevScoped_weight weight(hit_, 1 / probability);
        return sum + follow(part) / probability;
    }

    void illum(zevColor& light, const zevRay&, zevRay& light_ray) const override
    {
        const zevVectorf direction(light_ray.direction);
        const float cosine = float(dot(hit_.shading_normal, light_ray.direction));
        zevColor matte = (cosine > 0 ? surface_.diffuse : surface_.diffuse_transmission) * std::abs(cosine);
        matte *= float(zevINV_PI) * zev_matte_share_of_light(hit_, light_ray, cosine);
        zevColor highlights{};
        if (lobes_meet_lights_ && !light_ray.has(zevRay::WithoutHighlights)) {
            for (const zevLobe* lobe : surface_.lobes()) {
                if (lobe->is_broad())
                    highlights += highlight(*lobe, direction, light_ray.light_density);
            }
        }
        // Light that rays can meet reaches highlights through glass along the rays that the glass refracts, so glass
        // on the way of this shadow ray takes the highlights' share out of it, or that light would count twice.
        const zevColor response = matte + highlights;
        light_ray.bent_share = light_ray.light_density > 0 ? zev_share(highlights, response) : zevColor{};
        light *= response;
    }

private:
    int rays_for(const zevLobe& lobe) const { return zev_may_branch(hit_) ? zev_sample_count(hit_, lobe.samples) : 1; }

    /// Whether the lobes' rays are traced: a hit of the deepest trace level sends none, and its light samples then
    /// bring all the light of the lights that they find.
    bool lobes_are_traced() const { return hit_.level < hit_.scene->trace_level; }

    /// A lobe's response to a light sample, less the share that its own rays bring.
    zevColor highlight(const zevLobe& lobe, const zevVectorf& direction, float light_density) const
    {
        const auto [colour, density] = evaluate(surface_, lobe, direction);
        if (!(light_density > 0) || !lobes_are_traced())
            return colour;
        return colour * zev_power_heuristic(light_density, density * rays_for(lobe));
    }

    zevColor direct_light() const
    {
        if (!zev_has_lights(*hit_.scene))
            return {};
        const bool matte = !surface_.diffuse.is_black() || !surface_.diffuse_transmission.is_black();
        if (!matte && std::ranges::none_of(surface_.lobes(), &zevLobe::is_broad))
            return {};
        const zevScoped_flip facing(hit_, !surface_.front);
        zevColor light;
        return hit_.compute_direct_light(light, *this) ? light : zevColor{};
    }

    zevColor follow(const Part& part) const
    {
        switch (part.kind) {
        case Part::Diffuse:
            return gather(surface_.diffuse, !surface_.front);
        case Part::DiffuseTransmission:
            return gather(surface_.diffuse_transmission, surface_.front);
        case Part::Subsurface:
            return zev_subsurface_light(surface_);
        case Part::Clear:
            return look_through();
        case Part::Lobe:
            return follow(*part.lobe);
        }
        return {};
    }

    zevColor gather(const zevColor& albedo, bool on_the_back) const
    {
        const zevScoped_flip flip(hit_, on_the_back);
        return zev_lambert_indirect(hit_, albedo);
    }

    zevColor look_through() const
    {
        const auto [colour, coverage] = zev_look_behind(hit_, surface_.clear.max_channel());
        zev_set_coverage(hit_, 1 - surface_.clear.average(), coverage);
        return colour * surface_.clear;
    }

    zevColor follow(const zevLobe& lobe) const
    {
        const int count = rays_for(lobe);
        const zevScoped_weight weight(hit_, 1.0f / count);
        const zevScratch<zevVector2f> points(*hit_.thread, count);
        zevSampler& sampler = hit_.sampler();

        zevColor sum{};
        if (lobe.sharp)
            std::ranges::fill(points, zevVector2f{});
        else
            sampler.next_points(points);
        const float first_choice = lobe.chooses ? sampler.next() : 0;
        for (int i = 0; i < count; ++i)
            sum += trace(lobe, scatter(surface_, lobe, points[i], (i + first_choice) / count), count);

        if (const auto* environment = lobe.is_broad() && lobes_meet_lights_ ? zev_environment_light(hit_) : nullptr) {
            sampler.next_points(points);
            for (const zevVector2f point : points)
                sum += environment_highlight(lobe, environment->sample(hit_, point), count);
        }
        return sum / count;
    }

    zevColor trace(const zevLobe& lobe, const zevLobe::Sample& scattered, int count) const
    {
        const float weight = hit_.weight * scattered.weight.max_channel();
        if (!(weight > 0) || !lobes_are_traced())
            return {};
        const float boost = roulette(weight, hit_.scene->min_weight, hit_.sampler());
        if (boost == 0)
            return {};

        const bool across = surface_.is_across(scattered.direction);
        const zevScoped_ray ray(hit_, !lobe.sharp ? zevRAY_GLOSSY : across ? zevRAY_REFRACTED : zevRAY_REFLECTED);
        aim(*ray, surface_, scattered);
        ray->weight = ray->pweight = weight * boost;
        ray->scattering.density = scattered.density;
        ray->scattering.count = count;
        ray->scattering.roughness = std::max(hit_.scattering.roughness, blur_behind(scattered.density));

        const bool culled = surface_.culls_inside && surface_.is_inward(scattered.direction);
        const auto [colour, length] = culled ? trace_only(hit_.material, *ray) : Leg{zev_trace(*ray), ray->distance};
        return colour * scattered.weight * transmittance(scattered.direction, length) * boost;
    }

    /// GGX with the roughness r gives the density 1 / (4 pi r^2) at its peak.
    static float blur_behind(float density)
    {
        const float roughness = density > 0 ? inherited_blur / std::sqrt(4 * zevPI * density) : 0;
        return roughness < least_inherited_roughness ? 0 : std::min(roughness, most_inherited_roughness);
    }

    /// A medium that no second surface ends is taken to be just deep enough to show its colour.
    zevColor transmittance(const zevVectorf& direction, double length) const
    {
        const zevAbsorption& medium = surface_.medium(direction);
        if (length < zevHUGE)
            return medium.transmittance(length);
        return surface_.is_across(direction) ? medium.transmittance(medium.distance) : zevColor(1);
    }

    zevColor environment_highlight(const zevLobe& lobe, const zevEnvironment_light::Sample& sample, int count) const
    {
        if (sample.density <= 0)
            return {};
        const auto [response, density] = evaluate(surface_, lobe, sample.direction);
        const float share = lobes_are_traced() ? zev_power_heuristic(sample.density, density) : 1;
        zevColor light = response * sample.radiance * (share / sample.density);
        light *= roulette(light.max_channel(), faint_radiance * count, hit_.sampler());
        if (light.is_black())
            return {};

        const zevScoped_ray shadow(hit_, zevRAY_SHADOW);
        zev_aim(*shadow, hit_, sample.direction);
        shadow->bent_share = zevColor(1);
        return shadow->trace_shadow(light) ? light * transmittance(sample.direction, zevHUGE) : zevColor{};
    }

    const zevSurface& surface_;
    zevRay& hit_;
    bool lobes_meet_lights_;
};

void send_photon(const zevSurface& surface, const zevLobe& lobe, const zevColor& power)
{
    zevSampler& sampler = surface.ray.sampler();
    const zevVector2f point = sampler.next_2d();
    const zevLobe::Sample scattered = scatter(surface, lobe, point, lobe.chooses ? sampler.next() : 0);
    if (scattered.weight.is_black())
        return;
    const bool across = surface.is_across(scattered.direction);
    const zevScoped_ray ray(surface.ray, across ? zevPHOTON_REFRACTED : zevPHOTON_REFLECTED);
    aim(*ray, surface, scattered);
    ray->trace_photon(power * scattered.weight);
}

void send_diffuse_photon(zevRay& hit, const zevColor& power, bool from_the_back)
{
    const zevScoped_flip flip(hit, from_the_back);
    hit.trace_diffuse_reflected_photon(power);
}

} // namespace

zevColor zev_shade_surface(const zevSurface& surface)
{
    return Integrator(surface).radiance();
}

void zev_scatter_photon(const zevSurface& surface, zevColor power)
{
    zevRay& hit = surface.ray;
    if (!surface.front)
        power *= surface.inside.transmittance(length(hit.hit_pos - zev_first_leg(hit).origin));
    if (!surface.diffuse.is_black() || !surface.diffuse_transmission.is_black()) {
        const zevScoped_flip facing(hit, !surface.front);
        hit.store_photon(power);
    }

    // Photons survive as often as light does, so that all keep about the same power.
    const Parts parts(surface, !(hit.path_types & zevPHOTON_CAUSTIC));
    const float survival = std::min(1.0f, parts.albedo());
    const float point = hit.sampler().next();
    if (point >= survival)
        return;
    const auto [part, probability] = parts.choose(point / survival);
    power /= probability * survival;

    switch (part.kind) {
    case Part::Diffuse:
        return send_diffuse_photon(hit, power * surface.diffuse, !surface.front);
    case Part::DiffuseTransmission:
        return send_diffuse_photon(hit, power * surface.diffuse_transmission, surface.front);
    case Part::Clear:
        return zev_pass_photon(hit, power * surface.clear);
    case Part::Lobe:
        return send_photon(surface, *part.lobe, power);
    case Part::Subsurface:
        return;
    }
}
