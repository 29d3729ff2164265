/*
 * Checks the operations that walk or change the connectivity of a triangle mesh: neighbor lookup,
 * welding, exploding, edge flips, edge removal and subdivision. The tests build a shape, run an
 * operation on it and hold the result against a count known from geometry, a slow reference or a
 * freshly built neighbor array. unwelded() supplies input for welding, and add_seams_everywhere()
 * with seams_are_intact() shows whether data still belongs to its triangle afterwards. Tests that
 * ask for neighbors or flip edges build the neighbor array first.
 */
#include "core/mesh/refinement/tessellation.h"
#include "shapes.h"

#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Topology = MeshTest;

/// Each triangle with vertices of its own.
zevTrimesh unwelded(const zevTrimesh& mesh)
{
    zevTrimesh soup;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        // positions(t) adds three vertices, so triangle t owns 3t to 3t + 2; triangle 2 gets 6, 7
        // and 8.
        soup.vertices.append(mesh.positions(t));
        soup.triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    return soup;
}

// Rebuilds the neighbors on a view, so the mesh keeps the array that its operation left behind and
// the two can be compared.
void expect_current_neighbors(const zevTrimesh& mesh)
{
    zevTrimesh fresh = mesh.view();
    fresh.build_neighbor_array();
    EXPECT_TRUE(values(mesh.neighbors) == values(fresh.neighbors));
}

TEST_F(Topology, AnEdgeOfThreeTrianglesLeadsToTheLastOther)
{
    // Edge 0-1 belongs to all three triangles. A corner {t, c} stands for the edge from corner c
    // to the next one.
    zevTrimesh mesh{.vertices = zevMesh_array<zevVectorf>(5), .triangles = {{0, 1, 2}, {3, 1, 0}, {0, 1, 4}}};
    mesh.build_neighbor_array();
    // The answer is the corner at the far end of the edge: {0, 0} starts at vertex 0, and corner 1
    // of triangle 2 is vertex 1.
    EXPECT_TRUE(mesh.neighbor({0, 0}) == zevCorner(2, 1));
    EXPECT_TRUE(mesh.neighbor({1, 1}) == zevCorner(2, 0));
    EXPECT_TRUE(mesh.neighbor({2, 0}) == zevCorner(1, 1));
    EXPECT_TRUE(mesh.opposite({0, 0}) == zevCorner(2, 0));
    // Edge 1-2 occurs in triangle 0 alone.
    EXPECT_FALSE(mesh.neighbor({0, 1}));
}

TEST_F(Topology, WalksGoRoundInnerVerticesAndBothWaysAtBorders)
{
    zevTrimesh mesh = make_grid(2);
    const std::vector<zevVertex_closure> closures = mesh.find_closed_vertices();
    EXPECT_EQ(closures[4], zevVertex_closure::Closed);
    EXPECT_EQ(std::ranges::count(closures, zevVertex_closure::Open), 8);

    std::array<zevCorner, 10> fan;
    // This corner is the middle vertex 4, which six triangles surround. The next one lies on the
    // border, where a walk in one direction can end before it has met all three triangles.
    EXPECT_EQ(mesh.locate_triangle_vertex_neighbors({0, 1}, fan), 6);
    EXPECT_EQ(mesh.locate_triangle_vertex_neighbors({3, 0}, fan), 3);

    std::array<int32_t, 10> ring;
    bool seen = false;
    const int count = mesh.locate_neighbor_vertices({0, 1}, ring, seen);
    EXPECT_THAT(std::span(ring).first(count), testing::UnorderedElementsAre(0, 1, 3, 5, 7, 8));
    EXPECT_FALSE(seen);
    mesh.locate_neighbor_vertices({1, 2}, ring, seen);
    EXPECT_TRUE(seen);
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Topology, WeldingAgreesWithComparingAllPairs)
{
    constexpr float eps = 0.04f;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit;
    // These two corners pin the extent to 0..1, so eight slices along x are simply x * 8.
    zevTrimesh mesh{.vertices = {{0, 0, 0}, {1, 1, 1}}};
    for (int i = 0; i < 4000; ++i)
        mesh.vertices.push_back({unit(random), unit(random), unit(random)});

    // x = 1 would give slice 8, hence the clamp to 7. Vertices at 0.124 and 0.126 fall into slices
    // 0 and 1 and stay apart, although they are closer than eps.
    const auto slice = [&](int v) { return std::min(int(mesh.vertices[v].x * 8), 7); };
    std::vector<int> merged_into(mesh.vertices.size(), -1);
    std::vector<zevVectorf> expected;
    // Slow reference: a vertex that no earlier one has claimed opens a cluster and claims the
    // later vertices near it. A later cluster may claim a vertex again, so the last claim counts,
    // and it is final once the loop reaches that vertex.
    for (int q = 0; q < mesh.number_of_vertices(); ++q) {
        if (merged_into[q] >= 0) {
            // The cluster keeps its place in the order but takes the position of its last member.
            expected[merged_into[q]] = mesh.vertices[q];
            continue;
        }
        for (int r = q + 1; r < mesh.number_of_vertices(); ++r)
            if (slice(r) == slice(q) && max_component(abs(mesh.vertices[r] - mesh.vertices[q])) < eps)
                merged_into[r] = int(expected.size());
        expected.push_back(mesh.vertices[q]);
    }
    mesh.remove_duplicate_vertices(8, eps);
    // More than a thousand of the 4002 vertices must have merged, or the comparison would prove
    // little.
    EXPECT_LT(expected.size(), 3000u);
    EXPECT_EQ(values(mesh.vertices), expected);
}

