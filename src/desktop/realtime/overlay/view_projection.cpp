/*
 * Maps world points to pixels of the view, for a perspective or orthographic camera. The
 * constructor reduces the camera to an orthonormal basis, a scale and a near distance, from which
 * the rest is derived. `project` gives homogeneous pixel coordinates, not yet divided by w, so
 * that lines and triangles can first be clipped by their `margins`. `clipMatrix` expresses the
 * same mapping for OpenGL.
 */
#include "desktop/realtime/overlay/view_projection.h"

#include "core/scene/camera.h"
#include "core/scene/info.h"
#include "engine_api/api.h"
#include "engine_api/records/camera_record.h"

#include <QVarLengthArray>
#include <QtMath>

LumViewProjection::LumViewProjection(const zevCamera& camera, QSize view, const zevBox& sceneBounds)
    : size_(view), orthographic_(camera.orthographic)
{
    camera.get_position_direction_up(eye_, forward_, up_);
    forward_ = normalized(forward_);
    right_ = normalized(cross(forward_, up_));
    // Crossed anew, so that the basis is at right angles even when the camera's up vector leans.
    up_ = cross(right_, forward_);

    const double halfAngle = qDegreesToRadians(camera.fov.left + camera.fov.right) / 2;
    // In perspective this is the scale at distance 1: a view 800 wide that spans 90 degrees gives
    // 800 / (2 * tan 45°) = 400.
    pixelsPerUnit_ =
        view.width() / (orthographic_ ? camera.window.right - camera.window.left : 2 * std::tan(halfAngle));

    constexpr double nearShare = 1e-4;
    const double reach = std::max(length(sceneBounds.lower - eye_), length(sceneBounds.upper - eye_));
    near_ = nearShare * (sceneBounds.is_empty() ? 1 : reach);
}

std::optional<LumViewProjection> LumViewProjection::ofScene(zevRT_api& api, QSize view)
{
    // Held until the return, as camera and bounds are read from the live scene.
    const std::lock_guard lock(api);
    const zevCamera* camera = api.scene() ? zev_camera_get(*api.scene()) : nullptr;
    if (!camera || view.isEmpty())
        return {};
    zevBox bounds;
    zev_info(*api.scene(), zevQUERY_BOUNDS, &bounds);
    return LumViewProjection(*camera, view, bounds);
}

std::optional<LumViewProjection> LumViewProjection::ofCamera(const LumCameraRecord& record, QSize view,
                                                             const zevBox& sceneBounds)
{
    if (view.isEmpty())
        return {};
    zevCamera camera;
    camera.position = record.position;
    camera.direction = record.direction;
    camera.up = record.up;
    const float halfAngle = record.field_of_view / 2;
    camera.fov = {halfAngle, halfAngle, halfAngle, halfAngle};
    // The renderer gives an orthographic camera the width that the angle spans at the record's distance.
    camera.orthographic = record.orthographic;
    // With 90 degrees and distance 5 the window runs from -5 to 5.
    camera.window.right = std::tan(qDegreesToRadians(halfAngle)) * record.distance;
    camera.window.left = -camera.window.right;
    return LumViewProjection(camera, view, sceneBounds);
}

LumViewProjection::Vertex LumViewProjection::project(const zevVector& world) const
{
    const zevVector offset = world - eye_;
    const double distance = dot(offset, forward_);
    const double w = orthographic_ ? 1 : distance;
    // At 400 pixels per unit in a view 800 wide, a point 2 ahead and 1 to the right gets x = 1200
    // and w = 2, hence pixel 600.
    return {.x = w * size_.width() / 2 + dot(offset, right_) * pixelsPerUnit_,
            .y = w * size_.height() / 2 - dot(offset, up_) * pixelsPerUnit_,
            .w = w,
            .depth = distance - near_};
}

// A margin is negative outside its plane. Multiplying by w instead of dividing keeps it linear
// along an edge, so `between` can cut where it is zero, even if one end lies behind the eye.
std::array<double, 5> LumViewProjection::margins(const Vertex& v, const QRectF& rectangle)
{
    return {v.depth, v.x - rectangle.left() * v.w, rectangle.right() * v.w - v.x, v.y - rectangle.top() * v.w,
            rectangle.bottom() * v.w - v.y};
}

