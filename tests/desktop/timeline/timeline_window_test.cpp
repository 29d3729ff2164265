/*
 * Drives the timeline's windows as a user would: the animation wizard, the dock window with its
 * tree of bars, the settings dialog and the movie preview. Tests click widgets or send them
 * events, then compare the animation nodes, the bars and the tree rows. Message boxes and dialogs
 * are answered by a scripted shell, so an answer has to be queued before the call that opens the
 * box. Window places and column widths persist in QSettings, so a test that needs a first opening
 * removes its keys beforehand. The preview tests run ffmpeg and ffprobe as separate programs,
 * which must be installed.
 */
#include "desktop/timeline/timeline_window.h"

#include "desktop/animation/animation_wizard.h"
#include "desktop/animation/wizard_pages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/project/animation_properties.h"
#include "desktop/timeline/preview_window.h"
#include "desktop/timeline/timeline_bars.h"
#include "desktop/timeline/timeline_settings.h"
#include "desktop/timeline/timeline_tree.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/api.h"
#include "support/disk_faults.h"
#include "support/scripted_shell.h"
#include "support/tree_rows.h"
#include "support/window_settled.h"
#include "timeline_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace {

/// Timeline windows over a scene with the model "car" (the squares "a" and "c") and the loose square "b".
class TimelineWindows : public Timeline {
protected:
    TimelineWindows()
    {
        // The base constructor has already opened its own scene; open() clears that model and
        // starts a new session, so nothing from the first scene may be kept.
        open("group \"car\" { " + SceneText::square("a", 11, -3, "1 0 0") + SceneText::square("c", 13, -3, "1 0 0") +
             " }\n" + SceneText::square("b", 12, 3, "0 1 0"));
    }

    // The configuration is shared by all tests and the base fixture does not reset this value,
    // which the preview tests lower to 1.
    ~TimelineWindows() override { context.configuration->maxPreviewFrames = 8; }

    // The map is sorted by node pointer, so the names come in no useful order: with more than one
    // bar, sort them before comparing.
    QStringList barNames() const
    {
        QStringList names;
        for (const LumAnimationTimeline* bar : timeline.animationTimelines)
            names << bar->name();
        return names;
    }

    // The cast is unchecked, so the type given must be that of the page at this index.
    template <class Page>
    Page& page(LumAnimationWizard& wizard, int index)
    {
        return *static_cast<Page*>(wizard.pages->widget(index));
    }

    // The kind is the button's id in the group: the tests use 0 for the turntable, 1 for
    // translation and 3 for orbit. A click, rather than a call into the wizard, runs all that
    // hangs on the button.
    void chooseKind(LumAnimationWizard& wizard, int kind)
    {
        page<LumAnimationTypeWidget>(wizard, LumAnimationWizard::TypePage).buttons->button(kind)->click();
    }

    void chooseModel(LumAnimationWizard& wizard, const QString& name)
    {
        QTreeWidget& tree = *page<LumAnimationModelWidget>(wizard, LumAnimationWizard::ModelPage).tree;
        // Searches below the top level too, as parts sit under their model. The name has to match
        // exactly one row, or the choice would be a matter of chance.
        const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree.setCurrentItem(found[0]);
    }

    // Answers the boxes and dialogs that the tested code opens, through pressNext() and
    // onNextDialog(), and records their texts in shown and the file dialogs in fileDialogs.
    ScriptedShell shell;
};

TEST_F(TimelineWindows, WizardAddsOneAnimationThatCancelTakesAway)
{
    LumAnimationWizard wizard(&context, nullptr);
    wizard.show();
    // No kind is chosen yet, so there is no page to go on to.
    EXPECT_FALSE(wizard.nextButton->isEnabled());
    chooseKind(wizard, 0); // Turntable
    wizard.next();
    ASSERT_EQ(wizard.currentPage(), LumAnimationWizard::ModelPage);
    QTreeWidget& models = *page<LumAnimationModelWidget>(wizard, LumAnimationWizard::ModelPage).tree;
    EXPECT_TRUE(models.findItems("car", Qt::MatchExactly | Qt::MatchRecursive).isEmpty()) << "it turns whole models";
    chooseModel(wizard, "model");
    wizard.next();
    ASSERT_EQ(wizard.currentPage(), LumAnimationWizard::PropertiesPage);
    EXPECT_EQ(wizard.nextButton->text(), "Finish");
    // The animation already exists when the last page opens, before Finish, because that page
    // edits the real node. This is why cancelling or choosing another kind has to remove it again.
    EXPECT_EQ(barNames(), QStringList({"turntable 1"}));
    EXPECT_EQ(wizard.state.createdAnimation->animationDuration(), 10) << "a full turn that the eye can follow";
    EXPECT_TRUE(models.selectionMode() == QAbstractItemView::SingleSelection);
    EXPECT_THAT(page<LumAnimationModelWidget>(wizard, LumAnimationWizard::ModelPage)
                    .findChild<QLabel*>("hint")
                    ->text()
                    .toStdString(),
                testing::HasSubstr("one model"));
    // The last page edits the new animation.
    LumAnimationProperties& properties =
        *page<LumAnimationPropertiesWidget>(wizard, LumAnimationWizard::PropertiesPage).properties;
    EXPECT_EQ(properties.node(), wizard.state.createdAnimation);
    EXPECT_TRUE(properties.dial());

    // Another kind replaces the animation made for the first.
    wizard.back();
    wizard.back();
    chooseKind(wizard, 1); // Translation
    wizard.next();
    wizard.next();
    EXPECT_EQ(barNames(), QStringList({"translation 1"}));
    LumNode* kept = wizard.state.createdAnimation;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent, node("model")) << "the same row is still chosen";
    // On the last page the same button is Finish, so next() closes the wizard and the animation
    // stays.
    wizard.next();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_FALSE(kept->deleted);

    LumAnimationWizard second(&context, nullptr);
    second.show();
    chooseKind(second, 2);
    second.next();
    chooseModel(second, "b");
    second.next();
    // The second animation counts while its wizard is open; cancelling takes away that one only
    // and leaves the finished translation.
    EXPECT_EQ(timeline.animationTimelines.size(), 2);
    second.cancel();
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_EQ(barNames(), QStringList({"translation 1"}));
}

