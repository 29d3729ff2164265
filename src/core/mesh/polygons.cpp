/*
 * Splits polygons into triangles, as a fan around the first corner when they are convex and by
 * cutting off ears when they may be concave. Outline holds the corners that remain and a normal
 * fixed at the start; triangulate_concave keeps asking it for an ear, records the triangle and
 * removes the corner. The zevTrimesh methods use fans only and replace the whole mesh.
 */
#include "core/mesh/polygons.h"

#include "core/scene/platform/messages.h"

#include <numeric>

namespace {

/// What is left of a planar polygon while its ears are cut off.
class Outline {
public:
    explicit Outline(std::span<const zevVectorf> points) : points_(points), corners_(points.size())
    {
        std::iota(corners_.begin(), corners_.end(), 0);
        // Parts of the fan outside a concave polygon enter with the opposite sign, so the sum
        // still points the way the whole outline turns.
        for (size_t i = 2; i < points.size(); ++i)
            normal_ += cross(zevVector(points[i - 1] - points[0]), zevVector(points[i] - points[0]));
    }

    size_t size() const { return corners_.size(); }
    void remove(size_t i) { corners_.erase(corners_.begin() + i); }

    zevTriangle triangle_at(size_t i) const
    {
        // The size is added before the subtraction because the index is unsigned. Of four corners,
        // corner 0 gives 3, 0, 1.
        return {corners_[(i + size() - 1) % size()], corners_[i], corners_[(i + 1) % size()]};
    }

    /// The first corner that is an ear; failing that, one that lies on a straight line; failing that, `size()`.
    size_t find_ear() const
    {
        size_t straight = size();
        for (size_t i = 0; i < size(); ++i) {
            const auto [a, b, c] = triangle_at(i);
            const double bend = turn(a, b, c);
            if (bend > 0 && !holds_another_corner(a, b, c))
                return i;
            if (bend == 0)
                straight = i;
        }
        return straight;
    }

private:
    /// Positive when the path through three corners turns the way the polygon does.
    double turn(int a, int b, int c) const
    {
        const zevVector origin = points_[a];
        return dot(cross(zevVector(points_[b]) - origin, zevVector(points_[c]) - origin), normal_);
    }

    bool holds_another_corner(int a, int b, int c) const
    {
        return std::ranges::any_of(corners_, [&](int p) {
            // Compared by position, so a corner that repeats one of the triangle's own points does
            // not block the ear.
            const bool is_own = points_[p] == points_[a] || points_[p] == points_[b] || points_[p] == points_[c];
            // Corners on the border of the triangle count as inside.
            return !is_own && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        });
    }

    std::span<const zevVectorf> points_;
    std::vector<int32_t> corners_;
    zevVector normal_{};
};

} // namespace

zevMesh_array<zevTriangle> triangulate_fan(int corner_count)
{
    zevMesh_array<zevTriangle> triangles;
    // Five corners give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing.
    for (int corner = 2; corner < corner_count; ++corner)
        triangles.push_back({0, corner - 1, corner});
    return triangles;
}

zevMesh_array<zevTriangle> triangulate_concave(std::span<const zevVectorf> points)
{
    zevMesh_array<zevTriangle> triangles;
    Outline outline(points);
    while (outline.size() >= 3) {
        const size_t ear = outline.find_ear();
        if (ear == outline.size())
            break;
        // A straight corner yields a triangle without area, so n corners still make n - 2
        // triangles.
        triangles.push_back(outline.triangle_at(ear));
        outline.remove(ear);
    }
    // Two corners are left when the whole polygon is covered. Otherwise the triangles found so far
    // are still returned.
    if (outline.size() != 2)
        zev_error("Something went wrong in the concave polygon tessellation?\n");
    return triangles;
}

void zevTrimesh::tessellate_convex_polygon(std::span<const zevVectorf> points)
{
    *this = {.vertices = zevMesh_array<zevVectorf>::copy_of(points), .triangles = triangulate_fan(int(points.size()))};
}

bool zevTrimesh::tessellate_convex_polygons(std::span<const int32_t> counts, std::span<const int32_t> indices,
                                            std::span<const zevVectorf> points)
{
    // A negative index turns into a huge unsigned number and fails as well.
    const auto is_point = [&](int32_t index) { return size_t(index) < points.size(); };
    // Negative counts are ruled out first, so the sum that follows adds only valid sizes.
    if (std::ranges::any_of(counts, [](int32_t count) { return count < 0; }) ||
        std::accumulate(counts.begin(), counts.end(), size_t(0)) > indices.size() ||
        !std::ranges::all_of(indices, is_point)) {
        zev_error("The corners of the polygons do not fit their indices or points\n");
        return false;
    }

    zevTrimesh mesh;
    // Points past the highest index are left out: with 7 as the highest, 8 are kept. This must
    // come before the loop, which uses up the indices.
    mesh.vertices.append(points.first(indices.empty() ? 0 : std::ranges::max(indices) + 1));
    for (const int32_t count : counts) {
        for (int corner = 2; corner < count; ++corner)
            mesh.triangles.push_back({indices[0], indices[corner - 1], indices[corner]});
        // Polygons with fewer than three corners add no triangle, but their indices are still
        // passed over.
        indices = indices.subspan(count);
    }
    *this = std::move(mesh);
    return true;
}
