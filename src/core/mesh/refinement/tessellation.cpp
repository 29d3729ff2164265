/*
 * Refines a mesh until its edges look short enough from the eye, and displaces it if asked.
 * `tessellate` runs passes of `zev_split_edges`, with `EdgeJudge` choosing the edges by their
 * length in pixels and by how displacement varies along them. Throughout the passes `vertices`
 * holds the undisplaced surface and `displaced_vertices` a parallel displaced copy, which is
 * computed again after each pass that adds vertices. The displaced copy becomes the mesh at the
 * end, before the final normals are computed.
 */
#include "core/mesh/refinement/tessellation.h"

#include "core/mesh/mesh_internals.h"
#include "core/mesh/refinement/edge_splitting.h"
#include "core/raytrace/ray.h"
#include "core/scene/camera.h"
#include "core/scene/platform/messages.h"
#include "core/scene/scene.h"
#include "core/scene/shading/shader.h"

namespace {

/// Whether two points are displaced by clearly different distances.
bool heights_differ(float a, float b)
{
    // Compares the difference with the sum: 1 and 2 give 1/3 and differ, 4 and 5 give 1/9 and
    // don't. The small constant avoids 0 / 0 and makes tiny heights count as equal.
    return std::abs(a - b) / (a + b + 1e-5f) > 0.2f;
}

/// Decides which edges one pass splits, and where.
class EdgeJudge {
public:
    EdgeJudge(const zevTrimesh& mesh, const zevTessellation& settings, int iterations)
        : mesh_(mesh), settings_(settings), iterations_(iterations)
    {
    }

    std::optional<zevEdge_vertex> operator()(zevCorner edge) const
    {
        const zevVectorf &start = mesh_.position(edge), &end = mesh_.position(edge.next());
        const float edge_length = length(end - start);
        const float distance = std::min(length(start - settings_.eye), length(end - settings_.eye));
        // Measured from the nearer end. An edge of length 0.1 at distance 10 with a pixel size of
        // 0.001 covers 10 pixels.
        const float pixels = edge_length / (distance * settings_.pixel_size);

        const bool is_long = pixels > settings_.split_length;
        if (!is_long) {
            // Written as a negation so that NaN, from an edge of no length at the eye itself, also
            // ends here without a split.
            if (!(pixels > settings_.adaptive_length))
                return std::nullopt;
            if (edge_length < 1e-5f)
                zev_warning("edge length = %f\n", edge_length);
            if (!settings_.displacement || !heights_differ(height(edge), height(edge.next())))
                return std::nullopt;
        }
        if (settings_.loop)
            return zevEdge_vertex{split_edge_loop(mesh_, edge)};
        return is_long ? vertex_at(edge, 0.5f) : adaptive_edge_split(edge);
    }

private:
    float height(zevCorner corner) const
    {
        // A distance without sign: displacements of the same size inwards and outwards look equal.
        // Needs `displaced_vertices` to match the current vertices.
        return length(mesh_.displaced_vertices[mesh_.vertex(corner)] - mesh_.position(corner));
    }

    zevVector2f uv_at(zevCorner edge, float start_weight) const
    {
        if (mesh_.uv_stride == 0)
            return {};
        const zevTriangle& entries = mesh_.uv_indices(edge.triangle());
        return mix(mesh_.uv(entries[edge.next().index()]), mesh_.uv(entries[edge.index()]), start_weight);
    }

    zevEdge_vertex vertex_at(zevCorner edge, float start_weight) const
    {
        if (settings_.geometry && mesh_.uv_stride > 0)
            return {settings_.matrix.transform_pos(settings_.geometry->point(uv_at(edge, start_weight))), start_weight};
        return {mesh_.position(edge) * start_weight + mesh_.position(edge.next()) * (1 - start_weight), start_weight};
    }

    /// Bisects the edge towards the place where its displacement changes.
    zevEdge_vertex adaptive_edge_split(zevCorner edge) const
    {
        const zevVectorf& start_normal = mesh_.vnormals[mesh_.vertex(edge)];
        const zevVectorf& end_normal = mesh_.vnormals[mesh_.vertex(edge.next())];
        // Bounds on the weight of the edge's start, so 0 is the end and 1 the start. If the first
        // midpoint is unlike the start but like the end, the change lies nearer the start: `low`
        // becomes 0.5 and the next try is 0.75. If it is like both or unlike both, the search
        // stops there.
        float low = 0, high = 1;
        zevEdge_vertex vertex = vertex_at(edge, 0.5f);

        // The last step would only place the vertex: nothing is left to decide by its displacement.
        for (int step = 1; step < iterations_; ++step) {
            const zevVectorf normal = mix(end_normal, start_normal, vertex.start_weight);
            if (length(normal) < 1e-5f)
                break;
            const zevVectorf displaced =
                settings_.displacement(vertex.position, normalized(normal), uv_at(edge, vertex.start_weight));
            const float here = length(displaced - vertex.position);
            const bool unlike_start = heights_differ(here, height(edge));
            if (unlike_start == heights_differ(here, height(edge.next())))
                break;
            (unlike_start ? low : high) = vertex.start_weight;
            vertex = vertex_at(edge, (low + high) / 2);
        }
        return vertex;
    }

