/*
 * Keeps what the next click in the view is wanted for, and reports such clicks with what they hit.
 * `setClickMode` and `clearClickMode` also show and hide the done control through messages.
 * `imageClick` takes a click from the view, looks up the part under it and emits `imageClicked`,
 * or returns false when no mode is set.
 */
#include "desktop/realtime/realtime_context.h"

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/realtime/panels/move_control.h"

namespace {

QString hintFor(RealtimeImageClickMode mode)
{
    using enum RealtimeImageClickMode;
    switch (mode) {
    case LookAt:
        return LumRealtimeContext::tr("Click to select the camera \"look at\" point");
    case FocusPoint:
        return LumRealtimeContext::tr("Click to select the depth of field focus point");
    case Label:
        return LumRealtimeContext::tr("Click to position the label");
    case Texture:
        return LumRealtimeContext::tr("Click to position texture");
    case Highlight:
        return LumRealtimeContext::tr("Ctrl+Click adds highlight, click and drag to position");
    case DiffuseHighlight:
        return LumRealtimeContext::tr("Click and drag to position diffuse highlight. (Ctrl+click for new)");
    case HelperObject:
        return LumRealtimeContext::tr("Click to select helper object");
    default:
        // An empty hint, as for `None`, makes `setClickMode` send no message, so the done control
        // stays as it is.
        return {};
    }
}

} // namespace

LumRealtimeContext::LumRealtimeContext(LumContext* owner) : owner_(*owner)
{
    connect(owner, &LumContext::newScene, this, &LumRealtimeContext::new_scene);
}

void LumRealtimeContext::setClickMode(RealtimeImageClickMode mode)
{
    clickMode_ = mode;
    if (const QString hint = hintFor(mode); !hint.isEmpty())
        owner_.inputContext->dispatch(LumInput::ShowDoneControl, hint);
}

void LumRealtimeContext::clearClickMode()
{
    // A second call in a row would make the previous mode `None` as well.
    previousClickMode_ = std::exchange(clickMode_, RealtimeImageClickMode::None);
    owner_.inputContext->dispatch(LumInput::HideDoneControl);
}

bool LumRealtimeContext::imageClick(QPoint point, Qt::MouseButtons& buttons, Qt::KeyboardModifiers modifiers)
{
    if (clickMode_ == RealtimeImageClickMode::None)
        return false;
    // `buttons` is a reference, so the caller sees the change too. It applies only when the left
    // button alone is held.
    if (buttons == Qt::LeftButton && modifiers.testFlag(Qt::ControlModifier))
        buttons = Qt::RightButton;

    // The ids are not named here and so fall back to -1, while the old `hitPoint` is carried over
    // in case the pick misses.
    click_ = {.position = point, .buttons = buttons, .modifiers = modifiers, .hitPoint = click_.hitPoint};
    if (zevRT_pick pick;
        owner_.sceneModel->pickAt(point.x(), point.y(), pick.object_id, pick.material_id, &pick.point)) {
        click_.objectId = pick.object_id;
        click_.materialId = pick.material_id;
        click_.hitPoint = zevVectorf(pick.point);
    }
    // Listeners get `click_` itself, not a copy: a `hitPoint` that one of them changes lasts until
    // the next hit.
    emit imageClicked(clickMode_, click_);
    return true;
}

void LumRealtimeContext::new_scene()
{
    if (zevRT_api* api = owner_.renderContext->api)
        api->set_settings({.float_display = owner_.glPresenterActive}, ZEVRT_SETTINGS_FLOAT_DISPLAY);
}
