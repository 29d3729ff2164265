/*
 * Drives the VR wizard and the render dialog as a user would, and checks settings, camera, undo
 * history, messages and files on disk. The fixture opens a small scene with a red and a green
 * square, and its helpers walk the wizard's pages up to the one a test is about. The live VR and
 * output settings are shared between the wizard, the render dialog and the tests, which often
 * write them directly, so such a write must come before the Next click that reads it. A render
 * runs inside that click, so its files can be checked as soon as the click returns.
 */
#include "desktop/vr/vr_wizard.h"

#include "../render/without_display.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/render/render_animation_page.h"
#include "desktop/render/render_dialog.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_queue_tab.h"
#include "desktop/render/vr_page.h"
#include "desktop/render/vr_render.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/vr/rotation_center_widget.h"
#include "desktop/vr/vr_wizard_pages.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"
#include "support/active_window.h"
#include "support/test_application.h"
#include "support/window_settled.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The scene, the settings and the render dialog are set up anew for each test, while wizards are
// locals of the test bodies and so are gone before the fixture's members are destroyed.
class VRWizard : public Test {
protected:
    void SetUp() override
    {
        // One group holds an animation and two squares, red at -1.5 and green at 0.5. The distance
        // of two units between them and their plain colours are what the pixel checks further down
        // rely on.
        SceneText scene;
        scene.contents = "group \"model\" { animation \"turntable\" \"spin\" {} " +
                         SceneText::square("left", 11, -1.5, "1 0 0") + SceneText::square("right", 12, 0.5, "0 1 0") +
                         "}";
        const std::string file = app.folder.write("car.zsn", scene.text());
        ASSERT_TRUE(app.openFile(QString::fromStdString(file)));
        // Tests that save the scene or hand it to a batch run take the path from here.
        app.context.fileName = QString::fromStdString(file);
        app->configuration->resetFtpSettings();
        app->configuration->animationsFolder = QString::fromStdString(app.folder / "vr");
        // The output folder has to exist beforehand. For a missing one the render asks whether to
        // create it, and that question would get in the way of tests that expect none.
        QDir().mkpath(app->configuration->animationsFolder);
        spin = app->sceneModel->root()->findByName("spin");
        // A fatal failure in SetUp keeps the test body from running, so tests may use `spin`
        // without a check for null.
        ASSERT_TRUE(spin);
    }

    // Returns the live settings, not a copy, so a test can write them in place of using a page's
    // fields.
    LumVRSettings& vr() const { return app.render.vrSettings; }

    /// Whether the view, in the camera context and in the renderer, stands where the record has it.
    AssertionResult expectCamera(const LumCameraRecord& expected)
    {
        // Camera changes reach the renderer as commands, so its camera is read back after those
        // still waiting have been carried out.
        app.api().wait_for_commands();
        LumCameraRecord rendered;
        if (!app.api().get_camera({}, rendered))
            return AssertionFailure() << "no camera";
        // The two copies of the camera are held against the same expectation, so a change that
        // reached one but not the other fails. Position, direction and up are compared, each by
        // the length of the difference, with 1e-4 allowed for rounding. The result converts to
        // bool, which lets tests also ask with EXPECT_FALSE whether the camera has moved.
        for (const LumCameraRecord& record : {app->cameraContext->record(), rendered})
            for (const auto& [is, was] :
                 {std::pair(record.position, expected.position), std::pair(record.direction, expected.direction),
                  std::pair(record.up, expected.up)})
                if (length(is - was) > 1e-4f)
                    return AssertionFailure() << "(" << is.x << ", " << is.y << ", " << is.z << ") instead of ("
                                              << was.x << ", " << was.y << ", " << was.z << ")";
        return AssertionSuccess();
    }
    zevRT_output_settings& output() const { return *app.render.outputSettings; }

    /// Opens the wizard and walks it, as the user does, to the camera page of a turntable about the selected object.
    void startAnObjectTurntable(LumVRWizard& wizard) const
    {
        // restart() comes before show(), so a wizard that was used before begins at its start page
        // again.
        wizard.restart();
        wizard.show();
        wizard.startPage()->kinds()->button(LumVRWizard::Turntable)->click();
        EXPECT_EQ(next(wizard), LumVRWizard::Model);
        wizard.modelPage()->chooser()->choices()->button(LumVRRotationCenterWidget::Object)->click();
        EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    }

    /// Walks the wizard to the render page of an object turntable of `frames` frames.
    LumVRWizardRenderPage& toTheRenderPage(LumVRWizard& wizard, int frames) const
    {
        // The walk reports with EXPECT, as gtest's fatal ASSERT needs a function that returns void
        // and this one returns the page.
        startAnObjectTurntable(wizard);
        EXPECT_EQ(next(wizard), LumVRWizard::Frames);
        // The count goes straight into the settings while the frames page is open. Choosing the
        // kind on the start page fills in defaults, so an earlier value could be overwritten.
        vr().hFrames = frames;
        EXPECT_EQ(next(wizard), LumVRWizard::Render);
        return *wizard.renderPage();
    }

    /// Makes the set's render quick: one pass a frame, no viewer for iBooks.
    void renderQuickly() const
    {
        // Works on the live settings, so call it before the Next click that renders. A test that
        // needs cleaner pictures raises max_frames afterwards.
        output().max_render_time = 0;
        output().max_frames = 1;
        vr().iBooksWidget = false;
    }

    /// Types the width and the name of the set on the render page.
    static void nameTheSet(LumVRWizardRenderPage& render, const QString& width, const QString& name)
    {
        render.widthEdit()->setText(width);
        // QLineEdit::setText() clears the modified flag, which is how a field tells typed text
        // from text set by the program. The flag therefore has to be set after the text and before
        // editingFinished.
        render.widthEdit()->setModified(true);
        // setText() emits no editingFinished, so the signal is sent by hand to have the page take
        // the value over.
        QMetaObject::invokeMethod(render.widthEdit(), "editingFinished");
        render.nameEdit()->setText(name);
        QMetaObject::invokeMethod(render.nameEdit(), "editingFinished");
    }

