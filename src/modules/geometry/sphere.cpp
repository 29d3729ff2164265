// "sphere": the exact sphere of radius 1 around the origin. It has no parameters. Its poles lie on the z axis; u runs
// around it from +x towards +y, and v from the lower pole to the upper.

#include "core/scene/module_class.h"
#include "modules/geometry/module.h"
#include "modules/geometry/shape.h"

namespace geometry {

namespace {

constexpr double pi = std::numbers::pi;

/// Hits are computed with doubles; this is their error, as a share of the coordinates.
constexpr double double_error = 1e-10;

// The uv (0.25, 0.5) gives a longitude of a quarter turn and a latitude of 0, hence the point (0,
// 1, 0).
zevVector point_at(zevVector2f uv)
{
    const double longitude = 2 * pi * uv.x, latitude = pi * (uv.y - 0.5);
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

// The inverse of `point_at` for a point on the unit sphere.
zevVector2f uv_at(const zevVector& point)
{
    const double turns = std::atan2(point.y, point.x) / (2 * pi);
    // The arc tangent gives -0.25 turns for -y, which `floor` brings to 0.75. The clamp keeps a z
    // that rounding has pushed past 1 from turning v into NaN.
    return {float(turns - std::floor(turns)), float(0.5 + std::asin(std::clamp(point.z, -1.0, 1.0)) / pi)};
}

// Makes 33 rows of 65 vertices. The last column repeats the positions of the first with u = 1
// instead of 0, so that the texture does not run backwards across the seam.
zevTrimesh make_outline()
{
    constexpr int columns = 64, rows = 32;
    zevTrimesh mesh;
    mesh.uv_stride = 2;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const zevVector2f uv{float(column) / columns, float(row) / rows};
            // `below` is the vertex under the new one, a row of 65 earlier. It is negative in row
            // 0, where the conditions below keep it from being used.
            const int above = mesh.number_of_vertices(), below = above - (columns + 1);
            mesh.vertices.push_back(zevVectorf(point_at(uv)));
            mesh.uv_tex.append(std::array{uv.x, uv.y});
            // Next to a pole two corners of a cell coincide. This half is left out at the lower
            // pole and the other at the upper, which leaves 64 * 62 = 3968 triangles, clockwise as
            // seen from outside.
            if (column > 0 && row > 1)
                mesh.triangles.push_back({below - 1, above, below});
            if (column > 0 && row > 0 && row < rows)
                mesh.triangles.push_back({below - 1, above - 1, above});
        }
    }
    // On a unit sphere around the origin a point is its own normal.
    mesh.vnormals = zevMesh_array<zevVectorf>::copy_of(mesh.vertices);
    return mesh;
}

/// Triangles for those who ask for them, made once and kept as long as there is a sphere.
class SharedOutline {
public:
    const zevTrimesh& mesh()
    {
        // The triangles are made on the first request; threads that ask meanwhile wait for them.
        std::call_once(made_, [this] { mesh_ = make_outline(); });
        return mesh_;
    }

    static std::shared_ptr<SharedOutline> get()
    {
        static std::mutex mutex;
        // A weak pointer, so that the outline goes with the last sphere and is made anew for a
        // later one. The lock keeps two threads from each creating one.
        static std::weak_ptr<SharedOutline> current;
        const std::scoped_lock lock(mutex);
        std::shared_ptr<SharedOutline> outline = current.lock();
        if (!outline)
            current = outline = std::make_shared<SharedOutline>();
        return outline;
    }

private:
    std::once_flag made_;
    zevTrimesh mesh_;
};

// Rays meet the exact surface; the triangles only answer requests for a mesh or its vertex count.
class Sphere final : public Shape {
public:
    void compute_hit(zevRay& ray) const override
    {
        with_placement(*ray.thread, [&](const zevObj_transform& placement) {
            // Normalizing puts the point back on the sphere and so removes the rounding error of
            // the ray's distance.
            const zevVector point = normalized(placement.world_to_object.transform_pos(ray.point_at(ray.distance)));
            ray.hit_pos = placement.object_to_world.transform_pos(point);
            // Normals go to world space by the transpose of the inverse matrix, hence
            // `world_to_object`. A sphere stretched to twice its size along x has the x of its
            // normals halved before they are normalized.
            ray.hit_norm = ray.shading_normal = normalized(placement.world_to_object.transform_normal(point));
            // The translation counts too, because a hit near the world's origin on a sphere
            // centred far away has lost digits to it.
            ray.hit_error = float(double_error * (length(ray.hit_pos) + length(placement.object_to_world.row(3))));
        });
        ray.material = material;
    }

