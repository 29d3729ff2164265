/*
 * Makes the Embree scenes and geometries that both kinds of tree are built from, all on one device
 * created at first use. A caller makes a scene, attaches geometries and commits it before any
 * query; make_surface commits its geometry itself, while make_geometry leaves that to the caller.
 */
#include "modules/geometry/embree/embree.h"

#include "core/scene/platform/messages.h"

namespace geometry::embree {

namespace {

void report(void*, RTCError, const char* text)
{
    zev_error("Cannot build the acceleration structure (%s)\n", text ? text : "unknown reason");
}

/// One for all scenes, as long as the process lives.
RTCDevice device()
{
    // The initialiser runs once even when several threads arrive together, and nothing releases
    // the device.
    static const RTCDevice shared = [] {
        const RTCDevice made = rtcNewDevice(nullptr);
        rtcSetDeviceErrorFunction(made, report, nullptr);
        return made;
    }();
    return shared;
}

} // namespace

Scene make_scene(RTCSceneFlags more_flags, RTCBuildQuality quality)
{
    Scene scene(rtcNewScene(device()));
    // Setting flags replaces the earlier ones, so a later addition must start from
    // rtcGetSceneFlags. Without the context flag, Embree would not call the filter that a query's
    // context brings.
    rtcSetSceneFlags(scene.get(), RTC_SCENE_FLAG_ROBUST | RTC_SCENE_FLAG_CONTEXT_FILTER_FUNCTION | more_flags);
    rtcSetSceneBuildQuality(scene.get(), quality);
    return scene;
}

Geometry make_geometry(RTCGeometryType type)
{
    return Geometry(rtcNewGeometry(device(), type));
}

Geometry make_surface(const zevTrimesh& mesh, const zevMesh_array<zevVectorf>& vertices, const QuadPairs* quads)
{
    Geometry geometry = make_geometry(quads ? RTC_GEOMETRY_TYPE_QUAD : RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree reads the array in place and may load 16 bytes for a vertex, hence the padding after
    // the last one.
    rtcSetSharedGeometryBuffer(geometry.get(),
                               RTC_BUFFER_TYPE_VERTEX,
                               0,
                               RTC_FORMAT_FLOAT3,
                               vertices.data(),
                               0,
                               sizeof(zevVectorf),
                               vertices.size());
    // This choice decides whether a hit's primID counts quads or triangles, so hit_of must be
    // given the same quads.
    if (quads)
        rtcSetSharedGeometryBuffer(geometry.get(),
                                   RTC_BUFFER_TYPE_INDEX,
                                   0,
                                   RTC_FORMAT_UINT4,
                                   quads->quads().data(),
                                   0,
                                   sizeof(QuadPairs::Quad),
                                   quads->quads().size());
    else
        rtcSetSharedGeometryBuffer(geometry.get(),
                                   RTC_BUFFER_TYPE_INDEX,
                                   0,
                                   RTC_FORMAT_UINT3,
                                   mesh.triangles.data(),
                                   0,
                                   sizeof(zevTriangle),
                                   mesh.triangles.size());
    rtcCommitGeometry(geometry.get());
    return geometry;
}

} // namespace geometry::embree
