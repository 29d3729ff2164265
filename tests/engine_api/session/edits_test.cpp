
/*
 * Edits the objects, groups, materials, textures and lights of a running session and checks what
 * the user would see. An edit is queued as a command and applied later, so the fixture's helpers
 * wait or render before they look at the result. Most checks pick the object under a known pixel
 * or compare the colour there; others read the scene's groups, bounds or messages. The pixel
 * positions hold for the view of 64 by 48 pixels at 6.4 pixels a unit. The longest test compares a
 * session edited in small steps with one opened on the finished scene.
 */
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/platform/text.h"
#include "core/scene/platform/threads.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <mutex>

using testing::ElementsAre;

namespace {

constexpr int model_id = 10, left_id = 11, right_id = 12;
// The squares stand at x -2 and 2, so their centres fall at 32 - 12.8 = 19.2 and 32 + 12.8 = 44.8;
// row 24 is the middle of 48.
constexpr int left_x = 19, right_x = 45, middle_y = 24;

zevMatrix translation(double x, double y, double z)
{
    zevMatrix matrix;
    matrix.translate(x, y, z);
    return matrix;
}

// Compares by the channel that is furthest off, so one wrong channel is enough to fail. The
// listener prints the colour seen.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return abs(arg - expected).max_channel() < 0.05f;
}

class Edits : public testing::Test {
protected:
    /// The identifier of the object under a pixel once all commands are applied; -1 for none.
    int object_at(int x, int y = middle_y)
    {
        // A pick looks at the scene as it stands, so queued edits have to be applied first.
        EXPECT_TRUE(session->wait_for_commands());
        zevRT_pick pick;
        return session->pick(x, y, pick) ? pick.object_id : -1;
    }

    /// The mean over a few pixels and samples.
    zevColor colour(int x)
    {
        // Many samples and the mean of three neighbouring pixels keep the noise well below the
        // 0.05 that IsNear allows.
        const zevRT_float_frame frame = session.view_after(16 * 32);
        return (colour_at(frame, x, middle_y) + colour_at(frame, x + 1, middle_y) + colour_at(frame, x, middle_y + 1)) /
               3;
    }

    zevGroup& group(int id)
    {
        // Waiting first lets a group be found after edits that move it. The id must be that of a
        // group in the scene, because the result of the search is used directly.
        session->wait_for_commands();
        return *zev_group_item_find(*session->scene(), id)->group;
    }

    std::vector<int> children(int id)
    {
        std::vector<int> ids;
        for (const zevGroup_item& item : group(id).items())
            ids.push_back(item.id);
        // The group keeps a pointer to its last item besides the list. Both must agree after each
        // edit, and -1 stands for an empty group on both sides.
        EXPECT_EQ(group(id).last_item ? group(id).last_item->id : -1, ids.empty() ? -1 : ids.back());
        return ids;
    }

    /// A picture of one texel.
    std::string write_texture(const char* rgb)
    {
        // The length is given because a texel may contain zero bytes: "\0\0\xff" would otherwise
        // end before its first byte.
        return session.folder.write("paint.ppm", "P6 1 1 255\n" + std::string(rgb, 3));
    }

    MessageRecorder messages;
    TestSession session;
};

} // namespace

TEST_F(Edits, AnAssignedMaterialShowsWhereThePickFoundTheObject)
{
    ASSERT_TRUE(session.start());
    zevRT_pick left, right;
    ASSERT_TRUE(session->pick(left_x, middle_y, left));
    ASSERT_TRUE(session->pick(right_x, middle_y, right));
    EXPECT_EQ(left.object_id, left_id);
    // The pick goes through the pixel's centre: (19.5 - 32) / 6.4 = -1.953 and (24 - 24.5) / 6.4 =
    // -0.078.
    EXPECT_LT(length(left.point - zevVector(-1.953, -0.078, 0)), 0.01);
    EXPECT_THAT(colour(left_x), IsNear(zevColor(1, 0, 0)));

    // The pick's own ids are enough for an assignment. The red square turns green, and the mapping
    // notes the change by the materials' names, from "left" to "right".
    ASSERT_TRUE(session->assign_material(right.material_id, left.object_id));
    EXPECT_THAT(colour(left_x), IsNear(zevColor(0, 1, 0)));
    std::vector<std::string> sources, destinations;
    session->get_material_mapping(sources, destinations);
    EXPECT_THAT(sources, ElementsAre("left"));
    EXPECT_THAT(destinations, ElementsAre("right"));

    // Clearing leaves just the messages of the failing call. Both ids are unknown, but one problem
    // is expected, about the object.
    messages.clear();
    EXPECT_FALSE(session->assign_material(999, 998));
    EXPECT_THAT(messages.problems(), ElementsAre(testing::HasSubstr("Cannot find object with id 998")));
}

