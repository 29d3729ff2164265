#pragma once

/// A red square of the constant colour (0.8, 0.1, 0.1). In the picture of 128 x 96 it covers the columns 32 to 79 and
/// the rows 16 to 63, counted from the top left.
inline constexpr const char* sample_scene = R"(//---orvane:vor:6---
version 4
image {
  resolution 128 96
  samples 1
}
camera "Camera 1" {
  position 0 0 2
  direction 0 0 -1
  up 0 1 0
  fov 90
}
#define material "Red" {
  surface "zev_constant" {
    "color" 0.8 0.1 0.1
  }
}
group "Sample" {
  object "Square" {
    geometry "triangles" {
      "vertices" [ -1 -0.5 0, -1 1 0, 0.5 1 0, 0.5 -0.5 0 ],
      "triangles" [ 0, 1, 2, 2, 3, 0 ]
    }
    material "Red"
  }
}
)";
