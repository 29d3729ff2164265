/*
 * Checks that a saved scene comes back the same, and that a save which fails or is cut short does
 * no harm to the file already there. In the round trips a first session changes its scene and
 * saves it, and a second one opens the file and is compared with the first by text, pixels,
 * cameras or settings. Saving is queued in the session, so a test waits for the commands before it
 * reads the file or asks whether the write failed. The final test leaves out that wait on purpose
 * and ends the session instead. Folders must outlive the sessions that read from them, since scene
 * texts name texture files there.
 */
#include "core/scene/camera.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/shading/material.h"
#include "support/disk_faults.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <regex>

using testing::HasSubstr;
using testing::Not;

namespace {

// These must agree with the ids in the scene texts: 11 and 12 are the two squares that each scene
// starts with, 21 and 22 stand in rich_scene().
constexpr int left = 11, right = 12, copy = 21, assembly = 22;

// Gathers many kinds of statement in one scene: instances of an object and of a group, a nested
// group with attributes and two transforms, textures inside a composite material, and a light. The
// group "pair" has to be defined before "assembly" refers to it.
SceneText rich_scene(const TemporaryFolder& folder)
{
    const std::string texture = folder.write("stripes.ppm", "P6 2 1 255\n\xff\x40\x10\x10\x40\xff");
    SceneText scene;
    // The layer list pairs an object id with a layer index: object 11 is on layer 0, which is
    // named "front".
    scene.settings = R"("render_layers" [ 11, 0 ], "render_layer_names" [ "front" ], "meter_scale" 10.0,)";
    scene.contents += R"(
        object "copy" { id 21 instance "left" translate 0.123456789 2.5 0.0 }
        #define group "pair" {)" +
                      SceneText::square("a", 31, -1.1, "0 0 1") + SceneText::square("b", 32, 1.1, "1 1 0") + R"(
            accel "auto" {}
        }
        object "assembly" { id 22 instance "pair" translate 0.0 -2.5 0.0 }
        group "turned" {
            id 23 attribute "source file" "ball.obj"
            object "ball" {
                id 24 geometry "sphere" {} caustics store off
                material "labelled" { surface "zev_composite" { "shaders" [
                    "texture_rgba" { "texture" ")" +
                      texture + R"(", "wrap" off, "scale_u" 0.5 },
                    "zev_diffuse" { "diffuse" ! "texture_rgb" { "texture" ")" +
                      texture + R"(", "angle" 15.0 } }
                ] } }
            }
            rotate 0.0 0.0 20.0
            #define matrix "group_local_transform" { translate 0.3 0.0 0.0 }
        }
        light "lamp" { material "lamp" { surface "zev_point_light" {} } translate 0.0 0.0 3.0 })";
    return scene;
}

/// The text but for its date and the search path, which grows with every folder that a scene is read from.
std::string save(TestSession& session, const char* name = "saved.zsn")
{
    session->save_scene(session.folder / name);
    // The file is complete only once the queue has run; read earlier, it could be absent or still
    // the previous one.
    EXPECT_TRUE(session->wait_for_commands());
    EXPECT_FALSE(session->last_write_failed());
    // The first alternative ends with its line, as the dot matches no line break. The second runs
    // up to the closing bracket of the list, over several lines if need be.
    return std::regex_replace(read_file(session.folder / name), std::regex(R"(// Created.*|"zev_paths"[^\]]*)"), "");
}

bool same_pixels(const zevRT_float_frame& a, const zevRT_float_frame& b)
{
    // The sizes are compared first, because std::equal() reads as many values from b as a has.
    return a.size() == b.size() && std::equal(a.pixels.get(), a.pixels.get() + a.size(), b.pixels.get());
}