TEST_F(TimelineWindows, ModelsNamedByLongPathsCanBeToldApartInTheWizard)
{
    // Two models imported from one folder are named by their files' paths, which differ only at their ends.
    const QString folder = "/home/someone/projects/office supplies/desk set/catalogue 2027/models/";
    open(SceneText::square("a", 11, -3, "1 0 0") + SceneText::square("b", 12, 3, "0 1 0"));
    // The nodes are renamed before the wizard is made, so that its list is filled with the long
    // names.
    node("a")->name = folder + "stapler.step";
    node("b")->name = folder + "staples.obj";
    LumAnimationWizard wizard(&context, nullptr);
    // A set size, so that the room for a name does not depend on the place kept from an earlier
    // wizard.
    wizard.resize(420, 560);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    chooseKind(wizard, 1); // Translation: parts are listed too
    wizard.next();
    QTreeWidget& tree = *page<LumAnimationModelWidget>(wizard, LumAnimationWizard::ModelPage).tree;
    expectRowsToldApart(tree, folder, {"stapler.step", "staples.obj"});
}

TEST_F(TimelineWindows, WizardTakesTheTargetFromThePageShown)
{
    LumAnimationWizard wizard(&context, nullptr);
    wizard.show();
    chooseKind(wizard, 1);
    wizard.next();
    // The model page and the camera page both write to the one state.target. The test leaves a
    // model there, goes over to the cameras and comes back, to see that each page puts its own
    // choice in again when it is shown.
    chooseModel(wizard, "car");
    wizard.back();

    chooseKind(wizard, 3); // Orbit
    wizard.next();
    auto& cameras = page<LumAnimationCameraWidget>(wizard, LumAnimationWizard::CameraPage);
    EXPECT_GT(cameras.list->count(), 0) << "the camera list is filled after a model was chosen";
    EXPECT_FALSE(wizard.nextButton->isEnabled()) << "the model is no camera";
    // Makes a camera and chooses it at once, so it becomes the target without a click in the list.
    cameras.newCamera();
    LumNode* camera = wizard.state.target;
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->kind, LumNode::Camera);
    wizard.back();

    chooseKind(wizard, 1);
    wizard.next();
    // The model page still has "car" as its current row, and coming back to it must make that row
    // the target again.
    EXPECT_EQ(wizard.state.target, node("car")) << "not the camera chosen on the other page";
    wizard.next();
    ASSERT_TRUE(wizard.state.createdAnimation);
    EXPECT_EQ(wizard.state.createdAnimation->parent, node("car"));
}

TEST_F(TimelineWindows, TheCameraPageSaysWhyTheFreeCameraCannotBeAnimated)
{
    LumAnimationWizard wizard(&context, nullptr);
    wizard.resize(420, 560);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    chooseKind(wizard, 3); // Orbit
    wizard.next();
    auto& cameras = page<LumAnimationCameraWidget>(wizard, LumAnimationWizard::CameraPage);
    const QList<QListWidgetItem*> free = cameras.list->findItems("Free Camera", Qt::MatchExactly);
    ASSERT_EQ(free.size(), 1);
    // isVisibleTo() asks whether the note itself is hidden within its page, whatever the state of
    // the windows around it.
    EXPECT_FALSE(cameras.freeCameraNote->isVisibleTo(&cameras)) << "the note shows before a camera is chosen";

    // A real click on the row's middle, so that the selection comes about as it does for a user.
    QTest::mouseClick(cameras.list->viewport(), Qt::LeftButton, {},
                      cameras.list->visualItemRect(free.front()).center());
    ASSERT_TRUE(free.front()->isSelected());
    EXPECT_FALSE(wizard.nextButton->isEnabled());
    EXPECT_TRUE(cameras.freeCameraNote->isVisibleTo(&cameras)) << "nothing says why Next stays off";
    EXPECT_THAT(cameras.freeCameraNote->text().toStdString(), testing::HasSubstr("Add camera"));

    // A camera that can be animated takes the note away again.
    cameras.newCamera();
    // The new camera is chosen in place of the free one, so Next comes on and the note goes with
    // the same change.
    EXPECT_TRUE(wizard.nextButton->isEnabled());
    EXPECT_FALSE(cameras.freeCameraNote->isVisibleTo(&cameras));
}

