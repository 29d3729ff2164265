// The scene page: its tree, the selection both ways, visibility check boxes and the name filter.
// The context menus and the commands are in scene_page_commands.cpp.

#include "desktop/project/scene_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/project/properties_tab.h"
#include "desktop/project/scene_tree.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/search_line_edit.h"
#include "desktop/widgets/splitter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

// These bits are added up in the configuration's filterState: selecting parts while filtering by
// material names is 1 + 4 = 5. A changed value would misread states that are already stored there.
constexpr int selectPartsBit = 1;
constexpr int partNamesBit = 2;
constexpr int materialNamesBit = 4;
// Each change of the search text restarts this wait, so the rows are selected only once typing
// pauses for that long.
constexpr int searchSelectionDelay = 500; // milliseconds

const char* splitterKey = "LumScenePage.splitter";

using RowsByParent = std::map<QTreeWidgetItem*, std::vector<int>>;

// Files a row under its parent with its present position. The positions hold only until the tree
// changes, so rowRanges must use them before any row is added or removed.
void addRow(RowsByParent& rows, QTreeWidgetItem* item)
{
    // Top-level rows such as Models and Cameras have no parent and are left out.
    if (QTreeWidgetItem* parent = item->parent())
        rows[parent].push_back(parent->indexOfChild(item));
}

/// Neighbouring rows as one range each: selecting ranges one by one costs time in proportion to those selected.
QItemSelection rowRanges(const LumSceneTreeWidget& tree, RowsByParent& rows)
{
    QItemSelection selection;
    for (auto& [parent, indices] : rows) {
        // Ranges can be found in one pass only when the positions ascend; addRow collects them in
        // the order of the nodes.
        std::ranges::sort(indices);
        for (size_t first = 0, end = 0; first < indices.size(); first = end) {
            // Positions 7, 3, 4, 4 are sorted to 3, 4, 4, 7 and give the ranges 3 to 4 and 7 to 7.
            // Comparing with "at most one more" lets a row that was added twice stay within its
            // range.
            end = first + 1;
            while (end < indices.size() && indices[end] <= indices[end - 1] + 1)
                ++end;
            // The range runs from column 0 of the first row to column 1 of the last, so it covers
            // both the name and the material column.
            selection.select(tree.indexFromItem(parent->child(indices[first])),
                             tree.indexFromItem(parent->child(indices[end - 1]), 1));
        }
    }
    return selection;
}

} // namespace