// Returns nothing because gtest's ASSERT macros need a void function. A failure in here leaves
// only this helper, and the calling test goes on.
void make_viewset_and_view(TestSession& session)
{
    zevRT_settings settings;
    settings.environment_brightness = 3;
    ASSERT_TRUE(session->store_camera("Studio"));
    ASSERT_TRUE(session->set_camera_own_environment("Studio", true));
    // The camera has to be stored with its own environment before the brightness changes. "Studio"
    // then keeps 2 while the view goes to 3, which the round trip tells apart at its end.
    session->wait_for_commands();
    // The mask restricts the change to the brightness; the other fields of the local settings hold
    // defaults that must not reach the view.
    session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS);

    zevMatrix turn;
    turn.rotate_deg(0, 33, 0);
    session->set_environment_transform(turn, false);

    LumCameraRecord camera;
    session->get_camera({}, camera);
    // Seven digits, which a number printed too short would lose; the position is compared exactly
    // after loading.
    camera.position.x = 0.1234567f;
    camera.depth_of_field = true;
    camera.fstop = 2.8f;
    camera.focus_distance = 4;
    session->set_camera(camera);
}

/// The names of the cameras that a scene file keeps, in the order of the scene's list.
std::vector<std::string> stored_cameras(TestSession& session)
{
    // Cameras stored just before may still be in the queue.
    session->wait_for_commands();
    std::vector<std::string> names;
    for (const zevCamera& camera : zev_linked(session->active_camera())) {
        // A camera may have no name, and a string_view cannot be made from a null pointer.
        const std::string_view name = camera.name ? camera.name : "";
        if (!camera.has(zevCamera::NotSaved) && name != "default" && name != "active" && name != "last_active")
            names.emplace_back(name);
    }
    return names;
}

} // namespace

