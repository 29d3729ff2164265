#include "desktop/render/render_dialog.h"

#include "core/scene/hierarchy/icon.h"
#include "core/scene/scene.h"
#include "core/scene/status.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/library/image_library.h"
#include "desktop/output/output_window.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/render_animation_page.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_queue_tab.h"
#include "desktop/render/render_settings_pages.h"
#include "desktop/render/vr_page.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/vr/rotation_center_widget.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/path_edits.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"
#include "network/queue_program.h"
#include "support/active_window.h"
#include "support/child_processes.h"
#include "support/movie_frames.h"
#include "support/picture_file.h"
#include "support/resident_memory.h"
#include "support/test_application.h"
#include "support/time_scale.h"
#include "support/window_settled.h"
#include "without_display.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gmock/gmock.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

/// Ends the background runs that this process started and that still run, so that a test leaves none behind.
void endBackgroundRuns()
{
    for (const ChildProcess& child : childProcesses(getpid()))
        if (child.arguments.find(std::string("-render\0", 8)) != std::string::npos)
            kill(child.pid, SIGKILL);
}

/// The processor time that all threads of this process have used so far.
double processorSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

class RenderDialog : public testing::Test {
protected:
    void SetUp() override
    {
        SceneText scene;
        scene.settings = R"("render_layers" [ 11, 0, 12, 1 ], "render_layer_names" [ "front", "back" ],)";
        const std::string file = app.folder.write("car.zsn", scene.text());
        ASSERT_TRUE(app.openFile(QString::fromStdString(file)));
        app.context.fileName = QString::fromStdString(file);
        app->configuration->screenshotNumber = 4;
        app->configuration->renderingsFolder = QString::fromStdString(app.folder / "renders");
    }

    zevRT_output_settings& output() const { return *app.render.outputSettings; }
    bool rendered(const std::string& name) const
    {
        return std::filesystem::exists(app.folder.path() / "renders" / name);
    }

    /// The still page's line edits, in the order of its rows.
    QLineEdit* edit(LumRenderDialog& dialog, int index) const
    {
        return dialog.mainTab()->stillPage()->findChildren<QLineEdit*>().at(index);
    }
    /// A page's width and height fields, in that order.
    static QList<QLineEdit*> sizeEdits(QWidget* page)
    {
        QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
        edits.removeIf([](QLineEdit* edit) { return !edit->validator() || edit->text().toInt() < 1; });
        return edits;
    }
    /// What typing into a field and leaving it does.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        edit->setModified(true);
        QMetaObject::invokeMethod(edit, "editingFinished");
    }
    /// Opens, as the scene's file, a scene of one part that a turntable turns, and gives the file.
    QString openTurningScene()
    {
        SceneText scene;
        scene.contents =
            "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("a", 11, 0, "1 0 0") + "}";
        const QString file = QString::fromStdString(app.folder.write("spin.zsn", scene.text()));
        if (!app.openFile(file))
            return {};
        app.context.fileName = file;
        return file;
    }
    /// Types into a field as the user does: it has the focus, its text is chosen whole, the keys go to it, and Return
    /// ends the edit.
    static void typeByKeys(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    /// The push button of that text under `root`, or null.
    static QPushButton* buttonOf(const QWidget& root, const QString& text)
    {
        for (QPushButton* button : root.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    static void clickOn(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, {8, 8}); }

    /// Shows a main window of 900 x 700, then the dialog over it.
    static void showOver(QWidget& window, LumRenderDialog& dialog)
    {
        window.setGeometry(100, 100, 900, 700);
        window.show();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    /// Shows the dialog over `window` and opens its Animation page, as the user does.
    static void showAnimationPage(QWidget& window, LumRenderDialog& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(showOver(window, dialog));
        ASSERT_TRUE(showActive(dialog));
        clickOn(buttonOf(*dialog.mainTab(), "Animation"));
    }
    /// Clicks the Animation page's choice of time range that reads `text`.
    static void chooseRange(LumRenderDialog& dialog, const QString& text)
    {
        for (QRadioButton* radio : dialog.mainTab()->animationPage()->findChildren<QRadioButton*>())
            if (radio->text() == text)
                QTest::mouseClick(radio, Qt::LeftButton, {}, {4, 4});
    }
    /// The kind of output that the open scene keeps, as a batch run of it reads it.
    QString keptKind() const
    {
        zevRT_output_settings saved;
        app.render.api->get_output_settings(saved);
        LumVRSettings vr;
        zevRT_settings kept;
        if (app.render.api->get_settings(kept, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData) && kept.item.text)
            vr.readFromScene(kept);
        return vr.vrEnabled ? "VR" : saved.animation_rendering ? "animation" : "still";
    }
    /// Jobs are queued beside the scene, and movies go into its folder "anim".
    void queueBesideTheScene() const
    {
        app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
        app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    }
    /// Queues the dialog's job and returns the statement of the camera that its scene looks through; empty when none.
    QString queuedCamera(LumRenderDialog& dialog) const
    {
        if (!dialog.addToQueue()) {
            ADD_FAILURE() << "not queued: " << app.shell.shown.join("\n").toStdString();
            return {};
        }
        const QDir scenes(app->configuration->scenesFolder);
        const QStringList jobs = scenes.entryList({"*.ext"}, QDir::Files);
        QFile job(scenes.filePath(jobs.value(0)));
        if (jobs.size() != 1 || !job.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "not one job: " << jobs.join(" ").toStdString();
            return {};
        }
        const QString text = QString::fromUtf8(job.readAll());
        const qsizetype at = text.indexOf("\ncamera ");
        EXPECT_GE(at, 0) << "the job names no camera";
        return at < 0 ? QString() : text.mid(at, text.indexOf("\n}", at) - at);
    }
    /// The frames of a small animation, kept without a movie, and no render window to wait for.
    zevRT_output_settings& askForFrames(int frames) const
    {
        zevRT_output_settings& record = askForMovie(frames);
        record.video_output = false;
        record.frames_output = true;
        record.no_wait = true;
        return record;
    }
    /// A small movie of `frames` frames without its frames kept.
    /// Clicks Stop in the render window once it has shown the render for that long, after `prepare` has readied the
    /// answer to the question that follows; `stopped` says whether it has.
    static void clickStopAfter(QTimer& user, int ms, bool& stopped, std::function<void()> prepare)
    {
        auto rendering = std::make_shared<QElapsedTimer>();
        user.callOnTimeout([&stopped, ms, rendering, prepare = std::move(prepare)] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* output = qobject_cast<zevQt_win*>(window); output && !stopped) {
                    if (!rendering->isValid())
                        rendering->start();
                    QPushButton* stop = buttonOf(*output, "Stop");
                    if (!stop || rendering->elapsed() < ms)
                        return;
                    stopped = true;
                    prepare();
                    stop->click();
                    return;
                }
        });
        user.start(20);
    }
    /// A scene with focused caustics under its environment, and a still of set samples at that caustics quality, which
    /// traces a large photon pass before its first tile.
    bool openStillOfFocusedCaustics(float quality, const std::string& more = {})
    {
        SceneText scene;
        scene.settings = R"("render_focused_caustics" on,)";
        scene.contents += more;
        if (!app.openFile(QString::fromStdString(app.folder.write("glass.zsn", scene.text()))))
            return false;
        zevRT_output_settings& record = askForStillThatRunsOn(4);
        record.use_realtime_renderer = false;
        record.render_caustics_quality = quality;
        return true;
    }
    /// A still that renders on until it is stopped, when progressive, and takes that many samples otherwise.
    zevRT_output_settings& askForStillThatRunsOn(int samples) const
    {
        QDir().mkpath(QString::fromStdString(app.folder / "renders"));
        zevRT_output_settings& record = output();
        record.animation_rendering = false;
        record.max_render_time = 0;
        record.max_frames = 100000;
        record.render_samples = samples;
        record.no_wait = true;
        return record;
    }
    zevRT_output_settings& askForMovie(int frames) const
    {
        zevRT_output_settings& record = output();
        record.animation_rendering = record.video_output = true;
        record.frames_output = false;
        record.animation_number_of_frames = frames;
        record.animation_last_frame = frames - 1;
        record.render_width = 32;
        record.render_height = 24;
        return record;
    }

    bool logged(const QString& text, int level) const
    {
        return std::ranges::any_of(app->logContext->entries(),
                                   [&](const LogEntry& entry) { return entry.text == text && entry.level == level; });
    }

    std::string loggedTexts() const
    {
        QStringList texts;
        for (const LogEntry& entry : app->logContext->entries())
            texts.append(entry.text);
        return texts.join("\n").toStdString();
    }

    TestApplication app;
};

/// Calls a function with every event that it is installed to see, and lets each go on.
class OnEvents final : public QObject {
public:
    explicit OnEvents(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};

} // namespace

TEST_F(RenderDialog, NamesRendersAndAdvancesTheStill)
{
    const QString renders = QString::fromStdString(app.folder / "renders");
    QDir().mkpath(renders);
    LumImageLibrary renderings({new LumLibraryFolder(renders, false)}, {32, 32},
                               QString::fromStdString(app.folder / "rendering_cache"), "*.jpg;*.png");
    renderings.update();
    ASSERT_TRUE(renderings.isLoaded());
    // The application's own library, which a window of an earlier test in this process may have made, comes back.
    const auto forget = qScopeGuard(
        [this, before = std::exchange(app->renderingLibrary, &renderings)] { app->renderingLibrary = before; });
    LumRenderDialog dialog(nullptr);
    for (QWidget* page : std::initializer_list<QWidget*>{dialog.qualityTab(), dialog.regionTab()})
        EXPECT_TRUE(dialog.isAncestorOf(page));
    EXPECT_EQ(output().render_filename, "car.5.jpg");
    EXPECT_EQ(output().animation_filenames, "car.%d.jpg");

    dialog.mainTab()->stillPage()->imageType(4);
    EXPECT_EQ(output().render_filename, "car.5.png");
    auto* alpha = dialog.mainTab()->stillPage()->findChild<QCheckBox*>();
    ASSERT_TRUE(alpha && alpha->isEnabled());
    alpha->click();
    output().render_width = 64;
    output().render_height = 48;
    output().no_wait = true;
    output().render_depth = output().render_normals = output().render_clown = output().render_render_layers = true;
    ASSERT_TRUE(dialog.startRender());
    const PictureFile still(app.folder / "renders/car.5.png");
    EXPECT_EQ(std::pair(still.width, still.height), std::pair(64, 48));
    EXPECT_EQ(still.channels.size(), 4u) << "with alpha";
    for (const char* pass :
         {"car.5_depth.exr", "car.5_normals.exr", "car.5_clown.png", "car.5_front.png", "car.5_back.png"})
        EXPECT_TRUE(rendered(pass)) << pass;
    EXPECT_EQ(output().render_filename, "car.6.png");
    const LumLibraryItemList filed = renderings.items();
    ASSERT_EQ(filed.size(), 1) << "the still, filed into the renderings library with its thumbnail";
    EXPECT_TRUE(filed[0]->path().endsWith("car.5.png")) << filed[0]->path().toStdString();
    EXPECT_GT(static_cast<LumImageLibraryData*>(filed[0])->thumbnailSize.width(), 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(app.folder / "rendering_cache")));

    output().render_filename = "car.5.png";
    dialog.mainTab()->reloadNames();
    app.shell.pressNext("No");
    EXPECT_FALSE(dialog.startRender());
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(), testing::HasSubstr("Do you want to overwrite it?"));
    EXPECT_EQ(output().render_filename, "car.5.png");
    EXPECT_EQ(app->configuration->screenshotNumber, 6);
}

TEST_F(RenderDialog, AFolderTypedWithATildeOrRelativeIsTheHomeOrLiesInTheDefaultFolder)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    dialog.show();
    output().render_width = 16;
    output().render_height = 12;
    output().no_wait = true;
    output().max_render_time = 0;
    output().max_frames = 1;
    const QString home = QDir::homePath();
    QLineEdit* folder = dialog.mainTab()->stillPage()->findChild<LumDirEdit*>();
    ASSERT_TRUE(folder);
    typeByKeys(folder, "~/Desktop/stills");
    EXPECT_EQ(folder->text().toStdString(), (home + "/Desktop/stills").toStdString())
        << "the field says where the still goes";
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(home + "/Desktop/stills/car.5.jpg"));

    typeByKeys(folder, "mine");
    EXPECT_EQ(folder->text().toStdString(), app.folder / "renders/mine");
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(rendered("mine/car.6.jpg"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("~"))) << "nothing in the working folder";
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("mine")));

    // The movie's folder lies in the animations folder, and its frames' folder in the movie's.
    LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    const QList<LumDirEdit*> fields = page.findChildren<LumDirEdit*>();
    ASSERT_EQ(fields.size(), 2);
    type(fields.at(0), "tour");     // the movie's folder
    type(fields.at(1), "~/frames"); // the frames' folder
    EXPECT_EQ(page.videoFolder().toStdString(), app.folder / "anim/tour");
    EXPECT_EQ(page.framesFolder().toStdString(), (home + "/frames").toStdString());
    type(fields.at(1), "f");
    EXPECT_EQ(page.framesFolder().toStdString(), app.folder / "anim/tour/f");
}

TEST_F(RenderDialog, OffersNoNameThatAnotherProcessHasTakenAndKeepsATypedOne)
{
    // Another window, a batch run or the queue writes a still, a movie or a VR set under the number that the dialog
    // offered, while it is open, hidden or rendering. The names that it offers from the number move on together.
    const QDir anim(QString::fromStdString(app.folder / "anim"));
    const QDir renders(QString::fromStdString(app.folder / "renders"));
    app->configuration->animationsFolder = anim.path();
    QDir().mkpath(renders.path());
    // The set's name that a saved scene keeps.
    app.render.vrSettings.name = "car_VR.5";
    LumRenderDialog dialog(nullptr);
    LumRenderMainTab& main = *dialog.mainTab();
    const auto offered = [&] {
        return QStringList{QString::fromStdString(output().render_filename), main.animationPage()->videoName(),
                           QFileInfo(main.animationPage()->videoFolder()).fileName(), main.vrPage()->nameEdit()->text()}
            .join(" ")
            .toStdString();
    };
    ASSERT_EQ(offered(), "car.5.jpg car.5.mp4 car.5 car_VR.5");
    const std::pair<const char*, std::function<bool(int)>> takers[] = {
        {"a still",
         [&](int n) { return QFile(renders.filePath(QString("car.%1.jpg").arg(n))).open(QIODevice::WriteOnly); }},
        {"a movie", [&](int n) { return anim.mkpath(QString("car.%1/frames").arg(n)); }},
        {"a VR set", [&](int n) { return anim.mkpath(QString("car_VR.%1").arg(n)); }},
    };
    int number = 5;
    for (const auto& [what, take] : takers) {
        dialog.show();
        ASSERT_TRUE(take(number)) << what;
        ASSERT_TRUE(take(number + 1)) << what;
        dialog.hide();
        dialog.show();
        number += 2;
        const QString n = QString::number(number);
        EXPECT_EQ(offered(), QString("car.%1.jpg car.%1.mp4 car.%1 car_VR.%1").arg(n).toStdString()) << what;
        EXPECT_EQ(app->configuration->screenshotNumber, number) << what;
    }

    // After a render the next number is one that nothing has taken either.
    output().render_width = 16;
    output().render_height = 12;
    output().no_wait = true;
    output().max_render_time = 0;
    output().max_frames = 1;
    ASSERT_TRUE(takers[0].second(number + 1));
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("; ").toStdString();
    EXPECT_TRUE(rendered("car.11.jpg"));
    EXPECT_EQ(offered(), "car.13.jpg car.13.mp4 car.13 car_VR.13");

    // A name that the user typed stays as typed, and is asked about.
    typeByKeys(edit(dialog, 0), "mine.jpg");
    ASSERT_TRUE(QFile(renders.filePath("mine.jpg")).open(QIODevice::WriteOnly));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(output().render_filename, "mine.jpg");
    app.shell.pressNext("No");
    EXPECT_FALSE(dialog.startRender());
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(), testing::HasSubstr("mine.jpg already exists"));
}

