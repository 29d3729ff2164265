/*
 * Builds the tree by recursion from the root down. Each cell carries the triangles that reach into
 * its box; a rule picked by the method number splits it, and each half becomes a leaf or is split
 * in turn. Nodes go into one array and leaf lists into another, and nodes refer to both by index.
 * A triangle that crosses a plane can end up in several leaves. `build` has to set the mesh views
 * and the bounds before the builder runs, as the builder reads them.
 */
#include "core/mesh/bsp/triangle_bsp.h"
#include "core/scene/platform/messages.h"

#include <numeric>
#include <optional>

namespace {

using List = std::vector<int32_t>;

/// A node that is still to be split.
struct Cell {
    List triangles;
    zevBox box;
    int depth;

    /// Whether the split that made the cell did not pay, so that another of that kind ends the branch.
    bool on_probation = false;
};

struct Split {
    int axis;
    // Single precision, as in the node, so that the boxes of the halves end exactly at the plane
    // that rays will meet.
    float position;
    Cell lower, upper;

    /// Children with at most this many triangles become leaves.
    size_t leaf_size = 0;
};

double surface_area(const zevBox& box)
{
    const zevVector size = box.size();
    return 2 * (size.x * (size.y + size.z) + size.y * size.z);
}

/// The cost of a ray is what its triangle tests and its steps through the tree cost, by these shares.
double leaf_cost(const Cell& cell, double test_share)
{
    // With a share of 0.8, ten triangles cost 0.8 * 10 + 0.2 = 8.2 times the surface, and an empty
    // cell still costs 0.2 times it.
    return surface_area(cell.box) * (test_share * cell.triangles.size() + 1 - test_share);
}

double split_cost(const Cell& cell, const Split& split, double test_share)
{
    const double lower_part = split.lower.box.size()[split.axis] / cell.box.size()[split.axis];
    // One count serves both halves: their triangle counts are mixed by the share of the cell's
    // length that the lower half takes.
    const double tests = mix<double>(split.upper.triangles.size(), split.lower.triangles.size(), lower_part);
    return (surface_area(split.lower.box) + surface_area(split.upper.box)) * (test_share * tests + 1 - test_share);
}

/// Of equal ones, the later comes first.
std::array<int, 3> axes_by_length(const zevBox& box)
{
    std::array axes{0, 1, 2};
    // A box of size 2 by 1 by 2 gives the order 2, 0, 1.
    std::ranges::sort(axes, std::greater(), [&](int axis) { return std::pair(box.size()[axis], axis); });
    return axes;
}

} // namespace

class triangle_bsp::Builder {
public:
    // A negative minimum counts as 0, since as a `size_t` it would be huge and turn every half
    // into a leaf.
    explicit Builder(triangle_bsp& tree) : tree_(tree), leaf_size_(std::max(tree.min_triangles_, 0)) {}

    void create()
    {
        Cell root{List(tree_.triangles_.size()), tree_.bounds_, 1};
        std::iota(root.triangles.begin(), root.triangles.end(), 0);
        tree_.nodes_ = zevMesh_array<zevBSP_node>(1);
        tree_.lists_.clear();
        subdivide(0, std::move(root));
    }

private:
    void subdivide(size_t node, Cell cell)
    {
        const int method = tree_.method_;
        std::optional<Split> split = method == SurfaceArea             ? subdivide4(cell)
                                     : method == Median || method == 2 ? subdivide3(cell)
                                                                       : subdivide_naive(cell);
        if (!split)
            return make_leaf(node, cell.triangles);
        // Frees the list before the recursion, or the lists of all cells on the way down would be
        // held at once.
        cell = {};

        size_t child = tree_.nodes_.size();
        // Both children get their slots before either is subdivided, because the recursion appends
        // nodes of its own and tracing expects the upper child right after the lower one.
        tree_.nodes_.resize(child + 2);
        tree_.nodes_.edit()[node] = {split->position, uint32_t(split->axis), narrow(child)};
        for (Cell* half : {&split->lower, &split->upper}) {
            // Both limits are tested on the halves, not on the cell itself. The depth limit holds
            // however many triangles are left.
            if (half->depth >= tree_.max_depth_ || half->triangles.size() <= split->leaf_size)
                make_leaf(child++, half->triangles);
            else
                subdivide(child++, std::move(*half));
        }
    }

