/*
 * Drags one texture from the list of a library page onto a folder of its tree with the system's
 * own pointer, and checks that the file moves on disk. The page is laid out and shown first, since
 * the screen positions of both rows are read from it. An xdotool process then presses, moves and
 * releases while this process runs its event loop, because the drag is handled here.
 */
#include "desktop/library/folder_tree_widget.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "support/test_application.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

/// A drag made with the real pointer, through the window system. It needs a display of its own.
TEST(RealPointer, DraggingTexturesOntoAFolderMovesTheirFiles)
{
    // Both are needed: the variable says that the display belongs to the test, and xdotool moves
    // the pointer.
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "The pointer could be moved by someone else";
    TestApplication app;
    ASSERT_TRUE(app.open());
    QDir().mkpath("Lib/Target");
    QImage image(16, 16, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save("Lib/a.png"));
    LumImageLibrary library({new LumLibraryFolder(QDir::current().absoluteFilePath("Lib"), false)}, {32, 32},
                            QDir::current().absoluteFilePath("cache"), "*.png");
    LumLibraryPage page(&library, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.resize(400, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.initializeData();
    page.onIconSize(64);
    QTest::qWait(200);

    ASSERT_EQ(page.iconList()->count(), 1);
    QListWidgetItem* entry = page.iconList()->item(0);
    // Target is the only directory below Lib, so it is the first sub-folder.
    QTreeWidgetItem* target = page.folderTree()->itemForFolder(library.rootFolders()[0]->subFolders().value(0));
    ASSERT_TRUE(target);
    page.folderTree()->expandAll();
    QTest::qWait(100);
    // xdotool takes screen positions, while the item rectangles are relative to the viewport.
    const QPoint from = page.iconList()->viewport()->mapToGlobal(page.iconList()->visualItemRect(entry).center());
    const QPoint to = page.folderTree()->viewport()->mapToGlobal(page.folderTree()->visualItemRect(target).center());

    QStringList steps = {
        "mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.3", "mousedown", "1", "sleep",
        "0.3"};
    // Several moves let the drag begin and pass over what lies between. From x 300 to x 60 the
    // stops are 260, 220, 180, 140, 100 and 60, so the last is exactly on the target.
    for (int i = 1; i <= 6; ++i)
        steps << "mousemove" << QString::number(from.x() + (to.x() - from.x()) * i / 6)
              << QString::number(from.y() + (to.y() - from.y()) * i / 6) << "sleep"
              << "0.15";
    steps << "sleep"
          << "0.4"
          << "mouseup"
          << "1";
    QProcess pointer;
    // start() returns at once. Waiting for the process here would block the events that the drag
    // needs.
    pointer.start("xdotool", steps);
    // Ends as soon as the file has left its old place, or after about 20 seconds.
    for (int waited = 0; waited < 20000 && QFile::exists("Lib/a.png"); waited += 50)
        QTest::qWait(50);
    pointer.waitForFinished(5000);
    EXPECT_FALSE(QFile::exists("Lib/a.png"));
    EXPECT_TRUE(QFile::exists("Lib/Target/a.png"));
}