TEST(Saving, ALoadedSceneIsTheOneThatWasSaved)
{
    MessageRecorder messages;
    TestSession first;
    // The texture is written into the first session's folder, and the saved text names it there.
    // The second session can load it because the first is still alive.
    ASSERT_TRUE(first.start(rich_scene(first.folder))) << testing::PrintToString(messages.problems());
    first->hide_object(right);
    first->set_object_value(left, 0.05f, 40);
    first->assign_material(first.material_id("right"), copy);
    make_viewset_and_view(first);
    const zevRT_float_frame before = first.view_after(32);
    const std::string text = save(first);
    // A successful save has to clear the mark of unsaved changes that the edits above set.
    EXPECT_FALSE(first->scene_modified(false, false));
    EXPECT_THAT(text, testing::StartsWith("//---orvane:vor:6---\n"));
    for (const char* kept :
         {"#define geometry", "stripes.ppm", "caustics store off", "ball.obj", "\"front\"", "\"lamp\""})
        EXPECT_THAT(text, HasSubstr(kept));
    EXPECT_THAT(text, Not(HasSubstr("camera \"active\"")));

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    const zevRT_float_frame after = second.view_after(32);
    // Saving what was loaded must give the same text again: a value lost or rounded on the way in
    // or out would show as a difference here.
    EXPECT_EQ(save(second), text);
    EXPECT_THAT(messages.problems(), testing::Each(Not(HasSubstr("Input file"))));
    // The sizes must agree before the loop, which indexes both frames by the size of one.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        ASSERT_NEAR(after.pixels[i], before.pixels[i], 1e-3) << i;

    const zevScene& scene = *second->scene();
    EXPECT_TRUE(zev_object_from_id(scene, right)->has(zevObject::Hidden));
    EXPECT_EQ(zev_object_render_layer_get(scene, left), 0);
    ASSERT_TRUE(zev_object_from_id(scene, assembly));
    // Further objects must still follow the instance in its list after loading.
    EXPECT_TRUE(zev_object_from_id(scene, assembly)->next);
    float radius = 0, angle = 0;
    second->get_object_value(left, radius, angle);
    // Exact equality: both numbers have to survive being written as text and read again.
    EXPECT_EQ(std::pair(radius, angle), std::pair(0.05f, 40.0f));

    LumCameraRecord saved, loaded;
    first->get_camera({}, saved);
    second->get_camera({}, loaded);
    EXPECT_EQ(loaded.position, saved.position);
    EXPECT_TRUE(loaded.depth_of_field);
    EXPECT_EQ(loaded.fstop, 2.8f);

    // The view's own brightness, set after "Studio" was stored.
    EXPECT_EQ(second.get(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness, 3);
    second->use_camera("Studio");
    second->wait_for_commands();
    // Switching to "Studio" brings back the value it was stored with, so the file must have kept
    // both brightnesses apart.
    EXPECT_EQ(second.get(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness, 2);
}

TEST(Saving, CamerasComeBackInTheOrderTheyWereMade)
{
    TestSession first;
    ASSERT_TRUE(first.start());
    for (const char* name : {"Front", "Side", "Top"})
        ASSERT_TRUE(first->store_camera(name));
    // Storing under a name already in use replaces that camera in its place: the list below has
    // "Front" once, still ahead of "Side".
    ASSERT_TRUE(first->store_camera("Front"));
    ASSERT_THAT(stored_cameras(first), testing::ElementsAre("Camera 1", "Front", "Side", "Top"));
    const std::string text = save(first);

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    EXPECT_THAT(stored_cameras(second), testing::ElementsAre("Camera 1", "Front", "Side", "Top"));
    EXPECT_EQ(save(second), text);
}

TEST(Saving, MaterialsOfOneNameStayApartAndDeletedPartsStayAway)
{
    TestSession first;
    SceneText scene;
    scene.contents += SceneText::square("gone", 13, 0, "1 1 1");
    ASSERT_TRUE(first.start(scene));
    // A blue material with the same name as the red one in the scene. Written by name alone, the
    // two would collapse into one in the saved file.
    const auto* namesake = first->read_material_file(first.folder.write(
        "blue.mtl", "//--zev:mat:3--\n#define material \"left\" { surface \"zev_diffuse\" { \"diffuse\" 0 0 1 } }"));
    ASSERT_TRUE(namesake);
    // Assigned by id, since the name no longer tells the two materials apart.
    first->assign_material(namesake->items.at(0).material->id, right);
    first->delete_object(13);
    EXPECT_THAT(save(first), Not(HasSubstr("object \"gone\"")));

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    const zevRT_float_frame view = second.view_after();
    // The left square must still be red and the right one blue. If the names had clashed, both
    // would have come back in one colour.
    EXPECT_GT(colour_at(view, 19, 24).r, 0.5f);
    EXPECT_GT(colour_at(view, 45, 24).b, 0.5f);
}

TEST(Saving, AFailureIsReportedAndKeepsTheSceneModified)
{
    MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start());
    // A change to be saved, so that there is something the failed save must keep marked as
    // modified.
    session->hide_object(left);
    // Two ways to fail: in a missing folder the file cannot even be created, while /dev/full on
    // Linux can be opened and refuses what is written to it.
    for (const std::string& path : {session.folder / "missing/scene.zsn", std::string("/dev/full")}) {
        // Each path must find its own message, not one left from the round before.
        messages.clear();
        session->save_scene(path);
        session->wait_for_commands();
        EXPECT_TRUE(session->last_write_failed());
        EXPECT_TRUE(session->scene_modified(false, false));
        EXPECT_TRUE(messages.saw(path));
    }
}

TEST(Saving, EveryEnvironmentValueChangesTheViewAndSurvivesSaveAndLoad)
{
    struct Change {
        const char* name;
        zevRT_settings_mask mask;
        std::function<void(zevRT_settings&)> set;
        std::function<bool(const zevRT_settings&, const zevRT_settings&)> same;
    };
    // Builds the comparison of a single field from a pointer to member. The pointer is captured by
    // value, as it is a parameter that is gone when the comparison runs.
    const auto member = [](auto pointer) {
        return [pointer](const zevRT_settings& a, const zevRT_settings& b) { return a.*pointer == b.*pointer; };
    };
    // The changes pile up in this order, and some depend on it: the shadow colour is tried while
    // ground shadows are still on, and the background colour once the environment is hidden. Each
    // value has to differ from the one in force, as ground size 3 against 20 in the scene.
    const Change changes[] = {
        {"brightness", ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS, [](auto& s) { s.environment_brightness = 0.6f; },
         member(&zevRT_settings::environment_brightness)},
        {"gamma", ZEVRT_SETTINGS_ENVIRONMENT_GAMMA, [](auto& s) { s.environment_gamma = 1.8f; },
         member(&zevRT_settings::environment_gamma)},
        {"size", ZEVRT_SETTINGS_ENVIRONMENT_SIZE, [](auto& s) { s.environment_size = 9; },
         member(&zevRT_settings::environment_size)},
        {"height", ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT, [](auto& s) { s.environment_height = 0.4f; },
         member(&zevRT_settings::environment_height)},
        {"flattening", ZEVRT_SETTINGS_FLATTEN_GROUND, [](auto& s) { s.flatten_ground = true; },
         member(&zevRT_settings::flatten_ground)},
        {"shadow colour", ZEVRT_SETTINGS_SHADOW_COLOR,
         [](auto& s) {
             s.shadow_color = {0.9f, 0, 0};
         },
         member(&zevRT_settings::shadow_color)},
        {"ground size", ZEVRT_SETTINGS_GROUND_SIZE, [](auto& s) { s.ground_size = 3; },
         member(&zevRT_settings::ground_size)},
        {"ground shadows", ZEVRT_SETTINGS_GROUND_SHADOWS, [](auto& s) { s.ground_shadows = false; },
         member(&zevRT_settings::ground_shadows)},
        {"reflections", ZEVRT_SETTINGS_GROUND_REFLECTIONS, [](auto& s) { s.ground_reflections = true; },
         member(&zevRT_settings::ground_reflections)},
        {"hidden environment", ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE, [](auto& s) { s.environment_visible = false; },
         member(&zevRT_settings::environment_visible)},
        {"background", ZEVRT_SETTINGS_BACKGROUND_COLOR,
         [](auto& s) {
             s.background_color = {0, 0.3f, 0.9f};
         },
         member(&zevRT_settings::background_color)},
    };

    // A camera above the ground, a ball on it, lit by a sky with a bright sun, so that every value shows.
    TestSession first;
    std::string sky = "P6 8 4 255\n";
    // A gradient that differs from pixel to pixel, so that turning the sky shows. Red reaches 210
    // and green 180 at most, which leaves the one pixel at column 2, row 1 as the brightest.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            sky += x == 2 && y == 1 ? std::string("\xff\xff\xf0") : std::string{char(30 * x), char(60 * y), char(100)};
    first.folder.write("sky.ppm", sky);
    SceneText scene;
    scene.environment = R"("file" "sky.ppm", "ground_shadows" on, "ground_size" 20.0, "height" 0.1,)";
    scene.contents += R"(object "floor ball" { id 13 translate 0.0 0.8 1.0 geometry "sphere" { "radius" 0.8 }
                            material "grey" { surface "zev_diffuse" { "diffuse" 0.6 0.6 0.6 } } })";
    std::string text = scene.text();
    // The counts are the lengths of the phrases replaced: 12 characters here, 20 in the next line.
    // If a phrase were absent from the text, find() would give npos and replace() would throw.
    text.replace(text.find(R"("ground" off)"), 12, R"("ground" on)");
    text.replace(text.find("position 0.0 0.0 5.0"), 20, "position 0.0 1.5 5.0");
    ASSERT_TRUE(first.open(text) && first->start());
    zevMatrix turn;
    turn.rotate_deg(30, 40, 0);

    // Collects the masks, so that one get() later fetches the whole set of changed values.
    zevRT_settings_mask all = {};
    zevRT_float_frame before = first.view_after(32);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Starts from the values in force, so that change.set() alters its own field and nothing
        // else.
        zevRT_settings settings = first.get(change.mask);
        change.set(settings);
        ASSERT_TRUE(first->set_settings(settings, change.mask));
        const zevRT_float_frame after = first.view_after(32);
        EXPECT_FALSE(same_pixels(after, before));
        // Each frame is compared with the one just before it, so a difference belongs to the
        // latest change alone.
        before = after;
        all = zevRT_settings_mask(all | change.mask);
    }
    // The transform is no part of the settings and has no mask, so it is changed, compared and
    // read back separately.
    first->set_environment_transform(turn, false);
    const zevRT_float_frame turned = first.view_after(32);
    EXPECT_FALSE(same_pixels(turned, before));
    const zevRT_settings saved = first.get(all);
    save(first);

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    const zevRT_settings loaded = second.get(all);
    for (const Change& change : changes)
        EXPECT_TRUE(change.same(saved, loaded)) << change.name;
    zevMatrix transform;
    ASSERT_TRUE(second->get_environment_transform(transform));
    // Walks the four by four matrix as 16 floats in a row; the tolerance allows for the numbers'
    // way through text.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR((&transform.m[0][0])[i], (&turn.m[0][0])[i], 1e-5) << i;

    const zevRT_float_frame reloaded = second.view_after(32);
    ASSERT_EQ(reloaded.size(), turned.size());
    for (size_t i = 0; i < reloaded.size(); ++i)
        ASSERT_NEAR(reloaded.pixels[i], turned.pixels[i], 1e-3) << i;
}

