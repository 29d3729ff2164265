/*
 * Merges, drops and splits the vertices of a triangle mesh and renumbers its triangles to match.
 * Merging and dropping build a map from old to new vertex numbers and pass it to
 * `compact_reduced_vertices`, which rewrites vertices and triangles together. Splitting gathers
 * vertices from a list that names the old vertex each new one copies. Duplicates are looked up in
 * a `VertexGrid`, which uses `Slices` to keep vertices in different x slices apart. Vertex numbers
 * held from before a call may be stale after it.
 */
#include "core/mesh/mesh_internals.h"
#include "core/scene/math/sampling.h"
#include "core/scene/platform/messages.h"

#include <bit>
#include <unordered_map>

namespace {

constexpr int32_t none = -1;

/// Equal slices of a mesh's extent in x.
class Slices {
public:
    Slices(const zevTrimesh& mesh, int count) : last_(std::max(count, 1) - 1)
    {
        const zevBoxf box = mesh.bounds();
        double upper = box.upper.x;
        lower_ = box.lower.x;
        // A flat extent is widened on both sides, so that there is a width to divide by.
        if (lower_ == upper) {
            zev_warning("All vertices have the same x coordinate?\n");
            lower_ -= 1e-5f;
            upper += 1e-5f;
        }
        // An extent that is still not positive, as with NaN bounds, gets scale 0, which sends its
        // points to slice 0.
        per_unit_ = upper > lower_ ? 1 / (upper - lower_) : 0;
    }

    int of(const zevVectorf& point) const
    {
        // With 4 slices over x from 0 to 2, 0.5 gives slice 1, while 2 gives 4 and is capped to 3.
        // NaN fails the comparison and gets 0.
        const double slice = (point.x - lower_) * (last_ + 1) * per_unit_;
        return slice > 0 ? int(std::min(slice, double(last_))) : 0;
    }

private:
    int last_;
    double lower_, per_unit_;
};

/// The vertices that stay, hashed by slice and by their cell in a grid. Within a slice they are at least the tolerance
/// apart, so a cell holds few of them whatever the shape of the mesh.
class VertexGrid {
public:
    // Cells are 8 tolerances wide, so the 2 tolerances searched around a point meet at most two
    // cells per axis. The number of buckets is a power of two, which the mask in `bucket` relies
    // on. The grid views the mesh's own vertices, so they must not change while it is in use.
    VertexGrid(const zevTrimesh& mesh, int slice_count, float tolerance)
        : vertices_(mesh.vertices), slices_(mesh, slice_count), tolerance_(tolerance),
          cells_per_unit_(1 / (8.0 * tolerance)), first_(std::bit_ceil(vertices_.size()), none),
          next_(vertices_.size(), none)
    {
    }

    /// The last vertex added that is within the tolerance of this one and in its slice, or `none`.
    int32_t find_twin(int vertex) const
    {
        const zevVectorf& point = vertices_[vertex];
        const int slice = slices_.of(point);
        const zevVector reach(tolerance_);
        const zevBox cells{cell_of(zevVector(point) - reach), cell_of(zevVector(point) + reach)};
        // One bit per axis on which the search crosses a cell border. With tolerance 0.001, x =
        // 0.0035 reaches from 0.0025 to 0.0045, which lie in cells 0 and 1. On an axis without a
        // crossing both corners name the same cell, so one is skipped.
        const int straddled = (cells.lower.x != cells.upper.x) | (cells.lower.y != cells.upper.y) << 1 |
                              (cells.lower.z != cells.upper.z) << 2;
        int32_t twin = none;
        for (int corner = 0; corner < 8; ++corner) {
            if (corner & ~straddled)
                continue;
            // New vertices go in at the head, so a chain descends and the search can stop at the
            // best twin so far; `none` ends it by the same test. Different cells may share a
            // bucket, hence the check of distance and slice. The distance is the largest
            // difference along an axis and must be below the tolerance.
            for (int32_t other = first_[bucket(cells.corner(corner), slice)]; other > twin; other = next_[other])
                if (max_component(abs(vertices_[other] - point)) < tolerance_ && slices_.of(vertices_[other]) == slice)
                    twin = other;
        }
        return twin;
    }

