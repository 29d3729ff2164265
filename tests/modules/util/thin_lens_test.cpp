#include "core/scene/platform/text.h"
#include "support/test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Lens {
    float meter_scale = 1;
    double focal_length_mm = 0;
    double fstop = 0;
    double focus_distance = 0;
};

constexpr int width = 200;
constexpr double edge_distance = 4;

/// The diameter, in pixels, of the disc over which a lit edge at a distance of 4 fades.
double blur_of_edge(const Lens& lens)
{
    const double fov = 2 * std::atan(18 / lens.focal_length_mm) * 180 / zevPI;
    TestScene test(zev_format(R"(
        image { resolution %d 8 samples 1 feature size 1 }
        camera "Camera" {
            position 0 0 %g direction 0 0 -1 up 0 1 0 fov %.9g
            lens "rtrt_dof_effect" { "focal_dist" %g, "focal_length" %g, "fstop" %g, "samples" 512 }
        }
        object "Edge" {
            geometry "triangles" { "vertices" [ 0 -9 0, 0 9 0, 9 0 0 ], "triangles" [ 0, 1, 2 ] }
            material "White" { surface "zev_constant" { "color" 1 1 1 } }
        })",
                              width, edge_distance, fov, lens.focus_distance, lens.focal_length_mm / 1000, lens.fstop));
    test.options().meter_scale = lens.meter_scale;

    // Behind a disc of diameter d, the dark side of an edge receives 2 d / (3 pi) times half the light.
    return test.render().average(0, 0, width / 2, 8).r * width / 2 * 3 * zevPI;
}

/// What a thin lens gives: the light of a point at distance d that passes an aperture of diameter A = f / N spreads
/// over A |1/s - 1/d| of the view's width at unit distance, which is 36 mm / f for a frame of 36 mm.
double thin_lens_blur(const Lens& lens, double units_in_metre)
{
    const double aperture = lens.focal_length_mm / 1000 / lens.fstop * units_in_metre;
    const double spread = aperture * std::abs(1 / lens.focus_distance - 1 / edge_distance);
    return spread * width / (36 / lens.focal_length_mm);
}

TEST(ThinLens, IsSharpAtTheFocusAndBlursByTheApertureElsewhere)
{
    EXPECT_LT(blur_of_edge({1, 35, 0.1, edge_distance}), 0.1);

    struct Case {
        Lens lens;
        double units_in_metre;
    };
    // A 35 mm lens, the edge behind and in front of the focus; a scene of unknown units is ten units to the metre.
    for (const Case& row : {
             Case{{1, 35, 0.1, 2}, 1},
             Case{{1, 35, 0.1, 8}, 1},
             Case{{1000, 35, 100, 2}, 1000},
             Case{{1000, 50, 100, 8}, 1000},
             Case{{0, 35, 1, 2}, 10},
             Case{{0, 35, 1, 8}, 10},
             Case{{0, 85, 4, 3}, 10},
         }) {
        const double expected = thin_lens_blur(row.lens, row.units_in_metre);
        EXPECT_NEAR(blur_of_edge(row.lens), expected, 0.05 * expected + 0.5)
            << "meter scale " << row.lens.meter_scale << ", " << row.lens.focal_length_mm << " mm, f/" << row.lens.fstop
            << ", focus at " << row.lens.focus_distance;
    }
}

} // namespace