namespace {

/// What a save left beside its file: a name for each entry of the folder.
std::vector<std::string> entries_of(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, and two listings are compared as whole
    // vectors.
    std::ranges::sort(names);
    return names;
}

} // namespace

TEST(Saving, AFullDiskKeepsTheEarlierSceneAndMaterialsAndSaysWhy)
{
    MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start(rich_scene(session.folder)));
    const std::string scene = session.folder / "scene.zsn", materials = session.folder / "materials.mtl";
    const zevRT_named_material red{zev_material_from_id(*session->scene(), session.material_id("left")), "Red"};
    session->save_scene(scene);
    ASSERT_TRUE(session->wait_for_commands() && !session->last_write_failed());
    ASSERT_TRUE(session->write_material_file(materials, 4, {&red, 1}));
    const std::string earlier_scene = read_file(scene), earlier_materials = read_file(materials);
    // The state before the failure: both files' contents and the folder's list of names, each of
    // which must be the same afterwards.
    const std::vector<std::string> earlier_entries = entries_of(session.folder.path());

    // The scene now differs from the saved one, so a save that went through despite the limit
    // would change the file and be noticed.
    session->hide_object(left);
    messages.clear();
    {
        // Half the size of the material file, so that a write can begin and then fails partway.
        // The block ends the limit before the files are read again.
        const FullDisk full(earlier_materials.size() / 2);
        session->save_scene(scene);
        session->wait_for_commands();
        EXPECT_TRUE(session->last_write_failed());
        EXPECT_FALSE(session->write_material_file(materials, 4, {&red, 1}));
    }
    EXPECT_TRUE(session->scene_modified(false, false));
    EXPECT_EQ(read_file(scene), earlier_scene);
    EXPECT_EQ(read_file(materials), earlier_materials);
    // No unfinished file may stay behind in the folder either.
    EXPECT_EQ(entries_of(session.folder.path()), earlier_entries);
    for (const std::string& file : {scene, materials})
        EXPECT_TRUE(messages.saw(file + "\": File too large")) << testing::PrintToString(messages.problems());
}

