/*
 * Turns a mouse drag over the rows into a new order or a new folder for the selected timelines.
 * While the drag moves, dragMoveEvent works out where in a row the pointer is and leaves the
 * answer in dropAbove and dropInto. The drop does not measure again: dropEvent and dropFolder read
 * those two flags, so the last move decides. Both give the moved timeline a number next to the
 * target's and let renumberNeighbours shift the rows around it.
 */
#include "core/scene/hierarchy/animation.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_step.h"
#include "desktop/timeline/timeline_tree.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>

// What moves is always the context's selection, whatever a drag carries. Qt's own drop handling never runs: it would
// move the rows a second time, and delete the bars that they hold.

namespace {

constexpr int rowPixels = 20;

} // namespace

// An animation keeps its order in the scene, a folder in its timeline. Zero also comes back for a
// node without an animation.
int LumTimelineTree::orderOf(LumTimeline* timeline)
{
    if (timeline->isFolder())
        return static_cast<LumFolderTimeline*>(timeline)->order();
    const zevAnimation* animation = timeline->node()->animation();
    return animation ? animation->order : 0;
}

void LumTimelineTree::setOrderOf(LumTimeline* timeline, int order)
{
    if (timeline->isFolder())
        static_cast<LumFolderTimeline*>(timeline)->setOrder(order);
    else if (zevAnimation* animation = timeline->node()->animation())
        animation->order = order;
}

void LumTimelineTree::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidget::mouseMoveEvent(event);
    // A move event names no button of its own, so the held buttons are asked.
    if (!(event->buttons() & Qt::LeftButton) || !itemAt(event->position().toPoint()) || context->selection.isEmpty())
        return;
    const QList<LumTimeline*> dragged = context->selection;
    // One strip of 20 pixels for each dragged timeline: three of them give a picture of 200 by 60.
    QPixmap picture(200, rowPixels * int(dragged.size()));
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        for (int i = 0; i < dragged.size(); ++i) {
            // A timeline without a row leaves its strip empty, as the index still moves on.
            const QTreeWidgetItem* row = itemOfTimeline.value(dragged[i]);
            if (!row)
                continue;
            painter.drawPixmap(10, rowPixels * i, row->icon(NameColumn).pixmap(rowPixels, rowPixels));
            painter.drawText(QRect(30, rowPixels * i, 170, rowPixels), Qt::AlignVCenter, row->text(NameColumn));
        }
    }
    auto* drag = new QDrag(this);
    drag->setPixmap(picture);
    // Qt starts no drag without mime data, so an empty object is attached.
    drag->setMimeData(new QMimeData);
    // This call returns when the drag is over; a drop on this tree runs dropEvent inside it.
    drag->exec(Qt::MoveAction);
    event->accept();
}

void LumTimelineTree::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the moves and the drop to a widget that has accepted the entry.
    event->acceptProposedAction();
}

void LumTimelineTree::hideDropIndicator()
{
    dropIndicatorShown = false;
    viewport()->update();
}

void LumTimelineTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    hideDropIndicator();
    event->ignore();
}

// Counts the folders above a timeline without the root: a bar two folders deep gives 2, one at the
// top level 0. The drop line is indented by it, 25 + 20 * 2 = 65 pixels for depth 2.
int LumTimelineTree::folderDepth(LumTimeline* timeline) const
{
    int depth = 0;
    for (LumFolderTimeline* up = timeline->parent; up && up != context->rootTimeline; up = up->parent)
        ++depth;
    return depth;
}

void LumTimelineTree::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* row = itemAt(at);
    LumTimeline* target = timelineOfItem(row);
    // Empty space below the rows is a valid place; dropEvent then takes the root as the target.
    if (!row || !target) {
        hideDropIndicator();
        return event->accept();
    }
    bool folders = false, animations = false;
    for (LumTimeline* timeline : std::as_const(context->selection))
        (timeline->isFolder() ? folders : animations) = true;
    // Folders and animations are numbered by different rules, so a mixed selection is refused.
    if (folders && animations) {
        hideDropIndicator();
        return event->ignore();
    }
    if (folders) {
        // One folder that the target cannot adopt refuses the whole drag.
        for (LumTimeline* timeline : std::as_const(context->selection)) {
            if (!target->canAdopt(timeline)) {
                hideDropIndicator();
                return event->ignore();
            }
        }
    }

    // A row without a size hint of its own reports a height of -1, so the standard height stands
    // in.
    const int h = row->sizeHint(NameColumn).height() > 0 ? row->sizeHint(NameColumn).height() : rowPixels;
    const int top = visualItemRect(row).top();
    const int offset = at.y() - top;
    // With a height of 20, offsets 0 to 5 mean above, 6 to 14 into, and 15 to 19 below. dropAbove
    // is set by the halves alone, so it also holds a value in the middle zone, where a bar as
    // target still needs a side.
    dropAbove = offset < h / 2;
    if (offset < 0.3 * h) {
        dropInto = false;
    } else {
        dropInto = offset <= h - 0.3 * h;
        // A drop into a folder has no place between two rows, so no line is drawn.
        if (dropInto && target->isFolder()) {
            hideDropIndicator();
            return event->accept();
        }
    }
    dropIndicatorShown = true;
    dropIndicatorY = top + (dropAbove ? 0 : h);
    dropIndicatorX = 25 + 20 * folderDepth(target);
    viewport()->update();
    event->accept();
}