LumScenePage::LumScenePage(LumProjectMaterialModel* materialModel)
    : context_(LumContext::instance()), tree_(new LumSceneTreeWidget(context_)),
      propertiesTab_(new LumPropertiesTab(materialModel)), splitter_(new LumSplitter), selectionTimer_(new QTimer)
{
    selectionTimer_->setSingleShot(true);

    auto* treeArea = new QWidget;
    auto* treeLayout = new QVBoxLayout(treeArea);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    // The bar is added through the holder's layout, so treeLayout must exist by now, and it must
    // come before the tree to stand above it.
    buildFilterBar(treeArea);
    treeLayout->addWidget(tree_, 1);
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(treeArea);
    splitter_->addWidget(scroller);
    splitter_->addWidget(propertiesTab_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    auto* deleteKey = new QShortcut(QKeySequence::Delete, this, this, &LumScenePage::deleteAction);
    // Delete acts only while the focus is in this page or a widget inside it, so the key stays
    // free for the other pages and windows.
    deleteKey->setContext(Qt::WidgetWithChildrenShortcut);

    connect(tree_, &QTreeWidget::itemChanged, this, &LumScenePage::changed);
    connect(tree_, &LumSceneTreeWidget::popupMenu, this, &LumScenePage::popupMenu);
    connect(tree_, &LumSceneTreeWidget::dropMaterial, this, &LumScenePage::dropMaterial);
    connect(tree_, &LumSceneTreeWidget::dragMaterialMove, this, &LumScenePage::dragMaterialMove);
    connect(tree_, &LumSceneTreeWidget::dropColor, this, &LumScenePage::dropColor);
    connect(tree_, &LumSceneTreeWidget::dragColorMove, this, &LumScenePage::dragColorMove);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumScenePage::itemSelectionChanged);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &LumScenePage::collapseItem);
    connect(tree_, &QTreeWidget::itemExpanded, this, &LumScenePage::expandItem);
    connect(tree_, &LumSceneTreeWidget::itemDoubleClick, this, &LumScenePage::itemDoubleClick);
    connect(context_, &LumContext::sceneUpdated, this, &LumScenePage::sceneUpdated);
    connect(context_->sceneModel, &LumSceneModel::cameraListChanged, this, &LumScenePage::cameraListUpdated);
    connect(context_->sceneModel, &LumSceneModel::activeCameraChanged, this, &LumScenePage::cameraListUpdated);
    connect(context_->selection, &LumSelection::nodeSelected, this, &LumScenePage::nodeSelected);
    connect(context_->selection, &LumSelection::nodesClear, this, &LumScenePage::nodesClear);

    // The rows go before the nodes do, and the tree waits for the new ones.
    connect(context_->sceneModel, &LumSceneModel::aboutToClear, this, &LumScenePage::clearTree);
    connect(context_->sceneModel, &LumSceneModel::rebuilt, this, &LumScenePage::sceneUpdated);

    LumInputContext& bus = *context_->inputContext;
    // The handlers are given by name as strings, so the compiler does not notice when one of these
    // methods is renamed.
    bus.subscribe(LumInput::AnimationDeleted, this, "timelineDeleted");
    bus.subscribe(LumInput::TimelineSelected, this, "timelineSelected");
    bus.subscribe(LumInput::ShowTimeline, this, "showTimeline");
    bus.subscribe(LumInput::SelectObjectInTree, this, "selectObject");
    bus.subscribe(LumInput::ShowSelectionInTree, this, "showSelectionInTree");

    connect(selectionTimer_, &QTimer::timeout, this, &LumScenePage::selectionTimerAction);
    connect(searchEdit_, &QLineEdit::textChanged, this, &LumScenePage::searchTextEdited);
    splitter_->restoreGeometry(QSettings().value(splitterKey).toByteArray());
    if (materialModel) {
        // This goes straight to the selection model, with neither guard set, so
        // itemSelectionChanged follows and empties the application's selection as well.
        connect(materialModel, &LumProjectMaterialModel::clearSceneTreeSelection, tree_->selectionModel(),
                &QItemSelectionModel::clearSelection);
        connect(materialModel, &LumProjectMaterialModel::materialRenamed, this, &LumScenePage::materialRenamed);
    }
}

LumScenePage::~LumScenePage()
{
    // The tree goes after this page's members, and must not call back.
    tree_->disconnect(this);
    QSettings().setValue(splitterKey, splitter_->saveGeometry());
    // The timer was made without a parent, so nothing else deletes it.
    delete selectionTimer_;
}

// The holder must already have a layout, as the finished bar is put into it. The check marks start
// from the stored filterState, and from then on filterMenuAction writes them back.
void LumScenePage::buildFilterBar(QWidget* holder)
{
    auto* bar = new QToolBar;
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addWidget(new QLabel(tr("Filter:")));
    searchEdit_ = new LumSearchLineEdit;
    bar->addWidget(searchEdit_);

    filterMenu_ = new QMenu(tr("Filter"), this);
    filterMenu_->addAction(tr("Clear"), searchEdit_, &QLineEdit::clear);
    filterMenu_->addSeparator();
    const auto addFilter = [this](const QString& text) {
        QAction* action = filterMenu_->addAction(text);
        action->setCheckable(true);
        // The signal is triggered and not toggled, so the setChecked calls below and in
        // filterMenuAction do not call the slot.
        connect(action, &QAction::triggered, this, &LumScenePage::filterMenuAction);
        return action;
    };
    selectPartsAction_ = addFilter(tr("Select Parts"));
    partNamesAction_ = addFilter(tr("Filter by Part Names"));
    materialNamesAction_ = addFilter(tr("Filter by Material Names"));
    const int state = context_->configuration->filterState;
    selectPartsAction_->setChecked(state & selectPartsBit);
    partNamesAction_->setChecked(state & partNamesBit);
    materialNamesAction_->setChecked(state & materialNamesBit);
    if (!materialNamesAction_->isChecked())
        partNamesAction_->setChecked(true);

    auto* button = new QToolButton;
    button->setFixedHeight(20);
    button->setIcon(lumIcon("project/search"));
    button->setIconSize({14, 14});
    button->setMenu(filterMenu_);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    holder->layout()->addWidget(bar);
    holder->layout()->setAlignment(bar, Qt::AlignTop);
}

