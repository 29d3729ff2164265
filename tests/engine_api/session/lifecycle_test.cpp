/*
 * Takes sessions through their whole life: creation, loading, rendering, stopping, cleaning up and
 * starting again. Covers calls made outside a session, broken files, settings taken from a scene,
 * final renders and use from several threads. A session may be open without a view, and then
 * whoever waits applies the queued commands; with a view running, its renderer shares the lock
 * with the callers. Tests with threads rely on the order in which their locals are destroyed to
 * join them in time.
 */
#include "core/scene/scene.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <thread>

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Lifecycle, ASessionRunsWithoutComplaintAndCanBeginAgain)
{
    MessageRecorder messages;
    TestSession session;
    // Drops what was reported while the session was set up, so that only the run itself is judged.
    messages.clear();
    ASSERT_TRUE(session.start());
    EXPECT_EQ(colour_at(session.view_after(), 0, 0), zevColor(1));
    session->stop();
    EXPECT_THAT(messages.problems(), IsEmpty());

    session->cleanup();
    // The same object must accept a new init after cleanup, and then start at another size.
    ASSERT_EQ(session->init({.home_directory = LUMETRA_BIN_DIR}, &session.paths), zevRT_OK);
    ASSERT_TRUE(session.start({.width = 40, .height = 32}));
    EXPECT_EQ(session.view_after(1).width, 40);
}

TEST(Lifecycle, OperationsOutsideASessionWarnAndFail)
{
    const MessageRecorder messages;
    // Created but not initialised, so there is no session behind the calls.
    const std::unique_ptr<zevRT_api> api = zevRT_api_create();
    zevRT_settings settings;
    LumCameraRecord camera;
    zevRT_pick pick;
    EXPECT_FALSE(api->get_settings(settings, ZEVRT_SETTINGS_ALPHA_CHANNEL));
    EXPECT_FALSE(api->get_camera({}, camera));
    EXPECT_FALSE(api->pick(0, 0, pick));
    EXPECT_FALSE(api->render_image({}));
    EXPECT_EQ(api->duplicate_material(1, 0), -1);
    // Each of the five calls above must warn exactly once.
    EXPECT_THAT(messages.problems(), testing::AllOf(testing::SizeIs(5), Each(HasSubstr("API not initialized"))));

    // These two fail as well, but are made after the warnings have been counted.
    EXPECT_FALSE(api->wait_for_commands());
    EXPECT_FALSE(api->new_frame(true));
    api->stop();
    EXPECT_THAT(messages.errors(), Contains(HasSubstr("not started yet")));
}

TEST(Lifecycle, LoadingTellsWhatIsWrongWithAFile)
{
    const MessageRecorder messages;
    TestSession session;
    EXPECT_EQ(session->load_scene(session.folder / "absent.zsn"), zevRT_CANNOT_OPEN);
    // A header line alone is enough to be refused as too new, while an unreadable body gives a
    // parse failure.
    EXPECT_EQ(session->load_scene(session.folder.write("new.zsn", "//---orvane:vor:7---\n")), zevRT_FILE_TOO_NEW);
    EXPECT_EQ(session->load_scene(session.folder.write("bad.zsn", "group \"a\" { } } } 17")), zevRT_PARSE_FAILED);
}

