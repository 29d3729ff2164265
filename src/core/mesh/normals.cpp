#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

namespace {

constexpr int32_t none = -1;

/// The squared lengths of a face normal below which its triangle is degenerate, and worth collapsing.
constexpr float degenerate_limit = 1e-20f;
constexpr float collapse_limit = 1e-15f;

/// Where faces cancel or there are none any direction will do, but shading needs one.
zevVectorf unit_normal(const zevVectorf& sum)
{
    const zevVectorf normal = zev_direction_of(sum);
    return length_squared(normal) > 0.5f ? normal : zevVectorf(0, 0, 1);
}

void normalize_all(zevMesh_array<zevVectorf>& sums)
{
    for (zevVectorf& sum : sums.edit())
        sum = unit_normal(sum);
}

/// Whether a face may join the faces summed so far. What has no direction agrees with everything.
bool is_within_angle(const zevVector& sum, const zevVector& face, float cosine)
{
    const double lengths = std::sqrt(length_squared(sum) * length_squared(face));
    return !(lengths > 0) || dot(sum, face) > lengths * cosine;
}

/// The groups of faces that share a normal at a vertex. The first cluster of a vertex has the vertex's number, and
/// further ones are numbered as they arise.
class Clusters {
public:
    struct Cluster {
        zevVectorf sum{};
        uint32_t groups = 0;
        int32_t vertex = none;
        int32_t next = none;
    };

    explicit Clusters(const zevTrimesh& mesh) : clusters_(mesh.vertices.size()) {}

    int size() const { return int(clusters_.size()); }
    Cluster& operator[](int number) { return clusters_[number]; }

    /// The first cluster of the vertex that `accepts`, or else a new one.
    template <class Predicate>
    int find(int vertex, Predicate accepts)
    {
        if (clusters_[vertex].vertex == none)
            return add_apart(vertex);
        int number = vertex;
        while (!accepts(clusters_[number])) {
            if (clusters_[number].next == none) {
                const int added = add_apart(vertex);
                return clusters_[number].next = added;
            }
            number = clusters_[number].next;
        }
        return number;
    }

    /// A new cluster, which `find` meets only if it is the first of its vertex.
    int add_apart(int vertex)
    {
        const int number = clusters_[vertex].vertex == none ? vertex : size();
        if (number == size())
            clusters_.emplace_back();
        clusters_[number].vertex = vertex;
        return number;
    }

    /// Adds a face to a cluster at each of its vertices, and returns the three clusters.
    zevTriangle join_by_angle(zevTriangle corners, const zevVectorf& face, float cosine)
    {
        for (int32_t& corner : corners) {
            corner = find(corner, [&](const Cluster& cluster) { return is_within_angle(cluster.sum, face, cosine); });
            clusters_[corner].sum += face;
        }
        return corners;
    }

    /// Likewise, to clusters that share a smoothing group with the face.
    zevTriangle join_by_groups(zevTriangle corners, const zevVectorf& face, uint32_t groups)
    {
        for (int32_t& corner : corners) {
            corner = groups ? find_by_groups(corner, groups) : add_apart(corner);
            clusters_[corner].sum += face;
            clusters_[corner].groups |= groups;
        }
        return corners;
    }

    int find_by_groups(int vertex, uint32_t groups)
    {
        return find(vertex, [&](const Cluster& cluster) { return (cluster.groups & groups) != 0; });
    }

    zevMesh_array<zevVectorf> normals() const
    {
        zevMesh_array<zevVectorf> normals(clusters_.size());
        std::ranges::transform(clusters_, normals.edit().begin(), unit_normal, &Cluster::sum);
        return normals;
    }

private:
    zevMesh_scratch<Cluster> clusters_;
};

bool is_degenerate(const zevVectorf& face)
{
    return !(length_squared(face) >= degenerate_limit);
}

void warn_of_degenerate_triangle(const zevTrimesh& mesh, int t)
{
    const auto [a, b, c] = mesh.positions(t);
    zev_warning("Parallel triangle edges (%g)??\n", length_squared(mesh.face_normal(t)));
    zev_warning("<%g %g %g> <%g %g %g> <%g %g %g>\n", a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
}

void note_degenerate_triangle(const zevTrimesh& mesh, int t)
{
    const auto [a, b, c] = mesh.positions(t);
    zev_vnote("Triangle %d is degenerate with vertices <%g %g %g> <%g %g %g> <%g %g %g>\n", t, a.x, a.y, a.z, b.x, b.y,
              b.z, c.x, c.y, c.z);
}

/// Discards the old normals, and computes the new ones if the smoothing groups decide them.
bool settled_by_smoothing_groups(zevTrimesh& mesh)
{
    if (!mesh.vnormals.empty())
        zev_warning("Overwriting previous normals\n");
    mesh.drop_normals();
    if (mesh.triangle_smoothing_group.empty())
        return false;
    mesh.compute_vertex_normals_for_smoothing_groups();
    return true;
}

/// Gives each vertex the direction of the sum of `contribution(t)` over its triangles.
template <class Function>
void sum_faces_at_vertices(zevTrimesh& mesh, Function contribution)
{
    zevMesh_array<zevVectorf> normals(mesh.vertices.size());
    const std::span<zevVectorf> sums = normals.edit();
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        const zevVectorf face = contribution(t);
        for (const int32_t vertex : mesh.triangles[t])
            sums[vertex] += face;
    }
    normalize_all(normals);
    mesh.vnormals = std::move(normals);
}

int shortest_edge(const zevTrimesh& mesh, int t)
{
    const auto [a, b, c] = mesh.positions(t);
    const float ab = length_squared(b - a), bc = length_squared(c - b), ca = length_squared(a - c);
    return ca < ab && ca < bc ? 2 : ab < bc ? 0 : 1;
}

/// Puts the further clusters in the order of their vertices, so that the normals of a vertex lie side by side.
void sort_further_normals(zevTrimesh& mesh, Clusters& clusters)
{
    zevMesh_scratch<int32_t> sources(mesh.vertices.size());
    std::iota(sources.begin(), sources.end(), 0);
    for (int vertex = 0; vertex < mesh.number_of_vertices(); ++vertex)
        for (int number = clusters[vertex].next; number != none; number = clusters[number].next)
            sources.push_back(number);
    zev_gather(mesh.vnormals, sources);

    zevMesh_scratch<int32_t> places(sources.size());
    for (int place = 0; const int32_t source : sources)
        places[source] = place++;
    for (zevTriangle& corners : mesh.normal_idx.edit())
        corners = {places[corners[0]], places[corners[1]], places[corners[2]]};
}

} // namespace

