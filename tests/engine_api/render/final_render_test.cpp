/*
 * Renders stills, animations and jobs for later through `render_image`, then reads the written
 * pictures back from the session's folder and checks pixels, whole images or file names. The
 * fixture starts one scene, with a red square on the left and a green one on the right, and holds
 * a job that the tests change before rendering. Some tests take a view frame afterwards, since a
 * final render must leave the interactive view as it was.
 */
#include "support/message_recorder.h"
#include "support/picture_file.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <span>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// In a picture of 80 by 60 pixels, the middles of the squares.
constexpr int left_x = 24, right_x = 56, middle_y = 30;

class FinalRender : public testing::Test {
protected:
    void SetUp() override
    {
        SceneText scene;
        // The first list pairs a square's number with a layer: 11, the left one, goes to layer 0
        // and 12, the right one, to layer 2. The second names the layers by index, so layer 1 has
        // a name but no object.
        scene.settings = R"("render_layers" [ 11, 0, 12, 2 ], "render_layer_names" [ "", "unused", "a/b" ],)";
        ASSERT_TRUE(session.start(scene));
        job.render_folder = session.folder.path();
        job.render_filename = "car.jpg";
        job.render_width = 80;
        job.render_height = 60;
        job.no_wait = true;
    }

    void ask_for_passes()
    {
        job.render_depth = job.render_normals = job.render_clown = job.render_render_layers = true;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(session.folder / name); }
    PictureFile picture(const char* name) const { return PictureFile(session.folder / name); }

    MessageRecorder messages;
    TestSession session;
    zevRT_output_settings job;
};

} // namespace

TEST_F(FinalRender, WritesEveryPassWithBothRenderers)
{
    ask_for_passes();
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        job.use_realtime_renderer = progressive;
        job.max_frames = 16;
        ASSERT_TRUE(session->render_image(job));

        const PictureFile image = picture("car.jpg");
        ASSERT_EQ(std::pair(image.width, image.height), std::pair(80, 60));
        EXPECT_NEAR(image.value(left_x, middle_y, 0), 1, 0.1);
        EXPECT_NEAR(image.value(left_x, middle_y, 1), 0, 0.1);
        // Depth is measured along the ray, not along the view axis: the eye is 5 units in front of
        // the squares and this one lies 2 to the side, so sqrt(25 + 4) = 5.385 is expected.
        EXPECT_NEAR(picture("car_depth.exr").value(left_x, middle_y), std::hypot(5, 2), 0.05);
        EXPECT_NEAR(picture("car_normals.exr").value(left_x, middle_y, 2), 1, 1e-3);

        const PictureFile clown = picture("car_clown.png");
        EXPECT_EQ(clown.value(left_x, middle_y), clown.value(left_x + 3, middle_y + 3));
        EXPECT_NE(clown.value(left_x, middle_y), clown.value(right_x, middle_y));

        // A layer with an empty name is called by its index, and the slash in `a/b` becomes an
        // underscore, so that it does not name a subfolder.
        const PictureFile first = picture("car_layer0.png"), third = picture("car_a_b.png");
        EXPECT_EQ(std::pair(first.value(left_x, middle_y, 3), first.value(right_x, middle_y, 3)), std::pair(1.f, 0.f));
        EXPECT_NEAR(third.value(right_x, middle_y, 1), 1, 0.1);
        // Layer 1 holds no object, so its name alone must not produce a file.
        EXPECT_FALSE(exists("car_unused.png"));
    }
}

TEST_F(FinalRender, AnAnimationGivesEveryFrameAndTheViewResumes)
{
    const zevRT_float_frame before = session.view_after();
    job.animation_rendering = true;
    // Here `%d` becomes the frame number, while `%s` stays in the file name as it is: the first
    // file is `%s.0.jpg`.
    job.animation_filenames = "%s.%d.jpg";
    job.render_samples = 1;
    ASSERT_TRUE(session->render_image(job));
    for (int frame = 0; frame <= 11; ++frame)
        EXPECT_EQ(exists("%s." + std::to_string(frame) + ".jpg"), frame <= 10) << frame;

    const zevRT_float_frame after = session.view_after();
    ASSERT_EQ(std::pair(after.width, after.height), std::pair(64, 48));
    // Bit for bit the same, so neither the animation's last frame nor the job's sample count may
    // linger in the view. `std::equal` reads `after.size()` values from both buffers, so both
    // frames need that size.
    EXPECT_TRUE(std::equal(after.pixels.get(), after.pixels.get() + after.size(), before.pixels.get()));
}

