#pragma once

#include "core/mesh/trimesh.h"

/// The triangles (0, 1, 2), (0, 2, 3) ... of a convex polygon.
zevMesh_array<zevTriangle> triangulate_fan(int corner_count);

/// Triangles that cover a planar polygon and run the same way round, as numbers of its corners. A polygon that crosses
/// itself may give an error and only some of them.
zevMesh_array<zevTriangle> triangulate_concave(std::span<const zevVectorf> points);
