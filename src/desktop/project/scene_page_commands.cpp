// The scene page's context menus and the commands behind them.

#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/material_types.h"
#include "desktop/project/add_to_group_dialog.h"
#include "desktop/project/camera_names.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/layout.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenu>
#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The comparison is by this exact untranslated name. A camera that bears it is offered neither
// animations, locking, editing nor deletion in cameraPopupMenu, and deleteAction passes over it.
const QString freeCameraName = QStringLiteral("Free Camera");

/// How the menus name a new animation: its core type, the name with %1 for its number, and the type whose count of
/// animations made gives the number (one more than that count); without one, the count of all animation nodes.
struct NewAnimation {
    // Handed to LumNode::addAnimation as it stands, so it is never translated.
    const char* type;
    // Only marked for translation here. The lookup happens through tr() in addAnimation, under the
    // LumScenePage context that the marks name.
    const char* name;
    const char* countedType;
};

// Indexed directly by AddedAnimation, so a row added, removed or moved here needs the same change
// in that enum. VrObject is 3, for instance, and must find the vr_object row at index 3.
constexpr NewAnimation newAnimations[] = {
    {"turntable", QT_TRANSLATE_NOOP("LumScenePage", "turntable %1"), "turntable"},
    {"translation", QT_TRANSLATE_NOOP("LumScenePage", "translation %1"), "translation"},
    {"rotation", QT_TRANSLATE_NOOP("LumScenePage", "rotation %1"), "rotation"},
    {"vr_object", QT_TRANSLATE_NOOP("LumScenePage", "vr_object %1"), "turntable"},
    {"vr_camera", QT_TRANSLATE_NOOP("LumScenePage", "vr_camera %1"), nullptr},
    {"orbit", QT_TRANSLATE_NOOP("LumScenePage", "orbit %1"), nullptr},
    {"inclination", QT_TRANSLATE_NOOP("LumScenePage", "inclination %1"), nullptr},
    {"dolly", QT_TRANSLATE_NOOP("LumScenePage", "zoom %1"), nullptr},
    {"translation", QT_TRANSLATE_NOOP("LumScenePage", "translation %1"), nullptr},
};

// Tells whether a row may get the animations meant for whole models: a direct child of the models
// row passes, and so does any row without a parent. A part deeper in the tree does not.
bool isTopLevelModel(const QTreeWidgetItem* item, const QTreeWidgetItem* modelsItem)
{
    return !item->parent() || item->parent() == modelsItem;
}

} // namespace

// Gives the commands their rows. Since rows without a node are dropped, callers may use item->node
// without a check, but they must still expect an empty list.
QList<LumSceneTreeWidgetItem*> LumScenePage::targets() const
{
    QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.isEmpty())
        if (LumSceneTreeWidgetItem* current = tree_->currentSceneItem())
            items.append(current);
    // Filtering comes after the fallback to the current row. A selection made up solely of rows
    // without nodes therefore gives an empty list, not the current row.
    items.removeIf([](const LumSceneTreeWidgetItem* item) { return !item->node; });
    return items;
}

