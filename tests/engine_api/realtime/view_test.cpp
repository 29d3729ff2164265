/*
 * Drives a live view through its session and checks the frames that it offers: their pixels, the
 * samples they hold, when they come and when the view rests. The tests change settings or the
 * scene by commands, which the view takes up while it renders, then wait for a number of passes or
 * poll for a condition. Several compare pictures bit for bit, so a pixel's random numbers must not
 * depend on threads or interruptions. The tiling and the gamma table are checked directly, without
 * a view.
 */
#include "core/scene/platform/text.h"
#include "core/scene/platform/threads.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "engine_api/realtime/gamma_table.h"
#include "engine_api/realtime/pass.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <future>
#include <thread>

using testing::ElementsAre;

namespace {

using Kind = zevRT_settings_kind;

// The span borrows the frame's pixels, so the frame must outlive it; one returned within the
// comparing expression lives just long enough.
std::span<const float> values_of(const zevRT_float_frame& frame)
{
    return {frame.pixels.get(), frame.size()};
}

/// A wall before a floor, which shade each other, so that every pixel depends on its random numbers.
SceneText noisy_scene(const std::string& settings)
{
    // The caller's settings come first in one list, so a string passed in has to end with a comma.
    SceneText scene{.width = 101,
                    .height = 70,
                    .settings = settings + R"("detailed_indirect_illumination" on, "indirect_trace_level" 2,)"};
    scene.contents += R"(group "floor" { )" + SceneText::square("floor", 13, 0, "0.8 0.8 0.8") +
                      " scale 4.0 4.0 4.0 rotate -90.0 0.0 0.0 translate 0.0 -1.0 0.0 }";
    return scene;
}

/// Polls for a condition that the view is to bring about by itself.
bool eventually(const std::function<bool()>& condition)
{
    // Waits about a minute at most. The condition is asked once more after the loop, so it must
    // stay true once met: callers look for a frame with new_frame(false), which does not consume
    // it.
    for (int tries = 0; tries < 6000 && !condition(); ++tries)
        zev_sleep(10);
    return condition();
}

/// How the view refines after a restart: the samples of its pixels at each of its steps, and its picture once they
/// are `last`. `meanwhile` runs on this thread once the view has two samples; the picture then comes after it.
struct Refinement {
    std::vector<int> samples;
    zevRT_float_frame frame;
};

Refinement refine(TestSession& session, int last, const std::function<void()>& meanwhile = {})
{
    struct Steps {
        std::vector<int> samples;
        bool begun = false;
        std::promise<void> second_sample;
        std::promise<zevRT_float_frame> frame;
        std::atomic<bool> done = false;
    };
    // Shared with the callback, since the render thread may still be inside set_value or leaving
    // the callback when this function returns.
    const auto steps = std::make_shared<Steps>();
    steps->done = !meanwhile;
    std::future<void> second_sample = steps->second_sample.get_future();
    std::future<zevRT_float_frame> frame = steps->frame.get_future();
    {
        // Held over both calls so that the restart and the callback are taken up together;
        // otherwise a pass could come in between, and the skipped first call would be a real step.
        const std::lock_guard in_one_run(*session.api);
        session->restart_render();
        session->run_on_render_thread([&session, steps, last, first = true]() mutable {
            // The first call comes in the restart's own step, before any pass.
            if (std::exchange(first, false))
                return true;
            const int samples = session.get(ZEVRT_SETTINGS_NONE, Kind::FrameNumber).item.integer;
            steps->samples.push_back(samples);
            // A promise throws when it is set a second time, so the flag guards it: later steps,
            // too, have two samples or more.
            if (samples >= 2 && !std::exchange(steps->begun, true))
                steps->second_sample.set_value();
            // Goes on until the other thread's work is over and the count is reached. If `last` is
            // 30 and that work ends at 45 samples, the picture has at least 45, so a caller has to
            // read the count from `samples`. The frame is taken in the step that recorded the
            // count, so the two belong together.
            if (!steps->done || samples < last)
                return true;
            steps->frame.set_value(session->new_frame_buffer(false));
            return false;
        });
    }
    if (meanwhile) {
        second_sample.wait();
        meanwhile();
        steps->done = true;
    }
    Refinement result{.frame = frame.get()};
    result.samples = steps->samples;
    return result;
}

// Members are built in this order and destroyed in reverse, so the recorder outlives the session.
// `settings` keeps what a test writes to it, and the flags or the kind given to set_settings pick
// which part of it counts.
class View : public testing::Test {
protected:
    MessageRecorder messages;
    TestSession session;
    zevRT_settings settings;
};

} // namespace

