// Reorganising the scene by dragging rows of the scene tree, and handing material and colour drops on.

#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/drag_formats.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// The payload of this format is the rows' addresses. The two animation formats carry no bytes: the
// animation waits in the scene model's clipboard, and the format name alone tells a copy from a
// link.
const QString nodeMoveFormat = QStringLiteral("DRAG_NODE_MOVE");
const QString animationCopyFormat = QStringLiteral("DRAG_ANIMATION_NODE_COPY");
const QString animationLinkFormat = QStringLiteral("DRAG_ANIMATION_NODE_LINK");
const QStringList materialFormats{LumDragFormat::libraryMaterial.one, LumDragFormat::projectMaterial.one};
const QString colorFormat = LumDragFormat::namedColor.one;

// The drag image is 200 pixels wide with 20 pixels a row, and it stops at 20 rows, so it is at
// most 400 pixels high.
constexpr int imageRowHeight = 20;
constexpr int imageWidth = 200;
constexpr int mostRowsShown = 20;

// Rows of different sorts may not travel together, nor be dropped on each other.
enum class Sort { Neither, CameraLike, PartLike };

// An animation has no sort of its own and takes that of its owner: CameraLike below a camera,
// PartLike anywhere else. Other nodes are judged by their icon kind, and a null node is Neither.
Sort sortOf(const LumNode* node)
{
    if (!node)
        return Sort::Neither;
    if (node->kind == LumNode::Animation)
        return node->parent && node->parent->kind == LumNode::Camera ? Sort::CameraLike : Sort::PartLike;
    return node->iconKind() == LumNode::Camera ? Sort::CameraLike : Sort::PartLike;
}

bool isAnimation(const LumNode* node)
{
    return node && node->kind == LumNode::Animation;
}

// Compares the whole modifier set, so Alt and Alt+Ctrl pass, while Alt+Shift does not and leads to
// an ordinary node move.
bool onlyAlt(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ControlModifier);
}

bool hasAny(const QMimeData* data, const QStringList& formats)
{
    return std::ranges::any_of(formats, [data](const QString& format) { return data->hasFormat(format); });
}

/// The rows of the node's subtree that have no row above them inside it.
void collectTopRows(const LumSceneTreeWidget& tree, LumNode& top, QList<LumSceneTreeWidgetItem*>& rows)
{
    // A depth-first walk with its own stack. A node with a row ends the descent there, since the
    // rows below travel with it; hence no row in the result contains another. Children are pushed
    // last first: of A and B, B is pushed before A, so A is popped first and the rows come out in
    // scene order.
    std::vector<LumNode*> pending{&top};
    while (!pending.empty()) {
        LumNode* node = pending.back();
        pending.pop_back();
        if (LumSceneTreeWidgetItem* row = tree.itemOf(node)) {
            rows.append(row);
            continue;
        }
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
}

} // namespace

void LumSceneTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // mouseMoveEvent starts no drag unless this is set. It looks at the buttons held, not at the
    // one that caused the event, so a right press while the left button is down keeps it true.
    leftButtonDown_ = event->buttons().testFlag(Qt::LeftButton);
    nameRefused_ = false;
    QTreeWidget::mousePressEvent(event);
}

void LumSceneTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    leftButtonDown_ = false;
    QTreeWidget::mouseReleaseEvent(event);
}

