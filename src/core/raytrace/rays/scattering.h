#pragma once

// What the rays of light and of photons share.

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <optional>

/// Starts a new query and lets every top-level object shorten the ray.
inline bool zev_find_nearest_hit(zevRay& ray)
{
    ray.begin_query();
    ++ray.thread->traced_rays;
    for (const zevObject* object = ray.scene->objects; object; object = object->next) {
        ++ray.thread->object_queries;
        object->intersect(ray);
    }
    return ray.object != nullptr;
}

inline void zev_describe_hit(zevRay& ray)
{
    ray.object->compute_hit(ray);
    ray.object_normal = ray.shading_normal;
    const bool through_light = ray.instance && ray.instance->has(zevObject::LightGeometry);
    ray.set(zevRay::HitLightGeometry, through_light || ray.object->has(zevObject::LightGeometry));
}

/// The direction in which the ray goes on through its hit. The indices' ratio is `ior / index` on a front side and
/// `index / ior` on a back side. None at grazing incidence and under total internal reflection.
std::optional<zevVector> zev_refracted_direction(const zevRay& ray, float index);

/// A child that starts at its parent's hit and stays in the parent's medium.
class zevScattered_ray : public zevScoped_ray {
public:
    zevScattered_ray(const zevRay& parent, zevRay_type type) : zevScoped_ray(parent, type)
    {
        zevRay& child = **this;
        child.origin = parent.hit_pos;
        child.ior = parent.ior;
        child.volume = parent.volume;
    }
    zevScattered_ray(const zevRay& parent, zevRay_type type, const zevVector& direction)
        : zevScattered_ray(parent, type)
    {
        (*this)->direction = direction;
    }
};

/// A child that enters the medium of the material hit, or leaves it when the path is inside. The thread's media are
/// restored with the end of the scope.
class zevTransmitted_ray : public zevScattered_ray {
public:
    zevTransmitted_ray(const zevRay& parent, zevRay_type type, float index, const zevVector& direction)
        : zevScattered_ray(parent, type, direction), entered_{parent.thread->medium, parent.material,
                                                              parent.material ? parent.material->volume : nullptr,
                                                              index}
    {
        const zevMedium& current = *entered_.next;
        const bool leaves = current.next && current.material == parent.material;
        const zevMedium* medium = leaves ? current.next : &entered_;

        zevRay& child = **this;
        child.thread->medium = medium;
        child.volume = medium->volume;
        child.ior = medium->ior;
    }
    ~zevTransmitted_ray() { (*this)->thread->medium = entered_.next; }

private:
    zevMedium entered_;
};
