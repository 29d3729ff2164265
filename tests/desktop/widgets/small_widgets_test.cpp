#include "desktop/widgets/check_box.h"
#include "desktop/widgets/deep_tree.h"
#include "desktop/widgets/dock_widget.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/light_intensity_widget.h"
#include "desktop/widgets/parameter_hints.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/progress_dialog.h"
#include "desktop/widgets/resizable_tabs.h"
#include "desktop/widgets/search_line_edit.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/splitter.h"
#include "desktop/widgets/thumb_wheel.h"
#include "desktop/widgets/tool_bar.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/records/parameter_sets.h"
#include "libs/utility/shell.h"
#include "support/active_window.h"
#include "support/temporary_folder.h"
#include "support/time_scale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

TEST(Layout, ASentencePutsItsWidgetsWhereTheLanguagePlacesThem)
{
    QWidget page;
    auto* width = new QWidget(&page);
    auto* height = new QWidget(&page);
    const auto read = [&](const QString& text) {
        QHBoxLayout* layout = LumLayout::sentence(text, {width, height});
        QStringList items;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            const auto* label = qobject_cast<QLabel*>(widget);
            items << (widget == width ? "width" : widget == height ? "height" : label ? label->text() : "?");
        }
        delete layout;
        return items.join('|').toStdString();
    };
    EXPECT_EQ(read("%1 X %2 at"), "width|X|height|at");
    EXPECT_EQ(read("%2 の %1"), "height|の|width");
    EXPECT_EQ(read("  %1%2 "), "width|height");
    EXPECT_EQ(read("%1 beside %3"), "width|beside") << "a place without a widget stays empty";
}

TEST(PathEdits, RefuseWhatNoPathMayHold)
{
    LumFileEdit file;
    LumDirEdit folder;
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&file, &folder}) {
        edit->show();
        edit->setFocus();
        QTest::keyClicks(edit, "a/b");
    }
    EXPECT_EQ(file.text(), "ab");
    EXPECT_EQ(folder.text(), "a/b");

    QApplication::clipboard()->setText("c:d");
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&file, &folder}) {
        const QString before = edit->text();
        edit->paste();
        EXPECT_EQ(edit->text(), before);
    }
    QString empty;
    int position = 0;
    EXPECT_EQ(FileValidator().validate(empty, position), QValidator::Acceptable);
}

