/*
 * Drives the scene tree page, its property panels and menus, the settings page and the project
 * window against an application object made for each test, and checks what comes back. A typical
 * test opens a scene given as text, announces it with sceneUpdated so that the rows are built,
 * acts on rows, menus, panels or the application's selection, and then compares rows, nodes,
 * renderer values and undo steps. Node and row pointers last no longer than the scene or tree they
 * came from, so the helpers look them up by name at each use. An answer to a dialog has to be
 * queued before the action that opens it, because that action returns only after the dialog has
 * closed.
 */
#include "desktop/project/scene_page.h"

#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/materialtemplates/template_widgets.h"
#include "desktop/project/add_to_group_dialog.h"
#include "desktop/project/camera_properties.h"
#include "desktop/project/model_properties.h"
#include "desktop/project/object_properties.h"
#include "desktop/project/project_window.h"
#include "desktop/project/properties_tab.h"
#include "desktop/project/scene_tree.h"
#include "desktop/project/settings_page.h"
#include "desktop/project/transformation_properties.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/search_line_edit.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/api.h"
#include "engine_api/records/parameter_sets.h"
#include "support/active_window.h"
#include "support/held_drag.h"
#include "support/scene_parts.h"
#include "support/test_application.h"
#include "support/tree_rows.h"
#include "support/whole_title.h"
#include "support/window_settled.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;

/// The rows below one, as "name" or "name(children)", hidden rows left out.
std::string rows(const QTreeWidgetItem* item)
{
    // The separator goes in front of a name as soon as something has been written at this level,
    // so the two bolts of Screws become "M6_Bolt_2 Bolt" and their group "Screws(M6_Bolt_2 Bolt)".
    // The call nests once per level of the tree, which rules it out for the very deep tree tested
    // below.
    std::string text;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        // Skipping a hidden row skips its subtree as well, so after a search this text holds what
        // the user still sees. A group whose children are hidden reads like a row without
        // children.
        if (child->isHidden())
            continue;
        text += (text.empty() ? "" : " ") + child->text(0).toStdString();
        if (const std::string below = rows(child); !below.empty())
            text += "(" + below + ")";
    }
    return text;
}

// Holds one application and one page on it for each test. The order of the members matters: the
// page is made after `app` and destroyed before it, and `page` and `tree` are references into what
// `owned` holds, so they dangle once a test resets `owned`.
class ScenePage : public testing::Test {
protected:
    // Replaces the scene and announces it, which makes the page build its rows. A failed ASSERT
    // here returns from this helper alone: the signal is then not sent and the test goes on with
    // whatever rows there are. Nodes and rows taken from the former scene must not be used
    // afterwards.
    void open(const std::string& contents)
    {
        ASSERT_TRUE(app.open(SceneText{.contents = contents}));
        emit app->sceneUpdated();
    }

    // Gives null when no node has the name, which some tests use as a condition to wait for. The
    // name is looked up at each call, so after a rename the old name no longer finds the node.
    LumNode* node(const char* name) { return app->sceneModel->root()->findByName(name); }

    /// A scenes folder in the test's own folder, holding empty files of these names.
    QString scenesFolderHolding(const QStringList& files)
    {
        // The folder is one level below the test's own folder, so that a name such as
        // "../elsewhere" still points into a place the test owns and can check.
        const QString folder = QString::fromStdString(app.folder / "scenes");
        QDir().mkpath(folder);
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement.
        for (const QString& file : files)
            QFile(folder + '/' + file).open(QIODevice::WriteOnly);
        return folder;
    }
    // The row of a name that no node has is null as well, so a test can ask whether a row is gone.
    // A rebuild of the tree makes new rows, so the result should be fetched again after one.
    LumSceneTreeWidgetItem* row(const char* name) { return tree.itemOf(node(name)); }

    // The names come in the order in which the application's selection holds its nodes, and the
    // tests that use ElementsAre depend on that order.
    std::vector<std::string> selectedNames() const
    {
        std::vector<std::string> names;
        for (const LumNode* node : app->selection->nodes())
            names.push_back(node->name.toStdString());
        return names;
    }

    // The body of the destructor runs before the members are destroyed, so the flag is cleared
    // while both the application and, unless a test has reset it, the page still exist.
    ~ScenePage() override { app->scenePageShown = false; }

    TestApplication app;
    // Runs as a default member initializer, after `app` above it is ready. The configuration is
    // set before the page is made, so each test starts with the same search filter whatever was
    // configured before, and with the warning on that makes a move in the tree ask in a dialog
    // first.
    std::unique_ptr<LumScenePage> owned = [this] {
        app->configuration->filterState = 3;
        app->configuration->warningChangeSceneHierarchy = true;
        auto page = std::make_unique<LumScenePage>();
        page->show();
        return page;
    }();
    // Both references are bound once, to the page made above, and do not follow `owned` if it is
    // reset or replaced.
    LumScenePage& page = *owned;
    LumSceneTreeWidget& tree = *page.tree();
};

// Five parts with the identifiers 11 to 15, which later tests use to reach them in the renderer.
// The two bolts share "steel", so Screws has a single material while Engine, with the red cover,
// has two. Lid and Base name no material and are expected to share "grey". The rows appear below a
// node called "model".
const std::string assembly =
    group("Engine", group("Screws", part("M6_Bolt_2", 11, -3, "steel") + part("Bolt", 12, 0, "steel")) +
                        part("Cover", 13, 3, "red paint")) +
    group("Box", part("Lid", 14, 6) + part("Base", 15, 9));

/// Groups made in the window nest one level an edit, with no bound: the tree's rows follow them to any depth, and go
/// again without their destructors, which Qt nests one call a level, running out of the stack.
TEST_F(ScenePage, RowsNestedFarDeeperThanAFileMayBeAreShownExpandedAndTakenAway)
{
    // Deep enough that code which calls itself once per level risks the end of the stack, so the
    // test walks the tree with loops and leaves the recursive rows() helper alone.
    constexpr int levels = 100000;
    open(part("Deepest", 11, 0));
    LumNode* deepest = node("model");
    for (int level = 0; level < levels; ++level)
        deepest = deepest->addGroup("level");
    // The part is moved down after the groups exist, so its row has to travel from the top of the
    // tree to the bottom of the chain.
    node("Deepest")->moveTo(deepest, nullptr);
    ASSERT_TRUE(row("Deepest"));
    int depth = 0;
    // Climbs from the parent of the part to the row of the model and counts the rows between them.
    // Those are exactly the groups added above, hence 100000.
    for (const QTreeWidgetItem* above = row("Deepest")->parent(); above != row("model"); above = above->parent())
        ++depth;
    EXPECT_EQ(depth, levels);

    // So far the rows grew one edit at a time. The signal makes the tree build them in one go,
    // which is a second way to reach the same depth and has to cope with it too.
    emit app->sceneUpdated();
    ASSERT_TRUE(row("Deepest"));
    LumSceneTreeWidget::expandSubtree(row("model"));
    const QTreeWidgetItem* deepestOpen = row("Deepest");
    // Expanding stops at a fixed depth instead of following the chain to its end. The loop climbs
    // from the part, one parent for each level below that limit, and ends on the last row that
    // should be open; the first child of that row must still be closed.
    for (int above = LumSceneTreeWidget::depthOf(deepestOpen); above > LumSceneTreeWidget::deepestOpenRow; --above)
        deepestOpen = deepestOpen->parent();
    EXPECT_TRUE(deepestOpen->isExpanded());
    EXPECT_FALSE(deepestOpen->child(0)->isExpanded());
    LumSceneTreeWidget::collapseSubtree(row("model"));
    page.searchEdit()->setText("Deepest");
    EXPECT_FALSE(row("Deepest")->isHidden());
    // No node of this scene is called "Other", so the lookup gives null. The same name is found
    // after the next scene is opened, which shows that the rows were really exchanged.
    EXPECT_TRUE(row("Other") == nullptr);
    page.searchEdit()->setText("");
    QSet<QTreeWidgetItem*> rows;
    LumSceneTreeWidget::collectItems(page.modelsItem(), rows);
    // The three rows beyond the groups are the Models section itself, the row "model" and the part
    // "Deepest".
    EXPECT_EQ(rows.size(), levels + 3);

    // Opening another scene takes the deep rows away while the page lives on; the reset at the end
    // takes a second deep tree away together with its page. Both paths have to manage without
    // nested destructor calls.
    open(part("Other", 12, 0));
    EXPECT_TRUE(row("Other"));
    deepest = node("model");
    for (int level = 0; level < levels; ++level)
        deepest = deepest->addGroup("level");
    // From here on `page` and `tree` refer to a destroyed page. The fixture's destructor touches
    // nothing but `app`, so it can still run.
    owned.reset();
}

// The view notes each row that opens and lays them all out once afterwards.
TEST_F(ScenePage, ExpandOpensEveryGroupBelowItsRowAndShowsTheirRows)
{
    open(assembly);
    // The test needs a closed tree to start from, and the events let the view lay it out. The
    // empty rectangle of Bolt then confirms that a row below a closed group takes no room.
    page.collapseAll();
    QCoreApplication::processEvents();
    ASSERT_TRUE(tree.visualItemRect(row("Bolt")).isEmpty());

    LumSceneTreeWidget::expandSubtree(page.modelsItem());
    // The open state is kept twice, in the row and in its node, and both have to change together.
    // Checking the rows alone would miss a state that the model does not know of.
    for (const char* name : {"model", "Engine", "Screws", "Box"}) {
        EXPECT_TRUE(row(name)->isExpanded()) << name;
        EXPECT_TRUE(node(name)->isExpanded()) << name;
    }
    EXPECT_FALSE(tree.visualItemRect(row("Bolt")).isEmpty());
    // A row can have a rectangle and still stand in the wrong place, so the tops are compared:
    // Screws above its child Bolt, and Bolt above Lid, which belongs to the later group.
    EXPECT_LT(tree.visualItemRect(row("Screws")).top(), tree.visualItemRect(row("Bolt")).top());
    EXPECT_LT(tree.visualItemRect(row("Bolt")).top(), tree.visualItemRect(row("Lid")).top());
}

TEST_F(ScenePage, MirrorsTheSceneAndSetsTheFlagWhileShown)
{
    open(assembly);
    EXPECT_TRUE(app->scenePageShown);
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Lid Base))");
    // The second column shows the material. A part shows its own, a group shows the common one if
    // the parts below agree, and "-" if they do not: Screws holds two steel bolts, while Engine
    // mixes steel with red paint.
    EXPECT_EQ(row("Cover")->text(1), "red paint");
    EXPECT_EQ(row("Screws")->text(1), "steel");
    EXPECT_EQ(row("Engine")->text(1), "-");
    EXPECT_EQ(row("Lid")->checkState(0), Qt::Checked);
    // The scene text names no camera, yet the section of the cameras is expected to have at least
    // one row.
    EXPECT_GT(page.camerasItem()->childCount(), 0);

    page.hide();
    EXPECT_FALSE(app->scenePageShown);
}

/// The VR render's own animations are the program's: a VR set rendered from the window shows no rows for them.
TEST_F(ScenePage, AVrRenderAddsNoRowsOfItsOwnAnimations)
{
    open("animation \"turntable\" \"spin\" {} " + assembly);
    LumSceneModel& model = *app->sceneModel;
    model.setActiveCamera(model.addCamera("Camera 1"), true);
    const std::string before = rows(page.modelsItem()), cameras = rows(page.camerasItem());
    ASSERT_EQ(before, "model(spin Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Lid Base))");

    // Two rounds, because animations left over from the first render would show up as extra rows
    // in the second.
    for (int render = 0; render < 2; ++render) {
        ASSERT_TRUE(model.setupVrAnimations(18, 1, -180, 180, 0, 0));
        // The node does exist in the model at this point. The equal rows that follow therefore
        // mean that the tree leaves it out, not that there was nothing to show.
        ASSERT_TRUE(node("__vro__"));
        EXPECT_EQ(rows(page.modelsItem()), before) << render;
        EXPECT_EQ(rows(page.camerasItem()), cameras) << render;
        // Rows could appear in two ways, when the animations are added and when the whole tree is
        // built again, so the comparison is repeated after a refresh.
        emit app->sceneUpdated();
        EXPECT_EQ(rows(page.modelsItem()), before) << "after a refresh of the tree, render " << render;
        ASSERT_TRUE(model.removeVrAnimations());
        EXPECT_EQ(rows(page.modelsItem()), before) << render;
    }
}