/// Presses through the window system, which hands them to what lies on top on the screen; another test's windows on a
/// display shared with it would take them, so these run on a display of their own.
class RealPointerCompletions : public RenderDialog {};

TEST_F(RealPointerCompletions, AClickBesideTheCompletionsOfAFolderFieldReachesTheButtonUnderThePointer)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "Other windows could lie over the dialog";
    // Part of a folder typed into each folder field opens its completions; the button beside the field is clicked at
    // once, through the window system, which gives the press to the completions while they are open.
    const QString typed = QString::fromStdString(app.folder / "picked/folder");
    QDir().mkpath(typed);
    ASSERT_FALSE(openTurningScene().isEmpty());
    QWidget window;
    LumRenderDialog dialog(&window);
    ASSERT_NO_FATAL_FAILURE(showOver(window, dialog));
    ASSERT_TRUE(showActive(dialog));
    LumRenderMainTab& main = *dialog.mainTab();
    const std::pair<QString, QWidget*> pages[] = {
        {"Still Image", main.stillPage()}, {"Animation", main.animationPage()}, {"LumetraVR", main.vrPage()}};
    int fields = 0;
    for (const auto& [kind, page] : pages) {
        clickOn(buttonOf(main, kind));
        // The movie's and the frames' fields take typing once their outputs are chosen.
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
            if (box->isCheckable() && !box->isChecked()) {
                box->setChecked(true);
                emit box->clicked(true);
            }
        for (LumDirEdit* field : page->findChildren<LumDirEdit*>()) {
            if (!field->isVisible())
                continue;
            ++fields;
            // The LumetraVR page scrolls; the user brings the field into sight first.
            for (QScrollArea* scroll : dialog.findChildren<QScrollArea*>())
                if (scroll->isAncestorOf(field))
                    scroll->ensureWidgetVisible(field, 50, 50);
            // The button in the field's row, right of it.
            const QRect row(field->mapTo(&dialog, QPoint(field->width(), 0)), QSize(80, field->height()));
            QPushButton* beside = nullptr;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->isVisible() && row.contains(button->mapTo(&dialog, button->rect().center())))
                    beside = button;
            ASSERT_TRUE(beside) << kind.toStdString() << " field " << fields;
            // A field completes only while it has the keyboard.
            field->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }))
                << kind.toStdString() << " field " << fields;
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            // The folders' lists are read in the background, while the user types.
            for (const QChar letter : typed.chopped(3)) {
                QTest::keyClicks(field, letter);
                QTest::qWait(5);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->completer()->popup()->isVisible(); }, 30'000))
                << kind.toStdString() << ": no completions";
            const qsizetype asked = app.shell.fileDialogs.size();
            const QPoint inDialog = dialog.mapFromGlobal(beside->mapToGlobal(beside->rect().center()));
            QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, inDialog);
            QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, inDialog);
            EXPECT_TRUE(QTest::qWaitFor([&] { return app.shell.fileDialogs.size() > asked; }, 2000))
                << kind.toStdString() << " field " << fields << ": the click only closed the completions";
            EXPECT_FALSE(field->completer()->popup()->isVisible());
        }
    }
    EXPECT_EQ(fields, 4) << "the still's folder, the movie's and its frames', the set's";
}

TEST_F(RenderDialog, StaysWhereTheUserPutItAndAsLargeWhileItRenders)
{
    QWidget window;
    LumRenderDialog dialog(&window);
    ASSERT_NO_FATAL_FAILURE(showOver(window, dialog));
    ASSERT_TRUE(waitUntilSettled(dialog));
    const QPoint place = dialog.pos() + QPoint(150, 90);
    dialog.move(place);
    // A move through the window manager does not mark the dialog as placed by the program.
    dialog.setAttribute(Qt::WA_Moved, false);
    // Nor does a size given at the window's edge: it comes as the window system's resize, as here.
    const QSize size = dialog.size() + QSize(60, 40);
    dialog.windowHandle()->resize(size);
    // A window manager frames the dialog and reports where it lies only after a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.size() == size && dialog.pos() == place; }, 20'000))
        << "the dialog lies at " << dialog.x() << "," << dialog.y() << " as large as " << dialog.width() << "x"
        << dialog.height();
    for (const bool rendering : {true, false}) {
        dialog.renderingAction(rendering);
        ASSERT_TRUE(waitUntilSettled(dialog));
        EXPECT_EQ(dialog.pos(), place) << (rendering ? "as the render starts" : "once it is over");
        EXPECT_EQ(dialog.size(), size) << (rendering ? "as the render starts" : "once it is over");
    }
    // Renders that end at once, as small sets and stills do, find the dialog still being framed again by the window
    // manager that the render's start had it shown to.
    for (int render = 0; render < 8; ++render)
        for (const bool rendering : {true, false}) {
            dialog.renderingAction(rendering);
            QCoreApplication::processEvents();
        }
    // The window manager that frames it may take a while to put it back.
    ASSERT_TRUE(waitUntilSettled(dialog));
    (void)QTest::qWaitFor([&] { return dialog.pos() == place && waitUntilSettled(dialog); }, 10'000);
    EXPECT_EQ(dialog.pos(), place) << "after renders that ended at once";
    EXPECT_EQ(dialog.size(), size) << "after renders that ended at once";
    dialog.close();
    dialog.show();
    EXPECT_EQ(dialog.size(), size) << "opened again";
}

TEST_F(RenderDialog, OpensAgainWhereItWasOrWhereTheUserMovedItAndADialogNeverOpenedStoresNoPlace)
{
    constexpr const char* key = "LumRenderDialog.geometry";
    QSettings().remove(key);
    QWidget window;
    window.setGeometry(100, 100, 900, 700);
    window.show();
    {
        // Built to name the outputs of a scene saved under a new name, and gone with the scene.
        LumRenderDialog unseen(&window);
    }
    EXPECT_FALSE(QSettings().contains(key)) << "a dialog never opened stored a place";

    auto dialog = std::make_unique<LumRenderDialog>(&window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ASSERT_TRUE(waitUntilSettled(*dialog));
    const QPoint first = dialog->pos();
    const auto reopen = [&] {
        dialog->close();
        // As a user opens it again: once it is gone from the screen.
        lumAwaitLetGo(*dialog, 20'000);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        ASSERT_TRUE(waitUntilSettled(*dialog));
    };
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(dialog->pos(), first) << "opened again";
    // A move through the window manager, which does not mark the dialog as placed by the program.
    const QPoint moved = first + QPoint(120, 70);
    dialog->move(moved);
    dialog->setAttribute(Qt::WA_Moved, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->pos() == moved; }));
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(dialog->pos(), moved) << "opened again after the user moved it";
    dialog.reset();
    // The next scene's dialog opens there too.
    LumRenderDialog next(&window);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    ASSERT_TRUE(waitUntilSettled(next));
    EXPECT_EQ(next.pos(), moved) << "the next scene's";
}

TEST_F(RenderDialog, OpensBesideAFloatingWindowOfTheProgramWhereTheScreenHasRoom)
{
    QSettings().remove("LumRenderDialog.geometry");
    QWidget window;
    window.setGeometry(0, 0, 1280, 760);
    window.show();
    // A floating Library at its first place over the left of a maximized main window.
    QWidget library(&window, Qt::Tool);
    library.setGeometry(24, 62, 458, 649);
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    LumRenderDialog dialog(&window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    if (screen.width() < library.frameGeometry().right() + dialog.frameGeometry().width())
        GTEST_SKIP() << "the screen has no room beside the window";
    EXPECT_FALSE(dialog.frameGeometry().intersects(library.frameGeometry()))
        << "the dialog lies at " << dialog.x() << "," << dialog.y();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
}

TEST_F(RenderDialog, KeepsTheWidthThatTheUserGaveItWhileARenderRunsAndAfter)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    ASSERT_FALSE(openTurningScene().isEmpty());
    QWidget window;
    LumRenderDialog dialog(&window);
    ASSERT_NO_FATAL_FAILURE(showAnimationPage(window, dialog));
    chooseRange(dialog, "Frame range");
    LumRenderAnimationWidget* page = dialog.mainTab()->animationPage();
    const QList<QLineEdit*> size = sizeEdits(page);
    ASSERT_GE(size.size(), 2);
    typeByKeys(size[0], "32");
    typeByKeys(size[1], "24");
    typeByKeys(page->findChildren<QLineEdit*>().at(3), "1");
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->title() == "Frames Output" && !box->isChecked()) {
            box->setChecked(true);
            emit box->clicked(true);
        }
    // The user narrows the dialog as far as it goes, at the window's edge: that comes as the window system's resize,
    // which does not mark the dialog as sized by the program, so that the toolkit would give it the size that its
    // pages ask for when it is shown again.
    dialog.resize(dialog.minimumSizeHint().width(), dialog.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.width() == dialog.minimumSizeHint().width(); }));
    dialog.setAttribute(Qt::WA_Resized, false);
    const QSize shown = dialog.size();
    ASSERT_GT(dialog.sizeHint().width(), shown.width()) << "the dialog would take a new size if it were laid out again";

    // The dialog's size each time a render window shows or repaints: a small render may be over within a few
    // milliseconds, too soon for a timer to see its window.
    QSize whileRendering;
    OnEvents watcher([&](QObject* watched, QEvent* event) {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) && qobject_cast<zevQt_win*>(watched))
            whileRendering = dialog.size();
    });
    qApp->installEventFilter(&watcher);
    QTest::mouseClick(buttonOf(dialog, "Render"), Qt::LeftButton);
    qApp->removeEventFilter(&watcher);
    QCoreApplication::processEvents();
    ASSERT_TRUE(whileRendering.isValid()) << "no render window came up: " << app.shell.shown.join("\n").toStdString();
    EXPECT_EQ(whileRendering.width(), shown.width()) << "while it renders";
    EXPECT_EQ(dialog.width(), shown.width()) << "once the render is over";
}

TEST_F(RenderDialog, ChoosingAKindOfTimeRangeLeavesTheDialogItsSizeAndTheRenderButtonUnderThePointer)
{
    // The user opens the Animation page of a dialog made as small as it goes, chooses "Frame range", whose fields
    // appear, and clicks where the Render button was; then goes back to the whole duration.
    ASSERT_FALSE(openTurningScene().isEmpty());
    QWidget window;
    LumRenderDialog dialog(&window);
    ASSERT_NO_FATAL_FAILURE(showAnimationPage(window, dialog));
    dialog.resize(dialog.minimumSizeHint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.size() == dialog.minimumSizeHint(); }));
    QPushButton* render = buttonOf(dialog, "Render");
    ASSERT_TRUE(render);
    const QSize size = dialog.size();
    const QPoint button = render->mapTo(&dialog, render->rect().center());
    for (const char* range : {"Frame range", "Entire duration", "Work area", "Frame range"}) {
        SCOPED_TRACE(range);
        chooseRange(dialog, range);
        // The window system is given the time to hand the dialog a new size, as it would.
        QTest::qWait(200);
        EXPECT_EQ(dialog.size(), size) << "the dialog is " << dialog.width() << " x " << dialog.height() << ", it was "
                                       << size.width() << " x " << size.height();
        const QPoint now = render->mapTo(&dialog, render->rect().center());
        EXPECT_EQ(now, button) << "Render lies at " << now.x() << "," << now.y() << ", it lay at " << button.x() << ","
                               << button.y();
    }
}

TEST_F(RenderDialog, KeepsTheViewsAspectAndThePrintSize)
{
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 900;
    LumRenderDialog dialog(nullptr);
    LumRenderImageWidget& still = *dialog.mainTab()->stillPage();
    still.update_resolution(LumInput::ResolutionChanged);
    type(edit(dialog, 2), "1920");
    EXPECT_EQ(output().render_height, 1080);

    type(edit(dialog, 2), "1600");
    EXPECT_EQ(output().render_height, 900);
    type(edit(dialog, 4), "6.4");
    EXPECT_EQ(std::pair(output().render_width, output().render_height), std::pair(1920, 1080));
    EXPECT_FLOAT_EQ(still.printHeight(), 3.6f);
    type(edit(dialog, 5), "0.125");
    EXPECT_EQ(output().render_height, 37) << "a height from the print size is truncated";
    still.unitUpdated(1);
    EXPECT_NEAR(still.printHeight(), 0.3175f, 1e-5f);
    still.unitUpdated(0);

    app.render.realtimeWidth = 1024;
    app.render.realtimeHeight = 768;
    still.update_resolution(LumInput::ResolutionChanged);
    QMenu* presets = still.findChild<QMenu*>();
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->actions().first()->text(), "1920 x 1440");
    still.menuResolution(presets->actions().first());
    EXPECT_EQ(std::pair(output().render_width, output().render_height), std::pair(1920, 1440));
}

TEST_F(RenderDialog, ShowsThePrintSizeWithTheDecimalsItsFieldTakesAndKeepsItWhenLeftUntouched)
{
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 900;
    LumRenderDialog dialog(nullptr);
    LumRenderImageWidget& still = *dialog.mainTab()->stillPage();
    still.update_resolution(LumInput::ResolutionChanged);
    still.dpiUpdated(300);
    type(edit(dialog, 2), "800");
    ASSERT_EQ(output().render_height, 450);
    // 800 / 300 and 450 / 300 inches.
    EXPECT_EQ(edit(dialog, 4)->text(), "2.667");
    EXPECT_EQ(edit(dialog, 5)->text(), "1.5");
    EXPECT_TRUE(edit(dialog, 4)->hasAcceptableInput()) << "the field shows a value that cannot be typed there";
    for (const int field : {4, 5}) {
        QMetaObject::invokeMethod(edit(dialog, field), "editingFinished");
        EXPECT_EQ(std::pair(output().render_width, output().render_height), std::pair(800, 450)) << field;
    }
    type(edit(dialog, 4), "2.5");
    EXPECT_EQ(output().render_width, 750);
}