namespace {

/// Waits until a field offers `expected` (names joined by commas). Returns what it offered last, or "(none)".
std::string offeredOnceListed(QLineEdit& edit, const std::string& expected)
{
    QAbstractItemView* list = edit.completer()->popup();
    std::string offered = "(none)";
    const bool shown = QTest::qWaitFor(
        [&] {
            if (!list->isVisible())
                return false;
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                names.append(list->model()->index(row, 0).data().toString());
            offered = names.join(',').toStdString();
            return offered == expected;
        },
        20'000 * time_scale);
    return shown ? expected : offered;
}

/// Types `typed` into a field a letter at a time, as a user does while the folders are listed in the background, and
/// waits until the field offers `expected`.
std::string offeredAfterTyping(QLineEdit& edit, const QString& typed, const std::string& expected)
{
    edit.clear();
    for (const QChar letter : typed) {
        QTest::keyClicks(&edit, letter);
        QTest::qWait(2);
    }
    return offeredOnceListed(edit, expected);
}

/// Pastes `pasted` into a field at once, and waits until the field offers `expected`.
std::string offeredAfterPasting(QLineEdit& edit, const QString& pasted, const std::string& expected)
{
    edit.clear();
    QApplication::clipboard()->setText(pasted);
    edit.paste();
    return offeredOnceListed(edit, expected);
}

/// A home whose program data lies in a hidden folder, as under ".local/share".
struct HiddenDataFolder {
    HiddenDataFolder()
    {
        QDir().mkpath(QString::fromStdString(folder / ".local/share/Renderings"));
        QDir().mkpath(QString::fromStdString(folder / "Desktop"));
    }
    TemporaryFolder folder;
    const QString base = QString::fromStdString(folder.path());
};

/// What the name field of a folder dialog that opens at `folder` offers once `enter` has put a path into it, as the
/// user does into the field, which has the keyboard.
std::string offeredByFolderDialog(const QString& folder, std::function<std::string(QLineEdit&)> enter)
{
    class EnteringShell final : public LumShell {
    public:
        explicit EnteringShell(std::function<std::string(QLineEdit&)> enter) : enter_(std::move(enter)) {}
        int exec(QDialog& dialog) override
        {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            const testing::AssertionResult active = showActive(dialog);
            EXPECT_TRUE(active);
            if (active && name && name->completer()) {
                name->setFocus();
                offered = enter_(*name);
            }
            return QDialog::Rejected;
        }
        std::string offered;

    private:
        std::function<std::string(QLineEdit&)> enter_;
    };
    EnteringShell shell(std::move(enter));
    QFileDialog dialog(nullptr, "Folder", folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    shell.chooseFiles(dialog);
    return shell.offered;
}

} // namespace

TEST(PathEdits, CompleteInsideAHiddenFolderOnceItsNameIsTypedHoweverLateItIsListed)
{
    // Each folder of the path is listed only once the field reaches it, and the hidden entries only once a dot is
    // typed: on a busy machine both come after the field has looked.
    const HiddenDataFolder home;
    LumDirEdit edit;
    ASSERT_TRUE(showActive(edit));
    edit.setFocus();
    const struct {
        QString typed;
        std::string offered;
    } rows[] = {
        {"/.lo", ".local"},
        {"/.local/share/Re", "Renderings"},
        {"/D", "Desktop"},
        {"/.local/sh", "share"},
        // Without a dot the hidden folders stay out of the way, as in a file dialog.
        {"/", "Desktop"},
    };
    for (const auto& [typed, offered] : rows)
        EXPECT_EQ(offeredAfterTyping(edit, home.base + typed, offered), offered) << typed.toStdString();

    // The file dialogs' name field too.
    EXPECT_EQ(offeredByFolderDialog(home.base,
                                    [&](QLineEdit& name) {
                                        return offeredAfterTyping(name, home.base + "/.local/share/Re", "Renderings");
                                    }),
              "Renderings");
}

TEST(PathEdits, CompleteAPathPastedWholeThroughFoldersNotListedYet)
{
    // A busy machine may list a folder only after the user has typed on past it; a pasted path passes every folder
    // before any is listed.
    const HiddenDataFolder home;
    const QString pasted = home.base + "/.local/share/Re";
    LumDirEdit edit;
    ASSERT_TRUE(showActive(edit));
    edit.setFocus();
    EXPECT_EQ(offeredAfterPasting(edit, pasted, "Renderings"), "Renderings");
    EXPECT_EQ(offeredByFolderDialog(home.base,
                                    [&](QLineEdit& name) { return offeredAfterPasting(name, pasted, "Renderings"); }),
              "Renderings");
}

TEST(PathEdits, CompleteFromTheHomeFolderWhatIsTypedFromIt)
{
    // A home of its own, with a hidden folder under it, as the user's settings lie under ".config".
    const HiddenDataFolder home;
    QDir().mkpath(home.base + "/.config/lumetra");
    const struct Home {
        explicit Home(const QString& path) { qputenv("HOME", path.toLocal8Bit()); }
        ~Home() { qputenv("HOME", before); }
        const QByteArray before = qgetenv("HOME");
    } homeOfTheTest(home.base);
    ASSERT_EQ(QDir::homePath(), home.base);

    // The output folders of the render pages and the VR wizard; Preferences' folders; the General page's image.
    LumDirEdit renderFolder;
    QLineEdit libraryFolder;
    lumCompletePaths(&libraryFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    QLineEdit materialImage;
    lumCompletePaths(&materialImage);
    const struct {
        QString typed;
        std::string offered;
        QString chosen;
    } rows[] = {
        {"~/D", "Desktop", "/Desktop"},
        {"~/.co", ".config", "/.config"},
        {"~/.config/l", "lumetra", "/.config/lumetra"},
    };
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{&renderFolder, &libraryFolder, &materialImage}) {
        ASSERT_TRUE(showActive(*field));
        field->setFocus();
        for (const auto& [typed, offered, chosen] : rows) {
            const std::string what = typed.toStdString() + " in " + field->metaObject()->className();
            const std::string shown = offeredAfterTyping(*field, typed, offered);
            EXPECT_EQ(shown, offered) << what;
            if (shown != offered)
                continue;
            // The field then holds the whole path of the chosen entry, as it is stored.
            QTest::keyClick(field->completer()->popup(), Qt::Key_Down);
            QTest::keyClick(field->completer()->popup(), Qt::Key_Return);
            EXPECT_EQ(field->text().toStdString(), (home.base + chosen).toStdString()) << what;
        }
        field->hide();
    }
}

TEST(ProgressDialog, StaysOpenOnEscape)
{
    LumProgressDialog dialog("Packing", nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.secondaryBar()->isVisible());
    dialog.setSecondaryVisible(true);
    EXPECT_TRUE(dialog.secondaryBar()->isVisible());
    dialog.setRange(0, 10);
    dialog.setValue(4);
    EXPECT_EQ(dialog.primaryBar()->value(), 4);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

namespace {

/// Under a window manager a window is framed, and may be moved, resized or maximized to fit the screen with its
/// title bar, in several steps after it is first shown: a window placed over it before then is placed over where it
/// no longer lies. This waits until the window has kept its place and size for a moment.
void waitUntilSettled(const QWidget& window)
{
    constexpr int stillMs = 300, longestMs = 3000;
    const auto place = [&] { return std::pair(window.geometry(), window.frameGeometry()); };
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    for (auto last = place(); still.elapsed() < stillMs && waited.elapsed() < longestMs;) {
        QTest::qWait(20);
        if (const auto now = place(); now != last) {
            last = now;
            still.restart();
        }
    }
}

/// Shows `window` over the whole of its screen's available area, as maximized, and waits until it has settled there.
bool showFillingTheScreen(QWidget& window)
{
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    waitUntilSettled(window);
    return true;
}

} // namespace

/// A window that asks to open beside the main window, as the project and library windows do.
class PlacedDock : public LumDockWidget {
public:
    using LumDockWidget::LumDockWidget;
    using LumDockWidget::placeBesideMainWindowOnShow;
    using LumDockWidget::restorePlace;
};

TEST(DockWidget, WindowsPlacedOverAFullScreenMainWindowDoNotCoverOneAnother)
{
    QMainWindow window;
    window.setCentralWidget(new QLabel("view"));
    PlacedDock project("Project", &window), library("Library", &window);
    for (PlacedDock* dock : {&project, &library}) {
        dock->setWidget(new QLabel("contents"));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(true);
        dock->resize(250, 300);
        dock->hide();
    }
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (PlacedDock* dock : {&project, &library}) {
        dock->placeBesideMainWindowOnShow();
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    }
    EXPECT_FALSE(project.frameGeometry().intersects(library.frameGeometry()))
        << project.frameGeometry().x() << " " << library.frameGeometry().x();
}

TEST(DockWidget, AWindowSteppedPastAnotherOntoTheMainWindowStaysBelowItsMenus)
{
    // The screen has room beside the main window for one of the two windows: the second, stepped past the first,
    // comes to lie over the main window.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.topLeft(), QSize(screen.width() / 2, screen.height() / 2)));
    PlacedDock library("Library", &window), project("Project", &window);
    for (PlacedDock* dock : {&library, &project}) {
        dock->setWidget(new QLabel("contents"));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(true);
        dock->resize(screen.width() / 3, 150);
        dock->hide();
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int belowMenus = window.centralWidget()->mapToGlobal(QPoint(0, 0)).y();

    for (PlacedDock* dock : {&library, &project}) {
        dock->placeBesideMainWindowOnShow();
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    }
    ASSERT_TRUE(project.frameGeometry().intersects(window.frameGeometry()));
    EXPECT_GE(project.frameGeometry().top(), belowMenus);
    EXPECT_FALSE(project.frameGeometry().intersects(library.frameGeometry()));
}

TEST(DockWidget, AWindowPlacedOverTheMainWindowLiesOverTheViewNotOverTheDocksBesideIt)
{
    // The view left between the two docks is wider than the window that asks for 400, or narrower.
    for (const int viewWidth : {600, 300}) {
        QMainWindow window;
        window.setCentralWidget(new QLabel("view"));
        PlacedDock library("Library", &window), project("Project", &window), timeline("Animation", &window);
        for (PlacedDock* dock : {&library, &project, &timeline})
            dock->setWidget(new QLabel("contents"));
        window.addDockWidget(Qt::LeftDockWidgetArea, &library);
        window.addDockWidget(Qt::RightDockWidgetArea, &project);
        window.addDockWidget(Qt::BottomDockWidgetArea, &timeline);
        timeline.setFloating(true);
        timeline.resize(400, 150);
        timeline.hide();
        ASSERT_TRUE(showFillingTheScreen(window));
        const int side = (window.width() - viewWidth) / 2;
        window.resizeDocks({&library, &project}, {side, side}, Qt::Horizontal);
        QTest::qWait(50);
        const QWidget& view = *window.centralWidget();
        const QRect viewPlace(view.mapToGlobal(QPoint(0, 0)), view.size());
        ASSERT_LT(std::abs(viewPlace.width() - viewWidth), 20) << viewPlace.width();

        timeline.placeBesideMainWindowOnShow(Qt::BottomEdge);
        timeline.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&timeline));
        // A window manager may first report the window where it maps it, before the place that it was given.
        (void)QTest::qWaitFor([&] { return viewPlace.contains(lumFrameGeometry(timeline)); }, 2000);
        const QRect placed = lumFrameGeometry(timeline);
        const int frame = placed.width() - timeline.width();
        EXPECT_GE(placed.left(), viewPlace.left()) << viewWidth;
        EXPECT_LE(placed.right(), viewPlace.right()) << viewWidth;
        EXPECT_EQ(placed.width(), std::min(400 + frame, viewPlace.width() - 2 * LumDockWidget::overViewInset))
            << viewWidth;
    }
}

TEST(DockWidget, AWindowOpenedOverTheViewWhereTheLibraryWouldBeDockedLiesClearOfTheViewsEdges)
{
    // A main window that leaves the screen no room beside it, as maximized: the library, opened floating for the
    // first time, would lie flush in the view's top left corner, where it lies docked, with the same title.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    PlacedDock library("Library", &window);
    library.setWidget(new QLabel("contents"));
    window.addDockWidget(Qt::LeftDockWidgetArea, &library);
    library.setFloating(true);
    library.resize(300, 200);
    library.hide();
    ASSERT_TRUE(showFillingTheScreen(window));
    const QWidget& view = *window.centralWidget();
    const QPoint corner = view.mapToGlobal(QPoint(0, 0));

    library.placeBesideMainWindowOnShow();
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    const QPoint inset(LumDockWidget::overViewInset, LumDockWidget::overViewInset);
    // A window manager may first report the window where it maps it, before the place that it was given.
    (void)QTest::qWaitFor([&] { return lumFrameGeometry(library).topLeft() == corner + inset; }, 2000);
    const QPoint placed = lumFrameGeometry(library).topLeft();
    EXPECT_EQ(placed, corner + inset) << "placed at " << placed.x() << "," << placed.y()
                                      << " over the view's corner at " << corner.x() << "," << corner.y();
}

TEST(DockWidget, AWindowThatNeverFloatedUndockedByTheUserLeavesTheDocksPlace)
{
    // A main window that leaves the screen no room beside it, as maximized, with the library docked where the last
    // run left it: the toolkit undocks a window that never floated where it lay docked, the view widens under it, and
    // it would look docked still.
    for (const char* how : {"double click", "float button"}) {
        QMainWindow window;
        window.menuBar()->addMenu("File");
        window.setCentralWidget(new QLabel("view"));
        LumDockWidget library("Library", &window);
        library.setWidget(new QLabel("contents"));
        window.addDockWidget(Qt::LeftDockWidgetArea, &library);
        ASSERT_TRUE(showFillingTheScreen(window));
        const QPoint docked = library.mapToGlobal(QPoint(0, 0));

        if (how == std::string_view("double click"))
            QTest::mouseDClick(&library, Qt::LeftButton, {},
                               QPoint(20, library.style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2));
        else
            QTest::mouseClick(library.findChild<QAbstractButton*>("qt_dockwidget_floatbutton"), Qt::LeftButton);
        ASSERT_TRUE(library.isFloating()) << how;
        // Over the view, which widens under it, clear of the view's left edge, and below the menus: as tall as the
        // view, it keeps no room above it.
        const auto corner = [&] { return window.centralWidget()->mapToGlobal(QPoint(0, 0)); };
        const auto left = [&] { return corner().x() + LumDockWidget::overViewInset; };
        (void)QTest::qWaitFor([&] { return lumFrameGeometry(library).left() == left(); }, 2000);
        const QPoint placed = lumFrameGeometry(library).topLeft();
        EXPECT_EQ(placed.x(), left()) << how << ": at " << placed.x() << "," << placed.y() << ", docked at "
                                      << docked.x() << "," << docked.y();
        EXPECT_GE(placed.y(), corner().y()) << how;
    }
}

TEST(DockWidget, AWindowThatItsPageMakesTallerKeepsClearOfTheToolBarBelowTheViewAndOnItsScreenUntilThePageGoes)
{
    // As the tourer had it: the Project window over the view, its foot just above the tool bar below the view, shows a
    // page that needs more room than the one before; and the same window lying at the screen's foot.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    QToolBar* bar = new QToolBar("Tools");
    bar->addAction("Render");
    window.addToolBar(Qt::BottomToolBarArea, bar);
    const QRect area = window.screen()->availableGeometry();
    window.setGeometry(QRect(area.topLeft() + QPoint(0, 20), QSize(area.width() / 2, area.height() / 2)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    const QRect taken(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const int belowMenus = lumBelowMenus(window);

    enum Case { OverTheView, AtTheScreensFoot, TooTallForTheView };
    for (const Case test : {OverTheView, AtTheScreensFoot, TooTallForTheView}) {
        SCOPED_TRACE(test);
        LumDockWidget project("Project", &window);
        auto* page = new QLabel("page");
        page->setMinimumSize(200, 100);
        project.setWidget(page);
        window.addDockWidget(Qt::RightDockWidgetArea, &project);
        project.setFloating(true);
        project.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&project));
        project.resize(250, 150);
        const int frame = lumFrameGeometry(project).height() - project.height();
        const QPoint corner = test == AtTheScreensFoot
                                  ? QPoint(area.right() - 300, area.bottom() + 1 - 150 - frame)
                                  : QPoint(window.geometry().left() + 40, taken.top() - 150 - frame - 2);
        project.move(corner);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lumFrameGeometry(project).topLeft() == corner; }));

        const int taller = test == TooTallForTheView ? taken.top() - belowMenus + 60 : 220;
        page->setMinimumHeight(taller);
        ASSERT_TRUE(QTest::qWaitFor([&] { return project.height() >= taller; }));
        QTest::qWait(100);
        const QRect placed = lumFrameGeometry(project);
        const std::string where = "rows " + std::to_string(placed.top()) + " to " + std::to_string(placed.bottom()) +
                                  ", the tool bar from row " + std::to_string(taken.top()) +
                                  ", the menus end above row " + std::to_string(belowMenus);
        EXPECT_TRUE(area.contains(placed)) << where;
        EXPECT_EQ(placed.left(), corner.x()) << where;
        if (test == OverTheView) {
            EXPECT_FALSE(placed.intersects(taken)) << where;
        }
        if (test != AtTheScreensFoot) {
            EXPECT_GE(placed.top(), belowMenus) << where;
        }
        if (test == TooTallForTheView) {
            EXPECT_EQ(placed.top(), belowMenus) << where;
        }

        // Another page that needs no more room than the first gives the window back its height and its place.
        page->setMinimumHeight(100);
        EXPECT_TRUE(QTest::qWaitFor([&] { return project.height() == 150; })) << "still " << project.height();
        EXPECT_EQ(lumFrameGeometry(project).topLeft(), corner);
    }
}

