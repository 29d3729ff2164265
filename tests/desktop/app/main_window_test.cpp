/*
 * Drives the whole main window as a user would, in one process with scripted dialogs, and checks
 * what the window, the scene, the stored settings, the files on disk and the window system show
 * afterwards. The MainWindow fixture holds the application, the shell that answers dialogs, and
 * the window, which restart() replaces while the application lives on. A test queues its answers
 * first, then triggers a menu entry, key or click, and lets events run until the expected state
 * comes. Two derived fixtures add a ready scene package and a text snapshot of what can be
 * observed. Settings outlive a window, so tests that change them often put them back.
 */
#include "desktop/app/main_window/main_window.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/socket.h"
#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_language.h"
#include "desktop/animation/animation_wizard.h"
#include "desktop/animation/wizard_pages.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/config/settings_file.h"
#include "desktop/app/languages.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/log/log_window.h"
#include "desktop/app/main_window/dock_places.h"
#include "desktop/app/main_window/field_undo_keys.h"
#include "desktop/app/main_window/file_filter.h"
#include "desktop/app/main_window/progress_windows.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/main_window/revisions.h"
#include "desktop/app/main_window/scene_icon.h"
#include "desktop/app/main_window/update_check.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/widgets/roughness_widget.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/import/import_manager.h"
#include "desktop/library/library_window.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/paint_color_tweaker.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/output/output_window.h"
#include "desktop/preferences/folder_page.h"
#include "desktop/project/animation_properties.h"
#include "desktop/project/camera_page.h"
#include "desktop/project/camera_properties.h"
#include "desktop/project/environment_page.h"
#include "desktop/project/model_properties.h"
#include "desktop/project/object_properties.h"
#include "desktop/project/project_window.h"
#include "desktop/project/properties_tab.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/project/settings_page.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/context_menu.h"
#include "desktop/render/render_animation_page.h"
#include "desktop/render/render_dialog.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_settings_pages.h"
#include "desktop/render/vr_page.h"
#include "desktop/render/without_display.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_bars.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_tree.h"
#include "desktop/timeline/timeline_window.h"
#include "desktop/vr/vr_wizard.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_dialog.h"
#include "desktop/widgets/color_inputs.h"
#include "desktop/widgets/color_sliders.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/combo_box.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/progress_dialog.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/zip.h"
#include "support/active_window.h"
#include "support/test_application.h"
#include "support/window_settled.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtGui/qguiapplication_platform.h>

#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A tetrahedron as OBJ text: four corners and four triangular faces. An import of it shows as a
// triangle total of 4, which many tests below use as proof that the model is there.
constexpr const char* tetrahedron = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n";

/// A port of the loopback address that nothing listens on now; 0 if none could be had.
int freePort()
{
    // Port 0 asks the system for any free port. The number is read before the close, while the
    // socket still holds it; afterwards the port is free for the live link that the test starts on
    // it.
    zevSocket probe;
    if (!probe.listen_to(0))
        return 0;
    const int port = probe.port();
    probe.close();
    return port;
}

/// Pushes a scene whose groups nest too deep to be read; false if the live link did not answer.
bool pushTooDeepAScene(int port)
{
    const auto link = zev_make_scene_link();
    if (!link->connect(nullptr, port, 50))
        return false;
    // A thousand groups are opened and none is closed, which is deeper than the import accepts.
    // The result of the disconnect is left out of the answer, because the push is meant to fail on
    // the receiving side; true only says that a connection was made.
    for (int level = 0; level < 1000; ++level)
        link->begin_group("Deep", true);
    link->disconnect();
    return true;
}

// Fixture with a running main window. Members are built in the order of their declaration, so the
// application exists before the references into it, and the window, declared last, is destroyed
// first while everything that it points to is still there.
class MainWindow : public testing::Test {
protected:
    MainWindow()
    {
        // Set before the window is made, which takes them as it starts: a view of 320 x 180, the
        // size that later tests expect, and no update check that would start a command of its own.
        settings.defaultWidth = 320;
        settings.defaultHeight = 180;
        settings.enableAutoUpdate = false;
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.showSplash = false});
        app->importManager->programFolder = LUMETRA_BIN_DIR;
        awaitPicture();
    }

    /// The window of a program that starts afresh with these options.
    void restart(const LumStartupOptions& options)
    {
        // The order matters. The window goes before the renderer that it uses, and the mark of the
        // first frame is cleared, so that the new window passes through a start again instead of
        // finding one already done. Context and settings stay, which is how tests carry stored
        // choices over to the next start.
        window.reset();
        app.render.shutdownRenderApi();
        app.render.resetFirstFrame();
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", options);
        awaitPicture();
    }

    /// Waits for the view's picture, of `size` if one is given: a window manager answers a resize only later.
    void awaitPicture(QSize size = {})
    {
        QByteArray bytes;
        auto* view = window->findChild<LumCentralWidget*>();
        // The grab fails as long as there is no picture, so one wait covers both a renderer that
        // has not drawn yet and a view that still has its former size. The size is taken from the
        // decoded picture, not from the widget, since the widget may already be resized while the
        // picture is not.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return view->grabImage(&bytes, {}, "PNG") &&
                       (size.isEmpty() || QImage::fromData(bytes, "PNG").size() == size);
            },
            60'000))
            << "a picture of " << size.width() << " x " << size.height();
    }

    /// A key pressed in the view, as after a click into it.
    void inTheView(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // A key needs an active window and a focused widget to arrive as a user's would, so both
        // are arranged first. The events are processed at the end, so that what the key set off
        // has been handled when this returns.
        ASSERT_TRUE(showActive(*window));
        auto* view = window->findChild<LumCentralWidget*>();
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, key, modifiers);
        QCoreApplication::processEvents();
    }

    QString path(const char* name) const { return QString::fromStdString(app.folder / name); }

    /// A scene of one square part, 13, whose material has the name and surface given.
    static std::string squareScene(const std::string& material, const std::string& surface)
    {
        // The material name is passed bare and gets its quotes here, while the surface goes in as
        // it is and must bring its own quotes and braces. The four corners span -1 to 1 in x and y
        // at z = 0, as two triangles.
        SceneText scene;
        scene.contents = R"(object "part" { id 13
            geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
            material ")" +
                         material + R"(" { surface )" + surface + " } }";
        return scene.text();
    }

    /// Opens the scene as a file of that name, and its part's material in the Project window's material editor.
    void openToEdit(const std::string& file, const std::string& scene, const char* material)
    {
        window->openScene(write(file.c_str(), scene));
        // Both conditions are needed: the file name tells that this scene is meant and not the one
        // before it, and the loading flag that it has come in completely.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return app->fileName == path(file.c_str()) && !app.render.isLoading(); }, 30'000));
        auto* project = window->findChild<LumProjectWindow*>();
        project->open(LumProjectWindow::Material);
        // 13 is the id that squareScene gives its part. The material is looked up in the scene
        // that was just opened, because ids of a former scene need not hold any more.
        emit app->realtimeContext->editMaterial(
            zev_material_find(*app.api().scene(), material, zevMaterial::InProject)->id, 13);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(project));
    }
    QString write(const char* name, const std::string& text) { return app.folder.write(name, text).c_str(); }

    /// Types the text over a field's own, as the user does after a click into it, and applies it with Return.
    static void typeAndApply(QLineEdit& field, const QString& text)
    {
        // The focus comes with events, so text typed straight after the click could go to another
        // widget. The wait prevents that, and selectAll makes the text replace the old value
        // instead of joining it.
        QTest::mouseClick(&field, Qt::LeftButton, {}, field.rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &field; }, 10'000));
        field.selectAll();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    std::string title() const { return window->windowTitle().toStdString(); }
    unsigned triangles() { return app->sceneModel->triangleTotal(); }

    void press(const QKeySequence& key)
    {
        // The action is found by its shortcut and triggered directly, so this works whatever has
        // the focus. There must be exactly one: Qt treats a shortcut shared by two actions as
        // ambiguous and would trigger neither on a real key press.
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions.removeIf([&](QAction* action) { return action->shortcut() != key; });
        ASSERT_EQ(actions.size(), 1) << key.toString().toStdString();
        actions.first()->trigger();
    }

    /// The main tool bar's button of that text, or null.
    QToolButton* toolButton(const QString& text) const
    {
        for (QToolButton* button : window->findChild<QToolBar*>()->findChildren<QToolButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    /// An edit that is no undo step, what it keeps while the save question is cancelled, and the text it leaves in the
    /// file where it leaves one.
    struct UnsavedEdit {
        const char* name;
        std::function<void()> edit;
        std::function<bool()> kept;
        const char* written;
    };

    /// File > New after an edit that `kept` tells of: the save question comes, and Cancel keeps the scene as it is;
    /// saved, the file holds `written` where one is given, and the scene has nothing more to save.
    void newAsksAndSaveKeeps(const std::string& file, const std::function<bool()>& kept, const char* written)
    {
        // The list is emptied so that an earlier question cannot be taken for this one. No answer
        // is queued, and the question then counts as cancelled, which is why the file name and the
        // edit must still be there.
        shell.shown.clear();
        press(QKeySequence("Ctrl+N"));
        EXPECT_TRUE(shell.shown.contains("Save changes"))
            << "the change would be lost without a question: " << shell.shown.join(", ").toStdString();
        ASSERT_EQ(app->fileName.toStdString(), path(file.c_str()).toStdString()) << "File > New left the scene";
        EXPECT_TRUE(kept());

        // Saving writes to the name that the scene already has, so no file dialog is queued. It
        // follows the cancelled question on purpose: the edit must have survived that question to
        // get into the file.
        ASSERT_TRUE(window->saveFile());
        QFile saved(path(file.c_str()));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        if (written) {
            EXPECT_TRUE(saved.readAll().contains(written));
        }
        // The scene model may still hold edits back. They are applied before the flag is read, so
        // that a clean flag speaks for them too.
        app->sceneModel->applyCommands();
        EXPECT_FALSE(app.api().scene_modified(false, false));
    }

    /// Opens the Animation window with the tool bar's button, as the user does, and gives its Animation Wizard
    /// button; null when either is missing or the window does not show.
    /// Starts again with a first start's window near the top of the screen, as small as such a window opens; gives the
    /// screen's available area.
    QRect restartNearTheTop()
    {
        restart(LumStartupOptions{.showSplash = false});
        window->showNormal();
        const QRect area = window->screen()->availableGeometry();
        // 800 x 534 placed 40 pixels below the top leaves little room above the window, so that
        // windows which open over it have to choose their place. The wait lets the window manager
        // answer before callers measure anything.
        window->setGeometry(QRect(area.topLeft() + QPoint(2, 40), QSize(800, 534)));
        QTest::qWait(300);
        return area;
    }

    QToolButton* openAnimationWindow() const
    {
        QToolButton* animationButton = toolButton("Animation");
        if (!animationButton)
            return nullptr;
        // The button opens the window, which is shown later by events, hence the wait. Callers
        // assert on the result, as null may mean a missing button, a window that did not show or a
        // window without the wizard's button.
        QTest::mouseClick(animationButton, Qt::LeftButton, {}, {8, 8});
        auto* timelineWindow = window->findChild<LumTimelineWindow*>();
        if (!timelineWindow || !QTest::qWaitFor([&] { return timelineWindow->isVisible(); }, 5000))
            return nullptr;
        for (QToolButton* button : timelineWindow->findChildren<QToolButton*>())
            if (button->text() == "Animation Wizard")
                return button;
        return nullptr;
    }

    LumTimelineTree* timelineTree() const { return window->findChild<LumTimelineTree*>(); }

    /// Opens the row's folder and clicks the row's name, as the user does before a menu of the row.
    void pickRow(LumTimeline* timeline) const
    {
        QTreeWidgetItem* row = timelineTree()->itemOf(timeline);
        ASSERT_TRUE(row);
        if (row->parent())
            row->parent()->setExpanded(true);
        // A row inside a closed folder has an empty rectangle, so its parent is expanded before
        // this is read; a click computed from an empty rectangle would miss the row.
        const QRect place = timelineTree()->visualItemRect(row);
        QTest::mouseClick(timelineTree()->viewport(), Qt::LeftButton, {},
                          QPoint(place.left() + 40, place.center().y()));
        // The commands that callers run next act on the selection, so it must be this one timeline
        // and nothing else.
        ASSERT_EQ(app->timelineContext->selection, QList<LumTimeline*>({timeline}));
    }

    /// The next input dialog gets the text and OK.
    void answerText(const QString& text)
    {
        // The text is set on the dialog itself and the returned value takes the place of pressing
        // OK, so nothing has to be clicked.
        shell.onNextDialog([text](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(text);
            return int(QDialog::Accepted);
        });
    }

    /// The pointer pressed on the bar at a time of it (its middle, or one of its edges), moved right by `pixels` and
    /// let go.
    void dragBar(LumTimeline* timeline, float at, int pixels) const
    {
        QTreeWidgetItem* row = timelineTree()->itemOf(timeline);
        ASSERT_TRUE(row);
        if (row->parent())
            row->parent()->setExpanded(true);
        auto* bar = qobject_cast<LumTimelineEditor*>(timelineTree()->itemWidget(row, LumTimelineTree::BarColumn));
        ASSERT_TRUE(bar && QTest::qWaitFor([&] { return bar->isVisible(); }, 5000));
        const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
            const QPoint point(x, bar->height() / 2);
            QMouseEvent event(type, point, bar->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &event);
        };
        const LumTimelineContext& times = *app->timelineContext;
        // Turns a time into a pixel of the bar column, which begins with a margin of 10 pixels.
        // With a scroll time of 0 and 0.01 seconds per pixel, 1 s lies at 1 / 0.01 + 10 = 110.
        const int from = int((at - times.scrollTime) / times.secondsPerPixel) + 10;
        // The same events as from a real pointer: it first moves over the bar without a button,
        // then presses, passes a point halfway and ends at the full distance. The time given as
        // `at` decides which part of the bar is taken hold of, and so whether the bar moves or
        // stretches.
        send(QEvent::MouseMove, from, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + pixels / 2, Qt::LeftButton);
        send(QEvent::MouseMove, from + pixels, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + pixels, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    /// The Edit menu's Undo entry and its menu.
    std::pair<QAction*, QMenu*> undoEntry() const
    {
        // The entry is found by its key, because its text changes with what can be undone. An
        // empty pair means that no menu has it.
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->shortcut() == QKeySequence::Undo)
                    return {action, menu};
        return {};
    }

    /// What the Undo entry says while its menu is open, and whether it can be chosen then.
    std::pair<std::string, bool> shownUndo() const
    {
        const auto [undo, edit] = undoEntry();
        if (!undo)
            return {"no Undo entry", false};
        // The signals are sent without opening the menu. The text and the enabled state are read
        // between them, as they stand while a user looks at the entry; with the menu closed the
        // entry may be enabled where it would be shown as disabled.
        emit edit->aboutToShow();
        const std::pair entry(undo->text().toStdString(), undo->isEnabled());
        emit edit->aboutToHide();
        return entry;
    }

    void acceptNextDialog()
    {
        shell.onNextDialog([](QDialog& dialog) {
            dialog.accept();
            return dialog.result();
        });
    }

    void importModel()
    {
        // Queued before the import starts, since its dialog comes up inside importFile and needs
        // the answer there.
        acceptNextDialog();
        window->importFile(write("part.obj", tetrahedron));
        ASSERT_EQ(triangles(), 4u);
        awaitPicture();
        // Forgets the dialogs of the import, so that a test which then checks what was shown sees
        // those of its own steps.
        shell.shown.clear();
    }

    int revision()
    {
        zevRT_settings record;
        app.api().get_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::SceneRevision);
        return record.item.integer;
    }

    TestApplication app;
    ScriptedShell& shell = app.shell;
    LumSettings& settings = *app->configuration;
    std::optional<LumMainWindow> window;
};

TEST_F(MainWindow, AnImportedModelIsSavedWithItsIconAndComesBack)
{
    EXPECT_EQ(title(), "Lumetra 4.3  - untitled.zsn  - 64 bit");
    importModel();
    shell.chooseNext({path("car.zsn")});
    ASSERT_TRUE(window->saveFile());
    // The icon is the view's 320 x 180 scaled to a width of 256: 180 * 256 / 320 = 144.
    EXPECT_EQ(readSceneIcon(path("car.zsn")).size(), QSize(256, 144));
    const int first = revision();
    ASSERT_TRUE(window->saveFile());

    window->newFile();
    EXPECT_EQ(triangles(), 0u);
    window->openScene(path("car.zsn"));
    EXPECT_EQ(triangles(), 4u);
    // The second save counted one further than the first, and the number comes back out of the
    // file after File > New had replaced the scene.
    EXPECT_EQ(revision(), first + 1);
    EXPECT_EQ(title(), "Lumetra 4.3  - car.zsn  - 64 bit");
    EXPECT_THAT(settings.recentFiles, ElementsAre(path("car.zsn")));
    EXPECT_TRUE(window->maybeQuit(false));
    EXPECT_THAT(shell.shown, ElementsAre()) << "nothing was ever unsaved";
}

TEST_F(MainWindow, PlaybackGoesOnAfterALiveLinkPush)
{
    importModel();
    LumTimelineContext& timeline = *app->timelineContext;
    // The imported model has no animation, so the work area is given an end by hand to leave the
    // playback a span to run in.
    timeline.workAreaEnd = 5;
    timeline.beginPlayback();
    ASSERT_TRUE(timeline.playing);

    const int port = freePort();
    ASSERT_NE(port, 0);
    QSettings().setValue("LiveLinkPort", port);
    // importLiveLinkScene waits for its client in this thread, so the client has to push from
    // another one. It is started first and tries to connect while the import below begins to
    // listen.
    auto client = std::async(std::launch::async, [port] {
        const auto link = zev_make_scene_link();
        if (!link->connect(nullptr, port, 50))
            return false;
        link->begin_group("Pushed", true);
        link->end_group();
        return link->disconnect();
    });
    window->importLiveLinkScene();
    EXPECT_TRUE(client.get());
    // The push brought a new group into the scene while the timeline was running. The playback
    // must have gone on through that, and is stopped here so that it does not run into the end of
    // the test.
    EXPECT_TRUE(timeline.playing);
    timeline.stopPlayback();
}

TEST_F(MainWindow, AFailedLiveLinkPushIsShownAsOverSoThatQuestionsToTheWindowNeedNotWaitForTheBox)
{
    const int port = freePort();
    ASSERT_NE(port, 0);
    QSettings().setValue("LiveLinkPort", port);
    // First the import's progress, then the box that says why it failed.
    std::optional<bool> loadingWhileShown;
    // Two answers are queued for the two dialogs that follow each other. The kind of the dialog
    // decides which of them is the error box, so the flag is noted at the moment the user would be
    // reading it.
    for (int dialog = 0; dialog < 2; ++dialog)
        shell.onNextDialog([&](QDialog& shown) {
            if (qobject_cast<QMessageBox*>(&shown))
                loadingWhileShown = app->sceneLoading;
            return shown.result();
        });
    auto client = std::async(std::launch::async, pushTooDeepAScene, port);
    window->importLiveLinkScene();
    EXPECT_TRUE(client.get());
    EXPECT_TRUE(shell.shown.join(" ").contains("nested deeper than")) << shell.shown.join(", ").toStdString();
    ASSERT_TRUE(loadingWhileShown.has_value());
    EXPECT_FALSE(*loadingWhileShown) << "the import still counted as under way while its error was shown";
}

TEST_F(MainWindow, SwitchingLiveLinkingOnWhileAnotherProgramHoldsItsPortSaysSo)
{
    zevSocket stranger;
    // A socket of the test listens on a port chosen by the system and plays the other program. Its
    // number is then stored as the live link's port, so that the two collide.
    ASSERT_TRUE(stranger.listen_to(0, true, true));
    QSettings().setValue("LiveLinkPort", stranger.port());
    QAction* liveLinking = nullptr;
    for (QAction* action : window->menuBar()->actions().front()->menu()->actions())
        if (action->text() == "Live Linking")
            liveLinking = action;
    ASSERT_TRUE(liveLinking);
    ASSERT_FALSE(liveLinking->isChecked());

    liveLinking->trigger();
    ASSERT_EQ(shell.shown.size(), 1);
    EXPECT_THAT(shell.shown.front().toStdString(),
                HasSubstr("not listening: another program uses port " + std::to_string(stranger.port())));
    // It stays on, and listens once it is switched on again with the port free.
    EXPECT_TRUE(liveLinking->isChecked());
    // This press switches live linking off. The port is then freed, and the next press switches it
    // on again: the number of boxes stays 1, and the port reported is greater than 0, the sign
    // that it listens.
    liveLinking->trigger();
    stranger.close();
    liveLinking->trigger();
    EXPECT_EQ(shell.shown.size(), 1);
    EXPECT_GT(app->importManager->liveLinkPort(), 0);
    // Switched off at the end, so that the application no longer listens when the next test
    // starts.
    liveLinking->trigger();
}

TEST_F(MainWindow, LiveLinkingKeptOnFromTheLastRunSaysAtTheStartThatAnotherProgramHoldsItsPort)
{
    zevSocket stranger;
    ASSERT_TRUE(stranger.listen_to(0, true, true));
    QSettings().setValue("LiveLinkPort", stranger.port());
    // The setting as the last run left it: the new window finds live linking switched on and tries
    // to listen on the port held above.
    settings.enableLiveLinking = true;
    shell.shown.clear();
    restart({.showSplash = false});
    // The box comes some time after the window has started, so it is waited for. That exactly one
    // was shown is checked separately, since the wait is content with any number.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.shown.isEmpty(); }, 10'000));
    ASSERT_EQ(shell.shown.size(), 1) << shell.shown.join(", ").toStdString();
    EXPECT_THAT(shell.shown.front().toStdString(),
                HasSubstr("not listening: another program uses port " + std::to_string(stranger.port())));
    // The port is given as -1 while nothing listens, although the setting itself is still on.
    EXPECT_EQ(app->importManager->liveLinkPort(), -1);

    // With the port free, the next start listens on it and says nothing. The context outlives the window here, as a
    // process would not.
    stranger.close();
    app->importManager->setLiveLinkEnabled(false, -1);
    shell.shown.clear();
    restart({.showSplash = false});
    // Nothing can be waited for when no box is expected, so half a second is left in which one
    // could come before the list is checked.
    QTest::qWait(500);
    EXPECT_THAT(shell.shown, ElementsAre());
    EXPECT_GT(app->importManager->liveLinkPort(), 0);
    // Both the context and the settings go on living in this process, so the link and the setting
    // are put back.
    app->importManager->setLiveLinkEnabled(false, -1);
    settings.enableLiveLinking = false;
}

TEST_F(MainWindow, TheLiveLinkGreetsItsNextClientWhileTheBoxOfAFailedPushIsUpAndKeepsToOneBox)
{
    const int port = freePort();
    ASSERT_NE(port, 0);
    app->importManager->setLiveLinkEnabled(true, port);
    const auto failingPush = [port] { return pushTooDeepAScene(port); };
    // Waits for a client while events go on being handled. The live link is served by this thread,
    // so a plain get() would stop the side that the client is waiting for. The answer is whether
    // the client has finished; its value is left in the future for the caller to take.
    const auto awaitWithEvents = [](std::future<bool>& done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    };

    // The first push's progress, its box, and within the box the second push's progress.
    int boxes = 0;
    bool secondGreeted = false;
    QString renewedText;
    std::future<bool> second;
    const auto progress = [](QDialog& shown) { return shown.result(); };
    shell.onNextDialog(progress);
    // Runs inside the failure box of the first push. The second client is started from here, so
    // that everything it achieves happens while that box is still up.
    shell.onNextDialog([&](QDialog& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        if (!box)
            return shown.result();
        ++boxes;
        // The text is emptied, so that any text found in the box later was written there by the
        // second failure. This is how the test tells a renewed box from an untouched one.
        box->setText({});
        second = std::async(std::launch::async, failingPush);
        // get() takes the value out of the future, which is no longer valid afterwards. If the
        // wait runs out first, the value stays in and the future remains valid, which is what the
        // check after the loop goes by.
        secondGreeted = awaitWithEvents(second, 20000) && second.get();
        // Its import may still be ending after the client has gone.
        QElapsedTimer clock;
        clock.start();
        while (box->text().isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        renewedText = box->text();
        return shown.result();
    });
    // Meant for the progress of the second push. Were a message box of its own to come instead, it
    // would be counted here, and its text would appear a second time in the list of shown dialogs.
    shell.onNextDialog([&](QDialog& shown) {
        boxes += qobject_cast<QMessageBox*>(&shown) != nullptr;
        return shown.result();
    });

    auto first = std::async(std::launch::async, failingPush);
    ASSERT_TRUE(awaitWithEvents(first, 30000));
    EXPECT_TRUE(first.get());
    QElapsedTimer clock;
    clock.start();
    while (boxes == 0 && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Still valid only if the wait inside the box ran out. The client is then given its time here,
    // since the destructor of a future from std::async blocks until its function has returned.
    if (second.valid())
        awaitWithEvents(second, 30000);
    EXPECT_TRUE(secondGreeted) << "the next client waited for the box to be closed";
    EXPECT_EQ(shell.shown.filter("nested deeper than").size(), 1) << shell.shown.join(", ").toStdString();
    EXPECT_THAT(renewedText.toStdString(), HasSubstr("nested deeper than"));
    app->importManager->setLiveLinkEnabled(false, port);
}

TEST_F(MainWindow, TheViewsMenuTakesOneSceneFromALiveLinkClientWhileLiveLinkingIsOff)
{
    ASSERT_FALSE(app->importManager->liveLinkEnabled());
    const int port = freePort();
    ASSERT_NE(port, 0);
    QSettings().setValue("LiveLinkPort", port);

    // The menu of the view is built directly at a point in it, without a right click. Its entry
    // starts a wait for one client, which goes on in the event loop after trigger() has returned.
    LumRealtimeContextMenu menu(&app.context, QPoint(1, 1));
    const QList<QAction*> actions = menu.actions();
    const auto entry = std::ranges::find(actions, QString("Import Linked"), &QAction::text);
    ASSERT_NE(entry, actions.end());
    (*entry)->trigger();
    auto client = std::async(std::launch::async, [port] {
        const auto link = zev_make_scene_link();
        if (!link->connect(nullptr, port, 50))
            return false;
        link->begin_group("Pushed", true);
        link->begin_object("Body", true);
        link->begin_geometry("triangles");
        // The smallest object that can be imported: three corners and one triangle that names them
        // by index. The spans must stay valid for the calls, so both arrays are locals of the
        // client's function.
        const zevVector vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const int32_t triangles[] = {0, 1, 2};
        link->parameter("vertices", std::span<const zevVector>(vertices));
        link->parameter("triangles", std::span<const int32_t>(triangles));
        link->end_geometry();
        link->end_object();
        link->end_group();
        return link->disconnect();
    });
    QElapsedTimer clock;
    clock.start();
    // The import runs through the events handled here. The loop ends when the pushed group has
    // appeared in the scene tree or after 30 s, and the check after it tells which of the two it
    // was.
    while (!app->sceneModel->root()->findByName("Pushed") && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(client.get());
    EXPECT_TRUE(app->sceneModel->root()->findByName("Pushed"));

    // The port is shut again: live linking is still off.
    zevSocket late;
    EXPECT_FALSE(late.bind_to("127.0.0.1", port, true));
}

TEST_F(MainWindow, TheEditMenuSaysThatAnImportOrAGroundPlaneAddedCannotBeUndone)
{
    const auto [undo, edit] = undoEntry();
    ASSERT_TRUE(undo && edit);
    const auto shown = [&] { return shownUndo(); };
    EXPECT_EQ(shown(), std::pair(std::string("Undo"), false));
    importModel();
    EXPECT_EQ(shown(), std::pair(std::string("Undo (an import cannot be undone)"), false));
    // A change of the view's size is a step that can be undone. Undoing it leads back to the
    // import, and the entry must then give the reason again instead of a bare "Undo".
    window->setResolution(400, 300);
    EXPECT_THAT(shown().first, testing::StartsWith("Undo - "));
    EXPECT_TRUE(undo->isEnabled()) << "the key works while the menu is closed";
    press(QKeySequence::Undo);
    EXPECT_EQ(triangles(), 4u);
    EXPECT_EQ(shown(), std::pair(std::string("Undo (an import cannot be undone)"), false));

    // Adding a ground plane builds the scene anew, which empties the history, and is no step of its own.
    window->setResolution(300, 200);
    ASSERT_THAT(shown().first, testing::StartsWith("Undo - "));
    QAction* ground = nullptr;
    for (QAction* action : edit->actions())
        if (action->text() == "Add Ground Plane")
            ground = action;
    ASSERT_TRUE(ground);
    ground->trigger();
    // The imported tetrahedron has 4 triangles and the ground plane adds 2. The step made just
    // before must be gone from the history, so the entry now names the ground plane as what cannot
    // be undone.
    EXPECT_EQ(triangles(), 6u) << "the plane's two triangles";
    EXPECT_EQ(shown(), std::pair(std::string("Undo (a ground plane added cannot be undone)"), false));
    window->setResolution(400, 300);
    EXPECT_THAT(shown().first, testing::StartsWith("Undo - "));
}

TEST_F(MainWindow, ACancelledOrReplacedAnimationOfTheWizardLeavesNoUndoStep)
{
    importModel();
    window->setResolution(400, 300);
    const auto undoText = [&] { return shownUndo().first; };
    ASSERT_EQ(undoText(), "Undo - Resolution change");

    QToolButton* wizardButton = openAnimationWindow();
    ASSERT_TRUE(wizardButton);
    // Deleted animations can remain in the tree with a mark, so they are left out of the count;
    // otherwise a cancelled animation would look as if it were still there.
    const auto liveAnimations = [&] {
        int live = 0;
        app->sceneModel->root()->visit(
            [&](LumNode& node) { live += node.kind == LumNode::Animation && !node.deleted; });
        return live;
    };

    // As the user went: the wizard's button, a kind, Next, the model's row, Next; then either Cancel, or Back twice,
    // another kind, Next twice and Finish.
    const auto walk = [&](std::initializer_list<int> kinds, bool finish) {
        // Runs through the wizard with the mouse, once for each kind given. With {0, 1} the first
        // pass ends on the properties page, and the second goes back from there and chooses
        // another kind, which replaces the first animation.
        QTest::mouseClick(wizardButton, Qt::LeftButton);
        auto* wizard = window->findChild<LumAnimationWizard*>();
        ASSERT_TRUE(wizard && QTest::qWaitForWindowExposed(wizard));
        auto& types = *static_cast<LumAnimationTypeWidget*>(wizard->pages->widget(LumAnimationWizard::TypePage));
        QTreeWidget& models =
            *static_cast<LumAnimationModelWidget*>(wizard->pages->widget(LumAnimationWizard::ModelPage))->tree;
        for (const int kind : kinds) {
            if (wizard->currentPage() == LumAnimationWizard::PropertiesPage) {
                // Two clicks, because the model page lies between the properties page and the page
                // of kinds.
                QTest::mouseClick(wizard->backButton, Qt::LeftButton);
                QTest::mouseClick(wizard->backButton, Qt::LeftButton);
            }
            ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::TypePage);
            QAbstractButton* choice = types.buttons->button(kind);
            QTest::mouseClick(choice, Qt::LeftButton, {}, {8, choice->height() / 2});
            QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
            ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::ModelPage);
            QTreeWidgetItem* model = models.topLevelItem(0)->child(0);
            ASSERT_TRUE(model);
            QTest::mouseClick(models.viewport(), Qt::LeftButton, {}, models.visualItemRect(model).center());
            QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
            ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::PropertiesPage);
            // One animation at the end of each pass: after going back, that of the former kind
            // must have been taken away before the new one was added.
            EXPECT_EQ(liveAnimations(), 1);
        }
        QTest::mouseClick(finish ? wizard->nextButton : wizard->cancelButton, Qt::LeftButton);
        // The wizard is deleted by a deferred delete, which normally waits for the event loop. It
        // is carried out here, so that the next walk cannot find the old wizard among the window's
        // children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window->findChild<LumAnimationWizard*>());
    };

    walk({0}, false);
    EXPECT_EQ(liveAnimations(), 0);
    EXPECT_EQ(undoText(), "Undo - Resolution change") << "the cancelled turntable left its steps";

    walk({0, 1}, true);
    EXPECT_EQ(liveAnimations(), 1);
    EXPECT_EQ(undoText(), "Undo - Add animation");
    // The first undo takes back the animation alone. The second takes back the resolution, and
    // only the import remains below it, so no step of the replaced turntable lies between.
    press(QKeySequence::Undo);
    EXPECT_EQ(liveAnimations(), 0);
    EXPECT_EQ(undoText(), "Undo - Resolution change") << "the replaced turntable left its steps";
    press(QKeySequence::Undo);
    EXPECT_EQ(liveAnimations(), 0);
    EXPECT_EQ(undoText(), "Undo (an import cannot be undone)");

    // Neither the cancelled nor the replaced turntable used up a number: the first one kept is the first.
    walk({0}, true);
    QStringList names;
    app->sceneModel->root()->visit([&](const LumNode& node) {
        if (node.kind == LumNode::Animation && !node.deleted)
            names << node.name;
    });
    // Names are numbered, so a number used up by a dropped animation would show here as "turntable
    // 2" or higher.
    EXPECT_EQ(names.join(", ").toStdString(), "turntable 1");
    window->findChild<LumTimelineWindow*>()->close();
}

TEST_F(MainWindow, ACancelledCameraAnimationOfTheWizardPutsTheViewBackWithoutAnUndoStep)
{
    importModel();
    LumSceneModel& model = *app->sceneModel;
    ASSERT_TRUE(model.addCamera("Camera 1") && model.addCamera("Camera 2"));
    // The view stands elsewhere than the stored cameras, on the free camera.
    model.setActiveCamera(model.freeCameraNode(), true);
    app->cameraContext->setAzimuth(app->cameraContext->azimuth() + 40);
    const LumNode* cameraBefore = model.activeCamera();
    // A copy, not a reference: the record in the camera context changes with the view, and the
    // comparison at the end needs the values from before.
    const LumCameraRecord viewBefore = app->cameraContext->record();
    window->setResolution(400, 300);
    // With camera movements kept as steps, a movement that the wizard made and left behind would
    // show in the text of the undo entry. Switched off again at the end, as it is a setting.
    app->configuration->undoCameraMovements = true;
    const auto undoText = [&] { return shownUndo().first; };
    ASSERT_EQ(undoText(), "Undo - Resolution change");

    QToolButton* wizardButton = openAnimationWindow();
    ASSERT_TRUE(wizardButton);

    // As the user went: the wizard's button, Orbit, Next, a camera's row, Next, Cancel.
    QTest::mouseClick(wizardButton, Qt::LeftButton);
    auto* wizard = window->findChild<LumAnimationWizard*>();
    ASSERT_TRUE(wizard && QTest::qWaitForWindowExposed(wizard));
    auto& types = *static_cast<LumAnimationTypeWidget*>(wizard->pages->widget(LumAnimationWizard::TypePage));
    QAbstractButton* orbit = types.buttons->button(3);
    ASSERT_EQ(orbit->text(), "Orbit");
    QTest::mouseClick(orbit, Qt::LeftButton, {}, {8, orbit->height() / 2});
    QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
    ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::CameraPage);
    QListWidget& cameras =
        *static_cast<LumAnimationCameraWidget*>(wizard->pages->widget(LumAnimationWizard::CameraPage))->list;
    const QList<QListWidgetItem*> rows = cameras.findItems("Camera 1", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(cameras.viewport(), Qt::LeftButton, {}, cameras.visualItemRect(rows[0]).center());
    // Choosing a row makes that camera the active one at once, so there is a change of view for
    // the cancel to take back. Without this check the test could pass though nothing had happened.
    ASSERT_EQ(model.activeCamera()->name, "Camera 1");
    ASSERT_NE(app->cameraContext->record(), viewBefore) << "the view shows the chosen camera";
    QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
    ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::PropertiesPage);
    QTest::mouseClick(wizard->cancelButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window->findChild<LumAnimationWizard*>());

    EXPECT_EQ(model.activeCamera(), cameraBefore);
    const LumCameraRecord& view = app->cameraContext->record();
    // Position and direction are compared with a small tolerance, since the view is set again from
    // stored floating point values and may differ in the last digits.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(view.position[axis], viewBefore.position[axis], 1e-4) << "the view stays where it was";
        EXPECT_NEAR(view.direction[axis], viewBefore.direction[axis], 1e-5);
    }
    EXPECT_EQ(undoText(), "Undo - Resolution change") << "the cancelled orbit left a camera step";
    app->configuration->undoCameraMovements = false;
    window->findChild<LumTimelineWindow*>()->close();
}