TEST_F(Topology, WeldingDropsCollapsedTrianglesWithTheirData)
{
    // Vertices 0 and 1 coincide, so welding collapses this triangle. (1, 1, 1) is also a corner of
    // the cube and stays in use there, while (9, 9, 9) is left without a triangle.
    zevTrimesh mesh{.vertices = {{1, 1, 1}, {1, 1, 1}, {9, 9, 9}}, .triangles = {{0, 1, 2}}};
    mesh.append(unwelded(make_cube()));
    add_seams_everywhere(mesh);
    mesh.remove_duplicate_vertices(1, 1e-5f);
    mesh.remove_unconnected_vertices();
    EXPECT_EQ(mesh.number_of_vertices(), 8);
    EXPECT_EQ(mesh.number_of_triangles(), 12);
    EXPECT_TRUE(is_closed(mesh));
    EXPECT_TRUE(seams_are_intact(mesh));
}

// Quadratic methods would run into the time limit here.
TEST_F(Topology, FlatMeshesAndTipsOfConesTakeNoLonger)
{
    zevTrimesh sheet = unwelded(make_grid(400));
    // Swapping x and z gives the flat sheet one common x, so slices along x cannot separate its
    // 960,000 vertices.
    for (zevVectorf& p : sheet.vertices.edit())
        std::swap(p.x, p.z);
    sheet.remove_duplicate_vertices(10000, 1e-5f);
    EXPECT_EQ(sheet.number_of_vertices(), 401 * 401);

    constexpr int count = 400'000;
    // 400,000 triangles meet in vertex 0; the modulo lets the last one close the ring at vertex 1.
    zevTrimesh cone{.vertices = {{0, 0, 1e4}}};
    for (int i = 0; i < count; ++i) {
        cone.vertices.push_back(zevVectorf(std::cos(2 * zevPI * i / count), std::sin(2 * zevPI * i / count), 0) * 1e4);
        cone.triangles.push_back({0, 1 + (i + 1) % count, 1 + i});
    }
    cone.subdivide_loop();
    // By symmetry the tip belongs on the axis; 0.1 is a hundred-thousandth of the radius.
    EXPECT_LT(std::hypot(cone.vertices[0].x, cone.vertices[0].y), 0.1f);
}

TEST_F(Topology, ExplodingMakesAVertexOfEachCombination)
{
    zevTrimesh mesh = make_cube();
    for (const zevVectorf& p : mesh.vertices)
        mesh.vcolors.push_back({p.x, p.y, p.z});
    // The two triangles of a face share a normal: 4 and 5 both use normal 2, which is pushed when
    // t is 4.
    for (int t = 0; t < 12; ++t) {
        if (t % 2 == 0)
            mesh.vnormals.push_back(normalized(mesh.face_normal(t)));
        mesh.normal_idx.push_back({t / 2, t / 2, t / 2});
    }
    zevTrimesh textured = mesh.clone();
    add_seams_everywhere(textured);

    mesh.explode_vertices();
    textured.explode_vertices();
    // Eight corners with three face normals each make 24. With seams no two triangles share a
    // corner, which makes 12 * 3 = 36 below.
    ASSERT_EQ(mesh.number_of_vertices(), 24);
    EXPECT_FLOAT_EQ(mesh.mesh_area(), 24);
    for (int v = 0; v < 24; ++v) {
        // The cube reaches from -1 to 1, so a vertex paired with the normal of one of its own
        // faces gives exactly 1.
        EXPECT_EQ(dot(mesh.vnormals[v], mesh.vertices[v]), 1);
        EXPECT_EQ(mesh.vcolors[v].g, mesh.vertices[v].y);
    }
    EXPECT_EQ(textured.number_of_vertices(), 36);
    EXPECT_TRUE(textured.uv_idx.empty() && textured.normal_idx.empty() && seams_are_intact(textured));
}