TEST(DockWidget, SnapsToScreenEdgesOnlyWhileFloating)
{
    QMainWindow window;
    LumDockWidget dock("Library", &window);
    dock.setWidget(new QLabel("contents"));
    window.setCentralWidget(new QLabel("view"));
    window.addDockWidget(Qt::RightDockWidgetArea, &dock);
    // Below a thin bar the docked window stands 6 pixels from the top of its parent, which is no screen edge.
    auto* bar = new QWidget;
    bar->setFixedHeight(6);
    window.setMenuWidget(bar);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closed(&dock, &LumDockWidget::closed);
    QSignalSpy opened(&dock, &LumDockWidget::opened);

    const QRect docked = dock.geometry();
    ASSERT_EQ(docked.top(), 6);
    QCoreApplication::postEvent(&dock, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(dock.geometry(), docked);

    dock.setFloating(true);
    dock.resize(200, 150);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    const QRect screen = dock.screen()->geometry();
    auto settled = [&](QPoint to) {
        dock.move(to);
        QTest::qWait(100);
        return dock.pos();
    };
    EXPECT_EQ(settled(QPoint(screen.left() + 5, 200)).x(), screen.left());
    EXPECT_EQ(settled(QPoint(screen.left() + 10, 200)).x(), screen.left() + 10);
    const int width = dock.frameSize().width();
    EXPECT_EQ(settled(QPoint(screen.right() - width - 3, 200)).x(), screen.right() - width);
    EXPECT_EQ(settled(QPoint(300, screen.top() + 7)).y(), screen.top());
    EXPECT_EQ(settled(QPoint(300, screen.bottom() - dock.frameSize().height() - 2)).y(),
              screen.bottom() - dock.frameSize().height() - 2);

    dock.close();
    EXPECT_FALSE(dock.isVisible());
    EXPECT_GE(closed.count(), 1);
    dock.show();
    EXPECT_GE(opened.count(), 1);
}

TEST(DockWidget, AWindowReportedAtTheScreensOriginAsItIsFramedStaysWhereItWasLeft)
{
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.topLeft(), QSize(700, 500)));
    PlacedDock dock("Animation", &window);
    dock.setWidget(new QLabel("contents"));
    window.addDockWidget(Qt::BottomDockWidgetArea, &dock);
    dock.setFloating(true);
    dock.resize(300, 150);
    dock.move(screen.topLeft() + QPoint(420, 300));
    const QByteArray stored = dock.saveGeometry();
    dock.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Put back where a last run left it, the window is shown; the window manager framing it, the toolkit reports it
    // for a moment at the screen's origin, where the frame is made.
    ASSERT_TRUE(dock.restorePlace(stored));
    const QPoint left = dock.pos();
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    dock.move(0, 0);
    QTest::qWait(200);
    EXPECT_EQ(dock.pos(), left);

    // Moved there once it lies in place, as by the user, it stays.
    dock.move(left + QPoint(10, 10));
    QTest::qWait(100);
    dock.move(0, 0);
    QTest::qWait(200);
    EXPECT_EQ(dock.pos(), QPoint(0, 0));
}

