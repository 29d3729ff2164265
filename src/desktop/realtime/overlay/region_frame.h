#pragma once

#include <QRect>

class QPainter;

/// The frame around the part of the view to which final renders are confined, in pixels from the top left.
class LumRegionFrame {
public:
    /// The edges that a drag there moves: all four inside the frame, and none outside it.
    Qt::Edges gripAt(QPoint point) const;
    static Qt::CursorShape cursorFor(Qt::Edges grip);

    /// False when there is nothing to take hold of.
    bool press(QPoint point);

    /// The frame stays inside the view and never flips. False when it is not held.
    bool drag(QPoint point, QSize view);
    void release() { held_ = {}; }

    void paint(QPainter& painter, QSize view) const;

    QRect region;

private:
    QPoint gripPoint(Qt::Edges grip) const;

    Qt::Edges held_;
    QPoint lastPoint_;
};
