/*
 * Builds scenes as text, reads and sets them up through one TestScene, and probes them with single
 * rays. Meshes are made in memory and written into that text, so a test can compare what a ray
 * finds with the mesh it came from. A test calls `load` first, may then edit an object and call
 * `update`, and shoots last; `shoot` hands back what the ray found as plain values.
 */
#pragma once

#include "core/mesh/trimesh.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

#include <random>

// A distance equal to the tolerance still passes. The point is converted to zevVector first, so
// float vectors can be compared too.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return length(zevVector(arg) - expected) <= tolerance;
}

/// The cube from -1 to 1.
inline zevTrimesh cube_mesh()
{
    zevTrimesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.vertices.push_back(zevBoxf{zevVectorf(-1), zevVectorf(1)}.corner(corner));
    mesh.triangles = {{0, 1, 2}, {1, 3, 2}, {4, 6, 5}, {5, 6, 7}, {0, 4, 1}, {1, 4, 5},
                      {2, 3, 6}, {3, 7, 6}, {0, 2, 4}, {2, 6, 4}, {1, 5, 3}, {3, 5, 7}};
    return mesh;
}

// Nine decimals after the first digit make ten significant ones, and nine are enough for a float
// to be read back unchanged. `more` goes inside the braces, after the triangles.
inline std::string geometry_of(const zevTrimesh& mesh, const std::string& more = {})
{
    std::string vertices, triangles;
    for (const zevVectorf& v : mesh.vertices)
        vertices += zev_format("%s%.9e %.9e %.9e", vertices.empty() ? "" : ", ", v.x, v.y, v.z);
    for (const zevTriangle& t : mesh.triangles)
        triangles += zev_format("%s%d, %d, %d", triangles.empty() ? "" : ", ", t[0], t[1], t[2]);
    return "geometry \"triangles\" { \"vertices\" [" + vertices + "], \"triangles\" [" + triangles + "]" + more +
           " }\n";
}

/// From -1 to 1 in the plane z = 0, facing +z, with texture coordinates from 0 to 1.
inline const std::string square_geometry = R"(geometry "triangles" {
    "vertices" [-1 -1 0, -1 1 0, 1 1 0, 1 -1 0], "triangles" [0, 1, 2, 2, 3, 0], "uvs" [0, 0, 0, 1, 1, 1, 1, 0] })";

class Geometry : public testing::Test {
protected:
    /// What a ray found.
    struct Found {
        zevObject* object = nullptr;
        zevObject* instance = nullptr;
        zevMaterial* material = nullptr;
        double distance = 0;
        zevVector position{}, normal{}, shading_normal{};
    };

    /// The materials "Red" and "Blue" are defined. A text that is not `readable` must fail its reading.
    void load(const std::string& text, bool accelerated = true, bool readable = true)
    {
        ASSERT_EQ(test.load(R"(#define material "Red" { surface "zev_constant" { "color" 1 0 0 } }
                               #define material "Blue" { surface "zev_constant" { "color" 0 0 1 } }
                            )" +
                            text + (accelerated ? "\naccel \"auto2\"\n" : "\n")),
                  readable)
            << testing::PrintToString(test.messages.problems());
        ASSERT_TRUE(test.set_up());
    }

    void update() { ASSERT_TRUE(test.facade().setup(zevINIT_UPDATE_OBJECTS)); }

    static bool aim(zevRay& ray, const zevVector& origin, const zevVector& direction)
    {
        ray.origin = origin;
        ray.direction = normalized(direction);
        ray.distance = zevHUGE;
        return ray.intersect();
    }

    // A miss gives a Found of null pointers, so callers can test `object`. The values are copied
    // out because the ray ends with this call.
    Found shoot(const zevVector& origin, const zevVector& direction)
    {
        const zevScoped_ray ray = test.ray();
        if (!aim(*ray, origin, direction))
            return {};
        return {ray->object,  ray->instance, ray->material,      ray->distance,
                ray->hit_pos, ray->hit_norm, ray->shading_normal};
    }

    Found look_down_at(double x, double y) { return shoot({x, y, 10}, {0, 0, -1}); }

    zevObject& object(const char* name)
    {
        return *const_cast<zevObject*>(static_cast<const zevObject*>(test.api().find_object(name)));
    }

    // Three independent normal values favour no direction, so the results spread evenly over the
    // sphere.
    zevVector random_direction()
    {
        std::normal_distribution<double> normal;
        return normalized(zevVector{normal(random), normal(random), normal(random)});
    }

    TestScene test;
    // The seed is fixed and gtest makes a new fixture for each test, so a test repeats its
    // directions; an added draw shifts those after it.
    std::mt19937 random{7};
};
