/*
 * Runs one placement at a time and keeps the button that started it checked until it ends. `start`
 * stops what runs, then either sets a click mode on the realtime view or hands the layer to the
 * move tool and listens for its end. `stop` ends a placement silently, while `end` also emits
 * `ended`. Both take `button_` away first, and an empty `button_` makes `end` do nothing, so a
 * second notice of the same end has no effect.
 */
#include "desktop/material_editor/texture_positioning.h"

#include "desktop/app/context.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/icons.h"

#include <QAbstractButton>
#include <QToolButton>

namespace {

// Signals are blocked so that releasing the button here does not look like a click by the user to
// whoever listens to it.
void uncheck(QAbstractButton* button)
{
    if (!button)
        return;
    const QSignalBlocker quiet(button);
    button->setChecked(false);
}

} // namespace

LumTexturePositioning::LumTexturePositioning(LumContext* context) : context_(context), placement_(context)
{
    if (context_->moveTool)
        context_->moveTool->setTexturePlacement(&placement_);
    // The slot is given by name, so renaming it means changing the string here and in the
    // destructor.
    context_->inputContext->subscribe(LumInput::DoneControlClosed, this, "closedDoneControl");
}

LumTexturePositioning::~LumTexturePositioning()
{
    context_->inputContext->unsubscribe(LumInput::DoneControlClosed, this, "closedDoneControl");
    // The tool holds a pointer to a member of this object, which must not outlive it. Another
    // placement set since then is left in place.
    if (context_->moveTool && context_->moveTool->texturePlacement() == &placement_)
        context_->moveTool->setTexturePlacement(nullptr);
}

bool LumTexturePositioning::byMoveTool(const zevMaterial_texture& layer)
{
    return layer.procedural ||
           (layer.mapping >= zevMaterial_texture::Box && layer.mapping <= zevMaterial_texture::Cylindrical);
}

void LumTexturePositioning::showKind(QToolButton* button, const zevMaterial_texture& layer)
{
    const bool tool = byMoveTool(layer);
    button->setIcon(lumIcon(tool ? "project/mapping_tool" : "project/position_tool"));
    button->setText(tool ? tr("Mapping Tool") : tr("Position"));
}

void LumTexturePositioning::start(QAbstractButton* button, int layerIndex, int objectId)
{
    stop();
    zevMaterial_manager* manager = context_->materialManager;
    const zevMaterial_texture* layer = manager ? manager->layerByIndex(layerIndex) : nullptr;
    const bool label = layerIndex >= LumTexturePlacement::labelLayer;

    // A click finds the part by itself, so a label is placed so without one; the move tool needs the part.
    if (!layer || (objectId == -1 && !(label && !byMoveTool(*layer)))) {
        uncheck(button);
        return;
    }
    // Set before the tool starts, because `end` needs it to release the button if the tool refuses
    // the layer.
    button_ = button;
    if (!byMoveTool(*layer)) {
        context_->realtimeContext->setClickMode(label ? RealtimeImageClickMode::Label
                                                      : RealtimeImageClickMode::Texture);
        return;
    }

    // The tool ends the placement by Done, Cancel or anything else that stops it.
    LumMoveTool* tool = context_->moveTool;
    if (tool) {
        placement_.begin();
        tool->setTexturePlacement(&placement_);
        tool->moveTextureMapping(objectId, layerIndex, !label && manager->isSynced(nullptr));
    }
    if (!tool || !tool->isMovingTexture()) {
        end();
        return;
    }
    // Connected only after the tool has started, so changes during its start cannot end the
    // placement.
    connect(tool, &LumMoveTool::changed, this, [this, tool] {
        if (!tool->isMovingTexture())
            end();
    });
}

void LumTexturePositioning::stop()
{
    uncheck(std::exchange(button_, nullptr));
    if (LumMoveTool* tool = context_->moveTool) {
        // Disconnected before the tool stops; otherwise its change would lead back into `end`.
        disconnect(tool, &LumMoveTool::changed, this, nullptr);
        if (tool->isMovingTexture())
            tool->stop();
    }
    // Only the two modes that `start` sets are cleared; a click mode set for another purpose
    // stays.
    const RealtimeImageClickMode mode = context_->realtimeContext->clickMode();
    if (mode == RealtimeImageClickMode::Texture || mode == RealtimeImageClickMode::Label)
        context_->realtimeContext->clearClickMode();
}

void LumTexturePositioning::end()
{
    if (LumMoveTool* tool = context_->moveTool)
        disconnect(tool, &LumMoveTool::changed, this, nullptr);
    if (!button_)
        return;
    uncheck(std::exchange(button_, nullptr));
    emit ended();
}

void LumTexturePositioning::closedDoneControl(LumInput::Action)
{
    end();
}
