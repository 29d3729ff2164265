#pragma once

#include "core/mesh/trimesh.h"

#include <functional>
#include <optional>

/// The vertex that splits an edge.
struct zevEdge_vertex {
    zevVectorf position;

    /// The share that the edge's start has in the vertex's other attributes.
    float start_weight = 0.5f;
};

/// How a pass over a mesh splits it.
struct zevSplit_rules {
    /// Asked once for each edge, through the lower of its triangles, while the mesh is still unchanged.
    std::function<std::optional<zevEdge_vertex>(zevCorner edge)> split;

    /// Whether the old vertices move by Loop's rule.
    bool smooth = false;

    /// Where the middle one of four children goes.
    bool middle_first = false;
};

/// Splits edges, and their triangles into two, three or four that leave no cracks. Normals and caches go; all else is
/// carried, with the seams of indexed texture coordinates. Returns the number of triangles added.
int zev_split_edges(zevTrimesh& mesh, const zevSplit_rules& rules);

/// Loop's point for an edge. At a border the one opposite vertex counts twice. Needs `neighbors`.
zevVectorf split_edge_loop(const zevTrimesh& mesh, zevCorner edge);
