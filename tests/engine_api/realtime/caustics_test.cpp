/*
 * Renders a lamp beside a mirror and checks the light that photons bring by way of the mirror. One
 * test polls the live view until that light comes near the true amount; the other switches the
 * feature off and on, renders to image files and returns to the view.
 */
#include "support/caustic_scene.h"
#include "support/test_session.h"
#include "support/time_scale.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

SceneText caustic_scene()
{
    return {.width = 200,
            .height = 200,
            .settings = R"("render_focused_caustics" on, "fast_updates" off,)",
            .environment = R"("brightness" 0,)",
            .contents = lamp_beside_mirror};
}

/// The caustic in the middle of the view, as a share of the true one.
float caustic_share(const zevRT_float_frame& frame)
{
    // The block is 6 x 6 pixels, columns and rows 97 to 102. Its mean times pi, less the lamp's
    // direct light, gives 0 with no caustic and 1 with a whole one.
    float sum = 0;
    for (int y = 97; y < 103; ++y)
        for (int x = 97; x < 103; ++x)
            sum += colour_at(frame, x, y).r;
    return (sum / 36 * zevPI - light_of_lamp) / light_of_mirror_image;
}

TEST(FocusedCaustics, ViewGainsTheLightOfTheMirrorImage)
{
    TestSession session(4);
    ASSERT_TRUE(session.start(caustic_scene()));

    // The photons come from a thread of their own, some time after the first passes.
    float share = 0;
    // Ends at the first share in range; otherwise it gives up after 600 waits of 0.1 s, a minute
    // times the scale, and the checks below report the last share.
    for (int attempt = 0; attempt < 600 * time_scale && !(share > 0.88f && share < 1.05f); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (const zevRT_float_frame frame = session->new_frame_buffer(true))
            share = caustic_share(frame);
    }
    EXPECT_GT(share, 0.88f);
    EXPECT_LT(share, 1.05f);
}

TEST(FocusedCaustics, SurviveEditsSwitchingAndFinalRenders)
{
    TestSession session(4);
    ASSERT_TRUE(session.start(caustic_scene()));
    for (int round = 0; round < 8; ++round) {
        zevRT_settings settings;
        // Off in even rounds and on in odd ones, so the last of the eight leaves it on.
        settings.item.flag = round % 2;
        session->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics);
        session->restart_render();
        session.view_after(2);
    }

    zevRT_output_settings output;
    output.render_folder = session.folder.path();
    output.render_filename = "caustic.jpg";
    output.render_width = output.render_height = 32;
    output.render_caustics_quality = 0.1f;
    output.max_frames = 3;
    for (const bool progressive : {false, true}) {
        output.use_realtime_renderer = progressive;
        EXPECT_TRUE(session->render_image(output));
    }
    session.view_after(2);
}

} // namespace
