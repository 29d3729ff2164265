/*
 * Builds the move tool's handles as a list of simple shapes in the gizmo's own axes, and projects
 * that list to the screen both to paint it and to find the handle under the pointer. Because
 * drawing and picking share the list, its order matters twice: later shapes are painted over
 * earlier ones, while picking returns the first shape that is hit. A shape with a width is a
 * stroked line, and one without is filled as the convex hull of its projected points. The list is
 * rebuilt on each call from the current mode, guide and active handle.
 */
#include "desktop/realtime/move_tool/gizmo.h"

#include "desktop/realtime/overlay/view_projection.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <numbers>

namespace {

// The index 0, 1 or 2 for X, Y or Z also selects the colours below and is added to the first
// handle of a group, so those handles must be numbered consecutively in this order.
constexpr zevVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

/// Half the side of the square around the pointer within which a handle counts as hit.
constexpr double pickReach = 4;

const QColor inactiveColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f);
const QColor axisColors[3] = {QColor::fromRgbF(0.9f, 0.2f, 0.2f, 0.5f), QColor::fromRgbF(0.2f, 0.9f, 0.2f, 0.5f),
                              QColor::fromRgbF(0.2f, 0.2f, 0.9f, 0.5f)};
const QColor scaleColors[3] = {QColor::fromRgbF(0.9f, 0.1f, 0.1f, 0.5f), QColor::fromRgbF(0.1f, 0.9f, 0.1f, 0.5f),
                               QColor::fromRgbF(0.1f, 0.1f, 0.9f, 0.5f)};
const QColor centreColor = QColor::fromRgbF(0.9f, 0.9f, 0.1f, 0.5f);
const QColor planeFillColor = QColor::fromRgbF(0.6f, 0.6f, 0.1f, 0.1f);
const QColor planeOutlineColor = QColor::fromRgbF(0.9f, 0.9f, 0.1f, 0.3f);
const QColor guideColor = QColor::fromRgbF(0.7f, 0.7f, 0.7f);

/// Two unit directions at right angles to the axis.
std::pair<zevVector, zevVector> across(int axis)
{
    // The pair follows cyclically: axis 1 gives Z and X.
    return {axes[(axis + 1) % 3], axes[(axis + 2) % 3]};
}

/// Points on a circle, or on an arc of it, from `first` degrees on in steps of `step`.
std::vector<zevVector> arc(const zevVector& centre, const std::pair<zevVector, zevVector>& plane, double radius,
                           double first, double step, int count)
{
    // Angle 0 lies on the plane's second direction and grows towards the first. The start is not
    // repeated at the end: 72 steps of 5 degrees stop at 355, and the shape's closed flag supplies
    // the last segment.
    std::vector<zevVector> points;
    for (int i = 0; i < count; ++i) {
        const double angle = qDegreesToRadians(first + i * step);
        points.push_back(centre + (plane.first * std::sin(angle) + plane.second * std::cos(angle)) * radius);
    }
    return points;
}

std::vector<zevVector> cube(const zevVector& centre, double half)
{
    std::vector<zevVector> corners;
    // The three bits of i choose the signs of x, y and z: 5 is binary 101, which gives (+, -, +).
    // The order of the corners is free, as the hull sorts them.
    for (int i = 0; i < 8; ++i)
        corners.push_back(centre + zevVector(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half));
    return corners;
}

/// The convex hull, counter-clockwise.
QPolygonF hull(QList<QPointF> points)
{
    // Andrew's monotone chain: the first pass over the sorted points builds one side of the hull,
    // the second pass, over the reversed points, the other. There must be at least one point, or
    // the removal after each pass has nothing to take.
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    const auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF result;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = result.size();
        for (QPointF point : points) {
            // Drops points that make no strict left turn, which also removes duplicates and points
            // along an edge. With (0,0), (0,2), (1,1), the turn is 0 * 1 - 2 * 1 = -2, so (0,2)
            // goes. Counting from `start` keeps the second pass from eating into the first side.
            while (result.size() >= start + 2 && turn(result[result.size() - 2], result.back(), point) <= 0)
                result.removeLast();
            result.append(point);
        }
        // The last point of each side is the first of the other.
        result.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return result;
}

double distanceToSegment(QPointF point, const QLineF& segment)
{
    const QPointF along = segment.p2() - segment.p1();
    const double squared = QPointF::dotProduct(along, along);
    // The share is clamped so that the nearest point stays on the segment: for (5,3) and the
    // segment (0,0) to (4,0) it is 20 / 16, cut to 1, and the distance is measured from (4,0). A
    // segment of no length, such as an axis seen end-on, counts as its first point instead of
    // dividing by zero.
    const double share =
        squared > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), along) / squared, 0.0, 1.0) : 0.0;
    const QPointF nearest = segment.p1() + along * share;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