TEST(Tiles, CoverTheAreaWithoutANarrowOne)
{
    // Of 70 columns, a second cut at 64 would leave 6, so the last tile takes them and spans 32 to
    // 70. Of 40 rows, the 8 left after 32 still make a row of tiles.
    EXPECT_THAT(zevRT_make_tiles({0, 70, 0, 40}, 32),
                ElementsAre(zevRT_rectangle{0, 32, 0, 32}, zevRT_rectangle{32, 70, 0, 32},
                            zevRT_rectangle{0, 32, 32, 40}, zevRT_rectangle{32, 70, 32, 40}));
}

TEST(GammaTable, ConvertsClampsAndTints)
{
    const auto bytes = [](const zevGamma_table& table, zevColor colour) {
        std::array<uint8_t, 3> rgb;
        table.to_bytes(colour, rgb.data());
        return rgb;
    };
    // Red goes 0.125 * 2 = 0.25, whose square root 0.5 gives 127.5, cut to 127. Green reaches 1
    // exactly, and infinity is held at 255.
    EXPECT_THAT(bytes(zevGamma_table(2, 2), {0.125f, 0.5f, INFINITY}), ElementsAre(127, 255, 255));
    // Converting NaN to an integer is undefined in C++, so it has to be caught before that; it
    // counts as 0 here, as negative values do.
    EXPECT_THAT(bytes(zevGamma_table(1, 2), {0, -1, NAN}), ElementsAre(0, 0, 0));
    EXPECT_THAT(bytes(zevGamma_table(1, 2, true), zevColor(1)), ElementsAre(239, 198, 145));
}

TEST_F(View, TheFirstInterleavedPassFillsThePictureAndSixteenMatchAFullOne)
{
    ASSERT_TRUE(session.start({.width = 65, .height = 34, .contents = ""}));
    EXPECT_THAT(values_of(session.view_after(1)), testing::Each(1.0f));

    TestSession interleaved, full;
    ASSERT_TRUE(interleaved.start(noisy_scene("")));
    ASSERT_TRUE(full.start(noisy_scene(R"("fast_updates" off,)")));
    // Sixteen interleaved passes give each pixel one sample, so 48 equal three full ones. The
    // match is exact, which needs the same random numbers for the same pixel and sample in both
    // modes.
    EXPECT_TRUE(std::ranges::equal(values_of(interleaved.view_after(3 * 16)), values_of(full.view_after(3))));
}

TEST_F(View, APassIsTheSameWithAnyNumberOfThreads)
{
    TestSession one(1), eight(8);
    ASSERT_TRUE(one.start(noisy_scene("")));
    ASSERT_TRUE(eight.start(noisy_scene("")));
    const zevRT_float_frame reference = one.view_after(37);
    EXPECT_TRUE(std::ranges::equal(values_of(reference), values_of(eight.view_after(37))));
    // Shows that one pass more does change the picture; without this the equalities would prove
    // little.
    EXPECT_FALSE(std::ranges::equal(values_of(reference), values_of(eight.view_after(38))));

    // The session began with eight threads; 3 is taken, while 0 and 9 leave the count as it was.
    for (const int count : {3, 0, 9}) {
        settings.item.integer = count;
        eight->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::ThreadCount);
    }
    EXPECT_TRUE(std::ranges::equal(values_of(reference), values_of(eight.view_after(37))));
    EXPECT_EQ(eight.get(ZEVRT_SETTINGS_BY_KIND, Kind::ThreadCount).item.integer, 3);
}

TEST_F(View, AFrameIsOfferedUntilConsumedAndOutlivesAResize)
{
    ASSERT_TRUE(session.start());
    session.view_after();
    session->set_paused(true, true);
    const zevRT_display_frame frame = session->new_frame(false);
    ASSERT_TRUE(frame);
    EXPECT_EQ(session->new_frame(true).pixels, frame.pixels);
    EXPECT_FALSE(session->new_frame(true));
    EXPECT_GT(session->frame_rate(), 0);

    session->set_resolution(200, 100);
    session->set_paused(false, false);
    ASSERT_TRUE(eventually([&] { return bool(session->new_frame(false)); }));
    EXPECT_EQ(session->new_frame(true).width, 200);
    session->cleanup();
    // The view has been resized and cleaned up by now, so the frame has to keep its pixels alive
    // by itself.
    EXPECT_THAT(std::span(frame.pixel(0, 0), 3), testing::Each(255));
}

