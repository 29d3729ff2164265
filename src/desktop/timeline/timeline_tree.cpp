/*
 * Shows the timeline's bars and folders as rows, each with a name, a check box and a
 * LumTimelineEditor. Signals of the context make, move and drop the rows. Rows and timelines find
 * one another through itemOfTimeline and the pointer kept in the row, and folders also by path in
 * folderByPath, so these have to change together. Folders are built from the key in each
 * animation's name, and refreshPlacement writes that key back after a move. Checks run down to the
 * nodes through setFolderChecked and back up through refreshFolderCheckState. The selection is
 * copied to the context after the base class has handled the input.
 */
#include "desktop/timeline/timeline_tree.h"

#include "core/scene/hierarchy/animation.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_bars.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

// Handed to animations whose order is still -1. It is static, so the numbers go on rising from one
// tree to the next.
int LumTimelineTree::nextAnimationOrder = 100000;

namespace {

constexpr int rowPixels = 20;
constexpr int timelineRole = Qt::UserRole;

} // namespace

LumTimelineTree::LumTimelineTree(LumTimelineContext* context)
    : context(context), itemDelegate_(new LumTimelineTreeItemDelegate(this))
{
    LumInputContext& bus = *context->owner().inputContext;
    for (const LumInput::Action action :
         {LumInput::CurrentTimeChanged, LumInput::TimelineScaleChanged, LumInput::TimelineScrolled,
          LumInput::FpsChanged, LumInput::AnimationPropertiesChanged, LumInput::WorkAreaChanged})
        bus.subscribe(action, this, "onCurrentSecChanged");
    bus.subscribe(LumInput::TimelineSelectionChanged, this, "onTimelineSelectionChanged");

    using Context = LumTimelineContext;
    connect(context, &Context::newTimeline, this, &LumTimelineTree::onNewTimeline);
    connect(context, &Context::moveTimeline, this, &LumTimelineTree::onMoveTimeline);
    connect(context, &Context::removeTimeline, this, &LumTimelineTree::onRemoveTimeline);
    connect(context, &Context::timelineChanged, this, &LumTimelineTree::onTimelineChanged);
    connect(context, &Context::clearTimeline, this, &LumTimelineTree::clearTimeline);
    connect(context, &Context::foldersRestored, this, &LumTimelineTree::restoreFolders);
    connect(this, &QTreeWidget::itemClicked, this, &LumTimelineTree::onItemClicked);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { viewport()->update(); });

    setSelectionMode(ExtendedSelection);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setAutoScroll(true);
    setHeader(new LumTimelineTreeHeaderView(context));
    setHeaderLabels({"00:00:000", "", ""});
    setSortingEnabled(true);
    // The hidden column holds the key from updateSortKey; descending order puts the folders above
    // the animations, and higher orders first.
    sortByColumn(SortColumn, Qt::DescendingOrder);
    setColumnHidden(SortColumn, true);
    setItemDelegateForColumn(NameColumn, itemDelegate_);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("QTreeWidget { selection-background-color: #E0E0E0;selection-color: #000000;}");

    // Bars that are there already, as when the window is made after a scene was opened
    QList<LumTimeline*> bars;
    // Every bar enters under the root; onNewTimeline then moves it into the folder that its
    // animation names, if there is one.
    context->rootTimeline->collectAnimations(bars);
    for (LumTimeline* bar : bars)
        onNewTimeline(bar, context->rootTimeline);
}

LumTimelineTree::~LumTimelineTree()
{
    // The folders that this tree retired go with it; the selection must not keep them.
    context->selection.removeIf([this](LumTimeline* timeline) {
        return timeline->isFolder() && retired_.contains(static_cast<LumFolderTimeline*>(timeline));
    });
}

LumTimeline* LumTimelineTree::timelineOfItem(QTreeWidgetItem* row) const
{
    if (!row)
        return nullptr;
    if (auto* timeline = reinterpret_cast<LumTimeline*>(row->data(NameColumn, timelineRole).value<quintptr>()))
        return timeline;
    return folderByPath.value(row->text(NameColumn));
}