    /// The wizard's Cancel button, or null.
    static QPushButton* cancelButtonOf(const LumVRWizard& wizard)
    {
        // The button is found by its exact label, so a changed or translated label gives null.
        // Callers assert on the result before they click.
        for (QPushButton* button : wizard.findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                return button;
        return nullptr;
    }

    /// A click of the pointer on a choice's button, where its mark is.
    static void clickOn(QAbstractButton& button)
    {
        // Unlike QAbstractButton::click(), a mouse event goes through the widget's own hit test
        // and event handling, so this also covers what a real pointer would meet.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    }

    /// How many pixels of each view of the set in `folder` the red and the green part cover, view by view.
    static std::vector<int> partsInTheViews(const QString& folder, int views)
    {
        // The pictures of a set lie in a folder of the set's own name inside the set's folder: for
        // ".../vr/K" view 1 is ".../vr/K/K/0_1.jpg". The leading 0 is the row, so this counts the
        // first row of views.
        std::vector<int> covered;
        const QString name = QFileInfo(folder).fileName();
        for (int view = 0; view < views; ++view) {
            // A picture that is missing loads as a null image of size 0 x 0 and gives a count of
            // 0, which callers see as a view without parts.
            const QImage picture(QString("%1/%2/0_%3.jpg").arg(folder, name).arg(view));
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // A pixel counts when red and green differ clearly and there is little blue.
                    // (200, 30, 30) counts with a difference of 170, while a grey (120, 120, 120)
                    // has a difference of 0 and white fails on both conditions. The margins leave
                    // room for JPEG noise and shading.
                    count += std::abs(pixel.red() - pixel.green()) > 60 && pixel.blue() < 90;
                }
            covered.push_back(count);
        }
        return covered;
    }

    /// Presses the button of Render options' main tab that reads `text`, as the kinds "Still Image" and "Animation".
    static void press(const LumRenderDialog& options, const QString& text)
    {
        // Goes by the exact label. Where no button has it, nothing is clicked and nothing is
        // reported, so the checks that follow have to notice.
        for (QPushButton* button : options.mainTab()->findChildren<QPushButton*>())
            if (button->text() == text)
                button->click();
    }

    /// Names the set on Render options' VR page and adds it to the queue.
    static bool queueTheSet(LumRenderDialog& options, const QString& name)
    {
        options.mainTab()->vrPage()->nameEdit()->setText(name);
        // Setting the text from code does not count as an edit, so the page's handler is called
        // directly to carry the name into the settings before the job is queued.
        options.mainTab()->vrPage()->vrSettingChanged();
        // False means that the job was not added, for instance after the user answered No to
        // overwriting an earlier set.
        return options.addToQueue();
    }

    /// Next, and the page it leads to.
    int next(LumVRWizard& wizard) const
    {
        // A disabled button ignores click(), and a refused step leaves the page as it is, so in
        // both cases the result is the page the wizard was on. On the render page the click
        // renders the whole set before it returns.
        wizard.nextButton()->click();
        return wizard.currentPage();
    }

    // Declared first, so it is built before the dialog and destroyed after it: widgets must not
    // outlive the application object.
    TestApplication app;
    LumNode* spin = nullptr;
    LumRenderDialog* dialog = nullptr;
    std::unique_ptr<LumRenderDialog> ownedDialog;
    // The wizard gets the render dialog through this. With `create` false it returns null as long
    // as no dialog was made, and with true it makes one on first use and returns the same one from
    // then on. A test that calls source(true) early stands for a user who had opened Render
    // options before.
    LumVRWizard::DialogSource source = [this](bool create) {
        if (create && !ownedDialog)
            ownedDialog = std::make_unique<LumRenderDialog>(nullptr);
        return ownedDialog.get();
    };
};

} // namespace

TEST_F(VRWizard, FirstOpensBesideTheMiddleOfAFullScreenMainWindowAndBelowItsMenus)
{
    // A wizard leaves its place in the settings for the next one to take up, as the following test
    // shows. Without this removal an earlier place could be restored and the first opening would
    // not be tested.
    QSettings().remove("LumVRWizard.geometry");
    QMainWindow main;
    main.menuBar()->addMenu("File");
    main.setCentralWidget(new QWidget);
    main.setGeometry(main.screen()->availableGeometry());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    LumVRWizard wizard(&main, source);
    wizard.show();
    // The frame around a window is known only once the window is on the screen, and the checks
    // below compare frame geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    const QRect area = main.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(wizard.frameGeometry().topLeft()));
    EXPECT_LE(wizard.frameGeometry().bottom(), area.bottom());
    // The title bar and the menus of the main window stay in reach.
    EXPECT_GE(wizard.frameGeometry().top(), main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y());
    // The product stands in the middle of the view, where the camera page has the user choose its view.
    if (wizard.frameGeometry().width() >= area.width() / 2)
        GTEST_SKIP() << "The screen is too narrow for the wizard beside the middle of the view";
    EXPECT_FALSE(
        wizard.frameGeometry().contains(main.centralWidget()->mapToGlobal(main.centralWidget()->rect().center())));
}

TEST_F(VRWizard, AStoredPlaceOverTheMenusOfTheMainWindowAsItIsNowMovesBelowThem)
{
    // The place was stored while the main window was full screen, at the top of the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The inner block ends the life of this wizard, so its place is stored before the next
        // wizard is made.
        LumVRWizard earlier(nullptr, source);
        earlier.move(area.topLeft() + QPoint(area.width() / 2, 0));
        earlier.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&earlier));
    }
    QMainWindow main;
    main.menuBar()->addMenu("File");
    main.addToolBar("Tools")->addAction("Render");
    main.setCentralWidget(new QWidget);
    main.setGeometry(area);
    // Called before any dialog is shown, so that it is in force when the wizard restores its
    // stored place.
    lumKeepMenusInReachOfDialogs(main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const int belowMenus = lumBelowMenus(main);
    // The stored place is at the top of the area, so it lies over the menus only if these take up
    // some height there. Otherwise the test would prove nothing.
    ASSERT_GT(belowMenus, area.top());

    LumVRWizard wizard(&main, source);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    // The window may be moved after it was exposed, so the check waits up to two seconds for the
    // new place instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.frameGeometry().top() >= belowMenus; }, 2000))
        << "the wizard lies at row " << wizard.frameGeometry().top() << ", over the menus above row " << belowMenus;
    // A window manager's border may move the frame by a few pixels.
    EXPECT_NEAR(wizard.frameGeometry().left(), area.left() + area.width() / 2, 10) << "the stored place moved sideways";
    EXPECT_LE(wizard.frameGeometry().bottom(), area.bottom());
}

TEST_F(VRWizard, AHemisphericalSetWalksAllPagesAndRendersTheViewer)
{
    LumVRWizard wizard(nullptr, source);
    // Taken before the wizard touches the camera, to prove at the end that the pages did move it.
    const LumCameraRecord users = app->cameraContext->record();
    wizard.restart();
    wizard.show();
    EXPECT_EQ(wizard.headerText(), "Pick LumetraVR Mode");
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "no kind chosen yet";
    wizard.startPage()->kinds()->button(LumVRWizard::Hemispherical)->click();
    // Choosing a kind fills the settings with that kind's defaults, so whatever a test wants
    // different must be set after this click.
    EXPECT_EQ(vr().hFrames, 18);
    EXPECT_EQ(vr().vFrames, 5);
    EXPECT_EQ(vr().vAngleBegin, 0);
    EXPECT_EQ(vr().vAngleEnd, 80);
    EXPECT_TRUE(wizard.startPage()->preview(LumVRWizard::Hemispherical)->isVisible());

    EXPECT_EQ(next(wizard), LumVRWizard::Model);
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "no rotation centre yet";
    wizard.modelPage()->chooser()->choices()->button(LumVRRotationCenterWidget::Object)->click();
    EXPECT_EQ(vr().vrCenterType, LumVRRotationCenterWidget::Object);
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);

    // The grid shows only while the camera page does.
    QComboBox& grid = *wizard.cameraPage()->gridBox();
    grid.setCurrentIndex(grid.findData(LumContext::Thirds));
    // Choosing an entry from code emits no activated signal, which QComboBox keeps for the user's
    // choice, so it is sent by hand.
    QMetaObject::invokeMethod(&grid, "activated", Q_ARG(int, grid.currentIndex()));
    EXPECT_EQ(app->gridOverlay, LumContext::Thirds);
    app->cameraContext->setInclination(20);
    app->cameraContext->setAzimuth(10);
    EXPECT_EQ(next(wizard), LumVRWizard::Frames);
    EXPECT_EQ(app->gridOverlay, LumContext::NoGrid);
    EXPECT_TRUE(app->vrFramesPageShown);
    // 18 columns times 5 rows make 90 views.
    EXPECT_EQ(wizard.framesPage()->infoLabel(0)->text(), "90");
    EXPECT_EQ(wizard.framesPage()->infoLabel(2)->text(), "20.0");

    // The new ranges contain the camera, with azimuth 10 within -60 to 60 and inclination 20
    // within 10 to 30. A camera outside them would make Next ask a question here.
    vr().hFrames = 3;
    vr().vFrames = 2;
    vr().uAngleBegin = -60;
    vr().uAngleEnd = 60;
    vr().vAngleBegin = 10;
    vr().vAngleEnd = 30;
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    // Read on the render page, before rendering: this is the view that has to be left in place
    // when the set is done.
    const LumCameraRecord chosen = app->cameraContext->record();
    EXPECT_FALSE(app->vrFramesPageShown);
    EXPECT_TRUE(app->cameraContext->isLocked()) << "the view stays where the set begins";
    EXPECT_EQ(wizard.nextButton()->text(), "Render Now");
    EXPECT_TRUE(wizard.renderOptionsButton()->isVisible());

    LumVRWizardRenderPage& render = *wizard.renderPage();
    render.widthEdit()->setText("40");
    render.widthEdit()->setModified(true);
    QMetaObject::invokeMethod(render.widthEdit(), "editingFinished");
    render.nameEdit()->setText("   ");
    QMetaObject::invokeMethod(render.nameEdit(), "editingFinished");
    // The page number is the same for a refused name and for a finished render, so it is the
    // message that shows the refusal. A name made of blanks counts as no name.
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    EXPECT_TRUE(app.shell.shown.contains("Please specify a name.")) << app.shell.shown.join("; ").toStdString();

    render.nameEdit()->setText("H");
    QMetaObject::invokeMethod(render.nameEdit(), "editingFinished");
    output().max_render_time = 0;
    output().max_frames = 2;
    vr().iBooksWidget = false;
    EXPECT_EQ(next(wizard), LumVRWizard::Render) << "a set other than an animation stays on its page";
    const QString folder = QString::fromStdString(app.folder / "vr");
    EXPECT_TRUE(QFileInfo::exists(folder + "/H/H.html")) << app.shell.shown.join("; ").toStdString();
    // Files are named by row and column from 0, so with 2 rows of 3 columns 1_2 is the last
    // picture of the set.
    EXPECT_EQ(QImage(folder + "/H/H/1_2.jpg").width(), 40);
    EXPECT_FALSE(wizard.isVisible()) << "a render that succeeded leaves the wizard closed";
    EXPECT_FALSE(app->cameraContext->isLocked());
    // Makes the next check meaningful: if the camera had not moved, staying at the chosen view and
    // going back to the user's view would look alike.
    EXPECT_GT(length(chosen.position - users.position), 0.1f) << "the pages moved the camera";
    EXPECT_TRUE(expectCamera(chosen)) << "the view stays where the set was rendered from";
}