void zevTrimesh::compute_vertex_normals(float eps)
{
    zev_note("Computing vertex normals (eps = %f)\n", eps);
    zev_vnote("Computing triangle normals\n");
    drop_normals();
    const float cosine = std::cos(zev_radians(eps));
    Clusters clusters(*this);
    const std::span<zevTriangle> corners = triangles.edit();
    for (int t = 0; t < number_of_triangles(); ++t) {
        const zevVectorf face = face_normal(t);
        if (is_degenerate(face))
            warn_of_degenerate_triangle(*this, t);
        corners[t] = clusters.join_by_angle(corners[t], zev_direction_of(face), cosine);
    }
    zev_vnote("Got %d vertex normals (for %d vertices)\n", clusters.size(), number_of_vertices());

    zevMesh_scratch<int32_t> map(clusters.size());
    for (int number = 0; number < clusters.size(); ++number)
        map[number] = clusters[number].vertex;
    split_expanded_vertices(map, false);
    vnormals = clusters.normals();
    triangle_smoothing_group.clear();
}

void zevTrimesh::compute_vertex_normals_aw(float angle)
{
    if (angle >= zevPI)
        return compute_vertex_normals_area_weighted();
    const bool was_indexed = !normal_idx.empty();
    if (settled_by_smoothing_groups(*this))
        return;
    if (was_indexed)
        zev_warning("Overwriting previous normal index\n");

    const float cosine = std::cos(angle);
    Clusters clusters(*this);
    normal_idx.reserve(triangles.size());
    for (int t = 0; t < number_of_triangles(); ++t)
        normal_idx.push_back(clusters.join_by_angle(triangles[t], compute_triangle_normal(t), cosine));
    vnormals = clusters.normals();
    if (clusters.size() == number_of_vertices())
        normal_idx.clear();
    else
        sort_further_normals(*this, clusters);
}

void zevTrimesh::compute_vertex_normals()
{
    if (settled_by_smoothing_groups(*this))
        return;
    zev_note("Computing vertex normals for %d vertices\n", number_of_vertices());
    sum_faces_at_vertices(*this, [&](int t) { return zev_direction_of(compute_triangle_normal(t)); });
}

void zevTrimesh::compute_vertex_normals_area_weighted()
{
    if (!settled_by_smoothing_groups(*this))
        sum_faces_at_vertices(*this, [&](int t) { return compute_triangle_normal(t); });
}

void zevTrimesh::compute_vertex_normals_area_weighted_and_fix()
{
    if (settled_by_smoothing_groups(*this))
        return;
    build_neighbor_array();
    const auto is_isolated = [&](int t) { return neighbors[t] == std::array<zevCorner, 3>{}; };
    sum_faces_at_vertices(*this, [&](int t) {
        if (is_isolated(t))
            return zevVectorf{};
        if (const zevVectorf face = face_normal(t); length_squared(face) >= collapse_limit)
            return face;
        collapse_edge({t, shortest_edge(*this, t)});
        return zevVectorf{};
    });

    const zevMesh_scratch<int32_t> kept = zev_fill_gaps_from_end(number_of_triangles(), is_isolated);
    for (int t = 0; t < int(kept.size()); ++t)
        if (kept[t] != t)
            zev_note("Copying triangle %d to %d\n", kept[t], t);
    select_triangles(kept);
}

void zevTrimesh::compute_vertex_normals_for_smoothing_groups()
{
    if (triangle_smoothing_group.empty())
        return compute_vertex_normals();
    zev_note("Computing smooth normals for %d triangles\n", number_of_triangles());

    // A degenerate triangle joins nothing, and takes the first normal of each of its vertices.
    Clusters clusters(*this);
    normal_idx = zevMesh_array<zevTriangle>::copy_of(triangles);
    const std::span<zevTriangle> corners = normal_idx.edit();
    const std::span<uint32_t> groups = triangle_smoothing_group.edit();
    int degenerate_count = 0;
    for (int t = 0; t < number_of_triangles(); ++t) {
        if (const zevVectorf face = face_normal(t); !is_degenerate(face)) {
            corners[t] = clusters.join_by_groups(triangles[t], zev_direction_of(face), groups[t]);
        } else {
            note_degenerate_triangle(*this, t);
            groups[t] = 0;
            ++degenerate_count;
        }
    }
    if (degenerate_count > 0)
        zev_warning("Triangle mesh has %d degenerate triangles\n", degenerate_count);
    zev_vnote("Got %d vertex normals (for %d vertices)\n", clusters.size(), number_of_vertices());

    // Clusters have gained groups since, so a corner may now belong to an earlier one than it joined.
    zev_for_each_corner(*this, [&](zevCorner corner) {
        if (const int t = corner.triangle(); groups[t])
            corners[t][corner.index()] = clusters.find_by_groups(vertex(corner), groups[t]);
    });
    vnormals = clusters.normals();
    triangle_smoothing_group.clear();
}