QTreeWidgetItem* LumTimelineTree::newRow(LumFolderTimeline* parent)
{
    // The root has no row of its own, so for it, as for no parent, the lookup gives null and the
    // new row becomes a top-level one.
    QTreeWidgetItem* parentRow = parent ? itemOfTimeline.value(parent) : nullptr;
    auto* row = new QTreeWidgetItem;
    if (parentRow)
        parentRow->addChild(row);
    else
        addTopLevelItem(row);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setSizeHint(NameColumn, {1, rowPixels});
    return row;
}

// Gives the row a fresh bar. The row must already be in the tree, since Qt places an item widget
// through the row's index; the view then owns the bar.
void LumTimelineTree::setEditor(QTreeWidgetItem* row, LumTimeline* timeline)
{
    removeBar(row); // a bar replaced here is deleted as late as a removed one
    auto* editor = new LumTimelineEditor(nullptr, timeline, context);
    connect(editor, &LumTimelineEditor::editingFinished, this, &LumTimelineTree::onEditorEditFinished);
    setItemWidget(row, BarColumn, editor);
}

// Sorting compares text, so the keys are padded to 12 characters to sort like numbers. Folder 3
// gets 900000000003 and animation 100000 gets 000000100000: the leading 9 keeps the folders apart
// from the animations. Call this after a change of order, or the row keeps its old place.
void LumTimelineTree::updateSortKey(LumTimeline* timeline)
{
    QTreeWidgetItem* row = itemOfTimeline.value(timeline);
    if (!row)
        return;
    if (timeline->isFolder()) {
        row->setText(SortColumn,
                     "9" + QString::number(static_cast<LumFolderTimeline*>(timeline)->order()).rightJustified(11, '0'));
    } else {
        const zevAnimation* animation = timeline->node()->animation();
        row->setText(SortColumn, QString::number(animation ? animation->order : 0).rightJustified(12, '0'));
    }
}

// Rows

void LumTimelineTree::onNewTimeline(LumTimeline* timeline, LumFolderTimeline* parent)
{
    // Folders get their rows in createFolder, and a bar announced twice keeps its first row.
    if (timeline->isFolder() || itemOfTimeline.contains(timeline))
        return;
    QTreeWidgetItem* row = newRow(parent);
    row->setData(NameColumn, timelineRole, quintptr(timeline));
    itemOfTimeline.insert(timeline, row);
    setEditor(row, timeline);
    LumNode* node = timeline->node();
    row->setText(NameColumn, timeline->name());
    row->setCheckState(NameColumn, node->hidden ? Qt::Unchecked : Qt::Checked);
    if (zevAnimation* animation = node->animation(); animation && animation->order == -1)
        animation->order = nextAnimationOrder++;
    updateSortKey(timeline);

    if (const QString key = node->animationName(); !key.isEmpty()) {
        int order = 0;
        const QString path = LumTimeline::splitFolderKey(key, &order);
        // Keeps nextFolderOrder above the orders met here: with the counter at 3, a key of order 7
        // moves it to 8, while a key without an order takes 3 and leaves 4.
        if (order == 0)
            order = nextFolderOrder++;
        else if (order >= nextFolderOrder)
            nextFolderOrder = order + 1;
        if (LumFolderTimeline* folder = ensureFolderPath(path)) {
            folder->setOrder(order);
            updateSortKey(folder);
        }
        moveToFolder(path, timeline);
    }
    // Every new bar sets the end of the work area to the end of the root, whatever it was before.
    context->setWorkAreaEnd(context->rootTimeline->end());
}

