/*
 * Checks the folder and item tree behind the libraries, and the disk operations that must keep
 * that tree and the files in step. Items and a library with empty operations stand in for the real
 * ones, so a tree holds just what a test puts into it. The rename, move and remove tests work on
 * real files in a temporary folder and compare paths in the tree with what is on disk. The last
 * test shows the folder chooser over such a tree and checks its rows, icons and height.
 */
#include "desktop/library/library_model.h"

#include "desktop/library/choose_library_folder.h"
#include "support/temporary_folder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The least an item needs: no pictures, and a name and drag id taken from its path, so that a test
// can tell items apart by file name alone.
class Item : public LumAbstractLibraryItem {
public:
    using LumAbstractLibraryItem::LumAbstractLibraryItem;
    QPixmap pixmap() override { return {}; }
    QPixmap toneMappedPixmap(float, float) override { return {}; }
    QString toolTip() override { return path(); }
    QString name() override { return fileName(); }
    QString dragId() override { return path(); }
};

// None of the operations does anything, update() included, so no scan adds or drops nodes behind a
// test's back.
class Library : public LumAbstractLibrary {
public:
    using LumAbstractLibrary::LumAbstractLibrary;
    void update() override {}
    void updateFolder(LumLibraryFolder*) override {}
    void moveItems(LumLibraryFolder*, QStringList) override {}
    bool renameItem(LumAbstractLibraryItem*, const QString&) override { return false; }
    bool exportItems(LumLibraryItemList&, QWidget*) override { return false; }
    bool importItems(QWidget*, QStringList&, LumLibraryFolder*) override { return false; }
};

// Returns void because ASSERT_TRUE needs that. A failed assertion ends only this helper; the
// calling test goes on with its failure recorded.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QString in(const TemporaryFolder& folder, const QString& name)
{
    return QString::fromStdString(folder / name.toStdString());
}

} // namespace

TEST(LibraryModel, TreesKeepTheirOrderAndPaths)
{
    TemporaryFolder disk;
    // The library owns its roots.
    auto* first = new LumLibraryFolder(in(disk, "one"), false);
    auto* second = new LumLibraryFolder(in(disk, "two"), true);
    // Passing the folder to the constructor is enough to list the item there; nothing else
    // registers it, and no such file exists on disk.
    new Item(in(disk, "one/a"), first);
    LumLibraryFolder* metal = first->subFolder("Metal.old");
    LumLibraryFolder* chrome = metal->subFolder("Chrome");
    new Item(in(disk, "one/Metal.old/b"), metal);
    new Item(in(disk, "two/c"), second);
    new Item(in(disk, "two/Sub/d"), second->subFolder("Sub"));

    Library library({first, second});
    QStringList names;
    // The expected order is depth first: a root's own items, then those of its sub-folders, then
    // the next root.
    for (LumAbstractLibraryItem* item : library.items())
        names << item->name();
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(first->relativePath(), "");
    // A relative path drops what follows the dot in a folder's name, so "Metal.old" appears as
    // "Metal", while subFolder() and findSubFolder() go by the full name.
    EXPECT_EQ(chrome->relativePath(), "./Metal/Chrome");
    // Asking for a sub-folder that is already there gives the same node, not a second one.
    EXPECT_EQ(first->subFolder("Metal.old"), metal);
    EXPECT_EQ(first->findSubFolder("Metal.old", false), metal);
    // With false only the direct children are looked at, so Chrome, two levels down, is found only
    // with true.
    EXPECT_EQ(first->findSubFolder("Chrome", false), nullptr);
    EXPECT_EQ(first->findSubFolder("Chrome", true), chrome);
    // The sub-folder was made without a flag of its own; it takes read-only from its root.
    EXPECT_TRUE(second->subFolders().first()->readOnly);
    EXPECT_TRUE(first->contains(chrome) && !chrome->contains(metal));

    // Taking a folder out announces every item below it.
    QSignalSpy removed(&library, &LumAbstractLibrary::removeImages);
    new Item(in(disk, "one/Metal.old/Chrome/e"), chrome);
    EXPECT_TRUE(library.removeFolder(metal));
    ASSERT_EQ(removed.size(), 1);
    // The two items are b in the folder itself and e in Chrome below it, which was added after the
    // library was built.
    EXPECT_EQ(removed[0][0].value<LumLibraryItemList>().size(), 2);
    EXPECT_FALSE(library.holdsFolder(chrome));
    // removeFolder() takes the node out of the library but does not delete it, so the test has to.
    delete metal;
}

TEST(LibraryModel, RenamingAFolderRepathsAllBelowIt)
{
    TemporaryFolder disk;
    // rename() works on the real directory too, so the file has to exist before the tree is built
    // over it.
    touch(in(disk, "root/Metal/Brushed/x.mtl"));
    LumLibraryFolder root(in(disk, "root"), false);
    LumLibraryFolder* metal = root.subFolder("Metal");
    auto* item = new Item(in(disk, "root/Metal/Brushed/x.mtl"), metal->subFolder("Brushed"));
    ASSERT_TRUE(metal->rename("Steel"));
    EXPECT_EQ(metal->path(), in(disk, "root/Steel"));
    EXPECT_EQ(metal->subFolders().first()->path(), in(disk, "root/Steel/Brushed"));
    EXPECT_EQ(item->path(), in(disk, "root/Steel/Brushed/x.mtl"));
    EXPECT_TRUE(QFile::exists(item->path()));

    touch(in(disk, "root/Taken/y"));
    // A directory of that name is already there. The rename must fail and leave the node on its
    // old path, or tree and disk would disagree.
    EXPECT_FALSE(metal->rename("Taken"));
    EXPECT_EQ(metal->path(), in(disk, "root/Steel"));
}

