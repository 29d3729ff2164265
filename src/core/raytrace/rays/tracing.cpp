/*
 * Finds what a ray hits, runs the shader responsible and sends out the children that shaders ask
 * for. Each child calls trace again, so shading recurses until trace_level is exceeded or the
 * weight falls below min_weight. Transmitted children change the thread's current medium for as
 * long as they live. The boolean results tell whether a colour was produced; a false one leaves it
 * to the caller what to use instead.
 */
#include "core/raytrace/rays/scattering.h"

namespace {

constexpr float grazing_cosine = 1e-5f;

bool is_worth_a_child(const zevRay& ray)
{
    return !(ray.weight < ray.scene->min_weight);
}

// The result says that there was a shader, not what it returned.
bool run_shader(zevShader* shader, zevColor& colour, zevRay& ray)
{
    if (shader)
        zev_call_shader(&colour, ray, shader);
    return shader != nullptr;
}

bool shade_miss(zevRay& ray, zevColor& colour)
{
    ray.set(zevRay::HitLightGeometry, false);
    ray.coverage = 0;
    return run_shader(ray.scene->view.reflection_map, colour, ray);
}

bool shade_hit(zevRay& ray, zevColor& colour)
{
    zev_describe_hit(ray);
    // The volume shader comes first and takes over the shading: the surface shader is not run here
    // after it.
    if (run_shader(ray.volume, colour, ray))
        return true;
    if (!ray.material)
        return false;
    if (run_shader(ray.material->surface, colour, ray))
        return true;
    // A material with just a volume marks the boundary of a medium. The ray goes straight on, and
    // the child enters or leaves that medium.
    return ray.material->volume && ray.trace_refracted(colour, ray.ior, ray.direction);
}

bool trace_scattered(const zevRay& ray, zevColor& colour, zevRay_type type, const zevVector& direction)
{
    return is_worth_a_child(ray) && zevScattered_ray(ray, type, direction)->trace(colour);
}

bool trace_transmitted(const zevRay& ray, zevColor& colour, zevRay_type type, float index, const zevVector& direction)
{
    // The temporary child lives until the trace has returned, and its destructor then restores the
    // medium.
    return is_worth_a_child(ray) && zevTransmitted_ray(ray, type, index, direction)->trace(colour);
}

} // namespace

std::optional<zevVector> zev_refracted_direction(const zevRay& ray, float index)
{
    const double along_normal = dot(ray.direction, ray.hit_norm);
    const bool front = along_normal < 0;
    // Only the back side is tested here, for cosines from 0 to 1e-5.
    if (!front && along_normal <= grazing_cosine)
        return std::nullopt;

    const double eta = front ? ray.ior / index : index / ray.ior;
    const double cosine = std::abs(along_normal);
    // The squared cosine of the refracted ray. With eta 1.5 and cosine 0.5 it is 1 + 2.25 * (0.25
    // - 1) = -0.6875, so there is total reflection.
    const double k = 1 + square(eta) * (square(cosine) - 1);
    if (!(k > 0))
        return std::nullopt;

    const zevVector facing = front ? ray.hit_norm : -ray.hit_norm;
    // With equal indices the second term vanishes and the direction stays as it was.
    return normalized(ray.direction * eta + facing * (eta * cosine - std::sqrt(k)));
}

bool zevRay::trace(zevColor& colour)
{
    // A level equal to trace_level is still traced.
    if (level > scene->trace_level)
        return false;

    const bool coloured = zev_find_nearest_hit(*this) ? shade_hit(*this, colour) : shade_miss(*this, colour);
    // Black replaces an invalid colour, which would otherwise spread into the sums of all parents.
    if (coloured && !zev_is_valid(colour))
        colour = {};
    return coloured;
}

// Shades the hit already stored in the ray, without a new search. An object without a surface
// shader lets the ray pass straight on.
bool zevRay::shade(zevColor& colour)
{
    if (!object)
        return run_shader(scene->view.reflection_map, colour, *this);
    return run_shader(material ? material->surface : nullptr, colour, *this) || trace_refracted(colour, ior, direction);
}

// Needs a parent, whose weight it takes over undiminished. The thread's distance is cleared first
// because children may add to it during the trace.
bool zevRay::trace_diffuse(zevColor& colour)
{
    weight = pweight = parent->weight;
    distance = zevHUGE;
    thread->diffuse_distance = 0;
    const bool coloured = trace(colour);
    thread->diffuse_distance += float(distance);
    return coloured;
}

bool zevRay::trace_reflected(zevColor& colour) const
{
    return trace_reflected(colour, reflect(direction, hit_norm));
}

bool zevRay::trace_reflected(zevColor& colour, const zevVector& towards) const
{
    return trace_scattered(*this, colour, zevRAY_REFLECTED, towards);
}

bool zevRay::trace_glossy(zevColor& colour, const zevVector& towards) const
{
    return trace_scattered(*this, colour, zevRAY_GLOSSY, towards);
}

bool zevRay::trace_volume(zevColor& colour, const zevVector& towards) const
{
    return trace_scattered(*this, colour, zevRAY_VOLUME, towards);
}

bool zevRay::trace_refracted(zevColor& colour, float index) const
{
    const std::optional<zevVector> towards = zev_refracted_direction(*this, index);
    return towards && trace_refracted(colour, index, *towards);
}

bool zevRay::trace_refracted(zevColor& colour, float index, const zevVector& towards) const
{
    return trace_transmitted(*this, colour, zevRAY_REFRACTED, index, towards);
}

bool zevRay::trace_glossy_refracted(zevColor& colour, float index, const zevVector& towards) const
{
    return trace_transmitted(*this, colour, zevRAY_GLOSSY, index, towards);
}

void zev_init_medium(zevRay& ray, const zevMaterial* material, float index)
{
    zevThread_data& thread = *ray.thread;
    ray.volume = material ? material->volume : nullptr;
    // The base medium has no next one, so a path can never leave it.
    thread.base_medium = {.volume = ray.volume, .ior = index};
    thread.medium = &thread.base_medium;
}

void zev_init_medium(zevRay& ray, float index)
{
    zev_init_medium(ray, nullptr, index);
}