// Walks from the start row, which keeps its number, and gives the siblings it meets first + 1,
// first + 2 and so on upwards, or first - 1, first - 2 downwards. The first row under another
// parent ends the walk.
void LumTimelineTree::renumberNeighbours(LumTimeline* moved, QTreeWidgetItem* start, bool upwards, int first,
                                         LumFolderTimeline* parent, Numbering mode)
{
    const int direction = upwards ? 1 : -1;
    int step = direction;
    QList<LumTimeline*> renumbered;
    for (QTreeWidgetItem* row = start; row;) {
        row = upwards ? itemAbove(row) : itemBelow(row);
        LumTimeline* timeline = timelineOfItem(row);
        if (!timeline || timeline->parent != parent)
            break;
        if (timeline == moved)
            continue;
        // Among animations a folder ends the walk, while among folders the bars are passed over.
        if (timeline->isFolder() != (mode == Numbering::Folders)) {
            if (mode == Numbering::Animations)
                break;
            continue;
        }
        setOrderOf(timeline, first + step);
        step += direction;
        renumbered.append(timeline);
    }
    // The sort keys follow after the walk, so that no row changes its place while itemAbove and
    // itemBelow are still being followed.
    for (LumTimeline* timeline : renumbered) {
        updateSortKey(timeline);
        if (timeline->isFolder())
            refreshPlacement(timeline, timeline->parent ? timeline->parent->name() : QString());
    }
}

// The key belongs to the caller and moves on with each folder: two folders dropped above a target
// of order 100003 are given 100004 and then 100005, before the neighbours are renumbered.
void LumTimelineTree::dropFolder(LumFolderTimeline* folder, LumTimeline* target, QTreeWidgetItem* row, int& key)
{
    if (dropInto) {
        folder->setOrder(nextFolderOrder++);
        // Read before the adoption, which gives the folder another parent; the old one needs its
        // check box worked out again.
        const QString oldParent = folder->parent ? folder->parent->name() : QString();
        target->adopt(folder);
        updateSortKey(folder);
        refreshFolderCheckState(oldParent);
        return;
    }
    key += dropAbove ? 1 : -1;
    folder->setOrder(key);
    LumFolderTimeline* holder = target->parent ? target->parent : context->rootTimeline;
    if (folder->parent != holder) {
        const QString oldParent = folder->parent ? folder->parent->name() : QString();
        holder->adopt(folder);
        refreshFolderCheckState(oldParent);
    }
    if (target->parent) {
        // With a target of order 5 and a drop above it, the folder has 6. The first pass gives the
        // rows above 7, 8 and on, the second starts from 5, the target's own number, and gives the
        // rows below 4, 3 and on.
        renumberNeighbours(folder, row, dropAbove, folder->order(), target->parent, Numbering::Folders);
        renumberNeighbours(folder, row, !dropAbove, folder->order() + (dropAbove ? -1 : 1), target->parent,
                           Numbering::Folders);
    }
    updateSortKey(folder);
    refreshPlacement(folder, folder->parent ? folder->parent->name() : QString());
}

void LumTimelineTree::dropEvent(QDropEvent* event)
{
    hideDropIndicator();
    QTreeWidgetItem* row = itemAt(event->position().toPoint());
    LumTimeline* target = timelineOfItem(row);
    if (!target)
        target = context->rootTimeline;

    int key = 0;
    if (target->isFolder()) {
        auto* folder = static_cast<LumFolderTimeline*>(target);
        // Order 0 counts as not numbered yet, so the folder gets a number before others are placed
        // next to it.
        if (folder->order() == 0)
            folder->setOrder(nextFolderOrder++);
        key = folder->order();
    } else {
        key = orderOf(target);
    }

    const LumTimelineStep step(*context, LumUndo::Act::ArrangeAnimations);
    // Runs over a copy, since moving timelines may change the selection.
    for (LumTimeline* moved : QList(context->selection)) {
        if (moved == target)
            continue;
        if (moved->isFolder()) {
            // A folder that the target cannot adopt may still be placed beside it.
            if (target->canAdopt(moved) || !dropInto) {
                dropFolder(static_cast<LumFolderTimeline*>(moved), target, row, key);
            }
            continue;
        }
        if (!target->isFolder()) {
            key += dropAbove ? 1 : -1;
            setOrderOf(moved, key);
            if (target->parent) {
                renumberNeighbours(moved, row, dropAbove, key, target->parent, Numbering::Animations);
                renumberNeighbours(moved, row, !dropAbove, key + (dropAbove ? -1 : 1), target->parent,
                                   Numbering::Animations);
            }
            // On a folder as target the animation keeps its own order number.
            updateSortKey(moved);
        } else if (moved->parent != target->parent) {
            auto* folder = static_cast<LumFolderTimeline*>(target);
            const int order = orderOf(moved);
            renumberNeighbours(moved, row, dropAbove, order, folder, Numbering::Animations);
            renumberNeighbours(moved, row, !dropAbove, order + (dropAbove ? -1 : 1), folder, Numbering::Animations);
        }
        const QString oldParent = moved->parent ? moved->parent->name() : QString();
        target->adopt(moved);
        refreshFolderCheckState(oldParent);
    }
    event->accept();
    syncSelectionToContext();
    // The base class would end the drag state of the view, but its drop handling is not called, so
    // it is done here.
    stopAutoScroll();
    setState(NoState);
}
