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
    rtcSetSceneFlags(scene.get(), RTC_SCENE_FLAG_ROBUST | RTC_SCENE_FLAG_CONTEXT_FILTER_FUNCTION | more_flags);
    rtcSetSceneBuildQuality(scene.get(), quality);
    return scene;
}

Geometry make_geometry(RTCGeometryType type)
{
    return Geometry(rtcNewGeometry(device(), type));
}

Geometry make_triangles(const zevMesh_array<zevVectorf>& vertices, const zevMesh_array<zevTriangle>& triangles)
{
    Geometry geometry = make_geometry(RTC_GEOMETRY_TYPE_TRIANGLE);
    rtcSetSharedGeometryBuffer(geometry.get(),
                               RTC_BUFFER_TYPE_VERTEX,
                               0,
                               RTC_FORMAT_FLOAT3,
                               vertices.data(),
                               0,
                               sizeof(zevVectorf),
                               vertices.size());
    rtcSetSharedGeometryBuffer(geometry.get(),
                               RTC_BUFFER_TYPE_INDEX,
                               0,
                               RTC_FORMAT_UINT3,
                               triangles.data(),
                               0,
                               sizeof(zevTriangle),
                               triangles.size());
    rtcCommitGeometry(geometry.get());
    return geometry;
}

} // namespace geometry::embree
