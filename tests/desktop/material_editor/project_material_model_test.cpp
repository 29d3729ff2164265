/*
 * Exercises the rendering of material spheres, which goes on in the background while the tests
 * spin the event loop and wait for results. Each test starts a run through a request or an
 * explicit list of ids, disturbs it by a stop, a new scene or a caller that reads the renderer,
 * and then checks that the right spheres still arrive. Signal spies count runs and deliveries, and
 * pixels of the pictures tell which material was rendered.
 */
#include "desktop/material_editor/project_material_model.h"

#include "core/scene/math/matrix.h"
#include "core/scene/shading/material.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ProjectMaterialModel : public testing::Test {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed opening
    // is reported and the test body still runs.
    ProjectMaterialModel() { EXPECT_TRUE(app.open()); }

    // The lookup is not checked for null, so the name must be that of a material in the open
    // scene.
    int idOf(const char* name) { return zev_material_find(*app.api().scene(), name, zevMaterial::InProject)->id; }

    bool awaitIdle()
    {
        return QTest::qWaitFor([&] { return !model.isRendering(); }, 60'000);
    }

    TestApplication app;
    // Declared after the application, so that it is destroyed first, while the application it
    // points to still exists.
    LumProjectMaterialModel model{app.operator->()};
};

TEST_F(ProjectMaterialModel, RendersRequestsThatComeTogetherOnceOnAnotherThread)
{
    QSignalSpy runs(&model, &LumProjectMaterialModel::openProgress);
    QSignalSpy spheres(&model, &LumProjectMaterialModel::materialUpdated);
    const int left = idOf("left");
    // No events are processed between the three calls, so they must merge into one run and one
    // sphere.
    for (int i = 0; i < 3; ++i)
        model.requestSphere(left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spheres.size() > 0; }, 60'000));
    ASSERT_TRUE(awaitIdle());
    // Gives a surplus run or sphere time to show up before the counts are taken.
    QTest::qWait(50);
    EXPECT_EQ(runs.size(), 1);
    ASSERT_EQ(spheres.size(), 1);

    // The red square's sphere is red, with the corners left clear.
    const QImage picture = model.sphere(left)->toImage();
    const QColor middle = picture.pixelColor(64, 64);
    EXPECT_GT(middle.red(), 2 * middle.green());
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);

    // A thumbnail that is there is not rendered again; one that was dropped is.
    EXPECT_TRUE(model.sphere(left));
    QSignalSpy dropped(&model, &LumProjectMaterialModel::materialDeleted);
    model.inprojectMaterialRefresh(LumInput::ProjectMaterialChanged, left);
    // The second call finds no thumbnail left to drop, hence one signal for two calls.
    model.inprojectMaterialRefresh(LumInput::ProjectMaterialChanged, left);
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_FALSE(model.sphere(left));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.sphere(left) != nullptr; }, 60'000));
}

TEST_F(ProjectMaterialModel, SpheresThatAStopCutShortAreRenderedLater)
{
    // "left" has a sphere from before: the one that an edit asks for must still come.
    const int left = idOf("left"), right = idOf("right");
    model.startRendering({left});
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.sphere(left) != nullptr; }, 60'000));
    ASSERT_TRUE(awaitIdle());
    QSignalSpy spheres(&model, &LumProjectMaterialModel::materialUpdated);
    model.startRendering({left, right});
    // Follows the start with no event loop between, so the waiting spheres must be taken up again
    // without another request.
    model.stopRendering();
    const auto arrived = [&](int id) {
        return std::ranges::any_of(spheres, [id](const QVariantList& call) { return call[0].toInt() == id; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrived(left) && arrived(right); }, 60'000));
}

TEST_F(ProjectMaterialModel, OpeningAnotherSceneStopsTheThread)
{
    model.startRendering({idOf("left"), idOf("right")});
    EXPECT_TRUE(model.isRendering());

    // In the new scene "left" is blue, so that a sphere left over from the red one would show.
    SceneText blue;
    blue.contents = SceneText::square("left", 11, -2, "0 0 1") + SceneText::square("right", 12, 2, "0 1 0");
    ASSERT_TRUE(app.open(blue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.sphere(idOf("left")) != nullptr; }, 60'000));
    const QColor middle = model.sphere(idOf("left"))->toImage().pixelColor(64, 64);
    EXPECT_GT(middle.blue(), 2 * middle.red());
}

TEST_F(ProjectMaterialModel, ACallerThatReadsTheRendererGetsTheViewBackAndTheSpheresFollow)
{
    const int left = idOf("left"), right = idOf("right");
    model.startRendering({left, right});
    zevMatrix turn;
    turn.rotate_deg(0, 40, 0);
    app.api().set_environment_transform(turn, false);
    // Turning the environment only queues a command, so the run must still be going when
    // applyCommands is called below.
    ASSERT_TRUE(model.isRendering());

    // The queued turn is what the caller reads, not the orientation from before.
    EXPECT_TRUE(app->sceneModel->applyCommands());
    EXPECT_FALSE(model.isRendering());
    EXPECT_NEAR(app.render.environmentRotation(), 40, 1e-3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.sphere(left) && model.sphere(right); }, 60'000));
}

} // namespace
