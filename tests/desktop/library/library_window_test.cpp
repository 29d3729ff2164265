/*
 * Tests the library window, its pages, the folder tree and the import of files, mostly with real
 * files under the current directory. The usual path is to write pictures, build a library over
 * their folders, put a page on it, call initializeData() to fill list and tree, then act as a user
 * would and compare widgets with disk. Dialogs go through the scripted shell of the test
 * application: an answer must be queued before the action that asks, and the shell keeps the texts
 * it showed. A library must outlive the pages that point at it, so it is declared before them.
 */
#include "desktop/library/library_window.h"

#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/choose_library_folder.h"
#include "desktop/library/file_conflict.h"
#include "desktop/library/folder_tree_widget.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "desktop/library/material_library.h"
#include "desktop/widgets/tool_bar.h"
#include "desktop/widgets/window_place.h"
#include "support/held_drag.h"
#include "support/test_application.h"
#include "support/window_settled.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <QtEndian>

#include <ImfRgbaFile.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QString images = "*.jpg;*.png;*.hdr;*.exr";

// The picture has one flat colour, so a single pixel read back later tells which of two files now
// lies at a path.
void writePng(const QString& path, QColor color = Qt::red, QSize size = {8, 8})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "PNG"));
}

/// A flat picture of half floats, as the passes of a still are written.
void writeExr(const QString& path, QSize size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::vector<Imf::Rgba> pixels(size_t(size.width()) * size_t(size.height()), Imf::Rgba(0.5f, 0.25f, 1.0f, 1.0f));
    // OpenEXR takes the path as bytes, so it is encoded the way the system names its files.
    Imf::RgbaOutputFile file(QFile::encodeName(path).constData(), Imf::Header(size.width(), size.height()),
                             Imf::WRITE_RGBA);
    // The strides count pixels, not bytes: 1 to the next pixel and the width to the next row.
    file.setFrameBuffer(pixels.data(), 1, size.width());
    file.writePixels(size.height());
}

/// A flat Radiance picture, as RGBE.
void writeHdr(const QString& path, QSize size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The empty line ends the header. The size line gives the height first, and -Y before +X means
    // rows from top to bottom, each from left to right.
    file.write(
        QString("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y %1 +X %2\n").arg(size.height()).arg(size.width()).toLatin1());
    // Each pixel is written out in full. A reader of this format takes a row as run-length coded
    // only when it starts with a special marker, so plain pixels are valid under this header. The
    // length is passed because the bytes are data, not text.
    for (int i = 0; i < size.width() * size.height(); ++i)
        file.write("\x80\x40\x20\x81", 4);
}

QString absolute(const QString& path)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
}

/// Image libraries over folders of the test, standing in for those of the application while they live.
struct Libraries {
    // The directories are made before the libraries over them. Nothing is scanned here: a page's
    // initializeData() or readMaterials() does that, so a test can still write its files after
    // this.
    explicit Libraries(LumContext& context) : context(context)
    {
        for (const char* name : {"Environments", "Backplates", "Textures", "Renderings", "Materials"})
            QDir().mkpath(name);
        const auto image = [](const char* folder, const char* cache) {
            return new LumImageLibrary({new LumLibraryFolder(absolute(folder), false)}, {32, 32}, absolute(cache),
                                       images);
        };
        context.environmentLibrary = image("Environments", "hdri_cache");
        context.backplateLibrary = image("Backplates", "backplate_cache");
        context.textureLibrary = image("Textures", "texture_cache");
        context.renderingLibrary = image("Renderings", "rendering_cache");
        context.materialLibrary =
            new LumMaterialLibrary({new LumLibraryFolder(absolute("Materials"), false)}, "*.mtl *.zsn");
    }
    // Each pointer in the context is set to null before its library is deleted, so the
    // application, which outlives this object, never finds a dangling one. The material library is
    // handled apart because its type differs.
    ~Libraries()
    {
        for (LumImageLibrary** library : {&context.environmentLibrary, &context.backplateLibrary,
                                          &context.textureLibrary, &context.renderingLibrary})
            delete std::exchange(*library, nullptr);
        delete std::exchange(context.materialLibrary, nullptr);
    }
    LumContext& context;
};

/// Reads the material library's folders, as its thread does at a start; false when it does not end.
bool readMaterials(LumContext& context)
{
    // The spy is connected before the thread starts; otherwise a quick scan could finish unseen
    // and the wait would run its full 60 seconds.
    QSignalSpy done(context.materialLibrary, &LumMaterialLibrary::scanDone);
    context.materialLibrary->startUpdateThread();
    return done.wait(60000);
}

// Hidden rows are left out. The sort goes by character code, so capitals come before small
// letters: "Car Red Door" stands before "blue car" in the lists the tests expect.
QStringList visibleTexts(const LumLibraryPage& page)
{
    QStringList texts;
    for (int row = 0; row < page.iconList()->count(); ++row)
        if (!page.iconList()->item(row)->isHidden())
            texts << page.iconList()->item(row)->text();
    texts.sort();
    return texts;
}

// Looks through hidden rows too and gives the first with that text, or null when there is none.
QListWidgetItem* entry(const LumLibraryPage& page, const QString& text)
{
    for (int row = 0; row < page.iconList()->count(); ++row)
        if (page.iconList()->item(row)->text() == text)
            return page.iconList()->item(row);
    return nullptr;
}

/// Answers the next conflict question with that button, ticking "Do this for all items" when asked.
void answerConflict(ScriptedShell& shell, const QString& button, bool forAll = false)
{
    // Only queues the answer, so it has to be called before the copy starts. The box is ticked
    // before the button is clicked, so that the answer the click gives already includes it.
    // Buttons are matched by their exact text.
    shell.onNextDialog([button, forAll](QDialog& dialog) {
        if (auto* box = dialog.findChild<QCheckBox*>())
            box->setChecked(forAll);
        for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>())
            if (candidate->text() == button)
                candidate->click();
        return int(QDialog::Accepted);
    });
}

} // namespace