TEST_F(FinalRender, KeepsToATimeLimitAlsoInTiles)
{
    job.use_realtime_renderer = true;
    job.max_render_time = 0.5f;
    job.render_output_type = zevRT_OUTPUT_PNG;
    job.render_filename = "timed.png";
    job.render_height = 16;
    for (const int width : {80, 10001}) {
        job.render_width = width;
        const Clock::time_point start = Clock::now();
        ASSERT_TRUE(session->render_image(job));
        // The lower bound catches a render that stops before its time is used up; the upper one is
        // loose, to leave room for setting up and writing.
        EXPECT_GE(Clock::now() - start, 500ms);
        EXPECT_LT(Clock::now() - start, 30s);

        const PictureFile image = picture("timed.png");
        EXPECT_NEAR(image.value(0, 0), 1, 0.01);
        EXPECT_NEAR(image.value(width - 1, 15), 1, 0.01);
    }
}

TEST_F(FinalRender, AProgressiveRenderGivesEveryPixelItsPassesAndTheSameBitsWithOneThreadAndWithEight)
{
    // Rounds of many passes, long enough with one thread that the progress is reported while the round goes on.
    job.use_realtime_renderer = true;
    job.max_frames = 150;
    job.render_width = 160;
    job.render_height = 120;
    job.render_output_type = zevRT_OUTPUT_EXR;
    for (const int threads : {1, 8}) {
        job.render_threads = threads;
        job.render_filename = "threads" + std::to_string(threads) + ".exr";
        ASSERT_TRUE(session->render_image(job));
    }
    const PictureFile one = picture("threads1.exr"), eight = picture("threads8.exr");
    ASSERT_EQ(std::pair(one.width, one.height), std::pair(160, 120));
    // Compared without a tolerance: a sum of floats depends on the order of its terms, so the
    // order in which threads finish must not reach the result.
    EXPECT_EQ(one.values, eight.values);

    // A patch that no round rendered would stay black.
    const size_t channels = one.channels.size();
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            // Rows follow one another, with a pixel's channels side by side: with 4 channels,
            // pixel (3, 2) starts at (2 * 160 + 3) * 4 = 1292. The three colours are summed
            // because a red or green pixel is bright in one alone.
            const auto pixel = std::span(one.values).subspan((size_t(y) * one.width + x) * channels, 3);
            ASSERT_GT(pixel[0] + pixel[1] + pixel[2], 0.5f) << x << ", " << y;
        }
    // This picture is twice as wide and high as the fixture's, so the left square's middle moves
    // from (24, 30) to (48, 60).
    EXPECT_NEAR(one.value(2 * left_x, 2 * middle_y, 0), 1, 0.1);
}

TEST_F(FinalRender, AFileThatCannotBeWrittenIsAFailure)
{
    job.render_folder = session.folder / "missing";
    EXPECT_FALSE(session->render_image(job));
    EXPECT_EQ(session.view_after().width, 64);
}

TEST_F(FinalRender, RefusesSizesThatCannotBeRenderedAndTheViewGoesOn)
{
    // A job for later is raised to the smallest size, so only a direct one can be too small.
    const struct {
        // The product can be too large, as 200000 x 200000 is 40,000,000,000 pixels, more than 32
        // bits can count, or one side alone, as in 500001 x 1. Zero and negative sides are refused
        // too.
        int width, height;
        bool direct;
    } sizes[] = {{200000, 200000, false}, {200000, 200000, true}, {500001, 1, false},
                 {INT32_MAX, 1, true},    {0, 60, true},          {80, -3, true}};
    for (const auto& [width, height, direct] : sizes) {
        SCOPED_TRACE(width);
        // Errors of earlier sizes would otherwise pile up, and the match below, which allows
        // exactly one, would fail from the second case on.
        messages.clear();
        job.render_width = width;
        job.render_height = height;
        job.direct_render = direct;
        EXPECT_FALSE(session->render_image(job));
        EXPECT_THAT(messages.errors(), testing::ElementsAre(testing::HasSubstr("Cannot render an image of " +
                                                                               std::to_string(width) + " x")));
        EXPECT_FALSE(exists("car.jpg"));
    }
    EXPECT_EQ(session.view_after().width, 64);
}

TEST_F(FinalRender, TheBackgroundProcessGivesTheSameImageAndRemovesItsScene)
{
    ask_for_passes();
    job.render_output_type = zevRT_OUTPUT_EXR;
    job.render_filename = "here.exr";
    ASSERT_TRUE(session->render_image(job));

    session.paths.applicationFolder = LUMETRA_BIN_DIR;
    session.paths.executableName = "lumetra4";
    // With neither variable set, a process that inherits this environment finds no display and has
    // to render without a window.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    job.render_filename = "there.exr";
    job.render_in_background = true;
    // Waiting for the commands covers the hand-over, not the render itself, so success here does
    // not yet mean that the picture is there.
    ASSERT_TRUE(session->render_image(job) && session->wait_for_commands());
    ASSERT_FALSE(session->last_write_failed());
    // The background process removes its scene file at the end, so the pictures are read once that
    // file is gone. It is looked for every 20 ms, and after 60 seconds the test fails instead of
    // hanging.
    for (const auto deadline = Clock::now() + 60s; exists("there.exr.job.zsn"); std::this_thread::sleep_for(20ms))
        ASSERT_LT(Clock::now(), deadline);

    EXPECT_THAT(picture("there.exr").values, testing::Pointwise(testing::FloatNear(0.02f), picture("here.exr").values));
    EXPECT_EQ(picture("there_clown.png").values, picture("here_clown.png").values);
    EXPECT_TRUE(exists("there_a_b.png"));
}