TEST_F(TimelineWindows, FirstFloatsBelowTheMainWindowOrOverTheFootOfItsView)
{
    // All places are worked out from the usable area, as screens differ. A main window 300 high,
    // placed 30 below the top, leaves at least 370 pixels under it on a screen of 700.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.height() < 700)
        GTEST_SKIP() << "The screen has no room below a main window";
    // The low window leaves room below itself; the other nearly fills the screen, so the floating
    // window can only go over the foot of the view.
    for (const int height : {300, area.height() - 60}) {
        SCOPED_TRACE(height);
        // Removed in each round, since the windows of the round before may have stored a place.
        QSettings().remove("LumTimelineWindow.geometry");
        QMainWindow main;
        main.menuBar()->addMenu("File");
        main.setCentralWidget(new QWidget);
        main.setGeometry(area.left(), area.top() + 30, area.width(), height);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        // A window manager frames the main window a moment after it shows.
        ASSERT_TRUE(waitUntilSettled(main));
        // A first run of the program in which the user never opened the window.
        delete new LumTimelineWindow(&context, &main);
        // The main window is its parent and deletes it at the end of the round.
        auto& window = *new LumTimelineWindow(&context, &main);
        window.restoreSettings();
        main.addDockWidget(Qt::BottomDockWidgetArea, &window);
        window.setFloating(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(waitUntilSettled(window));
        // A floating window's frame is given in screen coordinates, so the view and the menu bar
        // are mapped to the screen before they are compared.
        const QRect view(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size());
        const QRect menus(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
        EXPECT_FALSE(lumFrameGeometry(window).intersects(menus));
        // The captions at the top of the view stay in sight.
        EXPECT_FALSE(lumFrameGeometry(window).intersects(QRect(view.topLeft(), QSize(view.width(), 60))));
        // Below the low main window it must clear the whole frame; over the tall one it must end
        // within the view.
        if (height == 300)
            EXPECT_GT(lumFrameGeometry(window).top(), lumFrameGeometry(main).bottom());
        else
            EXPECT_LE(lumFrameGeometry(window).bottom(), view.bottom());
    }
}

TEST_F(TimelineWindows, TheWizardOpensOverTheMainWindowAndBelowTheTopOfTheScreen)
{
    // The first wizard of all, which has no place of its own yet.
    QSettings().remove("LumAnimationWizard.geometry");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    // The two windows are placed so that their centres lie far apart. On a screen of 1920 x 1080
    // the main window's is at (960, 630) and the animation window's at (320, 270), so a wizard
    // centred on the wrong one misses by far more than the 60 pixels allowed below.
    main.setGeometry(area.left() + area.width() / 4, area.top() + area.height() / 3, area.width() / 2,
                     area.height() / 2);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The animation window floats high at the top of the screen.
    auto& window = *new LumTimelineWindow(&context, &main);
    main.addDockWidget(Qt::BottomDockWidgetArea, &window);
    window.setFloating(true);
    window.setGeometry(area.left(), area.top(), area.width() / 3, area.height() / 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.onAnimationWizard();
    // The wizard is found below the main window, which is its parent even though the animation
    // window opened it.
    auto* wizard = main.findChild<LumAnimationWizard*>();
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));
    // With its frame above the screen's top, the title bar could not be reached to move it.
    EXPECT_GE(wizard->frameGeometry().top(), area.top());
    const QPoint middle = main.frameGeometry().center();
    // The slack allows for the frame that the window manager adds.
    EXPECT_LE((wizard->frameGeometry().center() - middle).manhattanLength(), 60)
        << wizard->frameGeometry().center().x() << "," << wizard->frameGeometry().center().y();
    // Closed while the main window, its parent, and the timeline window still exist.
    window.closeAnimationWizard();
}

TEST_F(TimelineWindows, TheWizardOpenedAgainComesBackWhereAndAsLargeAsItWasLeft)
{
    QSettings().remove("LumAnimationWizard.geometry");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    main.setGeometry(area.left() + area.width() / 8, area.top() + area.height() / 8, area.width() * 3 / 4,
                     area.height() * 3 / 4);
    auto& window = *new LumTimelineWindow(&context, &main);
    main.addDockWidget(Qt::BottomDockWidgetArea, &window);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    QToolButton* wizardButton = nullptr;
    // The button is found by its text, so a new caption has to be changed here too.
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->text() == "Animation Wizard")
            wizardButton = button;
    ASSERT_TRUE(wizardButton);
    // Gives null when no wizard came up or it was never exposed, and the callers assert on that.
    // Each call looks the wizard up anew, as the one before has been deleted.
    const auto openWizard = [&] {
        wizardButton->click();
        auto* wizard = main.findChild<LumAnimationWizard*>();
        return wizard && QTest::qWaitForWindowExposed(wizard) ? wizard : nullptr;
    };
    // Opened, moved aside by the user, cancelled; then opened again, and again after being left where it was put.
    LumAnimationWizard* wizard = openWizard();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->size(), QSize(350, 550));
    // The first round moves the wizard, the second reopens it without a move. pos() counts the
    // window's frame and geometry() does not, so mixing them up when saving would let the wizard
    // creep by the height of its title bar each time.
    for (const QPoint step : {QPoint(60, 40), QPoint()}) {
        wizard->move(wizard->pos() + step);
        // Gives the window manager time to carry out the move before the place is read.
        QTest::qWait(100);
        const QRect left = wizard->geometry();
        wizard->cancelButton->click();
        // Cancelling only schedules the deletion. It is carried out here, so that the next search
        // cannot find the old wizard; the pointer is not used until it is set again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(main.findChild<LumAnimationWizard*>());

        wizard = openWizard();
        ASSERT_TRUE(wizard);
        const QRect back = wizard->geometry();
        EXPECT_EQ(back, left) << "came back " << back.width() << " x " << back.height() << " at " << back.left() << ","
                              << back.top() << ", left " << left.width() << " x " << left.height() << " at "
                              << left.left() << "," << left.top();
    }
    window.closeAnimationWizard();
}

