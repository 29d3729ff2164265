/*
 * Poses a scene at a chosen time and checks where a part or the camera ends up. Scenes are put
 * together as text, with animations spliced into a square, the model or the camera's place, and
 * opened by a TestSession. Reading a position evaluates the animations and leaves the scene in
 * that pose, so each result has to depend on the time alone and not on the reading before it. Two
 * tests also save the scene and open it again in a second session, and the last one looks for the
 * moved square in rendered frames.
 */
#include "core/scene/hierarchy/animation.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The animation texts below name the right square as "pivot_id" 12, so the numbers there must
// change along with these.
constexpr int left = 11, right = 12;

/// The two squares at x = -2 and 2, with animations on the left one and on the model that holds both.
SceneText animated(const std::string& of_left, const std::string& of_model = "")
{
    std::string square = SceneText::square("left", left, -2, "1 0 0");
    // The last brace closes the square, so the animations land inside its block. Those of the
    // model go in front of both squares instead.
    square.insert(square.rfind('}'), of_left);
    SceneText scene;
    scene.contents = of_model + square + SceneText::square("right", right, 2, "0 1 0");
    return scene;
}

std::string with_camera_animations(const SceneText& scene, const std::string& animations)
{
    std::string text = scene.text();
    // The scene text has to contain "reflection map": if it were not found, insert would throw.
    return text.insert(text.find("reflection map"), animations);
}

// A turn about the part's own centre does not show in the result, so rotation cases need a pivot
// elsewhere to be seen.
zevVector center_at(TestSession& session, float time, int id = left)
{
    zev_animation_eval(*session->scene(), time);
    return zev_object_from_id(*session->scene(), id)->get_bounding_box().center();
}

// Compares places only; a camera that turns on the spot would go unnoticed.
zevVector eye_at(TestSession& session, float time)
{
    zev_animation_eval(*session->scene(), time);
    LumCameraRecord camera;
    session->get_camera({}, camera);
    return zevVector(camera.position);
}

testing::AssertionResult is_at(const zevVector& point, const zevVector& expected)
{
    // Leaves room for rounding in the sines and cosines of float turns.
    if (length(point - expected) < 1e-3)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << point.x << ", " << point.y << ", " << point.z;
}

} // namespace

TEST(Animation, APartIsWhereTheTimeAloneSays)
{
    // Left without its closing brace so that a case can add settings. It lifts by 4 from second 1
    // to 3: nothing at 0.5, 2 at 2, and 4 from the end on. Halfway, ease 1 has covered a quarter
    // and ease 2 three quarters.
    const std::string rise = R"(animation "translation" "a" { "translation" 0 4 0, "start_time" 1.0, "duration" 2.0)";
    // A quarter turn about the z axis through the right square: the left one lies at (-4, 0) from
    // it, goes to (0, -4), and so ends at (2, -4).
    const std::string about_right =
        R"(animation "rotation" "b" { "axis" 2, "pivot_id" 12, "pivot_mode" 3, "order" 1 })";
    const struct {
        std::string of_left, of_model;
        float time;
        zevVector expected;
        // The last two cases differ in this alone. Turning first gives (2, -4), and the lift then
        // makes it (2, 0). Lifting first gives (-2, 4), which the turn takes to (-2, -4).
        bool by_timeline = false;
    } cases[] = {
        {rise + "}", "", 0.5f, {-2, 0, 0}},
        {rise + "}", "", 2, {-2, 2, 0}},
        {rise + "}", "", 9, {-2, 4, 0}},
        {rise + R"(, "ease" 1 })", "", 2, {-2, 1, 0}},
        {rise + R"(, "ease" 2 })", "", 2, {-2, 3, 0}},
        {rise + R"(, "ease" 3 })", "", 1.5f, {-2, 0.5, 0}},
        {rise + R"(, "flags" 1 })", "", 2, {-2, 0, 0}},
        {rise + R"(, "world_space" off } rotate 90.0 0.0 0.0)", "", 3, {-2, 0, 4}},
        {R"(animation "rotation" "a" {})", "", 1, {-2, 0, 0}},
        {about_right, "", 1, {2, -4, 0}},
        {"", R"(animation "turntable" "a" {})", 0.25f, {0, 0, -2}},
        {R"(animation "translation" "a" {})", R"(animation "turntable" "b" {})", 0.5f, {1.5, 0, 0}},
        {rise + R"(, "order" 2 })" + about_right, "", 3, {2, 0, 0}},
        {rise + R"(, "order" 2 })" + about_right, "", 3, {-2, -4, 0}, true},
    };
    for (const auto& [of_left, of_model, time, expected, by_timeline] : cases) {
        SCOPED_TRACE(of_left + of_model);
        SceneText scene = animated(of_left, of_model);
        scene.settings = by_timeline ? R"("animation_respect_ordering" on,)" : "";
        TestSession session;
        ASSERT_TRUE(session.open(scene));
        // Leaves the pose of another time behind, so an evaluation that built on the current pose
        // would fail the next check.
        center_at(session, 2.7f);
        EXPECT_TRUE(is_at(center_at(session, time), expected));
    }
}

