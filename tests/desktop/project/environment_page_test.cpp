#include "desktop/project/environment_page.h"

#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_model.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/thumb_wheel.h"
#include "engine_api/api.h"
#include "support/test_application.h"
#include "support/time_scale.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <gmock/gmock.h>

#include <limits>

namespace {

class EnvironmentPage : public testing::Test {
protected:
    EnvironmentPage()
    {
        EXPECT_TRUE(app.open());
        EXPECT_TRUE(app.render.setBackplate({}));
        page.resize(380, 1000);
        page.show();
    }

    zevRT_settings renderer(int mask)
    {
        zevRT_settings settings{};
        app.api().get_settings(settings, zevRT_settings_mask(mask));
        return settings;
    }

    static void type(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    static LumDoubleEdit& editOf(LumDoubleSliderEdit& field) { return *field.findChild<LumDoubleEdit*>(); }

    TestApplication app;
    LumUndo& undo = *app->undo;
    LumEnvironmentPage page{&app.context};
};

TEST_F(EnvironmentPage, ContrastIsSentAsGammaAndUndoBringsFieldAndRenderBack)
{
    const struct {
        float contrast, gamma;
    } cases[] = {{0, 3.3284f}, {1, 1}, {2, 0.5f}, {0.5f, 0.5f + 0.5f * std::pow(1.5f, 2.5f)}};
    for (const auto& c : cases) {
        EXPECT_NEAR(LumEnvironmentPage::gammaOf(c.contrast), c.gamma, 1e-4) << c.contrast;
        EXPECT_NEAR(LumEnvironmentPage::contrastOf(c.gamma), c.contrast, 1e-4) << c.contrast;
    }
    // Beyond the mapping the renderer still gets a number.
    EXPECT_NEAR(LumEnvironmentPage::gammaOf(5), 0.5, 1e-6);
    EXPECT_EQ(LumEnvironmentPage::contrastOf(0.2f), 2);

    type(editOf(*page.contrastEdit()), "0");
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA).environment_gamma, 3.3284, 1e-3);
    type(editOf(*page.contrastEdit()), "2");
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA).environment_gamma, 0.5, 1e-4);

    // Both edits of one field are one step, which restores the gamma from before them.
    undo.undo();
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA).environment_gamma, 1, 1e-4);
    EXPECT_NEAR(editOf(*page.contrastEdit()).text().toDouble(), 1, 1e-3);

    // A gamma changed elsewhere shows after a reload.
    zevRT_settings settings{};
    settings.environment_gamma = 0.5f;
    app.api().set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_GAMMA);
    page.reload();
    EXPECT_NEAR(editOf(*page.contrastEdit()).text().toDouble(), 2, 1e-3);
}

TEST_F(EnvironmentPage, GroundFieldsAndSizesReachTheRenderer)
{
    const bool shadows = renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows;
    const size_t steps = undo.size();
    page.groundShadowsBox()->click();
    page.groundShadowsBox()->click();
    EXPECT_EQ(undo.size(), steps + 1);
    EXPECT_EQ(renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows, shadows);
    page.groundShadowsBox()->click();
    EXPECT_NE(renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows, shadows);
    undo.undo();
    EXPECT_EQ(renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows, shadows);
    EXPECT_EQ(page.groundShadowsBox()->isChecked(), shadows);

    // The grid is drawn by the view: no undo, nothing sent.
    const size_t before = undo.size();
    page.groundGridBox()->click();
    EXPECT_TRUE(app->groundGridShown);
    EXPECT_EQ(undo.size(), before);
    page.groundGridBox()->click();

    type(editOf(*page.sizeEdit()), "300");
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_ENVIRONMENT_SIZE).environment_size, 300, 1e-3);
    EXPECT_DOUBLE_EQ(page.sizeEdit()->sliderMaximum(), 600);
    type(editOf(*page.sizeEdit()), "50");
    EXPECT_DOUBLE_EQ(page.sizeEdit()->sliderMaximum(), 100);
    type(editOf(*page.heightEdit()), "0.8");
    EXPECT_LE(renderer(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT).environment_height, 0.5f);

    // A colour change is undone into the swatch.
    const zevColor former = renderer(ZEVRT_SETTINGS_SHADOW_COLOR).shadow_color;
    page.setShadowColor(QColor(255, 0, 0));
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_SHADOW_COLOR).shadow_color.r, 1, 1e-4);
    undo.undo();
    EXPECT_NEAR(renderer(ZEVRT_SETTINGS_SHADOW_COLOR).shadow_color.g, former.g, 1e-4);
    EXPECT_NEAR(page.shadowColorWidget()->color().toQColor().greenF(), former.g, 2e-2);

    // Performance mode swaps the ground switches; the next edit and its undo start from the swapped values.
    app.render.setPerformanceMode(true);
    EXPECT_FALSE(page.groundShadowsBox()->isEnabled());
    const bool swapped = page.groundShadowsBox()->isChecked();
    EXPECT_EQ(renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows, swapped);
    app.render.setPerformanceMode(false);
    EXPECT_TRUE(page.groundShadowsBox()->isEnabled());
    const bool restored = page.groundShadowsBox()->isChecked();
    page.groundShadowsBox()->click();
    undo.undo();
    EXPECT_EQ(renderer(ZEVRT_SETTINGS_GROUND_SHADOWS).ground_shadows, restored);
}

