/*
 * Changes a mesh in place by flipping and collapsing edges, and keeps the neighbour links in step.
 * A flip makes two triangles use the other diagonal of their quad; a collapse merges the ends of
 * an edge and joins what lies beyond its triangles. Triangles removed by a pass of collapses are
 * only marked at first, so that numbers stay valid, and are dropped together at the end. Links are
 * looked up before the vertices change and written afterwards, as writing them compares vertex
 * numbers.
 */
#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

#include <optional>

namespace {

/// The first vertex of a triangle that a collapse has removed.
constexpr int32_t removed_mark = -1;

/// Makes two edges with the same ends each other's neighbours. Either may be none.
void link(zevTrimesh& mesh, zevCorner a, zevCorner b)
{
    for (const auto& [edge, other] : {std::pair(a, b), std::pair(b, a)}) {
        if (edge) {
            // The stored corner is the one at the end of `edge`. For an edge from 4 to 7 that is
            // the other edge itself if it runs from 7 to 4, and its next corner if it runs from 4
            // to 7 as well.
            const bool runs_alike = other && mesh.vertex(other) == mesh.vertex(edge);
            mesh.neighbors.edit()[edge.triangle()][edge.index()] = runs_alike ? other.next() : other;
        }
    }
}

bool lead_to_one_triangle(const zevTrimesh& mesh, zevCorner a, zevCorner b)
{
    // Two open edges do not count, although neither has a neighbour.
    return mesh.neighbor(a) && mesh.neighbor(a).triangle() == mesh.neighbor(b).triangle();
}

/// Whether the triangles on the two sides of an edge differ in material or in the attributes at its ends.
bool is_seam(const zevTrimesh& mesh, zevCorner edge, zevCorner other)
{
    const auto differs = [&](const zevMesh_array<zevTriangle>& indices) {
        const auto at = [&](zevCorner corner) { return indices[corner.triangle()][corner.index()]; };
        // The other edge runs the opposite way, so its end is compared with the start of this one.
        // A mesh without such indices has no seam in them.
        return !indices.empty() && (at(edge) != at(other.next()) || at(edge.next()) != at(other));
    };
    return differs(mesh.uv_idx) || differs(mesh.normal_idx) ||
           mesh.material(edge.triangle()) != mesh.material(other.triangle());
}

bool other_diagonal_is_smaller(const zevTrimesh& mesh, zevCorner edge, zevCorner other)
{
    const auto area = [](const zevVector& a, const zevVector& b, const zevVector& c) {
        return length(cross(b - a, c - a));
    };
    const zevVector p = mesh.position(edge), q = mesh.position(edge.next());
    const zevVector r = mesh.position(edge.previous()), s = mesh.position(other.previous());
    // The lengths are twice the areas, which does not matter for comparing. In a flat convex quad
    // both diagonals give the same sum, and the margin makes such a tie keep its edge.
    return area(q, r, s) + area(p, r, s) + 1e-10 < area(p, q, r) + area(p, q, s);
}

/// The one or two triangles on an edge that is about to collapse, with the edges that will then meet across each.
class CollapsingTriangles {
public:
    // Once the ends of the edge are one vertex, the other two sides of each triangle coincide, so
    // the edges beyond them become neighbours. They must be looked up before `unlink` changes the
    // links.
    CollapsingTriangles(zevTrimesh& mesh, zevCorner edge) : mesh_(mesh)
    {
        for (const zevCorner side : {edge, mesh.opposite(edge)})
            if (side)
                sides_.push_back({side.triangle(), mesh.opposite(side.next()), mesh.opposite(side.previous())});
    }

    /// To be called once the vertices are merged.
    void unlink()
    {
        for (const Side& side : sides_)
            link(mesh_, side.left, side.right);
        // Comes after all the linking, because an edge beyond one triangle may belong to the
        // other, and `link` would then write into a triangle that is going away.
        for (const Side& side : sides_)
            mesh_.neighbors.edit()[side.triangle] = {};
    }

    void mark_removed()
    {
        // Overwrites a vertex number, so it has to follow `unlink`, which still compares them.
        for (const Side& side : sides_)
            mesh_.triangles.edit()[side.triangle][0] = removed_mark;
    }

private:
    struct Side {
        int triangle;
        zevCorner left, right;
    };