TEST_F(Edits, ObjectsAndMaterialsVanishAndReturn)
{
    ASSERT_TRUE(session.start());
    const int material = session.material_id("left");
    // Pairs each way of removing the left square with the way of bringing it back. The pattern
    // "le*" fits "left" but not "right", so the other square has to stay in view.
    const std::pair<std::function<bool()>, std::function<bool()>> ways[] = {
        {[&] { return session->hide_object(left_id); }, [&] { return session->show_object(left_id); }},
        {[&] { return session->delete_object(left_id); }, [&] { return session->undelete_object(left_id); }},
        {[&] { return session->mark_material(material, true); },
         [&] { return session->unmark_material(material, true); }},
        {[&] { return session->mark_materials_by_name("le*"); },
         [&] { return session->unmark_materials_by_name("*"); }},
    };
    for (const auto& [remove, restore] : ways) {
        EXPECT_TRUE(remove());
        // The right square is checked along with the left one, to catch a removal that takes away
        // too much.
        EXPECT_EQ(object_at(left_x), -1);
        EXPECT_EQ(object_at(right_x), right_id);
        EXPECT_TRUE(restore());
        EXPECT_EQ(object_at(left_x), left_id);
    }

    session->clear_scene();
    EXPECT_EQ(object_at(right_x), -1);
    // With nothing left in the scene the white background shows through.
    EXPECT_THAT(colour(right_x), IsNear(zevColor(1)));
}

TEST_F(Edits, ObjectsAndGroupsMove)
{
    ASSERT_TRUE(session.start());
    // The matrix replaces the square's own translation of -2 instead of adding to it. The centre
    // lands at (0, 2), which is column 32 and row 24 - 12.8 = 11.2.
    session->set_object_transform(left_id, translation(0, 2, 0), translation(0, 2, 0), true);
    EXPECT_EQ(object_at(left_x), -1);
    EXPECT_EQ(object_at(32, 11), left_id);

    // Here the matrix is added to what is there. Two units down bring the left square from (0, 2)
    // back to the middle row, and the right one from (2, 0) to (2, -2).
    session->apply_object_transform(&group(model_id), translation(0, -2, 0), false);
    EXPECT_EQ(object_at(32), left_id);
    zevVector centre;
    ASSERT_TRUE(session->object_center(right_id, centre));
    EXPECT_LT(length(centre - zevVector(2, -2, 0)), 1e-4);
}

TEST_F(Edits, AMovedNodeStaysInPlaceAndFollowsItsNewGroup)
{
    SceneText scene;
    // The inner group has an offset of its own, 3 upwards. A node moved into it would jump by as
    // much unless its own transform made up for that.
    scene.contents +=
        R"(group "inner" { id 20 )" + SceneText::square("far", 21, 0, "0 0 1") + " translate 0.0 3.0 0.0 }";
    ASSERT_TRUE(session.start(scene));

    // The last argument is the id of the item to insert behind, and -1 puts the node first. That
    // gives left, 21, right.
    session->move_node(left_id, 20, -1);
    session->move_node(right_id, 20, 21);
    EXPECT_THAT(children(20), ElementsAre(left_id, 21, right_id));
    EXPECT_THAT(children(model_id), ElementsAre(20));
    session->apply_object_transform(&group(20), translation(2, 0, 0), false);
    // The left square stood at x -2 and goes 2 to the right with its group, to column 32. That it
    // is found in the middle row shows that the group's offset of 3 did not displace it.
    EXPECT_EQ(object_at(32), left_id);

    // Four moves that must be refused: a group into its own subgroup, a node into an object that
    // is no group, one into an unknown group, and an unknown node. Each reports one critical
    // message and leaves the children as they were.
    session->move_node(model_id, 20, -1);
    session->move_node(left_id, right_id, -1);
    session->move_node(left_id, 999, -1);
    session->move_node(999, model_id, -1);
    EXPECT_THAT(children(20), ElementsAre(left_id, 21, right_id));
    EXPECT_EQ(messages.texts(MessageRecorder::Kind::Critical).size(), 4u);
}

