/*
 * Shoots rays at meshes, spheres and moving objects and checks the hits against an answer got
 * another way: a BSP tree and a loop over all triangles, a formula, or a second ray close by. Two
 * tests run over tables of placements and sizes; the others load one scene each. Rays and meshes
 * come from fixed seeds, and a scene must be loaded before its objects are looked up or its rays
 * shot.
 */
#include "core/mesh/bsp/triangle_bsp.h"
#include "core/raytrace/rays/scattering.h"
#include "modules/geometry/geometry_test.h"

using testing::IsEmpty;

namespace {

// The triangles share no vertices, so no two are joined by an edge. Every tenth has offsets of up
// to 1 on each axis instead of 0.2, which mixes a few large triangles with many small ones.
zevTrimesh triangle_soup(int count)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    const auto point = [&] { return zevVectorf{coordinate(random), coordinate(random), coordinate(random)}; };

    zevTrimesh mesh;
    for (int t = 0; t < count; ++t) {
        const zevVectorf centre = point();
        for (int corner = 0; corner < 3; ++corner)
            mesh.vertices.push_back(centre + point() * (t % 10 == 0 ? 1.0f : 0.2f));
        mesh.triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    return mesh;
}

/// A crumpled sheet of cells of two triangles that share an edge, mostly one after the other and with their corners in
/// every order, as tracers like them; some cells have lost a triangle.
zevTrimesh crumpled_sheet(int cells)
{
    std::mt19937 random(2);
    std::uniform_real_distribution<float> height(-0.3f, 0.3f);
    zevTrimesh mesh;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            mesh.vertices.push_back({2.0f * column / cells - 1, 2.0f * row / cells - 1, height(random)});

    // Turning the corners in a cycle keeps the side that the triangle faces: (a, b, d) by 1 is (b,
    // d, a). The two turns used below go through all nine combinations in nine cells.
    const auto rotated = [](zevTriangle t, int by) { return zevTriangle{t[by % 3], t[(by + 1) % 3], t[(by + 2) % 3]}; };
    for (int cell = 0; cell < cells * cells; ++cell) {
        // Corners a and b lie on the cell's lower row, d above a and c above b. With 12 cells a
        // row has 13 vertices, so cell 13 (row 1, column 1) has a = 14, b = 15, c = 28 and d = 27.
        const int a = cell / cells * (cells + 1) + cell % cells, b = a + 1, c = b + cells + 1, d = c - 1;
        const bool other_diagonal = cell % 2;
        zevTriangle first = other_diagonal ? zevTriangle{a, b, d} : zevTriangle{a, b, c};
        zevTriangle second = other_diagonal ? zevTriangle{b, c, d} : zevTriangle{a, c, d};
        if (cell % 5 == 0)
            std::swap(first, second);
        mesh.triangles.push_back(rotated(first, cell % 3));
        if (cell % 11 != 0)
            mesh.triangles.push_back(rotated(second, cell / 3 % 3));
    }
    return mesh;
}

struct Placement {
    const char* name;
    const char* before; ///< the text around the geometry statement
    const char* after;
    bool accelerated = true;
};

/// A placement, and whether the mesh's triangles pair up.
class GeometryPlaced : public Geometry, public testing::WithParamInterface<std::tuple<Placement, bool>> {};

// Rays are made in the mesh's own space, where the tree and the loop answer, and then taken to the
// world for the scene's answer. `aim` normalizes the transformed direction, so under a scale the
// distances of the two spaces differ; positions are compared instead.
TEST_P(GeometryPlaced, AgreesWithTheBspTreeAndWithBruteForce)
{
    const auto& [placement, paired] = GetParam();
    const zevTrimesh mesh = paired ? crumpled_sheet(12) : triangle_soup(200);
    load(placement.before + geometry_of(mesh) + placement.after, placement.accelerated);
    const zevObject& tested = object("Tested");
    const zevMatrix to_world = (tested.instanced() ? *tested.instanced() : tested).world_matrix();
    const zevMatrix to_object = to_world.inverse();
    const triangle_bsp bsp = mesh.build_bsp_tree(20, 4);

    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const zevVector origin = random_direction() * 3, direction = normalized(random_direction() - origin);
        const zevScoped_ray by_tree = test.ray(), by_force = test.ray();
        for (zevRay* ray : {&*by_tree, &*by_force}) {
            ray->origin = origin;
            ray->direction = direction;
        }
        const bool expected = bsp.intersect(*by_tree);
        for (int t = 0; t < mesh.number_of_triangles(); ++t)
            bsp.intersect_triangle(*by_force, t);

        const Found found = shoot(to_world.transform_pos(origin), to_world.transform_dir(direction));
        // "Other" shows the same mesh 100 units away, and a ray that misses "Tested" may go on to
        // meet it. A hit counts only if its object has the tested matrix.
        ASSERT_EQ(found.object && found.object->world_matrix() == to_world, expected) << i;
        if (!expected)
            continue;
        ++hits;
        ASSERT_EQ(by_tree->distance, by_force->distance);
        ASSERT_THAT(to_object.transform_pos(found.position), IsNear(by_force->point_at(by_force->distance), 1e-3));
        // A normal goes from mesh to world by the inverse matrix, which keeps it at right angles
        // to its face under a scale such as 1 2 3, but not at length 1. It is not turned towards
        // the ray: a sheet hit from behind reports the same side.
        const zevVector outside = to_object.transform_normal(zevVector(mesh.face_normal(by_force->hit_triangle)));
        ASSERT_THAT(found.normal, IsNear(normalized(outside), 1e-5));
        ASSERT_EQ(found.instance, tested.instanced() ? &tested : nullptr);
    }
    // Without this the test would also pass if every ray missed.
    EXPECT_GT(hits, 500);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

const Placement placements[] = {
    {"Plain", R"(object "Tested" { material "Red" )", "}"},
    {"WithoutAccelerator", R"(object "Tested" { material "Red" )", "rotate 10 20 30 translate 1 2 3 }", false},
    {"Transformed", R"(group "G" { object "Tested" { material "Red" )",
     "scale 1 2 3 rotate 10 20 30 } translate 5 0 0 }"},
    {"Mirrored", R"(object "Tested" { material "Red" )", "scale -1 1 1 }"},
    {"InAcceleratedGroup", R"(group "G" { object "Tested" { material "Red" )", R"(} accel "auto" rotate 0 30 0 })"},
    {"Instanced", R"(#define object "Target" { material "Red" )",
     R"(rotate 0 40 0 } object "Other" { instance "Target" translate 100 0 0 }
        group "G" { object "Tested" { instance "Target" scale 2 -1 1 } translate 0 1 0 })"},
};

INSTANTIATE_TEST_SUITE_P(, GeometryPlaced, testing::Combine(testing::ValuesIn(placements), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "Paired" : "");
                         });

