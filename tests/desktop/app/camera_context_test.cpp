/*
 * Moves the camera by drags, presets, numbers and a 3D mouse, and checks where it ends up. Many
 * checks read the camera back through the scene API, so they see what reached the scene and not
 * just what the context holds. The fixture fixes the viewport at 1000 by 500 pixels, and the
 * distances dragged are chosen to suit that size. The last test needs no application: it feeds raw
 * samples and button changes to the 3D mouse device and counts its signals.
 */
#include "desktop/app/camera/camera_context.h"

#include "desktop/app/camera/space_navigator.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "support/test_application.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    // Compares by distance, so the three coordinates share one tolerance of a thousandth.
    return length(zevVector(arg) - zevVector(x, y, z)) < 1e-3;
}

/// The camera is at (0, 0, 5) and orbits the origin, between a red square on the left and a green one on the right.
class CameraContext : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.open());
        camera.setViewportSize(1000, 500);
        camera.setLookAt({0, 0, 0});
    }

    // Positions count from the point given to beginDrag and are not added up: after the small
    // first move, drag(1000, 0) still ends at 1000 and not at 1001. The first move makes this a
    // drag of several steps, as a real one is.
    void drag(int dx, int dy, int mode)
    {
        camera.beginDrag(0, 0);
        camera.drag(1, 1, mode);
        camera.drag(dx, dy, mode);
        camera.endDrag();
    }

    LumCameraRecord rendered(const char* name = "")
    {
        LumCameraRecord record;
        app.api().get_camera(name, record);
        return record;
    }

    TestApplication app;
    // Bound while the fixture is being built, before SetUp runs, so app has to be declared first.
    LumCameraContext& camera = *app->cameraContext;
};

TEST_F(CameraContext, ReadsTheStartupCamera)
{
    ASSERT_TRUE(app.openFile("startup.zsn"));
    EXPECT_NEAR(camera.focalLength(), 35, 1e-2);
    EXPECT_NEAR(camera.inclination(), 15, 1e-2);
    EXPECT_NEAR(camera.azimuth(), -50, 1e-2);
    EXPECT_NEAR(camera.distance(), 20.14, 1e-2);
    EXPECT_EQ(camera.twist(), 0);

    // Twice the focal length, 70 for 35, needs twice the distance to keep the subject at the same
    // size.
    camera.setPerspective(70);
    EXPECT_NEAR(camera.distance(), 40.28, 2e-2);
    camera.resetCamera();
    camera.zoom(1);
    // One zoom step takes the focal length from 35 to 31.5, which is a field of view of about 59.5
    // degrees. The distance stays, because zooming changes the lens and does not move the camera.
    EXPECT_NEAR(rendered().field_of_view, zev_degrees(2 * std::atan(18 / 31.5)), 1e-2);
    EXPECT_NEAR(camera.distance(), 20.14, 1e-2);
}

TEST_F(CameraContext, PresetsShowTheWholeScene)
{
    camera.setViewOrientation(LumCameraContext::Top);
    // 1.5 times the diagonal of 6 by 2 is about 9.49. Looking straight down, the camera cannot
    // have y as its up direction, so -z takes its place.
    EXPECT_NEAR(rendered().position.y, 1.5 * std::hypot(6, 2), 0.05);
    EXPECT_THAT(rendered().up, IsAt(0, 0, -1));
    EXPECT_NEAR(rendered().field_of_view, 54.4322, 1e-3);
}

TEST_F(CameraContext, ADragAcrossTheViewShowsTheFarSideAndIsOneUndoStep)
{
    app->configuration->undoCameraMovements = true;
    // The full width of the viewport is half a turn. Seen from behind, the green square of the
    // right side is on the left.
    drag(1000, 0, LumCameraContext::Orbit);
    EXPECT_THAT(rendered().position, IsAt(0, 0, -5));
    const zevColor left = colour_at(app.view(), 19, 24);
    EXPECT_GT(left.g, left.r + 0.3);

    // The drag moved the camera more than once, yet it makes a single undo step.
    EXPECT_EQ(app->undo->size(), 1u);
    app->undo->undo();
    EXPECT_THAT(rendered().position, IsAt(0, 0, 5));
    camera.zoom(1);
    app->undo->undo();
    EXPECT_NEAR(camera.fov(), 90, 1e-3);
}