TEST_F(TimelineWindows, FoldersComeBackFromTheSceneAndFollowARename)
{
    LumNode* first = animate("a", "translation", 0, 1);
    LumNode* second = animate("b", "rotation", 1, 1);
    ASSERT_TRUE(first && second);
    {
        // This tree ends with the block, before the scene is saved and loaded. The folders seen
        // afterwards are those that a new tree reads from the animations' names.
        LumTimelineTree tree(&timeline);
        tree.ensureFolderPath("Intro/Cars");
        tree.moveToFolder("Intro", timeline.timelineOf(first));
        tree.moveToFolder("Intro/Cars", timeline.timelineOf(second));
        // The number after the sign is the order of the folder, not of the animation. Orders are
        // handed out from 100000 upwards, so "Intro", made first as the parent, has the lower one.
        EXPECT_EQ(first->animationName(), "Intro|100000");
        EXPECT_EQ(second->animationName(), "Intro/Cars|100001");
    }

    saveAndReload();
    LumTimelineTree tree(&timeline);
    LumFolderTimeline* intro = tree.folder("Intro");
    LumFolderTimeline* cars = tree.folder("Intro/Cars");
    ASSERT_TRUE(intro && cars);
    EXPECT_EQ(cars->parent, intro);
    EXPECT_EQ(intro->parent, timeline.rootTimeline);
    // The counter has to go on beyond the orders that were loaded, or a new folder would get one
    // that is already taken.
    EXPECT_GT(tree.nextFolderOrder, 100001);
    EXPECT_EQ(tree.itemOf(cars)->parent(), tree.itemOf(intro));
    ASSERT_EQ(cars->children().size(), 1);
    EXPECT_EQ(cars->children()[0]->name(), "rotation of b");

    timeline.setSelection({intro}, false);
    // Queued first, because renameFolder() waits for its dialog to be answered.
    shell.onNextDialog([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue("Start");
        return int(QDialog::Accepted);
    });
    tree.renameFolder();
    EXPECT_EQ(intro->name(), "Start");
    // A folder's name is its whole path, so renaming the outer one has to change the inner folder
    // and the key of each animation below it. The order numbers stay.
    EXPECT_EQ(cars->name(), "Start/Cars");
    QStringList keys;
    for (LumNode* node : timeline.animationTimelines.keys())
        keys << node->animationName();
    // The keys come in pointer order, so they are sorted; "/" comes before the bar sign, which
    // puts the inner folder first.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Start/Cars|100001", "Start|100000"}));

    // A name with a slash is cleaned, once the user agrees.
    timeline.setSelection({}, false);
    shell.onNextDialog([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue("Ou/tro");
        return int(QDialog::Accepted);
    });
    // The second answer, given after the name dialog, refuses the cleaned name "Outro"; nothing
    // may be created then.
    shell.pressNext("No");
    tree.addToFolder();
    EXPECT_FALSE(tree.folder("Outro"));
}

TEST_F(TimelineWindows, DeletingAFolderHidesItsAnimationsAndLeavesNoUndoStep)
{
    LumNode* inside = animate("a", "translation", 0, 1);
    LumNode* deeper = animate("b", "rotation", 0, 1);
    LumNode* outside = animate("car", "turntable", 0, 1);
    ASSERT_TRUE(inside && deeper && outside);
    LumTimelineTree tree(&timeline);
    tree.ensureFolderPath("Intro/Cars");
    tree.moveToFolder("Intro", timeline.timelineOf(inside));
    tree.moveToFolder("Intro/Cars", timeline.timelineOf(deeper));
    // Taken after the folders are made and filled, so that only steps added by the deletions would
    // show.
    const size_t steps = context.undo->size();

    // Only the outer folder is selected; the deletion has to go down into "Intro/Cars" by itself.
    timeline.setSelection({tree.folder("Intro")}, false);
    shell.pressNext("Yes");
    tree.deleteAnimations();
    // The animations of a folder are hidden and so lose their bars. Compare the single bar below,
    // whose animation is also marked as deleted.
    EXPECT_TRUE(inside->hidden && deeper->hidden);
    EXPECT_FALSE(outside->hidden);
    EXPECT_EQ(timeline.animationTimelines.keys(), QList<LumNode*>({outside}));
    EXPECT_FALSE(tree.folder("Intro") || tree.folder("Intro/Cars"));
    // The row of the animation outside is all that is left.
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(context.undo->size(), steps);

    // A bar on its own is deleted together with its animation.
    timeline.setSelection({timeline.timelineOf(outside)}, false);
    shell.pressNext("Yes");
    tree.deleteAnimations();
    EXPECT_TRUE(outside->deleted && outside->hidden);
    EXPECT_TRUE(timeline.animationTimelines.isEmpty());
    EXPECT_EQ(context.undo->size(), steps);
}

/// Sends what the window system would for the mouse.
void mouse(QWidget* widget, QEvent::Type type, int x, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(x, 10);
    // Qt gives the buttons still held after the event: none once the left one is released, the
    // left one otherwise.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, modifiers);
    // sendEvent() returns after the widget has handled the event, so the tests can check the
    // result on the next line.
    QApplication::sendEvent(widget, &event);
}