    zevTrimesh& mesh_;
    std::vector<Side> sides_;
};

/// All corners that hold the vertex of `start`, as far as neighbours lead to them.
zevFan_end collect_fan(const zevTrimesh& mesh, zevCorner start, std::vector<zevCorner>& corners)
{
    corners = {start};
    return zev_walk_fan(mesh, start, [&](const zevFan_step& step) {
        corners.push_back(step.center);
        return true;
    });
}

void assign_vertex(zevTrimesh& mesh, std::span<const zevCorner> corners, int vertex)
{
    // Changes the vertex numbers alone; normal and texture indices stay as they are.
    for (const zevCorner corner : corners)
        mesh.triangles.edit()[corner.triangle()][corner.index()] = vertex;
}

/// Whether the ends of an edge have a common neighbour beyond the tips of its triangles, so that merging them would
/// pinch the surface; or whether nothing but a flat pair of triangles would be left.
bool collapse_would_pinch(const zevTrimesh& mesh, zevCorner edge)
{
    const auto ring_of = [&](zevCorner corner) {
        std::vector<int> ring{mesh.vertex(corner.next()), mesh.vertex(corner.previous())};
        zev_walk_fan(mesh, corner, [&](const zevFan_step& step) {
            ring.push_back(mesh.vertex(step.outer));
            return true;
        });
        // Sorted for the intersection below, and without the duplicates that a walk around the
        // vertex brings.
        std::ranges::sort(ring);
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        return ring;
    };
    const std::vector<int> a = ring_of(edge), b = ring_of(edge.next());
    std::vector<int> common;
    std::ranges::set_intersection(a, b, std::back_inserter(common));
    // The tips of the two triangles are common neighbours anyway, so only a third one pinches. In
    // a tetrahedron only two are common, but both rings have three vertices, and the second
    // condition stops the collapse.
    return common.size() > 2 || (a.size() <= 3 && b.size() <= 3);
}

/// The shortest inner edge of a triangle that may collapse, if the triangle is small enough.
std::optional<zevCorner> edge_to_collapse(const zevTrimesh& mesh, int t, std::span<const zevVertex_closure> closures,
                                          float limit)
{
    std::optional<zevCorner> shortest;
    float least = square(limit);
    for (int e = 0; e < 3; ++e) {
        const zevCorner edge(t, e);
        // Skips border edges and those between two open vertices, which `edge_collapse` refuses.
        // Their length is not looked at either.
        if (!mesh.neighbor(edge) || (closures[mesh.vertex(edge)] == zevVertex_closure::Open &&
                                     closures[mesh.vertex(edge.next())] == zevVertex_closure::Open))
            continue;
        const float squared = length_squared(mesh.position(edge.next()) - mesh.position(edge));
        // With a limit of 1, edges of 0.5, 1.5 and 1.9 give the first one, but 0.5, 1.5 and 2.5
        // give none, as one candidate is too long.
        if (squared >= square(2 * limit))
            return std::nullopt;
        if (squared < least) {
            least = squared;
            shortest = edge;
        }
    }
    return shortest;
}

} // namespace

void zevTrimesh::edge_flip(zevCorner edge)
{
    const zevCorner other = neighbor(edge);
    if (!other) {
        zev_warning("Requested edge flip for a lonely triangle edge?\n");
        return;
    }
    const int t = edge.triangle(), u = other.triangle();
    // The rewriting below relies on the two triangles running along the edge in opposite
    // directions.
    if (vertex(other) != vertex(edge.next()) || vertex(other.next()) != vertex(edge)) {
        zev_warning("Wrong orientation! (t: %d,%d)! %d %d %d %d\n", t, u, vertex(edge.previous()), vertex(edge),
                    vertex(edge.next()), vertex(other.previous()));
        return;
    }
    // Leaves the edge if the link is not mutual or both triangles have the same tip. It also does
    // so if an end belongs to just three triangles around it, since the flip would then put two
    // triangles on the same three vertices.
    if (neighbor(other) != edge || vertex(edge.previous()) == vertex(other.previous()) ||
        lead_to_one_triangle(*this, edge.next(), other.previous()) ||
        lead_to_one_triangle(*this, edge.previous(), other.next()))
        return;

    // The outer edges are looked up while the old links still hold, each paired with the side that
    // it will border. The third pair is the new diagonal.
    const std::pair<zevCorner, zevCorner> links[] = {{{t, 0}, opposite(edge.previous())},
                                                     {{t, 1}, opposite(other.next())},
                                                     {{t, 2}, {u, 0}},
                                                     {{u, 1}, opposite(other.previous())},
                                                     {{u, 2}, opposite(edge.next())}};
    for (zevMesh_array<zevTriangle>* array : {&triangles, &normal_idx, &uv_idx}) {
        if (array->empty())
            continue;
        const std::span<zevTriangle> indices = array->edit();
        const auto at = [&](zevCorner corner) { return indices[corner.triangle()][corner.index()]; };
        // All four are read before either triangle is overwritten. With start 0, end 1, tip 2 and
        // far 3, the triangles become {2, 0, 3} and {2, 3, 1}, which keeps their direction. Both
        // ends take their indices from `t`, so across a seam those of `u` would be lost.
        const int32_t start = at(edge), end = at(edge.next()), tip = at(edge.previous()), far = at(other.previous());
        indices[t] = {tip, start, far};
        indices[u] = {tip, far, end};
    }
    for (const auto& [a, b] : links)
        link(*this, a, b);
    triangle_normals.clear();
}

