#pragma once

#include "modules/geometry/mesh_data.h"

namespace geometry {

/// What to add to the unit normal at a point of a mesh, so that the edges nearby look as if they had a fillet of the
/// given radius. Edges that turn by less than `least_angle` degrees stay sharp. All is in object space.
zevVector tilt_towards_edges(
    const MeshData& data, const zevVector& point, const zevVector& face_normal, double radius, float least_angle);

} // namespace geometry