TEST_F(RenderDialog, ShowsEveryNumberWholeInAWindowMadeAsNarrowAsItGoes)
{
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 900;
    LumRenderDialog dialog(nullptr);
    dialog.mainTab()->stillPage()->update_resolution(LumInput::ResolutionChanged);
    dialog.mainTab()->stillPage()->dpiUpdated(72);
    // 1234567 / 72 inches wide gives the print size the most digits that it shows.
    type(edit(dialog, 2), "1234567");
    dialog.show();
    dialog.resize(1, 1);
    QStringList cut;
    const auto look = [&cut, &dialog](const QString& where) {
        QCoreApplication::processEvents();
        for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (!field->isVisible() || field->text().isEmpty() ||
                !(qobject_cast<const QIntValidator*>(field->validator()) ||
                  qobject_cast<const QDoubleValidator*>(field->validator()) ||
                  qobject_cast<const QAbstractSpinBox*>(field->parentWidget())))
                continue;
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            // Qt's line edit keeps two pixels beside the text on each side.
            const int has = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
            if (field->fontMetrics().horizontalAdvance(field->text()) > has)
                cut += QString("%1: \"%2\" in %3 px").arg(where, field->text()).arg(has);
        }
    };
    for (QStackedWidget* stack : dialog.findChildren<QStackedWidget*>())
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            look(stack->currentWidget()->metaObject()->className());
        }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_EQ(edit(dialog, 4)->text(), "17146.764");
}

TEST_F(RenderDialog, LeavingASizeFieldUntouchedKeepsTheTypedSize)
{
    // In a view of 1440 x 916, 480 wide gives 305 high, and 305 high would give 479 wide.
    app.render.realtimeWidth = 1440;
    app.render.realtimeHeight = 916;
    LumRenderDialog dialog(nullptr);
    LumRenderMainTab& tab = *dialog.mainTab();
    for (QWidget* page : std::initializer_list<QWidget*>{tab.stillPage(), tab.animationPage()}) {
        // Each page shows the record's size when it is shown; so does a change of the view's size.
        output().render_width = 800;
        if (page == tab.stillPage())
            tab.stillPage()->update_resolution(LumInput::ResolutionChanged);
        else
            tab.animationPage()->update_resolution(LumInput::ResolutionChanged);
        const QList<QLineEdit*> edits = sizeEdits(page);
        ASSERT_GE(edits.size(), 2);
        type(edits[0], "480");
        ASSERT_EQ(output().render_height, 305);
        QMetaObject::invokeMethod(edits[1], "editingFinished");
        EXPECT_EQ(output().render_width, 480) << page->metaObject()->className();
    }

    LumRenderVRWidget& vrPage = *tab.vrPage();
    vrPage.update_resolution(LumInput::ResolutionChanged);
    type(vrPage.widthEdit(), "480");
    ASSERT_EQ(app.render.vrSettings.height, 305);
    QMetaObject::invokeMethod(vrPage.heightEdit(), "editingFinished");
    EXPECT_EQ(app.render.vrSettings.width, 480);
}

TEST_F(RenderDialog, ASizeTypedInBothFieldsIsTheSizeOfTheFile)
{
    // A view of 1600 x 898 is not quite 16:9: 1280 wide gives 718 high, and 720 high would give 1283 wide.
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 898;
    LumRenderDialog dialog(nullptr);
    LumRenderMainTab& tab = *dialog.mainTab();
    const auto followView = [&](QWidget* page) {
        if (page == tab.stillPage())
            tab.stillPage()->update_resolution(LumInput::ResolutionChanged);
        else
            tab.animationPage()->update_resolution(LumInput::ResolutionChanged);
    };
    const auto choosePreset = [&](QWidget* page) {
        QMenu* presets = page->findChild<QMenu*>();
        ASSERT_TRUE(presets);
        if (page == tab.stillPage())
            tab.stillPage()->menuResolution(presets->actions().first());
        else
            tab.animationPage()->menuResolution(presets->actions().first());
    };
    const auto size = [&] { return std::pair(output().render_width, output().render_height); };
    for (QWidget* page : std::initializer_list<QWidget*>{tab.stillPage(), tab.animationPage()}) {
        SCOPED_TRACE(page->metaObject()->className());
        app.render.realtimeWidth = 1600;
        choosePreset(page);
        followView(page);
        const QList<QLineEdit*> edits = sizeEdits(page);
        ASSERT_GE(edits.size(), 2);
        type(edits[0], "1280");
        EXPECT_EQ(size(), std::pair(1280, 718)) << "one typed side gives the other at the view's shape";
        type(edits[1], "720");
        EXPECT_EQ(size(), std::pair(1280, 720));
        type(edits[0], "1920");
        EXPECT_EQ(size(), std::pair(1920, 720)) << "what was typed last in each field";
        EXPECT_EQ(edits[1]->text(), "720");

        // Showing either page again keeps it, and so does a view of another shape, as when the window is resized or
        // a model is added; typing a side again keeps the other.
        tab.stillPage()->update_resolution(LumInput::ResolutionChanged);
        tab.animationPage()->update_resolution(LumInput::ResolutionChanged);
        EXPECT_EQ(size(), std::pair(1920, 720));
        app.render.realtimeWidth = 1200;
        followView(page);
        EXPECT_EQ(size(), std::pair(1920, 720));
        EXPECT_EQ(edits[1]->text(), "720");
        type(edits[1], "1000");
        EXPECT_EQ(size(), std::pair(1920, 1000));

        // After a preset only the side typed since stays, and the other follows the view from it.
        choosePreset(page);
        type(edits[0], "800");
        EXPECT_EQ(size(), std::pair(800, 599));
        app.render.realtimeWidth = 1400;
        followView(page);
        EXPECT_EQ(size(), std::pair(800, 513));
        choosePreset(page);
        type(edits[1], "500");
        EXPECT_EQ(size(), std::pair(780, 500));
        app.render.realtimeWidth = 1600;
        followView(page);
        EXPECT_EQ(size(), std::pair(891, 500));
        EXPECT_EQ(edits[0]->text(), "891");

        // The value that a field shows, typed over with itself, counts as typed as well.
        choosePreset(page);
        app.render.realtimeWidth = 1400;
        followView(page);
        const auto [width, height] = size();
        type(edits[0], QString::number(width));
        type(edits[1], QString::number(height + 2));
        EXPECT_EQ(size(), std::pair(width, height + 2));
    }

    app.render.realtimeWidth = 1600;
    LumRenderVRWidget& vrPage = *tab.vrPage();
    vrPage.update_resolution(LumInput::ResolutionChanged);
    type(vrPage.widthEdit(), "1280");
    EXPECT_EQ(app.render.vrSettings.height, 718);
    type(vrPage.heightEdit(), "720");
    vrPage.update_resolution(LumInput::ResolutionChanged);
    EXPECT_EQ(std::pair(app.render.vrSettings.width, app.render.vrSettings.height), std::pair(1280, 720));
    app.render.realtimeWidth = 1200;
    vrPage.update_resolution(LumInput::ResolutionChanged);
    EXPECT_EQ(std::pair(app.render.vrSettings.width, app.render.vrSettings.height), std::pair(1280, 720));
    EXPECT_EQ(vrPage.heightEdit()->text(), "720");
    type(vrPage.widthEdit(), "1280");
    type(vrPage.heightEdit(), "722");
    EXPECT_EQ(std::pair(app.render.vrSettings.width, app.render.vrSettings.height), std::pair(1280, 722));
}