LumViewProjection::Vertex LumViewProjection::between(const Vertex& a, const Vertex& b, double share)
{
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share), std::lerp(a.w, b.w, share),
            std::lerp(a.depth, b.depth, share)};
}

std::optional<QPointF> LumViewProjection::point(const zevVector& world) const
{
    const Vertex vertex = project(world);
    return vertex.depth >= 0 ? std::optional(QPointF(vertex.x, vertex.y) / vertex.w) : std::nullopt;
}

std::optional<QLineF> LumViewProjection::line(const zevVector& from, const zevVector& to) const
{
    const QRectF view(QPointF(), size_);
    const Vertex a = project(from), b = project(to);
    const auto atA = margins(a, view), atB = margins(b, view);
    double begin = 0, end = 1;
    for (size_t plane = 0; plane < atA.size(); ++plane) {
        if (atA[plane] < 0 && atB[plane] < 0)
            return {};
        // Margins of -1 at `a` and 3 at `b` cross zero at a share of 1/4.
        if (atA[plane] < 0)
            begin = std::max(begin, atA[plane] / (atA[plane] - atB[plane]));
        else if (atB[plane] < 0)
            end = std::min(end, atA[plane] / (atA[plane] - atB[plane]));
    }
    if (begin > end)
        return {};
    const Vertex first = between(a, b, begin), last = between(a, b, end);
    return QLineF(QPointF(first.x, first.y) / first.w, QPointF(last.x, last.y) / last.w);
}

bool LumViewProjection::overlaps(const std::array<zevVector, 3>& triangle, const QRectF& rectangle) const
{
    // Each of the five planes adds one corner at most.
    using Polygon = QVarLengthArray<Vertex, 8>;
    Polygon polygon{project(triangle[0]), project(triangle[1]), project(triangle[2])};
    for (int plane = 0; plane < 5 && !polygon.empty(); ++plane) {
        Polygon inside;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const double atA = margins(a, rectangle)[plane], atB = margins(b, rectangle)[plane];
            if (atA >= 0)
                inside.append(a);
            if ((atA >= 0) != (atB >= 0))
                inside.append(between(a, b, atA / (atA - atB)));
        }
        polygon = inside;
    }
    // What is left lies inside all five planes, so a triangle that spans the rectangle without a
    // corner in it counts too.
    return !polygon.empty();
}

QMatrix4x4 LumViewProjection::clipMatrix(const zevMatrix& objectToWorld) const
{
    const auto toClip = [this](const zevVector& offset, double homogeneous) {
        const double distance = dot(offset, forward_);
        const double w = orthographic_ ? homogeneous : distance;
        constexpr double flatness = 1e-6;
        // In perspective z is -w at `near_` and there is no far plane. Orthographic z runs from -1
        // at the eye to 1 at 2e6 times `near_`.
        const double z = orthographic_ ? distance * flatness / near_ - homogeneous : distance - 2 * near_ * homogeneous;
        return QVector4D(2 * pixelsPerUnit_ * dot(offset, right_) / size_.width(),
                         2 * pixelsPerUnit_ * dot(offset, up_) / size_.height(), z, w);
    };

    QMatrix4x4 matrix;
    // Rows of the scene's matrix hold the images of the axes; Qt multiplies column vectors, so
    // they become columns. Directions take 0, so that the eye's position counts once, in the
    // translation.
    for (int axis = 0; axis < 3; ++axis)
        matrix.setColumn(axis, toClip(objectToWorld.row(axis), 0));
    matrix.setColumn(3, toClip(objectToWorld.translation() - eye_, 1));
    return matrix;
}

double LumViewProjection::pixelSize(const zevVector& world) const
{
    // At 400 pixels per unit, a point at distance 2 gives 0.005 units in perspective.
    return (orthographic_ ? 1 : length(world - eye_)) / pixelsPerUnit_;
}