TEST_F(MainWindow, ASavedSceneLeftByACancelledWizardHasNothingToSave)
{
    importModel();
    LumSceneModel& model = *app->sceneModel;
    ASSERT_TRUE(model.addCamera("Camera 1") && model.addCamera("Camera 2"));
    shell.chooseNext({path("cameras.zsn")});
    ASSERT_TRUE(window->saveFile());
    // The scene is left and opened again, so that the test starts from a scene as read from its
    // file and not from one that was just edited.
    window->newFile();
    window->openScene(path("cameras.zsn"));
    awaitPicture();
    const auto changed = [&] {
        model.applyCommands();
        return app.api().scene_modified(false, false);
    };
    ASSERT_FALSE(changed()) << "just opened";
    const QString cameraBefore = model.activeCamera()->name;
    // If Camera 1 were in use already, choosing it in the wizard would change nothing and the
    // walks below would prove nothing.
    ASSERT_NE(cameraBefore, "Camera 1");
    QToolButton* wizardButton = openAnimationWindow();
    ASSERT_TRUE(wizardButton);

    // As the user went: the wizard's button, a kind, Next, a camera's or the model's row (or a new camera), Next
    // where it gets that far, then Cancel or the window's close button.
    enum class Leave { Cancel, Close };
    // One way through the wizard. `changes` says whether the scene has something to save
    // afterwards: a walk that only looks must leave it clean, while a new camera or a resize made
    // in the meantime stays after the cancel.
    struct Walk {
        int kind;
        const char* row; ///< null for a new camera
        bool toTheLastPage;
        Leave leave;
        bool changes;
        bool resizeMeanwhile = false; ///< the user changes the scene while the wizard is open
    };
    const Walk walks[] = {
        {3, "Camera 1", true, Leave::Cancel, false},                                                    // Orbit
        {4, "Camera 1", false, Leave::Cancel, false},                                                   // Zoom
        {3, "Camera 1", false, Leave::Close, false},      {0, "the model", true, Leave::Cancel, false}, // Turntable
        {3, nullptr, true, Leave::Cancel, true}, // the new camera stays
        {3, "Camera 1", true, Leave::Cancel, true, true},
    };
    // The whole list runs with camera movements kept as undo steps and without, because putting
    // the view back must leave the scene clean under both settings.
    for (const bool undoCameras : {false, true}) {
        app->configuration->undoCameraMovements = undoCameras;
        for (const Walk& walk : walks) {
            const std::string trace =
                std::string(LumAnimationWizard::kinds[walk.kind].radioText) + ", " +
                (walk.row ? walk.row : "new camera") + (walk.leave == Leave::Close ? ", closed" : ", cancelled") +
                (walk.resizeMeanwhile ? ", resized meanwhile" : "") + (undoCameras ? ", camera movements undone" : "");
            SCOPED_TRACE(trace);
            QTest::mouseClick(wizardButton, Qt::LeftButton);
            auto* wizard = window->findChild<LumAnimationWizard*>();
            ASSERT_TRUE(wizard && QTest::qWaitForWindowExposed(wizard));
            auto& types = *static_cast<LumAnimationTypeWidget*>(wizard->pages->widget(LumAnimationWizard::TypePage));
            QAbstractButton* kind = types.buttons->button(walk.kind);
            QTest::mouseClick(kind, Qt::LeftButton, {}, {8, kind->height() / 2});
            QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
            const bool camera = LumAnimationWizard::kinds[walk.kind].camera;
            if (camera) {
                auto& page =
                    *static_cast<LumAnimationCameraWidget*>(wizard->pages->widget(LumAnimationWizard::CameraPage));
                if (walk.row) {
                    const QList<QListWidgetItem*> rows = page.list->findItems(walk.row, Qt::MatchExactly);
                    ASSERT_EQ(rows.size(), 1);
                    QTest::mouseClick(page.list->viewport(), Qt::LeftButton, {},
                                      page.list->visualItemRect(rows[0]).center());
                } else {
                    QPushButton* add = nullptr;
                    for (QPushButton* button : page.findChildren<QPushButton*>())
                        if (button->text() == "Add camera")
                            add = button;
                    ASSERT_TRUE(add);
                    QTest::mouseClick(add, Qt::LeftButton);
                }
                // The choice has taken effect before the wizard is left, which covers also those
                // walks that are cancelled without reaching the last page.
                ASSERT_NE(model.activeCamera()->name, cameraBefore) << "the view shows the chosen camera";
            } else {
                QTreeWidget& models =
                    *static_cast<LumAnimationModelWidget*>(wizard->pages->widget(LumAnimationWizard::ModelPage))->tree;
                QTreeWidgetItem* row = models.topLevelItem(0)->child(0);
                ASSERT_TRUE(row);
                QTest::mouseClick(models.viewport(), Qt::LeftButton, {}, models.visualItemRect(row).center());
            }
            if (walk.toTheLastPage) {
                QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
                ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::PropertiesPage);
            }
            // 400 wide in the first round and 410 in the second. The second round starts with the
            // size the first one saved, and setting the same size again would be no change.
            if (walk.resizeMeanwhile)
                window->setResolution(400 + 10 * undoCameras, 300);
            if (walk.leave == Leave::Cancel)
                QTest::mouseClick(wizard->cancelButton, Qt::LeftButton);
            else
                wizard->close();
            // Cancel and the close button both lead to a deferred delete, which is carried out
            // here before the next walk looks for a wizard of its own.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(window->findChild<LumAnimationWizard*>());

            EXPECT_EQ(model.activeCamera()->name.toStdString(), cameraBefore.toStdString());
            EXPECT_EQ(changed(), walk.changes);
            if (walk.changes) {
                // Saved, which leaves the scene as it was opened again, with nothing to save.
                ASSERT_TRUE(window->saveFile());
                ASSERT_FALSE(changed());
            }
        }
    }
    app->configuration->undoCameraMovements = false;
    shell.shown.clear();
    // With the last change saved, quitting must go through without a question; the list was
    // emptied above so that earlier dialogs do not count.
    EXPECT_TRUE(window->maybeQuit(false));
    EXPECT_THAT(shell.shown, ElementsAre()) << "quitting asked to save";
}

TEST_F(MainWindow, WorkThatWasNotWrittenIsKept)
{
    importModel();
    const int before = revision();

    shell.pressNext("Save"); // and the file dialog is cancelled
    EXPECT_FALSE(window->close());

    // Save is chosen this time with a path whose folder does not exist. The write fails, so File >
    // New must not go on to replace the scene.
    shell.pressNext("Save");
    shell.chooseNext({path("missing/car.zsn")});
    window->newFile();
    EXPECT_THAT(shell.shown.join(" ").toStdString(), HasSubstr("could not be written"));

    shell.chooseNext({path("export.obj")});
    window->exportToOBJ();
    EXPECT_TRUE(QFile::exists(path("export.obj")));
    // The export has written the model, but not the scene: it must not count as a save, and the
    // question that follows, which gets no answer, holds up the quit.
    EXPECT_FALSE(window->maybeQuit(false));

    EXPECT_EQ(triangles(), 4u);
    // A save that failed must not use up a revision number either.
    EXPECT_EQ(revision(), before);
    EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
    shell.pressNext("Discard");
    EXPECT_TRUE(window->maybeQuit(true));
}

/// Clicks the buttons of a dialog that read `text`.
void clickButton(QDialog& dialog, const QString& text)
{
    // Compares the whole text. If no button matches, nothing is clicked and no failure is
    // reported, so a caller notices a wrong text only by what follows.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == text)
            button->click();
}

/// File > Import as the user goes through it: the file, "New Geometry" in the import dialog, the answer to the question
/// whether to save the scene that goes, if there is one, and what `whileImporting` sets up for the dialogs after it.
/// Ctrl+I on `file` with the import dialog's `mode`, answering the save question with `answer` when one is given.
void importAs(const QString& mode, ScriptedShell& shell, LumMainWindow& window, const QString& file,
              const QString& answer = {}, const std::function<void()>& whileImporting = {})
{
    // Answers are served in the order in which they were queued, so this order must be that of the
    // dialogs: the file dialog, the import dialog, the save question if one is expected, then
    // those that come while the import runs.
    shell.chooseNext({file});
    shell.onNextDialog([mode](QDialog& dialog) {
        clickButton(dialog, mode);
        dialog.accept();
        return dialog.result();
    });
    if (!answer.isEmpty())
        shell.pressNext(answer);
    if (whileImporting)
        whileImporting();
    // The first action with the shortcut is triggered and ends the function. The failure after the
    // loop is reached only when there is none, and then the queued answers have not been used.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence("Ctrl+I"))
            return action->trigger();
    ADD_FAILURE() << "no Ctrl+I";
}

void importAsNewGeometry(ScriptedShell& shell, LumMainWindow& window, const QString& file, const QString& answer = {},
                         const std::function<void()>& whileImporting = {})
{
    importAs("New Geometry", shell, window, file, answer, whileImporting);
}

TEST_F(MainWindow, AnImportThatBringsNoNewSceneLeavesTheOldOneAsItWasAndTheMaterialPageShowsTheSceneThereIs)
{
    acceptNextDialog();
    window->importFile(write("blue.obj", std::string("usemtl Blue\n") + tetrahedron));
    shell.chooseNext({path("drill.zsn")});
    ASSERT_TRUE(window->saveFile());
    // The page is built anew for each material, so it is looked for at every call. A material
    // counts as shown when one of the page's line edits holds its name.
    const auto materialPageShows = [&](const QString& name) {
        auto* page = window->findChild<LumMaterialEditPage*>();
        return page && std::ranges::any_of(page->findChildren<QLineEdit*>(),
                                           [&](const QLineEdit* field) { return field->text() == name; });
    };
    const zevMaterial* blue = zev_material_find(*app.api().scene(), "Blue", zevMaterial::InProject);
    ASSERT_TRUE(blue);
    emit app->realtimeContext->editMaterial(blue->id, -1);
    ASSERT_TRUE(materialPageShows("Blue"));
    const auto modified = [&] {
        app->sceneModel->applyCommands();
        return app.api().scene_modified(false, false);
    };

    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } unreadable[] = {
        {"damaged.step",
         "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1 = PRODUCT_DEFINITION_SHAPE('','',#99);\nENDSEC;\n"
         "END-ISO-10303-21;\n",
         "Not a readable STEP file"},
        {"cut.step", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1 = PRODUCT_DEFINITION_SHAPE('','',\n",
         "Not a readable STEP file: it ends inside the entity on line 5, before its data section is closed"},
        {"cut.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 9\nv 0 0", "vertex index out of range"},
        {"empty.obj", "", "OBJ-file is too small"},
    };
    for (const auto& [name, text, reason] : unreadable) {
        importAsNewGeometry(shell, *window, write(name, text));
        EXPECT_THAT(shell.shown.last().toStdString(), HasSubstr(reason));
        // After each failure the old scene must be complete: its triangles, its material, its
        // title, and no change to save, since it was saved before the import began.
        EXPECT_EQ(triangles(), 4u) << name << ": the scene is gone";
        EXPECT_TRUE(zev_material_find(*app.api().scene(), "Blue", zevMaterial::InProject)) << name;
        EXPECT_EQ(title(), "Lumetra 4.3  - drill.zsn  - 64 bit") << name;
        EXPECT_FALSE(modified()) << name << ": the saved scene has nothing to save";
    }
    EXPECT_THAT(settings.recentFiles, ElementsAre(path("drill.zsn")));

    // An unsaved change that the user chose to discard for the new model is still there when the model does not come.
    app.api().scene_modified(false, true);
    // "Discard" gives the user's consent to lose the change for the sake of the new model. As that
    // model cannot be read, the consent must not be acted on, and the change must still be offered
    // for saving afterwards.
    importAsNewGeometry(shell, *window, path("cut.obj"), "Discard");
    EXPECT_EQ(triangles(), 4u);
    EXPECT_TRUE(modified());
    shell.pressNext("Cancel");
    EXPECT_FALSE(window->maybeQuit(false)) << "the unsaved change was not offered to be saved";

    // An import that the user cancels brings nothing, and takes nothing away.
    const QString started = path("started");
    // A script under the name of the program that reads STEP files. It leaves a marker file and
    // then sleeps, so the import is certainly still running when it is cancelled; exec replaces
    // the shell, so there is one process to end and not two.
    const std::string reader = write("orvane_geometry", "#!/bin/sh\n: > started; exec /bin/sleep 1000\n").toStdString();
    std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
    app->importManager->programFolder = QString::fromStdString(app.folder.path());
    importAsNewGeometry(shell, *window, write("slow.step", "ISO-10303-21;\n"), "Discard", [&] {
        shell.onNextDialog([&](QDialog& progress) {
            // The cancel waits for the marker, so that it meets a reader that is running and not
            // one still to be started.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, 60'000)) << "the reader never ran";
            progress.reject();
            return progress.result();
        });
        // Rejecting the progress dialog brings a question of its own, which this answer confirms.
        shell.pressNext("Cancel import");
    });
    EXPECT_TRUE(app->importManager->wasCancelled());
    EXPECT_EQ(triangles(), 4u);
    EXPECT_EQ(title(), "Lumetra 4.3  - drill.zsn  - 64 bit");
    EXPECT_TRUE(modified());
    app->importManager->programFolder = LUMETRA_BIN_DIR;

    // A model that does come in replaces the scene, and the page no longer shows a material of the scene that went.
    emit app->realtimeContext->editMaterial(zev_material_find(*app.api().scene(), "Blue", zevMaterial::InProject)->id,
                                            -1);
    ASSERT_TRUE(materialPageShows("Blue"));
    // The counterpart to the failures above: this file can be read, so now the discard takes
    // effect, the title falls back to the untitled scene and the old material is gone from the
    // page.
    importAsNewGeometry(shell, *window, write("plain.obj", tetrahedron), "Discard");
    EXPECT_EQ(triangles(), 4u);
    EXPECT_EQ(title(), "Lumetra 4.3  - untitled.zsn  - 64 bit");
    EXPECT_FALSE(materialPageShows("Blue"));
}

TEST_F(MainWindow, AnImportThatFailsOrIsCancelledLeavesTheViewWhereTheUserMovedItAndItsBoxShowsOverTheScene)
{
    acceptNextDialog();
    window->importFile(write("blue.obj", std::string("usemtl Blue\n") + tetrahedron));
    LumSceneModel& model = *app->sceneModel;
    // A stored camera is made the active one, so that the view has something to be moved away
    // from: cameraModified speaks of the difference between the two.
    model.setActiveCamera(model.addCamera("Close-up"), true);
    shell.chooseNext({path("drill.zsn")});
    ASSERT_TRUE(window->saveFile());
    const QString cut = write("cut.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 9\nv 0 0");
    const QString slow = write("slow.step", "ISO-10303-21;\n");
    const QString started = path("started");
    const std::string reader = write("orvane_geometry", "#!/bin/sh\n: > started; exec /bin/sleep 1000\n").toStdString();
    std::filesystem::permissions(reader, std::filesystem::perms::owner_all);

    LumCameraContext& camera = *app->cameraContext;
    const struct {
        const char* mode;
        bool cancel;
    } cases[] = {{"Add to Scene", false}, {"Add to Scene", true}, {"New Geometry", false}, {"New Geometry", true}};
    for (const auto& [mode, cancel] : cases) {
        SCOPED_TRACE(testing::Message() << mode << (cancel ? ", cancelled" : ", failed"));
        // The user's orbit, away from the stored camera in use.
        camera.setPosition(camera.position() + zevVector(2, 1, 1));
        const LumCameraRecord moved = camera.record();
        // Without this the check at the end, that the view still counts as moved, would have
        // nothing to compare with.
        ASSERT_TRUE(camera.cameraModified);
        // Removed before each round, or the marker of an earlier reader would let the cancel come
        // before the new reader has started.
        QFile::remove(started);
        // The cancelled rounds take the sleeping script from the test's folder, the failing ones
        // the real reader beside the program.
        app->importManager->programFolder = cancel ? QString::fromStdString(app.folder.path()) : LUMETRA_BIN_DIR;

        struct Seen {
            unsigned triangles = 0;
            zevVector position;
            std::string title;
        };
        // Filled only while the error box is up. It holds copies of the values, because the scene
        // and the camera are looked at again after the box has gone.
        std::optional<Seen> behindTheBox;
        importAs(mode, shell, *window, cancel ? slow : cut, {}, [&] {
            shell.onNextDialog([&](QDialog& progress) {
                if (cancel) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, 60'000)) << "no reader ran";
                    progress.reject();
                }
                return progress.result();
            });
            // A cancelled import has no error box, so the answer to the question whether to cancel
            // is the last one queued.
            if (cancel)
                return shell.pressNext("Cancel import");
            shell.onNextDialog([&](QDialog&) {
                behindTheBox = Seen{triangles(), zevVector(camera.record().position), title()};
                return int(QMessageBox::Ok);
            });
        });
        if (!cancel) {
            ASSERT_TRUE(behindTheBox) << "no box";
            EXPECT_EQ(behindTheBox->triangles, 4u) << "the scene was not there behind the box";
            EXPECT_EQ(behindTheBox->title, "Lumetra 4.3  - drill.zsn  - 64 bit");
            // The scene must be back with its moved view already while the box is shown, not just
            // after it is closed: the user reads the message over the scene.
            EXPECT_LT(length(behindTheBox->position - zevVector(moved.position)), 1e-4) << "the view moved";
        }
        EXPECT_EQ(triangles(), 4u);
        EXPECT_EQ(model.activeCamera()->name, "Close-up");
        EXPECT_LT(length(zevVector(camera.record().position - moved.position)), 1e-4) << "the view moved";
        EXPECT_LT(length(zevVector(camera.record().direction - moved.direction)), 1e-4) << "the view turned";
        EXPECT_TRUE(camera.cameraModified) << "the view no longer counts as moved from the stored camera";
    }
}

TEST_F(MainWindow, AnImportThatIsNotToAdjustTheCameraLeavesTheViewWhereTheUserMovedIt)
{
    acceptNextDialog();
    const QString blue = write("blue.obj", std::string("usemtl Blue\n") + tetrahedron);
    window->importFile(blue);
    LumSceneModel& model = *app->sceneModel;
    model.setActiveCamera(model.addCamera("Close-up"), true);
    shell.chooseNext({path("drill.zsn")});
    ASSERT_TRUE(window->saveFile());
    const QString red = write("red.obj", std::string("usemtl Red\n") + tetrahedron);

    LumCameraContext& camera = *app->cameraContext;
    // The two files differ in purpose: "red" adds a second model, while "blue" is the file
    // imported at the beginning and so can update the model that is there. The last row lets the
    // camera be adjusted and shows that the check box has an effect at all.
    const struct {
        const char* mode;
        const QString& file;
        bool adjust;
    } cases[] = {{"Add to Scene", red, false}, {"Update Geometry", blue, false}, {"Add to Scene", red, true}};
    for (const auto& [mode, file, adjust] : cases) {
        SCOPED_TRACE(testing::Message() << mode << (adjust ? ", camera adjusted" : ", camera left alone"));
        // The user's orbit, away from the stored camera in use.
        camera.setPosition(camera.position() + zevVector(2, 1, 1));
        const LumCameraRecord moved = camera.record();
        ASSERT_TRUE(camera.cameraModified);
        const unsigned before = triangles();

        shell.chooseNext({file});
        // The mode is chosen before the check box is set, so that the box ends with the value
        // wanted whatever the choice of the mode did to it.
        shell.onNextDialog([&](QDialog& dialog) {
            clickButton(dialog, mode);
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                if (box->text() == "Adjust Camera to Look at Geometry")
                    box->setChecked(adjust);
            dialog.accept();
            return dialog.result();
        });
        for (QAction* action : window->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence("Ctrl+I"))
                action->trigger();
        // Adding brings 4 triangles more, updating replaces the 4 there are. An import that
        // silently did nothing would otherwise pass as one that left the view alone.
        EXPECT_EQ(triangles(), before + (std::string(mode) == "Add to Scene" ? 4u : 0u)) << "nothing was imported";
        EXPECT_EQ(model.activeCamera()->name, "Close-up");
        const double away = length(zevVector(camera.record().position - moved.position));
        if (adjust) {
            EXPECT_GT(away, 1e-3) << "the camera was not adjusted to the geometry";
            // With the camera adjusted the view is meant to change, so the checks for an unmoved
            // view do not apply.
            continue;
        }
        EXPECT_LT(away, 1e-4) << "the view moved";
        EXPECT_LT(length(zevVector(camera.record().direction - moved.direction)), 1e-4) << "the view turned";
        EXPECT_TRUE(camera.cameraModified) << "the view no longer counts as moved from the stored camera";
    }
}

TEST_F(MainWindow, TheListOfTheScenesMaterialsChoosesNoMaterialOnceTheSceneOfTheMaterialPageHasGone)
{
    acceptNextDialog();
    window->importFile(write("blue.obj", std::string("usemtl Blue\n") + tetrahedron));
    shell.chooseNext({path("drill.zsn")});
    ASSERT_TRUE(window->saveFile());
    LumProjectMaterialModel& model = *window->findChild<LumProjectWindow*>()->materialModel();
    // A list of the test's own on the model of the project window, so that it can be shown and
    // read without opening that window.
    LumProjectMaterialView materials(&model);
    materials.resize(300, 200);
    materials.show();
    // Looked up at each call, since the scene is replaced in the course of the test and the
    // material with it.
    const auto blue = [&] { return zev_material_find(*app.api().scene(), "Blue", zevMaterial::InProject)->id; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return materials.itemOf(blue()) != nullptr; }, 20'000));
    const auto chosen = [&] {
        std::vector<int> ids;
        for (const QListWidgetItem* item : materials.list()->selectedItems())
            ids.push_back(item->data(Qt::UserRole).toInt());
        return ids;
    };
    // Waits until the list has been filled anew with the scene's one material.
    const auto filledAgain = [&](const std::function<void()>& change) {
        // The spy exists before the change is made, so that an update which comes during the
        // change is not missed. The second condition makes sure that the material is in the list
        // again and that an empty list has not been taken for the result.
        QSignalSpy filled(&model, &LumProjectMaterialModel::materialUpdated);
        change();
        return QTest::qWaitFor([&] { return !filled.isEmpty() && materials.itemOf(blue()) != nullptr; }, 20'000);
    };

    // The scene comes back from its copy after a file that cannot be read: as after opening it, nothing is chosen.
    emit app->realtimeContext->editMaterial(blue(), -1);
    ASSERT_THAT(chosen(), ElementsAre(blue()));
    ASSERT_TRUE(filledAgain([&] { importAsNewGeometry(shell, *window, write("cut.obj", "v 0 0 0\nf 1 2 9\n")); }));
    EXPECT_EQ(triangles(), 4u);
    // The new scene may well give its material the id that the closed page showed. The selection
    // must go by what the page edits now, which is nothing.
    EXPECT_THAT(chosen(), ElementsAre()) << "the list chose a material of the page that had closed";

    // The same when the scene is opened again.
    emit app->realtimeContext->editMaterial(blue(), -1);
    ASSERT_THAT(chosen(), ElementsAre(blue()));
    ASSERT_TRUE(filledAgain([&] { window->openScene(path("drill.zsn")); }));
    EXPECT_THAT(chosen(), ElementsAre());

    // A material opened afterwards is chosen as before.
    emit app->realtimeContext->editMaterial(blue(), -1);
    EXPECT_THAT(chosen(), ElementsAre(blue()));
}

TEST_F(MainWindow, BackupsArePrunedByNumberAndARevertKeepsWhatItReplaces)
{
    settings.enableBackupVersions = true;
    settings.backupHistoryDepth = 3;
    // The brackets in the name would be read as a set of characters if the name were used as a
    // wildcard pattern. The second file has the same beginning but no number at its end, so it
    // must not be taken for a backup.
    const QString file = path("car[1].zsn"), other = write("car[1].zsn.old", "kept");
    const LumRevisions backups(file);
    importModel();
    app.api().set_settings({.item{.integer = 6}}, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::SceneRevision);
    app->setFilename(file);
    // With the revision at 6, the first save writes 7 and finds no file to keep. The following
    // five keep 7 to 11 and write 8 to 12, and a depth of 3 leaves 9, 10 and 11. The step from 9
    // to 10 shows that pruning goes by number and not by text.
    for (int count = 0; count < 6; ++count)
        ASSERT_TRUE(window->saveFile());
    EXPECT_THAT(backups.list().keys(), ElementsAre(9, 10, 11));

    // Added after the last save, so the scene in the window is ahead of the file when the revert
    // comes.
    app->sceneModel->addGroundPlane();
    const unsigned withGround = triangles();
    ASSERT_GT(withGround, 4u);
    shell.onNextDialog([](QDialog& dialog) {
        dialog.findChild<QListWidget*>()->setCurrentRow(0);
        dialog.accept();
        return dialog.result();
    });
    window->revisionManager();
    EXPECT_EQ(triangles(), 4u);
    // The scene that the revert replaced was kept as number 12, and the one brought back counts as
    // 13. The depth of 3 therefore drops 9.
    EXPECT_EQ(revision(), 13);
    EXPECT_THAT(backups.list().keys(), ElementsAre(10, 11, 12));

    // A revert to a file that does not exist fails before anything is moved: the scene, the
    // unrelated file and the list of backups stay as they were.
    EXPECT_FALSE(backups.revertTo(path("gone"), 13));
    EXPECT_TRUE(QFile::exists(file) && QFile::exists(other) && !backups.list().contains(13));
    // The backup can be opened like any scene. It has the triangles of the ground plane, which
    // proves that the unsaved state was kept and not only the last file.
    window->openScene(file + ".12");
    EXPECT_EQ(triangles(), withGround);
}

TEST_F(MainWindow, TheRevisionManagerSaysWhyThereAreNoBackupsAndHowTheyAreNumbered)
{
    settings.enableBackupVersions = false;
    const QString file = path("drill.zsn");
    const LumRevisions backups(file);
    importModel();
    app->setFilename(file);
    // Four saves with backups switched off leave no backup behind, but still count the revision
    // up, which the box has to explain.
    for (int count = 0; count < 4; ++count)
        ASSERT_TRUE(window->saveFile());
    ASSERT_TRUE(backups.list().isEmpty());

    QString text, reason;
    shell.onNextDialog([&](QDialog& dialog) {
        const auto& box = static_cast<QMessageBox&>(dialog);
        text = box.text();
        reason = box.informativeText();
        return int(QMessageBox::Ok);
    });
    window->revisionManager();
    EXPECT_EQ(text, "No revisions available.");
    EXPECT_THAT(reason.toStdString(), HasSubstr("\"Backup versions\""));
    EXPECT_THAT(reason.toStdString(), HasSubstr("every save counts up, also while backups are off"));

    // As the box says: the first backup carries the revision that the saves before it counted up to.
    settings.enableBackupVersions = true;
    // Read before the save, because the save keeps the file as it was under the number that it had
    // until then.
    const int counted = revision();
    ASSERT_TRUE(window->saveFile());
    EXPECT_THAT(backups.list().keys(), ElementsAre(counted));
    EXPECT_GT(counted, 1);
    // A value that no box would give. If it is still there afterwards, the manager opened its own
    // dialog and no message box came.
    reason = "unasked";
    shell.onNextDialog([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            reason = box->informativeText();
        return int(QDialog::Rejected);
    });
    window->revisionManager();
    EXPECT_EQ(reason, "unasked") << "with a backup the manager opens";
}

TEST(DockPlaces, PlacesAndHiddenStatesSurviveARestart)
{
    // QSettings needs an organisation name to find its storage, and these tests run without the
    // fixture that starts the application.
    QCoreApplication::setOrganizationName("Orvane");
    // One start of a program with two docks. The docks are children of the window, which deletes
    // them; ending the scope of a Run is the end of that start, and what the next one knows comes
    // from the stored settings.
    struct Run {
        Run()
        {
            places.add(project, "Project", Qt::RightDockWidgetArea);
            places.add(library, "Library", Qt::LeftDockWidgetArea);
            window.show();
            QCoreApplication::processEvents();
        }
        QMainWindow window;
        LumDockPlaces places{window, true};
        QDockWidget* project = new QDockWidget(&window);
        QDockWidget* library = new QDockWidget(&window);
    };
    {
        Run first;
        EXPECT_TRUE(first.project->isFloating() && first.project->isHidden());
        first.places.forceDocking();
        // Docking alone leaves the hidden docks hidden. The toggle shows the project, so the
        // second start has one visible and one hidden dock to tell apart.
        first.places.toggle(first.project);
        first.places.storeHiddenStates();
    }
    {
        Run second;
        EXPECT_EQ(second.window.dockWidgetArea(second.project), Qt::RightDockWidgetArea);
        EXPECT_TRUE(second.project->isVisible() && !second.project->isFloating());
        EXPECT_TRUE(second.library->isHidden() && !second.library->isFloating());
        second.places.toggle(second.project);
        EXPECT_TRUE(second.project->isHidden());
        // Stored as well: the third start must come up with its docks floating although the second
        // one had them docked.
        second.places.enableDocking(false);
    }
    EXPECT_TRUE(Run().project->isFloating());
}

TEST(DockPlaces, AFloatingDockLeftOpenComesBackWithTheWindowAndIsStoredOpenUntilThen)
{
    QCoreApplication::setOrganizationName("Orvane");
    QSettings settings;
    // State 0 is no dock area at all, which means a window of its own. The project was left open
    // and the timeline closed; the library gets no entries and shows what a first start does.
    settings.setValue("ProjectDockState", 0);
    settings.setValue("ProjectDockHidden", false);
    settings.setValue("TimelineDockState", 0);
    settings.setValue("TimelineDockHidden", true);
    // The library has never been placed: a first start.
    settings.remove("LibraryDockState");
    settings.remove("LibraryDockHidden");
    {
        QMainWindow window;
        LumDockPlaces places{window, true};
        QDockWidget* project = new QDockWidget(&window);
        QDockWidget* timeline = new QDockWidget(&window);
        QDockWidget* library = new QDockWidget(&window);
        places.add(project, "Project", Qt::RightDockWidgetArea);
        places.add(timeline, "Timeline", Qt::BottomDockWidgetArea);
        places.add(library, "Library", Qt::LeftDockWidgetArea);
        // A window of its own, the project waits for the main window; a close before then keeps it open.
        EXPECT_TRUE(project->isHidden());
        places.storeHiddenStates();
        // The dock is hidden at this moment, but only because it is still waiting. Storing its
        // present state as it is would lose a window that the user had left open, if the program
        // were closed this early.
        EXPECT_FALSE(QSettings().value("ProjectDockHidden").toBool());
        EXPECT_TRUE(QSettings().value("TimelineDockHidden").toBool());

        window.show();
        // Called after the main window is shown, as floating docks come up with it. Of the three,
        // the one stored as open must appear.
        places.showFloating();
        QCoreApplication::processEvents();
        EXPECT_TRUE(project->isVisible() && project->isFloating());
        EXPECT_TRUE(timeline->isHidden() && timeline->isFloating());
        EXPECT_TRUE(library->isHidden() && library->isFloating());
        // Hidden by the user this time and no longer waiting, so now the closed state has to be
        // stored.
        project->hide();
        places.storeHiddenStates();
        EXPECT_TRUE(QSettings().value("ProjectDockHidden").toBool());
    }
    // The keys are shared with the other tests of this process, which expect docks that were never
    // placed.
    for (const char* key : {"ProjectDockState", "ProjectDockHidden", "TimelineDockState", "TimelineDockHidden",
                            "LibraryDockState", "LibraryDockHidden"})
        settings.remove(key);
}

TEST_F(MainWindow, BadFilesAreRefusedAndABrokenOneGivesABlankSceneInTheSameWindow)
{
    // Three ways for a file not to be a scene: bytes without a header, a header with another
    // version number than the scenes of these tests carry, and the text of a model under the name
    // of a scene.
    const std::pair<const char*, const char*> cases[] = {
        {"0123456789", "Cannot read data from"},
        {"//---orvane:vor:7--\n\n", "Unsupported version."},
        {tetrahedron, "is not a valid ZSN file."},
    };
    for (const auto& [text, message] : cases) {
        window->openScene(write("bad.zsn", text));
        // Takes the list and leaves an empty one behind, so that each round sees its own message
        // first. value(0) gives an empty text where no box came, which then fails the comparison
        // instead of reading past the end.
        EXPECT_THAT(std::exchange(shell.shown, {}).value(0).toStdString(), HasSubstr(message));
        EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
    }

    // The box of a scene opened in the window speaks of that scene, not of a start.
    acceptNextDialog();
    window->importFile(write("part.obj", tetrahedron));
    ASSERT_EQ(triangles(), 4u);
    // The imported model is unsaved, so opening another file first asks about it; this answers
    // that question, and the handler below gets the box about the broken file.
    shell.pressNext("Discard");
    QString boxTitle;
    shell.onNextDialog([&](QDialog& box) {
        boxTitle = box.windowTitle();
        return 0;
    });
    // The header is in order this time and the text after it is not, so the file is recognised as
    // a scene and fails while being read. The former scene has already gone by then, which is why
    // a blank one takes its place.
    window->openScene(write("broken.zsn", "//---orvane:vor:2--\ncamera } } {"));
    EXPECT_EQ(boxTitle.toStdString(), "Lumetra");
    EXPECT_THAT(shell.shown.join('|').toStdString(), HasSubstr("broken.zsn is broken and contains invalid data"));
    EXPECT_FALSE(shell.exitStatus) << "the program ended";
    EXPECT_THAT(shell.startedCommands, ElementsAre()) << "the program started anew";
    EXPECT_TRUE(app.render.hasScene());
    EXPECT_EQ(triangles(), 0u);
    EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
    EXPECT_EQ(app->fileName, "untitled.zsn");
}

TEST_F(MainWindow, ASceneOpenedWithoutSomeOfItsPicturesNamesThemInABoxOnceItShows)
{
    // One picture is gone from everywhere; another is gone from where the scene names it, but one of its name lies
    // beside the scene.
    const auto textured = [](const std::string& picture) {
        // The exclamation mark lets a texture follow where a plain colour would be given; the
        // result is put in the place of such a colour.
        return "! \"texture_rgb\" { \"texture\" \"" + picture + "\" }";
    };
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QDir().mkpath(path("watch"));
    ASSERT_TRUE(image.save(path("watch/lens.png")));
    const std::string gone = app.folder / "moved away/pad.png";
    const std::string elsewhere = app.folder / "Models/lens.png";
    const QString file =
        write("watch/watch.zsn", SceneText{.contents = SceneText::square("pad", 11, -2, textured(gone)) +
                                                       SceneText::square("sole", 12, 2, textured(gone)) +
                                                       SceneText::square("lens", 13, 0, textured(elsewhere))}
                                     .text());
    // Noted while the box is up: the scene must be visible with its triangles by then, as the user
    // reads the names over it.
    bool sceneShown = false;
    QString boxTitle;
    shell.onNextDialog([&](QDialog& box) {
        sceneShown = window->isVisible() && app.render.hasScene() && triangles() > 0;
        boxTitle = box.windowTitle();
        return 0;
    });
    window->show();
    window->openScene(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.shown.isEmpty(); }, 10'000)) << "nothing told the user";
    // Two squares use the picture that is gone, but it is named once. The second line names both
    // paths, the one in the scene and the one used in its place.
    EXPECT_THAT(shell.shown, ElementsAre(QString("Some pictures of watch.zsn are not where the scene names them:\n\n"
                                                 "Could not find texture %1\n"
                                                 "Could not find texture %2: %3 of the same name is used in its place.")
                                             .arg(QString::fromStdString(gone), QString::fromStdString(elsewhere),
                                                  path("watch/lens.png"))));
    EXPECT_EQ(boxTitle.toStdString(), "Lumetra");
    EXPECT_TRUE(sceneShown) << "the box came before the scene showed";

    // Each picture is named as what the user placed it as: a label of the Labels tab, a bump map or a texture of
    // the Textures tab.
    const auto withSurface = [](std::string square, const std::string& surface) {
        // Replaces the surface that SceneText::square writes for the colour 1 1 1. Callers have to
        // pass exactly that colour: with another the text is not found, and replace throws
        // std::out_of_range.
        const std::string plain = "surface \"zev_diffuse\" { \"diffuse\" 1 1 1 }";
        return square.replace(square.find(plain), plain.size(), surface);
    };
    const std::string logo = app.folder / "gone/logo.png", bumps = app.folder / "gone/bumps.png";
    const std::string labelled = R"(surface "zev_composite" { "shaders" [ "zev_advanced" { "diffuse" )" +
                                 textured(logo) + R"( }, "zev_diffuse" { "diffuse" )" + textured(gone) + " } ] }";
    const std::string bumped = R"(surface "zev_bumpmap" { "bumpmap" "texture_bumpmap_normal" { "texture" ")" + bumps +
                               R"(" }, "shader" "zev_diffuse" {} })";
    shell.shown.clear();
    window->openScene(write("watch/labelled.zsn",
                            SceneText{.contents = withSurface(SceneText::square("case", 11, -2, "1 1 1"), labelled) +
                                                  withSurface(SceneText::square("strap", 12, 2, "1 1 1"), bumped)}
                                .text()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.shown.isEmpty(); }, 10'000)) << "nothing told the user";
    std::vector<std::string> lines;
    // The first two lines are the heading and the empty line after it; what remains is one line
    // for each picture. Their order is not part of the promise, so they are compared without it.
    for (const QString& line : shell.shown.value(0).split('\n').mid(2))
        lines.push_back(line.toStdString());
    EXPECT_THAT(lines, testing::UnorderedElementsAre("Could not find the label picture " + logo,
                                                     "Could not find texture " + gone,
                                                     "Could not find the bump map " + bumps));

    // A scene whose pictures are all there opens without a word.
    shell.shown.clear();
    window->openScene(write("watch/plain.zsn", SceneText{}.text()));
    // No box is expected, so there is nothing to wait for. A short time is left in which one could
    // still come.
    QTest::qWait(200);
    EXPECT_THAT(shell.shown, ElementsAre());
}