struct Size {
    const char* name;
    float size, distance;
    bool in_vertices; ///< as opposed to in a transform
    bool instanced = false;
};

class GeometrySized : public Geometry, public testing::WithParamInterface<Size> {};

/// The solid is convex, so a ray that leaves it outwards must find nothing, and one that leaves inwards its far side.
TEST_P(GeometrySized, RaysNeitherMeetTheirOwnSurfaceNorLeak)
{
    const auto [name, size, distance, in_vertices, instanced] = GetParam();
    zevMatrix turn, place;
    turn.rotate_deg(17, 29, 41);
    place.scale(size);
    place.translate(distance, distance / 2, -distance);

    // The faces of a tetrahedron stay flat however the corners are rounded, and meet at sharp angles.
    zevTrimesh mesh;
    mesh.vertices = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    mesh.triangles = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    // Floats near 10000 lie about 0.001 apart, so corners moved there are rounded by up to half of
    // that. With a transform instead, the mesh keeps its corners near the origin.
    for (zevVectorf& vertex : mesh.vertices.edit())
        vertex = (in_vertices ? turn * place : turn).transform_pos(vertex);
    const zevMatrix to_world = in_vertices ? zevMatrix() : place;
    const std::string transform = in_vertices ? "" : place.get_transform();
    // Object "C" shares the mesh at a scale of zero, which is a matrix without an inverse; the
    // hits on "B" must come out right beside it.
    load(instanced
             ? "#define object \"A\" { material \"Red\" " + geometry_of(mesh) + "} object \"B\" { instance \"A\" " +
                   transform + "} object \"C\" { instance \"A\" scale 0 0 0 }"
             : "object \"A\" { material \"Red\" " + geometry_of(mesh) + transform + "}");

    const zevVector centre = place.translation();
    std::uniform_real_distribution<double> share;
    // The second corner is 1 to 3 places after the first, so never the same one, and 24 values of
    // i go through all twelve ordered pairs. With i = 10 the first is 5 % 4 = 1 and the second (5
    // + 1 + 1) % 4 = 3.
    for (int i = 0; i < 20000; ++i) {
        // Every other ray aims at an edge, some at a corner.
        const zevVector on_edge =
            mix(zevVector(mesh.vertices[i / 2 % 4]), zevVector(mesh.vertices[(i / 2 + 1 + i / 8 % 3) % 4]),
                i % 50 ? share(random) : 0);
        const zevScoped_ray ray = test.ray();
        ASSERT_TRUE(aim(*ray, centre, i % 2 ? random_direction() : to_world.transform_pos(on_edge) - centre)) << i;

        // Some graze the face. From the very edge such a ray passes the next face nearer than floats can tell.
        zevVector direction = random_direction();
        // A thousandth of the part along the normal is left, so the ray keeps its side of the
        // face: -0.5 becomes -0.0005 and must still hit.
        if (i % 4 == 1)
            direction = normalized(direction - ray->hit_norm * (0.999 * dot(direction, ray->hit_norm)));
        const zevScattered_ray child(*ray, zevRAY_REFLECTED, direction);
        ASSERT_EQ(child->intersect(), dot(direction, ray->hit_norm) < 0) << i;
        if (child->object) {
            ASSERT_NE(child->hit_triangle, ray->hit_triangle) << i;
        }
    }
}

