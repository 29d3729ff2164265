/*
 * Checks point sampling on surfaces: the nearest-point tree, even and random sampling, steps along
 * the surface and the relaxation that spreads samples out. A sample is a position with the
 * triangle it lies on, and the two must agree after each operation; expect_on_their_triangles
 * tests that, while least_distance measures the spread. Both pass over samples that were marked as
 * removed.
 */
#include "core/mesh/files/points.h"

#include "core/mesh/points/point_kdtree.h"
#include "shapes.h"

#include <random>

namespace {

using Points = MeshTest;

float least_distance(std::span<const point_sample> samples)
{
    // Compares all pairs, which is fine for a few hundred samples. With fewer than two left the
    // result stays zevHUGE.
    float least = zevHUGE;
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (samples[i].triangle >= 0 && samples[j].triangle >= 0)
                least = std::min(least, length(samples[i].position - samples[j].position));
    return least;
}

void expect_on_their_triangles(zevTrimesh& mesh, std::span<const point_sample> samples)
{
    mesh.compute_triangle_normals();
    for (const auto& [position, t] : samples) {
        if (t == point_sample::removed)
            continue;
        float u, v;
        ASSERT_TRUE(mesh.compute_uv(position, t, u, v));
        // Rebuilding the point from u and v gives a place in the plane of the triangle, so a
        // sample that floats above it shows up as a distance.
        const auto [a, b, c] = mesh.positions(t);
        ASSERT_LT(length(a + (b - a) * u + (c - a) * v - position), 1e-4f);
    }
}

TEST_F(Points, TheKdTreeAgreesWithBruteForce)
{
    std::mt19937 random(4);
    std::uniform_real_distribution<float> unit;
    for (const size_t count : {2, 3, 7, 12, 1000}) {
        std::vector<zevVectorf> points;
        // Far more points than the 10 announced here are stored in the largest case, so the tree
        // has to grow.
        point_kdtree tree(10);
        while (points.size() < count)
            tree.store(points.emplace_back(unit(random), unit(random), unit(random) / 10));
        tree.balance();
        for (int query = 0; query < 100; ++query) {
            const zevVectorf position{unit(random), unit(random), 0};
            std::vector<float> expected, actual;
            for (const zevVectorf& point : points)
                expected.push_back(length_squared(point - position));
            std::ranges::sort(expected);
            // Trees with 2, 3 or 7 points hold fewer than the 9 asked for, and must return them
            // all.
            expected.resize(std::min<size_t>(count, 9));

            std::array<point_kdtree::Found, 9> room;
            for (const point_kdtree::Found& found : tree.locate_nearest(position, room))
                actual.push_back(length_squared(points[found.index] - position));
            std::ranges::sort(actual);
            // Exact equality works since both lists compute the distances with the same
            // expression; sorting removes the order of the search.
            ASSERT_EQ(actual, expected);
        }
    }
}

TEST_F(Points, ATriangleGetsAPointForEachDiscThatItHolds)
{
    const zevTrimesh triangle{.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}, .triangles = {{0, 1, 2}}};
    for (const auto& [discs, count] : {std::pair(5.5f, 5), {0.2f, 1}}) {
        zevPoints cloud;
        // The triangle has area 1 and a disc of this radius covers 1 / discs. Room for 5.5 discs
        // gives 5 points, and room for 0.2 still gives one.
        triangle.make_point_sampling(std::sqrt(1 / (discs * zevPI)), cloud);
        ASSERT_EQ(cloud.number_of_points(), count);
        EXPECT_THAT(cloud.areas, testing::Each(1.0f / count));
        const float s = std::sqrt(1.0f / (count + 1));
        EXPECT_THAT(cloud.points[0], IsNear(2 * (1 - s), s / 2, 0));
    }
}

TEST_F(Points, RandomSamplesFollowTheArea)
{
    zevTrimesh box = make_cube();
    box.scale_geometry(1, 1, 2);
    std::vector<point_sample> samples(4000);
    EXPECT_FLOAT_EQ(box.point_sample_mesh(samples), 40);
    // The box measures 2 by 2 by 4, an area of 40, so 4000 samples make 100 per unit. A count
    // within 1 of its share is far stricter than independent draws would allow.
    for (int t = 0; t < 12; ++t)
        EXPECT_NEAR(std::ranges::count(samples, t, &point_sample::triangle), 100 * box.triangle_area(t), 1);
    expect_on_their_triangles(box, samples);
}

TEST_F(Points, AStepBendsOverEdgesAndKeepsItsLength)
{
    zevTrimesh cube = make_cube();
    cube.build_neighbor_array();
    cube.compute_triangle_normals();
    point_sample sample{{0.5f, 0.2f, -1}, 0};
    // The 3 units are used up as 0.5 to the edge at x = 1, 2 up the side and 0.5 back over the
    // top, which ends at x = 0.5.
    cube.point_move(sample, {3, 0, 0});
    EXPECT_THAT(sample.position, IsNear(0.5f, 0.2f, 1));
    expect_on_their_triangles(cube, {&sample, 1});
}

TEST_F(Points, RelaxationSpreadsTheSamplesOverTheSurface)
{
    zevTrimesh ball = make_octahedron();
    ball.subdivide_loop();
    ball.subdivide_loop();
    std::vector<point_sample> samples(600);
    const float spacing = std::sqrt(ball.point_sample_mesh(samples) / samples.size());
    // Random samples nearly touch somewhere, so the spread below must come from the relaxation.
    EXPECT_LT(least_distance(samples), 0.1f * spacing);

    ball.point_sample_mesh_uniform(samples);
    EXPECT_GT(least_distance(samples), 0.6f * spacing);
    // Relaxation may drop samples, but fewer than 2% of the 600.
    EXPECT_LT(std::ranges::count(samples, point_sample::removed, &point_sample::triangle), 12);
    expect_on_their_triangles(ball, samples);
    EXPECT_THAT(messages.problems(), testing::IsEmpty());
}

} // namespace