    int info(const zevRay* ray, zevObj_info kind, void* data) override
    {
        return kind == zevOBJ_IS_UNIT_SPHERE ? 1 : Shape::info(ray, kind, data);
    }

    bool compute_tex_info(zevRay& ray, zevTex_area& area) const override
    {
        with_placement(*ray.thread, [&](const zevObj_transform& placement) {
            const zevVector point = normalized(placement.world_to_object.transform_pos(ray.hit_pos));
            area.uv = uv_at(point);
            if (area.request == 0)
                return;

            // The radius of the circle of latitude, 0.5 at 60 degrees, where one unit of u spans a
            // length of pi. The lower limit avoids a division by zero at the poles.
            const double ring = std::max(std::hypot(point.x, point.y), 1e-6);
            const zevVector east(-std::sin(2 * pi * area.uv.x), std::cos(2 * pi * area.uv.x), 0);
            const zevVector north = cross(point, east);
            area.dp_du = placement.object_to_world.transform_dir(east * (2 * pi * ring));
            area.dp_dv = placement.object_to_world.transform_dir(north * pi);
            if (area.request & zevTex_area::Derivatives) {
                // The reverse of `dp_du` and `dp_dv`: a world step is taken into object space and
                // measured along east and north. Its part along the normal drops out.
                const auto change = [&](const zevVector& world_step) {
                    const zevVector step = placement.world_to_object.transform_dir(world_step);
                    return zevVector2f{float(dot(step, east) / (2 * pi * ring)), float(dot(step, north) / pi)};
                };
                // Has to come before the two lines that read the ray's differentials.
                ray.compute_ray_differentials();
                area.duv_dx = change(ray.dorigin_dx);
                area.duv_dy = change(ray.dorigin_dy);
            }
        });
        return true;
    }

    zevBox get_local_bounding_box() const override { return {zevVector(-1), zevVector(1)}; }
    zevObject* clone() const override { return zev_object_make<Sphere>(*this); }

private:
    std::optional<Hit> nearest_local_hit(const Segment& segment) const override
    {
        // Measuring from the point nearest to the centre keeps the precision when the ray starts far away.
        const double squared = length_squared(segment.direction);
        // From (0, 0, -5) along (0, 0, 2), `middle` is 2.5 and `half_chord` 0.5, so the hits lie
        // at t = 2 and t = 3.
        const double middle = -dot(segment.origin, segment.direction) / squared;
        const double half_chord =
            std::sqrt((1 - length_squared(segment.origin + segment.direction * middle)) / squared);
        // A ray that misses has the root of a negative number, NaN, which fails both comparisons.
        // The nearer hit is tried first; from inside the sphere it lies behind the start and the
        // farther one is taken.
        for (const double distance : {middle - half_chord, middle + half_chord})
            if (distance > segment.near && distance < segment.far)
                return Hit{distance, 0, 0, 0};
        return std::nullopt;
    }

    // Differentiates the normalized normal: the part of the change along the normal is removed and
    // the rest divided by the normal's length. At radius 2 a step of 1 along the surface changes
    // the normal by 0.5. The sign follows the shading normal, which may have been flipped.
    zevVector normal_change(const zevRay& ray, const zevVector& step) const override
    {
        return with_placement(*ray.thread, [&](const zevObj_transform& placement) {
            const zevMatrix& to_object = placement.world_to_object;
            const zevVector normal = to_object.transform_normal(to_object.transform_pos(ray.hit_pos));
            const zevVector change = to_object.transform_normal(to_object.transform_dir(step));
            const zevVector unit = normalized(normal);
            return (change - unit * dot(unit, change)) / std::copysign(length(normal), dot(normal, ray.shading_normal));
        });
    }

    zevBox bounds_under(const zevMatrix& matrix) const override
    {
        // The farthest that a transformed unit sphere reaches along a world axis is the length of
        // that column. A column (3, 4, 0) gives 5, where the corners of the transformed box would
        // give 7.
        const zevVector reach(length(matrix.column(0)), length(matrix.column(1)), length(matrix.column(2)));
        return {matrix.translation() - reach, matrix.translation() + reach};
    }

    void write_parameters(zevScene_api&, bool) const override {}
    const char* written_kind() const override { return "sphere"; }
    const zevTrimesh& outline() const override { return outline_->mesh(); }

    std::shared_ptr<SharedOutline> outline_ = SharedOutline::get();
};

} // namespace

} // namespace geometry

void install_sphere(zevScene& scene)
{
    zev_install_geometry<geometry::Sphere>(scene, "sphere");
}
