/*
 * Moves the camera and turns the environment from mouse, wheel, touch gestures, 3D mouse and
 * plug-ins, and sorts mouse input between navigation, placing, selecting and the menu. A press
 * records point and buttons and may choose a navigationMode_; moves carry on what the press began,
 * and the release ends it. A mode of 0 means that no camera drag runs. The changes go to the
 * camera or render context, and most then restart frame polling so that the image follows.
 */
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/plugins/interface/plugin_interface.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/realtime_image.h"

#include <QGesture>

namespace {

using ClickMode = RealtimeImageClickMode;
using BoxSelect = LumRealtimeContext::BoxSelect;

// Used in two ways: the right button with at least these keys looks at a pixel, the wheel with
// exactly these keys twists the camera.
constexpr Qt::KeyboardModifiers controlAlt = Qt::ControlModifier | Qt::AltModifier;

bool placesTexture(ClickMode mode)
{
    return mode == ClickMode::Label || mode == ClickMode::Texture;
}

bool placesHighlight(ClickMode mode)
{
    return mode == ClickMode::Highlight || mode == ClickMode::DiffuseHighlight;
}

/// Whether the mouse drags a label, texture or highlight over the scene.
bool isPlacing(const LumMouse& mouse, ClickMode mode)
{
    if (!mouse.buttons.testFlag(Qt::LeftButton))
        return false;
    if (mouse.modifiers == Qt::NoModifier)
        return placesTexture(mode) || placesHighlight(mode);
    return mouse.modifiers == Qt::ControlModifier && placesTexture(mode);
}

// Corrects by a single turn, which is enough for small steps: 361 becomes 1 and -1 becomes 359,
// while 360 stays as it is.
float wrappedDegrees(float degrees)
{
    return degrees > 360 ? degrees - 360 : degrees < 0 ? degrees + 360 : degrees;
}

/// A turn back undoes a turn forward.
float distanceFactor(int wheelDelta)
{
    // A delta of 120 gives 1.12 and -120 gives 1 / 1.12, so the two multiply to 1 and the distance
    // returns to where it was.
    const float factor = 1 + 0.001f * std::abs(wheelDelta);
    return wheelDelta >= 0 ? factor : 1 / factor;
}

} // namespace

