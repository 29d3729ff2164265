#pragma once

#include "core/scene/math/matrix.h"

#include <QLineF>
#include <QMatrix4x4>
#include <QRectF>

#include <array>
#include <optional>

class zevRT_api;
struct LumCameraRecord;
struct zevCamera;

/// Where the renderer's camera shows the points of the world, in pixels from the view's top left.
class LumViewProjection {
public:
    /// What is nearer than a tiny share of the distance to `sceneBounds` is cut off.
    LumViewProjection(const zevCamera& camera, QSize view, const zevBox& sceneBounds);

    /// Through the renderer's active camera; nothing without one, or for an empty view. Locks the renderer.
    static std::optional<LumViewProjection> ofScene(zevRT_api& api, QSize view);
    /// Through a camera as the application keeps it, without the renderer; nothing for an empty view.
    static std::optional<LumViewProjection> ofCamera(const LumCameraRecord& camera, QSize view,
                                                     const zevBox& sceneBounds);

    /// Both give nothing for what lies behind the camera. A line is cut to the view.
    std::optional<QPointF> point(const zevVector& world) const;
    std::optional<QLineF> line(const zevVector& from, const zevVector& to) const;

    /// Whether some of the triangle is seen within the rectangle, were nothing in front of it.
    bool overlaps(const std::array<zevVector, 3>& triangle, const QRectF& rectangle) const;

    /// To OpenGL's clip space, which cuts off nothing far away.
    QMatrix4x4 clipMatrix(const zevMatrix& objectToWorld) const;

    /// The length that a pixel covers there.
    double pixelSize(const zevVector& world) const;

    /// The way in which a direction points on the screen, with y upward.
    QPointF screenDirection(const zevVector& direction) const { return {dot(direction, right_), dot(direction, up_)}; }

    QSize size() const { return size_; }
    const zevVector& eye() const { return eye_; }

private:
    /// A pixel position times `w`, and how far the point lies beyond the near plane.
    struct Vertex {
        double x, y, w, depth;
    };

    /// How far a vertex lies inside the near plane, and inside each side of the rectangle.
    static std::array<double, 5> margins(const Vertex& vertex, const QRectF& rectangle);
    static Vertex between(const Vertex& a, const Vertex& b, double share);
    Vertex project(const zevVector& world) const;

    QSize size_;
    zevVector eye_, forward_, right_, up_;
    bool orthographic_;

    /// At distance 1, in a perspective view.
    double pixelsPerUnit_;
    double near_;
};
