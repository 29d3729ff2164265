#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <regex>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int left = 11, right = 12, copy = 21, assembly = 22;

SceneText rich_scene(const TemporaryFolder& folder)
{
    const std::string texture = folder.write("stripes.ppm", "P6 2 1 255\n\xff\x40\x10\x10\x40\xff");
    SceneText scene;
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
    EXPECT_TRUE(session->wait_for_commands());
    EXPECT_FALSE(session->last_write_failed());
    return std::regex_replace(read_file(session.folder / name), std::regex(R"(// Created.*|"zev_paths"[^\]]*)"), "");
}

void make_viewset_and_view(TestSession& session)
{
    zevRT_settings settings;
    settings.environment_brightness = 3;
    ASSERT_TRUE(session->store_camera("Studio"));
    ASSERT_TRUE(session->set_camera_own_environment("Studio", true));
    session->wait_for_commands();
    session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS);

    zevMatrix turn;
    turn.rotate_deg(0, 33, 0);
    session->set_environment_transform(turn, false);

    LumCameraRecord camera;
    session->get_camera({}, camera);
    camera.position.x = 0.1234567f;
    camera.depth_of_field = true;
    camera.fstop = 2.8f;
    camera.focus_distance = 4;
    session->set_camera(camera);
}

} // namespace

TEST(Saving, ALoadedSceneIsTheOneThatWasSaved)
{
    MessageRecorder messages;
    TestSession first;
    ASSERT_TRUE(first.start(rich_scene(first.folder))) << testing::PrintToString(messages.problems());
    first->hide_object(right);
    first->set_object_value(left, 0.05f, 40);
    first->assign_material(first.material_id("right"), copy);
    make_viewset_and_view(first);
    const zevRT_float_frame before = first.view_after(32);
    const std::string text = save(first);
    EXPECT_FALSE(first->scene_modified(false, false));
    EXPECT_THAT(text, testing::StartsWith("//---orvane:vor:6---\n"));
    for (const char* kept :
         {"#define geometry", "stripes.ppm", "caustics store off", "ball.obj", "\"front\"", "\"lamp\""})
        EXPECT_THAT(text, HasSubstr(kept));
    EXPECT_THAT(text, Not(HasSubstr("camera \"active\"")));

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    const zevRT_float_frame after = second.view_after(32);
    EXPECT_EQ(save(second), text);
    EXPECT_THAT(messages.problems(), testing::Each(Not(HasSubstr("Input file"))));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        ASSERT_NEAR(after.pixels[i], before.pixels[i], 1e-3) << i;

    const zevScene& scene = *second->scene();
    EXPECT_TRUE(zev_object_from_id(scene, right)->has(zevObject::Hidden));
    EXPECT_EQ(zev_object_render_layer_get(scene, left), 0);
    ASSERT_TRUE(zev_object_from_id(scene, assembly));
    EXPECT_TRUE(zev_object_from_id(scene, assembly)->next);
    float radius = 0, angle = 0;
    second->get_object_value(left, radius, angle);
    EXPECT_EQ(std::pair(radius, angle), std::pair(0.05f, 40.0f));

    LumCameraRecord saved, loaded;
    first->get_camera({}, saved);
    second->get_camera({}, loaded);
    EXPECT_EQ(loaded.position, saved.position);
    EXPECT_TRUE(loaded.depth_of_field);
    EXPECT_EQ(loaded.fstop, 2.8f);

    EXPECT_EQ(second.get(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness, 3);
    second->use_camera("Studio");
    second->wait_for_commands();
    EXPECT_EQ(second.get(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness, 2);
}

TEST(Saving, MaterialsOfOneNameStayApartAndDeletedPartsStayAway)
{
    TestSession first;
    SceneText scene;
    scene.contents += SceneText::square("gone", 13, 0, "1 1 1");
    ASSERT_TRUE(first.start(scene));
    const auto* namesake = first->read_material_file(first.folder.write(
        "blue.mtl", "//--zev:mat:3--\n#define material \"left\" { surface \"zev_diffuse\" { \"diffuse\" 0 0 1 } }"));
    ASSERT_TRUE(namesake);
    first->assign_material(namesake->items.at(0).material->id, right);
    first->delete_object(13);
    EXPECT_THAT(save(first), Not(HasSubstr("object \"gone\"")));

    TestSession second;
    ASSERT_TRUE(second.open(read_file(first.folder / "saved.zsn")) && second->start());
    const zevRT_float_frame view = second.view_after();
    EXPECT_GT(colour_at(view, 19, 24).r, 0.5f);
    EXPECT_GT(colour_at(view, 45, 24).b, 0.5f);
}

TEST(Saving, AFailureIsReportedAndKeepsTheSceneModified)
{
    MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start());
    session->hide_object(left);
    for (const std::string& path : {session.folder / "missing/scene.zsn", std::string("/dev/full")}) {
        messages.clear();
        session->save_scene(path);
        session->wait_for_commands();
        EXPECT_TRUE(session->last_write_failed());
        EXPECT_TRUE(session->scene_modified(false, false));
        EXPECT_TRUE(messages.saw(path));
    }
}