TEST_F(MainWindow, ADamagedOrCutSceneIsReportedWithItsReasonAndNeverSaved)
{
    SceneText scene;
    const std::string whole = scene.text();
    std::string damaged = whole;
    const std::string corner = "1.0 -1.0 0.0 ]";
    // One coordinate is replaced by 3e30, a number that can be read but is too large for a
    // position. The file is therefore whole as text, and the reason has to name the object that is
    // left out.
    damaged.replace(damaged.find(corner), corner.size(), "1.0 -1.0 3e30 ]");
    const std::string header = whole.substr(0, whole.find('\n') + 1);
    // Values after binary blocks whose bytes hold line ends, cut within the last one: the box names the line of the
    // file where it begins.
    const auto block = [](int32_t count, int stored) {
        // Builds a block of binary numbers: a mark of three bytes, the letter f, the count as four
        // bytes, then the values. With fewer values stored than counted, the block is cut. One
        // value in five consists of four line ends, which a reader must not lose count over.
        std::string bytes = std::string("\x01\x02\x03") + 'f' + std::string(reinterpret_cast<const char*>(&count), 4);
        for (int i = 0; i < stored; ++i)
            bytes += i % 5 == 0 ? std::string("\n\n\n\n") : std::string("\0\0\x80\x3f", 4);
        return bytes;
    };
    const std::string blocks =
        header + "load m {\n a [ " + block(300, 300) + " ] ,\n b [ " + block(300, 300) + " ] ,\n c [ ";
    const std::string cutLine = std::to_string(1 + std::ranges::count(blocks, '\n'));
    const std::pair<std::string, std::string> cases[] = {
        {damaged, "line 14: Object \"left\" is left out: a coordinate is too large"},
        {header + "icon bX" + std::string(4001, 'a'), "at line 2: unexpected end of file"},
        {blocks + block(300, 100), "at line " + cutLine + ": unexpected end of file"},
    };
    // The first case opens over a scene whose material the Material page shows, chosen in its list.
    acceptNextDialog();
    window->importFile(write("blue.obj", std::string("usemtl Blue\n") + tetrahedron));
    shell.chooseNext({path("blue.zsn")});
    ASSERT_TRUE(window->saveFile());
    shell.shown.clear();
    window->findChild<LumProjectWindow*>()->open(LumProjectWindow::Material);
    // Collects the rows of those material lists that are in view, since a list that is hidden
    // shows the user nothing.
    const auto shownMaterials = [&] {
        QStringList names;
        for (const LumProjectMaterialView* view : window->findChildren<LumProjectMaterialView*>())
            if (view->isVisible())
                for (int row = 0; row < view->list()->count(); ++row)
                    names << view->list()->item(row)->text();
        return names;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMaterials().contains("Blue"); }, 20'000));
    emit app->realtimeContext->editMaterial(zev_material_find(*app.api().scene(), "Blue", zevMaterial::InProject)->id,
                                            -1);

    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        shell.shown.clear();
        shell.startedCommands.clear();
        const QString file = write("damaged.zsn", text);

        // Nothing behind the box goes on as if the scene were still loading, or shows what the old scene held.
        QString progressBehindTheBox = "no box";
        QStringList materialsBehindTheBox = {"no box"};
        int rowsBehindTheBox = -1;
        // Looks around at the moment the box is up. The sentinels set before it are overwritten
        // here, so a box that never came fails the checks as well.
        shell.onNextDialog([&](QDialog& box) {
            progressBehindTheBox.clear();
            for (const QWidget* shown : QApplication::topLevelWidgets())
                if (const auto* progress = qobject_cast<const LumLoadingProgressDialog*>(shown);
                    progress && progress != &box && progress->isVisible())
                    for (const QLabel* label : progress->findChildren<QLabel*>())
                        progressBehindTheBox += label->text() + " ";
            materialsBehindTheBox = shownMaterials();
            rowsBehindTheBox = window->findChild<LumScenePage*>()->tree()->topLevelItemCount();
            return 0;
        });
        window->openScene(file);
        EXPECT_EQ(progressBehindTheBox.toStdString(), "") << "the progress of the load stands behind the box";
        EXPECT_THAT(materialsBehindTheBox, ElementsAre()) << "the old scene's materials stand behind the box";
        EXPECT_EQ(rowsBehindTheBox, 0) << "the old scene's rows stand behind the box";
        const std::string told = shell.shown.join('|').toStdString();
        EXPECT_THAT(told, HasSubstr("damaged.zsn is broken and contains invalid data"));
        EXPECT_THAT(told, HasSubstr(reason));
        // The message is made of several parts, and the file name must not come in with more than
        // one of them.
        EXPECT_EQ(QString::fromStdString(told).count("damaged.zsn"), 1) << "the box names the file more than once";
        // As for any broken scene, the window goes on with a blank one; the file stays as it was.
        EXPECT_FALSE(shell.exitStatus);
        EXPECT_THAT(shell.startedCommands, ElementsAre());
        EXPECT_TRUE(app.render.hasScene());
        EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
        EXPECT_FALSE(settings.recentFiles.contains(file)) << "the damaged scene is a recent file";
        // The scene that was open before had been saved and belongs to the recent files; the
        // failed open must neither remove it nor add the damaged file.
        EXPECT_TRUE(settings.recentFiles.contains(path("blue.zsn"))) << "the scene before it is no recent file";
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Compares the bytes with those written at the start of the round: neither reading the
        // file nor going on with a blank scene may have written to it.
        EXPECT_EQ(kept.readAll().toStdString(), text);
    }
}

TEST_F(MainWindow, ASaveAfterASceneThatCouldNotBeReadIsASaveOfTheBlankSceneAndLeavesTheFileAsItWas)
{
    // The box of a cut scene comes over the blank scene that it announces, under its own name and in the start-up
    // studio: a save (Ctrl+S) made behind it asks where to write the blank scene, and the cut file keeps its bytes.
    const std::string whole = SceneText().text();
    // The header followed by one long word that never ends, so the reader meets the end of the
    // file in the middle of it.
    const std::string cut = whole.substr(0, whole.find('\n') + 1) + "icon bX" + std::string(4001, 'a');
    const QString file = write("cut.zsn", cut);
    std::optional<bool> saved;
    QString titleBehindTheBox;
    bool studioBehindTheBox = false;
    shell.onNextDialog([&](QDialog&) {
        titleBehindTheBox = QString::fromStdString(title());
        studioBehindTheBox = app.render.hasScene() && app->fileName == "untitled.zsn";
        // A save made inside the box, as a user could trigger it with the keyboard. No path is
        // queued, so the file dialog it opens is cancelled and the save reports false.
        saved = window->saveFile();
        return 0;
    });
    window->openScene(file);
    ASSERT_THAT(shell.shown.join('|').toStdString(), HasSubstr("cut.zsn is broken"));
    EXPECT_THAT(titleBehindTheBox.toStdString(), HasSubstr("untitled.zsn"));
    EXPECT_TRUE(studioBehindTheBox) << "the box came over the empty scene of the cut file";
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(*saved) << "nothing was chosen to write to";
    // That a file dialog came at all shows that the scene had no name of its own. Had it kept the
    // name of the cut file, the save would have written over that file without asking.
    EXPECT_EQ(shell.fileDialogs.size(), 1) << "the save did not ask where to write the blank scene";
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), cut);
}

TEST_F(MainWindow, ACutSceneOpenedFromTheMenuLeavesTheLogWindowOpenWhereItWas)
{
    // The log window, opened from its menu, is moved over the view; File > Open of a cut scene then leaves it open in
    // its place, with the reasons, over the blank scene in the same window.
    window->show();
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == "Log...")
            action->trigger();
    auto* log = window->findChild<LumLogWindow*>();
    ASSERT_NE(log, nullptr);
    log->setGeometry(900, 200, 320, 500);
    // Where the window manager has put it: it may still fit a window too large for the screen's room.
    ASSERT_TRUE(waitUntilSettled(*log));
    // Read only after the window has settled, so that the comparison at the end is with the place
    // the window really got and not with the one asked for.
    const QRect place = log->geometry();

    SceneText scene;
    const std::string whole = scene.text();
    const QString file = write("cut.zsn", whole.substr(0, whole.find('\n') + 1) + "icon bX" + std::string(4001, 'a'));
    // The file is chosen in the dialog of File > Open, which takes the path that a user takes and
    // not the direct call that other tests make.
    shell.chooseNext({file});
    window->openFile();
    EXPECT_THAT(shell.shown.join('|').toStdString(), HasSubstr("cut.zsn is broken"));
    EXPECT_FALSE(shell.exitStatus);
    EXPECT_THAT(shell.startedCommands, ElementsAre());
    EXPECT_TRUE(app.render.hasScene());
    EXPECT_TRUE(window->isVisible());
    // The window from before the open is still held by pointer; it must be the same one, open and
    // in its place, and not merely another log window.
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->geometry(), place);
}

TEST_F(MainWindow, AScenePutAsideAndGivenBackOrAFileThatCannotBeReadKeepsTheAnimationWindowAndRenderOptionsShown)
{
    // The Animation window floating and Render options on its Queue page, both moved by the user: a failed and a
    // cancelled import as a new scene, a cut scene opened and File > New cancelled each leave them shown where they
    // were, on the same page, with the Animation button pressed, also behind the box that the failure brings.
    acceptNextDialog();
    window->importFile(write("blue.obj", std::string("usemtl Blue\n") + tetrahedron));
    shell.chooseNext({path("drill.zsn")});
    ASSERT_TRUE(window->saveFile());
    window->show();
    auto* timeline = window->findChild<LumTimelineWindow*>();
    timeline->setFloating(true);
    timeline->open();
    timeline->move(window->geometry().topLeft() + QPoint(30, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(timeline));
    window->render();
    auto* options = window->findChild<LumRenderDialog*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    // Another page than the one it opens with, so that a dialog which was simply made anew would
    // be noticed by its page.
    options->showPageRow(2);
    options->move(window->geometry().topLeft() + QPoint(400, 60));
    QTest::qWait(200);
    const QPoint timelinePlace = timeline->pos();
    // Render options comes back as a new window: until the window manager has framed it, its frame is taken to be its
    // inside, so it is the inside that must lie where it lay.
    const QPoint optionsPlace = options->geometry().topLeft();
    QToolButton* animationButton = toolButton("Animation");
    ASSERT_TRUE(animationButton && animationButton->isChecked());

    struct Shown {
        bool timeline = false;
        bool pressed = false;
        bool options = false;
    };
    const auto shown = [&] {
        // Looked up at each call, because the dialog is replaced by a new one when the scene comes
        // back. The Animation window keeps its object, so its pointer may be kept.
        const auto* dialog = window->findChild<LumRenderDialog*>();
        return Shown{timeline->isVisible(), animationButton->isChecked(), dialog && dialog->isVisible()};
    };
    const auto expectAsTheUserHadThem = [&] {
        EXPECT_TRUE(timeline->isVisible()) << "the Animation window went";
        EXPECT_TRUE(animationButton->isChecked()) << "the Animation button no longer shows it";
        EXPECT_EQ(timeline->pos(), timelinePlace);
        auto* dialog = window->findChild<LumRenderDialog*>();
        ASSERT_TRUE(dialog && dialog->isVisible()) << "Render options went";
        EXPECT_EQ(dialog->geometry().topLeft(), optionsPlace);
        EXPECT_EQ(dialog->pageRow(), 2) << "Render options came back on another page";
    };

    std::optional<Shown> behindTheBox;
    const QWidget* boxOver = nullptr;
    const auto noteTheBox = [&] {
        // Notes which windows are shown while the box is up and which window the box belongs to.
        // Queued anew for each case, as an answer is used up by one dialog.
        shell.onNextDialog([&](QDialog& box) {
            boxOver = box.parentWidget();
            behindTheBox = shown();
            return int(QMessageBox::Ok);
        });
    };
    {
        SCOPED_TRACE("a failed import as a new scene");
        importAsNewGeometry(shell, *window, write("cut.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n"), {}, [&] {
            // The import first shows its progress, which takes this answer; the error box that
            // follows then meets the handler that takes notes.
            shell.onNextDialog([](QDialog& progress) { return progress.result(); });
            noteTheBox();
        });
        ASSERT_TRUE(behindTheBox) << "no box";
        EXPECT_TRUE(behindTheBox->timeline && behindTheBox->pressed && behindTheBox->options)
            << "behind the box: Animation " << behindTheBox->timeline << ", pressed " << behindTheBox->pressed
            << ", Render options " << behindTheBox->options;
        EXPECT_EQ(triangles(), 4u);
        expectAsTheUserHadThem();
    }
    {
        SCOPED_TRACE("a cancelled import as a new scene");
        const QString started = path("started");
        const std::string reader =
            write("orvane_geometry", "#!/bin/sh\n: > started; exec /bin/sleep 1000\n").toStdString();
        std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
        app->importManager->programFolder = QString::fromStdString(app.folder.path());
        importAsNewGeometry(shell, *window, write("slow.step", "ISO-10303-21;\n"), {}, [&] {
            shell.onNextDialog([&](QDialog& progress) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, 60'000)) << "no reader ran";
                progress.reject();
                return progress.result();
            });
            shell.pressNext("Cancel import");
        });
        // Put back at once, so that the cases after this one no longer find the sleeping script as
        // their reader.
        app->importManager->programFolder = LUMETRA_BIN_DIR;
        EXPECT_TRUE(app->importManager->wasCancelled());
        EXPECT_EQ(triangles(), 4u);
        expectAsTheUserHadThem();
    }
    {
        SCOPED_TRACE("File > New cancelled");
        // Called with true as its second argument it marks the scene as changed. Without a change
        // File > New would not ask, and there would be nothing to cancel.
        app.api().scene_modified(false, true);
        shell.pressNext("Cancel");
        window->newFile();
        EXPECT_EQ(triangles(), 4u);
        expectAsTheUserHadThem();
    }
    {
        SCOPED_TRACE("a cut scene opened");
        const std::string whole = SceneText().text();
        const QString cut =
            write("cut.zsn", whole.substr(0, whole.find('\n') + 1) + "icon bX" + std::string(4001, 'a'));
        shell.pressNext("Discard");
        // Emptied, or the notes from the first case would stand for a box that did not come in
        // this one.
        behindTheBox.reset();
        noteTheBox();
        window->openScene(cut);
        EXPECT_THAT(shell.shown.join('|').toStdString(), HasSubstr("cut.zsn is broken"));
        ASSERT_TRUE(behindTheBox) << "no box";
        EXPECT_EQ(boxOver, &*window) << "the box does not show over the window that opened the scene";
        EXPECT_TRUE(behindTheBox->timeline && behindTheBox->pressed && behindTheBox->options);
        expectAsTheUserHadThem();
    }
}

TEST_F(MainWindow, ASceneOpensAtTheTimeThatItWasSavedAt)
{
    // A scene with a 4 s turntable: the time is moved to 1.5 s on the Animation window's ruler, the scene saved with
    // Ctrl+S; File > New and the scene opened again with Ctrl+O bring back its time, in the window and in the scene.
    SceneText scene;
    scene.contents = "group \"model\" { animation \"turntable\" \"spin\" { \"duration\" 4 } " +
                     SceneText::square("a", 11, 0, "1 0 0") + "}";
    const QString file = write("turn.zsn", scene.text());
    LumTimelineContext& timeline = *app->timelineContext;
    // Presses Ctrl with the key in the view, with the answer to the file dialog queued before if
    // there is one, and then waits for the renderer to have its scene again. A save passes the
    // wait at once.
    const auto byKeys = [&](Qt::Key key, const QStringList& chosen = {}) {
        if (!chosen.isEmpty())
            shell.chooseNext(chosen);
        inTheView(key, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.render.isLoading() && app.render.hasScene(); }, 30'000));
    };
    window->show();
    byKeys(Qt::Key_O, {file});
    ASSERT_EQ(app->fileName, file);
    QTest::mouseClick(toolButton("Animation"), Qt::LeftButton);
    auto* animation = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(animation));
    QHeaderView* ruler = animation->tree->header();
    // The ruler's first section lies over the names, so its width comes first. Then follow the
    // margin of 10 pixels and 1.5 s divided by the seconds per pixel.
    const int x = ruler->sectionSize(0) + int((1.5f - timeline.scrollTime) / timeline.secondsPerPixel + 10);
    QTest::mouseClick(ruler->viewport(), Qt::LeftButton, {}, {x, ruler->height() / 2});
    ASSERT_NEAR(timeline.currentTime, 1.5f, 0.05f) << "the click on the ruler moved no time";
    // A pixel stands for a small span of time, so the click does not hit 1.5 exactly. What is
    // compared after the reopening is the time that was really set.
    const float saved = timeline.currentTime;
    byKeys(Qt::Key_S);

    byKeys(Qt::Key_N);
    // The new scene must begin at 0, or the time found after opening the file could simply be the
    // one left over.
    ASSERT_FLOAT_EQ(timeline.currentTime, 0);
    byKeys(Qt::Key_O, {file});
    // The time is kept in two places, one that the Animation window draws and one that the scene
    // is posed by. Both have to come from the file.
    EXPECT_FLOAT_EQ(timeline.currentTime, saved) << "the Animation window's time";
    EXPECT_FLOAT_EQ(app->sceneModel->animationTime(), saved) << "the time that the scene is shown at";
}

TEST_F(MainWindow, ABlankSceneAfterABrokenOneOrFileNewHasItsOwnTimelineAndASceneGivenBackKeepsIts)
{
    // A scene with a 4 s turntable, 25 frames a second and its time at 2.5 s, opened with Ctrl+O; the Animation window
    // open, the work area's start dragged to 1 s on the ruler, the timeline zoomed in and scrolled to its end. Then a
    // cut scene opened with Ctrl+O, or File > New: the blank scene's timeline is a fresh start's. A failed import as a
    // new scene gives the scene back with the timeline as it was.
    window->show();
    auto* animation = window->findChild<LumTimelineWindow*>();
    LumTimelineContext& timeline = *app->timelineContext;
    auto* ruler = static_cast<LumTimelineTreeHeaderView*>(animation->tree->header());
    // What can be seen of the timeline, taken as values. The default comparison is exact, which is
    // right here, because a timeline given back must have the same numbers and not nearly the
    // same.
    struct Timeline {
        float workAreaStart, workAreaEnd, currentTime, scrollTime;
        double fps;
        int scrolled;
        bool operator==(const Timeline&) const = default;
    };
    const auto now = [&] {
        return Timeline{timeline.workAreaStart, timeline.effectiveWorkAreaEnd(),
                        timeline.currentTime,   timeline.scrollTime,
                        timeline.fps,           animation->timeSlider->value()};
    };
    const auto print = [](const Timeline& t) {
        return QString("work area %1 to %2, time %3, scrolled %4 s (%5 px), %6 fps")
            .arg(t.workAreaStart)
            .arg(t.workAreaEnd)
            .arg(t.currentTime)
            .arg(t.scrollTime)
            .arg(t.scrolled)
            .arg(t.fps)
            .toStdString();
    };
    // Taken before any scene is opened: the measure for what a blank scene must show.
    const Timeline fresh = now();
    // Where the ruler draws a time, in its bar section.
    const auto timeX = [&](float seconds) {
        return int((seconds - timeline.scrollTime) / timeline.secondsPerPixel + 10);
    };
    // The columns of the ruler's bar section that show the work area's blue marks.
    const auto markedColumns = [&] {
        animation->tree->viewport()->update();
        QCoreApplication::processEvents();
        const QImage picture = ruler->grab().toImage();
        const int left = ruler->sectionViewportPosition(1);
        std::set<int> columns;
        // Goes through the pixels of the bar section and keeps the columns with the colour of the
        // marks, counted from the left edge of that section. The picture is grabbed after the
        // events, so that it shows the state after the last change.
        for (int x = left; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y) == QColor(59, 117, 186))
                    columns.insert(x - left);
        return columns;
    };
    const auto byKeys = [&](Qt::Key key, const QStringList& chosen = {}) {
        if (!chosen.isEmpty())
            shell.chooseNext(chosen);
        inTheView(key, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.render.isLoading() && app.render.hasScene(); }, 30'000));
    };

    SceneText scene;
    scene.settings = "\"fps\" 25, \"animation_set_time\" 2.5,";
    scene.contents = "group \"model\" { animation \"turntable\" \"spin\" { \"duration\" 4 } " +
                     SceneText::square("a", 11, 0, "1 0 0") + "}";
    const QString espresso = write("espresso.zsn", scene.text());
    const std::string whole = scene.text();
    const QString cut = write("cut.zsn", whole.substr(0, whole.find('\n') + 1) + "icon bX" + std::string(4001, 'a'));

    const auto editTheTimeline = [&] {
        byKeys(Qt::Key_O, {espresso});
        ASSERT_EQ(app->fileName, espresso);
        if (!animation->isVisible())
            QTest::mouseClick(toolButton("Animation"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(animation));
        ASSERT_EQ(timeline.animationTimelines.size(), 1);
        ASSERT_FLOAT_EQ(timeline.effectiveWorkAreaEnd(), 4);
        ASSERT_DOUBLE_EQ(timeline.fps, 25);
        ASSERT_FLOAT_EQ(timeline.currentTime, 2.5f);
        const int bars = ruler->sectionSize(0);
        // The start mark is taken hold of three pixels left of the place of 0 s. With a scroll
        // time of 0 that place is column 10 of the bar section, so the press is at column 7.
        const QPoint start(bars + timeX(0) - 3, ruler->height() - 8);
        QTest::mousePress(ruler->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(ruler->viewport(), {bars + timeX(1), start.y()});
        QTest::mouseRelease(ruler->viewport(), Qt::LeftButton, {}, {bars + timeX(1), start.y()});
        ASSERT_FLOAT_EQ(timeline.workAreaStart, 1) << "the start mark was not dragged";
        // Zoomed in first: the longer timeline then has something to scroll, and the slider's
        // maximum is read after the zoom has set it.
        animation->zoomSlider->setValue(100);
        animation->timeSlider->setValue(animation->timeSlider->maximum());
        ASSERT_GT(timeline.scrollTime, 0) << "the timeline was not scrolled";
    };

    enum Way { CutScene, NewFile, FailedImport };
    for (const Way way : {CutScene, NewFile, FailedImport}) {
        SCOPED_TRACE(way == CutScene ? "a cut scene opened" : way == NewFile ? "File > New" : "a failed import");
        editTheTimeline();
        const Timeline left = now();
        // The edits may or may not count as a change to save. The answer is queued only if the
        // question will come, since an unused one would be taken by the next dialog.
        if (app.render.api->scene_modified(false, false))
            shell.pressNext("Discard");
        if (way == CutScene) {
            byKeys(Qt::Key_O, {cut});
            EXPECT_THAT(shell.shown.join('|').toStdString(), HasSubstr("cut.zsn is broken"));
        } else if (way == NewFile) {
            byKeys(Qt::Key_N);
            QTest::mouseClick(toolButton("Animation"), Qt::LeftButton);
        } else {
            // The scene that the import was to replace comes back, and its timeline as the user left it.
            importAsNewGeometry(shell, *window, write("cut.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n"), {},
                                [&] { shell.onNextDialog([](QDialog& progress) { return progress.result(); }); });
            ASSERT_EQ(app->fileName, espresso);
            EXPECT_EQ(timeline.animationTimelines.size(), 1);
            // A failed import gives the scene back, so its timeline is compared with the one the
            // user left, while the two other ways are compared with a fresh start.
            EXPECT_EQ(now(), left) << print(now()) << " in place of " << print(left);
            // The zoom is not part of what is compared and stays as the last round left it, so it
            // is set back for the next one.
            animation->zoomSlider->setValue(70);
            continue;
        }
        ASSERT_EQ(app->fileName, "untitled.zsn");
        ASSERT_TRUE(animation->isVisible());
        EXPECT_TRUE(timeline.animationTimelines.isEmpty());
        EXPECT_EQ(now(), fresh) << print(now()) << " in place of " << print(fresh);
        const std::set<int> marked = markedColumns();
        ASSERT_FALSE(marked.empty()) << "the ruler shows no work area";
        // The marks are a few pixels wide, so they may reach up to 6 columns past the place of 0
        // s. A mark left at the 4 s of the former scene would lie far beyond.
        EXPECT_LE(*marked.rbegin(), timeX(0) + 6) << "a mark stands away from the blank scene's 0 s";
        animation->zoomSlider->setValue(70);
    }
}

TEST_F(MainWindow, ACutSceneOnTheCommandLineIsReportedInABoxThatTheSplashDoesNotHide)
{
    SceneText scene;
    const std::string whole = scene.text();
    const QString file = write("cut.zsn", whole.substr(0, whole.find('\n') + 1) + "icon bX" + std::string(4001, 'a'));
    // Stays empty if no box comes. Inside the box it is set to false first and turns true only if
    // a visible splash window is found.
    std::optional<bool> splashShown;
    QString boxTitle;
    shell.onNextDialog([&](QDialog& box) {
        boxTitle = box.windowTitle();
        splashShown = false;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::SplashScreen && window->isVisible())
                splashShown = true;
        return box.result();
    });
    // The steps of restart(), but without its wait for a picture and without switching the splash
    // off: the box comes up during the start, and it is the splash that it must not lie under.
    window.reset();
    app.render.shutdownRenderApi();
    app.render.resetFirstFrame();
    window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.fileName = file, .startupScene = false});
    // The start goes on with the blank scene that the box announces, in this process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible() && app.render.hasScene(); }, 30'000));
    EXPECT_FALSE(shell.exitStatus);
    EXPECT_THAT(shell.startedCommands, ElementsAre());
    EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
    EXPECT_THAT(shell.shown.join('|').toStdString(), HasSubstr("cut.zsn is broken and contains invalid data"));
    // The same failure has another title here than when a scene is opened from the menu: at the
    // start the box speaks of the start.
    EXPECT_EQ(boxTitle.toStdString(), "Lumetra Startup Error");
    EXPECT_FALSE(settings.recentFiles.contains(file)) << "the cut scene is a recent file";
    ASSERT_TRUE(splashShown.has_value()) << "no box was shown";
    EXPECT_FALSE(*splashShown) << "the box lay under the splash, which stays above every window";
}

TEST_F(MainWindow, AFileOnTheCommandLineOpensAsFromTheMenu)
{
    // Empties the list of shown dialogs before the start, so that what is checked afterwards
    // belongs to this file.
    const auto startWith = [&](const QString& file) {
        shell.shown.clear();
        restart(LumStartupOptions{.fileName = file, .showSplash = false, .startupScene = false});
    };
    acceptNextDialog();
    startWith(write("part.obj", tetrahedron));
    EXPECT_TRUE(QTest::qWaitFor([&] { return triangles() == 4; }, 30'000));
    // A model on the command line goes through the import dialog as from the menu, and no message
    // may speak of the scene format, which the file never claimed to be.
    EXPECT_THAT(shell.shown, testing::Contains("Lumetra Import"));
    EXPECT_THAT(shell.shown.join(" | ").toStdString(), testing::Not(HasSubstr("ZSN")));
    EXPECT_THAT(title(), HasSubstr("untitled.zsn"));

    QFile::copy(LUMETRA_BIN_DIR "/content/Environments/startup.hdr", path("studio.hdr"));
    startWith(path("studio.hdr"));
    // An environment image is taken over some time after the start, so its name is waited for. It
    // is compared by its end, as the program may give the path in another form.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return app.api().environment_image().find("studio.hdr") != std::string::npos; }, 30'000))
        << app.api().environment_image();
    EXPECT_THAT(shell.shown, ElementsAre());

    // The content is the same under both names. The ending neither saves the file from being
    // refused nor changes the message.
    for (const char* name : {"notes.txt", "notes.zsn"}) {
        startWith(write(name, "A file that nothing here opens."));
        EXPECT_THAT(shell.shown, ElementsAre("This is not a valid ZSN file.")) << name;
    }

    // A name that leads nowhere (mistyped, or relative to another folder) is said, and an empty scene opens.
    for (const char* name : {"moved away.zsn", "moved away.obj"}) {
        startWith(path(name));
        // The name is given in full and is the only message. It must be the same for a scene and
        // for a model, although the two are otherwise opened in different ways.
        EXPECT_EQ(shell.shown.join(" | ").toStdString(), ("Cannot open " + path(name)).toStdString());
        EXPECT_THAT(title(), HasSubstr("untitled.zsn"));
    }
}

TEST_F(MainWindow, ASceneOnTheCommandLineIsSavedAsInItsOwnFolder)
{
    // Another folder that the dialogs were left in.
    settings.lastOpenFolder = QFileInfo(write("elsewhere/notes.txt", "")).absolutePath();
    const QString scene = write("work/kettle.zsn", SceneText().text());
    restart(LumStartupOptions{.fileName = scene, .showSplash = false, .startupScene = false});
    ASSERT_THAT(title(), HasSubstr("kettle.zsn"));
    press({"Ctrl+Alt+S"});
    ASSERT_EQ(shell.fileDialogs.last(), "Save ZSN file as");
    // The dialog opens in the folder of the scene given at the start. The other folder, stored as
    // the last one used, must not win over it.
    EXPECT_EQ(shell.fileDialogFolders.last().toStdString(), QFileInfo(scene).absolutePath().toStdString());
    EXPECT_EQ(shell.fileDialogNames.last(), "kettle.zsn");
}

TEST_F(MainWindow, TheSaveDialogOfANewSceneOffersTheNameThatTheTitleShows)
{
    const QString folder = QFileInfo(write("scenes/notes.txt", "")).absolutePath();
    settings.lastOpenFolder = folder;
    restart(LumStartupOptions{.showSplash = false});
    ASSERT_THAT(title(), HasSubstr("untitled.zsn"));
    // For a scene without a file both keys have to ask. No path is queued, so both dialogs are
    // cancelled, and neither the title nor the stored folder may change.
    for (const char* key : {"Ctrl+S", "Ctrl+Alt+S"}) {
        shell.fileDialogs.clear();
        press({key});
        ASSERT_EQ(shell.fileDialogs, QStringList{"Save ZSN file as"}) << key;
        EXPECT_EQ(shell.fileDialogFolders.last().toStdString(), folder.toStdString()) << key;
        EXPECT_EQ(shell.fileDialogNames.last(), "untitled.zsn") << key;
    }
    EXPECT_THAT(title(), HasSubstr("untitled.zsn")) << "a dialog answered with Cancel saves nothing";
    EXPECT_EQ(settings.lastOpenFolder.toStdString(), folder.toStdString());
}

TEST_F(MainWindow, ExportToOBJOffersTheScenesNameWhereModelsWereLastImported)
{
    const QString models = QFileInfo(write("models/notes.txt", "")).absolutePath();
    settings.lastImportFolder = models;
    const QString scene = write("work/kettle.zsn", SceneText().text());
    // Finds the entry by its text, which holds the mark of its access key. The list of dialogs is
    // emptied first, so that exactly this one is in it afterwards.
    const auto exportToOBJ = [&] {
        shell.fileDialogs.clear();
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == "&Export to OBJ...")
                action->trigger();
        EXPECT_EQ(shell.fileDialogs, QStringList{"Export to OBJ File"});
    };

    restart(LumStartupOptions{.showSplash = false});
    exportToOBJ();
    EXPECT_EQ(shell.fileDialogFolders.last().toStdString(), models.toStdString());
    // Without a file of its own the scene still has the name that the title shows, and the export
    // offers that name with the ending of the model format.
    EXPECT_EQ(shell.fileDialogNames.last(), "untitled.obj");

    restart(LumStartupOptions{.fileName = scene, .showSplash = false, .startupScene = false});
    ASSERT_THAT(title(), HasSubstr("kettle.zsn"));
    exportToOBJ();
    EXPECT_EQ(shell.fileDialogNames.last(), "kettle.obj");
    EXPECT_EQ(settings.lastImportFolder.toStdString(), models.toStdString()) << "cancelled";

    const QString out = QFileInfo(write("out/notes.txt", "")).absolutePath();
    shell.chooseNext({out + "/kettle.obj"});
    exportToOBJ();
    // The materials are written beside the model under the same name. The folder is remembered
    // only now: the cancelled exports before left the stored one alone.
    EXPECT_TRUE(QFile::exists(out + "/kettle.mtl"));
    EXPECT_EQ(settings.lastImportFolder.toStdString(), out.toStdString());
}

TEST_F(MainWindow, TheWindowsOwnPlacementOfASceneNamedAtTheStartLeavesNothingToUndo)
{
    // The window shows the scene, and the window manager then gives it its room, here as a tool bar hidden would;
    // the user's first key finds nothing to undo. A window that the user resized before keeps that step.
    const QString scene = write("work/kettle.zsn", SceneText().text());
    for (const bool resizedByTheUser : {false, true}) {
        SCOPED_TRACE(resizedByTheUser ? "resized by the user" : "placed by the window manager");
        restart(LumStartupOptions{.fileName = scene, .showSplash = false, .startupScene = false});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
        ASSERT_EQ(app->undo->topName().toStdString(), "");
        const auto* central = window->findChild<LumCentralWidget*>();
        // The room before the change. The step under test can only come once the layout has given
        // the view another size, so this size is what the wait compares with.
        const QSize room = central->size();
        if (resizedByTheUser)
            window->resize(window->size() - QSize(40, 30));
        else
            window->findChild<QToolBar*>()->hide();
        // The room that the layout gives may leave the view as large as it was, which then makes no step at all.
        ASSERT_TRUE(QTest::qWaitFor([&] { return central->size() != room; }, 5'000));
        if (resizedByTheUser) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return app->undo->topName() == "Resolution change"; }, 5'000));
        }
        // Shift alone has no command. It is the first sign of the user, after which the program
        // can no longer take changes for part of the start.
        QTest::keyClick(&*window, Qt::Key_Shift);
        EXPECT_EQ(app->undo->topName().toStdString(), resizedByTheUser ? "Resolution change" : "");
        EXPECT_EQ(!app->sceneModel->isUnchanged(), resizedByTheUser);
    }
}

TEST_F(MainWindow, OnlyTheFirstStartOfTheRendererTellsAllWithoutV)
{
    app->optionV = true;
    restart(LumStartupOptions{.showSplash = false});
    EXPECT_EQ(app.render.initParams.verbosity, 2);
    // The first start of the renderer uses 2. File > New starts the renderer again, and from then
    // on the verbosity is 0.
    window->newFile();
    EXPECT_EQ(app.render.initParams.verbosity, 0);
}

TEST_F(MainWindow, EveryShiftMShowsTheNextModelSetAlsoTheFirstAfterTheSceneIsOpenedAgain)
{
    // A watch, the model, in the set "Watch" and a stand in the set "Stand", as their Properties' Model Set button
    // gives them; the scene is saved after the sets were switched, and opened again.
    SceneText text;
    // The text closes the model's group, which SceneText has opened around it, and opens a second
    // one. The brace of that second group comes from SceneText again.
    text.contents = R"(attribute "model set" "Watch" )" + SceneText::square("dial", 11, -2, "0 0 1") +
                    R"(} group "stand" { id 20 attribute "model set" "Stand" )" +
                    SceneText::square("base", 21, 2, "0.6 0.4 0.2");
    const std::string scene = text.text();
    const auto open = [&] {
        window->openScene(path("sets.zsn"));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return app->fileName == path("sets.zsn") && !app.render.isLoading(); }, 30'000));
    };
    // Reads the children of the root that are not hidden, in the order of the tree. At the
    // beginning both sets are shown, which gives "model stand".
    const auto shown = [&] {
        QStringList names;
        for (const auto& child : app->sceneModel->root()->children)
            if (!child->hidden)
                names += child->name;
        return names.join(" ").toStdString();
    };
    write("sets.zsn", scene);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(shown(), "model stand");
    // The first press goes from both sets to one, and the next ones change between the two. Three
    // presses end with "stand", which the save then keeps.
    for (const char* next : {"stand", "model", "stand"}) {
        inTheView(Qt::Key_M, Qt::ShiftModifier);
        EXPECT_EQ(shown(), next);
    }
    ASSERT_TRUE(window->saveFile(false));
    // Done twice, because the second opening starts from a file that was saved after a switch of
    // the sets in an opened scene, and not from the first state.
    for (int opened = 0; opened < 2; ++opened) {
        SCOPED_TRACE(opened == 0 ? "opened again" : "opened once more");
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_EQ(shown(), "stand") << "the scene did not keep the set it showed";
        inTheView(Qt::Key_M, Qt::ShiftModifier);
        EXPECT_EQ(shown(), "model") << "the first press after opening did not go on to the next set";
        inTheView(Qt::Key_M, Qt::ShiftModifier);
        EXPECT_EQ(shown(), "stand");
        ASSERT_TRUE(window->saveFile(false));
    }
}

TEST_F(MainWindow, ShiftPPausesAtTheFirstPressAndEveryOpenedOrNewSceneStartsRefining)
{
    // Two values that must agree: what the program takes the view to be, and what the renderer
    // does. The test fails also when only one of them changes.
    const auto state = [this] { return std::pair(app.render.paused, app.api().is_paused()); };
    ASSERT_EQ(state(), std::pair(false, false)) << "the view does not refine at the start";
    press({"Shift+P"});
    ASSERT_EQ(state(), std::pair(true, true)) << "the first press did not pause the view";

    // The view left paused, as a background render leaves it: the next scene has a renderer of its own, which
    // refines, and the window says so.
    const std::function<void()> opens[] = {[this] { window->openScene(path("startup.zsn")); },
                                           [this] { window->newFile(); }};
    for (const auto& open : opens) {
        open();
        awaitPicture();
        EXPECT_EQ(state(), std::pair(false, false)) << "the new scene's view is not refining, or not said to be";
        press({"Shift+P"});
        // If the program still thought the view was paused, this first press would let it go on
        // instead of pausing it.
        EXPECT_EQ(state(), std::pair(true, true)) << "the first press after opening did not pause the view";
    }
    press({"Shift+P"});
    EXPECT_EQ(state(), std::pair(false, false));
}

