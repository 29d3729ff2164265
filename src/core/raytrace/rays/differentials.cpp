// Ray differentials after Igehy, "Tracing Ray Differentials" (1999). They are carried along a path only when a shader
// asks for them.

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/object.h"

namespace {

void clear_differentials(zevRay& ray)
{
    ray.dorigin_dx = ray.dorigin_dy = ray.ddir_dx = ray.ddir_dy = {};
}

// Asks the hit object once and remembers that in the state. The zeros written first stand when
// there is no object, as for a flat surface.
void ask_for_normal_differentials(zevRay& ray)
{
    if (ray.has(zevRay::HasNormalDifferentials))
        return;
    ray.dnormal_dx = ray.dnormal_dy = {};
    if (ray.object)
        ray.object->info(&ray, zevOBJ_NORMAL_DIFFERENTIALS, &ray);
    ray.set(zevRay::HasNormalDifferentials);
}

/// How the child's direction changes along one image axis, from the changes of the parent's direction and normal.
zevVectorf scattered_differential(const zevRay& child, const zevVectorf& d_direction, const zevVectorf& d_normal)
{
    const zevRay& parent = *child.parent;
    const zevVectorf direction(parent.direction), normal(parent.shading_normal);
    const float cosine = dot(direction, normal);
    const float d_cosine = dot(d_direction, normal) + dot(direction, d_normal);

    // The product rule applied to the mirror formula d - 2(d·n)n. On a flat surface `d_normal` is
    // zero, and the change of direction is simply mirrored.
    if (child.type == zevRAY_REFLECTED || child.type == zevRAY_GLOSSY)
        return d_direction - (d_normal * cosine + normal * d_cosine) * 2;

    if (child.type == zevRAY_REFRACTED) {
        const float eta = parent.ior / child.ior;
        // The squared cosine on the far side. Going from index 1.5 to 1 at a cosine of -0.5, it is
        // 1 + 2.25 * (0.25 - 1) = -0.69: total reflection, with no root to take, so the parent's
        // change of direction is used as it is.
        const float k = 1 + square(eta) * (square(cosine) - 1);
        if (k > 0)
            return (d_direction - d_normal) * eta - normal * (d_cosine * (eta - square(eta) * cosine / std::sqrt(k)));
    }
    return d_direction;
}

void inherit_differentials(zevRay& child)
{
    // To a child its parent is constant, but the differentials are a cache that any descendant may fill.
    zevRay& parent = const_cast<zevRay&>(*child.parent);
    // Climbs the path until it meets a ray whose differentials are ready, has no parent, or is of
    // a type that gets zeros. The parent's must be carried to its hit first, because the child
    // starts there.
    parent.compute_ray_differentials();
    ask_for_normal_differentials(parent);

    child.dorigin_dx = parent.dorigin_dx;
    child.dorigin_dy = parent.dorigin_dy;
    child.ddir_dx = scattered_differential(child, parent.ddir_dx, parent.dnormal_dx);
    child.ddir_dy = scattered_differential(child, parent.ddir_dy, parent.dnormal_dy);
}

/// Where the neighbouring ray meets the tangent plane of the hit, relative to the hit.
zevVectorf transferred(const zevRay& ray, const zevVectorf& d_origin, const zevVectorf& d_direction)
{
    const zevVectorf direction(ray.direction), normal(ray.shading_normal);
    const zevVectorf offset = d_origin + d_direction * float(ray.distance);
    // Slides the offset along the ray into the tangent plane. With direction (0, 0, -1), normal
    // (0, 0.6, 0.8) and offset (0, 0.02, 0), the quotient is 0.012 / -0.8 = -0.015, and the result
    // (0, 0.02, -0.015) is at right angles to the normal.
    return offset - direction * (dot(offset, normal) / dot(direction, normal));
}

void clear_derivatives(zevTex_area& area)
{
    area.duv_dx = area.duv_dy = {};
    area.width_x = area.width_y = 0;
}

} // namespace

// Works in two steps, each guarded by its own state bit: first the differentials at the origin,
// then their transfer to the hit. Repeated calls are therefore cheap, and the distance is not
// added twice. The transfer needs `distance` and `shading_normal`, so the hit must be known.
void zevRay::compute_ray_differentials()
{
    // Photons, volume rays and diffuse rays carry no footprint, and their descendants start from
    // these zeros.
    if (is_photon() || type == zevRAY_VOLUME || type == zevRAY_DIFFUSE) {
        clear_differentials(*this);
        set(DifferentialsAtHit);
        return;
    }

    if (!has(HasDifferentials)) {
        if (parent)
            inherit_differentials(*this);
        else
            clear_differentials(*this);
        set(HasDifferentials);
    }
    if (!has(DifferentialsAtHit)) {
        dorigin_dx = transferred(*this, dorigin_dx, ddir_dx);
        dorigin_dy = transferred(*this, dorigin_dy, ddir_dy);
        set(DifferentialsAtHit);
    }
}

bool zev_texture_eval(zevRay& ray, zevTex_area& area)
{
    if (ray.object)
        return ray.object->compute_tex_info(ray, area);
    area.uv = {};
    return false;
}

bool zev_texture_vectors_eval(zevRay& ray, zevTex_area& area)
{
    // Such a ray leaves `area` as the caller passed it; the vectors are zeroed only when the
    // lookup itself fails.
    if (ray.has(zevRay::NoTextureVectors))
        return false;

    area.request |= zevTex_area::Vectors;
    if (zev_texture_eval(ray, area))
        return true;
    area.dp_du = area.dp_dv = {};
    return false;
}

bool zev_texture_and_deriv_eval(zevRay& ray, zevTex_area& area)
{
    clear_derivatives(area);
    const bool has_footprint = !ray.is_photon() && !ray.has(zevRay::NoTextureVectors);
    // Sets or clears the bit, so a request left in a reused `area` does not ask for derivatives
    // that this ray cannot give.
    zev_set_bits(area.request, zevTex_area::Derivatives, has_footprint);
    if (!has_footprint)
        return zev_texture_eval(ray, area);

    if (!zev_texture_eval(ray, area)) {
        area.uv = {};
        clear_derivatives(area);
        return false;
    }

    area.width_x = length(area.duv_dx);
    area.width_y = length(area.duv_dy);
    // Derivatives too large or not finite, as can arise at grazing angles, become a footprint of
    // zero. The coordinates still hold, so the result stays true.
    if (!zev_is_valid(area.width_x) || !zev_is_valid(area.width_y))
        clear_derivatives(area);
    return true;
}
