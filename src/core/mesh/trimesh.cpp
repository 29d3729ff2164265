/*
 * Treats a triangle mesh as one set of parallel arrays, to copy, join, check, transform, measure
 * and select from it. An attribute without an index array is numbered like the vertices, while one
 * with an index array has numbers of its own; append, find_defect and the select functions branch
 * on that. An empty cache means not computed, so operations that change the triangles drop the
 * caches. Apart from find_defect, the code takes the lengths and indices for granted.
 */
#include "core/mesh/trimesh.h"

#include "core/mesh/mesh_internals.h"
#include "core/scene/math/matrix.h"
#include "core/scene/platform/messages.h"

#include <algorithm>

namespace {

/// Calls a function with a pointer to each member that holds data of the surface.
template <class Function>
void for_each_array(Function function)
{
    // `view` and `clone` carry just these arrays, so caches and OBJ records stay behind. `append`
    // and the select functions name their arrays themselves, so a new array has to be added there
    // as well.
    std::apply([&](auto... members) { (function(members), ...); },
               std::tuple(&zevTrimesh::vertices, &zevTrimesh::triangles, &zevTrimesh::vnormals, &zevTrimesh::normal_idx,
                          &zevTrimesh::uv_tex, &zevTrimesh::uv_idx, &zevTrimesh::mvec, &zevTrimesh::vcolors,
                          &zevTrimesh::triangle_mat, &zevTrimesh::triangle_smoothing_group));
}

/// Why two meshes cannot be joined; null when they can.
const char* incompatibility(const zevTrimesh& a, const zevTrimesh& b)
{
    if (a.vnormals.empty() != b.vnormals.empty())
        return "Cannot append meshes when only one mesh has normals\n";
    // The stride is 0 without texture coordinates, so this also catches that only one mesh has
    // them. Smoothing groups and index arrays are not compared because `append` fills in what is
    // missing.
    if (a.uv_stride != b.uv_stride)
        return "Cannot append meshes with different number of textures\n";
    if (a.mvec.empty() != b.mvec.empty())
        return "Cannot append meshes when only one mesh has motion vectors\n";
    if (a.vcolors.empty() != b.vcolors.empty())
        return "Cannot append meshes when only one mesh has vertex colors\n";
    if (a.triangle_mat.empty() != b.triangle_mat.empty())
        return "Cannot append meshes when only one mesh has triangle materials\n";
    return nullptr;
}

void append_shifted(zevMesh_array<zevTriangle>& indices, std::span<const zevTriangle> added, int shift)
{
    for (const zevTriangle& corners : added)
        indices.push_back({corners[0] + shift, corners[1] + shift, corners[2] + shift});
}

/// An attribute that is indexed in either mesh becomes indexed in the joined one.
void append_indices(zevTrimesh& mesh, const zevTrimesh& other, zevMesh_array<zevTriangle> zevTrimesh::*member,
                    int shift)
{
    zevMesh_array<zevTriangle>& own = mesh.*member;
    const zevMesh_array<zevTriangle>& added = other.*member;
    if (own.empty() && added.empty())
        return;
    // Without indices each corner takes the entry of its vertex, so the triangles themselves serve
    // as the index. If this mesh has 4 normals, index 7 of the other becomes 11.
    if (own.empty())
        own.append(mesh.triangles);
    append_shifted(own, added.empty() ? other.triangles : added, shift);
}

bool all_below(std::span<const zevTriangle> indices, int count)
{
    // Taken as unsigned, a negative index lies above every valid one, so the largest answers for all of them; the
    // indices of millions of triangles are then gone through without a branch for each.
    uint32_t largest = 0;
    for (const zevTriangle& corners : indices)
        for (const int32_t index : corners)
            largest = std::max(largest, uint32_t(index));
    // An empty list passes whatever the count is, and a list with entries fails at count 0. An
    // index of -1 was read as 4294967295.
    return indices.empty() || largest < uint32_t(std::max(count, 0));
}

template <class T>
bool is_absent_or_sized(const zevMesh_array<T>& array, size_t count)
{
    return array.empty() || array.size() == count;
}

const char* find_wrong_length(const zevTrimesh& mesh)
{
    const size_t vertices = mesh.vertices.size();
    const size_t triangles = mesh.triangles.size();
    // At the limit the last corner has the code 4 * (2^29 - 1) + 2 = 2147483646, which still fits
    // an int32_t.
    if (vertices > INT32_MAX || triangles > zevTrimesh::max_triangles)
        return "the mesh is too large";
    if (mesh.normal_idx.empty() ? !is_absent_or_sized(mesh.vnormals, vertices) : mesh.normal_idx.size() != triangles)
        return "the normals do not match the mesh in number";
    // `uv` reads two floats for an entry, hence the least stride of 2, which also keeps the
    // remainder from dividing by 0.
    if (mesh.uv_tex.empty() ? mesh.uv_stride != 0 : mesh.uv_stride < 2 || mesh.uv_tex.size() % mesh.uv_stride != 0)
        return "the texture coordinates do not form pairs";
    if (mesh.uv_idx.empty() ? mesh.uv_tex.size() != vertices * mesh.uv_stride : mesh.uv_idx.size() != triangles)
        return "the texture coordinates do not match the mesh in number";
    if (!is_absent_or_sized(mesh.mvec, vertices) || !is_absent_or_sized(mesh.vcolors, vertices))
        return "the motion vectors or colors do not match the vertices in number";
    if (!is_absent_or_sized(mesh.triangle_mat, triangles) ||
        !is_absent_or_sized(mesh.triangle_smoothing_group, triangles))
        return "the materials or smoothing groups do not match the triangles in number";
    return nullptr;
}

void transform_vertices(zevTrimesh& mesh, const zevMatrix& matrix)
{
    for (zevVectorf& vertex : mesh.vertices.edit())
        vertex = matrix.transform_pos(vertex);
}

} // namespace