TEST_F(ScenePage, AVrSetOfOneRowLooksFromWhereTheCameraIs)
{
    // The page greys the vertical angles out for a single row: it is seen from the camera's own height, not from
    // the first of those angles. Rows of a grid span the angles from the camera's height.
    open(assembly);
    LumSceneModel& model = *app->sceneModel;
    model.setActiveCamera(model.addCamera("Camera 1"), true);
    app->cameraContext->setInclination(25);
    // The angle is read back instead of taken as 25, so the expectations hold for the value that
    // the context really keeps. It must not be 0, or a set that ignores the camera's height would
    // pass as well.
    const float inclination = app->cameraContext->inclination();
    ASSERT_NE(inclination, 0);
    // Reads the two angles of the VR camera from a saved scene, since the file shows what was set
    // up. The folder is temporary and lives as long as one call, so the file has to be read
    // completely inside it.
    const auto tilt = [&] {
        const TemporaryFolder folder;
        const QString path = QString::fromStdString(folder / "vr.zsn");
        EXPECT_TRUE(model.saveScene(path));
        // The commands have to finish between the saving and the reading, or the text could be
        // read too early.
        app.api().wait_for_commands();
        QFile file(path);
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The parts `[^}]*` cannot cross a closing brace, which ties both angles to the block that
        // follows the name "__vrc__". The captures are as short as possible, so the comma after a
        // number is not part of it and toFloat() gets the bare number.
        const QRegularExpressionMatch match =
            QRegularExpression(R"("__vrc__"[^}]*"begin_angle" (\S+?),[^}]*"end_angle" (\S+?)[,\s])").match(text);
        EXPECT_TRUE(match.hasMatch()) << text.toStdString();
        return std::pair{match.captured(1).toFloat(), match.captured(2).toFloat()};
    };

    ASSERT_TRUE(model.setupVrAnimations(18, 1, -180, 180, -90, 90));
    // With one row the vertical range of -90 to 90 is ignored, and both angles are 0, meaning no
    // tilt away from the camera's own height.
    EXPECT_EQ(tilt(), std::pair(0.f, 0.f));
    ASSERT_TRUE(model.removeVrAnimations());
    ASSERT_TRUE(model.setupVrAnimations(18, 9, -180, 180, -90, 90));
    const auto [begin, end] = tilt();
    // With nine rows the range is shifted by the camera's inclination. For an inclination of
    // exactly 25 the set begins at -115 and ends at 65, which is still 180 degrees in total.
    EXPECT_FLOAT_EQ(begin, -90 - inclination);
    EXPECT_FLOAT_EQ(end, 90 - inclination);
    ASSERT_TRUE(model.removeVrAnimations());
}

TEST_F(ScenePage, SelectionFollowsBothWays)
{
    open(assembly);
    // Clearing first makes the following picks the whole selection, whatever the tree had selected
    // after opening.
    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    EXPECT_THAT(selectedNames(), ElementsAre("Cover", "Lid"));

    // Selecting the models empties the application's selection.
    page.modelsItem()->setSelected(true);
    EXPECT_TRUE(selectedNames().empty());

    tree.clearSelection();
    app->selection->add(node("Bolt"), true);
    // Selecting in the application reaches the tree a little later, hence the wait. Clearing works
    // at once: the check after clear() has no wait in front of it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return row("Bolt")->isSelected(); }, 5000));
    EXPECT_THAT(selectedNames(), ElementsAre("Bolt"));
    app->selection->clear(true);
    EXPECT_TRUE(tree.selectedItems().isEmpty());

    // A request from the view's menu shows the selection, which must survive the clearing of the tree.
    app->selection->add(node("Cover"), true);
    tree.clearSelection();
    app->selection->add(node("Lid"), true);
    app->selection->add(node("Cover"), true);
    // Nothing waits between this request and the check, so the rows have to be selected by the
    // time dispatch() returns.
    app->inputContext->dispatch(LumInput::ShowSelectionInTree);
    EXPECT_TRUE(row("Lid")->isSelected());
}

TEST_F(ScenePage, SearchKeepsWhatHoldsEveryWordAndSelectsItLater)
{
    open(assembly);
    // The words may come in any order and in either case: "M6_Bolt_2" holds both "bolt" and "m6",
    // while "Bolt" holds only the first and goes. The groups above a hit stay so that it can be
    // reached.
    page.searchEdit()->setText("bolt m6");
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2)))");
    EXPECT_THAT(selectedNames(), ElementsAre("M6_Bolt_2"));
    // The application's selection follows the search immediately, but the row is selected some
    // time later. Both halves are checked, so making the row's selection immediate as well would
    // fail here.
    EXPECT_FALSE(row("M6_Bolt_2")->isSelected());
    EXPECT_TRUE(QTest::qWaitFor([this] { return row("M6_Bolt_2")->isSelected(); }, 5000));

    // A text of blanks holds no words and counts as no search: the hidden rows return and the
    // selection that the search made is dropped.
    page.searchEdit()->setText("   ");
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Lid Base))");
    EXPECT_TRUE(selectedNames().empty());

    // By material names alone.
    page.materialNamesAction()->trigger();
    EXPECT_FALSE(page.partNamesAction()->isChecked());
    EXPECT_EQ(app->configuration->filterState, 5);
    // With the material names alone in use, "red paint" is the one hit, so Cover and the groups
    // above it remain. The capitals show again that case does not matter.
    page.searchEdit()->setText("PAINT");
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Cover))");
}

TEST_F(ScenePage, CheckBoxesHideAndShowInOneUndoStep)
{
    open(assembly);
    // The box of a group acts on the parts below it. The undo that follows has to bring both bolts
    // back in one step, and the boxes of their rows with them.
    row("Screws")->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(node("Bolt")->hidden);
    EXPECT_EQ(row("Bolt")->checkState(0), Qt::Unchecked);
    app->undo->undo();
    EXPECT_FALSE(node("Bolt")->hidden);
    EXPECT_FALSE(node("M6_Bolt_2")->hidden);
    EXPECT_EQ(row("Bolt")->checkState(0), Qt::Checked);

    row("Screws")->setCheckState(0, Qt::Unchecked);

    // Showing one part inside a hidden group has to show the group too, or the part would stay out
    // of sight. Its neighbour keeps its own hidden state: Bolt and Screws are shown while
    // M6_Bolt_2 is not.
    row("Bolt")->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(node("Bolt")->hidden);
    EXPECT_FALSE(node("Screws")->hidden);
    EXPECT_TRUE(node("M6_Bolt_2")->hidden);

    // This takes back the tick of Bolt alone; hiding the group before it was a step of its own and
    // stays in force.
    app->undo->undo();
    EXPECT_TRUE(node("Bolt")->hidden);
    EXPECT_EQ(row("Bolt")->checkState(0), Qt::Unchecked);

    tree.clearSelection();
    row("Lid")->setSelected(true);
    // Showing Lid alone hides parts of other groups as well, and the single undo below shows them
    // again.
    page.showOnlyAction();
    EXPECT_TRUE(node("Cover")->hidden);
    EXPECT_FALSE(node("Lid")->hidden);
    app->undo->undo();
    EXPECT_FALSE(node("Cover")->hidden);
}

TEST_F(ScenePage, ShowingPartsAloneLeavesTheAnimationsRunningOrNotAsTheyWere)
{
    open("animation \"turntable\" \"spin\" {} animation \"turntable\" \"still\" {} " + assembly);
    LumSceneModel& model = *app->sceneModel;
    // One animation is switched off beforehand and one left running, so the test notices both a
    // running one that is stopped and a stopped one that is started.
    row("still")->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(node("still")->hidden);

    struct Way {
        const char* name;
        std::function<void()> showLid;
    };
    const Way ways[] = {
        {"the tree's Show only",
         [&] {
             tree.clearSelection();
             row("Lid")->setSelected(true);
             page.showOnlyAction();
         }},
        {"the view's Show Only", [&] { model.showOnly({node("Lid")}); }},
    };
    // Both ways lead to the same result and share one scene. The second begins with the state that
    // the undo at the end of the first left behind, so a single undo has to restore it completely.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.showLid();
        EXPECT_FALSE(node("Lid")->hidden);
        EXPECT_TRUE(node("Cover")->hidden);
        EXPECT_TRUE(node("Base")->hidden);
        EXPECT_FALSE(node("spin")->hidden) << "a turntable stopped turning the part shown alone";
        EXPECT_EQ(row("spin")->checkState(0), Qt::Checked);
        EXPECT_TRUE(node("still")->hidden) << "an animation switched off was switched on";

        app->undo->undo();
        EXPECT_FALSE(node("Cover")->hidden);
        EXPECT_FALSE(node("spin")->hidden);
        EXPECT_TRUE(node("still")->hidden);
    }
}

TEST_F(ScenePage, ASelectedNameShowsNoFrameThatLooksLikeAnOpenEditor)
{
    open(assembly);
    page.resize(400, 500);
    // The window has to be active and the tree has to hold the focus, as otherwise no row is drawn
    // as the one with the keys and the two pictures would agree for the wrong reason.
    ASSERT_TRUE(showActive(page));
    tree.expandAll();
    tree.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.hasFocus(); }));
    tree.clearSelection();
    row("Lid")->setSelected(true);
    row("Base")->setSelected(true);
    const QRect lid = tree.visualItemRect(row("Lid"));

    // The same selected row, once with the keys on it and once with them on another selected row.
    tree.setCurrentItem(row("Lid"), 0, QItemSelectionModel::NoUpdate);
    QTest::qWait(50);
    const QImage current = tree.viewport()->grab(lid).toImage();
    tree.setCurrentItem(row("Base"), 0, QItemSelectionModel::NoUpdate);
    QTest::qWait(50);
    const QImage other = tree.viewport()->grab(lid).toImage();
    ASSERT_TRUE(row("Lid")->isSelected());
    EXPECT_EQ(current, other) << "the name of the selected row with the keys is framed as if for a new name";
}

TEST_F(ScenePage, TheTickOfAShownPartIsSeenInASelectedRowAsInAnyOther)
{
    open(assembly);
    page.resize(400, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    tree.expandAll();
    row("Cover")->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row("Lid")).center());
    // A click with Ctrl adds Cover to the selection. This gives a shown part and a hidden part in
    // selected rows, with Base as an unselected shown part to compare with.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, tree.visualItemRect(row("Cover")).center());
    QTest::qWait(100);
    ASSERT_TRUE(row("Lid")->isSelected());
    ASSERT_TRUE(row("Cover")->isSelected());
    ASSERT_FALSE(row("Base")->isSelected());

    // The darkest grey inside the check box of a row, within its border: the tick's, where the box is ticked.
    const QImage shown = tree.viewport()->grab().toImage();
    // Looks up the check box the way the style places it and returns the darkest grey in it, from
    // 0 for black to 255 for white. If the box were not found, the loops would run over nothing
    // and the result would stay 255.
    const auto darkestInBox = [&](const char* name) {
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.rect = tree.visualItemRect(row(name));
        // Without this feature flag the style reserves no room for a check box and gives back an
        // empty rectangle.
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree);
        int darkest = 255;
        // Three pixels are left out at each side, so that the dark border is not taken for a tick.
        for (int y = box.top() + 3; y <= box.bottom() - 3; ++y)
            for (int x = box.left() + 3; x <= box.right() - 3; ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        return darkest;
    };
    // Base is the control: its row is not selected and its box is ticked, so a value that is not
    // dark here means that the measurement failed, not the drawing.
    EXPECT_LT(darkestInBox("Base"), 90) << "no tick found where the measure looks";
    EXPECT_LT(darkestInBox("Lid"), 90) << "the tick of a selected shown part is drawn white on the box's white";
    EXPECT_GT(darkestInBox("Cover"), 90) << "a selected hidden part shows a tick";
}

TEST_F(ScenePage, F2RenamesTheChosenPartInPlaceAndTheLettersTypedFireNoHotKeys)
{
    open(assembly);
    page.resize(400, 500);
    ASSERT_TRUE(showActive(page));
    // The main window's hot keys are single letters, as F for full screen.
    QAction hotKey("Show Fullscreen");
    hotKey.setShortcut(QKeySequence("F"));
    // An action added to the page makes its shortcut live in this window, just where the editor of
    // the tree receives its letters.
    page.addAction(&hotKey);
    int fired = 0;
    QObject::connect(&hotKey, &QAction::triggered, [&fired] { ++fired; });
    tree.expandAll();

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row("Lid")).center());
    QTest::keyClick(&tree, Qt::Key_F2);
    // The editor is known by two things: it has the keyboard focus, and it lies inside the tree. A
    // line edit elsewhere on the page, as in the properties, does not count.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(edit && tree.isAncestorOf(edit)) << "F2 opens no editor on the chosen row";
    EXPECT_EQ(edit->text(), "Lid");
    edit->selectAll();
    // The new name begins with the letter of the hot key. Blanks at the ends are dropped and inner
    // runs become one, so " Flip  Top " is stored as "Flip Top".
    QTest::keyClicks(edit, " Flip  Top ");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(fired, 0) << "a letter of the name went to a hot key";
    // The editor hands its text over once the key is handled.
    ASSERT_TRUE(QTest::qWaitFor([this] { return node("Flip Top") != nullptr; }, 2000));
    EXPECT_EQ(row("Flip Top")->text(0), "Flip Top");
    // The name shown in the properties has to follow a rename made in the tree, so that both
    // places agree.
    EXPECT_EQ(page.propertiesTab()->objectPanel()->nameEdit()->text(), "Flip Top");

    // Without an editor the same key is the hot key's.
    QTest::keyClick(&tree, Qt::Key_F);
    EXPECT_EQ(fired, 1);

    // An emptied name renames nothing; one undo brings the first name back.
    QTest::keyClick(&tree, Qt::Key_F2);
    edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(edit);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    // The view deletes its editor in its own time. The QPointer turns null when that happens, so
    // the condition can be asked without touching a deleted widget, and a merely hidden editor
    // counts as closed too.
    ASSERT_TRUE(QTest::qWaitFor([edit = QPointer<QLineEdit>(edit)] { return !edit || !edit->isVisible(); }, 2000));
    ASSERT_TRUE(node("Flip Top"));
    EXPECT_EQ(row("Flip Top")->text(0), "Flip Top");
    // This single undo reaches "Lid" only if the emptied name recorded no step of its own.
    app->undo->undo();
    ASSERT_TRUE(node("Lid"));
    EXPECT_EQ(row("Lid")->text(0), "Lid");

    // The material column holds no name to edit.
    tree.setCurrentItem(row("Lid"), 1);
    QTest::keyClick(&tree, Qt::Key_F2);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
}

