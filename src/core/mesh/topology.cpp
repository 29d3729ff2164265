/*
 * Finds which triangles of an indexed mesh meet along an edge, and walks around vertices with the
 * result. build_neighbor_array gathers the edges at each vertex, sorts them so that equal ones lie
 * together, and links their triangles in `neighbors`. The walks, `opposite` and `check` read that
 * array and need it filled beforehand; find_closed_vertices fills it by itself. A filled array is
 * left alone, so code that changes triangles has to update or clear it.
 */
#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

#include <algorithm>

namespace {

/// An edge of a triangle, in the list of the lower of its two vertices.
struct ListedEdge {
    // Stands first so that the default comparison groups edges by far vertex, then orders them by
    // triangle.
    int32_t higher_vertex;
    zevCorner edge;

    auto operator<=>(const ListedEdge&) const = default;
};

/// Links each triangle on one edge to the last of the others.
void link_edges(zevTrimesh& mesh, std::span<const ListedEdge> same_edge)
{
    if (same_edge.size() < 2)
        return;
    const std::span<std::array<zevCorner, 3>> neighbors = mesh.neighbors.edit();
    const size_t last = same_edge.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const zevCorner edge = same_edge[i].edge;
        // Two triangles get each other. With triangles 3, 5 and 8 on one edge, 3 and 5 link to 8
        // and 8 links to 5, so beyond two the links are not all mutual.
        const zevCorner other = same_edge[i == last ? last - 1 : last].edge;
        // The entry is the corner that holds the end of `edge`. A triangle running the edge the
        // opposite way starts there; one running it the same way has that vertex one corner later.
        neighbors[edge.triangle()][edge.index()] = mesh.vertex(other) == mesh.vertex(edge) ? other.next() : other;
    }
}

void list_edges_to_higher_vertices(const zevTrimesh& mesh, int vertex, int t, std::vector<ListedEdge>& edges)
{
    const zevTriangle& corners = mesh.triangles[t];
    // A triangle such as (4, 4, 7) would list the edge 4-7 twice and become its own neighbor.
    if (zev_repeats_a_vertex(corners))
        return;
    for (int e = 0; e < 3; ++e) {
        const auto [lower, higher] = std::minmax(corners[e], corners[zev_next_corner(e)]);
        // The triangle turns up in the lists of both ends of the edge, but only the lower end
        // takes it, so each edge is linked once.
        if (lower == vertex)
            edges.push_back({higher, {t, e}});
    }
}

void warn_of_flipped_triangle(const zevTrimesh& mesh, zevCorner start, const zevFan_step& step)
{
    const zevCorner expected = step.backward ? step.entry : step.entry.next();
    const zevCorner second = expected.next(), third = expected.previous();
    // A missing neighbor prints as -1, since the code of no corner is -1 and keeps that value when
    // shifted.
    zev_warning("Locate vertex neighbors%s (t=%d,v=%d,nt=%d): Expecting %d got %d (%d,%d) <%d - %d,%d,%d>\n",
                step.backward ? "2" : "", start.triangle(), start.index(), expected.triangle(), mesh.vertex(start),
                mesh.vertex(expected), mesh.vertex(second), mesh.vertex(third), start.triangle(),
                mesh.neighbor(expected).triangle(), mesh.neighbor(second).triangle(), mesh.neighbor(third).triangle());
}

int warn_if_full(size_t count, size_t capacity)
{
    if (count == capacity)
        zev_warning("Got %d neighbor vertices!!\n", int(count));
    return int(count);
}

void check_edge(const zevTrimesh& mesh, zevCorner edge)
{
    const zevCorner other = mesh.neighbor(edge);
    if (!other)
        return;
    // Triangles with the same orientation run their shared edge in opposite directions, so the
    // neighbor's edge starts at this one's end and ends at its start.
    if (mesh.vertex(other.next()) != mesh.vertex(edge) || mesh.vertex(other) != mesh.vertex(edge.next())) {
        zev_warning("Incosistent edge orientation or assignment!\n");
        zev_warning("Triangle %d edge %d = %d %d, neighbor %d edge %d = %d %d\n", edge.triangle(), edge.index(),
                    mesh.vertex(edge), mesh.vertex(edge.next()), other.triangle(), other.index(), mesh.vertex(other),
                    mesh.vertex(other.next()));
    }
    if (mesh.vertex(other.previous()) == mesh.vertex(edge.previous()))
        zev_warning("Triangles %d and %d are collapsed!\n", edge.triangle(), other.triangle());
}

} // namespace

zevVertex_triangles zevTrimesh::build_vertex_triangle_list() const
{
    zev_vnote("Building vertex-triangle list\n");
    zevVertex_triangles list{zevMesh_array<int32_t>(vertices.size() + 1), zevMesh_array<int32_t>(3 * triangles.size())};
    const std::span<int32_t> starts = list.starts.edit();
    const std::span<int32_t> entries = list.triangles.edit();

    // The running sums mark the ends of the lists, and filling from the back moves each to its start.
    zev_for_each_corner(*this, [&](zevCorner corner) { ++starts[vertex(corner)]; });
    // For triangles (0, 1, 2) and (2, 1, 3) the counts 1, 2, 2, 1, 0 become the ends 1, 3, 5, 6,
    // 6, and filling turns these into the starts 0, 1, 3, 5, 6. The extra last entry stays at the
    // total and closes the last list.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (int t = number_of_triangles() - 1; t >= 0; --t)
        for (const int32_t v : triangles[t])
            entries[--starts[v]] = t;
    return list;
}

