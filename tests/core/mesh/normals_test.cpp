/*
 * Computes vertex normals by several methods on small shapes whose right answers are known, and
 * checks where faces are smoothed together and where an edge stays sharp. Some methods split
 * vertices at a crease, while others keep the vertices and give the normals indices of their own;
 * normal_at reads both kinds. The last tests add degenerate triangles and unused vertices.
 */
#include "shapes.h"

namespace {

using Normals = MeshTest;

zevVectorf normal_at(const zevTrimesh& mesh, int t, int corner)
{
    return mesh.vnormals[mesh.normal_indices(t)[corner]];
}

void expect_flat_shading(const zevTrimesh& mesh)
{
    // Comes first because the loop follows the mesh's indices. On failure it leaves only this
    // function, and the calling test goes on.
    ASSERT_STREQ(mesh.find_defect(), nullptr);
    for (int t = 0; t < mesh.number_of_triangles(); ++t)
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_LT(length(normal_at(mesh, t, corner) - normalized(mesh.face_normal(t))), 1e-6f);
}

/// Two triangles on the edge from vertex 0 to 1: one that faces +z, and one of thrice the area that faces +y.
zevTrimesh make_fold()
{
    // Corners run clockwise as seen from the side that a triangle faces, so the cross product of
    // its edges in this order points backwards.
    return {.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}}, .triangles = {{0, 2, 1}, {0, 1, 3}}};
}

TEST_F(Normals, TheAngleDecidesWhetherACubeIsSplit)
{
    zevTrimesh sharp = make_cube(), smooth = make_cube();
    add_seams_everywhere(sharp);
    sharp.compute_vertex_normals(30);
    smooth.compute_vertex_normals(100);
    // The faces meet at 90 degrees. A limit of 30 gives each of the 8 corners one vertex for each
    // of its 3 faces; a limit of 100 keeps them shared.
    EXPECT_EQ(sharp.number_of_vertices(), 24);
    expect_flat_shading(sharp);
    EXPECT_TRUE(seams_are_intact(sharp));
    ASSERT_EQ(smooth.number_of_vertices(), 8);
    for (int v = 0; v < 8; ++v)
        EXPECT_GT(dot(smooth.vnormals[v], normalized(smooth.vertices[v])), 0.9f);
    EXPECT_THAT(messages.problems(), testing::IsEmpty());
}

TEST_F(Normals, FacesCountAlikeOrByArea)
{
    zevTrimesh alike = make_fold(), by_area = make_fold();
    alike.compute_vertex_normals();
    by_area.compute_vertex_normals_area_weighted();
    EXPECT_THAT(alike.vnormals[0], IsNear(0, std::sqrt(0.5f), std::sqrt(0.5f)));
    // The areas are 1.5 towards y and 0.5 towards z, so the sum is along (0, 3, 1), whose length
    // is the root of 10.
    EXPECT_THAT(by_area.vnormals[0], IsNear(0, std::sqrt(0.9f), std::sqrt(0.1f)));
}

TEST_F(Normals, CreasesAreIndexedWithoutSplittingVertices)
{
    zevTrimesh cube = make_cube(), grid = make_grid(3);
    cube.compute_vertex_normals_aw(0.5f);
    grid.compute_vertex_normals_aw(0.1f);
    EXPECT_EQ(cube.number_of_vertices(), 8);
    EXPECT_EQ(cube.number_of_normals(), 24);
    expect_flat_shading(cube);
    EXPECT_TRUE(grid.normal_idx.empty());
    expect_flat_shading(grid);
}

TEST_F(Normals, SmoothingGroupsJoinFacesThatShareABit)
{
    // Two faces are joined when the bitwise and of their groups is not zero: 1 & 3 is 1, but 1 & 2
    // is 0. Group 0 joins nothing, not even another 0.
    const std::tuple<uint32_t, uint32_t, bool> cases[] = {{1, 2, false}, {1, 3, true}, {0, 0, false}, {~0u, 4, true}};
    for (const auto& [first, second, is_smooth] : cases) {
        zevTrimesh mesh = make_fold();
        mesh.triangle_smoothing_group = {first, second};
        mesh.compute_vertex_normals_area_weighted();
        // Joined faces share one normal at each of the 4 vertices; separate ones have 2 * 3. With
        // groups, both faces count alike in spite of their areas.
        EXPECT_EQ(mesh.number_of_normals(), is_smooth ? 4 : 6);
        EXPECT_TRUE(mesh.triangle_smoothing_group.empty());
        if (is_smooth)
            EXPECT_THAT(normal_at(mesh, 1, 0), IsNear(0, std::sqrt(0.5f), std::sqrt(0.5f)));
        else
            expect_flat_shading(mesh);
    }
}

TEST_F(Normals, DegenerateTrianglesAndUnusedVerticesGetUnitNormalsAndSpoilNoOthers)
{
    const std::function<void(zevTrimesh&)> methods[] = {
        [](zevTrimesh& mesh) { mesh.compute_vertex_normals(30); },
        [](zevTrimesh& mesh) { mesh.compute_vertex_normals(); },
        [](zevTrimesh& mesh) { mesh.compute_vertex_normals_aw(0.5f); },
        [](zevTrimesh& mesh) {
            mesh.triangle_smoothing_group = {1, 1};
            mesh.compute_vertex_normals_for_smoothing_groups();
        },
    };
    for (const auto& method : methods) {
        // The first triangle's corners lie on one line, so it has no direction of its own, yet it
        // shares two vertices with the second, which faces +x.
        zevTrimesh mesh{.vertices = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 0}}, .triangles = {{0, 1, 3}, {0, 2, 1}}};
        mesh.vertices.resize(20);
        method(mesh);
        ASSERT_STREQ(mesh.find_defect(), nullptr);
        for (const zevVectorf& normal : mesh.vnormals)
            EXPECT_FLOAT_EQ(length(normal), 1);
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_THAT(normal_at(mesh, 1, corner), IsNear(1, 0, 0));
    }
}

TEST_F(Normals, RepairCollapsesDegenerateTrianglesAndRemovesIsolatedOnes)
{
    zevTrimesh mesh = make_octahedron();
    mesh.subdivide_loop();
    // Moves one end of an edge onto the other, which flattens the two triangles beside it. Of 8 *
    // 4 = 32 triangles 30 remain, and the separate one appended next must go too.
    mesh.vertices.edit()[mesh.triangles[0][0]] = mesh.position({0, 1});
    mesh.append(zevTrimesh{.vertices = {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, .triangles = {{0, 1, 2}}});
    mesh.compute_vertex_normals_area_weighted_and_fix();
    EXPECT_EQ(mesh.number_of_triangles(), 30);
    EXPECT_TRUE(is_closed(mesh));
    EXPECT_STREQ(mesh.find_defect(), nullptr);
}

} // namespace