TEST(LibraryWindow, HasSixTabsAndKeepsIconSizesOfEachPage)
{
    TestApplication app;
    Libraries libraries(*app.operator->());
    // Without a stored geometry the window takes its default size, which is checked below.
    QSettings().remove("LumLibraryWindow.geometry");
    LumConfigurationContext& settings = *app->configuration;
    // Both sizes start equal, so that a change to one page's setting can be told from a change to
    // the other's.
    settings.materialIconSize = 64;
    settings.screenshotIconSize = 64;
    LumLibraryWindow window(nullptr);
    window.restoreWindowGeometry();
    EXPECT_EQ(window.size(), QSize(458, 700));

    QStringList tabs;
    for (int i = 0; i < window.tabs()->count(); ++i)
        tabs << window.tabs()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Materials", "Colors", "Environments", "Backplates", "Textures", "Renderings"}));

    // Backplates have icons wider than high, by 4 to 3 and rounded down: a size of 64 gives 64 * 4
    // / 3 = 85 across, and 16 gives 21.
    EXPECT_EQ(window.page(LumLibraryWindow::BackplatesPage)->iconList()->iconSize(), QSize(85, 64));
    // Renderings keep their size in the screenshot setting; the material setting must stay at 64.
    window.page(LumLibraryWindow::RenderingsPage)->onIconSize(100);
    EXPECT_EQ(settings.screenshotIconSize, 100);
    EXPECT_EQ(settings.materialIconSize, 64);
    window.page(LumLibraryWindow::BackplatesPage)->onIconSize(16);
    EXPECT_EQ(window.page(LumLibraryWindow::BackplatesPage)->iconList()->iconSize(), QSize(21, 16));
    // At this small size the page changes from a grid of icons to a list.
    EXPECT_EQ(window.page(LumLibraryWindow::BackplatesPage)->iconList()->viewMode(), QListView::ListMode);

    window.open(LumLibraryWindow::ColorsPage);
    EXPECT_EQ(window.currentPage(), LumLibraryWindow::ColorsPage);
    window.open(LumLibraryWindow::RenderingsPage);
    EXPECT_EQ(window.currentPage(), LumLibraryWindow::RenderingsPage);
    // KeepPage leaves the current tab as it is, whichever was open last.
    window.open(LumLibraryWindow::KeepPage);
    EXPECT_EQ(window.currentPage(), LumLibraryWindow::RenderingsPage);

    // Every page's tool bar: each command has its picture, and the colour page has its find-nearest button.
    const QList<QToolBar*> toolBars = window.findChildren<QToolBar*>();
    EXPECT_EQ(toolBars.size(), 6);
    int commands = 0;
    for (const QToolBar* toolBar : toolBars) {
        EXPECT_TRUE(dynamic_cast<const LumToolBar*>(toolBar));
        // Actions that hold a widget are passed over here; buttons among those widgets are counted
        // in the loop below.
        for (const QAction* action : toolBar->actions())
            if (!qobject_cast<const QWidgetAction*>(action)) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
                ++commands;
            }
        for (const QToolButton* button : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // Qt adds a button of this name to a tool bar for the actions that do not fit, so it
            // is not a command. A button with a plain default action only shows an action that the
            // loop above has already counted.
            if (button->objectName() == "qt_toolbar_ext_button" ||
                (button->defaultAction() && !qobject_cast<QWidgetAction*>(button->defaultAction())))
                continue; // the button of an action counted above
            EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
            ++commands;
        }
    }
    // Four commands on each of the six pages, and the find-nearest button of the colour page: 25.
    EXPECT_EQ(commands, 6 * 4 + 1);
}

TEST(LibraryWindow, FirstFloatsBesideTheMainWindowOrOverItsViewClearOfMenusAndToolBar)
{
    TestApplication app;
    Libraries libraries(*app.operator->());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Shows a fresh main window at the given place, floats a library window with no stored
    // geometry, and hands both to the check once they have stopped moving. A failed assertion
    // inside returns from this lambda only, before the check runs.
    const auto firstShow = [&](const QRect& mainPlace, const std::function<void(QMainWindow&, QWidget&)>& check) {
        QSettings().remove("LumLibraryWindow.geometry");
        QMainWindow main;
        main.menuBar()->addMenu("File");
        main.setCentralWidget(new QWidget);
        main.setGeometry(mainPlace);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        // A window manager frames the main window a moment after it shows.
        ASSERT_TRUE(waitUntilSettled(main));
        // The main window is the parent and deletes the library window when it goes out of scope.
        auto* window = new LumLibraryWindow(&main);
        window->restoreWindowGeometry();
        // The window is docked first and floated afterwards, since a dock widget belongs to an
        // area of its main window even while it floats.
        main.addDockWidget(Qt::LeftDockWidgetArea, window);
        window->setFloating(true);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitUntilSettled(*window));
        check(main, *window);
    };

    // A main window as wide as the screen, with a view lower than the window: over the top left of its view, clear
    // of the view's edges, below the menus and above what lies below the view, lowered to the view's height.
    firstShow(QRect(area.left(), area.top() + 30, area.width(), 400), [&](QMainWindow& main, QWidget& window) {
        const QWidget& view = *main.centralWidget();
        // The place expected for the window's frame: the view in screen coordinates, drawn in by
        // the same inset on all four sides.
        const QRect overView = QRect(view.mapToGlobal(QPoint(0, 0)), view.size())
                                   .adjusted(LumDockWidget::overViewInset, LumDockWidget::overViewInset,
                                             -LumDockWidget::overViewInset, -LumDockWidget::overViewInset);
        // The case is worth testing only while the space is lower than the window's default 700,
        // so that the window has to shrink.
        ASSERT_LT(overView.height(), 700);
        // Placed once the main window has laid itself out, which may take a moment longer.
        (void)QTest::qWaitFor(
            [&] {
                return lumFrameGeometry(window).topLeft() == overView.topLeft() &&
                       lumFrameGeometry(window).bottom() == overView.bottom() && waitUntilSettled(window);
            },
            20'000);
        // The result of the wait is dropped on purpose: after a timeout these checks still run and
        // show which edge is wrong.
        EXPECT_EQ(lumFrameGeometry(window).topLeft(), overView.topLeft());
        EXPECT_EQ(lumFrameGeometry(window).bottom(), overView.bottom());
        // Only the height gives way to the view; the default width stays.
        EXPECT_EQ(window.width(), 458);

        // A place the user gave it is not taken away when it shows again.
        window.hide();
        // For a top-level window move() places the frame, not the content, which is why the
        // frame's corner is compared below.
        window.move(area.left() + 200, area.top() + 10);
        window.show();
        ASSERT_TRUE(waitUntilSettled(window));
        EXPECT_EQ(lumFrameGeometry(window).topLeft(), QPoint(area.left() + 200, area.top() + 10));
    });

    // With room on the right, beside the main window, leaving its menus and tool bar free.
    if (area.width() < 600 + 458)
        GTEST_SKIP() << "The screen has no room beside a main window";
    firstShow(QRect(area.left(), area.top() + 30, 600, 400), [&](QMainWindow& main, QWidget& window) {
        EXPECT_EQ(window.size(), QSize(458, 700));
        // QRect::right() is the last column inside, so the next free one is 1 further: a frame
        // from 0 with width 600 has its right at 599, and the neighbour starts at 600.
        EXPECT_EQ(lumFrameGeometry(window).left(), lumFrameGeometry(main).right() + 1);
        EXPECT_FALSE(lumFrameGeometry(window).intersects(lumFrameGeometry(main)));
    });
}