TEST_F(MainWindow, ScreenshotsHaveTheSizeOfTheViewWhichUndoRestores)
{
    // The name has two dots, and the screenshot takes the part before the first: "studio", then
    // the running number.
    app->setFilename(path("studio.night.zsn"));
    const QDir folder(settings.renderingsFolder);
    window->setResolution(400, 300);
    // The picture has to have the new size before the key is pressed, or the screenshot would be
    // one of the former size.
    awaitPicture({400, 300});
    press({"P"});
    EXPECT_EQ(QImage(folder.filePath("studio.1.jpg")).size(), QSize(400, 300));

    press(QKeySequence::Undo);
    awaitPicture({320, 180});
    press({"P"});
    EXPECT_EQ(QImage(folder.filePath("studio.2.jpg")).size(), QSize(320, 180));

    settings.renderingsFolder = path("missing");
    press({"P"});
    EXPECT_THAT(shell.shown.value(0).toStdString(), HasSubstr("could not be written"));
    // The number stays at 2 after a write that failed, so the next screenshot that succeeds leaves
    // no gap.
    EXPECT_EQ(settings.screenshotNumber, 2);

    // Another window or a batch run has written under the next number meanwhile: it is left, and the screenshot
    // takes the number after it.
    settings.renderingsFolder = folder.path();
    QFile other(folder.filePath("studio.3.jpg"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
    other.close();
    press({"P"});
    EXPECT_EQ(QFileInfo(folder.filePath("studio.3.jpg")).size(), 5) << "the other file was written over";
    EXPECT_EQ(QImage(folder.filePath("studio.4.jpg")).size(), QSize(320, 180));
    // 3 was taken by the other file, so the screenshot went to 4, and the counter follows the
    // number really used.
    EXPECT_EQ(settings.screenshotNumber, 4);

    // The available width is 1000 plus what the window's frame and borders take, so the view
    // itself may be 1000 wide. The ratio is height by width: 1000 * 0.5625 = 562.5, rounded to
    // 563.
    app->availableWidth = 1000 + window->frameSize().width() - window->width();
    app->availableHeight = 1000;
    app->aspectRatio = 0.5625;
    EXPECT_EQ(window->adjust_resolution({1920, 1080}), QSize(1000, 563));
}

TEST_F(MainWindow, ASceneOpenedInAMaximizedWindowIsUnchangedUntilTheUserChangesIt)
{
    // A scene saved from a window smaller than the screen: a maximized window keeps its size, and the view then
    // fills it, which is the window's doing and not a change of the user's.
    QFile startup(path("startup.zsn"));
    ASSERT_TRUE(startup.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(startup.readAll());
    // A resolution smaller than the window that it will be opened in. The check on the next line
    // makes sure that the line was found, since a replacement without a match changes nothing and
    // says nothing.
    text.replace(QRegularExpression("\n  resolution \\d+ \\d+\n"), "\n  resolution 160 90\n");
    ASSERT_TRUE(text.contains("\n  resolution 160 90\n"));
    const QString scene = write("small.zsn", text.toStdString());

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5'000));
    for (int opening = 0; opening < 2; ++opening) {
        // Answers the save question only if the scene has a change; an answer queued without a
        // question would go to a later dialog.
        if (app.api().scene_modified(false, false))
            shell.onNextDialog([](QDialog&) { return int(QMessageBox::Discard); });
        window->openScene(scene);
        awaitPicture();
        // The window manager may answer late, and its resize must not become a change either, so
        // some time is left before the checks.
        QTest::qWait(300);
        EXPECT_TRUE(window->isMaximized()) << opening;
        EXPECT_FALSE(app.api().scene_modified(false, false)) << opening;
        EXPECT_EQ(app->undo->size(), 0u) << app->undo->topName().toStdString() << " after opening " << opening;
    }

    window->showNormal();
    // The counterpart: the same kind of resize, but made by the user, has to count. Without it the
    // test would pass also if no resize were ever a change.
    window->resize(window->size() - QSize(40, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.api().scene_modified(false, false); }, 5'000))
        << "a resize by the user is a change";
}

TEST_F(MainWindow, TheWindowModesLeaveASceneUnchangedAndGiveTheWindowBackAsItWas)
{
    // Hiding the toolbar and presentation mode give the view more room for a while; the scene is only looked at.
    QFile startup(path("startup.zsn"));
    ASSERT_TRUE(startup.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(startup.readAll());
    text.replace(QRegularExpression("\n  resolution \\d+ \\d+\n"), "\n  resolution 400 250\n");
    const QString scene = write("small.zsn", text.toStdString());
    if (app.api().scene_modified(false, false))
        shell.pressNext("Discard");
    window->openScene(scene);
    awaitPicture();
    // Waits a little before it looks, so that a late resize from the window manager is included,
    // and applies what the scene model holds back.
    const auto unchanged = [&](const char* after) {
        QTest::qWait(300);
        app->sceneModel->applyCommands();
        EXPECT_FALSE(app.api().scene_modified(false, false)) << "after " << after;
    };
    unchanged("opening");

    const auto* toolBar = window->findChild<QToolBar*>();
    press({"T"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolBar->isHidden(); }, 5'000));
    unchanged("hiding the toolbar");
    press({"T"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolBar->isVisible(); }, 5'000));
    unchanged("showing the toolbar again");

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5'000));
    unchanged("maximizing");
    // Each pair is the key that enters a mode and the one that leaves it: presentation mode ends
    // with Escape, full screen with the key that began it.
    for (const auto& [enter, leave] : {std::pair{"Shift+F", "Escape"}, std::pair{"F", "F"}}) {
        press({enter});
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen(); }, 5'000)) << enter;
        unchanged(enter);
        // Escape is sent to the window as a key, while the other keys have an action that press()
        // finds and triggers.
        if (leave == std::string_view("Escape"))
            QTest::keyClick(&*window, Qt::Key_Escape);
        else
            press({leave});
        // The window was maximized before and must be so again. Leaving full screen for the normal
        // size would be a window other than the user had.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized() && !window->isFullScreen(); }, 5'000))
            << "the window is maximized again after " << enter << " and " << leave;
        unchanged(leave);
    }

    window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 5'000));
    window->resize(window->size() - QSize(40, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.api().scene_modified(false, false); }, 5'000))
        << "a resize by the user is a change";
}

TEST_F(MainWindow, PresentationModeGivesTheToolbarBackAndEndsWithEscapeAfterAMenu)
{
    auto* toolBar = window->findChild<QToolBar*>();
    QMenu* viewMenu = nullptr;
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        if (menu->title() == "&View")
            viewMenu = menu;
    ASSERT_TRUE(toolBar->isVisible() && viewMenu);
    // The signal brings the entries up to date as if the menu were being opened. The check mark is
    // read after it and is compared with whether the tool bar can really be seen.
    const auto checked = [&] {
        emit viewMenu->aboutToShow();
        for (const QAction* action : viewMenu->actions())
            if (action->text() == "Show Toolbar")
                return action->isChecked();
        ADD_FAILURE() << "no Show Toolbar";
        return false;
    };

    // Keys pressed in presentation mode, then the key that leaves it, and whether the toolbar is there afterwards.
    const struct {
        // The keys run one after the other through press(). T pressed twice inside presentation
        // mode shows the tool bar and hides it again, which must not be confused with the user's
        // own choice from before.
        std::vector<const char*> keys;
        bool toolbar;
    } cases[] = {
        {{"Shift+F", "Shift+F"}, true},
        {{"Shift+F", "T", "T", "Shift+F"}, true},
        {{"Shift+F", "T", "T", "F", "F"}, true},
        {{"Shift+F", "T", "Shift+F"}, false}, // the toolbar shown in presentation mode goes with it
    };
    for (const auto& [keys, toolbar] : cases) {
        std::string walk;
        for (const char* key : keys) {
            press({key});
            walk += std::string(key) + " ";
            // After entering or leaving, the check mark and the tool bar must agree. The other
            // keys of a walk are judged by the state at its end.
            if (key == std::string_view("Shift+F")) {
                EXPECT_EQ(checked(), toolBar->isVisible()) << walk;
            }
        }
        EXPECT_FALSE(window->isFullScreen()) << walk;
        EXPECT_EQ(toolBar->isVisible(), toolbar) << walk;
        EXPECT_EQ(checked(), toolbar) << walk;
        EXPECT_EQ(app->configuration->showToolbar, toolbar) << walk;
        // One walk ends without the tool bar. It is shown again, so that the next one starts from
        // the same state.
        if (!toolbar)
            press({"T"});
    }

    // A menu opened and closed with Escape leaves the keys with the menu bar.
    press({"Shift+F"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen(); }, 5'000));
    ASSERT_TRUE(showActive(*window));
    QMenuBar* bar = window->menuBar();
    // The menu is opened with a real click, because only this moves the keyboard to the menu bar
    // as it happens to a user.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(viewMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewMenu->isVisible(); }, 5'000));
    QTest::keyClick(viewMenu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewMenu->isVisible(); }, 5'000));
    // The key goes to the widget that has the focus after the menu has closed, and to the window
    // where there is none. One press must be enough, whichever it is.
    QWidget* keys = QApplication::focusWidget();
    QTest::keyClick(keys ? keys : &*window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isFullScreen(); }, 5'000))
        << "one Escape leaves presentation mode, the keys being with "
        << (keys ? keys->metaObject()->className() : "none");
    EXPECT_TRUE(toolBar->isVisible());
}

TEST_F(MainWindow, AViewAsLargeAsTheScreenMovesTheWindowBackOntoIt)
{
    const QRect room = window->screen()->availableGeometry();
    app->availableWidth = room.width();
    app->availableHeight = room.height();
    // Height by width of the screen's free area. With this ratio a view of twice the screen's size
    // is brought down to one that fills it, and there is no room left for the window's frame where
    // it stands.
    app->aspectRatio = double(room.height()) / room.width();
    // Moved so that its top left corner is at the middle of the screen. A large view would then
    // reach far beyond the right and lower edges unless the window is moved back.
    window->move(room.center());
    window->setResolution(2 * room.width(), 2 * room.height(), true);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height() << " on " << room.width() << " x " << room.height();
}

TEST_F(MainWindow, ABackplateGivesTheViewItsShapeButKeepsTheWindowOnTheScreen)
{
    // A square picture behind a wide view as large as the screen: at the view's width, its shape alone would make
    // the window taller than the screen. This is the call that a picture dropped on the background makes.
    const QRect room = window->screen()->availableGeometry();
    app->availableWidth = room.width();
    app->availableHeight = room.height();
    app->aspectRatio = 9.0 / 16;
    window->setResolution(room.width(), room.height(), true);
    awaitPicture();
    // The view must be wide to begin with, or the square picture would not have to change its
    // shape.
    ASSERT_GT(app.render.realtimeWidth, app.render.realtimeHeight);

    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    ASSERT_TRUE(square.save(path("square.png")));
    ASSERT_TRUE(app.render.setBackplate(path("square.png")));
    awaitPicture();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height() << " on " << room.width() << " x " << room.height();
    // The view takes the picture's ratio of 1 within 2 percent, which leaves room for rounding to
    // whole pixels, and the window still fits the screen, so the width has had to give way.
    EXPECT_NEAR(double(app.render.realtimeWidth) / app.render.realtimeHeight, 1.0, 0.02)
        << app.render.realtimeWidth << " x " << app.render.realtimeHeight;
}

TEST_F(MainWindow, ABackplateChosenOnTheEnvironmentPageIsOneStepWhoseUndoBringsTheFormerBackgroundBack)
{
    // Taller than the view, whose shape it then takes.
    QImage tall(48, 96, QImage::Format_RGB32);
    tall.fill(Qt::darkCyan);
    ASSERT_TRUE(tall.save(path("tall.png")));
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Environment);
    auto* page = project->findChild<LumEnvironmentPage*>();
    ASSERT_TRUE(page && QTest::qWaitFor([&] { return page->isVisible(); }, 5000));
    LumUndo& undo = *app->undo;
    const auto background = [&] {
        // Two flags tell the three backgrounds apart: the environment visible, the backplate
        // visible, or neither, which is the plain colour.
        zevRT_settings settings{};
        app.api().get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE | ZEVRT_SETTINGS_BACKPLATE_VISIBLE);
        return std::pair(settings.environment_visible, settings.backplate_visible);
    };
    const auto viewSize = [&] { return QSize(app.render.realtimeWidth, app.render.realtimeHeight); };

    // Asked for the mode that it shows, after another edit, the page has nothing to change.
    page->environmentButton()->click();
    page->groundShadowsBox()->click();
    const size_t edited = undo.size();
    page->environmentButton()->click();
    EXPECT_EQ(undo.size(), edited);

    // The former background is once the environment and once the colour. In the last row another
    // edit lies between, so the choice of the backplate cannot simply join the step before it.
    const struct {
        QRadioButton* former;
        bool editBetween;
    } cases[] = {{page->environmentButton(), false}, {page->colorButton(), false}, {page->colorButton(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.former->text().toStdString() + (c.editBetween ? ", another edit between" : ""));
        c.former->click();
        if (c.editBetween)
            page->groundShadowsBox()->click();
        const std::pair before = background();
        const QSize view = viewSize();
        // Counted just before the choice. After one undo the count must be the same again,
        // whatever number of settings the choice has changed.
        const size_t steps = undo.size();

        shell.chooseNext({path("tall.png")});
        page->backplateButton()->click();
        EXPECT_EQ(background(), std::pair(false, true));
        // The picture is twice as high as it is wide, so the view must have got another shape.
        // This belongs to the same step and has to go back with it.
        EXPECT_NE(viewSize(), view);
        EXPECT_EQ(shownUndo().first, "Undo - Settings change");

        // One step takes all of the choice back.
        undo.undo();
        EXPECT_EQ(undo.size(), steps);
        EXPECT_EQ(background(), before);
        EXPECT_TRUE(c.former->isChecked());
        EXPECT_EQ(viewSize(), view);

        // So does one for the backplate shown again by its hot key.
        press(QKeySequence("B"));
        EXPECT_EQ(background(), std::pair(false, true));
        undo.undo();
        EXPECT_EQ(undo.size(), steps);
        EXPECT_EQ(background(), before);
        // The picture is taken away again, so that the next round has to choose one through the
        // file dialog, for which it queues an answer.
        page->clearBackplateButton()->click();
    }

    // A backplate chosen with the main window's Ctrl+B, and the view's new shape, are one step too.
    const std::pair before = background();
    const QSize view = viewSize();
    const size_t steps = undo.size();
    shell.chooseNext({path("tall.png")});
    press(QKeySequence("Ctrl+B"));
    EXPECT_TRUE(background().second);
    EXPECT_NE(viewSize(), view);
    undo.undo();
    EXPECT_EQ(undo.size(), steps);
    EXPECT_EQ(background(), before);
    EXPECT_EQ(viewSize(), view);
}

TEST_F(MainWindow, ABackgroundModeKeyIsOneStepWhoseUndoGivesTheBackgroundBack)
{
    // A scene that shows its backplate, opened while the environment page has never been shown.
    const std::string scene = zev_format(R"(//---orvane:vor:6---
        version 4
        load "zevrtopt.so" { "no_wait" on }
        camera "Camera 1" {
            position 0 0 5 direction 0 0 -1 up 0 1 0 fov 40
            reflection map "zev_envmap" { "file" "", "backplate" "%s", "backplate_visible" on, "background_mode" 0 }
        }
        group "model" { id 10 %s }
        )",
                                         LUMETRA_BIN_DIR "/content/Backplates/Table Top.png",
                                         SceneText::square("plate", 11, 0, "0.2 0.4 0.8").c_str());
    LumUndo& undo = *app->undo;
    const auto background = [&] {
        zevRT_settings settings{};
        app.api().get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE | ZEVRT_SETTINGS_BACKPLATE_VISIBLE);
        return std::pair(settings.environment_visible, settings.backplate_visible);
    };
    for (const char* key : {"E", "C"}) {
        SCOPED_TRACE(key);
        // Opened anew for each key, so that both start from the shown backplate and from an
        // unchanged history. Only the file text is shared.
        window->openScene(write("backplate.zsn", scene));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.render.isLoading(); }, 30'000));
        ASSERT_EQ(background(), std::pair(false, true));
        const size_t steps = undo.size();

        press(QKeySequence(key));
        // E shows the environment, C the plain colour, for which both flags are off. The backplate
        // is gone in both cases.
        EXPECT_EQ(background(), std::pair(std::string(key) == "E", false));
        undo.undo();
        EXPECT_EQ(background(), std::pair(false, true));
        EXPECT_EQ(undo.size(), steps);
    }
}

TEST_F(MainWindow, EveryPageShowsTheOpenedScenesValuesAndNothingOfTheSceneBefore)
{
    // A scene whose pages show values away from the defaults: an environment image, a backplate shown, another
    // brightness and gamma, a second camera.
    const std::string full = zev_format(R"(//---orvane:vor:6---
        version 4
        load "zevrtopt.so" { "no_wait" on, "keep_aspect_ratio" off, "effects" on, "bloom_intensity" 0.8 }
        image { resolution 96 48 gain 1.4 gamma 1.8 }
        camera "Side View" { position -8 0 0 direction 1 0 0 up 0 1 0 fov 30 }
        camera "Camera 1" {
            position 0 0 5 direction 0 0 -1 up 0 1 0 fov 40
            reflection map "zev_envmap" { "file" "%s", "brightness" 2.5, "radius" 40,
                "backplate" "%s", "backplate_visible" on, "ground_shadows" off }
        }
        group "model" { id 10 %s }
        )",
                                        LUMETRA_BIN_DIR "/content/Environments/Studio Soft.hdr",
                                        LUMETRA_BIN_DIR "/content/Backplates/Table Top.png",
                                        SceneText::square("plate", 11, 0, "0.2 0.4 0.8").c_str());
    // One written by hand that leaves out every key it can: no environment image, and the backplate mode without an
    // image.
    const std::string bare = R"(//---orvane:vor:6---
        version 4
        load "zevrtopt.so" { "no_wait" on }
        camera "Camera 1" {
            position 0 0 5 direction 0 0 -1 up 0 1 0 fov 90
            reflection map "zev_envmap" { "file" "", "backplate_visible" on }
        }
        group "model" { id 10 )" +
                             SceneText::square("square", 11, 0, "0.5 0.5 0.5") + " }\n";
    const QString fullFile = write("full.zsn", full);
    const QString bareFile = write("bare.zsn", bare);

    auto* project = window->findChild<LumProjectWindow*>();
    auto* environment = project->findChild<LumEnvironmentPage*>();
    auto* settingsPage = project->findChild<LumSettingsPage*>();
    auto* cameras = project->cameraPage();
    // Finds a slider row of a page by the text of its label and gives what its field shows. A
    // label that is missing comes back as a text of its own, which then fails the comparison and
    // names the label.
    const auto field = [](QWidget* page, const char* label) {
        for (auto* row : page->findChildren<LumDoubleSliderEdit*>())
            if (row->findChild<QLabel*>()->text() == label)
                return row->findChild<QLineEdit*>()->text().toStdString();
        return std::string("no field ") + label;
    };
    const auto shown = [](const QWidget* widget) { return widget->isVisibleTo(widget->window()); };
    // The icon counts as a picture when the pixel in its middle is not transparent, as an empty
    // icon has no opaque pixel there.
    const auto picture = [](const QIcon& icon, QSize size) {
        const QImage image = icon.pixmap(size).toImage();
        return qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0;
    };
    using Page = LumProjectWindow::PageType;
    // The values that the pages show, each with its page, a name for messages and a function that
    // reads it as text. Reading everything as text lets one loop compare file names, numbers,
    // check boxes and lists alike.
    const struct {
        Page page;
        const char* field;
        std::function<std::string()> shows;
    } rows[] = {
        {Page::Environment, "environment image",
         [&] { return environment->environmentFileEdit()->text().toStdString(); }},
        {Page::Environment, "environment image's tip",
         [&] { return environment->environmentFileEdit()->toolTip().toStdString(); }},
        {Page::Environment, "environment picture",
         [&] {
             const QToolButton* edit = environment->editButton();
             return picture(edit->icon(), edit->iconSize()) ? "a picture" : "none";
         }},
        {Page::Environment, "brightness", [&] { return field(environment, "Brightness"); }},
        {Page::Environment, "size", [&] { return field(environment, "Size"); }},
        {Page::Environment, "ground shadows",
         [&] { return environment->groundShadowsBox()->isChecked() ? "on" : "off"; }},
        {Page::Environment, "backplate image", [&] { return environment->backplateFileEdit()->text().toStdString(); }},
        {Page::Environment, "backplate image's tip",
         [&] { return environment->backplateFileEdit()->toolTip().toStdString(); }},
        {Page::Environment, "backplate picture",
         [&] {
             const QLabel* thumbnail = environment->backplateThumbnail();
             return shown(thumbnail) && !thumbnail->pixmap().isNull() ? "a picture" : "none";
         }},
        {Page::Environment, "backplate picture's tip",
         [&] { return environment->backplateThumbnail()->toolTip().toStdString(); }},
        {Page::Settings, "resolution",
         [&] {
             return settingsPage->widthEdit()->text().toStdString() + " x " +
                    settingsPage->heightEdit()->text().toStdString();
         }},
        {Page::Settings, "brightness", [&] { return field(settingsPage, "Brightness"); }},
        {Page::Settings, "gamma", [&] { return field(settingsPage, "Gamma"); }},
        {Page::Settings, "lock aspect", [&] { return settingsPage->lockAspectBox()->isChecked() ? "on" : "off"; }},
        {Page::Camera, "cameras",
         [&] {
             QStringList names;
             for (int row = 0; row < cameras->cameraList()->count(); ++row)
                 names << cameras->cameraList()->itemText(row);
             return (cameras->cameraList()->currentText() + " of " + names.join(", ")).toStdString();
         }},
        {Page::Camera, "field of view", [&] { return field(cameras, "Field of View (Zoom)"); }},
        {Page::Scene, "tree",
         [&] {
             QStringList names;
             for (QTreeWidgetItemIterator row(project->scenePage()->tree()); *row; ++row)
                 names << (*row)->text(0);
             return names.join(", ").toStdString();
         }},
    };

    // Each page is in view while the scene opens, as it was when the user chose File > Open.
    const auto openWithPageShown = [&](Page page, const QString& file) {
        // The page is opened before the scene, so it must follow the change while it is in view
        // and cannot rely on being filled when it is shown.
        project->open(page);
        app->sceneModel->applyCommands();
        // The discard is queued only where the question will come: for a changed scene that is not
        // empty.
        if (app.api().scene_modified(false, false) && !app->sceneModel->isEmpty())
            shell.onNextDialog([](QDialog&) { return int(QMessageBox::Discard); });
        window->openScene(file);
        ASSERT_EQ(app->fileName, file);
        awaitPicture();
        // The environment's name and picture come a moment after the first frame.
        if (page == Page::Environment) {
            // Whether a picture is expected depends on the scene: one without an environment image
            // must end without a picture, so the wait is for agreement and not simply for a
            // picture.
            const bool pictured = !app.api().environment_image().empty();
            const QToolButton* edit = environment->editButton();
            EXPECT_TRUE(QTest::qWaitFor([&] { return picture(edit->icon(), edit->iconSize()) == pictured; }, 10'000));
        }
        QTest::qWait(300);
    };
    const auto shownOn = [&](Page page) {
        std::map<std::string, std::string> values;
        for (const auto& row : rows)
            if (row.page == page)
                values[row.field] = row.shows();
        return values;
    };
    // What the bare scene shows before any other scene has been open.
    std::map<Page, std::map<std::string, std::string>> fresh;
    for (Page page : {Page::Environment, Page::Settings, Page::Camera, Page::Scene}) {
        openWithPageShown(page, bareFile);
        fresh[page] = shownOn(page);
    }
    EXPECT_EQ(fresh[Page::Environment]["environment image"], "");
    EXPECT_TRUE(environment->backplateButton()->isChecked());

    for (Page page : {Page::Environment, Page::Settings, Page::Camera, Page::Scene}) {
        // Full scene first, then the bare one, with the same page in view throughout. Whatever the
        // bare file leaves out has to go back to the value it had on a fresh page.
        openWithPageShown(page, fullFile);
        const std::map<std::string, std::string> before = shownOn(page);
        openWithPageShown(page, bareFile);
        const std::map<std::string, std::string> after = shownOn(page);
        for (const auto& [name, value] : fresh[page]) {
            // Tabs are counted from 0 and the page numbers from 1, hence the difference.
            SCOPED_TRACE(project->tabs()->tabText(page - 1).toStdString() + " page, " + name);
            // The full scene shows another value, so that a value left over would be seen.
            EXPECT_NE(before.at(name), value) << "the full scene shows the bare one's " << value;
            EXPECT_EQ(after.at(name), value) << "the scene before showed " << before.at(name);
        }
    }
}

TEST_F(MainWindow, HotKeysChangeSettingsAndTheWindowMode)
{
    // Each key with the mask that asks for its setting and a pointer to the member that holds it,
    // so that one loop can read four different flags of the record.
    const std::tuple<const char*, zevRT_settings_mask, bool zevRT_settings::*> keys[] = {
        {"S", ZEVRT_SETTINGS_SHARP_SHADOWS, &zevRT_settings::sharp_shadows},
        {"G", ZEVRT_SETTINGS_FLATTEN_GROUND, &zevRT_settings::flatten_ground},
        {"I", ZEVRT_SETTINGS_DETAILED_INDIRECT, &zevRT_settings::detailed_indirect},
        {"C", ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE, &zevRT_settings::environment_visible},
    };
    for (const auto& [key, mask, member] : keys) {
        // The names of a structured binding are given to the lambda as copies of their own, since
        // a compiler need not accept them as plain captures.
        const auto value = [this, mask = mask, member = member] {
            zevRT_settings record;
            app.api().get_settings(record, mask);
            return record.*member;
        };
        const bool before = value();
        press({key});
        EXPECT_NE(value(), before) << key;
        // Each key is one step of the history, so one undo must bring the former value back before
        // the next key is tried.
        press(QKeySequence::Undo);
        EXPECT_EQ(value(), before) << key;
    }

    // Presentation leaves the view alone on the screen.
    const auto* toolBar = window->findChild<QToolBar*>();
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* project = window->findChild<LumProjectWindow*>();
    // Both windows are opened first, so that presentation mode has something to hide besides the
    // tool bar.
    library->show();
    project->show();
    press({"Shift+F"});
    EXPECT_TRUE(window->isFullScreen() && toolBar->isHidden());
    EXPECT_TRUE(library->isHidden() && project->isHidden());
    QTest::keyClick(&*window, Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen() || toolBar->isHidden());

    press({"V"});
    const auto* wizard = window->findChild<LumVRWizard*>();
    EXPECT_TRUE(wizard && wizard->isVisible());
    // The wizard belongs to the scene that was open, and File > New must take it away and not just
    // hide it.
    window->newFile();
    EXPECT_EQ(window->findChild<LumVRWizard*>(), nullptr);
}

TEST_F(MainWindow, ModelUnitsReachTheSceneInformationAtOnce)
{
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Scene);
    const auto* panel = project->findChild<LumModelProperties*>();
    ASSERT_TRUE(panel);
    const auto shownUnits = [panel] {
        QStringList texts;
        for (const QLabel* label : panel->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    ASSERT_FALSE(shownUnits().contains("Feet"));

    // The dialog is a plain input dialog, so setting its text takes the place of choosing the unit
    // from the list. dynamic_cast to a reference would throw if another dialog came.
    shell.onNextDialog([](QDialog& dialog) {
        auto& list = dynamic_cast<QInputDialog&>(dialog);
        list.setTextValue("Feet");
        list.accept();
        return list.result();
    });
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions.removeIf([](const QAction* action) { return action->text() != "Set Model Units"; });
    ASSERT_EQ(actions.size(), 1);
    actions.first()->trigger();
    zevRT_settings scale;
    app.api().get_settings(scale, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale);
    // A metre is 3.28084 feet, so this is what one metre measures in the new unit. The renderer
    // must have it, not only the label on the page.
    EXPECT_FLOAT_EQ(scale.item.real, 3.28084f);
    EXPECT_TRUE(shownUnits().contains("Feet"));
}

TEST_F(MainWindow, AnOpenLibraryShowsAChangeOfItsGammaAtOnce)
{
    auto* library = window->findChild<LumLibraryWindow*>();
    library->open(LumLibraryWindow::ColorsPage);
    QLabel* note = nullptr;
    for (QLabel* label : library->findChildren<QLabel*>())
        if (label->text().contains("gamma corrected"))
            note = label;
    ASSERT_TRUE(note);
    const bool before = settings.colorLibraryGammaCorrection;
    // The note is visible exactly when the correction is on. That is checked before the change, so
    // that the opposite afterwards means something.
    ASSERT_EQ(note->isVisible(), before);

    shell.onNextDialog([](QDialog& dialog) {
        clickButton(dialog, "Gamma correct color library");
        dialog.accept();
        return dialog.result();
    });
    press({"Ctrl+,"});
    // The setting itself must have changed. Otherwise a click that found no box would look like a
    // library that does not follow.
    ASSERT_NE(settings.colorLibraryGammaCorrection, before);
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(note->isVisible(), !before);
}

/// Keeps the renderer's critical and info messages while it is registered.
class CapturedMessages : public zevMessages {
public:
    // Registering gives back the sink that was in use, which the destructor puts in its place
    // again. Objects of this class therefore have to end in the reverse order of their making, as
    // locals do.
    CapturedMessages() : previous_(zev_register_messages_class(this)) {}
    ~CapturedMessages() { zev_register_messages_class(previous_); }

    /// The kept lines that begin with `prefix`.
    std::vector<std::string> lines(const std::string& prefix)
    {
        // Messages can come from the renderer's threads while a test reads them, so both sides
        // take the lock. A copy of the matching lines is returned and can be used without it.
        const std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        std::ranges::copy_if(lines_, std::back_inserter(found),
                             [&](const std::string& line) { return line.starts_with(prefix); });
        return found;
    }

    // Info and critical messages are kept; the other kinds are dropped, because the slots under
    // test report through these two.
    void info(const char* text) override { keep(text); }
    void critical(const char* text) override { keep(text); }
    void warning(const char*) override {}
    void error(const char*) override {}
    void note(const char*) override {}
    void vnote(const char*) override {}
    void fatal(const char*) override {}
    void important(const char*) override {}
    void mode(const char*) override {}
    void progress(float) override {}

private:
    void keep(const char* text)
    {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(text);
    }

    zevMessages* previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(MainWindow, DiagnosticSlotsReportOnTheRendererAndChangeItsIllumination)
{
    CapturedMessages messages;
    // The slots have no menu entry to trigger, so they are called by name through Qt's meta-object
    // system. That fails for a name which is not a slot, and the assertion says which.
    const auto call = [this](const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(&*window, slot)) << slot; };
    const auto traceLevel = [this] {
        zevRT_settings record;
        EXPECT_TRUE(app.api().get_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IndirectTraceLevel));
        return record.item.integer;
    };

    // Four calls, because the setting has three values: 1, 2, 0 and then 1 again shows that it
    // goes round.
    for (int step = 0; step < 4; ++step)
        call("toggle_interior");
    EXPECT_THAT(messages.lines("Set interior"),
                ElementsAre("Set interior = 1\n", "Set interior = 2\n", "Set interior = 0\n", "Set interior = 1\n"));

    const int level = traceLevel();
    call("increase_indirect_bounces");
    EXPECT_EQ(traceLevel(), level + 1);
    EXPECT_THAT(messages.lines("Set indirect bounces"),
                ElementsAre("Set indirect bounces = " + std::to_string(level + 1) + "\n"));

    // Called while info messages may not get through yet. The verbosity is raised afterwards, and
    // the caustics slot then has to report the memory and one frame number.
    call("enable_motion");
    // Infos reach the sink only as the program's -v allows.
    zev_set_verbosity(1);
    call("toggle_caustics");
    const std::vector<std::string> memory = messages.lines("Memory usage ");
    ASSERT_EQ(memory.size(), 1u);
    // "Memory usage " has 13 characters, so the number begins right after them; stoi stops at the
    // blank before the unit.
    EXPECT_GT(std::stoi(memory[0].substr(13)), 0) << memory[0];
    EXPECT_THAT(memory[0], testing::EndsWith(" MB \n"));
    EXPECT_THAT(messages.lines("Frame number = "), testing::SizeIs(1));

    const auto stereo = [this] {
        zevRT_settings record;
        app.api().get_settings(record, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::Stereo);
        // Stereo is held by the program and by the renderer. The slot must change both, and a
        // second call must bring both back.
        return std::pair(app->renderContext->stereo, record.stereo);
    };
    const auto before = stereo();
    call("toggle_stereo");
    EXPECT_EQ(stereo(), std::pair(!before.first, !before.second));
    call("toggle_stereo");
    EXPECT_EQ(stereo(), before);
}

TEST_F(MainWindow, DockingIsSwitchedFromTheViewMenuAndMShowsTheMaterials)
{
    // The text must belong to exactly one action. value(0) gives null for an empty list, so a
    // missing entry fails the assertion of the caller and is not read.
    const auto entry = [this](const QString& text) {
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions.removeIf([&](QAction* action) { return action->text() != text; });
        EXPECT_EQ(actions.size(), 1) << text.toStdString();
        return actions.value(0);
    };
    auto* library = window->findChild<LumLibraryWindow*>();
    QAction* docking = entry("Enable Docking");
    QAction* dockWindows = entry("Dock Windows");
    ASSERT_TRUE(docking && dockWindows && library);
    ASSERT_TRUE(settings.enableWindowDocking && docking->isChecked() && dockWindows->isEnabled());

    docking->trigger();
    EXPECT_FALSE(settings.enableWindowDocking || docking->isChecked() || dockWindows->isEnabled());
    EXPECT_TRUE(library->isFloating());
    // With docking off the window not only floats but has no side on which it could be docked by
    // dragging.
    EXPECT_EQ(library->allowedAreas(), Qt::NoDockWidgetArea);
    docking->trigger();
    EXPECT_TRUE(settings.enableWindowDocking && dockWindows->isEnabled());
    dockWindows->trigger();
    auto* project = window->findChild<LumProjectWindow*>();
    auto* timeline = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(project && timeline);
    // Each window has a side of its own. The first pair names its type in full, so that the
    // pointers of three classes are converted to their common base.
    for (auto [dock, area] : {std::pair<QDockWidget*, Qt::DockWidgetArea>{library, Qt::LeftDockWidgetArea},
                              {project, Qt::RightDockWidgetArea},
                              {timeline, Qt::BottomDockWidgetArea}}) {
        EXPECT_FALSE(dock->isFloating()) << dock->windowTitle().toStdString();
        EXPECT_EQ(window->dockWidgetArea(dock), area) << dock->windowTitle().toStdString();
    }

    // A dock that asks to be docked goes to its own side and leaves the others where they are.
    library->setFloating(true);
    project->setFloating(true);
    // The signal that a window sends when it wants to be docked. Only the sender may move: the
    // project window was made floating too and has to stay so until it asks for itself.
    emit library->forceDocking();
    EXPECT_FALSE(library->isFloating());
    EXPECT_EQ(window->dockWidgetArea(library), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(project->isFloating());
    emit project->forceDocking();
    EXPECT_EQ(window->dockWidgetArea(project), Qt::RightDockWidgetArea);

    QAction* libraryButton = entry("Library...");
    library->hide();
    EXPECT_FALSE(libraryButton->isChecked());
    // M has three effects, depending on the library: hidden, it opens with the materials; open on
    // another page, it changes to the materials; open on the materials, it is hidden.
    press({"M"});
    EXPECT_TRUE(library->isVisible() && libraryButton->isChecked());
    EXPECT_EQ(library->currentPage(), LumLibraryWindow::MaterialsPage);
    library->open(LumLibraryWindow::ColorsPage);
    press({"M"});
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(library->currentPage(), LumLibraryWindow::MaterialsPage);
    press({"M"});
    EXPECT_TRUE(library->isHidden());
    EXPECT_FALSE(libraryButton->isChecked());
}

TEST_F(MainWindow, DocksDockedInANarrowWindowLeaveTheViewAUsableWidth)
{
    // The first start's window, un-maximized, with the library and the project window opened floating, as they open
    // on a first start, and then docked with a double click on their titles.
    window->showNormal();
    window->resize(800, 534);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* project = window->findChild<LumProjectWindow*>();
    ASSERT_TRUE(library && project);
    press({"M"});
    project->open(LumProjectWindow::Scene);
    const QRect screen = window->screen()->availableGeometry();
    auto* view = window->findChild<LumCentralWidget*>();
    // A view that the docks leave no room keeps its size and lies outside the window.
    const auto viewWidth = [&] { return view->geometry().intersected(window->rect()).width(); };
    for (QDockWidget* dock : {static_cast<QDockWidget*>(library), static_cast<QDockWidget*>(project)}) {
        SCOPED_TRACE(dock->windowTitle().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
        ASSERT_TRUE(dock->isFloating());
        // Where the platform's windows have titles of their own, such as without a display, the window has none.
        if (!(dock->windowFlags() & Qt::FramelessWindowHint))
            GTEST_SKIP() << "The platform draws the floating window's title";
        // The point lies in the title bar that the toolkit draws inside the floating window, left
        // of its buttons. This works only where the window is frameless, which is why the test was
        // skipped above otherwise.
        QTest::mouseDClick(dock, Qt::LeftButton, {}, QPoint(60, 8));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dock->isFloating(); }, 2000)) << "the double click docked nothing";
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewWidth() >= LumDockPlaces::leastViewWidth; }, 5000))
            << "the view is " << viewWidth() << " wide in a window " << window->width() << " wide";
        const QRect frame = window->frameGeometry();
        // The window may grow to make room, but not beyond the sides of the screen. One pixel is
        // allowed on the left.
        EXPECT_TRUE(frame.left() >= screen.left() - 1 && frame.right() <= screen.right())
            << "the window was widened past the screen's side: " << frame.left() << " to " << frame.right();
    }
}

TEST_F(MainWindow, ANameEditorInTheSceneTreeHandsItsNameOverAtAPressOutsideIt)
{
    // Presses on what takes no keyboard focus: the view, and a button of the tool bar.
    window->resize(900, 600);
    window->show();
    importModel();
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Scene);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(project));
    LumSceneTreeWidget& tree = *window->findChild<LumScenePage*>()->tree();
    auto* view = window->findChild<LumCentralWidget*>();
    QWidget* button = nullptr;
    for (QToolButton* each : window->findChild<QToolBar*>()->findChildren<QToolButton*>())
        if (each->text() == "Library")
            button = each;
    ASSERT_TRUE(button);
    // Both take no focus when pressed, so the editor does not lose the keyboard by the press
    // itself and would stay open if it relied on that.
    const std::pair<const char*, QWidget*> places[] = {{"the view", view}, {"the Library button", button}};
    for (const auto& [place, pressed] : places) {
        SCOPED_TRACE(place);
        tree.expandAll();
        LumSceneTreeWidgetItem* row = nullptr;
        // The loop ends at the first row that stands for an object; rows without a node, such as
        // headings, are passed over.
        for (QTreeWidgetItemIterator it(&tree); *it && !row; ++it)
            if (auto* item = static_cast<LumSceneTreeWidgetItem*>(*it);
                item->node && item->node->kind == LumNode::Object)
                row = item;
        ASSERT_TRUE(row);
        const LumNode* part = row->node;
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row).center());
        QTest::keyClick(&tree, Qt::Key_F2);
        // A guarded pointer, because the tree deletes its editor when it closes. Null then counts
        // as closed, where a plain pointer would be left hanging.
        QPointer<QLineEdit> edit;
        for (QLineEdit* each : tree.viewport()->findChildren<QLineEdit*>())
            if (each->isVisible())
                edit = each;
        ASSERT_TRUE(edit) << "F2 opens no editor";
        edit->setText(QString("Renamed at ") + place);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !edit || !edit->isVisible(); }, 2000)) << "the editor stays open";
        // The name must have reached the scene's node and not only the row, since it is the node
        // that is saved.
        EXPECT_EQ(part->name.toStdString(), std::string("Renamed at ") + place);
    }
}

