/*
 * Checks the mesh container itself: who owns its arrays, how attributes stay in step with the
 * triangles, and what it reports about broken data. An array can adopt a block, borrow one or
 * share one through a view, and the tests compare pointers and contents to see when a copy is
 * made. find_defect() judges meshes after a change and is itself tested with one damage at a time.
 * The polygon tests check the order, number and area of the triangles that come out.
 */
#include "core/mesh/polygons.h"
#include "shapes.h"

#include <cstdint>
#include <cstring>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Trimesh = MeshTest;

TEST_F(Trimesh, ArraysAdoptBlocksWithoutCopyingAndPadThem)
{
    const zevVectorf points[] = {{1, 2, 3}, {4, 5, 6}};
    zev_memory_debug(true);
    void* block = std::memcpy(zev_malloc(sizeof points), points, sizeof points);
    // The array owns the block from here, and clear() gives it back while memory debugging is
    // still on.
    auto array = zevMesh_array<zevVectorf>::adopt(block, 2);
    EXPECT_EQ(array.edit().data(), block);

    // Without the padding this read would hit the guard page.
    array.pad();
    // Four floats from the second point on reach 4 bytes past the 24 bytes of data; the padding
    // supplies them as 0.
    float last[4];
    std::memcpy(last, &array[1], sizeof last);
    EXPECT_THAT(last, ElementsAre(4, 5, 6, 0));
    array.clear();
    zev_memory_debug(false);
}

TEST_F(Trimesh, ChangingAViewLeavesTheLenderAlone)
{
    zevTrimesh cube = make_cube();
    add_seams_everywhere(cube);
    cube.compute_vertex_normals_aw(0.5f);
    // A deep copy: a view would share the arrays under test and could agree with them even after
    // damage.
    const zevTrimesh before = cube.clone();
    const std::function<void(zevTrimesh&)> changes[] = {
        [](zevTrimesh& mesh) { mesh.scale_geometry(2, 3, 4); },
        [](zevTrimesh& mesh) { mesh.flip_triangle_orientation(); },
        [](zevTrimesh& mesh) { mesh.flip_normals(); },
        [](zevTrimesh& mesh) { mesh.delete_material(3); },
        [](zevTrimesh& mesh) { mesh.explode_vertices(); },
        [](zevTrimesh& mesh) { mesh.subdivide_loop(); },
        [](zevTrimesh& mesh) { mesh.compute_vertex_normals(30); },
        [&](zevTrimesh& mesh) { mesh.append(cube); },
    };
    for (const auto& change : changes) {
        zevTrimesh view = cube.view();
        // The view starts on the lender's own memory, so a change has to copy before it writes.
        // The last change even appends the lender to its own view.
        EXPECT_EQ(view.vertices.data(), cube.vertices.data());
        change(view);
        EXPECT_STREQ(view.find_defect(), nullptr);
    }
    EXPECT_EQ(values(cube.vertices), values(before.vertices));
    EXPECT_EQ(values(cube.triangles), values(before.triangles));
    EXPECT_EQ(values(cube.vnormals), values(before.vnormals));
    EXPECT_EQ(values(cube.normal_idx), values(before.normal_idx));
    EXPECT_TRUE(seams_are_intact(before));
}

TEST_F(Trimesh, AppendingJoinsIndexedAndPlainAttributes)
{
    zevTrimesh split = make_cube(), indexed = make_cube();
    // Split at its sharp edges, this cube has 24 vertices with a normal each; the other keeps 8
    // vertices and reaches its normals through indices. The order split, indexed, split covers
    // both the switch to indices and plain data that arrives after it.
    split.compute_vertex_normals(30);
    indexed.compute_vertex_normals_aw(0.5f);

    zevTrimesh mesh;
    for (const zevTrimesh* part : {&split, &indexed, &split})
        ASSERT_TRUE(mesh.append(*part));
    ASSERT_STREQ(mesh.find_defect(), nullptr);
    EXPECT_EQ(mesh.number_of_vertices(), 24 + 8 + 24);
    // Both cubes must carry plain face normals, and t % 12 finds the triangle within its part.
    for (int t = 0; t < 36; ++t)
        for (const int normal : mesh.normal_indices(t))
            EXPECT_EQ(mesh.vnormals[normal], normalized(indexed.face_normal(t % 12)));

    // A cube without normals is refused, and none of its triangles is added.
    EXPECT_FALSE(mesh.append(make_cube()));
    EXPECT_EQ(mesh.number_of_triangles(), 36);
    EXPECT_THAT(messages.warnings(), ElementsAre(EndsWith("CLONE\n"), EndsWith("when only one mesh has normals\n")));
}