    void make_leaf(size_t node, const List& triangles)
    {
        // The index is taken before the list is appended. An empty leaf still needs an entry, its
        // count of 0.
        tree_.nodes_.edit()[node] = {0, zevBSP_node::leaf, narrow(tree_.lists_.size())};
        tree_.lists_.push_back(int32_t(triangles.size()));
        tree_.lists_.append(triangles);
    }

    static uint32_t narrow(size_t index)
    {
        // A node keeps its index in 30 bits, so anything larger would lose its upper bits.
        if (index >> 30)
            throw std::bad_alloc();
        return uint32_t(index);
    }

    // The root has depth 1 and is split along x, depth 2 along y, depth 3 along z and depth 4
    // along x again.
    static int axis_in_turn(const Cell& cell) { return (cell.depth - 1) % 3; }

    Split subdivide_naive(const Cell& cell) const
    {
        return split_triangle_list(cell, axis_in_turn(cell), cell.box.center()[axis_in_turn(cell)]);
    }

    // Always returns a split; the cost, looked at from depth 10 on, only decides when the branch
    // ends. If a split at depth 10 costs more than a leaf, its halves are on probation, and if the
    // split of such a half is too dear as well, the results become leaves. A split that pays ends
    // the probation.
    Split subdivide3(const Cell& cell) const
    {
        constexpr double test_share = 0.8;
        const int axis = axis_in_turn(cell);
        const auto mean = [](double a, double b, double c) { return (a + b + c) / 3; };
        Split split = split_triangle_list(cell, axis, towards_median(cell, axis, mean));
        if (cell.depth > 9 && split_cost(cell, split, test_share) > leaf_cost(cell, test_share)) {
            split.lower.on_probation = split.upper.on_probation = true;
            if (cell.on_probation)
                split.leaf_size = SIZE_MAX;
        }
        return split;
    }

    // Takes the first axis, from the longest on, whose split is cheap enough, not the cheapest of
    // the three. If none is, the cell is halved anyway, since splits further down may pay, but a
    // cell that is already on probation becomes a leaf.
    std::optional<Split> subdivide4(const Cell& cell) const
    {
        constexpr double test_share = 0.9;
        // With ten triangles a leaf costs 9.1 times the surface, so a split has to cost less than
        // 9.05 times it.
        const double cost_to_beat = leaf_cost(cell, test_share) - 0.05 * surface_area(cell.box);
        const auto largest = [](double a, double b, double c) { return std::max({a, b, c}); };
        const auto with_larger_leaves = [&](Split split) {
            // Adds nothing up to depth 7, 1 from depth 8 and 2 from depth 16, so deep branches end
            // sooner.
            split.leaf_size += cell.depth / 8;
            return split;
        };

        const std::array<int, 3> axes = axes_by_length(cell.box);
        for (const int axis : axes) {
            Split split = split_triangle_list(cell, axis, towards_median(cell, axis, largest));
            if (split_cost(cell, split, test_share) < cost_to_beat)
                return with_larger_leaves(std::move(split));
        }
        if (cell.on_probation)
            return std::nullopt;
        Split split = split_triangle_list(cell, axes[0], cell.box.center()[axes[0]]);
        split.lower.on_probation = split.upper.on_probation = true;
        return with_larger_leaves(std::move(split));
    }

    /// Halfway between the middle of the cell and a rough median of the triangles, each placed by `place`.
    template <class Function>
    double towards_median(const Cell& cell, int axis, Function place) const
    {
        constexpr int bin_count = 10;
        const double start = cell.box.lower[axis], bin_width = cell.box.size()[axis] / bin_count;
        std::array<size_t, bin_count> bins{};
        for (const int32_t triangle : cell.triangles) {
            const auto [a, b, c] = tree_.corners<double>(triangle);
            const double bin = (place(a[axis], b[axis], c[axis]) - start) / bin_width;
            // Triangles may reach out of the cell, so places beyond its ends count in the first or
            // last bin. The comparison also sends NaN to the first.
            ++bins[bin > 0 ? int(std::min(bin, bin_count - 1.0)) : 0];
        }
        std::partial_sum(bins.begin(), bins.end(), bins.begin());
        // The bins now hold running totals, and the first to reach half the triangles is taken. In
        // a cell from 0 to 10 with five triangles in bin 2 and three in bin 7, that is bin 2, and
        // the plane lies at (2 + 5) / 2 = 3.5. The plane stays between 25% and 70% of the length.
        const auto median_bin = std::ranges::lower_bound(bins, cell.triangles.size() / 2) - bins.begin();
        return (start + median_bin * bin_width + cell.box.center()[axis]) / 2;
    }