TEST(DockWidget, AWindowUndockedByTheUserLeavesTheMainWindowsTitleBarAndMenusInReach)
{
    // As the main window sets its docks up on a first start: each is made floating and given its first size while
    // hidden, which the toolkit keeps as the place to undock it to, the top left corner of the screen.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    LumDockWidget timeline("Animation", &window), project("Project", &window);
    for (auto [dock, area] : {std::pair{&timeline, Qt::BottomDockWidgetArea}, {&project, Qt::RightDockWidgetArea}}) {
        dock->setWidget(new QLabel("contents"));
        window.addDockWidget(area, dock);
        dock->setFloating(true);
        dock->resize(300, 150);
        dock->hide();
    }
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.topLeft(), QSize(700, 500)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int belowMenus = window.centralWidget()->mapToGlobal(QPoint(0, 0)).y();

    // A double click on the docked window's own title, and a click on its float button, as a user undocks it.
    const auto title = [](LumDockWidget& dock) {
        return QPoint(20, dock.style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
    };
    const std::vector<std::pair<const char*, std::function<void(LumDockWidget&)>>> undock{
        {"double click", [&](LumDockWidget& dock) { QTest::mouseDClick(&dock, Qt::LeftButton, {}, title(dock)); }},
        {"float button",
         [](LumDockWidget& dock) {
             QTest::mouseClick(dock.findChild<QAbstractButton*>("qt_dockwidget_floatbutton"), Qt::LeftButton);
         }},
    };
    for (LumDockWidget* dock : {&timeline, &project})
        for (const auto& [how, run] : undock) {
            dock->setFloating(false);
            dock->show();
            QTest::qWait(50);
            ASSERT_FALSE(dock->isFloating());
            run(*dock);
            QTest::qWait(100);
            ASSERT_TRUE(dock->isFloating()) << how;
            const QRect placed = dock->frameGeometry();
            EXPECT_TRUE(!placed.intersects(window.frameGeometry()) || placed.top() >= belowMenus)
                << dock->windowTitle().toStdString() << " undocked by a " << how << " lies at " << placed.x() << ","
                << placed.y() << ", over the menus above row " << belowMenus;
            dock->hide();
        }
}

/// A main window at the top left, half as large as the screen, with a menu bar.
class MainWindowWithMenus : public testing::Test {
protected:
    void SetUp() override
    {
        window.menuBar()->addMenu("File");
        window.setCentralWidget(new QLabel("view"));
        window.setGeometry(QRect(area.topLeft(), QSize(area.width() / 2, area.height() / 2)));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200); // for a window manager's frame
    }

    /// A floating window made for the main window, hidden.
    void add(PlacedDock& dock)
    {
        dock.setWidget(new QLabel("contents"));
        window.addDockWidget(Qt::RightDockWidgetArea, &dock);
        dock.setFloating(true);
        dock.resize(300, 200);
        dock.hide();
    }

    /// Floats the dock at the right end of the screen's top, beside the main window.
    void showAtTheTopRight(PlacedDock& dock)
    {
        add(dock);
        dock.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
        dock.move(area.right() - 400, area.top());
        QTest::qWait(200);
    }

    /// Gives the dock its stored place, as the next run does, and shows it where it comes to rest.
    void showRestored(PlacedDock& dock, const QByteArray& stored)
    {
        add(dock);
        ASSERT_TRUE(dock.restorePlace(stored));
        dock.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
        QTest::qWait(200);
    }

    bool overTheMenus(const QWidget& dock) const
    {
        const QRect frame = window.frameGeometry();
        return dock.frameGeometry().intersects(
            QRect(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(window) - 1)));
    }

    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
};