TEST_F(MainWindow, F2RenamesEveryRowOfTheSceneTreeByItsPagesRulesAndTheNameFiresNoHotKey)
{
    // Two groups with a part and a turntable each, the turntables linked; a lamp; two cameras besides the free one.
    const std::string lamp = R"(light "lamp" { material "lamp" { surface "zev_point_light" {} } translate 0 0 3 })";
    SceneText scene;
    scene.contents = "group \"Case\" { animation \"turntable\" \"spin\" {} " +
                     SceneText::square("Lid", 11, -2, "1 0 0") +
                     "}\ngroup \"Stand\" { animation \"turntable\" \"spin\" {} " +
                     SceneText::square("Foot", 12, 2, "0 1 0") + "}\n" + lamp;
    window->resize(1000, 700);
    window->show();
    window->openScene(write("rows.zsn", scene.text()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("rows.zsn") && !app.render.isLoading(); }, 30'000));
    LumSceneModel& model = *app->sceneModel;
    LumNodeList spins;
    model.root()->visit([&](LumNode& node) {
        if (node.kind == LumNode::Animation)
            spins.push_back(&node);
    });
    ASSERT_EQ(spins.size(), 2u);
    // The same id for both turntables makes them linked copies, so a new name for one has to reach
    // the other.
    for (LumNode* spin : spins)
        spin->setAnimationId(41);
    LumNode* first = model.addCamera("Camera 1");
    LumNode* second = model.addCamera("Camera 2");
    ASSERT_TRUE(first && second);
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Scene);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(project));
    auto* page = window->findChild<LumScenePage*>();
    // The nodes were changed without the window's commands, so the signals are sent by hand for
    // the page to take up the cameras and the links.
    emit app->sceneUpdated();
    emit app->cameraContext->cameraListUpdated();
    LumSceneTreeWidget& tree = *page->tree();
    LumPropertiesTab& properties = *page->propertiesTab();
    ASSERT_TRUE(showActive(*project));

    // What the hot keys of the letters typed show and hide: T the toolbar, A the Animation window, Space the Project
    // window.
    auto* toolbar = window->findChild<QToolBar*>();
    auto* animationWindow = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(toolbar && animationWindow);
    const auto windows = [&] {
        return std::tuple(toolbar->isVisible(), animationWindow->isVisible(), project->isVisible());
    };
    const auto before = windows();
    int timelineTold = 0;
    QObject::connect(app->timelineContext, &LumTimelineContext::timelineChanged, window.operator->(),
                     [&timelineTold] { ++timelineTold; });
    const auto modelsRow = [&] { return static_cast<LumSceneTreeWidgetItem*>(tree.topLevelItem(0)); };
    const auto rowOf = [&](const LumNode* node) { return tree.itemOf(node); };
    const auto named = [&](const char* name) { return rowOf(model.root()->findByName(name)); };
    const auto objectPage = [&] { return properties.objectPanel()->nameEdit()->text(); };
    const auto animationPage = [&] { return properties.animationPanel()->nameEdit()->text(); };
    const auto cameraPage = [&] { return properties.cameraPanel()->nameEdit()->text(); };
    // One row for each kind of entry in the tree. `kept` is the name expected afterwards, which
    // differs from `typed` where the name is refused, and `undoSteps` is 1 for parts, groups and
    // lights and 0 for the others.
    const struct {
        const char* kind;
        std::function<LumSceneTreeWidgetItem*()> row;
        bool editor;
        QString typed;
        QString kept;
        std::function<QString()> onPage;
        size_t undoSteps;
    } cases[] = {
        {"part", [&] { return named("Lid"); }, true, "tap a lid", "tap a lid", objectPage, 1},
        {"group", [&] { return named("Stand"); }, true, "tap a stand", "tap a stand", objectPage, 1},
        {"light", [&] { return named("lamp"); }, true, "tap a lamp", "tap a lamp", objectPage, 1},
        {"animation", [&] { return rowOf(spins.front()); }, true, "tap a spin", "tap a spin", animationPage, 0},
        {"camera", [&] { return rowOf(first); }, true, "tap a cam", "tap a cam", cameraPage, 0},
        {"camera given a taken name", [&] { return rowOf(second); }, true, "tap a cam", "Camera 2", cameraPage, 0},
        {"free camera", [&] { return rowOf(model.freeCameraNode()); }, false, "tap a cam", "Free Camera", cameraPage,
         0},
        {"models", modelsRow, false, "tap a top", "Models", [] { return QString("Models"); }, 0},
    };
    for (const auto& [kind, rowFor, editor, typed, kept, onPage, undoSteps] : cases) {
        SCOPED_TRACE(kind);
        tree.expandAll();
        LumSceneTreeWidgetItem* row = rowFor();
        ASSERT_TRUE(row);
        LumNode* node = row->node;
        shell.shown.clear();
        timelineTold = 0;
        const size_t undoBefore = app->undo->size();
        // Each row starts with the keys in the window, which a hot key typed by mistake would have hidden.
        const auto focus = [&]() -> QWidget* {
            // Null as soon as the project window is hidden. Space pressed as a hot key would do
            // just that, so the assertion on this result catches a letter that has gone to the
            // wrong place.
            return project->isVisible() && showActive(*project) ? QApplication::focusWidget() : nullptr;
        };
        ASSERT_TRUE(focus());
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row).center());
        ASSERT_TRUE(row->isSelected());
        ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == &tree; }, 10'000)) << "the click gave the tree no keys";
        // The keys go where the user's go: to whatever has them.
        QTest::keyClick(focus(), Qt::Key_F2);
        // The editor is whatever has the focus after F2, provided that it lies inside the tree.
        // Otherwise F2 has opened none, which is right for the free camera and the heading of the
        // models.
        const QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const bool editing = edit && tree.isAncestorOf(edit);
        EXPECT_EQ(editing, editor) << "F2 " << (editing ? "opens" : "opens no") << " editor";
        if (editing) {
            edit->selectAll();
        } else {
            EXPECT_EQ(QToolTip::text().toStdString(), '"' + row->text(0).toStdString() + "\" cannot be renamed.");
        }
        // The name is sent letter by letter, and the focus is asked for again before each. All the
        // names contain t, a and a blank, which are hot keys of the tool bar, the Animation window
        // and the Project window.
        const QStringList keys = typed.split(QString(), Qt::SkipEmptyParts) << "Return";
        for (const QString& key : keys) {
            QWidget* keys = focus();
            ASSERT_TRUE(keys) << "a hot key took the keys away before \"" << key.toStdString() << '"';
            if (key == "Return")
                QTest::keyClick(keys, Qt::Key_Return);
            else
                QTest::keyClicks(keys, key);
        }
        EXPECT_EQ(windows(), before) << "a letter of the name went to a hot key";
        // The editor hands its text over once the key is handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editing || !edit || !edit->isVisible(); }, 2000));
        // The tree may have been filled anew with the new name, so the old pointer to the row is
        // not used again.
        row = rowOf(node);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(0).toStdString(), kept.toStdString());
        if (node && row != modelsRow()) {
            EXPECT_EQ(node->name.toStdString(), kept.toStdString());
        }
        EXPECT_EQ(onPage().toStdString(), kept.toStdString());
        // The names of objects are steps that can be undone; those of animations and cameras are
        // not.
        EXPECT_EQ(app->undo->size(), undoBefore + undoSteps);
        if (kind == std::string_view("animation")) {
            EXPECT_EQ(spins.back()->name.toStdString(), kept.toStdString()) << "the linked copy kept its name";
            EXPECT_EQ(rowOf(spins.back())->text(0).toStdString(), kept.toStdString());
            EXPECT_GT(timelineTold, 0) << "the timeline heard nothing";
        }
        // The second camera is given the name that the first has just got. It is refused with a
        // message, and the row goes back to its own name.
        const bool refused = kind == std::string_view("camera given a taken name");
        EXPECT_EQ(shell.shown.join(" | ").toStdString(), refused ? "Camera tap a cam already exists." : "");
    }

    // The names are the scene's: a save holds them.
    ASSERT_TRUE(window->saveFile());
    QFile saved(path("rows.zsn"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // "Camera 2" is in the list because the refused name must not have reached the file in its
    // place.
    for (const char* name : {"tap a lid", "tap a stand", "tap a lamp", "tap a spin", "tap a cam", "Camera 2"})
        EXPECT_TRUE(text.contains(QByteArray("\"") + name + '"')) << name;
}

TEST_F(MainWindow, AWindowNarrowedByHandBesideADockedWindowComesBackAsNarrowAtTheNextStart)
{
    // Written before the start, which reads them: a library docked on the left and open.
    QSettings().setValue("LibraryDockState", int(Qt::LeftDockWidgetArea));
    QSettings().setValue("LibraryDockHidden", false);
    restart(LumStartupOptions{.showSplash = false});
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* view = window->findChild<LumCentralWidget*>();
    ASSERT_TRUE(library && view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && !library->isFloating(); }, 5000));
    // The user narrows the window until the docked library leaves the view less than its least width.
    window->showNormal();
    // The library's width plus half of what the view should at least have, so the rule is broken
    // on purpose and by the user.
    const int narrow = library->width() + LumDockPlaces::leastViewWidth / 2;
    window->resize(narrow, window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == narrow; }, 5000));
    QTest::qWait(300);
    // The wait before this gives the program time to widen the window again. The user's own size
    // has to win over the rule.
    ASSERT_EQ(window->width(), narrow) << "the narrowing by hand was undone at once";
    ASSERT_LT(view->geometry().intersected(window->rect()).width(), LumDockPlaces::leastViewWidth);

    restart(LumStartupOptions{.showSplash = false});
    library = window->findChild<LumLibraryWindow*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && !library->isFloating(); }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(window->width(), narrow) << "the start widened the window the user made narrow";

    // Docking a window beside the view still makes room for it.
    library->setFloating(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->isFloating(); }, 2000));
    window->resize(narrow, window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == narrow; }, 5000));
    // The object name that Qt gives to the float button in the title of a dock widget. Clicking it
    // docks the window again, and this time it is the program that has to make room.
    auto* floatButton = library->findChild<QAbstractButton*>("qt_dockwidget_floatbutton");
    ASSERT_TRUE(floatButton);
    floatButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !library->isFloating(); }, 2000)) << "the float button docked nothing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() > narrow; }, 5000))
        << "docking the library in the narrow window left the view " << view->width() << " wide";
    QSettings().remove("LibraryDockState");
    QSettings().remove("LibraryDockHidden");
}

TEST_F(MainWindow, AFloatingWindowOpenedOverAnotherLeavesItInSightAlsoAtTheNextStart)
{
    // A first start's window as wide as the screen, so that the floating windows open over its view: the library
    // opened with M and closed, the Project window opened from its tool bar where the library lay, and M again.
    QSettings().remove("LumLibraryWindow.geometry");
    QSettings().remove("LumProjectWindow.geometry");
    restart(LumStartupOptions{.showSplash = false});
    window->showNormal();
    const QRect area = window->screen()->availableGeometry();
    window->setGeometry(QRect(area.topLeft() + QPoint(0, 30), QSize(area.width(), area.height() - 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == area.width(); }, 5000));
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* project = window->findChild<LumProjectWindow*>();
    ASSERT_TRUE(library && project);
    const auto inSight = [&](const char* when) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && project->isVisible(); }, 5000)) << when;
        QTest::qWait(300);
        // The frames are compared and not the inner areas, because it is the frame that covers
        // another window. One may overlap the other, but must not contain it wholly.
        const QRect over = lumFrameGeometry(*library), under = lumFrameGeometry(*project);
        EXPECT_FALSE(over.contains(under)) << when << ": the library at " << over.left() << ".." << over.right()
                                           << " hides the Project window at " << under.left() << ".." << under.right();
        EXPECT_TRUE(area.contains(over)) << when;
    };
    inTheView(Qt::Key_M);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && library->isFloating(); }, 5000));
    QTest::qWait(300);
    // Closed, so that its place is free when the Project window opens. That window then lies where
    // the library will want to open again.
    library->close();
    QToolButton* projectButton = toolButton("Project");
    ASSERT_TRUE(projectButton);
    QTest::mouseClick(projectButton, Qt::LeftButton, {}, {8, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return project->isVisible() && project->isFloating(); }, 5000));
    QTest::qWait(300);
    inTheView(Qt::Key_M);
    inSight("after M");

    // Laid over the Project window by hand and left so, both open and the library used last, at the quit.
    library->move(project->pos());
    QTest::qWait(300);
    QSettings settings;
    settings.setValue("LibraryDockHidden", false);
    settings.setValue("ProjectDockHidden", false);
    // The order from bottom to top as it would be stored at a quit, with the library last. The
    // next start brings the windows back in this order, and would hide the Project window if it
    // took their places unchanged.
    settings.setValue("FloatingDockStacking", QStringList{"Project", "Library"});
    restart(LumStartupOptions{.showSplash = false});
    library = window->findChild<LumLibraryWindow*>();
    project = window->findChild<LumProjectWindow*>();
    inSight("at the next start");
    library->hide();
    project->hide();
    for (const char* key : {"LibraryDockHidden", "ProjectDockHidden", "FloatingDockStacking"})
        settings.remove(key);
}

namespace {

/// Whether the window system shows `above` at the middle of the frame of `dock`.
bool showsAtTheMiddleOf(const QWidget* above, const QWidget* dock)
{
    // Asks the window system what lies at that point, so the real stacking counts and not what the
    // widgets believe. A point over another program's window gives null.
    const QWidget* under = QApplication::widgetAt(lumFrameGeometry(*dock).center());
    return under && under->window() == above;
}

/// Moves a floating window clear of the main window's menus and tool bar, which the windows keep out of, and lays
/// `over` over it as a user drags it there: `offset` from where its frame holds the window's wholly.
void layOver(QWidget& over, QWidget& dock, QPoint offset = {})
{
    const QRect area = dock.screen()->availableGeometry();
    dock.move(area.right() - 40 - dock.width(), area.top() + 200);
    over.show();
    // Eight pixels larger on all sides, so that it holds the frame of the other wholly. With an
    // offset of 40 a strip of 32 pixels at the left and the top is left uncovered, while the
    // middle stays covered.
    over.setGeometry(dock.geometry().adjusted(-8, -8, 8, 8).translated(offset));
    // Dragged by its title, it comes to the top with the keyboard.
    over.raise();
    EXPECT_TRUE(showActive(over));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(&over, &dock); }, 5000));
    // Leaves the window manager time to finish the stacking before a command judges by it.
    QTest::qWait(300);
}

} // namespace

TEST_F(MainWindow, AFloatingWindowWhollyUnderAnotherComesUpWithItsCommandAndOneInSightGoes)
{
    // A first start's window, so that each window opens floating. The window system's own stacking decides what lies
    // under the pointer.
    restart(LumStartupOptions{.showSplash = false});
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* project = window->findChild<LumProjectWindow*>();
    auto* timeline = window->findChild<LumTimelineWindow*>();
    QToolButton* libraryButton = toolButton("Library");
    ASSERT_TRUE(library && project && timeline && libraryButton);
    const auto clickLibrary = [&] { QTest::mouseClick(libraryButton, Qt::LeftButton, {}, {8, 8}); };
    struct Row {
        const char* command;
        LumDockWidget* dock;
        /// The window laid over it.
        LumDockWidget* over;
        std::function<void()> run;
    };
    // Each command with the window it is for and another to lay over it. M and the Library button
    // are both tried on the library, as a key and a click take different ways.
    const Row rows[] = {
        {"Space", project, library, [&] { inTheView(Qt::Key_Space); }},
        {"M", library, project, [&] { inTheView(Qt::Key_M); }},
        {"the Library button", library, project, clickLibrary},
        {"A", timeline, library, [&] { inTheView(Qt::Key_A); }},
    };
    for (const Row& row : rows) {
        if (!row.dock->isVisible())
            row.run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.dock->isVisible() && row.dock->isFloating(); }, 5000))
            << row.command;
        layOver(*row.over, *row.dock);
        row.run();
        // The first run of the command meets a window that is open but cannot be seen. It has to
        // come up instead of being hidden, which a plain toggle would do.
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(row.dock, row.dock); }, 5000))
            << row.command << " left the window wholly under the other";
        EXPECT_TRUE(row.dock->isVisible()) << row.command << " hid the window that could not be seen";

        // On top, the window goes; only partly covered too.
        row.run();
        EXPECT_TRUE(QTest::qWaitFor([&] { return row.dock->isHidden(); }, 5000))
            << row.command << " left the window on top in view";
        row.run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return row.dock->isVisible(); }, 5000)) << row.command;
        // Shown again and covered once more, but with a strip in sight. The user can see that it
        // is open, so the command now means that it should go.
        layOver(*row.over, *row.dock, {40, 40});
        row.run();
        EXPECT_TRUE(QTest::qWaitFor([&] { return row.dock->isHidden(); }, 5000))
            << row.command << " left the window that lay partly in sight in view";
        // Out of the way, so that it does not lie over the window of the next row.
        row.over->hide();
    }
}

TEST_F(MainWindow, AFloatingWindowWhollyUnderADialogComesUpWithItsKey)
{
    // Render options dragged over each floating window in turn, as a user lays a dialog aside over a window.
    restart(LumStartupOptions{.showSplash = false});
    window->render();
    auto* options = window->findChild<LumRenderDialog*>();
    ASSERT_TRUE(options && QTest::qWaitForWindowExposed(options));
    const std::pair<Qt::Key, LumDockWidget*> rows[] = {
        {Qt::Key_Space, window->findChild<LumProjectWindow*>()},
        {Qt::Key_M, window->findChild<LumLibraryWindow*>()},
        {Qt::Key_A, window->findChild<LumTimelineWindow*>()},
    };
    for (const auto& [key, dock] : rows) {
        const std::string name = QKeySequence(key).toString().toStdString();
        ASSERT_TRUE(dock) << name;
        inTheView(key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && dock->isFloating(); }, 5000)) << name;
        layOver(*options, *dock);
        // Makes sure that the dialog really covers the frame, since a window partly in sight would
        // rightly be hidden by its key.
        ASSERT_TRUE(lumFrameGeometry(*options).contains(lumFrameGeometry(*dock))) << name;
        inTheView(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(dock, dock); }, 5000))
            << name << " left the window wholly under Render options";
        EXPECT_TRUE(dock->isVisible()) << name << " hid the window that could not be seen";
        // The dialog may lie below afterwards, but must not have been closed to clear the view.
        EXPECT_TRUE(options->isVisible()) << name;
        dock->hide();
    }

    // Brought up, the window would hide a small dialog that lay over it too: it steps aside, and both are in sight.
    auto* project = window->findChild<LumProjectWindow*>();
    inTheView(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return project->isVisible(); }, 5000));
    layOver(*options, *project);
    QDialog small(&*window);
    // A dialog of 120 x 90, placed so that its middle is the middle of the project's frame: half
    // its size is taken off the centre point.
    small.resize(120, 90);
    small.show();
    small.move(lumFrameGeometry(*project).center() - QPoint(60, 45));
    small.raise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(&small, &small); }, 5000));
    QTest::qWait(300);
    inTheView(Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(project, project); }, 5000));
    // The small dialog must still be seen at its own middle. The project window therefore has to
    // come up in another place than where it lay.
    EXPECT_TRUE(showsAtTheMiddleOf(&small, &small)) << "the Project window came up over the small dialog";
    small.hide();
    project->hide();
    options->hide();
}

TEST_F(MainWindow, AFloatingWindowBroughtUpByItsKeyComesBackOnTopAtTheNextStart)
{
    // The Project or Animation window brought up with its key from wholly under the library, and both left open at
    // the quit.
    const std::pair<Qt::Key, std::function<QWidget*()>> rows[] = {
        {Qt::Key_Space, [&] { return window->findChild<LumProjectWindow*>(); }},
        {Qt::Key_A, [&] { return window->findChild<LumTimelineWindow*>(); }},
    };
    const auto forgetOpenWindows = [] {
        for (const char* key : {"LibraryDockHidden", "ProjectDockHidden", "TimelineDockHidden", "FloatingDockStacking"})
            QSettings().remove(key);
    };
    for (const auto& [key, dockOf] : rows) {
        const std::string name = QKeySequence(key).toString().toStdString();
        forgetOpenWindows();
        restart(LumStartupOptions{.showSplash = false});
        auto* library = window->findChild<LumLibraryWindow*>();
        QWidget* dock = dockOf();
        inTheView(Qt::Key_M);
        inTheView(key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && dock->isVisible(); }, 5000)) << name;
        layOver(*library, *dock);
        inTheView(key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return showsAtTheMiddleOf(dock, dock); }, 5000)) << name;
        const QRect libraryPlace = library->geometry();
        // Closed as at a quit, which the question would hold up, and with the render kept for the next start.
        app->applicationClosing = true;
        EXPECT_TRUE(window->close());
        app->applicationClosing = false;

        restart(LumStartupOptions{.showSplash = false});
        library = window->findChild<LumLibraryWindow*>();
        dock = dockOf();
        ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && dock->isVisible(); }, 5000)) << name;
        QTest::qWait(500);
        EXPECT_TRUE(showsAtTheMiddleOf(dock, dock)) << name << ": the library came back over the other window";
        // The library keeps its place. It was opened before the other window came on top, and must
        // not be moved aside as if it had been opened over it.
        EXPECT_EQ(library->geometry(), libraryPlace) << name << ": the library, back on top, stepped aside";
    }
    forgetOpenWindows();
}

TEST_F(MainWindow, TheAnimationWindowOpensClearOfTheRenderButtonOfAnOpenRenderOptions)
{
    // A first start's window near the top of the screen, Render options open over it where the user left it, and the
    // Animation window never placed.
    QSettings().remove("LumTimelineWindow.geometry");
    const QRect area = restartNearTheTop();
    QToolButton* renderButton = toolButton("Render");
    ASSERT_TRUE(renderButton);
    QTest::mouseClick(renderButton, Qt::LeftButton, {}, {8, 8});
    auto* dialog = window->findChild<LumRenderDialog*>();
    ASSERT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
    // A fixed offset from the corner of the free area, so that the dialog lies over the main
    // window, in the way of a window that opens without looking.
    dialog->move(area.topLeft() + QPoint(61, 79));
    QTest::qWait(300);
    QPushButton* render = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "Render" && button->isVisible())
            render = button;
    ASSERT_TRUE(render);
    ASSERT_TRUE(openAnimationWindow());
    auto* timeline = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->isFloating(); }, 5000));
    QTest::qWait(300);
    const QRect place = lumFrameGeometry(*timeline);
    // Without enough width beside the dialog no place could satisfy the check, so the test is left
    // out there instead of failing on a small screen.
    if (area.width() < lumFrameGeometry(*dialog).right() + place.width())
        GTEST_SKIP() << "the screen has no room beside Render options";
    // The button's rectangle is put into screen coordinates, as the place of the other window is
    // given in them.
    EXPECT_FALSE(place.intersects(QRect(render->mapToGlobal(QPoint(0, 0)), render->size())))
        << "the Animation window at " << place.left() << "," << place.top() << " covers the Render button";
    EXPECT_TRUE(area.contains(place));
    dialog->hide();
}

TEST_F(MainWindow, TheAnimationWizardOpensBelowTheMenusAndStaysAboveTheAnimationWindowThatItsAnimationOpens)
{
    // A first start's window near the top of the screen, lower than the wizard, with the Animation window below it
    // and a wizard never placed: the wizard reaches down over the Animation window.
    QSettings().remove("LumAnimationWizard.geometry");
    QSettings().remove("LumTimelineWindow.geometry");
    const QRect area = restartNearTheTop();
    importModel();
    QToolButton* wizardButton = openAnimationWindow();
    ASSERT_TRUE(wizardButton);
    auto* timeline = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->isFloating(); }, 5000));
    QTest::qWait(300);
    QTest::mouseClick(wizardButton, Qt::LeftButton);
    auto* wizard = window->findChild<LumAnimationWizard*>();
    ASSERT_TRUE(wizard && QTest::qWaitForWindowExposed(wizard));
    QTest::qWait(300);
    const QRect place = lumFrameGeometry(*wizard), frame = lumFrameGeometry(*window);
    // The wizard's height is compared with what is left between the lower edge of the menus and
    // the end of the screen.
    if (area.height() < place.height() + lumBelowMenus(*window) - area.top())
        GTEST_SKIP() << "the screen has no room below the menus for the wizard";
    // The strip from the top of the window's frame down to the last row of the menus, over its
    // whole width.
    EXPECT_FALSE(place.intersects(QRect(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(*window) - 1))))
        << "the wizard lies from " << place.top() << ", the menus end at " << lumBelowMenus(*window);
    EXPECT_TRUE(area.contains(place));

    // The window system's own stacking decides what lies under the pointer at each button.
    const auto buttonsInSight = [&](const char* when) {
        for (QAbstractButton* button : {wizard->cancelButton, wizard->backButton, wizard->nextButton}) {
            // A button that the page does not show has nothing to be covered.
            if (!button->isVisible())
                continue;
            // The widget under the middle of the button must belong to the wizard. The name of the
            // window found there goes into the message, so that a failure tells what covers it.
            const QWidget* under = QApplication::widgetAt(button->mapToGlobal(button->rect().center()));
            EXPECT_EQ(under ? under->window() : nullptr, wizard)
                << "the wizard's " << button->text().toStdString() << " lies under "
                << (under ? under->window()->windowTitle().toStdString() : "nothing") << " " << when;
        }
    };
    buttonsInSight("once opened");
    // Turntable, Next, the model, Next: the animation that this adds opens the Animation window again.
    auto& types = *static_cast<LumAnimationTypeWidget*>(wizard->pages->widget(LumAnimationWizard::TypePage));
    QAbstractButton* turntable = types.buttons->button(0);
    QTest::mouseClick(turntable, Qt::LeftButton, {}, {8, turntable->height() / 2});
    QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
    QTreeWidget& models =
        *static_cast<LumAnimationModelWidget*>(wizard->pages->widget(LumAnimationWizard::ModelPage))->tree;
    QTreeWidgetItem* model = models.topLevelItem(0)->child(0);
    ASSERT_TRUE(model);
    QTest::mouseClick(models.viewport(), Qt::LeftButton, {}, models.visualItemRect(model).center());
    QTest::mouseClick(wizard->nextButton, Qt::LeftButton);
    ASSERT_EQ(wizard->currentPage(), LumAnimationWizard::PropertiesPage);
    QTest::qWait(300);
    // Adding the animation has opened the Animation window a second time, which must not have put
    // it above the wizard.
    buttonsInSight("once the animation was added");
    wizard->done(0);
}

TEST_F(MainWindow, TheAnimationWindowOpenedInAMaximizedWindowLeavesTheToolBarAndMenusInReachOnceUnMaximized)
{
    // The normal window at the top left, as small as a first start's, and the Animation window never placed.
    QSettings().remove("LumTimelineWindow.geometry");
    restart(LumStartupOptions{.showSplash = false});
    const QRect area = window->screen()->availableGeometry();
    window->showNormal();
    // Three fifths of the width and seven tenths of the height: small enough that a place chosen
    // for the maximized window may lie over the tool bar of the normal one.
    window->setGeometry(QRect(area.topLeft() + QPoint(1, 20), QSize(area.width() * 3 / 5, area.height() * 7 / 10)));
    QTest::qWait(300);
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
    QTest::qWait(300);
    if (window->frameGeometry().width() < area.width() - 2)
        GTEST_SKIP() << "the window was maximized to " << window->frameGeometry().width() << " of " << area.width();
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_TRUE(toolBar && toolBar->isVisible());
    // The tool bar is at the lower edge, which is where the Animation window would naturally be
    // placed.
    ASSERT_EQ(window->toolBarArea(toolBar), Qt::BottomToolBarArea);
    QToolButton* animationButton = toolButton("Animation");
    ASSERT_TRUE(animationButton);
    QTest::mouseClick(animationButton, Qt::LeftButton, {}, {8, 8});
    auto* timeline = window->findChild<LumTimelineWindow*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->isVisible() && timeline->isFloating(); }, 5000));
    QTest::qWait(300);

    window->showNormal();
    // The width is asked for besides the state, since a window manager can report the new state
    // before it has given the window its size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized() && window->width() < area.width() - 2; }, 5000));
    QTest::qWait(500);
    const QRect place = timeline->frameGeometry();
    const QRect tools(toolBar->mapToGlobal(QPoint(0, 0)), toolBar->size());
    const QRect frame = window->frameGeometry();
    EXPECT_FALSE(place.intersects(tools)) << "the Animation window at " << place.top() << " covers the tool bar from "
                                          << tools.top() << " to " << tools.bottom();
    EXPECT_FALSE(place.intersects(QRect(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(*window) - 1))));
    // Making way must not mean leaving the screen.
    EXPECT_TRUE(area.contains(place)) << "it was moved off the screen";
}

TEST_F(MainWindow, TheLibraryAndProjectOpenedFromTheToolBarLeaveItInReach)
{
    // A first start's windows, never placed, opened from the tool bar of a window whose view is lower than they are
    // tall: one that leaves the screen no room beside it, as a window maximized on a screen 800 pixels high, and a
    // first start's window at the top left that leaves room beside it for the library only.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect mainPlaces[] = {
        QRect(area.topLeft() + QPoint(0, 20), QSize(area.width(), std::min(area.height(), 760))),
        QRect(area.topLeft() + QPoint(1, 20), QSize(800, 534))};
    for (const QRect& mainPlace : mainPlaces) {
        const std::string row = std::to_string(mainPlace.width()) + " x " + std::to_string(mainPlace.height());
        // The windows store their places as they go.
        window.reset();
        for (const char* key : {"LumLibraryWindow.geometry", "LumProjectWindow.geometry"})
            QSettings().remove(key);
        restart(LumStartupOptions{.showSplash = false});
        window->showNormal();
        window->setGeometry(mainPlace);
        auto* toolBar = window->findChild<QToolBar*>();
        ASSERT_TRUE(toolBar && toolBar->isVisible());
        ASSERT_EQ(window->toolBarArea(toolBar), Qt::BottomToolBarArea);
        // Waits for the exact size, because the rectangle of the tool bar read after it depends on
        // it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == mainPlace.size(); }, 5000)) << row;
        const QRect tools(toolBar->mapToGlobal(QPoint(0, 0)), toolBar->size());
        ASSERT_LT(window->centralWidget()->height(), 700) << row;
        const int besideRoom = area.right() - window->frameGeometry().right();
        if (mainPlace.width() == 800 && (besideRoom < 458 || besideRoom >= 458 + 388))
            GTEST_SKIP() << "the screen leaves " << besideRoom << " pixels beside the window, not room for one";

        const std::pair<const char*, QDockWidget*> opened[] = {{"Library", window->findChild<LumLibraryWindow*>()},
                                                               {"Project", window->findChild<LumProjectWindow*>()}};
        for (const auto& [text, dock] : opened) {
            QToolButton* button = toolButton(text);
            ASSERT_TRUE(button && dock) << text;
            QTest::mouseClick(button, Qt::LeftButton, {}, {8, 8});
            ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && dock->isFloating(); }, 5000)) << text;
            // A window manager frames and places the window a moment after it shows.
            QRect place;
            (void)QTest::qWaitFor(
                [&] {
                    // The place counts once two readings in a row are the same and clear of the
                    // tool bar. exchange stores the new reading and gives back the former one for
                    // the comparison. The result of the wait is not used, as the checks below say
                    // more.
                    const QRect now = lumFrameGeometry(*dock);
                    return std::exchange(place, now) == now && !now.intersects(tools);
                },
                3000);
            place = lumFrameGeometry(*dock);
            EXPECT_FALSE(place.intersects(tools)) << row << ": " << text << " lies from row " << place.top() << " to "
                                                  << place.bottom() << " over the tool bar from row " << tools.top();
            const QRect frame = window->frameGeometry();
            // The menus are kept free in the same way as the tool bar, so the window has to fit
            // between the two or lie beside the main window.
            EXPECT_FALSE(place.intersects(QRect(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(*window) - 1))))
                << row << ": " << text << " covers the menus";
            EXPECT_TRUE(area.contains(place)) << row << ": " << text << " lies off the screen";
        }
        for (const auto& [text, dock] : opened)
            dock->hide();
    }
}

TEST_F(MainWindow, ALibraryAsTallAsTheScreenBesideTheWindowLeavesTheToolBarInReachOnceTheWindowIsMaximized)
{
    // A first start's window at the top left, the library opened from its tool bar beside it and made as tall as the
    // screen by hand, then the window maximized: the library, moved below the menus, is lowered to the room above the
    // tool bar.
    QSettings().remove("LumLibraryWindow.geometry");
    restart(LumStartupOptions{.showSplash = false});
    const QRect area = window->screen()->availableGeometry();
    window->showNormal();
    window->setGeometry(QRect(area.topLeft() + QPoint(1, 20), QSize(800, 534)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == 800; }, 5000));
    auto* toolBar = window->findChild<QToolBar*>();
    auto* library = window->findChild<LumLibraryWindow*>();
    ASSERT_TRUE(toolBar && library);
    QToolButton* libraryButton = toolButton("Library");
    ASSERT_TRUE(libraryButton);
    QTest::mouseClick(libraryButton, Qt::LeftButton, {}, {8, 8});
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->isVisible() && library->isFloating(); }, 5000));
    if (!QTest::qWaitFor([&] { return lumFrameGeometry(*library).left() > window->frameGeometry().right(); }, 3000))
        GTEST_SKIP() << "the screen has no room beside the window for the library";
    // What the frame adds to the height. It is taken off again, so that the library with its frame
    // is as high as the screen.
    const int frame = lumFrameGeometry(*library).height() - library->height();
    library->resize(library->width(), area.height() - frame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lumFrameGeometry(*library).height() >= area.height() - 2; }, 3000));

    window->showMaximized();
    // Without a window manager nothing gives the maximized window the screen: the test does, as one would, soon
    // after the change of state.
    if (!QTest::qWaitFor([&] { return window->frameGeometry().width() >= area.width() - 2; }, 300))
        window->setGeometry(area.adjusted(0, window->geometry().top() - window->frameGeometry().top(), 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().width() >= area.width() - 2; }, 5000));
    // Read anew at each call, since the tool bar moves when the window is maximized.
    const auto tools = [&] { return QRect(toolBar->mapToGlobal(QPoint(0, 0)), toolBar->size()); };
    const auto menus = [&] {
        const QRect mainFrame = window->frameGeometry();
        return QRect(mainFrame.topLeft(), QPoint(mainFrame.right(), lumBelowMenus(*window) - 1));
    };
    (void)QTest::qWaitFor(
        [&] {
            const QRect place = lumFrameGeometry(*library);
            return !place.intersects(tools()) && !place.intersects(menus());
        },
        5000);
    const QRect place = lumFrameGeometry(*library);
    // The library is as tall as the screen and so cannot just be moved. To clear both the tool bar
    // and the menus it has to become lower too.
    EXPECT_FALSE(place.intersects(tools())) << "the library lies from row " << place.top() << " to " << place.bottom()
                                            << " over the tool bar from row " << tools().top();
    EXPECT_FALSE(place.intersects(menus())) << "the library lies from row " << place.top() << " over the menus";
    library->hide();
}

TEST_F(MainWindow, TheDockButtonsRaiseADockBehindAnotherTabAndHideOneInView)
{
    auto* library = window->findChild<LumLibraryWindow*>();
    auto* project = window->findChild<LumProjectWindow*>();
    ASSERT_TRUE(library && project);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(library), static_cast<QDockWidget*>(project)}) {
        // Both docks are put on the same side and shown, and then laid over each other as tabs, so
        // that one of them is always behind the other.
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(false);
        dock->show();
    }
    window->tabifyDockWidget(library, project);
    const struct {
        const char* button;
        QDockWidget* dock;
        QDockWidget* other;
    } buttons[] = {{"Library...", library, project}, {"Project...", project, library}};
    for (const auto& [button, dock, other] : buttons) {
        other->raise();
        QTest::qWait(20);
        // A dock behind another tab still counts as visible for Qt. That no part of it is drawn
        // shows in its empty visible region, and this is what the button has to go by.
        ASSERT_TRUE(dock->isVisible() && dock->visibleRegion().isEmpty()) << button;
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions.removeIf([&](const QAction* action) { return action->text() != button; });
        ASSERT_EQ(actions.size(), 1) << button;

        actions.first()->trigger();
        QTest::qWait(20);
        EXPECT_TRUE(dock->isVisible() && !dock->visibleRegion().isEmpty()) << button << " left its dock behind";
        // The second press finds the dock in front and hides it. It is shown again afterwards, so
        // that the other button finds both tabs.
        actions.first()->trigger();
        EXPECT_TRUE(dock->isHidden()) << button;
        dock->show();
    }
}

