/*
 * Builds the menu for a click in the realtime view, all within the constructor. What it offers
 * depends on whether the click hit a part and whether a selection is active. The actions keep the
 * clicked pixel rather than the part, and most of those for a part look it up again through
 * `clickedPart` when they are chosen. The work itself is done by the scene model, the move tool,
 * the camera and listeners on the message bus.
 */
#include "desktop/realtime/view/context_menu.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_manager.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/material_paste.h"

namespace {

/// Around the whole model to which the part belongs.
std::optional<zevBox> modelBox(const LumSceneModel& model, int objectId)
{
    // Climbs from the part to the nearest node with `model` set, or to the topmost node if there
    // is none. An unknown id gives no node, and so no box.
    LumNode* node = model.nodeByObjectId(objectId);
    while (node && node->parent && !node->model)
        node = node->parent;
    zevBox box;
    return node && node->boundingBox(box) ? std::optional(box) : std::nullopt;
}

} // namespace

LumRealtimeContextMenu::LumRealtimeContextMenu(LumContext* context, QPoint clickPos)
    : context_(*context), clickPos_(clickPos)
{
    // This pick only decides which entries appear; its part is not kept for the actions.
    const bool hit = clickedPart().has_value();
    if (!hit && !selectionActive()) {
        addShowActions(*this);
        addImportLinked();
        return;
    }

    if (hit)
        addMaterialActions(addGroup(tr("Material")));
    if (!context_.renderContext->paused)
        addMoveActions(hit);
    addVisibilityActions(addGroup(tr("Visibility")));
    addSeparator();
    if (hit && !context_.cameraContext->isLocked())
        addCameraActions();

    // An active selection takes precedence over the clicked part, even if that part is not in it.
    LumSceneModel* model = context_.sceneModel;
    if (selectionActive())
        addAction(tr("Delete Selection"), model, &LumSceneModel::deleteSelection);
    else
        addPartAction(*this, tr("Delete Part"), [model](Part part) { model->deletePart(part.objectId); });
    addImportLinked();
}

/// While live linking is off, one scene can still be taken from a client that the user starts now. The import waits
/// for it after the menu has closed.
void LumRealtimeContextMenu::addImportLinked()
{
    // The entry needs both a main window and an import manager, and is left out while live linking
    // is on.
    LumMainWindow* window = context_.mainWindow;
    if (!window || !context_.importManager || context_.importManager->liveLinkEnabled())
        return;
    addSeparator();
    QAction* action = addAction(tr("Import Linked"), window, [window] {
        QMetaObject::invokeMethod(window, &LumMainWindow::importLiveLinkScene, Qt::QueuedConnection);
    });
    action->setObjectName("import_linked");
}

std::optional<LumRealtimeContextMenu::Part> LumRealtimeContextMenu::clickedPart() const
{
    Part part;
    // The scene is tested first, so without one no pick is tried.
    const bool hit = context_.renderContext->hasScene() &&
                     context_.sceneModel->pickAt(clickPos_.x(), clickPos_.y(), part.objectId, part.materialId);
    return hit ? std::optional(part) : std::nullopt;
}

bool LumRealtimeContextMenu::selectionActive() const
{
    // A selection counts only while the scene page is shown; otherwise the menu acts on the
    // clicked part alone.
    return context_.selection->hasSelection() && context_.scenePageShown;
}

QMenu& LumRealtimeContextMenu::addGroup(const QString& title)
{
    // Callers add to whatever menu is returned. With submenus off that is this menu itself, where
    // a separator takes the place of the title.
    if (context_.configuration->enableRealtimeSubmenus)
        return *addMenu(title);
    addSeparator();
    return *this;
}

void LumRealtimeContextMenu::addPartAction(QMenu& menu, const QString& text, std::function<void(Part)> action)
{
    // The part is picked again when the entry is chosen, as the scene or the camera may have
    // changed while the menu was open. If nothing lies under the pixel any more, the action is not
    // called.
    menu.addAction(text, this, [this, action = std::move(action)] {
        if (const std::optional<Part> part = clickedPart())
            action(*part);
    });
}

