/*
 * Traces random and specially placed rays through triangle trees and compares the results with a
 * plain loop over the triangles or with known answers. The fixture holds one ray taken from its
 * scene, and make_ray copies it for each trace, because tracing writes the hit into the ray.
 * Further tests check the overlap with a box, a flat mesh far away, and the limits of depth and
 * size.
 */
#include "core/mesh/bsp/triangle_bsp.h"
#include "shapes.h"
#include "support/test_scene.h"

#include <random>

namespace {

class Bsp : public testing::Test {
protected:
    zevRay make_ray(const zevVector& origin, const zevVector& direction, zevRay_type type = zevRAY_PRIMARY) const
    {
        zevRay ray = *fresh_ray;
        ray.origin = origin;
        ray.direction = normalized(direction);
        ray.type = type;
        return ray;
    }

    // Must stay before fresh_ray, which is taken from it: members are made in this order and
    // destroyed in reverse, so the ray goes first.
    TestScene test{TestScene::Modules::None};
    zevScoped_ray fresh_ray = test.ray();
};

triangle_bsp make_tree(const zevTrimesh& mesh, int method, int max_depth = 18)
{
    triangle_bsp tree(max_depth, 4, method);
    tree.build(mesh);
    return tree;
}

/// The nearest triangle, or -1, found without the tree's own tests.
std::pair<int, double> brute_force(const zevTrimesh& mesh, const zevRay& ray)
{
    // A miss keeps zevHUGE, so comparing distances in the first test also requires that a tree
    // leaves ray.distance there when it finds nothing.
    std::pair<int, double> nearest{-1, zevHUGE};
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        const auto [p0, p1, p2] = mesh.positions(t);
        const zevVector a = zevVector(p0) - ray.origin, b = zevVector(p1) - ray.origin, c = zevVector(p2) - ray.origin;
        // Each product tells on which side of one edge the ray passes. Equal signs mean inside,
        // whichever way the triangle faces, and zero, on an edge, counts as a hit.
        const double ab = dot(cross(a, b), ray.direction), bc = dot(cross(b, c), ray.direction);
        if (ab * bc < 0)
            continue;
        // For corners (-1,-1,5), (1,-1,5), (0,1,5) and a ray from the origin along z, the products
        // are 2, 1 and 1 and the volume is 20, so the distance is 20 / 4 = 5.
        const double ca = dot(cross(c, a), ray.direction), distance = dot(cross(a, b), c) / (ab + bc + ca);
        if (ab * ca >= 0 && distance > 1e-5 && distance < nearest.second)
            nearest = {t, distance};
    }
    return nearest;
}

TEST_F(Bsp, EveryMethodAgreesWithBruteForceInFarFewerTests)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    const auto point = [&] { return zevVectorf{coordinate(random), coordinate(random), coordinate(random)}; };
    zevTrimesh mesh;
    for (int t = 0; t < 1000; ++t) {
        const zevVectorf center = point();
        // Gives 20 large triangles, which span much of the space, 500 small ones and 480 tiny
        // ones.
        const float size = t % 50 == 0 ? 1.5f : t % 2 ? 0.08f : 0.005f;
        mesh.vertices.append(std::array{center + point() * size, center + point() * size, center + point() * size});
        mesh.triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    const triangle_bsp trees[] = {make_tree(mesh, triangle_bsp::Middle), make_tree(mesh, triangle_bsp::SurfaceArea),
                                  mesh.build_bsp_tree(18, 4)};

    constexpr int ray_count = 100'000;
    int hits = 0, single_precision_misses = 0;
    size_t tests[3] = {};
    for (int i = 0; i < ray_count; ++i) {
        const zevVector origin = point() * 2;
        // Every tenth ray runs exactly along z, parallel to planes across x and y; the negative
        // zero has a reciprocal of minus infinity. The others aim at a point among the triangles.
        const zevRay fresh = make_ray(origin, i % 10 ? zevVector(point()) - origin : zevVector(-0.0, 0, -origin.z));
        const auto [triangle, distance] = brute_force(mesh, fresh);
        hits += triangle >= 0;
        for (int method = 0; method < 3; ++method) {
            zevRay ray = fresh, single = fresh, shadow = make_ray(origin, fresh.direction, zevRAY_SHADOW);
            ASSERT_EQ(trees[method].intersect(ray) ? ray.hit_triangle : -1, triangle) << i;
            ASSERT_NEAR(ray.distance, distance, 1e-8);
            ASSERT_EQ(trees[method].intersect(shadow), triangle >= 0);
            single_precision_misses += (trees[method].intersect_float(single) ? single.hit_triangle : -1) != triangle;
            tests[method] += ray.tests;
        }
    }
    EXPECT_GT(hits, ray_count / 2);
    EXPECT_LE(single_precision_misses, 15);
    // 100,000 rays times 1000 triangles / 20 allows each tree 5,000,000 tests, 50 per ray on
    // average.
    EXPECT_THAT(tests, testing::Each(testing::Lt(ray_count * mesh.triangles.size() / 20)));
}

