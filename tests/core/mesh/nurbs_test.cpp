/*
 * Checks how parametric patches turn into triangle meshes: exact points and normals, the cut to
 * the valid knot range, trim loops and the refusal of unsound input. Several patches come from
 * make_square, whose points equal their parameters, so areas in the plane compare directly with
 * the trim curves. Outlines supplies the arrays of straight trim loops and has to outlive the
 * patch that refers to them. Triangles and normals face against the cross product of the u and v
 * directions, so the flat square faces -z.
 */
#include "core/mesh/nurbs/nurbs_data.h"
#include "shapes.h"

namespace {

using testing::ElementsAre;
using Nurbs = MeshTest;

constexpr float linear_knots[] = {0, 0, 1, 1};
// The u index runs fastest: the second point ends the first row, at u = 1, v = 0.
constexpr zevVector square_corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};

/// The unit square, with x = u and y = v.
nurbs_data make_square(int segments)
{
    return {2, 2, linear_knots, 0, 1, 2, 2, linear_knots, 0, 1, square_corners, {}, segments, segments};
}

/// Trim loops made of straight curves.
class Outlines {
public:
    Outlines(std::initializer_list<std::vector<zevVector2f>> polygons, float scale = 1)
    {
        // Each edge becomes a curve of order 2 with its own knots, and the last corner joins back
        // to the first. The 4 corners of `border` give 4 curves, 8 values in u_ and 16 knots.
        for (const std::vector<zevVector2f>& corners : polygons) {
            curves_per_loop_.push_back(int(corners.size()));
            for (size_t i = 0; i < corners.size(); ++i) {
                const zevVector2f from = corners[i] * scale, to = corners[(i + 1) % corners.size()] * scale;
                u_.insert(u_.end(), {from.x, to.x});
                v_.insert(v_.end(), {from.y, to.y});
                knots_.insert(knots_.end(), std::begin(linear_knots), std::end(linear_knots));
            }
        }
        // twos_ has an entry per curve and serves both as order and as point count. ones_ has one
        // per control point, because it is the weights as well as the upper ends of the curves.
        twos_.resize(u_.size() / 2, 2);
        zeros_.resize(u_.size(), 0);
        ones_.resize(u_.size(), 1);
    }

    nurbs_trim trim() const { return {curves_per_loop_, twos_, knots_, zeros_, ones_, twos_, u_, v_, ones_}; }

private:
    std::vector<int32_t> curves_per_loop_, twos_;
    std::vector<float> knots_, zeros_, ones_, u_, v_;
};

const std::vector<zevVector2f> border = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST_F(Nurbs, ARationalQuarterCylinderIsRoundAtAnySize)
{
    for (const double radius : {1.0, 1e-3}) {
        const float w = std::sqrt(0.5f);
        const float knots[] = {0, 0, 0, 1, 1, 1}, weights[] = {1, w, 1, 1, w, 1};
        // Control points come already multiplied by their weights: the middle of the upper arc is
        // (1, 1, 2) times w.
        std::vector<zevVector> points = {{1, 0, 0}, {w, w, 0}, {0, 1, 0}, {1, 0, 2}, {w, w, 2 * w}, {0, 1, 2}};
        for (zevVector& point : points)
            point *= radius;
        zevTrimesh mesh;
        // The range from -5 to 5 exceeds the knots and is cut to 0 to 1. The 7 by 3 segments then
        // give 8 * 4 = 32 vertices and 7 * 3 * 2 = 42 triangles.
        ASSERT_TRUE(
            mesh.tessellate_nurbs_adaptive({3, 3, knots, -5, 5, 2, 2, linear_knots, 0, 1, points, weights, 7, 3}));
        ASSERT_EQ(mesh.number_of_vertices(), 32);
        ASSERT_EQ(mesh.number_of_triangles(), 42);
        for (int v = 0; v < 32; ++v) {
            const zevVectorf p = mesh.vertices[v] / radius;
            EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-6);
            EXPECT_THAT(mesh.vnormals[v], IsNear(-p.x, -p.y, 0));
        }
        EXPECT_THAT(mesh.vertices[31] / radius, IsNear(0, 1, 2));
        for (int t = 0; t < 42; ++t)
            EXPECT_GT(dot(normalized(mesh.face_normal(t)), mesh.vnormals[mesh.triangles[t][0]]), 0.9f);
    }
}

TEST_F(Nurbs, AnUnclampedCubicIsCutToWhereItIsDefined)
{
    // Over uniform knots these control points give the parabola (u, u^2 + 1/3).
    const float knots[] = {-3, -2, -1, 0, 1, 2, 3, 4, 5};
    std::vector<zevVector> points;
    for (const double z : {0, 1})
        for (const double x : {-1, 0, 1, 2, 3})
            points.push_back({x, x * x, z});
    // With order 4 and 5 control points the curve is defined from knots[3] = 0 to knots[5] = 2, so
    // the 8 segments step by 1/4 in u.
    const nurbs_data patch{5, 4, knots, -3, 5, 2, 2, linear_knots, 0, 1, points, {}, 8, 1};
    zevTrimesh mesh, base;
    ASSERT_TRUE(mesh.tessellate_nurbs(patch) && base.tessellate_nurbs_basemesh(patch));
    for (int i = 0; i <= 8; ++i) {
        const float u = i / 4.0f;
        EXPECT_EQ(mesh.uv(i).x, u);
        EXPECT_THAT(mesh.vertices[i], IsNear(u, u * u + 1.0f / 3, 0));
        EXPECT_THAT(mesh.vnormals[i] * std::hypot(2 * u, 1.0f), IsNear(-2 * u, 1, 0));
    }
    // A row has 9 vertices, so these are the patch corners, going up in v first and then along u.
    EXPECT_THAT(base.vertices, ElementsAre(mesh.vertices[0], mesh.vertices[9], mesh.vertices[17], mesh.vertices[8]));
}