void zevTrimesh::fix_edges()
{
    zev_for_each_corner(*this, [&](zevCorner edge) {
        const zevCorner other = neighbor(edge);
        // Going on only from the lower triangle number keeps a pair from being tested from both
        // sides. Seams are left alone because a flip would drop the attributes of one side.
        if (other.triangle() > edge.triangle() && !is_seam(*this, edge, other) &&
            other_diagonal_is_smaller(*this, edge, other))
            edge_flip(edge);
    });
}

void zevTrimesh::edge_collapse(zevCorner edge, std::span<zevVertex_closure> closures)
{
    const auto is_open = [&](zevCorner corner) { return closures[vertex(corner)] == zevVertex_closure::Open; };
    if (is_open(edge) && is_open(edge.next())) {
        zev_error("Trying to collapse two edge vertices\n");
        return;
    }
    // An open vertex is the one to keep, so the border stays where it is. If both are closed, the
    // start is kept and moves to the middle.
    const auto [kept, removed] = is_open(edge.next()) ? std::pair(edge.next(), edge) : std::pair(edge, edge.next());

    std::vector<zevCorner> fan;
    // Without a closed fan, some triangles at the removed vertex might not be reached. Nothing has
    // been changed up to here, so returning leaves the mesh intact.
    if (const zevFan_end end = collect_fan(*this, removed, fan); end != zevFan_end::Closed) {
        if (end == zevFan_end::Open)
            zev_error("ACK! Vertex %d is not closed!\n", vertex(removed));
        else
            zev_error("ACK! Infinite loop!\n");
        return;
    }

    // Triangles that touch the removed vertex without being in its fan keep it, so it moves along.
    const zevVectorf merged = is_open(kept) ? position(kept) : (position(kept) + position(removed)) / 2;
    const std::span<zevVectorf> points = vertices.edit();
    points[vertex(kept)] = points[vertex(removed)] = merged;
    // The order matters from here on: gather the outer edges, merge the vertices, link by the new
    // numbers, and only then overwrite some with the mark.
    CollapsingTriangles collapsing(*this, edge);
    assign_vertex(*this, fan, vertex(kept));
    collapsing.unlink();
    collapsing.mark_removed();
    triangle_normals.clear();
}

void zevTrimesh::collapse_edge(zevCorner edge)
{
    zev_warning("Collapse edge does not work yet!\n");
    zev_note("Collapsing triangle %d edge %d (neighbor is %d)\n", edge.triangle(), edge.index(),
             neighbor(edge).triangle());
    std::vector<zevCorner> fan;
    if (collect_fan(*this, edge, fan) == zevFan_end::Broken) {
        zev_error("Bad triangle %d found while collapsing edge?\n", fan.back().triangle());
        return;
    }
    CollapsingTriangles collapsing(*this, edge);
    assign_vertex(*this, fan, vertex(edge.next()));
    collapsing.unlink();
    triangle_normals.clear();
}

// Collapses edges shorter than `length`, in one pass with at most one collapse started from each
// triangle.
void zevTrimesh::remove_long_edges(float length)
{
    zev_note("Removing long edges\n");
    std::vector<zevVertex_closure> closures = find_closed_vertices();
    const int before = number_of_triangles();
    for (int t = 0; t < before; ++t) {
        // An earlier collapse may have removed this triangle, and its mark is no vertex number to
        // look up.
        if (triangles[t][0] == removed_mark)
            continue;
        if (const auto edge = edge_to_collapse(*this, t, closures, length); edge && !collapse_would_pinch(*this, *edge))
            edge_collapse(*edge, closures);
    }

    // The triangles are dropped only now, as doing so earlier would shift the numbers that the
    // loop and the links use.
    zevMesh_scratch<int32_t> kept;
    for (int t = 0; t < before; ++t)
        if (triangles[t][0] != removed_mark)
            kept.push_back(t);
    select_triangles(kept);
    zev_note("%d remaining triangles of %d\n", number_of_triangles(), before);

    // These count the vertices as they were before the collapses, which do not update `closures`.
    const auto count = [&](zevVertex_closure closure) { return int(std::ranges::count(closures, closure)); };
    zev_vnote("%d closed vertices\n", count(zevVertex_closure::Closed));
    zev_vnote("%d open vertices\n", count(zevVertex_closure::Open));
    if (const int failures = count(zevVertex_closure::Unknown))
        zev_vnote("%d failures\n", failures);
}
