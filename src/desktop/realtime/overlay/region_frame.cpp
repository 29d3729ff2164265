/*
 * Lets the user move and resize a rectangle by its corners, edges and inside, and paints it over
 * the dimmed rest of the view. A press picks the set of edges under the cursor, and drags then
 * move just those edges until the release clears the set. Hit test and painting share the same
 * grip points.
 */
#include "desktop/realtime/overlay/region_frame.h"

#include <QPainter>

namespace {

constexpr Qt::Edges topLeft = Qt::TopEdge | Qt::LeftEdge, topRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges bottomLeft = Qt::BottomEdge | Qt::LeftEdge, bottomRight = Qt::BottomEdge | Qt::RightEdge;
constexpr Qt::Edges inside = topLeft | bottomRight;

/// The corners go before the edges.
constexpr Qt::Edges grips[] = {topLeft,     topRight,       bottomRight,  bottomLeft,
                               Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge};

// A pen 9 wide covers 4 pixels on either side of its point, which matches the reach: distances up
// to 4 count as a hit.
constexpr int gripReach = 5, gripSize = 9;

} // namespace

QPoint LumRegionFrame::gripPoint(Qt::Edges grip) const
{
    const auto along = [grip](Qt::Edge low, Qt::Edge high, int begin, int size) {
        return grip.testFlag(low) ? begin : grip.testFlag(high) ? begin + size : begin + size / 2;
    };
    return {along(Qt::LeftEdge, Qt::RightEdge, region.x(), region.width()),
            along(Qt::TopEdge, Qt::BottomEdge, region.y(), region.height())};
}

Qt::Edges LumRegionFrame::gripAt(QPoint point) const
{
    for (const Qt::Edges grip : grips) {
        // On a small frame several grips are in reach and the first match wins, hence the order of
        // the list.
        if ((gripPoint(grip) - point).manhattanLength() < gripReach)
            return grip;
    }
    return region.contains(point) ? inside : Qt::Edges();
}

Qt::CursorShape LumRegionFrame::cursorFor(Qt::Edges grip)
{
    if (!grip)
        return Qt::ArrowCursor;
    if (grip == inside)
        return Qt::ClosedHandCursor;
    if (grip == topLeft || grip == bottomRight)
        return Qt::SizeFDiagCursor;
    if (grip == topRight || grip == bottomLeft)
        return Qt::SizeBDiagCursor;
    return grip & (Qt::TopEdge | Qt::BottomEdge) ? Qt::SizeVerCursor : Qt::SizeHorCursor;
}

bool LumRegionFrame::press(QPoint point)
{
    lastPoint_ = point;
    held_ = gripAt(point);
    return bool(held_);
}

bool LumRegionFrame::drag(QPoint point, QSize view)
{
    if (!held_)
        return false;

    const QPoint last(view.width() - 1, view.height() - 1);
    point = {qBound(0, point.x(), last.x()), qBound(0, point.y(), last.y())};
    // The last point advances even when the frame is stopped at the view's border, so the frame
    // follows at once when the cursor turns back.
    const QPoint motion = point - std::exchange(lastPoint_, point);
    if (held_ == inside) {
        region.translate(motion);
    } else {
        region.setCoords(
            held_ & Qt::LeftEdge ? point.x() : region.left(), held_ & Qt::TopEdge ? point.y() : region.top(),
            held_ & Qt::RightEdge ? point.x() : region.right(), held_ & Qt::BottomEdge ? point.y() : region.bottom());
    }

    region.translate(std::max(0, -region.left()), std::max(0, -region.top()));
    region.translate(std::min(0, last.x() - region.right()), std::min(0, last.y() - region.bottom()));
    // `setSize` holds the top left corner. A left edge drawn to 50, past a right edge at 40, gives
    // a width of -9, which becomes 1 at 50, while a right edge drawn past the left one stops
    // there.
    region.setSize(region.size().expandedTo({1, 1}));
    return true;
}

void LumRegionFrame::paint(QPainter& painter, QSize view) const
{
    for (const QRect& outside : QRegion(QRect(QPoint(), view)) - region)
        painter.fillRect(outside, QColor::fromRgbF(0.3f, 0.3f, 0.3f, 0.7f));

    const QColor color = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
    const QPoint outline[] = {gripPoint(topLeft), gripPoint(topRight), gripPoint(bottomRight), gripPoint(bottomLeft),
                              gripPoint(topLeft)};
    painter.setPen(QPen(color, 1));
    painter.drawPolyline(outline, std::size(outline));
    painter.setPen(QPen(color, gripSize));
    for (const Qt::Edges grip : grips)
        painter.drawPoint(gripPoint(grip));
}
