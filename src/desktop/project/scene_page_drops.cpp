/*
 * Handles materials and colours dragged onto the rows of the scene tree. While the drag moves,
 * only the row under the pointer decides whether a drop is offered. The drop itself works out its
 * target rows from the selection and the pointer, makes its changes inside one undo group, and
 * then tells the rest of the program through the input context.
 */
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/swatch_library.h"

#include <QDropEvent>
#include <QMimeData>

#include <set>

namespace {

// Null both where there is no row and for a row that has no node, so callers need a single check.
LumNode* nodeAt(const LumSceneTreeWidget& tree, QPoint point)
{
    const LumSceneTreeWidgetItem* item = tree.sceneItemAt(point);
    return item ? item->node : nullptr;
}

} // namespace

void LumScenePage::dropMaterial(QDropEvent* event)
{
    // A drop goes to the selected parts wherever it lands; only without a selection to the part under it.
    QList<LumSceneTreeWidgetItem*> targets = tree_->selectedSceneItems();
    if (targets.isEmpty()) {
        if (LumSceneTreeWidgetItem* item = tree_->sceneItemAt(event->position().toPoint()))
            targets.append(item);
    }
    const QMimeData& data = *event->mimeData();
    const bool project = data.hasFormat(LumDragFormat::projectMaterial.one);
    if (targets.isEmpty())
        return event->ignore();

    LumSceneModel& model = *context_->sceneModel;
    int material =
        lumDraggedId(data, project ? LumDragFormat::projectMaterial.one : LumDragFormat::libraryMaterial.one);
    // A negative id means no usable material, and the drop ends here before an undo step is
    // opened.
    if (material < 0)
        return event->ignore();
    {
        const LumUndo::Group step(*context_->undo);
        // A library material is copied into the project once, before the loop, so all target rows
        // share that one copy. A project material is assigned under its own id.
        if (!project)
            material = model.duplicateMaterial(material, zevMaterial::InProject);
        if (material >= 0) {
            for (const LumSceneTreeWidgetItem* item : std::as_const(targets)) {
                if (item->node && item->node->kind != LumNode::Camera)
                    item->node->setMaterialRecursive(material, true, !project);
            }
        }
    }
    event->accept();
    if (project)
        context_->inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

void LumScenePage::dragMaterialMove(QDragMoveEvent* event)
{
    const LumNode* node = nodeAt(*tree_, event->position().toPoint());
    const int kind = node ? node->iconKind() : -1;
    const bool part = kind == LumNode::Object || kind == LumNode::Light;
    // A group or model without children has no part to take the material, so it is refused.
    const bool holder = (kind == LumNode::Group || kind == LumNode::ModelIcon) && !node->children.empty();
    if (part || holder)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LumScenePage::dropColor(QDropEvent* event)
{
    QList<LumSceneTreeWidgetItem*> targets = tree_->selectedSceneItems();
    if (LumSceneTreeWidgetItem* item = tree_->sceneItemAt(event->position().toPoint()); item && !targets.contains(item))
        targets.append(item);
    // A set, so that a material shared by several parts is edited once: parts using 4, 4 and 7
    // give two edits.
    std::set<int> materials;
    for (const LumSceneTreeWidgetItem* item : std::as_const(targets)) {
        if (item->node)
            item->node->collectMaterialIds(materials);
    }
    zevMaterial_manager* manager = context_->materialManager;
    if (materials.empty() || !manager)
        return event->ignore();

    QString name;
    const LumColor::RGB rgb = lumNamedColorFromMimeData(event->mimeData(), &name).toRGB();
    {
        const LumUndo::Group step(*context_->undo);
        for (const int material : materials) {
            manager->openMaterial(material, -1);
            // Recorded before the colour is set, so that undo has the old state to return to.
            manager->recordUndo();
            const std::vector<zevShader_edit_parm*> colors = manager->colorParameters();
            // Only the first colour parameter changes. Each channel is held to 0 to 1, so 1.2
            // becomes 1.0.
            if (!colors.empty())
                manager->setColorParameter(colors.front()->name.c_str(), name, std::clamp(rgb.red, 0.0f, 1.0f),
                                           std::clamp(rgb.green, 0.0f, 1.0f), std::clamp(rgb.blue, 0.0f, 1.0f));
            manager->updateMaterial();
        }
    }
    context_->inputContext->dispatch(LumInput::RefreshMaterial, manager->currentMaterial());
    event->accept();
}

// Goes by the kind of row alone, so a group without children is accepted here, unlike in
// dragMaterialMove; dropColor ignores the drop if it finds no materials.
void LumScenePage::dragColorMove(QDragMoveEvent* event)
{
    const LumNode* node = nodeAt(*tree_, event->position().toPoint());
    const int kind = node ? node->iconKind() : -1;
    if (kind == LumNode::Group || kind == LumNode::Object || kind == LumNode::Light || kind == LumNode::ModelIcon)
        event->accept();
    else
        event->ignore();
}