TEST(LibraryPage, SearchesAllFoldersAndFiltersByFolder)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());
    writePng("Textures/red car.png");
    writePng("Textures/Cars/Car Red Door.png");
    writePng("Textures/Cars/blue car.png");
    writePng("Textures/Other/red.png");
    LumLibraryPage page(app->textureLibrary, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.initializeData();
    ASSERT_EQ(page.iconList()->count(), 4);

    // Two spaces, capitals and the other word order must make no difference: an entry matches when
    // its name holds both words. "blue car" and "red" hold one each and drop out.
    page.searchEdit()->setText("red  CAR");
    EXPECT_EQ(visibleTexts(page), QStringList({"Car Red Door", "red car"}));

    QTreeWidgetItem* cars =
        page.folderTree()->itemForFolder(app->textureLibrary->rootFolders()[0]->findSubFolder("Cars", false));
    ASSERT_TRUE(cars);
    // Selecting a row in code adds to the selection, so the old one is cleared to leave Cars as
    // the only folder chosen.
    page.folderTree()->clearSelection();
    cars->setSelected(true);
    page.searchEdit()->setText("red");
    page.searchEdit()->clear();
    // With the search field empty again the folder filter decides, so only the two pictures in
    // Cars are left, and "red car" from the root is hidden.
    EXPECT_EQ(visibleTexts(page), QStringList({"Car Red Door", "blue car"}));

    // Three textures dragged together carry their paths, in order, as strings of UTF-16 with the high byte first.
    page.iconList()->clearSelection();
    // entry() finds hidden rows as well, so "red car" can be selected although the folder filter
    // has just hidden it, and it must be carried with the others.
    for (const char* text : {"red car", "Car Red Door", "blue car"})
        entry(page, text)->setSelected(true);
    // The list of indexes passed is empty, so the data has to come from the list's own selection.
    // The caller owns the object returned.
    std::unique_ptr<QMimeData> data(page.iconList()->model()->mimeData({}));
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat("lumetra/multi-texture-data"));
    const QByteArray bytes = data->data("lumetra/multi-texture-data");
    QStringList paths;
    // Each string is a 32-bit length in bytes followed by that many bytes of text. "ab" comes as a
    // length of 4 and the bytes 00 61 00 62, so the inner loop runs twice and joins each pair into
    // one character. The condition stops at the end or when fewer than four bytes are left for a
    // length.
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        at += 4;
        QString text;
        for (quint32 i = 0; i < length; i += 2)
            text += QChar(quint16(quint8(bytes[at + i]) << 8 | quint8(bytes[at + i + 1])));
        paths << QFileInfo(text).fileName();
        at += length;
    }
    paths.sort();
    EXPECT_EQ(paths, QStringList({"Car Red Door.png", "blue car.png", "red car.png"}));
}

TEST(LibraryPage, RenderingsShowTheirProportionsAndTheNamesOfTheirFiles)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());
    // A wide still, its passes and a second rendering of the same scene, as the render dialog names them.
    const QSize still(160, 90);
    QImage picture(still, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save("Renderings/kettle.1.jpg", "JPEG"));
    writePng("Renderings/kettle.1_clown.png", Qt::red, still);
    writeExr("Renderings/kettle.1_depth.exr", still);
    writeExr("Renderings/kettle.1_normals.exr", still);
    writeHdr("Renderings/kettle.2.hdr", still);
    LumLibraryPage page(app->renderingLibrary, "lumetra/texture-data", "lumetra/multi-texture-data", Renderings, 1);
    page.initializeData();
    // Only the last suffix is taken off, so "kettle.1.jpg" is shown as "kettle.1" and its number
    // stays readable. The names are joined into one string so that a failure prints them as text.
    EXPECT_EQ(visibleTexts(page).join(", ").toStdString(),
              "kettle.1, kettle.1_clown, kettle.1_depth, kettle.1_normals, kettle.2");

    // Each thumbnail is the picture at 32 x 18 in its 32 x 32 box, whether it was read as bytes or as floats.
    for (int row = 0; row < page.iconList()->count(); ++row) {
        const QListWidgetItem* item = page.iconList()->item(row);
        const QImage shown = item->icon().pixmap(QSize(32, 32)).toImage();
        QRect covered;
        // Builds the smallest rectangle around the fully opaque pixels. The bars above and below
        // the picture are transparent, so its size is that of the picture inside the box: 160 x 90
        // fitted to a width of 32 has a height of 90 * 32 / 160 = 18.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y).alpha() == 255)
                    covered |= QRect(x, y, 1, 1);
        EXPECT_EQ(covered.size(), QSize(32, 18)) << item->text().toStdString();
    }
}