// A view asked for the size it has keeps its picture, so the frame on offer stays on offer: a view at rest sends no
// other. One given a new size offers a frame of that size only.
TEST_F(View, AResizeToItsOwnSizeLeavesTheFrameOnOffer)
{
    ASSERT_TRUE(session.start());
    session.view_after();
    session->set_paused(true, true);
    const zevRT_float_frame offered = session->new_frame_buffer(false);
    ASSERT_TRUE(offered);
    const auto on_offer = [&] {
        session->wait_for_commands();
        session->wait_for_commands();
        return session->new_frame_buffer(false);
    };

    session->set_resolution(offered.width, offered.height);
    // `offered` keeps its buffer alive, so the address cannot have been reused and equal pointers
    // mean the same picture.
    EXPECT_EQ(on_offer().pixels, offered.pixels);

    session->set_resolution(offered.width + 10, offered.height);
    EXPECT_FALSE(on_offer());
    session->set_paused(false, false);
    ASSERT_TRUE(eventually([&] { return bool(session->new_frame_buffer(false)); }));
    EXPECT_EQ(session->new_frame_buffer(true).width, offered.width + 10);
}

TEST_F(View, ThePausedPictureFollowsTheDisplaySettings)
{
    ASSERT_TRUE(session.start());
    session.view_after();
    session->set_paused(true, true);
    // Takes the frame, so that the next call can only see one offered since. The range from pixel
    // 0 to pixel 1 holds one pixel's bytes; the result is empty when no byte frame is on offer.
    const auto corner = [&] {
        session->wait_for_commands();
        session->wait_for_commands();
        const zevRT_display_frame frame = session->new_frame(true);
        return frame ? std::vector<int>(frame.pixel(0, 0), frame.pixel(1, 0)) : std::vector<int>();
    };

    settings.tint = true;
    // The second round sets what is already set, and a frame must come all the same, as the first
    // one was taken.
    for (int twice = 0; twice < 2; ++twice) {
        session->set_settings(settings, ZEVRT_SETTINGS_TINT);
        EXPECT_THAT(corner(), ElementsAre(239, 198, 145));
    }
    settings.tint = false;
    settings.brightness = 0.5f;
    session->set_settings(settings, ZEVRT_SETTINGS_TINT | ZEVRT_SETTINGS_IMAGE_INTENSITY);
    EXPECT_THAT(corner(), ElementsAre(127, 127, 127));

    settings.float_display = true;
    session->set_settings(settings, ZEVRT_SETTINGS_FLOAT_DISPLAY);
    EXPECT_THAT(corner(), testing::IsEmpty());
    EXPECT_TRUE(session->new_frame_buffer(true));
}

TEST_F(View, RowsRunUpwardAndAlphaIsCoverage)
{
    ASSERT_TRUE(session.start(
        {.contents = "group \"up\" { " + SceneText::square("high", 11, 0, "0 0 0") + " translate 0.0 2.0 0.0 }"}));
    settings.alpha_channel = true;
    session->set_settings(settings, ZEVRT_SETTINGS_ALPHA_CHANNEL);
    const zevRT_float_frame frame = session.view_after();
    ASSERT_EQ(frame.channels, 4);
    // The square was moved up and appears at row 37, not at row 11, so rows count from the bottom.
    // The sky is white but has alpha 0, as nothing covers it.
    EXPECT_THAT(std::span(frame.pixel(32, 37), 4), ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(std::span(frame.pixel(32, 11), 4), ElementsAre(1, 1, 1, 0));
}

TEST_F(View, StereoShowsTheSceneFromTwoEyes)
{
    ASSERT_TRUE(session.start({.contents = SceneText::square("black", 11, 0, "0 0 0")}));

    // The eyes are as many scene units apart as this factor says, at a field of view of 90 degrees.
    settings.item.real = 4;
    session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::EyeDistance);
    settings.stereo = true;
    session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::Stereo);
    const zevRT_float_frame frame = session.view_after();
    ASSERT_EQ(frame.eyes, 2);
    // The first eye stands to the left, so for it the square lies right of the middle, at column
    // 45 and not at 19; for the second it is the other way round.
    EXPECT_EQ(colour_at(frame, 45, 24, 0), zevColor(0));
    EXPECT_EQ(colour_at(frame, 19, 24, 0), zevColor(1));
    EXPECT_EQ(colour_at(frame, 45, 24, 1), zevColor(1));
    EXPECT_EQ(colour_at(frame, 19, 24, 1), zevColor(0));
}

