#include "engine_api/realtime/illumination.h"

#include "core/scene/platform/text.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

namespace {

/// A matte sphere around the point (0, 0, z).
std::string sphere(double radius, double z, double albedo)
{
    return zev_format(
        R"(object "ball" { geometry "sphere" { } material "ball" { surface "zev_diffuse" { "diffuse" %f %f %f } }
                                         scale %f %f %f translate 0.0 0.0 %f })",
        albedo, albedo, albedo, radius, radius, radius, z);
}

/// The mean of the 4 x 4 pixels in the middle of the view.
float middle_of(const zevRT_float_frame& frame)
{
    float sum = 0;
    for (int i = 0; i < 16; ++i)
        sum += colour_at(frame, frame.width / 2 - 2 + i % 4, frame.height / 2 - 2 + i / 4).average();
    return sum / 16;
}

/// The root mean square of the red differences between two frames over the 24 x 24 pixels in the middle.
double red_error_in_the_middle(const zevRT_float_frame& frame, const zevRT_float_frame& converged)
{
    double squares = 0;
    constexpr int side = 24;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int column = frame.width / 2 - side / 2 + x, row = frame.height / 2 - side / 2 + y;
            squares += square(double(colour_at(frame, column, row).r - colour_at(converged, column, row).r));
        }
    return std::sqrt(squares / (side * side));
}

void set_mode(TestSession& session, zevRT_illumination_mode mode)
{
    zevRT_settings settings;
    settings.item.integer = mode;
    session->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IlluminationMode);
}

} // namespace

TEST(RealtimeIllumination, EveryPrefixOfTheDiscPatternCoversTheDiscEvenly)
{
    const std::span<const zevVector2f> pattern = zevRT_disc_pattern();
    EXPECT_EQ(pattern[0], (zevVector2f{0, 0}));
    for (const int count : {16, 64, 256}) {
        int rings[4] = {}, quadrants[4] = {};
        for (const zevVector2f point : pattern.first(count)) {
            ASSERT_LT(length(point), 1);
            ++rings[int(4 * dot(point, point))];
            ++quadrants[(point.x < 0) + 2 * (point.y < 0)];
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(rings[i], count / 4, 2) << count;
            EXPECT_NEAR(quadrants[i], count / 4, 2) << count;
        }
    }
}

TEST(RealtimeIllumination, TheEnvironmentCountsOnceUnderEveryMethod)
{
    const MessageRecorder messages;
    for (const std::string detailed : {"off", "on"}) {
        TestSession session;
        ASSERT_TRUE(
            session.start({.settings = R"("fast_updates" off, "detailed_indirect_illumination" )" + detailed + ",",
                           .contents = sphere(2, 0, 0.5)}));
        EXPECT_NEAR(middle_of(session.view_after(64)), 0.5, 0.01) << detailed;
        set_mode(session, zevRT_ILLUMINATION_BOUNCES);
        EXPECT_NEAR(middle_of(session.view_after(64)), 0.5, 0.01) << detailed;
    }
}

/// Behind the camera a white ball of radius R hides the share (R / h)^2 of the square's light, and gives back what it
/// gets itself: nearly all of it, but only to a method that bounces.
TEST(RealtimeIllumination, OnlyDetailedIlluminationFindsLightFromOtherSurfaces)
{
    const MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start({.settings = R"("fast_updates" off,)",
                               .contents = SceneText::square("wall", 11, 0, "1 1 1") + sphere(10, 20, 1.0)}));
    EXPECT_NEAR(middle_of(session.view_after(256)), 0.75, 0.01);

    zevRT_settings settings;
    settings.detailed_indirect = true;
    session->set_settings(settings, ZEVRT_SETTINGS_DETAILED_INDIRECT);
    EXPECT_NEAR(middle_of(session.view_after(256)), 1, 0.01);
}

/// A hit that the camera sees takes two bounces: under the sky alone, where the bounces may go on, the second stops at
/// the surface that it finds and the first counts the bounces beyond for both; with emitters of its own both go on.
/// Either way the light stays what it is. A faint glowing square far away adds nothing to the light but makes a scene
/// one with emitters.
TEST(RealtimeIllumination, TheLightOfOtherSurfacesIsTheSameWhereSeenHitsBounceTwice)
{
    const MessageRecorder messages;
    const std::string glow = R"(object "glow" { geometry "triangles" {
            "vertices" [ -1.0 -1.0 0.0, -1.0 1.0 0.0, 1.0 1.0 0.0, 1.0 -1.0 0.0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
            material "glow" { surface "zev_emissive" { "intensity" 0.00001 } } translate -300.0 300.0 -300.0 })";
    const auto mean = [&](const std::string& contents, int trace_level, bool glowing) {
        TestSession session;
        const std::string settings = R"("fast_updates" off, "detailed_indirect_illumination" on,)" +
                                     (trace_level > 0 ? zev_format(R"( "indirect_trace_level" %d,)", trace_level) : "");
        EXPECT_TRUE(session.start({.settings = settings, .contents = contents + (glowing ? glow : "")}));
        return middle_of(session.view_after(256));
    };

    // A white ball to the side of and behind the camera lights a grey wall: of its 0.5, the environment gives it about
    // 0.4 and the ball the rest.
    const std::string grey = SceneText::square("wall", 11, 0, "0.5 0.5 0.5") +
                             R"(object "ball" { geometry "sphere" { } material "ball" { surface "zev_diffuse" {
                                    "diffuse" 1.0 1.0 1.0 } } scale 6.0 6.0 6.0 translate 8.0 0.0 12.0 })";
    const float one_bounce = mean(grey, 0, false);
    EXPECT_NEAR(one_bounce, 0.5, 0.01);
    EXPECT_NEAR(mean(grey, 0, true), one_bounce, 0.005);

    // A wide white wall, and behind the camera a white ball that hides a quarter of its sky: the side of the ball that
    // faces the wall gets its light from the wall, so the further bounces bring the wall much of its light.
    const std::string white = R"(object "wall" { geometry "triangles" {
            "vertices" [ -1.0 -1.0 0.0, -1.0 1.0 0.0, 1.0 1.0 0.0, 1.0 -1.0 0.0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
            material "wall" { surface "zev_diffuse" { "diffuse" 1.0 1.0 1.0 } } scale 60.0 60.0 1.0 })" +
                              sphere(6, 12, 1);
    const float from_the_sky = mean(white, 3, false);
    EXPECT_GT(from_the_sky, mean(white, 1, false) + 0.05);
    EXPECT_NEAR(from_the_sky, mean(white, 3, true), 0.005);
}