TEST_F(VRWizard, RenderNowRendersTheSetHereWhicheverRenderModeRenderOptionsHasAndThePageSaysSo)
{
    // Render options was left on Background, as after a set handed to the background from there.
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    // The dialog must exist before the wizard does its render, as its setting is what Render Now
    // must not follow.
    LumRenderDialog& options = *source(true);
    QRadioButton* background = nullptr;
    for (QRadioButton* radio : options.mainTab()->findChildren<QRadioButton*>())
        if (radio->text() == "Background")
            background = radio;
    ASSERT_TRUE(background);
    background->click();

    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    const QLabel* says = nullptr;
    // The label has to be visible, since one that is merely present among the page's children
    // would tell the user nothing.
    for (const QLabel* label : render.findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith("Render Now renders the set here"))
            says = label;
    ASSERT_TRUE(says) << "the render page does not say where Render Now renders";
    EXPECT_THAT(says->text().toStdString(), HasSubstr("use Render Options"));

    nameTheSet(render, "32", "B");
    renderQuickly();
    // Refinement runs before the render, so a pause found afterwards could only have come from the
    // render.
    app.render.setPaused(false);
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    const QString folder = QString::fromStdString(app.folder / "vr");
    EXPECT_TRUE(QFileInfo::exists(folder + "/B/B.html")) << "the set is written before Render Now returns";
    EXPECT_TRUE(QDir(QString::fromStdString(app.folder.path())).entryList({"*.ext"}, QDir::Files).isEmpty())
        << "no job was handed to a background run";
    // The application keeps a flag of its own beside the engine's state, and neither may say
    // paused.
    EXPECT_FALSE(app.render.paused || app.render.api->is_paused())
        << "the view goes on refining after a render of its own";
    EXPECT_FALSE(app.context.popupMessage.contains("Shift+P")) << app.context.popupMessage.toStdString();
}

TEST_F(VRWizard, RenderNowLeavesRenderOptionsOpenWhereItWasAndClosedWhereItWasClosed)
{
    // Both rounds share this dialog, which is what the wizard gets from `source`.
    LumRenderDialog& options = *source(true);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open before" : "closed before");
        QPoint place;
        if (open) {
            options.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
            options.move(options.screen()->availableGeometry().topLeft() + QPoint(60, 180));
            ASSERT_TRUE(QTest::qWaitFor([&] { return options.pos().y() >= 180; }));
            ASSERT_TRUE(waitUntilSettled(options));
            // The place is read back and not taken from the requested one, as a window manager may
            // put the window elsewhere. It is read once the window has come to rest.
            place = lumFrameGeometry(options).topLeft();
        }
        // A new wizard for each round, so nothing of the first render carries over in it.
        LumVRWizard wizard(nullptr, source);
        nameTheSet(toTheRenderPage(wizard, 2), "32", open ? "Open" : "Closed");
        renderQuickly();
        EXPECT_EQ(next(wizard), LumVRWizard::Render);
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(app.folder / "vr") +
                                      (open ? "/Open/Open.html" : "/Closed/Closed.html")));
        // Lets pending show and hide events take effect before the visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(options.isVisible(), open);
        if (open) {
            // Where the user sees it: the toolkit may never learn the borders of a window framed anew.
            EXPECT_TRUE(waitUntilSettled(options));
            (void)QTest::qWaitFor(
                [&] { return lumFrameGeometry(options).topLeft() == place && waitUntilSettled(options); }, 10'000);
            EXPECT_EQ(lumFrameGeometry(options).topLeft(), place);
        }
        // The second round needs the dialog closed at its start.
        options.hide();
    }
}

TEST_F(VRWizard, RenderNowSaysWhereTheSetWentAndThatTheBrowserFailedToShowItTheSameWayEachTime)
{
    // The desktop's opener on this computer hands the page to a browser that refuses to start.
    const std::string opener = app.folder.write("bin/xdg-open", "#!/bin/sh\n"
                                                                "echo 'Running as root without --no-sandbox is not "
                                                                "supported.' >&2\n"
                                                                "exit 4\n");
    // A written file is not executable by itself, and without this the script could not be
    // started.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    // The script's folder goes in front, so this xdg-open is found before an installed one, while
    // other programs stay within reach.
    qputenv("PATH", QByteArray::fromStdString(app.folder / "bin") + ":" + path);
    // The guard restores PATH even when an ASSERT leaves the test early.
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    app.shell.opensForReal = true;
    // The warnings are heard beside the application's own log.
    static QStringList warnings;
    static QtMessageHandler former = nullptr;
    former = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if (type == QtWarningMsg)
            warnings.append(text);
        // The handler is already active before `former` has been assigned, so a message in that
        // short time must not call through null.
        if (former)
            former(type, where, text);
    });
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(former); });
    const QString reasonToldInTheBox =
        "The web browser of this computer could not show the page. Open the page by hand in a web browser.";

    // Two sets, one after the other in one session, as a user makes them.
    for (const char* name : {"B", "C"}) {
        SCOPED_TRACE(name);
        QString title, reason, said;
        // Registered before the render, as the box appears on its own later. The lambda writes to
        // locals of this round, so the round has to wait for the box before it ends.
        app.shell.onNextDialog([&](QDialog& dialog) {
            // The cast relies on the next dialog being a message box, as no other dialog is
            // expected in this walk.
            const auto& box = static_cast<QMessageBox&>(dialog);
            title = box.windowTitle();
            reason = box.informativeText();
            said = box.detailedText();
            return int(QMessageBox::Ok);
        });
        // Messages of the first set must not be mistaken for those of the second.
        app.shell.shown.clear();
        warnings.clear();
        LumVRWizard wizard(nullptr, source);
        nameTheSet(toTheRenderPage(wizard, 2), "32", name);
        renderQuickly();
        EXPECT_EQ(next(wizard), LumVRWizard::Render);
        const QString set = QString::fromStdString(app.folder / "vr") + "/" + name + "/";
        ASSERT_TRUE(QFileInfo::exists(set + name + ".html"));
        const QString saved = "Saved LumetraVR viewer to " + set + name + ".html";
        // The view and the log have to carry the very same sentence, with the full path.
        EXPECT_EQ(app.context.popupMessage, saved) << "the view says where the set went";
        const QList<LogEntry> log = app->logContext->entries();
        EXPECT_TRUE(std::ranges::any_of(log, [&](const LogEntry& entry) { return entry.text == saved; }));

        const QString unopened = "Could not open " + set + "instructions.html.";
        // The opener is a separate process, so its failure arrives some time after the render has
        // returned. The page that is opened is instructions.html beside the viewer, not the viewer
        // itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.shell.shown.contains(unopened); }, 20000))
            << app.shell.shown.join("; ").toStdString();
        EXPECT_EQ(reason.toStdString(), reasonToldInTheBox.toStdString());
        // The box shows the error output of the opener as it was written, without the line end
        // that echo adds.
        EXPECT_EQ(said, "Running as root without --no-sandbox is not supported.");
        EXPECT_EQ(title, "Lumetra 4") << "the title of the window's other boxes";
        // The log warning joins the box's message and its explanation with a space, so both can be
        // read without the box.
        EXPECT_TRUE(warnings.contains(unopened + " " + reasonToldInTheBox)) << warnings.join("; ").toStdString();
    }
}