TEST_F(Trimesh, DeletingAMaterialMovesAllDataOfTheLastTriangles)
{
    zevTrimesh mesh = make_cube();
    add_seams_everywhere(mesh);
    // Triangles 2 and 11 now share a material. The hole at 2 has to be filled by triangle 10,
    // since 11 goes as well. The other materials keep their numbers.
    mesh.triangle_mat.edit()[11] = 2;
    mesh.build_neighbor_array();
    mesh.delete_material(2);
    EXPECT_THAT(mesh.triangle_mat, ElementsAre(0, 1, 10, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(seams_are_intact(mesh));
    // Neighbors name triangles by position, and the move has changed the positions.
    EXPECT_TRUE(mesh.neighbors.empty());
}

TEST_F(Trimesh, FindsWhatWouldMakeOperationsReadOutOfBounds)
{
    const std::function<void(zevTrimesh&)> damages[] = {
        [](zevTrimesh& mesh) { mesh.triangles.edit()[5][1] = 8; },
        [](zevTrimesh& mesh) { mesh.triangles.edit()[11][2] = INT32_MIN; },
        [](zevTrimesh& mesh) { mesh.uv_idx.edit()[0][0] = -1; },
        [](zevTrimesh& mesh) { mesh.vertices.edit()[7].y = NAN; },
        [](zevTrimesh& mesh) { mesh.vnormals.resize(7); },
        [](zevTrimesh& mesh) { mesh.normal_idx.resize(12); },
        [](zevTrimesh& mesh) { mesh.uv_idx.clear(); },
        [](zevTrimesh& mesh) { mesh.uv_stride = 0; },
        [](zevTrimesh& mesh) { mesh.triangle_mat.resize(11); },
    };
    for (const auto& damage : damages) {
        zevTrimesh mesh = make_cube();
        add_seams_everywhere(mesh);
        ASSERT_STREQ(mesh.find_defect(), nullptr);
        damage(mesh);
        // The printed number is the position of the damage in the list.
        EXPECT_STRNE(mesh.find_defect(), nullptr) << &damage - damages;
    }
}

TEST_F(Trimesh, ListsItselfAsObj)
{
    zevTrimesh mesh = make_grid(1);
    // Groups follow the order of the triangles, not of the materials. Material 1 has no name and
    // becomes mat1.
    mesh.triangle_mat = {1, 0};
    mesh.material_names = {"steel"};
    mesh.vnormals = {{0, 0, 1}};
    // The new entries are 0, and OBJ counts from 1, so each corner ends in 1. The gap between the
    // slashes is the place of the absent texture coordinate.
    mesh.normal_idx.resize(2);
    mesh.print_obj();
    const std::vector<std::string> lines = messages.texts(MessageRecorder::Kind::Note);
    EXPECT_THAT(std::span(lines).last(5), ElementsAre("vn 0.000000 0.000000 1.000000\n", "g mat1\n",
                                                      "f 1//1 4//1 2//1\n", "g steel\n", "f 1//1 3//1 4//1\n"));
}

TEST_F(Trimesh, ConvexPolygonsBecomeFans)
{
    const zevTrimesh cube = make_cube();
    zevTrimesh mesh;
    // Corner counts come first, then the indices end to end: 0 1 2 3 and 3 2 4. A polygon of n
    // corners makes n - 2 triangles round its first corner.
    ASSERT_TRUE(mesh.tessellate_convex_polygons(std::array{4, 3}, std::array{0, 1, 2, 3, 3, 2, 4}, cube.vertices));
    EXPECT_THAT(mesh.triangles, ElementsAre(zevTriangle{0, 1, 2}, zevTriangle{0, 2, 3}, zevTriangle{3, 2, 4}));
    // The three cube vertices that neither polygon uses are left out.
    EXPECT_EQ(mesh.number_of_vertices(), 5);
    // Four corners are announced but three given; below, index 8 lies beyond the cube's vertices.
    EXPECT_FALSE(mesh.tessellate_convex_polygons(std::array{4}, std::array{0, 1, 2}, cube.vertices));
    EXPECT_FALSE(mesh.tessellate_convex_polygons(std::array{3}, std::array{0, 1, 8}, cube.vertices));
}

TEST_F(Trimesh, ConcavePolygonsAreCoveredExactlyFromAnyFirstCorner)
{
    // Three teeth with two notches between them, and a corner at (0, 2, 0) in the middle of a
    // straight side.
    std::vector<zevVectorf> comb = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 4, 3},
                                    {0, 3, 1}, {0, 2, 3}, {0, 1, 1}, {0, 0, 3}};
    for (size_t start = 0; start < comb.size(); ++start) {
        std::ranges::rotate(comb, comb.begin() + 1);
        // The mesh borrows the corners, so it has to be gone before the next turn rotates them.
        const zevTrimesh mesh{zevMesh_array<zevVectorf>::borrow(comb), triangulate_concave(comb)};
        EXPECT_EQ(mesh.number_of_triangles(), 6);
        // The outline encloses 8. Triangles that overlap or reach across a notch would add up to
        // more.
        EXPECT_FLOAT_EQ(mesh.mesh_area(), 8);
    }
    EXPECT_THAT(messages.problems(), ElementsAre());
}

} // namespace