/// A black ball behind the camera hides a quarter of the sky from a white wall, and brings it nothing of its own. The
/// bounces of the wall's hits find the rest of the sky as the environment's samples do; counted with them, a few passes
/// come nearer to the converged picture, and the light stays what it is.
TEST(RealtimeIllumination, BouncesThatEscapeShareTheSkysLightWithItsSamples)
{
    const MessageRecorder messages;
    const auto error_after_a_few_passes = [&](const std::string& detailed, float& mean) {
        TestSession session;
        EXPECT_TRUE(
            session.start({.settings = R"("fast_updates" off, "detailed_indirect_illumination" )" + detailed + ",",
                           .contents = SceneText::square("wall", 11, 0, "1 1 1") + sphere(10, 20, 0)}));
        const zevRT_float_frame converged = session.view_after(512);
        mean = middle_of(converged);
        const zevRT_float_frame few = session.view_after(8);
        return red_error_in_the_middle(few, converged);
    };
    float alone = 0, shared = 0;
    const double error_alone = error_after_a_few_passes("off", alone);
    const double error_shared = error_after_a_few_passes("on", shared);
    EXPECT_NEAR(alone, 0.75, 0.01);
    EXPECT_NEAR(shared, 0.75, 0.01);
    EXPECT_LT(error_shared, 0.8 * error_alone);
}

/// Under a black sky, a wide glowing panel just in front of a wall, unseen by the camera, fills most of the wall's sky;
/// a black ball between them casts a soft shadow. The panel's samples are drawn evenly over the directions in which a
/// point sees it, and miss the wall's cosine; the bounces, drawn by it, find that light better. Each way's light is
/// weighed by the two ways' densities: the light stays what the samples alone find, on a matte wall and on a glossy
/// one, and a few passes come nearer to the converged picture.
TEST(RealtimeIllumination, BouncesThatMeetAGlowingPanelShareItsLightWithItsSamples)
{
    const MessageRecorder messages;
    const std::string quad = R"(geometry "triangles" {
            "vertices" [ -1.0 -1.0 0.0, -1.0 1.0 0.0, 1.0 1.0 0.0, 1.0 -1.0 0.0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] })";
    const std::string panel = R"(object "panel" { )" + quad + R"(
            material "panel" { surface "zev_emissive" { "intensity" 1.0, "twosided" on, "visible to the eye" off } }
            scale 30.0 30.0 1.0 translate 0.0 0.0 2.0 })";
    const std::string ball = R"(object "ball" { geometry "sphere" { } material "ball" { surface "zev_diffuse" {
            "diffuse" 0.0 0.0 0.0 } } scale 0.5 0.5 0.5 translate 0.5 0.0 1.0 })";

    const auto after = [&](const std::string& wall, const std::string& detailed, float& mean) {
        TestSession session;
        EXPECT_TRUE(
            session.start({.settings = R"("fast_updates" off, "detailed_indirect_illumination" )" + detailed + ",",
                           .environment = R"("brightness" 0.0,)",
                           .contents = R"(object "wall" { )" + quad + R"( material "wall" { surface )" + wall +
                                       R"( } scale 8.0 8.0 1.0 })" + panel + ball}));
        const zevRT_float_frame converged = session.view_after(512);
        mean = middle_of(converged);
        const zevRT_float_frame few = session.view_after(8);
        return red_error_in_the_middle(few, converged);
    };
    for (const std::string wall : {R"("zev_diffuse" { "diffuse" 1.0 1.0 1.0 })",
                                   R"("zev_plastic" { "diffuse" 0.8 0.8 0.8, "specular" 0.2 0.2 0.2 })"}) {
        float alone = 0, shared = 0;
        const double error_alone = after(wall, "off", alone);
        const double error_shared = after(wall, "on", shared);
        EXPECT_GT(alone, 0.05) << wall;
        EXPECT_NEAR(shared / alone, 1, 0.01) << wall;
        EXPECT_LT(error_shared, 0.8 * error_alone) << wall;
    }
}
