/*
 * Drives the template dialog, its rule tree and the import dialog without a user, and checks what
 * they show, what the current template holds and what reaches the disk. The tests write rule files
 * into a temporary root and then call start(), which builds a manager over that root and the
 * dialog on top of it. Dialog, import dialog and tests meet in the application's
 * materialTemplateManager, so a change made through one is visible to the others. The last test
 * needs no application and checks only how typed words filter names.
 */
#include "desktop/materialtemplates/template_dialog.h"

#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_dialog.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/import_options.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/materialtemplates/template_widgets.h"
#include "engine_api/api.h"
#include "support/scene_parts.h"
#include "support/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using Rule = LumMaterialTemplateMapping;
using testing::ElementsAre;

// Replaces the application's template manager for the length of a test and puts the former one
// back afterwards. Until start() has run there is no manager and no dialog, so current() and
// rows() must not be used before.
class TemplateDialog : public testing::Test {
protected:
    // The former manager can be taken over in the initialiser because app is declared, and so
    // constructed, before former_.
    TemplateDialog() : former_(std::exchange(app->materialTemplateManager, nullptr)) { QDir().mkpath(root()); }
    ~TemplateDialog() override
    {
        // The dialog goes first, while the manager it works with still exists. Only then is the
        // former manager put back and the test's own deleted; if start() never ran, that one is
        // null and deleting it does nothing.
        dialog.reset();
        delete std::exchange(app->materialTemplateManager, former_);
    }

    QString root() const { return QString::fromStdString(app.folder / "templates"); }

    // A failed ASSERT here leaves only this helper, not the test. The file is closed on return, so
    // its contents are on disk before start() reads them.
    void writeTemplate(const QString& name, const QByteArray& rules)
    {
        QDir().mkpath(root() + "/" + name);
        QFile file(root() + "/" + name + "/" + name + ".vtq");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rules);
    }

    // Call it once, after the templates have been written. The manager has to be in place before
    // the dialog, which receives none as an argument; the destructor deletes it.
    void start()
    {
        app->materialTemplateManager = new LumMaterialTemplateManager({{.path = root()}});
        dialog = std::make_unique<LumMaterialTemplateDialog>(nullptr);
    }

    // Follows the selection and expects that there is a current template, so ask again after a
    // change instead of keeping the reference.
    LumMaterialTemplate& current() { return *app->materialTemplateManager->currentTemplate; }

    // Joins the two columns of each top-level row. The rule for "*" is shown as "Default", so
    // "Default=" means a default rule without a destination.
    QStringList rows() const
    {
        QStringList texts;
        LumMaterialTemplateTreeWidget* tree = dialog->ruleTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->text(0) + "=" + tree->topLevelItem(i)->text(1));
        return texts;
    }

    TestApplication app;
    LumMaterialTemplateManager* const former_;
    std::unique_ptr<LumMaterialTemplateDialog> dialog;
};

TEST_F(TemplateDialog, SelectingATemplateGivesItItsDefaultRuleAndEditsAreSaved)
{
    ASSERT_TRUE(app.open(SceneText{.contents = part("door", 11, -2, "Red") + part("hood", 12, 2, "Gray")}));
    writeTemplate("Template 1",
                  R"(<mappings default_mapping="1"><mapping src="Body*" dst="Red" flag="1"/></mappings>)");
    writeTemplate("Template 3", R"(<mappings/>)");
    start();
    // With 1 and 3 taken the next name is number 4: it counts on from the highest and does not
    // fill the gap at 2.
    EXPECT_EQ(dialog->nextTemplateName(), "Template 4");
    EXPECT_EQ(dialog->templateList()->count(), 2);
    EXPECT_THAT(rows(), ElementsAre("Body*=Red", "Default="));
    LumMaterialTemplate reread;
    // Nothing has been edited yet, but the file already holds the default rule, so selecting the
    // template saved it. Its flag 1 comes from the template's type.
    ASSERT_TRUE(reread.load(current().path));
    EXPECT_THAT(reread.mappings, ElementsAre(Rule("Body*", "Red", 1), Rule("*", "", 1)));

    // A material dropped on the default row becomes its destination.
    LumMaterialTemplateTreeWidget* tree = dialog->ruleTree();
    const zevMaterial* gray =
        zev_material_find(*app.api().scene(), "Gray", zevMaterial::InProject | zevMaterial::InLibrary);
    ASSERT_TRUE(gray);
    EXPECT_TRUE(tree->dropMaterial(gray->id, tree->topLevelItem(1)));
    EXPECT_THAT(rows(), ElementsAre("Body*=Red", "Default=Gray"));
    // The drop saves the template at once, and with it the material the rule now names.
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(current().path).absolutePath() + "/Gray.mtl"));

    // The new row goes in front of the default rule, which has to stay last.
    dialog->addItem();
    EXPECT_THAT(rows(), ElementsAre("Body*=Red", "Part=New Material", "Default=Gray"));

    // Rows dropped onto one of themselves stay; moved in front of another they are saved in that order.
    tree->moveItems({tree->topLevelItem(1)}, 1);
    EXPECT_THAT(rows(), ElementsAre("Body*=Red", "Part=New Material", "Default=Gray"));
    // Row 1 moves in front of row 0. The item is fetched anew for each call, as an earlier move
    // may have changed which one stands there.
    tree->moveItems({tree->topLevelItem(1)}, 0);
    EXPECT_THAT(rows(), ElementsAre("Part=New Material", "Body*=Red", "Default=Gray"));
    LumMaterialTemplate moved;
    ASSERT_TRUE(moved.load(current().path));
    EXPECT_THAT(moved.mappings,
                ElementsAre(Rule("Part", "New Material", 1), Rule("Body*", "Red", 1), Rule("*", "Gray", 1)));

    // Deleting the default row only empties it.
    tree->clearSelection();
    tree->topLevelItem(0)->setSelected(true);
    tree->topLevelItem(2)->setSelected(true);
    // The answer is prepared before the call because deleteItem() asks and waits for it. Of the
    // two selected rows the first disappears, while the default rule only loses "Gray".
    app.shell.pressNext("Yes");
    dialog->deleteItem();
    EXPECT_THAT(rows(), ElementsAre("Body*=Red", "Default="));
    EXPECT_THAT(current().mappings, ElementsAre(Rule("Body*", "Red", 1), Rule("*", "", 1)));
}

