#include "modules/brdf/subsurface.h"

#include "modules/brdf/lambert.h"

namespace {

constexpr int max_steps = 48;

/// The albedo of one scattering event that gives a thick body the albedo asked for (van de Hulst's relation).
float single_scattering_albedo(float albedo)
{
    const float root = std::sqrt(9.59217f + albedo * (41.6808f + 17.7126f * albedo));
    return 1 - square(4.09712f + 4.20863f * albedo - root);
}

/// A walk draws its steps for one channel, and is weighted by the densities that it has under all three.
class Walk {
public:
    Walk(const zevSubsurface& body, zevSampler& sampler)
        : sampler_(sampler),
          extinction_(zevColor(1) / max(body.mean_free_path, zevColor(body.mean_free_path.max_channel() * 0.02f))),
          scattering_albedo_(body.albedo.map(single_scattering_albedo)), channel_(std::min(2, int(3 * sampler.next())))
    {
    }

    float draw_step() { return -std::log(1 - sampler_.next()) / extinction_[channel_]; }

    void scatter(float step)
    {
        weigh(extinction_ * exp(extinction_ * -step));
        albedo_ *= scattering_albedo_;
    }

    void leave(float step) { weigh(exp(extinction_ * -step)); }
    zevColor throughput() const { return albedo_ * densities_; }

private:
    void weigh(const zevColor& density)
    {
        densities_ *= density;
        densities_ /= densities_.average();
    }

    zevSampler& sampler_;
    zevColor extinction_;
    zevColor scattering_albedo_;
    int channel_;
    zevColor albedo_{1};
    zevColor densities_{1}; ///< over their mean
};

zevColor walk_once(const zevSurface& surface)
{
    zevRay& entry = surface.ray;
    zevSampler& sampler = entry.sampler();
    Walk walk(surface.subsurface, sampler);
    {
        const zevScoped_ray ray(entry, zevRAY_VOLUME);
        const zevFramef inward = zevFramef::around(-surface.plane);
        zev_aim(*ray, entry, inward.to_world(zev_sample_cosine_hemisphere(sampler.next_2d())));
        for (int i = 0; i < max_steps; ++i) {
            const float step = walk.draw_step();
            ray->distance = step;
            if (ray->intersect()) {
                walk.leave(float(ray->distance));
                const zevScoped_flip outward(*ray, zev_meets_front(*ray));
                return zev_lambert(*ray, walk.throughput());
            }
            walk.scatter(step);
            ray->origin = ray->point_at(step);
            ray->direction = zev_sample_sphere(sampler.next_2d());
            ray->epsilon = 0;
        }
    }

    // A walk this long is taken to end where it began, after the losses of another one.
    const zevScoped_flip facing(entry, !surface.front);
    return zev_lambert(entry, walk.throughput() * surface.subsurface.albedo);
}

} // namespace

zevColor zev_subsurface_light(const zevSurface& surface)
{
    const int count = zev_sample_count(surface.ray, surface.subsurface.samples);
    const float share = surface.subsurface.share / count;
    const zevScoped_weight weight(surface.ray, share);
    zevColor sum{};
    for (int i = 0; i < count; ++i)
        sum += walk_once(surface);
    return sum * share;
}