void zevTrimesh::build_neighbor_array()
{
    if (!neighbors.empty())
        return;
    neighbors.resize(triangles.size());

    // Sorting the edges at each vertex keeps the tip of a cone from taking quadratic time.
    const zevVertex_triangles triangles_at = build_vertex_triangle_list();
    std::vector<ListedEdge> edges;
    for (int v = 0; v < number_of_vertices(); ++v) {
        edges.clear();
        for (const int32_t t : triangles_at[v])
            list_edges_to_higher_vertices(*this, v, t, edges);
        std::ranges::sort(edges);
        for (auto first = edges.begin(); first != edges.end();) {
            const auto end = std::find_if(
                first, edges.end(), [&](const ListedEdge& edge) { return edge.higher_vertex != first->higher_vertex; });
            link_edges(*this, {first, end});
            first = end;
        }
    }
}

zevCorner zevTrimesh::opposite(zevCorner edge) const
{
    const zevCorner end = neighbor(edge);
    // For triangles (0, 1, 2) and (0, 1, 3) the neighbor of edge 0-1 is corner 1 of the second.
    // The corner after it holds 3, not 0, so the edge starts one corner earlier. None is tested
    // first because it has no vertex to look up.
    return !end || vertex(end.next()) == vertex(edge) ? end : end.previous();
}

int zevTrimesh::locate_triangle_vertex_neighbors(zevCorner corner, std::span<zevCorner> fan) const
{
    if (fan.empty())
        return 0;
    size_t count = 0;
    fan[count++] = corner;
    zev_walk_fan(*this, corner, [&](const zevFan_step& step) {
        if (!step.consistent)
            warn_of_flipped_triangle(*this, corner, step);
        // An inconsistent triangle ends the walk and is not listed; so does a full buffer.
        if (!step.consistent || count == fan.size())
            return false;
        fan[count++] = step.entry;
        return true;
    });
    return warn_if_full(count, fan.size());
}

int zevTrimesh::locate_neighbor_vertices(zevCorner corner, std::span<int32_t> ring, bool& seen) const
{
    size_t count = 0;
    const auto add = [&](int v) {
        if (count < ring.size())
            ring[count++] = v;
        return count < ring.size();
    };
    const int last_of_closed_ring = vertex(corner.previous());
    add(vertex(corner.next()));
    add(last_of_closed_ring);

    seen = false;
    zev_walk_fan(*this, corner, [&](const zevFan_step& step) {
        seen = step.center.triangle() < corner.triangle();
        if (seen)
            return false;
        if (!step.consistent)
            zev_warning("In neighbor expecting %d got %d\n", vertex(corner), vertex(step.outer));
        // The triangle that closes a ring leads back to a vertex listed at the start, which must
        // not be added again. An inconsistent step only warns here, and its vertex is still
        // listed.
        return vertex(step.outer) == last_of_closed_ring || add(vertex(step.outer));
    });
    return warn_if_full(count, ring.size());
}

std::vector<zevVertex_closure> zevTrimesh::find_closed_vertices()
{
    build_neighbor_array();
    std::vector closures(vertices.size(), zevVertex_closure::Unknown);
    zev_for_each_corner(*this, [&](zevCorner corner) {
        zevVertex_closure& closure = closures[vertex(corner)];
        // The first walk that does not break decides for the vertex. After a broken one it stays
        // Unknown and its next corner tries again; a vertex without triangles stays Unknown too.
        if (closure != zevVertex_closure::Unknown)
            return;
        int reached = corner.triangle();
        const zevFan_end end = zev_walk_fan(*this, corner, [&](const zevFan_step& step) {
            reached = step.center.triangle();
            return true;
        });
        if (end == zevFan_end::Broken)
            zev_error("Wrong neighborpointer in mesh!?!?! (triangles %d & %d)\n", corner.triangle(), reached);
        else
            closure = end == zevFan_end::Closed ? zevVertex_closure::Closed : zevVertex_closure::Open;
    });
    return closures;
}

void zevTrimesh::check() const
{
    if (neighbors.size() != triangles.size()) {
        zev_error("Need neighbors to check mesh consistency\n");
        return;
    }
    for (int t = 0; t < number_of_triangles(); ++t) {
        const zevTriangle& corners = triangles[t];
        if (zev_repeats_a_vertex(corners))
            zev_warning("Ack! Triangle %d has vertices %d %d %d\n", t, corners[0], corners[1], corners[2]);
        for (int e = 0; e < 3; ++e)
            check_edge(*this, {t, e});
    }
}