// Turns a move with the left button held into a drag. Alt on a single animation copies or links
// it; anything else moves the nodes. Both kinds block in exec() until the drop is over, so what
// follows exec() is the clean-up.
void LumSceneTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!leftButtonDown_)
        return;
    QList<LumSceneTreeWidgetItem*> items = selectedSceneItems();
    // The model's selection may name nodes whose rows are not selected in the tree; their rows are
    // added, each once.
    for (LumNode* node : context_->selection->nodes())
        if (LumSceneTreeWidgetItem* row = itemOf(node); row && !items.contains(row))
            items.append(row);
    // With nothing selected, the row under the pointer is dragged by itself.
    if (items.isEmpty()) {
        if (LumSceneTreeWidgetItem* under = sceneItemAt(event->position().toPoint()))
            items.append(under);
        else
            return QTreeWidget::mouseMoveEvent(event);
    }

    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (onlyAlt(modifiers)) {
        if (items.size() != 1 || !isAnimation(items.front()->node))
            return;
        // The clipboard has to be filled before the drag starts, because acceptsAnimation and
        // pasteAnimationAt read the animation from there and not from the drag.
        if (!context_->sceneModel->copyAnimation(items.front()->node)) {
            qWarning("Failed to copy animation node. Drag is cancelled.");
            return QTreeWidget::mouseMoveEvent(event);
        }
        const bool link = modifiers.testFlag(Qt::ControlModifier);
        makeDrag(items, link ? "DRAG_ANIMATION_NODE_LINK" : "DRAG_ANIMATION_NODE_COPY")->exec(Qt::CopyAction);
        // The release that ends a drag goes to the drag and not to mouseReleaseEvent. Left set,
        // the flag would let the next plain mouse move start another drag.
        leftButtonDown_ = false;
        return;
    }

    // A nested row goes along with its ancestor. Moved by itself as well, it would be pulled out
    // of that ancestor and become its sibling.
    items = withoutNested(items);
    bool cameraLike = false, partLike = false;
    for (const LumSceneTreeWidgetItem* item : items) {
        // One top-level row among the dragged ones stops the whole drag, as those rows have no
        // parent to be moved from.
        if (!item->parent()) {
            qDebug("Cannot move any items without parents in the hierarchy.");
            return QTreeWidget::mouseMoveEvent(event);
        }
        const Sort sort = sortOf(item->node);
        cameraLike |= sort == Sort::CameraLike;
        partLike |= sort == Sort::PartLike;
    }
    if (cameraLike && partLike) {
        qDebug("Can only move nodes of the same type");
        return QTreeWidget::mouseMoveEvent(event);
    }
    // draggedItems recognises rows by this list alone, so it has to be filled before exec() and
    // stay so until the drop has been handled. An empty list also tells updateDropMarkers that an
    // animation is being copied.
    runningDrag_ = items;
    makeDrag(items, "DRAG_NODE_MOVE")->exec(Qt::MoveAction);
    runningDrag_.clear();
    leftButtonDown_ = false;
    // A drag that ends without a drop here would otherwise leave its marker painted.
    clearDropMarkers();
}

// Builds the drag with its payload and a picture of the first rows. The caller runs it; Qt
// disposes of the drag object afterwards, and the drag owns its mime data.
QDrag* LumSceneTreeWidget::makeDrag(const QList<LumSceneTreeWidgetItem*>& items, const char* format)
{
    QByteArray data;
    if (qstrcmp(format, "DRAG_NODE_MOVE") == 0) {
        QDataStream stream(&data, QIODevice::WriteOnly);
        // draggedItems reads with the same stream version; the two must change together. Each row
        // takes eight bytes, so three rows make 24.
        stream.setVersion(QDataStream::Qt_4_8);
        for (LumSceneTreeWidgetItem* item : items)
            stream << qint64(reinterpret_cast<quintptr>(item));
    }
    auto* mime = new QMimeData;
    mime->setData(format, data);

    // This limits the picture and not the payload: with 25 rows, 20 are drawn and all 25 are
    // moved.
    const int rows = std::min<int>(int(items.size()), mostRowsShown);
    QPixmap image(imageWidth, imageRowHeight * rows);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(palette().color(QPalette::Text));
    for (int i = 0; i < rows; ++i) {
        painter.drawPixmap(0, imageRowHeight * i, items[i]->icon(0).pixmap(imageRowHeight, imageRowHeight));
        painter.drawText(QRect(imageRowHeight, imageRowHeight * i, imageWidth - imageRowHeight, imageRowHeight),
                         Qt::AlignVCenter, items[i]->text(0));
    }
    // The painter has to let go of the pixmap before the drag takes it.
    painter.end();

    // The tree passed here is what event->source() returns later, by which the drag and drop
    // handlers know their own drags.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(image);
    return drag;
}