// Picks the menu by what is selected: a single animation or camera gets its own menu, the two head
// rows get short ones, and anything else gets the general menu, whose entries are shown or greyed
// according to facts gathered over the selected rows.
void LumScenePage::popupMenu(QContextMenuEvent* event)
{
    // Kept for later: copyAnimation and unlinkAnimation find their row by this position, and
    // pasteAnimation and the camera and animation menus fall back to it when nothing is selected.
    menuPosition_ = event->pos();
    QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.isEmpty()) {
        // The tree hears the events of its viewport, in the viewport's coordinates.
        LumSceneTreeWidgetItem* under = tree_->sceneItemAt(event->pos());
        // A click on empty space with nothing selected opens no menu.
        if (!under)
            return;
        // The row becomes the selection because most commands behind the menu read the selection
        // and not the position of the click.
        selectOnly(under);
        items = {under};
    }
    LumSceneModel& model = *context_->sceneModel;
    const LumSceneTreeWidgetItem* first = items.front();
    // This test and the next need exactly one row. A camera or animation selected along with other
    // rows is served by the general menu below.
    if (items.size() == 1 && first->node && first->node->kind == LumNode::Animation)
        return animationPopupMenu(event);
    if (items.size() == 1 && first->node && first->node->kind == LumNode::Camera)
        return cameraPopupMenu(event);

    QMenu menu;
    const auto addCollapsing = [this, &menu] {
        menu.addAction(tr("Collapse All"), this, &LumScenePage::collapseAll);
        menu.addAction(tr("Collapse"), this, &LumScenePage::collapse);
        menu.addAction(tr("Expand"), this, &LumScenePage::expand);
    };
    if (items.size() == 1 && first == camerasItem_) {
        menu.addAction(tr("Add camera"), this, &LumScenePage::addNewCamera);
        menu.addSeparator();
        addCollapsing();
        menu.exec(event->globalPos());
        return;
    }
    if (items.size() == 1 && first == modelsItem_) {
        menu.addAction(tr("Add Turntable"), this, &LumScenePage::add_turntable);
        menu.addAction(tr("Add Translation"), this, &LumScenePage::add_translation);
        menu.addAction(tr("Add Rotation"), this, &LumScenePage::add_rotation);
        if (context_->configuration->experimental)
            menu.addAction(tr("LumetraVR Object"), this, &LumScenePage::add_vrobject);
        menu.addSeparator();
        addCollapsing();
        menu.addSeparator();
        menu.addAction(tr("Add Sub-Group"), this, &LumScenePage::addNewGroup);
        menu.exec(event->globalPos());
        return;
    }

    // The flags that start as true are narrowed by each row and mean "all rows are such", while
    // models, cameras and hasTriangles are widened and mean "at least one row is such".
    bool hideAllowed = false, onlyParts = true, models = false, cameras = false, duplicable = true;
    bool hasTriangles = false;
    for (LumSceneTreeWidgetItem* item : items) {
        if (item->hasVisibilityCheck)
            hideAllowed = item->checkState(0) == Qt::Checked;
        const LumNode* node = item->node;
        // Rows without a node count as kind -1, so one of them among the selected rows is enough
        // to clear onlyParts.
        const int kind = node ? node->kind : -1;
        onlyParts &= kind == LumNode::Group || kind == LumNode::Object || kind == LumNode::Instance;
        models |= item == modelsItem_;
        cameras |= item == camerasItem_ || kind == LumNode::Camera;
        const int icon = node ? node->iconKind() : -1;
        // Judged by icon kind, not by node kind, so a model row passes through its own icon. One
        // row of another sort, such as an animation, takes Duplicate out of the menu for the whole
        // selection.
        duplicable &=
            icon == LumNode::ModelIcon || icon == LumNode::Group || icon == LumNode::Object || icon == LumNode::Light;
        // Animations are ruled out before triangleCount is called on them. The cast is there
        // because the rows are read through const pointers while triangleCount is not a const
        // method.
        hasTriangles |= node && node->kind != LumNode::Animation && const_cast<LumNode*>(node)->triangleCount() != 0;
    }
    const LumNode* firstNode = first->node;
    // Edit and copy work on one material, so they need a single row that has one. A material id
    // below 0 means that the node has none.
    const bool oneMaterial = items.size() == 1 && firstNode && firstNode->kind != LumNode::Animation &&
                             firstNode->kind != LumNode::Camera && firstNode->materialId >= 0;
    bool cameraKind = false, partKind = false;
    // The two flags are filled in by the call and tell whether the copied animation suits cameras
    // or parts. The general menu looks at partKind, cameraPopupMenu at cameraKind.
    bool paste = model.copiedAnimationKinds(cameraKind, partKind);
    // For the one icon kind singled out here, the place of the first row decides, as with Add
    // Turntable. Any other copied animation needs to suit parts, and all selected rows must be
    // groups, objects or instances.
    if (paste)
        paste = model.copiedAnimation()->iconKind() == LumNode::FirstMotionIcon + 2
                    ? isTopLevelModel(first, modelsItem_)
                    : partKind && onlyParts;

    // With several rows the submenu exists just for pasting, because addAnimation puts its
    // animation on one node, the current one.
    if (items.size() == 1 || paste) {
        QMenu* animation = menu.addMenu(tr("Animation"));
        if (items.size() == 1) {
            if (isTopLevelModel(first, modelsItem_))
                animation->addAction(tr("Add Turntable"), this, &LumScenePage::add_turntable);
            animation->addAction(tr("Add Translation"), this, &LumScenePage::add_translation);
            animation->addAction(tr("Add Rotation"), this, &LumScenePage::add_rotation);
        }
        if (paste) {
            animation->addAction(tr("Paste animation"), this, qOverload<>(&LumScenePage::pasteAnimation));
            animation->addAction(tr("Paste linked animation"), this, &LumScenePage::pasteLinkedAnimation);
            if (firstNode && firstNode->animationId() != -1)
                animation->addAction(tr("Unlink animation"), this, &LumScenePage::unlinkAnimation);
        }
    }
    QMenu* material = menu.addMenu(tr("Material"));
    // The three entries appear together as soon as one of them could be used, and each is then
    // greyed on its own. With a material copied and two rows selected, for instance, Paste is
    // enabled while Edit and Copy are grey.
    if (context_->copiedMaterialId != -1 || oneMaterial) {
        material->addAction(tr("Edit material"), this, &LumScenePage::editMaterialAction)->setEnabled(oneMaterial);
        material->addAction(tr("Copy material"), this, &LumScenePage::copyAction)->setEnabled(oneMaterial);
        material->addAction(tr("Paste material"), this, &LumScenePage::pasteAction)
            ->setEnabled(context_->copiedMaterialId != -1);
    }
    // linkMaterialAction spreads the first row's material over the others, so it takes at least
    // two rows and a first one that has a material.
    material->addAction(tr("Link material"), this, &LumScenePage::linkMaterialAction)
        ->setEnabled(items.size() >= 2 && firstNode && firstNode->materialId >= 0);
    material->addAction(tr("Unlink material"), this, &LumScenePage::unlinkMaterialAction);
    material->addAction(tr("Change material type"), this, &LumScenePage::changeGroupShader);
    QMenu* visibility = menu.addMenu(tr("Visibility"));
    visibility->addAction(tr("Show all parts"), this, &LumScenePage::showAllParts);
    visibility->addAction(tr("Show only"), this, &LumScenePage::showOnlyAction);
    visibility->addAction(tr("Hide"), this, &LumScenePage::hideAction)->setEnabled(hideAllowed);
    visibility->addAction(tr("Unhide"), this, &LumScenePage::unhideAction);
    menu.addSeparator();
    menu.addSeparator();
    menu.addAction(tr("Move"), this, &LumScenePage::moveWidgetAction)->setEnabled(hasTriangles);
    if (duplicable) {
        menu.addSeparator();
        menu.addAction(tr("Duplicate"), this, &LumScenePage::clone_object_action);
    }
    if (items.size() == 1) {
        menu.addSeparator();
        menu.addAction(tr("Look At"), this, &LumScenePage::lookAtObjectCenter);
    }
    menu.addSeparator();
    menu.addAction(tr("Delete"), this, &LumScenePage::deleteAction);
    menu.addSeparator();
    addCollapsing();
    menu.addSeparator();
    // One camera, the cameras row or the models row in the selection is enough to leave this entry
    // out.
    if (!cameras && !models)
        menu.addAction(tr("Add to Group"), this, &LumScenePage::addToGroup);
    if (items.size() == 1 && firstNode && firstNode->kind == LumNode::Group)
        menu.addAction(tr("Add Sub-Group"), this, &LumScenePage::addNewGroup);
    menu.exec(event->globalPos());
}

