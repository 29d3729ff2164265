// Mouse drags, the wheel and the 3D mouse.

#include "core/scene/platform/messages.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/camera/lens.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"

#include <array>

namespace {

using std::numbers::pi;

/// A first step that is longer, in pixels, is a jump of the pointer.
constexpr int longestFirstStep = 32;

// Millimetres
constexpr float shortestDraggedLens = 5, longestDraggedLens = 500;
constexpr float shortestLens = 0.001f;

/// How much faster than the pointer a turntable turns, and how far it stays from its limits, in radians.
constexpr double turntableSpeed = 4;
constexpr double turntableMargin = 0.0031416;

/// Two turns about axes through `point`.
zevMatrix turnAbout(const zevVector& point, double first, const zevVector& firstAxis, double second = 0,
                    const zevVector& secondAxis = {0, 1, 0})
{
    zevMatrix turn;
    turn.translate(-point);
    turn.rotate_around_axis(first, firstAxis);
    turn.rotate_around_axis(second, secondAxis);
    turn.translate(point);
    return turn;
}

bool isNegligible(const zevMatrix& step)
{
    constexpr double least = 1e-5;
    zevMatrix difference;
    difference -= step;
    return difference.largest_scale_factor() < least && length_squared(step.translation()) < least;
}

/// A sample of the 3D mouse as the user's preferences want it: three rotations, then three translations.
std::array<double, 6> adjusted(std::array<double, 6> sample, const LumSettings& preferences)
{
    // The cube keeps low sensitivities slow: 0 gives a gain of 0.1, 0.5 gives 0.59 and 1 gives 4.
    const double gain = std::pow(preferences.spaceNavigatorSensitivity, 3) * 3.9 + 0.1;
    const double sign = preferences.spaceNavigatorModelMode ? 1 : -1;
    constexpr double factors[] = {0.8, 0.8, 0.8, -10, 10, -10};
    for (size_t axis = 0; axis < sample.size(); ++axis)
        sample[axis] *= factors[axis] * sign * gain;
    if (!preferences.spaceNavigatorMajorAxis)
        return sample;

    // The axes compete after scaling, so a translation outweighs a rotation of up to 12.5 times
    // its raw size.
    const auto major = std::ranges::max_element(sample, {}, [](double value) { return std::abs(value); });
    std::array<double, 6> only{};
    only[major - sample.begin()] = *major;
    return only;
}

} // namespace

void LumCameraContext::setViewportSize(int width, int height)
{
    // The drag steps divide by both sides, so neither may be 0.
    viewport_ = QSize(width, height).expandedTo({1, 1});
}

void LumCameraContext::setTurntableConstraint(bool enabled, bool stayAboveGround, int verticalPositions,
                                              int horizontalPositions)
{
    turntable_ = {enabled, verticalPositions, horizontalPositions};
    stayAboveGround_ = stayAboveGround;
}

bool LumCameraContext::canNavigate() const
{
    return !isLocked() && !owner_->renderContext->paused;
}

bool LumCameraContext::isAllowed(const zevMatrix& step) const
{
    // The step is tried on base_ without drag_, because a drag step replaces drag_ instead of
    // adding to it. A height of exactly 0 is refused.
    return !stayAboveGround_ || (base_ * step).transform_pos(position_).y > 0;
}

void LumCameraContext::beginDrag(int x, int y)
{
    if (!canNavigate())
        return;
    owner_->interacting = dragging_ = firstDragStep_ = true;
    // Every step of the drag is measured from these start values, not from the step before, so
    // rounding does not add up.
    dragAnchor_ = {x, y};
    dragStartInclination_ = zev_radians(inclination_);
    dragStartFocalLength_ = focalLength();

    // A second button may start a drag in the middle of another.
    base_ *= std::exchange(drag_, {});
    if (owner_->configuration->undoCameraMovements)
        recordUndo(LumUndo::CameraChange);
}

void LumCameraContext::drag(int x, int y, int mode)
{
    if (!dragging_ || !canNavigate())
        return;
    QPoint offset = QPoint(x, y) - dragAnchor_;
    // A jump moves the anchor instead of the camera: from an anchor at (100, 100), a first step to
    // (140, 100) makes that the new anchor and leaves an offset of 0.
    if (std::exchange(firstDragStep_, false) && std::max(std::abs(offset.x()), std::abs(offset.y())) > longestFirstStep)
        dragAnchor_ += std::exchange(offset, {});
    if (turntable_.enabled && mode != Orbit)
        return;

    switch (mode) {
    case Orbit:
    case Pan:
    case Dolly:
        // A refused step leaves drag_ at the last allowed one, so the camera stops at the ground
        // and moves on once the pointer returns.
        if (const zevMatrix step = mode == Orbit ? orbitStep(offset) : shiftStep(offset, mode == Dolly);
            isAllowed(step))
            drag_ = step;
        return change();
    case Zoom:
        return zoomStep(offset);
    default:
        zev_warning("Unknown camera mode %d\n", mode);
        return apply();
    }
}