void LumTimelineTree::restoreFolders(const QStringList& folders)
{
    for (const QString& key : folders) {
        int order = 0;
        const QString path = LumTimeline::splitFolderKey(key, &order);
        if (LumFolderTimeline* folder = ensureFolderPath(path)) {
            folder->setOrder(order);
            updateSortKey(folder);
        }
    }
    // The rows were made again for an undo: the folders that were open stay open.
    for (const QString& path : std::as_const(openFolders_)) {
        if (QTreeWidgetItem* row = itemOfTimeline.value(folderByPath.value(path)))
            row->setExpanded(true);
    }
}

LumFolderTimeline* LumTimelineTree::ensureFolderPath(const QString& path)
{
    QStringList parts = LumTimeline::splitPath(path);
    // The root's own name may lead the path; it is no folder of this tree and is dropped. A path
    // with nothing else yields null.
    if (!parts.isEmpty() && parts.first() == context->rootTimeline->name())
        parts.removeFirst();
    LumFolderTimeline* folder = nullptr;
    QString prefix;
    for (int i = 0; i < parts.size(); ++i) {
        // Works on the folder of the pass before: for the parts a, b and c, the first two get a
        // missing order here, while the order of the last is left to the caller.
        if (folder) {
            if (folder->order() == 0)
                folder->setOrder(nextFolderOrder++);
            updateSortKey(folder);
        }
        prefix = LumTimeline::joinPath(prefix, parts[i]);
        folder = createFolder(prefix, folder, -1);
        refreshFolderCheckState(prefix);
    }
    return folder;
}

LumFolderTimeline* LumTimelineTree::createFolder(const QString& path, LumFolderTimeline* parent, int order)
{
    if (path.isEmpty())
        return nullptr;
    if (LumFolderTimeline* existing = folderByPath.value(path))
        return existing;
    LumFolderTimeline* holder = parent ? parent : context->rootTimeline;
    QTreeWidgetItem* row = newRow(holder);
    row->setText(NameColumn, LumTimeline::pathName(path));
    row->setCheckState(NameColumn, Qt::Unchecked);
    row->setIcon(NameColumn, lumIcon("widgets/folder"));
    auto* folder = new LumFolderTimeline(path, context, nullptr);
    // Cast to the base first, because timelineOfItem turns the number back into a LumTimeline
    // pointer.
    row->setData(NameColumn, timelineRole, quintptr(static_cast<LumTimeline*>(folder)));
    itemOfTimeline.insert(folder, row);
    folderByPath.insert(path, folder);
    holder->addTimeline(folder);
    setEditor(row, folder);
    if (order != -1)
        folder->setOrder(order);
    updateSortKey(folder);
    return folder;
}

void LumTimelineTree::moveToFolder(const QString& path, LumTimeline* timeline)
{
    LumFolderTimeline* folder = folderByPath.value(path);
    if (folder && folder->canAdopt(timeline))
        folder->adopt(timeline);
}

void LumTimelineTree::onMoveTimeline(LumTimeline* timeline, LumFolderTimeline* newParent)
{
    QTreeWidgetItem* row = itemOfTimeline.value(timeline);
    if (!row)
        return;
    // The bar has to go while the row is still in the tree, where itemWidget can find it. A row
    // taken out keeps no bar, so setEditor makes a new one below.
    removeBar(row);
    if (QTreeWidgetItem* oldParent = row->parent())
        oldParent->removeChild(row);
    else
        takeTopLevelItem(indexOfTopLevelItem(row));
    QTreeWidgetItem* parentRow = newParent ? itemOfTimeline.value(newParent) : nullptr;
    // A timeline that the parent does not list gives -1, raised to 0. Below, the index is also
    // held to the number of rows present, so 4 becomes 2 where only two rows exist.
    const int index = newParent ? std::max(newParent->indexOf(timeline), 0) : 0;
    if (!parentRow || newParent == context->rootTimeline)
        insertTopLevelItem(std::min(index, topLevelItemCount()), row);
    else
        parentRow->insertChild(std::min(index, parentRow->childCount()), row);
    setEditor(row, timeline);
    if (newParent)
        refreshPlacement(timeline, newParent->name());
}

