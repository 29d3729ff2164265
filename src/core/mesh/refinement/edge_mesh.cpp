/*
 * Refines a triangle mesh held as growing lists of vertices, shared edges and triangles. The
 * constructor fills the lists, and each refinement appends children and edge halves but leaves the
 * parents in place, so the number of a record never changes. Both triangles at an edge refer to
 * one edge record: whichever splits it first makes the middle vertex, and the other finds it
 * there. The triangles without children form the current surface, which `to_trimesh` turns back
 * into a plain mesh.
 */
#include "core/mesh/refinement/edge_mesh.h"

#include "core/scene/platform/messages.h"

zevEdge_mesh::zevEdge_mesh(const zevTrimesh& mesh, zevTessellation settings)
    : settings_(std::move(settings)), has_uv_(mesh.uv_stride > 0)
{
    if (mesh.uv_stride > 2)
        zev_warning("Only 2 texture coordinates are supported with displacement mapping (for now)\n");
    zevTrimesh source = mesh.view();
    if (source.vnormals.empty())
        source.compute_vertex_normals_area_weighted();
    source.explode_vertices();
    source.build_neighbor_array();

    for (int v = 0; v < source.number_of_vertices(); ++v)
        add_vertex(source.vertices[v], source.vnormals[v], has_uv_ ? source.uv(v) : zevVector2f{});
    add_triangles(source);
    zev_note("%d edges, %d triangles, %d vertices (%d texture elements)\n", int(edges_.size()), int(triangles_.size()),
             int(vertices_.size()), has_uv_ ? 2 : 0);
}

void zevEdge_mesh::add_triangles(const zevTrimesh& mesh)
{
    triangles_.resize(mesh.triangles.size());
    const auto side_at = [&](zevCorner edge) -> Side& { return triangles_[edge.triangle()].sides[edge.index()]; };
    zev_for_each_corner(mesh, [&](zevCorner edge) {
        const zevCorner other = mesh.opposite(edge);
        // The lower-numbered triangle of a pair creates the edge and the higher one takes it over:
        // of triangles 3 and 7, 3 adds the record, which is there when the loop comes to 7.
        if (!other || other.triangle() > edge.triangle()) {
            side_at(edge) = add_edge(mesh.vertex(edge), mesh.vertex(edge.next()));
            if (other && mesh.opposite(other) != edge)
                zev_warning("Multiple copies of the same edge #%d !!\n", side_at(edge).edge);
        } else if (mesh.vertex(other) == mesh.vertex(edge)) {
            zev_warning("Weird edge orientation\n");
            side_at(edge) = side_at(other);
        } else {
            side_at(edge) = side_at(other).reversed();
        }
    });
}

int zevEdge_mesh::add_vertex(const zevVectorf& position, const zevVectorf& normal, zevVector2f uv)
{
    // Stored beside the undisplaced position, from which later midpoints are taken, so
    // displacement never builds on displacement.
    const zevVectorf displaced = settings_.displacement ? settings_.displacement(position, normal, uv) : position;
    vertices_.push_back({position, normal, displaced, uv});
    return int(vertices_.size()) - 1;
}

zevEdge_mesh::Side zevEdge_mesh::add_edge(int start, int end)
{
    edges_.push_back({{start, end}});
    return {int32_t(edges_.size()) - 1, false};
}

void zevEdge_mesh::add_children(int triangle, std::initializer_list<Triangle> children)
{
    triangles_[triangle].first_child = int32_t(triangles_.size());
    triangles_.insert(triangles_.end(), children);
}

std::array<zevEdge_mesh::Side, 2> zevEdge_mesh::split_side(Side side)
{
    if (!is_split(side)) {
        const auto [start, end] = edges_[side.edge].ends;
        const Vertex a = vertices_[start], b = vertices_[end];
        const zevVector2f uv = mix(a.uv, b.uv, 0.5f);
        const zevVectorf position = settings_.geometry && has_uv_
                                        ? settings_.matrix.transform_pos(settings_.geometry->point(uv))
                                        : (a.position + b.position) / 2;
        const int middle = add_vertex(position, normalized(a.normal + b.normal), uv);
        // The halves must be added directly one after the other: only the first is recorded, and
        // the second is taken to have the next number.
        const Side first_half = add_edge(start, middle);
        add_edge(middle, end);
        edges_[side.edge].first_half = first_half.edge;
    }
    const int32_t first = edges_[side.edge].first_half;
    // Say an edge from vertex 4 to 7 has the halves 12 (4 to 9) and 13 (9 to 7). A forward side
    // gets 12 and 13; a reversed one gets 13 and 12, both reversed, and so runs 7, 9, 4.
    return {Side{first + side.is_reversed, side.is_reversed}, Side{first + !side.is_reversed, side.is_reversed}};
}

void zevEdge_mesh::quarter(int triangle)
{
    const std::array<Side, 3> sides = triangles_[triangle].sides;
    const std::array<Side, 2> a = split_side(sides[0]), b = split_side(sides[1]), c = split_side(sides[2]);
    const int on_a = start_of(a[1]), on_b = start_of(b[1]), on_c = start_of(c[1]);
    const Side ab = add_edge(on_a, on_b), bc = add_edge(on_b, on_c), ca = add_edge(on_c, on_a);
    // The sides of each child run head to tail in the parent's direction, so the corner children
    // take the inner edges reversed and the middle child takes them forward.
    add_children(
        triangle,
        {{{a[0], ca.reversed(), c[1]}}, {{b[0], ab.reversed(), a[1]}}, {{c[0], bc.reversed(), b[1]}}, {{ab, bc, ca}}});
}