TEST_F(VRWizard, ATypedFolderInTheHomeIsWhereTheSetGoes)
{
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    nameTheSet(render, "32", "K");
    QLineEdit& folder = *render.folderEdit();
    folder.setFocus();
    // Typing replaces selected text. Without the selection the new path would be inserted into the
    // old one.
    folder.selectAll();
    QTest::keyClicks(&folder, "~/Desktop/kettle vr");
    // Return ends the edit, and that is when the tilde becomes the home folder. The space in the
    // path is there to show that it survives.
    QTest::keyClick(&folder, Qt::Key_Return);
    const QString typed = QDir::homePath() + "/Desktop/kettle vr";
    EXPECT_EQ(folder.text().toStdString(), typed.toStdString()) << "the field shows where the set will go";

    renderQuickly();
    // The question comes up inside the click on Next, so its answer has to be lined up first.
    app.shell.pressNext("Yes"); // to making the output folder
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(),
                HasSubstr(("create the output folder at \"" + typed + "?\"").toStdString()));
    EXPECT_TRUE(QFileInfo::exists(typed + "/K/K.html")) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(typed + "/K/K/0_1.jpg"));
    // A tilde taken literally would have made a folder of that name in the current directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("~"))) << "nothing in the working folder";
}

TEST_F(VRWizard, TheSizeTypedForASetIsTheSizeThatTheSceneKeeps)
{
    // A view of 1600 x 898: 40 wide gives 22 high.
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 898;
    // This dialog is a different object from the one `source` hands out, and it stays open during
    // the wizard's render, so it could write its own idea of the size into the scene.
    LumRenderDialog dialog(nullptr);
    dialog.show();
    dialog.mainTab()->vrPage()->update_resolution(LumInput::ResolutionChanged);
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    nameTheSet(render, "40", "S");
    ASSERT_EQ(vr().height, 22);
    // 24 does not fit the proportions of the view, so it can only come from the typing.
    render.heightEdit()->setText("24");
    render.heightEdit()->setModified(true);
    QMetaObject::invokeMethod(render.heightEdit(), "editingFinished");
    renderQuickly();
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    EXPECT_EQ(QImage(QString::fromStdString(app.folder / "vr/S/S/0_1.jpg")).size(), QSize(40, 24));

    const auto kept = [&] {
        // Reads the settings back from the engine, which is what a saved scene would contain, and
        // not from the live copy. If the engine has none, the defaults are returned and the
        // comparison shows it.
        LumVRSettings settings;
        zevRT_settings scene;
        if (app.render.api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData))
            settings.readFromScene(scene);
        return std::pair(settings.width, settings.height);
    };
    EXPECT_EQ(std::pair(vr().width, vr().height), std::pair(40, 24));
    EXPECT_EQ(kept(), std::pair(40, 24));
    // These three calls are occasions on which the dialog may recompute or write the size. None of
    // them may replace 40 x 24.
    dialog.mainTab()->vrPage()->update_resolution(LumInput::ResolutionChanged);
    QMetaObject::invokeMethod(dialog.mainTab()->vrPage()->nameEdit(), "editingFinished");
    dialog.onSceneFileRenamed();
    EXPECT_EQ(kept(), std::pair(40, 24)) << "Render options shows the size of the set";
    EXPECT_EQ(dialog.mainTab()->vrPage()->heightEdit()->text(), "24");
}