// Brings a timeline in line with the folder it now lies in. A folder gets its new path and passes
// it on to its children; an animation gets the folder's path and order written into its animation
// name, from which onNewTimeline can rebuild the folders.
void LumTimelineTree::refreshPlacement(LumTimeline* timeline, const QString& parentPath)
{
    QTreeWidgetItem* row = itemOfTimeline.value(timeline);
    if (row)
        setEditor(row, timeline);
    const QString parent = parentPath == context->rootTimeline->name() ? QString() : parentPath;
    if (timeline->isFolder()) {
        auto* folder = static_cast<LumFolderTimeline*>(timeline);
        const QString oldPath = folder->name();
        refreshFolderCheckState(oldPath);
        const QString newPath = LumTimeline::joinPath(parent, LumTimeline::pathName(oldPath));
        // The map must have the new path before the children are visited, since each animation
        // looks its folder up by it. The check states are refreshed on both sides of the rename,
        // as the old and the new path can have different ancestors.
        folderByPath.remove(oldPath);
        folder->setName(newPath);
        folderByPath.insert(newPath, folder);
        for (LumTimeline* child : folder->children())
            refreshPlacement(child, newPath);
        refreshFolderCheckState(newPath);
        return;
    }
    refreshFolderCheckState(parent);
    QString key;
    // No folder is stored under the empty path, so an animation directly below the root ends up
    // with an empty key. Elsewhere the key carries the folder's order, and a folder still at 0
    // gets one first.
    if (LumFolderTimeline* folder = folderByPath.value(parent)) {
        if (folder->order() == 0)
            folder->setOrder(nextFolderOrder++);
        key = parent;
        LumTimeline::setFolderKeyOrder(key, folder->order());
    }
    LumNode* node = timeline->node();
    node->setAnimationName(key);
    // The members of a group share one bar, so they all take the same folder key.
    if (const int group = node->animationId(); group != -1) {
        for (LumNode* member : context->owner().sceneModel->animationsInGroup(group, true))
            member->setAnimationName(key);
    }
}

void LumTimelineTree::refreshAllPlacements()
{
    for (LumTimeline* child : context->rootTimeline->children())
        refreshPlacement(child, child->parent ? child->parent->name() : QString());
}

// Qt deletes the rows below a row along with it, so the timelines under a folder must have left
// itemOfTimeline before the folder's row is dropped.
void LumTimelineTree::dropRow(LumTimeline* timeline)
{
    QTreeWidgetItem* row = itemOfTimeline.take(timeline);
    if (!row)
        return;
    removeBar(row);
    delete row; // takes it out of its parent
}

void LumTimelineTree::removeBar(QTreeWidgetItem* row)
{
    // The view deletes a removed bar only once the event loop that removed it runs again, and its timeline may be
    // gone by then. A box shown meanwhile, such as that of an import that failed, runs a loop of its own, which would
    // still paint the bar and pass it the context's signals.
    if (QWidget* bar = itemWidget(row, BarColumn)) {
        bar->hide();
        context->disconnect(bar);
    }
    removeItemWidget(row, BarColumn);
}

void LumTimelineTree::onRemoveTimeline(LumTimeline* timeline, LumFolderTimeline* parent)
{
    if (!timeline)
        return;
    if (itemOfTimeline.contains(timeline)) {
        QTreeWidgetItem* parentRow = parent ? itemOfTimeline.value(parent) : nullptr;
        dropRow(timeline);
        if (parentRow && parentRow->childCount() == 0 && !parentRow->parent())
            dropRow(parent); // its own removal follows, and finds no row
    }
    if (!timeline->isFolder())
        return;
    auto* folder = static_cast<LumFolderTimeline*>(timeline);
    if (folderByPath.value(folder->name()) == folder)
        deleteFolder(folder);
    // The folder is not deleted here but kept in retiredFolders_, which owns it until
    // clearTimeline or the end of the tree. It is taken in only when no parent lists it and it has
    // no children, and retired_ keeps it from being taken, and so deleted, twice.
    const bool held = folder->parent && folder->parent->indexOf(folder) >= 0;
    if (!held && !retired_.contains(folder) && folder->children().isEmpty()) {
        retired_.insert(folder);
        retiredFolders_.emplace_back(folder);
    }
}