TEST_F(ScenePage, HidingManyPartsReachesTheRendererAndComesBackWithOneUndo)
{
    constexpr int count = 300;
    std::string parts;
    for (int index = 0; index < count; ++index)
        parts += part(zev_format("part_%d", index), 100 + index, index * 0.01);
    const std::string lamp = R"(light "lamp" { material "lamp" { surface "zev_point_light" {} } translate 0 0 3 })";
    // The lone part has the identifier 99 and the others have 100 to 399, so one loop over the
    // numbers reaches them all. The lamp makes "lit" a group with a light in it, which takes the
    // other way described below.
    open(group("parts", parts) + group("lit", part("lit part", 99, 0) + lamp));
    // Counts the hidden objects in the renderer's own scene, since the nodes and check boxes could
    // be right while the renderer was not told. The lock is held for the whole count, so that the
    // scene does not change while it is read.
    const auto hiddenInRenderer = [this] {
        zevRT_api& api = app.api();
        const std::lock_guard lock(api);
        int hidden = 0;
        for (int id = 99; id < 100 + count; ++id)
            hidden += zev_object_from_id(*api.scene(), id)->has(zevObject::Hidden);
        return hidden;
    };

    // Parts alone hold the renderer's commands back until all are queued; a group with a light pauses it instead.
    for (const std::vector<const char*>& rows : {std::vector{"parts"}, {"parts", "lit"}}) {
        tree.clearSelection();
        for (const char* name : rows)
            row(name)->setSelected(true);
        page.hideAction();
        EXPECT_TRUE(node("part_250")->hidden);
        EXPECT_EQ(row("part_250")->checkState(0), Qt::Unchecked);
        // The first round hides the 300 parts of "parts", and the formula gives 300 + 1 - 1. The
        // second adds the one part of "lit" and gives 300 + 2 - 1 = 301. The lamp is not counted,
        // having no identifier in the range.
        EXPECT_EQ(hiddenInRenderer(), count + int(rows.size()) - 1);

        app->undo->undo();
        EXPECT_FALSE(node("part_250")->hidden);
        EXPECT_EQ(hiddenInRenderer(), 0);
    }

    // Selects the parts through the application and not through their rows. Showing only them
    // hides none, since nothing is left out; hiding the same selection then hides all 301.
    app->sceneModel->root()->visit([this](LumNode& node) {
        if (node.isPart())
            app->selection->add(&node, true);
    });
    page.showOnlyAction();
    EXPECT_EQ(hiddenInRenderer(), 0);
    app->sceneModel->hideSelection();
    EXPECT_EQ(hiddenInRenderer(), count + 1);
    app->sceneModel->showAll();
    EXPECT_EQ(hiddenInRenderer(), 0);
}

TEST_F(ScenePage, MovedPartsKeepTheirOrderAndComeBackWithOneUndo)
{
    open(assembly);
    // The answer waits for the question about the changed hierarchy, which moveNodes() asks before
    // it moves anything.
    app.shell.onNextDialog([](QDialog&) { return QDialog::Accepted; });
    // The list is in another order than the tree. The result follows the tree, M6_Bolt_2 before
    // Bolt before Cover, so the order in which rows were picked does not matter.
    const QList<LumSceneTreeWidgetItem*> moved{row("Bolt"), row("Cover"), row("M6_Bolt_2")};
    tree.moveNodes(moved, row("Box"), nullptr);
    EXPECT_THAT(app.shell.shown, testing::Contains(QString("Change Scene Hierarchy")));
    // With no row given as the third argument, the moved rows go to the front of their new group,
    // ahead of Lid and Base. The emptied group Screws stays.
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws) Box(M6_Bolt_2 Bolt Cover Lid Base))");
    EXPECT_EQ(node("Cover")->parent, node("Box"));

    // Reopened from the file, the hierarchy is the same.
    const QString file = QString::fromStdString(app.folder / "moved.zsn");
    ASSERT_TRUE(app->sceneModel->saveScene(file));
    app.api();
    {
        TestApplication& same = app;
        // Opening the saved file replaces the nodes and rows, so the rows for the next move are
        // looked up afresh after it.
        ASSERT_TRUE(same.openFile(file));
        emit app->sceneUpdated();
        EXPECT_THAT(rows(page.modelsItem()), testing::HasSubstr("Box(M6_Bolt_2 Bolt Cover Lid Base)"));
    }

    const QList<LumSceneTreeWidgetItem*> back{row("Cover"), row("M6_Bolt_2")};
    app.shell.onNextDialog([](QDialog&) { return QDialog::Accepted; });
    tree.moveNodes(back, row("Box"), row("Lid"));
    // With a row given, the moved ones go right behind it: Lid is followed by M6_Bolt_2 and Cover,
    // again in the order of the tree, and then by Base.
    EXPECT_THAT(rows(page.modelsItem()), testing::HasSubstr("Box(Bolt Lid M6_Bolt_2 Cover Base)"));
    app->undo->undo();
    EXPECT_THAT(rows(page.modelsItem()), testing::HasSubstr("Box(M6_Bolt_2 Bolt Cover Lid Base)"));

    // Cancel changes nothing.
    app.shell.onNextDialog([](QDialog&) { return QDialog::Rejected; });
    tree.moveNodes({row("Lid")}, row("Engine"), nullptr);
    EXPECT_EQ(node("Lid")->parent, node("Box"));
}

TEST_F(ScenePage, AddToGroupStartsOnModelsWithTheRowsDownToThePartsGroupOpen)
{
    open(assembly);
    tree.clearSelection();
    row("M6_Bolt_2")->setSelected(true);
    row("Bolt")->setSelected(true);
    QStringList chosen;
    QStringList opened;
    // The handler runs while addToGroup() is waiting in its dialog, so it may fill the two local
    // lists by reference. The cast is to a reference: if some other dialog came up, it would throw
    // instead of going on with the wrong one.
    app.shell.onNextDialog([&](QDialog& dialog) {
        QTreeWidget& groups = *dynamic_cast<LumAddToGroupDialog&>(dialog).tree();
        for (const QTreeWidgetItem* item : groups.selectedItems())
            chosen.append(item->text(0));
        for (QTreeWidgetItemIterator item(&groups); *item; ++item)
            if ((*item)->isExpanded())
                opened.append((*item)->text(0));
        // The dialog is refused, so the test looks at its first state and changes nothing in the
        // scene.
        return int(QDialog::Rejected);
    });
    page.addToGroup();
    EXPECT_EQ(chosen, QStringList({"Models"}));
    // The parts are in Screws: the rows above it are open, and the rest stays closed.
    EXPECT_EQ(opened, QStringList({"Models", "model", "Engine"}));
}

TEST_F(ScenePage, AddToGroupTakesNestedRowsAlongWithTheirGroup)
{
    open(assembly);
    tree.clearSelection();
    // The group is selected together with its own two bolts. They must move as part of Screws and
    // not as separate parts, or the group would arrive empty.
    for (const char* name : {"Screws", "Bolt", "M6_Bolt_2", "Cover"})
        row(name)->setSelected(true);
    QStringList listed;
    app.shell.onNextDialog([&listed](QDialog& dialog) {
        auto& groups = dynamic_cast<LumAddToGroupDialog&>(dialog);
        for (QTreeWidgetItemIterator item(groups.tree()); *item; ++item)
            listed.append((*item)->text(0));
        groups.tree()->clearSelection();
        groups.tree()->findItems("Box", Qt::MatchRecursive).front()->setSelected(true);
        return int(QDialog::Accepted);
    });
    page.addToGroup();
    // The dialog lists places to move to, so it has no parts. Screws is missing too, as it is
    // being moved itself and cannot go into itself.
    EXPECT_EQ(listed, QStringList({"Models", "model", "Engine", "Box"}));
    EXPECT_EQ(node("Screws")->parent, node("Box"));
    EXPECT_EQ(node("Bolt")->parent, node("Screws"));
    // Screws arrives with its bolts still inside, and Cover, which was selected in its own right,
    // comes behind it.
    EXPECT_THAT(rows(page.modelsItem()), testing::HasSubstr("Box(Screws(M6_Bolt_2 Bolt) Cover Lid Base)"));

    app->undo->undo();
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Lid Base))");
}

TEST_F(ScenePage, TakesNodeDropsOnlyFromItsOwnDrag)
{
    open(assembly);
    // With the warning off no dialog can stop the move. If Lid stays in Box, the tree has refused
    // the drop itself.
    app->configuration->warningChangeSceneHierarchy = false;
    QByteArray addresses;
    QDataStream stream(&addresses, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    // The data names a real row in the form of the tree's own drags, so neither the format nor the
    // address is a reason to refuse it. What is missing is a drag begun in this tree.
    stream << qint64(reinterpret_cast<quintptr>(row("Lid")));
    QMimeData data;
    data.setData("DRAG_NODE_MOVE", addresses);
    const QPoint onEngine = tree.visualItemRect(row("Engine")).center();
    QDropEvent drop(onEngine, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(tree.viewport(), &drop);
    EXPECT_EQ(node("Lid")->parent, node("Box"));
}

TEST_F(ScenePage, StaleRowsGoBeforeTheirNodes)
{
    open(assembly);
    page.hide();
    // The nodes are made anew while the page is hidden. The rows of the old nodes have to be gone
    // by then, since they would point to nodes that no longer exist, and new rows wait until the
    // page is shown.
    app->sceneModel->rebuild();
    EXPECT_EQ(tree.itemOf(node("Lid")), nullptr);
    // A hidden page ignores renames until it is shown again.
    page.materialRenamed(node("Cover")->materialId, "blue");
    node("Lid")->setName("Top");
    // Showing the page builds the rows from the nodes as they are now, so the name given while it
    // was hidden appears.
    page.show();
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Top Base))");

    // A duplicate rebuilds the scene; the tree follows.
    tree.clearSelection();
    row("Box")->setSelected(true);
    page.clone_object_action();
    // The copy stands behind its original with " #1" added to the name, while the parts inside
    // keep their names. From here on "Top" and "Base" name two nodes each.
    EXPECT_EQ(rows(page.modelsItem()), "model(Engine(Screws(M6_Bolt_2 Bolt) Cover) Box(Top Base) Box #1(Top Base))");
}

TEST_F(ScenePage, NewCamerasTakeTheFirstFreeNumber)
{
    open(assembly);
    LumSceneModel& model = *app->sceneModel;
    ASSERT_TRUE(model.addCamera("Camera 1"));
    ASSERT_TRUE(model.addCamera("Camera 3"));
    const size_t count = model.cameraNodes().size();
    page.addNewCamera();
    ASSERT_EQ(model.cameraNodes().size(), count + 1);
    // The number tried first is one more than the cameras there are, not the lowest gap: "Camera
    // 2" is free but is not used. With two cameras that number is 3, which is taken, so 4 is
    // expected; with three cameras it is 4 straight away.
    const QString expected = QString("Camera %1").arg(count + 1 == 3 ? 4 : count + 1);
    // The new camera also becomes the active one, and its row is there without a sceneUpdated
    // signal from the test.
    ASSERT_TRUE(model.activeCamera());
    EXPECT_EQ(model.activeCamera()->name, expected);
    EXPECT_TRUE(tree.itemOf(model.activeCamera()));
}

TEST_F(ScenePage, StaysQuickWithTenThousandParts)
{
    std::string contents;
    for (int g = 0; g < 100; ++g) {
        std::string parts;
        // The identifiers run from 1000 to 10999 without a repeat. The material changes from part
        // to part, so each group has two of them to compare when its material column is filled.
        for (int p = 0; p < 100; ++p)
            parts += part(zev_format("part_%d_%d", g, p), 1000 + g * 100 + p, p * 0.01, p % 2 ? "steel" : "grey");
        contents += group(zev_format("group_%d", g), parts);
    }
    open(contents);
    ASSERT_EQ(page.modelsItem()->child(0)->childCount(), 100);

    QElapsedTimer clock;
    clock.start();
    page.rebuildTree();
    // restart() returns the time since the last start and begins the next measurement in the same
    // call.
    const qint64 rebuild = clock.restart();
    page.searchEdit()->setText("PART");
    const qint64 search = clock.restart();
    // Calls what the timer of the search would call, so the time spent waiting for the timer stays
    // out of the measurement.
    page.selectionTimerAction();
    const qint64 searchSelection = clock.restart();
    EXPECT_EQ(tree.selectedItems().size(), 10000);
    // Restarted after the check, so that collecting ten thousand rows for the comparison is not
    // counted in the next step.
    clock.restart();
    page.searchEdit()->clear();
    const qint64 clearing = clock.restart();

    LumSelection& selection = *app->selection;
    app->sceneModel->root()->visit([&selection](LumNode& node) {
        if (node.isPart())
            selection.add(&node, true);
    });
    // The tree takes over the application's selection later, when events are handled. Doing this
    // before the clock is read puts that work into the measured time.
    QCoreApplication::processEvents();
    const qint64 selectAll = clock.restart();
    EXPECT_EQ(tree.selectedItems().size(), 10000);
    clock.restart();
    tree.clearSelection();
    const qint64 deselect = clock.restart();
    EXPECT_TRUE(selection.nodes().empty());

    std::printf("10,000 parts: rebuild %lld ms, search %lld ms, its selection %lld ms, clearing %lld ms, selecting all "
                "%lld ms, deselecting %lld ms\n",
                rebuild, search, searchSelection, clearing, selectAll, deselect);
    // Far above what it takes; only a cost that grows with the square of the parts exceeds it.
    EXPECT_LT(rebuild + search + searchSelection + clearing + selectAll + deselect, 20000);
}