TEST_F(Bsp, ALargeTriangleTouchesABoxOfWhichItCutsOffAnyCorner)
{
    const zevBox box{zevVector(-1), zevVector(1)};
    for (int corner = 0; corner < 8; ++corner) {
        for (const float reach : {2.9f, 3.1f}) {
            const zevVectorf c(box.corner(corner));
            const auto vertex = [&](float x, float y, float z) { return zevVectorf(x * c.x, y * c.y, z * c.z); };
            // The coordinates of each vertex add up to reach, as in far - 20 - 20, so the plane is
            // x + y + z = reach, mirrored towards the corner. The corner's own sum is 3: 2.9 cuts
            // it off and 3.1 misses the box, though the triangle's bounds enclose the box both
            // times.
            const float far = reach + 40;
            const zevTrimesh mesh{{vertex(far, -20, -20), vertex(-20, far, -20), vertex(-20, -20, far)}, {{0, 1, 2}}};
            EXPECT_EQ(make_tree(mesh, triangle_bsp::Middle).intersect_box(box, 0), reach < 3);
        }
    }
}

TEST_F(Bsp, AFlatMeshFarFromTheOriginIsHitAlsoAlongTheSplitPlanes)
{
    zevTrimesh mesh = make_grid(8);
    for (zevVectorf& vertex : mesh.vertices.edit())
        vertex.z = 5000;
    for (const int method : {triangle_bsp::Middle, triangle_bsp::SurfaceArea}) {
        const triangle_bsp tree = make_tree(mesh, method);
        for (const auto trace : {&triangle_bsp::intersect, &triangle_bsp::intersect_float}) {
            for (const double x : {0.31, 0.5}) {
                zevRay ray = make_ray({x, 0.7, 0}, {0, 0, 1});
                ASSERT_TRUE((tree.*trace)(ray));
                EXPECT_EQ(ray.distance, 5000);
                const auto [a, b, c] = mesh.positions(ray.hit_triangle);
                EXPECT_THAT(a + (b - a) * ray.hit_u + (c - a) * ray.hit_v, IsNear(x, 0.7f, 5000));

                // A ray that starts on the surface must not hit it again. Near 5000 neighbouring
                // floats are about 0.0005 apart, so rounding alone can put the start on the wrong
                // side.
                zevRay leaving = make_ray(ray.point_at(ray.distance), {0, 1, -1});
                EXPECT_FALSE((tree.*trace)(leaving));
            }
        }
    }
}

TEST_F(Bsp, DepthLimitsAndEmptyMeshes)
{
    const zevTrimesh cube = make_cube(), empty;
    // Three nodes are one split, which even a limit of -1 leaves in place.
    for (const int depth : {-1, 0, 1, 2})
        EXPECT_EQ(make_tree(cube, triangle_bsp::Middle, depth).node_count(), 3);

    zevRay ray = make_ray({0, 0, -1}, {0, 0, 1});
    EXPECT_FALSE(make_tree(empty, triangle_bsp::SurfaceArea, 61).intersect(ray));
    EXPECT_TRUE(test.messages.saw("Maximum depth of the bsp tree is 60\n"));
}

} // namespace