TEST_F(View, OnlyTheRegionIsRendered)
{
    ASSERT_TRUE(session.start({.contents = ""}));
    // Gives the pixels outside the region their value of 1, which they must keep when the sky
    // inside it changes to 2.
    session.view_after();
    settings.first_column = 5;
    settings.end_column = 1000;
    settings.first_row = 3;
    settings.end_row = 10;
    session->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, Kind::Region);
    settings.environment_brightness = 4;
    session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS);

    const zevRT_float_frame frame = session.view_after(1);
    for (int row = 0; row < frame.height; ++row) {
        for (int x = 0; x < frame.width; ++x)
            ASSERT_EQ(*frame.pixel(x, row), x >= 5 && row >= 3 && row < 10 ? 2 : 1) << x << " " << row;
    }
}

// A picture that further passes would not change rests at once, in either mode, and the view then costs no processor
// time; one that still changes goes on.
TEST_F(View, APictureThatPassesNoLongerChangeComesToRestAndUsesNoProcessorUntilTheNextCommand)
{
    const auto processor_seconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) + 1e-9 * double(time.tv_nsec);
    };
    for (const char* settings : {"", R"("fast_updates" off,)"}) {
        TestSession empty;
        // At 1.6 million pixels, a view that kept rendering would soon use up the 0.1 s of
        // processor time allowed over the two seconds below.
        ASSERT_TRUE(empty.start({.width = 1600, .height = 1000, .settings = settings, .contents = ""}));
        ASSERT_TRUE(eventually([&] { return bool(empty->new_frame(false)); }));
        zev_sleep(500);
        const double before = processor_seconds();
        zev_sleep(2000);
        EXPECT_LT(processor_seconds() - before, 0.1) << settings;
        EXPECT_TRUE(empty->is_paused()) << settings;
        EXPECT_LE(empty.get(ZEVRT_SETTINGS_NONE, Kind::FrameNumber).item.integer, 2) << settings;
        EXPECT_TRUE(empty.view_after(1));
    }

    ASSERT_TRUE(session.start(noisy_scene(R"("fast_updates" off,)")));
    ASSERT_TRUE(eventually([&] { return session.get(ZEVRT_SETTINGS_NONE, Kind::FrameNumber).item.integer > 20; }));
    EXPECT_FALSE(session->is_paused());
}

TEST_F(View, AnIdleViewComesToRestAndCanBeResumed)
{
    session.paths.pauseAfterSeconds = 1;
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(eventually([&] { return session->is_paused(); }));
    // Set back before the resume, so that the one-second pause cannot return while the poll waits
    // to see the view running.
    session.paths.pauseAfterSeconds = 0;
    session->set_paused(false, false);
    EXPECT_TRUE(eventually([&] { return !session->is_paused(); }));
}

TEST_F(View, AStreamOfEditsDoesNotStarveTheView)
{
    SceneText scene = noisy_scene(R"("fast_updates" off,)");
    scene.width = scene.height = 300;
    ASSERT_TRUE(session.start(scene));
    LumCameraRecord camera;
    session->get_camera({}, camera);

    // Declared last, so that on leaving the test, also by a failed ASSERT, it is stopped and
    // joined before `camera` goes away.
    const std::jthread drag([&](std::stop_token stop) {
        for (; !stop.stop_requested(); zev_sleep(1))
            session->set_camera(camera);
    });
    for (int frames = 0; frames < 3; ++frames) {
        // Drops a frame already on offer, so that the wait needs a new one, finished amid the
        // edits.
        session->new_frame(true);
        ASSERT_TRUE(eventually([&] { return bool(session->new_frame(false)); }));
    }
}

TEST_F(View, SpheresRenderedMeanwhileCostTheViewNoSamplesButAnEditStartsItAgain)
{
    const SceneText scene = noisy_scene(R"("fast_updates" off,)");
    TestSession reference;
    ASSERT_TRUE(session.start(scene));
    ASSERT_TRUE(reference.start(scene));
    zevMaterial* const material = zev_material_get(*session->scene(), session.material_id("left"));
    ASSERT_TRUE(material);
    const auto spheres = [&](const std::function<void()>& edit) {
        // Each run comes at another point of a pass, which the park cuts there.
        for (int run = 0; run < 4; ++run) {
            zev_sleep(run);
            session->begin_material_preview(zevRT_preview_quality::Fast);
            std::vector<uint8_t> rgba(size_t(4) * 24 * 24);
            session->render_material_preview(material, 24, 24, rgba.data());
            if (run == 2 && edit)
                edit();
            session->end_material_preview();
        }
    };

    const Refinement interrupted = refine(session, 30, [&] { spheres({}); });
    EXPECT_TRUE(std::ranges::is_sorted(interrupted.samples)) << testing::PrintToString(interrupted.samples);
    // Every pass is whole and follows the one before it in the pixels' sample sequences.
    const int samples = interrupted.samples.back();
    // The reference runs undisturbed to the very count at which the other ended, which may be
    // above 30.
    EXPECT_TRUE(std::ranges::equal(values_of(interrupted.frame), values_of(refine(reference, samples).frame)));

    const Refinement edited = refine(session, 30, [&] { spheres([&] { session->hide_object(12); }); });
    // The edit comes once the view has two samples or more, so starting again shows as a fall in
    // the list.
    EXPECT_FALSE(std::ranges::is_sorted(edited.samples));
}