TEST_F(EnvironmentPage, RotationIsTypedExactlyAndADragIsOneStep)
{
    // A drag: many interactive turns and one final one, undone in one step.
    const float start = app.render.environmentRotation();
    const size_t steps = undo.size();
    for (int wheel = 20; wheel <= 180; wheel += 20)
        page.rotationWheel()->setValue(wheel);
    emit page.rotationWheel()->sliderReleased();
    EXPECT_NEAR(app.render.environmentRotation(), 90, 1e-2);
    EXPECT_EQ(undo.size(), steps + 1);
    undo.undo();
    EXPECT_NEAR(app.render.environmentRotation(), start, 1e-2);
    EXPECT_EQ(page.rotationWheel()->value(), int(start * 2));

    // A typed angle is not rounded to the wheel's half degrees.
    type(*page.rotationEdit(), "45.25");
    EXPECT_EQ(page.rotationWheel()->value(), 90);
    EXPECT_NEAR(app.render.environmentRotation(), 45.25, 1e-2);
    EXPECT_NEAR(page.rotation(), 45.25, 1e-4);
}

TEST_F(EnvironmentPage, BackgroundModesAndTheBackplate)
{
    const QString plate = LUMETRA_BIN_DIR "/content/Environments/startup.hdr";

    // Asked for a backplate with none loaded, the dialog opens; cancelled, the former mode stays.
    page.environmentButton()->click();
    ASSERT_TRUE(renderer(ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE).environment_visible);
    page.backplateButton()->click();
    EXPECT_TRUE(page.environmentButton()->isChecked());
    EXPECT_FALSE(renderer(ZEVRT_SETTINGS_BACKPLATE_VISIBLE).backplate_visible);

    // Chosen, it shows at once and the dialog is asked only once, though the renderer takes the file later.
    app.shell.fileDialogs.clear();
    app.shell.chooseNext({plate});
    page.backplateButton()->click();
    EXPECT_EQ(app.shell.fileDialogs.join(", "), "Open Backplate");
    EXPECT_TRUE(renderer(ZEVRT_SETTINGS_BACKPLATE_VISIBLE).backplate_visible);
    EXPECT_EQ(page.backplateFileEdit()->text(), "startup.hdr");
    EXPECT_TRUE(page.backplateFileEdit()->isVisible());

    // "Color" is one step of both flags, and undo brings the backplate widgets back. (Another edit comes between, or
    // the stack would merge it with the step that showed the backplate.)
    type(editOf(*page.heightEdit()), "0.1");
    const size_t steps = undo.size();
    page.colorButton()->click();
    EXPECT_EQ(undo.size(), steps + 1);
    EXPECT_TRUE(page.backgroundColorWidget()->isVisible());
    EXPECT_FALSE(page.backplateFileEdit()->isVisible());
    const zevRT_settings colour = renderer(ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE | ZEVRT_SETTINGS_BACKPLATE_VISIBLE);
    EXPECT_FALSE(colour.environment_visible || colour.backplate_visible);
    undo.undo();
    EXPECT_TRUE(page.backplateButton()->isChecked());
    EXPECT_TRUE(page.backplateFileEdit()->isVisible());
    EXPECT_FALSE(page.backgroundColorWidget()->isVisible());

    // Cleared, the late refresh after a new backplate finds none and leaves the page as it is.
    page.clearBackplateButton()->click();
    EXPECT_TRUE(page.environmentButton()->isChecked());
    EXPECT_TRUE(app.api().backplate_image().empty());
    page.delayUpdateBackplate();
    EXPECT_TRUE(page.environmentButton()->isChecked());
    EXPECT_FALSE(page.backplateFileEdit()->isVisible());

    // A backplate chosen elsewhere, as through the menu's own dialog, shows here without another.
    app.shell.fileDialogs.clear();
    ASSERT_TRUE(app.render.setBackplate(plate));
    EXPECT_EQ(app.shell.fileDialogs.join(", "), "");
    EXPECT_TRUE(page.backplateButton()->isChecked());
    EXPECT_EQ(page.backplateFileEdit()->text(), "startup.hdr");
}

