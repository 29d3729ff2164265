#pragma once

#include "core/mesh/mesh_internals.h"
#include "core/mesh/refinement/tessellation.h"

/// A mesh whose triangles share explicit edges, each of which remembers how it was split. Unlike
/// `zevTrimesh::tessellate`, it only ever quarters triangles while it refines, so that they keep their shape, and
/// closes the cracks between the levels at the end. New vertices take interpolated normals.
class zevEdge_mesh {
public:
    /// Takes the positions, the normals (computing them where there are none) and the texture coordinates. Of the
    /// settings, the displacement, the exact surface and the number of passes apply to every refinement.
    zevEdge_mesh(const zevTrimesh& mesh, zevTessellation settings);

    /// Splits triangles with an edge that subtends a larger angle at the eye than the one of this cosine, and closes
    /// the cracks.
    void refine(const zevVectorf& eye, float cosine);

    /// Likewise for the eye and the split length of the settings, but leaves the cracks.
    void refine_for_view();

    void split_uniformly(int times);

    /// With the displaced positions.
    zevTrimesh to_trimesh() const;

    /// Lists all records as notes.
    void print() const;

private:
    static constexpr int32_t none = -1;

    struct Vertex {
        zevVectorf position, normal, displaced;
        zevVector2f uv;
    };

    struct Edge {
        std::array<int32_t, 2> ends;

        /// The half at the first end, which the other half follows.
        int32_t first_half = none;
    };

    /// An edge as a triangle runs along it.
    struct Side {
        int32_t edge;
        bool is_reversed;

        Side reversed() const { return {edge, !is_reversed}; }
    };

    struct Triangle {
        std::array<Side, 3> sides;
        int32_t first_child = none;
    };

    int start_of(Side side) const { return edges_[side.edge].ends[side.is_reversed]; }
    bool is_split(Side side) const { return edges_[side.edge].first_half != none; }

    void add_triangles(const zevTrimesh& mesh);
    int add_vertex(const zevVectorf& position, const zevVectorf& normal, zevVector2f uv);
    Side add_edge(int start, int end);
    void add_children(int triangle, std::initializer_list<Triangle> children);

    /// The halves in the direction of the side.
    std::array<Side, 2> split_side(Side side);
    void quarter(int triangle);
    void halve(int triangle, int side);
    void split_large_triangles(const zevVectorf& eye, float cosine);
    void close_cracks();
    int leaf_count() const;

    zevTessellation settings_;
    bool has_uv_;
    zevMesh_scratch<Vertex> vertices_;
    zevMesh_scratch<Edge> edges_;
    zevMesh_scratch<Triangle> triangles_;
};