    /// Vertices are added in increasing order.
    void add(int vertex)
    {
        const zevVectorf& point = vertices_[vertex];
        next_[vertex] = std::exchange(first_[bucket(cell_of(point), slices_.of(point))], vertex);
    }

private:
    /// Cells are centred on the round numbers at which the vertices of CAD models tend to lie.
    zevVector cell_of(const zevVector& point) const
    {
        const zevVector scaled = point * cells_per_unit_ + zevVector(0.5);
        return {std::floor(scaled.x), std::floor(scaled.y), std::floor(scaled.z)};
    }

    size_t bucket(const zevVector& cell, int slice) const
    {
        uint32_t hash = slice;
        for (int axis = 0; axis < 3; ++axis) {
            const auto bits = std::bit_cast<uint64_t>(cell[axis]);
            hash = zev_hash(hash, zev_hash(uint32_t(bits >> 32)) ^ uint32_t(bits));
        }
        return zev_hash(hash) & (first_.size() - 1);
    }

    std::span<const zevVectorf> vertices_;
    Slices slices_;
    float tolerance_;
    double cells_per_unit_;
    zevMesh_scratch<int32_t> first_, next_;
};

/// The entries of the vertex, normal and texture arrays that a corner takes.
struct CornerData {
    // The zeros make a vertex that no corner uses take entry 0 of the normals and texture
    // coordinates, while `none` makes it keep its own position.
    int32_t vertex = none, normal = 0, uv = 0;

    bool operator==(const CornerData&) const = default;

    struct Hash {
        size_t operator()(const CornerData& data) const
        {
            return zev_hash(zev_hash(data.vertex, data.normal), data.uv);
        }
    };
};

} // namespace

// `map` gives each old vertex its new number, and a number of `count` or more drops it. Each
// number below `count` needs at least one vertex; where several share one, the last supplies the
// data. Triangles that repeat a vertex are removed, and the number left is returned.
int zevTrimesh::compact_reduced_vertices(std::span<const int32_t> map, int count)
{
    zev_vnote("Compacting vertices\n");
    zevMesh_scratch<int32_t> sources(count);
    for (int v = 0; v < number_of_vertices(); ++v)
        if (map[v] < count)
            sources[map[v]] = v;
    select_vertices(sources);

    zev_vnote("Compacting triangles\n");
    zevMesh_scratch<int32_t> kept;
    kept.reserve(triangles.size());
    for (int t = 0; zevTriangle & corners : triangles.edit()) {
        corners = {map[corners[0]], map[corners[1]], map[corners[2]]};
        if (!zev_repeats_a_vertex(corners))
            kept.push_back(t);
        ++t;
    }
    drop_caches();
    if (kept.size() < triangles.size()) {
        zev_vnote("Collapsed %d triangles\n", int(triangles.size() - kept.size()));
        select_triangles(kept);
    }
    return number_of_triangles();
}

void zevTrimesh::split_expanded_vertices(std::span<const int32_t> map, bool renumber)
{
    zev_vnote("Expanding vertices\n");
    // Here the entries run from new vertices to the old ones they copy, so an old vertex may occur
    // more than once.
    zevMesh_scratch<int32_t> sources(map.begin(), map.end());
    for (int32_t& source : sources) {
        if (source == none) {
            zev_warning("Unused vertex removed\n");
            // A copy of a vertex in use leaves the bounds alone.
            source = triangles.empty() ? 0 : std::max(map[triangles[0][0]], 0);
        }
    }
    select_vertices(sources);
    neighbors.clear();

    if (renumber) {
        zev_vnote("Updating triangles\n");
        for (zevTriangle& corners : triangles.edit())
            corners = {map[corners[0]], map[corners[1]], map[corners[2]]};
    }
}