// Most entries call slots, but locking and editing have none: their actions are remembered and
// compared with what the menu returns.
void LumScenePage::cameraPopupMenu(QContextMenuEvent* event)
{
    QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    LumSceneTreeWidgetItem* item = items.isEmpty() ? tree_->sceneItemAt(menuPosition_) : items.front();
    if (!item || !item->node)
        return;
    LumSceneModel& model = *context_->sceneModel;
    LumNode* node = item->node;
    const bool active = model.activeCamera() == node;
    QMenu menu;
    if (!active)
        menu.addAction(tr("Set as active camera"), this, &LumScenePage::setActiveCamera);
    QAction* editing = nullptr;
    QAction* locking = nullptr;
    const bool locked = node->isCameraLocked();
    // The free camera gets none of the entries in this block. What is left for it is being made
    // active, which is offered while it is not.
    if (node->name != freeCameraName) {
        menu.addSeparator();
        menu.addAction(tr("Add Orbit"), this, &LumScenePage::add_camera_orbit);
        menu.addAction(tr("Add Inclination"), this, &LumScenePage::add_camera_inclination);
        menu.addAction(tr("Add Zoom"), this, &LumScenePage::add_camera_zoom);
        menu.addAction(tr("Add Translation"), this, &LumScenePage::add_camera_translation);
        if (context_->configuration->experimental)
            menu.addAction(tr("LumetraVR Camera"), this, &LumScenePage::add_vrcamera);
        menu.addSeparator();
        // Locking and editing are offered for the active camera alone, and the lock cannot be
        // changed while the camera is being edited.
        if (active) {
            locking = menu.addAction(locked ? tr("Unlock camera") : tr("Lock camera"));
            locking->setEnabled(!model.cameraEditing());
            editing = menu.addAction(model.cameraEditing() ? tr("Exit camera edit") : tr("Edit camera"));
        }
        bool cameraKind = false, partKind = false;
        if (model.copiedAnimationKinds(cameraKind, partKind) && cameraKind) {
            menu.addSeparator();
            menu.addAction(tr("Paste animation"), this, qOverload<>(&LumScenePage::pasteAnimation));
            menu.addAction(tr("Paste linked animation"), this, &LumScenePage::pasteLinkedAnimation);
        }
        menu.addSeparator();
        menu.addAction(tr("Delete"), this, &LumScenePage::deleteAction);
    }
    // Happens for the free camera when it is already active: no entry was added, so there is
    // nothing to open.
    if (menu.isEmpty())
        return;
    // Null when the menu is closed without a choice. The tests below check for that first, because
    // editing and locking are null too when their entries were not added, and two null pointers
    // would compare as equal.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen && chosen == editing) {
        model.setCameraEditing(!model.cameraEditing(), true);
    } else if (chosen && chosen == locking) {
        // Uses the state read before the menu opened, the same one that chose the entry's text, so
        // the click does what the text said.
        node->setCameraLocked(!locked);
        // The camera context is given the state read back from the node, so that the two agree.
        context_->cameraContext->setLocked(node->isCameraLocked());
        context_->sceneModel->markChangedWithoutStep();
    }
}

