#include "desktop/widgets/drop_hover.h"

#include <QDropEvent>
#include <QTimerEvent>
#include <QTreeView>

#include <algorithm>

namespace {

/// The strip along the edge in which a view scrolls during a drag, in pixels: a third of a line of text, narrower than
/// half a row, so that the middle of a whole row never lies in it.
int scrollStrip(const QAbstractItemView* view)
{
    return std::max(3, view->fontMetrics().height() / 3);
}

} // namespace

void LumDropHover::install(QAbstractItemView* view)
{
    view->setAutoScrollMargin(scrollStrip(view));
    auto* tree = qobject_cast<QTreeView*>(view);
    if (!tree || tree->autoExpandDelay() < 0)
        return;
    // The tree's own hover timer toggles the row, so that resting on an open row would close it: the helper opens
    // rows in its place.
    auto* hover = new LumDropHover(tree, tree->autoExpandDelay());
    tree->setAutoExpandDelay(-1);
    tree->viewport()->installEventFilter(hover);
}

LumDropHover::LumDropHover(QTreeView* tree, int expandDelay) : QObject(tree), tree_(tree), expandDelay_(expandDelay) {}

bool LumDropHover::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        hover_ = static_cast<QDropEvent*>(event)->position().toPoint();
        expandTimer_.start(expandDelay_, this);
        break;
    case QEvent::DragLeave:
    case QEvent::Drop:
        expandTimer_.stop();
        break;
    default:
        break;
    }
    return false;
}

void LumDropHover::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != expandTimer_.timerId())
        return QObject::timerEvent(event);
    expandTimer_.stop();
    const QModelIndex row = tree_->indexAt(hover_);
    if (row.isValid() && !tree_->isExpanded(row) && tree_->model()->hasChildren(row))
        tree_->expand(row);
}
