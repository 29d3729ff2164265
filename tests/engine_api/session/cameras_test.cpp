/*
 * Drives the cameras of a running session: storing, changing, switching and removing them by name.
 * Edits are queued as commands, so records are read back through a helper that waits for them
 * first, while pictures come from rendered frames. Each test gets a freshly started session, and
 * comparisons are made between frames or against colours worked out from the environment's
 * brightness.
 */
#include "core/scene/camera.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

namespace {

class Cameras : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.start()); }

    // Without a name this reads the camera that set_camera changes. The wait comes first because a
    // record read earlier could miss edits still in the queue.
    LumCameraRecord camera(const std::string& name = {})
    {
        session->wait_for_commands();
        LumCameraRecord record;
        EXPECT_TRUE(session->get_camera(name, record));
        return record;
    }

    void set_brightness(float brightness)
    {
        // The mask limits the change to the brightness, so the other members can stay at their
        // defaults.
        zevRT_settings settings;
        settings.environment_brightness = brightness;
        session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS);
    }

    MessageRecorder messages;
    TestSession session;
};

std::vector<float> values_of(const zevRT_float_frame& frame)
{
    return {frame.pixels.get(), frame.pixels.get() + frame.size()};
}

} // namespace

TEST_F(Cameras, AStoredCameraBringsItsViewBackWithItsLens)
{
    LumCameraRecord blurred = camera();
    blurred.depth_of_field = true;
    blurred.focus_distance = 0.5f;
    blurred.focal_length = 200;
    session->set_camera(blurred);
    const std::vector<float> stored_view = values_of(session.view_after(32));
    ASSERT_TRUE(session->store_camera("kept"));

    // Changes both place and lens, so that the view must differ while the stored camera keeps its
    // x of 0.
    LumCameraRecord moved = blurred;
    moved.position.x = 2;
    moved.depth_of_field = false;
    session->set_camera(moved);
    EXPECT_NE(values_of(session.view_after(32)), stored_view);
    EXPECT_EQ(camera("kept").position.x, 0);

    ASSERT_TRUE(session->use_camera("kept"));
    EXPECT_EQ(values_of(session.view_after(32)), stored_view);
    EXPECT_EQ(camera().focus_distance, 0.5f);
    EXPECT_STREQ(session->active_camera()->name, "active");
}

TEST_F(Cameras, AnOrthographicWindowFollowsTheImage)
{
    LumCameraRecord record = camera();
    record.orthographic = true;
    record.distance = 10;
    session->set_camera(record);
    EXPECT_FLOAT_EQ(camera().distance, 10);
    // At 64 by 48 pixels a half width of 10 gives a half height of 10 * 48 / 64 = 7.5.
    EXPECT_FLOAT_EQ(session->active_camera()->window.top, 7.5f);

    session->set_resolution(50, 50);
    session->wait_for_commands();
    zevVector origin, direction;
    ASSERT_TRUE(session->primary_ray(0, 0, origin, direction));
    // A square image makes the half height equal to the half width of 10, so the ray at 0, 0
    // starts exactly in the upper left corner.
    EXPECT_LT(length(origin - zevVector(-10, 10, 5)), 1e-4);
    EXPECT_LT(length(direction - zevVector(0, 0, -1)), 1e-6);
}

TEST_F(Cameras, AViewsetKeepsItsEnvironment)
{
    session->store_camera("viewset");
    session->set_camera_own_environment("viewset", true);
    set_brightness(6);
    // The background shows half the brightness: 6 gives 3, and the 2 kept with the viewset gives
    // 1.
    EXPECT_EQ(colour_at(session.view_after(1), 0, 0), zevColor(3));

    session->use_camera("viewset");
    EXPECT_EQ(colour_at(session.view_after(1), 0, 0), zevColor(1));
    EXPECT_EQ(session.get(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness, 2);

    set_brightness(4);
    // The last argument makes the viewset take up the brightness of 4. The 8 set afterwards then
    // appears under "Camera 1" as 4, and the viewset still returns with 4, shown as 2.
    session->set_named_camera("viewset", camera("viewset"), true);
    set_brightness(8);
    session->use_camera("Camera 1");
    EXPECT_EQ(colour_at(session.view_after(1), 0, 0), zevColor(4));
    session->use_camera("viewset");
    EXPECT_EQ(colour_at(session.view_after(1), 0, 0), zevColor(2));
}

TEST_F(Cameras, AllButTheActiveOneCanBeRemoved)
{
    EXPECT_FALSE(session->use_camera("nobody"));
    session->remove_camera("active");
    session->remove_camera("Camera 1");
    // The helper itself expects to find the camera, which proves that "active" outlived its
    // removal.
    camera("active");
    LumCameraRecord record;
    EXPECT_FALSE(session->get_camera("Camera 1", record));
}
