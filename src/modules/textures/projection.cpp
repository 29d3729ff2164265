/*
 * Turns a ray's hit into a raw texture coordinate for the chosen mapping, and measures how that
 * coordinate changes around the hit. The constructor takes the hit into the projection's space and
 * stores its coordinate; the footprint and the slopes then evaluate the same mapping at small
 * world offsets and subtract the stored value. Uv is the exception: its coordinate and derivatives
 * come from the object, and its point and normal are not computed. The hit and the placement are
 * held by reference, so both must outlive the projection.
 */
#include "modules/textures/projection.h"

#include "modules/brdf/paths.h"

namespace {

using Coordinate = Projection::Coordinate;

constexpr double full_turn = 2 * std::numbers::pi;

/// As seen from the positive end of an axis, or from the negative one.
Coordinate planar(const zevVector& point, int axis, double side = 1)
{
    // From the positive end of X, with Y up, the right-hand side is -Z, hence the sign. From the
    // negative end `side` is -1, which turns one coordinate round so that the picture does not
    // read mirrored.
    switch (axis) {
    case 0:
        return {-side * point.z, point.y};
    case 1:
        return {point.x, -side * point.z};
    default:
        return {side * point.x, point.y};
    }
}

double turns_about_y(const zevVector& point)
{
    // Runs from -0.5 to 0.5, with 0 at +Z and 0.25 at +X. The jump between the two ends lies at
    // -Z.
    return std::atan2(point.x, point.z) / full_turn;
}

Coordinate widened(zevVector2f coordinate)
{
    return {coordinate.x, coordinate.y};
}

} // namespace

Projection::Projection(zevRay& hit, Mapping mapping, const zevMatrix& placement)
    : hit_(hit), mapping_(mapping), placement_(placement), model_(hit.object)
{
    if (mapping == Mapping::Uv) {
        zevTex_area area;
        zev_texture_eval(hit, area);
        coordinate_ = widened(area.uv);
        return;
    }
    point_ = placement.transform_pos(model_.from_world(hit.hit_pos));
    const zevVector seen = zev_meets_front(hit) ? hit.hit_norm : -hit.hit_norm;
    normal_ = direction_in_space(seen);
    if (mapping == Mapping::Placed) {
        // The depth grows fastest along the normal of the projection's plane: the gradient of its x.
        const zevVector plane_normal{
            direction_in_space({1, 0, 0}).x, direction_in_space({0, 1, 0}).x, direction_in_space({0, 0, 1}).x};
        // Dividing by both lengths leaves a pure cosine, as a placement that scales gives the
        // gradient a length other than 1.
        facing_ = dot(seen, plane_normal) / (length(seen) * length(plane_normal));
    }
    // Must come after the point and the normal are set, because `at` reads both.
    coordinate_ = at({});
}

zevVector Projection::direction_in_space(const zevVector& world) const
{
    return placement_.transform_dir(model_.direction_from_world(world));
}

Coordinate Projection::at(const zevVector& offset) const
{
    const zevVector point = offset == zevVector{} ? point_ : point_ + direction_in_space(offset);
    switch (mapping_) {
    case Mapping::PlanarX:
    case Mapping::PlanarY:
    case Mapping::PlanarZ:
        // Relies on PlanarX, PlanarY and PlanarZ having the values 0, 1 and 2, the numbers of
        // their axes.
        return planar(point, int(mapping_));
    case Mapping::Spherical:
        // The elevation of -90 to 90 degrees becomes a v of 0 to 1: 45 degrees is an eighth of a
        // turn, so 2 * 0.125 + 0.5 = 0.75.
        return {turns_about_y(point) + 0.5, 2 * std::atan2(point.y, std::hypot(point.x, point.z)) / full_turn + 0.5};
    case Mapping::Cylindrical:
        return {turns_about_y(point), point.y};
    case Mapping::Camera:
        return in_picture(hit_.hit_pos + offset);
    case Mapping::Placed:
        return {point.y, point.z};
    case Mapping::Matcap:
    case Mapping::MatcapWithVertexColours:
    case Mapping::MatcapWithTexture:
        return on_matcap();
    default:
        // The axis comes from the normal at the hit, not from the offset point, so that
        // differences are taken on one side of the box.
        const int axis = largest_axis(abs(normal_));
        return planar(point, axis, std::copysign(1.0, normal_[axis]));
    }
}