TEST_F(TimelineWindows, BarsSnapToFramesAndMoveTogether)
{
    timeline.setSecondsPerPixel(0.01f); // x = 10 + 100 px per second
    timeline.setScrollTime(0);
    LumNode* moved = animate("a", "translation", 1, 1);
    ASSERT_TRUE(moved);
    LumTimelineEditor editor(nullptr, timeline.timelineOf(moved), &timeline);
    // Wide enough to hold the positions used, up to 323, and 20 high, so that the y of 10 used by
    // mouse() is the middle.
    editor.resize(800, 20);

    // x = 150 is 1.4 s, well inside the bar from 1 s to 2 s, so the drag moves the whole bar and
    // not one of its ends.
    mouse(&editor, QEvent::MouseMove, 150);
    mouse(&editor, QEvent::MouseButtonPress, 150);
    mouse(&editor, QEvent::MouseMove, 175); // 1.25 s lies between frames 37 and 38
    // 25 pixels are 0.25 s, so the start would be 1.25 s, or 37.5 frames, and goes up to frame 38.
    EXPECT_FLOAT_EQ(moved->animationStart(), 38 / 30.0f);
    // The distance counts from the press, not from the last snapped place: 70 pixels are 0.7 s,
    // added to the first start at 1 s.
    mouse(&editor, QEvent::MouseMove, 220, Qt::ShiftModifier); // 1.7 s, to the whole second
    EXPECT_FLOAT_EQ(moved->animationStart(), 2);
    mouse(&editor, QEvent::MouseButtonRelease, 220);
    EXPECT_EQ(timeline.selection, QList<LumTimeline*>({timeline.timelineOf(moved)}));

    mouse(&editor, QEvent::MouseMove, 310); // the end, at 3 s
    mouse(&editor, QEvent::MouseButtonPress, 310);
    // 13 pixels take the end to 3.13 s, or 93.9 frames, which snaps to 94. The start stays at 2,
    // so only the length changes.
    mouse(&editor, QEvent::MouseMove, 323);
    mouse(&editor, QEvent::MouseButtonRelease, 323);
    EXPECT_FLOAT_EQ(moved->animationStart(), 2);
    EXPECT_FLOAT_EQ(moved->animationStart() + moved->animationDuration(), 94 / 30.0f);

    // Three selected bars go left together until the first reaches 0, and no further.
    moved->setAnimationStart(1);
    LumNode* early = animate("b", "rotation", 0.5f, 1);
    LumNode* late = animate("car", "turntable", 2, 1);
    ASSERT_TRUE(early && late);
    timeline.setSelection({timeline.timelineOf(early), timeline.timelineOf(moved), timeline.timelineOf(late)}, false);
    mouse(&editor, QEvent::MouseMove, 160);
    mouse(&editor, QEvent::MouseButtonPress, 160);
    // The pointer asks for -3.6 s, but the earliest bar starts at 0.5 s, so all three go back by
    // 0.5 s and keep their distances: 0.5, 1 and 2 become 0, 0.5 and 1.5.
    mouse(&editor, QEvent::MouseMove, -200);
    EXPECT_FLOAT_EQ(early->animationStart(), 0);
    EXPECT_FLOAT_EQ(moved->animationStart(), 0.5f);
    EXPECT_FLOAT_EQ(late->animationStart(), 1.5f);
    // Going on after the limit is reached must not push the later bars together.
    mouse(&editor, QEvent::MouseMove, -400);
    mouse(&editor, QEvent::MouseButtonRelease, -400);
    EXPECT_FLOAT_EQ(early->animationStart(), 0);
    EXPECT_FLOAT_EQ(late->animationStart(), 1.5f);

    // A press in the ruler, away from its marks, takes the current time there and drags it.
    LumTimelineTree tree(&timeline);
    tree.resize(800, 200);
    tree.setColumnWidth(0, 100);
    tree.show();
    timeline.setCurrentTime(0);
    QWidget* ruler = tree.header()->viewport();
    // The header also covers the name column, so its 100 pixels come first. Then x = 110 is (110 -
    // 10) / 100 = 1 s.
    mouse(ruler, QEvent::MouseButtonPress, 100 + 110);
    EXPECT_FLOAT_EQ(timeline.currentTime, 1);
    // 1.51 s is 45.3 frames and snaps to frame 45, at 1.5 s.
    mouse(ruler, QEvent::MouseMove, 100 + 161);
    EXPECT_FLOAT_EQ(timeline.currentTime, 1.5f);
    mouse(ruler, QEvent::MouseButtonRelease, 100 + 161);
    EXPECT_EQ(tree.headerItem()->text(0), "00:01:500");
}

/// Outside a drag the application delivers no drag events, so the test calls the handlers as a drag would.
struct DroppingTree : LumTimelineTree {
    using LumTimelineTree::dragMoveEvent;
    using LumTimelineTree::dropEvent;
    using LumTimelineTree::LumTimelineTree;
};

TEST_F(TimelineWindows, ADropRenumbersTheRowsOfItsFolder)
{
    LumNode* nodes[] = {animate("a", "translation", 0, 1), animate("b", "rotation", 0, 1),
                        animate("car", "turntable", 0, 1)};
    DroppingTree tree(&timeline);
    tree.resize(600, 400);
    tree.show();
    tree.ensureFolderPath("F");
    // Higher orders stand further up, so these three rows appear in the order of the array.
    const int orders[] = {5, 4, 3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(nodes[i]);
        tree.moveToFolder("F", timeline.timelineOf(nodes[i]));
        nodes[i]->animation()->order = orders[i];
        // The order was written straight into the animation, so the tree has to be told before it
        // can sort by it.
        tree.updateSortKey(timeline.timelineOf(nodes[i]));
    }
    // A row in a closed folder has no place on the screen, and the drop below needs one; the
    // events then let the layout run.
    tree.itemOf(tree.folder("F"))->setExpanded(true);
    QApplication::processEvents();

    // The one with 3, dropped into the upper edge of the row with 5
    timeline.setSelection({timeline.timelineOf(nodes[2])}, false);
    const QRect target = tree.visualItemRect(tree.itemOf(timeline.timelineOf(nodes[0])));
    // Two pixels below the top edge counts as the gap above the row, so the drop goes before it.
    const QPoint at(target.left() + 20, target.top() + 2);
    QMimeData nothing;
    QDragMoveEvent move(at, Qt::MoveAction, &nothing, Qt::LeftButton, {});
    // As in a real drag, a move comes before the drop, and it shows the line that marks where the
    // bar will go.
    tree.dragMoveEvent(&move);
    EXPECT_TRUE(tree.dropIndicatorShown);
    EXPECT_EQ(tree.dropIndicatorX, 45) << "one folder deep";
    QDropEvent drop(at, Qt::MoveAction, &nothing, Qt::LeftButton, {});
    tree.dropEvent(&drop);

    // The dropped bar goes above the one with 5 and takes 6; the other two keep 5 and 4.
    EXPECT_EQ(nodes[2]->animation()->order, 6);
    EXPECT_EQ(nodes[0]->animation()->order, 5);
    EXPECT_EQ(nodes[1]->animation()->order, 4);
    QTreeWidgetItem* folderRow = tree.itemOf(tree.folder("F"));
    ASSERT_EQ(folderRow->childCount(), 3);
    EXPECT_EQ(tree.timelineOfItem(folderRow->child(0))->node(), nodes[2]) << "now on top";
    // Only the order within the folder changed; the folder's own number in the key stays.
    EXPECT_EQ(nodes[2]->animationName(), "F|100000");
}

