/*
 * Carries photons from hit to hit. `trace_photon` finds the next landing and `land` hands it to a
 * volume or surface shader, or sends it straight on; the reflected, refracted and diffuse methods
 * each start a child ray that goes through `trace_photon` again. The level test there ends the
 * recursion. A path with the caustic bit makes no diffuse bounce.
 */
#include "core/raytrace/rays/scattering.h"

#include <utility>

namespace {

/// A photon that starts inside more lamps than this is caught on a surface that it keeps hitting.
constexpr int max_lamps_passed = 64;

bool is_caustic(const zevRay& ray)
{
    return (ray.path_types & zevPHOTON_CAUSTIC) != 0;
}

// The same record may search several times in `trace_photon`, so both ends of the ray are set
// anew.
bool find_landing(zevRay& ray, zevColor& power)
{
    ray.distance = zevHUGE;
    ray.epsilon = zevRay::default_epsilon;
    const bool hit = zev_find_nearest_hit(ray);
    // The hook is taken out before it is called, so it runs for one search only, and one that it
    // installs meanwhile is kept for the next. It runs after a miss too.
    if (const auto hook = std::exchange(ray.thread->photon_hook, nullptr))
        hook(power, ray, ray.thread->photon_hook_user);
    return hit;
}

/// False when the photon has met a light's geometry, through which it passes.
bool land(zevRay& ray, const zevColor& power)
{
    zev_describe_hit(ray);
    const bool passes = ray.has(zevRay::HitLightGeometry);
    // A volume around the photon comes first, even when the hit is a light's geometry.
    if (ray.volume)
        zev_call_photon_shader(&power, ray, ray.volume);
    else if (ray.material && ray.material->surface && !passes)
        zev_call_photon_shader(&power, ray, ray.material->surface);
    else if (ray.material && ray.material->volume)
        ray.trace_refracted_photon(power, ray.ior, ray.direction);
    else
        return !passes;
    return true;
}

} // namespace

void zevRay::trace_photon(const zevColor& emitted)
{
    if (level > scene->options.photon_trace_level)
        return;

    zevColor power = emitted;
    // Only a photon fresh from its light goes round this loop: it moves its own origin to the hit
    // and searches again in the same direction, at the same level.
    for (int lamps = 0; lamps < max_lamps_passed; ++lamps) {
        if (!find_landing(*this, power)) {
            if (zevShader* environment = scene->view.reflection_map)
                zev_call_photon_shader(&power, *this, environment);
            return;
        }
        if (land(*this, power))
            return;

        set(HitLightGeometry, false);
        // Further along the path, the photon continues in the same direction as a diffuse child.
        // On a caustic path that call does nothing, and the photon ends.
        if (level > 0)
            return trace_diffuse_reflected_photon(power, direction);
        origin = hit_pos;
    }
}

// Works on a hit that has already been found. Without a surface shader the photon goes straight
// on, with the index unchanged.
void zevRay::photon_shade(const zevColor& power)
{
    if (!object)
        return;
    if (material && material->surface)
        zev_call_photon_shader(&power, *this, material->surface);
    else
        trace_refracted_photon(power, ior, direction);
}

void zevRay::trace_reflected_photon(const zevColor& power) const
{
    trace_reflected_photon(power, reflect(direction, hit_norm));
}

void zevRay::trace_reflected_photon(const zevColor& power, const zevVector& towards) const
{
    // The temporary lives to the end of the statement, so the child outlasts everything traced
    // below it.
    zevScattered_ray(*this, zevPHOTON_REFLECTED, towards)->trace_photon(power);
}

void zevRay::trace_refracted_photon(const zevColor& power, float index) const
{
    // Without a refracted direction nothing is traced, and the power is not passed to a
    // reflection.
    if (const std::optional<zevVector> towards = zev_refracted_direction(*this, index))
        trace_refracted_photon(power, index, *towards);
}

void zevRay::trace_refracted_photon(const zevColor& power, float index, const zevVector& towards) const
{
    zevTransmitted_ray(*this, zevPHOTON_REFRACTED, index, towards)->trace_photon(power);
}

void zevRay::trace_diffuse_reflected_photon(const zevColor& power)
{
    if (is_caustic(*this))
        return;

    const zevFrame frame = make_tangent_frame(hit_norm);
    const zevVector towards = frame.to_world(zev_sample_cosine_hemisphere(sampler().next_2d()));
    const zevScattered_ray child(*this, zevPHOTON_DIFFUSE, towards);
    // Lifts the start off the surface by 1e-5 along the shading normal, before the search begins.
    child->origin += shading_normal * default_epsilon;
    ++child->diffuse_level;
    child->trace_photon(power);
}

void zevRay::trace_diffuse_reflected_photon(const zevColor& power, const zevVector& towards) const
{
    if (!is_caustic(*this))
        zevScattered_ray(*this, zevPHOTON_DIFFUSE, towards)->trace_photon(power);
}