std::vector<std::string> tabTexts(const QTabWidget& tabs)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts.push_back(tabs.tabText(i).toStdString());
    return texts;
}

TEST_F(ScenePage, TheMoveToolStartsOnTheSelectionUnlessTheViewIsPaused)
{
    open(group("Parts", part("a", 11, 0) + part("b", 12, 3)) + group("Other", part("c", 13, 6) + part("d", 14, 9)));
    LumTransformationProperties& panel = *page.propertiesTab()->transformationPanel();
    LumMoveTool& tool = *app->moveTool;
    tree.clearSelection();
    row("a")->setSelected(true);
    ASSERT_TRUE(panel.moveToolButton()->isEnabled());
    ASSERT_THAT(selectedNames(), ElementsAre("a")) << node("a")->kind;

    panel.moveToolButton()->click();
    EXPECT_TRUE(tool.isActive());
    // The tool is cancelled before the next way of starting it is tried; otherwise the following
    // check would pass with the tool still active from here.
    tool.cancel();

    // The tree's "Move" does the same. (Ending a move clears the selection.)
    row("a")->setSelected(true);
    page.moveWidgetAction();
    EXPECT_TRUE(tool.isActive());
    tool.cancel();

    row("a")->setSelected(true);
    // While the view is paused the click must have no effect, although the button can still be
    // pressed.
    app.render.setPaused(true);
    panel.moveToolButton()->click();
    EXPECT_FALSE(tool.isActive());
    app.render.setPaused(false);

    // Nothing to move in a group whose parts are all deleted.
    LumNode* other = node("Other");
    node("c")->remove(false);
    node("d")->remove(false);
    // The group is handed to the panel directly and not through a selection, so the button is
    // judged by the parts that are left in it: none.
    panel.setNodes({other});
    EXPECT_FALSE(panel.moveToolButton()->isEnabled());
}

TEST_F(ScenePage, PositionShowsTheScaleOverItsSmallestPartAndEditsInSteps)
{
    // A scale of 2, 4, 2 is shown as the smallest part, 2, times what remains of each axis: 1, 2
    // and 1. The checks below read just these numbers.
    open(group("Scaled", part("a", 11, 0) + part("b", 12, 3) + "scale 2.0 4.0 2.0") +
         group("Other", part("c", 13, 6) + part("d", 14, 9)));
    LumPropertiesTab& properties = *page.propertiesTab();
    EXPECT_THAT(tabTexts(*properties.tabs()), ElementsAre("Scene"));

    tree.clearSelection();
    row("Scaled")->setSelected(true);
    EXPECT_THAT(tabTexts(*properties.tabs()), ElementsAre("Properties", "Position"));
    EXPECT_EQ(properties.tabs()->currentWidget(), properties.objectPanel());
    LumTransformationProperties& panel = *properties.transformationPanel();
    EXPECT_DOUBLE_EQ(panel.scaleBox(0)->value(), 1);
    EXPECT_DOUBLE_EQ(panel.scaleBox(1)->value(), 2);
    EXPECT_FLOAT_EQ(panel.uniformFactor(), 2);
    // Choosing a row fills the fields, and a field could mistake that for an edit. The number of
    // steps is therefore noted before the first real one.
    const int steps = app->undo->size();
    EXPECT_EQ(steps, 0) << "filling the fields records nothing";

    auto* factorEdit = panel.uniformScale()->findChild<LumDoubleEdit*>();
    ASSERT_TRUE(factorEdit);
    factorEdit->setText("3");
    // Setting the text from code does not finish an edit as Return would, so the handler is called
    // directly.
    factorEdit->myEditingFinished();
    EXPECT_EQ(app->undo->size(), steps + 1);
    const LumTransform scaled = app->sceneModel->nodeTransform(node("Scaled"));
    // The common factor goes from 2 to 3 and the remainder of the second axis stays 2, which makes
    // its whole scale 6.
    EXPECT_FLOAT_EQ(scaled.factor, 3);
    EXPECT_FLOAT_EQ(scaled.scale[1], 2);

    // A scale of 0 is refused, and the field shows the former value again.
    panel.scaleBox(2)->setValue(0);
    EXPECT_DOUBLE_EQ(panel.scaleBox(2)->value(), 1);
    EXPECT_EQ(app->undo->size(), steps + 1);

    // Edits of two nodes are two steps, and each comes back.
    panel.translationBox(0)->setValue(5);
    properties.tabs()->setCurrentWidget(&panel);
    tree.setCurrentItem(row("Other")); // as a click does, in one step
    EXPECT_EQ(properties.tabs()->currentWidget(), &panel) << "Position stays open from part to part";
    panel.translationBox(0)->setValue(7);
    // The undo belongs to the last edit, the one of Other. That returns to 0 while Scaled keeps
    // its 5, so the two edits were not merged though they went through the same field.
    app->undo->undo();
    EXPECT_NEAR(app->sceneModel->nodeTransform(node("Other")).translation[0], 0, 1e-4);
    EXPECT_NEAR(app->sceneModel->nodeTransform(node("Scaled")).translation[0], 5, 1e-4);
    tree.clearSelection();
    // Scaled is chosen again so that the panel shows its value: the next undo then has to change
    // the open field as well as the node.
    row("Scaled")->setSelected(true);
    app->undo->undo();
    EXPECT_NEAR(panel.translationBox(0)->value(), 0, 1e-4);
    EXPECT_NEAR(app->sceneModel->nodeTransform(node("Scaled")).translation[0], 0, 1e-4);
}

TEST_F(ScenePage, OnlyThePanelOfTheChosenTabIsShown)
{
    open(assembly);
    // As in the Project window, the panels come and go before the fixed tab of the scene's materials.
    LumProjectMaterialModel materials(app.operator->());
    LumScenePage withMaterials(&materials);
    withMaterials.resize(700, 500);
    withMaterials.show();
    emit app->sceneUpdated();
    LumSceneTreeWidget& rows = *withMaterials.tree();
    QTabWidget& tabs = *withMaterials.propertiesTab()->tabs();
    // The rows are cleared first, so a choice passes through the state with nothing chosen and the
    // tabs begin again with Properties. Changing the current row in one step, as the test of the
    // position does, keeps the open tab instead.
    const auto choose = [&](std::initializer_list<const char*> names) {
        rows.clearSelection();
        for (const char* name : names)
            rows.itemOf(node(name))->setSelected(true);
    };
    // The names of the tabs whose panels are shown: a panel behind another would show through where that one
    // leaves room.
    const auto shown = [&] {
        // Asks each panel whether it is visible, not the tab bar which one is current. Two panels
        // shown at once would give two names, such as "Properties Position", and fail the
        // comparison.
        QStringList names;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.widget(i)->isVisible())
                names << tabs.tabText(i);
        return names.join(' ').toStdString();
    };
    const struct {
        std::initializer_list<const char*> chosen;
        const char* tab; // made current after the choice, if not null
        const char* shown;
    } steps[] = {
        {{"Cover"}, nullptr, "Properties"},       {{"Cover"}, "Position", "Position"},
        {{"Lid", "Base"}, nullptr, "Properties"}, {{}, nullptr, "Scene"},
        {{"Engine"}, "Materials", "Materials"},   {{"Bolt"}, nullptr, "Properties"},
    };
    for (const auto& step : steps) {
        choose(step.chosen);
        // Looks the tab up by its text because its number changes with the choice. Without a name
        // in the table the loop ends before its first round.
        for (int i = 0; step.tab && i < tabs.count(); ++i)
            if (tabs.tabText(i) == step.tab)
                tabs.setCurrentIndex(i);
        EXPECT_EQ(shown(), step.shown) << "after choosing " << step.chosen.size() << " rows, tab "
                                       << (step.tab ? step.tab : "as it was");
    }
}

TEST_F(ScenePage, ThePanelOfEveryChosenRowFillsItsTab)
{
    // A part of one triangle that names no material, in addition to the parts of the assembly, so
    // that the panel also meets an object of this kind.
    open(assembly + R"(object "Ground" { id 30 geometry "triangles" {
        "vertices" [ -9 0 -9, 9 0 -9, 9 0 9 ], "triangles" [ 0, 1, 2 ] } })");
    LumProjectMaterialModel materials(app.operator->());
    LumScenePage withMaterials(&materials);
    withMaterials.resize(388, 700);
    withMaterials.show();
    emit app->sceneUpdated();
    LumSceneTreeWidget& rows = *withMaterials.tree();
    rows.expandAll();
    QTabWidget& tabs = *withMaterials.propertiesTab()->tabs();
    // Rows clicked one after another, between panels that ask for more or less room than the tab has; the panel is
    // laid out by the tab at once, not shrunk to what it asks for.
    for (const char* chosen : {"Cover", "Engine", "Screws", "Ground", "Engine", "Lid", "Box"}) {
        const QRect row = rows.visualItemRect(rows.itemOf(node(chosen)));
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, row.center());
        const QWidget* panel = tabs.currentWidget();
        ASSERT_TRUE(panel);
        // Compared before any events are handled: the panel must have the full size of its parent
        // as soon as the click returns, and not only after a later layout.
        EXPECT_EQ(panel->size(), panel->parentWidget()->size())
            << "the " << tabs.tabText(tabs.currentIndex()).toStdString() << " panel of " << chosen;
        QCoreApplication::processEvents();
    }
}

TEST_F(ScenePage, AfterADeleteThePropertiesShowTheSceneAndNotTheDeletedPart)
{
    open(assembly + R"(object "Ground plane" { id 30 geometry "triangles" {
        "vertices" [ -9 0 -9, 9 0 -9, 9 0 9 ], "triangles" [ 0, 1, 2 ] } })");
    LumProjectMaterialModel materials(app.operator->());
    LumScenePage withMaterials(&materials);
    withMaterials.resize(388, 700);
    // The window has to be active, because the Delete key below is meant for the tree with the
    // focus.
    ASSERT_TRUE(showActive(withMaterials));
    emit app->sceneUpdated();
    LumSceneTreeWidget& rows = *withMaterials.tree();
    rows.expandAll();
    QTabWidget& tabs = *withMaterials.propertiesTab()->tabs();
    const auto tabTexts = [&tabs] {
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        return texts.join(' ').toStdString();
    };
    for (const char* chosen : {"Ground plane", "Cover"}) {
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.itemOf(node(chosen))).center());
        ASSERT_EQ(tabTexts(), "Properties Position Materials") << chosen;
        // The question before a delete is answered with Yes; the answer is queued first, since the
        // key press opens the box.
        app.shell.pressNext("Yes");
        QTest::keyClick(rows.viewport(), Qt::Key_Delete);
        QCoreApplication::processEvents();
        const LumNode* left = node(chosen);
        // A deleted node may still be found by name, as it is kept with a mark so that an undo can
        // restore it. Either it is gone or it must carry that mark.
        EXPECT_TRUE(!left || left->deleted) << chosen << " " << app.shell.shown.join("|").toStdString();
        EXPECT_EQ(tabTexts(), "Scene Materials") << "after deleting " << chosen;
        EXPECT_TRUE(withMaterials.propertiesTab()->objectPanel()->isHidden()) << chosen;
    }

    // A part chosen in the view is shown as one chosen in the tree, and the page follows when the view lets it go.
    app->selection->add(node("Lid"), true);
    // The tree and the panels follow a selection made in the application when events are handled,
    // so these have to run before the tabs are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(tabTexts(), "Properties Position Materials");
    const auto* name = withMaterials.propertiesTab()->objectPanel()->findChild<QLineEdit*>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Lid");
    app->selection->clear(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabTexts(), "Scene Materials");
}

TEST_F(ScenePage, SceneInformationTellsNoLongerOfTheCountsOfAClearedScene)
{
    open(assembly);
    LumModelProperties& panel = *page.propertiesTab()->modelPanel();
    tree.clearSelection();
    ASSERT_EQ(panel.partsLabel()->text(), "5");
    ASSERT_NE(panel.trianglesLabel()->text(), "0");
    // A scene that is opened, whether it loads or not, empties the old one first; a box saying why it did not load
    // stands over the window with what it shows then.
    app->sceneModel->clearNodes();
    // Clearing takes away even the sections Models and Cameras, not just the rows below them, and
    // the numbers go to 0 without a sceneUpdated signal.
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(panel.partsLabel()->text(), "0");
    EXPECT_EQ(panel.trianglesLabel()->text(), "0");
}