void LumCameraContext::endDrag()
{
    // The finished motion moves into base_, on which the next drag builds.
    if (dragging_ && !drag_.is_identity()) {
        base_ *= std::exchange(drag_, {});
        apply();
    }
    owner_->interacting = dragging_ = firstDragStep_ = false;
}

zevMatrix LumCameraContext::orbitStep(QPoint offset) const
{
    double yaw = pi * offset.x() / viewport_.width();
    double pitch = pi * offset.y() / viewport_.height();
    if (turntable_.enabled)
        snapToTurntable(yaw, pitch);
    // The pitch comes first, because its axis is the camera's right before the yaw. The yaw about
    // the vertical then keeps a level camera level.
    return turnAbout(centre_, -pitch, baseAxes().right, -yaw, {0, 1, 0});
}

void LumCameraContext::snapToTurntable(double& yaw, double& pitch) const
{
    const double range = stayAboveGround_ ? pi / 2 : pi;
    const int columns = turntable_.columns, rows = turntable_.rows;
    // Truncation leaves whole steps: with 36 columns, a yaw of 22.5 degrees becomes 9 steps of 10
    // degrees. With 0 columns the yaw is 0.
    yaw = std::trunc(turntableSpeed * columns * yaw / (2 * pi)) * 2 * pi / std::max(columns, 1);
    // The rows include both ends of the range, hence one interval fewer: 10 rows over 90 degrees
    // are 10 degrees apart.
    pitch = std::trunc(turntableSpeed * rows * pitch / range) * range / std::max(rows - 1, 1);

    // Looking down is positive. From a start at 60 degrees, a pitch of 50 would reach 110, so it
    // is cut to about 29.8.
    const double highest = pi / 2, lowest = highest - range;
    if (dragStartInclination_ + pitch > highest)
        pitch = highest - turntableMargin - dragStartInclination_;
    else if (dragStartInclination_ + pitch < lowest)
        pitch = lowest + turntableMargin - dragStartInclination_;
}

zevMatrix LumCameraContext::shiftStep(QPoint offset, bool dolly) const
{
    const double rightward = double(offset.x()) / viewport_.width() * distance_;
    const double upward = -double(offset.y()) / viewport_.height() * distance_;
    const Axes axes = baseAxes();
    zevMatrix step;
    // A dolly goes forward for right and for down: 80 of 800 pixels to the right at distance 10
    // advance it by 1. A pan goes against the pointer, so that the scene follows it.
    if (dolly && (std::abs(rightward) > 1e-4 || std::abs(upward) > 1e-3))
        step.translate(axes.direction * (rightward - upward));
    else
        step.translate((axes.right * rightward + axes.up * upward) * -LumLens::spread(fov()));
    return step;
}

void LumCameraContext::zoomStep(QPoint offset)
{
    // With a 36 mm lens, whose spread is 0.5, and distance 10, a first step over half the width
    // gives 2.5 and so 45 mm.
    const double amount = double(offset.x()) / viewport_.width() * distance_ * LumLens::spread(fov());
    setPerspective(
        std::clamp(float(dragStartFocalLength_ * (1 + 0.1 * amount)), shortestDraggedLens, longestDraggedLens));
}

void LumCameraContext::zoom(float steps)
{
    if (dragging_ || !canNavigate())
        return;
    // Lengthening multiplies, so it has to start above 0.
    const float present = steps < 0 ? std::max(focalLength(), shortestLens) : focalLength();
    // Positive steps widen the view: one takes 50 mm to 45. Ten would give 0, which the test below
    // drops.
    const float wanted = present * (1 - steps * (present >= 0.1f ? 0.1f : 0.5f));
    if (wanted > shortestLens)
        setFocalLength(wanted);
}

void LumCameraContext::navigate3dMouse(double rx, double ry, double rz, double tx, double ty, double tz)
{
    constexpr double radiansPerUnit = 0.1, rollDeadZone = 0.01;
    if (!canNavigate())
        return;
    const auto [pitch, yaw, roll, rightward, upward, forward] =
        adjusted({rx, ry, rz, tx, ty, tz}, *owner_->configuration);
    const Axes axes = baseAxes();

    zevMatrix step = turnAbout(centre_, -radiansPerUnit * pitch, axes.right, radiansPerUnit * yaw, axes.up);
    // The dead zone is also subtracted, so a roll sets in without a jump: 0.015 radians turn the
    // camera by 0.005.
    if (const double angle = radiansPerUnit * std::abs(roll) - rollDeadZone; angle > 0) {
        // deriveOrbit keeps a twist that has been set and measures it from the vectors only when
        // it is near 0.
        twist_ = 0;
        step *= turnAbout(base_.transform_pos(position_), std::copysign(angle, -roll), axes.direction);
    }
    const zevVector across = axes.right * (rightward / viewport_.width()) + axes.up * (upward / viewport_.height());
    const zevVector along = axes.direction * (forward / viewport_.width());
    step.translate((across * (8 * LumLens::spread(fov())) + along * (2 * pi)) * (10.0 * distance_));
    if (isNegligible(step))
        return;
    // Each sample is an increment, so it goes straight into base_ and leaves drag_ alone.
    if (isAllowed(step))
        base_ *= step;
    change();
}
