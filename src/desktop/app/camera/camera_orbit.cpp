// Between the camera's frame and its orbit: a centre, a distance and three angles.

#include "desktop/app/camera/camera_context.h"

namespace {

constexpr double tiny = 1e-10;
constexpr double noTwist = 1e-5;
constexpr float steepestInclination = 89.99f;
constexpr float nearHalfTurn = 179.9f;

bool isVertical(const zevVector& direction)
{
    return square(direction.x) + square(direction.z) <= tiny;
}

zevVector levelRight(const zevVector& direction)
{
    return normalized(isVertical(direction) ? zevVector(0, direction.z, -direction.y)
                                            : zevVector(-direction.z, 0, direction.x));
}

float inclinationOf(const zevVector& direction)
{
    if (std::abs(direction.y) >= 1)
        return direction.y > 0 ? -steepestInclination : steepestInclination;
    return float(zev_degrees(std::asin(-direction.y)));
}

/// Stays on the side of ±180 degrees on which `previous` is.
float azimuthOf(const zevVector& direction, float previous)
{
    const bool hasHeading = std::abs(direction.x) > tiny || std::abs(direction.z) > tiny;
    const float azimuth = float(zev_degrees(std::atan2(hasHeading ? direction.z : direction.y, direction.x)));
    if (previous < -nearHalfTurn && azimuth > nearHalfTurn)
        return azimuth - 360;
    if (previous > nearHalfTurn && azimuth < -nearHalfTurn)
        return azimuth + 360;
    return azimuth;
}

/// A camera that has been orbited over a pole is upside down, which does not count as a twist.
float twistOf(const zevVector& direction, const zevVector& up)
{
    // Below this, in degrees, an angle is the rounding of a level camera's vectors.
    constexpr double rounding = 1e-3;
    if (isVertical(direction))
        return 0;
    const zevVector right = levelRight(direction);
    const double twist = zev_degrees(std::atan2(-dot(up, right), dot(up, cross(right, direction))));
    return std::abs(twist) > rounding && std::abs(twist) <= 90 ? float(twist) : 0;
}

} // namespace

void LumCameraContext::anglesOf(const zevVector& direction, float& azimuth, float& inclination)
{
    const zevVector unit = normalized(direction);
    azimuth = azimuthOf(unit, 0);
    inclination = inclinationOf(unit);
}

void LumCameraContext::deriveOrbit()
{
    const zevMatrix toWorld = navigation();
    const zevVector direction = normalized(toWorld.transform_dir(direction_));
    const zevVector toCentre = centre_ - toWorld.transform_pos(position_);
    // An orthographic camera sees a width in proportion to its distance, which a pan across the view must not change.
    if (length_squared(toCentre) > tiny) {
        const double along = dot(toCentre, direction);
        record_.distance = distance_ = float(isOrthographic() ? std::abs(along) : along);
    }

    inclination_ = inclinationOf(direction);
    azimuth_ = azimuthOf(direction, azimuth_);

    // A twist that has been set is kept as it was given.
    if (std::abs(twist_) <= noTwist)
        twist_ = twistOf(direction, toWorld.transform_dir(up_));
}

void LumCameraContext::updateOrbit()
{
    const zevMatrix toWorld = navigation();
    const zevVector oldDirection = normalized(toWorld.transform_dir(direction_));
    const zevVector oldRight = normalized(toWorld.transform_dir(levelRight(direction_)));
    const zevVector offset = toWorld.transform_pos(position_) - (centre_ - oldDirection * distance_);
    const zevVector pan(dot(offset, oldRight), dot(offset, oldDirection), dot(offset, cross(oldRight, oldDirection)));

    const double azimuth = zev_radians(double(azimuth_));
    const double inclination = zev_radians(double(inclination_));
    const double twist = zev_radians(double(twist_));
    direction_ = {std::cos(azimuth) * std::cos(inclination), -std::sin(inclination),
                  std::sin(azimuth) * std::cos(inclination)};
    const zevVector right = levelRight(direction_);
    const zevVector levelUp = cross(right, direction_);
    position_ = centre_ + right * pan.x + direction_ * (pan.y - distance_) + levelUp * pan.z;
    up_ = levelUp * std::cos(twist) - right * std::sin(twist);
    base_ = drag_ = {};
}

LumCameraContext::Axes LumCameraContext::baseAxes() const
{
    const zevVector direction = normalized(base_.transform_dir(direction_));
    const zevVector sideways = cross(direction, base_.transform_dir(up_));
    const zevVector right = length_squared(sideways) > tiny ? normalized(sideways) : levelRight(direction);
    return {direction, right, cross(right, direction)};
}