void LumScenePage::animationPopupMenu(QContextMenuEvent* event)
{
    QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    LumSceneTreeWidgetItem* item = items.isEmpty() ? tree_->sceneItemAt(menuPosition_) : items.front();
    if (!item || !item->node)
        return;
    QMenu menu;
    menu.addAction(tr("Copy animation"), this, &LumScenePage::copyAnimation);
    // An id of -1 marks an animation that belongs to no link group; unlinkAnimation sets that
    // value. Any other id is shared by the animations linked together.
    if (item->node->animationId() != -1)
        menu.addAction(tr("Unlink animation"), this, &LumScenePage::unlinkAnimation);
    menu.addAction(tr("Delete"), this, &LumScenePage::deleteAction);
    menu.addAction(tr("Hide"), this, &LumScenePage::hideAction);
    menu.addAction(tr("Unhide"), this, &LumScenePage::unhideAction);
    menu.exec(event->globalPos());
}

// Adds to the node of the current row, whatever else is selected, and then moves the selection to
// the new animation's row.
void LumScenePage::addAnimation(AddedAnimation kind)
{
    LumSceneTreeWidgetItem* current = tree_->currentSceneItem();
    if (!current || !current->node)
        return;
    const LumSceneModel& model = *context_->sceneModel;
    const NewAnimation& made = newAnimations[kind];
    // Read before the node is added. With 2 rotations made, the next is "rotation 3"; with 1
    // turntable made, a VR object becomes "vr_object 2", as it counts turntables. An orbit has no
    // counted type, so with 4 animation nodes in the scene it is named "orbit 4".
    const int number = made.countedType ? model.animationsMade(made.countedType) + 1 : model.animationNodeCount();
    // The node asks for the timeline window itself, for the animations that the timeline shows.
    LumNode* added = current->node->addAnimation(made.type, tr(made.name).arg(number), true);
    // When nothing was added, the selection and the expanded rows stay as they were.
    if (!added)
        return;
    current->setSelected(false);
    LumSceneTreeWidget::setRowExpanded(current, true);
    // The other rows are deselected only once the new row is found, so the selection is not
    // emptied for a node that has no row in the tree.
    if (LumSceneTreeWidgetItem* row = tree_->itemOf(added)) {
        tree_->clearSelection();
        row->setSelected(true);
    }
}

// Takes the row at the place where the menu was opened, not the selection, so it depends on
// popupMenu having stored that position.
void LumScenePage::copyAnimation()
{
    if (LumSceneTreeWidgetItem* item = tree_->sceneItemAt(menuPosition_); item && item->node)
        context_->sceneModel->copyAnimation(item->node);
}