// Drops every pointer to a row or node before the scene's nodes are destroyed. The page then stays
// without rows until sceneUpdated or showEvent calls rebuildTree.
void LumScenePage::clearTree()
{
    // Without this, removing selected rows would run itemSelectionChanged in the middle of the
    // clearing.
    const QSignalBlocker blocker(tree_);
    // searchMatches_ points to rows, so the timer that reads it is stopped and the list emptied
    // before the rows go.
    selectionTimer_->stop();
    searchMatches_.clear();
    tree_->clearRows();
    modelsItem_ = camerasItem_ = nullptr;
    // While this is false, cameraListUpdated leaves the tree alone and sceneUpdated asks for a
    // rebuild.
    treeCurrent_ = false;
    needsRebuild_ = true;
    // A call of applyPendingSelection that is already queued still runs, but finds no nodes to
    // read.
    pendingSelection_.clear();
    propertiesTab_->reset();
}

// Fills the tree anew from the scene model, with the search field emptied first so that no filter
// hides the new rows. It ends with the scene's information, since no row is selected.
void LumScenePage::rebuildTree()
{
    {
        const QSignalBlocker blocker(tree_);
        // Clearing a filled field calls searchTextEdited. After clearTree that returns at once,
        // because modelsItem_ is null.
        searchEdit_->clear();
    }
    const QSignalBlocker blocker(tree_);
    tree_->setUpdatesEnabled(false);
    searchMatches_.clear();
    tree_->clearRows();

    LumSceneModel& model = *context_->sceneModel;
    LumNode* root = model.root();
    modelsItem_ = new LumSceneTreeWidgetItem(tree_, tr("Models"), lumIcon("project/models"), root);
    // This row stands for no node, which is why code that walks the rows tests node for null. The
    // Models row carries the root, which is null too when there is no scene.
    camerasItem_ = new LumSceneTreeWidgetItem(tree_, tr("Cameras"), lumIcon("project/camera"), nullptr);
    if (root)
        for (const auto& child : root->children)
            tree_->insertRows(modelsItem_, child.get());
    // With the tree's signals blocked, this does not reach expandItem and so does not write to the
    // root node.
    modelsItem_->setExpanded(true);
    for (const auto& camera : model.cameraNodes())
        tree_->insertRows(camerasItem_, camera.get());

    tree_->clearSelection();
    tree_->setUpdatesEnabled(true);
    needsRebuild_ = false;
    treeCurrent_ = true;
    showNodes({});
}

void LumScenePage::refreshSceneInformation()
{
    // The scene's information is on show only when nothing or the Models row is chosen. For any
    // other choice a refresh would replace the panels of the chosen nodes.
    const QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.isEmpty() || items.contains(modelsItem_))
        showNodes({});
}

void LumScenePage::showNodes(const QList<LumNode*>& nodes)
{
    propertiesTab_->showNodes(nodes);
}

// Serves both the update and the rebuilt signal. A tree that is current keeps its rows, and only
// the properties are reset; otherwise the rows are made anew.
void LumScenePage::sceneUpdated()
{
    if (!treeCurrent_)
        needsRebuild_ = true;
    // A hidden page puts the work off: needsRebuild_ stays set and showEvent catches up.
    if (needsRebuild_ && isVisible())
        rebuildTree();
    propertiesTab_->reset();
}

void LumScenePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (needsRebuild_)
        rebuildTree();
    context_->scenePageShown = true;
}

void LumScenePage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    context_->scenePageShown = false;
}