TEST_F(MainWindowWithMenus, AFloatingWindowWhoseStoredPlaceCoversTheMenusOfTheMainWindowAsItLiesNowMovesBelowThem)
{
    // Left at the right end of the screen's top, beside the main window.
    QByteArray stored;
    {
        PlacedDock project("Project", &window);
        showAtTheTopRight(project);
        ASSERT_FALSE(HasFatalFailure());
        stored = project.saveGeometry();
    }

    // The next run, with the main window filling the screen: the stored place lies over its menus.
    const QRect inside = window.geometry(), frame = window.frameGeometry();
    window.setGeometry(area.marginsRemoved(QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                                    frame.right() - inside.right(), frame.bottom() - inside.bottom())));
    QTest::qWait(200);
    PlacedDock project("Project", &window);
    showRestored(project, stored);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(overTheMenus(project)) << "at " << project.frameGeometry().y() << ", the menus end above row "
                                        << lumBelowMenus(window);
    EXPECT_GT(project.frameGeometry().left(), area.center().x()) << "it keeps its side";
    EXPECT_FALSE(PlacedDock("Library", &window).restorePlace({}));
}

TEST_F(MainWindowWithMenus, AFloatingWindowLeftAtTheScreensTopBesideTheMainWindowComesBackThereAndNoLower)
{
    QByteArray stored;
    QPoint left;
    {
        PlacedDock project("Project", &window);
        showAtTheTopRight(project);
        ASSERT_FALSE(HasFatalFailure());
        left = project.frameGeometry().topLeft();
        ASSERT_FALSE(overTheMenus(project));
        stored = project.saveGeometry();
    }
    PlacedDock project("Project", &window);
    showRestored(project, stored);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(project.frameGeometry().topLeft(), left);
}

TEST_F(MainWindowWithMenus, AFloatingWindowOverTheTopOfTheScreenMovesBelowTheMenusOfTheMainWindowMaximizedUnderIt)
{
    PlacedDock project("Project", &window);
    showAtTheTopRight(project);
    ASSERT_FALSE(HasFatalFailure());
    window.showMaximized();
    if (!QTest::qWaitFor([&] { return window.frameGeometry().width() >= area.width() - 2; }, 2000))
        GTEST_SKIP() << "no window manager maximizes the window";
    QTest::qWait(200);
    EXPECT_FALSE(overTheMenus(project)) << "at " << project.frameGeometry().y() << ", the menus end above row "
                                        << lumBelowMenus(window);
}

TEST(WindowPlace, DialogsThatTheToolkitCentresOverTheMainWindowLeaveItsTitleBarAndMenusInReach)
{
    // A main window at the top of the screen, half as tall as the screen, over which the toolkit centres its dialogs.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.addToolBar("Tools")->addAction("Render");
    window.setCentralWidget(new QLabel("view"));
    const QRect area = window.screen()->availableGeometry();
    window.setGeometry(QRect(area.topLeft(), QSize(area.width() / 2, area.height() / 2)));
    lumKeepMenusInReachOfDialogs(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // for a window manager's frame
    const int belowMenus = lumBelowMenus(window);
    ASSERT_GT(belowMenus, area.top());
    // The dialogs' inside heights: their frames are as tall as the main window's.
    const int frame = window.frameGeometry().height() - window.height();
    const int roomBelowMenus = area.bottom() + 1 - belowMenus - frame;

    enum Place { BelowTheMenus, AtTheScreensBottom, WhereTheToolkitPutIt, WhereItsCodePutIt };
    const struct {
        const char* dialog;
        int height;
        Place place;
        bool restored = false;
    } cases[] = {
        {"taller than the main window", roomBelowMenus - 20, BelowTheMenus},
        {"taller than the screen below the menus", roomBelowMenus + (belowMenus - area.top()) / 2, AtTheScreensBottom},
        {"small", 100, WhereTheToolkitPutIt},
        {"placed by its own code", roomBelowMenus - 20, WhereItsCodePutIt},
        // As over a main window that lay lower, or full screen, when the place was stored.
        {"whose stored place lies at the top of the screen", 100, BelowTheMenus, true},
    };
    for (const auto& test : cases) {
        QByteArray stored;
        if (test.restored) {
            QDialog earlier;
            earlier.resize(300, test.height);
            earlier.move(area.topLeft());
            earlier.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&earlier));
            stored = earlier.saveGeometry();
        }
        QDialog dialog(&window);
        dialog.resize(300, test.height);
        if (test.place == WhereItsCodePutIt)
            dialog.move(area.topLeft());
        if (test.restored) {
            ASSERT_TRUE(lumRestorePlace(dialog, stored));
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        const QRect placed = dialog.frameGeometry();
        const std::string where = std::string("The dialog ") + test.dialog + " lies at rows " +
                                  std::to_string(placed.top()) + " to " + std::to_string(placed.bottom()) +
                                  "; the menus end above row " + std::to_string(belowMenus);
        EXPECT_TRUE(area.contains(placed)) << where;
        switch (test.place) {
        case BelowTheMenus:
            EXPECT_EQ(placed.top(), belowMenus) << where;
            break;
        case AtTheScreensBottom:
            EXPECT_EQ(placed.bottom(), area.bottom()) << where;
            break;
        case WhereTheToolkitPutIt:
            // Where the toolkit put it: nothing moved it since.
            EXPECT_GE(placed.top(), belowMenus) << where;
            EXPECT_FALSE(dialog.testAttribute(Qt::WA_Moved)) << where;
            break;
        case WhereItsCodePutIt:
            EXPECT_EQ(placed.topLeft(), area.topLeft()) << where;
            break;
        }
    }
}

