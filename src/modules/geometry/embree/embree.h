#pragma once

// What the two kinds of tree share. Nothing outside this folder sees Embree.

#include "core/mesh/trimesh.h"
#include "modules/geometry/embree/quad_pairs.h"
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

/// The mesh's triangles at the given vertices, as its quads where it has them. Refers to the arrays and the quads,
/// which must stay. The vertices must be padded.
Geometry make_surface(const zevTrimesh& mesh, const zevMesh_array<zevVectorf>& vertices, const QuadPairs* quads);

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

/// A hit on a mesh's triangle; `quads` are those of the geometry that Embree hit, if it holds quads.
inline Hit hit_of(const RTCRay& ray, const RTCHit& hit, const QuadPairs* quads)
{
    return quads ? quads->triangle_hit(hit.primID, ray.tfar, hit.u, hit.v)
                 : Hit{ray.tfar, int(hit.primID), hit.u, hit.v};
}

} // namespace geometry::embree
