/*
 * Checks how a camera's settings become the vectors of scene.view, and how the scene orders its
 * list of cameras. A view test changes the camera or the options and calls updated_view, which
 * updates the options before the render state, then compares the result with numbers worked out by
 * hand. The view is a reference into the scene, so one obtained earlier shows the values of the
 * latest update.
 */
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

MATCHER_P3(IsNear, x, y, z, "")
{
    return length(zevVector(arg) - zevVector(x, y, z)) < 1e-6;
}

class Camera : public testing::Test {
protected:
    const zevView& updated_view()
    {
        zev_options_update(scene.options);
        zev_render_update(scene);
        return scene.view;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const zevCamera* each = scene.cameras; each; each = each->next)
            all.emplace_back(each->name);
        return all;
    }

    zevCamera* add(const char* name, bool append)
    {
        auto* added = new zevCamera;
        added->name = name;
        zev_camera_add(scene, added, append);
        return added;
    }

    // Has to be declared before the two references, which are initialised from it. `camera` stays
    // bound to the default camera even when another one moves to the head of the list.
    TestScene test{TestScene::Modules::None};
    zevScene& scene = test.scene();
    zevCamera& camera = *scene.cameras;
};

TEST_F(Camera, TheDefaultOneHasSquarePixels)
{
    const zevView& view = updated_view();
    EXPECT_THAT(view.corner, IsNear(-1, 1, 0.75));
    EXPECT_THAT(view.du, IsNear(1.0 / 320, 0, 0));
    EXPECT_THAT(view.dv, IsNear(0, 0, 1.0 / 320));
    // A direction step is half of du here. The next test sets samples to 1, so that one step spans
    // a whole pixel.
    EXPECT_THAT(view.direction_dx, IsNear(1.0 / 640, 0, 0));
    EXPECT_FLOAT_EQ(scene.pixel_factors.largest, 1.0f / 480);

    // The height grows from 1.5 to 2 units, so a row measures 2 / 480 = 1 / 240.
    scene.options.aspect = 1;
    EXPECT_THAT(updated_view().corner, IsNear(-1, 1, 1));
    EXPECT_FLOAT_EQ(view.dv_length, 1.0f / 240);
}

TEST_F(Camera, APointOnTheRayOfAPixelIsLocatedInThatPixel)
{
    camera.position = {1, 2, 3};
    camera.direction = {1, 1, -0.5};
    camera.fov = {10, 30, 25, 5};
    camera.window = {-1, 3, -0.5f, 2};
    camera.transform.rotate_deg(10, 20, 30);
    camera.second_transform.translate(5, 0, -2);
    scene.options.samples = 1;

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const zevView& view = updated_view();
        // Column 700 lies beyond the 640 columns: the location is then reported as false, but the
        // coordinates are delivered all the same.
        for (const auto& [column, row] : {std::pair(0, 0), {639, 479}, {100, 400}, {700, 10}}) {
            const float a = float(column) + 0.5f, b = float(row) + 0.5f;
            const zevVectorf origin = view.origin + view.origin_dx * a - view.origin_dy * b;
            const zevVectorf direction = view.corner + view.direction_dx * a - view.direction_dy * b;

            int x = -1, y = -1;
            EXPECT_EQ(zev_pixel_location(scene, origin + direction * 7, x, y), column < 640);
            EXPECT_EQ(std::pair(x, y), std::pair(column, row)) << "orthographic: " << orthographic;
        }
    }
}

TEST_F(Camera, ADegenerateOneStillGivesAView)
{
    camera.direction = {0, 0, -1};
    // Angles of 10 and -10 leave no width, so 20 and 20 are used: 2 * tan(20°) over 640 columns is
    // tan(20°) / 320.
    camera.fov = {10, -10, 45, 45};
    const zevView& view = updated_view();

    EXPECT_THAT(normalized(view.dv), IsNear(1, 0, 0));
    EXPECT_NEAR(view.du_length, std::tan(zev_radians(20.0)) / 320, 1e-8);
    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("Using <1.000000,0.000000,0.000000> as up-vector"),
                                                      HasSubstr("field of view (10,-10) (using 20,20)")));

    camera.direction = camera.up = {};
    EXPECT_THAT(updated_view().camera_to_world.row(1), IsNear(1, 0, 0));
}

TEST_F(Camera, TheFirstOfTheListIsTheActiveOne)
{
    zev_camera_remove(scene, &camera);
    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("Cannot remove last camera")));

    add("back", true);
    add("front", false);
    EXPECT_THAT(names(), ElementsAre("front", "default", "back"));

    EXPECT_FALSE(zev_camera_use(scene, "absent"));
    EXPECT_TRUE(zev_camera_use(scene, "back"));
    // Using the camera that is already first must leave the list as it is.
    EXPECT_TRUE(zev_camera_use(scene, "back"));
    EXPECT_THAT(names(), ElementsAre("back", "front", "default"));

    // The test frees this camera itself, so the removal may unlink it but not delete it.
    const std::unique_ptr<zevCamera> removed(zev_camera_get(scene));
    zev_camera_remove(scene, removed.get());
    EXPECT_THAT(names(), ElementsAre("front", "default"));
}

} // namespace
