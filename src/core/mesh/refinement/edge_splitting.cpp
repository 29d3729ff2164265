/*
 * Splits the edges of a mesh in one pass and rebuilds its arrays to match. `zev_split_edges` first
 * asks the rule about each edge and notes the new vertices as `Additions`, while the mesh keeps
 * its old state. It then works out the matching texture entries, and only after that appends
 * blended attributes and replaces each triangle by its children. Vertex and texture indices go
 * through the same child pattern, so the two arrays stay parallel. Loop subdivision is one such
 * pass, in which the rule splits every edge.
 */
#include "core/mesh/refinement/edge_splitting.h"

#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

#include <bit>

namespace {

constexpr int32_t unsplit = -1;

/// A new entry of an attribute, between two old ones.
struct Blend {
    int32_t start, end;
    float start_weight;
};

/// What splitting adds to the entries that one index array refers to.
struct Additions {
    /// For each edge of each triangle, its new entry or `unsplit`.
    zevMesh_scratch<zevTriangle> on_edges;
    zevMesh_scratch<Blend> blends;

    explicit Additions(const zevTrimesh& mesh) : on_edges(mesh.triangles.size(), {unsplit, unsplit, unsplit}) {}
    int32_t& at(zevCorner edge) { return on_edges[edge.triangle()][edge.index()]; }
};

/// The same edge in a triangle that a loop over all corners has passed, or none.
zevCorner earlier_side(const zevTrimesh& mesh, zevCorner edge)
{
    const zevCorner other = mesh.opposite(edge);
    return other.triangle() < edge.triangle() ? other : zevCorner();
}

Additions decide_edges(const zevTrimesh& mesh, const zevSplit_rules& rules, zevMesh_array<zevVectorf>& positions)
{
    Additions vertices(mesh);
    zev_for_each_corner(mesh, [&](zevCorner edge) {
        if (const zevCorner other = earlier_side(mesh, edge)) {
            vertices.at(edge) = vertices.at(other);
        } else if (const std::optional<zevEdge_vertex> vertex = rules.split(edge)) {
            // Positions and blends grow in step, so a new vertex's blend is found by subtracting
            // the old vertex count: with 100 old vertices, the third split edge gets vertex 102
            // and `blends[2]`.
            vertices.at(edge) = int32_t(positions.size());
            vertices.blends.push_back({mesh.vertex(edge), mesh.vertex(edge.next()), vertex->start_weight});
            positions.push_back(vertex->position);
        }
    });
    return vertices;
}

/// The two sides of an edge share a new texture coordinate unless the edge is a seam.
Additions follow_in_texture(const zevTrimesh& mesh, Additions& vertices)
{
    const auto entry = [&](zevCorner corner) { return mesh.uv_idx[corner.triangle()][corner.index()]; };
    Additions entries(mesh);
    zev_for_each_corner(mesh, [&](zevCorner edge) {
        if (vertices.at(edge) == unsplit)
            return;
        const zevCorner other = earlier_side(mesh, edge);
        // The sides must run in opposite directions and use the same texture entries at both ends.
        // Otherwise this side gets an entry of its own, which keeps the seam.
        if (other && mesh.neighbor(edge) == other && entry(other) == entry(edge.next()) &&
            entry(other.next()) == entry(edge)) {
            entries.at(edge) = entries.at(other);
            return;
        }
        const Blend& blend = vertices.blends[vertices.at(edge) - mesh.number_of_vertices()];
        // The blend runs in the direction of the triangle that made it, while this one may run the
        // other way. For a blend from vertex 5 to 8 with weight 0.25, a triangle going from 8 to 5
        // starts with 0.75.
        const float weight = blend.start == mesh.vertex(edge) ? blend.start_weight : 1 - blend.start_weight;
        entries.at(edge) = mesh.number_of_uv_entries() + int32_t(entries.blends.size());
        entries.blends.push_back({entry(edge), entry(edge.next()), weight});
    });
    return entries;
}

template <class T>
void append_blends(zevMesh_array<T>& array, std::span<const Blend> blends, size_t width = 1)
{
    // An attribute that the mesh lacks stays absent. For the others, blend number i becomes entry
    // old size + i, which has to agree with the numbers given out in `Additions`.
    if (array.empty())
        return;
    array.reserve(array.size() + blends.size() * width);
    for (const auto [start, end, weight] : blends)
        for (size_t i = 0; i < width; ++i)
            array.push_back(array[start * width + i] * weight + array[end * width + i] * (1 - weight));
}

/// Calls `emit` with each child of a triangle that has the entries `on_edges` on its edges.
template <class Function>
void for_each_child(const zevTriangle& corners, const zevTriangle& on_edges, bool middle_first, Function emit)
{
    // Bit i stands for the edge that starts at corner i. With edges 0 and 2 split the mask is 5
    // and the table gives 2, so `ab` lies on edge 2, `bc` on edge 0, and the unsplit edge comes
    // last.
    const unsigned split = (on_edges[0] != unsplit) | (on_edges[1] != unsplit) << 1 | (on_edges[2] != unsplit) << 2;

    // Turned so that the split edges come first.
    constexpr int first_split_edge[8] = {0, 0, 1, 0, 2, 2, 1, 0};
    const int i = first_split_edge[split], j = zev_next_corner(i), k = zev_previous_corner(i);
    const int32_t a = corners[i], b = corners[j], c = corners[k];
    const int32_t ab = on_edges[i], bc = on_edges[j], ca = on_edges[k];
    const auto emit_all = [&](std::initializer_list<zevTriangle> children) { std::ranges::for_each(children, emit); };
    switch (std::popcount(split)) {
    case 0:
        return emit(corners);
    case 1:
        return emit_all({{a, ab, c}, {b, c, ab}});
    case 2:
        // Cuts off the corner at b and divides the remaining quad from `ab` to c. Texture
        // triangles have the same edges split, so they get the same diagonal.
        return emit_all({{a, ab, c}, {b, bc, ab}, {c, ab, bc}});
    default:
        if (middle_first)
            return emit_all({{ab, bc, ca}, {a, ab, ca}, {b, bc, ab}, {c, ca, bc}});
        return emit_all({{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
}

/// For each child, the number of its parent.
zevMesh_scratch<int32_t> list_parents(const Additions& vertices)
{
    zevMesh_scratch<int32_t> parents;
    // A triangle has one child more than it has split edges: with two of three unsplit, 4 - 2 = 2
    // children. The order has to be that of `replace_by_children`.
    for (int32_t t = 0; const zevTriangle& on_edges : vertices.on_edges)
        parents.insert(parents.end(), 4 - std::ranges::count(on_edges, unsplit), t++);
    return parents;
}

void replace_by_children(zevMesh_array<zevTriangle>& indices, const Additions& additions, size_t child_count,
                         bool middle_first)
{
    zevMesh_array<zevTriangle> children;
    children.reserve(child_count);
    for (size_t t = 0; t < indices.size(); ++t)
        for_each_child(indices[t], additions.on_edges[t], middle_first,
                       [&](const zevTriangle& child) { children.push_back(child); });
    indices = std::move(children);
}

/// The share that its neighbours together have in the new position of a vertex.
double loop_ring_weight(int valence)
{
    // With 6 neighbours the cosine is 0.5, which gives 0.625 - 16 / 64 = 0.375; with 3 it is -0.5,
    // which gives 0.5625.
    return 0.625 - square(3 + 2 * std::cos(2 * std::numbers::pi / valence)) / 64;
}

void smooth_old_vertices(const zevTrimesh& mesh, std::span<zevVectorf> positions)
{
    std::vector<bool> moved(mesh.vertices.size());
    zevMesh_scratch<int32_t> ring(mesh.triangles.size() + 3);
    zev_for_each_corner(mesh, [&](zevCorner corner) {
        const int vertex = mesh.vertex(corner);
        if (moved[vertex] || zev_repeats_a_vertex(mesh.triangles[corner.triangle()]))
            return;
        moved[vertex] = true;

        bool seen = false;
        const int valence = mesh.locate_neighbor_vertices(corner, ring, seen);
        zevVector sum{};
        for (const int32_t neighbor : std::span(ring).first(valence))
            sum += mesh.vertices[neighbor];
        // Reads the old positions from the mesh and writes to the separate array, so the result
        // doesn't depend on the order in which vertices are visited.
        positions[vertex] = zevVectorf(mix(zevVector(mesh.vertices[vertex]), sum / valence, loop_ring_weight(valence)));
    });
}

} // namespace

int zev_split_edges(zevTrimesh& mesh, const zevSplit_rules& rules)
{
    const int before = mesh.number_of_triangles();
    // Each triangle may become four, and the result has to stay within the limit.
    if (before > zevTrimesh::max_triangles / 4) {
        zev_error("A mesh of %d triangles is too large to be split\n", before);
        return 0;
    }
    mesh.build_neighbor_array();
    zevMesh_array<zevVectorf> positions = mesh.vertices.view();
    Additions vertices = decide_edges(mesh, rules, positions);
    if (vertices.blends.empty()) {
        mesh.drop_caches();
        return 0;
    }
    if (rules.smooth)
        smooth_old_vertices(mesh, positions.edit());
    positions.shrink_to_fit();

    const zevMesh_scratch<int32_t> parents = list_parents(vertices);
    if (mesh.uv_idx.empty()) {
        append_blends(mesh.uv_tex, vertices.blends, mesh.uv_stride);
    } else {
        // Has to come before the mesh's triangles, vertices and neighbors are replaced or dropped,
        // since it compares old corners and counts from the old number of vertices.
        const Additions entries = follow_in_texture(mesh, vertices);
        append_blends(mesh.uv_tex, entries.blends, mesh.uv_stride);
        replace_by_children(mesh.uv_idx, entries, parents.size(), rules.middle_first);
    }
    mesh.drop_normals();
    mesh.drop_caches();
    mesh.vertices = std::move(positions);
    append_blends(mesh.mvec, vertices.blends);
    append_blends(mesh.vcolors, vertices.blends);
    replace_by_children(mesh.triangles, vertices, parents.size(), rules.middle_first);
    zev_gather(mesh.triangle_mat, parents);
    zev_gather(mesh.triangle_smoothing_group, parents);
    return mesh.number_of_triangles() - before;
}

zevVectorf split_edge_loop(const zevTrimesh& mesh, zevCorner edge)
{
    const zevCorner other = mesh.opposite(edge);
    if (other && (other != mesh.neighbor(edge) || mesh.vertex(other.previous()) == mesh.vertex(edge.previous())))
        zev_warning("Wrong opposit triangle! Probably flipped orientation?\n");
    const zevVectorf ends = mesh.position(edge) + mesh.position(edge.next());
    // The corner before an edge's start is the one opposite the edge. Each end weighs 3/8 and each
    // tip 1/8: ends at 0 and 8 with tips at 2 and 6 give (24 + 8) / 8 = 4.
    const zevVectorf tips = mesh.position(edge.previous()) + mesh.position((other ? other : edge).previous());
    return (ends * 3 + tips) / 8;
}

void zevTrimesh::subdivide_loop()
{
    zev_note("Computing one level of loop subdivision\n");
    zev_note("Subdividing %d triangles into %zu triangles\n", number_of_triangles(), 4 * triangles.size());
    zev_split_edges(*this, {.split = [this](zevCorner edge) { return zevEdge_vertex{split_edge_loop(*this, edge)}; },
                            .smooth = true,
                            .middle_first = true});
}