zevVector LumMoveGizmo::toWorld(const zevVector& local, double unit) const
{
    return position + orientation.transform_dir(local) * unit;
}

QColor LumMoveGizmo::colorOf(int handle, const QColor& own) const
{
    // While one handle is active the others turn grey; with none active, all keep their own
    // colours.
    return activeHandle == NoHandle || activeHandle == handle ? own : inactiveColor;
}

std::vector<LumMoveGizmo::Shape> LumMoveGizmo::shapes() const
{
    std::vector<Shape> shapes;
    if (mode == None || mode == Position)
        return shapes;
    // The guide comes first, so that the handles are painted over it.
    addGuideShapes(shapes);
    if (mode == Translate)
        addTranslateShapes(shapes);
    else if (mode == Rotate)
        addRotateShapes(shapes);
    else if (mode == Scale)
        addScaleShapes(shapes);
    return shapes;
}

void LumMoveGizmo::addTranslateShapes(std::vector<Shape>& shapes) const
{
    constexpr double shaftRadius = 0.05, shaftLength = 1.2, coneRadius = 0.12, coneLength = 0.25, discRadius = 0.2;
    // The disc lies in the plane of X and Z.
    const std::vector<zevVector> disc = arc({}, {axes[0], axes[2]}, discRadius, 0, 5, 72);
    const auto addDisc = [&](bool pickable) {
        shapes.push_back({Plane, colorOf(Plane, planeFillColor), disc, 0, true, pickable});
        shapes.push_back({Plane, colorOf(Plane, planeOutlineColor), disc, 1, true, pickable});
    };

    // The disc is drawn first, so that it wins over the arrows behind it, and once more over them.
    addDisc(true);
    for (int k = 0; k < 3; ++k) {
        const int handle = ArrowX + k;
        const QColor color = colorOf(handle, axisColors[k]);
        // Stroke widths are in pixels while the points are in local units, hence the factor: were
        // `pixelsPerUnit` 100, this shaft would be 2 * 0.05 * 100 = 10 pixels wide.
        shapes.push_back({handle, color, {{}, axes[k] * shaftLength}, 2 * shaftRadius * pixelsPerUnit});
        // Sixteen points of the base, 22.5 degrees apart, and the tip; the hull of their
        // projections is the cone's outline from any side.
        std::vector<zevVector> cone = arc(axes[k] * shaftLength, across(k), coneRadius, 0, 22.5, 16);
        cone.push_back(axes[k] * (shaftLength + coneLength));
        shapes.push_back({handle, color, std::move(cone)});
    }
    addDisc(false);
}

void LumMoveGizmo::addRotateShapes(std::vector<Shape>& shapes) const
{
    constexpr double tubeRadius = 0.03;
    for (int k = 0; k < 3; ++k) {
        const int handle = RingX + k;
        const QColor color = colorOf(handle, axisColors[k]);
        // The axis is only drawn; the ring around it is what can be picked.
        shapes.push_back({handle, color, {{}, axes[k]}, 2, false, false});
        shapes.push_back({handle, color, arc({}, across(k), 1, 0, 5, 72), 2 * tubeRadius * pixelsPerUnit, true});
    }
}

void LumMoveGizmo::addScaleShapes(std::vector<Shape>& shapes) const
{
    constexpr double centreHalf = 0.15, axisRadius = 0.03, endHalf = 0.05;
    // The central cube precedes the axis lines, which start inside it, so a hit there scales all
    // axes.
    shapes.push_back({ScaleAll, colorOf(ScaleAll, centreColor), cube({}, centreHalf)});
    for (int k = 0; k < 3; ++k) {
        const int handle = ScaleX + k;
        const QColor color = colorOf(handle, scaleColors[k]);
        shapes.push_back({handle, color, {{}, axes[k]}, 2 * axisRadius * pixelsPerUnit});
        shapes.push_back({handle, color, cube(axes[k], endHalf)});
    }
}