TEST(Lifecycle, SetUpTakesOverTheScenesSettings)
{
    const MessageRecorder messages;
    TestSession session(2, true);
    ASSERT_TRUE(session.open(SceneText{.settings = R"("render_samples" 2, "render_anti_aliasing_level" 0.5, "fps" 30.0,
        "environment_height" 1.5, "render_depth" on, "hidden" [ "left" ], "material_mapping" [ "steel", "right" ],)"}));

    zevRT_output_settings output;
    ASSERT_TRUE(session->get_output_settings(output));
    // Not each value comes back as written: 2 samples are read as 4, and a level of 0.5 as 1.
    EXPECT_EQ(output.render_samples, 4);
    EXPECT_EQ(output.render_anti_aliasing_level, 1);
    EXPECT_EQ(output.render_width, 64);
    EXPECT_EQ(output.fps, 30);
    EXPECT_TRUE(output.render_depth);
    EXPECT_EQ(session.get(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT).environment_height, 0);
    EXPECT_FALSE(session.get(ZEVRT_SETTINGS_FLATTEN_GROUND).flatten_ground);

    std::vector<std::string> sources, destinations;
    session->get_material_mapping(sources, destinations);
    // The list in the file holds pairs, so "steel" is the source and "right" its destination.
    EXPECT_THAT(sources, testing::ElementsAre("steel"));

    zevRT_pick pick;
    session->cleanup();
    // After cleanup there is nothing left to pick, and the call must fail rather than reach for
    // the old scene.
    EXPECT_FALSE(session->pick(0, 0, pick));
}

TEST(Lifecycle, EachSceneIsRenderedAtItsOwnSizeAlsoWhenItsUnitsAreUnknown)
{
    TestSession session(2, true);
    ASSERT_TRUE(session.open(SceneText{.settings = R"("meter_scale" 1000,)"}));
    EXPECT_EQ(session->scene()->options.meter_scale, 1000);
    // Opened in the same session, so the 1000 of the scene before must not linger. Unknown units
    // are kept as 0, as in a new session whose scene says nothing.
    ASSERT_TRUE(session.open(SceneText{.settings = R"("meter_scale" 0,)"}));
    EXPECT_EQ(session->scene()->options.meter_scale, 0);

    TestSession fresh(2, true);
    ASSERT_TRUE(fresh.open(SceneText{}));
    EXPECT_EQ(fresh->scene()->options.meter_scale, 0);
}

TEST(Lifecycle, CommandsAreAppliedByWhoeverWaitsWhileThereIsNoView)
{
    const MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.open(SceneText{.settings = R"("hidden" [ "left" ],)"}));
    zevRT_pick pick;
    // Open loads the scene without starting a view. The left square is hidden by the file itself.
    EXPECT_FALSE(session->pick(19, 24, pick));
    session->show_object(11);
    // No renderer is there to take the command, so the waiting thread applies it.
    EXPECT_TRUE(session->wait_for_commands());
    EXPECT_TRUE(session->pick(19, 24, pick));
}

TEST(Lifecycle, AStopRequestOnlySuspendsTheView)
{
    const MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start());
    session->request_stop();
    EXPECT_TRUE(session->wait_for_commands());
    // The result is ignored, since a frame finished before the request may still be handed out.
    // The next call must then find none.
    session->new_frame(true);
    EXPECT_TRUE(session->wait_for_commands());
    EXPECT_FALSE(session->new_frame(true));

    session->clear_stop_request();
    EXPECT_TRUE(session.view_after(1));
}