TEST_F(Edits, AParameterSetActsOnlyWhenApplied)
{
    ASSERT_TRUE(session.start());
    // The set is a copy of the material's values. Changing it leaves the scene alone until it is
    // handed to apply_material_parameters.
    const zevRT_shader_params_ptr set = session->material_parameters(session.material_id("left"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->definition, "zev_diffuse");
    EXPECT_TRUE(set->has(zevRT_shader_params::NotLight) && set->has(zevRT_shader_params::HasColorTexture));
    // The clone keeps the red for the way back, untouched by the changes made to the set below.
    const zevRT_shader_params_ptr before = set->clone();

    *set->value_of<zevColor>("diffuse") = {0, 0, 1};
    set->attributes = "diffuse=Blue";
    EXPECT_THAT(colour(left_x), IsNear(zevColor(1, 0, 0)));
    session->apply_material_parameters(*set);
    *set->value_of<zevColor>("diffuse") = {};
    // The set was cleared after it had been applied, before the picture was taken. Blue shows that
    // the command carries its own copy of the values.
    EXPECT_THAT(colour(left_x), IsNear(zevColor(0, 0, 1)));
    EXPECT_EQ(session->material_parameters(session.material_id("left"))->attributes, "diffuse=Blue");

    session->apply_material_parameters(*before);
    EXPECT_THAT(colour(left_x), IsNear(zevColor(1, 0, 0)));
}

TEST_F(Edits, ADuplicateIsEditedApartFromItsOriginal)
{
    ASSERT_TRUE(session.start());
    // The flag given here is what makes the copy turn up among the flagged materials below.
    const int copy = session->duplicate_material(session.material_id("left"), zevMaterial::InProject);
    const zevRT_shader_params_ptr set = session->material_parameters(copy);
    ASSERT_TRUE(set);
    *set->value_of<zevColor>("diffuse") = {0, 0, 1};
    session->apply_material_parameters(*set);
    session->assign_material(copy, right_id);
    // Changing the copy must not reach the original, so the left square stays red while the right
    // one shows the copy's blue.
    EXPECT_THAT(colour(left_x), IsNear(zevColor(1, 0, 0)));
    EXPECT_THAT(colour(right_x), IsNear(zevColor(0, 0, 1)));

    std::vector<int> project;
    session->flagged_materials(project);
    EXPECT_THAT(project, testing::Contains(copy));
    // An unknown material yields -1 instead of an id.
    EXPECT_EQ(session->duplicate_material(999, 0), -1);
}

TEST_F(Edits, TexturesAreListedReloadedAndUnbound)
{
    const std::string path = write_texture("\0\0\xff");
    SceneText scene;
    // The scene names the picture without a folder. It is found in the session's folder, and
    // list_textures gives its full path.
    scene.contents = SceneText::square("left", left_id, -2, R"(! "texture_rgb" { "texture" "paint.ppm" })");
    ASSERT_TRUE(session.start(scene));
    EXPECT_THAT(colour(left_x), IsNear(zevColor(0, 0, 1)));

    session->set_paused(true, true);
    EXPECT_THAT(session->list_textures(true), ElementsAre(path));
    // The same file now holds a green texel. Releasing the texture makes the next rendering read
    // the file again; without that the blue already loaded would stay.
    write_texture("\0\xff\0");
    session->release_texture("paint.ppm");
    // Releasing a texture must not end a pause that the caller has set.
    EXPECT_TRUE(session->is_paused());
    session->set_paused(false, false);
    EXPECT_THAT(colour(left_x), IsNear(zevColor(0, 1, 0)));

    const zevRT_shader_params_ptr set = session->material_parameters(session.material_id("left"));
    zevShader_edit_parm& diffuse = *set->find("diffuse");
    ASSERT_TRUE(diffuse.sub_set);
    // A clone has to copy the nested set as well. If both shared it, a change in one would show in
    // the other.
    EXPECT_NE(set->clone()->find("diffuse")->sub_set, diffuse.sub_set);
    // Taking the nested set away unbinds the texture, and the plain value counts instead. After
    // the set is applied, the texture list is empty.
    diffuse.sub_set = nullptr;
    diffuse.value = zevColor(1, 0, 0);
    session->apply_material_parameters(*set);
    EXPECT_THAT(colour(left_x), IsNear(zevColor(1, 0, 0)));
    EXPECT_THAT(session->list_textures(true), testing::IsEmpty());
}

TEST_F(Edits, OnlyRealChangesMarkTheSceneModified)
{
    ASSERT_TRUE(session.start());
    LumCameraRecord camera;
    session->get_camera({}, camera);
    // None of the calls up to the check alters the scene: the camera and the size are those
    // already in use, no material is called "nothing", and the parameters are freed without being
    // applied.
    session->set_camera(camera);
    session->set_resolution(64, 48);
    session->set_paused(true, true);
    session->mark_materials_by_name("nothing");
    session->free_material_parameters(session->material_parameters(session.material_id("left")));
    session->wait_for_commands();
    EXPECT_FALSE(session->scene_modified(false, false));

    session->hide_object(left_id);
    session->wait_for_commands();
    // Passing true as the first argument also resets the mark, so the second question gets false.
    EXPECT_TRUE(session->scene_modified(true, false));
    EXPECT_FALSE(session->scene_modified(false, false));
}

TEST_F(Edits, NoCommandIsAppliedWhileTheCallerHoldsTheLock)
{
    ASSERT_TRUE(session.start());
    {
        // While this thread holds the lock, the edit is accepted but stays in the queue. Waiting
        // returns false at once instead of blocking for good.
        const std::lock_guard lock(*session.api);
        EXPECT_TRUE(session->hide_object(left_id));
        EXPECT_FALSE(session->wait_for_commands());
        // Gives the renderer time to apply the command if the lock did not hold it back.
        zev_sleep(30);
        zevRT_pick pick;
        EXPECT_TRUE(session->pick(left_x, middle_y, pick));
    }
    // The lock is free again here, so the wait inside object_at gets the command applied.
    EXPECT_EQ(object_at(left_x), -1);
}

TEST_F(Edits, ALampLightsWhereItIsMovedStepByStep)
{
    SceneText scene;
    // Without light from the environment, the lamp alone decides how bright the squares are.
    scene.environment = R"("brightness" 0.0,)";
    scene.contents += R"(light "lamp" { material "lamp" { surface "zev_point_light" {} } translate -2.0 0.0 1.5 })";
    ASSERT_TRUE(session.start(scene));
    zevLight* const lamp = session->scene()->lights;
    ASSERT_NE(lamp, nullptr);
    const zevColor lit = colour(left_x);
    EXPECT_GT(lit.r, 0.01f);
    // The left square is red and the right one green, so the brightness of each is read from its
    // own channel.
    EXPECT_GT(lit.r, 3 * colour(right_x).g);

    // A drag's steps and its end each move the lamp on by their own matrix.
    session->apply_shader_transform(lamp, translation(2, 0, 0), true);
    // After the first step the lamp is at x 0, halfway between the squares, and both must be about
    // equally bright.
    EXPECT_NEAR(colour(left_x).r, colour(right_x).g, 0.15f * lit.r);
    session->apply_shader_transform(lamp, translation(2, 0, 0), false);
    EXPECT_GT(colour(right_x).g, 3 * colour(left_x).r);
    // At x 2 the lamp stands over the right square as it first stood over the left one, so the
    // brightness must match too.
    EXPECT_NEAR(colour(right_x).g, lit.r, 0.1f * lit.r);
}

// Edits of single parts are taken up by themselves, without going over the others. Whatever order they come in, in
// one turn of the renderer or several, the picture and the scene's bounds must be those of a session opened on the
// edited scene.
TEST_F(Edits, MovedHiddenAndShownPartsLookAsInASessionOpenedOnTheEditedScene)
{
    // Four squares in a row in the model's space, each moved by the offset given for it; one may be left out. A
    // narrow strip of ten triangles behind them stays where it is, and with it the model's space.
    const auto squares = [](const std::vector<std::pair<double, double>>& offsets, int left_out = -1) {
        static const char* const colours[] = {"1 0 0", "0 1 0", "0 0 1", "1 1 0"};
        std::string text = R"(object "strip" { id 50 geometry "triangles" {
            "vertices" [ -0.2 -3 -3, 0.2 -3 -3, -0.2 -1.8 -3, 0.2 -1.8 -3, -0.2 -0.6 -3, 0.2 -0.6 -3,
                         -0.2 0.6 -3, 0.2 0.6 -3, -0.2 1.8 -3, 0.2 1.8 -3, -0.2 3 -3, 0.2 3 -3 ],
            "triangles" [ 0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 9, 6, 9, 8, 8, 9, 11, 8, 11, 10 ] }
            material "strip" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } }
            )";
        for (int part = 0; part < int(offsets.size()); ++part) {
            // The centres are at -3.6, -1.2, 1.2 and 3.6. Squares 2 wide leave gaps of 0.4 between
            // them.
            const double x = 2.4 * part - 3.6;
            // A part left out is skipped without renumbering, so the others keep their ids,
            // colours and places.
            if (part != left_out)
                text += zev_format(R"(object "part %d" { id %d
                    geometry "triangles" { "vertices" [ %f -1 0, %f 1 0, %f 1 0, %f -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
                    material "part %d" { surface "zev_diffuse" { "diffuse" %s } } translate %f %f 0 }
                    )",
                                   part, 40 + part, x - 1, x - 1, x + 1, x + 1, part, colours[part],
                                   offsets[part].first, offsets[part].second);
        }
        return text;
    };
    SceneText edited;
    edited.contents = squares({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    ASSERT_TRUE(session.start(edited));
    // Setting a transform replaces the old one, so an offset given here means the same as one
    // written in the scene's text.
    const auto move = [&](int part, double x, double y) {
        return session->set_object_transform(40 + part, translation(x, y, 0), translation(x, y, 0), true);
    };

    ASSERT_TRUE(session->hide_object(41));
    // Rendering a frame between the steps lets the renderer take up each edit on its own rather
    // than all together.
    session.view_after(1);
    {
        // Moved out of the model's space, hidden and shown again before the renderer takes a turn.
        const std::lock_guard in_one_turn(*session.api);
        // Raised by 2.5, the part reaches up to 3.5, past the strip's end at 3. The lock keeps the
        // three commands together.
        ASSERT_TRUE(move(0, 0, 2.5));
        ASSERT_TRUE(session->hide_object(40));
        ASSERT_TRUE(session->show_object(40));
    }
    session.view_after(1);
    {
        // The part at the right end moves in twice in one turn, so that the scene's bounds shrink.
        const std::lock_guard in_one_turn(*session.api);
        ASSERT_TRUE(move(3, -1, 2));
        // The second move wins and puts the centre at 3.6 - 3.1 = 0.5. The scene's right edge
        // falls from 4.6 to 2.2, the edge of the third part.
        ASSERT_TRUE(move(3, -3.1, -2.5));
    }
    session.view_after(1);
    ASSERT_TRUE(move(2, 0, 2.8));
    session.view_after(1);
    ASSERT_TRUE(session->delete_object(41));
    const zevRT_float_frame frame = session.view_after(32);
    session->wait_for_commands();
    const zevBox bounds = session->scene()->bounds;

    TestSession fresh;
    SceneText opened;
    // These are the offsets the edits above end with. Part 1 is left out because it was deleted.
    opened.contents = squares({{0, 2.5}, {0, 0}, {0, 2.8}, {-3.1, -2.5}}, 1);
    ASSERT_TRUE(fresh.start(opened));
    const zevRT_float_frame expected = fresh.view_after(32);
    fresh->wait_for_commands();
    // A place typed in the file and one given by a matrix differ in the last bits of a float.
    EXPECT_LT(length(bounds.lower - fresh->scene()->bounds.lower), 1e-5);
    EXPECT_LT(length(bounds.upper - fresh->scene()->bounds.upper), 1e-5);

    // The loop below reads both frames at the same positions, so it needs equal sizes.
    ASSERT_EQ(frame.size(), expected.size());
    int differing = 0;
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x) {
            const float* seen = frame.pixel(x, row);
            const float* wanted = expected.pixel(x, row);
            // Counts a pixel when its three channels together differ by more than 0.05, which
            // leaves room for noise.
            differing +=
                std::abs(seen[0] - wanted[0]) + std::abs(seen[1] - wanted[1]) + std::abs(seen[2] - wanted[2]) > 0.05f;
        }
    EXPECT_EQ(differing, 0) << "of " << frame.width * frame.height << " pixels";
    // The view shows 6.4 pixels a unit: the first part is raised, the second gone, the fourth moved in and down.
    EXPECT_EQ(object_at(9, 8), 40);
    // The second part's centre would be at 32 - 1.2 * 6.4 = 24.3. The fourth, at (0.5, -2.5),
    // falls on column 35.2 and row 40.
    EXPECT_EQ(object_at(24), -1);
    EXPECT_EQ(object_at(35, 40), 43);
}
