#include "core/scene/platform/text.h"
#include "support/test_scene.h"

#include <gtest/gtest.h>

namespace {

/// The width, in pixels, over which a lit edge at a distance of 4 fades; the view is 4 units wide there.
double blur_of_edge(float focus_distance)
{
    TestScene test(zev_format(R"(
        image { resolution 200 8 samples 1 feature size 1 }
        camera "Camera" {
            position 0 0 4 direction 0 0 -1 up 0 1 0 fov 53.130102
            lens "rtrt_dof_effect" { "focal_dist" %g, "focal_length" 0.8, "fstop" 2, "samples" 512 }
        }
        object "Edge" {
            geometry "triangles" { "vertices" [ 0 -9 0, 0 9 0, 9 0 0 ], "triangles" [ 0, 1, 2 ] }
            material "White" { surface "zev_constant" { "color" 1 1 1 } }
        })",
                              focus_distance));

    // Behind a disc of diameter d, the dark side of an edge receives 2 d / (3 pi) times half the light.
    return test.render().average(0, 0, 100, 8).r * 100 * 3 * zevPI;
}

TEST(ThinLens, IsSharpAtTheFocusAndBlursByTheApertureElsewhere)
{
    constexpr double aperture = 0.4, pixels_in_unit = 50;
    EXPECT_LT(blur_of_edge(4), 0.1);
    EXPECT_NEAR(blur_of_edge(2), aperture * pixels_in_unit, 1);
    EXPECT_NEAR(blur_of_edge(8), aperture / 2 * pixels_in_unit, 0.5);
}

} // namespace
