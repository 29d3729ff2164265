#pragma once

#include "core/scene/math/matrix.h"

#include <QColor>
#include <QPointF>

#include <optional>
#include <vector>

class LumViewProjection;
class QPainter;

/// The handles by which the move tool is dragged, drawn over the view at a constant size on the screen and picked
/// exactly where they are drawn. A value type for the GUI thread.
class LumMoveGizmo {
public:
    /// The move tool's modes.
    enum Mode { None = 0, Translate = 1, Rotate = 2, Scale = 3, Position = 4 };

    /// The handles; 0 is none.
    enum Handle {
        NoHandle = 0,
        ArrowX = 1,
        ArrowY = 2,
        ArrowZ = 3,
        RingX = 4,
        RingY = 5,
        RingZ = 6,
        ScaleX = 7,
        ScaleY = 8,
        ScaleZ = 9,
        ScaleAll = 10,
        Plane = 11,
        PlacedTexture = 12
    };

    /// The shape that shows how a texture is mapped.
    enum class Guide { None, Box, Sphere, Cylinder };

    /// Pixels on the screen for one unit of the handles.
    static constexpr double pixelsPerUnit = 80;

    /// World position of the centre; the rows of `orientation` are the directions of the handles' axes.
    zevVector position{};
    zevMatrix orientation;
    int mode = None;
    int activeHandle = NoHandle;
    Guide guide = Guide::None;

    void draw(QPainter& painter, const LumViewProjection& projection) const;

    /// The first handle drawn within four pixels of the point, in pixels from the view's top left.
    int pick(const LumViewProjection& projection, QPointF point) const;

private:
    /// A flat picture of one solid or line: a stroke along its points, or the filled hull of them.
    struct Shape {
        int handle;
        QColor color;
        std::vector<zevVector> points; ///< in the handles' own space
        double width = 0;              ///< of a stroke, in pixels; 0 fills the hull
        bool closed = false;
        bool pickable = true;
    };

    std::vector<Shape> shapes() const;

    /// Where a point of the handles' own space lies in the world.
    zevVector toWorld(const zevVector& local, double unit) const;
    void addTranslateShapes(std::vector<Shape>& shapes) const;
    void addRotateShapes(std::vector<Shape>& shapes) const;
    void addScaleShapes(std::vector<Shape>& shapes) const;
    void addGuideShapes(std::vector<Shape>& shapes) const;
    QColor colorOf(int handle, const QColor& own) const;
};
