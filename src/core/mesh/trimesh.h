#pragma once

#include "core/mesh/mesh_array.h"
#include "core/mesh/obj_records.h"
#include "core/scene/math/color.h"
#include "core/scene/math/vector.h"

#include <array>
#include <string>
#include <vector>

struct nurbs_data;
struct zevMatrix;
struct zevPoints;
struct zevRay;
struct zevScene;
struct zevShader;
struct zevTessellation;
class triangle_bsp;

/// One index for each corner of a triangle. Edge e runs from corner e to the next corner.
using zevTriangle = std::array<int32_t, 3>;

constexpr int zev_next_corner(int corner)
{
    return corner == 2 ? 0 : corner + 1;
}

constexpr int zev_previous_corner(int corner)
{
    return corner == 0 ? 2 : corner - 1;
}

/// A corner of a triangle, and thereby the edge that starts there; or none.
class zevCorner {
public:
    constexpr zevCorner() = default;
    constexpr zevCorner(int triangle, int index) : code_(4 * triangle + index) {}

    constexpr int triangle() const { return code_ >> 2; }
    constexpr int index() const { return code_ & 3; }
    constexpr zevCorner next() const { return {triangle(), zev_next_corner(index())}; }
    constexpr zevCorner previous() const { return {triangle(), zev_previous_corner(index())}; }
    constexpr explicit operator bool() const { return code_ >= 0; }
    constexpr auto operator<=>(const zevCorner&) const = default;

private:
    int32_t code_ = -1;
};

/// The triangles that use each vertex, in increasing order.
struct zevVertex_triangles {
    zevMesh_array<int32_t> starts;
    zevMesh_array<int32_t> triangles;

    std::span<const int32_t> operator[](int vertex) const
    {
        return {triangles.data() + starts[vertex], triangles.data() + starts[vertex + 1]};
    }
};

/// Whether the triangles around a vertex close into a ring.
enum class zevVertex_closure : int8_t { Unknown = -1, Open = 0, Closed = 1 };

/// A point on a mesh.
struct point_sample {
    static constexpr int32_t removed = -1;

    zevVectorf position;
    int32_t triangle;
};

/// An indexed triangle mesh: parallel arrays, of which all but `vertices` and `triangles` may be empty.
///
/// The outside of a triangle is (P2 - P0) x (P1 - P0). Every operation keeps the arrays in step with one another and
/// expects them to be so: check a mesh that comes from outside with `find_defect` first. Whoever edits the arrays
/// directly calls `drop_caches`. Any number of threads may use the const operations at once.
struct zevTrimesh {
    zevMesh_array<zevVectorf> vertices;
    zevMesh_array<zevTriangle> triangles;

    /// One for each vertex, unless `normal_idx` says which one each corner takes.
    zevMesh_array<zevVectorf> vnormals;
    zevMesh_array<zevTriangle> normal_idx;

    /// Entries of `uv_stride` floats that begin with u and v: one for each vertex, unless `uv_idx` says which one each
    /// corner takes. The stride is 0 in a mesh without texture coordinates.
    zevMesh_array<float> uv_tex;
    zevMesh_array<zevTriangle> uv_idx;
    int uv_stride = 0;

    /// For each vertex.
    zevMesh_array<zevVectorf> mvec;
    zevMesh_array<zevColor> vcolors;

    /// For each triangle: its material slot, and the bits of the smoothing groups that it is in.
    zevMesh_array<uint16_t> triangle_mat;
    zevMesh_array<uint32_t> triangle_smoothing_group;

    /// By slot; a slot without a name has an empty one.
    std::vector<std::string> material_names;

    /// What an OBJ file said beyond the geometry. The last group of the file comes first.
    std::vector<zevObj_material> obj_materials;
    std::vector<zevObj_group> obj_groups;

    /// Caches. For each edge, `neighbors` has the corner of the triangle across it that holds the edge's end.
    zevMesh_array<std::array<zevCorner, 3>> neighbors;
    zevMesh_array<zevVectorf> triangle_normals;

    /// Where the displacement puts each vertex; filled only while `tessellate` runs.
    zevMesh_array<zevVectorf> displaced_vertices;

    /// The most triangles whose corners a `zevCorner` can name.
    static constexpr int max_triangles = 1 << 29;

    int number_of_vertices() const { return int(vertices.size()); }
    int number_of_triangles() const { return int(triangles.size()); }
    int number_of_normals() const { return int(vnormals.size()); }
    int number_of_uv_entries() const { return uv_stride > 0 ? int(uv_tex.size() / uv_stride) : 0; }

    int vertex(zevCorner corner) const { return triangles[corner.triangle()][corner.index()]; }
    const zevVectorf& position(zevCorner corner) const { return vertices[vertex(corner)]; }
    std::array<zevVectorf, 3> positions(int t) const
    {
        return {vertices[triangles[t][0]], vertices[triangles[t][1]], vertices[triangles[t][2]]};
    }