TEST_F(Nurbs, ALoopAlongTheBorderTrimsNothing)
{
    const Outlines outlines{border};
    nurbs_data patch = make_square(8);
    zevTrimesh whole, trimmed;
    whole.tessellate_nurbs_adaptive(patch);
    patch.trim = outlines.trim();
    trimmed.tessellate_nurbs_adaptive(patch);
    EXPECT_EQ(values(trimmed.vertices), values(whole.vertices));
    EXPECT_EQ(values(trimmed.triangles), values(whole.triangles));
}

TEST_F(Nurbs, NoTriangleBridgesAHoleInADomainOfAnySize)
{
    for (const float size : {1, 6}) {
        // The hole runs clockwise, against the border. Loops and knots grow with `size` while the
        // surface stays the unit square, so the limits below hold for both sizes.
        const Outlines outlines({border, {{0.3f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.7f, 0.3f}}}, size);
        const float knots[] = {0, 0, size, size};
        zevTrimesh mesh;
        ASSERT_TRUE(mesh.tessellate_nurbs_adaptive(
            {2, 2, knots, 0, size, 2, 2, knots, 0, size, square_corners, {}, 32, 32, outlines.trim()}));
        for (int t = 0; t < mesh.number_of_triangles(); ++t) {
            // The hole reaches 0.2 from the centre; the missing 0.01 allows for a slightly uneven
            // rim.
            EXPECT_GT(max_component(abs(centroid(mesh, t) - zevVectorf(0.5f, 0.5f, 0))), 0.19f);
            EXPECT_LE(mesh.face_normal(t).z, 0);
        }
        EXPECT_NEAR(mesh.mesh_area(), 1 - 0.16, 0.02);
    }
}

TEST_F(Nurbs, ARationalLoopCutsOutADisc)
{
    const float s = std::sqrt(0.5f);
    // Each inner knot is doubled, which joins four quarter arcs of order 3 into one closed curve.
    const float knots[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, w[] = {1, s, 1, s, 1, s, 1, s, 1};
    std::vector<float> u = {1, 1, 0, -1, -1, -1, 0, 1, 1}, v = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    for (int i = 0; i < 9; ++i) {
        // Trim points are multiplied by their weights too, like the control points of a surface.
        u[i] = (0.5f + 0.4f * u[i]) * w[i];
        v[i] = (0.5f + 0.4f * v[i]) * w[i];
    }
    const int32_t one[] = {1}, order[] = {3}, count[] = {9};
    const float min[] = {0}, max[] = {4};
    nurbs_data patch = make_square(64);
    patch.trim = {one, order, knots, min, max, count, u, v, w};
    zevTrimesh mesh;
    ASSERT_TRUE(mesh.tessellate_trimmed_nurbs(patch));
    EXPECT_NEAR(mesh.mesh_area(), zevPI * 0.16f, 0.01f);
    // A cell is 1/64, about 0.016, wide. The slack of 0.002 is much less, so whole cells left
    // standing at the rim would fail.
    for (const zevVectorf& p : mesh.vertices)
        EXPECT_LT(std::hypot(p.x - 0.5f, p.y - 0.5f), 0.402f);
}

TEST_F(Nurbs, UnsoundDataAreRefused)
{
    static constexpr float decreasing[] = {0, 1, 0.5f, 1}, zero[] = {0};
    const Outlines outlines{border};
    const std::function<void(nurbs_data&)> damages[] = {
        [](nurbs_data& patch) { patch.nu = 3; },
        [](nurbs_data& patch) { patch.vorder = 0; },
        [](nurbs_data& patch) { patch.vknot = decreasing; },
        [](nurbs_data& patch) { patch.weights = zero; },
        [](nurbs_data& patch) { patch.umin = NAN; },
        [](nurbs_data& patch) { patch.control_points = patch.control_points.first(3); },
        [](nurbs_data& patch) { patch.usegments = 0; },
        [](nurbs_data& patch) { patch.usegments = patch.vsegments = INT32_MAX; },
        [](nurbs_data& patch) { patch.trim.knot = patch.trim.knot.first(15); },
        [](nurbs_data& patch) { patch.trim.order = patch.trim.order.first(3); },
    };
    for (const auto& damage : damages) {
        nurbs_data patch = make_square(2);
        patch.trim = outlines.trim();
        damage(patch);
        // A refused patch must leave the previous contents, the 12 triangles of the cube, in
        // place.
        zevTrimesh mesh = make_cube();
        EXPECT_FALSE(mesh.tessellate_nurbs_adaptive(patch)) << &damage - damages;
        EXPECT_EQ(mesh.number_of_triangles(), 12);
    }
    EXPECT_EQ(messages.errors().size(), std::size(damages));
}

} // namespace