/// The rows of the node drag that this tree runs; empty for a drag from anywhere else, and for rows that are gone.
QList<LumSceneTreeWidgetItem*> LumSceneTreeWidget::draggedItems(const QMimeData* data) const
{
    QList<LumSceneTreeWidgetItem*> items;
    QByteArray bytes = data->data(nodeMoveFormat);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    // The numbers read are compared with the addresses of the running drag's rows and are not
    // turned back into pointers. A single unknown number or a short read voids the whole list: of
    // 12 bytes, the first eight may match, but the second read fails and the result is empty.
    while (!stream.atEnd()) {
        qint64 address = 0;
        stream >> address;
        const auto known = std::ranges::find_if(runningDrag_, [address](const LumSceneTreeWidgetItem* item) {
            return qint64(reinterpret_cast<quintptr>(item)) == address;
        });
        if (stream.status() != QDataStream::Ok || known == runningDrag_.end())
            return {};
        items.append(*known);
    }
    return items;
}

// Decides by format alone. Whether a certain row takes the drop is settled in dragMoveEvent, once
// there is a position.
void LumSceneTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (hasAny(data,
               materialFormats + QStringList{colorFormat, nodeMoveFormat, animationCopyFormat, animationLinkFormat}))
        event->accept();
    else
        event->ignore();
}

void LumSceneTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class goes first, as it may accept or ignore the event itself; the verdict below
    // then has the last word.
    QTreeWidget::dragMoveEvent(event);
    const QMimeData* data = event->mimeData();
    // Material and colour drags are left to the listeners, who get the event itself and can accept
    // or ignore it. No drop markers are set for them.
    if (hasAny(data, materialFormats))
        return emit dragMaterialMove(event);
    if (data->hasFormat(colorFormat))
        return emit dragColorMove(event);

    const QPoint point = event->position().toPoint();
    LumSceneTreeWidgetItem* target = sceneItemAt(point);
    bool accepted = false;
    // A node drag from another tree carries addresses that mean nothing here, so the source must
    // be this tree.
    if (data->hasFormat(nodeMoveFormat) && event->source() == this)
        accepted = acceptsNodeMove(data, target);
    else if (hasAny(data, {animationCopyFormat, animationLinkFormat}) && event->source() == this)
        accepted = acceptsAnimation(target);
    if (!accepted) {
        event->ignore();
        clearDropMarkers();
        return;
    }
    // Runs after acceptsNodeMove, which sets draggingAnimationsOnly_ that the markers depend on.
    updateDropMarkers(point);
    viewport()->update();
    event->accept();
}

// Whether all dragged rows may go to the target. One unfit row refuses the lot. On the way it
// works out draggingAnimationsOnly_ for updateDropMarkers.
bool LumSceneTreeWidget::acceptsNodeMove(const QMimeData* data, LumSceneTreeWidgetItem* target)
{
    if (!target || !target->node)
        return false;
    const QList<LumSceneTreeWidgetItem*> items = draggedItems(data);
    if (items.isEmpty())
        return false;
    draggingAnimationsOnly_ = true;
    const Sort targetSort = sortOf(target->node);
    for (const LumSceneTreeWidgetItem* item : items) {
        // Dropping a row on itself or into its own subtree would make the node its own ancestor.
        // Cameras stay where they are, though their animations may move.
        if (item == target || isDescendant(item, target) || !item->node || item->node->kind == LumNode::Camera)
            return false;
        if (sortOf(item->node) != targetSort) {
            qDebug("Cannot mix items of different type.");
            return false;
        }
        if (!isAnimation(item->node))
            draggingAnimationsOnly_ = false;
    }
    return true;
}

// Judges the animation in the model's clipboard. One of the camera kind goes onto a camera's own
// row and nowhere else; one of the part kind goes onto anything but a camera.
bool LumSceneTreeWidget::acceptsAnimation(LumSceneTreeWidgetItem* target) const
{
    if (!target || !target->node)
        return false;
    bool cameraKind = false, partKind = false;
    const LumSceneModel& model = *context_->sceneModel;
    if (!model.copiedAnimationKinds(cameraKind, partKind))
        return false;
    const bool onCamera = target->node->kind == LumNode::Camera;
    if (cameraKind)
        return onCamera;
    if (!partKind || onCamera)
        return false;
    // An animation with this icon is kept to the top two levels: a top-level row or a direct child
    // of one. One level deeper, both parent() and parent()->parent() exist and the drop is
    // refused.
    const bool turntable = model.copiedAnimation()->iconKind() == LumNode::FirstMotionIcon + 2;
    return !turntable || !target->parent() || !target->parent()->parent();
}