const Size sizes[] = {
    {"Tiny", 0.01f, 0, true},
    {"Huge", 10000, 0, true},
    {"FarInItsVertices", 1, 10000, true},
    {"TinyAndFarByTransform", 0.01f, 10000, false},
    {"InstancedAndFar", 3, 10000, false, true},
};

INSTANTIATE_TEST_SUITE_P(, GeometrySized, testing::ValuesIn(sizes), [](const auto& row) { return row.param.name; });

TEST_F(Geometry, TextureCoordinatesAndNormalsChangeAsTheirDifferentialsSay)
{
    // The uv indices begin at 1, so the pair (9, 9) belongs to no corner, and the normal indices
    // run backwards: the first corner has the normal (-1, -1, 1).
    load(R"(object "Bent" { material "Red" translate -3 0 0 scale 1 2 1
              geometry "triangles" { "vertices" [-1 -1 0, -1 1 0, 1 1 0], "triangles" [0, 1, 2],
                "uvs" [9, 9, 0, 0, 0.5, 1, 2, 1], "uv_indices" [1, 2, 3],
                "normals" [1 0 2, 0 1 1, -1 -1 1], "normal_indices" [2, 1, 0] } }
            object "Egg" { material "Red" geometry "sphere" scale 1 2 1.5 rotate 70 0 0 translate 3 0 0 })");

    for (const zevVector& origin : {zevVector(-3.3, 0.4, 10), zevVector(3.3, 0.4, 10)}) {
        constexpr float step = 1e-2f;
        const zevScoped_ray ray = test.ray(), beside = test.ray();
        ASSERT_TRUE(aim(*ray, origin, {0, 0, -1}) && aim(*beside, origin + zevVector(step, step, 0), {0, 0, -1}));
        // The differential in x is the whole offset between the two rays, 0.01 along both axes, so
        // derivatives by x can be held against plain differences between the two hits.
        ray->dorigin_dx = {step, step, 0};
        ray->dorigin_dy = ray->ddir_dx = ray->ddir_dy = {};
        ray->set(zevRay::HasDifferentials);

        // The differentials are transferred along the shading normal, which on a mesh differs from the face's.
        const zevVector shading_normal = std::exchange(ray->shading_normal, ray->hit_norm);
        zevTex_area area, area_beside;
        ASSERT_TRUE(zev_texture_and_deriv_eval(*ray, area) && zev_texture_vectors_eval(*ray, area));
        ASSERT_TRUE(zev_texture_eval(*beside, area_beside));
        ray->object->info(&*ray, zevOBJ_NORMAL_DIFFERENTIALS, &*ray);

        const zevVector2f change = area_beside.uv - area.uv;
        const zevVector turn = beside->shading_normal - shading_normal;
        EXPECT_LT(length(area.duv_dx - change), 0.03 * length(change));
        EXPECT_THAT(area.dp_du * change.x + area.dp_dv * change.y, IsNear(beside->hit_pos - ray->hit_pos, 0.05 * step));
        EXPECT_THAT(ray->dnormal_dx, IsNear(turn, 0.03 * length(turn)));
    }
}