Coordinate Projection::in_picture(const zevVector& world) const
{
    const zevScene& scene = *hit_.scene;
    const double point[4] = {world.x, world.y, world.z, 1};
    double raster[4];
    scene.view.world_to_raster.transform_wpos(point, raster);
    // A point in the plane of the eye has no place in the picture, and dividing would give
    // infinities.
    if (raster[3] == 0)
        return {};
    return {raster[0] / raster[3] / scene.options.width, 1 - raster[2] / raster[3] / scene.options.height};
}

Coordinate Projection::on_matcap() const
{
    const zevMatrix& camera = hit_.scene->view.camera_to_world;
    const zevVector normal = zev_meets_front(hit_) ? hit_.shading_normal : -hit_.shading_normal;
    return {dot(normal, normalized(camera.row(0))) / 2 + 0.5, dot(normal, normalized(camera.row(2))) / 2 + 0.5};
}

Coordinate Projection::change_over(const zevVector& offset) const
{
    const Coordinate there = at(offset);
    const double du = there.u - coordinate_.u;
    const bool has_seam = mapping_ == Mapping::Spherical || mapping_ == Mapping::Cylindrical;
    // A step across the seam from u = 0.99 to 0.01 gives -0.98; taking off the nearest whole turn,
    // -1, leaves the true change of 0.02.
    return {has_seam ? du - std::round(du) : du, there.v - coordinate_.v};
}

std::pair<Coordinate, Coordinate> Projection::footprint() const
{
    if (hit_.type == zevRAY_SHADOW || (hit_.path_types & zevRAY_DIFFUSE) || hit_.is_photon())
        return {};
    if (mapping_ == Mapping::Uv) {
        zevTex_area area;
        zev_texture_and_deriv_eval(hit_, area);
        return {widened(area.duv_dx), widened(area.duv_dy)};
    }
    hit_.compute_ray_differentials();
    if (!is_finite(hit_.dorigin_dx) || !is_finite(hit_.dorigin_dy))
        return {};
    return {change_over(hit_.dorigin_dx), change_over(hit_.dorigin_dy)};
}

std::pair<Coordinate, Coordinate> Projection::slopes(const zevVector& first, const zevVector& second) const
{
    if (mapping_ != Mapping::Uv) {
        // The step follows the size of the scene, 0.001 for an extent of 1000; the fallback of 1
        // keeps it from being zero, as it is divided by below.
        const double step = 1e-6 * (hit_.scene->extent > 0 ? hit_.scene->extent : 1);
        const auto slope = [&](const zevVector& tangent) {
            const auto [du, dv] = change_over(tangent * step);
            return Coordinate{du / step, dv / step};
        };
        return {slope(first), slope(second)};
    }

    // The object tells how the point moves with u and v; the inverse of that is wanted.
    zevTex_area area;
    zev_texture_vectors_eval(hit_, area);
    // These dot products are the components of dp_du and dp_dv along the tangents only if the
    // tangents are perpendicular unit vectors.
    const double a = dot(area.dp_du, first), b = dot(area.dp_dv, first);
    const double c = dot(area.dp_du, second), d = dot(area.dp_dv, second);
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return {};
    // With dp_du 2 long along the first tangent and dp_dv 4 long along the second, the determinant
    // is 8 and the slopes are {0.5, 0} and {0, 0.25}.
    return {{d / determinant, -c / determinant}, {-b / determinant, a / determinant}};
}

bool Projection::faces_viewer() const
{
    switch (mapping_) {
    case Mapping::PlanarX:
    case Mapping::PlanarY:
    case Mapping::PlanarZ:
        return normal_[int(mapping_)] > 0;
    case Mapping::Placed:
        return facing_ > 0;
    default:
        return zev_meets_front(hit_);
    }
}

bool Projection::reaches(double depth) const
{
    if (mapping_ != Mapping::Placed)
        return true;
    if (facing_ < 0 && zev_meets_front(hit_))
        return false;
    // The x of the point is its depth in the projection's own units, so `depth` scales with the
    // placement.
    return std::abs(facing_) >= steepest_placed_face && (depth <= 0 || std::abs(point_.x) <= depth);
}