TEST(EnvironmentPreview, LivePixelsAreTruncatedAndHeldToTheByteRange)
{
    // A plug-in's pixels may hold values below 0, which must not wrap round to bright bytes.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float rgb[] = {0.5f, 1, 7, -0.01f, -3, nan, 0.999f, 0.002f, 0};
    const QImage image = LumEnvironmentPage::previewOfPixels(rgb, 3, 1);
    EXPECT_EQ(image.pixel(0, 0), qRgb(127, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(254, 0, 0));
}

TEST_F(EnvironmentPage, ShowsTheEnvironmentFileAndFollowsNewOnes)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.environmentFileEdit()->text().isEmpty(); }, 5000 * time_scale));
    ASSERT_TRUE(app.render.setEnvironmentImage(LUMETRA_BIN_DIR "/content/Environments/Sunny Sky.hdr", false));
    EXPECT_EQ(page.environmentFileEdit()->text(), "Sunny Sky.hdr");
    page.environmentImageUpdated("hdri_internal7.hdr");
    EXPECT_EQ(page.environmentFileEdit()->text(), "Sunny Sky.hdr");
    undo.undo();
    EXPECT_NE(page.environmentFileEdit()->text(), "Sunny Sky.hdr");
    EXPECT_EQ(page.environmentFileEdit()->text(),
              QFileInfo(QString::fromStdString(app.api().environment_image())).fileName());
}

TEST_F(EnvironmentPage, ASceneWithoutAnEnvironmentImageShowsNoPictureOrNameOfTheSceneBefore)
{
    // The library of environments, whose thumbnails the page shows.
    const auto library = std::make_unique<LumImageLibrary>(
        QList{new LumLibraryFolder(LUMETRA_BIN_DIR "/content/Environments", false)}, QSize(128, 64),
        QString::fromStdString(app.folder / "environment_cache"), "*.hdr");
    LumImageLibrary* const former = std::exchange(app.context.environmentLibrary, library.get());
    const auto forget = qScopeGuard([&] { app.context.environmentLibrary = former; });
    const auto pictured = [&] {
        const QImage icon = page.editButton()->icon().pixmap(page.editButton()->iconSize()).toImage();
        return qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)) > 0;
    };

    // The next scene's environment names no image, or an empty one, as a file edited by hand may.
    const struct {
        const char* environment;
        const char* shown;
    } cases[] = {{"", "none"}, {R"("file" "",)", ""}};
    for (const auto& [environment, shown] : cases) {
        SCOPED_TRACE(environment);
        ASSERT_TRUE(app.render.setEnvironmentImage(LUMETRA_BIN_DIR "/content/Environments/Sunny Sky.hdr", false));
        ASSERT_TRUE(QTest::qWaitFor(pictured, 5000 * time_scale));
        ASSERT_EQ(page.environmentFileEdit()->text(), "Sunny Sky.hdr");

        ASSERT_TRUE(app.open(SceneText{.environment = environment}));
        // As the first frame of the scene opened is shown.
        emit app.render.firstFrameRendered();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.environmentFileEdit()->text() == shown; }, 5000 * time_scale))
            << page.environmentFileEdit()->text().toStdString();
        QTest::qWait(200);
        EXPECT_EQ(page.environmentFileEdit()->text().toStdString(), shown);
        EXPECT_FALSE(pictured());
    }
}

} // namespace