// Translates the pointer position into the pair that moveNodes takes: dropTargetItem_ is the new
// parent, and insertAfterItem_ the sibling to follow, or null for the first place.
void LumSceneTreeWidget::updateDropMarkers(const QPoint& point)
{
    dropTargetItem_ = sceneItemAt(point);
    insertAfterItem_ = nullptr;
    if (!dropTargetItem_)
        return;
    // Turns "into this row" into "after this row, below its parent". For a top-level row the
    // parent is null, which leaves no target: no marker is painted and dropEvent ignores the drop.
    const auto dropAfter = [this] {
        insertAfterItem_ = dropTargetItem_;
        dropTargetItem_ = static_cast<LumSceneTreeWidgetItem*>(dropTargetItem_->parent());
    };
    if (const LumNode* node = dropTargetItem_->node) {
        // An animation copy moves animations only.
        if (runningDrag_.isEmpty() || draggingAnimationsOnly_) {
            // Over another animation the dragged one lines up behind it; over any other node it
            // becomes the first child, wherever in the row the pointer is.
            if (isAnimation(node))
                dropAfter();
            return;
        }
        // Neither animations nor objects take other nodes as children here, so the whole height of
        // their rows means "after".
        if (isAnimation(node) || node->kind == LumNode::Object)
            return dropAfter();
    }
    const QRect rect = visualItemRect(dropTargetItem_);
    const int height = rect.bottom() - rect.top() + 1;
    // The upper 60 percent of a row means "into". For a row 20 pixels high that starts at 100, y
    // from 100 to 111 goes into it and from 112 on after it.
    if (point.y() >= rect.top() && point.y() < rect.top() + 0.6 * height)
        return;
    // Below an open row comes its first child and not its next sibling, so the lower part also
    // means "into", at the first place.
    if (dropTargetItem_->isExpanded())
        return;
    dropAfter();
}

void LumSceneTreeWidget::clearDropMarkers()
{
    if (!dropTargetItem_ && !insertAfterItem_)
        return;
    dropTargetItem_ = insertAfterItem_ = nullptr;
    viewport()->update();
}

// Paints the marker over the finished rows: a line with a dot below the row to follow, or a frame
// with a dot around the row to drop into.
void LumSceneTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!dropTargetItem_)
        return;
    QPainter painter(viewport());
    const QColor color = palette().color(QPalette::Highlight);
    painter.setPen(color);
    painter.setBrush(color);
    if (insertAfterItem_) {
        const QRect rect = visualItemRect(insertAfterItem_);
        painter.drawLine(rect.left() - 10, rect.bottom(), rect.right(), rect.bottom());
        painter.drawEllipse(
            QRect(QPoint(rect.left() - 10, rect.bottom() - 5), QPoint(rect.left() - 1, rect.bottom() + 4)));
        return;
    }
    const QRect rect = visualItemRect(dropTargetItem_);
    const int middle = rect.top() + (rect.bottom() - rect.top() + 1) / 2;
    painter.drawEllipse(QRect(QPoint(rect.left() - 10, middle - 5), QPoint(rect.left() - 1, middle + 4)));
    // Without this the frame would be filled with the highlight colour and cover the row's text.
    painter.setBrush(Qt::transparent);
    painter.drawRect(rect);
}

void LumSceneTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    clearDropMarkers();
    event->accept();
}

void LumSceneTreeWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (hasAny(data, materialFormats))
        return emit dropMaterial(event);
    if (data->hasFormat(colorFormat)) {
        emit dropColor(event);
    } else if (data->hasFormat(nodeMoveFormat) && event->source() == this) {
        const QList<LumSceneTreeWidgetItem*> items = draggedItems(data);
        // The place is the one that the last drag move marked, so the nodes land where the user
        // saw the marker. The rows can still be looked up, as exec() in mouseMoveEvent has not
        // returned yet.
        if (dropTargetItem_ && dropTargetItem_->node && !items.isEmpty()) {
            moveNodes(items, dropTargetItem_, insertAfterItem_);
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    } else if (hasAny(data, {animationCopyFormat, animationLinkFormat}) && event->source() == this) {
        // Goes by the row under the pointer and not by the markers; pasteAnimationAt works out the
        // place among the siblings itself.
        pasteAnimationAt(sceneItemAt(event->position().toPoint()), data->hasFormat(animationLinkFormat));
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    clearDropMarkers();
}

QList<LumSceneTreeWidgetItem*> LumSceneTreeWidget::orderForMove(const QList<LumSceneTreeWidgetItem*>& items)
{
    // By their places in the tree, last first: each goes in after the same sibling, so they end in this order.
    const auto place = [](QTreeWidgetItem* item) {
        std::vector<int> path;
        for (; item->parent(); item = item->parent())
            path.push_back(item->parent()->indexOfChild(item));
        path.push_back(item->treeWidget() ? item->treeWidget()->indexOfTopLevelItem(item) : 0);
        std::ranges::reverse(path);
        return path;
    };
    std::vector<std::pair<std::vector<int>, LumSceneTreeWidgetItem*>> ordered;
    for (LumSceneTreeWidgetItem* item : items)
        ordered.emplace_back(place(item), item);
    // Rows at {0,2}, {0,10} and {1} are handled as {1}, {0,10}, {0,2}. Each is put directly after
    // the same sibling S and pushes the former ones down, which gives S, {0,2}, {0,10}, {1}.
    std::ranges::sort(ordered, std::greater{}, &std::pair<std::vector<int>, LumSceneTreeWidgetItem*>::first);
    QList<LumSceneTreeWidgetItem*> order;
    for (const auto& entry : ordered)
        order.append(entry.second);
    return order;
}

void LumSceneTreeWidget::moveNodes(const QList<LumSceneTreeWidgetItem*>& items, LumSceneTreeWidgetItem* target,
                                   LumSceneTreeWidgetItem* after, bool confirm)
{
    if (!target || !target->node)
        return;
    const bool onlyAnimations = std::ranges::all_of(items, [](auto* item) { return isAnimation(item->node); });
    if (confirm && !onlyAnimations && !confirmHierarchyChange())
        return;

    // Read from the rows before the first move, since the rows of the target and the sibling may
    // go away too.
    LumNode* newParent = target->node;
    LumNode* sibling = after ? after->node : nullptr;
    // Rows may go away while nodes move; their nodes stay.
    LumNodeList nodes;
    for (LumSceneTreeWidgetItem* item : orderForMove(items))
        if (item->node && item->node->parent)
            nodes.push_back(item->node);

    LumUndo& undo = *context_->undo;
    const LumUndo::Group step(undo);
    for (LumNode* node : nodes) {
        // What moves is the outermost node of the row's branch below the nearest ancestor with a row.
        LumNode* moved = node;
        // The climb stops below a parent that has a row, or below the root. With a row for P and N
        // but none for X in P > X > N, the undo element is recorded for X.
        if (!isAnimation(node))
            while (moved->parent->parent && !itemOf(moved->parent))
                moved = moved->parent;
        LumNode* formerParent = moved->parent;
        const auto& siblings = formerParent->children;
        const auto self = std::ranges::find_if(siblings, [moved](const auto& child) { return child.get() == moved; });
        // The former place has to be noted before moveTo changes it. It is kept as the parent and
        // the sibling in front, null for a first child: for C in A, B, C that is B.
        LumUndo_elem* element = undo.push(LumUndo::Reorganize, moved);
        element->parent = formerParent;
        element->sibling = self == siblings.begin() || self == siblings.end() ? nullptr : std::prev(self)->get();
        node->moveTo(newParent, sibling);
    }
}

void LumSceneTreeWidget::pasteAnimationAt(LumSceneTreeWidgetItem* target, bool link)
{
    if (!target || !target->node)
        return;
    LumSceneModel& model = *context_->sceneModel;
    const LumUndo::Group step(*context_->undo);
    // An animation cannot own another here, so a drop on one pastes into its owner, next to it.
    LumNode* owner = isAnimation(target->node) ? target->node->parent : target->node;
    LumNode* source = model.copiedAnimation();
    LumNode* pasted = model.pasteAnimation(owner, link, false);
    if (!pasted) {
        qWarning("Pasted animation node is NULL?!?");
        return;
    }
    auto& children = owner->children;
    const auto place = [&children](const LumNode* node) {
        return std::ranges::find_if(children, [node](const auto& child) { return child.get() == node; });
    };
    // The new node is lifted out of the owner's children and set where the user dropped it: after
    // the target animation, or first when the target is the owner itself. With A, B, C and the
    // pasted P, a drop on A gives A, P, B, C.
    if (auto self = place(pasted); self != children.end()) {
        std::unique_ptr<LumNode> moved = std::move(*self);
        children.erase(self);
        auto at = children.begin();
        // The anchor is looked up after the erase, which would have made an earlier iterator
        // invalid.
        if (isAnimation(target->node))
            if (auto anchor = place(target->node); anchor != children.end())
                at = std::next(anchor);
        children.insert(at, std::move(moved));
        // The order of the children was changed directly in the container, so their links have to
        // be renewed before placeItem looks at the siblings.
        owner->relinkChildren();
    }
    if (LumSceneTreeWidgetItem* row = itemOf(pasted)) {
        // placeItem expects a row that has been taken out; it then finds the place from the node's
        // new position.
        row->parent() ? (void)row->parent()->takeChild(row->parent()->indexOfChild(row)) : (void)0;
        placeItem(row);
        if (QTreeWidgetItem* holder = row->parent()) {
            holder->setExpanded(true);
            clearSelection();
            row->setSelected(true);
        }
    }
    // The source's row may be new since the copy; its icon now shows the link.
    if (link && source)
        if (LumSceneTreeWidgetItem* row = itemOf(source))
            row->setIcon(LumSceneTreeWidgetItem::nodeIcon(source));
}

// Brings the rows into line after a node has moved in the model. A node without a row of its own
// may stand for several rows further down, and each is moved by itself.
void LumSceneTreeWidget::followMove(LumNode* node)
{
    QList<LumSceneTreeWidgetItem*> rows;
    collectTopRows(*this, *node, rows);
    for (LumSceneTreeWidgetItem* row : rows) {
        QTreeWidgetItem* parent = row->parent();
        if (!parent)
            continue;
        // Taking a row out of the tree loses its expansion and selection. The expansion is noted
        // first; the selection comes back from the node.
        const bool expanded = row->isExpanded();
        // Listeners must not take the rebuilding for something the user did.
        const QSignalBlocker blocker(this);
        parent->takeChild(parent->indexOfChild(row));
        placeItem(row);
        // placeItem found no place for the row, so it goes. The other rows of the list stay valid,
        // because none of them lies inside another.
        if (!row->parent()) {
            delete row;
            continue;
        }
        setRowExpanded(row, expanded);
        row->setSelected(row->node->selected);
        applyHiddenState(row);
        scrollToItem(row);
    }
}

// Makes the rows of a node that was added to the model. A node that has a row, is not shown or is
// deleted needs nothing.
void LumSceneTreeWidget::followAddition(LumNode* node)
{
    if (itemOf(node) || !node->shown || node->deleted)
        return;
    LumSceneTreeWidgetItem* holder = nullptr;
    // The nearest ancestor with a row shows whether the node has a place in this tree at all;
    // placeItem then finds the exact spot.
    for (LumNode* above = node->parent; above && !holder; above = above->parent)
        holder = itemOf(above);
    if (!holder)
        return;
    const QSignalBlocker blocker(this);
    // Made loose, since the constructor would append it as the last child, while placeItem puts it
    // among its siblings in scene order.
    auto* row = new LumSceneTreeWidgetItem(nullptr, node, this);
    placeItem(row);
    for (const auto& child : node->children)
        insertRows(row, child.get());
    // Comes last, when the rows below exist and there is something to expand.
    setRowExpanded(row, node->isExpanded());
}