TEST_F(FinalRender, AHandOverThatFailsSaysSo)
{
    // True when the job was accepted and nothing failed to be written. The write is judged after
    // the wait, as its outcome is not settled before the commands have run.
    const auto handed_over = [&] {
        return session->render_image(job) && session->wait_for_commands() && !session->last_write_failed();
    };
    session.paths.executableName = "no such program";
    job.render_in_background = true;
    EXPECT_FALSE(handed_over());
    EXPECT_TRUE(messages.saw("Failed starting new Lumetra process"));

    job.render_in_background = false;
    job.add_to_queue = true;
    job.job_filename = session.folder / "queued.zsn";
    EXPECT_TRUE(handed_over());
    EXPECT_EQ(read_file(session.folder / "q.ext"), "name: " + job.job_filename + "\n");
    EXPECT_THAT(read_file(job.job_filename), testing::EndsWith("// End Lumetra\n"));

    // Nothing else changes after the hand-over that worked, so this folder alone makes the next
    // one fail.
    session.paths.zsnFilesFolder = session.folder / "missing";
    EXPECT_FALSE(handed_over());
}

TEST_F(FinalRender, AJobRendersTheFramesOfAnAnimationInBatchMode)
{
    job.animation_rendering = job.render_depth = job.add_to_queue = true;
    job.animation_first_frame = 2;
    job.animation_last_frame = 3;
    job.job_filename = session.folder / "queued.zsn";
    ASSERT_TRUE(session->render_image(job) && session->wait_for_commands());

    // The second session gets nothing but the text of the job file, so the folder, the frame range
    // and the passes must all be stored in it.
    TestSession batch(2, true);
    ASSERT_TRUE(batch.open(read_file(job.job_filename)) && batch->start());
    EXPECT_FALSE(exists("frame.1.jpg") || exists("frame.4.jpg"));
    EXPECT_TRUE(exists("frame.2.jpg") && exists("frame.2_depth.exr"));
    EXPECT_NEAR(picture("frame.3.jpg").value(right_x, middle_y, 0), 0, 0.1);
}

TEST(FinalRenderPasses, TheNormalPassShowsTheSideThatTheCameraSeesAtUnitLength)
{
    // The right square's corners run the other way round, so its stored normal points away from the camera.
    std::string reversed = SceneText::square("right", 12, 2, "0 1 0");
    const std::string corners = "0, 1, 2, 0, 2, 3";
    // Swapping the last two corners of each triangle reverses its winding without moving it. The
    // text must occur in the square's description, as `replace` throws when `find` returns `npos`.
    reversed.replace(reversed.find(corners), corners.size(), "0, 2, 1, 0, 3, 2");
    SceneText scene;
    scene.contents = SceneText::square("left", 11, -2, "1 0 0") + reversed;
    TestSession session;
    ASSERT_TRUE(session.start(scene));

    zevRT_output_settings job;
    job.render_folder = session.folder.path();
    job.render_filename = "car.png";
    job.render_width = 80;
    job.render_height = 60;
    job.no_wait = job.render_normals = true;
    ASSERT_TRUE(session->render_image(job));

    const PictureFile normals(session.folder / "car_normals.exr");
    for (const int x : {left_x, right_x}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(normals.value(x, middle_y, 0), 0, 1e-3);
        EXPECT_NEAR(normals.value(x, middle_y, 1), 0, 1e-3);
        EXPECT_NEAR(normals.value(x, middle_y, 2), 1, 1e-3);
    }
}