TEST_F(ScenePage, SceneInformationCountsThePartsThatADeleteAndItsUndoLeave)
{
    open(assembly);
    page.resize(400, 500);
    ASSERT_TRUE(showActive(page));
    tree.expandAll();
    LumModelProperties& panel = *page.propertiesTab()->modelPanel();
    tree.clearSelection();
    ASSERT_EQ(panel.partsLabel()->text(), "5");
    // Kept as the text shown, since the test asks only that it changes with the delete and returns
    // exactly with the undo.
    const QString triangles = panel.trianglesLabel()->text();

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row("Lid")).center());
    app.shell.pressNext("Yes");
    QTest::keyClick(tree.viewport(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    // The labels belong to the panel of the scene, which comes back once nothing is chosen. It has
    // to be visible for its numbers to be what the user reads.
    ASSERT_TRUE(panel.isVisible()) << "the deleted part's panel is still shown";
    EXPECT_EQ(panel.partsLabel()->text(), "4");
    EXPECT_NE(panel.trianglesLabel()->text(), triangles);

    // The undo chooses nothing, so the panel stays as it is.
    app->undo->undo();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.partsLabel()->text(), "5") << "Scene Information did not follow the undo";
    EXPECT_EQ(panel.trianglesLabel()->text(), triangles);
}

TEST_F(ScenePage, PropertiesRenameInOneStepAndLinkMaterials)
{
    open(assembly);
    LumObjectProperties& panel = *page.propertiesTab()->objectPanel();
    tree.clearSelection();
    row("Cover")->setSelected(true);
    EXPECT_EQ(panel.topBox()->title(), "Object");
    EXPECT_EQ(panel.materialName()->text(), "red paint");

    panel.nameEdit()->setText("  Front   cover ");
    panel.nameEditingFinished();
    // The panel cleans the name just as the tree does: blanks at the ends go and inner runs become
    // one.
    EXPECT_EQ(node("Front cover")->name, "Front cover");
    EXPECT_EQ(tree.itemOf(node("Front cover"))->text(0), "Front cover");
    panel.nameEdit()->setText("Lid cover");
    panel.nameEditingFinished();
    // An empty name brings up a box, which is closed with OK, and the field returns to the last
    // accepted name.
    app.shell.pressNext("OK");
    panel.nameEdit()->setText("   ");
    panel.nameEditingFinished();
    EXPECT_EQ(panel.nameEdit()->text(), "Lid cover");
    // Two renames were accepted, Cover to "Front cover" to "Lid cover", yet one undo leads back to
    // "Cover". Successive renames of one part in this panel are a single step.
    app->undo->undo();
    EXPECT_TRUE(node("Cover"));

    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    EXPECT_EQ(panel.topBox()->title(), "Objects");
    EXPECT_FALSE(panel.linkButton()->isHidden());
    // Linking gives Lid the material of Cover. Once the chosen parts share a material there is
    // nothing left to link, so the button is hidden.
    panel.linkMaterial();
    EXPECT_EQ(node("Lid")->materialName(), "red paint");
    EXPECT_TRUE(panel.linkButton()->isHidden());
    app->undo->undo();
    EXPECT_EQ(node("Lid")->materialName(), "grey");
}

TEST_F(ScenePage, PropertiesRoundTheEdgesOfTheChosenObjects)
{
    open(assembly);
    LumObjectProperties& panel = *page.propertiesTab()->objectPanel();
    // The renderer takes the values between passes, and not while it renders a thumbnail.
    const auto hasRounding = [&](int id, float radius, float angle) {
        return QTest::qWaitFor(
            [&] {
                float r = -1, a = -1;
                return app.api().get_object_value(id, r, a) && r == radius && a == angle;
            },
            10'000);
    };
    // 13 is the identifier of Cover. The rounding is set in the renderer directly, so that the
    // panel has to read it from there.
    ASSERT_TRUE(app.api().set_object_value(13, 0.25f, 10));
    ASSERT_TRUE(hasRounding(13, 0.25f, 10));
    tree.clearSelection();
    row("Cover")->setSelected(true);
    EXPECT_FALSE(panel.roundedEdgesBox()->isHidden());
    const auto edit = [](LumDoubleSliderEdit* field) { return field->findChild<LumDoubleEdit*>(); };
    EXPECT_NEAR(edit(panel.radiusEdit())->text().toDouble(), 0.25, 1e-6);
    EXPECT_NEAR(edit(panel.edgeAngleEdit())->text().toDouble(), 30, 1e-6) << "shown as at least 30";

    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    edit(panel.radiusEdit())->setFocus();
    edit(panel.radiusEdit())->selectAll();
    QTest::keyClicks(edit(panel.radiusEdit()), "0.5");
    QTest::keyClick(edit(panel.radiusEdit()), Qt::Key_Return);
    // An edit of the radius sends the angle along as the panel shows it, so the 10 of Cover
    // becomes 30. Lid gets the same pair, although it had no rounding before.
    EXPECT_TRUE(hasRounding(13, 0.5f, 30));
    EXPECT_TRUE(hasRounding(14, 0.5f, 30));
    // Base lies beside Lid in the same group and still has radius 0 and angle 30, the values of a
    // part that was not edited.
    EXPECT_TRUE(hasRounding(15, 0, 30)) << "a part that was not chosen";

    tree.clearSelection();
    row("Box")->setSelected(true);
    EXPECT_TRUE(panel.roundedEdgesBox()->isHidden()) << "groups have no edges of their own";
}

TEST_F(ScenePage, MaterialMenuEditsLinksAndChangesTheTypeInOneUndoStepEach)
{
    open(assembly);
    QSignalSpy edited(app->realtimeContext, &LumRealtimeContext::editMaterial);
    tree.clearSelection();
    row("Cover")->setSelected(true);
    page.editMaterialAction();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toInt(), node("Cover")->materialId);
    // The request to edit a material names the object it was chosen on as well; 13 is Cover.
    EXPECT_EQ(edited[0][1].toInt(), 13);

    // A paste gives all its targets one new copy of the copied material, in one undo step.
    page.copyAction();
    tree.clearSelection();
    row("Lid")->setSelected(true);
    row("Base")->setSelected(true);
    page.pasteAction();
    // Both targets get the same identifier, and it differs from that of the copied material: one
    // copy was made, not one for each target and not a link to the original.
    EXPECT_EQ(node("Lid")->materialId, node("Base")->materialId);
    EXPECT_NE(node("Lid")->materialId, node("Cover")->materialId);
    EXPECT_THAT(node("Lid")->materialName().toStdString(), testing::StartsWith("red paint"));
    app->undo->undo();
    EXPECT_EQ(node("Lid")->materialName(), "grey");
    EXPECT_EQ(node("Base")->materialName(), "grey");
    EXPECT_EQ(page.modelsItem()->text(0).toStdString(), "Models")
        << "the top row keeps its own name when materials change";

    // Linking gives the others the first one's material.
    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    row("Base")->setSelected(true);
    // Cover counts as the first of the three since it stands highest in the tree, so its paint
    // goes to the two others.
    page.linkMaterialAction();
    EXPECT_EQ(node("Lid")->materialName(), "red paint");
    EXPECT_EQ(node("Base")->materialName(), "red paint");
    EXPECT_EQ(node("Cover")->materialName(), "red paint");
    app->undo->undo();
    EXPECT_EQ(node("Lid")->materialName(), "grey");
    EXPECT_EQ(node("Base")->materialName(), "grey");

    // The box shows its whole title. The chosen type goes to every material of the selection; section rows cannot be
    // chosen; one undo takes it back.
    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    // The identifiers are noted because the type changes inside the existing materials: the parts
    // keep them, and the renderer is asked about the same two afterwards.
    const int paint = node("Cover")->materialId, grey = node("Lid")->materialId;
    QSignalSpy refreshed(&page, &LumScenePage::refreshMaterialEdit);
    const auto choose = [&](const QString& type) {
        // The handler is queued for each call anew, as one answer serves one dialog. It picks the
        // type by its text, so the order of the list does not matter.
        app.shell.onNextDialog([type](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Material Type");
            EXPECT_TRUE(wideEnoughForItsTitle(dialog));
            auto* types = dialog.findChild<QComboBox*>();
            auto* rows = qobject_cast<QStandardItemModel*>(types->model());
            // The list mixes types with headings for its sections. A heading is a disabled row,
            // which the user cannot pick.
            EXPECT_FALSE(rows->item(types->findText("--- Special Materials ---"))->isEnabled());
            types->setCurrentIndex(types->findText(type));
            return int(QDialog::Accepted);
        });
        page.changeGroupShader();
    };
    choose("Metal");
    // The change of type goes through the renderer's queue, so its parameters are read only after
    // the queue is done. The undo below waits for the same reason.
    app.api().wait_for_commands();
    EXPECT_EQ(app.api().material_parameters(paint)->definition, "zev_metal");
    EXPECT_EQ(app.api().material_parameters(grey)->definition, "zev_metal");
    ASSERT_EQ(refreshed.size(), 1);
    // The signal names the materials that really changed, here both.
    EXPECT_EQ(refreshed[0][0].value<std::set<int>>(), (std::set<int>{paint, grey}));
    choose("Metal");
    // Choosing the type they already have still sends the signal, but with an empty set. It
    // records no step either, as the one undo that follows takes back the first choice.
    EXPECT_TRUE(refreshed[1][0].value<std::set<int>>().empty());
    app->undo->undo();
    app.api().wait_for_commands();
    EXPECT_NE(app.api().material_parameters(paint)->definition, "zev_metal");
    EXPECT_NE(app.api().material_parameters(grey)->definition, "zev_metal");
}

/// Drag data of one kind: a material identifier, or a named colour.
std::unique_ptr<QMimeData> dragged(const QString& format, int material, const QColor& colour = {})
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version fixes how Qt types are written to the bytes and has to match the one used by the
    // reader of the drag data.
    stream.setVersion(QDataStream::Qt_4_8);
    // A colour is written as its value followed by a name. A material is written as its number in
    // the form of a text, not as a binary integer.
    if (format == "lumetra/lumcolor")
        stream << LumColor(colour) << QString("Signal");
    else
        stream << QString::number(material);
    auto data = std::make_unique<QMimeData>();
    data->setData(format, bytes);
    return data;
}

TEST_F(ScenePage, MaterialsAndColoursDropOnTheSelectionOrTheRowUnderThem)
{
    open(assembly);
    const int steel = node("Bolt")->materialId, paint = node("Cover")->materialId, grey = node("Lid")->materialId;
    // Opens the whole tree before it measures, because a row below a closed group has no rectangle
    // to aim at.
    const auto over = [this](const char* name) {
        tree.expandAll();
        return tree.visualItemRect(row(name)).center();
    };

    // A project material goes to the selected parts, not to the row under the cursor, in one step.
    tree.clearSelection();
    row("Lid")->setSelected(true);
    row("Cover")->setSelected(true);
    const auto project = dragged("lumetra/inproject-material-data", steel);
    // The event keeps a pointer to the drag data and does not own it, so the data has to live as
    // long as the event is used.
    QDropEvent onBase(over("Base"), Qt::CopyAction, project.get(), Qt::LeftButton, Qt::NoModifier);
    page.dropMaterial(&onBase);
    EXPECT_TRUE(onBase.isAccepted());
    // A project material is linked: both parts take its own identifier. A material from the
    // library, further down, gets a new identifier instead.
    EXPECT_EQ(node("Lid")->materialId, steel);
    EXPECT_EQ(node("Cover")->materialId, steel);
    EXPECT_EQ(node("Base")->materialId, grey);
    app->undo->undo();
    EXPECT_EQ(node("Lid")->materialId, grey);
    EXPECT_EQ(node("Cover")->materialId, paint);

    // A library material is copied once for all targets; without a selection the row under the cursor takes it.
    tree.clearSelection();
    const auto library = dragged("lumetra/material-data", paint);
    QDropEvent alone(over("Base"), Qt::CopyAction, library.get(), Qt::LeftButton, Qt::NoModifier);
    // Both conditions are checked before the drop, since otherwise the material could land on Base
    // for another reason, or on a selection left from before.
    ASSERT_EQ(tree.sceneItemAt(over("Base")), row("Base"));
    ASSERT_TRUE(tree.selectedSceneItems().isEmpty());
    page.dropMaterial(&alone);
    const int copy = node("Base")->materialId;
    EXPECT_NE(copy, paint);
    EXPECT_NE(copy, grey);
    EXPECT_EQ(node("Lid")->materialId, grey);
    // The same event is used again, now with two groups chosen. It still points at Base but goes
    // to the groups, and the parts below them share one further copy, different from the copy of
    // the first drop.
    row("Engine")->setSelected(true);
    row("Box")->setSelected(true);
    page.dropMaterial(&alone);
    const int second = node("Bolt")->materialId;
    EXPECT_NE(second, copy);
    for (const char* part : {"M6_Bolt_2", "Cover", "Lid", "Base"})
        EXPECT_EQ(node(part)->materialId, second) << part;

    // A material is taken over parts and groups with children, not over the cameras' section.
    QDragMoveEvent overPart(over("Lid"), Qt::CopyAction, library.get(), Qt::LeftButton, Qt::NoModifier);
    page.dragMaterialMove(&overPart);
    EXPECT_TRUE(overPart.isAccepted());
    QDragMoveEvent overCameras(tree.visualItemRect(page.camerasItem()).center(), Qt::CopyAction, library.get(),
                               Qt::LeftButton, Qt::NoModifier);
    page.dragMaterialMove(&overCameras);
    EXPECT_FALSE(overCameras.isAccepted());

    // A colour changes the first colour of every material below the targets, undone together.
    open(assembly);
    // Opens the material in the material manager and reads its first colour. Without any colour it
    // returns -1 in each channel, which none of the comparisons with red would accept.
    const auto colourOf = [this](int material) {
        zevMaterial_manager& manager = *app->materialManager;
        manager.openMaterial(material, -1);
        const std::vector<zevShader_edit_parm*> colours = manager.colorParameters();
        return colours.empty() ? zevColor(-1) : *colours.front()->color();
    };
    const int bolts = node("Bolt")->materialId, cover = node("Cover")->materialId;
    const zevColor formerCover = colourOf(cover);
    tree.clearSelection();
    const auto red = dragged("lumetra/lumcolor", -1, QColor(255, 0, 0));
    QDropEvent onEngine(over("Engine"), Qt::CopyAction, red.get(), Qt::LeftButton, Qt::NoModifier);
    page.dropColor(&onEngine);
    EXPECT_TRUE(onEngine.isAccepted());
    // Engine holds the steel of the bolts and the paint of the cover, so one drop on the group has
    // to reach two materials.
    for (const int material : {bolts, cover}) {
        EXPECT_NEAR(colourOf(material).r, 1, 1e-3);
        EXPECT_NEAR(colourOf(material).g, 0, 1e-3);
    }
    // One undo covers both materials; the cover's former colour was kept for the comparison.
    app->undo->undo();
    EXPECT_NEAR(colourOf(cover).r, formerCover.r, 1e-4);
    EXPECT_NEAR(colourOf(cover).g, formerCover.g, 1e-4);
    QDropEvent onCameras(tree.visualItemRect(page.camerasItem()).center(), Qt::CopyAction, red.get(), Qt::LeftButton,
                         Qt::NoModifier);
    page.dropColor(&onCameras);
    EXPECT_FALSE(onCameras.isAccepted());
}

