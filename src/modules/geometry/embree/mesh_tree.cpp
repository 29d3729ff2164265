/*
 * Answers nearest-hit queries on a single mesh through an Embree scene that the constructor builds
 * and queries only read. The scene is held as a raw handle, so the destructor releases it.
 */
#include "modules/geometry/embree/mesh_tree.h"

#include "modules/geometry/embree/embree.h"

namespace geometry {

MeshTree::MeshTree(const zevTrimesh& mesh, const QuadPairs* quads)
    : scene_(embree::make_scene(RTC_SCENE_FLAG_NONE, RTC_BUILD_QUALITY_MEDIUM).release()), quads_(quads)
{
    // The scene takes its own reference, so the temporary geometry may go. An empty mesh leaves an
    // empty scene, where queries miss.
    if (!mesh.triangles.empty())
        rtcAttachGeometry(scene_, embree::make_surface(mesh, mesh.vertices, quads).get());
    rtcCommitScene(scene_);
}

MeshTree::~MeshTree()
{
    rtcReleaseScene(scene_);
}

std::optional<Hit> MeshTree::nearest_hit(const Segment& segment) const
{
    RTCRayHit query;
    if (!embree::load(query, segment))
        return std::nullopt;

    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(scene_, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;
    return embree::hit_of(query.ray, query.hit, quads_);
}

} // namespace geometry