TEST(LibraryPage, SharedRootsFollowTheFirstAndReadOnlyFoldersKeepTheirFiles)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("One/a.png");
    writePng("Two/b.png");
    writePng("Three/c.png");
    // The library owns this root like the others; the pointer is kept to name the folder as a
    // target further down.
    auto* readOnly = new LumLibraryFolder(absolute("Three"), true);
    LumImageLibrary library(
        {new LumLibraryFolder(absolute("One"), false), new LumLibraryFolder(absolute("Two"), false), readOnly},
        {32, 32}, absolute("cache"), images);
    LumLibraryPage page(&library, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.initializeData();

    LumFolderTreeWidget& tree = *page.folderTree();
    // Three roots make four rows, because a separator stands between the first root and the rest.
    // Indexes of top rows are therefore one more than those of the roots from the second root on.
    ASSERT_EQ(tree.topLevelItemCount(), 4);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "One");
    EXPECT_EQ(tree.topLevelItem(1)->data(0, LumFolderTreeWidget::separatorRole).toInt(), 1);
    // Without flags the separator can be neither selected nor dragged, nor take a drop.
    EXPECT_EQ(tree.topLevelItem(1)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(tree.topLevelItem(2)->text(0), "Two");
    EXPECT_FALSE(tree.topLevelItem(3)->flags() & (Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled));
    // Roots are never dragged.
    EXPECT_FALSE(tree.topLevelItem(0)->flags() & Qt::ItemIsDragEnabled);

    page.iconList()->clearSelection();
    entry(page, "c")->setSelected(true);
    // Says yes to the question whether to delete, so that it is the read-only folder, and not a
    // refusal, that keeps the file.
    app.shell.onNextDialog([](QDialog&) { return int(QDialog::Accepted); });
    page.deleteItems();
    EXPECT_TRUE(QFile::exists("Three/c.png"));
    ASSERT_FALSE(app.shell.shown.isEmpty());
    // The message about the failure follows the question, so it is the last text shown.
    EXPECT_TRUE(app.shell.shown.last().startsWith("Could not delete file."));

    // Nothing moves into a read-only folder either.
    QStringList ids{library.items(library.rootFolders()[0]).first()->dragId()};
    // The picture comes from a writable root, so only the read-only target can stop this move.
    library.moveItems(readOnly, ids);
    EXPECT_TRUE(QFile::exists("One/a.png"));
}

namespace {

/// The names of a row's children, top to bottom.
QStringList childNames(const QTreeWidgetItem* row)
{
    QStringList names;
    for (int i = 0; i < row->childCount(); ++i)
        names << row->child(i)->text(0);
    return names;
}

/// The folders that "Save to library" offers under the library's first root.
QStringList offeredFolders(LumAbstractLibrary& library)
{
    // The dialog is built but never shown: its tree is filled by the constructor. The file name
    // passed plays no part in the list of folders.
    LumChooseLibraryFolder dialog(&library, nullptr, "Gloss.mtl");
    const auto* tree = dialog.findChild<QTreeWidget*>();
    // Gives an empty list when there is no tree or no root on offer, so the comparison in the test
    // fails instead of crashing.
    return tree && tree->topLevelItemCount() > 0 ? childNames(tree->topLevelItem(0)) : QStringList();
}

} // namespace

TEST(LibraryPage, TheTreeAndTheFolderChooserListTheFoldersByNameAfterAScanAnAddARenameAndARestart)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    // Made in no order, so that the directory listing gives none.
    for (const char* name : {"Paints", "Fabric", "Wood", "Glass", "drill mats", "Leather", "Metals", "Stone"})
        QDir().mkpath(QString("Root/%1").arg(name));
    QDir().mkpath("Other");
    // Each call makes a new library over the same folders and the same cache path, which is how
    // the test plays a restart of the application.
    const auto openLibrary = [] {
        return std::make_unique<LumImageLibrary>(
            QList<LumLibraryFolder*>{new LumLibraryFolder(absolute("Root"), false),
                                     new LumLibraryFolder(absolute("Other"), false)},
            QSize(32, 32), absolute("cache"), images);
    };
    std::unique_ptr<LumImageLibrary> library = openLibrary();
    auto page = std::make_unique<LumLibraryPage>(library.get(), "lumetra/texture-data", "lumetra/multi-texture-data",
                                                 Textures, 1);
    page->initializeData();
    LumFolderTreeWidget* tree = page->folderTree();
    // This row is read again after the add and the rename, so both have to change the tree in
    // place; making the root's row anew would leave the pointer dangling.
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    // The order ignores case: "drill mats" stands before "Fabric", while an order by character
    // code would put it last.
    QStringList byName{"drill mats", "Fabric", "Glass", "Leather", "Metals", "Paints", "Stone", "Wood"};
    EXPECT_EQ(childNames(root), byName) << "the tree after the scan";
    EXPECT_EQ(offeredFolders(*library), byName) << "the chooser after the scan";

    // Queues the text for the next dialog. The cast is unchecked, so the next dialog must be a
    // QInputDialog, as those for adding and renaming a folder are.
    const auto answer = [&app](const QString& text) {
        app.shell.onNextDialog([text](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(text);
            return int(QDialog::Accepted);
        });
    };
    // addFolder() and renameFolder() work on the selected row, so each is preceded by selecting
    // exactly one.
    tree->clearSelection();
    tree->topLevelItem(0)->setSelected(true);
    answer("Clay");
    tree->addFolder();
    // "Clay" sorts before "drill mats" and becomes the first name; appending the new row at the
    // end would fail here.
    byName.insert(0, "Clay");
    EXPECT_EQ(childNames(root), byName) << "the tree after an added folder";
    EXPECT_EQ(offeredFolders(*library), byName) << "the chooser after an added folder";
    // The roots keep their places, the shared one after its separator.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Root");
    EXPECT_EQ(tree->topLevelItem(1)->data(0, LumFolderTreeWidget::separatorRole).toInt(), 1);
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "Other");

    tree->clearSelection();
    tree->itemForFolder(library->rootFolders()[0]->findSubFolder("Wood", false))->setSelected(true);
    answer("Bamboo");
    tree->renameFolder();
    byName.removeOne("Wood");
    // The renamed folder has to move from the last place to the first, since "Bamboo" sorts before
    // "Clay".
    byName.insert(0, "Bamboo");
    EXPECT_EQ(childNames(root), byName) << "the tree after a renamed folder";
    EXPECT_EQ(offeredFolders(*library), byName) << "the chooser after a renamed folder";

    // The page holds a plain pointer to the library, so it has to go before the library is
    // replaced.
    page.reset();
    library = openLibrary();
    page = std::make_unique<LumLibraryPage>(library.get(), "lumetra/texture-data", "lumetra/multi-texture-data",
                                            Textures, 1);
    page->initializeData();
    // The rows are fetched anew, since the old tree went with its page.
    EXPECT_EQ(childNames(page->folderTree()->topLevelItem(0)), byName) << "the tree after a restart";
    EXPECT_EQ(offeredFolders(*library), byName) << "the chooser after a restart";
}