namespace {

/// Where a mark of one colour lies in a picture, as the mean of its pixels; none when no pixel has its colour.
struct Mark {
    // Sums while `find_mark` runs and means afterwards. Both stay 0 when nothing matched, so
    // `pixels` has to be checked before they are used.
    double x = 0, y = 0;
    int pixels = 0;
};

// The channel must be 0 or 1, since `1 - channel` picks the other of the two; 2 would index before
// the array.
template <class Colour>
Mark find_mark(int width, int height, Colour colour_at, int channel)
{
    Mark mark;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<float, 3> colour = colour_at(x, y);
            // A white background is bright in all three channels, so the two upper limits keep it
            // out, along with edge pixels that hold much of it.
            if (colour[channel] > 0.5f && colour[1 - channel] < 0.3f && colour[2] < 0.3f) {
                // Adding a half counts to the pixel's middle, so columns 3 and 4 give (3.5 + 4.5)
                // / 2 = 4. Without it, positions would not scale correctly between pictures of
                // different sizes.
                mark.x += x + 0.5;
                mark.y += y + 0.5;
                ++mark.pixels;
            }
        }
    if (mark.pixels > 0) {
        mark.x /= mark.pixels;
        mark.y /= mark.pixels;
    }
    return mark;
}

} // namespace

TEST(FinalRenderFraming, AStillOfAnotherShapeThanTheViewHoldsAllThatTheViewShowsWhereTheViewShowsIt)
{
    // A red and a green mark just inside the two edges of the view that lie furthest apart for its shape.
    const struct {
        // The view is 10 units wide at z = 0, so one of 40 x 60 is 15 high and a mark at 6.3 lies
        // inside its edge at 7.5. In the other two, 4.3 lies inside the side edge at 5.
        int view_width, view_height, width, height;
        double mark_x, mark_y;
    } shapes[] = {
        {40, 60, 96, 54, 0, 6.3}, // a tall view, a wide still: the marks at the top and the bottom
        {96, 54, 40, 60, 4.3, 0}, // a wide view, a tall still: at the left and the right
        {64, 48, 80, 60, 4.3, 0}, // the view's shape
    };
    for (const auto& [view_width, view_height, width, height, mark_x, mark_y] : shapes) {
        SCOPED_TRACE(std::to_string(view_width) + " x " + std::to_string(view_height) + " in " + std::to_string(width) +
                     " x " + std::to_string(height));
        SceneText scene;
        scene.width = view_width;
        scene.height = view_height;
        // The marks lie opposite each other across the middle: a shifted picture moves both the
        // same way, while a wrong scale moves them apart or together.
        scene.contents = SceneText::square("first", 11, -mark_x, "1 0 0", mark_y) +
                         SceneText::square("second", 12, mark_x, "0 1 0", -mark_y);
        TestSession session;
        ASSERT_TRUE(session.start(scene));

        const zevRT_float_frame view = session.view_after();
        ASSERT_EQ(std::pair(view.width, view.height), std::pair(view_width, view_height));
        const auto in_view = [&](int x, int y) {
            const zevColor colour = colour_at(view, x, y);
            return std::array{colour.r, colour.g, colour.b};
        };

        zevRT_output_settings job;
        job.render_folder = session.folder.path();
        job.render_filename = "framed.png";
        job.render_output_type = zevRT_OUTPUT_PNG;
        job.render_width = width;
        job.render_height = height;
        job.no_wait = true;
        ASSERT_TRUE(session->render_image(job));

        // A job for later knows nothing of the view it was made in.
        job.render_filename = "queued.png";
        job.add_to_queue = true;
        job.job_filename = session.folder / "queued.zsn";
        ASSERT_TRUE(session->render_image(job) && session->wait_for_commands());
        TestSession batch(2, true);
        ASSERT_TRUE(batch.open(read_file(job.job_filename)) && batch->start());

        for (const char* name : {"framed.png", "queued.png"}) {
            SCOPED_TRACE(name);
            const PictureFile still(session.folder / name);
            ASSERT_EQ(std::pair(still.width, still.height), std::pair(width, height));
            const auto in_still = [&](int x, int y) {
                return std::array{still.value(x, y, 0), still.value(x, y, 1), still.value(x, y, 2)};
            };

            // The view's frame lies in the middle of the still, as large as the still's shape lets it be.
            const double scale = std::min(double(width) / view_width, double(height) / view_height);
            for (const int channel : {0, 1}) {
                SCOPED_TRACE(channel == 0 ? "red" : "green");
                const Mark seen = find_mark(view_width, view_height, in_view, channel);
                const Mark rendered = find_mark(width, height, in_still, channel);
                ASSERT_GT(seen.pixels, 20);
                ASSERT_GT(rendered.pixels, 10);
                // For a 40 x 60 view in a 96 x 54 still, the scale is min(2.4, 0.9) = 0.9. The red
                // mark, 6.3 units up at 4 pixels a unit, is seen at y = 30 - 25.2 = 4.8 and
                // expected at 27 + (4.8 - 30) * 0.9 = 4.32.
                EXPECT_NEAR(rendered.x, width / 2.0 + (seen.x - view_width / 2.0) * scale, 0.75);
                EXPECT_NEAR(rendered.y, height / 2.0 + (seen.y - view_height / 2.0) * scale, 0.75);
            }
        }
    }
}