// Pastes the copied animation onto each selected row, or else onto the row where the menu was
// opened. With link set, the pasted animations are linked to the copied one.
void LumScenePage::pasteAnimation(bool link)
{
    QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.isEmpty())
        if (LumSceneTreeWidgetItem* under = tree_->sceneItemAt(menuPosition_))
            items.append(under);
    LumSceneModel& model = *context_->sceneModel;
    LumNode* source = model.copiedAnimation();
    // Stays open until the method returns, so that pasting onto several rows forms one undo group.
    const LumUndo::Group step(*context_->undo);
    for (LumSceneTreeWidgetItem* item : std::as_const(items)) {
        if (!item->node)
            continue;
        // A failure is reported for the row concerned and the loop goes on, so the other rows
        // still get their animation.
        if (!model.pasteAnimation(item->node, link, false)) {
            LumShell::warning(this, tr("Failed"), tr("Failed to paste animation to node."));
            continue;
        }
        item->setExpanded(true);
        // A linked paste concerns the copied animation as well, so its own row has its icon set
        // anew from the node.
        if (link && source)
            if (LumSceneTreeWidgetItem* row = tree_->itemOf(source))
                row->setIcon(LumSceneTreeWidgetItem::nodeIcon(source));
        // Set again after each successful paste to the scene's present animation time, so that the
        // model is evaluated with the new animation in place.
        model.setAnimationTime(context_->sceneAnimationTime);
    }
}

// Takes one animation out of its link group, renames it, and then sees to the timeline bars of
// both the animation and the group it left.
void LumScenePage::unlinkAnimation()
{
    LumSceneTreeWidgetItem* item = tree_->sceneItemAt(menuPosition_);
    if (!item || !item->node || item->node->animationId() == -1)
        return;
    LumSceneModel& model = *context_->sceneModel;
    LumTimelineContext& timeline = *context_->timelineContext;
    const auto unlink = [this](LumNode* node) {
        node->setAnimationId(-1);
        if (LumSceneTreeWidgetItem* row = tree_->itemOf(node))
            row->setIcon(LumSceneTreeWidgetItem::nodeIcon(node));
    };
    LumNode* node = item->node;
    // Must be read before unlink runs, which overwrites the node's id with -1; the rest of the
    // group could not be found afterwards.
    const int groupId = node->animationId();
    unlink(node);
    QString name = node->name;
    // Cuts the old number off the end so that a new one can take its place. "rotation 12" becomes
    // "rotation ", and if countAnimationMade gives 5, the name ends up as "rotation 5". The space
    // stays, since only digits are cut.
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    if (node->iconKind() >= LumNode::FirstMotionIcon && node->iconKind() < LumNode::OtherMotionIcon)
        name += QString::number(model.countAnimationMade(node->animationType()));
    node->setName(name);

    // A link group shows one bar, that of one of its animations: each animation that leaves the group, and the
    // group that stays without the bar, get one of their own.
    timeline.addAnimation(node);
    const LumNodeList rest = model.animationsInGroup(groupId, true);
    // A link needs two members. When a pair is split, the one left behind is unlinked too; from a
    // group of three, the two that remain keep their shared id.
    if (rest.size() == 1)
        unlink(rest.front());
    for (LumNode* other : rest)
        timeline.addAnimation(other);
}

// With several targets the first one counts, and nothing happens if it has no material. The object
// id goes along with the material id in the signal.
void LumScenePage::editMaterialAction()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    if (const LumNode* node = items.isEmpty() ? nullptr : items.front()->node; node && node->materialId >= 0)
        emit context_->realtimeContext->editMaterial(node->materialId, node->objectId);
}

// Stores the id alone, and only for a single target. The duplicate is made in pasteAction, so
// changes made to the material between copying and pasting show up in what is pasted.
void LumScenePage::copyAction()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    if (items.size() == 1 && items.front()->node->materialId >= 0)
        context_->copiedMaterialId = items.front()->node->materialId;
}