TEST_F(RenderDialog, AReopenedSceneKeepsTheSizeTypedInBothFieldsWhateverShapeTheViewTakes)
{
    // A view of 1600 x 898: 1280 wide gives 718 high, 640 wide 359; one of 1200 x 898 gives 958 and 479.
    app.render.realtimeWidth = 1600;
    app.render.realtimeHeight = 898;
    const auto showPages = [](LumRenderMainTab& tab) {
        tab.stillPage()->update_resolution(LumInput::ResolutionChanged);
        tab.animationPage()->update_resolution(LumInput::ResolutionChanged);
        tab.vrPage()->update_resolution(LumInput::ResolutionChanged);
    };
    const auto texts = [](const QList<QLineEdit*>& edits) {
        return std::pair(edits[0]->text().toStdString(), edits[1]->text().toStdString());
    };
    const auto sizes = [this] {
        return std::tuple(output().render_width, output().render_height, app.render.vrSettings.width,
                          app.render.vrSettings.height);
    };
    const auto saveAndReopen = [this] {
        // Saved as the window saves: it waits until the file is written.
        ASSERT_TRUE(app->sceneModel->saveScene(app.context.fileName));
        app.api();
        ASSERT_TRUE(app.openFile(app.context.fileName));
    };
    const auto fileText = [this] {
        QFile file(app.context.fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    {
        LumRenderDialog dialog(nullptr);
        LumRenderMainTab& tab = *dialog.mainTab();
        showPages(tab);
        const QList<QLineEdit*> edits = sizeEdits(tab.stillPage());
        ASSERT_GE(edits.size(), 2);
        type(edits[0], "1280");
        type(edits[1], "720");
        type(tab.vrPage()->widthEdit(), "640");
        type(tab.vrPage()->heightEdit(), "360");
    }
    saveAndReopen();

    {
        LumRenderDialog dialog(nullptr);
        LumRenderMainTab& tab = *dialog.mainTab();
        showPages(tab);
        EXPECT_EQ(sizes(), std::tuple(1280, 720, 640, 360));
        // The main window is resized, or maximized, and the view takes another shape.
        app.render.setRealtimeResolution(1200, 898);
        showPages(tab);
        const QList<QLineEdit*> still = sizeEdits(tab.stillPage());
        const QList<QLineEdit*> animation = sizeEdits(tab.animationPage());
        ASSERT_GE(still.size(), 2);
        ASSERT_GE(animation.size(), 2);
        EXPECT_EQ(sizes(), std::tuple(1280, 720, 640, 360));
        EXPECT_EQ(texts(still), (std::pair<std::string, std::string>("1280", "720")));
        EXPECT_EQ(texts(animation), (std::pair<std::string, std::string>("1280", "720")));
        EXPECT_EQ(tab.vrPage()->heightEdit()->text(), "360");
    }
    saveAndReopen();
    const std::string saved = fileText();
    const auto savedNumber = [&saved](const std::string& key) {
        const std::size_t place = saved.find('"' + key + "\" ");
        return place == std::string::npos ? -1 : std::atoi(saved.c_str() + place + key.size() + 3);
    };
    EXPECT_EQ(std::pair(savedNumber("render_width"), savedNumber("render_height")), std::pair(1280, 720));

    {
        // Typed again after a second reopening, one side keeps the other as it was typed.
        LumRenderDialog dialog(nullptr);
        LumRenderMainTab& tab = *dialog.mainTab();
        app.render.setRealtimeResolution(1600, 898);
        showPages(tab);
        EXPECT_EQ(sizes(), std::tuple(1280, 720, 640, 360));
        type(sizeEdits(tab.stillPage())[0], "640");
        type(tab.vrPage()->widthEdit(), "1280");
        EXPECT_EQ(sizes(), std::tuple(640, 720, 1280, 360));
    }

    // A scene saved without a record of the typed sides holds its size until the view takes another shape; then
    // the height follows the width.
    ASSERT_TRUE(app->sceneModel->saveScene(app.context.fileName));
    app.api();
    std::string older = fileText();
    const std::size_t record = older.find(R"("render_size_typed")");
    ASSERT_NE(record, std::string::npos);
    older.erase(record, older.find('\n', record) + 1 - record);
    app.folder.write(QFileInfo(app.context.fileName).fileName().toStdString(), older);
    ASSERT_TRUE(app.openFile(app.context.fileName));
    {
        LumRenderDialog dialog(nullptr);
        LumRenderMainTab& tab = *dialog.mainTab();
        showPages(tab);
        EXPECT_EQ(sizes(), std::tuple(640, 720, 1280, 360));
        app.render.setRealtimeResolution(1200, 898);
        showPages(tab);
        EXPECT_EQ(sizes(), std::tuple(640, 479, 1280, 958));
    }

    // The start-up scene's size follows the view at once.
    ASSERT_TRUE(app.openFile("startup.zsn"));
    LumRenderDialog untitled(nullptr);
    untitled.mainTab()->stillPage()->update_resolution(LumInput::ResolutionChanged);
    EXPECT_EQ(std::pair(output().render_width, output().render_height), std::pair(800, 599));
}

TEST_F(RenderDialog, RendersOnlyTheRegionThatWasFramedInTheView)
{
    app.render.realtimeWidth = 40;
    app.render.realtimeHeight = 20;
    output().render_width = 80;
    output().render_height = 40;
    output().render_output_type = zevRT_OUTPUT_PNG;
    output().no_wait = true;
    LumRenderDialog dialog(nullptr);
    LumRenderRegionTab& region = *dialog.regionTab();
    region.enableRegionRendering(true);
    region.realtimeRegionRendering(QRect(0, 0, 10, 5));
    EXPECT_EQ(std::tuple(output().region_sx, output().region_sy, output().region_ex, output().region_ey),
              std::tuple(0, 0, 20, 10));

    // A picture of another shape holds the whole view in its middle, so the region lies where it lies in the view.
    for (const auto& [width, height, sx, sy, ex, ey] :
         {std::tuple(80, 80, 0, 20, 20, 30), std::tuple(160, 40, 40, 0, 60, 10)}) {
        SCOPED_TRACE(width);
        output().render_width = width;
        output().render_height = height;
        region.realtimeRegionRendering(QRect(0, 0, 10, 5));
        EXPECT_EQ(std::tuple(output().region_sx, output().region_sy, output().region_ex, output().region_ey),
                  std::tuple(sx, sy, ex, ey));
    }
    output().render_width = 80;
    output().render_height = 40;
    region.realtimeRegionRendering(QRect(0, 0, 10, 5));

    ASSERT_TRUE(dialog.startRender());
    const PictureFile picture(app.folder / "renders/car.5.png");
    ASSERT_EQ(picture.width, 80);
    EXPECT_GT(picture.value(5, 5, 1), 0.2f) << "inside the region";
    EXPECT_EQ(picture.value(60, 30, 1), 0.0f) << "outside it";
}

TEST_F(RenderDialog, TheRegionPageShowsTheRegionThatTickingItRendersInEveryState)
{
    const auto fields = [](LumRenderDialog& dialog) {
        const QList<LumIntegerEdit*> edits = dialog.regionTab()->findChildren<LumIntegerEdit*>();
        return std::tuple(edits[0]->text().toInt(), edits[1]->text().toInt(), edits[2]->text().toInt(),
                          edits[3]->text().toInt());
    };
    const auto inOutput = [this] {
        const zevRT_output_settings& record = output();
        return record.region_sx >= 0 && record.region_sy >= 0 && record.region_ex <= record.render_width &&
               record.region_ey <= record.render_height && record.region_ex > record.region_sx &&
               record.region_ey > record.region_sy;
    };
    app.render.realtimeWidth = 1920;
    app.render.realtimeHeight = 977;
    output().render_width = 320;
    output().render_height = 180;
    output().region_rendering = false;

    // A scene saved from a smaller window, and a scene that holds no region yet: 20 pixels inside the view, as near
    // as the output's pixels, six of the view's each, come.
    for (const auto& [corners, shown] : {std::pair(std::array{8, 8, 760, 383}, std::tuple(48, 0, 1872, 977)),
                                         std::pair(std::array{-1, -1, -1, -1}, std::tuple(18, 21, 1884, 936))}) {
        SCOPED_TRACE(corners[2]);
        std::tie(output().region_sx, output().region_sy, output().region_ex, output().region_ey) =
            std::tuple(corners[0], corners[1], corners[2], corners[3]);
        LumRenderDialog dialog(nullptr);
        EXPECT_EQ(fields(dialog), shown) << "unticked";
        EXPECT_TRUE(inOutput());
        dialog.regionTab()->enableRegionRendering(true);
        EXPECT_EQ(fields(dialog), shown) << "ticked";
        dialog.regionTab()->enableRegionRendering(false);
    }

    LumRenderDialog dialog(nullptr);
    LumRenderRegionTab& region = *dialog.regionTab();
    region.enableRegionRendering(true);
    // A typed size that reaches past the view is what the view has room for.
    LumIntegerEdit* width = region.findChildren<LumIntegerEdit*>()[2];
    width->selectAll();
    QTest::keyClicks(width, "5000");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(fields(dialog), std::tuple(18, 21, 1902, 936));
    EXPECT_TRUE(inOutput());

    // A smaller view of another shape holds the region at its share of the view, and another output size, ticked or
    // not, a still or an animation, leaves it so.
    for (const bool ticked : {true, false}) {
        for (const bool animation : {false, true}) {
            SCOPED_TRACE(testing::Message() << ticked << animation);
            region.enableRegionRendering(ticked);
            output().animation_rendering = animation;
            app.render.setRealtimeResolution(800, 400);
            region.resolutionUpdated(LumInput::ResolutionChanged);
            EXPECT_EQ(fields(dialog), std::tuple(8, 9, 792, 383));
            output().render_width = 1600;
            output().render_height = 400;
            region.valuesUpdated();
            EXPECT_EQ(fields(dialog), std::tuple(8, 9, 792, 383));
            EXPECT_TRUE(inOutput());
            app.render.setRealtimeResolution(1920, 977);
            region.resolutionUpdated(LumInput::ResolutionChanged);
            EXPECT_EQ(fields(dialog), std::tuple(18, 21, 1902, 936));
            output().render_width = 320;
            output().render_height = 180;
        }
    }
}

TEST_F(RenderDialog, ARegionKeepsFramingTheSamePartOfThePictureWhenTheViewGrowsOrShrinks)
{
    const auto fields = [](LumRenderRegionTab& region) {
        const QList<LumIntegerEdit*> edits = region.findChildren<LumIntegerEdit*>();
        return std::tuple(edits[0]->text().toInt(), edits[1]->text().toInt(), edits[2]->text().toInt(),
                          edits[3]->text().toInt());
    };
    const auto corners = [this] {
        return std::tuple(output().region_sx, output().region_sy, output().region_ex, output().region_ey);
    };
    app.render.setRealtimeResolution(800, 450);
    output().render_width = 800;
    output().render_height = 450;
    LumRenderDialog dialog(nullptr);
    LumRenderRegionTab& region = *dialog.regionTab();
    region.enableRegionRendering(true);
    region.realtimeRegionRendering(QRect(20, 20, 740, 390));
    EXPECT_EQ(corners(), std::tuple(20, 20, 760, 410));

    // The window maximized, then a movie of another size, then the window back to its size: the picture's part stays.
    app.render.setRealtimeResolution(1600, 900);
    region.resolutionUpdated(LumInput::ResolutionChanged);
    EXPECT_EQ(fields(region), std::tuple(40, 40, 1480, 780));
    EXPECT_EQ(corners(), std::tuple(20, 20, 760, 410));
    output().render_width = 640;
    output().render_height = 360;
    region.valuesUpdated();
    EXPECT_EQ(corners(), std::tuple(16, 16, 608, 328));
    app.render.setRealtimeResolution(800, 450);
    region.resolutionUpdated(LumInput::ResolutionChanged);
    EXPECT_EQ(fields(region), std::tuple(20, 20, 740, 390));
    EXPECT_EQ(corners(), std::tuple(16, 16, 608, 328));
}

TEST_F(RenderDialog, SpreadsTheTimeLimitOverTheFrames)
{
    output().animation_rendering = true;
    output().use_realtime_renderer = true;
    output().max_render_time = 0;
    LumRenderDialog dialog(nullptr);
    output().animation_number_of_frames = 10;
    LumRenderQualityTab& quality = *dialog.qualityTab();
    EXPECT_EQ(quality.qualityMode(), LumRenderQualityTab::MaximumSamples);
    EXPECT_EQ(quality.samplesPerFrame(), 32);

    quality.radioClicked(LumRenderQualityTab::MaximumTime);
    EXPECT_FLOAT_EQ(output().max_render_time, 1);
    const QList<QSpinBox*> perFrame = quality.perFrameBoxes();
    perFrame[1]->setValue(1);
    perFrame[2]->setValue(30);
    perFrame[3]->setValue(500);
    const QList<QSpinBox*> total = quality.totalBoxes();
    EXPECT_EQ(std::tuple(total[0]->value(), total[1]->value(), total[2]->value()), std::tuple(0, 15, 5));

    total[0]->setValue(1);
    total[1]->setValue(0);
    total[2]->setValue(0);
    EXPECT_EQ(std::tuple(perFrame[0]->value(), perFrame[1]->value(), perFrame[2]->value(), perFrame[3]->value()),
              std::tuple(0, 6, 0, 0));

    output().render_ray_bounces = 6;
    quality.rayBounceUpdated(3, false);
    EXPECT_EQ(output().render_ray_bounces, 6);
    quality.rayBounceUpdated(3, true);
    EXPECT_EQ(output().render_ray_bounces, 3);
    quality.radioClicked(LumRenderQualityTab::AdvancedControl);
    EXPECT_FALSE(output().use_realtime_renderer);
    EXPECT_EQ(output().max_render_time, 0);
}

TEST_F(RenderDialog, HandsTheJobToABackgroundRunThatWritesTheImageAndRemovesTheJob)
{
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    output().render_width = 48;
    output().render_height = 32;
    output().render_output_type = zevRT_OUTPUT_PNG;
    LumRenderDialog dialog(nullptr);
    const WithoutDisplay batchRuns;
    app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
    app.render.api->render_paths()->executableName = "lumetra4";
    ASSERT_TRUE(dialog.renderInBackground());
    EXPECT_EQ(output().render_filename, "car.6.png");

    const auto job = app.folder.path() / "car.5.png.ext";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::filesystem::exists(job) && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(50);
    EXPECT_FALSE(std::filesystem::exists(job));
    EXPECT_EQ(PictureFile(app.folder / "renders/car.5.png").width, 48);
}

TEST_F(RenderDialog, ABackgroundRenderLeavesTheViewPausedAndSaysHowToResumeIt)
{
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    output().render_width = 48;
    output().render_height = 32;
    LumRenderDialog dialog(nullptr);
    const WithoutDisplay batchRuns;
    app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
    app.render.api->render_paths()->executableName = "lumetra4";
    const auto endRun = qScopeGuard(endBackgroundRuns);

    QRadioButton* background = nullptr;
    for (QRadioButton* radio : dialog.mainTab()->findChildren<QRadioButton*>())
        if (radio->text() == "Background")
            background = radio;
    ASSERT_TRUE(background);
    background->click();
    QPushButton* render = buttonOf(dialog, "Render in background");
    ASSERT_TRUE(render);
    render->click();

    EXPECT_TRUE(app.render.paused);
    EXPECT_TRUE(app.render.api->is_paused());
    EXPECT_TRUE(app.context.popupMessage.contains("Shift+P")) << app.context.popupMessage.toStdString();
}

TEST_F(RenderDialog, AnAnimationHandedToTheBackgroundLeavesTheViewWithThePictureItHadRefined)
{
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    const auto samples = [this] {
        zevRT_settings count;
        app.render.api->get_settings(count, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FrameNumber);
        return count.item.integer;
    };
    askForMovie(3);
    LumRenderDialog dialog(nullptr);
    const WithoutDisplay batchRuns;
    app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
    app.render.api->render_paths()->executableName = "lumetra4";
    const auto endRun = qScopeGuard(endBackgroundRuns);

    app.render.setPaused(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (samples() < 64 && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(10);
    const int refined = samples();
    ASSERT_GE(refined, 64) << "the view did not refine";
    for (QRadioButton* radio : dialog.mainTab()->findChildren<QRadioButton*>())
        if (radio->text() == "Background")
            radio->click();
    QPushButton* render = buttonOf(dialog, "Render in background");
    ASSERT_TRUE(render);
    render->click();
    ASSERT_TRUE(app.context.popupMessage.contains("Shift+P")) << "the animation was not handed over";
    QThread::msleep(200);
    EXPECT_TRUE(app.render.api->is_paused());
    EXPECT_GE(samples(), refined) << "the view started over before it paused";
}

TEST_F(RenderDialog, AMovieRenderedInTheBackgroundIsMadeAsSoonAsItsLastFrameIs)
{
    if (!LumShell::hasDisplay())
        GTEST_SKIP() << "the background run opens its render window only on a display";
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    const std::filesystem::path movie = page.videoFolder().toStdString() + "/" + page.videoName().toStdString();
    const std::filesystem::path frames = page.framesFolder().toStdString();
    dialog.showPage(dialog.queueTab());
    askForMovie(3).no_wait = false;
    app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
    app.render.api->render_paths()->executableName = "lumetra4";
    const auto endRun = qScopeGuard(endBackgroundRuns);
    ASSERT_TRUE(dialog.renderInBackground());

    // The run's render window stays open: nobody closes it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(std::filesystem::exists(movie) && !std::filesystem::exists(frames)) &&
           std::chrono::steady_clock::now() < deadline)
        QThread::msleep(50);
    EXPECT_TRUE(std::filesystem::exists(movie)) << "no movie a minute after the render was handed over";
    EXPECT_FALSE(std::filesystem::exists(frames)) << "the frames were left";
}

TEST_F(RenderDialog, TheQueuesProgressSaysHowManyOfItsJobsAreDoneWhileAQueuedMovieRenders)
{
    queueBesideTheScene();
    LumRenderDialog dialog(nullptr);
    LumRenderQueueTab& queue = *dialog.queueTab();
    dialog.show();
    dialog.showPage(&queue);
    askForMovie(3);
    // The scene carries a thumbnail, as the window gives it from its view when a job is queued.
    QObject::connect(&dialog, &LumRenderDialog::saveIconData, [&] {
        QImage view(256, 144, QImage::Format_RGB32);
        view.fill(Qt::gray);
        QByteArray bytes;
        QBuffer png(&bytes);
        png.open(QIODevice::WriteOnly);
        view.save(&png, "PNG");
        bytes.prepend('0');
        zev_icon_set(*app.render.api->scene(),
                     {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
    });
    // Two movies go into the queue by its "Add job" button, and the queue is processed by the dialog's own button.
    for (int job = 0; job < 2; ++job)
        clickOn(buttonOf(queue, "Add job"));
    QTreeWidget& rows = *queue.view();
    ASSERT_EQ(rows.topLevelItemCount(), 2) << app.shell.shown.join("\n").toStdString();
    EXPECT_EQ(rows.topLevelItem(0)->text(0), "Animation");
    ASSERT_FALSE(rows.topLevelItem(0)->icon(0).isNull()) << "the row shows the job's thumbnail";
    const QModelIndex typeCell = rows.model()->index(0, 0);
    QStyleOptionViewItem cell;
    cell.initFrom(&rows);
    cell.decorationSize = rows.topLevelItem(0)->icon(0).actualSize(rows.iconSize());
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                    QStyleOptionViewItem::HasDisplay;
    EXPECT_GE(rows.columnWidth(0), rows.itemDelegate()->sizeHint(cell, typeCell).width())
        << "the type column shows its check box, thumbnail and text whole";

    const WithoutDisplay batchRuns;
    queue.setRenderProgram(LUMETRA_BIN_DIR "/lumetra4");
    const auto endRun = qScopeGuard(endBackgroundRuns);
    QStringList said;
    QTimer watch;
    watch.callOnTimeout([&] {
        for (QProgressDialog* progress : queue.findChildren<QProgressDialog*>())
            if (const QProgressBar* bar = progress->findChild<QProgressBar*>(); bar && progress->isVisible())
                if (said.isEmpty() || said.last() != bar->text())
                    said << bar->text();
    });
    watch.start(20);
    QPushButton* process = buttonOf(dialog, "&Process queue");
    ASSERT_NE(process, nullptr);
    process->click();
    watch.stop();

    // The last count shows only for as long as the dialog takes to close.
    EXPECT_EQ(said.mid(0, 2).join(" | ").toStdString(), "Jobs done: 0 of 2 | Jobs done: 1 of 2")
        << "the bar is empty and says nothing while the first movie renders";
    EXPECT_EQ(rows.topLevelItemCount(), 0);
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/car.5/car.5.mp4"), 0u);
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/car.6/car.6.mp4"), 0u);
}

TEST_F(RenderDialog, AStillSentToTheNetworkQueueIsRenderedHereWithTheGuidesEmptyLauncherAndLeavesNoJobFile)
{
    // The settings as the cluster guide shows them for rendering on this machine: an empty launcher.
    QueueProgram queue("[General]\nlauncher=\nrender_program=" LUMETRA_BIN_DIR "/lumetra4\njobs_folder={home}/jobs\n"
                       "[cluster]\nname=This machine\nslaves=1\n");
    const QByteArray before = qgetenv("LUMETRA_QUEUE_SERVER");
    qputenv("LUMETRA_QUEUE_SERVER", queue.server.toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("LUMETRA_QUEUE_SERVER", before); });

    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    app->configuration->networkQueueLocation = LUMETRA_BIN_DIR "/lumetra4_network_queue";
    output().render_width = 40;
    output().render_height = 30;
    output().render_output_type = zevRT_OUTPUT_PNG;
    LumRenderDialog dialog(nullptr);
    dialog.show();
    dialog.mainTab()->setOutputMode(LumRenderMainTab::SendToNetwork);
    // The dialog's own button, not the queue page's of the same name.
    QPushButton* send = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Send to network" && !dialog.queueTab()->isAncestorOf(button))
            send = button;
    ASSERT_TRUE(send && send->isEnabled());
    // The sheets that connect to the queue and send it the job run as they do for the user.
    for (int sheet = 0; sheet < 2; ++sheet)
        app.shell.onNextDialog([](QDialog& dialog) { return dialog.exec(); });
    send->click();
    ASSERT_TRUE(std::filesystem::exists(queue.home / "jobs")) << app.shell.shown.join("\n").toStdString();

    // The queue holds its own copy of the job, so the window's job file goes as soon as the queue has taken it.
    EXPECT_EQ(QDir(app->configuration->scenesFolder).entryList({"*.ext"}, QDir::Files).join(", ").toStdString(), "");
    const std::filesystem::path jobs = queue.home / "jobs", still = app.folder / "renders/car.5.png";
    const auto failed = [&] {
        for (const auto& job : std::filesystem::directory_iterator(jobs))
            if (std::filesystem::exists(job.path() / "failed"))
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(still) || failed(); }, 120000));
    ASSERT_FALSE(failed()) << "the queue could not render the job";
    EXPECT_EQ(PictureFile(still).width, 40);
    EXPECT_TRUE(waitFor([&] { return std::filesystem::is_empty(jobs); }, 30000));

    // The window hears where the job went, as it says it of its own renders and queue.
    const QString saved = "Network queue result saved to: " + QString::fromStdString(still);
    EXPECT_TRUE(waitFor([&] { return logged(saved, LogEntry::Information); }, 30000)) << loggedTexts();
    EXPECT_EQ(app.context.popupMessage, "Saved network render to car.5.png");
}

TEST_F(RenderDialog, AMovieThatFailsOnTheNetworkIsToldInTheViewAndTheLogByItsMoviesName)
{
    QueueProgram queue("[General]\nlauncher=\nrender_program=/bin/false\njobs_folder={home}/jobs\n"
                       "[cluster]\nname=This machine\nslaves=1\n");
    const QByteArray before = qgetenv("LUMETRA_QUEUE_SERVER");
    qputenv("LUMETRA_QUEUE_SERVER", queue.server.toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("LUMETRA_QUEUE_SERVER", before); });
    app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    app->configuration->networkQueueLocation = LUMETRA_BIN_DIR "/lumetra4_network_queue";

    LumRenderDialog dialog(nullptr);
    LumRenderQueueTab& page = *dialog.queueTab();
    dialog.show();
    dialog.showPage(&page);
    askForMovie(3);
    clickOn(buttonOf(page, "Add job"));
    ASSERT_EQ(page.view()->topLevelItemCount(), 1) << app.shell.shown.join("\n").toStdString();
    page.view()->topLevelItem(0)->setSelected(true);
    for (int sheet = 0; sheet < 2; ++sheet)
        app.shell.onNextDialog([](QDialog& dialog) { return dialog.exec(); });
    clickOn(buttonOf(page, "Send to network"));
    ASSERT_EQ(page.view()->topLevelItemCount(), 0) << app.shell.shown.join("\n").toStdString();

    const QString failed = "The network job car.5.mp4 failed: the renderer ended with code 1";
    EXPECT_TRUE(waitFor([&] { return logged(failed, LogEntry::Warning); }, 30000)) << loggedTexts();
    EXPECT_EQ(app.context.popupMessage, failed);
}

TEST_F(RenderDialog, MakesTheMovieWithoutWaitingForTheRenderWindowToBeClosed)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    zevRT_output_settings& record = askForMovie(2);
    record.no_wait = false;

    // A user who never clicks "Close" would otherwise get no movie.
    bool waited = false;
    QTimer user;
    user.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* output = qobject_cast<zevQt_win*>(window))
                for (QPushButton* button : output->findChildren<QPushButton*>())
                    if (button->text() == "Close") {
                        waited = true;
                        button->click();
                    }
    });
    user.start(50);
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    EXPECT_FALSE(waited);
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/car.5/car.5.mp4"), 0u);

    zevRT_output_settings kept;
    ASSERT_TRUE(app.api().get_output_settings(kept));
    EXPECT_FALSE(kept.no_wait) << "a still still waits";
}

