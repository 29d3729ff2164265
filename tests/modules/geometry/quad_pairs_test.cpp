#include "modules/geometry/embree/quad_pairs.h"

#include <gmock/gmock.h>

namespace {

using geometry::QuadPairs;

zevVectorf point_on_triangle(const zevTrimesh& mesh, const geometry::Hit& hit)
{
    const auto [a, b, c] = mesh.positions(hit.triangle);
    return a + (b - a) * hit.u + (c - a) * hit.v;
}

/// Where the tracer puts a hit at (u, v) on a quad: on (v0, v1, v3), or on (v2, v3, v1) with both weights mirrored.
zevVectorf point_on_quad(const zevTrimesh& mesh, const QuadPairs::Quad& quad, float u, float v)
{
    const auto at = [&](int corner) { return mesh.vertices[quad[corner]]; };
    if (u + v <= 1)
        return at(0) + (at(1) - at(0)) * u + (at(3) - at(0)) * v;
    return at(2) + (at(3) - at(2)) * (1 - u) + (at(1) - at(2)) * (1 - v);
}

TEST(QuadPairs, PairNeighboursInEveryCornerOrderAndLeadHitsBackToTheirTriangles)
{
    // Two triangles that share the edge from 1 to 2, in each order of their corners, then one alone.
    zevTrimesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0.2f}, {0, 1, -0.1f}, {1.2f, 1.1f, 0.3f}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
    const zevTriangle first{0, 1, 2}, second{2, 1, 3};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            mesh.triangles.push_back({first[a], first[(a + 1) % 3], first[(a + 2) % 3]});
            mesh.triangles.push_back({second[b], second[(b + 1) % 3], second[(b + 2) % 3]});
        }
    mesh.triangles.push_back({4, 5, 6});

    const std::unique_ptr<const QuadPairs> pairs = QuadPairs::of(mesh);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->quads().size(), 10u);
    for (unsigned quad = 0; quad < 10; ++quad)
        for (const auto& [u, v] : {std::pair{0.1f, 0.2f}, {0.7f, 0.05f}, {0.6f, 0.9f}, {0.95f, 0.3f}, {0.5f, 0.5f}}) {
            const geometry::Hit hit = pairs->triangle_hit(quad, 2.5, u, v);
            const int expected = quad < 9 ? int(2 * quad) + (u + v > 1) : 18;
            ASSERT_EQ(hit.triangle, expected) << quad << " " << u << " " << v;
            EXPECT_EQ(hit.distance, 2.5);
            EXPECT_GE(hit.u, -1e-6f);
            EXPECT_GE(hit.v, -1e-6f);
            EXPECT_LE(hit.u + hit.v, 1 + 1e-6f);
            const zevVectorf expected_point = point_on_quad(mesh, pairs->quads()[quad], u, v);
            EXPECT_LT(length(point_on_triangle(mesh, hit) - expected_point), 1e-6f) << quad << " " << u << " " << v;
        }

    // A lone triangle keeps its own weights exactly.
    const geometry::Hit alone = pairs->triangle_hit(9, 1, 0.25f, 0.5f);
    EXPECT_EQ(alone.triangle, 18);
    EXPECT_EQ(alone.u, 0.25f);
    EXPECT_EQ(alone.v, 0.5f);
}

TEST(QuadPairs, LeaveTrianglesThatDifferInMaterialOrRarelyPairAsTheyAre)
{
    zevTrimesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.triangles = {{0, 1, 2}, {2, 1, 3}};
    EXPECT_TRUE(QuadPairs::of(mesh));

    mesh.triangle_mat = {0, 1};
    EXPECT_FALSE(QuadPairs::of(mesh));

    // Neighbours that are not next to each other in the list, and a triangle given twice the other way round.
    mesh.triangle_mat = {};
    mesh.triangles = {{0, 1, 2}, {0, 2, 1}, {2, 1, 3}};
    EXPECT_FALSE(QuadPairs::of(mesh));
    EXPECT_FALSE(QuadPairs::of(zevTrimesh()));
}

} // namespace
