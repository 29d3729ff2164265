/*
 * Turns clicks and Shift drags in the realtime image into selections, material edits, copies and
 * pastes, and the context menu. The press and release handlers call these methods, which share
 * pressPoint_ and pressButtons_ as recorded at the press. The selection box lives in the realtime
 * context and goes from Armed to Dragging here.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/context_menu.h"
#include "desktop/realtime/view/material_paste.h"
#include "desktop/realtime/view/realtime_image.h"

#include <QApplication>

namespace {

using BoxSelect = LumRealtimeContext::BoxSelect;

LumNode* partAt(LumSceneModel& model, QPoint point)
{
    int objectId = -1, materialId = -1;
    return model.pickAt(point.x(), point.y(), objectId, materialId) ? model.nodeByObjectId(objectId) : nullptr;
}

} // namespace

void LumRealtimeImage::toggleSelectionAt(QPoint point)
{
    if (LumNode* part = context_.scenePageShown ? partAt(*context_.sceneModel, point) : nullptr)
        context_.selection->toggle(part, true);
    else
        context_.selection->clear(true);
}

void LumRealtimeImage::selectAt(const LumMouse& mouse)
{
    if (!pressButtons_.testFlag(Qt::LeftButton) || mouse.modifiers.testFlag(Qt::ControlModifier) ||
        !context_.scenePageShown)
        return;
    // A Shift drag ends here too, because it leaves moved_ false. The box then adds to the
    // selection instead of replacing it.
    if (context_.realtimeContext->boxSelectState != BoxSelect::Dragging)
        context_.selection->clear(true);
    context_.selection->add(partAt(*context_.sceneModel, mouse.point), true);
}

void LumRealtimeImage::mouseDoubleClicked(const LumMouse& mouse)
{
    int objectId = -1, materialId = -1;
    if (mouse.buttons.testFlag(Qt::LeftButton) &&
        context_.sceneModel->pickAt(mouse.point.x(), mouse.point.y(), objectId, materialId))
        emit context_.realtimeContext->editMaterial(materialId, objectId);
}

void LumRealtimeImage::dragBox(QPoint point)
{
    // Until the pointer has gone further than the platform's drag distance, the box stays Armed
    // and the release counts as a click.
    if ((point - pressPoint_).manhattanLength() <= QApplication::startDragDistance())
        return;
    LumRealtimeContext& realtime = *context_.realtimeContext;
    realtime.boxSelectState = BoxSelect::Dragging;
    realtime.boxSelectEnd = point;
    emit updateImage();
}

void LumRealtimeImage::endBox()
{
    const LumRealtimeContext& realtime = *context_.realtimeContext;
    // The box may be dragged in any direction: from (50, 40) to (10, 90) gives left 10, top 40,
    // right 50, bottom 90.
    const QRect box = QRect::span(realtime.boxSelectStart, realtime.boxSelectEnd);
    emit box_select(box.left(), box.top(), box.right(), box.bottom());
    emit updateImage();
}

void LumRealtimeImage::pickOrPasteMaterial(const LumMouse& mouse)
{
    const bool shift = mouse.modifiers == Qt::ShiftModifier;
    const bool shiftControl = mouse.modifiers == (Qt::ShiftModifier | Qt::ControlModifier);
    if (shift && pressButtons_.testFlag(Qt::LeftButton)) {
        if (const LumNode* node = context_.sceneModel->pickNode(mouse.point.x(), mouse.point.y()))
            context_.copiedMaterialId = node->materialId;
    } else if ((shift || shiftControl) && pressButtons_.testFlag(Qt::RightButton) && context_.copiedMaterialId != -1) {
        // Control swaps the two kinds of paste. With the option off, Shift pastes the material and
        // Shift+Control a copy; with it on, the other way round.
        pasteMaterialAt(mouse.point, context_.configuration->oldStyleMaterialPaste != shiftControl);
    }
}

void LumRealtimeImage::pasteMaterialAt(QPoint point, bool alwaysCopy)
{
    if (const LumNode* node = context_.sceneModel->pickNode(point.x(), point.y())) {
        (alwaysCopy ? pasteMaterialCopy : pasteMaterial)(context_, context_.copiedMaterialId, node->objectId);
        showCameraMove();
    }
}

void LumRealtimeImage::openContextMenu(QPoint point)
{
    // exec() blocks until the menu closes and returns null if no action was chosen, in which case
    // there is nothing new to show.
    if (LumRealtimeContextMenu(&context_, point).exec(QCursor::pos()))
        showCameraMove();
}