void LumScenePage::cameraListUpdated()
{
    if (!camerasItem_ || !treeCurrent_)
        return;
    // Setting a text emits itemChanged, and changed would take that for a possible click on a
    // check box.
    const QSignalBlocker blocker(tree_);
    for (const auto& camera : context_->sceneModel->cameraNodes()) {
        if (LumSceneTreeWidgetItem* row = tree_->itemOf(camera.get())) {
            row->setText(0, row->title());
            // The row of a deleted camera is hidden and not removed, so it reappears here if the
            // flag is cleared again.
            row->setHidden(camera->deleted);
            row->setIcon(LumSceneTreeWidgetItem::nodeIcon(camera.get()));
        } else {
            tree_->insertRows(camerasItem_, camera.get());
        }
    }
}

void LumScenePage::collapseItem(QTreeWidgetItem* item)
{
    // The cast relies on the tree holding only rows of this type. The Cameras row has no node, so
    // its state is not recorded.
    if (LumNode* node = static_cast<LumSceneTreeWidgetItem*>(item)->node)
        node->setExpanded(false);
}

void LumScenePage::expandItem(QTreeWidgetItem* item)
{
    if (LumNode* node = static_cast<LumSceneTreeWidgetItem*>(item)->node)
        node->setExpanded(true);
}

void LumScenePage::materialRenamed(int materialId, const QString& name)
{
    if (tree_->topLevelItemCount() == 0 || !modelsItem_)
        return;
    const QSignalBlocker blocker(tree_);
    LumSceneTreeWidget::setMaterialText(modelsItem_, materialId, name);
}

// Carries a choice made in the tree to the application's selection and to the properties. Groups
// and objects enter the selection; cameras and animations only reach the properties.
void LumScenePage::itemSelectionChanged()
{
    // The tree is following the application here, and sending the choice back would go round in a
    // circle.
    if (appSelecting_)
        return;
    // The signals raised below also arrive at nodeSelected and nodesClear of this page, which
    // ignore them while this is set.
    const QScopedValueRollback guard(treeSelecting_, true);
    LumSelection& selection = *context_->selection;
    const QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.isEmpty()) {
        showNodes({});
        selection.clear(true);
        return;
    }
    QList<LumNode*> nodes;
    LumNodeList selectable;
    bool models = false;
    for (const LumSceneTreeWidgetItem* item : items) {
        models |= item == modelsItem_;
        if (!item->node)
            continue;
        nodes.append(item->node);
        if (item->node->kind == LumNode::Group || item->node->kind == LumNode::Object)
            selectable.push_back(item->node);
    }
    // The Models row wins over whatever else is chosen with it: the selection is emptied and the
    // scene's information is shown.
    if (models) {
        selection.clear(false);
        emit selection.nodesClear();
        showNodes({});
        return;
    }
    selection.clear(false);
    for (LumNode* node : selectable)
        node->selected = true;
    // With only cameras or animations chosen, listeners hear that no part is selected. Otherwise
    // the list is moved from, so the loop below reads the selection's own nodes and not
    // selectable.
    if (selectable.empty())
        emit selection.nodesClear();
    else
        selection.set(std::move(selectable));
    // The view redraws its outline when it hears of the new members.
    for (LumNode* node : selection.nodes())
        emit selection.nodeSelected(node, true);
    showNodes(nodes);
}

// Only notes the node. The flag in the signal is not used, because applyPendingSelection reads
// node->selected later, so a node chosen and dropped within one batch ends in its last state.
void LumScenePage::nodeSelected(LumNode* node, bool)
{
    if (treeSelecting_ || !tree_->itemOf(node))
        return;
    // Selecting rows one by one costs time in proportion to the rows already selected, and the view may select
    // thousands of parts at once: the rows follow in one step, once the event loop runs again.
    if (pendingSelection_.empty())
        QTimer::singleShot(0, this, &LumScenePage::applyPendingSelection);
    // Only the first node of a batch starts the timer, so thousands of nodes still lead to a
    // single step.
    pendingSelection_.push_back(node);
}