    /// The entries of `vnormals` and of `uv_tex` that the corners of a triangle take, indexed or not.
    const zevTriangle& normal_indices(int t) const { return normal_idx.empty() ? triangles[t] : normal_idx[t]; }
    const zevTriangle& uv_indices(int t) const { return uv_idx.empty() ? triangles[t] : uv_idx[t]; }

    zevVector2f uv(int entry) const
    {
        const float* floats = &uv_tex[size_t(entry) * uv_stride];
        return {floats[0], floats[1]};
    }
    int material(int t) const { return triangle_mat.empty() ? 0 : triangle_mat[t]; }

    /// Points to the outside, and is twice as long as the triangle's area.
    zevVectorf face_normal(int t) const
    {
        const auto [p0, p1, p2] = positions(t);
        return cross(p2 - p0, p1 - p0);
    }

    // The mesh as a whole (trimesh.cpp)

    /// A mesh that borrows the arrays of this one, and is valid until this one changes or goes. It can be changed
    /// freely: what it changes, it copies first.
    zevTrimesh view() const;

    /// An independent copy without names and caches.
    zevTrimesh clone() const;

    /// Adds the triangles of another mesh, in time proportional to their number. Material slots keep their numbers.
    /// Meshes that differ in which attributes they have give a warning and false.
    bool append(const zevTrimesh& other);

    /// What is wrong with the mesh, such as "a vertex index is out of range"; null when it is sound.
    const char* find_defect() const;

    void drop_caches();
    void drop_normals();
    zevBoxf bounds() const;

    /// Discards the normals.
    void scale_geometry(float sx, float sy, float sz);

    /// Moves the vertices alone, and warns of that.
    void transform(const zevMatrix& matrix);

    /// Applies a fixed trial transform.
    void test();

    void flip_triangle_orientation();
    void flip_normals();

    /// `face_normal` with a warning about a degenerate triangle.
    zevVectorf compute_triangle_normal(int t) const;
    void compute_triangle_normals();
    float triangle_area(int t) const;
    float mesh_area() const;

    /// Keeps the listed triangles, in the order of the list, with all their data. The vertices stay.
    void select_triangles(std::span<const int32_t> kept);

    /// Makes vertex i a copy of the former vertex `sources[i]` with all its data. The caller renumbers the triangles.
    void select_vertices(std::span<const int32_t> sources);

    void delete_material(int slot);

    /// A tree that refers to the mesh's arrays.
    triangle_bsp build_bsp_tree(int max_depth, int min_triangles) const;

    // Listings, given as notes (listings.cpp)

    void print_obj() const;
    void print_ascii() const;
    void print_info() const;
    void print_vor() const;

    // Files (files/). A reader that succeeds replaces the whole mesh; one that fails leaves it as it was.

    bool load_zev(const char* path);
    bool save_zev(const char* path) const;
    bool load_ply(const char* path);

    /// The path "-" is the standard input. A scene gets progress reports. With `generate_uv`, a file without texture
    /// coordinates gets planar ones.
    bool load_obj(const char* path, zevScene* scene = nullptr, bool generate_uv = false,
                  const zevObj_parm* parm = nullptr);

    // Vertex normals (normals.cpp). All but the first follow the smoothing groups when the mesh has any, and all use
    // the groups up.

    /// Splits the vertices at which faces meet at more than `eps` degrees. The result has one normal for each vertex.
    void compute_vertex_normals(float eps);

    /// Weighs the faces by area and keeps edges sharper than `angle` radians. The vertices stay as they are; the
    /// normals are indexed if there is any such edge.
    void compute_vertex_normals_aw(float angle);

    /// One normal for each vertex, with all faces counting alike, or by their area.
    void compute_vertex_normals();
    void compute_vertex_normals_area_weighted();

    /// Also collapses degenerate triangles and deletes every triangle without a neighbour: never for an unwelded mesh.
    void compute_vertex_normals_area_weighted_and_fix();
    void compute_vertex_normals_for_smoothing_groups();

    // Connectivity (topology.cpp)

    zevVertex_triangles build_vertex_triangle_list() const;

    /// Fills `neighbors` unless it is filled. A triangle that uses a vertex twice has no neighbour and is none.
    void build_neighbor_array();

    /// These need `neighbors`. `opposite` is the same edge within the triangle across it, however that is oriented.
    zevCorner neighbor(zevCorner edge) const { return neighbors[edge.triangle()][edge.index()]; }
    zevCorner opposite(zevCorner edge) const;

    /// Lists the corner itself and then the `neighbors` entries that lead around its vertex; returns their number.
    int locate_triangle_vertex_neighbors(zevCorner corner, std::span<zevCorner> fan) const;

    /// Lists the vertices that share an edge with the corner's vertex and returns their number. Ends early, with
    /// `seen` set, at a triangle of a lower number, so that a loop over all corners gets each full ring once.
    int locate_neighbor_vertices(zevCorner corner, std::span<int32_t> ring, bool& seen) const;