TEST_F(Geometry, SpheresAreExactFromBothSides)
{
    load(R"(object "Ball" { material "Red" geometry "sphere" scale 2 2 2 translate 1 0 0 })");
    for (int i = 0; i < 1000; ++i) {
        const zevVector outward = random_direction(), direction = random_direction();
        const zevScoped_ray ray = test.ray();
        ASSERT_TRUE(aim(*ray, zevVector(1, 0, 0) + outward * 50, -outward));
        ASSERT_THAT(ray->hit_pos, IsNear(zevVector(1, 0, 0) + outward * 2, 1e-9));

        // From a point on a sphere of radius 2, a chord along a unit direction has the length -2 *
        // 2 * dot(direction, outward): straight inwards gives 4, the diameter, and an outward
        // direction meets nothing.
        const zevScattered_ray child(*ray, zevRAY_REFRACTED, direction);
        ASSERT_EQ(child->intersect(), dot(direction, outward) < 0);
        if (child->object) {
            ASSERT_NEAR(child->distance, -4 * dot(direction, outward), 1e-5);
        }
    }

    zevTrimesh outline;
    ASSERT_TRUE(object("Ball").info(nullptr, zevOBJ_MESH, &outline));
    // This is the area for radius 1, so the outline comes in the object's own space, without the
    // scale of 2. The origin is its middle there, so a face looks outwards if its normal agrees
    // with a corner's position.
    EXPECT_NEAR(outline.mesh_area(), 4 * zevPI, 0.05);
    for (int t = 0; t < outline.number_of_triangles(); ++t)
        ASSERT_GT(dot(outline.face_normal(t), outline.positions(t)[0]), 0);
}