TEST_F(Topology, FlipsKeepTheMeshClosedAndItsNeighborsCurrent)
{
    zevTrimesh mesh = make_cube();
    mesh.build_neighbor_array();
    // The diagonal 0-3 of the quad is replaced by 1-2, and the neighbor array has to be corrected
    // along with the triangles.
    mesh.edge_flip({0, 2});
    EXPECT_THAT(std::span(mesh.triangles).first(2), ElementsAre(zevTriangle{1, 3, 2}, zevTriangle{1, 2, 0}));
    EXPECT_TRUE(is_closed(mesh));
    expect_current_neighbors(mesh);
    mesh.check();
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Topology, FixingEdgesChoosesTheSmallerDiagonalExceptAtSeams)
{
    // In the flat square both diagonals give the same area. In a unit square with corner 0 raised
    // by 2, the diagonal 0-3 gives sqrt(5) = 2.24 and 1-2 gives 2, so the edge flips unless a seam
    // runs along it.
    for (const auto& [height, has_seam, is_flipped] :
         {std::tuple(0, false, false), {2, false, true}, {2, true, false}}) {
        zevTrimesh mesh = make_grid(1);
        mesh.vertices.edit()[0].z = height;
        if (has_seam)
            add_seams_everywhere(mesh);
        const float area = mesh.mesh_area();
        mesh.build_neighbor_array();
        mesh.fix_edges();
        EXPECT_EQ(mesh.mesh_area() < area, is_flipped);
        EXPECT_EQ(mesh.triangles[0] != make_grid(1).triangles[0], is_flipped);
    }
}

TEST_F(Topology, RemovingShortEdgesKeepsSolidsClosedAndBordersInPlace)
{
    zevTrimesh ball = make_octahedron();
    for (int level = 0; level < 4; ++level)
        ball.subdivide_loop();
    // Four subdivisions have made 8 * 4^4 = 2048 triangles. Their materials must shrink with them,
    // or find_defect() reports the sizes.
    ball.triangle_mat.resize(ball.triangles.size());
    ball.remove_long_edges(0.1f);
    EXPECT_LT(ball.number_of_triangles(), 1000);
    EXPECT_STREQ(ball.find_defect(), nullptr);
    EXPECT_TRUE(is_closed(ball));

    zevTrimesh sheet = make_grid(10);
    sheet.remove_long_edges(0.11f);
    // The sum of the area vectors depends on the border alone, so it changes when the border
    // moves, wherever the inner vertices go.
    zevVectorf signed_area{};
    for (int t = 0; t < sheet.number_of_triangles(); ++t)
        signed_area += sheet.face_normal(t) / 2;
    EXPECT_LT(sheet.number_of_triangles(), 150);
    EXPECT_THAT(signed_area, IsNear(0, 0, 1));
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Topology, TangledMeshesComeOutOfEveryOperationWithValidIndices)
{
    const std::function<void(zevTrimesh&)> operations[] = {
        [](zevTrimesh& mesh) { mesh.subdivide_loop(); },
        [](zevTrimesh& mesh) { mesh.remove_long_edges(3); },
        [](zevTrimesh& mesh) { mesh.compute_vertex_normals_area_weighted_and_fix(); },
        [](zevTrimesh& mesh) { mesh.remove_duplicate_vertices(3, 1.5f); },
        [](zevTrimesh& mesh) {
            mesh.tessellate(
                {.eye = {0, 0, -9}, .pixel_size = 0.02f, .passes = 2, .displacement = [](auto p, auto n, auto) {
                     return p + n * p.x;
                 }});
        },
    };
    std::mt19937 random(2);
    for (int round = 0; round < 1500; ++round) {
        const auto below = [&](int limit) { return int(random() % limit); };
        zevTrimesh mesh;
        // Eight vertices on 18 lattice points often coincide, and the random triangles may repeat
        // a vertex or share an edge many times over.
        for (int v = 0; v < 8; ++v)
            mesh.vertices.push_back(zevVectorf(below(3), below(3), below(2)));
        for (int t = 4 + below(20); t > 0; --t)
            mesh.triangles.push_back({below(8), below(8), below(8)});
        add_seams_everywhere(mesh);
        // Each of the five operations gets 300 meshes. The seed is fixed, so the printed round is
        // enough to find a failing mesh again.
        operations[round % std::size(operations)](mesh);
        ASSERT_STREQ(mesh.find_defect(), nullptr) << round;
    }
}

} // namespace