TEST(LightIntensity, SwitchesTheUnitWithoutConverting)
{
    zevShader_edit_parm power, lumen, other;
    power.type = zevFLOAT;
    power.value = 60.0f;
    power.help = "-spin,0,100,1-";
    lumen.type = zevBOOLEAN;
    lumen.value = false;
    other.type = zevSTRING;
    other.value = std::string("x");
    LumLightIntensityWidget widget({{"Power", &power}, {"Lumen", &lumen}, {"Other", &other}});
    widget.show();
    QSignalSpy updates(&widget, &LumLightIntensityWidget::valueUpdated);
    auto* unit = widget.findChild<QComboBox*>();
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(unit->currentText(), "Lumen");
    EXPECT_TRUE(lumen.as<bool>());
    EXPECT_EQ(power.as<float>(), 60);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(widget.findChild<LumDoubleSliderEdit*>()->sliderMaximum(), 100);
}

TEST(ParameterHints, ReadWhatTheHelpTextGives)
{
    struct Case {
        const char* help;
        double sliderMinimum, sliderMaximum, lower, upper;
    };
    const double big = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"Power -spin,0,100,1- of the light", 0, 100, -big, big},
        {"-limits,0,1000-", 0, 5, 0, 1000},
        {"-spin,-2.5,1e3,0.1--limits,-10,10-", -2.5, 1000, -10, 10},
        {"-spin,0.5-", 0.5, 5, -big, big},
        {"-spin,x,3,1-", 0, 5, -big, big},
        {nullptr, 0, 5, -big, big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help ? c.help : "null");
        const LumParameterHints hints(c.help, {0, 5, 0.1});
        EXPECT_EQ(hints.sliderMinimum, c.sliderMinimum);
        EXPECT_EQ(hints.sliderMaximum, c.sliderMaximum);
        EXPECT_EQ(hints.lowerLimit, c.lower);
        EXPECT_EQ(hints.upperLimit, c.upper);
    }
    const LumIntegerParameterHints samples("-spin,1,64,1-", 0, 256, 1, -7, 7);
    EXPECT_EQ(samples.sliderMaximum, 64);
    EXPECT_EQ(samples.upperLimit, 7);
}

TEST(CheckBox, WritesItsValueOnlyWhenClicked)
{
    bool value = false;
    LumCheckBox box("Shadows", &value);
    box.show();
    QSignalSpy updates(&box, &LumCheckBox::valueUpdated);
    value = true;
    box.updateValue();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    EXPECT_FALSE(value);
    EXPECT_EQ(updates.count(), 1);
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(value);
    box.resetValue();
    EXPECT_FALSE(value);
}

TEST(ExpandableWidget, OpensFromItsHeader)
{
    LumExpandableWidget section("Advanced");
    auto* inside = new QLabel("inside");
    section.addWidget(inside);
    section.show();
    QSignalSpy visible(&section, &LumExpandableWidget::visible);
    EXPECT_FALSE(section.isExpanded());
    section.setExpanded(true);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_EQ(visible.count(), 0);
    auto* header = section.findChild<LumExpandWidget*>();
    QTest::mouseClick(header, Qt::RightButton);
    EXPECT_FALSE(section.isExpanded());
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.at(0).at(0).toBool());
    section.hide();
    header->setExpanded(true);
    EXPECT_FALSE(section.isExpanded());

    LumLabel label("backplate");
    label.show();
    QSignalSpy clicks(&label, &LumLabel::click);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(FlipLabel, ReportsLeftPressesAndLeavesFlippingToItsOwner)
{
    LumFlipLabel label("Scale:", false);
    label.show();
    QSignalSpy clicks(&label, &LumFlipLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(label.isFlipped());
}

TEST(SearchLineEdit, ShowsItsClearButtonWhileThereIsText)
{
    LumSearchLineEdit edit;
    edit.resize(200, edit.sizeHint().height());
    edit.show();
    EXPECT_FALSE(edit.clearButton()->isVisible());
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_TRUE(edit.clearButton()->isVisible());
    EXPECT_GT(edit.clearButton()->x(), 150);
    QTest::mouseClick(edit.clearButton(), Qt::LeftButton);
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(edit.clearButton()->isVisible());
}

TEST(ResizableTabs, WidenTheirTabsWhileTheyFit)
{
    LumResizableTabWidget tabs;
    tabs.addTab(new QWidget, "Scene");
    tabs.addTab(new QWidget, "Materials");
    tabs.resize(40, 200);
    tabs.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs.resizableBar()->tabMargin(), 8);
    tabs.resize(1000, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs.resizableBar()->tabMargin(), 24);
    EXPECT_EQ(tabs.resizableBar()->font().pointSize(), tabs.font().pointSize() - 4);
}

TEST(ThumbWheel, WrapsAroundAndFollowsTheDrag)
{
    QtThumbWheel wheel(0, 720, 1, 0, Qt::Horizontal);
    wheel.setWrapsAround(true);
    wheel.setLimitedDrag(false);
    wheel.setTransmissionRatio(2.0);
    wheel.resize(100, 18);
    wheel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wheel));
    QSignalSpy changes(&wheel, &QAbstractSlider::valueChanged);
    wheel.setFocus();
    QTest::keyClick(&wheel, Qt::Key_Left);
    EXPECT_EQ(wheel.value(), 720);
    QTest::keyClick(&wheel, Qt::Key_Right);
    EXPECT_EQ(wheel.value(), 0);

    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(10, 9));
    QTest::mouseMove(&wheel, QPoint(60, 9));
    EXPECT_EQ(wheel.value(), 180);
    QSignalSpy released(&wheel, &QAbstractSlider::sliderReleased);
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(60, 9));
    EXPECT_EQ(released.count(), 1);
    EXPECT_GE(changes.count(), 3);
}

TEST(Containers, DrawAndPlaceTheirParts)
{
    LumSplitter splitter;
    EXPECT_EQ(splitter.orientation(), Qt::Vertical);
    EXPECT_TRUE(splitter.styleSheet().contains("splitter.svg"));

    LumToolBar bar(true);
    bar.addAction("Left");
    bar.addStretch();
    QAction* right = bar.addAction("Right");
    bar.resize(400, 30);
    bar.show();
    QCoreApplication::processEvents();
    EXPECT_GT(bar.widgetForAction(right)->geometry().right(), 350);
}