TEST(Lifecycle, TwoSessionsStandUpToEditsFromSeveralThreads)
{
    const MessageRecorder messages;
    TestSession first(3), second(2);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());

    // The last round decides the final state: round 29 leaves a width of 40 + 29 = 69 and a
    // brightness of 30.
    const auto edit = [](TestSession& session) {
        for (int round = 0; round < 30; ++round) {
            session->set_resolution(40 + round, 33 + round % 5);
            session->set_paused(round % 3 == 0, true);
            round % 2 ? session->show_object(11) : session->hide_object(11);
            zevRT_settings settings;
            settings.alpha_channel = round % 4 == 0;
            settings.environment_brightness = 1 + round;
            session->set_settings(settings, ZEVRT_SETTINGS_ALPHA_CHANNEL | ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS |
                                                ZEVRT_SETTINGS_IMAGE_INTENSITY);
            // Switches between both ways of flushing from one round to the next.
            session->flush_commands(round % 2);
        }
    };
    const auto watch = [](std::stop_token stop, TestSession& session) {
        while (!stop.stop_requested()) {
            zevRT_pick pick;
            session->pick(20, 20, pick);
            session.get(ZEVRT_SETTINGS_RESOLUTION | ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS,
                        zevRT_settings_kind::FrameNumber);
            if (const zevRT_float_frame frame = session->new_frame_buffer(true)) {
                // Comparing with >= also fails for NaN, so this catches undefined pixels as well
                // as negative ones.
                EXPECT_TRUE(
                    std::all_of(frame.pixels.get(), frame.pixels.get() + frame.size(), [](float v) { return v >= 0; }));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    {
        const std::jthread watchers[] = {std::jthread(watch, std::ref(first)), std::jthread(watch, std::ref(second))};
        // Declared after the watchers and therefore joined before them. The watchers go on looking
        // until all edits are done; then their destructors request the stop that ends their loops.
        const std::jthread editors[] = {std::jthread(edit, std::ref(first)), std::jthread(edit, std::ref(second))};
    }
    EXPECT_EQ(first.view_after(1).width, 69);
    // Stopping comes from a thread that did not start the session. The second one must keep
    // rendering after the first is gone.
    std::jthread([&] { first->stop(); }).join();
    first->cleanup();
    // The background shows half the brightness, so the last 30 gives 15.
    EXPECT_EQ(colour_at(second.view_after(1), 0, 0), zevColor(15));
}

TEST(Lifecycle, TheLockIsTakenWithoutWaitingOnlyWhenFreeAndTheSceneIsTheViewsOwn)
{
    EXPECT_FALSE(zevRT_api_create()->try_lock()) << "outside a session";
    TestSession session;
    ASSERT_TRUE(session.start());
    const auto triedElsewhere = [&] {
        bool taken = false;
        // The try is made on a thread of its own, to compete with a lock held by this one. The
        // join comes before the result is read, and whoever took the lock also releases it.
        std::jthread([&] {
            taken = session->try_lock();
            if (taken)
                session->unlock();
        }).join();
        return taken;
    };
    // The view's steps hold the lock now and then, so a free lock is one that a try takes within a while.
    const auto soon = [](const auto& tried) {
        // Tries every 10 milliseconds, for 10 seconds at most.
        for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (tried())
                return true;
        return false;
    };
    EXPECT_TRUE(soon(triedElsewhere));
    {
        const std::lock_guard held(*session.api);
        // One try is enough here, since the lock is known to be held.
        EXPECT_FALSE(triedElsewhere()) << "while held";
    }
    ASSERT_TRUE(soon([&] { return session->try_lock(); }));
    EXPECT_FALSE(triedElsewhere()) << "while taken by a try";
    session->unlock();

    session->begin_material_preview(zevRT_preview_quality::Fast);
    // The preview replaces the scene, so the lock is refused to others although this thread has
    // not taken it.
    EXPECT_FALSE(triedElsewhere()) << "while the preview's sphere stands in the scene's place";
    session->end_material_preview();
    EXPECT_TRUE(soon(triedElsewhere));
}

TEST(Lifecycle, AFinalRenderBorrowsTheSceneAndGivesTheViewBackAsItWas)
{
    const MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start());
    const zevRT_float_frame before = session.view_after();

    // The size of 90 by 20 differs from the view's, so the view has to get its own back
    // afterwards.
    zevRT_output_settings job{
        .render_folder = session.folder.path(), .render_filename = "still.jpg", .render_width = 90, .no_wait = true};
    job.render_height = 20;
    // Goes through both renderers, as each borrows the scene.
    for (const bool progressive : {false, true}) {
        job.use_realtime_renderer = progressive;
        job.max_frames = 2;
        EXPECT_TRUE(session->render_image(job));
        // Removing succeeds only if the file was written, and clears the way for the next round.
        EXPECT_TRUE(std::filesystem::remove(session.folder / "still.jpg"));

        const zevRT_float_frame after = session.view_after();
        // The frames must be equal to the last bit, and in size.
        EXPECT_TRUE(std::ranges::equal(std::span(before.pixels.get(), before.size()),
                                       std::span(after.pixels.get(), after.size())));
    }
}

TEST(Lifecycle, StoppingEndsABatchRenderOnAnotherThread)
{
    const MessageRecorder messages;
    TestSession session(2, true);
    // With 1000 seconds to go, the render would not finish by itself during the test.
    ASSERT_TRUE(session.open(SceneText{.settings = R"("use_realtime_renderer" on, "max_render_time" 1000.0,)"}));

    // Starting blocks until the batch is done, hence the thread. It is declared last, so it is
    // joined before the session and the recorder go away.
    const std::jthread job([&] { session->start(); });
    // Stopping any earlier could come before the render has begun.
    while (!messages.saw("Begin rendering"))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    session->stop();
    EXPECT_TRUE(messages.saw("End of rendering"));
}
