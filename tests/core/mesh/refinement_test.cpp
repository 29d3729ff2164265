/*
 * Checks the ways to refine a mesh: Loop subdivision, splitting by size on screen and by
 * displacement, exact surfaces, and the edge mesh. Small shapes and settings are chosen so that
 * results can be worked out by hand: seen_at fixes the size of a unit in pixels, step_at puts a
 * sharp jump in the displacement, and make_needle has just two edges worth splitting. Larger
 * shapes are tested for what must survive refinement, such as closedness, area, orientation and
 * texture seams.
 */
#include "core/mesh/nurbs/nurbs_data.h"
#include "core/mesh/refinement/edge_mesh.h"
#include "core/mesh/refinement/tessellation.h"
#include "core/scene/camera.h"
#include "core/scene/shading/shader.h"
#include "shapes.h"
#include "support/test_scene.h"

namespace {

using testing::IsEmpty;
using Refinement = MeshTest;

/// Seen from so far that a unit length is this many pixels everywhere.
zevTessellation seen_at(float pixels_per_unit)
{
    // A pixel covers pixel_size times the distance: for 5 pixels per unit that is 2e-5 * 1e4 = 0.2
    // units. At this distance the depth of the small shapes hardly matters.
    return {.eye = {0, 0, 1e4}, .pixel_size = 1e-4f / pixels_per_unit};
}

/// Raises the surface by 1 beyond x = `edge`, and by a little before.
zevDisplacement step_at(float edge)
{
    // Captures `edge` by value, because the function is called after step_at has returned.
    return [=](const zevVectorf& point, const zevVectorf& normal, zevVector2f) {
        return point + normal * (point.x > edge ? 1.0f : 0.1f);
    };
}

/// With edges of length 1, 1 and next to nothing.
zevTrimesh make_needle()
{
    return {.vertices = {{0, 0, 0}, {1, 0.01f, 0}, {1, 0, 0}}, .triangles = {{0, 1, 2}}};
}

class UnitSphere : public zevUV_geometry {
    // Takes u and v as x and y on the upper half; outside the unit disc the root would be of a
    // negative number.
    zevVectorf point(zevVector2f uv) const override { return {uv.x, uv.y, std::sqrt(1 - dot(uv, uv))}; }
};

/// A shader that raises a surface by its v coordinate.
struct RampShader {
    struct Code : zevShader_base {
        void shade(void* result, zevRay& ray) const override
        {
            zev_result<zevVector>(result) = ray.hit_pos + ray.hit_norm * ray.hit_v;
        }
    };

