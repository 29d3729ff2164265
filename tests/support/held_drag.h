#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

/// Brings a drag of `data` over `point` of the view's viewport and holds it there, the pointer still, for `ms`
/// milliseconds, as a user does who aims at a row, then drops it unless `drop` is false (the drag then leaves).
/// Returns whether the view took the drop. The view must be shown.
inline bool holdDrag(QAbstractItemView& view, QPoint point, const QMimeData& data, int ms, bool drop = true)
{
    QWidget* port = view.viewport();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QCursor::setPos(port->mapToGlobal(point));
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::qWait(ms);
    if (!drop) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(port, &leave);
        return false;
    }
    QDropEvent dropped(QPointF(point), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &dropped);
    return dropped.isAccepted();
}