void LumRealtimeContextMenu::addMaterialActions(QMenu& menu)
{
    addPartAction(menu, tr("Edit Material"),
                  [this](Part part) { emit context_.realtimeContext->editMaterial(part.materialId, part.objectId); });
    // This does not go through `addPartAction`: on a miss it stores the material id of a default
    // `Part` instead of keeping the one copied before.
    menu.addAction(tr("Select Material"), this,
                   [this] { context_.copiedMaterialId = clickedPart().value_or(Part()).materialId; });
    // The part's own material is passed as the one to copy, and the part itself as the target.
    addPartAction(menu, tr("Unlink Material"),
                  [this](Part part) { pasteMaterialCopy(context_, part.materialId, part.objectId); });
    addPartAction(menu, tr("Add Material to Library"),
                  [this](Part part) { emit context_.realtimeContext->addMaterial({part.materialId}); });
    addPartAction(menu, tr("Select Parts With Material"), [this](Part part) {
        context_.inputContext->dispatch(LumInput::SelectObjectInTree, part.objectId);
        context_.sceneModel->selectPartsWithMaterial(part.materialId);
    });
    // A negative id means that no material was copied, while 0 is a valid one. The id is captured
    // as the menu is built, so both entries use the material that was copied when it opened.
    if (const int copied = context_.copiedMaterialId; copied >= 0) {
        addPartAction(menu, tr("Apply Selected Material"),
                      [this, copied](Part part) { pasteMaterial(context_, copied, part.objectId); });
        addPartAction(menu, tr("Apply Copy of Material"),
                      [this, copied](Part part) { pasteMaterialCopy(context_, copied, part.objectId); });
    }
}

void LumRealtimeContextMenu::addMoveActions(bool hit)
{
    // Returns before `addGroup`, which would otherwise leave an empty submenu or a lone separator.
    if (!hit && !selectionActive())
        return;
    QMenu& menu = addGroup(tr("Move"));
    LumMoveTool* tool = context_.moveTool;
    if (hit) {
        menu.addAction(tr("Move Part"), this, [this, tool] { tool->moveAtPixel(clickPos_); });
        // `moveSelection` is given no node, so the clicked part's model has to be selected first.
        // `MoveModel` is passed along as the kind of undo step.
        menu.addAction(tr("Move Model"), this, [this, tool] {
            if (const std::optional<Part> part = clickedPart())
                context_.sceneModel->selectModelOfPart(part->objectId);
            tool->moveSelection(false, LumUndo::Act::MoveModel);
        });
    }
    if (selectionActive())
        menu.addAction(tr("Move Selection"), this, [tool] { tool->moveSelection(false); });
}

void LumRealtimeContextMenu::addVisibilityActions(QMenu& menu)
{
    LumSceneModel* model = context_.sceneModel;
    // As with deleting, an active selection replaces the clicked part as the target.
    if (selectionActive())
        menu.addAction(tr("Hide Selection"), model, &LumSceneModel::hideSelection);
    else
        addPartAction(menu, tr("Hide Part"), [model](Part part) { model->hidePart(part.objectId); });
    addShowActions(menu);
    addPartAction(menu, tr("Show Part in Scene Tree"),
                  [this](Part part) { context_.inputContext->dispatch(LumInput::SelectObjectInTree, part.objectId); });
    menu.addAction(tr("Show Only"), this, &LumRealtimeContextMenu::showOnly);
}

void LumRealtimeContextMenu::addShowActions(QMenu& menu)
{
    // Whether there is something to unhide is asked once, as the menu is built.
    menu.addAction(tr("Undo Hide Part"), context_.undo, &LumUndo::unhideLastHidden)
        ->setEnabled(context_.undo->canUnhide());
    menu.addAction(tr("Show All Parts"), context_.sceneModel, &LumSceneModel::showAll);
}

void LumRealtimeContextMenu::addCameraActions()
{
    // Look At aims at the clicked pixel. The two entries after it use the box around the whole
    // model that holds the part, and leave the camera alone when there is no such box.
    addAction(tr("Look At"), this, [this] { context_.cameraContext->lookAtPixel(clickPos_.x(), clickPos_.y()); });
    addPartAction(*this, tr("Look At Object Center"), [this](Part part) {
        if (const std::optional<zevBox> box = modelBox(*context_.sceneModel, part.objectId))
            context_.cameraContext->setLookAt(box->center());
    });
    addPartAction(*this, tr("Center and Fit Object"), [this](Part part) {
        if (const std::optional<zevBox> box = modelBox(*context_.sceneModel, part.objectId))
            context_.cameraContext->frameBox(*box, true);
    });
    addSeparator();
}

void LumRealtimeContextMenu::showOnly()
{
    // This asks the selection directly, not through `selectionActive`, so selected nodes count
    // even when the scene page is not shown. The clicked node is picked only if none are selected,
    // and if that misses too, `showOnly` gets an empty list.
    LumNodeList nodes = context_.selection->nodes();
    if (LumNode* clicked = nodes.empty() ? context_.sceneModel->pickNode(clickPos_.x(), clickPos_.y()) : nullptr)
        nodes.push_back(clicked);
    context_.sceneModel->showOnly(nodes);
}