TEST(LibraryPage, RemovingAFolderDeletesItsDirectoryEntriesAndNode)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Root/keep.png");
    writePng("Root/Cars/door.png");
    writePng("Root/Cars/Wheels/rim.png");
    LumImageLibrary library({new LumLibraryFolder(absolute("Root"), false)}, {32, 32}, absolute("cache"), images);
    LumLibraryPage page(&library, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.initializeData();
    ASSERT_EQ(page.iconList()->count(), 3);

    LumLibraryFolder* cars = library.rootFolders()[0]->findSubFolder("Cars", false);
    ASSERT_TRUE(cars);
    // A QPointer turns null when its object is deleted, which lets the test see that the nodes are
    // freed without touching freed memory.
    const QPointer<LumLibraryFolder> folder(cars), wheels(cars->findSubFolder("Wheels", false));
    const QPointer<LumAbstractLibraryItem> rim(library.items(wheels).value(0));
    // They must be set at this point, or the checks for null at the end would pass without
    // anything having been deleted.
    ASSERT_TRUE(wheels && rim);
    LumFolderTreeWidget& tree = *page.folderTree();
    tree.clearSelection();
    tree.itemForFolder(cars)->setSelected(true);
    // The press is queued first, because removeFolder() asks and waits for the answer before it
    // goes on.
    app.shell.pressNext("Remove");
    tree.removeFolder();

    EXPECT_FALSE(QFileInfo::exists("Root/Cars"));
    EXPECT_TRUE(QFile::exists("Root/keep.png"));
    // Both door and rim are gone from the list, though rim lay one folder deeper than the one
    // removed.
    ASSERT_EQ(page.iconList()->count(), 1);
    EXPECT_EQ(page.iconList()->item(0)->text(), "keep");
    EXPECT_FALSE(library.holdsFolder(cars));
    // The node, its sub-folder and their items are freed once the events before them are handled.
    QCoreApplication::sendPostedEvents();
    // The library let go of the nodes earlier, but their deletion was only posted, so it is seen
    // here after the posted events have run.
    EXPECT_FALSE(folder);
    EXPECT_FALSE(wheels);
    EXPECT_FALSE(rim);
    EXPECT_EQ(library.items().size(), 1);
}