void LumTimelineTree::onTimelineChanged(LumTimeline* timeline)
{
    // Shortened bars pull the work area in: with its end at 8 s and the last bar now ending at 5
    // s, it is set to 5 s. This comes before the row lookup, so it also holds for a timeline
    // without a row.
    const float root = context->rootTimeline->end();
    if (context->effectiveWorkAreaEnd() > root)
        context->setWorkAreaEnd(root);
    QTreeWidgetItem* row = itemOfTimeline.value(timeline);
    if (!row)
        return;
    row->setText(NameColumn, LumTimeline::pathName(timeline->name()).isEmpty()
                                 ? timeline->name()
                                 : LumTimeline::pathName(timeline->name()));
    if (LumNode* node = timeline->node())
        row->setCheckState(NameColumn, node->hidden ? Qt::Unchecked : Qt::Checked);
    if (QWidget* editor = itemWidget(row, BarColumn))
        editor->update();
    repaintWindow();
}

// The order matters: the open folders are noted while their rows still exist, the bars are taken
// off before the rows go, and the maps are emptied because clear deletes the rows they point to.
// restoreFolders uses openFolders_ to open the same paths again.
void LumTimelineTree::clearTimeline()
{
    openFolders_.clear();
    for (auto folder = folderByPath.cbegin(); folder != folderByPath.cend(); ++folder) {
        if (const QTreeWidgetItem* row = itemOfTimeline.value(folder.value()); row && row->isExpanded())
            openFolders_ << folder.key();
    }
    for (QTreeWidgetItem* row : std::as_const(itemOfTimeline))
        removeBar(row);
    clear();
    itemOfTimeline.clear();
    folderByPath.clear();
    retired_.clear();
    retiredFolders_.clear();
    // Folders that still hang below the root are deleted by the context.
}

// Check boxes

void LumTimelineTree::refreshFolderCheckState(const QString& path)
{
    LumFolderTimeline* folder = folderByPath.value(path);
    QTreeWidgetItem* row = folder ? itemOfTimeline.value(folder) : nullptr;
    if (!row)
        return;
    // The state comes from the rows of the direct children: two checked out of three give a
    // partial check, and one partly checked sub-folder is enough for that too. With no rows to
    // count, 0 equals 0 and the folder is checked.
    int checked = 0, partial = 0, total = 0;
    for (LumTimeline* child : folder->children()) {
        const QTreeWidgetItem* childRow = itemOfTimeline.value(child);
        if (!childRow)
            continue;
        ++total;
        checked += childRow->checkState(NameColumn) == Qt::Checked;
        partial += childRow->checkState(NameColumn) == Qt::PartiallyChecked;
    }
    const Qt::CheckState state = checked == total             ? Qt::Checked
                                 : partial > 0 || checked > 0 ? Qt::PartiallyChecked
                                                              : Qt::Unchecked;
    row->setCheckState(NameColumn, state);
    if (!path.isEmpty())
        refreshFolderCheckState(LumTimeline::parentPath(path));
}

void LumTimelineTree::applyCheck(LumNode* node, bool shown)
{
    const auto apply = [shown](LumNode& target) {
        // A node already in the wanted state is left alone, so a click that changes no check box
        // does not hide or show it again.
        if (target.hidden == !shown)
            return;
        if (shown)
            target.show(false);
        else
            target.hide();
    };
    apply(*node);
    if (const int group = node->animationId(); group != -1) {
        for (LumNode* member : context->owner().sceneModel->animationsInGroup(group, true)) {
            if (member != node)
                apply(*member);
        }
    }
}