TEST_F(ScenePage, AMaterialHeldOverTheLastVisibleRowDropsOnThatPart)
{
    std::string parts;
    for (int i = 1; i <= 24; ++i)
        parts += part(zev_format("Part %02d", i), 100 + i, 3.0 * i);
    open(group("Closed", part("Inside", 98, -3) + part("Beside", 99, -6)) + group("Box", parts));
    tree.expandAll();
    // Box with its 24 parts fills the rest of the view, and the closed group above it is used at
    // the end of the test.
    row("Closed")->setExpanded(false);
    tree.clearSelection();
    const int rowHeight = tree.visualItemRect(row("Box")).height();
    // Seven and a half rows: the last visible one is cut by the edge.
    tree.setFixedHeight(2 * tree.frameWidth() + tree.header()->height() + rowHeight * 15 / 2);
    QTest::qWait(50);
    const QRect port = tree.viewport()->rect();
    ASSERT_GT(tree.verticalScrollBar()->maximum(), 0);
    const QRect last = tree.visualItemRect(tree.itemAt(port.left() + 20, port.bottom()));
    ASSERT_GT(last.bottom(), port.bottom()) << "the last visible row is cut";

    // The middle of the part that can be seen, not of the whole row. In the example the last row
    // begins at 140 and the view ends at 149, so the pointer rests at 144.
    const QPoint point(40, (last.top() + port.bottom()) / 2);
    LumSceneTreeWidgetItem* aimed = tree.sceneItemAt(point);
    ASSERT_TRUE(aimed && aimed->node);
    LumNode* target = aimed->node;
    // The parts of Box begin with the same material, and that very material is dragged. It comes
    // as a library material, so the part that takes it gets a copy with a new identifier, which
    // shows where the drop went.
    const int grey = target->materialId;
    const int scrolled = tree.verticalScrollBar()->value();
    EXPECT_TRUE(holdDrag(tree, point, *dragged("lumetra/material-data", grey), 1000));
    // Resting near the edge is what normally makes a view scroll during a drag. If it scrolled
    // here, another row would be under the pointer when the material is dropped.
    EXPECT_EQ(tree.verticalScrollBar()->value(), scrolled) << "the tree scrolled under the pointer";
    EXPECT_NE(target->materialId, grey) << target->name.toStdString() << " did not take the material";
    for (const auto& other : node("Box")->children) {
        if (other.get() != target) {
            EXPECT_EQ(other->materialId, grey) << other->name.toStdString() << " took the material aimed elsewhere";
        }
    }

    // A closed group that the pointer rests on opens; an open one stays open.
    tree.scrollToTop();
    holdDrag(tree, tree.visualItemRect(row("Closed")).center(), *dragged("lumetra/material-data", grey), 600, false);
    EXPECT_TRUE(row("Closed")->isExpanded());
    holdDrag(tree, tree.visualItemRect(row("Box")).center(), *dragged("lumetra/material-data", grey), 600, false);
    EXPECT_TRUE(row("Box")->isExpanded()) << "resting on an open group closed it";
}

TEST_F(ScenePage, LayersFollowTheChoiceAndTheEmptiedOneGoes)
{
    open(assembly);
    LumSceneModel& model = *app->sceneModel;
    // The layers are numbered in the order in which they are added, so removing one changes the
    // numbers of those behind it.
    const int red = model.addRenderLayer("red");
    const int blue = model.addRenderLayer("blue");
    node("Cover")->setRenderLayer(red);
    node("Lid")->setRenderLayer(blue);
    LumObjectProperties& panel = *page.propertiesTab()->objectPanel();
    tree.clearSelection();
    row("Cover")->setSelected(true);
    row("Lid")->setSelected(true);
    QComboBox& layers = *panel.renderLayerList();
    // Parts in different layers have no common entry, and the list shows "-" for them.
    EXPECT_EQ(layers.currentText(), "-");

    const int blueEntry = layers.findText("blue");
    layers.setCurrentIndex(blueEntry);
    // Setting the index from code does not send the signal that a choice by the user sends, so the
    // handler is called directly.
    panel.layerActivated(blueEntry);
    EXPECT_EQ(model.renderLayers(), QStringList({"blue"}));
    // Red lost its one part and was removed, so blue moves up to number 0. The number that
    // addRenderLayer() returned for it no longer fits, which is why 0 is compared and not `blue`.
    EXPECT_EQ(node("Cover")->renderLayer(), 0);
    EXPECT_EQ(layers.currentText(), "blue");

    // One undo brings back the deleted layer's name with the parts' layers.
    app->undo->undo();
    EXPECT_EQ(model.renderLayers(), QStringList({"red", "blue"}));
    EXPECT_EQ(node("Cover")->renderLayer(), red);
    EXPECT_EQ(node("Lid")->renderLayer(), blue);

    // Model sets, on the top-level model.
    tree.clearSelection();
    // The model sets are offered for the model at the top of the scene, which is the first child
    // of the root.
    tree.itemOf(model.root()->children.front().get())->setSelected(true);
    EXPECT_FALSE(panel.modelSetBox()->isHidden());
    app.shell.onNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Model Set");
        EXPECT_TRUE(wideEnoughForItsTitle(dialog));
        // Blanks are cleaned in the name of a set as they are in the names of parts.
        dynamic_cast<QInputDialog&>(dialog).setTextValue("  Variant   A ");
        return int(QDialog::Accepted);
    });
    panel.addModelSet();
    EXPECT_EQ(model.root()->children.front()->modelSet(), "Variant A");
    EXPECT_EQ(panel.modelSetList()->currentText(), "Variant A");
}

TEST_F(ScenePage, CamerasAreRenamedOnlyToFreeNames)
{
    open(assembly);
    LumSceneModel& model = *app->sceneModel;
    LumNode* first = model.addCamera("Camera 1");
    LumNode* second = model.addCamera("Camera 2");
    ASSERT_TRUE(first && second);
    LumPropertiesTab& properties = *page.propertiesTab();
    LumCameraProperties& panel = *properties.cameraPanel();
    tree.clearSelection();
    ASSERT_TRUE(tree.itemOf(second));
    tree.itemOf(second)->setSelected(true);
    EXPECT_THAT(tabTexts(*properties.tabs()), ElementsAre("Camera"));

    // Refused are the name of another camera and two fixed words. Each refusal shows a box, closed
    // with OK, and the field returns to the name the camera has.
    for (const char* taken : {"Camera 1", "active", "last_active"}) {
        app.shell.pressNext("OK");
        panel.nameEdit()->setText(taken);
        panel.nameEditingFinished();
        EXPECT_EQ(second->name, "Camera 2") << taken;
        EXPECT_EQ(panel.nameEdit()->text(), "Camera 2");
    }
    panel.nameEdit()->setText("  Side   view ");
    panel.nameEditingFinished();
    EXPECT_EQ(second->name, "Side view");
    EXPECT_EQ(tree.itemOf(second)->text(0), "Side view");

    panel.makeActive();
    EXPECT_EQ(model.activeCamera(), second);
    // The camera is now the active one, so the button that would make it active is hidden.
    EXPECT_TRUE(panel.makeActiveButton()->isHidden());
    panel.deleteCamera();
    // A deleted camera is marked and not destroyed, so the pointer stays valid through the delete
    // and the undo that removes the mark.
    EXPECT_TRUE(second->deleted);
    EXPECT_THAT(tabTexts(*properties.tabs()), ElementsAre("Scene"));
    app->undo->undo();
    EXPECT_FALSE(second->deleted);
}

TEST_F(ScenePage, SceneInformationRenamesTheFileInItsFolder)
{
    open(assembly);
    LumModelProperties& panel = *page.propertiesTab()->modelPanel();
    const QString folder = scenesFolderHolding({"a.zsn", "taken.zsn"});
    // The file exists on disk before its name is set, since renaming works on the real file and
    // not just on the name that the application keeps.
    app->setFilename(folder + "/a.zsn");
    panel.refresh();
    EXPECT_EQ(panel.nameEdit()->text(), "a.zsn");

    panel.nameEdit()->setText("b");
    panel.nameEditingFinished();
    // A name without an extension gets ".zsn". The file moves along with it: the new one exists
    // and the old one does not.
    EXPECT_EQ(app->fileName, folder + "/b.zsn");
    EXPECT_TRUE(QFile::exists(folder + "/b.zsn"));
    EXPECT_FALSE(QFile::exists(folder + "/a.zsn"));

    // The three reasons for a refusal: a file of that name exists, the name leads out of the
    // folder, and the name is blank. The file name and the field must both stay as they were.
    for (const char* refused : {"taken.zsn", "../elsewhere", "   "}) {
        app.shell.pressNext("OK");
        panel.nameEdit()->setText(refused);
        panel.nameEditingFinished();
        EXPECT_EQ(app->fileName, folder + "/b.zsn") << refused;
        EXPECT_EQ(panel.nameEdit()->text(), "b.zsn");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(app.folder / "elsewhere.zsn")));
}

TEST_F(ScenePage, SceneInformationShowsTheNameOfASaveAtOnceAndReturnThereRenamesNothing)
{
    open(assembly);
    LumModelProperties& panel = *page.propertiesTab()->modelPanel();
    const QString folder = scenesFolderHolding({"untitled.zsn"});
    app->setFilename(folder + "/untitled.zsn");
    panel.refresh();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Saving under another name, as Save does, while the page stays open.
    QFile(folder + "/kettle.zsn").open(QIODevice::WriteOnly);
    // refresh() is not called after this, so the panel has to notice the new file name by itself.
    app->setFilename(folder + "/kettle.zsn");
    EXPECT_EQ(panel.nameEdit()->text(), "kettle.zsn");
    EXPECT_EQ(panel.nameEdit()->toolTip(), folder + "/kettle.zsn");

    panel.nameEdit()->setFocus();
    // Return finishes an edit in which nothing was changed. If the field still held
    // "untitled.zsn", this would rename the scene that was just saved.
    QTest::keyClick(panel.nameEdit(), Qt::Key_Return);
    EXPECT_EQ(app->fileName, folder + "/kettle.zsn");
    EXPECT_TRUE(QFile::exists(folder + "/kettle.zsn")) << "the saved scene was renamed";
}