TEST(LibraryPage, AnItemHeldOverAFolderOfTheTreeDropsIntoThatFolder)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Root/a.png");
    // Two digits with a leading zero make the order by name the same as the order by number.
    for (int i = 1; i <= 16; ++i)
        QDir().mkpath(QString("Root/Folder %1").arg(i, 2, 10, QChar('0')));
    // Gives one folder a child, so that there is something to open in the last part of the test.
    QDir().mkpath("Root/Folder 03/Inner");
    LumImageLibrary library({new LumLibraryFolder(absolute("Root"), false)}, {32, 32}, absolute("cache"), images);
    LumLibraryPage page(&library, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.initializeData();
    page.resize(360, 480);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    LumFolderTreeWidget& tree = *page.folderTree();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    const int rowHeight = tree.visualItemRect(root).height();
    // Seven and a half rows: the last visible one is cut by the edge.
    tree.setFixedHeight(2 * tree.frameWidth() + rowHeight * 15 / 2);
    QTest::qWait(50);
    const QRect port = tree.viewport()->rect();
    ASSERT_GT(tree.verticalScrollBar()->maximum(), 0) << "the folders do not fit, so that the tree can scroll";
    // The row under the lowest visible line of the viewport. With rows of 20 and a port of 150 it
    // starts at 140 and would end at 159, so its lower half is cut off.
    const QRect last = tree.visualItemRect(tree.itemAt(port.left() + 1, port.bottom()));
    ASSERT_GT(last.bottom(), port.bottom()) << "the last visible row is cut";

    // Builds the payload of a drag of one item: its id written as a string by QDataStream, with
    // the version fixed so that the bytes do not depend on the Qt in use. The id is read at each
    // call, because the first drop changes where the item lies.
    const auto dragOfTheItem = [&library] {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << library.items().first()->dragId();
        auto data = std::make_unique<QMimeData>();
        data->setData("lumetra/texture-data", payload);
        return data;
    };
    // Asks the disk, not the library, where the picture is now; the text is empty when it is
    // nowhere below the root.
    const auto folderHoldingIt = [] {
        QDirIterator it(absolute("Root"), {"a.png"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).absolutePath().toStdString() : std::string();
    };

    // A pointer held a second on what shows of the cut last row, or on the lower part of the row above it, stays on
    // that row.
    struct Aim {
        const char* what;
        int y;
    };
    // With a port 150 high and the cut row starting at 140, the first aim is (140 + 149) / 2 = 144
    // and the second is 138. Both lie near the edge, where a strip for scrolling that is too wide
    // would move the rows under the pointer.
    for (const Aim& aim : {Aim{"the middle of what shows of the cut last row", (last.top() + port.bottom()) / 2},
                           Aim{"the lower part of the row above it", last.top() - 2}}) {
        const QPoint point(port.width() / 3, aim.y);
        QTreeWidgetItem* aimed = tree.itemAt(point);
        ASSERT_TRUE(aimed) << aim.what;
        const std::string target = QDir(LumFolderTreeWidget::folderOf(aimed)->path()).absolutePath().toStdString();
        // The file must lie elsewhere before the drop, or finding it in the target would prove
        // nothing.
        ASSERT_NE(folderHoldingIt(), target) << aim.what;
        const int scrolled = tree.verticalScrollBar()->value();
        EXPECT_TRUE(holdDrag(tree, point, *dragOfTheItem(), 1000)) << aim.what;
        // If the tree had scrolled, another row would be under the resting pointer and the file
        // would land in the wrong folder.
        EXPECT_EQ(tree.verticalScrollBar()->value(), scrolled) << aim.what << ": the tree scrolled under the pointer";
        EXPECT_EQ(folderHoldingIt(), target) << aim.what;
    }

    // Held in the strip along the edge, the tree scrolls, so that folders out of sight can be reached.
    const int scrolled = tree.verticalScrollBar()->value();
    // This is the very last line of the viewport, below both aims of the loop. The strip that
    // scrolls must therefore be there, yet narrow enough to leave those aims alone.
    holdDrag(tree, QPoint(port.width() / 3, port.bottom()), *dragOfTheItem(), 600, false);
    EXPECT_GT(tree.verticalScrollBar()->value(), scrolled);

    // A closed folder that the pointer rests on opens; an open one stays open.
    tree.scrollToTop();
    QTreeWidgetItem* third = tree.itemForFolder(library.rootFolders()[0]->findSubFolder("Folder 03", false));
    // The folder has to be closed at the start, since a row already open would pass the check
    // without the drag doing anything.
    ASSERT_TRUE(third && !third->isExpanded());
    holdDrag(tree, tree.visualItemRect(third).center(), *dragOfTheItem(), 600, false);
    EXPECT_TRUE(third->isExpanded());
    ASSERT_TRUE(root->isExpanded());
    // The root is open and has children, so code that merely toggled the row under the pointer
    // would close it here.
    holdDrag(tree, tree.visualItemRect(root).center(), *dragOfTheItem(), 600, false);
    EXPECT_TRUE(root->isExpanded()) << "resting on an open folder closed it";
}

TEST(LibraryImport, ClashesAreSettledWithoutLosingAFile)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Library/a.png", Qt::red);
    writePng("Library/b.png", Qt::red);
    writePng("Library/c.png", Qt::red);
    writePng("New/a.png", Qt::blue);
    writePng("New/b.png", Qt::blue);
    writePng("New/c.png", Qt::blue);
    // Red marks the file that was in the library and blue the one brought in, so one pixel shows
    // which of them survived.
    const auto colourOf = [](const QString& path) { return QImage(path).pixelColor(0, 0); };
    // Each pair is the file to copy and the place it goes to, under the same name, so every copy
    // meets a file already there.
    const auto pairs = [](const QStringList& names) {
        QList<QPair<QString, QString>> list;
        for (const QString& name : names)
            list.append({absolute("New/" + name), absolute("Library/" + name)});
        return list;
    };
    // Asks through the real conflict dialog, which answerConflict() then answers by pressing its
    // buttons.
    const auto resolver = [&](const QString& existing, const QString& incoming, QWidget* parent) {
        return lumAskFileConflict(existing, incoming, parent);
    };

    // Overwrite for all items: one question, and all three replaced.
    answerConflict(app.shell, "Overwrite", true);
    LumFileCopyProgress all(pairs({"a.png", "b.png", "c.png"}), nullptr, resolver);
    all.start();
    for (const char* name : {"a.png", "b.png", "c.png"})
        EXPECT_EQ(colourOf(QString("Library/") + name), Qt::blue) << name;
    // Three clashes with a single dialog: the tick carried the first answer over to the other two.
    EXPECT_EQ(app.shell.shown.size(), 1);

    // Skip leaves the file; Rename copies under the new name.
    writePng("Library/a.png", Qt::red);
    answerConflict(app.shell, "Skip");
    LumFileCopyProgress skip(pairs({"a.png"}), nullptr, resolver);
    skip.start();
    EXPECT_EQ(colourOf("Library/a.png"), Qt::red);
    // Rename leads to two dialogs in turn, the conflict and then the new name, so the answers are
    // queued in that order.
    answerConflict(app.shell, "Rename");
    app.shell.onNextDialog([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue("a2.png");
        return int(QDialog::Accepted);
    });
    LumFileCopyProgress rename(pairs({"a.png"}), nullptr, resolver);
    rename.start();
    EXPECT_EQ(colourOf("Library/a.png"), Qt::red);
    EXPECT_EQ(colourOf("Library/a2.png"), Qt::blue);

    // A cancel during the second of three keeps the first, leaves the old second and does not touch the third.
    writePng("Library/a.png", Qt::red);
    writePng("Library/b.png", Qt::red);
    writePng("Library/c.png", Qt::red);
    // The function that answers has to reach the copy it is passed to, which does not exist yet.
    // The pointer is filled in after construction and before start(), as the questions come only
    // while start() runs.
    LumFileCopyProgress* cancelled = nullptr;
    int asked = 0;
    LumFileCopyProgress cancelling(pairs({"a.png", "b.png", "c.png"}), nullptr,
                                   [&](const QString&, const QString&, QWidget*) {
                                       // The second question cancels the copy and still answers
                                       // Overwrite. The cancel has to win: b.png stays red, and
                                       // c.png is never asked about or copied.
                                       if (++asked == 2)
                                           cancelled->cancel();
                                       return LumFileCopyProgress::Answer{LumFileCopyProgress::Overwrite, false};
                                   });
    cancelled = &cancelling;
    cancelling.start();
    EXPECT_EQ(colourOf("Library/a.png"), Qt::blue);
    EXPECT_EQ(colourOf("Library/b.png"), Qt::red);
    EXPECT_EQ(colourOf("Library/c.png"), Qt::red);

    // A file imported onto itself stays, without a question.
    const int questions = int(app.shell.shown.size());
    // Source and target are one file. Clearing the target before copying would destroy the only
    // copy, so such a pair has to be left alone.
    LumFileCopyProgress itself({{absolute("Library/c.png"), absolute("Library/c.png")}}, nullptr, resolver);
    itself.start();
    EXPECT_EQ(colourOf("Library/c.png"), Qt::red);
    EXPECT_EQ(app.shell.shown.size(), questions);
}