void zevEdge_mesh::halve(int triangle, int side)
{
    const std::array<Side, 3> sides = triangles_[triangle].sides;
    const Side after = sides[zev_next_corner(side)], before = sides[zev_previous_corner(side)];
    const std::array<Side, 2> halves = split_side(sides[side]);
    // The side before the split one starts at the corner opposite to it, so this edge runs from
    // the middle to that tip.
    const Side to_tip = add_edge(start_of(halves[1]), start_of(before));
    add_children(triangle, {{{halves[0], to_tip, before}}, {{halves[1], after, to_tip.reversed()}}});
}

void zevEdge_mesh::split_large_triangles(const zevVectorf& eye, float cosine)
{
    zev_note("Tessellating triangle mesh with %d triangles\n", leaf_count());
    if (settings_.displacement)
        zev_note("Vertices are displacement mapped\n");
    const auto calls_for_split = [&](Side side) {
        const auto direction_to = [&](int vertex) { return normalized(zevVector(vertices_[vertex].position - eye)); };
        // A larger angle has a smaller cosine. An edge that a neighbor has split counts as well,
        // whatever its angle.
        return is_split(side) || dot(direction_to(start_of(side)), direction_to(start_of(side.reversed()))) < cosine;
    };

    // Kept across passes, so that each pass visits just the children that the one before appended.
    // A triangle that was passed over is not revisited when a later neighbor splits its edge; that
    // leaves a crack for `close_cracks`.
    int t = 0;
    for (int pass = 0; pass < settings_.passes && t < int(triangles_.size()); ++pass)
        for (const int end = int(triangles_.size()); t < end; ++t)
            if (triangles_[t].first_child == none && std::ranges::any_of(triangles_[t].sides, calls_for_split))
                quarter(t);
}

// Divides triangles only at edges that are split already, so it opens no new cracks and comes to
// an end. With two split sides, halving at the first leaves the second to one of the children,
// which is halved when the loop reaches it.
void zevEdge_mesh::close_cracks()
{
    // Children join the end of the list, and so are closed in their turn.
    const auto is_side_split = [&](Side side) { return is_split(side); };
    for (int t = 0; t < int(triangles_.size()); ++t) {
        const auto [sides, first_child] = triangles_[t];
        if (first_child != none)
            continue;
        if (std::ranges::all_of(sides, is_side_split))
            quarter(t);
        else if (const auto split = std::ranges::find_if(sides, is_side_split); split != sides.end())
            halve(t, int(split - sides.begin()));
    }
}

int zevEdge_mesh::leaf_count() const
{
    return int(std::ranges::count(triangles_, none, &Triangle::first_child));
}

void zevEdge_mesh::refine(const zevVectorf& eye, float cosine)
{
    split_large_triangles(eye, cosine);
    close_cracks();
    zev_note("Created %d triangles with %d vertices\n", leaf_count(), int(vertices_.size()));
}

void zevEdge_mesh::refine_for_view()
{
    split_large_triangles(settings_.eye, std::cos(settings_.split_length * settings_.pixel_size));
    zev_note("Created %d triangles\n", leaf_count());
}

void zevEdge_mesh::split_uniformly(int times)
{
    zev_note("Splitting triangle mesh with %d triangles\n", leaf_count());
    // As `t` runs on, each round quarters one level: a fresh mesh of one triangle has 4 leaves
    // after one round and 16 after two, with 21 records in all.
    for (int t = 0; times > 0; --times)
        for (const int end = int(triangles_.size()); t < end; ++t)
            if (triangles_[t].first_child == none)
                quarter(t);
    zev_note("Created %d triangles\n", leaf_count());
}

zevTrimesh zevEdge_mesh::to_trimesh() const
{
    zevTrimesh mesh{.uv_stride = has_uv_ ? 2 : 0};
    for (const Vertex& vertex : vertices_) {
        mesh.vertices.push_back(vertex.displaced);
        mesh.vnormals.push_back(vertex.normal);
        if (has_uv_)
            mesh.uv_tex.append(std::array{vertex.uv.x, vertex.uv.y});
    }
    for (const auto& [sides, first_child] : triangles_)
        if (first_child == none)
            mesh.triangles.push_back({start_of(sides[0]), start_of(sides[1]), start_of(sides[2])});
    return mesh;
}

void zevEdge_mesh::print() const
{
    std::vector<std::array<int, 2>> users(edges_.size(), {none, none});
    for (int t = 0; const auto& [sides, first_child] : triangles_) {
        zev_note("triangle #%d %d %d %d (%d)\n", t, sides[0].edge, sides[1].edge, sides[2].edge, first_child);
        for (const Side& side : sides)
            users[side.edge][side.is_reversed] = t;
        ++t;
    }
    for (int v = 0; const Vertex& vertex : vertices_)
        zev_note("vertex #%d (%f %f %f)\n", v++, vertex.position.x, vertex.position.y, vertex.position.z);
    for (int e = 0; const auto& [ends, first_half] : edges_) {
        zev_note("Edge #%d *%d (v: %d %d) (t: %d %d)\n", e, first_half == none, ends[0], ends[1], users[e][0],
                 users[e][1]);
        ++e;
    }
}
