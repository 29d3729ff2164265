#pragma once

/// A lamp of intensity 1 hangs at z = 2 over a white floor at z = 0. A mirror stands at x = 1, so at the origin the
/// lamp's image, at (2, 0, 2), adds its light to the lamp's own.
inline constexpr const char* lamp_beside_mirror = R"(
    light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" 12.566371 } } translate 0 0 2 }
    object "Floor" {
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 2, 3, 0 ] }
        material "White" { surface "zev_diffuse" { "diffuse" 1 1 1 } }
    }
    object "Mirror" {
        geometry "triangles" { "vertices" [ 1 -2 0, 1 2 0, 1 2 2, 1 -2 2 ], "triangles" [ 0, 1, 2, 2, 3, 0 ] }
        material "Mirror" { surface "zev_metal" { "color" 1 1 1, "roughness" 0 } }
    })";

/// The irradiance at the origin.
inline constexpr float light_of_lamp = 1 / 4.0f;
inline constexpr float light_of_mirror_image = 0.70710678f / 8;