TEST(LibraryImport, TheFileDialogListsPicturesOfEveryKindTheLibraryHoldsAtOnce)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const Libraries libraries(app.context);
    writePng("New/photo.png");
    writeHdr("New/sky.hdr", {4, 2});
    // The pixels are never set and do not matter, because the test only looks at which names the
    // filter lets through.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save("New/wood.jpg", "JPG"));

    for (LumImageLibrary* library : {app.context.textureLibrary, app.context.environmentLibrary}) {
        QStringList files;
        // No choice of files has been scripted, so the import ends without files. What counts is
        // the filter that the shell noted when the dialog was asked for.
        EXPECT_FALSE(library->importItems(nullptr, files, nullptr));
        const QString filter = app.shell.fileDialogFilters.value(0);
        // Emptied so that value(0) is the filter of the next library on the next turn, and not
        // this one again.
        app.shell.fileDialogFilters.clear();
        // "Name (patterns)" or the patterns alone.
        const qsizetype open = filter.indexOf('(');
        // From "Name (*.png *.hdr)" the part after the bracket is "*.png *.hdr)"; chopping one
        // character removes the closing bracket, and the split gives the two patterns.
        const QStringList patterns =
            (open < 0 ? filter : filter.mid(open + 1).chopped(1)).split(' ', Qt::SkipEmptyParts);
        const QStringList listed = QDir("New").entryList(patterns, QDir::Files, QDir::Name);
        // All three kinds have to appear under the first filter alone, since that is the one the
        // dialog opens with.
        EXPECT_EQ(listed, QStringList({"photo.png", "sky.hdr", "wood.jpg"})) << filter.toStdString();
    }
}

TEST(LibraryPage, DoubleClickOnAnEnvironmentUsesItWithUndo)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());
    QFile::copy(LUMETRA_BIN_DIR "/content/Environments/Overcast Sky.hdr", "Environments/Overcast Sky.hdr");
    LumLibraryPage page(app->environmentLibrary, "lumetra/hdri-data", "lumetra/multi-hdri-data", Environments, 2);
    page.initializeData();
    ASSERT_TRUE(entry(page, "Overcast Sky"));
    const size_t steps = app->undo->size();
    page.doubleClickItem(entry(page, "Overcast Sky"));
    app.api();
    EXPECT_EQ(QFileInfo(QString::fromStdString(app.api().environment_image())).fileName(), "Overcast Sky.hdr");
    // Using the environment counts as one step, so a single undo takes it back.
    EXPECT_EQ(app->undo->size(), steps + 1);
}

TEST(LibraryPage, AnItemAddedWhileASearchIsShownAppearsOnlyIfItMatches)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());

    // A rendering saved, or an environment taken into the library, as the render dialog and the environment page add
    // them.
    writePng("Renderings/Brushed Aluminium.png");
    LumLibraryPage renderings(app->renderingLibrary, "lumetra/texture-data", "lumetra/multi-texture-data", Renderings,
                              1);
    renderings.initializeData();
    renderings.searchEdit()->setText("brush");
    // One name does not hold the search text; the other does, in small letters.
    for (const char* name : {"Tour Box Wood", "brushed steel"}) {
        const QString file = QString("Renderings/%1.png").arg(name);
        // The file is written first, since the library is then given its path to add.
        writePng(file);
        app->renderingLibrary->addImage(absolute(file));
    }
    EXPECT_EQ(visibleTexts(renderings).join(", ").toStdString(), "Brushed Aluminium, brushed steel");
    renderings.searchEdit()->clear();
    // The rendering that did not match was in the list all along and only hidden, so clearing the
    // search brings it out without another scan.
    EXPECT_EQ(visibleTexts(renderings).join(", ").toStdString(), "Brushed Aluminium, Tour Box Wood, brushed steel");

    // A material of the scene saved to the library: it is named as in the scene, "left".
    ASSERT_TRUE(readMaterials(*app.operator->()));
    LumLibraryPage materials(app->materialLibrary, "lumetra/material-data", "lumetra/multi-material-data", Materials,
                             2);
    materials.initializeData();
    zevMaterial* left = zev_material_find(*app.api().scene(), "left", zevMaterial::InProject);
    ASSERT_TRUE(left);
    LumLibraryFolder* folder = app->materialLibrary->rootFolders()[0];
    // Each turn saves the same material once more. After "brush" there is one entry, hidden; after
    // "LEFT" there are two, and both match, since the case of the letters does not count.
    for (const char* search : {"brush", "LEFT"}) {
        SCOPED_TRACE(search);
        materials.searchEdit()->setText(search);
        const int before = materials.iconList()->count();
        app->materialLibrary->addMaterials({left->id}, &materials, folder);
        // The count takes in hidden rows, so it shows that the entry was added whether or not the
        // search lets it be seen.
        ASSERT_EQ(materials.iconList()->count(), before + 1);
        const QStringList shown = visibleTexts(materials);
        // Compared through a string_view because == on two character pointers would compare
        // addresses, not text.
        if (search == std::string_view("brush"))
            EXPECT_EQ(shown.join(", ").toStdString(), "") << "the new material does not match";
        else
            EXPECT_EQ(shown.size(), 2) << shown.join(", ").toStdString();
    }
    materials.searchEdit()->clear();
    EXPECT_EQ(visibleTexts(materials).size(), 2);
}

