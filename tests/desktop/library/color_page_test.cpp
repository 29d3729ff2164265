/*
 * Drives the colour page and its widgets without a user: libraries are shown, filtered, dragged,
 * removed and imported into. Colors puts a library over two test folders into the context, so it
 * is created after the TestApplication and before a page, and each page goes before the library it
 * shows. The helpers find tree rows and list entries by their text, and drags run through the
 * models of the views. Messages, answers and dialogs pass through the application's shell, where
 * the tests read or prepare them.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/library/color_group_tree.h"
#include "desktop/library/color_import_dialog.h"
#include "desktop/library/color_library.h"
#include "desktop/library/color_library_page.h"
#include "desktop/library/color_list_widget.h"
#include "support/test_application.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

/// A colour library over two folders of the test, the shared one read-only, standing in for the application's while it
/// lives.
struct Colors {
    // The context's library is taken out and not deleted, so that the destructor can put it back.
    explicit Colors(LumContext& context) : context(context), former(std::exchange(context.colorLibrary, nullptr))
    {
        QDir().mkpath("Colors");
        QDir().mkpath("Shared");
        // This first library has both folders writable and exists to create the files.
        LumColorLibrary seed({{absolute("Colors")}, {absolute("Shared")}}, absolute("Colors"));
        LumColorLibraryGroup* own = seed.createLibrary("Own");
        own->addItem("Sky Blue", LumColor::fromRGB(0.4f, 0.6f, 1));
        own->addGroup("Reds")->addItem("Brick Red", LumColor::fromRGB(0.7f, 0.2f, 0.1f));
        LumColorLibraryGroup locked("Locked", nullptr, false, false, false);
        locked.addItem("Locked Green", LumColor::fromRGB(0, 1, 0));
        // Saved explicitly, because seed lives until the end of the constructor and so is still
        // there when start() runs.
        seed.saveAll();
        // "Locked" belongs to no library, so its file is written by path, straight into the shared
        // folder.
        seed.writeLibraryFile(absolute("Shared/Locked.vlq"), &locked);
        start();
    }
    void start()
    {
        context.colorLibrary = new LumColorLibrary(
            {{absolute("Colors"), false, false}, {absolute("Shared"), true, true}}, absolute("Colors"));
    }
    // The pointer is cleared before the deletion begins, so the context does not show a library
    // that is being destroyed. A second call deletes null, which does nothing.
    void stop() { delete std::exchange(context.colorLibrary, nullptr); }
    ~Colors()
    {
        stop();
        context.colorLibrary = former;
    }
    static QString absolute(const QString& path) { return QDir::current().absoluteFilePath(path); }
    LumContext& context;
    /// The context's own library, which later windows of the process use again.
    LumColorLibrary* const former;
};

QStringList visible(const LumColorListWidget& list)
{
    QStringList texts;
    // Hidden rows are how the list filters, so they are skipped. The order is that of the list.
    for (int row = 0; row < list.count(); ++row)
        if (!list.item(row)->isHidden())
            texts << list.item(row)->text();
    return texts;
}

QTreeWidgetItem* row(LumColorGroupTree& tree, const QString& text)
{
    // Matches the whole text at any depth of the tree. With several rows of one name the first is
    // taken, and with none the result is null.
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void select(LumColorGroupTree& tree, const QString& text)
{
    tree.clearSelection();
    // In a helper this ends only the helper: the test records the failure and goes on.
    ASSERT_TRUE(row(tree, text)) << text.toStdString();
    row(tree, text)->setSelected(true);
}

QListWidgetItem* entry(LumColorListWidget& list, const QString& text)
{
    // Entries hidden by the current filter are found as well, so a colour can be dragged while it
    // is not shown.
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

/// Drags the colours of those entries from the list onto the tree row, as the views' models carry it.
bool dragColors(LumColorLibraryPage& page, const QList<QListWidgetItem*>& entries, const QString& target)
{
    QModelIndexList indexes;
    for (QListWidgetItem* e : entries)
        indexes << page.list()->indexFromItem(e);
    // mimeData hands over ownership, so the pointer frees the data after the drop.
    std::unique_ptr<QMimeData> data(page.list()->model()->mimeData(indexes));
    const QModelIndex into = page.tree()->indexFromItem(row(*page.tree(), target));
    // Row and column -1 mean a drop on the target row itself and not between rows. The action is
    // the same for both kinds of source, so whether a colour is moved or copied is decided by the
    // code behind the drop.
    return page.tree()->model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, into);
}

} // namespace

TEST(ColorLibraryPage, ShowsGroupsFiltersAndMovesOrCopiesColorsThatSurviveARestart)
{
    TestApplication app;
    Colors colors(app.context);
    {
        LumColorLibraryPage page;
        page.show();
        page.initializeViews();
        LumColorGroupTree& tree = *page.tree();
        LumColorListWidget& list = *page.list();
        // The shared folder's libraries stand below the header row.
        ASSERT_EQ(tree.topLevelItemCount(), 3);
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "Own");
        // Without flags the header row can be neither selected nor used as a drop target.
        EXPECT_EQ(tree.topLevelItem(1)->flags(), Qt::NoItemFlags);
        EXPECT_EQ(tree.topLevelItem(2)->text(0), "Locked");
        EXPECT_EQ(visible(list), QStringList({"Brick Red", "Sky Blue"}));

        // Search covers all groups.
        page.search()->setText("green");
        EXPECT_EQ(visible(list), QStringList({"Locked Green"}));

        // From a read-only library a colour is copied, from a writable one moved.
        select(tree, "Own");
        page.folderChanged();
        EXPECT_TRUE(dragColors(page, {entry(list, "Locked Green")}, "Reds"));
        EXPECT_TRUE(dragColors(page, {entry(list, "Sky Blue")}, "Reds"));
        // The original and its copy in "Reds" both have an entry. A move would have left one.
        EXPECT_EQ(list.findItems("Locked Green", Qt::MatchExactly).size(), 2);
        select(tree, "Locked");
        page.folderChanged();
        EXPECT_EQ(visible(list), QStringList({"Locked Green"}));

        // Edits of a read-only group are refused, and nothing of it is lost.
        page.dropColor(LumColor::fromRGB(1, 1, 0));
        // The shell records what would have been shown to the user, so the refusal can be read
        // from its last message.
        EXPECT_TRUE(app.shell.shown.last().contains("read only"));
        EXPECT_EQ(visible(list), QStringList({"Locked Green"}));
        page.list()->selectAll();
        page.removeItems(list.selectedItems());
        EXPECT_EQ(visible(list), QStringList({"Locked Green"}));
        app.context.colorLibrary->saveAll();
    }
    // The page has gone with its block, so no widget refers to the colours deleted here. The new
    // library has nothing but the files to go by.
    colors.stop();
    colors.start();
    {
        LumColorLibraryPage page;
        page.show();
        page.initializeViews();
        select(*page.tree(), "Reds");
        page.folderChanged();
        EXPECT_EQ(visible(*page.list()), QStringList({"Brick Red", "Locked Green", "Sky Blue"}));

        // Removing the shown group takes its entries out of the list before its colours go.
        app.shell.pressNext("Yes");
        page.tree()->removeSelected();
        EXPECT_FALSE(row(*page.tree(), "Reds"));
        EXPECT_EQ(page.list()->findItems("Brick Red", Qt::MatchExactly).size(), 0);
        // Paints at once, so that an entry left behind with a deleted colour would be used here
        // and not go unnoticed.
        page.list()->viewport()->repaint();
    }
}

TEST(ColorList, ZoomsBetweenListAndIconModeAndFansOutTheDragPicture)
{
    TestApplication app;
    LumColorListWidget list;
    list.sliderValue(32);
    EXPECT_TRUE(list.isListMode());
    list.sliderValue(33);
    EXPECT_FALSE(list.isListMode());
    EXPECT_EQ(list.iconSize(), QSize(33, 33));
    // 500 is cut to 128, and the configuration receives the cut value too.
    list.sliderValue(500);
    EXPECT_EQ(list.iconSize(), QSize(128, 128));
    EXPECT_EQ(app->configuration->colorIconSize, 128);

    LumColorLibraryGroup group("Group", nullptr, false, false, false);
    QList<LumColorLibraryItem*> items{group.addItem("First", LumColor::fromRGB(1, 0, 0))};
    for (int i = 1; i < 29; ++i)
        items.append(group.addItem("Middle", LumColor::fromRGB(0, 1, 0)));
    // 1 + 28 + 1 = 30 colours. They belong to the group, which is declared first and outlives the
    // list of pointers.
    items.append(group.addItem("Last", LumColor::fromRGB(0, 0, 1)));
    const QImage picture = LumColorListWidget::dragPicture(items).toImage();
    // With 30 colours the step is 0: the middle ones cover the first at x 0, the last starts at x 19.
    EXPECT_EQ(picture.pixelColor(10, 50), QColor(0, 255, 0));
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(99, 50).alpha(), 0);
}

TEST(ColorLibraryPage, ImportsAllLinesOfASeparatedFileAfterAPreviewOfTen)
{
    TestApplication app;
    Colors colors(app.context);
    QFile file("many.csv");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 200; ++i)
        file.write(QString("Colour %1\t%2\t0\t0\n").arg(i).arg(i).toLatin1());
    file.close();

    LumColorLibraryPage page;
    page.show();
    page.initializeViews();
    select(*page.tree(), "Own");
    int previewRows = -1, separator = -1, format = -1;
    // Runs in place of the user when the import opens its dialog, so it is set before
    // importAction. The values start at -1, which would show that it was not called.
    app.shell.onNextDialog([&](QDialog& dialog) {
        dialog.show();
        auto& import = static_cast<LumColorImportDialog&>(dialog);
        previewRows = import.preview()->rowCount();
        separator = import.separators()->checkedId();
        format = import.formats()->checkedId();
        return int(QDialog::Accepted);
    });
    page.importAction(Colors::absolute("many.csv"), page.tree()->selectedGroup());
    EXPECT_EQ(previewRows, 10);
    // The test touches no button, so the separator and the notation are what the dialog itself
    // settled on for this file.
    EXPECT_EQ(separator, 2);
    EXPECT_EQ(format, LumColorImportDialog::RGB);
    // 200 imported colours, plus Sky Blue, Brick Red and Locked Green from the other groups.
    EXPECT_EQ(page.list()->count(), 203);
    LumColorLibraryGroup* own = app.context.colorLibrary->libraries()[0].second;
    // 200 and Sky Blue. Brick Red sits in the sub-group "Reds" and is not counted here.
    EXPECT_EQ(own->items().size(), 201);
    EXPECT_EQ(own->items().last()->color(), LumColor::fromRGB(199 / 255.0f, 0, 0));
}