void LumScenePage::pasteAction()
{
    // Each paste gives its targets one new copy, so that editing it leaves the copied material alone.
    if (context_->copiedMaterialId < 0)
        return;
    const int copy = context_->sceneModel->duplicateMaterial(context_->copiedMaterialId, zevMaterial::InProject);
    // A negative id means that no copy was made, and the targets keep their materials.
    if (copy < 0)
        return;
    {
        // The block ends the undo group before the change is announced, so listeners are told when
        // the group is already closed.
        const LumUndo::Group step(*context_->undo);
        for (LumSceneTreeWidgetItem* item : targets())
            item->node->setMaterialRecursive(copy, true, false);
    }
    context_->inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

void LumScenePage::linkMaterialAction()
{
    // Reads the selection itself and not targets(), so a row that is merely current does not
    // count. The rows may lack a node here, hence the checks below.
    const QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    const LumUndo::Group step(*context_->undo);
    // Stays -1 with fewer than two rows or when the first has no node, and the loop condition then
    // keeps the loop from running at all.
    const int material = items.size() >= 2 && items.front()->node ? items.front()->node->materialId : -1;
    // Begins at 1 because row 0 is the source of the material.
    for (qsizetype i = 1; material >= 0 && i < items.size(); ++i) {
        if (items[i]->node)
            items[i]->node->assignMaterial(material);
    }
    context_->inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

// Asks for a material type and applies its shader to the selected nodes, then tells the renderer's
// listeners and the material editors which materials changed.
void LumScenePage::changeGroupShader()
{
    QDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(tr("Select Material Type"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* types = new QComboBox;
    const QVector<QPair<QString, QString>> table = lumMaterialTypes();
    types->setMaxVisibleItems(int(table.size()));
    // The list shows the label, while the shader name travels as the item's data and is read back
    // from there after the dialog.
    for (const auto& [label, shader] : table)
        types->addItem(label, shader);
    if (auto* rows = qobject_cast<QStandardItemModel*>(types->model())) {
        for (int row = 0; row < table.size(); ++row) {
            // Entries without a shader name cannot be applied, so they stay visible in the list
            // but cannot be picked.
            if (table[row].second.isEmpty())
                rows->item(row)->setEnabled(false);
        }
    }

    // Start on the first type that can be chosen.
    types->setCurrentIndex(std::max(
        0, int(std::ranges::find_if(table, [](const auto& row) { return !row.second.isEmpty(); }) - table.begin())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(types);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    LumLayout::wideEnoughForTitle(&dialog);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    const QString shader = types->currentData().toString();
    // Also catches a list in which nothing could be chosen, where the current data gives an empty
    // string.
    if (shader.isEmpty())
        return;

    // Filled in by changeShader. Being a set, it holds a material used by several nodes once, so
    // each changed material is announced once.
    std::set<int> changed;
    {
        const LumUndo::Group step(*context_->undo);
        // Kept in a variable because changeShader gets a bare pointer into it; the bytes have to
        // live until the loop is done.
        const QByteArray name = shader.toLocal8Bit();
        for (LumSceneTreeWidgetItem* item : tree_->selectedSceneItems()) {
            if (item->node)
                item->node->changeShader(name.constData(), changed);
        }
    }
    for (const int id : changed)
        context_->inputContext->dispatch(LumInput::ProjectMaterialChanged, id);
    // The editors are refreshed after the renderer has worked through its commands, so that they
    // do not read a material halfway through its change. There may be no renderer interface, and
    // then there is nothing to wait for.
    if (zevRT_api* api = context_->renderContext->api)
        api->wait_for_commands();
    emit refreshMaterialEdit(changed);
}

void LumScenePage::unlinkMaterialAction()
{
    const LumUndo::Group step(*context_->undo);
    for (LumSceneTreeWidgetItem* item : targets())
        item->node->unlinkMaterial();
}

void LumScenePage::hideAction()
{
    {
        // The rows are collected before the selection is cleared below, since targets() is drawn
        // from it. At the end of the block the held commands are released first and the undo group
        // closes after them, in reverse order of declaration.
        const QList<LumSceneTreeWidgetItem*> items = targets();
        const LumUndo::Group step(*context_->undo);
        const LumHeldCommands held = holdCommandsFor(items);
        for (LumSceneTreeWidgetItem* item : items)
            setLinkedHidden(item->node, true);
    }
    // Hidden parts do not stay selected. unhideAction, by contrast, leaves the selection alone.
    context_->selection->clear(true);
}

void LumScenePage::unhideAction()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    const LumHeldCommands held = holdCommandsFor(items);
    for (LumSceneTreeWidgetItem* item : items)
        setLinkedHidden(item->node, false);
}

// Makes the object that holds back render commands while many nodes change. It works for as long
// as the caller keeps it, so it has to be stored in a local variable; a discarded result would end
// at once. The rows must all have nodes, as those from targets() do.
LumHeldCommands LumScenePage::holdCommandsFor(const QList<LumSceneTreeWidgetItem*>& items) const
{
    LumNodeList nodes;
    for (const LumSceneTreeWidgetItem* item : items)
        nodes.push_back(item->node);
    // The second value says whether holding is possible for this set of nodes as a whole.
    return {context_->sceneModel->renderApi(), LumHeldCommands::canHoldAll(nodes)};
}

void LumScenePage::showAllParts()
{
    context_->sceneModel->showAll();
}

void LumScenePage::showOnlyAction()
{
    LumNodeList nodes;
    for (LumSceneTreeWidgetItem* item : targets())
        nodes.push_back(item->node);
    // Without a target, showing "only" the chosen nodes would have nothing to show, so the command
    // does nothing.
    if (nodes.empty() || !modelsItem_)
        return;
    LumNode* root = context_->sceneModel->root();
    // Asked of the root and not of the chosen nodes, because showing only some parts changes the
    // visibility of the others as well. The root may be null, in which case nothing is held.
    const LumHeldCommands held(context_->sceneModel->renderApi(), root && LumHeldCommands::canHold(*root));
    context_->sceneModel->showOnly(nodes);
}

// Words the question by what is to be removed, asks, and then removes the nodes within one undo
// group.
void LumScenePage::deleteAction()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    if (items.isEmpty())
        return;
    const LumNode* first = items.front()->node;
    const bool special = std::ranges::any_of(items, [](const LumSceneTreeWidgetItem* item) {
        return item->node->kind == LumNode::Animation || item->node->kind == LumNode::Camera;
    });
    QString title = items.size() > 1 ? tr("Remove parts?") : tr("Remove part?");
    QString text = items.size() > 1 ? tr("Are you sure you want to delete the parts?")
                                    : tr("Are you sure you want to delete the part?");
    // One animation gets "Delete Animation?", one ordinary camera "Delete Camera?". A part chosen
    // together with a camera is covered by neither and gets the general "Delete selected", while
    // two plain parts keep "Remove parts?".
    if (items.size() == 1 && first->kind == LumNode::Animation) {
        title = tr("Delete Animation?");
        text = tr("Are you sure you want to delete the animation?");
    } else if (items.size() == 1 && first->kind == LumNode::Camera && first->name != freeCameraName) {
        title = tr("Delete Camera?");
        text = tr("Are you sure you want to delete the camera?");
    } else if (special) {
        title = tr("Delete selected");
        text = tr("Are you sure you want to delete the selected nodes?");
    }
    // No is the default button, so pressing Enter by habit deletes nothing.
    if (LumShell::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;

    LumSceneModel& model = *context_->sceneModel;
    // Removing a camera may rebuild the camera rows; the nodes stay.
    LumNodeList nodes;
    for (LumSceneTreeWidgetItem* item : items)
        nodes.push_back(item->node);
    {
        const LumUndo::Group step(*context_->undo);
        for (LumNode* node : nodes) {
            // The free camera stays even when it was selected with other nodes, which are still
            // removed.
            if (node->kind == LumNode::Camera && node->name == freeCameraName)
                continue;
            node->remove(false);
            // The node is still read after its removal, so remove must not destroy it at once.
            if (node->kind == LumNode::Camera)
                model.rebuildCameraList();
            // Cleared after each removal, so that the selection does not go on holding a node that
            // has left the scene.
            context_->selection->clear(true);
        }
    }
    context_->inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

void LumScenePage::clone_object_action()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    if (items.isEmpty())
        return;
    // The nodes are noted while the rows still exist; the rebuild replaces the rows.
    LumNodeList nodes;
    for (LumSceneTreeWidgetItem* item : items)
        nodes.push_back(item->node);
    // The duplicate rebuilds the scene model, and with it this tree.
    tree_->selectionModel()->clear();
    showNodes({});
    context_->sceneModel->duplicateNodes(nodes, context_->configuration->linkDuplicateMaterials);
    context_->renderContext->setPaused(false);
    // The rebuild normally follows the model's own change. If the tree is still out of date by
    // now, it is rebuilt here so that it does not keep rows for the old nodes.
    if (!treeCurrent_)
        rebuildTree();
}

void LumScenePage::moveWidgetAction()
{
    if (context_->moveTool)
        context_->moveTool->moveSelection(false);
}

void LumScenePage::lookAtObjectCenter()
{
    const QList<LumSceneTreeWidgetItem*> items = targets();
    // Needs exactly one target, as the camera can turn to one node at a time.
    if (items.size() == 1)
        context_->cameraContext->lookAtNode(items.front()->node);
}

void LumScenePage::setActiveCamera()
{
    LumSceneTreeWidgetItem* current = tree_->currentSceneItem();
    if (!current || !current->node)
        return;
    // Keeps the tree's signals from reaching the page while the active camera changes, so that
    // updates to the rows are not taken for actions of the user.
    const QSignalBlocker blocker(tree_);
    context_->sceneModel->setActiveCamera(current->node, true);
}

void LumScenePage::addNewCamera()
{
    LumSceneModel& model = *context_->sceneModel;
    // If no camera could be added, the active one stays in place.
    if (LumNode* camera = model.addCamera(lumFreeCameraName(*context_, QStringLiteral("Camera"))))
        model.setActiveCamera(camera, true);
}

void LumScenePage::addNewGroup()
{
    const QList<LumSceneTreeWidgetItem*> items = tree_->selectedSceneItems();
    if (items.size() != 1) {
        qDebug("can only add a group to a single node.");
        return;
    }
    QInputDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(tr("New Group"));
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(tr("Enter new group name"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    // A name of nothing but spaces counts as empty and cancels the command. Otherwise the text is
    // passed on as typed, without trimming.
    if (LumShell::instance().exec(dialog) != QDialog::Accepted || dialog.textValue().simplified().isEmpty())
        return;
    LumSceneTreeWidgetItem* item = items.front();
    // A row without a node ends in the same warning as a group that could not be made.
    LumNode* added = item->node ? item->node->addGroup(dialog.textValue()) : nullptr;
    if (!added) {
        qWarning("Could not create new group");
        return;
    }
    item->setExpanded(true);
    tree_->clearSelection();
    if (LumSceneTreeWidgetItem* row = tree_->itemOf(added))
        row->setSelected(true);
}

void LumScenePage::addToGroup()
{
    // A row inside another chosen one goes along with it.
    QList<LumSceneTreeWidgetItem*> items;
    // Rows at the top of the tree have no parent and are left out, as are rows without a node.
    for (LumSceneTreeWidgetItem* item : LumSceneTreeWidget::withoutNested(tree_->selectedSceneItems()))
        if (item->node && item->parent())
            items.append(item);
    if (items.isEmpty())
        return;
    // Kept beside the rows because moving may replace them; after the move the rows are looked up
    // again from these nodes.
    QList<LumNode*> nodes;
    for (const LumSceneTreeWidgetItem* item : std::as_const(items))
        nodes.append(item->node);
    LumSceneTreeWidgetItem* target = nullptr;
    {
        // The dialog lives in a block of its own, so it is gone before the tree is changed. The
        // chosen target belongs to the tree and outlasts it.
        LumAddToGroupDialog dialog(this, nodes, *tree_);
        if (LumShell::instance().exec(dialog) != QDialog::Accepted)
            return;
        target = dialog.selectedGroupItem();
    }
    if (!target)
        return;
    tree_->moveNodes(items, target, nullptr, false);
    tree_->clearSelection();
    for (LumNode* node : std::as_const(nodes))
        if (LumSceneTreeWidgetItem* row = tree_->itemOf(node))
            row->setSelected(true);
    target->setExpanded(true);
    // front() is valid here, since an empty list of rows has already ended the method.
    if (LumSceneTreeWidgetItem* first = tree_->itemOf(nodes.front()))
        tree_->scrollToItem(first);
}

void LumScenePage::collapseAll()
{
    // The casts give both rows one type, which the braced list needs. Either can be null as long
    // as the tree has not been built.
    for (QTreeWidgetItem* top :
         {static_cast<QTreeWidgetItem*>(modelsItem_), static_cast<QTreeWidgetItem*>(camerasItem_)})
        if (top)
            LumSceneTreeWidget::collapseSubtree(top);
}

void LumScenePage::collapse()
{
    // Works on the selected rows and everything below them; unlike the commands that use
    // targets(), it does not fall back to the current row, and rows without nodes take part.
    for (LumSceneTreeWidgetItem* item : tree_->selectedSceneItems())
        LumSceneTreeWidget::collapseSubtree(item);
}

void LumScenePage::expand()
{
    for (LumSceneTreeWidgetItem* item : tree_->selectedSceneItems())
        LumSceneTreeWidget::expandSubtree(item);
}
