#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

class QAbstractItemView;
class QTreeView;

/// Keeps a drop on the row that the user aims at in a list or tree that takes drops on its rows.
///
/// While a drag is over the view, the view scrolls by itself only while the pointer lies in a thin strip along its
/// edge, narrower than half a row, so that a pointer held on a row, clear of the very edge, stays on that row; held in
/// the strip, it scrolls to the rows out of sight. A tree's closed row that the pointer rests on opens after the tree's
/// auto-expand delay; an open row never closes on its own, since closing it would change the rows under the pointer.
/// The helper is a child of the view and lives as long as it. GUI thread only.
class LumDropHover : public QObject {
public:
    /// Call once, after the view has its font and auto-expand delay.
    static void install(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    LumDropHover(QTreeView* tree, int expandDelay);

    QTreeView* tree_;
    int expandDelay_;
    QBasicTimer expandTimer_;
    QPoint hover_;
};