// Goes down the tree: rows get the check mark, animations are shown or hidden through applyCheck,
// and sub-folders do the same for their own children. The folder's own state is then worked out
// from its children and passed up, not taken from the argument.
void LumTimelineTree::setFolderChecked(const QString& path, bool checked)
{
    LumFolderTimeline* folder = folderByPath.value(path);
    if (!folder)
        return;
    for (LumTimeline* child : folder->children()) {
        if (QTreeWidgetItem* row = itemOfTimeline.value(child))
            row->setCheckState(NameColumn, checked ? Qt::Checked : Qt::Unchecked);
        if (child->isFolder())
            setFolderChecked(child->name(), checked);
        else
            applyCheck(child->node(), checked);
    }
    refreshFolderCheckState(path);
}

void LumTimelineTree::onItemClicked(QTreeWidgetItem* row, int)
{
    if (LumTimeline* timeline = timelineOfItem(row)) {
        // By the time of this signal Qt has already toggled the box, so the state read is the new
        // one. A partly checked folder counts as checked below.
        const Qt::CheckState state = row->checkState(NameColumn);
        if (timeline->isFolder()) {
            setFolderChecked(timeline->name(), state != Qt::Unchecked);
        } else {
            applyCheck(timeline->node(), state == Qt::Checked);
            if (timeline->parent)
                refreshFolderCheckState(timeline->parent->name());
            context->owner().inputContext->dispatch(LumInput::TimelineSelected,
                                                    static_cast<LumNode_animation*>(timeline->node()));
        }
        // A row and one of its ancestors are never selected together.
        const QList<QTreeWidgetItem*> selected = selectedItems();
        for (QTreeWidgetItem* candidate : selected) {
            for (QTreeWidgetItem* other : selected) {
                // Climbs from the other row; if that meets the candidate, the candidate is the
                // ancestor and gives way. With a folder and a bar inside it selected, the bar
                // stays.
                QTreeWidgetItem* up = other->parent();
                while (up && up != candidate)
                    up = up->parent();
                if (up == candidate && other != candidate) {
                    candidate->setSelected(false);
                    break;
                }
            }
        }
    }
    syncSelectionToContext();
}

// Selection

void LumTimelineTree::syncSelectionToContext()
{
    QList<LumTimeline*> list;
    for (QTreeWidgetItem* row : selectedItems()) {
        if (LumTimeline* timeline = timelineOfItem(row))
            list.append(timeline);
    }
    // Passed without a notice, since the rows already show this selection and
    // onTimelineSelectionChanged would clear and set it again.
    context->setSelection(list, false);
    repaintWindow();
}

void LumTimelineTree::onTimelineSelectionChanged(LumInput::Action)
{
    clearSelection();
    for (LumTimeline* timeline : std::as_const(context->selection)) {
        if (QTreeWidgetItem* row = itemOfTimeline.value(timeline))
            row->setSelected(true);
    }
}

void LumTimelineTree::repaintWindow()
{
    QWidget* window = parentWidget() ? parentWidget() : this;
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->update();
}

// Time text, keys and the mouse

void LumTimelineTree::onCurrentSecChanged(LumInput::Action)
{
    const float now = context->currentTime;
    QString text;
    if (context->timeUnit == LumTimelineContext::Frames) {
        text = tr("Frame %1").arg(context->currentFrame());
    } else {
        // 75.25 s becomes 01:15:250. The minutes wrap at 100, and the milliseconds are cut off,
        // not rounded.
        text = QString("%1:%2:%3")
                   .arg(int(now / 60.0) % 100, 2, 10, QChar('0'))
                   .arg(int(now) % 60, 2, 10, QChar('0'))
                   .arg(int((now - float(int(now))) * 1000), 3, 10, QChar('0'));
    }
    headerItem()->setText(NameColumn, text);
    repaintWindow();
}