zevTrimesh zevTrimesh::view() const
{
    zevTrimesh mesh;
    for_each_array([&](auto member) { mesh.*member = (this->*member).view(); });
    mesh.uv_stride = uv_stride;
    mesh.material_names = material_names;
    return mesh;
}

zevTrimesh zevTrimesh::clone() const
{
    if (vertices.empty())
        zev_warning("Cloning 0 vertices??\n");
    zevTrimesh mesh;
    for_each_array([&](auto member) { (mesh.*member).append(this->*member); });
    mesh.uv_stride = uv_stride;
    return mesh;
}

bool zevTrimesh::append(const zevTrimesh& other)
{
    // A mesh joined to itself or to a view of itself would grow the arrays it is reading. The copy
    // has storage of its own, so the second call gets past this test.
    if (other.vertices.data() == vertices.data() && !vertices.empty())
        return append(other.clone());

    zev_note("Appending meshes with (%d triangles & %d triangles)\n", other.number_of_triangles(),
             number_of_triangles());
    // A mesh without vertices has nothing to match, so it is replaced as a whole, material names
    // included.
    if (vertices.empty()) {
        zev_warning("CLONE\n");
        *this = other.clone();
        return true;
    }
    if (const char* reason = incompatibility(*this, other)) {
        zev_warning("%s", reason);
        return false;
    }

    drop_caches();
    zev_vnote("Copying triangle information\n");
    // Both shifts are the entry counts from before the join, and a missing index is copied from
    // the old triangles, so these calls must precede the appends below.
    append_indices(*this, other, &zevTrimesh::normal_idx, number_of_normals());
    append_indices(*this, other, &zevTrimesh::uv_idx, number_of_uv_entries());
    if (!triangle_smoothing_group.empty() || !other.triangle_smoothing_group.empty()) {
        // The first resize makes entries for this mesh if it had none, the last one for the other
        // mesh. With 2 triangles lacking groups and 3 having them the sizes go 2, 5, 5; the other
        // way round 3, 3, 5.
        triangle_smoothing_group.resize(triangles.size());
        triangle_smoothing_group.append(other.triangle_smoothing_group);
        triangle_smoothing_group.resize(triangles.size() + other.triangles.size());
    }
    // The shift is the old vertex count, so the vertices may only be appended afterwards.
    append_shifted(triangles, other.triangles, number_of_vertices());
    vertices.append(other.vertices);
    vnormals.append(other.vnormals);
    uv_tex.append(other.uv_tex);
    mvec.append(other.mvec);
    vcolors.append(other.vcolors);
    triangle_mat.append(other.triangle_mat);
    zev_info("Combined mesh has %d triangles\n", number_of_triangles());
    return true;
}

const char* zevTrimesh::find_defect() const
{
    // Lengths come first because the index checks rely on counts that fit an int and on a valid
    // stride.
    if (const char* defect = find_wrong_length(*this))
        return defect;
    if (!all_below(triangles, number_of_vertices()))
        return "a vertex index is out of range";
    if (!all_below(normal_idx, number_of_normals()))
        return "a normal index is out of range";
    if (!all_below(uv_idx, number_of_uv_entries()))
        return "a texture index is out of range";
    if (!std::ranges::all_of(vertices, [](const zevVectorf& vertex) { return is_finite(vertex); }))
        return "a vertex coordinate is not finite";
    return nullptr;
}

void zevTrimesh::drop_caches()
{
    neighbors.clear();
    triangle_normals.clear();
}

void zevTrimesh::drop_normals()
{
    vnormals.clear();
    normal_idx.clear();
}

zevBoxf zevTrimesh::bounds() const
{
    return zev_bounds_of(vertices);
}