TEST_F(RenderDialog, TheBoxThatAFolderCouldNotBeOpenedShowsOverRenderOptionsWhateverWindowIsActiveThen)
{
    // "Open directory" of the box that says where the movie went; the desktop finds no program for folders only after
    // the user has gone on in another window of the program.
    const std::string opener = app.folder.write("bin/xdg-open", "#!/bin/sh\nsleep 1\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(app.folder / "bin") + ":" + path);
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    app.shell.opensForReal = true;
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");

    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    dialog.show();
    QWidget elsewhere;
    elsewhere.setWindowTitle("Project");
    askForMovie(2).no_wait = true;
    app.shell.pressNext("Open directory");
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    std::optional<const QWidget*> over;
    app.shell.onNextDialog([&](QDialog& box) {
        over = box.parentWidget();
        return int(QMessageBox::Ok);
    });
    ASSERT_TRUE(waitFor([&] { return over.has_value(); }, 20000)) << app.shell.shown.join("; ").toStdString();
    EXPECT_EQ(*over, &dialog) << "the box shows over " << (*over ? (*over)->windowTitle().toStdString() : "nothing");
    EXPECT_THAT(app.shell.shown.last().toStdString(), testing::HasSubstr("Could not open"));
}

TEST_F(RenderDialog, AMovieLeavesTheClockAndTheSceneTogetherAtTheStart)
{
    SceneText scene;
    scene.contents =
        "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("a", 11, 0, "1 0 0") + "}";
    ASSERT_TRUE(app.openFile(QString::fromStdString(app.folder.write("spin.zsn", scene.text()))));
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumTimelineContext& timeline = *app->timelineContext;
    ++app->frameCounter; // as the view does for each frame it shows, which lets a new time through to the scene
    timeline.setCurrentTime(0.5f);
    ASSERT_FLOAT_EQ(timeline.currentTime, 0.5f) << "paused halfway through the turn";
    ASSERT_FLOAT_EQ(app->sceneModel->animationTime(), 0.5f);

    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    zevRT_output_settings& record = askForMovie(2);
    record.no_wait = true;
    app.shell.pressNext("OK"); // to "Saved movie to"
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();

    // The frames leave the scene at the last one; it goes back to the start with the clock and the playhead, so that
    // the view, and a still rendered next, show what they say.
    EXPECT_FLOAT_EQ(timeline.currentTime, 0);
    EXPECT_FLOAT_EQ(app->sceneModel->animationTime(), 0);
    EXPECT_FLOAT_EQ(output().animation_set_time, 0);
}

namespace {

/// Where across the picture, from 0 at its left edge to 1 at its right, the red square lies: -1 when it is not seen.
double redAcross(const QImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 128 && c.green() < 80 && c.blue() < 80) {
                sum += x + 0.5;
                ++count;
            }
    return count ? sum / count / picture.width() : -1;
}

} // namespace

TEST_F(RenderDialog, AnAnimationRenderedQueuedOrHandedOnLeavesTheViewWhereTheUserMovedIt)
{
    // The camera stands at x = 0 before the square; the user moves the view to x = 3 and leaves it unsaved. A
    // turntable of the model is filmed from the view, as a still is; an animation of the camera's own moves the
    // camera from where it is stored, unless it is switched off. Either way the view is where the user left it once
    // the job is done or queued.
    enum Mode { Render, Queue, Background };
    enum Orbit { None, Running, SwitchedOff };
    const struct {
        Mode mode;
        Orbit orbit;
    } cases[] = {{Render, None},   {Queue, None},         {Background, None},    {Render, Running},
                 {Queue, Running}, {Background, Running}, {Render, SwitchedOff}, {Queue, SwitchedOff}};
    for (const auto& [mode, orbit] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", camera's own orbit " << orbit);
        const bool cameraAnimated = orbit == Running;
        SceneText scene{.viewApart = true};
        scene.contents =
            "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("a", 11, 0, "1 0 0") + "}";
        const QString file = QString::fromStdString(app.folder.write("spin.zsn", scene.text()));
        ASSERT_TRUE(app.openFile(file));
        app.context.fileName = file;
        app->configuration->scenesFolder = QString::fromStdString(app.folder.path());
        app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
        LumNode* inUse = app->sceneModel->activeCamera();
        ASSERT_TRUE(inUse);
        ASSERT_EQ(inUse->name, "Camera 1");
        if (orbit != None) {
            LumNode* around = inUse->addAnimation("orbit", "around", false);
            ASSERT_TRUE(around);
            around->setHidden(orbit == SwitchedOff);
        }
        LumCameraContext& camera = *app->cameraContext;
        camera.setPosition(zevVector(3, 0, 5));
        const LumCameraRecord moved = camera.record();
        ASSERT_TRUE(camera.cameraModified);

        LumRenderDialog dialog(nullptr);
        dialog.showPage(dialog.queueTab());
        const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
        askForFrames(2);
        const WithoutDisplay batchRuns;
        app.render.api->render_paths()->applicationFolder = LUMETRA_BIN_DIR;
        app.render.api->render_paths()->executableName = "lumetra4";
        const auto endRun = qScopeGuard(endBackgroundRuns);
        const QDir scenes(app->configuration->scenesFolder);
        for (const QString& job : scenes.entryList({"*.ext"}, QDir::Files))
            QFile::remove(scenes.filePath(job));
        const double filmedFrom = cameraAnimated ? 0.5 : 0.2; // the square's place from x = 0 and from x = 3
        if (mode == Render) {
            const QDir frames(page.framesFolder());
            ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
            const QStringList written = frames.entryList({"*.jpg"}, QDir::Files, QDir::Name);
            ASSERT_FALSE(written.isEmpty()) << "no frames in " << frames.path().toStdString();
            EXPECT_NEAR(redAcross(QImage(frames.filePath(written.first()))), filmedFrom, 0.05);
        } else if (mode == Queue) {
            const QString statement = queuedCamera(dialog);
            const QString position = statement.mid(statement.indexOf("position")).section('\n', 0, 0).simplified();
            EXPECT_EQ(position.toStdString(), cameraAnimated ? "position 0 0 5" : "position 3 0 5");
        } else {
            ASSERT_TRUE(dialog.renderInBackground()) << app.shell.shown.join("\n").toStdString();
        }

        EXPECT_EQ(camera.record().position.x, moved.position.x) << "the view went back to the stored camera";
        EXPECT_TRUE(camera.cameraModified) << "the view's move is no longer shown as unsaved";
        app.render.api->flush_commands(true);
        LumCameraRecord shown;
        ASSERT_TRUE(app.render.api->get_camera({}, shown));
        EXPECT_EQ(shown.position.x, moved.position.x) << "the renderer looks from elsewhere than the view";
        endBackgroundRuns();
    }
}

namespace {

/// How many pixels show the red square's own colour: a blur leaves few of them, spreading the red over its edges.
int wholeRed(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++count;
    return count;
}

} // namespace

TEST_F(RenderDialog, AnAnimationOfTheCamerasOwnBlursAsTheViewDoesWhenRenderedQueuedOrPlayed)
{
    // The user looks through the stored camera, ticks depth of field and focuses well in front of the square, outside
    // Edit Mode, so that the stored camera itself stays sharp; then the camera gets an orbit of its own. The orbit
    // moves the camera from where it is stored, and the view, the movie's frames and a queued job blur alike.
    enum Mode { Render, Queue, Play };
    for (const Mode mode : {Render, Queue, Play}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        SceneText scene{.viewApart = true};
        scene.contents = SceneText::square("a", 11, 0, "1 0 0");
        const QString file = QString::fromStdString(app.folder.write("blur.zsn", scene.text()));
        ASSERT_TRUE(app.openFile(file));
        app.context.fileName = file;
        queueBesideTheScene();
        LumNode* inUse = app->sceneModel->activeCamera();
        ASSERT_TRUE(inUse);
        ASSERT_TRUE(inUse->addAnimation("orbit", "around", false));
        LumCameraContext& camera = *app->cameraContext;
        camera.setDofEnabled(true);
        camera.setFocusDistance(2);
        camera.setFStop(0.1f);
        ASSERT_TRUE(camera.cameraModified);

        LumRenderDialog dialog(nullptr);
        dialog.showPage(dialog.queueTab());
        const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
        zevRT_output_settings& record = askForFrames(2);
        record.render_width = 64;
        record.render_height = 48;
        const QDir scenes(app->configuration->scenesFolder);
        for (const QString& job : scenes.entryList({"*.ext"}, QDir::Files))
            QFile::remove(scenes.filePath(job));

        if (mode == Render) {
            // The same frame without depth of field tells a blurred square from a sharp one.
            const auto firstFrame = [&] {
                const QDir frames(page.framesFolder());
                if (!dialog.startRender())
                    return QImage();
                const QStringList written = frames.entryList({"*.jpg"}, QDir::Files, QDir::Name);
                return written.isEmpty() ? QImage() : QImage(frames.filePath(written.first()));
            };
            const QImage blurred = firstFrame();
            camera.setDofEnabled(false);
            const int sharp = wholeRed(firstFrame());
            ASSERT_GT(sharp, 60) << "the square is not in the sharp frame " << app.shell.shown.join("\n").toStdString();
            EXPECT_LT(wholeRed(blurred), sharp / 2) << "the frame is as sharp as without depth of field";
            EXPECT_NEAR(redAcross(blurred), 0.5, 0.05) << "the orbit did not start where the camera is stored";
        } else if (mode == Queue) {
            const QString statement = queuedCamera(dialog);
            EXPECT_TRUE(statement.contains("position 0 0 5")) << statement.toStdString();
            EXPECT_TRUE(statement.contains("rtrt_dof_effect")) << "the job's camera has no lens:\n"
                                                               << statement.toStdString();
        } else {
            LumTimelineContext& timeline = *app->timelineContext;
            timeline.beginPlayback();
            ASSERT_TRUE(timeline.playing);
            timeline.stopPlayback();
        }

        // The view keeps its depth of field, and still shows it as a change of the stored camera.
        app.render.api->flush_commands(true);
        LumCameraRecord shown;
        ASSERT_TRUE(app.render.api->get_camera({}, shown));
        if (mode != Render) {
            EXPECT_TRUE(shown.depth_of_field) << "the view lost its depth of field";
            EXPECT_FLOAT_EQ(shown.focus_distance, 2);
            EXPECT_FLOAT_EQ(shown.fstop, 0.1f);
            EXPECT_TRUE(camera.cameraModified);
        }
        endBackgroundRuns();
    }
}