void LumScenePage::applyPendingSelection()
{
    // Emptied before the work starts, so a node reported meanwhile opens a new batch with a timer
    // of its own.
    const LumNodeList nodes = std::exchange(pendingSelection_, {});
    // Rows by parent, so that neighbours go as one range.
    RowsByParent added, removed;
    LumSceneTreeWidgetItem* last = nullptr;
    for (LumNode* node : nodes) {
        LumSceneTreeWidgetItem* row = tree_->itemOf(node);
        // The row may have gone since the node was noted, and a top-level row has no parent to be
        // filed under.
        if (!row || !row->parent())
            continue;
        addRow(node->selected ? added : removed, row);
        if (node->selected)
            last = row;
    }
    // Keeps itemSelectionChanged from writing the half-finished choice back to the application.
    const QScopedValueRollback guard(appSelecting_, true);
    QItemSelectionModel& model = *tree_->selectionModel();
    // Select and Deselect change only the given rows, so rows outside this batch keep their state.
    model.select(rowRanges(*tree_, removed), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    model.select(rowRanges(*tree_, added), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (last)
        tree_->scrollToItem(last, QAbstractItemView::EnsureVisible);
    // The properties follow a choice made in the view as they follow one made in the tree.
    QList<LumNode*> shown;
    // Reads the whole selection of the tree and not just the batch, since rows chosen earlier
    // belong to it too.
    for (const LumSceneTreeWidgetItem* item : tree_->selectedSceneItems())
        if (item->node)
            shown.append(item->node);
    showNodes(shown);
}

void LumScenePage::nodesClear()
{
    if (treeSelecting_)
        return;
    // Nodes that still wait were reported before the clearing and must not be read after it, when
    // they may no longer exist.
    pendingSelection_.clear();
    const QScopedValueRollback guard(appSelecting_, true);
    tree_->selectionModel()->clearSelection();
    // The page follows: a cleared selection (after a delete, among others) shows the scene, not the parts that were
    // chosen, which may be gone.
    showNodes({});
}

// Sets no guard, so itemSelectionChanged passes the choice on to the application. A null row just
// leaves nothing selected.
void LumScenePage::selectOnly(LumSceneTreeWidgetItem* item)
{
    tree_->clearSelection();
    if (!item)
        return;
    item->setSelected(true);
    tree_->scrollToItem(item);
}

void LumScenePage::selectObject(LumInput::Action, int objectId)
{
    // The page comes first: if a rebuild was put off while it was hidden, showing it creates the
    // rows that itemOf looks for. An unknown id therefore still opens the page.
    emit showPage();
    LumNode* node = context_->sceneModel->nodeByObjectId(objectId);
    if (!node)
        return;
    // An active filter could hide the row. Clearing it also empties the selection through
    // searchTextEdited, so it must come before selectOnly.
    searchEdit_->clear();
    selectOnly(tree_->itemOf(node));
}

void LumScenePage::showSelectionInTree(LumInput::Action)
{
    emit showPage();
    // Clearing the tree's selection empties the application's.
    const LumNodeList nodes = context_->selection->nodes();
    searchEdit_->clear();
    tree_->clearSelection();
    // Each setSelected runs itemSelectionChanged, so the application's selection grows back row by
    // row. Nodes without a row drop out of it.
    for (LumNode* node : nodes) {
        if (LumSceneTreeWidgetItem* row = tree_->itemOf(node)) {
            row->setSelected(true);
            tree_->scrollToItem(row);
        }
    }
}

void LumScenePage::selectFromTimeline(LumNode_animation* node)
{
    {
        // Clearing and selecting would each emit a change. They are blocked, and the one call
        // after this scope reports the finished choice.
        const QSignalBlocker blocker(tree_);
        tree_->clearSelection();
        LumSceneTreeWidgetItem* row = node ? tree_->itemOf(node) : nullptr;
        if (!row)
            return;
        tree_->scrollToItem(row);
        row->setSelected(true);
    }
    itemSelectionChanged();
}

void LumScenePage::timelineSelected(LumInput::Action, LumNode_animation* node)
{
    // A choice in the timeline does not bring the page up, whereas showTimeline does so before it
    // selects.
    if (isVisible())
        selectFromTimeline(node);
}

void LumScenePage::showTimeline(LumInput::Action, LumNode_animation* node)
{
    emit showPage();
    selectFromTimeline(node);
}

void LumScenePage::timelineDeleted(LumInput::Action, LumNode_animation* node)
{
    if (node)
        node->remove(true);
}

void LumScenePage::itemDoubleClick(LumSceneTreeWidgetItem* item)
{
    if (!item->node || item->node->iconKind() != LumNode::Camera)
        return;
    context_->sceneModel->setActiveCamera(item->node, true);
    showNodes({item->node});
}

// Hides or shows a node, and for an animation also those linked with it. An animationId of -1
// means no link group, so only the node itself changes.
void LumScenePage::setLinkedHidden(LumNode* node, bool hidden)
{
    hidden ? node->hide() : node->show(false);
    if (node->kind != LumNode::Animation || node->animationId() == -1)
        return;
    for (LumNode* other : context_->sceneModel->animationsInGroup(node->animationId(), true))
        if (other != node)
            hidden ? other->hide() : other->show(false);
}

// Runs for any change of a row's data, not only for clicks. The box is therefore compared with
// node->hidden, and when both agree neither hide nor show is called.
void LumScenePage::changed(QTreeWidgetItem* changedItem, int column)
{
    auto* item = static_cast<LumSceneTreeWidgetItem*>(changedItem);
    LumNode* node = item->node;
    if (column != 0 || !node || !item->hasVisibilityCheck)
        return;
    LumUndo& undo = *context_->undo;
    bool hiddenByClick = false;
    // Alt and a click show this node alone. The click may have cleared the box, so it is set
    // again, with signals blocked to keep this method from being entered anew.
    if (QApplication::keyboardModifiers() == Qt::AltModifier) {
        const QSignalBlocker blocker(tree_);
        item->setCheckState(0, Qt::Checked);
        context_->sceneModel->showOnly({node});
    } else {
        const Qt::CheckState state = item->checkState(0);
        if (state == Qt::Unchecked && !node->hidden) {
            // Lives to the end of the block, so it spans the changes to all linked animations and
            // not just to the clicked one.
            const LumUndo::Group step(undo);
            setLinkedHidden(node, true);
            hiddenByClick = true;
        } else if (state == Qt::Checked && node->hidden) {
            const LumUndo::Group step(undo);
            setLinkedHidden(node, false);
        }
    }
    // The bar of a link group belongs to one of its animations.
    if (node->kind == LumNode::Animation) {
        const int group = node->animationId();
        // Any animation of the group may own the bar, so the timeline hears of each. Outside a
        // group the list holds just this node.
        for (LumNode* shown : group == -1 ? LumNodeList{node} : context_->sceneModel->animationsInGroup(group, true))
            context_->timelineContext->animationChanged(shown);
    }
    // Done after the hiding, and only for a part that was hidden by clearing its box; showing a
    // part leaves the selection alone.
    if (hiddenByClick)
        context_->selection->clear(true);
}

// Filters the rows below Models for each new text; the camera rows are not touched. With Select
// Parts on, matches enter the application's selection at once, while their rows are selected later
// by selectionTimerAction.
void LumScenePage::searchTextEdited(const QString& text)
{
    if (!modelsItem_)
        return;
    tree_->setUpdatesEnabled(false);
    {
        // Both guards are needed: the first stops the tree's clearing from reaching the
        // application, the second stops the application's signals from coming back into nodesClear
        // and nodeSelected.
        const QScopedValueRollback guard(appSelecting_, true);
        const QScopedValueRollback quiet(treeSelecting_, true);
        selectionTimer_->stop();
        searchMatches_.clear();
        tree_->clearSelection();
        context_->selection->clear(true);

        // The words may stand in any order, so "left door" also finds "Door, left". A text of
        // spaces gives no words, and every row is shown again.
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        const int flags = context_->configuration->filterState;
        for (int i = 0; i < modelsItem_->childCount(); ++i)
            searchFilterText(static_cast<LumSceneTreeWidgetItem*>(modelsItem_->child(i)), words, flags, searchMatches_);
        modelsItem_->setExpanded(true);
        // Matches are collected only with Select Parts on, so without it the timer stays stopped.
        if (!searchMatches_.isEmpty())
            selectionTimer_->start(searchSelectionDelay);
    }
    tree_->setUpdatesEnabled(true);
}

/// The rows are walked from a stack of the walk's own, so that no depth of nesting exhausts the thread's.
bool LumScenePage::searchFilterText(LumSceneTreeWidgetItem* top, const QStringList& words, int flags,
                                    QList<LumSceneTreeWidgetItem*>& matches)
{
    const auto containsAll = [&words](const QString& text) {
        return std::ranges::all_of(words,
                                   [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    };

    // Each row before the rows below it, and whether it is hidden by itself.
    std::vector<std::pair<LumSceneTreeWidgetItem*, int>> rows;
    QHash<const QTreeWidgetItem*, bool> hidden;
    // The depth travels with each row, so it is worked out from the tree only once, for the top
    // row.
    std::vector<std::pair<LumSceneTreeWidgetItem*, int>> pending{{top, LumSceneTreeWidget::depthOf(top)}};
    while (!pending.empty()) {
        const auto [item, depth] = pending.back();
        pending.pop_back();
        rows.emplace_back(item, depth);
        bool matched = true;
        if (!words.isEmpty()) {
            // A column whose flag is off is not tested. With only the material flag set, the name
            // in column 0 can be anything.
            matched = !(flags & partNamesBit) || containsAll(item->text(0));
            if (flags & materialNamesBit)
                matched = matched && containsAll(item->text(1));
            if (matched) {
                // Opens the row above so that the match can be seen; a match at depth 3 passes 2,
                // the depth of its parent.
                if (QTreeWidgetItem* parent = item->parent())
                    LumSceneTreeWidget::setRowExpanded(parent, depth - 1, true);
                if (flags & selectPartsBit) {
                    matches.append(item);
                    context_->selection->add(item->node, true);
                }
            }
        }
        hidden[item] = !matched;
        // Pushed from last to first, because the stack gives back the latest entry: children 0, 1,
        // 2 are then visited in that order, and matches are in the order of the tree.
        for (int i = item->childCount(); i-- > 0;)
            pending.emplace_back(static_cast<LumSceneTreeWidgetItem*>(item->child(i)), depth + 1);
    }

    // A row that holds a row that is shown is shown too.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        LumSceneTreeWidgetItem* item = row->first;
        // The reference stays valid because the loop only looks up values and inserts nothing into
        // the hash.
        bool& own = hidden[item];
        // Ends at the first shown child. A row "Body" without a match is shown when its child
        // "Door" matches, while its other children stay hidden.
        for (int i = 0; i < item->childCount() && own; ++i)
            own = hidden.value(item->child(i));
        item->setHidden(own);
    }
    // True when nothing in the branch from top downwards is shown.
    return hidden.value(top);
}

// Selects the rows of the matches in one step. The filter may find very many, so they go as ranges
// and the tree is painted once at the end.
void LumScenePage::selectionTimerAction()
{
    if (searchMatches_.isEmpty())
        return;
    selectionTimer_->stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tree_->setUpdatesEnabled(false);
    {
        // The nodes entered the application's selection while the filter ran, so the tree must not
        // report them a second time.
        const QSignalBlocker blocker(tree_);
        RowsByParent rows;
        // A row that has been taken out of the tree has no tree widget and is passed over.
        for (LumSceneTreeWidgetItem* item : std::as_const(searchMatches_))
            if (item->treeWidget())
                addRow(rows, item);
        tree_->selectionModel()->select(rowRanges(*tree_, rows),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    tree_->setUpdatesEnabled(true);
    tree_->viewport()->update();
    QApplication::restoreOverrideCursor();
}

// Keeps the two name filters exclusive: checking one clears the other, and clearing one checks the
// other. Select Parts is independent of both.
void LumScenePage::filterMenuAction()
{
    // The sender is known only while a signal is being delivered, so this method must not be
    // called directly.
    auto* sender = qobject_cast<QAction*>(QObject::sender());
    if (sender == partNamesAction_)
        materialNamesAction_->setChecked(!sender->isChecked());
    else if (sender == materialNamesAction_)
        partNamesAction_->setChecked(!sender->isChecked());
    // searchTextEdited reads the flags from the configuration and not from the menu, so each click
    // has to be written there.
    context_->configuration->filterState = (selectPartsAction_->isChecked() ? selectPartsBit : 0) |
                                           (partNamesAction_->isChecked() ? partNamesBit : 0) |
                                           (materialNamesAction_->isChecked() ? materialNamesBit : 0);
}
