/*
 * Turns a NURBS patch into a regular grid of triangles or into just two triangles between its
 * corners, and can displace the result with a shader. The adaptive entry point picks the trimmed
 * or the plain tessellation, and only with a shader goes on to displace, weld and recompute
 * normals. Each entry point checks its input before it replaces the mesh.
 */
#include "core/mesh/nurbs/evaluation.h"
#include "core/mesh/refinement/tessellation.h"
#include "core/raytrace/ray.h"
#include "core/scene/platform/messages.h"

namespace {

constexpr int weld_slices = 10000;
constexpr float weld_tolerance = 1e-5f;

void displace_patch(zevTrimesh& mesh, zevRay& ray, zevShader& shader)
{
    constexpr uint32_t differentials = zevRay::HasDifferentials | zevRay::HasNormalDifferentials;
    // The shader is told that differentials are present and finds them all zero.
    ray.dorigin_dx = ray.dorigin_dy = ray.ddir_dx = ray.ddir_dy = ray.dnormal_dx = ray.dnormal_dy = {};
    ray.set(differentials | zevRay::NoTextureVectors);
    const zevDisplacement displacement = zev_shader_displacement(ray, shader);
    for (int v = 0; zevVectorf & position : mesh.vertices.edit()) {
        // Moves along the surface normals, so this must run before the caller drops them.
        position = displacement(position, mesh.vnormals[v], mesh.uv(v));
        ++v;
    }
    ray.set(differentials, false);
}

} // namespace

bool zevTrimesh::tessellate_nurbs(const nurbs_data& patch)
{
    if (!zev_check_nurbs(patch))
        return false;
    const int columns = patch.usegments, rows = patch.vsegments;
    zev_vnote("Tessellating NURBS surface with %d control points into %d triangles\n", patch.nu * patch.nv,
              2 * rows * columns);

    *this = {};
    const zevNurbs_surface surface(patch);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            surface.add_vertex(*this, surface.u_range().grid_line(column), surface.v_range().grid_line(row));

    triangles.reserve(2 * rows * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each row holds columns + 1 vertices. With 2 columns, the second cell of the first
            // row has below = 1 and above = 4, which gives 1 2 5 and 1 5 4.
            const int below = row * (columns + 1) + column, above = below + columns + 1;
            triangles.push_back({below, below + 1, above + 1});
            triangles.push_back({below, above + 1, above});
        }
    }
    return true;
}

bool zevTrimesh::tessellate_nurbs_basemesh(const nurbs_data& patch)
{
    if (!zev_check_nurbs(patch))
        return false;
    *this = {.triangles = {{0, 1, 2}, {2, 3, 0}}};
    const zevNurbs_surface surface(patch);
    const zevParameter_range &u = surface.u_range(), &v = surface.v_range();
    // The corners must come in this order, as the triangles set above refer to them by number and
    // share the diagonal from 0 to 2.
    for (const zevVector2f corner : {zevVector2f{u.low, v.low}, {u.low, v.high}, {u.high, v.high}, {u.high, v.low}})
        surface.add_vertex(*this, corner.x, corner.y);
    drop_normals();
    return true;
}

bool zevTrimesh::tessellate_nurbs_adaptive(const nurbs_data& patch, zevRay* ray, zevShader* shader)
{
    if (shader && !ray) {
        zev_error("Missing ray for displaced mesh!\n");
        return false;
    }
    if (!(patch.trim.ncurves.empty() ? tessellate_nurbs(patch) : tessellate_trimmed_nurbs(patch)))
        return false;
    if (shader) {
        zev_note("Displacement mapping\n");
        displace_patch(*this, *ray, *shader);
        drop_normals();

        // Indexed, the texture coordinates survive the welding of the seam of a closed patch.
        uv_idx = zevMesh_array<zevTriangle>::copy_of(triangles);
        remove_duplicate_vertices(weld_slices, weld_tolerance);
        // Computed after the welding, so that triangles on both sides of a seam contribute to the
        // same vertex.
        compute_vertex_normals_area_weighted();
    }
    return true;
}