// Asking every part in turn would make a pass cost the rays times the parts.
TEST_F(View, APassOverManyPartsAsksAFewObjectsARay)
{
    constexpr int columns = 50, rows = 40;
    SceneText scene{.width = 80, .height = 60, .contents = ""};
    for (int part = 0; part < columns * rows; ++part) {
        if (part % 20 == 0)
            scene.contents += zev_format("group \"Group %d\" {\n", part / 20);
        // Integer steps on a grid around the middle: part 1234 is in column 34 and row 24, so x =
        // 0.2 * 9 = 1.8 and y = 0.2 * 4 = 0.8. Squares are 0.15 wide, which leaves gaps of 0.05.
        const double x = 0.2 * (part % columns - columns / 2), y = 0.2 * (part / columns - rows / 2);
        scene.contents += zev_format(R"(object "Part %d" { id %d geometry "triangles" {
  "vertices" [%g %g 0, %g %g 0, %g %g 0, %g %g 0], "triangles" [0, 1, 2, 0, 2, 3] }
  material "Grey" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } }
)",
                                     part, 100 + part, x, y, x, y + 0.15, x + 0.15, y + 0.15, x + 0.15, y);
        if (part % 20 == 19)
            scene.contents += "}\n";
    }
    ASSERT_TRUE(session.start(scene));
    session.view_after(32);
    session->stop();

    const zevScene_status& status = session->scene()->status;
    // The 32 interleaved passes give each of the 4800 pixels two samples, so a count above 9600
    // means that rays beyond the camera's were traced too, and the ratio below covers both.
    EXPECT_GT(status.rays, uint64_t(2 * 80 * 60));
    EXPECT_LE(double(status.object_queries) / double(status.rays), 2.0);
}

TEST_F(View, ShowsTheSkyThroughAsManySurfacesOfGlassAsItsRayBouncesCount)
{
    // A box of glass ahead of the camera for each two surfaces: the sky shows through when the ray behind the last one
    // is of no deeper level than the ray bounces allow. Behind the camera a black wall keeps the sky out of what the
    // glass reflects.
    const auto boxes = [](int count) {
        std::string contents = R"(object "Wall" { geometry "triangles" {
            "vertices" [ -9.0 -9.0 6.0, -9.0 9.0 6.0, 9.0 9.0 6.0, 9.0 -9.0 6.0 ], "triangles" [ 0, 2, 1, 0, 3, 2 ] }
            material "Wall" { surface "zev_diffuse" { "diffuse" 0 0 0 } } })";
        for (int i = 0; i < count; ++i) {
            contents += zev_format(R"(object "Box %d" { geometry "triangles" {
                "vertices" [ -1.5 -1.5 -0.1, 1.5 -1.5 -0.1, 1.5 1.5 -0.1, -1.5 1.5 -0.1,
                             -1.5 -1.5 0.1, 1.5 -1.5 0.1, 1.5 1.5 0.1, -1.5 1.5 0.1 ],
                "triangles" [ 4, 7, 6, 4, 6, 5, 0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1,
                              3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2 ] }
                material "Glass %d" { surface "zev_glass" {} } translate 0.0 0.0 %d.0 })",
                                   i, i, 2 - i);
        }
        return contents;
    };
    for (const int bounces : {1, 2, 12}) {
        // The most boxes that still let the sky through, and one more: 0 and 1 at 1 bounce, 1 and
        // 2 at 2, 6 and 7 at 12.
        for (const int count : {bounces / 2, bounces / 2 + 1}) {
            TestSession view;
            const std::string settings = zev_format(R"("realtime_trace_level" %d,)", bounces);
            ASSERT_TRUE(view.start({.settings = settings, .contents = boxes(count)}));
            const float seen = colour_at(view.view_after(), 32, 24).g;
            if (2 * count <= bounces)
                EXPECT_GT(seen, 0.5f) << count << " boxes at " << bounces << " ray bounces";
            else
                EXPECT_LT(seen, 0.02f) << count << " boxes at " << bounces << " ray bounces";
        }
    }
}