TEST(Saving, AProcessKilledWhileSavingLeavesTheEarlierSceneOrTheNewOne)
{
    // The sessions run in child processes only, since those have none of this process's threads.
    if (std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}) > 1)
        GTEST_SKIP() << "this process runs threads already, which a child could not have";
    TemporaryFolder folder;
    const std::string scene = folder / "scene.zsn", children = folder / "children";
    std::filesystem::create_directory(children);
    SceneText big;
    for (int i = 0; i < 300; ++i)
        big.contents += SceneText::square("part " + std::to_string(i), 100 + i, i % 20 * 0.2 - 2, "0.5 0.5 0.5");
    // Makes the body of a child process. The two flags are captured by value because they are
    // parameters of the outer lambda, gone by the time the body runs; the paths and the scene are
    // taken by reference.
    const auto save = [&](bool hidden, bool forever) {
        return [&, hidden, forever](const std::function<void()>& ready) {
            // A killed child's folders are removed with this test's.
            setenv("TMPDIR", children.c_str(), 1);
            // Created after TMPDIR is set, or its folder would be made outside of this test's.
            TestSession session(1);
            if (!session.open(big))
                _exit(1);
            if (hidden)
                session->hide_object(100);
            // Loading is over at this point; what follows is nothing but saving, where the kill is
            // meant to land.
            ready();
            // Saves at least once. With forever set, the child never stops by itself and has to be
            // killed.
            do {
                session->save_scene(scene);
                session->wait_for_commands();
            } while (forever);
        };
    };
    // Without the date, and the search path that names each child's own folder.
    const auto dated = [](const std::string& text) {
        return std::regex_replace(text, std::regex(R"(// Created.*|"zev_paths"[^\]]*)"), "");
    };

    // The two reference texts come from children that save once and end by themselves, so no kill
    // is expected within the long limit.
    ASSERT_FALSE(kill_while_running(save(true, false), 60'000'000));
    const std::string hidden = dated(read_file(scene));
    ASSERT_FALSE(kill_while_running(save(false, false), 60'000'000));
    const std::string shown = dated(read_file(scene));
    // The last part of the scene is in the text, so the reference itself is a complete file.
    ASSERT_THAT(hidden, HasSubstr("part 299"));
    ASSERT_NE(hidden, shown);

    // A fixed seed, so that a repeated run draws the same delays.
    std::mt19937 random(27);
    int caught_writing = 0;
    // On a busy machine a kill may land between writes more often: it goes on until one came while writing.
    for (int round = 0; round < 8 || (caught_writing == 0 && round < 40); ++round) {
        SCOPED_TRACE(round);
        // Even rounds save the hidden version and odd ones the shown version, so the file usually
        // has to change from one to the other while the child is killed.
        EXPECT_TRUE(kill_while_running(save(round % 2 == 0, true), std::uniform_int_distribution(0, 400'000)(random)));
        const std::string text = dated(read_file(scene));
        // Either complete text will do, as the kill may come before or after a save has taken
        // effect; a mixture or a shortened file matches neither.
        EXPECT_TRUE(text == hidden || text == shown);
        // A killed save leaves its unfinished file behind, which the next save of the same process would not reuse.
        for (const std::string& name : entries_of(folder.path()))
            if (name != "scene.zsn" && name != "children") {
                // Any other entry is an unfinished file and proves that this kill came during a
                // write. It is removed so that the next round does not count it again.
                ++caught_writing;
                std::filesystem::remove(folder / name);
            }
    }
    EXPECT_GT(caught_writing, 0) << "no kill came while a file was being written";
}

TEST(Saving, ASessionEndedRightAfterASaveLeavesTheFileWhole)
{
    // A large scene, so that its writing takes a while behind the queue of a running view.
    SceneText big;
    for (int i = 0; i < 2000; ++i)
        big.contents += SceneText::square("part " + std::to_string(i), 100 + i, i % 40 * 0.1 - 2, "0.5 0.5 0.5");
    for (int round = 0; round < 5; ++round) {
        // Stands outside the block of the session, so that the file can still be read once the
        // session is gone.
        TemporaryFolder folder;
        const std::string scene = folder / "scene.zsn";
        {
            TestSession session;
            ASSERT_TRUE(session.start(big));
            session->save_scene(scene);
            // Ends the session straight after the save was queued, without waiting for the
            // commands; the write has to be finished by then all the same.
            session.api.reset();
        }
        const std::string text = read_file(scene);
        // The part added last: a file cut off early, or one never written, would not have it.
        EXPECT_THAT(text, HasSubstr("part 1999")) << "round " << round;
    }
}
