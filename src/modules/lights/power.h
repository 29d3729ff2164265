#pragma once

/// The luminous efficacy of the light to which the eye is most sensitive.
inline constexpr float lumens_in_watt = 683;

constexpr float watts(float power, bool in_lumens)
{
    return power > 0 ? power / (in_lumens ? lumens_in_watt : 1) : 0;
}

// Rows of `ZEV_PARAMETERS` that the lights share.
// clang-format off
#define ZEV_LIGHT_COLOR (zevColor, color, "color", zevColor(1), "Colour of the light -kelvin-")
#define ZEV_POWER (float, power, "power", 10, "Emitted power, in watts or lumens -spin,0,1000,1- -limits,0,1e+09-")
#define ZEV_LUMEN (zevBoolean, lumen, "lumen", false, "The power is given in lumens")
// clang-format on
