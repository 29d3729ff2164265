/*
 * Drives the VR page of the render dialog as a user would and checks that its fields, the live
 * settings, the record in the scene and the files on disk agree. A change made in the page goes
 * into the live settings and from there into the scene, and loadSettings() fills the fields again
 * from the settings. Sets are then rendered from the dialog, through the queue, in the background
 * or by the program started as a process of its own. Answers to questions are queued in the
 * scripted shell before the call that asks them. Most tests cut the passes and the image width
 * down, so that real renders stay short.
 */
#include "desktop/render/vr_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/render/quality_preview.h"
#include "desktop/render/render_dialog.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_queue_tab.h"
#include "desktop/render/vr_line_edit.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"
#include "support/ftp_server.h"
#include "support/render_window_titles.h"
#include "support/test_application.h"
#include "without_display.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

using namespace testing;

namespace {

// A scene of a red square on the left and a green one on the right, so that views from different
// angles differ. Output goes below the temporary folder, into folders that do not exist at the
// start.
class VRPage : public Test {
protected:
    // Opening the scene is done here and not in a constructor, because ASSERT_TRUE returns from
    // the function and a constructor does not allow that.
    void SetUp() override
    {
        SceneText scene;
        scene.contents = "group \"model\" { " + SceneText::square("left", 11, -1.5, "1 0 0") +
                         SceneText::square("right", 12, 0.5, "0 1 0") + "}";
        const std::string file = app.folder.write("car.zsn", scene.text());
        ASSERT_TRUE(app.openFile(QString::fromStdString(file)));
        // The page derives the offered set names from this path, so it has to match the file that
        // was opened.
        app.context.fileName = QString::fromStdString(file);
        app->configuration->resetFtpSettings();
        app->configuration->animationsFolder = QString::fromStdString(app.folder / "vr");
        app->configuration->renderingsFolder = QString::fromStdString(app.folder / "renders");
    }

    // The live settings that the page edits. A value written here is not in the scene until the
    // page or writeVRSettings() stores it; stored() shows the difference.
    LumVRSettings& vr() const { return app.render.vrSettings; }
    zevRT_output_settings& output() const { return *app.render.outputSettings; }

    /// The record as the scene holds it now.
    LumVRSettings stored() const
    {
        zevRT_settings scene;
        LumVRSettings settings;
        // Without such a record in the scene, the result is a default-constructed one, not an
        // error.
        if (app.render.api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData))
            settings.readFromScene(scene);
        return settings;
    }

    /// One pass a frame and no widget bundle: sets that render in a moment.
    void renderQuickly() const
    {
        vr().iBooksWidget = false;
        output().max_render_time = 0;
        output().max_frames = 1;
    }

    /// Opens a scene of the two squares turning once in that many seconds, as the saved file "spin.zsn".
    bool openTurningScene(double seconds)
    {
        // The animation stands in the group beside the squares, so both turn together.
        SceneText scene;
        scene.contents = "group \"model\" { animation \"turntable\" \"spin\" { \"duration\" " +
                         QString::number(seconds).toStdString() + " } " + SceneText::square("left", 11, -1.5, "1 0 0") +
                         SceneText::square("right", 12, 0.5, "0 1 0") + "}";
        const QString file = QString::fromStdString(app.folder.write("spin.zsn", scene.text()));
        const bool opened = app.openFile(file);
        app.context.fileName = file;
        return opened;
    }

    /// The page's check box of that text, once the page shows the scene's settings.
    static QCheckBox* checkBox(LumRenderVRWidget& page, const QString& text)
    {
        // Boxes are found by their visible text, so a changed label makes this return null;
        // callers have to check for that before they use the box.
        page.loadSettings();
        for (QCheckBox* box : page.findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        return nullptr;
    }

    static QCheckBox* animationFramesBox(LumRenderVRWidget& page) { return checkBox(page, "Animation Frames"); }

    /// What typing into a field and leaving it does.
    static void type(QLineEdit* edit, const QString& text)
    {
        // The order matters: setText() clears the modified flag, so it is set afterwards.
        // setText() does not emit editingFinished either, hence the call by name.
        edit->setText(text);
        edit->setModified(true);
        QMetaObject::invokeMethod(edit, "editingFinished");
    }

    TestApplication app;
};

} // namespace

// Checks the text helpers without a page or a scene.
TEST(VRPageTexts, AngleStepsAndRenumberedNames)
{
    struct Step {
        float begin, end;
        int frames, closed;
        const char* text;
    };
    // A range that closes the circle is divided by the number of frames, as its last view would
    // repeat the first: 360 / 18 is 20.0. An open range has a view at both ends and one gap fewer:
    // 350 / 17 gives 20.6 and 175 / 8 gives 21.9. A single frame has no step.
    for (const Step& step :
         {Step{-180, 180, 18, 360, "20.0"}, Step{-180, 170, 18, 360, "20.6"}, Step{-90, 90, 9, 180, "20.0"},
          Step{-90, 85, 9, 180, "21.9"}, Step{-180, 180, 1, 360, "N/A"}})
        EXPECT_EQ(lumAngleIncrementText(step.begin, step.end, step.frames, step.closed), step.text)
            << step.begin << ".." << step.end << " in " << step.frames;

    // Only a number after a final dot is replaced, and its leading zeros are not kept. A name
    // without such a number, or an empty one, comes back as it is.
    EXPECT_EQ(lumRenumberedVRName("car_VR.12", 13), "car_VR.13");
    EXPECT_EQ(lumRenumberedVRName("car_VR.07", 8), "car_VR.8");
    EXPECT_EQ(lumRenumberedVRName("car_VR", 8), "car_VR");
    EXPECT_EQ(lumRenumberedVRName("", 8), "");

    // A name that the pages offered for a scene of another name follows the scene; the user's own names stay.
    for (const auto& [name, scene, result] : std::initializer_list<std::array<const char*, 3>>{
             {"untitled_VR.3", "/scenes/kettle.zsn", "kettle_VR.3"},
             {"untitled_VR_VR.4", "/scenes/kettle.zsn", "kettle_VR.4"},
             {"kettle_VR.3", "/scenes/kettle.zsn", "kettle_VR.3"},
             {"holiday_VR", "/scenes/kettle.zsn", "holiday_VR"},
             {"Turntable 2", "/scenes/kettle.zsn", "Turntable 2"},
             {"", "/scenes/kettle.zsn", ""},
         })
        EXPECT_EQ(lumVRNameOfScene(name, scene), result) << name;
}