void zevTrimesh::remove_unconnected_vertices()
{
    // For use flags 1, 0, 1, 0 and the spare entry, the scan gives 0, 1, 1, 2, 2, and the last is
    // the number in use. Unused vertex 1 shares number 1 with vertex 2, which comes later and so
    // replaces it as the source. Unused vertex 3 gets 2, which is out of range.
    zevMesh_scratch<int32_t> map(vertices.size() + 1, 0);
    zev_for_each_corner(*this, [&](zevCorner corner) { map[vertex(corner)] = 1; });
    std::exclusive_scan(map.begin(), map.end(), map.begin(), 0);

    const int used = map.back();
    zev_note("Found %d unconnected vertices\n", number_of_vertices() - used);
    if (used < number_of_vertices())
        compact_reduced_vertices(map, used);
}

void zevTrimesh::remove_duplicate_vertices(int nbin, float eps)
{
    zev_note("Removing duplicate vertices\n");
    zev_vnote("Compute extent\n");
    VertexGrid grid(*this, nbin, eps);

    zev_vnote("Finding duplicates\n");
    zevMesh_scratch<int32_t> map(vertices.size());
    int count = 0;
    for (int v = 0; v < number_of_vertices(); ++v) {
        // Without a positive tolerance, or with a coordinate that is not finite, a vertex gets a
        // number of its own and stays out of the grid.
        const bool can_merge = eps > 0 && is_finite(vertices[v]);
        const int32_t twin = can_merge ? grid.find_twin(v) : none;
        // Merged vertices do not enter the grid, so closeness does not chain: in one slice with
        // eps 1, x values of 0, 0.9 and 1.8 get numbers 0, 0 and 1.
        map[v] = twin == none ? count++ : map[twin];
        if (can_merge && twin == none)
            grid.add(v);
    }
    zev_vnote("Vertices in new mesh = %d (before %d)\n", count, number_of_vertices());
    compact_reduced_vertices(map, count);
}

void zevTrimesh::explode_vertices()
{
    if (normal_idx.empty() && uv_idx.empty())
        return;

    // The first combination at a vertex keeps the vertex's number; only the others need looking up.
    zevMesh_scratch<CornerData> combinations(vertices.size());
    std::unordered_map<CornerData, int32_t, CornerData::Hash> further;
    const auto vertex_for = [&](const CornerData& data) {
        CornerData& first = combinations[data.vertex];
        if (first.vertex == none)
            first = data;
        if (first == data)
            return data.vertex;
        // New numbers follow the existing ones: in a mesh of 8 vertices, corners (5, 0, 0), (5, 3,
        // 0) and again (5, 3, 0) get 5, 8 and 8.
        const auto [entry, is_new] = further.try_emplace(data, int32_t(combinations.size()));
        if (is_new)
            combinations.push_back(data);
        return entry->second;
    };
    const std::span<zevTriangle> corners = triangles.edit();
    zev_for_each_corner(*this, [&](zevCorner corner) {
        const int t = corner.triangle(), c = corner.index();
        corners[t][c] = vertex_for({vertex(corner), normal_indices(t)[c], uv_indices(t)[c]});
    });

    zevMesh_scratch<int32_t> sources(combinations.size());
    // The result views `sources`, which the next call overwrites, so each one must be used before
    // the next is requested.
    const auto sources_of = [&](int32_t CornerData::*member) -> std::span<const int32_t> {
        for (size_t v = 0; v < sources.size(); ++v)
            sources[v] = combinations[v].*member == none ? int32_t(v) : combinations[v].*member;
        return sources;
    };
    select_vertices(sources_of(&CornerData::vertex));
    if (!normal_idx.empty())
        zev_gather(vnormals, sources_of(&CornerData::normal));
    if (!uv_idx.empty())
        zev_gather(uv_tex, sources_of(&CornerData::uv), uv_stride);
    normal_idx.clear();
    uv_idx.clear();
    neighbors.clear();
}
