/*
 * Checks time formatting, easing, the path helpers and the timeline context, the last against a
 * scene that a real session runs. The plain cases call functions that need no scene. The others
 * use the fixture: animate() adds an animation node, the timeline gains a bar for it, and
 * shownAt() sets a time and reads back where the object then stands. Context, model and timeline
 * are single instances that outlive each test, so frame rate and work area carry over unless they
 * are put back. The scene takes a new time only once frameCounter has moved on, which is why tests
 * raise it by hand.
 */
#include "desktop/timeline/timeline.h"

#include "core/scene/hierarchy/animation.h"
#include "desktop/animation/time_values.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/timeline/timeline_context.h"
#include "timeline_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

#include <gmock/gmock.h>

namespace {

TEST(TimeValues, PrintTruncatedFieldsAndEaseTheFourCurves)
{
    // The last field is cut to whole milliseconds, not rounded: 1.9999 s prints 999 and does not
    // become 2 s. Floats near 360000 lie 1/32 apart, so 359999.999f is already 360000 before it is
    // printed, which gives a full 100 hours. The hours field may grow past two digits.
    const std::pair<float, const char*> times[] = {
        {3725.5f, "01:02:05:500"}, {61.25f, "00:01:01:250"},     {0, "00:00:00:000"},
        {1.9999f, "00:00:01:999"}, {360000.5f, "100:00:00:500"}, {359999.999f, "100:00:00:000"},
    };
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(LumTime{seconds}.toString(), text) << seconds;

    // Indexed by the kind's number, so the order must follow the enum from Linear to EaseInOut. At
    // half the time a square curve has 0.5 * 0.5 = 0.25, its mirror image 1 - 0.25 = 0.75, and the
    // two symmetric ones 0.5.
    const double halfway[] = {0.5, 0.25, 0.75, 0.5};
    for (int kind = LumEase::Linear; kind <= LumEase::EaseInOut; ++kind) {
        const LumEase ease{LumEase::Kind(kind)};
        EXPECT_EQ(ease.value(0.5), halfway[kind]) << kind;
        EXPECT_EQ(ease.value(0), 0);
        EXPECT_EQ(ease.value(1), 1);
        // Times outside 0 to 1 are held at the ends, and NaN counts as the start, so no NaN is
        // passed on into a position.
        EXPECT_EQ(ease.value(-3), 0);
        EXPECT_EQ(ease.value(7), 1);
        EXPECT_EQ(ease.value(std::nan("")), 0);
    }
    // A kind outside the enum has no curve: it stays at 0 during the animation and still arrives
    // at 1 at its end.
    EXPECT_EQ(LumEase{LumEase::Kind(9)}.value(0.3), 0);
    EXPECT_EQ(LumEase{LumEase::Kind(9)}.value(1), 1);
}

TEST(TimelinePaths, SplitJoinAndFolderKeys)
{
    // Empty parts are dropped, so a doubled or trailing slash makes no folder without a name.
    EXPECT_EQ(LumTimeline::splitPath("a//b/"), QStringList({"a", "b"}));
    // Joining to the empty root path must not leave a slash in front.
    EXPECT_EQ(LumTimeline::joinPath("", "a"), "a");
    EXPECT_EQ(LumTimeline::joinPath("a", "b"), "a/b");
    EXPECT_EQ(LumTimeline::parentPath("a/b/c"), "a/b");
    EXPECT_EQ(LumTimeline::parentPath("a"), "");
    EXPECT_EQ(LumTimeline::pathName("a/b/c"), "c");

    // A key is a path, a bar sign and an order number. Without a valid number the order must stay
    // untouched, which the preset -5 shows, as 0 could be a real order. "|7" has no path before
    // the sign, so the whole text is taken as the path.
    const std::tuple<const char*, const char*, int> keys[] = {
        {"a/b|7", "a/b", 7}, {"a/b|x", "a/b", -5}, {"a/b", "a/b", -5}, {"|7", "|7", -5}};
    for (const auto& [key, path, order] : keys) {
        int found = -5;
        EXPECT_EQ(LumTimeline::splitFolderKey(key, &found), path) << key;
        EXPECT_EQ(found, order) << key;
    }
    QString key = "a/b|7";
    // An order that is there is replaced; a key without one gets it appended.
    LumTimeline::setFolderKeyOrder(key, 3);
    EXPECT_EQ(key, "a/b|3");
    key = "a/b";
    LumTimeline::setFolderKeyOrder(key, 3);
    EXPECT_EQ(key, "a/b|3");
}

TEST_F(Timeline, GivesEachAnimationOrGroupOneBar)
{
    LumNode* first = animate("a", "translation", 0, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(timeline.animationTimelines.size(), 1);
    EXPECT_EQ(timeline.rootTimeline->children().size(), 1);

    // A linked copy joins the group of the first, and follows its bar.
    model.copyAnimation(first);
    LumNode* linked = model.pasteAnimation(node("b"), true, false);
    ASSERT_TRUE(linked);
    EXPECT_EQ(timeline.animationTimelines.size(), 1);
    // The bar is shared by the group, so setting its start has to reach the linked node as well as
    // the first.
    timeline.timelineOf(first)->setStart(2);
    EXPECT_EQ(linked->animationStart(), 2);
    // A bar cannot be shorter than one frame: 0.001 s is raised to 1/30 s at the fixture's 30
    // frames per second.
    timeline.timelineOf(first)->setDuration(0.001f);
    EXPECT_FLOAT_EQ(linked->animationDuration(), 1 / 30.0f);

    // The map finds bars by node. Removing the node that the bar is filed under must therefore
    // file it under another of the group, or the linked copy would lose its bar.
    first->remove(false);
    EXPECT_EQ(timeline.animationTimelines.size(), 1) << "the bar goes over to the linked copy";
    EXPECT_TRUE(timeline.timelineOf(linked));
    linked->remove(true);
    EXPECT_TRUE(timeline.animationTimelines.isEmpty());
    EXPECT_TRUE(timeline.rootTimeline->children().isEmpty());
}

TEST_F(Timeline, FoldersMoveAndStretchTheirContents)
{
    LumNode* outer = animate("a", "translation", 2, 3);
    LumNode* inner = animate("b", "rotation", 3, 1);
    ASSERT_TRUE(outer && inner);
    auto* folder = new LumFolderTimeline("Intro", &timeline, nullptr);
    timeline.rootTimeline->addTimeline(folder);
    folder->adopt(timeline.timelineOf(outer));
    folder->adopt(timeline.timelineOf(inner));
    // A folder has no times of its own here but spans its contents: from the earliest start, 2, to
    // the latest end, 2 + 3 = 5. The inner bar, 3 to 4, lies within that.
    EXPECT_EQ(folder->start(), 2);
    EXPECT_EQ(folder->end(), 5);

    // Stretching from 3 s to 6 s doubles all distances from the folder's start at 2: the inner
    // start goes from 3 to 2 + 1 * 2 = 4, its end from 4 to 2 + 2 * 2 = 6.
    folder->setDuration(6);
    EXPECT_FLOAT_EQ(inner->animationStart(), 4);
    EXPECT_FLOAT_EQ(inner->animationStart() + inner->animationDuration(), 6);
    EXPECT_FLOAT_EQ(folder->end(), 8);
    // Moving the start shifts the contents by the same -2 s and keeps their lengths: the inner bar
    // goes from 4 to 2.
    folder->setStart(0);
    EXPECT_FLOAT_EQ(outer->animationStart(), 0);
    EXPECT_FLOAT_EQ(inner->animationStart(), 2);

    // At 10 frames per second a trim lands on the nearest frame.
    timeline.setFps(10);
    // Trimming the start leaves the end where it is, so the bar from 2 to 4 becomes 2.5 to 4 and
    // is shorter.
    timeline.timelineOf(inner)->trimStart(2.49f);
    EXPECT_FLOAT_EQ(inner->animationStart(), 2.5f);
    EXPECT_FLOAT_EQ(inner->animationStart() + inner->animationDuration(), 4);

    // Taking in itself, or the root that holds it, would make a loop in the tree of folders.
    EXPECT_FALSE(folder->canAdopt(folder));
    EXPECT_FALSE(folder->canAdopt(timeline.rootTimeline));
    EXPECT_TRUE(timeline.rootTimeline->canAdopt(folder));

    // A folder that loses its last bar leaves its parent.
    timeline.removeAnimation(outer, false);
    timeline.removeAnimation(inner, false);
    EXPECT_TRUE(timeline.rootTimeline->children().isEmpty());
    // The root no longer holds the emptied folder, so the test frees it.
    delete folder;
}

TEST_F(Timeline, MovesTheSceneAndKeepsTheTimingThroughASave)
{
    LumNode* move = animate("a", "translation", 0, 1);
    ASSERT_TRUE(move);
    // The name carries the folder key: path, bar sign, order. Name, id and order are set apart
    // from each other, so the reload shows that each is saved.
    move->setAnimationName("Intro|100000");
    move->setAnimationId(7);
    move->animation()->order = 100004;

    // Elements in braces are evaluated from left to right, so the time runs forward. The
    // translation as created moves one unit along x over its length: -3, -2.5, -2.
    const double positions[] = {shownAt(0, "a"), shownAt(0.5f, "a"), shownAt(1, "a")};
    EXPECT_NEAR(positions[0], -3, 1e-3);
    EXPECT_NEAR(positions[1], -2.5, 1e-3);
    EXPECT_NEAR(positions[2], -2, 1e-3);

    saveAndReload();
    ASSERT_EQ(timeline.animationTimelines.size(), 1);
    // Loading clears the model, so the old pointer must not be used any more; the new node is
    // found through its bar.
    LumNode* loaded = timeline.animationTimelines.firstKey();
    EXPECT_EQ(loaded->animationName(), "Intro|100000");
    EXPECT_EQ(loaded->animationId(), 7);
    EXPECT_EQ(loaded->animation()->order, 100004);
    EXPECT_EQ(loaded->animationDuration(), 1);
    EXPECT_NEAR(shownAt(0.5f, "a"), -2.5, 1e-3);
    EXPECT_NEAR(shownAt(0, "a"), -3, 1e-3);
}

TEST_F(Timeline, HoldsATimeUntilTheNextFrameIsShown)
{
    ASSERT_TRUE(animate("a", "translation", 0, 1));
    // Starts from a known time that the scene has taken, so that the next raise of the counter
    // lets exactly one more through.
    shownAt(0, "a");
    ++context.frameCounter;
    timeline.setCurrentTime(0.25f);
    timeline.setCurrentTime(0.5f); // no frame shown between: the scene waits
    session->api->wait_for_commands();
    EXPECT_EQ(timeline.currentTime, 0.5f);
    // currentTime changes at once, while the scene still stands at 0.25 s, that is at -3 + 0.25.
    EXPECT_NEAR(model.nodeCenter(node("a")).x, -2.75, 1e-3) << "only the first of the two reached the scene";

    ++context.frameCounter;
    // Emitted by hand as the sign of a shown frame; with the counter raised before it, the waiting
    // 0.5 s is sent on.
    emit context.renderContext->update_display();
    session->api->wait_for_commands();
    EXPECT_NEAR(model.nodeCenter(node("a")).x, -2.5, 1e-3) << "the held time follows the next frame";
}

TEST_F(Timeline, CountsFramesAndClampsTimesAndTheWorkArea)
{
    ASSERT_TRUE(animate("a", "translation", 0, 2));
    timeline.setFps(2);
    // A frame lasts 0.5 s here, so 0.75 s is 1.5 frames. Halves round up, also below zero: 1.5
    // gives 2 and -1.5 gives -1, while -1.6 gives -2.
    EXPECT_EQ(timeline.frameAt(0.75f), 2);
    EXPECT_EQ(timeline.frameAt(-0.75f), -1);
    EXPECT_EQ(timeline.frameAt(-0.8f), -2);

    // Every frame-snapped end counts as its own frame, not the next.
    for (const double fps : {24.0, 25.0, 29.97, 30.0, 60.0}) {
        timeline.setFps(fps);
        for (int frame = 1; frame < 60; ++frame) {
            // Written directly, since the setter turns an end past the content into -1: frame 59
            // at 24 frames per second is at 2.46 s, after the 2 s of this scene.
            timeline.workAreaEnd = timeline.timeOfFrame(frame);
            ASSERT_EQ(timeline.workAreaEndFrame(), frame) << fps << " " << frame;
        }
    }
    timeline.workAreaEnd = -1;
    timeline.setFps(30);

    timeline.setCurrentTime(-2);
    EXPECT_EQ(timeline.currentTime, 0);
    timeline.setCurrentTime(12);
    // The upper limit is the end of the last animation, 2 s.
    EXPECT_EQ(timeline.currentTime, 2);
    timeline.setWorkAreaEnd(1.5f);
    // Shortening the work area takes the current time back with it, from 2 to 1.5.
    EXPECT_EQ(timeline.currentTime, 1.5f);
    timeline.setWorkAreaEnd(9);
    // An end past the content is stored as -1, which stands for no end of its own.
    EXPECT_EQ(timeline.workAreaEnd, -1);
    timeline.setWorkAreaStart(-1);
    EXPECT_EQ(timeline.workAreaStart, 0);
    timeline.setWorkAreaStart(5);
    EXPECT_EQ(timeline.workAreaStart, 2);
    timeline.workAreaStart = 0;
}

/// Counts the actions of the bus that it subscribes to.
class ActionCounter : public QObject {
    Q_OBJECT
public:
    explicit ActionCounter(LumInputContext& bus)
    {
        // The bus is given the slot by its name in a string, so renaming count() would break this
        // without a compile error.
        bus.subscribe(LumInput::PlaybackStarted, this, "count");
        bus.subscribe(LumInput::PlaybackStopped, this, "count");
    }
    QHash<int, int> counts;
public slots:
    void count(LumInput::Action action) { ++counts[action]; }
};

TEST_F(Timeline, PlaysByTheClockHoweverSlowTheRenderer)
{
    ASSERT_TRUE(animate("a", "translation", 0, 1));
    ActionCounter counter(*context.inputContext);
    // Playback runs on from the current time, so it has to begin at 0 to last the full second.
    timeline.setCurrentTime(0);
    QElapsedTimer clock;
    clock.start();
    context.inputContext->dispatch(LumInput::PlaybackPlay);
    ASSERT_TRUE(timeline.playing);
    // Playback that went frame by frame would show each frame of the second; by the clock it skips to the time
    // that has passed, so it shows far fewer, however busy the machine is.
    QSet<double> shown;
    // The time limit keeps a playback that never stops from hanging the test run.
    while (timeline.playing && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        shown.insert(timeline.currentTime);
        // A renderer that needs far longer than a frame for each step
        QThread::msleep(120);
    }
    EXPECT_FALSE(timeline.playing);
    // A little less than the full second, to allow for coarse timers.
    EXPECT_GT(clock.elapsed(), 900);
    const int framesOfTheSecond = int(timeline.fps);
    // The bound is 20 of 30 frames. With at least 120 ms for each round, about nine times fit into
    // the second.
    EXPECT_LT(shown.size(), framesOfTheSecond * 2 / 3) << "times shown in " << clock.elapsed() << " ms";
    EXPECT_EQ(counter.counts.value(LumInput::PlaybackStarted), 1);
    EXPECT_EQ(counter.counts.value(LumInput::PlaybackStopped), 1);
    // However many frames were skipped, playback ends exactly on the last time.
    EXPECT_EQ(timeline.currentTime, 1);

    // Fewer than two frames: nothing plays.
    timeline.workAreaEnd = 0.03f;
    // 0.03 s at 30 frames per second is 0.9 of a frame.
    timeline.beginPlayback();
    EXPECT_FALSE(timeline.playing);
}

TEST_F(Timeline, PlaysTheModelsAnimationsInTheViewAsItStandsAndTheCamerasOwnFromTheCameraAsStored)
{
    for (const bool cameraAnimated : {false, true}) {
        SCOPED_TRACE(cameraAnimated ? "the camera's own orbit" : "a turntable of the square");
        SceneText scene{.viewApart = true};
        scene.contents = SceneText::square("a", 11, 0, "1 0 0");
        // A failed ASSERT inside load() returns only from load(); this wrapper stops the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(load(scene.text()));
        ASSERT_TRUE(animate("a", "turntable", 0, 1));
        LumNode* camera = model.activeCamera();
        ASSERT_TRUE(camera);
        ASSERT_EQ(camera->name, "Camera 1");
        if (cameraAnimated) {
            ASSERT_TRUE(camera->addAnimation("orbit", "around", true));
        }

        // The user moves the view from the stored camera at x = 0 to x = 3, and plays.
        LumCameraRecord view;
        ASSERT_TRUE(session->api->get_camera({}, view));
        // Only the position is changed in the record just read, so the rest of the camera stays as
        // the session had it.
        view.position = zevVectorf(3, 0, 5);
        session->api->set_camera(view);
        // The moved view has to be in place before playback decides which camera to show.
        session->api->flush_commands(true);
        timeline.beginPlayback();
        ASSERT_TRUE(timeline.playing);
        // Stopping at once is enough, as the camera is chosen when playback begins.
        timeline.stopPlayback();
        session->api->flush_commands(true);
        LumCameraRecord shown;
        ASSERT_TRUE(session->api->get_camera({}, shown));
        // 3 is the view the user moved, 0 the stored camera. An orbit of the camera has to run
        // from the stored place, while a turntable leaves the user's view alone.
        EXPECT_EQ(shown.position.x, cameraAnimated ? 0 : 3);
    }
}

} // namespace

#include "timeline_test.moc"