void LumTimelineTree::keyPressEvent(QKeyEvent* event)
{
    // The base class comes first: it moves the selection for the arrow keys, and only then is
    // there something new to copy to the context.
    QTreeWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        deleteAnimations();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        syncSelectionToContext();
        break;
    default:
        break;
    }
}

void LumTimelineTree::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    // The context must have the selection of this press before the menu opens, because
    // showContextMenu reads it from there.
    syncSelectionToContext();
    QTreeWidgetItem* row = itemAt(event->position().toPoint());
    if (!row)
        context->clearSelection();
    if (event->button() == Qt::RightButton)
        showContextMenu(event->globalPosition().toPoint());
}

void LumTimelineTree::showContextMenu(const QPoint& globalPosition)
{
    const QList<LumTimeline*> selection = context->selection;
    // No menu opens while a selected timeline lies inside a selected folder, at whatever depth.
    for (LumTimeline* timeline : selection) {
        for (LumFolderTimeline* up = timeline->parent; up; up = up->parent) {
            if (selection.contains(up))
                return;
        }
    }
    QTreeWidgetItem* row = itemAt(viewport()->mapFromGlobal(globalPosition));
    int folders = 0, animations = 0;
    for (const LumTimeline* timeline : selection)
        (timeline->isFolder() ? folders : animations) += 1;

    QMenu menu;
    if (row) {
        menu.addAction(tr("Delete"), this, &LumTimelineTree::deleteAnimations);
        const LumTimeline* rowTimeline = timelineOfItem(row);
        if (rowTimeline && rowTimeline->isFolder() && selection.size() == 1)
            menu.addAction(tr("Rename"), this, &LumTimelineTree::renameFolder);
    }
    // One folder alone offers both entries of the last branch, several folders or any animation
    // just the first, and an empty selection a new folder.
    if (folders > 1 || animations > 0) {
        menu.addAction(tr("Add to folder"), this, &LumTimelineTree::addToFolder);
    } else if (folders == 0) {
        menu.addAction(tr("Add folder"), this, &LumTimelineTree::addToFolder);
    } else {
        menu.addAction(tr("Add to folder"), this, &LumTimelineTree::addToFolder);
        menu.addAction(tr("Add sub-folder"), this, &LumTimelineTree::addSubFolder);
    }
    if (row) {
        menu.addSeparator();
        menu.addAction(tr("Duplicate"), this, &LumTimelineTree::duplicateAnimations);
        menu.addAction(tr("Mirror"), this, &LumTimelineTree::mirrorAnimations);
    }
    menu.exec(globalPosition);
}

void LumTimelineTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    LumTimeline* timeline = timelineOfItem(itemAt(event->position().toPoint()));
    if (timeline && !timeline->isFolder())
        context->owner().inputContext->dispatch(LumInput::ShowTimeline,
                                                static_cast<LumNode_animation*>(timeline->node()));
}

void LumTimelineTree::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    QPainter painter(viewport());
    const int nameWidth = columnWidth(NameColumn);
    // Maps time to pixels from the right edge of the name column, with a margin of 10: at 0.005 s
    // per pixel and no scroll, 1 s lies 200 + 10 = 210 pixels in.
    const int now = nameWidth + int((context->currentTime - context->scrollTime) / context->secondsPerPixel + 10);
    painter.setPen(Qt::darkGray);
    painter.drawLine(now, 0, now, height());
    painter.setPen(Qt::lightGray);
    painter.drawLine(nameWidth - 1, 0, nameWidth - 1, height());
    if (dropIndicatorShown) {
        QPen pen(Qt::darkBlue);
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawEllipse(
            QRect(QPoint(dropIndicatorX - 2, dropIndicatorY - 2), QPoint(dropIndicatorX + 1, dropIndicatorY + 1)));
        painter.drawLine(dropIndicatorX, dropIndicatorY, nameWidth, dropIndicatorY);
    }
}