    Split split_triangle_list(const Cell& cell, int axis, double position) const
    {
        const Cell half{{}, cell.box, cell.depth + 1};
        Split split{axis, float(position), half, half, leaf_size_};
        split.lower.box.upper[axis] = split.upper.box.lower[axis] = split.position;
        for (const int32_t triangle : cell.triangles) {
            const auto [a, b, c] = tree_.corners<float>(triangle);
            const auto [least, most] = std::minmax({a[axis], b[axis], c[axis]});
            // A triangle that lies within the plane goes to the upper half alone.
            const bool reaches_below = least < split.position, reaches_above = most >= split.position;
            // A triangle may cross the plane outside the cell, so one that reaches both sides is
            // tested against each half's box.
            if (reaches_below && (!reaches_above || tree_.intersect_box(split.lower.box, triangle)))
                split.lower.triangles.push_back(triangle);
            if (reaches_above && (!reaches_below || tree_.intersect_box(split.upper.box, triangle)))
                split.upper.triangles.push_back(triangle);
        }
        return split;
    }

    triangle_bsp& tree_;
    size_t leaf_size_;
};

// Tracing has room for `depth_limit` pending nodes, so no deeper tree may be built.
triangle_bsp::triangle_bsp(int max_depth, int min_triangles, int method)
    : max_depth_(std::min(max_depth, depth_limit)), min_triangles_(min_triangles), method_(method)
{
    if (max_depth > depth_limit)
        zev_warning("Maximum depth of the bsp tree is %d\n", depth_limit);
}

void triangle_bsp::build(const zevTrimesh& mesh)
{
    vertices_ = mesh.vertices;
    triangles_ = mesh.triangles;
    const zevBoxf extent = mesh.bounds();
    // The margin gives even a flat mesh a box with some thickness, as the builder divides by its
    // size.
    bounds_ = {zevVector(extent.lower) - zevVector(1e-5), zevVector(extent.upper) + zevVector(1e-5)};
    const auto& [lower, upper] = bounds_;
    zev_note("bsp extent <%f,%f,%f> <%f,%f,%f>\n", lower.x, lower.y, lower.z, upper.x, upper.y, upper.z);

    zev_info("Creating bsp-tree for %d triangles\n", mesh.number_of_triangles());
    zev_note("Adding bsp-nodes\n");
    Builder(*this).create();
    zev_info("Triangle bsp             \n");
    zev_info("- Nodes.............: %d\n", node_count());
}

bool triangle_bsp::intersect_box(const zevBox& box, int triangle) const
{
    // They are apart exactly if their shadows are on an axis of the box, on the normal, or across two edges.
    const zevVector center = box.center(), half_size = box.size() * (0.5 + 1e-9);
    const std::array<zevVector, 3> points = corners<double>(triangle);
    // With the centre moved to the origin, the shadow of the box on an axis runs from `-radius` to
    // `radius`.
    const zevVector a = points[0] - center, b = points[1] - center, c = points[2] - center;
    const auto separates = [&](const zevVector& axis) {
        const auto [least, most] = std::minmax({dot(a, axis), dot(b, axis), dot(c, axis)});
        const double radius = dot(half_size, abs(axis));
        // Touching does not count as apart. Parallel edges give a zero axis, on which everything
        // is 0 and nothing is separated.
        return least > radius || most < -radius;
    };
    for (const zevVector axis : {zevVector(1, 0, 0), zevVector(0, 1, 0), zevVector(0, 0, 1)})
        if (separates(axis) || separates(cross(axis, b - a)) || separates(cross(axis, c - b)) ||
            separates(cross(axis, a - c)))
            return false;
    return !separates(cross(b - a, c - a));
}

triangle_bsp zevTrimesh::build_bsp_tree(int max_depth, int min_triangles) const
{
    triangle_bsp tree(max_depth, min_triangles, triangle_bsp::Median);
    tree.build(*this);
    return tree;
}
