// What a ray learns about the triangle that it hit.

#include "modules/geometry/mesh.h"
#include "modules/geometry/rounded_edges.h"

namespace geometry {

namespace {

template <class T>
T blend(const T& a, const T& b, const T& c, float u, float v)
{
    return a + (b - a) * u + (c - a) * v;
}

/// The two edges that leave a triangle's first corner.
struct Edges {
    zevVector to_second, to_third;

    Edges(const zevVector& to_second, const zevVector& to_third) : to_second(to_second), to_third(to_third) {}
    Edges(const zevTrimesh& mesh, int triangle)
    {
        const auto [p0, p1, p2] = mesh.positions(triangle);
        to_second = zevVector(p1) - p0;
        to_third = zevVector(p2) - p0;
    }

    Edges transformed(const zevMatrix& matrix) const
    {
        return {matrix.transform_dir(to_second), matrix.transform_dir(to_third)};
    }

    /// How much of each edge a step in the triangle's plane is made of.
    zevVector2f weights_of(const zevVector& step) const
    {
        // Solves step = x * to_second + y * to_third; a part of the step along the normal drops
        // out. For the edges (2, 0, 0) and (0, 4, 0) and the step (1, 1, 0), the normal is (0, 0,
        // 8) and the weights are 4 * 8 / 64 = 0.5 and 2 * 8 / 64 = 0.25.
        const zevVector normal = cross(to_second, to_third);
        const double squared = length_squared(normal);
        if (squared == 0)
            return {};
        return {float(dot(cross(step, to_third), normal) / squared),
                float(dot(cross(to_second, step), normal) / squared)};
    }
};

/// Keeps a point `margin` inside the triangle. Rounding would otherwise put a ray that leaves from the very edge
/// behind the face that adjoins there.
void keep_off_edges(const Edges& edges, double margin, float& u, float& v)
{
    // The cross product's length divided by an edge's length is the triangle's height over that
    // edge, and a corner's weight times this height is the distance from the edge. With two legs
    // of 1 at a right angle and a margin of 0.01, v must be at least 0.01. The cap of 1/3 makes a
    // triangle too small for the margin end up at its centre.
    const double share = margin / length(cross(edges.to_second, edges.to_third));
    const auto at_least = [&](float weight, const zevVector& opposite_edge) {
        return std::max(weight, std::min(1.0f / 3, float(share * length(opposite_edge))));
    };
    const float first = at_least(1 - u - v, edges.to_third - edges.to_second);
    const float second = at_least(u, edges.to_third);
    const float third = at_least(v, edges.to_second);
    // Raised weights no longer add up to 1: 0.5, 0.01 and 0.5 make 1.01, so u becomes about
    // 0.0099.
    u = second / (first + second + third);
    v = third / (first + second + third);
}

zevVector interpolated_normal(const zevTrimesh& mesh, int triangle, float u, float v)
{
    const auto [a, b, c] = mesh.normal_indices(triangle);
    return blend(mesh.vnormals[a], mesh.vnormals[b], mesh.vnormals[c], u, v);
}

/// The unit vector along `normal` on the side of `face_normal`, which stands in for a useless one.
zevVector on_side_of(const zevVector& normal, const zevVector& face_normal)
{
    const double squared = length_squared(normal);
    return squared > 0 ? normal * std::copysign(1 / std::sqrt(squared), dot(normal, face_normal)) : face_normal;
}

} // namespace

std::optional<Hit> Mesh::nearest_local_hit(const Segment& segment) const
{
    return data_->tree().nearest_hit(segment);
}

void Mesh::compute_hit(zevRay& ray) const
{
    const zevTrimesh& mesh = data_->mesh();
    const int triangle = ray.hit_triangle;
    // In a large scene the corners and their normals are seldom in the cache: all are asked for at once.
    if (!mesh.vnormals.empty())
        for (const int32_t normal : mesh.normal_indices(triangle))
            __builtin_prefetch(&mesh.vnormals[normal]);
    const Edges edges(mesh, triangle);
    ray.material = material_at(triangle);

    with_placement(*ray.thread, [&](const zevObj_transform& placement) {
        constexpr float near_edge = 1.0f / 64;
        // These are copies, so the ray keeps the weights of the hit itself, which
        // `compute_tex_info` and `normal_change` read.
        float u = ray.hit_u, v = ray.hit_v;
        if (std::min({u, v, 1 - u - v}) < near_edge)
            keep_off_edges(edges.transformed(placement.object_to_world), 2 * ray.hit_error, u, v);

        // From the corners and not from the ray, so that the point lies in the triangle's plane.
        const zevVector point = mesh.position({triangle, 0}) + edges.to_second * u + edges.to_third * v;
        // The order of the factors decides which side is outside, and it is the reverse of that in
        // `weights_of`: the edges (1, 0, 0) and (0, 1, 0) give (0, 0, -1) here.
        const zevVector outside = cross(edges.to_third, edges.to_second);
        ray.hit_pos = placement.object_to_world.transform_pos(point);
        ray.hit_norm = normalized(placement.world_to_object.transform_normal(outside));
        if (ray.hit_norm == zevVector{}) [[unlikely]]
            ray.hit_norm = -ray.direction;

        const bool is_rounded = rounding_.radius > 0 && ray.diffuse_level == 0 && ray.type != zevRAY_SHADOW;
        if (mesh.vnormals.empty() && !is_rounded) {
            ray.shading_normal = ray.hit_norm;
            return;
        }

        zevVector normal = mesh.vnormals.empty() ? outside : interpolated_normal(mesh, triangle, u, v);
        if (is_rounded) {
            // Brings the radius into the mesh's space: 0.1 under a scale of 2 becomes 0.05. The
            // normal must have unit length before the tilt is added, or its length would change
            // how far the tilt turns it.
            const double radius = rounding_.radius / placement.object_to_world.largest_scale_factor();
            normal = on_side_of(normal, normalized(outside)) +
                     tilt_towards_edges(*data_, point, normalized(outside), radius, rounding_.angle);
        }
        ray.shading_normal = on_side_of(placement.world_to_object.transform_normal(normal), ray.hit_norm);
    });
}

bool Mesh::compute_tex_info(zevRay& ray, zevTex_area& area) const
{
    const zevTrimesh& mesh = data_->mesh();
    if (mesh.uv_tex.empty()) {
        area.uv = {};
        return false;
    }

    const auto [a, b, c] = mesh.uv_indices(ray.hit_triangle);
    const zevVector2f to_second = mesh.uv(b) - mesh.uv(a);
    const zevVector2f to_third = mesh.uv(c) - mesh.uv(a);
    const auto along = [&](zevVector2f weights) { return to_second * weights.x + to_third * weights.y; };
    area.uv = mesh.uv(a) + along({ray.hit_u, ray.hit_v});
    if (area.request == 0)
        return true;

    const Edges edges = with_placement(*ray.thread, [&](const zevObj_transform& placement) {
        return Edges(mesh, ray.hit_triangle).transformed(placement.object_to_world);
    });
    // The weights that make up a step from the triangle's edges in the world also make up the
    // change of the coordinates from the edges in texture space, as both are linear over the
    // triangle.
    if (area.request & zevTex_area::Derivatives) {
        ray.compute_ray_differentials();
        area.duv_dx = along(edges.weights_of(ray.dorigin_dx));
        area.duv_dy = along(edges.weights_of(ray.dorigin_dy));
    }
    if (area.request & zevTex_area::Vectors) {
        // Solves for the change of position per unit of each texture coordinate. Texture edges (2,
        // 0) and (0, 1) have the determinant 2, so dp_du is half of to_second and dp_dv is
        // to_third. It is zero where the coordinates collapse to a line or a point; an edge and
        // its perpendicular in the face then stand in.
        const double determinant = double(to_second.x) * to_third.y - double(to_second.y) * to_third.x;
        if (determinant != 0) {
            area.dp_du = (edges.to_second * to_third.y - edges.to_third * to_second.y) / determinant;
            area.dp_dv = (edges.to_third * to_second.x - edges.to_second * to_third.x) / determinant;
        } else {
            area.dp_du = edges.to_second;
            area.dp_dv = cross(ray.hit_norm, edges.to_second);
        }
    }
    return true;
}

zevVector Mesh::normal_change(const zevRay& ray, const zevVector& step) const
{
    const zevTrimesh& mesh = data_->mesh();
    if (mesh.vnormals.empty())
        return {};

    return with_placement(*ray.thread, [&](const zevObj_transform& placement) {
        const auto normal_at = [&](float u, float v) {
            return placement.world_to_object.transform_normal(interpolated_normal(mesh, ray.hit_triangle, u, v));
        };
        const zevVector2f weights =
            Edges(mesh, ray.hit_triangle).transformed(placement.object_to_world).weights_of(step);
        const zevVector normal = normal_at(ray.hit_u, ray.hit_v);
        // The blend is linear in u and v, so the difference holds for a step of any length, even
        // one that leaves the triangle.
        const zevVector change = normal_at(ray.hit_u + weights.x, ray.hit_v + weights.y) - normal;

        // The derivative of the unit vector, on whichever side the shader has turned it to.
        const double signed_length = std::copysign(length(normal), dot(normal, ray.shading_normal));
        // The part of the change along the normal only alters its length and is taken off. A
        // normal (0, 0, 2) that changes by (1, 0, 1) gives (1, 0, 0) / 2 = (0.5, 0, 0), negated if
        // the shading normal points the other way.
        const zevVector unit = normalized(normal);
        return signed_length != 0 ? (change - unit * dot(unit, change)) / signed_length : zevVector{};
    });
}

} // namespace geometry