int LumRealtimeImage::navigationMode(const LumMouse& mouse)
{
    // Control is kept out of navigation, since with the left button it selects or turns the
    // environment.
    if (mouse.modifiers & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (mouse.buttons == Qt::LeftButton)
        return LumCameraContext::Orbit;
    if (mouse.buttons == Qt::MiddleButton)
        return LumCameraContext::Pan;
    // Must be tested before Dolly, whose condition also holds for Shift+Alt.
    if (mouse.is(Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier))
        return LumCameraContext::Zoom;
    if (mouse.buttons == Qt::RightButton && mouse.modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return LumCameraContext::Dolly;
    return 0;
}

void LumRealtimeImage::showCameraMove()
{
    constexpr int interval = 5; // milliseconds
    context_.restartFramePolling(interval, false);
}

void LumRealtimeImage::showCameraMoveNow()
{
    constexpr int interval = 10; // milliseconds
    context_.restartFramePolling(interval, true);
}

void LumRealtimeImage::mousePressed(const LumMouse& mouse)
{
    LumRealtimeContext& realtime = *context_.realtimeContext;
    // Set again by the first move that goes with this press; the release takes the press for a
    // click if it is still false.
    moved_ = false;
    pressPoint_ = mouse.point;
    pressButtons_ = mouse.buttons;

    if (mouse.buttons == Qt::RightButton && mouse.modifiers.testFlags(controlAlt)) {
        context_.cameraContext->lookAtPixel(mouse.point.x(), mouse.point.y());
        showCameraMove();
    }
    // A further button during a camera drag must not select, open the menu or begin a second drag.
    if (navigationMode_)
        return;
    if (mouse.is(Qt::LeftButton, Qt::ControlModifier))
        return toggleSelectionAt(mouse.point);
    if (mouse.buttons.testFlag(Qt::RightButton) && !(mouse.modifiers & ~Qt::MetaModifier))
        return openContextMenu(mouse.point);
    // Comes before navigationMode(), which would take Shift with the left button for an orbit. The
    // box is only armed here; dragBox() starts it once the pointer has moved far enough.
    if (mouse.is(Qt::LeftButton, Qt::ShiftModifier)) {
        realtime.boxSelectState = BoxSelect::Armed;
        realtime.boxSelectStart = realtime.boxSelectEnd = mouse.point;
        return;
    }

    // While the click mode places something, a plain drag belongs to that. Holding Alt still
    // reaches the navigation below.
    const bool placing = placesTexture(realtime.clickMode()) || placesHighlight(realtime.clickMode());
    if (placing && !mouse.modifiers.testFlag(Qt::AltModifier)) {
        // Each press that places, with a click or a drag, is a change of its own: it starts a new undo step.
        if (context_.materialManager)
            context_.materialManager->endUndoRun();
        return;
    }
    navigationMode_ = navigationMode(mouse);
    if (navigationMode_)
        context_.cameraContext->beginDrag(mouse.point.x(), mouse.point.y());
}

void LumRealtimeImage::mouseMoved(LumMouse mouse)
{
    LumRealtimeContext& realtime = *context_.realtimeContext;
    if (isPlacing(mouse, realtime.clickMode())) {
        realtime.imageClick(mouse.point, mouse.buttons, mouse.modifiers);
        showCameraMove();
    } else if (mouse.is(Qt::LeftButton, Qt::ShiftModifier) && realtime.boxSelectState != BoxSelect::None) {
        dragBox(mouse.point);
    }

    // Other buttons or keys than at the press hold the drag, without ending it.
    if (navigationMode(mouse) != navigationMode_)
        return;
    // Placing without Control and box selection do not get here: the left button maps to Orbit
    // while navigationMode_ is 0. Their release therefore still runs the click handling.
    moved_ = true;
    if (navigationMode_) {
        context_.cameraContext->drag(mouse.point.x(), mouse.point.y(), navigationMode_);
        showCameraMove();
    } else if (mouse.buttons.testFlag(Qt::LeftButton) && mouse.modifiers.testFlag(Qt::ControlModifier) &&
               !placesHighlight(realtime.clickMode())) {
        turnEnvironment(mouse.point, true);
    }
}

void LumRealtimeImage::mouseReleased(LumMouse mouse)
{
    // The order matters. selectAt() reads boxSelectState, so it runs before the state is reset,
    // and pickOrPasteMaterial() needs the buttons of the press, so pressButtons_ is overwritten
    // last.
    LumRealtimeContext& realtime = *context_.realtimeContext;
    if (!moved_ && !realtime.imageClick(mouse.point, mouse.buttons, mouse.modifiers))
        selectAt(mouse);
    if (turningEnvironment_)
        turnEnvironment(mouse.point, false);
    if (navigationMode_) {
        context_.cameraContext->endDrag();
        if (navigationMode(mouse))
            return;
    }

    // The state is reset whatever it was. A box that was only Armed never became a drag, so Shift
    // with a click goes on to copy the material.
    if (std::exchange(realtime.boxSelectState, BoxSelect::None) == BoxSelect::Dragging)
        endBox();
    else
        pickOrPasteMaterial(mouse);
    navigationMode_ = 0;
    pressButtons_ = mouse.buttons;
}

// The angle counts from the press point, not from the last move: 100 pixels to the right give -25
// degrees. The call with interactive false, at the release, sets the final angle and clears
// turningEnvironment_.
void LumRealtimeImage::turnEnvironment(QPoint point, bool interactive)
{
    constexpr float degreesPerPixel = -0.25f;
    turningEnvironment_ = interactive;
    const float degrees = (point.x() - pressPoint_.x()) * degreesPerPixel;
    context_.renderContext->setEnvironmentRotation(degrees, interactive, !interactive);
    showCameraMoveNow();
}

void LumRealtimeImage::wheelTurned(int delta, Qt::KeyboardModifiers modifiers)
{
    constexpr int deltaPerStep = 60;
    LumCameraContext& camera = *context_.cameraContext;
    if (context_.renderContext->paused || camera.isLocked())
        return;

    // Whole steps only: a delta of 120 gives 2 steps, a zoom of 1 or a twist of 2 degrees, while
    // 40 gives none. The distance below uses the delta itself, so small turns count there.
    const int steps = delta / deltaPerStep;
    if (modifiers == Qt::AltModifier && !camera.isOrthographic()) {
        camera.zoom(steps * 0.5f);
        showCameraMoveNow();
    } else if (modifiers == controlAlt) {
        camera.setTwist(wrappedDegrees(camera.twist() + steps));
        showCameraMoveNow();
    } else if (modifiers == Qt::NoModifier) {
        // Negating the delta yields the reciprocal factor, so nearer and farther change places.
        const bool reversed = context_.configuration->reverseScrollingCameraDistance;
        camera.setDistance(false, camera.distance() * distanceFactor(reversed ? -delta : delta));
        showCameraMove();
    }
}

void LumRealtimeImage::panGesture(QPanGesture* gesture)
{
    const QPointF delta = gesture->delta();
    // A pan would disturb a mouse drag in progress, as both use the camera's one drag, and it must
    // not compete with an active move tool.
    if (navigationMode_ || delta.isNull() || (context_.moveTool && context_.moveTool->isActive()))
        return;
    LumCameraContext& camera = *context_.cameraContext;
    // The camera knows only drags between points, so each gesture step is played as a complete
    // drag from (0, 0) to the delta.
    camera.beginDrag(0, 0);
    camera.drag(int(delta.x()), int(delta.y()), LumCameraContext::Pan);
    camera.endDrag();
    showCameraMove();
}

void LumRealtimeImage::pinchGesture(QPinchGesture* gesture)
{
    constexpr int twistStep = 15; // degrees
    constexpr float shortestFocalLength = 0.001f;
    LumCameraContext& camera = *context_.cameraContext;
    const bool scaled = gesture->changeFlags().testFlag(QPinchGesture::ScaleFactorChanged);
    const bool turned = gesture->changeFlags().testFlag(QPinchGesture::RotationAngleChanged);

    if (scaled || turned) {
        // The gesture reports totals since its beginning, so they are applied to the values the
        // camera had at the first change. Applied to the current values, they would pile up with
        // each event.
        if (!pinchStart_)
            pinchStart_ = {camera.focalLength(), camera.twist()};
        // The twist snaps to steps of 15 degrees: from a twist of 10, a rotation of 32 gives 2
        // steps and thus 40.
        if (const int steps = int(gesture->totalRotationAngle() / twistStep); turned && steps != 0)
            camera.setTwist(pinchStart_->twist + steps * twistStep);
        // The lower bound keeps the focal length above zero however far the fingers close.
        if (scaled)
            camera.setFocalLength(
                std::max<float>(shortestFocalLength, gesture->totalScaleFactor() * pinchStart_->focalLength));
        showCameraMove();
    }
    // The next pinch has to start from the camera as it is then.
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled)
        pinchStart_.reset();
}

void LumRealtimeImage::space_navigator_input(double rx, double ry, double rz, double tx, double ty, double tz)
{
    if (context_.applicationClosing || !context_.renderContext->hasScene() || context_.cameraContext->isLocked())
        return;
    context_.cameraContext->navigate3dMouse(rx, ry, rz, tx, ty, tz);
    showCameraMove();
}

void LumRealtimeImage::space_navigator_fit()
{
    if (!context_.applicationClosing && context_.renderContext->hasScene())
        context_.cameraContext->resetCamera();
}

void LumRealtimeImage::onRotationTranslation(float rotX, float rotY, float rotZ, float transX, float transY,
                                             float transZ)
{
    // Plug-ins count some axes the other way round from the 3D mouse.
    space_navigator_input(rotX, -rotY, -rotZ, -transX, transY, transZ);
}

void LumRealtimeImage::onAbsoluteView(float posX, float posY, float posZ, float dirX, float dirY, float dirZ, float upX,
                                      float upY, float upZ)
{
    // The view is set as given, in three separate calls, without restarting the frame polling.
    LumCameraContext& camera = *context_.cameraContext;
    camera.setPosition(zevVector(posX, posY, posZ));
    camera.setDirection(zevVector(dirX, dirY, dirZ));
    camera.setUp(zevVector(upX, upY, upZ));
}

void LumRealtimeImage::onCameraUpdated()
{
    const LumCameraContext& camera = *context_.cameraContext;
    const zevVectorf position = camera.position(), direction = camera.direction(), up = camera.up();
    // Entries may be null and are passed over.
    for (LumPluginCameraProxy* proxy : std::as_const(cameraProxies_)) {
        if (proxy)
            proxy->absoluteViewChanged(position.x, position.y, position.z, direction.x, direction.y, direction.z, up.x,
                                       up.y, up.z);
    }
}