TEST(Animation, ADynamicPivotGoesWithItsPart)
{
    SceneText scene = animated(R"(animation "rotation" "a" { "axis" 2, "pivot_id" 12, "pivot_mode" 7 })");
    // The last brace belongs to the right square, so the pivot moves too. After a second it is at
    // (3, 0), the left square lies at (-5, 0) from it, and the quarter turn takes that to (3, -5).
    scene.contents.insert(scene.contents.rfind('}'), R"(animation "translation" "b" {})");
    TestSession session;
    ASSERT_TRUE(session.open(scene));
    EXPECT_TRUE(is_at(center_at(session, 1), {3, -5, 0}));
}

TEST(Animation, AReversedCopyTakesTheMotionBack)
{
    TestSession session;
    ASSERT_TRUE(session.open(animated("", R"(animation "translation" "a" { "ease" 1, "label" "Out" })")));
    zevGroup& model = *zev_group_item_find(*session->scene(), 10)->group;
    // The model's animation stands before the squares in the text, which makes it the first item.
    zevAnimation* copy = model.first_item->animation->clone();
    copy->reverse();
    // The original runs from 0 to 1 and the copy from 1 to 2, so the way back mirrors the way out
    // around second 1.
    copy->start = 1;
    model.add_animation(copy, true);

    EXPECT_EQ(copy->label, "Out");
    // With an ease, 0.3 shows more than the halfway point would: a copy that kept the ease the
    // same way round would be elsewhere at 1.7.
    for (const float time : {0.0f, 0.3f})
        EXPECT_TRUE(is_at(center_at(session, 2 - time), center_at(session, time)));
}

TEST(Animation, TheCameraCirclesClimbsAndClosesIn)
{
    const std::pair<const char*, zevVector> cases[] = {
        {R"(animation "orbit" "a" {})", {5, 0, 0}},
        {R"(animation "inclination" "a" { "degrees" 90.0 })", {0, 5, 0}},
        {R"(animation "orbit" "a" {} animation "dolly" "b" { "distance" 2.0 })", {3, 0, 0}},
        {R"(animation "translation" "a" {})", {1, 0, 5}},
    };
    for (const auto& [animations, expected] : cases) {
        TestSession session;
        ASSERT_TRUE(session.open(with_camera_animations({}, animations)));
        EXPECT_TRUE(is_at(eye_at(session, 1), expected)) << animations;
        // Evaluated after time 1, so the camera also has to come back from where the animation
        // took it.
        EXPECT_TRUE(is_at(eye_at(session, 0), {0, 0, 5})) << animations;
    }
}