TEST_F(RenderDialog, MakesAMovieOfAnAnimationAndDropsItsFramesOnlyThen)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    EXPECT_EQ(page.videoName(), "car.5.mp4");
    EXPECT_EQ(page.videoFolder().toStdString(), app.folder / "anim/car.5");
    EXPECT_EQ(page.framesFolder().toStdString(), app.folder / "anim/car.5/frames");

    // A shown still page would make the job a still again.
    dialog.showPage(dialog.queueTab());
    zevRT_output_settings& record = askForMovie(3);
    record.no_wait = true;
    record.render_depth = record.render_normals = true;
    // The job is done before the box waits for a click, so a user who quits instead loses nothing and keeps no frames.
    QString box;
    bool framesWhileTheBoxWaits = true;
    app.shell.onNextDialog([&](QDialog& dialog) {
        box = static_cast<QMessageBox&>(dialog).text();
        framesWhileTheBoxWaits = std::filesystem::exists(app.folder.path() / "anim/car.5/frames");
        return int(QMessageBox::Ok);
    });
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    EXPECT_THAT(box.toStdString(), testing::HasSubstr("Saved movie to"));
    EXPECT_FALSE(framesWhileTheBoxWaits);
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/car.5/car.5.mp4"), 0u);
    EXPECT_FALSE(std::filesystem::exists(app.folder.path() / "anim/car.5/frames")) << "frames and passes go";
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(), testing::HasSubstr("Saved movie to"));
    // The view and the log name the movie, as they name a still or a VR set.
    const QString saved = "Saved movie to " + QString::fromStdString(app.folder / "anim/car.5/car.5.mp4");
    EXPECT_EQ(app->popupMessage, saved);
    ASSERT_FALSE(app->logContext->entries().isEmpty());
    EXPECT_TRUE(std::ranges::any_of(app->logContext->entries(), [&](const LogEntry& entry) {
        return entry.text == saved;
    })) << "the log names the movie";
    EXPECT_EQ(output().render_filename, "car.6.jpg");
    EXPECT_EQ(page.framesFolder().toStdString(), app.folder / "anim/car.6/frames") << "the next job's folders";
    // A batch run of the scene saved now renders the next movie's frames beside it.
    ASSERT_TRUE(app->sceneModel->saveScene(QString::fromStdString(app.folder / "after the movie.zsn")));
    zevRT_output_settings kept;
    ASSERT_TRUE(app.api().get_output_settings(kept));
    EXPECT_EQ(kept.render_folder, app.folder / "anim/car.6/frames");
    EXPECT_EQ(kept.video_filename, app.folder / "anim/car.6/car.6.mp4");

    page.findChildren<QLineEdit*>().at(5)->setText("/proc/no such folder"); // the movie's folder
    EXPECT_FALSE(dialog.startRender());
    EXPECT_TRUE(std::filesystem::exists(app.folder.path() / "anim/car.6/frames/car.2.jpg")) << "the frames stay";
    EXPECT_FALSE(std::filesystem::exists(app.folder.path() / "anim/car.6/frames/car.2_depth.exr"))
        << "a movie alone renders no passes";
    EXPECT_EQ(output().render_filename, "car.7.jpg") << "the name moves on all the same";

    // The next movie would go beside the unwritable one.
    page.findChildren<QLineEdit*>().at(5)->setText(QString::fromStdString(app.folder / "anim/car.7"));
    page.findChildren<QLineEdit*>().at(7)->setText(QString::fromStdString(app.folder / "anim/car.6/frames"));
    // Refused before the question of overwriting the frames there.
    record.render_output_type = zevRT_OUTPUT_EXR;
    EXPECT_FALSE(dialog.startRender());
    record.render_output_type = zevRT_OUTPUT_JPEG;
    record.video_output = false;
    EXPECT_FALSE(dialog.startRender());
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(),
                testing::AllOf(testing::HasSubstr("You cannot use EXR or TIFF 32"),
                               testing::HasSubstr("You have to choose to encode video, create frames or both!")));
}

TEST_F(RenderDialog, AMovieWithAlphaShowsTheSceneOrItsKeptFramesOverBlackAndTheNextStillKeepsItsAlpha)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    for (QComboBox* box : page.findChildren<QComboBox*>())
        if (const int uncompressed = box->findText("AVI (uncompressed)"); uncompressed >= 0) {
            // So that the frames come back as the encoder was given them; chosen as the user chooses it.
            box->setCurrentIndex(uncompressed);
            emit box->activated(uncompressed);
        }
    ASSERT_EQ(page.videoFormat(), 1);
    dialog.showPage(dialog.queueTab());
    zevRT_output_settings& record = askForMovie(2);
    record.no_wait = true;
    record.render_output_type = zevRT_OUTPUT_PNG;
    record.render_output_alpha = true; // as ticked for a still

    const auto renderMovie = [&] {
        const QString movie = QDir(page.videoFolder()).filePath(page.videoName());
        app.shell.onNextDialog([](QDialog&) { return int(QMessageBox::Ok); });
        EXPECT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
        return decodedMovieFrames(movie, {record.render_width, record.render_height});
    };
    // Its frames go once it is made: they hold the scene as the view shows it, background included.
    const std::vector<QImage> alone = renderMovie();
    ASSERT_EQ(alone.size(), 2u);
    const QColor corner = alone[0].pixelColor(0, 0);
    EXPECT_GT(std::max({corner.red(), corner.green(), corner.blue()}), 40) << "the model on black, not the scene";
    zevRT_output_settings kept;
    ASSERT_TRUE(app.api().get_output_settings(kept));
    EXPECT_TRUE(record.render_output_alpha && kept.render_output_alpha) << "the user's choice for the next still";

    // Its frames are kept: they keep their alpha, and the movie shows them over black with smooth edges.
    record.frames_output = true;
    const QString frames = page.framesFolder();
    const std::vector<QImage> shown = renderMovie();
    ASSERT_EQ(shown.size(), 2u);
    const QImage first(QDir(frames).filePath(lumFrameFileName(page.framePattern(), 0)));
    ASSERT_TRUE(first.hasAlphaChannel());
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0);
    EXPECT_LE(largestDifference(shown[0], overBlack(first)), 2) << "the frames' straight colour without alpha";
}

TEST_F(RenderDialog, AnAnimationRefusedLeavesNothingAndTheNextAsksToOverwriteNothing)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    dialog.showPage(dialog.queueTab());
    const std::filesystem::path frames = page.framesFolder().toStdString();
    const std::filesystem::path movieFolder = page.videoFolder().toStdString();

    // Neither output ticked, as the page first comes; then a movie of frames that a movie cannot take.
    zevRT_output_settings& record = askForMovie(2);
    record.video_output = false;
    EXPECT_FALSE(dialog.startRender());
    record.video_output = true;
    record.render_output_type = zevRT_OUTPUT_EXR;
    EXPECT_FALSE(dialog.startRender());
    record.render_output_type = zevRT_OUTPUT_JPEG;
    EXPECT_FALSE(std::filesystem::exists(frames)) << "a refused render made its frames folder";
    EXPECT_FALSE(std::filesystem::exists(movieFolder));

    // An empty frames folder, as an earlier run may leave, holds nothing to overwrite.
    std::filesystem::create_directories(frames);
    app.shell.shown.clear();
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    EXPECT_THAT(app.shell.shown.join(" ").toStdString(), testing::Not(testing::HasSubstr("already exists")));
}

TEST_F(RenderDialog, AJobOnlyQueuedOrDeletedLeavesNothingButItsJobAndMovesTheNumberOnOnce)
{
    queueBesideTheScene();
    LumRenderDialog dialog(nullptr);
    LumRenderQueueTab& queue = *dialog.queueTab();
    dialog.show();
    dialog.showPage(&queue);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    // The folders, and what lies in them; the queue's files lie beside the scene.
    const auto made = [&] {
        QStringList found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(app.folder.path()))
            if (entry.is_directory() || entry.path().parent_path() != app.folder.path())
                found << QString::fromStdString(entry.path().lexically_relative(app.folder.path()));
        found.sort();
        return found.join(", ").toStdString();
    };
    const std::string before = made();

    // A movie without its frames, then a still into a typed folder that is not there yet.
    askForMovie(2);
    ASSERT_EQ(page.videoName(), "car.5.mp4");
    ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("\n").toStdString();
    EXPECT_EQ(page.videoName(), "car.6.mp4");
    output().animation_rendering = false;
    output().render_folder = app.folder / "typed/stills";
    output().render_filename = "car.6.jpg";
    ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("\n").toStdString();
    EXPECT_EQ(app->configuration->screenshotNumber, 7) << "each job taken moves the number on once";
    EXPECT_EQ(output().render_filename, "car.7.jpg");
    EXPECT_EQ(made(), before) << "a job that is only queued makes its folders when it runs";
    ASSERT_EQ(queue.view()->topLevelItemCount(), 2);

    // Deleted at once, the movie's job leaves nothing behind, and its number is not offered again.
    queue.view()->topLevelItem(0)->setSelected(true);
    app.shell.pressNext("Yes");
    queue.deleteAction();
    EXPECT_EQ(queue.view()->topLevelItemCount(), 1);
    EXPECT_EQ(made(), before);
    EXPECT_EQ(dialog.makeOutputFileName(true), "car.8.jpg");

    // Another window, whose number lags behind, offers no number that a job waiting in the queue is named by.
    app->configuration->screenshotNumber = 5;
    EXPECT_EQ(dialog.makeOutputFileName(true), "car.7.jpg") << "car.6 waits in the queue";
}

TEST_F(RenderDialog, TheFramesThatAMovieKeepsTakeNoRunningNumberFromTheNextOutput)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    dialog.showPage(dialog.queueTab());
    // A movie of ten frames that keeps them: its frames car.0.jpg to car.9.jpg are named as stills are.
    zevRT_output_settings& record = askForMovie(10);
    record.frames_output = true;
    record.max_render_time = 0;
    record.max_frames = 1;
    ASSERT_EQ(page.videoName(), "car.5.mp4");
    const QString frames = page.framesFolder();
    app.shell.pressNext("OK"); // to "Saved movie to"
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    ASSERT_TRUE(QFileInfo::exists(frames + "/car.9.jpg")) << QDir(frames).entryList().join(", ").toStdString();
    EXPECT_EQ(app->configuration->screenshotNumber, 6);
    EXPECT_EQ(page.videoName(), "car.6.mp4");

    // A still of a number, in the renderings, takes that number still.
    ASSERT_TRUE(QDir().mkpath(app->configuration->renderingsFolder));
    QFile(QDir(app->configuration->renderingsFolder).filePath("car.7.jpg")).open(QIODevice::WriteOnly);
    EXPECT_EQ(dialog.makeOutputFileName(true), "car.8.jpg");
}

TEST_F(RenderDialog, AJobOfAMovieThatTheSceneKeptNumberedFurtherOnIsFollowedByTheNextNumber)
{
    // The scene, saved in a window that had counted further, keeps its movie spin.8 while this window's number is 4.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    queueBesideTheScene();
    zevRT_output_settings& record = askForMovie(2);
    record.video_filename = app.folder / "anim/spin.8/spin.8.mp4";
    record.render_folder = app.folder / "anim/spin.8/frames";
    ASSERT_TRUE(app->sceneModel->saveScene(file));
    app.api();
    ASSERT_TRUE(app.openFile(file));
    LumRenderDialog dialog(nullptr);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    dialog.show();
    ASSERT_EQ(page.videoName(), "spin.8.mp4");
    ASSERT_LT(app->configuration->screenshotNumber, 8);

    ASSERT_TRUE(dialog.addToQueue()) << app.shell.shown.join("\n").toStdString();
    EXPECT_THAT(page.videoName().toStdString(), testing::StartsWith("spin.9."));
    EXPECT_EQ(app->configuration->screenshotNumber, 9);
}

TEST_F(RenderDialog, AJobsSceneFileIsNamedAfterTheStillOrMovieThatItWritesWithNoOtherSuffix)
{
    // Jobs taken from the page the user chose, queued or handed to a background run. The background run here is a
    // program that leaves its job file alone, so that the file's name can be read.
    ASSERT_FALSE(openTurningScene().isEmpty());
    queueBesideTheScene();
    app.render.api->render_paths()->applicationFolder = "/bin";
    app.render.api->render_paths()->executableName = "true";
    const QDir scenes(app->configuration->scenesFolder);
    QWidget window;
    LumRenderDialog dialog(nullptr);
    ASSERT_NO_FATAL_FAILURE(showOver(window, dialog));
    ASSERT_TRUE(showActive(dialog));
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    enum Kind { Still, Movie, FramesOnly };
    const struct {
        Kind kind;
        bool background;
    } rows[] = {{Still, false}, {Movie, false}, {FramesOnly, false}, {Still, true}, {Movie, true}, {FramesOnly, true}};
    for (const auto& [kind, background] : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << (background ? " in the background" : " queued"));
        for (const QString& job : scenes.entryList({"*.ext"}, QDir::Files))
            QFile::remove(scenes.filePath(job));
        clickOn(buttonOf(*dialog.mainTab(), kind == Still ? "Still Image" : "Animation"));
        if (kind != Still) {
            askForMovie(2);
            output().video_output = kind == Movie;
            output().frames_output = kind == FramesOnly;
        }
        const QString named = kind == Still ? QString::fromStdString(output().render_filename) : page.videoName();
        ASSERT_TRUE(background ? dialog.renderInBackground() : dialog.addToQueue())
            << app.shell.shown.join("\n").toStdString();
        EXPECT_EQ(scenes.entryList({"*.ext"}, QDir::Files).join(", ").toStdString(), (named + ".ext").toStdString());
        if (!background) {
            ASSERT_FALSE(dialog.queueTab()->queue().jobs.isEmpty());
            EXPECT_THAT(dialog.queueTab()->queue().jobs.last().output.toStdString(),
                        testing::EndsWith(named.toStdString()))
                << "the job's output names a picture that nothing writes";
        }
    }
}

TEST_F(RenderDialog, AMovieStoppedWhileItRendersLeavesNoFramesNorFoldersButWhatItsSavedRenderBecomes)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    const LumRenderAnimationWidget& page = *dialog.mainTab()->animationPage();
    dialog.showPage(dialog.queueTab());
    // "Save and stop" makes the movie of the frames rendered so far.
    const std::pair<QString, bool> answers[] = {{"Stop", false}, {"Save and stop", true}};
    for (const auto& [answer, makesMovie] : answers) {
        const std::filesystem::path movie = page.videoFolder().toStdString() + "/" + page.videoName().toStdString();
        const std::filesystem::path frames = page.framesFolder().toStdString();
        const std::filesystem::path folder = page.videoFolder().toStdString();
        ASSERT_FALSE(std::filesystem::exists(folder)) << "the movie's folder is made by the render";
        zevRT_output_settings& record = askForMovie(60);
        record.no_wait = false;
        record.render_width = 160;
        record.render_height = 90;
        // The user clicks Stop in the render window once a few frames are on disk, and answers the question.
        bool stopped = false;
        QTimer user;
        user.callOnTimeout([&] {
            if (stopped || !std::filesystem::exists(frames / "car.2.jpg"))
                return;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* output = qobject_cast<zevQt_win*>(window))
                    if (QPushButton* stop = buttonOf(*output, "Stop")) {
                        stopped = true;
                        app.shell.pressNext(answer);
                        if (makesMovie)
                            app.shell.pressNext("OK"); // to "Saved movie to"
                        stop->click();
                        return;
                    }
        });
        user.start(20);
        dialog.startRender();
        ASSERT_TRUE(stopped) << "the render ended before the click";
        EXPECT_FALSE(std::filesystem::exists(frames)) << answer.toStdString() << ": the frames stayed";
        EXPECT_EQ(std::filesystem::exists(movie), makesMovie) << answer.toStdString();
        // An empty folder of the movie's name would be all that is left of it.
        EXPECT_EQ(std::filesystem::exists(folder), makesMovie) << answer.toStdString();
    }
}