TEST(LibraryPage, PastingTwiceGivesTwoFiles)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());
    ASSERT_TRUE(readMaterials(*app.operator->()));
    LumLibraryPage page(app->materialLibrary, "lumetra/material-data", "lumetra/multi-material-data", Materials, 2);
    page.initializeData();
    // Pasting puts the file into the selected folder, here the library's root.
    page.folderTree()->topLevelItem(0)->setSelected(true);

    zevMaterial* red = zev_material_find(*app.api().scene(), "left", zevMaterial::InProject);
    ASSERT_TRUE(red);
    app->copiedMaterialId = red->id;
    page.pasteItem();
    page.pasteItem();
    // The same material gives the same name twice, so the second paste has to find a free one and
    // not overwrite the first file.
    EXPECT_EQ(QDir("Materials").entryList({"*.mtl"}).size(), 2);
    EXPECT_EQ(page.iconList()->count(), 2);
    // -1 stands for nothing copied.
    app->copiedMaterialId = -1;
}

namespace {

/// The files below the current folder with their sizes and times, the order of the list and the check marks of a
/// fresh menu, the dialogs, the copied material, the environment and the undo depth.
QStringList observable(TestApplication& app, LumLibraryPage& page)
{
    QStringList seen;
    QDirIterator files(".", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        seen += QString("%1 %2 %3").arg(file.filePath()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }
    // A directory walk has no fixed order, so the files are sorted; otherwise two equal states
    // could differ. The rows added after this stay unsorted, because their order is part of what
    // is observed.
    seen.sort();
    for (int row = 0; row < page.iconList()->count(); ++row)
        seen += page.iconList()->item(row)->text();
    // A fresh menu is built because the check marks are set from the page's state when the menu is
    // made.
    const std::unique_ptr<QMenu> menu = page.contextMenu();
    for (const QAction* action : menu->actions())
        seen += QString("%1 %2").arg(action->text()).arg(action->isChecked());
    seen += app.shell.shown;
    seen += QString("copied %1 undo %2 environment %3")
                .arg(app->copiedMaterialId)
                .arg(app->undo->size())
                .arg(QString::fromStdString(app.api().environment_image()));
    return seen;
}

} // namespace

TEST(LibraryPage, EveryEntryOfTheMaterialAndEnvironmentMenusDoesSomethingThatCanBeSeen)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    Libraries libraries(*app.operator->());
    QFile::copy(LUMETRA_BIN_DIR "/content/Environments/Overcast Sky.hdr", "Environments/Overcast Sky.hdr");
    // The same picture under a second name gives the page two entries, without which a change of
    // the sort order could not be seen.
    QFile::copy(LUMETRA_BIN_DIR "/content/Environments/Overcast Sky.hdr", "Environments/Second Sky.hdr");
    ASSERT_TRUE(readMaterials(*app.operator->()));

    LumLibraryPage materials(app->materialLibrary, "lumetra/material-data", "lumetra/multi-material-data", Materials,
                             2);
    materials.initializeData();
    materials.folderTree()->topLevelItem(0)->setSelected(true);
    zevMaterial* red = zev_material_find(*app.api().scene(), "left", zevMaterial::InProject);
    ASSERT_TRUE(red);
    app->copiedMaterialId = red->id;
    // Pasted twice to give this page two entries as well, as the check in the loop requires.
    materials.pasteItem();
    materials.pasteItem();
    LumLibraryPage environments(app->environmentLibrary, "lumetra/hdri-data", "lumetra/multi-hdri-data", Environments,
                                2);
    environments.initializeData();

    for (LumLibraryPage* page : {&materials, &environments}) {
        ASSERT_EQ(page->iconList()->count(), 2);
        QStringList entries;
        page->iconList()->item(0)->setSelected(true);
        const std::unique_ptr<QMenu> first = page->contextMenu();
        // Only the texts are kept, since each entry is looked up again in a menu of its own.
        // Separators and entries that hold a widget are left out.
        for (const QAction* action : first->actions())
            if (!action->isSeparator() && !qobject_cast<const QWidgetAction*>(action))
                entries += action->text();
        EXPECT_GE(entries.size(), 6) << entries.join(", ").toStdString();

        for (const QString& entry : std::as_const(entries)) {
            // Each starts from one selected entry, nothing copied and the other order.
            app->copiedMaterialId = -1;
            (entry == "Sort A-Z" ? page->sortDescending() : page->sortAscending());
            // Sorting, or the entry tried before, may have changed which row is first and which
            // are selected, so the selection is made anew.
            page->iconList()->clearSelection();
            page->iconList()->item(0)->setSelected(true);
            // Built after the state is set, so that its entries fit the current selection and
            // order.
            const std::unique_ptr<QMenu> menu = page->contextMenu();
            const QList<QAction*> actions = menu->actions();
            const auto found = std::ranges::find(actions, entry, &QAction::text);
            ASSERT_NE(found, actions.end());
            // Taken after all the preparation, so that any difference comes from the trigger
            // alone.
            const QStringList before = observable(app, *page);
            // A file written within the same millisecond would look unchanged.
            QTest::qWait(5);
            (*found)->trigger();
            // The lists are compared as a whole: a changed file, row, check mark, dialog, copied
            // material, undo depth or environment is enough.
            EXPECT_TRUE(observable(app, *page) != before) << entry.toStdString() << " did nothing that can be seen";
        }
    }
}
