/*
 * Computes how much light a smooth boundary between two media reflects and which way the rest is
 * bent. Each entry point forms the index ratio and the incident cosine, then checks the squared
 * refracted cosine for total internal reflection before taking its root. Directions and normals
 * must have unit length, as their dot products serve as cosines.
 */
#include "core/raytrace/ray.h"
#include "core/scene/math/procedural.h"

namespace {

/// The squared cosine of the refracted direction; not positive on total internal reflection.
double refracted_cosine_squared(double cosine, double eta)
{
    return 1 - square(eta) * (1 - square(cosine));
}

/// `eta` is the index of the side that the light comes from, divided by that of the other side.
float reflectance(double incident_cosine, double refracted_cosine, double eta)
{
    const double s = (eta * incident_cosine - refracted_cosine) / (eta * incident_cosine + refracted_cosine);
    const double p = (incident_cosine - eta * refracted_cosine) / (incident_cosine + eta * refracted_cosine);
    return std::min(float((s * s + p * p) / 2), 1.0f);
}

} // namespace

float zev_fresnel(const zevVector& direction, const zevVector& normal, float ior_in, float ior_out)
{
    const double eta = double(ior_in) / ior_out;
    const double cosine = -dot(direction, normal);
    const double k = refracted_cosine_squared(cosine, eta);
    // From index 1.5 into 1 at a cosine of 0.5, k is 1 - 2.25 * 0.75 = -0.6875, so all light is
    // reflected.
    if (k <= 0)
        return 1;
    return cosine < 0 ? 0 : reflectance(cosine, std::sqrt(k), eta);
}

float zev_fresnel(const zevRay& ray, float ior, zevVector& refracted)
{
    const double eta = double(ray.ior) / ior;
    // Turned against the ray, so the cosine below is never negative, whichever side was hit.
    const zevVector normal = dot(ray.hit_norm, ray.direction) >= 0 ? -ray.hit_norm : ray.hit_norm;
    const double cosine = -dot(ray.direction, normal);
    const double k = refracted_cosine_squared(cosine, eta);
    // `refracted` is left unwritten on this path.
    if (k <= 0)
        return 1;
    refracted = normalized(ray.direction * eta + normal * (eta * cosine - std::sqrt(k)));
    return reflectance(cosine, std::sqrt(k), eta);
}

bool zev_refract_dir(const zevVector& direction, const zevVector& normal, float ior_in, float ior_out,
                     zevVector& refracted)
{
    const double eta = double(ior_in) / ior_out;
    const double cosine = -dot(direction, normal);
    const double k = refracted_cosine_squared(cosine, eta);
    // Here k == 0 passes and yields a direction that grazes the surface.
    if (k < 0)
        return false;
    refracted = direction * eta + normal * (eta * cosine - std::sqrt(k));
    return true;
}