TEST_F(MainWindow, FileDialogsWithoutAFolderOfTheirOwnOpenInTheHomeFolder)
{
    // The program is started in a folder that is not the home folder, as a shell or a desktop may start it.
    ASSERT_NE(QDir::currentPath(), QDir::homePath());
    settings.lastImportFolder.clear();
    press({"Ctrl+I"});
    ASSERT_EQ(shell.fileDialogs.last(), "Import file");
    // With no folder stored the dialog must not fall back on the folder that the program was
    // started in, which the first check showed to be another one.
    EXPECT_EQ(shell.fileDialogFolders.last(), QDir::homePath());

    // A folder that is gone gives the one that held it.
    const QDir folder(QString::fromStdString(app.folder.path().string()));
    settings.lastImportFolder = path("gone");
    press({"Ctrl+I"});
    // Compared as QDir objects, so that two ways of writing the same path do not count as
    // different.
    EXPECT_EQ(QDir(shell.fileDialogFolders.last()), folder);
    settings.lastImportFolder = folder.path();
    press({"Ctrl+I"});
    EXPECT_EQ(QDir(shell.fileDialogFolders.last()), folder);
}

TEST_F(MainWindow, FileDialogsShowTheirPlacesAndTheSizesTypesAndDatesOfTheirFilesWhole)
{
    // A STEP part that the system knows only as text, whose type is long, beside a model and a scene.
    const QString folder = QFileInfo(write("parts/wristwatch.step", "ISO-10303-21;\nHEADER;\n")).path();
    write("parts/stand.obj", tetrahedron);
    write("parts/watch.zsn", SceneText().text());

    // Looks at each file dialog as it is shown, once its folder is listed, and closes it.
    class LookingShell final : public LumShell {
    public:
        // Takes the place of the scripted shell while the object lives. The dialog is really
        // shown, as column widths are settled only then, and is closed as cancelled, so nothing is
        // opened.
        int exec(QDialog& dialog) override
        {
            dialog.show();
            // The list and the sidebar are found by the object names that Qt gives them in its own
            // file dialog.
            auto* files = dialog.findChild<QTreeView*>("treeView");
            if (!files) {
                cut.append(dialog.windowTitle() + ": no list of files");
                return QDialog::Rejected;
            }
            const auto listed = [files] { return files->model()->rowCount(files->rootIndex()); };
            // The folder is read by another thread, so the rows come some time after the dialog.
            // The number that the test expects shows that the listing is complete.
            if (!QTest::qWaitFor([&] { return listed() == files_; }, 10'000))
                cut.append(dialog.windowTitle() + QString(": %1 files listed").arg(listed()));
            QTest::qWait(100);
            const QHeaderView& header = *files->header();
            for (int row = 0; row < listed(); ++row)
                for (int column = 1; column < header.count(); ++column) {
                    const QModelIndex index = files->model()->index(row, column, files->rootIndex());
                    // The width that the entry asks for is compared with the width of its column.
                    // A column wide enough is still wrong if it ends beyond the visible list.
                    const int needs = files->sizeHintForIndex(index).width();
                    const int right = header.sectionViewportPosition(column) + header.sectionSize(column);
                    if (header.sectionSize(column) < needs || right > files->viewport()->width())
                        cut.append(QString("%1: \"%2\" in %3 of %4 pixels")
                                       .arg(dialog.windowTitle(), index.data().toString())
                                       .arg(header.sectionSize(column))
                                       .arg(needs));
                    types.insert(files->model()->index(row, 2, files->rootIndex()).data().toString());
                    typeOf[dialog.windowTitle() + ": " +
                           files->model()->index(row, 0, files->rootIndex()).data().toString()] =
                        files->model()->index(row, 2, files->rootIndex()).data().toString();
                }
            // Columns can be in another order than their numbers, so the last one on the screen is
            // asked for. In an empty folder this is the only check of the columns.
            const int last = header.logicalIndex(header.count() - 1);
            if (header.sectionViewportPosition(last) + header.sectionSize(last) > files->viewport()->width())
                cut.append(dialog.windowTitle() + ": the columns reach beyond the list");
            // The places beside the list, the home folder among them, show their names whole.
            if (const auto* places = dialog.findChild<QListView*>("sidebar"))
                for (int row = 0; row < places->model()->rowCount(); ++row) {
                    const QModelIndex index = places->model()->index(row, 0);
                    if (places->sizeHintForIndex(index).width() > places->viewport()->width())
                        cut.append(QString("%1: place \"%2\" in %3 of %4 pixels")
                                       .arg(dialog.windowTitle(), index.data().toString())
                                       .arg(places->viewport()->width())
                                       .arg(places->sizeHintForIndex(index).width()));
                }
            dialog.hide();
            return QDialog::Rejected;
        }

        QStringList cut;
        QSet<QString> types;
        QMap<QString, QString> typeOf; ///< by the dialog's title and the file's name
        int files_ = 3;                ///< that the folder shown holds
    } looking;

    // A home folder of a long name, as the places beside the list show it.
    const QByteArray home = qgetenv("HOME");
    // The home folder is read from the environment, so the variable is changed for the dialogs and
    // put back after the last of them.
    qputenv("HOME", QFileInfo(write("Customer Projects 2026/readme.txt", "")).path().toUtf8());
    settings.lastImportFolder = settings.lastOpenFolder = folder;
    press({"Ctrl+I"});
    press({"Ctrl+O"});
    // An empty folder too, where nothing but the headers shows.
    settings.lastOpenFolder = QFileInfo(write("empty/.hidden", "")).path();
    looking.files_ = 0;
    press({"Ctrl+O"});
    qputenv("HOME", home);
    EXPECT_EQ(looking.cut.join('\n').toStdString(), "")
        << QStringList(looking.types.begin(), looking.types.end()).join(", ").toStdString();
    // Scene, model and STEP part must each have a type of their own in the list.
    EXPECT_EQ(looking.types.size(), 3u);
    // A scene is called by the dialog's own name for it, not by what the desktop guesses from its first lines.
    EXPECT_EQ(looking.typeOf.value("Open file: watch.zsn").toStdString(), "Lumetra");
}

TEST_F(MainWindow, TheFirstUsableDroppedFileIsImportedAfterTheDropHasReturned)
{
    QMimeData data;
    // The first file is of no use to the program and the second has its ending in capitals: the
    // choice has to go past the one and recognise the other.
    data.setUrls({QUrl::fromLocalFile(write("notes.txt", "")), QUrl::fromLocalFile(write("part.OBJ", tetrahedron))});
    QWidget* view = window->centralWidget();
    QDragEnterEvent enter(view->rect().center(), Qt::CopyAction, &data, {}, {});
    QDropEvent drop(view->rect().center(), Qt::CopyAction, &data, {}, {});
    acceptNextDialog();
    // A drop is preceded by an enter event, in which the widget accepts what is dragged.
    QCoreApplication::sendEvent(view, &enter);
    QCoreApplication::sendEvent(view, &drop);
    // Nothing may be shown before the event has returned, because the program that the files come
    // from waits for the drop to end. The import dialog comes afterwards through the event loop.
    EXPECT_THAT(shell.shown, ElementsAre());
    EXPECT_TRUE(QTest::qWaitFor([&] { return triangles() == 4; }, 30'000));
}

} // namespace

TEST_F(MainWindow, TheHelpMenuOpensTheManualAndThePagesThatComeWithTheProgram)
{
    const struct {
        const char* entry;
        const char* file;
    } cases[] = {
        {"Manual...", "Lumetra 4 - Manual.pdf"},
        {"Online Manual", "help/manual.html"},
        {"Quick Start Guide", "help/quickstart.html"},
        {"Tutorials", "help/tutorials.html"},
        {"Webinars", "help/webinars.html"},
        {"Quicktips", "help/quicktips.html"},
    };
    QList<QAction*> actions = window->findChildren<QAction*>();
    for (const auto& [entry, file] : cases) {
        QList<QAction*> found = actions;
        // Works on a copy of the list, since removeIf takes the entries out and the full list is
        // needed for each round.
        found.removeIf([&](const QAction* action) { return action->text() != entry; });
        ASSERT_EQ(found.size(), 1) << entry;
        shell.openedUrls.clear();
        found.first()->trigger();
        ASSERT_EQ(shell.openedUrls.size(), 1) << entry;
        const QString opened = shell.openedUrls.first().toLocalFile();
        // The address is compared with the folder of the running program, while the size is
        // checked in the build folder, which holds the files as they are delivered.
        EXPECT_EQ(opened, QCoreApplication::applicationDirPath() + "/" + file) << entry;
        // The build puts them beside the program.
        EXPECT_TRUE(QFileInfo(QString(LUMETRA_BIN_DIR "/") + file).size() > 1000) << file;
    }
    QFile manual(LUMETRA_BIN_DIR "/help/manual.html");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QByteArray page = manual.readAll();
    for (const char* heading : {"Quick start", "Working with Lumetra", "Live Linking and queries", "Tutorials",
                                "Guided session", "Quick tips"})
        EXPECT_TRUE(page.contains(heading)) << heading;
    QFile pdf(LUMETRA_BIN_DIR "/Lumetra 4 - Manual.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters, so this tells a document from an empty or
    // wrong file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(MainWindow, TheImportTestImportsEveryFileOfTheCurrentFolderAndReports)
{
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::create_directory(app.folder.path() / "empty");
    // The test works on the current folder of the process, which is changed for it and has to be
    // put back, as all later tests share it.
    std::filesystem::current_path(app.folder.path() / "empty");
    // A folder without files gives -1 and no report, so that a wrong folder is not taken for a
    // test that went well.
    EXPECT_EQ(window->perform_test(1), -1);
    EXPECT_FALSE(std::filesystem::exists("report1.txt"));

    app.folder.write("models/tetrahedron.obj", tetrahedron);
    app.folder.write("models/broken.obj", "this is no model");
    std::filesystem::current_path(app.folder.path() / "models");
    // One file that cannot be read does not make the run fail: the result is 0, and the failure is
    // a line in the report. No box may come up, as it would stop a run that nobody watches.
    EXPECT_EQ(window->perform_test(1), 0);
    const std::string report = read_file("report1.txt");
    std::filesystem::current_path(home);
    EXPECT_THAT(report, HasSubstr("Imported file \"tetrahedron.obj\" with 4 triangles\n"));
    EXPECT_THAT(report, HasSubstr("Failed Importing file \"broken.obj\"\n"));
    EXPECT_THAT(shell.shown.join("\n").toStdString(), testing::Not(HasSubstr("broken"))) << "no message box";
}
TEST_F(MainWindow, CataloguesOfTheLanguageAndOneBesideTheProgramWin)
{
    // Two texts from different catalogues: the menu's from that of the program, and the button's
    // from that which comes with Qt.
    const auto file = [] { return QCoreApplication::translate("LumMainWindow", "&File"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const std::pair<const char*, const char*> menus[] = {{"german", "&Datei"},
                                                         {"french", "&Fichier"},
                                                         {"japanese", "ファイル(&F)"},
                                                         {"english", "&File"},
                                                         {"klingon", "&File"}};
    for (const auto& [key, text] : menus) {
        window->setLanguage(LumInput::SetLanguage, key);
        EXPECT_EQ(file().toStdString(), text) << key;
        // An unknown language is stored as it was chosen, though the texts are then the English
        // ones.
        EXPECT_EQ(settings.language, key);
    }
    window->setLanguage(LumInput::SetLanguage, "german");
    EXPECT_EQ(cancel().toStdString(), "Abbrechen") << "Qt's own catalogue";
    const QStringList filters = sceneFileFilters();
    EXPECT_TRUE(filters.contains("Lumetra-Paket (*.vsq)(*.vsq)")) << filters.join(";;").toStdString();
    EXPECT_EQ(filters.last().toStdString(), "Alle Dateien (*.*)(*.*)");

    const QString beside = QCoreApplication::applicationDirPath() + "/lumetra_de.qm";
    // The French texts are copied under the German name, so that the word in the menu tells which
    // of the two files was read.
    ASSERT_TRUE(QFile::copy(":/language/lumetra_fr.qm", beside));
    window->setLanguage(LumInput::SetLanguage, "german");
    EXPECT_EQ(file().toStdString(), "&Fichier");
    // Only the program's own catalogue has been replaced; Qt's stays German.
    EXPECT_EQ(cancel().toStdString(), "Abbrechen");
    // Removed, as it lies beside the program and would be found by the tests that follow.
    QFile::remove(beside);
    window->setLanguage(LumInput::SetLanguage, "english");
}

TEST_F(MainWindow, TheSaveQuestionsButtonSaysSaveInTheWordOfTheFileMenuInEveryLanguage)
{
    // A word as it reads on the screen: without its access key, in "&Save" or in "(&S)".
    const auto shown = [](QString text) {
        // Takes away "(&S)" as a whole, as it is appended in languages without Latin letters, and
        // otherwise the ampersand before a letter.
        return text.remove(QRegularExpression(R"(\(&\w\)|&(?=\w))")).trimmed().toStdString();
    };
    for (const LumLanguage& language : lumLanguages()) {
        SCOPED_TRACE(language.key.toStdString());
        window->setLanguage(LumInput::SetLanguage, language.key);
        std::string button;
        shell.onNextDialog([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                button = shown(box->button(QMessageBox::Save)->text());
            return int(QMessageBox::Cancel);
        });
        EXPECT_EQ(LumPrompts::saveChanges(&*window, "?"), int(QMessageBox::Cancel));
        // The expected word is the one that the File menu uses, looked up in the same language, so
        // the test holds no list of translations of its own.
        EXPECT_EQ(button, shown(QCoreApplication::translate("LumMainWindow", "&Save")));
    }
    window->setLanguage(LumInput::SetLanguage, "english");
}

TEST_F(MainWindow, CountsTakeThePluralFormsOfTheirLanguage)
{
    // The text is made without a window state: 8 of `threads` must give "8 Kerne," in German. The
    // other values are fixed and do not matter here.
    const auto cores = [](int threads) {
        return zevQt_win::status_text({.memory = 1 << 20, .mode = "Done", .threads = threads, .render_time = 1}, 100)
            .toStdString();
    };
    // The numbers are chosen by the rules of the languages. Polish has one form for 1, another for
    // 3 and 22 and a third for 5 and 12; Czech one for 1, one for 4 and one for 5. French uses the
    // singular for 0, and Japanese has a single form.
    const std::tuple<const char*, int, const char*> counts[] = {
        {"english", 1, "1 core,"},  {"english", 2, "2 cores,"},    {"german", 1, "1 Kern,"},
        {"german", 8, "8 Kerne,"},  {"polish", 1, "1 rdzeń,"},     {"polish", 3, "3 rdzenie,"},
        {"polish", 5, "5 rdzeni,"}, {"polish", 22, "22 rdzenie,"}, {"polish", 12, "12 rdzeni,"},
        {"czech", 1, "1 jádro,"},   {"czech", 4, "4 jádra,"},      {"czech", 5, "5 jader,"},
        {"japanese", 1, "1 コア,"}, {"japanese", 7, "7 コア,"},    {"french", 0, "0 cœur,"},
    };
    for (const auto& [key, threads, text] : counts) {
        window->setLanguage(LumInput::SetLanguage, key);
        EXPECT_THAT(cores(threads), HasSubstr(text)) << key;
    }
    window->setLanguage(LumInput::SetLanguage, "english");
}

TEST_F(MainWindow, EveryMenuGivesEachOfItsEntriesAnAccessKeyOfItsOwnInEveryLanguage)
{
    // The menus take the language that speaks when the window is made.
    for (const LumLanguage& language : lumLanguages()) {
        // Installed before the restart, because the menus are made with the window and keep the
        // texts of that moment. It is declared inside the loop and removed at its end, so the
        // application never holds a catalogue that is gone.
        QTranslator catalogue;
        ASSERT_TRUE(language.qmFile.isEmpty() || catalogue.load(":/language/" + language.qmFile))
            << language.key.toStdString();
        QCoreApplication::installTranslator(&catalogue);
        restart(LumStartupOptions{.showSplash = false});
        // The null entry means the menu bar itself. Submenus are added as they are found, so the
        // loop goes through all levels without recursion.
        QList<QMenu*> menus = {nullptr};
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            const QList<QAction*> actions = menu ? menu->actions() : window->menuBar()->actions();
            QMap<QKeySequence, QString> taken;
            for (QAction* action : actions) {
                if (action->menu())
                    menus << action->menu();
                // The key is the one that Qt would derive from the ampersand in the text. Entries
                // without one, or hidden ones, cannot collide. `taken` begins empty for each menu,
                // as keys have to differ only within one.
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                if (key.isEmpty() || !action->isVisible())
                    continue;
                EXPECT_FALSE(taken.contains(key)) << language.key.toStdString() << ": " << action->text().toStdString()
                                                  << " and " << taken.value(key).toStdString() << " in "
                                                  << (menu ? menu->title() : "the menu bar").toStdString();
                taken.insert(key, action->text());
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(MainWindow, AFolderChangeRestartsTheProgramWhenTheUserAgrees)
{
    const QString fresh = path("fresh");
    QDir().mkpath(fresh);
    shell.chooseNext({fresh});
    // The dialog is the preferences. The first radio button and the page's button choose a folder,
    // which the file dialog answers with the one queued before.
    shell.onNextDialog([](QDialog& dialog) {
        auto* folders = dialog.findChild<LumFolderPage*>();
        folders->findChildren<QRadioButton*>().first()->click();
        folders->findChild<QPushButton*>()->click();
        clickButton(dialog, "Save changes");
        return dialog.result();
    });
    shell.pressNext("Yes");
    // The project window, open now, was closed at the last quit: the new start shows the windows as they are left.
    QSettings().setValue("ProjectDockHidden", true);
    auto* project = window->findChild<LumProjectWindow*>();
    project->open();
    ASSERT_FALSE(project->isHidden());
    window->preferenceDialog();
    EXPECT_TRUE(QFileInfo(fresh + "/Textures").isDir());
    ASSERT_EQ(shell.startedCommands.size(), 1);
    // The first element is the program itself, so the arguments begin after it.
    EXPECT_EQ(shell.startedCommands.first().mid(1), QStringList("-first"));
    EXPECT_EQ(shell.exitStatus, 0);
    // The new process needs the renderer's resources, so the old one must have let go of them
    // before it starts the other.
    EXPECT_FALSE(app.render.apiUp) << "the renderer was shut down first";
    EXPECT_FALSE(QSettings().value("ProjectDockHidden").toBool()) << "the open project window was stored as closed";
}

TEST_F(MainWindow, TheUpdaterGetsADescriptionAndNoPassword)
{
    settings.proxyType = 1;
    settings.proxyAuthentication = true;
    settings.proxyUserName = "designer";
    settings.proxyPassword = "secret word";
    settings.enableAutoUpdate = true;
    // The next check is due at the present hour, which is not yet later than now, so the automatic
    // check does nothing. The explicit one does not ask for the time.
    settings.nextUpdateCheck = updateClockHours();
    window->check_for_updates();
    EXPECT_THAT(shell.startedCommands, ElementsAre()) << "not due before the next hour";

    window->check_for_updates_explicit();
    ASSERT_EQ(shell.startedCommands.size(), 1);
    const QStringList command = shell.startedCommands.first();
    EXPECT_TRUE(command.first().endsWith("/zev_upd"));
    // The program, the description in hexadecimal and six more arguments. The last of them is
    // empty although a password is set: it must not be seen in the list of processes.
    ASSERT_EQ(command.size(), 8);
    const UpdateInfo record = UpdateInfo::fromHex(command[1].toLatin1());
    EXPECT_EQ(record.vendor, "ORVANE");
    EXPECT_EQ(QString("%1.%2.%3").arg(record.majorVersion).arg(record.minorVersion).arg(record.patchVersion), "4.3.18");
    EXPECT_FALSE(record.automaticCheck);
    EXPECT_THAT(command.mid(2), ElementsAre("0", "0", "", "-1", "designer", ""));
    // The check that was just made moves the next one 144 to 159 hours ahead, which is six days
    // and up to 15 hours more.
    const int ahead = settings.nextUpdateCheck - updateClockHours();
    EXPECT_GE(ahead, 144);
    EXPECT_LE(ahead, 159);
    EXPECT_FALSE(qEnvironmentVariableIsSet(proxyPasswordVariable));

    // The updater itself sends nothing, and says so when asked; the check at start-up prints nothing on the terminal.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        QStringList arguments = command.mid(1);
        // The first argument after the description says whether the check was automatic. It
        // decides here whether the updater prints anything.
        arguments[1] = automatic ? "1" : "0";
        QProcess updater;
        // An empty environment, so that nothing the test machine has set can have an influence on
        // what the updater says.
        updater.setProcessEnvironment(QProcessEnvironment());
        updater.start(LUMETRA_BIN_DIR "/zev_upd", arguments);
        ASSERT_TRUE(updater.waitForFinished(30'000));
        EXPECT_EQ(updater.exitCode(), 0);
        const std::string said = updater.readAllStandardOutput().toStdString();
        if (automatic)
            EXPECT_EQ(said, "");
        else
            EXPECT_EQ(said, "Lumetra 4.3.18: No update source is set up for this installation.\n");
    }
}

namespace {

/// A saved scene with an environment image of its own, and the package made of them.
class ScenePackage : public MainWindow {
protected:
    // The scene is still untitled, so two file dialogs come one after the other: the scene is
    // saved first, and then the package is written. Both answers are queued in this order.
    ScenePackage()
    {
        importModel();
        QFile::copy(LUMETRA_BIN_DIR "/content/Environments/startup.hdr", path("studio.hdr"));
        EXPECT_TRUE(app.render.setEnvironmentImage(path("studio.hdr"), false));
        shell.chooseNext({path("car.zsn")});
        shell.chooseNext({path("car.vsq")});
        window->saveBundle();
        shell.shown.clear();
    }

    static QString unzip(const QStringList& arguments)
    {
        QProcess process;
        process.start("unzip", arguments);
        process.waitForFinished(30'000);
        return process.readAllStandardOutput();
    }

    /// Library folders in a second root, which hold nothing yet.
    void useSecondRoot()
    {
        // Points the libraries of scenes, environments and textures to empty folders, as on a
        // computer that has never seen the scene. What is found there afterwards was put there by
        // unpacking.
        const QString root = path("second");
        const auto folder = [&](const char* name) {
            QDir().mkpath(root + "/" + name);
            return root + "/" + name;
        };
        settings.scenesFolder = folder("Scenes");
        settings.environmentFolders = {{folder("Environments"), false, true}};
        settings.textureFolders = {{folder("Textures"), false, true}};
    }

    /// Waits until the scene has opened.
    void openPackage(const QString& mode, const QString& scene, const std::function<int(QDialog&)>& conflict = {},
                     const char* package = "car.vsq")
    {
        // The question about the mode comes first, and the one about a conflict while the files
        // are being unpacked, so the answers are queued in this order.
        shell.pressNext(mode);
        if (conflict)
            shell.onNextDialog(conflict);
        window->openBundle(path(package));
        // The name is compared with the place where the scene should have been unpacked, which
        // also tells the two modes apart.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->fileName == scene && !app.render.isLoading(); }, 30'000))
            << app->fileName.toStdString();
        awaitPicture();
    }

    std::string environment() { return app.api().environment_image(); }
};

TEST_F(MainWindow, APackageThatClaimsToUnpackToGigabytesIsRefusedAndLeavesNothing)
{
    const QString package = path("bomb.vsq");
    // Makes a small and valid archive and then writes a size of 3000000000 over the unpacked size
    // of its entry: at byte 22 of the local header and at byte 24 of the entry in the directory at
    // the end of the file. The archive itself stays small.
    const QString script = "import sys, struct, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as archive:\n"
                           "    archive.writestr('bomb.zsn', bytes(4096))\n"
                           "data = bytearray(open(sys.argv[1], 'rb').read())\n"
                           "struct.pack_into('<I', data, data.find(b'PK\\x03\\x04') + 22, 3000000000)\n"
                           "struct.pack_into('<I', data, data.find(b'PK\\x01\\x02') + 24, 3000000000)\n"
                           "open(sys.argv[1], 'wb').write(data)\n";
    ASSERT_EQ(QProcess::execute("python3", {"-c", script, package}), 0);
    settings.scenesFolder = path("scenes");
    QDir().mkpath(settings.scenesFolder);
    shell.pressNext("Copy files");
    window->openBundle(package);
    EXPECT_TRUE(shell.shown.join(" ").contains("The package bomb.vsq is refused"))
        << shell.shown.join(", ").toStdString();
    // Refused before anything is unpacked, so there is no file and no working folder left.
    EXPECT_THAT(QDir(settings.scenesFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), ElementsAre());
}

TEST_F(MainWindow, AfterSaveAsTheAnimationPageShowsTheMovieThatTheFileNamesAndABatchRunWrites)
{
    // A scene with a turntable: on the Animation page the user chooses "Frame range", types 0 : 9 and a small size and
    // closes; File > Save as under another name, File > New and the saved scene opened again. The page shows one
    // movie throughout, named after the new name, which the file names and a batch run of the file writes.
    settings.animationsFolder = path("anim");
    SceneText scene;
    scene.contents =
        "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("a", 11, 0, "1 0 0") + "}";
    window->openScene(write("watch.zsn", scene.text()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("watch.zsn") && !app.render.isLoading(); }, 30'000));
    const auto typeByKeys = [](QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // Opens Render options and clicks its Animation button, as the page is not the one shown at
    // first. After File > New this gives the page of a new dialog, so callers take the pointer
    // again.
    const auto animationPage = [&] {
        window->createRenderDialog();
        auto* dialog = window->findChild<LumRenderDialog*>();
        EXPECT_TRUE(showActive(*dialog));
        for (QPushButton* button : dialog->mainTab()->findChildren<QPushButton*>())
            if (button->text() == "Animation")
                QTest::mouseClick(button, Qt::LeftButton, {}, {8, 8});
        return dialog->mainTab()->animationPage();
    };
    const auto shown = [](LumRenderAnimationWidget* page) {
        return QDir(page->videoFolder()).filePath(page->videoName());
    };
    const auto frameRange = [](LumRenderAnimationWidget* page) {
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            if (radio->text() == "Frame range")
                return radio;
        return static_cast<QRadioButton*>(nullptr);
    };

    LumRenderAnimationWidget* page = animationPage();
    ASSERT_TRUE(page->isVisible() && frameRange(page));
    QTest::mouseClick(frameRange(page), Qt::LeftButton, {}, {4, 4});
    QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    // The line edits come in the order of the page: width, height, first and last frame.
    typeByKeys(edits.at(0), "32");
    typeByKeys(edits.at(1), "24");
    typeByKeys(edits.at(2), "0");
    typeByKeys(edits.at(3), "9");
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        if (group->title() == "Video Output" && !group->isChecked()) {
            // A group box draws its check box itself and has no child for it, so the place of the
            // box is asked from the style with the options that describe the group. A click in the
            // middle of the group would miss it.
            QStyleOptionGroupBox box;
            box.initFrom(group);
            box.text = group->title();
            box.textAlignment = group->alignment();
            box.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect tick =
                group->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxCheckBox, group);
            QTest::mouseClick(group, Qt::LeftButton, {}, tick.center());
        }
    ASSERT_TRUE(app.render.outputSettings->video_output);
    page->window()->close();

    QDir().mkpath(path("cli"));
    shell.chooseNext({path("cli/range09.zsn")});
    ASSERT_TRUE(window->saveasFile());
    const QString movie = shown(page);
    EXPECT_TRUE(movie.startsWith(path("anim/range09.")) && movie.endsWith(".mp4")) << movie.toStdString();
    // Reads the movie's path out of the saved file with a pattern, independent of what the program
    // holds in memory.
    const auto named = [&] {
        QFile file(path("cli/range09.zsn"));
        file.open(QIODevice::ReadOnly);
        static const QRegularExpression line(R"re("video_filename" "([^"]*)")re");
        return line.match(QString::fromUtf8(file.readAll())).captured(1).toStdString();
    };
    EXPECT_EQ(named(), movie.toStdString()) << "the file names the movie that the page shows";

    window->newFile();
    window->openScene(path("cli/range09.zsn"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->fileName == path("cli/range09.zsn") && !app.render.isLoading(); }, 30'000));
    page = animationPage();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(shown(page).toStdString(), movie.toStdString()) << "the page after the scene was opened again";
    EXPECT_TRUE(frameRange(page)->isChecked());
    // Frames 0 to 9, both included.
    EXPECT_EQ(page->frameCountText(), "10");
    page->window()->close();
    EXPECT_TRUE(window->maybeQuit(false));
    EXPECT_THAT(shell.shown, ElementsAre()) << "the opened scene has nothing to save";

    // Changes the environment for as long as it lives, so that the started program runs as a batch
    // job without a display.
    const WithoutDisplay batchRun;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(LUMETRA_BIN_DIR "/lumetra4", {"-render", path("cli/range09.zsn")});
    ASSERT_TRUE(program.waitForFinished(240000));
    const std::string said = program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said;
    EXPECT_TRUE(QFileInfo(movie).size() > 0) << said;
    // One folder, and it is that of the movie the page had shown: the batch run has neither moved
    // the number on nor written beside it.
    EXPECT_EQ(QDir(path("anim")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(", ").toStdString(),
              QFileInfo(movie).dir().dirName().toStdString())
        << said;
}

TEST_F(MainWindow, SaveAsNamesInTheFileTheMovieFramesAndVRSetThatRenderOptionsThenShows)
{
    // A scene that has rendered its movie and a VR set is opened and saved under another name, with Render options
    // never opened, or opened and closed first. The file names the movie, its frames and the VR set after the new
    // name, as Render options then shows them; the frames keep the name that its Animation page shows.
    settings.animationsFolder = path("anim");
    QDir().mkpath(path("anim/watch.6/frames"));
    write("anim/watch.6/watch.6.mp4", "a movie");
    // The record of the VR set is kept in the scene as text in hexadecimal, so it is built here as
    // a line of its own and encoded when it is put in.
    const QByteArray vr = QString(R"(<vr_data vr_enabled="true" hFrames="18" vFrames="1" name="watch_VR.6" )"
                                  R"(folder="%1" width="64" height="48"/>)")
                              .arg(path("anim"))
                              .toUtf8();
    SceneText scene;
    scene.settings = QString(R"("animation_rendering" on, "video_output" on, "animation_filenames" "watch.%d.jpg", )"
                             R"("render_folder" "%1/watch.6/frames", "video_filename" "%1/watch.6/watch.6.mp4", )"
                             R"("vr_data" "%2",)")
                         .arg(path("anim"), QString::fromLatin1(vr.toHex()))
                         .toStdString();
    scene.contents =
        "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("a", 11, 0, "1 0 0") + "}";
    const QString opened = write("watch.zsn", scene.text());
    QDir().mkpath(path("cli"));

    // Opening Render options moves the running number on once.
    for (const auto& [openedFirst, number] : {std::pair{false, "7"}, std::pair{true, "8"}}) {
        SCOPED_TRACE(openedFirst ? "Render options opened first" : "Render options never opened");
        // Set back for each round. A save under another name moves it to 7; where Render options
        // was opened before, that took 7 and the save takes 8.
        settings.screenshotNumber = 6;
        window->openScene(opened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == opened && !app.render.isLoading(); }, 30'000));
        ASSERT_EQ(window->findChild<LumRenderDialog*>(), nullptr);
        if (openedFirst) {
            window->render();
            window->findChild<LumRenderDialog*>()->close();
        }

        const QString saved = path("cli/watch_b.zsn");
        QFile::remove(saved);
        shell.chooseNext({saved});
        ASSERT_TRUE(window->saveasFile());
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Gives the value of a key in the saved text, and an empty text where it is missing, which
        // then fails the comparison.
        const auto option = [&](const char* key) {
            return QRegularExpression(QString(R"re("%1" "([^"]*)")re").arg(key)).match(text).captured(1);
        };
        // Undoes the encoding to read the name of the VR set out of the record.
        const QString set = QRegularExpression(R"re(name="([^"]*)")re")
                                .match(QString::fromUtf8(QByteArray::fromHex(option("vr_data").toLatin1())))
                                .captured(1);
        const QString movie = option("video_filename");
        const QString stem = QString("watch_b.") + number;
        EXPECT_EQ(movie, path("anim") + "/" + stem + "/" + stem + ".mp4");
        EXPECT_EQ(option("render_folder"), path("anim") + "/" + stem + "/frames");
        EXPECT_EQ(set, QString("watch_b_VR.") + number);

        // File > Render options, as the user opens it after the save.
        window->render();
        auto* dialog = window->findChild<LumRenderDialog*>();
        ASSERT_NE(dialog, nullptr);
        LumRenderAnimationWidget* page = dialog->mainTab()->animationPage();
        // The page is opened after the save and must show what the file says: one more step of the
        // running number here would make the two differ.
        EXPECT_EQ(QDir(page->videoFolder()).filePath(page->videoName()), movie);
        EXPECT_EQ(page->framesFolder(), option("render_folder"));
        EXPECT_EQ(page->framePattern(), option("animation_filenames"));
        EXPECT_EQ(dialog->mainTab()->vrPage()->nameEdit()->text(), set);
        dialog->close();
        window->newFile();
    }
}

TEST_F(MainWindow, ASizeTypedInBothFieldsComesBackFromAPackageWhateverShapeTheViewTakes)
{
    importModel();
    window->createRenderDialog();
    // As after typing 640 and 360 into the two fields of the render dialog.
    app.render.typedOutputSize = {.width = true, .height = true};
    // The size is set in the settings directly, with the flags above saying that both fields were
    // typed. With both given, the size no longer follows the shape of the view.
    app.render.outputSettings->render_width = 640;
    app.render.outputSettings->render_height = 360;
    shell.chooseNext({path("car.zsn")});
    shell.chooseNext({path("car.vsq")});
    window->saveBundle();
    // Taken away, so that the scene can only come from the package.
    QFile::rename(path("car.zsn"), path("car.zsn.away"));

    QDir().mkpath(path("single"));
    shell.chooseNext({path("single")});
    shell.pressNext("Keep files in a single folder");
    window->openBundle(path("car.vsq"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->fileName == path("single/car.zsn") && !app.render.isLoading(); }, 30'000));
    awaitPicture();
    // Render options shows the size as it was saved, and then the main window takes another shape.
    window->createRenderDialog();
    auto* dialog = window->findChild<LumRenderDialog*>();
    ASSERT_TRUE(dialog);
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::pair(app.render.outputSettings->render_width, app.render.outputSettings->render_height),
              std::pair(640, 360));
    const double before = double(app.render.realtimeWidth) / app.render.realtimeHeight;
    window->setResolution(300, 300);
    awaitPicture();
    // Makes sure that the view has really got another shape, as otherwise a size bound to it would
    // not have changed either.
    ASSERT_GT(std::abs(double(app.render.realtimeWidth) / app.render.realtimeHeight - before), 0.1);
    EXPECT_EQ(std::pair(app.render.outputSettings->render_width, app.render.outputSettings->render_height),
              std::pair(640, 360));
}

TEST_F(MainWindow, RayBouncesTypedInRenderOptionsAreWhatASaveInPerformanceModeWritesAndLeaves)
{
    importModel();
    // The field of Render options' Quality page, as the user sees it.
    const auto rayBounces = [&] {
        window->createRenderDialog();
        auto* dialog = window->findChild<LumRenderDialog*>();
        dialog->show();
        auto* pages = dialog->findChild<QListWidget*>();
        pages->setCurrentItem(pages->findItems("Quality", Qt::MatchExactly).value(0));
        for (QRadioButton* mode : dialog->qualityTab()->findChildren<QRadioButton*>())
            if (mode->text() == "Advanced control" && !mode->isChecked())
                mode->click();
        for (auto* row : dialog->qualityTab()->findChildren<LumIntegerSliderEdit*>())
            if (row->findChild<QLabel*>()->text() == "Ray Bounces")
                return row->findChild<QLineEdit*>();
        ADD_FAILURE() << "no Ray Bounces";
        return static_cast<QLineEdit*>(nullptr);
    };
    // Triggered by its text, as the entry is found in the menus and this test needs no key for it.
    const auto performanceMode = [&] {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == "Performance Mode")
                return action->trigger();
        ADD_FAILURE() << "no Performance Mode";
    };
    // The number from the "trace level" line of the saved file, or -1 if the file cannot be read
    // or has no such line, a value that no comparison expects.
    const auto saved = [&] {
        QFile file(path("car.zsn"));
        const bool opened = file.open(QIODevice::ReadOnly);
        const QRegularExpressionMatch line =
            QRegularExpression("\n\\s*trace level (\\d+)\n").match(QString::fromLatin1(file.readAll()));
        return opened && line.hasMatch() ? line.captured(1).toInt() : -1;
    };

    // The cheap settings of the view stand in for the user's while it is in performance mode; Render options
    // takes their ray bounces when the mode changes, as it takes the view's whenever the user changes them.
    performanceMode();
    ASSERT_TRUE(app.render.performanceMode);
    QLineEdit* field = rayBounces();
    field->selectAll();
    QTest::keyClicks(field, "5");
    // Return is not pressed, so the signal that leaving the field would send is sent by hand; the
    // value counts from then on.
    emit field->editingFinished(); // as when the field is left
    ASSERT_EQ(app.render.outputSettings->render_ray_bounces, 5);

    // A save writes the user's settings of the view and brings the cheap ones back: Render options is not touched.
    shell.chooseNext({path("car.zsn")});
    ASSERT_TRUE(window->saveFile());
    EXPECT_TRUE(app.render.performanceMode);
    EXPECT_EQ(saved(), 5) << "the file has other ray bounces than Render options showed";
    EXPECT_EQ(app.render.outputSettings->render_ray_bounces, 5);
    EXPECT_EQ(rayBounces()->text().toStdString(), "5");
    zevRT_settings view;
    app.api().get_settings(view, ZEVRT_SETTINGS_RAY_BOUNCES);
    // The view itself still has its cheap settings, which are below 5. The save must have put them
    // back after writing the user's.
    EXPECT_LT(view.ray_bounces, 5) << "the view left performance mode";
}

TEST_F(ScenePackage, IsAFlatArchiveWithTheSceneFirst)
{
    // The comment stored with the archive, which unzip prints last, marks the file as a package.
    EXPECT_EQ(unzip({"-z", path("car.vsq")}).trimmed().split('\n').last(), "LUMETRA.PACKAGE");
    // Lists the bare names, one to a line. Both lie at the top level, and the scene comes first.
    const QString listing = unzip({"-Z1", path("car.vsq")});
    EXPECT_EQ(listing.split('\n', Qt::SkipEmptyParts), QStringList({"car.zsn", "studio.hdr"}));
    EXPECT_THAT(shell.shown, ElementsAre());
}

TEST_F(ScenePackage, OpensWithoutItsSourcesInBothModes)
{
    // The picture and the scene are taken away from where they were, so what opens afterwards
    // cannot have come from there.
    QFile::remove(path("studio.hdr"));
    QFile::rename(path("car.zsn"), path("car.zsn.away"));
    useSecondRoot();

    openPackage("Copy files", path("second/Scenes/car.zsn"));
    EXPECT_TRUE(QFile::exists(path("second/Environments/studio.hdr")));
    // Unpacking uses a folder of its own beside the scenes and must clear it away at the end.
    EXPECT_FALSE(QFileInfo::exists(path("second/Scenes/car"))) << "the working folder is gone";
    EXPECT_EQ(triangles(), 4u);
    EXPECT_THAT(environment(), HasSubstr("studio.hdr"));
    // The image is looked up in the scene under the name that the renderer gives, so it was loaded
    // and not merely named.
    EXPECT_NE(zev_image_find(*app.api().scene(), environment().c_str()), nullptr) << environment();

    QDir().mkpath(path("single"));
    shell.chooseNext({path("single")});
    openPackage("Keep files in a single folder", path("single/car.zsn"));
    EXPECT_TRUE(QFile::exists(path("single/studio.hdr")));
    EXPECT_EQ(triangles(), 4u);
    // The scene's own picture, not the library's of the same name that the first opening put there.
    EXPECT_EQ(zev_fpath(environment().c_str()), path("single/studio.hdr").toStdString());
}

TEST_F(ScenePackage, OpenedWholeOnAnotherComputerItSaysNothingOfThePicturesThatItBrought)
{
    // The scene names its picture where it lay when it was packed, which is gone on the other computer.
    QFile::rename(path("studio.hdr"), path("studio.hdr.away"));
    QFile::rename(path("car.zsn"), path("car.zsn.away"));
    useSecondRoot();
    const QString question = "Copy files to content folder or keep them in a single folder?";

    openPackage("Copy files", path("second/Scenes/car.zsn"));
    QTest::qWait(200);
    // The question about the mode is the only dialog. A message about missing pictures would speak
    // of files that the package has just brought.
    EXPECT_THAT(shell.shown, ElementsAre(question)) << shell.shown.join("\n").toStdString();
    EXPECT_EQ(zev_fpath(environment().c_str()), path("second/Environments/studio.hdr").toStdString());

    shell.shown.clear();
    QDir().mkpath(path("single"));
    shell.chooseNext({path("single")});
    openPackage("Keep files in a single folder", path("single/car.zsn"));
    QTest::qWait(200);
    EXPECT_THAT(shell.shown, ElementsAre(question)) << shell.shown.join("\n").toStdString();
}

TEST_F(ScenePackage, CopyFilesPutsTheBackplateAmongTheTexturesAsItsQuestionSays)
{
    // The package knows its pictures by their kind of file alone, and a backplate is a picture as a texture is.
    ASSERT_TRUE(QFile::copy(LUMETRA_BIN_DIR "/content/Backplates/Table Top.png", path("table.png")));
    ASSERT_TRUE(app.render.setBackplate(path("table.png")));
    shell.chooseNext({path("plate.vsq")});
    window->saveBundle();
    ASSERT_TRUE(QFile::exists(path("plate.vsq"))) << shell.shown.join("\n").toStdString();
    QFile::rename(path("table.png"), path("table.png.away"));
    useSecondRoot();
    QDir().mkpath(path("second/Backplates"));
    // A library for backplates exists and is empty, so the picture could go there; the checks make
    // sure that it goes to the textures.
    settings.backplateFolders = {{path("second/Backplates"), false, true}};

    QString said;
    // Reads the explanation below the question before answering it, to compare what it announces
    // with where the file ends up.
    shell.onNextDialog([&](QDialog& dialog) {
        said = static_cast<QMessageBox&>(dialog).informativeText();
        return int(QMessageBox::Yes);
    });
    window->openBundle(path("plate.vsq"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app->fileName == path("second/Scenes/car.zsn") && !app.render.isLoading(); }, 30'000))
        << app->fileName.toStdString();
    EXPECT_TRUE(QFile::exists(path("second/Textures/table.png")));
    EXPECT_FALSE(QFile::exists(path("second/Backplates/table.png")));
    EXPECT_THAT(said.toStdString(), HasSubstr("every other picture, a backplate too, into the Textures library"));
}

TEST_F(ScenePackage, OpensFromTheCommandLine)
{
    useSecondRoot();
    // Queued before the start, because the question comes up while the window is being opened.
    shell.pressNext("Copy files");
    restart(LumStartupOptions{.fileName = path("car.vsq"), .showSplash = false, .startupScene = false});
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("second/Scenes/car.zsn"); }, 30'000))
        << app->fileName.toStdString() << " after " << shell.shown.join(", ").toStdString();
    // The name is set before the scene has come in, so the triangles are waited for separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.render.isLoading() && triangles() == 4; }, 30'000));
    EXPECT_THAT(shell.shown, ElementsAre("Copy files to content folder or keep them in a single folder?"));
}

TEST_F(ScenePackage, ShowsTheArchiveAndItsFilesInOneDialogThatTheUserCannotClose)
{
    // What the progress dialogs show while the archive works.
    struct Seen {
        QString text;
        bool filesShown = false;
        int files = 0;
        int filesDone = 0;
    };
    QList<Seen> seen;
    QTimer watch;
    // An interval of 0 fires whenever the event loop has nothing else to do, so the dialogs are
    // looked at as often as the archive lets events run.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Copies the values, as the dialogs are gone when they are examined. For a bar inside a
        // dialog it counts whether it is hidden by itself, not whether the dialog is on the
        // screen.
        for (const LumProgressDialog* dialog : window->findChildren<LumProgressDialog*>())
            seen.append({dialog->findChild<QLabel*>()->text(), dialog->secondaryBar()->isVisibleTo(dialog),
                         dialog->secondaryBar()->maximum(), dialog->secondaryBar()->value()});
    });
    watch.start();
    shell.chooseNext({path("again.vsq")});
    window->saveBundle();
    QDir().mkpath(path("single"));
    shell.chooseNext({path("single")});
    shell.pressNext("Keep files in a single folder");
    window->openBundle(path("again.vsq"));
    watch.stop();

    const auto compressing =
        std::ranges::find_if(seen, [](const Seen& at) { return at.text.startsWith("Compressing"); });
    ASSERT_NE(compressing, seen.end());
    EXPECT_FALSE(compressing->filesShown);
    QList<Seen> extracting = seen;
    extracting.removeIf([](const Seen& at) { return !at.text.startsWith("Extracting files from package"); });
    ASSERT_FALSE(extracting.isEmpty());
    // The bar for the files is there from the first sight of the dialog and counts to 2, the scene
    // and its picture.
    EXPECT_TRUE(extracting.first().filesShown);
    EXPECT_EQ(extracting.first().files, 2);
    // At least one file must have been counted while the dialog was still up; the last one may end
    // together with it.
    EXPECT_GE(std::ranges::max(extracting, {}, &Seen::filesDone).filesDone, 1) << "the second bar counts the files";
    EXPECT_TRUE(window->findChildren<LumProgressDialog*>().isEmpty());
}

TEST_F(ScenePackage, ConflictsAreAskedOnceForAllAndNothingLeavesTheDestination)
{
    useSecondRoot();
    // A different picture under the name that the package wants to use, which gives the first
    // conflict.
    QFile::copy(LUMETRA_BIN_DIR "/content/Environments/Studio Soft.hdr", path("second/Environments/studio.hdr"));
    QFile::copy(path("car.zsn"), path("second/Scenes/car.zsn"));
    {
        // One line is added, so that this file differs too. Without it the two scenes would have
        // the same bytes, and there would be no question about them.
        QFile edited(path("second/Scenes/car.zsn"));
        ASSERT_TRUE(edited.open(QIODevice::Append));
        edited.write("// edited since\n");
    }
    // The check box makes the answer count for all files, so the second conflict must pass without
    // a question.
    openPackage("Copy files", path("second/Scenes/car.zsn"), [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>()->setChecked(true);
        clickButton(dialog, "Skip");
        return dialog.result();
    });
    EXPECT_EQ(shell.shown.count("Compare the two items"), 1) << shell.shown.join(", ").toStdString();

    // An entry that climbs out of the destination is left out with a warning.
    {
        Zip evil(path("evil.vsq"));
        const QString outside = path("second/evil.png");
        QFile::copy(path("studio.hdr"), path("evil.png"));
        ASSERT_TRUE(evil.zipFiles({path("car.zsn")}));
        // The second argument is the folder inside the archive. With ".." the entry leads one
        // level above the destination.
        ASSERT_TRUE(evil.zipFile(path("evil.png"), ".."));
        ASSERT_TRUE(evil.close());
        ASSERT_FALSE(QFile::exists(outside));
    }
    shell.shown.clear();
    QDir().mkpath(path("third"));
    shell.chooseNext({path("third")});
    shell.pressNext("Keep files in a single folder");
    window->openBundle(path("evil.vsq"));
    // Neither the file itself nor the partial file from which it would be made may be found
    // outside.
    EXPECT_FALSE(QFile::exists(path("evil.png.part")));
    EXPECT_FALSE(QFile::exists(path("second/evil.png")));
    EXPECT_TRUE(shell.shown.join(" ").contains("Failed to extract")) << shell.shown.join(", ").toStdString();
}

TEST_F(ScenePackage, NothingIsWrittenThroughALinkThatIsAlreadyInTheDestination)
{
    // The user's file lies outside; the destination already holds a link to its folder and one to the file.
    QDir().mkpath(path("outside"));
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(path("outside/secret.png"), "SECRET");
    QDir().mkpath(path("third"));
    // One link leads to a folder and one to a file. They cover the two ways in which a name inside
    // the destination can end outside it.
    ASSERT_TRUE(QFile::link(path("outside"), path("third/linked")));
    ASSERT_TRUE(QFile::link(path("outside/secret.png"), path("third/secret.png")));
    write(path("secret.png"), "FROM THE PACKAGE");
    {
        Zip evil(path("evil.vsq"));
        // The first entry has the name of the linked file. The one added on the next line goes
        // through the linked folder.
        ASSERT_TRUE(evil.zipFiles({path("car.zsn"), path("secret.png")}));
        ASSERT_TRUE(evil.zipFile(path("secret.png"), "linked"));
        ASSERT_TRUE(evil.close());
    }
    shell.chooseNext({path("third")});
    shell.pressNext("Keep files in a single folder");
    // Were the user asked, they would overwrite.
    shell.onNextDialog([](QDialog& dialog) {
        if (auto* forAll = dialog.findChild<QCheckBox*>())
            forAll->setChecked(true);
        clickButton(dialog, "Overwrite");
        return dialog.result();
    });
    // The scene itself can be unpacked; the two entries behind links have to be left out, each
    // without a question.
    window->openBundle(path("evil.vsq"));
    EXPECT_EQ(read_file(path("outside/secret.png").toStdString()), "SECRET");
    EXPECT_TRUE(QFileInfo(path("third/secret.png")).isSymLink());
    EXPECT_EQ(shell.shown.count("Compare the two items"), 0) << shell.shown.join(", ").toStdString();
    EXPECT_TRUE(shell.shown.join(" ").contains("Failed to extract")) << shell.shown.join(", ").toStdString();
}

TEST_F(ScenePackage, FilesAlreadyThereWithTheSameBytesAreNotAskedAbout)
{
    useSecondRoot();
    // The same bytes lie in both places already, so there is nothing to decide and the user need
    // not be asked.
    QFile::copy(path("studio.hdr"), path("second/Environments/studio.hdr"));
    QFile::copy(path("car.zsn"), path("second/Scenes/car.zsn"));
    openPackage("Copy files", path("second/Scenes/car.zsn"));
    EXPECT_EQ(shell.shown.count("Compare the two items"), 0) << shell.shown.join(", ").toStdString();
    EXPECT_EQ(read_file(path("second/Environments/studio.hdr").toStdString()),
              read_file(path("studio.hdr").toStdString()));
    EXPECT_EQ(triangles(), 4u);
}

TEST_F(ScenePackage, TheViewSaysWhereAPackageWasSavedAndNothingWhenNoneWas)
{
    app->popupMessage.clear();
    shell.chooseNext({path("told.vsq")});
    window->saveBundle();
    ASSERT_TRUE(QFile::exists(path("told.vsq"))) << shell.shown.join("\n").toStdString();
    EXPECT_EQ(app->popupMessage, "Saved package to " + QDir::toNativeSeparators(path("told.vsq")));

    // Emptied, so that the message of the first package is not found in the second half.
    app->popupMessage.clear();
    QFile::remove(path("studio.hdr"));
    shell.chooseNext({path("untold.vsq")});
    // The picture is missing, so the program asks whether to go on without it. With "No" there is
    // no package, and so no message that one was saved.
    shell.pressNext("No");
    window->saveBundle();
    EXPECT_FALSE(QFile::exists(path("untold.vsq")));
    EXPECT_EQ(app->popupMessage, "");
}

TEST_F(ScenePackage, NoToMissingFilesKeepsTheOldPackage)
{
    // The bytes of the package from before, to show that it is still the same file and was not
    // begun anew before the question.
    const QString old = QString::fromStdString(read_file(path("car.vsq").toStdString()));
    QFile::remove(path("studio.hdr"));
    shell.chooseNext({path("car.vsq")});
    shell.pressNext("No");
    window->saveBundle();
    EXPECT_TRUE(shell.shown.join(" ").contains("Could not find the following file:"));
    EXPECT_EQ(QString::fromStdString(read_file(path("car.vsq").toStdString())), old);
}

TEST_F(ScenePackage, UnpackedOnAnotherComputerEveryProgramRendersItWithItsPictures)
{
    // A square with a blue picture for its texture, packed, and unpacked with "Copy files" into the libraries of a
    // second root while the picture is gone from where the scene names it, as on another computer.
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(QDir().mkpath(path("first")) && blue.save(path("first/blue label.png")));
    const std::string texture = path("first/blue label.png").toStdString();
    // The texture is named by its full path in the first folder. That folder is renamed after
    // packing, so this path no longer leads anywhere.
    window->openScene(write("label.zsn", squareScene("label", R"("zev_diffuse" { "diffuse" 1 1 1, "diffuse" ! )"
                                                              R"("texture_rgb" { "texture" ")" +
                                                                  texture + R"(", "project" 2, "wrap" on } })")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("label.zsn") && !app.render.isLoading(); }, 30'000));
    shell.chooseNext({path("label.vsq")});
    window->saveBundle();
    ASSERT_TRUE(QFile::exists(path("label.vsq"))) << shell.shown.join("\n").toStdString();
    ASSERT_TRUE(QDir().rename(path("first"), path("first.away")));
    useSecondRoot();
    openPackage("Copy files", path("second/Scenes/label.zsn"), {}, "label.vsq");
    ASSERT_TRUE(QFile::exists(path("second/Textures/blue label.png")));
    // The programs without a window read the second root's libraries from its settings file.
    ASSERT_TRUE(QDir().mkpath(path("second/root")));
    // Writes the settings with the second root's folders as a file, as the programs without a
    // window know nothing of the settings in this process.
    write("second/root/lumetra4.xml", writeSettings(settings).toStdString());

    const QString scene = path("second/Scenes/label.zsn");
    // The first program is told where to write and the second takes its settings from the scene,
    // so the path of the picture is read from what they print.
    const std::pair<const char*, QStringList> runs[] = {
        {"lumetra_render",
         {"-input", scene, "-output", path("command line.png"), "-width", "64", "-height", "48", "-rendertime", "1"}},
        {"lumetra4", {"-render", scene}},
    };
    for (const auto& [program, arguments] : runs) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the programs cannot find a display and have to do without one.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(display);
        environment.insert("LUMETRA4", path("second/root"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QString(LUMETRA_BIN_DIR "/") + program, arguments);
        ASSERT_TRUE(run.waitForFinished(240'000)) << program;
        const QString said = run.readAll();
        EXPECT_EQ(run.exitCode(), 0) << program << said.toStdString();
        // Both must say which picture was missing and which one they have used instead, with both
        // paths in full.
        EXPECT_THAT(said.toStdString(), HasSubstr("Warning: Could not find texture " + texture + ": " +
                                                  path("second/Textures/blue label.png").toStdString() +
                                                  " of the same name is used in its place."))
            << program;
        EXPECT_THAT(said.toStdString(), testing::Not(HasSubstr("Cannot open image"))) << program;
        const QRegularExpressionMatch saved = QRegularExpression("Saved render to (.*)\n").match(said);
        ASSERT_TRUE(saved.hasMatch()) << program << said.toStdString();
        const QImage picture(saved.captured(1));
        ASSERT_FALSE(picture.isNull()) << program << saved.captured(1).toStdString();
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        // The middle of the picture lies on the square. Blue must be more than twice as strong as
        // red and green, which leaves room for the light and the compression but excludes a white
        // or black square.
        EXPECT_GT(middle.blue(), 2 * std::max(middle.red(), middle.green()))
            << program << ": the square shows its blue picture, " << middle.name().toStdString();
    }

    // Opened again in the window, where the package's pictures are no longer the ones just put in place.
    restart(LumStartupOptions{.fileName = scene, .showSplash = false, .startupScene = false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == scene && !app.render.isLoading(); }, 30'000));
    // The same scene in the window of a new start. The colour is read near the middle of the view
    // and has to meet the same measure.
    const zevColor middle = colour_at(app.view(), 32, 24);
    EXPECT_GT(middle.b, 2 * std::max(middle.r, middle.g)) << "the window's view shows the blue picture";
}

} // namespace

namespace {

/// What a user could tell apart after a command: the windows and docks shown and their state, the dialogs, pages
/// and programs asked for, the stored settings, the renderer's settings, camera and scene, and the timeline.
class EveryCommand : public MainWindow {
protected:
    LumSceneModel& model() { return *app->sceneModel; }

    // Gathers everything as a list of texts, so that two states can be compared with one
    // comparison. The dialogs, addresses and commands asked for are part of it, since an entry may
    // do nothing else that can be seen.
    QStringList observable()
    {
        QStringList seen;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                seen += QString("%1 %2").arg(widget->metaObject()->className()).arg(int(widget->windowState()));
        for (const QDockWidget* dock : window->findChildren<QDockWidget*>())
            seen += QString("%1 %2 %3").arg(dock->windowTitle()).arg(dock->isVisible()).arg(dock->isFloating());
        for (const QTabWidget* tabs : window->findChildren<QTabWidget*>())
            if (tabs->isVisible())
                seen += QString("tab %1").arg(tabs->currentIndex());
        seen += window->findChild<QToolBar*>()->isVisible() ? "toolbar" : "no toolbar";
        seen += shell.shown;
        seen += shell.fileDialogs;
        for (const QUrl& url : std::as_const(shell.openedUrls))
            seen += url.toString();
        for (const QStringList& command : std::as_const(shell.startedCommands))
            seen += command.join(' ');
        seen += QString::number(shell.exitStatus.value_or(-1));

        // The settings are written first, so that a choice which is merely stored shows up in the
        // text of the file.
        app->configuration->save();
        QFile stored(app->configuration->configurationFileName);
        EXPECT_TRUE(stored.open(QIODevice::ReadOnly));
        seen += stored.readAll();

        // Set to zero, so that padding and members that are not filled have the same bytes at each
        // call. Otherwise two equal states could look different.
        zevRT_settings record{};
        app.api().get_settings(record, zevRT_settings_mask(0x3fffffff));
        seen += QByteArray(reinterpret_cast<const char*>(&record), sizeof record).toHex();
        LumCameraRecord camera{};
        app.api().get_camera({}, camera);
        seen += QByteArray(reinterpret_cast<const char*>(&camera), sizeof camera).toHex();
        seen += QString("paused %1 performance %2 rotation %3")
                    .arg(app.render.paused)
                    .arg(app.render.performanceMode)
                    .arg(app.render.environmentRotation());
        seen += QString("triangles %1 undo %2 revision %3 set %4")
                    .arg(triangles())
                    .arg(app->undo->size())
                    .arg(revision())
                    .arg(model().activeModelSet());
        seen += model().activeCamera() ? model().activeCamera()->name : QString();
        seen += QString("playing %1 at %2").arg(app->timelineContext->playing).arg(app->timelineContext->currentTime);
        seen += window->windowTitle();
        return seen;
    }

    /// The entries of the menu bar and its submenus, and the window's own hot keys, with their menus' titles.
    QList<std::pair<QString, QAction*>> commands()
    {
        QList<std::pair<QString, QAction*>> found;
        // Calls itself for submenus and adds their titles to the path. The signals around it make
        // a menu fill or update itself as if it were opened, since some entries exist only then.
        std::function<void(const QString&, QMenu*)> walk = [&](const QString& path, QMenu* menu) {
            emit menu->aboutToShow();
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    walk(path + action->text() + " > ", action->menu());
                else if (!action->isSeparator())
                    found.append({path + action->text(), action});
            }
            emit menu->aboutToHide();
        };
        for (QAction* menu : window->menuBar()->actions())
            walk(menu->text() + " > ", menu->menu());
        // Hot keys that are in no menu belong to the window itself and are named by their key.
        for (QAction* action : window->actions())
            if (!action->shortcut().isEmpty())
                found.append({action->shortcut().toString(), action});
        return found;
    }
};

TEST_F(EveryCommand, EachMenuEntryAndHotKeyDoesSomethingThatCanBeSeen)
{
    QList<std::pair<QString, QAction*>> entries = commands();
    // Leaving comes last. The history keeps no undone steps, so redo has nothing to do.
    std::ranges::stable_partition(entries, [](const auto& entry) { return !entry.first.endsWith("E&xit"); });
    entries.removeIf([](const auto& entry) { return entry.first == "Ctrl+Shift+Z"; });
    // Guards against an empty or cut list, with which the loop below would pass without having
    // tried anything.
    ASSERT_GT(entries.size(), 50);

    LumRenderContext& render = app.render;
    LumSceneModel& model = *app->sceneModel;
    // What a command needs to find, so that it has something to act on.
    const std::map<QString, std::function<void()>> before = {
        {"&Edit > Undo", [&] { render.setSharpShadows(!render.sharpShadows()); }},
        {"&View > Model Sets > Next Model Set", [&] { model.root()->children.front()->setModelSet("Studio"); }},
        {"Ctrl+R", [&] { render.setEnvironmentRotation(40, false, true); }},
        {"Shift+N", [&] { model.addCamera("Second"); }},
        // Playback runs only while the view renders, which an earlier render in the background may have paused.
        {"Shift+Space",
         [&] {
             render.setPaused(false);
             model.root()->children.front()->addAnimation("turntable", "spin", true);
         }},
        {"E", [&] { render.setEnvironmentVisible(false); }},
        {"C", [&] { render.setEnvironmentVisible(true); }},
        {"B", [&] { render.setBackplateVisible(false); }},
    };

    for (const auto& [name, action] : std::as_const(entries)) {
        // File > New and similar commands leave an empty scene, in which many others would do
        // nothing. The model is therefore brought back when it is missing.
        if (triangles() == 0)
            importModel();
        if (const auto found = before.find(name); found != before.end())
            found->second();
        // The pages of the project window open it, and docking puts back a floating window.
        if (name.startsWith("&View > Project > ") && !name.endsWith("Project..."))
            window->findChild<LumProjectWindow*>()->hide();
        if (name.endsWith("Dock Windows")) {
            // The entry for docking may have been switched off earlier in this same run, as every
            // entry is triggered in turn. It is switched on again for the entry that needs it.
            if (!settings.enableWindowDocking)
                std::ranges::find(entries, QString("&View > Enable Docking"), &decltype(entries)::value_type::first)
                    ->second->trigger();
            window->findChild<LumLibraryWindow*>()->setFloating(true);
        }
        // Taken after the preparation and compared as a whole with a second look 50 ms after the
        // command.
        const QStringList earlier = observable();
        action->trigger();
        QTest::qWait(50);
        EXPECT_TRUE(observable() != earlier)
            << name.toStdString() << " did nothing that can be seen in " << earlier.join(" | ").toStdString();
    }
}

} // namespace

TEST_F(MainWindow, UndoKeysInAnAppliedFieldUndoTheScenesStepAndNeverMakeOneOfTheFieldsOwn)
{
    SceneText scene;
    scene.contents = R"(object "cap" { id 13
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "paint" { surface "zev_plastic" { "roughness" 0 } } })";
    window->resize(1000, 700);
    window->show();
    // As a user opens a scene: in a window that the window manager has placed, whose answers change it no more.
    ASSERT_TRUE(waitUntilSettled(*window));
    // The scene has one material with a roughness of 0, so the field begins with "0", a value that
    // is easy to tell from the ones typed.
    window->openScene(write("cap.zsn", scene.text()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("cap.zsn") && !app.render.isLoading(); }, 30'000));
    ASSERT_TRUE(waitUntilSized(*window));
    const int paint = zev_material_find(*app.api().scene(), "paint", zevMaterial::InProject)->id;
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Material);
    emit app->realtimeContext->editMaterial(paint, -1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(project));
    LumUndo& undo = *app->undo;
    const auto roughness = [&] {
        // The value is read from the renderer after all commands have been carried out, so it is
        // the one that the picture shows and not merely the text of a field.
        app->sceneModel->applyCommands();
        app.api().wait_for_commands();
        return *app.api().material_parameters(paint)->value_of<float>("roughness");
    };
    // The page is built anew after an undo: the field is looked for each time.
    const auto field = [&]() -> QLineEdit* {
        auto* page = window->findChild<LumMaterialEditPage*>();
        auto* widget = page ? page->findChild<LumRoughnessWidget*>() : nullptr;
        return widget ? widget->valueEdit()->findChild<QLineEdit*>() : nullptr;
    };
    // The value that the slider beside the field shows.
    const auto onSlider = [&] {
        auto* page = window->findChild<LumMaterialEditPage*>();
        auto* widget = page ? page->findChild<LumRoughnessWidget*>() : nullptr;
        auto* slider = widget ? widget->valueEdit()->findChild<LumDoubleSlider*>() : nullptr;
        // The slider counts in whole steps from 0 to its maximum. Its position is turned into a
        // value between its two limits, and -1 says that there is no slider.
        return slider ? slider->minimumValue() +
                            (slider->maximumValue() - slider->minimumValue()) * slider->value() / slider->maximum()
                      : -1.0;
    };
    const auto keys = [&]() -> QWidget* {
        // Null if the project window has been hidden. The keys are sent to whatever has the focus,
        // so a focus that was lost shows as a failure.
        return project->isVisible() && showActive(*project) ? QApplication::focusWidget() : nullptr;
    };
    // The key goes through the focus widget and its shortcuts, unlike press() of the fixture,
    // which triggers the action directly. The question here is who gets the key, the field or the
    // scene.
    const auto press = [&](QKeyCombination key) {
        QWidget* focus = keys();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    };
    const auto type = [&](const QString& text, bool apply) {
        QLineEdit* edit = field();
        ASSERT_TRUE(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return keys() == edit; }, 10'000)) << "the click gave the field no keys";
        // Applied text is typed over; typing not to be applied yet goes on where the text ends.
        if (apply)
            edit->selectAll();
        else
            press(Qt::Key_End);
        QTest::keyClicks(edit, text);
        if (apply)
            press(Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    // The focus leaves the field as it does for a click in the view, which takes no keys.
    const auto leave = [&] {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::processEvents();
    };
    const size_t before = undo.size();

    // Applied with Return, the value is a step; the redo keys leave it, and the undo key takes it back.
    type("0.15", true);
    // Return makes exactly one step. The redo keys that follow must not bring the field's own
    // history into play, where they could change the text without the scene.
    ASSERT_EQ(undo.size(), before + 1);
    ASSERT_FLOAT_EQ(roughness(), 0.15f);
    for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        press(redo);
        EXPECT_EQ(field()->text().toStdString(), "0.15");
        EXPECT_FLOAT_EQ(roughness(), 0.15f);
    }
    press(Qt::CTRL | Qt::Key_Z);
    // Had the field taken the key for its own text, the text would have changed while the step and
    // the value in the renderer stayed.
    EXPECT_EQ(undo.size(), before) << "Ctrl+Z undid the field's text, not the step";
    EXPECT_FLOAT_EQ(roughness(), 0.0f);
    ASSERT_TRUE(field());
    EXPECT_EQ(field()->text().toStdString(), "0");
    // Leaving a field can apply its text. If the undo had left an old text in it, that would now
    // come back as a new step, which the count would show.
    leave();
    EXPECT_EQ(undo.size(), before) << "the field's text became a step of its own";
    EXPECT_FLOAT_EQ(roughness(), 0.0f);

    // Typing not yet applied is undone in the field, back to the value applied and no further; the next undo is the
    // scene's.
    type("0.25", true);
    ASSERT_FLOAT_EQ(roughness(), 0.25f);
    // Typing straight on after the Return is undone alone.
    QTest::keyClicks(keys(), "5");
    EXPECT_NE(field()->text().toStdString(), "0.25");
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(field()->text().toStdString(), "0.25");
    type("7", false);
    EXPECT_EQ(field()->text().toStdString(), "0.257");
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(field()->text().toStdString(), "0.25");
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::Key_Z);
    // With no typing left to take back, the key has reached the scene's step, and the roughness is
    // that from before 0.25 was applied.
    EXPECT_FLOAT_EQ(roughness(), 0.0f);
    leave();
    EXPECT_EQ(undo.size(), before);
    EXPECT_FLOAT_EQ(roughness(), 0.0f);

    // Values applied one after another, the keys staying in the field, are one step: the undo key takes the whole run
    // back, and the field and its slider show the value from before it at once. The keys stay in the field, and the
    // next undo key there takes back the step before, here one of the scene's settings.
    undo.push(LumUndo::SettingsChange);
    type("0.4", true);
    ASSERT_EQ(undo.size(), before + 2);
    field()->selectAll();
    QTest::keyClicks(field(), "0.8");
    press(Qt::Key_Return);
    // The second value joins the step of the first, since the keys never left the field: the
    // history has grown by one for both.
    ASSERT_EQ(undo.size(), before + 2);
    ASSERT_FLOAT_EQ(roughness(), 0.8f);
    ASSERT_NEAR(onSlider(), 0.8, 0.01);
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(undo.size(), before + 1) << "Ctrl+Z undid the field's text, not the step";
    EXPECT_FLOAT_EQ(roughness(), 0.0f);
    EXPECT_EQ(field()->text().toStdString(), "0");
    EXPECT_NEAR(onSlider(), 0.0, 0.01);
    // The page is built anew after an undo, so the field is another object than before. The focus
    // must have been given to the new one, or the next key would go nowhere.
    EXPECT_EQ(field()->window()->focusWidget(), field()) << "the keys left the field";
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(undo.size(), before);
    EXPECT_EQ(field()->text().toStdString(), "0");
    EXPECT_EQ(field()->window()->focusWidget(), field()) << "the keys left the field";
    leave();
    EXPECT_EQ(undo.size(), before) << "the field's text became a step of its own";
    EXPECT_FLOAT_EQ(roughness(), 0.0f);
}

TEST_F(MainWindow, UndoKeysInAnAppliedFieldOfTheProjectPagesUndoTheScenesStep)
{
    window->resize(1000, 700);
    window->show();
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Environment);
    auto* environment = project->findChild<LumEnvironmentPage*>();
    auto* camera = project->findChild<LumCameraPage*>();
    ASSERT_TRUE(environment && camera);
    LumUndo& undo = *app->undo;
    // Fields of two pages with a value to type. Where `cameraSteps` is set, changes of the camera
    // are kept as steps, without which the two camera fields would have nothing to undo.
    const struct {
        const char* name;
        int page;
        std::function<QWidget*()> field;
        const char* typed;
        bool cameraSteps = false;
    } fields[] = {
        {"environment brightness", LumProjectWindow::Environment,
         [&] { return environment->brightnessEdit()->findChild<QLineEdit*>(); }, "1.7"},
        {"environment rotation", LumProjectWindow::Environment, [&] { return environment->rotationEdit(); }, "45"},
        {"camera focal length", LumProjectWindow::Camera,
         [&] { return camera->field(LumCameraPage::FocalLength)->findChild<QLineEdit*>(); }, "80", true},
        {"camera distance", LumProjectWindow::Camera,
         [&] { return camera->field(LumCameraPage::Distance)->findChild<QLineEdit*>(); }, "7", true},
        // With camera steps asked for, a change of the environment still makes no camera step, as the camera
        // stays where it is.
        {"environment brightness with camera steps", LumProjectWindow::Environment,
         [&] { return environment->brightnessEdit()->findChild<QLineEdit*>(); }, "2.3", true},
        {"environment rotation with camera steps", LumProjectWindow::Environment,
         [&] { return environment->rotationEdit(); }, "90", true},
    };
    for (const auto& [name, pageType, field, typed, cameraSteps] : fields) {
        SCOPED_TRACE(name);
        // Camera changes are steps only when the preferences ask for it.
        settings.undoCameraMovements = cameraSteps;
        project->open(pageType);
        QWidget* edit = field();
        ASSERT_TRUE(edit && QTest::qWaitFor([&] { return edit->isVisible(); }, 5000));
        ASSERT_TRUE(showActive(*project));
        // The text from before. It is read through the helper that finds the line edit, as one of
        // the editors may itself be such a field and another may contain it.
        const QString shown = LumFieldUndoKeys::fieldOf(edit)->text();
        const size_t before = undo.size();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 10'000));
        LumFieldUndoKeys::fieldOf(edit)->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(undo.size(), before + 1);
        if (pageType == LumProjectWindow::Environment) {
            // An environment change may pass through the camera's record, as the environment is
            // stored with it, but it must not be taken for a movement of the camera.
            EXPECT_NE(undo.topType(), LumUndo::CameraChange);
        }
        ASSERT_TRUE(showActive(*project));
        QWidget* keys = QApplication::focusWidget();
        ASSERT_TRUE(keys) << "nothing of the window has the keys";
        // Sent to whatever has the focus and not to the field, as the edit may have moved it on.
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(undo.size(), before) << "Ctrl+Z undid the field's text, not the step";
        // The field follows the undo a little later, so its old text is waited for. It is looked
        // up again in case the page has been built anew.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LumFieldUndoKeys::fieldOf(field())->text() == shown; }, 2000))
            << "the field shows " << LumFieldUndoKeys::fieldOf(field())->text().toStdString();
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(undo.size(), before) << "the field's text became a step of its own";
    }
}

TEST_F(MainWindow, AnEnvironmentChangeSeenThroughAStoredCameraIsOneStepAndNoCameraOne)
{
    // A scene saved while its view looked through a stored camera: the view and that camera carry the mark of it.
    const std::string camera = R"(
          position 0 0 4
          direction 0 0 -1
          up 0 1 0
          fov 54
          flags 2
          pivot 0 0 0
        })";
    SceneText scene;
    scene.contents = "camera \"last_active\" {" + camera + "\ncamera \"Camera 3\" {" + camera + R"(
        object "cap" { id 13
            geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        })";
    settings.undoCameraMovements = true;
    window->resize(1000, 700);
    window->show();
    window->openScene(write("stored.zsn", scene.text()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->fileName == path("stored.zsn") && !app.render.isLoading(); }, 30'000));
    auto* project = window->findChild<LumProjectWindow*>();
    project->open(LumProjectWindow::Environment);
    auto* environment = project->findChild<LumEnvironmentPage*>();
    ASSERT_TRUE(environment && QTest::qWaitForWindowExposed(project));
    QLineEdit* field = environment->brightnessEdit()->findChild<QLineEdit*>();
    ASSERT_TRUE(field && QTest::qWaitFor([&] { return field->isVisible(); }, 5000));
    ASSERT_TRUE(showActive(*project));
    LumUndo& undo = *app->undo;
    const QString shown = field->text();
    const size_t before = undo.size();

    ASSERT_NO_FATAL_FAILURE(typeAndApply(*field, "2"));
    EXPECT_EQ(undo.size(), before + 1);
    // With camera steps switched on, a brightness applied through the camera could make a second
    // step or one of the wrong kind.
    EXPECT_NE(undo.topType(), LumUndo::CameraChange);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(undo.size(), before);
    EXPECT_EQ(field->text(), shown);
}

TEST_F(MainWindow, EachMaterialEditIsUndoneAsTheUserMadeIt)
{
    // A plastic as it comes from the library, and one whose colour is a picture.
    const QString picture = path("grain.png");
    QImage grain(16, 16, QImage::Format_RGB32);
    grain.fill(QColor(120, 100, 80));
    ASSERT_TRUE(grain.save(picture));
    // Both kinds of scene have the same part and the same material name and differ in the surface
    // alone, so one helper can open them all.
    const auto sceneOf = [&](const std::string& surface) { return squareScene("Red ABS", surface); };
    const auto plasticOf = [&](const std::string& diffuse) {
        return sceneOf(R"("zev_plastic" { "diffuse" )" + diffuse + R"(, "specular" 1 1 1, "roughness" 0.05 })");
    };
    const std::string plain = plasticOf("0.55 0.03 0.02");
    const std::string textured = plasticOf(R"(! "texture_rgb" { "texture" ")" + picture.toStdString() + R"(" })");
    // A paint, whose roughness has a sample count below it.
    const std::string paint = sceneOf(R"("zev_paint" { "color" 0.55 0.03 0.02, "roughness" 0.05 })");

    window->resize(1000, 700);
    window->show();
    auto* project = window->findChild<LumProjectWindow*>();
    LumUndo& undo = *app->undo;
    const auto page = [&] { return window->findChild<LumMaterialEditPage*>(); };
    // The page is built anew after an undo: its controls are looked for each time.
    const auto field = [&](QWidget* editor) { return editor ? editor->findChild<QLineEdit*>() : nullptr; };
    // Finds a slider by its label among those in view, as several tabs have rows with the same
    // label.
    const auto slider = [&](const QString& label) -> QWidget* {
        for (LumDoubleSliderEdit* edit : page()->findChildren<LumDoubleSliderEdit*>()) {
            const QLabel* text = edit->findChild<QLabel*>();
            if (text && text->text() == label && edit->isVisible())
                return edit;
        }
        return nullptr;
    };
    const auto roughness = [&] {
        auto* widget = page()->findChild<LumRoughnessWidget*>();
        return widget ? widget->valueEdit() : nullptr;
    };
    // The sample count shows once the roughness's label has been clicked.
    const auto samples = [&]() -> QWidget* {
        // The count lies on the back of the roughness row and has to be turned up by a click on
        // the label before it can be typed into.
        auto* widget = page()->findChild<LumRoughnessWidget*>();
        if (!widget || !widget->intEdit())
            return nullptr;
        if (!widget->intEdit()->isVisible())
            QTest::mouseClick(widget->findChild<LumFlipLabel*>(), Qt::LeftButton);
        return widget->intEdit();
    };
    const auto colorInput = [&](bool diffuse) {
        LumMaterialPropertiesWidget* form = page()->propertiesWidget();
        return diffuse ? form->colorMapInput() : form->specularMapInput();
    };
    const auto showTab = [&](const QString& name) {
        QTabWidget* tabs = page()->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == name)
                tabs->setCurrentIndex(i);
        }
        QCoreApplication::processEvents();
    };

    // What the user does: a value typed and applied with Return, a colour chosen in the swatch's dialog and kept
    // with OK, a label added by its button.
    const auto type = [&](const QString& tab, const std::function<QWidget*()>& editor, const QString& text) {
        // The tab is shown before the field is looked for. The field is passed as a function,
        // because the one found earlier may have been replaced by then.
        showTab(tab);
        QLineEdit* edit = field(editor());
        ASSERT_TRUE(edit && edit->isVisible());
        ASSERT_TRUE(showActive(*project));
        typeAndApply(*edit, text);
    };
    const auto pick = [&](bool diffuse, QColor color, bool blend = false) {
        showTab("Properties");
        LumColorWidget* swatch = blend ? colorInput(diffuse)->blendSwatch() : colorInput(diffuse)->colorSwatch();
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        LumColorDialog* dialog = swatch->dialog();
        ASSERT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
        // The dialog can show a colour in several systems. RGB is chosen, so that the three rows
        // take the red, green and blue of the colour as they are.
        dialog->inputCombo()->setCurrentIndex(dialog->inputCombo()->findText("RGB"));
        auto* rgb = static_cast<LumSliderColorInput*>(dialog->input(dialog->inputCombo()->currentIndex()));
        const int channels[] = {color.red(), color.green(), color.blue()};
        ASSERT_TRUE(showActive(*dialog));
        for (int i = 0; i < 3; ++i) {
            QLineEdit* edit = rgb->row(i)->edit();
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 10'000));
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(channels[i]));
            // Tab applies the value and goes on to the next field; Return could press the dialog's
            // default button and end it too early.
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const QString label = path("label.png");
    ASSERT_TRUE(QImage(32, 16, QImage::Format_RGB32).save(label));
    const auto addLabel = [&] {
        showTab("Labels");
        app.shell.chooseNext({label});
        for (QToolButton* button : page()->findChildren<QToolButton*>()) {
            if (button->toolTip() == "Add label" && button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        // After adding a label the program waits for a click on the model to place it. This is
        // ended here, or the next click would place the label.
        app->realtimeContext->clearClickMode();
    };
    const auto blendBox = [&] {
        showTab("Properties");
        QCheckBox* box = colorInput(true)->blendCheck();
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, {6, box->height() / 2});
        QCoreApplication::processEvents();
    };
    const auto intensity = [&] { return slider("Intensity"); };
    const auto brightness = [&] { return slider("Brightness"); };
    const auto contrast = [&] { return slider("Contrast"); };
    const auto undoInTheView = [&] {
        auto* view = window->findChild<LumCentralWidget*>();
        ASSERT_TRUE(showActive(*window));
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };

    // What the user sees of the material: its values as the renderer has them, and its texture's and label's.
    const auto shown = [&] {
        app->sceneModel->applyCommands();
        app.api().wait_for_commands();
        const zevMaterial_manager& manager = *app->materialManager;
        zevRT_shader_params& base = *manager.baseShader();
        QString text = QString("roughness %1").arg(*base.value_of<float>("roughness"));
        for (const char* name : {"diffuse", "specular", "color"}) {
            if (const zevColor* value = base.value_of<zevColor>(name))
                text += QString(", %1 %2").arg(name, QColor::fromRgbF(value->r, value->g, value->b).name());
        }
        if (const int* count = base.value_of<int>("samples"))
            text += QString(", samples %1").arg(*count);
        if (manager.colorLayer.enabled)
            text += QString(", brightness %1, contrast %2, blended %3")
                        .arg(manager.colorLayer.colorScale)
                        .arg(manager.colorLayer.contrast)
                        .arg(manager.colorLayer.modulate);
        for (const zevMaterial_texture& each : manager.labels)
            text += QString(", label intensity %1").arg(each.colorScale);
        return text.toStdString();
    };

    // `steps` is the number of entries that the edits leave in the history. It is the number of
    // edits except in the last case, where the same field is changed twice in a row.
    const struct {
        const char* name;
        const std::string& scene;
        std::vector<std::function<void()>> edits;
        /// How many undo steps the edits make: one for each, but for the run of one field.
        size_t steps;
    } cases[] = {
        {"the roughness typed, then both colours from their dialogs",
         plain,
         {[&] { type("Properties", roughness, "0.4"); }, [&] { pick(true, QColor(40, 90, 200)); },
          [&] { pick(false, QColor(0, 150, 0)); }},
         3},
        {"a label's intensity, the roughness, the label's intensity again",
         plain,
         {addLabel, [&] { type("Labels", intensity, "0.5"); }, [&] { type("Properties", roughness, "0.3"); },
          [&] { type("Labels", intensity, "2"); }},
         4},
        {"a texture's brightness, its contrast, the roughness, its brightness again",
         textured,
         {[&] { type("Textures", brightness, "2"); }, [&] { type("Textures", contrast, "1.5"); },
          [&] { type("Properties", roughness, "0.3"); }, [&] { type("Textures", brightness, "3"); }},
         4},
        // The controls that share a row of the form: the roughness and its sample count, a texture's blend colour and
        // its blend box.
        {"the roughness typed, then its sample count",
         paint,
         {[&] { type("Properties", roughness, "0.4"); }, [&] { type("Properties", samples, "12"); }},
         2},
        {"a texture's blend colour, then its blend box",
         textured,
         {[&] { pick(true, QColor(40, 90, 200), true); }, blendBox},
         2},
        // One control edited again and again, with nothing between, is one run and one step.
        {"the roughness typed twice",
         plain,
         {[&] { type("Properties", roughness, "0.7"); }, [&] { type("Properties", roughness, "0.3"); }},
         1},
    };
    int opened = 0;
    for (const auto& [name, scene, edits, steps] : cases) {
        SCOPED_TRACE(name);
        // A file of its own, so that the wait is for this scene.
        const std::string file = "body" + std::to_string(++opened) + ".zsn";
        // Every step of the scene before has been undone: it has nothing to save.
        ASSERT_NO_FATAL_FAILURE(openToEdit(file, scene, "Red ABS"));
        const size_t before = undo.size();
        // The state at the beginning and after each edit. The undos are later checked against this
        // list from its end.
        std::vector<std::string> seen{shown()};
        for (const auto& edit : edits) {
            edit();
            // A failed assertion inside a lambda returns from the lambda only, so it is asked for
            // here before going on with a state that is not what was meant.
            if (testing::Test::HasFatalFailure())
                return;
            seen.push_back(shown());
            EXPECT_NE(seen.back(), seen[seen.size() - 2]) << "the edit changed nothing";
        }
        EXPECT_EQ(undo.size(), before + steps);
        EXPECT_EQ(undo.topName().toStdString(), "Material change");
        // For a run of one field the states in between are left out: the one undo has to lead from
        // the last state straight to the first.
        if (steps == 1)
            seen.erase(seen.begin() + 1, seen.end() - 1);
        // Each Ctrl+Z in the view gives back what was shown before the step it takes back, and no more.
        for (size_t step = seen.size() - 1; step > 0; --step) {
            // Pressed in the view and not in a field, so that no field can take the key for its
            // own text.
            undoInTheView();
            EXPECT_EQ(shown(), seen[step - 1]) << "after undoing the step that made " << seen[step];
        }
        EXPECT_EQ(undo.size(), before);
    }
}

TEST_F(MainWindow, ATweakedPaintIsAStepOfItsOwnWhateverElseIsEditedWhileTheTweakerIsOpen)
{
    const std::string scene =
        squareScene("Lacquer", R"("brisco_paint" { "_A" 6 3 3, "_B" 8 8 8, "_C" 8 4 4, "roughness" 0.1 })");
    window->resize(1000, 700);
    window->show();
    auto* project = window->findChild<LumProjectWindow*>();
    const auto page = [&] { return window->findChild<LumMaterialEditPage*>(); };
    // What the renderer has of the material: the paint's amplitude and the roughness.
    const auto shown = [&] {
        app->sceneModel->applyCommands();
        app.api().wait_for_commands();
        // Looked up at each call, since each round opens another scene with a material of its own.
        const int id = zev_material_find(*app.api().scene(), "Lacquer", zevMaterial::InProject)->id;
        zevRT_shader_params_ptr material = app.api().material_parameters(id);
        const zevColor a = *material->value_of<zevColor>("_A");
        return QString("paint %1 %2 %3, roughness %4")
            .arg(a.r, 0, 'f', 3)
            .arg(a.g, 0, 'f', 3)
            .arg(a.b, 0, 'f', 3)
            .arg(*material->value_of<float>("roughness"))
            .toStdString();
    };
    // A value typed into a field and applied, as the user does.
    const auto type = [&](QWidget& window, QWidget* field, const QString& text, Qt::Key apply) {
        // The window is a parameter, because the tweaker and the page belong to different windows
        // and each has to be active when it is typed into. The key that applies the value differs
        // as well.
        ASSERT_TRUE(field && showActive(window));
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()); }, 10'000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), apply);
        QCoreApplication::processEvents();
    };
    const auto roughness = [&] {
        auto* widget = page()->findChild<LumRoughnessWidget*>();
        return widget ? widget->valueEdit()->findChild<QLineEdit*>() : nullptr;
    };
    const auto undoInTheView = [&] {
        auto* view = window->findChild<LumCentralWidget*>();
        ASSERT_TRUE(showActive(*window));
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };

    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "the tweak kept with OK" : "the tweak dropped with Cancel");
        const std::string file = kept ? "kept.zsn" : "dropped.zsn";
        ASSERT_NO_FATAL_FAILURE(openToEdit(file, scene, "Lacquer"));
        const std::string opened = shown();

        // The tweaker opened from its button, the face made lighter, and then the roughness typed in the page.
        QTest::mouseClick(page()->propertiesWidget()->colorTweakerButton(), Qt::LeftButton);
        LumOmbrelColorTweaker* tweaker = page()->propertiesWidget()->colorTweaker();
        ASSERT_TRUE(tweaker && QTest::qWaitForWindowExposed(tweaker));
        // Nine boxes, three colours of three channels each as in the material. The fourth is
        // changed to 8, and the paint in the view must follow at once.
        const QList<QDoubleSpinBox*> offsets = tweaker->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(offsets.size(), 9);
        type(*tweaker, offsets[3], "8", Qt::Key_Tab);
        const std::string tweaked = shown();
        ASSERT_NE(tweaked, opened) << "the view follows the tweaker";
        // Typed while the tweaker is still open. The roughness becomes a step of its own between
        // the opening of the tweaker and its end, and it must not take the paint along.
        type(*project, roughness(), "0.5", Qt::Key_Return);
        ASSERT_THAT(shown(), HasSubstr("roughness 0.5"));

        const QDialogButtonBox* buttons = tweaker->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(kept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        const std::string paintOpened = opened.substr(0, opened.find(','));
        // The text before the comma is the paint. With OK the tweaked one stays, with Cancel the
        // one from before; the roughness of 0.5 stays in both cases.
        const std::string paintKept = kept ? tweaked.substr(0, tweaked.find(',')) : paintOpened;
        EXPECT_EQ(shown(), paintKept + ", roughness 0.5");

        // Each Ctrl+Z takes back one thing the user did: the tweak if it was kept, then the roughness.
        if (kept) {
            undoInTheView();
            EXPECT_EQ(shown(), paintOpened + ", roughness 0.5") << "the first undo takes back the tweak alone";
        }
        // After Cancel this is the first undo and after OK the second. Either way it must give the
        // scene as opened, so no trace of the tweak may have got into the roughness's step.
        undoInTheView();
        EXPECT_EQ(shown(), opened) << "the roughness's own undo gives the paint back as the tweaker found it";
        EXPECT_EQ(app->undo->size(), 0u) << app->undo->topName().toStdString();
    }
}

TEST_F(MainWindow, ASaveEndsARunOfChangesOfOneSettingSoThatAnUndoComesBackToTheSceneAsSaved)
{
    const std::string scene = squareScene("paint", R"("zev_plastic" { "roughness" 0.2 })");
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    window->openScene(write("saved.zsn", scene));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("saved.zsn") && !app.render.isLoading(); }, 30'000));
    awaitPicture();
    // Applies what waits and reads the brightness from the render context, so that the value is up
    // to date when it is compared.
    const auto brightness = [&] {
        app->sceneModel->applyCommands();
        return app->renderContext->environmentBrightness();
    };

    // The environment brighter with the arrow keys, saved, brighter again: one undo gives the brightness that was
    // saved.
    inTheView(Qt::Key_Up);
    // Two presses of the same key make one step. This is the rule that the save has to interrupt.
    inTheView(Qt::Key_Up);
    ASSERT_EQ(app->undo->size(), 1u) << "changes of one setting in a row are one step";
    ASSERT_TRUE(window->saveFile(false));
    const float saved = brightness();
    inTheView(Qt::Key_Up);
    ASSERT_GT(brightness(), saved);
    // Without the end of the run at the save, this change would have joined the first step, and an
    // undo would go back beyond the state that was saved.
    EXPECT_EQ(app->undo->size(), 2u) << "the change after the save joined the step before it";
    inTheView(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(brightness(), saved);
    app->sceneModel->applyCommands();
    // Back at the saved state, the scene must also know that it equals its file.
    EXPECT_FALSE(app.api().scene_modified(false, false)) << "the scene as saved has something to save";
}

TEST_F(MainWindow, AMaterialRenamedOrTheViewLockedOnTheProjectPagesIsAChangeThatANewSceneAsksToSave)
{
    const std::string scene = squareScene("Flat Red", R"("zev_plastic" { "roughness" 0.2 })");
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    auto* project = window->findChild<LumProjectWindow*>();
    const auto page = [&] { return window->findChild<LumMaterialEditPage*>(); };
    const auto changed = [&] {
        app->sceneModel->applyCommands();
        return app.api().scene_modified(false, false);
    };
    const auto click = [](QWidget* within, const QString& text, bool byToolTip = false) {
        const QList<QToolButton*> buttons = within->findChildren<QToolButton*>();
        // Buttons are found by their text or, where they show a picture alone, by their tool tip.
        const auto button = std::ranges::find_if(
            buttons, [&](QToolButton* each) { return (byToolTip ? each->toolTip() : each->text()) == text; });
        ASSERT_NE(button, buttons.end()) << text.toStdString();
        QTest::mouseClick(*button, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    // What the user does: a new name typed into the editor's name field and applied with Return, or typed and saved
    // to the library (whose folder dialog is left with Cancel), or the view locked on the Camera page.
    const auto typeName = [&] {
        ASSERT_TRUE(page()) << "no material page";
        QLineEdit* edit = page()->nameEdit();
        ASSERT_TRUE(edit && edit->isVisible());
        ASSERT_TRUE(showActive(*project));
        typeAndApply(*edit, "Red Two");
    };
    // The text is set without Return, so the name is applied by the button and not by the field.
    // The folder dialog after it has no answer and is cancelled, but the new name has to stay.
    const auto saveToLibrary = [&] {
        ASSERT_TRUE(page() && page()->nameEdit()) << "no material page";
        page()->nameEdit()->setText("Red Two");
        click(page(), "Save to library");
    };
    const auto lockTheView = [&] {
        project->open(LumProjectWindow::Camera);
        ASSERT_FALSE(app->cameraContext->isLocked());
        click(project->cameraPage(), "Lock", true);
        ASSERT_TRUE(app->cameraContext->isLocked());
    };
    const auto renamed = [&] { return zev_material_find(*app.api().scene(), "Red Two", zevMaterial::InProject); };
    const auto locked = [&] { return app->cameraContext->isLocked(); };

    // Each case has the edit, the proof that it is there and the text that a save must write. For
    // the locked view no text is given, as only the question and the clean state afterwards are
    // checked.
    const UnsavedEdit cases[] = {
        {"a name typed into the name field", typeName, renamed, "\"Red Two\""},
        {"a name typed and saved to the library", saveToLibrary, renamed, "\"Red Two\""},
        {"the view locked", lockTheView, locked, nullptr},
    };
    int opened = 0;
    for (const auto& [name, edit, kept, written] : cases) {
        SCOPED_TRACE(name);
        const std::string file = "kettle" + std::to_string(++opened) + ".zsn";
        ASSERT_NO_FATAL_FAILURE(openToEdit(file, scene, "Flat Red"));
        awaitPicture();
        ASSERT_FALSE(changed()) << "the scene just opened";
        ASSERT_NO_FATAL_FAILURE(edit());
        ASSERT_TRUE(kept());
        // None of these edits can be undone, so the history stays empty. The question must
        // therefore come from the scene's own mark of a change and not from the history.
        EXPECT_EQ(app->undo->size(), 0u) << "no step";

        newAsksAndSaveKeeps(file, kept, written);
    }
}

TEST_F(MainWindow, AMaterialNameLeftHalfTypedWhileAnotherSceneOpensIsLetGoWithTheMaterial)
{
    const std::string scene = squareScene("Flat Red", R"("zev_plastic" { "roughness" 0.2 })");
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    ASSERT_NO_FATAL_FAILURE(openToEdit("first.zsn", scene, "Flat Red"));
    awaitPicture();

    // A new name typed into the field and not yet applied: the field keeps the keyboard.
    auto* page = window->findChild<LumMaterialEditPage*>();
    QLineEdit* edit = page->nameEdit();
    ASSERT_TRUE(edit && showActive(*page->window()));
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 10'000));
    edit->selectAll();
    QTest::keyClicks(edit, "Red Two");

    // Another scene opened. While the former renderer goes, the window manager hands the keyboard elsewhere, as
    // when another window comes to the front, after the manager of the field's material was deleted.
    bool shownWithoutItsManager = false;
    const QMetaObject::Connection meanwhile =
        QObject::connect(app->renderContext, &LumRenderContext::apiShutdown, &*window, [&] {
            // Noted inside the signal, at the moment when the renderer goes. If the page had still
            // held the field, taking its focus would apply the half typed name to a material whose
            // manager no longer exists.
            shownWithoutItsManager = page->nameEdit() != nullptr;
            if (!shownWithoutItsManager && QApplication::focusWidget())
                QApplication::focusWidget()->clearFocus();
        });
    window->openScene(write("second.zsn", scene));
    // The connection refers to locals of this test, so it is taken back as soon as the scene has
    // been opened.
    QObject::disconnect(meanwhile);
    EXPECT_FALSE(shownWithoutItsManager) << "the page still edits a material whose manager was deleted";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->fileName == path("second.zsn") && !app.render.isLoading(); }, 30'000));
    EXPECT_EQ(page->nameEdit(), nullptr) << "the page shows no material of the scene that went";
    // The second scene has the same material name. The text typed for the first must not have
    // found its way to it.
    EXPECT_EQ(zev_material_find(*app.api().scene(), "Red Two", zevMaterial::InProject), nullptr);
}

TEST_F(MainWindow, AnAnimationRenamedMovedOrRetimedInTheAnimationWindowIsAChangeThatANewSceneAsksToSave)
{
    SceneText scene;
    // The label has the name of the folder before the bar, so the turntable begins inside a folder
    // "Intro".
    scene.contents = R"(group "model" { animation "turntable" "spin" { "label" "Intro|100000" } )" +
                     SceneText::square("a", 11, 0, "1 0 0") + "}";
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    const auto changed = [&] {
        app->sceneModel->applyCommands();
        return app.api().scene_modified(false, false);
    };
    const auto spin = [&]() -> LumNode* {
        // There is one animation in the scene, so the first key is the one wanted. Null means that
        // the timeline has none.
        for (LumNode* node : app->timelineContext->animationTimelines.keys())
            return node;
        return nullptr;
    };
    // What the user does in the Animation window: the folder renamed from its menu; the turntable put into a new
    // folder from its menu; its bar dragged to start later.
    const auto renameFolder = [&] {
        pickRow(timelineTree()->folder("Intro"));
        answerText("Start");
        timelineTree()->renameFolder();
    };
    const auto newFolder = [&] {
        pickRow(app->timelineContext->timelineOf(spin()));
        answerText("Outro");
        timelineTree()->addToFolder();
    };
    const auto dragBar = [&] {
        // Taken hold of in the middle, so that the bar is moved and not stretched, and moved 60
        // pixels to the right.
        this->dragBar(app->timelineContext->timelineOf(spin()),
                      spin()->animationStart() + spin()->animationDuration() / 2, 60);
    };
    const auto labelled = [&](const char* label) {
        // Gives back a function, so that it can stand in the table. It looks up the animation when
        // it is called, after the edit.
        return [&, label] { return spin() && spin()->animationName().startsWith(label); };
    };
    const auto later = [&] { return spin() && spin()->animationStart() > 0; };

    const UnsavedEdit cases[] = {
        {"the folder renamed", renameFolder, labelled("Start|"), "\"Start|"},
        {"the turntable put into a new folder", newFolder, labelled("Outro|"), "\"Outro|"},
        {"the bar dragged later", dragBar, later, nullptr},
    };
    int opened = 0;
    for (const auto& [name, edit, kept, written] : cases) {
        SCOPED_TRACE(name);
        const std::string file = "spin" + std::to_string(++opened) + ".zsn";
        window->openScene(write(file.c_str(), scene.text()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return app->fileName == path(file.c_str()) && !app.render.isLoading(); }, 30'000));
        awaitPicture();
        ASSERT_TRUE(openAnimationWindow());
        ASSERT_TRUE(timelineTree() && spin() && timelineTree()->folder("Intro"));
        ASSERT_FALSE(changed()) << "the scene just opened";
        // The proof must not hold before the edit, or it would prove nothing afterwards.
        ASSERT_FALSE(kept());
        ASSERT_NO_FATAL_FAILURE(edit());
        ASSERT_TRUE(kept());

        newAsksAndSaveKeeps(file, kept, written);
        // Closed, as the next round opens it with its button, which would otherwise close an open
        // window.
        window->findChild<LumTimelineWindow*>()->close();
    }
}

TEST_F(MainWindow, EveryEditOfTheAnimationWindowButADeleteIsOneStepThatCtrlZTakesBackWhole)
{
    SceneText scene;
    scene.contents =
        R"(group "model" { animation "turntable" "spin" { "label" "Intro|100000", "start_time" 1.0, "duration" 2.0 } )" +
        SceneText::square("a", 11, 0, "1 0 0") +
        R"(} group "other" { animation "turntable" "turn" { "start_time" 0.5, "duration" 1.0 } )" +
        SceneText::square("b", 12, 3, "0 1 0") + "}";
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    window->openScene(write("two.zsn", scene.text()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path("two.zsn") && !app.render.isLoading(); }, 30'000));
    awaitPicture();
    ASSERT_TRUE(openAnimationWindow());
    LumTimelineContext& times = *app->timelineContext;
    // Together with the scroll time of 0 this makes pixels and times easy to convert: 50 pixels
    // are half a second.
    times.setSecondsPerPixel(0.01f); // 100 pixels a second
    times.setScrollTime(0);
    const auto animation = [&](const char* name) -> LumNode* {
        for (LumNode* node : times.animationTimelines.keys())
            if (node->name == name)
                return node;
        return nullptr;
    };
    LumNode* const spin = animation("spin");
    LumNode* const turn = animation("turn");
    ASSERT_TRUE(spin && turn && timelineTree()->folder("Intro"));
    const auto bar = [&](LumNode* node) -> LumTimeline* { return times.timelineOf(node); };

    // All that the window shows and the scene keeps of the animations: the rows in their order and depth, with their
    // check boxes; the times, folder keys and places of the animations, deleted or not.
    const auto shown = [&] {
        QStringList lines;
        // A parent for each level of depth is counted and shown as blanks before the name, so a
        // row that has changed its folder makes another text.
        for (QTreeWidgetItemIterator row(timelineTree()); *row; ++row) {
            int depth = 0;
            for (QTreeWidgetItem* above = (*row)->parent(); above; above = above->parent())
                ++depth;
            lines << QString(depth, ' ') + (*row)->text(0) + " " + QString::number((*row)->checkState(0));
        }
        // Also those values that the rows do not show. Times are written with 9 digits, enough to
        // tell any two floats apart, so an undo must give back exactly the same number.
        for (LumNode* node : {spin, turn})
            lines << QString("%1 %2 %3 %4 %5 hidden %6 deleted %7")
                         .arg(node->name)
                         .arg(node->animationStart(), 0, 'g', 9)
                         .arg(node->animationDuration(), 0, 'g', 9)
                         .arg(node->animationName())
                         .arg(node->animation()->order)
                         .arg(node->hidden)
                         .arg(node->deleted);
        return lines.join('\n').toStdString();
    };
    const auto changed = [&] {
        app->sceneModel->applyCommands();
        return app.api().scene_modified(false, false);
    };
    const auto dropOn = [&](LumTimeline* target) {
        LumTimelineTree& tree = *timelineTree();
        const QRect place = tree.visualItemRect(tree.itemOf(target));
        const QPoint middle(place.left() + 40, place.center().y());
        // Outside a drag the application delivers no drag events, so the handlers are called as a drag would.
        struct Handlers : LumTimelineTree {
            // The handlers are protected. A pointer to them can be taken through a derived class
            // and used on the tree itself, so no object of the derived type is needed.
            static void move(LumTimelineTree& tree, QDragMoveEvent* event) { (tree.*&Handlers::dragMoveEvent)(event); }
            static void drop(LumTimelineTree& tree, QDropEvent* event) { (tree.*&Handlers::dropEvent)(event); }
        };
        QMimeData nothing;
        QDragMoveEvent move(middle, Qt::MoveAction, &nothing, Qt::LeftButton, {});
        Handlers::move(tree, &move);
        QDropEvent drop(middle, Qt::MoveAction, &nothing, Qt::LeftButton, {});
        Handlers::drop(tree, &drop);
    };
    // The question whether to delete is answered with "Yes"; the answer is queued after the row is
    // picked, as picking shows no dialog.
    const auto remove = [&](LumTimeline* timeline) {
        pickRow(timeline);
        shell.pressNext("Yes");
        timelineTree()->deleteAnimations();
    };

    struct Edit {
        const char* name;
        std::function<void()> make;
        const char* undo;
    };
    // Each edit with the text that the undo entry must show after it. The bar of "turn" lies from
    // 0.5 to 1.5 s: 1 is its middle, which moves it, while 1.5 and 0.5 are its ends, which stretch
    // it.
    const Edit edits[] = {
        {"a bar moved", [&] { dragBar(bar(turn), 1, 50); }, "Undo - Move Animation"},
        {"a bar's end dragged", [&] { dragBar(bar(turn), 1.5f, 70); }, "Undo - Stretch Animation"},
        {"a bar's start dragged", [&] { dragBar(bar(turn), 0.5f, -30); }, "Undo - Stretch Animation"},
        {"two bars moved together",
         [&] {
             times.setSelection({bar(turn), bar(spin)}, false);
             dragBar(bar(turn), 1, 40);
         },
         "Undo - Move Animation"},
        {"a folder's bar stretched", [&] { dragBar(timelineTree()->folder("Intro"), 3, 100); },
         "Undo - Stretch Animation"},
        {"a folder renamed",
         [&] {
             pickRow(timelineTree()->folder("Intro"));
             answerText("Start");
             timelineTree()->renameFolder();
         },
         "Undo - Rename Folder"},
        {"an animation put into a new folder",
         [&] {
             pickRow(bar(turn));
             answerText("Outro");
             timelineTree()->addToFolder();
         },
         "Undo - Add to Folder"},
        {"a sub-folder added",
         [&] {
             pickRow(timelineTree()->folder("Intro"));
             answerText("Cars");
             timelineTree()->addSubFolder();
         },
         "Undo - Add Sub-folder"},
        {"an animation dropped into a folder",
         [&] {
             pickRow(bar(turn));
             dropOn(timelineTree()->folder("Intro"));
         },
         "Undo - Arrange Animations"},
        {"an animation duplicated",
         [&] {
             pickRow(bar(turn));
             timelineTree()->duplicateAnimations();
         },
         "Undo - Duplicate Animation"},
        {"a folder mirrored",
         [&] {
             pickRow(timelineTree()->folder("Intro"));
             timelineTree()->mirrorAnimations();
         },
         "Undo - Mirror Animation"},
    };
    const std::string opened = shown();
    // The text of the undo entry before any edit, which has to come back after each undo.
    const std::string before = shownUndo().first;
    for (const auto& [name, make, undo] : edits) {
        SCOPED_TRACE(name);
        const size_t steps = app->undo->size();
        // There is no redo: the edit is made a second time instead, and is again one step.
        for (int time = 0; time < 2; ++time) {
            // Each edit runs twice. The second time shows that the undo has left the rows and the
            // animations in a state in which the same edit works again.
            ASSERT_NO_FATAL_FAILURE(make());
            QCoreApplication::processEvents();
            EXPECT_NE(shown(), opened) << "the edit changed nothing";
            // An edit may have touched several animations and so the history may have grown by
            // more than one entry, but the one undo below has to take all of it back.
            EXPECT_GT(app->undo->size(), steps);
            EXPECT_EQ(shownUndo().first, undo);
            EXPECT_TRUE(changed());

            // One undo takes the whole edit back.
            press(QKeySequence::Undo);
            QCoreApplication::processEvents();
            EXPECT_EQ(shown(), opened);
            EXPECT_EQ(app->undo->size(), steps);
            EXPECT_EQ(shownUndo().first, before);
            EXPECT_FALSE(changed()) << "back as opened, the scene has nothing to save";
            // The selection is cleared, so that the next edit acts on the rows that it picks
            // itself.
            times.setSelection({}, true);
        }
    }

    // A delete, asked about first, is no step: the undo history stays as it was, and the scene has the change to save.
    const size_t steps = app->undo->size();
    remove(timelineTree()->folder("Intro"));
    QCoreApplication::processEvents();
    // The node stays in the scene, marked as deleted and hidden.
    EXPECT_TRUE(spin->deleted && spin->hidden);
    EXPECT_EQ(app->undo->size(), steps);
    EXPECT_EQ(shownUndo().first, before);
    EXPECT_TRUE(changed());
}

namespace {

/// Has the window server make `window` `size` large and waits until the toolkit hears of it, as of a window manager's
/// answer to an earlier request of the program: without a window manager the server does so at once.
void reportSizeFromServer(const QWidget& window, QSize size)
{
    // Null where Qt runs on another platform than X11, for which this cannot work.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11) << "the window server is not an X server";
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    // The request goes to the server without the toolkit's knowledge, so the new size comes back
    // as an event like one caused from outside. The flush sends it at once instead of leaving it
    // in the buffer.
    xcb_configure_window(x11->connection(), xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(x11->connection());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == size; }, 10'000))
        << "the window stays " << window.width() << "x" << window.height();
}

bool windowManagerRuns()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    // A window manager that follows the common conventions sets this property on the root window.
    // It is the usual way to find out whether one is running.
    constexpr std::string_view name = "_NET_SUPPORTING_WM_CHECK";
    // The reply is allocated by the library and has to be given back with free. The second
    // argument of the request asks only for an atom that exists, so without any such program the
    // answer is none.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.data()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // It is enough that the property is there and not empty; the window that it names is not
    // looked at.
    return property && xcb_get_property_value_length(property.get()) > 0;
}

} // namespace

TEST_F(MainWindow, AnOpenedSceneWhoseEditsAreAllUndoneHasNothingToSaveUnlessSomethingElseChangedIt)
{
    const std::string scene = squareScene("paint", R"("zev_plastic" { "roughness" 0.2 })");
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(waitUntilSettled(*window));
    const auto open = [&](const char* name) {
        window->openScene(write(name, scene));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->fileName == path(name) && !app.render.isLoading(); }, 30'000))
            << "no " << name << " after " << shell.shown.join(", ").toStdString();
    };
    const auto changed = [&] {
        app->sceneModel->applyCommands();
        return app.api().scene_modified(false, false);
    };
    // The size that the user has given the window, kept for the end of the round. It is not valid
    // as long as there was no resize, and is taken out when it has been used.
    QSize resizedTo;
    // What the user did, as it comes back from the Edit menu's Undo entry. A user's resize reaches the program once
    // the window manager has made it; the program's own request is over only then too.
    const auto resize = [&] {
        window->resize(window->size() - QSize(40, 30));
        EXPECT_TRUE(waitUntilSized(*window));
        resizedTo = window->size();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->undo->topName() == "Resolution change"; }, 5'000));
    };
    const auto brighter = [&] {
        inTheView(Qt::Key_Up);
        EXPECT_EQ(app->undo->topName().toStdString(), "Settings change");
    };

    // The edits are steps of the history, while `besides` is a change that it does not hold. With
    // such a change the scene must still have something to save when all steps are undone.
    const struct {
        const char* name;
        std::vector<std::function<void()>> edits;
        /// Something that the history does not hold, done after the edits, before they are undone.
        std::function<void()> besides;
    } cases[] = {
        {"the window resized", {resize}, {}},
        {"the environment brighter, then the window resized", {brighter, resize}, {}},
        {"the environment brighter and a camera added", {brighter}, [&] { app->sceneModel->addCamera("Camera 9"); }},
        {"the environment brighter and a material renamed",
         {brighter},
         [&] {
             const int id = zev_material_find(*app.api().scene(), "paint", zevMaterial::InProject)->id;
             ASSERT_TRUE(window->findChild<LumProjectMaterialModel*>()->renameMaterial(id, "paint two"));
         }},
    };
    int opened = 0;
    for (const auto& [name, edits, besides] : cases) {
        SCOPED_TRACE(name);
        shell.shown.clear();
        open(("scene" + std::to_string(++opened) + ".zsn").c_str());
        // The list was emptied before the open. A question here would mean that the scene of the
        // round before had been left with a change.
        EXPECT_THAT(shell.shown, ElementsAre()) << "the scene before had nothing to save";
        awaitPicture();
        ASSERT_TRUE(waitUntilSized(*window));
        ASSERT_EQ(app->undo->size(), 0u) << app->undo->topName().toStdString() << " just after the open";
        for (const auto& edit : edits)
            edit();
        // One step for each edit, so that the same number of undos below leads back to the
        // beginning.
        ASSERT_EQ(app->undo->size(), edits.size());
        ASSERT_TRUE(changed());
        if (besides)
            besides();
        for (size_t step = 0; step < edits.size(); ++step)
            inTheView(Qt::Key_Z, Qt::ControlModifier);
        // A window manager under load tells of the user's resize only after the undo asked for the size before, and
        // then of that size; without one, the test tells so through the window server.
        if (resizedTo.isValid() && !windowManagerRuns()) {
            const QSize undone = window->size();
            // Two late messages are played: first the size that the user had set, then the one
            // that the undo asked for. Neither may be taken for a new resize by the user, which
            // would make a step.
            reportSizeFromServer(*window, std::exchange(resizedTo, {}));
            reportSizeFromServer(*window, undone);
        }
        // A window manager under load answers the undo's resize late, when the view already has its size again.
        auto* central = window->findChild<LumCentralWidget*>();
        // An event with the same old and new size, sent to the view directly, as it comes when an
        // answer arrives after the fact.
        QResizeEvent late(central->size(), central->size());
        QCoreApplication::sendEvent(central, &late);
        EXPECT_EQ(app->undo->size(), 0u) << app->undo->topName().toStdString();
        // Clean if the history held everything, changed if something else was done.
        EXPECT_EQ(changed(), bool(besides));
        if (besides) {
            // Saved, which leaves nothing to save when the next scene opens.
            ASSERT_TRUE(window->saveFile());
        }
    }
    shell.shown.clear();
    // The last round was saved, so quitting goes through without a question.
    EXPECT_TRUE(window->maybeQuit(false));
    EXPECT_THAT(shell.shown, ElementsAre()) << "quitting asked to save";
}
