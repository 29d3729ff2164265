/*
 * Turns clicks in the realtime view into picked scene nodes while it runs. `start` takes the
 * view's click mode, connects to the clicks and to the clearing of the scene, and turns the pivot
 * marks on; `stop` takes all this back. A click that hits a node goes through `clicked` to `mark`,
 * and then out as `picked`. `running_` makes repeated calls of `start` or `stop` harmless, so the
 * connections are never doubled.
 */
#include "desktop/realtime/pivot_pick.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/realtime_context.h"

namespace {

constexpr RealtimeImageClickMode pickMode = RealtimeImageClickMode::HelperObject;

/// Short, so that a mark shows at once.
constexpr int markPollInterval = 5;

} // namespace

LumPivotPick::LumPivotPick(LumContext* context, QObject* parent) : QObject(parent), context_(*context) {}

LumPivotPick::~LumPivotPick()
{
    stop();
}

void LumPivotPick::start()
{
    if (std::exchange(running_, true))
        return;
    LumRealtimeContext& realtime = *context_.realtimeContext;
    realtime.setClickMode(pickMode);
    connect(&realtime, &LumRealtimeContext::imageClicked, this, &LumPivotPick::clicked);
    connect(context_.sceneModel, &LumSceneModel::aboutToClear, this, &LumPivotPick::leaveScene);
    context_.inputContext->subscribe(LumInput::DoneControlClosed, this, "doneControlClosed");
    context_.pivotPointsShown = true;
    redraw();
}

void LumPivotPick::stop()
{
    if (!std::exchange(running_, false))
        return;
    LumRealtimeContext& realtime = *context_.realtimeContext;
    disconnect(&realtime, &LumRealtimeContext::imageClicked, this, &LumPivotPick::clicked);
    disconnect(context_.sceneModel, &LumSceneModel::aboutToClear, this, &LumPivotPick::leaveScene);
    context_.inputContext->unsubscribe(LumInput::DoneControlClosed, this, "doneControlClosed");
    // Another tool may have taken the view's clicks meanwhile.
    if (realtime.clickMode() == pickMode)
        realtime.clearClickMode();
    // The flag must change before the redraw, or the marks would be drawn once more.
    context_.pivotPointsShown = false;
    redraw();
}

void LumPivotPick::mark(LumNode* node)
{
    LumSelection& selection = *context_.selection;
    selection.clear(false);
    if (node)
        selection.add(node, false);
    redraw();
}

void LumPivotPick::clicked(RealtimeImageClickMode mode, const LumRealtimeImageClickData& data)
{
    // `imageClicked` reports the clicks of every mode, so those wanted by another tool arrive here
    // too.
    if (mode != pickMode)
        return;
    if (LumNode* node = context_.sceneModel->pickNode(data.position.x(), data.position.y())) {
        mark(node);
        emit picked(node);
    }
}

void LumPivotPick::doneControlClosed(LumInput::Action)
{
    // The done control ends the click mode before it tells; only its ending of this mode counts.
    if (context_.realtimeContext->previousClickMode() != pickMode)
        return;
    // The mode is already `None` by now, so `stop` does not clear it a second time, which would
    // overwrite `previousClickMode`.
    stop();
    emit finished();
}

void LumPivotPick::leaveScene()
{
    // Stopping comes before the signal, so a listener finds `isRunning` false and may call `start`
    // again.
    stop();
    emit sceneLeft();
}

void LumPivotPick::redraw()
{
    context_.restartFramePolling(markPollInterval, false);
    context_.renderContext->notifyUpdateDisplay();
}
