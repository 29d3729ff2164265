#include "desktop/render/vr_render.h"

#include "core/scene/hierarchy/animation.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"
#include "support/test_application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>

#include <gmock/gmock.h>

using namespace testing;

TEST(VRRender, RendersTheGridIntoTheViewerAndPutsTheSceneBack)
{
    TestApplication app;
    SceneText scene;
    scene.contents = "group \"model\" { animation \"turntable\" \"spin\" {} " +
                     SceneText::square("left", 11, -1.5, "1 0 0") + SceneText::square("right", 12, 0.5, "0 1 0") + "}";
    ASSERT_TRUE(app.open(scene));
    app->configuration->ftpHost.clear();
    LumVRSettings vr;
    vr.folder = QString::fromStdString(app.folder / "vr");
    vr.name = "N";
    vr.hFrames = 4;
    vr.vFrames = 3;
    vr.uAngleBegin = -60;
    vr.uAngleEnd = 60;
    vr.vAngleBegin = 0;
    vr.vAngleEnd = 60;
    vr.width = 32;
    vr.height = 24;
    vr.iBooksWidget = false;
    zevRT_output_settings& output = *app.render.outputSettings;
    output.max_render_time = 0;
    output.max_frames = 4;
    const zevRT_output_settings before = output;

    ASSERT_TRUE(lumRenderVRStill(vr, nullptr)) << app.shell.shown.join("; ").toStdString();
    const QDir images(vr.folder + "/N/N");
    std::set<QByteArray> contents;
    for (int v = 0; v < 3; ++v)
        for (int u = 0; u < 4; ++u) {
            const QString file = images.filePath(QString("%1_%2.jpg").arg(v).arg(u));
            const QImage image(file);
            ASSERT_FALSE(image.isNull()) << file.toStdString();
            EXPECT_EQ(image.size(), QSize(32, 24));
            contents.insert(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                QCryptographicHash::Sha1));
        }
    // The squares are flat: the range keeps them from being seen edge on.
    EXPECT_EQ(contents.size(), 12u) << "every frame shows the model from its own angle";
    EXPECT_TRUE(QFileInfo::exists(vr.folder + "/N/N.html"));
    EXPECT_THAT(QDir(vr.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("N"))
        << "the frames folder is gone";
    EXPECT_EQ(output.render_folder, before.render_folder) << "the dialog's own settings stay";
    EXPECT_EQ(output.animation_rendering, before.animation_rendering);

    const LumNode* spin = app->sceneModel->root()->findByName("spin");
    ASSERT_TRUE(spin && spin->animation());
    EXPECT_FALSE(spin->animation()->has(zevAnimation::Disabled)) << "the user's animation plays again";

    // A second render over the same output asks first.
    app.shell.shown.clear();
    app.shell.pressNext("No");
    EXPECT_FALSE(lumRenderVRStill(vr, nullptr));
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_THAT(app.shell.shown[0].toStdString(), HasSubstr("already exists"));

    vr.name = "..";
    EXPECT_FALSE(lumRenderVRStill(vr, nullptr));
    EXPECT_THAT(QDir(vr.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("N"));
}