    // Keep this order: callers are handed only the header's address, and nothing here links it to
    // `code`.
    zevShader header{.state_word = zevShader::Ready};
    Code code;
};

TEST_F(Refinement, LoopSubdivisionOfAnOctahedron)
{
    zevTrimesh by_level = make_octahedron(), by_size = make_octahedron();
    by_level.subdivide_loop();
    zevTessellation settings = seen_at(100);
    settings.loop = true;
    // The call returns the number of triangles added: 8 become 32. With `loop` set, that is a
    // single round although 4 are allowed.
    EXPECT_EQ(by_size.tessellate2(settings, 4), 24);

    for (const zevTrimesh* mesh : {&by_level, &by_size}) {
        ASSERT_EQ(mesh->number_of_vertices(), 18);
        EXPECT_EQ(mesh->number_of_triangles(), 32);
        EXPECT_TRUE(is_closed(*mesh));
        // An old vertex keeps 33/64 of its position, as its four neighbours cancel out. A new one
        // is 3/8 of the sum of two perpendicular unit vectors, whose length is the root of 2,
        // while the two opposite corners cancel.
        for (int v = 0; v < 18; ++v)
            EXPECT_FLOAT_EQ(length(mesh->vertices[v]), v < 6 ? 33.0f / 64 : std::sqrt(2.0f) * 3 / 8);
        EXPECT_GT(dot(mesh->face_normal(0), centroid(*mesh, 0)), 0);
    }
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Refinement, LoopSubdivisionAtBordersAndSeams)
{
    zevTrimesh triangle{.vertices = {{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, .triangles = {{0, 1, 2}}};
    triangle.subdivide_loop();
    EXPECT_EQ(triangle.triangles[0], (zevTriangle{3, 4, 5}));
    // A border edge has one opposite corner, which counts twice: 3/8 * (8, 0) + 2/8 * (0, 8) = (3,
    // 2). The corner at the origin has two neighbours with a joint weight of 39/64, hence 39/64 *
    // (4, 4).
    EXPECT_THAT(triangle.vertices[3], IsNear(3, 2, 0));
    EXPECT_THAT(triangle.vertices[0], IsNear(39.0f / 16, 39.0f / 16, 0));

    zevTrimesh cube = make_cube();
    add_seams_everywhere(cube);
    cube.subdivide_loop();
    ASSERT_STREQ(cube.find_defect(), nullptr);
    // The four children of triangle t stand at 4t to 4t + 3. Their u stays within 1 of 10t;
    // smoothing across a seam would mix in the tens of another triangle.
    for (int t = 0; t < 48; ++t) {
        EXPECT_EQ(cube.material(t), t / 4);
        for (const int entry : cube.uv_indices(t))
            EXPECT_NEAR(cube.uv(entry).x, 10 * cube.material(t), 1);
    }
}

TEST_F(Refinement, AFlippedTriangleDoesNotChangeTheSubdividedShape)
{
    zevTrimesh sound = make_octahedron(), flipped = make_octahedron();
    std::swap(flipped.triangles.edit()[3][0], flipped.triangles.edit()[3][1]);
    sound.subdivide_loop();
    flipped.subdivide_loop();
    // The flipped triangle may change the numbering of the new vertices, so only the set of
    // positions is compared.
    EXPECT_THAT(values(flipped.vertices), testing::UnorderedElementsAreArray(values(sound.vertices)));
    EXPECT_FLOAT_EQ(flipped.mesh_area(), sound.mesh_area());
    EXPECT_TRUE(messages.saw("Probably flipped orientation?"));
}

TEST_F(Refinement, EdgesAreSplitByTheirSizeAndByTheDisplacement)
{
    // An edge of 10 pixels is split for its size alone, one of 5 only if the step falls inside it:
    // step_at(9) raises the whole needle alike. At 1.9 pixels not even a step counts. Splitting
    // both long edges adds 2 triangles.
    const std::tuple<float, zevDisplacement, int> cases[] = {
        {10, nullptr, 2},   {10, step_at(9), 2},   {5, nullptr, 0},
        {5, step_at(9), 0}, {5, step_at(0.4f), 2}, {1.9f, step_at(0.4f), 0},
    };
    for (const auto& [pixels, displacement, added] : cases) {
        zevTrimesh mesh = make_needle();
        zevTessellation settings = seen_at(pixels);
        settings.displacement = displacement;
        EXPECT_EQ(mesh.tessellate2(settings, 4), added) << pixels;
    }
}

TEST_F(Refinement, AnAdaptiveSplitSlidesTowardsTheStep)
{
    // Each iteration halves the interval that holds the step at 0.8: 0.5, 0.75, 0.875, 0.8125.
    // Vertices 3 and 4 lie on the two long edges and must move alike.
    for (const auto& [iterations, x] : {std::pair(1, 0.5f), {2, 0.75f}, {4, 0.8125f}}) {
        zevTrimesh mesh = make_needle();
        add_seams_everywhere(mesh);
        zevTessellation settings = seen_at(5);
        settings.displacement = step_at(0.8f);
        mesh.tessellate2(settings, iterations);
        EXPECT_FLOAT_EQ(mesh.vertices[3].x, x);
        EXPECT_FLOAT_EQ(mesh.vertices[4].x, x);
        EXPECT_TRUE(seams_are_intact(mesh));
    }
}

TEST_F(Refinement, ADisplacedSolidStaysClosedAndIsFinerNearTheEye)
{
    zevTrimesh mesh = make_octahedron();
    add_seams_everywhere(mesh);
    mesh.tessellate({.eye = {0, 0, 1.5f},
                     .pixel_size = 0.01f,
                     .passes = 8,
                     .displacement = [](const zevVectorf& point, const zevVectorf&, zevVector2f) {
                         return normalized(point) * (point.x > 0.3f ? 3.0f : 2.0f);
                     }});
    ASSERT_STREQ(mesh.find_defect(), nullptr);
    EXPECT_TRUE(is_closed(mesh));
    EXPECT_EQ(mesh.vnormals.size(), mesh.vertices.size());
    for (const zevVectorf& vertex : mesh.vertices)
        ASSERT_NEAR(std::abs(length(vertex) - 2.5f), 0.5f, 1e-5f);
    const auto near = std::ranges::count_if(mesh.vertices, [](const zevVectorf& p) { return p.z > 0; });
    EXPECT_GT(near, 0.6 * mesh.number_of_vertices());
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Refinement, NewVerticesLieOnTheExactSurface)
{
    const UnitSphere sphere;
    zevTessellation settings = seen_at(40);
    settings.geometry = &sphere;
    // Brings the unit sphere to the size of the patch: uv (0, 0.6) gives (0, 0.6, 0.8), twice
    // which is the second vertex. Without it, new vertices would lie at radius 1.
    settings.matrix.scale(2);
    const zevTrimesh patch{.vertices = {{0, 0, 2}, {0, 1.2f, 1.6f}, {1.2f, 0, 1.6f}},
                           .triangles = {{0, 1, 2}},
                           .uv_tex = {0, 0, 0, 0.6f, 0.6f, 0},
                           .uv_stride = 2};

    zevTrimesh in_passes = patch.view();
    in_passes.tessellate(settings);
    zevEdge_mesh on_edges(patch, settings);
    on_edges.refine_for_view();
    for (const zevTrimesh& mesh : {in_passes.view(), on_edges.to_trimesh()}) {
        EXPECT_GT(mesh.number_of_vertices(), 40);
        for (const zevVectorf& vertex : mesh.vertices)
            EXPECT_FLOAT_EQ(length(vertex), 2);
    }
}

TEST_F(Refinement, TheSceneGivesTheLimitsAndAShaderDisplacesAPatch)
{
    TestScene test(TestScene::Modules::None);
    const zevScoped_ray ray = test.ray();
    zevScene& scene = test.scene();
    zev_camera_add(scene, new zevCamera{.fov = {10, 50, 5, 5}}, false);
    scene.options.width = 500;
    scene.options.geometry_feature_size = 12;
    RampShader ramp;
    const zevTessellation settings = zevTessellation::for_scene_of(*ray, &ramp.header);
    EXPECT_FLOAT_EQ(settings.pixel_size, 1.0f / 500);
    EXPECT_EQ(settings.split_length, 12);
    // Halfway up in v, the shader moves the point by half its normal.
    EXPECT_THAT(settings.displacement({1, 2, 3}, {0, 0, 1}, {0, 0.5f}), IsNear(1, 2, 3.5f));

    // A triangle as a patch: its first row of vertices coincides, and is welded.
    const float knots[] = {0, 0, 1, 1};
    const zevVector points[] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    zevTrimesh mesh;
    ASSERT_TRUE(
        mesh.tessellate_nurbs_adaptive({2, 2, knots, 0, 1, 2, 2, knots, 0, 1, points, {}, 4, 4}, &*ray, &ramp.header));
    ASSERT_STREQ(mesh.find_defect(), nullptr);
    // The 5 by 5 vertices lose 4 when the first row becomes one. The patch faces -z and v equals
    // y, so the ramp gives z = -y and tilts the normals by 45 degrees.
    ASSERT_EQ(mesh.number_of_vertices(), 21);
    for (int v = 0; v < 21; ++v) {
        EXPECT_FLOAT_EQ(mesh.vertices[v].z, -mesh.vertices[v].y);
        EXPECT_THAT(mesh.vnormals[v], IsNear(0, -std::sqrt(0.5f), -std::sqrt(0.5f)));
    }
}

TEST_F(Refinement, TheEdgeMeshClosesItsCracks)
{
    zevEdge_mesh uniform(make_cube(), {}), adaptive(make_cube(), {});
    uniform.split_uniformly(2);
    // The point lies just outside the corner (1, 1, 1), so refinement gathers there and
    // neighbouring triangles differ in depth. The plain conversion to a mesh has to join them
    // without gaps.
    adaptive.refine({1.05f, 1.05f, 1.05f}, std::cos(0.3f));
    EXPECT_EQ(uniform.to_trimesh().number_of_triangles(), 12 * 16);

    const zevTrimesh mesh = adaptive.to_trimesh();
    EXPECT_TRUE(is_closed(mesh));
    // Splitting flat sides must not change the area of 6 * 4.
    EXPECT_FLOAT_EQ(mesh.mesh_area(), 24);
    float smallest = 1, largest = 0;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        EXPECT_GT(dot(mesh.face_normal(t), centroid(mesh, t)), 0);
        smallest = std::min(smallest, mesh.triangle_area(t));
        largest = std::max(largest, mesh.triangle_area(t));
    }
    // A triangle of the cube has area 2, so this needs one smaller than 0.04.
    EXPECT_GT(largest, 50 * smallest);
}

} // namespace