TEST(PathEdits, ATypedPathIsTheHomeOrTheBaseFolderNeverTheWorkingFolder)
{
    const QString home = QDir::homePath();
    ASSERT_NE(QDir::currentPath(), home);
    const QString base = "/data/Animations";
    const std::tuple<QString, QString, QString> cases[] = {
        {"~", base, home},
        {"~/", base, home},
        {"~/Desktop/kettle vr", base, home + "/Desktop/kettle vr"},
        {"sets/kettle", base, base + "/sets/kettle"},
        {"../Renderings/./a/", base, "/data/Renderings/a"},
        {"/srv//out/", base, "/srv/out"},
        {"~kettle", base, base + "/~kettle"},
        {"a~/b", base, base + "/a~/b"},
        {"sets", "", home + "/sets"},
        {"sets", "~/Lumetra", home + "/Lumetra/sets"},
        {"sets", "relative", home + "/relative/sets"},
        {"", base, ""},
    };
    for (const auto& [typed, folder, expected] : cases)
        EXPECT_EQ(lumTypedPath(typed, folder).toStdString(), expected.toStdString()) << typed.toStdString();
}

TEST(FileDialogs, StartInTheirFolderOrTheHomeFolderNeverInTheWorkingFolder)
{
    const QString home = QDir::homePath();
    ASSERT_NE(QDir::currentPath(), home);
    const TemporaryFolder folder;
    const QString stored = QString::fromStdString(folder.path().string());
    const std::pair<QString, QString> cases[] = {
        {"", home},
        {stored, stored},
        {stored + "/gone", stored},
        {stored + "/shot.png", stored + "/shot.png"},
        {stored + "/gone/deeper", home},
        // What a field holds may be a bare name or a relative path.
        {"spot.ies", home + "/spot.ies"},
        {"no such folder of the test/stills", home},
    };
    for (const auto& [start, expected] : cases)
        EXPECT_EQ(LumShell::startFolder(start).toStdString(), expected.toStdString()) << start.toStdString();
}

TEST(MessageBoxes, AreWideEnoughForTheirWholeTitle)
{
    // The program's own shell, not a scripted one: the box is shown and answered as the user sees it.
    LumShell shell;
    const std::pair<QString, QString> cases[] = {
        {"Lumetra 4 Import Error", "Not a readable STEP file"},
        {"Lumetra 4 Import Error", "Unknown error"},
        {"Remove folder from the library", "Remove?"},
    };
    for (const auto& [title, text] : cases) {
        int width = 0, least = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            least = LumShell::titleBarWidth(*box);
            box->button(QMessageBox::Ok)->click();
        });
        LumShell::critical(nullptr, title, text);
        ASSERT_GT(least, 0) << "no box came up for " << text.toStdString();
        EXPECT_GE(width, least) << title.toStdString() << ": " << text.toStdString();
    }
}

TEST(PathEdits, AFolderFieldShowsTheWholeFolderOnceTheEditIsFinished)
{
    LumDirEdit folder("/data/Renderings");
    QString seen;
    QObject::connect(&folder, &QLineEdit::editingFinished, [&] { seen = folder.text(); });
    folder.show();
    folder.setFocus();
    folder.selectAll();
    QTest::keyClicks(&folder, "~/Desktop/stills");
    QTest::keyClick(&folder, Qt::Key_Return);
    EXPECT_EQ(folder.text().toStdString(), (QDir::homePath() + "/Desktop/stills").toStdString());
    EXPECT_EQ(seen.toStdString(), folder.text().toStdString()) << "the page's own handler sees the whole folder";

    folder.selectAll();
    QTest::keyClicks(&folder, "mine");
    QTest::keyClick(&folder, Qt::Key_Return);
    EXPECT_EQ(folder.text().toStdString(), "/data/Renderings/mine");

    folder.clear();
    QTest::keyClick(&folder, Qt::Key_Return);
    EXPECT_EQ(folder.text().toStdString(), "/data/Renderings") << "an emptied field is its default folder again";
}

namespace {

/// Set for a run of this program that leaves windows on its screen or finds them again: "leave" or "return".
constexpr const char* placeStep = "LUMETRA_TEST_PLACE_STEP";
/// The settings file that such runs share, as runs of the program share a home.
constexpr const char* placeSettings = "LUMETRA_TEST_PLACE_SETTINGS";

/// The windows that a run leaves, each inside as it is left on a 1600 x 1000 screen: a floating window and a dialog
/// wholly on it, a taller floating window wholly on it, one whose place is stored by `saveGeometry` alone, as earlier
/// runs stored it, and a dialog that the user left partly past the screen's right edge.
struct LeftWindow {
    const char* name;
    QRect left;
    bool floating;
};
constexpr LeftWindow leftWindows[] = {
    {"project", {1200, 60, 388, 700}, true}, {"render", {851, 320, 680, 525}, false},
    {"library", {1100, 50, 458, 900}, true}, {"earlier", {1150, 300, 400, 600}, true},
    {"aside", {1400, 100, 400, 300}, false},
};

} // namespace

