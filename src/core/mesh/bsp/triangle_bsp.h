#pragma once

#include "core/mesh/trimesh.h"

/// An axis-aligned binary space partition over the triangles of a mesh, which must outlive it and stay unchanged.
/// Once it is built, any number of threads may trace it.
class triangle_bsp {
public:
    /// How the split planes are chosen.
    enum Method : int {
        Middle = 1,      ///< halves the box along x, y and z in turn; stands for every unknown number, too
        Median = 3,      ///< between the middle and the median, along x, y and z in turn; also the number 2
        SurfaceArea = 4, ///< likewise, but along the longest axis on which a split lowers the expected cost
    };

    static constexpr int depth_limit = 60;

    /// Lists of at most `min_triangles` are not split further.
    triangle_bsp(int max_depth, int min_triangles, int method);

    void build(const zevTrimesh& mesh);

    const zevBox& bounds() const { return bounds_; }
    int node_count() const { return int(nodes_.size()); }

    /// Looks for the nearest hit between 1e-5 and the ray's `distance`, or any hit for a shadow ray, and records it in
    /// `distance`, `hit_u`, `hit_v` and `hit_triangle`. Counts the triangles tried in `tests`.
    bool intersect(zevRay& ray) const;

    /// The same in single precision. Also sets `hit_norm` to the face normal, and leaves a shadow ray's `distance`.
    bool intersect_float(zevRay& ray) const;

    /// One triangle against a ray, recording a hit as `intersect` does.
    bool intersect_triangle(zevRay& ray, int triangle) const;
    bool intersect_triangle_float(zevRay& ray, int triangle) const;

    /// Whether a triangle touches a box.
    bool intersect_box(const zevBox& box, int triangle) const;

    /// Whether the segment from `origin` to `origin + direction` touches a box.
    static bool zev_intersect_box(const zevBox& box, const zevVector& origin, const zevVector& direction);

private:
    class Builder;

    struct zevBSP_node {
        static constexpr uint32_t leaf = 3;

        float position;
        uint32_t axis : 2;

        /// Of the lower child, which the upper one follows; in a leaf, of its list.
        uint32_t index : 30;
    };

    template <class T>
    std::array<zevVector3<T>, 3> corners(int triangle) const
    {
        const auto [a, b, c] = triangles_[triangle];
        return {vertices_[a], vertices_[b], vertices_[c]};
    }

    template <class T, class Test>
    bool traverse(zevRay& ray, const T& nearest, Test test) const;

    int max_depth_, min_triangles_, method_;
    std::span<const zevVectorf> vertices_;
    std::span<const zevTriangle> triangles_;
    zevBox bounds_;
    zevMesh_array<zevBSP_node> nodes_;

    /// For each leaf, a count and that many triangles.
    zevMesh_array<int32_t> lists_;
};
