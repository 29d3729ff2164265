#pragma once

// What the two kinds of tree share. Nothing outside this folder sees Embree.

#include "core/mesh/trimesh.h"
#include "modules/geometry/segment.h"

#include <embree3/rtcore.h>

#include <memory>

namespace geometry::embree {

struct Release {
    void operator()(RTCScene scene) const { rtcReleaseScene(scene); }
    void operator()(RTCGeometry geometry) const { rtcReleaseGeometry(geometry); }
};

using Scene = std::unique_ptr<RTCSceneTy, Release>;
using Geometry = std::unique_ptr<RTCGeometryTy, Release>;

/// Watertight: no ray slips through between two triangles. Queries may bring a filter.
Scene make_scene(RTCSceneFlags more_flags, RTCBuildQuality quality);
Geometry make_geometry(RTCGeometryType type);

/// Refers to the arrays, which must stay. The vertices must be padded.
Geometry make_triangles(const zevMesh_array<zevVectorf>& vertices, const zevMesh_array<zevTriangle>& triangles);

/// False for a ray that Embree must not be given, such as one with a NaN.
inline bool load(RTCRay& ray, const Segment& segment)
{
    const zevVectorf origin(segment.origin), direction(segment.direction);
    ray = {.org_x = origin.x,
           .org_y = origin.y,
           .org_z = origin.z,
           .tnear = std::max(float(segment.near), 0.0f),
           .dir_x = direction.x,
           .dir_y = direction.y,
           .dir_z = direction.z,
           .time = 0,
           .tfar = float(segment.far),
           .mask = ~0u};

    return dot(abs(origin) + abs(direction), zevVectorf(1)) < largest_coordinate && ray.tnear <= ray.tfar;
}

inline bool load(RTCRayHit& query, const Segment& segment)
{
    query.hit.geomID = query.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    return load(query.ray, segment);
}

inline Hit hit_of(const RTCRay& ray, const RTCHit& hit)
{
    return {ray.tfar, int(hit.primID), hit.u, hit.v};
}

} // namespace geometry::embree