TEST(LibraryModel, MovingAcrossFileSystemsCopiesThenDeletes)
{
    // On Linux /dev/shm is a file system in memory. A plain rename cannot cross from one file
    // system to another, which forces the copy and delete.
    if (!QFileInfo("/dev/shm").isDir() || !QFileInfo("/dev/shm").isWritable())
        GTEST_SKIP() << "no second file system";
    TemporaryFolder disk;
    // The process id keeps test runs at the same time out of each other's directory.
    const QString elsewhere =
        QDir("/dev/shm").filePath(QString("lumetra-move-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(elsewhere);
    touch(in(disk, "root/Metal/a.mtl"));
    touch(in(disk, "root/Metal/Deep/b.mtl"));
    LumLibraryFolder root(in(disk, "root"), false), target(elsewhere, false);
    LumLibraryFolder* metal = root.subFolder("Metal");
    auto* item = new Item(in(disk, "root/Metal/a.mtl"), metal);
    // Set before the move to see that the flag travels with the node; it does not stop the move
    // itself.
    metal->readOnly = true;

    ASSERT_TRUE(target.moveFolder(metal));
    EXPECT_FALSE(QFileInfo::exists(in(disk, "root/Metal")));
    EXPECT_TRUE(QFile::exists(elsewhere + "/Metal/Deep/b.mtl"));
    EXPECT_EQ(item->path(), elsewhere + "/Metal/a.mtl");
    EXPECT_EQ(metal->parentFolder(), &target);
    EXPECT_TRUE(metal->readOnly);

    // This directory lies outside the temporary folder, so it has to be removed here.
    QDir(elsewhere).removeRecursively();
}

TEST(LibraryModel, AFailedCopyLeavesTheSourceWhole)
{
    if (!QFileInfo("/dev/shm").isDir() || !QFileInfo("/dev/shm").isWritable())
        GTEST_SKIP() << "no second file system";
    TemporaryFolder disk;
    const QString elsewhere =
        QDir("/dev/shm").filePath(QString("lumetra-fail-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(elsewhere);
    LumLibraryFolder root(in(disk, "root"), false), target(elsewhere, false);
    // A file that cannot be read makes the copy fail; the source stays whole, and no partial copy is left.
    touch(in(disk, "root/Locked/c.mtl"));
    // Leaves the owner the right to write only, so opening the file for the copy fails.
    QFile(in(disk, "root/Locked/c.mtl")).setPermissions(QFile::WriteOwner);
    LumLibraryFolder* locked = root.subFolder("Locked");
    // A user such as root can read the file despite its permissions, and then the copy would not
    // fail. The directory goes first, because GTEST_SKIP returns from the test.
    if (QFile(in(disk, "root/Locked/c.mtl")).open(QIODevice::ReadOnly)) {
        QDir(elsewhere).removeRecursively();
        GTEST_SKIP() << "permissions are not enforced here";
    }
    EXPECT_FALSE(target.moveFolder(locked));
    EXPECT_TRUE(QFileInfo::exists(in(disk, "root/Locked/c.mtl")));
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Locked"));
    QDir(elsewhere).removeRecursively();
}

TEST(LibraryModel, RemovingADirectoryLeavesWhatALinkPointsAt)
{
    TemporaryFolder disk;
    touch(in(disk, "outside/keep.txt"));
    touch(in(disk, "library/Folder/own.txt"));
    // The link points at a directory. A removal that followed it would delete keep.txt, which lies
    // outside the folder being removed.
    ASSERT_TRUE(QFile::link(in(disk, "outside"), in(disk, "library/Folder/link")));
    EXPECT_TRUE(lumRemoveDirectory(in(disk, "library/Folder")));
    EXPECT_FALSE(QFileInfo::exists(in(disk, "library/Folder")));
    EXPECT_TRUE(QFile::exists(in(disk, "outside/keep.txt")));
}

TEST(LibraryModel, FileNamesLoseWhatNoFileNameMayHold)
{
    // The raw string keeps the quote and the backslash as they are. All nine special characters
    // go, while the space and # below stay.
    EXPECT_EQ(lumPlainFileName(R"(Red/Blue:Green*?"<>|\)"), "RedBlueGreen");
    EXPECT_EQ(lumPlainFileName("Paint #1"), "Paint #1");
}

TEST(ChooseLibraryFolder, OffersTheWritableFoldersWithTheirIconsAndRoomForThem)
{
    TemporaryFolder disk;
    auto* writable = new LumLibraryFolder(in(disk, "Materials"), false);
    for (const char* name : {"Fabric", "Glass", "Leather", "Metals", "Paints", "Plastics", "Stone", "Wood", "Mine"})
        writable->subFolder(name);
    // The read-only root comes first, yet the chooser must leave it out: the tree below has one
    // top row, and that is Materials.
    Library library({new LumLibraryFolder(in(disk, "Shared"), true), writable});
    LumChooseLibraryFolder dialog(&library, nullptr, "Gloss.mtl");
    dialog.show();
    // Row rectangles mean something only once the dialog has been laid out at its real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto* tree = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Materials");
    EXPECT_TRUE(root->isSelected());
    ASSERT_EQ(root->childCount(), 9);
    for (const QTreeWidgetItem* item :
         std::initializer_list<const QTreeWidgetItem*>{root, root->child(0), root->child(8)})
        EXPECT_FALSE(item->icon(0).pixmap(16, 16).isNull()) << item->text(0).toStdString();
    // Every folder of a usual library is in sight without scrolling.
    EXPECT_TRUE(tree->visualItemRect(root->child(8)).bottom() <= tree->viewport()->height());
}
