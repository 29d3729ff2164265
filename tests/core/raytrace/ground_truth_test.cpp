// "globillum" with the real geometry, materials, lights and environment, on scenes whose light is known exactly.

#include "core/scene/platform/text.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::FloatNear;

namespace {

// Renders small scenes whose radiance follows from a formula and compares the pixels with it. A
// test collects objects and lights as scene text; render() wraps that text in a complete scene,
// builds it anew and fails on reported problems. The text outlives a render, so a test can render
// again with the ambient cache on or with more objects. Lengths are multiplied by the scale on
// their way into the text, so the expected values are the same at each scale.
constexpr const char* white = R"("zev_diffuse" { "diffuse" 1 1 1 })";
constexpr const char* black = R"("zev_diffuse" { "diffuse" 0 0 0 })";
constexpr const char* mirror = R"("zev_metal" { "color" 1 1 1, "roughness" 0.0 })";
constexpr const char* glass = R"("zev_glass" { "transmission" 1 1 1, "ior" 1.5, "roughness" 0.0 })";

constexpr const char* sphere = R"("sphere" { })";
constexpr const char* square_facing_up = R"("triangles" {
    "vertices" [ -1 0 -1, 1 0 -1, 1 0 1, -1 0 1 ], "triangles" [ 0, 1, 2, 2, 3, 0 ] })";
// Each face lists its corners clockwise as seen from outside, the same turn that square_facing_up
// has when seen from above.
constexpr const char* octahedron = R"("triangles" {
    "vertices" [ 1 0 0, 0 0 1, -1 0 0, 0 0 -1, 0 1 0, 0 -1 0 ],
    "triangles" [ 4, 0, 1,  4, 1, 2,  4, 2, 3,  4, 3, 0,  5, 1, 0,  5, 2, 1,  5, 3, 2,  5, 0, 3 ] })";

constexpr const char* furnace = R"(reflection map "zev_envmap" {
    "brightness" 2.0, "ground" off, "ground_shadows" off, "background_mode" 1 })";

/// Lengths are in units of the test's scale.
class GroundTruth : public testing::TestWithParam<double> {
protected:
    void add(const char* geometry, const char* shader, double size, const zevVector& position)
    {
        const std::string name = std::to_string(++count_);
        contents_ += zev_format(R"(object "%s" { geometry %s material "%s" { surface %s } scale %f %f %f %s } )",
                                name.c_str(), geometry, name.c_str(), shader, size * scale, size * scale, size * scale,
                                ("translate " + text(position)).c_str());
    }

    // Distances grow with the scale, so the power grows with its square to keep the irradiance. An
    // intensity of 8 at distance 2 gives 8 / 4 = 2, and at scale 100 it is 80000 / 200² = 2 again.
    void add_light(double intensity, const zevVector& position)
    {
        const int number = ++count_;
        contents_ +=
            zev_format(R"(light "%d" { material "%d" { surface "zev_point_light" { "power" %f } } translate %s } )",
                       number, number, 4 * zevPI * intensity * square(scale), text(position).c_str());
    }

    /// What a camera at (0, 1, 4) sees when it looks at the origin.
    TestImage render(double field_of_view, const char* environment, const std::string& options)
    {
        TestScene test(zev_format(R"(//---orvane:vor:6---
            version 4
            image { resolution 32 32 samples 16 feature size 0.25 }
            options { ambient on trace level 40 %s }
            camera "Camera" { position %s direction 0 -1 -4 up 0 1 0 fov %f %s }
            group "All" { %s accel "auto2" })",
                                  options.c_str(), text({0, 1, 4}).c_str(), field_of_view, environment,
                                  contents_.c_str()));
        test.options().no_ambient_cache = !cached;
        const TestImage image = test.render("rgb");
        EXPECT_THAT(test.messages.problems(), testing::IsEmpty());
        return image;
    }

    // The view is so narrow that the pixels see nearly the same spot, so their average stands for
    // one point.
    float radiance_at_origin(const char* environment) { return render(0.01, environment, "").average().r; }

    const double scale = GetParam();
    bool cached = false;

private:
    std::string text(const zevVector& v) const { return zev_format("%f %f %f", v.x * scale, v.y * scale, v.z * scale); }

    std::string contents_;
    int count_ = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Scale, GroundTruth, testing::Values(0.01, 1, 100));

// White reflects all it receives, so under a uniform radiance of 1 it sends out 1 and looks like
// the background. The cached render gets a wider tolerance.
TEST_P(GroundTruth, AWhiteSphereVanishesInTheFurnace)
{
    add(sphere, white, 1, {});
    EXPECT_THAT(render(35, furnace, "").values, Each(FloatNear(1, 1e-4f)));
    cached = true;
    EXPECT_THAT(render(35, furnace, "").values, Each(FloatNear(1, 0.015f)));
}

TEST_P(GroundTruth, AWhiteMeshVanishesInTheFurnace)
{
    add(octahedron, white, 1, {});
    EXPECT_THAT(render(35, furnace, "").values, Each(FloatNear(1, 1e-4f)));
    cached = true;
    EXPECT_THAT(render(35, furnace, "").values, Each(FloatNear(1, 0.015f)));
}

TEST_P(GroundTruth, MirrorsAndGlassVanishInTheFurnace)
{
    add(sphere, mirror, 0.6, {-0.7, 0, 0});
    add(sphere, glass, 0.6, {0.7, 0, 0});
    const TestImage image = render(40, furnace, "");
    EXPECT_NEAR(image.average().r, 1, 0.002);
    EXPECT_THAT(image.values, Each(FloatNear(1, 0.05f)));
}

// Seen from the origin, a sphere of radius 1 at distance 2 covers (1 / 2)² = 1/4 of the
// cosine-weighted hemisphere, which leaves 0.75.
TEST_P(GroundTruth, ABlackSphereTakesAQuarterOfTheLightBelowIt)
{
    add(square_facing_up, white, 10, {});
    add(sphere, black, 1, {0, 2, 0});
    EXPECT_NEAR(radiance_at_origin(furnace), 0.75, 0.003);
    cached = true;
    EXPECT_NEAR(radiance_at_origin(furnace), 0.75, 0.02);
}

TEST_P(GroundTruth, PointLightsAddUpAndAPlateBehindGlassHidesOne)
{
    add(square_facing_up, white, 10, {});
    add_light(8, {0, 2, 0});
    add_light(50, {3, 4, 0});
    // The light aside is at a squared distance of 3² + 4² = 25 and a cosine of 4/5, so it gives
    // 1.6; the one above gives 2.
    const float above = 8.0f / 4, aside = 50.0f / 25 * 0.8f;
    const auto irradiance = [&] { return render(0.01, "", "ambient off").average().r * zevPI; };
    EXPECT_NEAR(irradiance(), above + aside, 1e-4);

    add(sphere, glass, 0.1, {0, 1, 0});
    EXPECT_GT(irradiance(), 0.9f * above + aside);
    // The plate reaches 0.1 sideways at height 1.5, where the ray to the light aside passes at x =
    // 1.125. So just the light above is lost.
    add(square_facing_up, black, 0.1, {0, 1.5, 0});
    EXPECT_NEAR(irradiance(), aside, 1e-4);
}