void zevTrimesh::scale_geometry(float sx, float sy, float sz)
{
    // The neighbors stay, since scaling changes no index. Vertex normals go because unequal
    // factors tilt the surface.
    triangle_normals.clear();
    drop_normals();
    for (zevVectorf& vertex : vertices.edit())
        vertex = {vertex.x * sx, vertex.y * sy, vertex.z * sz};
}

void zevTrimesh::transform(const zevMatrix& matrix)
{
    zev_warning("Just transforming vertices for now\n");
    transform_vertices(*this, matrix);
}

void zevTrimesh::test()
{
    zevMatrix matrix;
    matrix.scale(0.01f);
    matrix.rotate(zevPI / 4, zevPI / 4, 0);
    matrix.translate(0.02f, 0.15f, 0);
    transform_vertices(*this, matrix);
}

void zevTrimesh::flip_triangle_orientation()
{
    zev_note("Flipping triangle orientation\n");
    drop_caches();
    // All index arrays swap the same corners, so each corner keeps its normal and texture
    // coordinates. (4, 7, 9) becomes (4, 9, 7), which reverses `face_normal`; the entries of
    // `vnormals` keep their direction.
    for (zevMesh_array<zevTriangle>* indices : {&triangles, &normal_idx, &uv_idx})
        for (zevTriangle& corners : indices->edit())
            std::swap(corners[1], corners[2]);
}

void zevTrimesh::flip_normals()
{
    zev_note("Flipping vertex normals\n");
    if (vnormals.empty())
        zev_warning("No normals to flip\n");
    for (zevVectorf& normal : vnormals.edit())
        normal = -normal;
}

zevVectorf zevTrimesh::compute_triangle_normal(int t) const
{
    const zevVectorf normal = face_normal(t);
    // Written as a negation so that a NaN length warns too. The normal is returned either way,
    // without being scaled to unit length.
    if (!(length_squared(normal) >= 1e-25f))
        zev_warning("Parallel or tiny triangle edges (%g) for triangle %d\n", length_squared(normal), t);
    return normal;
}

void zevTrimesh::compute_triangle_normals()
{
    if (!triangle_normals.empty())
        return;
    triangle_normals.reserve(triangles.size());
    for (int t = 0; t < number_of_triangles(); ++t)
        triangle_normals.push_back(zev_direction_of(face_normal(t)));
}

float zevTrimesh::triangle_area(int t) const
{
    if (t < 0 || t >= number_of_triangles()) {
        zev_warning("Triangle #%d is not in the valid range [0,%d]\n", t, number_of_triangles() - 1);
        return 0;
    }
    // Legs of 3 and 4 at a right angle give a normal of length 12 and thus an area of 6.
    return float(length(zevVector(face_normal(t))) / 2);
}

float zevTrimesh::mesh_area() const
{
    // Summed in double because a float sum of 16777216 no longer changes when 1 is added.
    double area = 0;
    for (int t = 0; t < number_of_triangles(); ++t)
        area += triangle_area(t);
    return float(area);
}

void zevTrimesh::select_triangles(std::span<const int32_t> kept)
{
    drop_caches();
    zev_gather(triangles, kept);
    zev_gather(normal_idx, kept);
    zev_gather(uv_idx, kept);
    zev_gather(triangle_mat, kept);
    zev_gather(triangle_smoothing_group, kept);

    // Without an index left to say otherwise, these would be taken to belong to the vertices.
    if (kept.empty()) {
        vnormals.clear();
        uv_tex.clear();
        // find_wrong_length accepts an absent `uv_tex` only with a stride of 0.
        uv_stride = 0;
    }
}

void zevTrimesh::select_vertices(std::span<const int32_t> sources)
{
    zev_gather(vertices, sources);
    zev_gather(mvec, sources);
    zev_gather(vcolors, sources);
    // Indexed normals have their own numbering and are left alone. The triangles hold the former
    // vertex numbers until the caller renumbers them.
    if (normal_idx.empty())
        zev_gather(vnormals, sources);
    // Entries move as groups of `uv_stride` floats: with a stride of 2, source 3 stands for floats
    // 6 and 7.
    if (uv_idx.empty())
        zev_gather(uv_tex, sources, uv_stride);
}

void zevTrimesh::delete_material(int slot)
{
    const int before = number_of_triangles();
    // A mesh without slots loses nothing, even for slot 0. The list of kept triangles is complete
    // before select_triangles changes `triangle_mat`, and vertices that lose their last triangle
    // stay.
    if (!triangle_mat.empty())
        select_triangles(zev_fill_gaps_from_end(before, [&](int t) { return triangle_mat[t] == slot; }));
    zev_note("Removed %d triangles with material #%d\n", before - number_of_triangles(), slot);
}