TEST_F(VRWizard, ASetFromTheWizardHasTheViewsOfTheSavedSceneAndOfTheQueue)
{
    LumVRWizard wizard(nullptr, source);
    const LumCameraRecord users = app->cameraContext->record();
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    const LumCameraRecord chosen = app->cameraContext->record();
    // The chosen view has to differ clearly from the user's, or a set rendered from the wrong one
    // would pass the comparison of pixel counts.
    ASSERT_GT(length(chosen.position - users.position), 0.5f) << "the object's framing moved the camera";
    nameTheSet(render, "64", "car_VR.1");
    renderQuickly();
    // Overrides the single pass of renderQuickly(), as the pictures are compared here and need
    // less noise.
    output().max_frames = 4;
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    const QString sets = QString::fromStdString(app.folder / "vr");
    const std::vector<int> window = partsInTheViews(sets + "/car_VR.1", 2);
    // More than 100 pixels in each view make sure that the parts are visible, and give the later
    // tolerance of a tenth some size.
    ASSERT_GT(std::ranges::min(window), 100) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(expectCamera(chosen)) << "the view stays where the set was rendered from";

    // Saved now, the scene renders the same views with `lumetra4 -render`.
    ASSERT_TRUE(app->sceneModel->saveScene(app.context.fileName));
    // The name under which the batch run writes is not assumed. The new folder is found by
    // comparing the listing before and after.
    const QStringList before = QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    {
        const WithoutDisplay batchRun;
        // Error output is merged in so that a failed run can be explained by the message of the
        // check below.
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(LUMETRA_BIN_DIR "/lumetra4", {"-render", app.context.fileName});
        // The limit is in milliseconds, so the batch run has four minutes.
        ASSERT_TRUE(program.waitForFinished(240000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    }
    QStringList written = QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    written.removeIf([&](const QString& name) { return before.contains(name); });
    ASSERT_EQ(written.size(), 1) << written.join(", ").toStdString();
    const std::vector<int> saved = partsInTheViews(sets + "/" + written.front(), 2);

    // Queued from Render options and processed, it has them too.
    LumRenderDialog& options = *source(true);
    options.showVRSettings();
    ASSERT_TRUE(queueTheSet(options, "car_VRq")) << app.shell.shown.join("; ").toStdString();
    {
        const WithoutDisplay batchRuns;
        options.queueTab()->setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
        options.queueTab()->processAction();
    }
    const std::vector<int> queued = partsInTheViews(sets + "/car_VRq", 2);
    for (size_t view = 0; view < window.size(); ++view) {
        // The renders are noisy, so the counts may differ by a tenth, rounded down: a view of 437
        // pixels allows 43. A set rendered from another camera would show the parts at a different
        // size or angle.
        EXPECT_NEAR(saved[view], window[view], window[view] / 10) << "-render, view " << view;
        EXPECT_NEAR(queued[view], window[view], window[view] / 10) << "the queue, view " << view;
    }
}

TEST_F(VRWizard, ASetThatIsNotQueuedOverAnEarlierOneLeavesTheStillAndTheMovieTheScenesName)
{
    source(true);
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    // Keeps the name that the page offers and types just the width, so the set uses up the scene's
    // own numbered name.
    nameTheSet(render, "32", render.nameEdit()->text());
    renderQuickly();
    EXPECT_EQ(next(wizard), LumVRWizard::Render);

    // A batch run of the saved scene wrote the set that Render options offers next.
    LumRenderDialog& options = *source(true);
    options.showVRSettings();
    LumRenderVRWidget& page = *options.mainTab()->vrPage();
    const QString offered = page.nameEdit()->text();
    ASSERT_THAT(offered.toStdString(), StartsWith("car_VR."));
    const QString earlier = QString::fromStdString(app.folder / "vr") + "/" + offered;
    ASSERT_TRUE(QDir().mkpath(earlier));
    // An empty file is enough, since what matters is that a viewer of the offered name exists.
    QFile(earlier + "/" + offered + ".html").open(QIODevice::WriteOnly);
    app.shell.pressNext("No");
    // No to the question about overwriting must keep the set out of the queue. The next attempt
    // uses a free name and has to succeed.
    EXPECT_FALSE(options.addToQueue());
    EXPECT_THAT(app.shell.shown.join("\n").toStdString(), HasSubstr("Overwrite"));
    ASSERT_TRUE(queueTheSet(options, "car_VRq")) << app.shell.shown.join("; ").toStdString();

    // The still and the movie go on under the scene's name.
    press(options, "Still Image");
    const LumFileEdit* still = options.mainTab()->stillPage()->findChild<LumFileEdit*>();
    ASSERT_TRUE(still);
    // The pattern has to match the whole name, so a rest of the set's name such as "_VR" between
    // "car" and the number would fail.
    EXPECT_THAT(still->text().toStdString(), MatchesRegex("car\\.[0-9]+\\.jpg"));
    press(options, "Animation");
    EXPECT_THAT(options.mainTab()->animationPage()->videoName().toStdString(), MatchesRegex("car\\.[0-9]+\\.mp4"));
    EXPECT_THAT(options.mainTab()->animationPage()->videoFolder().toStdString(), Not(HasSubstr("_VR")));
}

TEST_F(VRWizard, EachRowOfTheQueueNamesTheFileThatItsJobWrites)
{
    app->configuration->renderingsFolder = QString::fromStdString(app.folder / "renders");
    // A movie without its frames, as Render options offers it at first.
    output().video_output = true;
    output().frames_output = false;
    LumRenderDialog& options = *source(true);
    output().render_width = 24;
    output().render_height = 18;
    renderQuickly();
    // Two views of 24 x 18 in one row keep the three batch renders short.
    vr().hFrames = 2;
    vr().vFrames = 1;
    vr().width = 24;
    vr().height = 18;
    options.showVRSettings();
    ASSERT_TRUE(queueTheSet(options, "car_VRq")) << app.shell.shown.join("; ").toStdString();
    press(options, "Still Image");
    ASSERT_TRUE(options.addToQueue()) << app.shell.shown.join("; ").toStdString();
    press(options, "Animation");
    // Switching between the kinds must not have changed which outputs are chosen, or the third job
    // would not be the movie that is meant.
    ASSERT_TRUE(output().video_output && !output().frames_output);
    ASSERT_TRUE(options.addToQueue()) << app.shell.shown.join("; ").toStdString();

    LumRenderQueueTab& queue = *options.queueTab();
    // The rows come in the order of queueing: the set, the still, the movie. The checks below go
    // by that index.
    queue.refresh(false);
    ASSERT_EQ(queue.view()->topLevelItemCount(), 3);
    std::vector<QString> rows, written;
    for (int row = 0; row < 3; ++row)
        rows.push_back(queue.view()->topLevelItem(row)->text(1));
    // Copied out before processing, because the jobs are gone from the queue afterwards.
    for (const LumRenderQueueJob& job : queue.queue().jobs)
        written.push_back(job.written());
    EXPECT_EQ(rows[0].toStdString(), "car_VRq.html");
    EXPECT_THAT(rows[1].toStdString(), MatchesRegex("car\\.[0-9]+\\.jpg"));
    EXPECT_THAT(rows[2].toStdString(), MatchesRegex("car\\.[0-9]+\\.mp4"));

    // Processed, the queue writes what its rows named.
    const WithoutDisplay batchRuns;
    queue.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    queue.processAction();
    EXPECT_TRUE(queue.queue().jobs.isEmpty());
    for (size_t row = 0; row < written.size(); ++row) {
        EXPECT_EQ(QFileInfo(written[row]).fileName(), rows[row]);
        EXPECT_TRUE(QFileInfo(written[row]).isFile()) << written[row].toStdString();
    }
}

TEST_F(VRWizard, LeavingWithoutARenderGivesTheCameraBackAndRenderOptionsKeepsTheChosenView)
{
    LumVRWizard wizard(nullptr, source);
    const LumCameraRecord users = app->cameraContext->record();
    // Walks to the frames page with a view that differs from the user's in framing, azimuth and
    // inclination. The same wizard goes through this three times, so each way out must leave it
    // fit for another start.
    const auto choose = [&] {
        startAnObjectTurntable(wizard);
        app->cameraContext->setAzimuth(app->cameraContext->azimuth() + 40);
        app->cameraContext->setInclination(15);
        EXPECT_EQ(next(wizard), LumVRWizard::Frames);
        EXPECT_FALSE(expectCamera(users)) << "the pages moved the camera";
    };

    choose();
    wizard.cancel();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(expectCamera(users)) << "Cancel";

    choose();
    wizard.close();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(expectCamera(users)) << "the window's close button";

    // The render dialog renders the set later, from the view that the pages chose.
    choose();
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    // Leaving through Render options is the one way out here that keeps the chosen view, so the
    // expectation changes from `users` to `chosen`.
    const LumCameraRecord chosen = app->cameraContext->record();
    wizard.renderOptionsButton()->click();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(expectCamera(chosen));
}

TEST_F(VRWizard, LeavingWithoutARenderLeavesTheUndoHistoryAsItWasWhileCameraMovementsAreRecorded)
{
    app->configuration->undoCameraMovements = true;
    LumUndo& undo = *app->undo;
    // Puts a step of a known type on top of the history. A camera step left behind, or one step
    // too many taken away, then shows in the type or in the size.
    app.render.setSharpShadows(true);
    ASSERT_EQ(undo.topType(), LumUndo::SettingsChange);
    const size_t steps = undo.size();
    LumVRWizard wizard(nullptr, source);
    QPushButton* cancel = cancelButtonOf(wizard);
    ASSERT_TRUE(cancel);
    for (const bool viaCancel : {true, false}) {
        startAnObjectTurntable(wizard);
        app->cameraContext->setAzimuth(app->cameraContext->azimuth() + 40);
        EXPECT_EQ(next(wizard), LumVRWizard::Frames);
        // The two branches of the conditional need the same type. click() returns nothing and
        // close() a bool, so the latter is cast to void.
        viaCancel ? cancel->click() : void(wizard.close());
        EXPECT_EQ(undo.size(), steps) << (viaCancel ? "Cancel" : "the close button");
        EXPECT_EQ(undo.topType(), LumUndo::SettingsChange);
    }
    // Camera recording was turned on for this test alone.
    app->configuration->undoCameraMovements = false;
}

TEST_F(VRWizard, LeftWithoutARenderItGivesTheSceneBackItsVRFolderAndSize)
{
    // The scene was saved with a set rendered to a typed folder at a typed size.
    const QString typed = QString::fromStdString(app.folder / "typed");
    ASSERT_TRUE(QDir().mkpath(typed));
    // The view's width must differ from the typed 640, or the two offers of the render page could
    // not be told apart.
    ASSERT_NE(app.render.realtimeWidth, 640);
    vr().folder = typed;
    vr().width = 640;
    vr().height = 360;
    // Marks both dimensions as typed, so that they are kept and not derived from the view. The
    // settings then have to be written to reach the scene.
    app.render.typedVRSize = {.width = true, .height = true};
    app.render.writeVRSettings();
    const auto expected = std::tuple(typed.toStdString(), 640, 360);
    // Reads the engine's copy. Together with the live settings and the fields of Render options it
    // makes three places that have to agree after leaving.
    const auto inTheScene = [&] {
        LumVRSettings kept;
        zevRT_settings scene;
        if (app.render.api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData))
            kept.readFromScene(scene);
        return std::tuple(kept.folder.toStdString(), kept.width, kept.height);
    };
    auto* options = source(true)->findChild<LumRenderVRWidget*>();
    ASSERT_TRUE(options);
    const auto inRenderOptions = [&] {
        return std::tuple(options->folderEdit()->text().toStdString(), options->widthEdit()->text().toInt(),
                          options->heightEdit()->text().toInt());
    };

    LumVRWizard wizard(nullptr, source);
    QPushButton* cancel = cancelButtonOf(wizard);
    ASSERT_TRUE(cancel);
    // The rounds differ in what the page offers. The first walk gets the wizard's own suggestion,
    // and leaving must put the scene's values back, which the second walk then shows.
    for (const bool viaCancel : {true, false}) {
        SCOPED_TRACE(viaCancel ? "Cancel" : "the close button");
        LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
        if (viaCancel) {
            // Its first offer is the animation folder and the view's size.
            EXPECT_EQ(render.folderEdit()->text(), app->configuration->animationsFolder);
            EXPECT_EQ(render.widthEdit()->text().toInt(), app.render.realtimeWidth);
        } else {
            EXPECT_EQ(render.folderEdit()->text(), typed) << "opened again, the page shows the scene's folder";
            EXPECT_EQ(render.widthEdit()->text(), "640");
        }
        viaCancel ? cancel->click() : void(wizard.close());
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_EQ(std::tuple(vr().folder.toStdString(), vr().width, vr().height), expected);
        EXPECT_EQ(inTheScene(), expected);
        EXPECT_EQ(inRenderOptions(), expected);
    }
}

TEST_F(VRWizard, PagesFollowTheKindAndTheFramesPageAsksAboutTheCamera)
{
    LumVRWizard wizard(nullptr, source);
    wizard.restart();
    wizard.show();
    spin->setAnimationDuration(10);
    wizard.startPage()->kinds()->button(LumVRWizard::Turntable)->click();
    // The centre is set without the page, so the wizard has to accept a stored one as a finished
    // choice.
    vr().vrCenterType = LumVRRotationCenterWidget::Environment;
    EXPECT_EQ(next(wizard), LumVRWizard::Model);
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    app->cameraContext->setInclination(12);
    EXPECT_EQ(next(wizard), LumVRWizard::Frames);
    // A turntable has a single row, so its vertical range shrinks to the chosen inclination, with
    // begin and end both 12.
    EXPECT_FLOAT_EQ(vr().vAngleBegin, 12) << "the turntable's ring lies at the chosen elevation";
    EXPECT_FLOAT_EQ(vr().vAngleEnd, 12);
    EXPECT_FALSE(wizard.framesPage()->angleGroup()->isVisible());
    EXPECT_FALSE(wizard.framesPage()->framesEdit(false)->isVisible()) << "a turntable has one row";

    // The frames page keeps its ranges within a turn.
    vr().uAngleEnd = 170;
    vr().uAngleBegin = 180;
    wizard.framesPage()->uAngleBeginChanged();
    EXPECT_EQ(vr().uAngleBegin, 179);
    EXPECT_EQ(vr().uAngleEnd, 180);
    vr().uAngleBegin = -170;
    vr().uAngleEnd = -180;
    wizard.framesPage()->uAngleEndChanged();
    EXPECT_EQ(vr().uAngleBegin, -180);
    EXPECT_EQ(vr().uAngleEnd, -179);

    // A camera outside the ranges is questioned; No stays.
    vr().uAngleBegin = -180;
    vr().uAngleEnd = 180;
    vr().vAngleBegin = 0;
    vr().vAngleEnd = 10;
    app->cameraContext->setInclination(20);
    app.shell.shown.clear();
    app.shell.pressNext("No");
    EXPECT_EQ(next(wizard), LumVRWizard::Frames);
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_THAT(app.shell.shown[0].toStdString(), HasSubstr("not part of the chosen Vertical Angle interval"));
    EXPECT_FALSE(app->cameraContext->isLocked());

    // Changing the kind on the way goes by the new kind's pages.
    vr().vrType = LumVRWizard::AnimationKind;
    // The camera is still outside the range, so the question comes again, and Yes goes on in spite
    // of it.
    app.shell.pressNext("Yes");
    EXPECT_EQ(next(wizard), LumVRWizard::Animation);
    wizard.backButton()->click();
    EXPECT_EQ(wizard.currentPage(), LumVRWizard::Camera) << "the camera is not animated";
    wizard.backButton()->click();
    EXPECT_EQ(wizard.currentPage(), LumVRWizard::Start);
    EXPECT_FALSE(wizard.backButton()->isVisible());
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    EXPECT_EQ(next(wizard), LumVRWizard::Animation);
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    wizard.renderOptionsButton()->click();
    EXPECT_EQ(vr().divName, "LumetraVR");
    EXPECT_FALSE(wizard.isVisible());
    ASSERT_TRUE(ownedDialog);
    EXPECT_TRUE(ownedDialog->isVisible()) << "the render dialog shows the VR page";
}

TEST_F(VRWizard, TheAnimationPageResamplesTheTimeRangeIntoTheFrames)
{
    // 10 seconds at 30 frames a second give 300 frames, numbered 0 to 299.
    spin->setAnimationDuration(10);
    app->timelineContext->setFps(30);
    LumVRWizard wizard(nullptr, source);
    vr().vrType = LumVRWizard::AnimationKind;
    vr().animTimeRange = 0;
    wizard.restart();
    wizard.show();
    EXPECT_TRUE(wizard.nextButton()->isEnabled()) << "the stored kind is there to pick";
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    EXPECT_EQ(next(wizard), LumVRWizard::Animation);
    LumVRWizardAnimationPage& page = *wizard.animationPage();
    EXPECT_EQ(output().animation_number_of_frames, 300);
    EXPECT_EQ(output().animation_first_frame, 0);
    EXPECT_EQ(output().animation_last_frame, 299) << "the end of the range would show the first frame again";
    EXPECT_EQ(vr().hFrames, 300);
    EXPECT_EQ(page.fpsLabel()->text(), "30");

    vr().hFrames = 0;
    page.onFramesChanged();
    EXPECT_EQ(vr().hFrames, 1) << "a set has at least one frame";
    vr().hFrames = 150;
    page.onFramesChanged();
    // The range keeps its length when the count changes, so the rate follows: 150 frames over 10
    // seconds are 15 a second, and the last frame becomes 149.
    EXPECT_EQ(page.fpsLabel()->text(), "15");
    EXPECT_EQ(output().animation_last_frame, 149);
    EXPECT_DOUBLE_EQ(app->timelineContext->fps, 15);

    // The previous step lowered the rate to 15, so it is set back before the next range is
    // computed.
    app->timelineContext->setFps(30);
    app->timelineContext->workAreaStart = 2;
    // A negative end stands for the end of the animation. From second 2 at 30 frames a second this
    // gives frames 60 to 299, which are 240.
    app->timelineContext->workAreaEnd = -1;
    page.rangeButtons()->button(1)->click();
    EXPECT_EQ(output().animation_first_frame, 60);
    EXPECT_EQ(output().animation_last_frame, 299);
    EXPECT_EQ(vr().hFrames, 240);
    EXPECT_EQ(vr().animTimeRange, 1);

    // An empty range renders one frame and leaves the frame rate alone.
    app->timelineContext->workAreaStart = 4;
    app->timelineContext->workAreaEnd = 4;
    page.rangeButtons()->button(1)->click();
    EXPECT_EQ(vr().hFrames, 1);
    // One frame over no time has no rate, so the label says so and the timeline keeps its 30.
    EXPECT_EQ(page.fpsLabel()->text(), "N/A");
    EXPECT_DOUBLE_EQ(app->timelineContext->fps, 30);
}

TEST_F(VRWizard, TheRotationCentreFramesTheChosenPart)
{
    // The widget is tested by itself here. It acts on the application's camera directly and tells
    // its owner through complete() whether the choice can be used, which is what enables the
    // wizard's Next button.
    LumVRRotationCenterWidget chooser;
    chooser.show();
    std::vector<bool> completes;
    QObject::connect(&chooser, &LumVRRotationCenterWidget::complete, [&](bool usable) { completes.push_back(usable); });

    chooser.choices()->button(LumVRRotationCenterWidget::Custom)->click();
    EXPECT_TRUE(chooser.tree()->isVisible());
    EXPECT_TRUE(chooser.choices()->button(LumVRRotationCenterWidget::Custom)->isChecked());
    ASSERT_FALSE(completes.empty());
    EXPECT_FALSE(completes.back()) << "nothing chosen in the tree yet";
    // The part is nested inside the group, so the search has to go below the top level.
    const QList<QTreeWidgetItem*> found = chooser.tree()->findItems("right", Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    LumNode* right = app->sceneModel->root()->findByName("right");
    ASSERT_TRUE(right);
    zevBox box;
    ASSERT_TRUE(right->boundingBox(box));
    chooser.tree()->setCurrentItem(found.front());
    EXPECT_TRUE(completes.back());
    // Choosing a part turns the camera to the centre of its bounding box, which is the point that
    // the set will turn about.
    const zevVector centre = app->cameraContext->lookAt();
    EXPECT_NEAR(centre.x, box.center().x, 1e-3);
    EXPECT_NEAR(centre.y, box.center().y, 1e-3);
    EXPECT_NEAR(centre.z, box.center().z, 1e-3);
    EXPECT_TRUE(app->modelPickMode) << "the chosen part is outlined";

    // A stored centre is chosen again when the tree is rebuilt; one that is gone chooses nothing.
    chooser.rebuildTree(LumVRRotationCenterWidget::nodeId(*right));
    EXPECT_EQ(chooser.tree()->currentItem()->text(0), "right");
    // No node of the scene has this id, so the tree ends up without a choice and the widget
    // reports itself incomplete.
    chooser.rebuildTree(987654);
    EXPECT_FALSE(completes.back());

    chooser.choices()->button(LumVRRotationCenterWidget::Environment)->click();
    EXPECT_FALSE(chooser.tree()->isVisible());
    // The axis is vertical, so x and z must be 0, while the height of the point is left open.
    EXPECT_NEAR(app->cameraContext->lookAt().x, 0, 1e-3) << "the environment turns about the vertical axis";
    EXPECT_NEAR(app->cameraContext->lookAt().z, 0, 1e-3);
    EXPECT_TRUE(completes.back());
}

TEST_F(VRWizard, TheSetTurnsAboutTheChosenPart)
{
    LumVRRotationCenterWidget chooser;
    chooser.show();
    chooser.choices()->button(LumVRRotationCenterWidget::Custom)->click();
    const QList<QTreeWidgetItem*> found = chooser.tree()->findItems("right", Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    chooser.tree()->setCurrentItem(found.front());
    // From afar the part shows small, and its place in the frame tells about what the set turns.
    app->cameraContext->setDistance(true, 6);
    app.api().wait_for_commands();

    // The settings are filled in by hand and rendered without the wizard, so the camera is the
    // only thing that carries the chosen centre over.
    LumVRSettings set;
    set.folder = QString::fromStdString(app.folder / "vr");
    set.name = "T";
    set.hFrames = 2;
    set.vFrames = 1;
    set.uAngleBegin = 0;
    // A range of 120 degrees shared by two columns puts the views 60 degrees apart.
    set.uAngleEnd = 120;
    // Equal bounds keep the single row at the inclination that the camera has now.
    set.vAngleBegin = set.vAngleEnd = app->cameraContext->inclination();
    set.width = 96;
    set.height = 72;
    set.iBooksWidget = false;
    output().max_render_time = 0;
    output().max_frames = 4;
    ASSERT_TRUE(lumRenderVRStill(set, nullptr)) << app.shell.shown.join("; ").toStdString();

    // Returns the mean column of the pixels in which one colour dominates, so it gives the part's
    // horizontal place in the picture.
    const auto centreOf = [&](int column, bool green) {
        const QImage frame(QString("%1/T/T/0_%2.jpg").arg(set.folder).arg(column));
        double sum = 0, count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                const int mine = green ? pixel.green() : pixel.red();
                const int other = green ? pixel.red() : pixel.green();
                // The colour must be more than twice each of the others plus 20. (30, 200, 40)
                // counts as green, since 200 is above 80 and 100. The 20 keeps out nearly black
                // pixels, where a small difference would already be a large ratio.
                if (mine > 2 * other + 20 && mine > 2 * pixel.blue() + 20)
                    sum += x, ++count;
            }
        // Fewer than five pixels are taken as noise. The -100 given then is far outside the range
        // allowed around the middle.
        return count > 4 ? sum / count : -100.0;
    };
    // A turn of 60 degrees about the green part leaves it where it was (about the model's centre, a unit away, it would
    // move by half a unit, some 5 pixels), while the red part, two units away, moves by one.
    EXPECT_NEAR(centreOf(0, true), 47.5, 2);
    EXPECT_NEAR(centreOf(1, true), 47.5, 2);
    EXPECT_GT(std::fabs(centreOf(1, false) - centreOf(0, false)), 7);
}

TEST_F(VRWizard, AnAnimationSetRendersTheTimelineAndGoesBackToItsPage)
{
    spin->setAnimationDuration(1);
    app->timelineContext->setFps(30);
    LumVRWizard wizard(nullptr, source);
    wizard.restart();
    wizard.show();
    wizard.startPage()->kinds()->button(LumVRWizard::AnimationKind)->click();
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    EXPECT_EQ(next(wizard), LumVRWizard::Animation);
    // One second at 30 frames a second. Cutting it to 4 frames below makes the rate 4.
    EXPECT_EQ(vr().hFrames, 30);
    vr().hFrames = 4;
    wizard.animationPage()->onFramesChanged();
    EXPECT_EQ(wizard.animationPage()->fpsLabel()->text(), "4");
    EXPECT_EQ(next(wizard), LumVRWizard::Render);

    LumVRWizardRenderPage& render = *wizard.renderPage();
    nameTheSet(render, "32", "A");
    output().max_render_time = 0;
    output().max_frames = 2;
    vr().iBooksWidget = false;
    // Other kinds stay on the render page after a render, so the page is what tells the two
    // outcomes apart here.
    EXPECT_EQ(next(wizard), LumVRWizard::Animation) << "after the render the animation page comes back";
    const QString folder = QString::fromStdString(app.folder / "vr");
    EXPECT_TRUE(QFileInfo::exists(folder + "/A/A.html")) << app.shell.shown.join("; ").toStdString();
    EXPECT_EQ(QImage(folder + "/A/A/0_3.jpg").width(), 32);
    // Four frames in one row end at 0_3, so a fifth picture would mean that the old count was
    // used.
    EXPECT_FALSE(QFileInfo::exists(folder + "/A/A/0_4.jpg"));
}

TEST_F(VRWizard, AnAnimatedCameraSkipsTheCameraPage)
{
    LumNode* camera = app->sceneModel->activeCamera();
    ASSERT_TRUE(camera);
    // An animation on the camera itself decides the view, so there is nothing to choose on the
    // camera page. It has to be left out in both directions, as the way back below shows.
    ASSERT_TRUE(camera->addAnimation("orbit", "around", false));
    LumVRWizard wizard(nullptr, source);
    wizard.restart();
    wizard.show();
    wizard.startPage()->kinds()->button(LumVRWizard::AnimationKind)->click();
    EXPECT_EQ(next(wizard), LumVRWizard::Animation);
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    wizard.backButton()->click();
    EXPECT_EQ(wizard.currentPage(), LumVRWizard::Animation);
    wizard.backButton()->click();
    EXPECT_EQ(wizard.currentPage(), LumVRWizard::Start);
}

TEST_F(VRWizard, ASizeTypedOnItsRenderPageIsAChangeOfTheSceneToSave)
{
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    // Key events go to the field with the focus, and a field takes the focus only in an active
    // window.
    ASSERT_TRUE(showActive(wizard));
    // The walk to this page may have changed the scene already. Clearing the mark here leaves the
    // typing as the one possible cause of a change.
    app->sceneModel->markUnchanged();

    // As the user types it: the field has the focus, the keys go to it, Return ends the edit.
    QLineEdit& width = *render.widthEdit();
    width.setFocus();
    // Selects the old width so that the digits replace it.
    QTest::keyClick(&width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&width, "48");
    QTest::keyClick(&width, Qt::Key_Return);
    ASSERT_EQ(vr().width, 48);
    EXPECT_FALSE(app->sceneModel->isUnchanged());
}

TEST_F(VRWizard, ASetRenderedFromTheWizardMovesTheNamesOnAsOneFromRenderOptionsDoes)
{
    // Render options was open once, as after a movie, and offers the set's name.
    source(true);
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    const QString rendered = render.nameEdit()->text();
    nameTheSet(render, "32", rendered);
    renderQuickly();
    // Read before the render, which moves the counter on by one. With a counter of 3 the set is
    // car_VR.3, and the names offered afterwards have to carry 4.
    const int counter = app->configuration->screenshotNumber;
    ASSERT_THAT(rendered.toStdString(), EndsWith("_VR." + std::to_string(counter)));
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    const QString folder = QString::fromStdString(app.folder / "vr");
    ASSERT_TRUE(QFileInfo::exists(folder + "/" + rendered + "/" + rendered + ".html"))
        << app.shell.shown.join("; ").toStdString();

    // The scene that is saved now names the next set, so that a render of it leaves this one as it is.
    const std::string next = "car_VR." + std::to_string(counter + 1);
    EXPECT_EQ(vr().name.toStdString(), next);
    LumVRSettings kept;
    zevRT_settings scene;
    // The engine's copy has to carry the new name as well, since that is the one a saved scene
    // contains.
    ASSERT_TRUE(app.render.api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData));
    kept.readFromScene(scene);
    EXPECT_TRUE(kept.vrEnabled);
    EXPECT_EQ(kept.name.toStdString(), next);

    // The still and the movie move on to the same number under the scene's own name, not the set's.
    const std::string number = "." + std::to_string(counter + 1) + ".";
    EXPECT_THAT(output().render_filename, StartsWith("car" + number));
    EXPECT_THAT(QFileInfo(QString::fromStdString(output().video_filename)).fileName().toStdString(),
                StartsWith("car" + number));
    EXPECT_THAT(output().video_filename, Not(HasSubstr("_VR")));

    // Its frames go where the Animation page shows them, beside that movie, and not into the last one's folder.
    const LumRenderAnimationWidget& animation = *ownedDialog->mainTab()->animationPage();
    const QString frames = animation.framesFolder();
    // The movie's path in the output settings has to be the one that the Animation page shows, or
    // the page and a batch run would name different files.
    EXPECT_EQ(QDir(animation.videoFolder()).filePath(animation.videoName()).toStdString(), output().video_filename);
    EXPECT_EQ(output().render_folder, frames.toStdString());

    // Saved and opened again, Render options shows the set that a render of the scene makes next.
    ownedDialog.reset();
    ASSERT_TRUE(app->sceneModel->saveScene(app.context.fileName));
    zevRT_output_settings saved;
    ASSERT_TRUE(app.render.api->get_output_settings(saved));
    EXPECT_EQ(saved.render_folder, frames.toStdString());
    app.api();
    ASSERT_TRUE(app.openFile(app.context.fileName));
    LumRenderDialog reopened(nullptr);
    reopened.show();
    EXPECT_TRUE(reopened.mainTab()->vrPage()->isVisible());
    EXPECT_EQ(reopened.mainTab()->vrPage()->nameEdit()->text().toStdString(), next);
}

TEST_F(VRWizard, OffersNoSetsNameThatAnotherProcessHasTakenSinceRenderOptionsOfferedIt)
{
    // The dialog makes its offer now, before the folder below exists, so the offer is out of date
    // by the time the wizard opens.
    source(true);
    const int counter = app->configuration->screenshotNumber;
    // The set's name that the wizard offers, as a set rendered from it shows; a batch run writes that set meanwhile.
    const std::string offered = "car_VR." + std::to_string(counter);
    ASSERT_TRUE(QDir(app->configuration->animationsFolder).mkpath(QString::fromStdString(offered)));
    LumVRWizard wizard(nullptr, source);
    LumVRWizardRenderPage& render = toTheRenderPage(wizard, 2);
    // The existing folder alone makes the name taken. With a counter of 3, car_VR.3 is passed
    // over, car_VR.4 is offered, and the counter itself moves to 4 so that other names follow.
    EXPECT_EQ(render.nameEdit()->text().toStdString(), "car_VR." + std::to_string(counter + 1));
    EXPECT_EQ(app->configuration->screenshotNumber, counter + 1);
}

TEST_F(VRWizard, TheObjectCentreChosenWithNothingSelectedIsWhatRenderOptionsAndTheWizardShowAfterwards)
{
    // With no selection there is no object to turn about, yet the choice of the object centre has
    // to stand as the user made it and must not turn into another one.
    app->selection->clear(true);
    LumVRWizard wizard(nullptr, source);
    wizard.restart();
    wizard.show();
    clickOn(*wizard.startPage()->kinds()->button(LumVRWizard::Turntable));
    EXPECT_EQ(next(wizard), LumVRWizard::Model);
    QAbstractButton& object = *wizard.modelPage()->chooser()->choices()->button(LumVRRotationCenterWidget::Object);
    clickOn(object);
    EXPECT_TRUE(object.isChecked());
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    EXPECT_EQ(next(wizard), LumVRWizard::Camera);
    EXPECT_EQ(next(wizard), LumVRWizard::Frames);
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    nameTheSet(*wizard.renderPage(), "32", "O");
    renderQuickly();
    // Set on the render page this time, after the frames page has been left, and still in time for
    // the render.
    vr().hFrames = 2;
    EXPECT_EQ(next(wizard), LumVRWizard::Render);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(app.folder / "vr/O/O.html")))
        << app.shell.shown.join("; ").toStdString();
    EXPECT_EQ(vr().vrCenterType, LumVRRotationCenterWidget::Object);

    // Render options' page shows the centre of the set.
    ASSERT_TRUE(ownedDialog);
    ownedDialog->show();
    ownedDialog->mainTab()->showVRMode();
    // Lets the page finish showing itself before its buttons are read.
    QApplication::processEvents();
    const QList<LumVRRotationCenterWidget*> pages = ownedDialog->findChildren<LumVRRotationCenterWidget*>();
    // Exactly one chooser is expected in the dialog, so the one that is checked is the one that
    // the user sees.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.front()->choices()->checkedId(), LumVRRotationCenterWidget::Object);
    ownedDialog->hide();

    // The wizard opened again offers it.
    wizard.restart();
    wizard.show();
    clickOn(*wizard.startPage()->kinds()->button(LumVRWizard::Turntable));
    EXPECT_EQ(next(wizard), LumVRWizard::Model);
    EXPECT_EQ(wizard.modelPage()->chooser()->choices()->checkedId(), LumVRRotationCenterWidget::Object);
}