TEST_F(Geometry, RoundedEdgesTurnTheNormalHalfWayAtTheEdge)
{
    load("object \"Cube\" { material \"Red\" scale 2 2 2 " + geometry_of(cube_mesh()) + "}");
    EXPECT_THAT(look_down_at(1.99, 0).shading_normal, IsNear(zevVector(0, 0, 1), 1e-9));

    // The neighbouring face's share falls from 1 at the edge to 0 at the radius of 0.2, counted in
    // the world, where the cube reaches 2. At x = 1.9 it is 1 - 0.1 / 0.2 = 0.5, hence (0.5, 0,
    // 1); x = 1.79 is 0.21 away and keeps the face's normal.
    zevRounded_edges rounding{0.2f, 30};
    ASSERT_TRUE(object("Cube").info(nullptr, zevOBJ_SET_ROUNDED_EDGES, &rounding));
    EXPECT_THAT(look_down_at(1.79, 0).shading_normal, IsNear(zevVector(0, 0, 1), 1e-9));
    EXPECT_THAT(look_down_at(1.9, 0).shading_normal, IsNear(normalized(zevVector(0.5, 0, 1)), 1e-3));
    EXPECT_THAT(look_down_at(0, -1.9999).shading_normal, IsNear(normalized(zevVector(0, -1, 1)), 1e-2));
    EXPECT_THAT(look_down_at(1.999, 1.999).shading_normal, IsNear(normalized(zevVector(1, 1, 1)), 1e-2));

    // The cube's faces meet at 90 degrees, above the earlier limit of 30 but below this one, so
    // its edges stay sharp.
    rounding.angle = 100;
    object("Cube").info(nullptr, zevOBJ_SET_ROUNDED_EDGES, &rounding);
    EXPECT_THAT(look_down_at(1.99, 0).shading_normal, IsNear(zevVector(0, 0, 1), 1e-9));
}

TEST_F(Geometry, RoundedEdgesFillInnerCorners)
{
    load(R"(object "Corner" { material "Red" geometry "triangles" { "rounded_edge_radius" 0.2,
              "vertices" [-1 -1 0, -1 1 0, 1 1 0, 1 -1 0, 1 1 1, 1 -1 1], "triangles" [0,1,2, 2,3,0, 3,2,4, 4,5,3] } })");
    // The wall at x = 1 makes the normal lean away from it, by a half at 0.1 from the corner. The
    // border at x = -1 has no neighbouring face, so the normal stays upright there.
    EXPECT_THAT(look_down_at(0.9, 0).shading_normal, IsNear(normalized(zevVector(-0.5, 0, 1)), 1e-3));
    EXPECT_THAT(look_down_at(-0.99, 0).shading_normal, IsNear(zevVector(0, 0, 1), 1e-9));
}

TEST_F(Geometry, MovingObjectsAreWhereTheSampleTimePutsThem)
{
    load("options { motion on } group \"G\" { translate 0 10 0 object \"Card\" { material \"Red\" scale 0.5 0.5 1 " +
         square_geometry + R"( motion { translate 4 0 0 } }
           object "Ball" { material "Blue" geometry "sphere" translate 0 5 0
                           motion 0.5 { translate 4 0 0 } motion 1 { translate 4 4 0 } } })");
    zevThread_data& thread = *test.ray()->thread;
    // The card is 1 wide and moves 4 along x from time 0 to 1, so at 0.5 it covers 1.5 to 2.5: 2.4
    // hits and 2.6 misses. The ball moves in two stretches; at 0.75 it is half way from y = 15 to
    // 19, so with radius 1 it covers 16 to 18: 17.9 hits and 15 misses.
    const struct {
        float time;
        double x, y;
        const char* material;
    } cases[] = {{0, 0, 10, "Red"},        {0.5f, 0, 10, nullptr},   {0.5f, 2.4, 10, "Red"},
                 {0.5f, 2.6, 10, nullptr}, {1, 4, 10, "Red"},        {0, 0, 15, "Blue"},
                 {0.5f, 4, 15, "Blue"},    {0.75f, 4, 17.9, "Blue"}, {0.75f, 4, 15, nullptr}};
    for (const auto& [time, x, y, material] : cases) {
        thread.time = time;
        // Cleared for each case, since a ray must set it even where it finds nothing.
        thread.time_dependent = false;
        const Found found = look_down_at(x, y);
        EXPECT_EQ(found.material, material ? test.material(material) : nullptr) << time << ' ' << x << ' ' << y;
        EXPECT_TRUE(thread.time_dependent);
        if (found.object) {
            EXPECT_THAT(found.position, IsNear(zevVector(x, y, 10 - found.distance), 1e-4));
        }
    }
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

} // namespace