    const zevTrimesh& mesh_;
    const zevTessellation& settings_;
    int iterations_;
};

/// A vertex on a seam has to move as one, so it takes the coordinates of just one of its corners.
zevMesh_scratch<zevVector2f> texture_coordinates_by_vertex(const zevTrimesh& mesh)
{
    zevMesh_scratch<zevVector2f> uvs(mesh.vertices.size());
    if (mesh.uv_stride > 0)
        zev_for_each_corner(mesh, [&](zevCorner corner) {
            uvs[mesh.vertex(corner)] = mesh.uv(mesh.uv_indices(corner.triangle())[corner.index()]);
        });
    return uvs;
}

/// Gives every vertex a single normal, and its entry of `displaced_vertices`.
void displace_vertices(zevTrimesh& mesh, const zevDisplacement& displacement)
{
    // Old normals and smoothing groups go first, as the displacement needs one normal for each
    // vertex: two would tear the surface apart there.
    mesh.drop_normals();
    mesh.triangle_smoothing_group.clear();
    mesh.compute_vertex_normals_area_weighted();

    const zevMesh_scratch<zevVector2f> uvs = texture_coordinates_by_vertex(mesh);
    mesh.displaced_vertices.resize(mesh.vertices.size());
    const std::span<zevVectorf> displaced = mesh.displaced_vertices.edit();
    for (int v = 0; v < mesh.number_of_vertices(); ++v)
        displaced[v] = displacement(mesh.vertices[v], mesh.vnormals[v], uvs[v]);
}

} // namespace

zevDisplacement zev_shader_displacement(zevRay& ray, zevShader& shader)
{
    return [&ray, &shader](const zevVectorf& point, const zevVectorf& normal, zevVector2f uv) {
        ray.hit_pos = point;
        ray.hit_norm = ray.shading_normal = ray.object_normal = normal;
        ray.hit_u = uv.x;
        ray.hit_v = uv.y;
        // The shader changes this value in place, so one that leaves it alone displaces nothing.
        zevVector displaced = point;
        zev_call_shader(&displaced, ray, &shader);
        return zevVectorf(displaced);
    };
}

zevTessellation zevTessellation::for_scene_of(zevRay& ray, zevShader* shader)
{
    const zevOptions& options = ray.scene->options;
    const zevCamera* camera = zev_camera_get(*ray.scene);
    const auto fov = camera ? camera->fov : zevCamera().fov;
    // The chord of the viewing angle at distance 1, divided among the pixels: 60 degrees over 1000
    // pixels give 2 * 0.5 / 1000 = 0.001.
    const auto pixel_size = [](float degrees, int pixels) { return 2 * std::sin(zev_radians(degrees) / 2) / pixels; };

    zevTessellation settings;
    settings.pixel_size =
        std::max(pixel_size(fov.left + fov.right, options.width), pixel_size(fov.bottom + fov.top, options.height));
    settings.split_length = options.geometry_feature_size;
    settings.adaptive_length = options.geometry_min_feature_size;
    if (shader)
        settings.displacement = zev_shader_displacement(ray, *shader);
    return settings;
}

void zevTrimesh::tessellate(const zevTessellation& settings)
{
    zev_note("Tessellating triangle mesh\n");
    remove_unconnected_vertices();
    if (settings.displacement)
        displace_vertices(*this, settings.displacement);
    // The first two passes search longer for the place to split. This affects where an edge is
    // split but not whether, so a pass that adds nothing ends the loop.
    for (int pass = 0; pass < settings.passes; ++pass)
        if (tessellate2(settings, pass < 2 ? 4 : 2) == 0)
            break;

    drop_normals();
    if (settings.displacement) {
        vertices = std::move(displaced_vertices);
        build_neighbor_array();
        fix_edges();
        drop_caches();
    }
    compute_vertex_normals_aw(settings.angle);
    zev_info("Created mesh with %d triangles\n", number_of_triangles());
}

int zevTrimesh::tessellate2(const zevTessellation& settings, int iterations)
{
    if (settings.displacement && displaced_vertices.size() != vertices.size())
        displace_vertices(*this, settings.displacement);
    const int added =
        zev_split_edges(*this, {.split = EdgeJudge(*this, settings, iterations), .smooth = settings.loop});
    if (added > 0) {
        triangle_mat.clear();
        // The split dropped the normals and added vertices, and the next pass needs both normals
        // and heights for all of them.
        if (settings.displacement)
            displace_vertices(*this, settings.displacement);
    }
    return added;
}