TEST(Animation, TheFramesOfAViewerStepThroughColumnsAndRows)
{
    // A full turn leaves out the view that would repeat its first; an open range ends on its end angle. The tilt
    // takes pole to pole as full, as the VR page counts it.
    const struct {
        const char *turn, *tilt;
        int columns, rows;
        // A full turn in 4 columns steps by 360 / 4 = 90 and stops at 270. From -40 to 40 in 3
        // columns the step is 80 / 2 = 40, with both ends included. A single column stays at its
        // first angle.
        std::vector<double> column_angles, row_angles;
    } cases[] = {
        {"", R"("end_angle" 180.0)", 4, 3, {0, 90, 180, 270}, {0, 60, 120}},
        {R"("begin_angle" -40.0, "end_angle" 40.0)", R"("end_angle" 270.0)", 3, 3, {-40, 0, 40}, {0, 135, 270}},
        {R"("end_angle" 90.0)", "", 1, 2, {0}, {0, 180}},
    };
    for (const auto& grid : cases) {
        const std::string turn = "animation \"vr_object\" \"o\" { \"hframes\" " + std::to_string(grid.columns) +
                                 (*grid.turn ? ", " : "") + grid.turn + " }";
        const std::string tilt = "animation \"vr_camera\" \"c\" { \"hframes\" " + std::to_string(grid.columns) +
                                 ", \"vframes\" " + std::to_string(grid.rows) + (*grid.tilt ? ", " : "") + grid.tilt +
                                 " }";
        const int frames = grid.columns * grid.rows;
        const auto expect_grid = [&](TestSession& session, bool through_the_camera) {
            // The grid fills one second, so 12 frames are 1/12 s apart, and the scene's own time
            // step is set to match.
            const float step = session->scene()->options.animation_time_step = 1.0f / float(frames);
            for (int frame = 0; frame < frames; ++frame) {
                // Columns run fastest: with 4 columns, frame 5 is column 1 of row 1, in the first
                // grid 90 degrees of turn and 60 of tilt.
                const double column = grid.column_angles[frame % grid.columns] * M_PI / 180;
                const double row = grid.row_angles[frame / grid.columns] * M_PI / 180;
                const zevVector center(float(-2 * std::cos(column)), 0, float(-2 * std::sin(column)));
                const zevVector eye(0, float(5 * std::sin(row)), float(5 * std::cos(row)));
                EXPECT_TRUE(is_at(center_at(session, float(frame) * step), center)) << turn << " frame " << frame;
                if (through_the_camera) {
                    EXPECT_TRUE(is_at(eye_at(session, float(frame) * step), eye)) << tilt << " frame " << frame;
                }
            }
        };
        // The turn comes back from a saved scene unchanged. The tilt's camera is saved too, but not as the view, which
        // a scene file keeps on its own.
        TestSession first, second;
        ASSERT_TRUE(first.open(with_camera_animations(animated("", turn), tilt)));
        expect_grid(first, true);
        first->save_scene(first.folder / "saved.zsn");
        // Saving is carried out as a command, so the file is read only after the queue has been
        // worked off.
        ASSERT_TRUE(first->wait_for_commands());
        ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")));
        expect_grid(second, false);
    }
}

TEST(Animation, MovesThePictureAndIsSavedWithoutThePose)
{
    MessageRecorder messages;
    TestSession first, second;
    ASSERT_TRUE(first.start(animated(R"(animation "translation" "a" { "translation" 0 3 0, "group_id" 7 })")));
    zevAnimation& edited = *zev_object_from_id(*first->scene(), left)->animations->animation;
    const auto parameters = first->object_parameters(&edited);
    edited.start = 1;
    edited.label = "Intro|100000";
    // Applied once both fields are set; the frames below show that the later start has taken
    // effect.
    parameters->apply(*first->scene());

    const auto expect_three_places = [](TestSession& session) {
        // The times are out of order on purpose of the check: a pose must not build on the last.
        // With the start at 1 the square is at its lowest at 1, halfway up at 1.5 and raised by 3
        // at 2. Rows count from the top, so higher means a smaller row.
        for (const auto& [time, y] : {std::pair(2.0f, 5), std::pair(1.0f, 24), std::pair(1.5f, 14)}) {
            session->set_time(time);
            const zevRT_float_frame frame = session.view_after();
            // The left square is red, so little green marks it. Testing the three rows each time
            // also shows that it has left the other two.
            for (const int row : {5, 14, 24})
                EXPECT_EQ(colour_at(frame, 19, row).g < 0.5f, row == y) << time << " s, row " << row;
        }
    };
    expect_three_places(first);

    // The scene is still posed at 1.5 s, halfway up. Had that pose been saved with it, the
    // reopened square would appear too high.
    first->save_scene(first.folder / "saved.zsn");
    ASSERT_TRUE(first->wait_for_commands());
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    expect_three_places(second);
    const zevAnimation& loaded = *zev_object_from_id(*second->scene(), left)->animations->animation;
    EXPECT_EQ(loaded.label, "Intro|100000");
    EXPECT_EQ(loaded.group_id, 7);
    EXPECT_EQ(messages.problems(), std::vector<std::string>());
}