TEST_F(VRPage, RepairsAnglesAndCouplesTheQualityToTheFormat)
{
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    EXPECT_TRUE(vr().vrEnabled) << "the page makes the render a VR one";

    // The begin is held at 269 to leave room for an end at 270; the end, now below it, then moves
    // to one degree above the begin.
    vr().vAngleBegin = 270;
    vr().vAngleEnd = 90;
    page.vAngleBeginChanged();
    EXPECT_EQ(vr().vAngleBegin, 269);
    EXPECT_EQ(vr().vAngleEnd, 270);
    // The mirrored case: the edited end is held at -89, one above the lowest angle, and the begin
    // gives way to -90. The angle just edited wins and the other one follows.
    vr().vAngleBegin = 0;
    vr().vAngleEnd = -100;
    page.vAngleEndChanged();
    EXPECT_EQ(vr().vAngleBegin, -90);
    EXPECT_EQ(vr().vAngleEnd, -89);
    EXPECT_EQ(stored().vAngleEnd, -89) << "each repair goes into the scene";
    // The same rule for the horizontal pair: 170 lies below 200, so the end becomes 201.
    vr().uAngleBegin = 200;
    vr().uAngleEnd = 170;
    page.uAngleBeginChanged();
    EXPECT_EQ(vr().uAngleEnd, 201) << "this page has no clamp at 180";

    // With one column there is no step between views, so the step reads N/A and the field for the
    // begin has no use.
    vr().hFrames = 1;
    page.vrSettingChanged();
    EXPECT_EQ(page.infoLabel(1)->text(), "N/A");
    EXPECT_FALSE(page.angleEdit(0)->isEnabled());

    // PNG quality moves in steps of ten, and only once the slider moves.
    type(page.qualityEdit(), "85");
    page.qualitySlider()->setValue(85);
    vr().quality = 85;
    page.formatBox()->setCurrentIndex(1);
    // The slider now counts tens: 85 becomes 8 and the field shows 8 * 10 = 80, while the setting
    // keeps its 85. Moving the slider to 6 then stores 60.
    EXPECT_EQ(page.qualitySlider()->value(), 8);
    EXPECT_EQ(page.qualityEdit()->text(), "80");
    EXPECT_EQ(vr().quality, 85);
    EXPECT_EQ(output().render_output_type, zevRT_OUTPUT_PNG);
    page.qualitySlider()->setValue(6);
    EXPECT_EQ(vr().quality, 60);

    // The iBooks choice sets the viewer size only while the box is ticked.
    const int before = vr().viewportWidth;
    page.iBooksSizeBox()->setCurrentIndex(1);
    EXPECT_EQ(vr().viewportWidth, before);
    // Ticking the box applies the entry that was chosen while it was off.
    page.iBooksBox()->setChecked(true);
    EXPECT_EQ(vr().viewportWidth, 1024);
    EXPECT_EQ(vr().viewportHeight, 768);
}

// Setting a widget from code emits the same signals as a user's edit. The scene and the
// preferences hold different hosts and users here, so a value written back to the wrong side would
// show.
TEST_F(VRPage, FillingThePageKeepsTheScenesFtpSettingsAndThePreferences)
{
    app->configuration->ftpHost = "127.0.0.2";
    app->configuration->ftpUsername = "program";
    vr().iBooksWidget = true;
    vr().viewportWidth = 2048;
    vr().ftpHost = "127.0.0.1";
    vr().ftpPort = 2121;
    vr().ftpRemoteRoot = "/web";
    vr().ftpUsername = "vr";
    vr().ftpPassword = "secret";
    // Stored before the dialog is made, so that the page is filled from a scene that brings its
    // own connection.
    app.render.writeVRSettings();

    LumRenderDialog dialog(nullptr);
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    EXPECT_TRUE(page.embedBox()->isChecked());
    EXPECT_TRUE(page.ftpGroup()->isChecked());
    EXPECT_THAT(app.shell.shown.join("\n").toStdString(), HasSubstr("scene file")) << "the embedding warning stays";
    // Fills the page once more and then stores it, the two steps in which a value could get lost
    // or end up in the preferences.
    dialog.refreshVRPage();
    page.vrSettingChanged();

    const LumVRSettings scene = stored();
    EXPECT_EQ(scene.ftpHost, "127.0.0.1");
    EXPECT_EQ(scene.ftpPort, 2121);
    EXPECT_EQ(scene.ftpUsername, "vr");
    EXPECT_TRUE(scene.iBooksWidget);
    EXPECT_EQ(vr().ftpPassword, "secret");
    // The record is hexadecimal text, so the password is looked for in that form; the plain word
    // could not be found in it anyway.
    EXPECT_THAT(vr().toHex().toStdString(), Not(HasSubstr(QByteArray("secret").toHex().toStdString())));
    EXPECT_EQ(app->configuration->ftpHost, "127.0.0.2") << "filling the page writes no preference";
    EXPECT_EQ(app->configuration->ftpUsername, "program");

    // An anonymous login embedded in another scene does not become the program's either.
    vr().ftpUsername.clear();
    // An empty user and password in the scene stand for an anonymous login, which the page shows
    // as a ticked box and a disabled user field.
    vr().ftpPassword.clear();
    app.render.writeVRSettings();
    // A page of its own, without a dialog, that fills itself when it is made.
    LumRenderVRWidget second;
    EXPECT_TRUE(second.anonymousBox()->isChecked());
    EXPECT_FALSE(second.ftpUserEdit()->isEnabled());
    EXPECT_EQ(app->configuration->ftpUsername, "program");

    // Turning the deployment off resets the program's settings.
    second.ftpGroup()->setChecked(false);
    EXPECT_EQ(app->configuration->ftpHost, "");
    EXPECT_EQ(app->configuration->ftpPort, 21);
    EXPECT_EQ(app->configuration->ftpRemoteRoot, "/");
    EXPECT_TRUE(app->configuration->ftpConfirm && app->configuration->ftpGenTag);
    app.shell.shown.clear();
    // With the host gone, the test ends in a single message and no connection window opens; an
    // unexpected window would add to the count.
    second.onTestFtpSettings();
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_THAT(app.shell.shown[0].toStdString(), HasSubstr("Fill out a correct host"));
}

