/*
 * Declares the settings of the environment shader, each with its name, default and description in
 * one macro list. Sky::update reads four of them on every call: file and gamma decide whether the
 * light table is built again, while transform and brightness are applied to the finished table.
 * There a null file counts as an empty name and a negative brightness as 0. With the defaults, 512
 * cells span a ground 64 units wide, so one cell measures 0.125 units.
 */
#pragma once

#include "core/scene/module_class.h"
#include "core/scene/records/environment_settings.h"

/// All that the environment shader is told. The ground is the plane y = 0.
class Environment_parameters : public zevShader_base {
public:
    // The parameter background_mode is a plain int, so these values must keep matching the numbers
    // in its description: 0 for the colour and 1 for the environment. Preview follows the
    // renderer's constant, which has to differ from both for the modes to be told apart.
    enum Background : int { PlainColour = 0, Image = 1, Preview = zevENV_PREVIEW_MODE };

    // clang-format off
    ZEV_PARAMETERS(Environment_parameters,
        (const char*, file, "file", nullptr, "Latitude-longitude image; its centre lies towards -Z"),
        (float, brightness, "brightness", 1, "Factor for the image"),
        (float, gamma, "gamma", 1, "Values above 1 lower the contrast of the image"),
        (zevMatrix, transform, "transform", {}, "Rotation of the environment"),
        (float, radius, "radius", 25, "Radius of the dome on which the camera sees the image"),
        (float, height, "height", 0, "Height of the dome's centre, as a share of the radius"),
        (int, background_mode, "background_mode", Image, "0 shows the background colour, 1 the environment"),
        (zevColor, background_color, "background_color", zevColor(1), "Shown in place of the environment"),
        (const char*, backplate, "backplate", nullptr, "Image behind the model"),
        (zevBoolean, backplate_visible, "backplate_visible", false, "Whether the backplate is shown"),
        (float, backplate_gamma, "backplate_gamma", 1, "Display gamma that the backplate undoes"),
        (float, backplate_brightness, "backplate_brightness", 1, "Display brightness that the backplate undoes"),
        (zevBoolean, sharp_shadows, "sharp_shadows", true, "Whether the model shadows itself"),
        (float, shadow_quality, "shadow_quality", 1, "Factor for the number of shadow rays"),
        (zevBoolean, ground, "ground", true, "Whether there is a ground"),
        (float, ground_size, "ground_size", 64, "Diameter of the ground"),
        (int, ground_resolution, "ground_resolution", 512, "Cells across the ground that keep quick shadows"),
        (zevBoolean, flatten_ground, "flatten_ground", false, "Lays the bottom of the dome onto the ground"),
        (zevBoolean, ground_shadows, "ground_shadows", true, "Whether the model casts shadows on the ground"),
        (zevColor, ground_shadow_color, "ground_shadow_color", zevColor(0), "Colour of a full shadow"),
        (zevBoolean, ground_reflections, "ground_reflections", false, "Whether the ground mirrors the model"),
        (zevBoolean, ground_indirect, "ground_indirect", false, "Whether light passes between ground and model"),
        (zevBoolean, client_flag, "client_flag", false, "Kept for the application"))
    // clang-format on

    // These hold only during a final render.
    bool final_sharp_shadows = false;
    // Like the flag above, this stands outside the parameter list, so it has no parameter name;
    // until something sets it, it counts a single sample.
    int lens_samples = 1;
};