// One run of the program on a screen of its own, started by the test below; skipped in any other run.
TEST(WindowPlace, OneRunThatLeavesWindowsOrFindsThemAgain)
{
    const QByteArray step = qgetenv(placeStep);
    if (step.isEmpty())
        GTEST_SKIP() << "run by WindowPlace.WindowsComeBackOnTheScreenTheyOpenOnAsTheyWereLeftOnTheirs";
    QSettings settings(qEnvironmentVariable(placeSettings), QSettings::IniFormat);
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    window.setGeometry(QRect(window.screen()->availableGeometry().topLeft() + QPoint(0, 40), QSize(700, 500)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const LeftWindow& left : leftWindows) {
        std::unique_ptr<QWidget> shown;
        PlacedDock* dock = nullptr;
        if (left.floating) {
            dock = new PlacedDock(left.name, &window);
            dock->setWidget(new QLabel("contents"));
            window.addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(true);
            shown.reset(dock);
        } else {
            shown = std::make_unique<QDialog>(&window);
        }
        const QString key = QString(left.name) + ".geometry";
        if (step == "leave") {
            shown->setGeometry(left.left);
            shown->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
            if (std::string_view(left.name) == "earlier")
                settings.setValue(key, shown->saveGeometry());
            else
                lumStorePlace(settings, key, *shown);
            continue;
        }
        ASSERT_TRUE(dock ? dock->restorePlace(settings, key) : lumRestorePlace(*shown, settings, key)) << left.name;
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        QTest::qWait(100);
        const QRect frame = lumFrameGeometry(*shown);
        std::printf("place %s %d %d %d %d\n", left.name, frame.x(), frame.y(), frame.width(), frame.height());
    }
    std::fflush(stdout);
}

TEST(WindowPlace, WindowsComeBackOnTheScreenTheyOpenOnAsTheyWereLeftOnTheirs)
{
    // The program is started on a 1600 x 1000 screen, where its windows are left, and with the same settings again on
    // that screen and then on a 1366 x 768 one, as by a user who moves from an external monitor to a laptop's.
    const TemporaryFolder home;
    const auto run = [&](const char* screen, const char* step) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert(placeStep, step);
        environment.insert(placeSettings, QString::fromStdString(home / "settings.ini"));
        program.setProcessEnvironment(environment);
        program.start(LUMETRA_SOURCE_DIR "/tests/support/own_display.sh",
                      {screen, QCoreApplication::applicationFilePath(),
                       "--gtest_filter=WindowPlace.OneRunThatLeavesWindowsOrFindsThemAgain"});
        std::map<std::string, QRect> places;
        if (!program.waitForFinished(60'000) || program.exitCode() != 0) {
            ADD_FAILURE() << step << " on " << screen << ":\n" << program.readAll().toStdString();
            return places;
        }
        for (const QByteArray& line : program.readAllStandardOutput().split('\n'))
            if (const QList<QByteArray> words = line.split(' '); words.size() == 6 && words[0] == "place")
                places[words[1].toStdString()] =
                    QRect(words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt());
        return places;
    };
    run("1600x1000x24", "leave");

    // On the same screen every window comes back as it was left, also the one left partly off the screen.
    std::map<std::string, QRect> places = run("1600x1000x24", "return");
    for (const LeftWindow& left : leftWindows)
        EXPECT_EQ(places[left.name], left.left) << left.name << " on the same screen";

    // On the smaller screen a window that lay wholly on its screen lies wholly on this one, moved in as far as it
    // must, and made smaller only where it cannot fit. A floating window brought to the right edge snaps to it, one
    // column short.
    places = run("1366x768x24", "return");
    const QRect screen(0, 0, 1366, 768);
    const std::map<std::string, QRect> expected = {
        {"project", {1365 - 388, 60, 388, 700}},
        {"render", {1366 - 680, 768 - 525, 680, 525}},
        {"library", {1365 - 458, 0, 458, 768}},
        {"earlier", {1365 - 400, 768 - 600, 400, 600}},
    };
    for (const auto& [name, place] : expected) {
        EXPECT_EQ(places[name], place) << name << " on the smaller screen";
        EXPECT_TRUE(screen.contains(places[name])) << name;
    }
    // The one left partly past the right edge shows as much of itself as it did, as far past this screen's edge.
    EXPECT_EQ(places["aside"], QRect(1366 - 200, 100, 400, 300)) << "aside on the smaller screen";
}

TEST(WindowPlace, ARenderInAProcessWithoutAMainWindowLiesInTheRoomHandedDownToIt)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect area = screen.availableGeometry();
    const QByteArray before = qgetenv("LUMETRA_RENDER_ROOM");
    const auto room = [&](const char* handed) {
        qputenv("LUMETRA_RENDER_ROOM", handed);
        return lumRoomForRenders(screen, nullptr);
    };
    const QRect belowMenus = area.adjusted(0, 38, 0, 0);
    const QByteArray below =
        QString::asprintf("%d,%d,%d,%d", belowMenus.left(), belowMenus.top(), belowMenus.width(), belowMenus.height())
            .toLatin1();
    EXPECT_EQ(room(below.constData()), belowMenus);
    // Nothing handed down, a room that is not four numbers, or one that lies off this screen: the screen's area.
    for (const char* handed : {"", "0,38,800", "0,38,wide,700", "x", "-9000,-9000,100,100"})
        EXPECT_EQ(room(handed), area) << '"' << handed << '"';

    // What a main window hands down is the room it leaves to its own renders.
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QLabel("view"));
    window.setGeometry(area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    lumHandDownRoomForRenders(window);
    const QRect own = lumRoomForRenders(screen, &window);
    window.hide();
    EXPECT_EQ(lumRoomForRenders(screen, nullptr), own);
    qputenv("LUMETRA_RENDER_ROOM", before);
}

TEST(WindowPlace, ARendersWindowThatWouldCoverTheWindowHandedDownToItLiesBesideIt)
{
    // A 1600 x 900 screen below the menus, the render queue's box where the toolkit centred it over Render options,
    // and a 640 x 360 job's window centred on the screen, as the tour met them.
    const QRect room(0, 30, 1600, 870), box(226, 214, 275, 106);
    const QRect centred(QPoint(), QSize(640, 414));
    struct Case {
        const char* what;
        QRect place, taken, expected;
    };
    const Case cases[] = {
        {"a window clear of the box stays in the whole room", centred.translated(900, 400), box, room},
        {"the tour's window moves the least: right of the box", centred.translated(480, 258), box,
         QRect(QPoint(box.right() + 9, room.top()), room.bottomRight())},
        {"a box at the right leaves the room on its left", centred.translated(480, 258), QRect(1000, 500, 275, 106),
         QRect(room.topLeft(), QPoint(991, room.bottom()))},
        {"a window too large to lie whole beside it takes the largest side", QRect(100, 60, 1400, 800), box,
         QRect(QPoint(box.right() + 9, room.top()), room.bottomRight())},
        {"a box on another screen is not in the way", centred.translated(480, 258), box.translated(3000, 0), room},
        {"a box that fills the room leaves the room as it is", centred.translated(480, 258), room, room},
    };
    for (const Case& test : cases)
        EXPECT_EQ(lumRoomBeside(room, test.taken, test.place), test.expected) << test.what;
}

// As a user met it in the lists of the Project window: names cut to fit ("T69 Chec...") and nothing that told them
// apart. A tree's cut name shows whole where the pointer rests; one shown whole, and one with a tip of its own, keep
// what they had.
TEST(DeepTree, ANameCutToFitItsColumnShowsWholeWhereThePointerRests)
{
    LumDeepTreeWidget tree;
    tree.setColumnCount(1);
    tree.setHeaderHidden(true);
    const QString path = "/work/tour69/models/headphones.step";
    auto* model = new QTreeWidgetItem(&tree, {path});
    auto* part = new QTreeWidgetItem(model, {"Cup"});
    auto* tipped = new QTreeWidgetItem(&tree, {path + " again"});
    tipped->setToolTip(0, "its own");
    model->setExpanded(true);
    tree.resize(160, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    const auto tipOf = [&](QTreeWidgetItem* row) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        const QPoint at = tree.visualItemRect(row).center();
        QHelpEvent rest(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipOf(model), path);
    EXPECT_EQ(tipOf(part), "");
    EXPECT_EQ(tipOf(tipped), "its own");
    tree.resize(600, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipOf(model), "") << "shown whole";
    QToolTip::hideText();
}