TEST_F(VRPage, DownScalingWithTheBrowserIsTickedWhenTheViewerFollowsTheWindow)
{
    // The scene's flag says the viewer keeps a fixed size; the box says the opposite, that it shrinks to the browser.
    for (const bool fixedSize : {false, true}) {
        vr().windowSize = fixedSize;
        app.render.writeVRSettings();
        LumRenderVRWidget page;
        QCheckBox* downScale = checkBox(page, "Down-scale with browser width");
        ASSERT_NE(downScale, nullptr);
        EXPECT_EQ(downScale->isChecked(), !fixedSize) << "a viewer of fixed size " << fixedSize;

        // Traced for false: the box starts ticked, the click unticks it, and the scene then stores
        // true, a fixed size. For true it goes the other way.
        downScale->click();
        EXPECT_EQ(stored().windowSize, !fixedSize) << "the click is stored the same way round";
    }
}

TEST_F(VRPage, PreviewsTheQualityOfARenderedFrame)
{
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    output().max_render_time = 0;
    output().max_frames = 2;
    vr().width = 64;
    vr().height = 48;
    // 18 * 9 makes 162 frames; the preview renders one of them and estimates the size of the rest
    // from it.
    vr().hFrames = 18;
    vr().vFrames = 9;
    page.formatBox()->setCurrentIndex(0);
    QStringList sizes;
    // Runs while qualityPreview() waits for its window, so what it captures by reference is still
    // alive. The cast to a reference throws if some other dialog opens.
    app.shell.onNextDialog([&](QDialog& shown) {
        auto& window = dynamic_cast<LumQualityPreviewWindow&>(shown);
        EXPECT_EQ(window.compressedImage().size(), QSize(64, 48)) << "the frame was rendered at the VR size";
        LumQualityPreviewSlider& drawer = *window.drawer();
        drawer.slider()->setValue(0);
        sizes.append(drawer.sizeText());
        drawer.slider()->setValue(100);
        sizes.append(drawer.sizeText());
        return int(QDialog::Accepted);
    });
    page.qualityPreview();
    // Stops here if the window did not open, as the list would then be empty and the lines below
    // would read past its end.
    ASSERT_EQ(sizes.size(), 2) << app.shell.shown.join("; ").toStdString();
    EXPECT_NE(sizes[0], sizes[1]) << "the size follows the slider";
    EXPECT_THAT(sizes[1].toStdString(), HasSubstr("Estimated output size for all files"));
    EXPECT_EQ(vr().quality, 100) << "the chosen quality comes back";
    EXPECT_EQ(stored().quality, 100);
}

TEST(VRQualityPreview, SizesAreOfOneFileAndOfTheWholeSet)
{
    int quality = 50;
    LumQualityPreviewSlider drawer(nullptr, &quality);
    // 1536 bytes are 1.50 KB, and 162 files of that size are 243.00 KB.
    drawer.setSizeInfo(1536, 18 * 9);
    EXPECT_EQ(drawer.sizeText(),
              "Compressed single file size: 1.50 KB\nEstimated output size for all files: 243.00 KB");
}