TEST_F(ScenePage, ModelsNamedByLongPathsCanBeToldApartInTheTreesOfTheScene)
{
    // Models imported from one folder are named by their files' paths, which differ only at their ends.
    const QString folder = "/home/someone/projects/office supplies/desk set/catalogue 2027/models/";
    open(part("A", 11, -3) + part("B", 12, 3));
    for (const auto& [name, file] : {std::pair("A", "stapler.step"), std::pair("B", "staples.obj")}) {
        LumSceneTreeWidgetItem* shown = row(name);
        ASSERT_TRUE(shown);
        // Written straight into the node, which tells nobody, so the row is asked to read its name
        // again.
        node(name)->name = folder + file;
        shown->refresh();
    }
    // The page is made so narrow that the paths do not fit, and what the rows show of them has to
    // include the ends.
    page.resize(360, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    expectRowsToldApart(tree, folder, {"stapler.step", "staples.obj"});

    // The dialog has a tree of its own, apart from the one on the page, and the long names have to
    // be readable there too.
    LumSceneSelectionDialog chooser(nullptr);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    expectRowsToldApart(*chooser.findChild<QTreeWidget*>(), folder, {"stapler.step", "staples.obj"});
}

TEST(SettingsPage, PresetsQualityAndUndo)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    LumSettingsPage page(&app.context);
    page.show();
    page.widthEdit()->setText("1000");
    const QList<QAction*> presets = page.presetsMenu()->actions();
    EXPECT_EQ(presets.front()->text(), "800 x 600");
    EXPECT_EQ(std::ranges::count_if(presets, [](QAction* action) { return action->isSeparator(); }), 3);
    const auto sixteenByNine = std::ranges::find_if(presets, [](QAction* action) { return action->text() == "16:9"; });
    ASSERT_NE(sixteenByNine, presets.end());
    // The width of the render is set by hand and then announced, so the page takes 1000 as the
    // current width before the preset is applied.
    app.render.realtimeWidth = 1000;
    page.resolutionChanged(LumInput::ResolutionChanged);
    page.resolutionPresetAction(*sixteenByNine);
    // 1000 * 9 / 16 is 562.5, and the height becomes the whole number 562. The ratio is then taken
    // from the two whole numbers, which gives 0.562 and not 0.5625.
    EXPECT_EQ(page.heightEdit()->text(), "562");
    EXPECT_DOUBLE_EQ(app->aspectRatio, 0.562);
    EXPECT_TRUE(page.lockAspectBox()->isChecked());
    EXPECT_TRUE(app->keepAspect);

    // Performance swaps the quality settings in, and Quality brings them back.
    const int bounces = page.editRecord().ray_bounces;
    page.performanceButton()->click();
    for (QWidget* field : page.qualityFields())
        EXPECT_FALSE(field->isEnabled());
    page.qualityButton()->click();
    for (QWidget* field : page.qualityFields())
        EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(page.editRecord().ray_bounces, bounces);

    // A brightness edit is one step, which undo takes back into the field.
    const float brightness = page.editRecord().brightness;
    auto* edit = page.brightnessEdit()->findChild<LumDoubleEdit*>();
    edit->setText("2.5");
    // As in the other number fields, text set from code does not finish an edit, so the handler is
    // called.
    edit->myEditingFinished();
    EXPECT_FLOAT_EQ(page.editRecord().brightness, 2.5f);
    zevRT_settings sent;
    // Read back from the renderer with the flag for this group of settings: the page could hold
    // the new value without having sent it.
    app.api().get_settings(sent, ZEVRT_SETTINGS_IMAGE_INTENSITY);
    EXPECT_FLOAT_EQ(sent.brightness, 2.5f);
    app->undo->undo();
    EXPECT_FLOAT_EQ(page.editRecord().brightness, brightness);
    app.api().get_settings(sent, ZEVRT_SETTINGS_IMAGE_INTENSITY);
    EXPECT_FLOAT_EQ(sent.brightness, brightness);
}

TEST(ProjectWindow, FirstFloatsClearOfTheMainWindowsMenus)
{
    TestApplication app;
    // A stored geometry would be restored in place of the first position that this test is about.
    QSettings().remove("LumProjectWindow.geometry");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.height() < 750)
        GTEST_SKIP() << "The screen is lower than the window";
    QMainWindow main;
    main.menuBar()->addMenu("File");
    main.setCentralWidget(new QWidget);
    // The main window spans the width of the screen near its top, so a window that floats there
    // without care would cover the menus.
    main.setGeometry(area.left(), area.top() + 30, area.width(), 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // A window manager frames the main window a moment after it shows.
    ASSERT_TRUE(waitUntilSettled(main));
    // The dock window belongs to the main window as its parent and is deleted with it, so the
    // reference needs no owner here.
    auto& window = *new LumProjectWindow(&app.context, &main);
    window.restoreWindowGeometry();
    main.addDockWidget(Qt::RightDockWidgetArea, &window);
    window.setFloating(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitUntilSettled(window));
    // The menu bar is turned into screen coordinates, since the floating window is a window of its
    // own and shares no other system with it.
    const QRect menus(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    EXPECT_FALSE(lumFrameGeometry(window).intersects(menus));
}

TEST(ProjectWindow, OpensAPageAndShowsItself)
{
    TestApplication app;
    QMainWindow parent;
    auto& window = *new LumProjectWindow(&app.context, &parent);
    parent.addDockWidget(Qt::RightDockWidgetArea, &window);
    parent.show();
    int opened = 0;
    QObject::connect(&window, &LumProjectWindow::opened, [&opened] { ++opened; });
    QWidget* const other = window.page(LumProjectWindow::Environment);
    ASSERT_TRUE(other);
    window.hide();
    // Opening a page of a hidden window has to show the window as well as change the tab.
    window.open(LumProjectWindow::Environment);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.tabs()->currentWidget(), other);
    EXPECT_GE(opened, 1);
    // 9 stands for no page, and the current tab stays as it was.
    window.open(9);
    EXPECT_EQ(window.tabs()->currentWidget(), other);
    window.open(LumProjectWindow::Scene);
    EXPECT_EQ(window.tabs()->currentWidget(), window.scenePage());

    // The view's "Show Part in Scene Tree" brings the window and the part's row back.
    ASSERT_TRUE(app.open());
    emit app->sceneUpdated();
    window.open(LumProjectWindow::Camera);
    window.hide();
    // 12 is the identifier of an object in the scene. The window is hidden and on another tab at
    // this moment, so the request has to bring back the window, the tab and the row.
    app->inputContext->dispatch(LumInput::SelectObjectInTree, 12);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.tabs()->currentWidget(), window.scenePage());
    LumSceneTreeWidgetItem* right = window.scenePage()->tree()->itemOf(app->sceneModel->nodeByObjectId(12));
    ASSERT_TRUE(right);
    EXPECT_TRUE(right->isSelected());
    EXPECT_EQ(window.tabs()->tabText(1), "Material");
    EXPECT_EQ(window.tabs()->tabText(2), "Environment");
    EXPECT_EQ(window.tabs()->tabText(3), "Camera");
    EXPECT_EQ(window.tabs()->tabText(4), "Settings");

    // The camera panel's "Settings" opens the camera page on that camera.
    LumNode* free = app->sceneModel->freeCameraNode();
    // The signal leads to the camera page and makes the camera the active one, but the scene page
    // keeps its choice: its properties still have the three tabs of a chosen part.
    emit app->cameraContext->editCamera(free);
    EXPECT_EQ(window.tabs()->currentWidget(), window.page(LumProjectWindow::Camera));
    EXPECT_EQ(app->sceneModel->activeCamera(), free);
    EXPECT_THAT(tabTexts(*window.scenePage()->propertiesTab()->tabs()),
                ElementsAre("Properties", "Position", "Materials"));
}

TEST(ProjectWindow, SelectPartsWithMaterialShowsTheirRowsSelectedInTheSceneTree)
{
    TestApplication app;
    std::string many;
    // Forty parts stand in front of Shaft, so its row lies far below the visible ones and has to
    // be scrolled to.
    for (int i = 0; i < 40; ++i)
        many += part(zev_format("p%02d", i), 100 + i, i);
    ASSERT_TRUE(app.open(SceneText{.contents = group("Box", many + part("Shaft", 200, 0, "chrome"))}));
    QMainWindow parent;
    auto& window = *new LumProjectWindow(&app.context, &parent);
    parent.addDockWidget(Qt::RightDockWidgetArea, &window);
    parent.resize(500, 600);
    parent.show();
    emit app->sceneUpdated();
    window.open(LumProjectWindow::Material);
    auto* view = window.findChild<LumProjectMaterialView*>();
    ASSERT_TRUE(view);
    const int chrome = zev_material_find(*app.api().scene(), "chrome", zevMaterial::InProject)->id;
    // The list of the materials is filled some time after the scene is opened, so the test waits
    // for the entry it needs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->itemOf(chrome) != nullptr; }, 10'000));
    view->list()->clearSelection();
    view->itemOf(chrome)->setSelected(true);

    // Queued before the menu opens, because the menu keeps sendEvent() below from returning until
    // it is closed. The timer fires while the menu handles its events and finds it as the active
    // popup.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QList<QAction*> actions = menu->actions();
        const auto entry = std::ranges::find(actions, QString("Select Parts with Material"), &QAction::text);
        ASSERT_NE(entry, actions.end());
        menu->setActiveAction(*entry);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = view->list()->visualItemRect(view->itemOf(chrome)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->list()->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->list()->viewport(), &event);
    QCoreApplication::processEvents();

    LumScenePage& page = *window.scenePage();
    EXPECT_EQ(window.tabs()->currentWidget(), &page);
    LumSceneTreeWidgetItem* shaft = page.tree()->itemOf(app->sceneModel->root()->findByName("Shaft"));
    ASSERT_TRUE(shaft);
    EXPECT_TRUE(shaft->isSelected());
    EXPECT_EQ(page.tree()->selectedItems().size(), 1);
    // Being selected is not enough: part of the row must lie inside the visible area.
    EXPECT_TRUE(page.tree()->viewport()->rect().intersects(page.tree()->visualItemRect(shaft)));
    ASSERT_EQ(app->selection->nodes().size(), 1u);
    EXPECT_EQ(app->selection->nodes().front()->name, "Shaft");
}

/// Everything that the tree's commands can change, as the user would see it in the tree, the view and the dialogs.
class ScenePageMenus : public ScenePage {
protected:
    /// Opens the menu of the row and chooses the entry that `path` names ("Visibility > Hide"); with no path, only
    /// lists the entries that can be chosen.
    QStringList openMenu(QTreeWidgetItem* item, const QString& path = {})
    {
        // Returns the paths of the entries that can be chosen, such as "Animation > Add Rotation".
        // The list is filled by the timer while the menu is open, so it is complete once
        // sendEvent() has returned.
        QStringList entries;
        // The function captures local variables by reference. That holds because the menu blocks
        // the event below until it closes, so the timer runs before this call ends.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu) << "no menu";
            // Follows submenus and puts their titles in front. Separators and disabled entries are
            // left out, so a test can also use the list to check that an entry is not offered.
            const std::function<void(QMenu*, const QString&)> list = [&](QMenu* at, const QString& prefix) {
                for (QAction* action : at->actions())
                    if (action->menu())
                        list(action->menu(), prefix + action->text() + " > ");
                    else if (!action->isSeparator() && action->isEnabled())
                        entries += prefix + action->text();
            };
            list(menu, {});
            if (path.isEmpty()) {
                menu->close();
                return;
            }
            const QStringList steps = path.split(" > ");
            // For "Visibility > Hide" the first step marks the submenu and opens it with the right
            // arrow, and the second marks the entry and presses Return in the submenu. The keys
            // take the way a user's choice takes.
            for (qsizetype step = 0; step < steps.size(); ++step) {
                const QList<QAction*> actions = menu->actions();
                const auto found = std::ranges::find(actions, steps[step], &QAction::text);
                if (found == actions.end()) {
                    ADD_FAILURE() << "no entry " << path.toStdString() << " in " << entries.join(", ").toStdString();
                    // A menu left open would keep sendEvent() from returning, so the open popups
                    // are closed from the innermost outwards before giving up.
                    while (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                    return;
                }
                menu->setActiveAction(*found);
                if (step + 1 < steps.size()) {
                    QTest::keyClick(menu, Qt::Key_Right);
                    menu = (*found)->menu();
                } else {
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            }
        });
        // The row may lie outside the visible area, where its rectangle would not be a place to
        // click on.
        tree.scrollToItem(item);
        const QPoint at = tree.visualItemRect(item).center();
        // The press makes the row the current one, as a user's right click does.
        QTest::mousePress(tree.viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(tree.viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree.viewport(), &event);
        return entries;
    }

    QStringList observable()
    {
        // Collects a long list of texts that is compared as a whole before and after an entry is
        // chosen. An entry whose effect is not covered here would be reported as doing nothing, so
        // a new kind of effect needs a line in this method.
        QStringList seen{QString::fromStdString(rows(page.modelsItem()) + "|" + rows(page.camerasItem()))};
        app->sceneModel->root()->visit([&](LumNode& node) {
            seen += QString("%1 material %2 hidden %3 deleted %4 expanded %5")
                        .arg(node.name)
                        .arg(node.materialId)
                        .arg(node.hidden)
                        .arg(node.deleted)
                        .arg(node.expanded);
        });
        // Goes over the rows as well as the nodes, because being selected is a state of the row,
        // and an open row is noted separately from its node.
        for (QTreeWidgetItemIterator row(&tree); *row; ++row)
            seen += QString("%1 %2 %3").arg((*row)->text(0)).arg((*row)->isExpanded()).arg((*row)->isSelected());
        LumSceneModel& model = *app->sceneModel;
        seen += QString("undo %1 copied %2 %3 camera %4 editing %5 moving %6 edited %7")
                    .arg(app->undo->size())
                    .arg(app->copiedMaterialId)
                    .arg(model.copiedAnimation() ? model.copiedAnimation()->name : "-")
                    .arg(model.activeCamera() ? model.activeCamera()->name : "-")
                    .arg(model.cameraEditing())
                    .arg(app->moveTool->isActive())
                    .arg(edited.size());
        // Cleared first, so that bytes which get_camera() might leave alone are equal in two
        // calls. The camera is compared byte by byte, and a small movement counts as a change too.
        LumCameraRecord camera{};
        app.api().get_camera({}, camera);
        seen += QByteArray(reinterpret_cast<const char*>(&camera), sizeof camera).toHex();
        seen += app.shell.shown;
        return seen;
    }

    // Declared in the derived class, so it is made after the application it listens to and
    // destroyed before it.
    QSignalSpy edited{app->realtimeContext, &LumRealtimeContext::editMaterial};
};

TEST_F(ScenePageMenus, EveryEntryOfEveryKindOfRowDoesSomethingThatCanBeSeen)
{
    // Each preparation opens the scene again and sets this to its new camera. The table below
    // therefore holds functions that look a row up when called, not rows.
    LumNode* secondCamera = nullptr;
    const auto cover = [this] { return row("Cover"); };
    const auto firstAnimation = [this]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator row(&tree); *row; ++row)
            if (auto* item = static_cast<LumSceneTreeWidgetItem*>(*row);
                item->node && item->node->kind == LumNode::Animation)
                return item;
        return nullptr;
    };
    const struct {
        const char* row;
        std::function<QTreeWidgetItem*()> item;
        // Guards against a menu that comes up nearly empty: the loop over its entries would then
        // have little to check and pass.
        int least; ///< entries that the menu offers at least
    } menus[] = {
        {"part", cover, 15},
        {"group", [this] { return row("Engine"); }, 15},
        {"models", [this] { return page.modelsItem(); }, 6},
        {"cameras", [this] { return page.camerasItem(); }, 4},
        {"camera", [&] { return tree.itemOf(secondCamera); }, 5},
        {"animation", firstAnimation, 4},
    };
    for (const auto& [kind, item, least] : menus) {
        const auto prepare = [&, item = item] {
            // The scene is opened again for each single entry, so what one entry changed or
            // deleted does not affect the next.
            open(assembly);
            secondCamera = app->sceneModel->addCamera("Camera 1");
            EXPECT_TRUE(secondCamera);
            // The dialogs shown so far are part of what is compared, so those of earlier entries
            // are forgotten here.
            app.shell.shown.clear();
            tree.expandAll();
            tree.clearSelection();
            // An animation, something to paste, and a camera that is not the active one.
            openMenu(cover(), "Animation > Add Rotation");
            tree.expandAll();
            openMenu(cover(), "Material > Copy material");
            tree.clearSelection();
            QTreeWidgetItem* target = item();
            EXPECT_TRUE(target) << kind;
            // Opening the menu selects the row; only what the entry itself does counts.
            if (target)
                openMenu(target);
            return target;
        };
        QTreeWidgetItem* target = prepare();
        ASSERT_TRUE(target) << kind;
        const QStringList entries = openMenu(target);
        EXPECT_GE(entries.size(), least) << kind << ": " << entries.join(", ").toStdString();
        for (const QString& entry : entries) {
            target = prepare();
            // Noted after the preparation and directly before the choice, so the difference is the
            // work of the entry alone.
            const QStringList before = observable();
            openMenu(target, entry);
            EXPECT_TRUE(observable() != before)
                << kind << ": " << entry.toStdString() << " did nothing that can be seen";
        }
    }
}