void LumMoveGizmo::addGuideShapes(std::vector<Shape>& shapes) const
{
    constexpr double reach = 1.5;
    const auto line = [&](std::vector<zevVector> points) {
        // Guide lines belong to no handle, are skipped by picking and keep their colour while a
        // handle is active.
        shapes.push_back({NoHandle, guideColor, std::move(points), 1, false, false});
    };
    switch (guide) {
    case Guide::None:
        return;
    case Guide::Box:
        for (int k = 0; k < 3; ++k) {
            const auto [u, v] = across(k);
            // The four sign pairs give the four edges parallel to this axis, so the three axes
            // make the twelve edges of a cube.
            for (const double a : {-reach, reach}) {
                for (const double b : {-reach, reach})
                    line({u * a + v * b - axes[k] * reach, u * a + v * b + axes[k] * reach});
            }
        }
        return;
    case Guide::Sphere: {
        const auto onSphere = [&](double latitude, double longitude) {
            const double lat = qDegreesToRadians(latitude), lon = qDegreesToRadians(longitude);
            return zevVector(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)) * reach;
        };
        for (const double longitude : {0, 90, 180, 270}) {
            // Each chord spans 20 degrees but starts only 10 after the one before, so neighbours
            // overlap by half.
            for (int latitude = -90; latitude <= 80; latitude += 10)
                line({onSphere(latitude, longitude), onSphere(latitude + 20, longitude)});
        }
        for (const double latitude : {-45, -25, 0, 20, 45, 65}) {
            for (int longitude = 0; longitude < 360; longitude += 20)
                line({onSphere(latitude, longitude), onSphere(latitude, longitude + 20)});
        }
        return;
    }
    case Guide::Cylinder:
        for (const double height : {-reach, reach}) {
            for (int angle = 0; angle < 360; angle += 15)
                line(arc(axes[1] * height, {axes[0], axes[2]}, 1, angle, 20, 2));
        }
        for (int angle = 0; angle < 360; angle += 45) {
            // A single point at height 0, from which the upright line runs both ways.
            const zevVector foot = arc({}, {axes[0], axes[2]}, 1, angle, 0, 1).front();
            line({foot - axes[1] * reach, foot + axes[1] * reach});
        }
        return;
    }
}

void LumMoveGizmo::draw(QPainter& painter, const LumViewProjection& projection) const
{
    // The world length of one local unit, chosen so that it covers `pixelsPerUnit` pixels at the
    // gizmo's position. The gizmo thus keeps its size on screen however far away it is. `pick`
    // must use the same value to match what is drawn.
    const double unit = pixelsPerUnit * projection.pixelSize(position);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Shape& shape : shapes()) {
        if (shape.width > 0) {
            QPainterPath path;
            const size_t segments = shape.points.size() - (shape.closed ? 0 : 1);
            for (size_t i = 0; i < segments; ++i) {
                const std::optional<QLineF> line = projection.line(
                    toWorld(shape.points[i], unit), toWorld(shape.points[(i + 1) % shape.points.size()], unit));
                if (!line)
                    continue;
                // Segments that meet are joined into one path and stroked once; stroked singly,
                // the translucent colours would add up at the joints. After a segment that cannot
                // be projected, the path starts anew and leaves a gap.
                if (path.isEmpty() || path.currentPosition() != line->p1())
                    path.moveTo(line->p1());
                path.lineTo(line->p2());
            }
            painter.strokePath(path, QPen(shape.color, shape.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            continue;
        }
        QList<QPointF> points;
        for (const zevVector& point : shape.points) {
            if (const std::optional<QPointF> seen = projection.point(toWorld(point, unit)))
                points.append(*seen);
        }
        // A filled shape is left out unless all its points can be projected, since the hull of the
        // rest would be a different shape.
        if (points.size() == qsizetype(shape.points.size())) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(shape.color);
            painter.drawPolygon(hull(points));
        }
    }
    painter.restore();
}

int LumMoveGizmo::pick(const LumViewProjection& projection, QPointF point) const
{
    const double unit = pixelsPerUnit * projection.pixelSize(position);
    for (const Shape& shape : shapes()) {
        if (!shape.pickable)
            continue;
        QList<QPointF> seen;
        for (const zevVector& local : shape.points) {
            if (const std::optional<QPointF> at = projection.point(toWorld(local, unit)))
                seen.append(*at);
        }
        // Here stroked shapes too need all their points, unlike in `draw`, which goes segment by
        // segment.
        if (seen.size() != qsizetype(shape.points.size()))
            continue;

        const QPolygonF outline = shape.width > 0 ? QPolygonF(seen) : hull(seen);
        if (shape.width == 0 && outline.containsPoint(point, Qt::OddEvenFill))
            return shape.handle;
        const bool closed = shape.closed || shape.width == 0;
        const qsizetype segments = outline.size() - (closed ? 0 : 1);
        for (qsizetype i = 0; i < segments; ++i) {
            if (distanceToSegment(point, {outline[i], outline[(i + 1) % outline.size()]}) <=
                shape.width / 2 + pickReach)
                return shape.handle;
        }
    }
    return NoHandle;
}