// A bar removed or replaced is deleted by the view only when the loop that removed it runs again; a box shown
// meanwhile, such as that of an import that failed and rebuilt the scene, must not paint it over a timeline that is
// gone, nor may the next scene's window.
TEST_F(TimelineWindows, ABarRemovedOrReplacedIsHiddenAtOnce)
{
    LumNode* animation = animate("a", "translation", 0, 2);
    ASSERT_TRUE(animation && animate("b", "rotation", 1, 1));
    LumTimelineTree tree(&timeline);
    tree.show();
    /// The bars shown that no row holds.
    const auto strays = [&] {
        // Collects the bars that the rows hold now. An editor that has been replaced stays a child
        // of the tree until it is deleted, so any other visible one is a stray.
        QSet<QWidget*> held;
        for (QTreeWidgetItemIterator row(&tree); *row; ++row)
            held.insert(tree.itemWidget(*row, LumTimelineTree::BarColumn));
        int count = 0;
        // isVisible() is true only inside a shown window, so without tree.show() this would count
        // nothing and the test would pass without checking anything.
        for (LumTimelineEditor* editor : tree.findChildren<LumTimelineEditor*>())
            count += editor->isVisible() && !held.contains(editor) ? 1 : 0;
        return count;
    };
    // Makes sure that the count starts at none before anything is moved.
    ASSERT_EQ(strays(), 0);

    tree.ensureFolderPath("Intro");
    tree.moveToFolder("Intro", timeline.timelineOf(animation));
    ASSERT_EQ(animation->animationName(), "Intro|100000");
    EXPECT_EQ(strays(), 0) << "a bar replaced as its row moved into a folder";

    // The second animation keeps its bar, so the tree still has a row that is rightly shown.
    timeline.removeAnimation(animation, false);
    EXPECT_EQ(strays(), 0) << "the bar of an animation removed";

    timeline.clear();
    EXPECT_EQ(strays(), 0) << "the bars of a scene left";
}