    std::vector<zevVertex_closure> find_closed_vertices();

    /// Warns about every inconsistency in `neighbors`.
    void check() const;

    // Merging and splitting vertices (welding.cpp)

    /// Vertex v becomes vertex `map[v]` of `count`; of several the last gives its data. Drops the triangles that
    /// collapse, and returns how many are left.
    int compact_reduced_vertices(std::span<const int32_t> map, int count);

    /// Vertex i becomes a copy of the former vertex `map[i]`; -1 marks an unused one. With `renumber`, every corner's
    /// vertex goes through the map as well.
    void split_expanded_vertices(std::span<const int32_t> map, bool renumber);

    void remove_unconnected_vertices();

    /// Merges vertices that differ by less than `eps` on every axis and lie in the same of `nbin` slices along x.
    /// The time does not depend on `nbin`, so 1 serves to merge them all.
    void remove_duplicate_vertices(int nbin, float eps);

    /// Does away with `normal_idx` and `uv_idx` by making a vertex of each combination of position, normal and texture
    /// coordinates.
    void explode_vertices();

    // Edge operations (edge_operations.cpp). All but `remove_long_edges` need `neighbors`, and keep it up to date.

    void edge_flip(zevCorner edge);

    /// Flips every edge whose bent quad has a smaller surface with the other diagonal, unless the edge is a seam.
    void fix_edges();

    /// Merges the ends of an edge, keeping borders in place, and marks its triangles with a first vertex of -1.
    void edge_collapse(zevCorner edge, std::span<zevVertex_closure> closures);

    /// Moves the start of an edge to its end, and leaves its triangles without neighbours.
    void collapse_edge(zevCorner edge);

    /// Despite its name, collapses the edges that are shorter than `length` in triangles no longer than twice that.
    void remove_long_edges(float length);

    // Polygons (polygons.cpp). Each replaces the mesh.

    void tessellate_convex_polygon(std::span<const zevVectorf> points);

    /// `indices` holds the corners of one polygon after another, `counts` how many each has. Lists that do not fit
    /// each other give an error and false.
    bool tessellate_convex_polygons(std::span<const int32_t> counts, std::span<const int32_t> indices,
                                    std::span<const zevVectorf> points);

    // Refinement (refinement/)

    /// One level of Loop subdivision. Discards the normals and carries everything else.
    void subdivide_loop();

    /// Splits edges until they look small, displaces the vertices and computes new normals. A mesh that is split
    /// loses its material slots.
    void tessellate(const zevTessellation& settings);

    /// One pass of `tessellate`; returns the number of triangles added.
    int tessellate2(const zevTessellation& settings, int iterations);

    // NURBS (nurbs/). Each replaces the mesh by one with texture coordinates. Unsound data give an error and false.

    /// The whole patch as a grid, with normals.
    bool tessellate_nurbs(const nurbs_data& patch);

    /// What lies inside an odd number of the trim loops, with normals.
    bool tessellate_trimmed_nurbs(const nurbs_data& patch);

    /// Two triangles between the corners of the patch.
    bool tessellate_nurbs_basemesh(const nurbs_data& patch);

    /// Trimmed if the patch has loops, and then displaced if a shader is given, for which a ray is needed.
    bool tessellate_nurbs_adaptive(const nurbs_data& patch, zevRay* ray = nullptr, zevShader* shader = nullptr);

    // Points on the surface (points/). The random samplers give the same points at every call.

    /// Spreads the samples at random, in proportion to area. Returns the area of the mesh.
    float point_sample_mesh(std::span<point_sample> samples) const;

    /// Also evens them out, and marks those as removed that stay too close to another.
    float point_sample_mesh_uniform(std::span<point_sample> samples);

    /// Writes an even cloud of at most `count` points to "test.zevP".
    bool make_uniform_point_sampling(int count);

    /// Gives each triangle a point for every disc of the radius that its area holds, and at least one.
    void make_point_sampling(float radius, zevPoints& cloud) const;
    bool make_point_sampling(int count, const char* path) const;

    /// Lets samples nearer than `radius` push one another apart. Returns their least distance if that reaches the
    /// radius, and otherwise the radius that was given up at.
    float point_regularize(std::span<point_sample> samples, float radius);

    /// Returns the least distance between two samples.
    float point_compute_repulsive_forces(std::span<const point_sample> samples, std::span<zevVectorf> forces,
                                         float radius) const;
    void remove_duplicate_points(std::span<point_sample> samples, float distance) const;

    /// Moves a sample by a step in the plane of its triangle, bending the step over edges. Needs both caches.
    void point_move(point_sample& sample, zevVectorf step) const;

    /// The weights of corners 1 and 2 for a point in the plane of a triangle, and whether the point is inside it.
    /// Needs `triangle_normals`.
    bool compute_uv(const zevVectorf& point, int t, float& u, float& v) const;
};

static_assert(sizeof(zevTriangle) == 12 && sizeof(zevCorner) == 4);