TEST_F(TemplateDialog, PartsDroppedOnAMaterialTemplateGiveOneRuleForEachMaterial)
{
    ASSERT_TRUE(
        app.open(SceneText{.contents = part("a", 11, -4, "Red") + part("b", 12, 0, "Red") + part("c", 13, 4, "Gray")}));
    writeTemplate("M", R"(<mappings default_mapping="2"/>)");
    start();
    LumSceneModel& model = *app->sceneModel;
    // Three parts share two materials. The rules take the material names as sources, not the part
    // names, because the template is of type 2, and their destinations are still blank.
    dialog->ruleTree()->addRulesForParts(
        {model.nodeByObjectId(11), model.nodeByObjectId(12), model.nodeByObjectId(13)});
    EXPECT_THAT(current().mappings, testing::IsSupersetOf({Rule("Red", "", 2), Rule("Gray", "", 2)}));
    EXPECT_EQ(current().mappings.back(), Rule("*", "", 2));
}

TEST_F(TemplateDialog, NodeDragsFromElsewhereAreRefused)
{
    ASSERT_TRUE(app.open(SceneText{}));
    writeTemplate("M", R"(<mappings default_mapping="2"/>)");
    start();
    // Counted after start(), because selecting the template may already have added its default
    // rule.
    const size_t before = current().mappings.size();
    QByteArray addresses;
    QDataStream stream(&addresses, QIODevice::WriteOnly);
    // Two numbers that stand for no node of this application, sent under the format used for
    // dragged nodes. The tree has to refuse them without following them.
    stream << qint64(0x1234) << qint64(-8);
    QMimeData data;
    data.setData("DRAG_NODE_MOVE", addresses);
    LumMaterialTemplateTreeWidget* tree = dialog->ruleTree();
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport because that is the widget of an item view that receives drop events.
    QApplication::sendEvent(tree->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(current().mappings.size(), before);
}

TEST_F(TemplateDialog, TheImportDialogChoosesTheTemplateAndMarksTheImport)
{
    ASSERT_TRUE(app.open(SceneText{}));
    writeTemplate("First", R"(<mappings/>)");
    writeTemplate("Second", R"(<mappings/>)");
    start();
    LumImport_parm parm;
    parm.file = "model.obj";
    LumImportDialog importDialog(app.operator->(), &parm, true, nullptr);
    QComboBox* names = nullptr;
    // The boxes are found by what they contain, so the test does not depend on object names or on
    // the layout of the dialog.
    for (QComboBox* candidate : importDialog.findChildren<QComboBox*>())
        if (candidate->findText("Second") >= 0)
            names = candidate;
    ASSERT_TRUE(names);
    EXPECT_EQ(names->currentText(), "First");
    names->setCurrentIndex(1);
    // Setting the index from code does not send textActivated, which Qt reserves for a choice made
    // by the user, so the signal is sent by hand.
    emit names->textActivated("Second");
    EXPECT_EQ(current().name(), "Second");
    QCheckBox* use = nullptr;
    for (QCheckBox* candidate : importDialog.findChildren<QCheckBox*>())
        if (candidate->text() == "Use Material Template")
            use = candidate;
    ASSERT_TRUE(use);
    use->setChecked(true);
    importDialog.accept();
    EXPECT_TRUE(app->importManager->useMaterialTemplate());
    // The import manager belongs to the application and outlives the dialog, so the mark is taken
    // off again.
    app->importManager->setUseMaterialTemplate(false);
}

TEST(TemplateCompletion, KeepsNamesHoldingEveryWordTyped)
{
    const QStringList names{"Car Paint Red", "Red Plastic", "Blue Car", "carbon red"};
    // Each word may stand anywhere, in any order and case, and within a longer word: "car" is
    // found in "carbon". "Red Plastic" lacks "car" and "Blue Car" lacks "red", so both drop out.
    EXPECT_THAT(LumMaterialTemplateTreeWidgetDelegate::namesMatching(names, "red car"),
                ElementsAre("Car Paint Red", "carbon red"));
    // A lone space holds no word to look for, so the whole list comes back in its order.
    EXPECT_EQ(LumMaterialTemplateTreeWidgetDelegate::namesMatching(names, " "), names);
}

} // namespace