TEST_F(RenderDialog, AStillStoppedIsSavedAndMovesItsNameOnOnlyWhenTheStopAskedForItWhateverItsQuality)
{
    // A progressive still, which only a stop ends, and a still of a set number of samples, stopped in its window as
    // a user stops it.
    zevRT_output_settings& record = askForStillThatRunsOn(256);
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    struct Case {
        bool progressive;
        QString answer;
        bool saves;
    };
    const Case cases[] = {
        {true, "Stop", false}, {true, "Save and stop", true}, {false, "Stop", false}, {false, "Save and stop", true}};
    for (const auto& [progressive, answer, saves] : cases) {
        SCOPED_TRACE((progressive ? "progressive, " : "set samples, ") + answer.toStdString());
        record.use_realtime_renderer = progressive;
        // Large enough that the samples asked for take longer than the user waits.
        record.render_width = progressive ? 160 : 1280;
        record.render_height = progressive ? 90 : 720;
        const std::string named = output().render_filename;
        const int number = app->configuration->screenshotNumber;
        // The log keeps only its newest entries, and other tests' before these.
        const QDateTime started = QDateTime::currentDateTime();
        app.context.popupMessage.clear();
        bool stopped = false;
        QTimer user;
        clickStopAfter(user, 300, stopped, [&] { app.shell.pressNext(answer); });
        const bool done = dialog.startRender();
        ASSERT_TRUE(stopped) << "the render ended before the click";
        EXPECT_EQ(done, saves);
        EXPECT_EQ(rendered(named), saves);
        EXPECT_EQ(app.context.popupMessage.startsWith("Saved render to"), saves)
            << app.context.popupMessage.toStdString();
        EXPECT_EQ(std::ranges::any_of(app->logContext->entries(),
                                      [&](const LogEntry& entry) {
                                          return entry.time >= started && entry.text.startsWith("Saved render to");
                                      }),
                  saves)
            << loggedTexts();
        // Only a picture that was written moves the name on.
        EXPECT_EQ(output().render_filename == named, !saves) << output().render_filename;
        EXPECT_EQ(app->configuration->screenshotNumber, saves ? number + 1 : number);
    }
}

TEST_F(RenderDialog, AStillWaitsWhileTheStopQuestionIsAskedWhateverItsQuality)
{
    zevRT_output_settings& record = askForStillThatRunsOn(16);
    record.render_width = 2560;
    record.render_height = 1440;
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    // A progressive render's rounds grow longer as it goes on, and it is stopped once they are long; the tiles that a
    // render of set samples had begun when the question came are finished before its threads are watched.
    struct Case {
        bool progressive;
        int clickAfterMs;
        int finishingMs;
    };
    for (const auto& [progressive, clickAfterMs, finishingMs] : {Case{true, 4500, 50}, Case{false, 500, 500}}) {
        SCOPED_TRACE(progressive ? "progressive" : "set samples");
        record.use_realtime_renderer = progressive;
        // The user clicks Stop once the render runs, and reads the question for a while before answering it.
        bool stopped = false;
        double busyWhileAsked = -1;
        QTimer user;
        clickStopAfter(user, clickAfterMs, stopped, [&] {
            app.shell.onNextDialog([&](QDialog& box) {
                QTest::qWait(finishingMs);
                const double before = processorSeconds();
                QTest::qWait(900);
                busyWhileAsked = processorSeconds() - before;
                return ScriptedShell::press(box, "Save and stop");
            });
        });
        dialog.startRender();
        ASSERT_TRUE(stopped) << "the render ended before the click";
        // A render that went on would keep the processors busy, each of its threads for all the time it was watched.
        EXPECT_LT(busyWhileAsked, 0.3);
    }
}

TEST_F(RenderDialog, AStillOfAMaximumTimeHasItsWholeTimeHoweverLongTheStopQuestionWasUp)
{
    zevRT_output_settings& record = askForStillThatRunsOn(16);
    record.use_realtime_renderer = true;
    record.max_render_time = 4;
    record.max_frames = 0;
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    // The user clicks Stop within the first second, reads the question for longer than the time left, and goes on.
    bool stopped = false;
    QElapsedTimer sinceAnswer;
    QTimer user;
    clickStopAfter(user, 800, stopped, [&] {
        app.shell.onNextDialog([&](QDialog& box) {
            QTest::qWait(5000);
            sinceAnswer.start();
            return ScriptedShell::press(box, "Continue");
        });
    });
    EXPECT_TRUE(dialog.startRender());
    ASSERT_TRUE(stopped) << "the render ended before the click";
    // More than three of its four seconds were left when the question came.
    EXPECT_GT(sinceAnswer.elapsed(), 2500);
    EXPECT_LT(app.render.api->scene()->status.render_time, 6);
}

TEST_F(RenderDialog, StopAndSaveAndStopEndTheCausticsPassAtOnceWaitForTheAnswerAndWriteNoBlackPicture)
{
    ASSERT_TRUE(openStillOfFocusedCaustics(8));
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    for (const QString answer : {"Stop", "Save and stop"}) {
        SCOPED_TRACE(answer.toStdString());
        const bool saves = answer == "Save and stop";
        const std::string name = output().render_filename;
        bool stopped = false;
        std::string phaseAsked;
        double busyWhileAsked = -1;
        QElapsedTimer sinceAnswer;
        QTimer user;
        clickStopAfter(user, 300, stopped, [&] {
            app.shell.onNextDialog([&](QDialog& box) {
                phaseAsked = zev_mode_get(*app.render.api->scene());
                QTest::qWait(100);
                const double before = processorSeconds();
                QTest::qWait(900);
                busyWhileAsked = processorSeconds() - before;
                sinceAnswer.start();
                return ScriptedShell::press(box, answer);
            });
        });
        const bool done = dialog.startRender();
        ASSERT_TRUE(stopped) << "the render ended before the click";
        EXPECT_EQ(phaseAsked, "Rendering Caustics");
        EXPECT_LT(busyWhileAsked, 0.3);
        EXPECT_LT(sinceAnswer.elapsed(), 2000);
        // No pixel had been rendered: there is no picture to save, and none is said to be saved.
        EXPECT_FALSE(done);
        EXPECT_FALSE(rendered(name));
        EXPECT_FALSE(app.context.popupMessage.startsWith("Saved render to")) << app.context.popupMessage.toStdString();
        EXPECT_EQ(output().render_filename, name);
        EXPECT_EQ(app.context.popupMessage == "The render was stopped before its first pixel: no picture was saved.",
                  saves)
            << app.context.popupMessage.toStdString();
    }
}

TEST_F(RenderDialog, TheHighestCausticsQualityTakesTheMemoryThatItsPhotonsFillAndHearsStopAtOnce)
{
    // At quality 100 a pass plans room for a hundred million photons, some four gigabytes.
    ASSERT_TRUE(openStillOfFocusedCaustics(100));
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());

    restartPeakResidentBytes();
    const uint64_t peakBefore = peakResidentBytes();
    QElapsedTimer sinceStart;
    qint64 askedAfter = -1;
    std::string phaseAsked;
    bool stopped = false;
    QTimer user;
    clickStopAfter(user, 300, stopped, [&] {
        app.shell.onNextDialog([&](QDialog& box) {
            askedAfter = sinceStart.elapsed();
            phaseAsked = zev_mode_get(*app.render.api->scene());
            return ScriptedShell::press(box, "Stop");
        });
    });
    sinceStart.start();
    EXPECT_FALSE(dialog.startRender());
    ASSERT_TRUE(stopped) << "the render ended before the click";
    EXPECT_EQ(phaseAsked, "Rendering Caustics");
    EXPECT_LT(askedAfter, 2000);
    EXPECT_LT(peakResidentBytes() - peakBefore, uint64_t(1) << 30);
}

TEST_F(RenderDialog, AStopLateInALongCausticsPassEndsTheRenderAtOnce)
{
    // At quality 100 the pass stores photons for many seconds, those that a glass ball focuses onto the squares behind
    // it; the user stops it once millions are stored, whose weighing and indexing took 0.15 s a million.
    ASSERT_TRUE(openStillOfFocusedCaustics(100, R"(object "ball" { geometry "sphere" {}
        material "glass" { surface "zev_glass_simple" { "color" 1 1 1, "transparency" 2 } } scale 2.5 2.5 2.5 translate 0 0 2.6 })"));
    app->configuration->renderThreads = 8;
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    QElapsedTimer sinceAnswer;
    std::string phaseAsked;
    bool stopped = false;
    QTimer user;
    clickStopAfter(user, 8000, stopped, [&] {
        app.shell.onNextDialog([&](QDialog& box) {
            phaseAsked = zev_mode_get(*app.render.api->scene());
            sinceAnswer.start();
            return ScriptedShell::press(box, "Stop");
        });
    });
    EXPECT_FALSE(dialog.startRender());
    ASSERT_TRUE(stopped) << "the render ended before the click";
    ASSERT_EQ(phaseAsked, "Rendering Caustics");
    // A stopped render uses no map: the photons stored so far are neither weighed nor indexed first.
    EXPECT_LT(sinceAnswer.elapsed(), 250 * time_scale);
}

TEST_F(RenderDialog, ARenderAloneLeavesTheSceneWithNothingToSave)
{
    // A scene just opened, rendered from each page as it stands: the names and numbers that move on for the next
    // render, and the VR set's own animations, are no change of the user's to be saved.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    app->configuration->ftpHost.clear();
    QDir().mkpath(QString::fromStdString(app.folder / "renders"));
    LumVRSettings& vr = app.render.vrSettings;
    vr.hFrames = 2;
    vr.vFrames = 1;
    vr.width = 32;
    vr.height = 24;
    vr.iBooksWidget = false;
    vr.name = "untitled_VR.1"; // as a scene saved before it had its name holds it
    zevRT_output_settings& record = askForMovie(2);
    record.max_render_time = 0;
    record.max_frames = 1;
    record.no_wait = true;
    app->sceneModel->markUnchanged(); // as opening the scene in the window leaves it

    LumRenderDialog dialog(nullptr);
    dialog.show();
    const auto button = [&](const QString& text) { return buttonOf(dialog, text); };
    for (const QString page : {"Still Image", "Animation", "LumetraVR"}) {
        ASSERT_TRUE(button(page) && button("Render")) << page.toStdString();
        button(page)->click();
        app->sceneModel->markUnchanged(); // choosing another kind of output is a change of its own
        app.shell.shown.clear();
        if (page == "Animation")
            app.shell.pressNext("OK"); // to "Saved movie to"
        button("Render")->click();
        EXPECT_THAT(app.shell.shown.join("\n").toStdString(), testing::AnyOf("", testing::HasSubstr("Saved movie to")))
            << page.toStdString();
        EXPECT_TRUE(app->sceneModel->isUnchanged()) << "after a render from the page " << page.toStdString();
        app->sceneModel->markUnchanged();
    }
    EXPECT_TRUE(rendered("spin.5.jpg"));
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/spin.6/spin.6.mp4"), 0u);
    EXPECT_THAT(QDir(QString::fromStdString(app.folder / "anim")).entryList({"spin_VR.*"}, QDir::Dirs),
                testing::SizeIs(1))
        << "the VR set was made";
}

TEST_F(RenderDialog, WhatTheUserChangesInItsPagesIsAChangeToSave)
{
    // Each row is typed or clicked into a page's control as the user does it, in a scene that had nothing to save;
    // the scene then has a change to save. What the dialog does on its own leaves it with nothing.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    app->sceneModel->markUnchanged();

    LumRenderDialog dialog(nullptr);
    ASSERT_TRUE(showActive(dialog));
    ASSERT_TRUE(app->sceneModel->isUnchanged()) << "opening the dialog";
    LumRenderMainTab& main = *dialog.mainTab();
    const auto kindButton = [&](const QString& text) { return buttonOf(main, text); };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"the still's width", [&] { typeByKeys(sizeEdits(main.stillPage()).at(0), "1000"); }},
        {"the still's folder", [&] { typeByKeys(edit(dialog, 1), QString::fromStdString(app.folder / "elsewhere")); }},
        {"the still's format",
         [&] {
             auto* format = main.stillPage()->findChild<QComboBox*>();
             format->setFocus();
             QTest::keyClick(format, Qt::Key_Down);
         }},
        {"a pass",
         [&] {
             dialog.showPage(dialog.findChildren<LumRenderPassesTab*>().at(0));
             clickOn(dialog.findChildren<LumRenderPassesTab*>().at(0)->findChildren<QCheckBox*>().at(0));
         }},
        {"the samples",
         [&] {
             dialog.showPage(dialog.qualityTab());
             typeByKeys(dialog.qualityTab()->findChildren<QLineEdit*>().at(0), "77");
         }},
        {"the movie's last frame",
         [&] {
             dialog.showPage(&main);
             clickOn(kindButton("Animation"));
             typeByKeys(main.animationPage()->findChildren<QLineEdit*>().at(3), "5");
         }},
        {"the VR set's columns",
         [&] {
             clickOn(kindButton("LumetraVR"));
             typeByKeys(main.vrPage()->findChildren<QLineEdit*>().at(0), "7");
         }},
    };
    for (const auto& [what, change] : edits) {
        const zevRT_output_settings before = output();
        const QByteArray vrBefore = app.render.vrSettings.toHex();
        change();
        ASSERT_TRUE(!zevRT_same_saved_output(before, output()) || app.render.vrSettings.toHex() != vrBefore)
            << what << ": the edit did not reach the records";
        EXPECT_FALSE(app->sceneModel->isUnchanged()) << what;
        app->sceneModel->markUnchanged();
    }

    // The program's own writes: the view taking another shape, the dialog shown again, a still rendered.
    clickOn(kindButton("Still Image"));
    app->sceneModel->markUnchanged();
    app.render.noteSettingsAsTheyAre();
    output().render_height += 1; // as the untyped side following the view does
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(app->sceneModel->isUnchanged()) << "the dialog shown again";
    clickOn(kindButton("Still Image"));
    EXPECT_TRUE(app->sceneModel->isUnchanged()) << "choosing the page it shows";
}

TEST_F(RenderDialog, ChoosingAnotherKindOfOutputIsAChangeToSaveAndChoosingTheKindKeptIsNot)
{
    // The scene keeps the kind of output chosen last, which a batch run of it renders: a user who chooses another
    // kind and quits is asked to save it, and the saved scene has it.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(keptKind(), "still");
    {
        LumRenderDialog dialog(nullptr);
        ASSERT_TRUE(showActive(dialog));
        app->sceneModel->markUnchanged();
        LumRenderMainTab& main = *dialog.mainTab();
        const std::pair<const char*, bool> choices[] = {
            {"Still Image", false}, {"LumetraVR", true},   {"LumetraVR", false}, {"Animation", true},
            {"Animation", false},   {"Still Image", true}, {"LumetraVR", true},
        };
        for (const auto& [kind, changes] : choices) {
            ASSERT_TRUE(buttonOf(main, kind)) << kind;
            clickOn(buttonOf(main, kind));
            EXPECT_EQ(app->sceneModel->isUnchanged(), !changes) << "choosing " << kind;
            app->sceneModel->markUnchanged();
        }
        dialog.hide();
        ASSERT_TRUE(app->sceneModel->saveScene(file));
        app.api(); // as the window waits until the file is written
    }
    ASSERT_TRUE(app.openFile(file));
    EXPECT_EQ(keptKind(), "VR");
}