TEST_F(ScenePageMenus, LinkedAnimationsShareOneBarUntilUnlinkedAndTheirCheckBoxesReachIt)
{
    open(assembly);
    tree.expandAll();
    openMenu(row("Cover"), "Animation > Add Rotation");
    const auto animations = [this] {
        LumNodeList found;
        app->sceneModel->root()->visit([&](LumNode& node) {
            if (node.kind == LumNode::Animation && !node.deleted)
                found.push_back(&node);
        });
        return found;
    };
    ASSERT_EQ(animations().size(), 1u);
    LumNode* first = animations().front();
    openMenu(tree.itemOf(first), "Copy animation");
    tree.clearSelection();
    row("Lid")->setSelected(true);
    row("Base")->setSelected(true);
    // The copied animation goes to two parts at once, which makes three linked animations with the
    // first one.
    page.pasteLinkedAnimation();
    const LumNodeList linked = animations();
    ASSERT_EQ(linked.size(), 3u);
    LumTimelineContext& timeline = *app->timelineContext;
    // Counts different bars and not animations: three linked animations that share a bar give 1.
    // An animation without a bar adds nothing.
    const auto bars = [&] {
        QSet<LumAnimationTimeline*> shown;
        for (LumNode* node : animations())
            if (LumAnimationTimeline* bar = timeline.timelineOf(node))
                shown.insert(bar);
        return shown.size();
    };
    ASSERT_EQ(bars(), 1u);

    // The check box of any member of the group hides the group, and its bar hears of it.
    QList<LumTimeline*> changed;
    QObject::connect(&timeline, &LumTimelineContext::timelineChanged, &page, [&](LumTimeline* bar) { changed << bar; });
    tree.expandAll();
    // The last member is used, not the first, to show that the box of a member which was not
    // copied from also reaches the whole group.
    tree.itemOf(linked.back())->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(std::ranges::all_of(linked, [](const LumNode* node) { return node->hidden; }));
    EXPECT_TRUE(changed.contains(timeline.timelineOf(first)));
    tree.itemOf(linked.back())->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(first->hidden);

    // The member that leaves keeps or gets a bar of its own, and so do those that stay together.
    openMenu(tree.itemOf(first), "Unlink animation");
    // -1 marks an animation that is linked to no other. Two bars are left now, one for this
    // animation and one shared by the remaining pair.
    EXPECT_EQ(first->animationId(), -1);
    EXPECT_EQ(bars(), 2u);
    openMenu(tree.itemOf(linked[1]), "Unlink animation");
    // Taking the second out of the pair leaves the third without a partner, so it counts as
    // unlinked too, and each of the three has its own bar.
    EXPECT_EQ(linked[2]->animationId(), -1);
    EXPECT_EQ(bars(), 3u);
}

TEST_F(ScenePageMenus, TheActiveCameraLocksAndExperimentalModeOffersTheVrAnimations)
{
    open(assembly + R"(object "Ball" { id 30 geometry "sphere" {} material "ball" { surface "zev_diffuse" {} } })");
    tree.expandAll();

    // A part without triangles of its own can still be looked at.
    ASSERT_EQ(node("Ball")->triangleCount(), 0u);
    EXPECT_TRUE(openMenu(row("Ball")).contains("Look At"));

    LumSceneModel& model = *app->sceneModel;
    LumNode* camera = model.addCamera("Camera 1");
    ASSERT_TRUE(camera);
    model.setActiveCamera(camera, true);
    tree.expandAll();
    // The camera is the active one, but the entry belongs to the experimental mode, which is still
    // off. It is chosen further down, once the mode is on.
    EXPECT_FALSE(openMenu(tree.itemOf(camera)).contains("LumetraVR Camera"));
    openMenu(tree.itemOf(camera), "Lock camera");
    // The lock is kept in the node and in the camera context, and both have to follow the menu.
    EXPECT_TRUE(camera->isCameraLocked());
    EXPECT_TRUE(app->cameraContext->isLocked());
    EXPECT_TRUE(openMenu(tree.itemOf(camera)).contains("Unlock camera"));
    // While the camera is being edited the lock cannot be removed: the entry disappears from what
    // can be chosen and returns afterwards.
    model.setCameraEditing(true, true);
    EXPECT_FALSE(openMenu(tree.itemOf(camera)).contains("Unlock camera"));
    model.setCameraEditing(false, true);
    openMenu(tree.itemOf(camera), "Unlock camera");
    EXPECT_FALSE(camera->isCameraLocked() || app->cameraContext->isLocked());

    // The VR animations take the turntables' numbers and stay off the timeline.
    app->configuration->experimental = true;
    openMenu(page.modelsItem(), "Add Turntable");
    openMenu(page.modelsItem(), "LumetraVR Object");
    openMenu(tree.itemOf(camera), "LumetraVR Camera");
    std::vector<std::string> made;
    const auto collect = [&](LumNode& node) {
        if (node.kind == LumNode::Animation)
            made.push_back((node.animationType() + ": " + node.name).toStdString());
    };
    // The root and the camera are visited separately, and the camera's animation is expected once
    // in the result, so the visit of the root does not reach it.
    model.root()->visit(collect);
    camera->visit(collect);
    EXPECT_THAT(made, testing::UnorderedElementsAre("turntable: turntable 1", "vr_object: vr_object 2",
                                                    "vr_camera: vr_camera 2"));
    // Three animations were made, but the turntable alone has a bar.
    EXPECT_EQ(app->timelineContext->animationTimelines.size(), 1);
}

} // namespace

namespace {

TEST_F(ScenePage, ReturnAfterANewGroupPutsThePartsIntoIt)
{
    open(assembly);
    tree.clearSelection();
    for (const char* name : {"Bolt", "Cover"})
        row(name)->setSelected(true);
    // As the user: a click on New Group, a name, then Return in the dialog.
    app.shell.onNextDialog([this](QDialog& dialog) {
        EXPECT_TRUE(showActive(dialog));
        app.shell.onNextDialog([](QDialog& input) {
            EXPECT_TRUE(wideEnoughForItsTitle(input));
            dynamic_cast<QInputDialog&>(input).setTextValue("Fasteners");
            return int(QDialog::Accepted);
        });
        QPushButton* newGroup = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "New Group")
                newGroup = button;
        if (!newGroup) {
            ADD_FAILURE() << "no New Group button";
            return int(QDialog::Rejected);
        }
        QTest::mouseClick(newGroup, Qt::LeftButton);
        // After the click on New Group the default button has to be OK again; if New Group kept
        // that role, Return would ask for another group. The ampersand that marks a shortcut
        // letter is removed before the texts are compared.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                EXPECT_EQ(button->text().remove('&').toStdString(), "OK") << "the button that Return presses";
            }
        }
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the widget with the focus, as it would from a keyboard, and to the
        // dialog itself if the focus lies in another window.
        QTest::keyClick(focus && focus->window() == &dialog ? focus : &dialog, Qt::Key_Return);
        // Return has already finished the dialog at this point, and its own result is passed on
        // instead of one chosen by the test.
        return dialog.result();
    });
    page.addToGroup();
    ASSERT_TRUE(node("Fasteners"));
    EXPECT_EQ(node("Bolt")->parent, node("Fasteners"));
    EXPECT_EQ(node("Cover")->parent, node("Fasteners"));
}

} // namespace

TEST_F(ScenePage, EveryEditOfTheTreeUndoneLeavesTheSceneWithNothingToSave)
{
    // Each entry makes a single edit that one undo can take back, since the loop below calls
    // undo() once. Edits that ask something queue their answer first.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"delete",
         [&] {
             tree.clearSelection();
             row("Lid")->setSelected(true);
             app.shell.pressNext("Yes");
             page.deleteAction();
         }},
        {"rename", [&] { ASSERT_TRUE(tree.renameRow(row("Cover"), "Front Cover")); }},
        {"hide", [&] { row("Screws")->setCheckState(0, Qt::Unchecked); }},
        {"move",
         [&] {
             app.shell.onNextDialog([](QDialog&) { return QDialog::Accepted; });
             tree.moveNodes({row("Bolt")}, row("Box"), nullptr);
         }},
        {"group",
         [&] {
             tree.clearSelection();
             row("Box")->setSelected(true);
             app.shell.onNextDialog([](QDialog& dialog) {
                 dynamic_cast<QInputDialog&>(dialog).setTextValue("Kept");
                 return QDialog::Accepted;
             });
             page.addNewGroup();
             ASSERT_TRUE(node("Kept"));
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        open(assembly);
        // Makes the scene as just opened the state that counts as saved. The loop opens it anew
        // each time, so one edit cannot hide what another left behind.
        app->sceneModel->markUnchanged();
        ASSERT_TRUE(app->sceneModel->isUnchanged());
        const std::string before = rows(page.modelsItem());
        edit();
        QCoreApplication::processEvents();
        // The edit has to be noticed first. Without this check a scene that reported no changes at
        // all would pass the one after the undo.
        EXPECT_FALSE(app->sceneModel->isUnchanged()) << "the edit left nothing to save";
        app->undo->undo();
        QCoreApplication::processEvents();
        // The rows are compared as well as the mark, so an undo that clears the mark without
        // restoring the tree is found.
        EXPECT_EQ(rows(page.modelsItem()), before);
        EXPECT_TRUE(app->sceneModel->isUnchanged()) << "the edit undone, the scene is not as opened";
    }

    // What was hidden when the scene was saved, shown and hidden again by an undo, is as saved too.
    row("Lid")->setCheckState(0, Qt::Unchecked);
    app->sceneModel->markUnchanged();
    // Here the saved state contains a hidden part. Showing it is a change, and the undo hides it
    // again, so the comparison must be with the saved state and not with everything shown.
    row("Lid")->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(app->sceneModel->isUnchanged());
    app->undo->undo();
    EXPECT_TRUE(node("Lid")->hidden);
    EXPECT_TRUE(app->sceneModel->isUnchanged()) << "a show undone";
}