TEST_F(CameraContext, TheSceneFollowsAPanWhateverTheTwist)
{
    for (const float twist : {0.f, 45.f, -45.f}) {
        camera.setLookAt({0, 0, 0});
        camera.setTwist(twist);
        // The cross product points to the camera's right, so the camera goes one unit left and the
        // scene goes right with the pointer. At distance 5, 200 of 1000 pixels come to 200 / 1000
        // * 5 = 1.
        const zevVectorf expected = camera.position() - cross(camera.direction(), camera.up());
        drag(200, 0, LumCameraContext::Pan);
        EXPECT_THAT(camera.position(), IsAt(expected.x, expected.y, expected.z)) << twist;

        // It stays panned and twisted when it is orbited by numbers.
        camera.setInclination(30);
        // The camera is 5 away from the plane it looked at and 1 to the side, about 5.1 from the
        // origin, and orbiting must keep that.
        EXPECT_NEAR(length(camera.position()), std::hypot(5, 1), 1e-3);
        EXPECT_EQ(camera.twist(), twist);
        camera.setCameraRecord(rendered());
        EXPECT_NEAR(camera.twist(), twist, 1e-3);
        camera.setInclination(0);
    }
}

TEST_F(CameraContext, ConstraintsHold)
{
    camera.setInclination(20);
    camera.setStayAboveGround(true);
    drag(0, -200, LumCameraContext::Orbit);
    EXPECT_GT(camera.position().y, 0);

    camera.setAzimuth(-90);
    camera.setTurntableConstraint(true, true, 1, 36);
    drag(15, 0, LumCameraContext::Orbit);
    // 36 steps to a turn are 10 degrees each. The 15 pixels would be 2.7 degrees if free, but the
    // camera has to land on a whole step.
    EXPECT_NEAR(std::abs(camera.azimuth() + 90), 10, 1e-3);
    drag(0, 500, LumCameraContext::Orbit);
    // Stops just short of 90 degrees, where the view direction would be parallel to the vertical.
    EXPECT_NEAR(camera.inclination(), 89.82, 1e-2);
}

TEST_F(CameraContext, ALockStopsADragButStillLetsItEnd)
{
    camera.beginDrag(0, 0);
    camera.drag(40, 0, LumCameraContext::Orbit);
    camera.setLocked(true);
    camera.drag(400, 0, LumCameraContext::Orbit);
    camera.endDrag();
    // The lock also takes back the 40 pixels that were dragged before it was set.
    EXPECT_THAT(camera.position(), IsAt(0, 0, 5));
    EXPECT_FALSE(app->interacting || camera.isDragging());
}

TEST_F(CameraContext, EditModeChangesALockedCameraAndLocksItAgain)
{
    app.api();
    app->sceneModel->setActiveCamera(app->sceneModel->addCamera("Hero"), true);
    camera.setLocked(true);
    app->sceneModel->setCameraEditing(true, false);
    drag(1000, 0, LumCameraContext::Orbit);
    app->sceneModel->setCameraEditing(false, false);
    // Leaving edit mode restores the lock, and the move made in between stays in the camera Hero.
    EXPECT_TRUE(camera.isLocked());
    EXPECT_THAT(rendered("Hero").position, IsAt(0, 0, -5));
}

TEST_F(CameraContext, A3dMouseMovesAlongItsMajorAxis)
{
    camera.navigate3dMouse(0.1, 0, 0, 0, 0.3, 0);
    // Of the two inputs the larger, 0.3, wins: x stays 0 and y goes to -1.41. The unchanged
    // direction shows that the camera slides and does not turn.
    EXPECT_THAT(rendered().position, IsAt(0, -0.3 * 5.875 * 80 * 5 / 500, 5));
    EXPECT_THAT(rendered().direction, IsAt(0, 0, -1));
}

TEST(SpaceNavigator, ScalesSamplesAndFitsOnTheFirstButton)
{
    space_navigator_device device;
    QSignalSpy samples(&device, &space_navigator_device::sensor_update);
    for (const TdxDeviceAxes& axes : {TdxDeviceAxes{0, 0, 8192, 256, 0, 0}, TdxDeviceAxes{}, TdxDeviceAxes{}})
        device.moveAxes(axes);
    // Three samples give two signals. The first sample at rest is passed on, so that the movement
    // stops, and the second is dropped.
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples.first(), QVariantList({1.0, 0.0, 0.0, 0.0, 0.0, 1.0}));

    QSignalSpy fits(&device, &space_navigator_device::fit);
    // Button 1 goes down while button 0 is held, so letting go of 0 does not fit the view.
    // Pressing 0 alone does nothing yet; the fit comes on its release.
    for (const auto& [button, pressed] : {std::pair{0, true}, {1, true}, {1, false}, {0, false}, {0, true}})
        device.changeButton(button, pressed);
    EXPECT_EQ(fits.size(), 0);
    device.changeButton(0, false);
    EXPECT_EQ(fits.size(), 1);
}

} // namespace