TEST_F(TimelineWindows, ARowNameCutShortShowsWholeInAToolTip)
{
    // Two turntables from the wizard are numbered by their kind, whichever model each one turns.
    for (int i = 0; i < 2; ++i) {
        LumAnimationWizard wizard(&context, nullptr);
        wizard.show();
        chooseKind(wizard, 0); // Turntable
        wizard.next();
        chooseModel(wizard, "model");
        wizard.next();
        // The first next() after the choice opens the properties, this one finishes the wizard and
        // keeps the animation.
        wizard.next();
        ASSERT_EQ(wizard.result(), QDialog::Accepted);
    }
    QStringList names = barNames();
    names.sort();
    ASSERT_EQ(names, QStringList({"turntable 1", "turntable 2"}));

    // The window as it first opens, its name column at its first width.
    QSettings().remove("LumTimelineWindow.geometry");
    QSettings().remove("LumTimelineWindow.columnWidth");
    LumTimelineWindow window(&context, nullptr);
    window.restoreSettings();
    window.setFloating(true);
    window.resize(531, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTreeWidget& tree = *window.tree;
    const auto tipOver = [&](QTreeWidgetItem* row) {
        // The tip of the row before may linger for a moment; it has to be gone, or it would be
        // taken for this row's.
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        const int name = LumTimelineTree::NameColumn;
        // The middle of the name column, worked out from the header, at the height of the row, in
        // the coordinates of the viewport that gets the event.
        const QPoint at(tree.header()->sectionViewportPosition(name) + tree.columnWidth(name) / 2,
                        tree.visualItemRect(row).center().y());
        QHelpEvent hover(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &hover);
        // An empty string stands for no tip at all.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QList<QTreeWidgetItem*> rows = tree.findItems("turntable", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_EQ(rows.size(), 2);
    for (QTreeWidgetItem* row : rows)
        EXPECT_EQ(tipOver(row), row->text(LumTimelineTree::NameColumn)) << "the name is cut at the first width";

    // A name that fits needs no tip. The window keeps its column's width for the next one: the first is put back.
    const int first = tree.columnWidth(LumTimelineTree::NameColumn);
    // 300 pixels are enough for "turntable 1" in full.
    tree.setColumnWidth(LumTimelineTree::NameColumn, 300);
    EXPECT_EQ(tipOver(rows[0]), QString());
    tree.setColumnWidth(LumTimelineTree::NameColumn, first);
}

TEST_F(TimelineWindows, MirrorAddsAReversedCopyBehind)
{
    LumNode* forth = animate("a", "translation", 0, 2);
    ASSERT_TRUE(forth);
    LumTimelineTree tree(&timeline);
    timeline.setSelection({timeline.timelineOf(forth)}, false);
    tree.mirrorAnimations();
    ASSERT_EQ(timeline.animationTimelines.size(), 2);
    LumNode* back = nullptr;
    // With exactly two animations, the one that is not the first is the copy.
    for (LumNode* node : timeline.animationTimelines.keys())
        back = node == forth ? back : node;
    // The copy starts where the first one ends, 0 + 2 = 2, and has the same length.
    EXPECT_FLOAT_EQ(back->animationStart(), 2);
    EXPECT_FLOAT_EQ(back->animationDuration(), 2);
    EXPECT_EQ(timeline.workAreaEnd, -1);
    // The first leaves the square at -2 and the copy takes it back over 2 s: -2.5 in the middle,
    // -3 at the end.
    EXPECT_NEAR(shownAt(2, "a"), -2, 1e-3);
    EXPECT_NEAR(shownAt(3, "a"), -2.5, 1e-3);
    EXPECT_NEAR(shownAt(4, "a"), -3, 1e-3);
}

TEST_F(TimelineWindows, WindowZoomsAndScrollsTheTimeline)
{
    QSettings().remove("LumTimelineWindow.geometry"); // which a main window of an earlier test left
    LumTimelineWindow window(&context, nullptr);
    window.restoreSettings();
    EXPECT_EQ(window.size(), QSize(800, 200));
    EXPECT_EQ(window.tree->columnWidth(0), 100);
    EXPECT_NEAR(timeline.secondsPerPixel, 0.01321f, 1e-5) << "the zoom it starts with";
    // The further up the slider, the fewer seconds a pixel stands for: 0.002 at 100 against 0.157
    // at 1.
    EXPECT_FLOAT_EQ(LumTimelineWindow::secondsPerPixel(100), 0.002f);
    EXPECT_NEAR(LumTimelineWindow::secondsPerPixel(1), 0.1570f, 1e-4);
    window.zoomSlider->setValue(100);
    // At the end of the slider a further step must change nothing.
    window.onZoomIn();
    EXPECT_EQ(window.zoomSlider->value(), 100);

    LumNode* animation = animate("a", "translation", 0, 10);
    ASSERT_TRUE(animation);
    timeline.setSecondsPerPixel(0.02f);
    window.onTimelineWidthChanged(LumInput::TimelineWidthChanged, 400);
    // At 0.02 s per pixel the 10 s take 500 pixels, 100 more than the 400 in view; the slider lets
    // the user go 40 beyond that.
    EXPECT_EQ(window.timeSlider->maximum(), 140);
    EXPECT_EQ(window.timeSlider->width(), 400);
    window.timeSlider->setValue(100);
    // The slider counts in pixels: 100 * 0.02 = 2 s.
    EXPECT_FLOAT_EQ(timeline.scrollTime, 2);

    // A hidden animation does not count as applied, so the preview ends with the message and no
    // window opens.
    animation->setHidden(true);
    window.onBeginPreview();
    EXPECT_EQ(shell.shown.last(),
              "No animation is applied.\nPlease create or activate an animation to use this feature.");
    // The scroll time belongs to the shared timeline, and the fixture does not reset it.
    timeline.setScrollTime(0);
}

TEST_F(TimelineWindows, SettingsWriteTheFrameRateAndAskAboveSixty)
{
    LumTimelineSettings dialog(&context, nullptr);
    // Typed in rather than picked from the list, as the box also takes rates of the user's own.
    dialog.fpsBox->setEditText("23.976");
    dialog.unitBox->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(timeline.fps, 23.976);
    // 1000 / 23.976 is 41.7 ms, cut to whole milliseconds.
    EXPECT_EQ(timeline.playbackTimer->interval(), 41);
    EXPECT_EQ(timeline.timeUnit, LumTimelineContext::Frames);
    zevRT_settings scene;
    // The rate has to reach the scene's settings as well as the timeline; the flag names the
    // setting that is read.
    session->api->get_settings(scene, ZEVRT_SETTINGS_ANIMATION_FPS);
    EXPECT_FLOAT_EQ(scene.fps, 23.976f);

    LumTimelineSettings faster(&context, nullptr);
    faster.fpsBox->setEditText("60.5");
    // "No" to the question has to leave the old rate in place.
    shell.pressNext("No");
    faster.accept();
    EXPECT_DOUBLE_EQ(timeline.fps, 23.976) << "declined";
    EXPECT_EQ(shell.shown.last(), "You have chosen a FPS higher than 60.\nAre you sure you want to continue?");
    // An empty field holds no number, so the rate must stay and not become 0, by which a frame's
    // length could not be worked out.
    faster.fpsBox->setEditText("");
    faster.accept();
    EXPECT_DOUBLE_EQ(timeline.fps, 23.976) << "no rate";
    // The fixture puts the frame rate back but not the unit, so the test does it.
    timeline.timeUnit = LumTimelineContext::Seconds;
}

/// The movie's frames, as ffprobe counts them, with the codec and the size: "mpeg4,600,336,30".
QString probe(const QString& movie)
{
    QProcess process;
    // The frames are counted by decoding the stream rather than read from its header, so a cut-off
    // movie gives its true number. The output is one line of values without the section's name.
    process.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", movie});
    // If the program is missing or takes too long, the result does not match, and the comparison
    // in the test fails.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QImage movieFrame(const QString& movie, int index, const TemporaryFolder& folder)
{
    const QString picture = QString::fromStdString(folder / ("frame" + std::to_string(index) + ".png"));
    // Frames are numbered from 0. The comma is escaped because ffmpeg would otherwise take it as
    // the end of the filter.
    QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", movie, "-vf", QString("select=eq(n\\,%1)").arg(index),
                                 "-frames:v", "1", picture});
    // Null when the movie has no such frame and no picture was written; callers check for that.
    return QImage(picture);
}

TEST_F(TimelineWindows, PreviewEncodesTheWorkAreaAndPutsTheViewBack)
{
    ASSERT_TRUE(animate("a", "translation", 0, 1));
    LumRenderContext& render = *context.renderContext;
    render.realtimeWidth = 1280;
    // An odd height, which the movie cannot keep: 600 * 721 / 1280 is 337.97 and becomes the even
    // 336.
    render.realtimeHeight = 721;
    context.configuration->maxPreviewFrames = 1;
    int width = 0, height = 0;
    // Size, pause and time are noted or set before the preview, which changes them for its own
    // frames and has to put them back.
    session->api->get_resolution(width, height);
    session->api->set_paused(true, true);
    ++context.frameCounter;
    timeline.setCurrentTime(0.5f);

    {
        LumPreviewWindow preview(&context, nullptr);
        preview.processFrames();
        // One second at 30 frames per second; the frame at the very end is not added as a 31st.
        EXPECT_EQ(preview.framesRendered, 30);
        ASSERT_FALSE(preview.moviePath.isEmpty());
        EXPECT_EQ(probe(preview.moviePath), "mpeg4,600,336,30");
        const TemporaryFolder pictures;
        // The first and the last of the 30 frames, where the square is furthest apart.
        const QImage first = movieFrame(preview.moviePath, 0, pictures);
        const QImage last = movieFrame(preview.moviePath, 29, pictures);
        ASSERT_FALSE(first.isNull() || last.isNull());
        EXPECT_NE(first, last) << "the square moves";
    }
    int afterWidth = 0, afterHeight = 0;
    // Read after the block has closed the preview window, so whatever it puts back while closing
    // is included.
    session->api->get_resolution(afterWidth, afterHeight);
    EXPECT_EQ(QSize(afterWidth, afterHeight), QSize(width, height));
    EXPECT_TRUE(session->api->is_paused());
    EXPECT_EQ(timeline.currentTime, 0.5f);
    EXPECT_FALSE(context.sceneLoading);
    session->api->set_paused(false, true);

    // Stop after five frames still gives a movie of five.
    LumPreviewWindow stopped(&context, nullptr);
    QTimer pressStop;
    QObject::connect(&pressStop, &QTimer::timeout, [&stopped] {
        // The progress dialog does not exist during the whole run, so the pointer is checked
        // before the count.
        if (stopped.progress && stopped.framesRendered >= 5)
            stopped.progress->cancel();
    });
    // processFrames() returns only when it is done but handles events on the way, so the timer can
    // press Stop in the middle. It fires faster than frames are made, and so catches the fifth.
    pressStop.start(1);
    stopped.processFrames();
    EXPECT_EQ(stopped.framesRendered, 5);
    // The frames made before the stop are still encoded, and no others.
    EXPECT_EQ(probe(stopped.moviePath), "mpeg4,600,336,5");
}

namespace fs = std::filesystem;

/// More than a frame of the preview takes (about 60 kB), less than its movie (about 150 kB).
constexpr rlim_t previewRoom = 100000;

TEST_F(TimelineWindows, APreviewWhoseEncodingFailsLeavesNoMovieToSaveNorHalfOfOne)
{
    ASSERT_TRUE(animate("a", "translation", 0, 1));
    context.configuration->maxPreviewFrames = 1;
    const TemporaryFolder temporary;
    // An unset variable and an empty one are kept apart, so that exactly the earlier state can be
    // put back.
    const std::optional<QByteArray> temporaryBefore =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // The preview puts its files into the temporary folder; with one of the test's own, whatever
    // is left behind can be found.
    qputenv("TMPDIR", QByteArray::fromStdString(temporary.path().string()));
    // A guard, since a failed ASSERT leaves the function early and later tests would be given a
    // folder that no longer exists.
    const auto giveBackTheTemporaryFolder = qScopeGuard([&] {
        if (temporaryBefore)
            qputenv("TMPDIR", *temporaryBefore);
        else
            qunsetenv("TMPDIR");
    });
    const auto movies = [&] {
        QStringList found;
        // Looks into subfolders as well, as the preview may make one for its files.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temporary.path()))
            if (entry.path().extension() == ".mov")
                found << QString::fromStdString(entry.path().filename().string());
        return found;
    };
    {
        LumPreviewWindow preview(&context, nullptr);
        {
            // Room for each frame but not for the movie, as on a disk that fills while the encoder writes.
            const FullDisk full(previewRoom);
            // The limit ends with the inner block, so the checks after it can write files again.
            preview.processFrames();
        }
        // All frames were still rendered, so it is the encoding that failed and not the frames
        // before it.
        EXPECT_EQ(preview.framesRendered, 30);
        // The encoder's reason stands under the sentence, without its banner and progress.
        const auto failure = std::find_if(shell.shown.cbegin(), shell.shown.cend(), [](const QString& text) {
            return text.startsWith("The movie encoder failed:");
        });
        // Checked before the iterator is used; on failure it lists the messages that did appear.
        ASSERT_NE(failure, shell.shown.cend()) << shell.shown.join('\n').toStdString();
        // The system's own words for a write beyond the permitted file size, so the user learns
        // the cause.
        EXPECT_THAT(failure->toStdString(), testing::HasSubstr("File too large"));
        for (const char* description : {"ffmpeg version", "Stream", "frame="})
            EXPECT_THAT(failure->toStdString(), testing::Not(testing::HasSubstr(description)));
        // The empty path is how the window knows that there is nothing to save.
        EXPECT_TRUE(preview.moviePath.isEmpty());
        EXPECT_EQ(movies(), QStringList()) << "half a movie stays";
        // Saving after the failure has to stop at the message, before a file dialog opens.
        preview.onSaveVideo();
        EXPECT_EQ(shell.shown.last(), "There is no movie to save.");
        EXPECT_TRUE(shell.fileDialogs.isEmpty()) << "a movie was offered for saving";
    }
}

TEST(PreviewPictures, ToneAndSize)
{
    // The width is the tighter limit in both cases. With true the height is also made even: 337.97
    // gives 336. With false it is only cut: 360.5 gives 360.
    EXPECT_EQ(LumPreviewWindow::fitted({1280, 721}, {600, 480}, true), QSize(600, 336));
    EXPECT_EQ(LumPreviewWindow::fitted({1280, 721}, {640, 480}, false), QSize(640, 360));

    const float values[] = {1.0f, 1.0001f, 0.5f, 0, 0, 0};
    zevRT_float_frame frame;
    frame.width = 2;
    frame.height = 1;
    // Three floats for each pixel, row by row, so 2 x 1 pixels take six.
    frame.pixels = std::shared_ptr<const float[]>(new float[6]{values[0], values[1], values[2], 0, 0, 0});
    const QImage image = LumPreviewWindow::toneMapped(frame, 1, 1);
    // With both parameters at 1 the values are only scaled and cut: 1.0001 is held at 255 instead
    // of running over, and 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 127));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

} // namespace