TEST_F(VRPage, RendersTheSetFromTheDialogAndRenumbersItsName)
{
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    output().max_render_time = 0;
    output().max_frames = 2;
    // Three columns by two rows. Frames are named row_column from zero, so 1_2.jpg, checked below,
    // is the last of the set.
    vr().hFrames = 3;
    vr().vFrames = 2;
    vr().uAngleBegin = -60;
    vr().uAngleEnd = 60;
    vr().vAngleBegin = 0;
    vr().vAngleEnd = 40;
    vr().iBooksWidget = false;
    page.loadSettings();
    page.formatBox()->setCurrentIndex(0);
    type(page.widthEdit(), "40");
    page.nameEdit()->setText("car_VR.4");
    page.vrSettingChanged();
    // Read before the render, which moves the counter on.
    const int counter = app->configuration->screenshotNumber;

    app.shell.pressNext("Yes"); // to making the output folder
    const bool rendered = dialog.startRender();
    ASSERT_TRUE(rendered) << app.shell.shown.join("; ").toStdString();
    const QString folder = QString::fromStdString(app.folder / "vr");
    EXPECT_TRUE(QFileInfo::exists(folder + "/car_VR.4/car_VR.4.html"));
    // A missing file gives a null image of width 0, so the width also proves that the frame was
    // written.
    EXPECT_EQ(QImage(folder + "/car_VR.4/car_VR.4/1_2.jpg").width(), 40);
    // The new number comes from the program's counter, not from the 4 in the old name.
    EXPECT_EQ(vr().name, QString("car_VR.%1").arg(counter + 1)) << "the next set gets the next number";

    // Over an earlier set the dialog asks; keeping it renders nothing.
    vr().name = "car_VR.4";
    page.loadSettings();
    app.shell.shown.clear();
    app.shell.pressNext("No");
    EXPECT_FALSE(dialog.startRender());
    EXPECT_THAT(app.shell.shown.join("\n").toStdString(), HasSubstr("Overwrite"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/car_VR.4/car_VR.4.html")) << "the earlier set stays";
}

TEST_F(VRPage, RowsAskedForATurntableSpanDistinctVerticalAngles)
{
    // A turntable as the wizard leaves it: one row, both vertical angles at the camera's height.
    vr().hFrames = 1;
    vr().vFrames = 1;
    // Equal angles are fine for one row, but more rows between them would all show the same view.
    vr().vAngleBegin = vr().vAngleEnd = 10.987f;
    vr().iBooksWidget = false;
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    page.loadSettings();
    EXPECT_FALSE(page.angleEdit(LumVerticalBegin)->isEnabled());

    // The inner line edit is typed into and left with Return, so the change takes the same way as
    // a user's.
    auto* rows = page.verticalFramesEdit()->findChild<QLineEdit*>();
    ASSERT_TRUE(rows);
    rows->setText("3");
    QTest::keyClick(rows, Qt::Key_Return);
    ASSERT_EQ(vr().vFrames, 3);
    // Asking for more rows has moved the two angles apart, and the scene has to hold the same pair
    // as the live settings.
    EXPECT_LT(vr().vAngleBegin, vr().vAngleEnd);
    EXPECT_EQ(stored().vAngleBegin, vr().vAngleBegin);
    EXPECT_EQ(stored().vAngleEnd, vr().vAngleEnd);
    EXPECT_NE(page.infoLabel(2)->text().toStdString(), "0.0");
    for (const LumVRAngleRow row : {LumVerticalBegin, LumVerticalEnd}) {
        EXPECT_TRUE(page.angleEdit(row)->isEnabled());
        const float shown = page.angleEdit(row)->findChild<QLineEdit*>()->text().toFloat();
        // Compared exactly: the text in the field must convert back to the very float in the
        // settings, so the display may not round it.
        EXPECT_EQ(shown, row == LumVerticalBegin ? vr().vAngleBegin : vr().vAngleEnd);
    }

    // The three rows of the set are three views.
    output().max_render_time = 0;
    output().max_frames = 1;
    page.formatBox()->setCurrentIndex(0);
    type(page.widthEdit(), "32");
    page.nameEdit()->setText("rows");
    page.vrSettingChanged();
    app.shell.pressNext("Yes"); // to making the output folder
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    const QDir frames(QString::fromStdString(app.folder / "vr/rows/rows"));
    const QStringList names = frames.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 3) << names.join(", ").toStdString();
    std::vector<QImage> views;
    for (const QString& name : names)
        views.push_back(QImage(frames.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    // Mean difference in grey level per pixel, from 0 to 255. Both images must have the same size,
    // as those of one set do.
    const auto difference = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        return sum / (a.width() * a.height());
    };
    // Compares each pair once, three pairs for three rows; a mean above 2 counts as a different
    // view.
    for (size_t a = 0; a < views.size(); ++a)
        for (size_t b = a + 1; b < views.size(); ++b)
            EXPECT_GT(difference(views[a], views[b]), 2)
                << names[int(a)].toStdString() << " and " << names[int(b)].toStdString() << " show one view";

    // Angles that the user types equal stay so.
    for (const LumVRAngleRow row : {LumVerticalBegin, LumVerticalEnd}) {
        auto* field = page.angleEdit(row)->findChild<QLineEdit*>();
        field->setText("40");
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A further change of the number of rows must not spread the angles again, now that both were
    // set by hand.
    rows->setText("4");
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_EQ(vr().vAngleBegin, 40);
    EXPECT_EQ(vr().vAngleEnd, 40);
}

TEST_F(VRPage, VerticalAnglesStandOnTheirSlidersOnOneScale)
{
    // More than one row, because the vertical angle fields are disabled for a single one.
    vr().vFrames = 3;
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    page.loadSettings();
    // The position as a share of the slider's own range, 0 at the left end and 1 at the right, so
    // that two sliders can be compared even if their limits differ.
    const auto place = [&](LumVRAngleRow row) {
        const auto* slider = page.angleEdit(row)->findChild<QSlider*>();
        return double(slider->value() - slider->minimum()) / (slider->maximum() - slider->minimum());
    };
    // Equal angles, typed as the user types them, stand at one place, above and below the camera's height.
    for (const auto& [begin, end] : {std::pair("40", "40"), std::pair("-30", "-30"), std::pair("200", "200")}) {
        // The end goes in first. The begin typed after it is then equal and not beyond it, so no
        // repair changes the pair.
        for (const auto& [row, text] : {std::pair(LumVerticalEnd, end), std::pair(LumVerticalBegin, begin)}) {
            auto* field = page.angleEdit(row)->findChild<QLineEdit*>();
            field->setText(text);
            QTest::keyClick(field, Qt::Key_Return);
        }
        EXPECT_EQ(vr().vAngleEnd, QString(end).toFloat());
        EXPECT_NEAR(place(LumVerticalBegin), place(LumVerticalEnd), 0.01) << begin << " and " << end;
    }
}

TEST_F(VRPage, ASetNamedAfterTheSceneFollowsTheSceneToANewName)
{
    // The open scene is car.zsn, so the name offered for an untitled scene is out of date as soon
    // as the page is made. Its number is kept.
    vr().name = "untitled_VR.3";
    LumRenderDialog dialog(nullptr);
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    EXPECT_EQ(page.nameEdit()->text(), "car_VR.3") << "opened from a scene saved before it had its name";

    // Saved under another name, as Save As does.
    app.context.fileName = QString::fromStdString(app.folder / "kettle.zsn");
    dialog.onSceneFileRenamed();
    // Just the part before the number is checked, so the rename is free to pick another number.
    EXPECT_THAT(page.nameEdit()->text().toStdString(), StartsWith("kettle_VR."));
    EXPECT_EQ(vr().name, page.nameEdit()->text());

    // This name does not have the form that the page offers, so it counts as the user's own and a
    // rename leaves it alone.
    page.nameEdit()->setText("Holiday set");
    page.vrSettingChanged();
    app.context.fileName = QString::fromStdString(app.folder / "toaster.zsn");
    dialog.onSceneFileRenamed();
    EXPECT_EQ(page.nameEdit()->text(), "Holiday set");
}

TEST_F(VRPage, TheSetGoesToTheFolderThatTheUserTypedOrChose)
{
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    output().max_render_time = 0;
    output().max_frames = 1;
    vr().hFrames = 2;
    vr().vFrames = 1;
    vr().iBooksWidget = false;
    page.loadSettings();
    type(page.widthEdit(), "24");
    page.nameEdit()->setText("S");
    page.vrSettingChanged();

    // Neither folder exists yet; a show of the dialog fills the page again from the settings.
    const QString typed = QString::fromStdString(app.folder / "typed/sets");
    type(page.folderEdit(), typed);
    // A typed folder that had not reached the settings would be replaced here by the old one.
    page.loadSettings();
    EXPECT_EQ(page.folderEdit()->text().toStdString(), typed.toStdString());
    app.shell.pressNext("Yes"); // to making the output folder
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(typed + "/S/S.html"));

    const QString chosen = QString::fromStdString(app.folder / "chosen");
    app.shell.chooseNext({chosen});
    // Called by name, so a renamed slot still compiles; the folder checks below would then fail.
    QMetaObject::invokeMethod(&page, "folderClicked");
    page.loadSettings();
    EXPECT_EQ(vr().folder.toStdString(), chosen.toStdString());
    EXPECT_EQ(page.folderEdit()->text().toStdString(), chosen.toStdString());
}

TEST_F(VRPage, AScenesOutputFoldersOfAnotherComputerAreNotOffered)
{
    // A package unpacked here brings the folders of the home where it was saved, which this computer lacks.
    const QString other = "/nonexistent/other/home/.local/share/Lumetra4";
    // The test depends on these three facts: the foreign folder is missing and lies outside this
    // home, and the other one lies inside it but is missing too.
    ASSERT_FALSE(QFileInfo::exists(other));
    ASSERT_FALSE(other.startsWith(QDir::homePath() + '/'));
    const QString notYetMade = QDir::home().filePath("Lumetra sets not made yet");
    ASSERT_FALSE(QFileInfo::exists(notYetMade));
    const QString scene = QString::fromStdString(app.folder / "moved.zsn");
    // A round trip through the file, since the folders are checked when a scene is opened. The
    // wait lets the save finish before the file is read. A failed assertion leaves just this
    // lambda, not the test.
    const auto saveAndOpen = [&] {
        app.render.writeVRSettings();
        app.api().set_output_settings(output());
        app.api().save_scene(scene.toStdString());
        app.api().wait_for_commands();
        ASSERT_TRUE(app.openFile(scene));
    };
    const auto warnings = [&] {
        QStringList texts;
        for (const LogEntry& entry : app->logContext->entries())
            if (entry.level == LogEntry::Warning && entry.text.contains("does not exist on this computer"))
                texts.append(entry.text);
        return texts.join('\n').toStdString();
    };
    vr().name = "set";
    vr().folder = other + "/Animations";
    output().render_folder = (other + "/Renderings").toStdString();
    // The video setting names a file, not a folder: its name car.mp4 is kept and moves directly
    // into the animations folder, without the subfolder.
    output().video_filename = (other + "/Animations/car/car.mp4").toStdString();
    saveAndOpen();
    EXPECT_EQ(vr().name.toStdString(), "set");
    EXPECT_EQ(vr().folder.toStdString(), "") << "so that the animations folder is offered, as for a new scene";
    EXPECT_EQ(output().render_folder, app->configuration->renderingsFolder.toStdString());
    EXPECT_EQ(output().video_filename, (app->configuration->animationsFolder + "/car.mp4").toStdString());
    // The space after each folder marks the end of the path in the message. Without it,
    // "/Animations" would also be found in the warning about "/Animations/car".
    for (const char* folder : {"/Animations ", "/Renderings ", "/Animations/car "})
        EXPECT_THAT(warnings(), HasSubstr((other + folder).toStdString())) << "the log says which folder is not here";

    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    EXPECT_EQ(page.folderEdit()->text().toStdString(), app->configuration->animationsFolder.toStdString());

    // A folder typed in this home is kept, also before a render makes it, and so are the folders that exist.
    type(page.folderEdit(), notYetMade);
    // This folder exists, while the one typed above does not; the two reasons for keeping a folder
    // are checked in one round trip.
    output().render_folder = app.folder.path().string();
    saveAndOpen();
    dialog.refreshVRPage();
    EXPECT_EQ(vr().folder.toStdString(), notYetMade.toStdString());
    EXPECT_EQ(page.folderEdit()->text().toStdString(), notYetMade.toStdString());
    EXPECT_EQ(output().render_folder, app.folder.path().string());
}

TEST_F(VRPage, AQueuedSetIsRenderedByABatchRunAndDeployedWithoutAsking)
{
    // Keeps the job files that the queue writes inside the temporary folder.
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    const QString folder = QString::fromStdString(app.folder / "vr");
    const QString served = QString::fromStdString(app.folder / "served");
    QDir().mkpath(folder);
    QDir().mkpath(served);
    // The served folder is apart from the output folder, so a file found there can only have come
    // by FTP.
    FtpServer server(served);
    vr().hFrames = 2;
    vr().vFrames = 2;
    vr().uAngleBegin = -40;
    vr().uAngleEnd = 40;
    vr().vAngleBegin = 0;
    vr().vAngleEnd = 30;
    vr().iBooksWidget = false;
    vr().ftpHost = "127.0.0.1";
    vr().ftpPort = server.port;
    vr().ftpRemoteRoot = "/";
    vr().ftpUsername = "vr";
    vr().ftpPassword = "secret";
    // The connection goes into the scene, so the job can take it along.
    app.render.writeVRSettings();
    output().max_render_time = 0;
    output().max_frames = 2;

    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    page.formatBox()->setCurrentIndex(0);
    type(page.widthEdit(), "24");
    page.nameEdit()->setText("Q");
    page.vrSettingChanged();
    ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("; ").toStdString();
    LumRenderQueueTab& queue = *dialog.queueTab();
    ASSERT_EQ(queue.queue().jobs.size(), 1u);
    EXPECT_EQ(queue.queue().jobs[0].type, LumRenderQueueJob::VR);
    EXPECT_EQ(queue.queue().jobs[0].output, folder + "/Q.png");
    const LumNode* model = app->sceneModel->root()->findByName("model");
    ASSERT_TRUE(model);
    EXPECT_TRUE(std::ranges::none_of(model->children, [](const auto& child) {
        return !child->deleted && child->kind == LumNode::Animation;
    })) << "the VR animations went into the job alone";

    // Lives to the end of the test, so that it covers the runs that the queue starts below.
    const WithoutDisplay batchRuns;
    queue.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    // The window runs its own loop until the upload closes it, as nobody is meant to press a
    // button in an unattended queue.
    app.shell.onNextDialog([](QDialog& progress) { return progress.exec(); }); // the upload's progress window
    queue.processAction();
    EXPECT_TRUE(queue.queue().jobs.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + "/Q/Q.html")) << "the batch run builds the viewer";
    // Row 1, column 1: the last cell of the two by two grid.
    EXPECT_EQ(QImage(folder + "/Q/Q/1_1.jpg").width(), 24);
    EXPECT_THAT(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("Q")) << "no frames are left";

    QFile local(folder + "/Q/Q/1_1.jpg");
    QFile uploaded(served + "/Q/Q/1_1.jpg");
    ASSERT_TRUE(local.open(QIODevice::ReadOnly) && uploaded.open(QIODevice::ReadOnly)) << "the viewer was deployed";
    // Compared byte for byte, so a transfer that was cut short or altered on the way fails, not
    // just a missing one.
    EXPECT_EQ(local.readAll(), uploaded.readAll());
    EXPECT_TRUE(QFileInfo::exists(served + "/Q/Q.html"));
    QStringList log;
    for (const LogEntry& entry : app->logContext->entries())
        log.append(entry.text);
    EXPECT_TRUE(log.contains("Queue VR FTP deployment successful")) << log.join("; ").toStdString();
    EXPECT_THAT(app.shell.shown.join("\n").toStdString(), Not(HasSubstr("deploy to FTP now")))
        << "the queue asks nothing";
}

TEST_F(VRPage, AQueuedSetMakesItsFolderWhenItRunsAndAsksNothingAboutItBefore)
{
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    vr().hFrames = 2;
    vr().vFrames = 1;
    renderQuickly();
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    LumRenderQueueTab& queue = *dialog.queueTab();
    page.loadSettings();
    type(page.widthEdit(), "24");
    // Clears the messages first, so that the checks after a call see what this one attempt has
    // shown.
    const auto queueInto = [&](const QString& folder, const QString& name) {
        app.shell.shown.clear();
        type(page.folderEdit(), folder);
        page.nameEdit()->setText(name);
        page.vrSettingChanged();
        return dialog.addToQueue();
    };

    // A folder under one that a file stands in for cannot be made: the set is refused at once, as one rendered now.
    ASSERT_TRUE(QFile(QString::fromStdString(app.folder / "blocked")).open(QIODevice::WriteOnly));
    // "blocked" is a file, so no folder can be made below it. The refusal comes when the set is
    // queued, and no job is left behind.
    EXPECT_FALSE(queueInto(QString::fromStdString(app.folder / "blocked/sets"), "B"));
    EXPECT_EQ(app.shell.shown.join("; ").toStdString(), "Unable to create the output folder.");
    EXPECT_TRUE(queue.queue().jobs.isEmpty());

    const QString typed = QString::fromStdString(app.folder / "typed/sets");
    ASSERT_TRUE(queueInto(typed, "S")) << app.shell.shown.join("; ").toStdString();
    EXPECT_EQ(app.shell.shown.join("; ").toStdString(), "") << "nothing is asked about a folder that is not made now";
    // Looks for the upper one of the two missing folders, so that even half of the path being made
    // would be noticed.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(app.folder / "typed"))) << "a job only queued makes nothing";
    ASSERT_EQ(queue.queue().jobs.size(), 1u);

    const WithoutDisplay batchRuns;
    queue.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    // Returns after the job has run, so its result can be checked right away.
    queue.processAction();
    EXPECT_TRUE(queue.queue().jobs.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(typed + "/S/S.html")) << "the run makes the set's folder";
}

TEST_F(VRPage, ASetOfTheAnimationLeavesNothingInTheTemporaryFolderQueuedRunOrStopped)
{
    ASSERT_TRUE(openTurningScene(0.2));
    // The window and the runs it starts share a temporary folder of the test's own.
    const QString temporary = QString::fromStdString(app.folder / "tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    // A null value means that the variable was not set, which differs from set but empty; the
    // guard below needs this to restore either state.
    const QByteArray earlierTmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toUtf8());
    // A guard and not a last line, because a failed assertion leaves the test early and later
    // tests would inherit the folder.
    const auto giveBack =
        qScopeGuard([&] { earlierTmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", earlierTmpdir); });
    // Hidden entries count too. An empty string means that nothing is left, and a failure prints
    // the names of what is.
    const auto held = [&] {
        return QDir(temporary)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
            .join(", ")
            .toStdString();
    };

    const QString scenes = QString::fromStdString(app.folder.path());
    app->configuration->scenesFolder = scenes;
    // Background renders find the program through these paths, whereas the queue is told its
    // program by setRenderProgram() below.
    app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
    app.render.api->render_paths()->executableName = "lumetra4";
    renderQuickly();
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    QCheckBox* animationFrames = animationFramesBox(page);
    // The box can be enabled because the scene now has an animation; the pointer is tested first,
    // as the box may not be found.
    ASSERT_TRUE(animationFrames && animationFrames->isEnabled());
    animationFrames->click();
    ASSERT_EQ(vr().vrType, LumVRSettings::animationType);
    type(page.widthEdit(), "24");
    const auto named = [&](const QString& name) {
        page.nameEdit()->setText(name);
        page.vrSettingChanged();
    };
    const QString sets = vr().folder;
    const WithoutDisplay batchRuns;
    LumRenderQueueTab& queue = *dialog.queueTab();
    queue.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");

    named("Q");
    ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("; ").toStdString();
    EXPECT_EQ(held(), "") << "a job only queued";
    queue.processAction();
    EXPECT_TRUE(queue.queue().jobs.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sets + "/Q/Q.html"));
    EXPECT_EQ(held(), "") << "a queued job that ran";

    const auto jobFiles = [&] { return QDir(scenes).entryList({"*.ext"}, QDir::Files); };
    // The job files present before, so that the one handed to the background can be told by the
    // difference.
    const QStringList earlierJobs = jobFiles();
    named("B");
    ASSERT_TRUE(dialog.renderInBackground()) << app.shell.shown.join("; ").toStdString();
    QStringList handedOver = jobFiles();
    for (const QString& earlier : earlierJobs)
        handedOver.removeAll(earlier);
    ASSERT_EQ(handedOver.size(), 1);
    QElapsedTimer waited;
    waited.start();
    // The run removes its job file when it is through, which is the sign to wait for, since the
    // test holds no process for it. After two minutes the checks below decide.
    while (QFileInfo::exists(QDir(scenes).filePath(handedOver.front())) && waited.elapsed() < 120000)
        QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(sets + "/B/B.html")) << "the background run built its set";
    EXPECT_EQ(held(), "") << "a job handed to the background that ran";

    // Runs stopped by their queue while they render their first frame, which would take long: a run of the
    // animation, and one of a grid, whose frames lie in the set's folder.
    output().max_frames = 1000000;
    // Looks in both places: frames of an animation set go to the temporary folder, those of a grid
    // into the folder of the sets.
    const auto frameFolders = [&] {
        return held() + " | " + QDir(sets).entryList({"_temp_LumetraVR_*"}, QDir::Dirs).join(", ").toStdString();
    };
    for (const QString name : {"S", "G"}) {
        if (name == "G")
            animationFrames->click();
        // Taken after the switch to the grid and before queueing, so that everything different
        // later comes from this job.
        const std::string before = frameFolders();
        named(name);
        ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("; ").toStdString();
        EXPECT_EQ(frameFolders(), before) << "a job only queued";
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Started by the test and not by the queue, so that the process can be signalled. The
        // earlier job stays queued, which is why the last one is taken.
        run.start(LUMETRA_BIN_DIR "/lumetra4", {"-server", "-remove", queue.queue().jobs.back().file});
        ASSERT_TRUE(run.waitForStarted());
        waited.restart();
        while (frameFolders() == before && waited.elapsed() < 120000)
            run.waitForFinished(20);
        // Must be read before the signal is sent, because the run removes its folder while it
        // stops.
        const std::string during = frameFolders();
        ::kill(pid_t(run.processId()), SIGTERM);
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_NE(during, before) << "the run made its frames folder";
        // An exit code of its own shows that the program handled the signal and ended by itself; a
        // process killed outright would have had no chance to clean up.
        EXPECT_EQ(run.exitCode(), 255) << run.readAll().toStdString();
        EXPECT_EQ(frameFolders(), before) << "a run of " << name.toStdString() << " that was stopped";
        EXPECT_FALSE(QFileInfo::exists(sets + "/" + name + "/" + name + ".html"));
    }
}

TEST_F(VRPage, ASetRendersAndQueuesAsManyFramesAsItsPageSays)
{
    renderQuickly();
    ASSERT_TRUE(openTurningScene(1));
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    QCheckBox* animationFrames = animationFramesBox(page);
    ASSERT_TRUE(animationFrames && animationFrames->isEnabled());
    type(page.widthEdit(), "24");
    const LumRenderQueue& queue = dialog.queueTab()->queue();
    // An empty queue gives -1, which matches no number of frames, so the caller's check fails
    // without reading a job that is not there.
    const auto framesOfAQueuedSet = [&](const QString& name) {
        page.nameEdit()->setText(name);
        page.vrSettingChanged();
        EXPECT_TRUE(dialog.addToQueue()) << app.shell.shown.join("; ").toStdString();
        return queue.jobs.isEmpty() ? -1 : queue.jobs.back().total_frames;
    };

    // The whole second at the timeline's rate, then six frames typed: a frame rate that a product in single
    // precision misses, and one that it meets.
    struct Case {
        int frames;
        float seconds;
    };
    // Zero frames means that none are typed and the page's own count is used. The others give 7 /
    // 5 = 1.4 frames a second, which has no exact binary form, and 6 / 1 = 6, which has.
    for (const Case& set : {Case{0, 1}, Case{7, 5}, Case{6, 1}}) {
        app->sceneModel->root()->findByName("spin")->setAnimationDuration(set.seconds);
        // Switched on anew, the page takes the timeline's range.
        if (animationFrames->isChecked())
            animationFrames->click();
        animationFrames->click();
        if (set.frames > 0) {
            vr().hFrames = set.frames;
            page.vrSettingChanged();
        }
        // Read back from the settings, as in the first case the number comes from the page.
        const int frames = vr().hFrames;
        SCOPED_TRACE(testing::Message() << frames << " frames over " << set.seconds << " s");
        EXPECT_EQ(page.infoLabel(0)->text(), QString::number(frames));
        // Both ends of the range belong to it, hence the 1: frames 0 to 5 are six.
        EXPECT_EQ(output().animation_last_frame - output().animation_first_frame + 1, frames)
            << "the range that the scene keeps";
        EXPECT_EQ(framesOfAQueuedSet(QString("Q%1").arg(frames)), frames);
    }

    // The render makes the frames of the set, a sixth of the turn apart, and no seventh that shows the first again.
    page.nameEdit()->setText("R");
    // The last case left six frames over one second, so this set is rendered with those.
    page.vrSettingChanged();
    // Has to exist before the render starts, as it collects the titles while the render goes on.
    RenderWindowTitles titles;
    app.shell.pressNext("Yes"); // to making the output folder
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    std::vector<std::string> rendered;
    for (const QString& title : titles.seen) {
        // A frame's title can turn up more than once while it renders; each is kept once, in the
        // order of its first appearance, so the list shows the order of the frames.
        const QRegularExpressionMatch frame = QRegularExpression("Animation frame ([0-9]+ / [0-9]+)").match(title);
        if (frame.hasMatch() && std::ranges::find(rendered, frame.captured(1).toStdString()) == rendered.end())
            rendered.push_back(frame.captured(1).toStdString());
    }
    EXPECT_THAT(rendered, ElementsAre("0 / 5", "1 / 5", "2 / 5", "3 / 5", "4 / 5", "5 / 5"));
    // An animation set has a single row, so the names run from 0_0 to 0_5.
    const QString cells = vr().folder + "/R/R/";
    EXPECT_THAT(QDir(cells).entryList({"*.jpg"}, QDir::Files),
                UnorderedElementsAre("0_0.jpg", "0_1.jpg", "0_2.jpg", "0_3.jpg", "0_4.jpg", "0_5.jpg"));

    // A grid counts its cells, whatever the animation's range.
    animationFrames->click();
    // Four columns by two rows are eight cells, although the animation's range still comes from
    // the six frames before.
    vr().hFrames = 4;
    vr().vFrames = 2;
    EXPECT_EQ(framesOfAQueuedSet("G"), 8);
}

TEST_F(VRPage, ABatchRunOfTheSceneSavedBeforeASetLeavesTheSetAndWritesTheNextOne)
{
    const QString folder = QString::fromStdString(app.folder / "vr");
    LumRenderDialog dialog(nullptr);
    dialog.showVRSettings();
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    output().max_render_time = 0;
    output().max_frames = 2;
    vr().hFrames = 2;
    vr().vFrames = 1;
    vr().uAngleBegin = -40;
    vr().uAngleEnd = 40;
    vr().iBooksWidget = false;
    vr().folder = folder;
    page.loadSettings();
    page.formatBox()->setCurrentIndex(0);
    type(page.widthEdit(), "24");
    page.nameEdit()->setText("car_VR.4");
    page.vrSettingChanged();
    // The scene is saved while the name is still car_VR.4. The render below renumbers the name in
    // the window, but not in this file.
    app.render.writeVRSettings();
    ASSERT_TRUE(app->sceneModel->saveScene(app.context.fileName));

    // The set from the window; the scene on disk still names it.
    app.shell.pressNext("Yes"); // to making the output folder
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    const QString page4 = folder + "/car_VR.4/car_VR.4.html";
    ASSERT_TRUE(QFileInfo::exists(page4));
    // The page's content is replaced by a mark, so that a batch run writing over the set would be
    // noticed even if it produced an identical page.
    QFile marked(page4);
    ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
    marked.write("the window's set");
    // Closed so that the mark is on disk before the other process starts, and so that the file can
    // be opened again for reading.
    marked.close();

    const WithoutDisplay batchRun;
    QProcess program;
    // Joins errors and normal output, so that the message checked at the end is found in either.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(LUMETRA_BIN_DIR "/lumetra4", {"-server", app.context.fileName});
    ASSERT_TRUE(program.waitForFinished(240000));
    const std::string said = program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said;
    ASSERT_TRUE(marked.open(QIODevice::ReadOnly));
    EXPECT_EQ(marked.readAll(), "the window's set") << "the window's set is left as it was";
    // The batch run finds car_VR.4 taken and goes on to the number after it.
    EXPECT_TRUE(QFileInfo::exists(folder + "/car_VR.5/car_VR.5.html")) << said;
    EXPECT_THAT(said, HasSubstr("this run writes"));
}
