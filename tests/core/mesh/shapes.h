#pragma once

#include "core/mesh/trimesh.h"
#include "support/message_recorder.h"

#include <gmock/gmock.h>

#include <map>

/// Keeps the core's allocator and messages up for a test.
class MeshTest : public testing::Test {
protected:
    MessageRecorder messages;
};

/// From -1 to 1, with 8 shared vertices, facing outwards. Triangles 2i and 2i + 1 form a side.
inline zevTrimesh make_cube()
{
    zevTrimesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.vertices.push_back(zevBoxf{zevVectorf(-1), zevVectorf(1)}.corner(corner));
    mesh.triangles = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                      {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    return mesh;
}

/// With its vertices at distance 1, facing outwards.
inline zevTrimesh make_octahedron()
{
    return {.vertices = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
            .triangles = {{0, 4, 2}, {2, 4, 1}, {1, 4, 3}, {3, 4, 0}, {0, 2, 5}, {2, 1, 5}, {1, 3, 5}, {3, 0, 5}}};
}

/// The unit square in the plane z = 0, facing up, in `cells` by `cells` pairs of triangles.
inline zevTrimesh make_grid(int cells)
{
    zevTrimesh mesh;
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const int v = mesh.number_of_vertices();
            mesh.vertices.push_back({float(x) / cells, float(y) / cells, 0});
            if (x < cells && y < cells) {
                mesh.triangles.push_back({v, v + cells + 2, v + 1});
                mesh.triangles.push_back({v, v + cells + 1, v + cells + 2});
            }
        }
    }
    return mesh;
}

/// Gives each corner texture coordinates of its own: the x and y of its position, and 10 more in u for each triangle.
inline void add_seams_everywhere(zevTrimesh& mesh)
{
    mesh.uv_stride = 2;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        mesh.uv_idx.push_back({3 * t, 3 * t + 1, 3 * t + 2});
        mesh.triangle_mat.push_back(t);
        for (const zevVectorf& p : mesh.positions(t))
            mesh.uv_tex.append(std::array{p.x + 10 * t, p.y});
    }
}

/// Whether each corner still has the coordinates of `add_seams_everywhere`; the material tells its first triangle.
inline bool seams_are_intact(const zevTrimesh& mesh)
{
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        for (int c = 0; c < 3; ++c) {
            const zevVectorf& p = mesh.position({t, c});
            if (length(mesh.uv(mesh.uv_indices(t)[c]) - zevVector2f{p.x + 10 * mesh.material(t), p.y}) > 1e-4f)
                return false;
        }
    }
    return true;
}

/// Whether every edge is run along exactly once in each direction.
inline bool is_closed(const zevTrimesh& mesh)
{
    std::map<std::pair<int, int>, int> uses;
    for (const zevTriangle& corners : mesh.triangles)
        for (int e = 0; e < 3; ++e)
            ++uses[{corners[e], corners[(e + 1) % 3]}];
    return std::ranges::all_of(uses, [&](const auto& use) {
        return use.second == 1 && uses.contains({use.first.second, use.first.first});
    });
}

inline zevVectorf centroid(const zevTrimesh& mesh, int t)
{
    const auto [a, b, c] = mesh.positions(t);
    return (a + b + c) / 3;
}

template <class T>
std::vector<T> values(const zevMesh_array<T>& array)
{
    return {array.begin(), array.end()};
}

inline void PrintTo(const zevVectorf& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

MATCHER_P3(IsNear, x, y, z, "")
{
    return length(arg - zevVectorf(x, y, z)) < 1e-5f;
}
