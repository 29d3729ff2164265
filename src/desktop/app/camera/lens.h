#pragma once

#include "core/scene/math/vector.h"

/// Between horizontal fields of view in degrees and focal lengths in millimetres, for a frame that is 36 mm wide.
namespace LumLens {

inline constexpr double halfFrameWidth = 18;

/// Half the width of what is seen at distance 1.
inline double spread(double fov)
{
    return std::tan(zev_radians(fov) / 2);
}

inline float focalLength(double fov)
{
    return float(halfFrameWidth / spread(fov));
}

inline float fov(double focalLength)
{
    return float(zev_degrees(2 * std::atan(halfFrameWidth / focalLength)));
}

} // namespace LumLens
