/*
 * Checks that a material template named at start ends up on the scene's parts, once through the
 * desktop window and once through the render program run as a child process. Both tests first save
 * a material to a file from a short-lived session, then write a template whose one mapping sends
 * "*" to that material. The first test reads the result back as a material name, polled while the
 * import runs. The second reads it from the rendered pixels.
 */
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_manager.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/materialtemplates/template_dialog.h"
#include "engine_api/api.h"
#include "support/picture_file.h"
#include "support/scene_parts.h"
#include "support/test_application.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

namespace {

/// The name of the material of the first part of that name.
std::string materialOfPart(LumContext& context, const QString& name)
{
    // A missing root, an unknown part, a negative material id and an unnamed material give an
    // empty string, so this can be polled before the import has put anything in the scene.
    LumNode* root = context.sceneModel->root();
    LumNode* node = root ? root->findByName(name) : nullptr;
    const zevMaterial* material = node && node->materialId >= 0
                                      ? zev_material_get(*context.renderContext->api->scene(), node->materialId)
                                      : nullptr;
    return material && material->name ? material->name : "";
}

TEST(TemplateAtStart, AnImportOnTheCommandLineIsDressedAndLooseFilesStay)
{
    TestApplication app;
    LumConfigurationContext& settings = *app->configuration;
    settings.defaultWidth = 320;
    settings.defaultHeight = 180;
    settings.enableAutoUpdate = false;
    // The template file lies loose among other files, and its material is given as a file beside it.
    const QString loose = QString::fromStdString(app.folder / "loose");
    QDir().mkpath(loose);
    {
        // The material belongs to this session's scene, so the file has to be written before the
        // block ends and the session goes.
        TestSession source;
        ASSERT_TRUE(source.open(SceneText{.contents = part("source", 90, 0, "Chrome")}));
        zevMaterial* chrome = zev_material_find(*source->scene(), "Chrome", zevMaterial::InProject);
        ASSERT_TRUE(chrome);
        const zevRT_named_material entry{.material = chrome, .name = {}};
        ASSERT_TRUE(source->write_material_file((loose + "/Chrome.mtl").toStdString(), 3, {&entry, 1}));
    }
    app.folder.write("loose/notes.txt", "keep me");
    app.folder.write("loose/T.vtq",
                     R"(<mappings default_mapping="1"><mapping src="*" dst="Chrome" flag="1"/></mappings>)");
    // The part starts out with the material "Paint", so finding another name on it later shows
    // that the template was applied.
    const std::string model =
        "//---orvane:vor:6---\n//---import:vor:1\ngroup \"model\" {\n" + part("wheel", 1, 0, "Paint") + "}\n";
    const QString file = QString::fromStdString(app.folder.write("model.zsn", model));

    // Declared after the application, so that an early return from a failed assertion still
    // destroys the window first.
    std::optional<LumMainWindow> window;
    window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.importFile = file,
                                                                  .materialTemplate = loose + "/T.vtq",
                                                                  .showSplash = false,
                                                                  .doImport = true});
    // Set before the wait below runs the event loop, so that an import started from that loop
    // finds this folder.
    app->importManager->programFolder = LUMETRA_BIN_DIR;
    ASSERT_TRUE(app->materialTemplateManager);
    // Polls for up to 20 seconds. On failure the message tells the cases apart: no triangles means
    // that nothing was imported, while triangles with the old name point at the template.
    EXPECT_TRUE(QTest::qWaitFor([&] { return materialOfPart(*app.operator->(), "wheel") == "Chrome #1"; }, 20'000))
        << materialOfPart(*app.operator->(), "wheel") << " of " << app->sceneModel->triangleTotal() << " triangles, "
        << (app->materialTemplateManager->currentTemplate ? "with" : "without") << " a current template";
    // ElementsAre also checks the order, which ignores case: "notes.txt" comes before "T.vtq",
    // though a capital T sorts first by character code.
    EXPECT_THAT(LumMaterialTemplate::listFiles(loose), testing::ElementsAre("Chrome.mtl", "notes.txt", "T.vtq"));
    app->importManager->setUseMaterialTemplate(false);

    // The View menu opens the template window, made once.
    QAction* open = nullptr;
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == "Material Templates")
            open = action;
    ASSERT_TRUE(open);
    // Triggered twice, so that a second window would show up in the count below.
    open->trigger();
    open->trigger();
    const QList<LumMaterialTemplateDialog*> dialogs = window->findChildren<LumMaterialTemplateDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.front()->isVisible());
    window.reset();
}

} // namespace

namespace {

// The scene holds a red square and the template a blue material, so the color of the middle pixel
// tells whether the template was applied.
TEST(TemplateOnTheCommandLine, TheRendererDressesTheSceneBeforeItRenders)
{
    TemporaryFolder folder;
    const QString root = QString::fromStdString(folder / "T");
    QDir().mkpath(root);
    {
        TestSession source;
        ASSERT_TRUE(source.open(SceneText{.contents = SceneText::square("Blue", 20, 0, "0 0 1")}));
        zevMaterial* blue = zev_material_find(*source->scene(), "Blue", zevMaterial::InProject);
        ASSERT_TRUE(blue);
        const zevRT_named_material entry{.material = blue, .name = {}};
        ASSERT_TRUE(source->write_material_file((root + "/Blue.mtl").toStdString(), 3, {&entry, 1}));
    }
    folder.write("T/T.vtq", R"(<mappings default_mapping="1"><mapping src="*" dst="Blue" flag="1"/></mappings>)");
    SceneText scene{.width = 32, .height = 32, .contents = SceneText::square("top", 11, 0, "1 0 0")};
    folder.write("s.zsn", scene.text());

    // Runs the renderer in the test's folder, where the relative names resolve, and returns its
    // output and error text together. The exit code must be 0 on every call, also when the
    // template is missing.
    const auto run = [&](const QString& tmpl) {
        QProcess program;
        program.setWorkingDirectory(QString::fromStdString(folder.path()));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(LUMETRA_BIN_DIR "/lumetra_render", {"-input", "s.zsn", "-template", tmpl, "-rendertime", "1",
                                                          "-width", "32", "-height", "32", "-output", "o.png"});
        EXPECT_TRUE(program.waitForFinished(120000));
        const QByteArray messages = program.readAll();
        EXPECT_EQ(program.exitCode(), 0) << messages.toStdString();
        return messages;
    };
    run("T/T.vtq");
    const PictureFile dressed(folder / "o.png");
    ASSERT_EQ(dressed.width, 32);
    // Pixel 16, 16 is the middle of the 32 by 32 picture; channel 0 is red and channel 2 is blue.
    EXPECT_LT(dressed.value(16, 16, 0), 0.3f);
    EXPECT_GT(dressed.value(16, 16, 2), 0.5f);

    EXPECT_THAT(run("missing.vtq").toStdString(), testing::HasSubstr("Failed to load material template file"));
    // The second run writes to the same o.png. Had it written nothing, the blue picture of the
    // first run would still be there and the check for red would fail.
    const PictureFile plain(folder / "o.png");
    EXPECT_GT(plain.value(16, 16, 0), 0.5f);
}

} // namespace