TEST_F(RenderDialog, OpensOnTheKindOfOutputThatTheSceneKeeps)
{
    // A scene saved with a VR set as its job is opened again: Render options shows the VR page, and opening it and
    // saving leave the scene's job as it was.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    app.render.vrSettings.vrEnabled = true;
    app.render.writeVRSettings();
    ASSERT_TRUE(app->sceneModel->saveScene(file));
    app.api();
    ASSERT_TRUE(app.openFile(file));
    ASSERT_EQ(keptKind(), "VR");
    app->sceneModel->markUnchanged();
    {
        LumRenderDialog dialog(nullptr);
        dialog.show();
        EXPECT_TRUE(dialog.mainTab()->vrPage()->isVisible());
        ASSERT_TRUE(buttonOf(*dialog.mainTab(), "LumetraVR"));
        EXPECT_TRUE(buttonOf(*dialog.mainTab(), "LumetraVR")->isChecked());
        EXPECT_TRUE(app->sceneModel->isUnchanged());
        dialog.hide();
        ASSERT_TRUE(app->sceneModel->saveScene(file));
        app.api();
    }
    ASSERT_TRUE(app.openFile(file));
    EXPECT_EQ(keptKind(), "VR");
}

TEST_F(RenderDialog, LookingAtTheVRPageLeavesTheStillsAlphaAndTheJobThatTheUserChoseLast)
{
    // A PNG still without alpha; the user looks at the VR page, goes back to the still, then sets up a movie and
    // saves. The still keeps its alpha, and the saved scene is the movie's job, as a batch run reads it.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    output().render_output_type = zevRT_OUTPUT_PNG;
    output().render_output_alpha = false;

    {
        LumRenderDialog dialog(nullptr);
        ASSERT_TRUE(showActive(dialog));
        LumRenderMainTab& main = *dialog.mainTab();
        const auto clickOnKind = [&](const QString& text) {
            QPushButton* button = buttonOf(main, text);
            ASSERT_TRUE(button) << "no button " << text.toStdString();
            clickOn(button);
        };
        const auto alphaBox = [](QWidget* page) {
            for (QCheckBox* box : page->findChildren<QCheckBox*>())
                if (box->text() == "Include alpha (transparency)")
                    return box;
            return static_cast<QCheckBox*>(nullptr);
        };
        clickOnKind("LumetraVR");
        ASSERT_TRUE(main.vrPage()->isVisible());
        clickOnKind("Still Image");
        ASSERT_TRUE(alphaBox(main.stillPage()));
        EXPECT_FALSE(output().render_output_alpha);
        EXPECT_FALSE(alphaBox(main.stillPage())->isChecked());

        clickOnKind("Animation");
        ASSERT_TRUE(main.animationPage()->isVisible());
        EXPECT_FALSE(alphaBox(main.animationPage())->isChecked());
        // Closed, which only hides it, and saved.
        dialog.hide();
        ASSERT_TRUE(app->sceneModel->saveScene(file));
        app.api(); // as the window waits until the file is written
    }
    ASSERT_TRUE(app.openFile(file));
    EXPECT_EQ(keptKind(), "animation") << "the saved scene renders another kind than the movie chosen last";
    zevRT_output_settings saved;
    app.render.api->get_output_settings(saved);
    EXPECT_FALSE(saved.render_output_alpha);
}

TEST_F(RenderDialog, AJpegOutputShowsItsAlphaBoxOffOnEveryPageHoweverTheJobWasKept)
{
    // A job kept as a JPEG with alpha, as a scene saved after switching from PNG keeps it: the pages open on it as
    // they show JPEG when it is chosen, the box empty and disabled, not ticked and disabled.
    ASSERT_FALSE(openTurningScene().isEmpty());
    output().render_output_type = zevRT_OUTPUT_JPEG;
    output().render_output_alpha = true;
    LumRenderDialog dialog(nullptr);
    ASSERT_TRUE(showActive(dialog));
    LumRenderMainTab& main = *dialog.mainTab();
    for (const QString kind : {"Still Image", "Animation", "Still Image"}) {
        QPushButton* button = buttonOf(main, kind);
        ASSERT_TRUE(button) << kind.toStdString();
        clickOn(button);
        QWidget* page = kind == "Animation" ? static_cast<QWidget*>(main.animationPage()) : main.stillPage();
        const QList<QCheckBox*> boxes = page->findChildren<QCheckBox*>();
        const auto alpha = std::ranges::find(boxes, QString("Include alpha (transparency)"), &QCheckBox::text);
        ASSERT_NE(alpha, boxes.end()) << kind.toStdString();
        EXPECT_FALSE((*alpha)->isChecked()) << kind.toStdString();
        EXPECT_FALSE((*alpha)->isEnabled()) << kind.toStdString();
    }
}

TEST_F(RenderDialog, AFrameRangeTypedAndSavedIsTheRangeAfterARestart)
{
    // Typed on the Animation page and saved; the program starts again on the scene, and the page offers what the
    // user chose, which is also the range that the file gives a batch run: when the dialog is built and when the
    // page is shown. The first ten frames, which a new scene starts with, and the engine's 0 : 10 among them.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    const auto showAnimation = [](LumRenderDialog& dialog) {
        EXPECT_TRUE(showActive(dialog));
        if (QPushButton* button = buttonOf(*dialog.mainTab(), "Animation"))
            clickOn(button);
        return dialog.mainTab()->animationPage();
    };
    const auto radio = [](QWidget* page, const QString& text) {
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            if (radio->text() == text)
                return radio;
        return static_cast<QRadioButton*>(nullptr);
    };
    struct Case {
        QString first;
        QStringList lastTyped;    ///< typed one after the other into the last-frame edit
        bool entireAfterwards;    ///< "Entire duration" chosen again after typing
        std::pair<int, int> kept; ///< the range that stays; the whole animation's after "Entire duration"
    };
    int frames = 0;
    for (const Case& row :
         {Case{"0", {"17"}, false, {0, 17}}, Case{"0", {"119", "9"}, false, {0, 9}}, Case{"0", {"10"}, false, {0, 10}},
          Case{"5", {"20"}, false, {5, 20}}, Case{"0", {"9"}, true, {0, -1}}}) {
        SCOPED_TRACE(("typed " + row.first + " : " + row.lastTyped.join(", then ")).toStdString());
        {
            LumRenderDialog dialog(nullptr);
            LumRenderAnimationWidget* page = showAnimation(dialog);
            ASSERT_TRUE(page->isVisible() && radio(page, "Frame range"));
            QTest::mouseClick(radio(page, "Frame range"), Qt::LeftButton, {}, {4, 4});
            frames = output().animation_number_of_frames;
            ASSERT_GE(frames, 21) << "a turntable long enough for the range";
            typeByKeys(page->findChildren<QLineEdit*>().at(2), row.first);
            for (const QString& last : row.lastTyped)
                typeByKeys(page->findChildren<QLineEdit*>().at(3), last);
            if (row.entireAfterwards)
                QTest::mouseClick(radio(page, "Entire duration"), Qt::LeftButton, {}, {4, 4});
            dialog.hide();
            ASSERT_TRUE(app->sceneModel->saveScene(file));
            app.api(); // as the window waits until the file is written
        }
        ASSERT_TRUE(app.openFile(file));
        const std::pair<int, int> kept = row.entireAfterwards ? std::pair(0, frames - 1) : row.kept;
        const QString count = QString::number(kept.second - kept.first + 1);
        zevRT_output_settings batch;
        app.render.api->get_output_settings(batch);
        EXPECT_EQ(std::pair(batch.animation_first_frame, batch.animation_last_frame), kept)
            << "what a batch run renders";

        LumRenderDialog dialog(nullptr);
        EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), kept)
            << "building the dialog";
        LumRenderAnimationWidget* page = showAnimation(dialog);
        EXPECT_TRUE(radio(page, row.entireAfterwards ? "Entire duration" : "Frame range")->isChecked());
        EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), kept) << "showing the page";
        EXPECT_EQ(page->frameCountText(), count);
        if (!row.entireAfterwards)
            EXPECT_EQ(std::pair(page->findChildren<QLineEdit*>().at(2)->text(),
                                page->findChildren<QLineEdit*>().at(3)->text()),
                      std::pair(row.first, row.lastTyped.back()));
        else {
            // Choosing "Frame range" now offers the first ten frames, not the whole animation last rendered.
            QTest::mouseClick(radio(page, "Frame range"), Qt::LeftButton, {}, {4, 4});
            EXPECT_EQ(std::pair(page->findChildren<QLineEdit*>().at(2)->text().toStdString(),
                                page->findChildren<QLineEdit*>().at(3)->text().toStdString()),
                      std::pair(std::string("0"), std::string("9")));
            EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(0, 9));
            EXPECT_EQ(page->frameCountText().toStdString(), "10");
        }
    }

    // A new scene starts at the first ten frames, as ever, and shows its whole animation.
    ASSERT_TRUE(app.openFile("startup.zsn"));
    LumRenderDialog untitled(nullptr);
    EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(0, 9));
}

TEST_F(RenderDialog, ASceneSavedBeforeItsRangeWasSetOffersTheFirstTenFramesAsANewSceneDoes)
{
    // A scene whose file holds no range of its own, given a turntable and opened: choosing "Frame range" on the
    // Animation page shows 0 : 9, the range of a new scene, not the engine's 0 : 10.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    LumRenderDialog dialog(nullptr);
    ASSERT_TRUE(showActive(dialog));
    clickOn(buttonOf(*dialog.mainTab(), "Animation"));
    LumRenderAnimationWidget* page = dialog.mainTab()->animationPage();
    ASSERT_TRUE(page->isVisible());
    for (QRadioButton* radio : page->findChildren<QRadioButton*>())
        if (radio->text() == "Frame range")
            QTest::mouseClick(radio, Qt::LeftButton, {}, {4, 4});
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    ASSERT_GE(edits.size(), 4);
    EXPECT_EQ(std::pair(edits.at(2)->text(), edits.at(3)->text()), std::pair(QString("0"), QString("9")));
    EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(0, 9));
    EXPECT_EQ(page->frameCountText(), "10");
}

TEST_F(RenderDialog, TheVRPageSaysWhatASetTurnsAboutWhileTheSceneKeepsNoCentre)
{
    // A scene that never chose a rotation centre shows none chosen, and says what its set turns about until one is.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(app.render.vrSettings.vrCenterType, LumVRRotationCenterWidget::NoMode);
    LumRenderDialog dialog(nullptr);
    ASSERT_TRUE(showActive(dialog));
    clickOn(buttonOf(*dialog.mainTab(), "LumetraVR"));
    LumRenderVRWidget& page = *dialog.mainTab()->vrPage();
    ASSERT_TRUE(page.isVisible());
    QLabel* note = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->text().startsWith("No centre chosen"))
            note = label;
    ASSERT_TRUE(note) << "nothing says what a set without a centre turns about";
    EXPECT_TRUE(note->isVisible());
    QRadioButton* object = nullptr;
    for (QRadioButton* radio : page.findChildren<QRadioButton*>()) {
        if (radio->text() == "Environment" || radio->text() == "Custom") {
            EXPECT_FALSE(radio->isChecked()) << radio->text().toStdString();
        }
        if (radio->text() == "Object")
            object = radio;
    }
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->isChecked());

    QTest::mouseClick(object, Qt::LeftButton, {}, {4, 4});
    EXPECT_EQ(app.render.vrSettings.vrCenterType, LumVRRotationCenterWidget::Object);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(RenderDialog, TheMovieThatTheAnimationPageShowsIsTheOneTheSceneKeeps)
{
    // A movie set up on the page and saved without a render: the scene names the movie and the format that the page
    // showed, which a batch run of it makes.
    const QString file = openTurningScene();
    ASSERT_FALSE(file.isEmpty());
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    output().video_output = true; // "Video Output" ticked
    std::string movie;
    int format = -1;
    {
        LumRenderDialog dialog(nullptr);
        ASSERT_TRUE(showActive(dialog));
        for (QPushButton* button : dialog.mainTab()->findChildren<QPushButton*>())
            if (button->text() == "Animation")
                QTest::mouseClick(button, Qt::LeftButton, {}, {8, 8});
        LumRenderAnimationWidget* page = dialog.mainTab()->animationPage();
        ASSERT_TRUE(page->isVisible());
        const auto shown = [&] { return QDir(page->videoFolder()).filePath(page->videoName()).toStdString(); };
        EXPECT_EQ(output().video_filename, shown());
        EXPECT_EQ(output().video_format, page->videoFormat());
        EXPECT_THAT(output().video_filename, testing::EndsWith(".mp4"));

        // The next format in the box, chosen with the keyboard.
        QComboBox* formats = nullptr;
        for (QComboBox* box : page->findChildren<QComboBox*>())
            if (box->findText("AVI (uncompressed)") >= 0)
                formats = box;
        ASSERT_TRUE(formats);
        formats->setFocus();
        QTest::keyClick(formats, Qt::Key_Down);
        ASSERT_EQ(page->videoFormat(), 3);
        movie = shown();
        format = page->videoFormat();
        EXPECT_EQ(output().video_filename, movie);
        EXPECT_EQ(output().video_format, format);
        dialog.hide();
        ASSERT_TRUE(app->sceneModel->saveScene(file));
        app.api(); // as the window waits until the file is written
    }
    ASSERT_TRUE(app.openFile(file));
    zevRT_output_settings saved;
    app.render.api->get_output_settings(saved);
    EXPECT_EQ(saved.video_filename, movie);
    EXPECT_EQ(saved.video_format, format);
}

TEST_F(RenderDialog, ABatchRunOfTheSceneSavedBeforeAMovieLeavesTheWindowsMovieAndWritesTheNext)
{
    app->configuration->animationsFolder = QString::fromStdString(app.folder / "anim");
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    zevRT_output_settings& record = askForMovie(2);
    record.no_wait = true;
    record.video_filename = app.folder / "anim/car.5/car.5.mp4";
    record.render_folder = app.folder / "anim/car.5/frames";
    const QString scene = QString::fromStdString(app.folder / "saved before.zsn");
    ASSERT_TRUE(app->sceneModel->saveScene(scene));

    app.shell.onNextDialog([](QDialog&) { return int(QMessageBox::Ok); }); // "Saved movie to"
    ASSERT_TRUE(dialog.startRender()) << app.shell.shown.join("\n").toStdString();
    const std::filesystem::path movie = app.folder.path() / "anim/car.5/car.5.mp4";
    ASSERT_GT(std::filesystem::file_size(movie), 1u);
    std::filesystem::resize_file(movie, std::filesystem::file_size(movie) - 1); // told apart from one written again
    const auto size = std::filesystem::file_size(movie);

    const WithoutDisplay batchRun;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(LUMETRA_BIN_DIR "/lumetra4", {"-server", scene});
    ASSERT_TRUE(program.waitForFinished(240000));
    const std::string said = program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said;
    EXPECT_EQ(std::filesystem::file_size(movie), size) << "the window's movie is left as it was";
    EXPECT_GT(std::filesystem::file_size(app.folder.path() / "anim/car.6/car.6.mp4"), 0u) << said;
    EXPECT_THAT(said, testing::HasSubstr("this run writes"));
}
