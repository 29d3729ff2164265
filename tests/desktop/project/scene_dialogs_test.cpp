// The dialogs that list the scene's groups and parts, on groups nested by the window's own edits.

#include "core/scene/shading/material.h"
#include "desktop/animation/animation_wizard.h"
#include "desktop/animation/wizard_pages.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/materialtemplates/template_widgets.h"
#include "desktop/project/add_to_group_dialog.h"
#include "desktop/project/animation_properties.h"
#include "desktop/project/element_selection_dialog.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/vr/rotation_center_widget.h"
#include "engine_api/api.h"
#include "support/scene_parts.h"
#include "support/test_application.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

/// The first row of that name, found as a click would find it, at any depth.
QTreeWidgetItem* rowOf(QTreeWidget& tree, const QString& name)
{
    QTreeWidgetItem* found = nullptr;
    LumDeepTreeWidget::visitSubtree(tree.invisibleRootItem(), [&](QTreeWidgetItem* row) {
        if (!found && row->text(0) == name)
            found = row;
        return !found;
    });
    return found;
}

/// Levels of groups made one an edit, far more than a file may bring, with the part "Deepest" at the bottom.
class SceneDialogs : public testing::Test {
protected:
    static constexpr int levels = 100000;

    SceneDialogs()
    {
        EXPECT_TRUE(app.open(SceneText{.contents = part("Deepest", 11, 0, "Gray") + part("Other", 12, 3, "Red")}));
        LumNode* bottom = node("model");
        for (int level = 0; level < levels; ++level)
            bottom = bottom->addGroup("level");
        node("Deepest")->moveTo(bottom, nullptr);
        emit app->sceneUpdated();
    }

    ~SceneDialogs() override { app->scenePageShown = false; }

    LumNode* node(const char* name) const { return app->sceneModel->root()->findByName(name); }

    std::string materialOf(const char* name) const
    {
        const zevMaterial* material = zev_material_get(*app->renderContext->api->scene(), node(name)->materialId);
        return material && material->name ? material->name : "";
    }

    TestApplication app;
};

TEST_F(SceneDialogs, ListAndChooseAmongGroupsNestedFarDeeperThanAFileMayBe)
{
    LumNode* deepest = node("Deepest");
    ASSERT_TRUE(deepest);

    // Add to Group, from the scene page: the deepest part goes up into the model.
    {
        LumScenePage page;
        page.show();
        LumSceneTreeWidgetItem* row = page.tree()->itemOf(deepest);
        ASSERT_TRUE(row);
        page.tree()->clearSelection();
        row->setSelected(true);
        int listed = 0;
        app.shell.onNextDialog([&](QDialog& dialog) {
            QTreeWidget& groups = *dynamic_cast<LumAddToGroupDialog&>(dialog).tree();
            LumDeepTreeWidget::visitSubtree(groups.invisibleRootItem(), [&](QTreeWidgetItem*) { return ++listed; });
            groups.clearSelection();
            rowOf(groups, "model")->setSelected(true);
            return int(QDialog::Accepted);
        });
        page.addToGroup();
        EXPECT_EQ(listed, 1 + 1 + 1 + levels) << "the tree's root, Models, the model and every level";
        EXPECT_EQ(deepest->parent, node("model"));
        app->undo->undo();
        EXPECT_NE(deepest->parent, node("model"));
        app->selection->clear(false);
    }

    // The pivot of an animation, chosen by a click in the view and shown again when the dialog opens anew.
    {
        LumNode* turn = deepest->addAnimation("rotation", "turn", false);
        ASSERT_TRUE(turn);
        LumAnimationProperties panel(&app.context);
        panel.show();
        panel.showAnimation(turn);
        panel.pickButton()->click();
        ASSERT_TRUE(panel.pivotDialog());
        panel.pivotDialog()->pickPivot(deepest);
        ASSERT_EQ(panel.pivotDialog()->tree()->selectedItems().size(), 1);
        panel.pivotDialog()->buttons()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(panel.helperEdit()->text(), "Deepest");
        panel.pickButton()->click();
        ASSERT_TRUE(panel.pivotDialog());
        const QList<QTreeWidgetItem*> chosen = panel.pivotDialog()->tree()->selectedItems();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.front()->text(0), "Deepest");
        panel.pivotDialog()->buttons()->button(QDialogButtonBox::Cancel)->click();
        panel.hide();
    }

    // The part about which a VR set turns, and the whole scene.
    {
        LumVRRotationCenterWidget chooser;
        chooser.show();
        chooser.choices()->button(LumVRRotationCenterWidget::Custom)->click();
        QTreeWidgetItem* row = rowOf(*chooser.tree(), "Deepest");
        ASSERT_TRUE(row);
        chooser.tree()->setCurrentItem(row);
        zevBox box;
        ASSERT_TRUE(deepest->boundingBox(box));
        EXPECT_NEAR(app->cameraContext->lookAt().x, box.center().x, 1e-3);
        chooser.rebuildTree(LumVRRotationCenterWidget::nodeId(*deepest));
        ASSERT_TRUE(chooser.tree()->currentItem());
        EXPECT_EQ(chooser.tree()->currentItem()->text(0), "Deepest");
        chooser.choices()->button(LumVRRotationCenterWidget::Object)->click();
        EXPECT_NEAR(app->cameraContext->lookAt().x, 1.5, 1e-3) << "between the two parts";
    }

    // The part that a new animation moves.
    {
        LumAnimationWizard wizard(&app.context, nullptr);
        wizard.show();
        auto& kinds = *static_cast<LumAnimationTypeWidget*>(wizard.pages->widget(LumAnimationWizard::TypePage));
        kinds.buttons->button(1)->click(); // a translation
        wizard.next();
        ASSERT_EQ(wizard.currentPage(), LumAnimationWizard::ModelPage);
        auto& models = *static_cast<LumAnimationModelWidget*>(wizard.pages->widget(LumAnimationWizard::ModelPage));
        QTreeWidgetItem* row = rowOf(*models.tree, "Deepest");
        ASSERT_TRUE(row);
        models.tree->setCurrentItem(row);
        wizard.next();
        ASSERT_TRUE(wizard.state.createdAnimation);
        EXPECT_EQ(wizard.state.createdAnimation->parent, deepest);
        wizard.cancel();
    }

    // A material template, applied to the part chosen in its dialog, and to the whole scene.
    {
        const QString folder = QString::fromStdString(app.folder / "templates");
        std::unique_ptr<LumMaterialTemplate> dress(LumMaterialTemplate::createInFolder(folder, "Dress"));
        ASSERT_TRUE(dress);
        dress->defaultMapping = LumMaterialTemplateMapping::Part;
        dress->mappings = {{"Deepest", "Red", LumMaterialTemplateMapping::Part}};
        LumNode* chosen = nullptr;
        {
            LumSceneSelectionDialog chooser(nullptr);
            chooser.show();
            QTreeWidgetItem* row = rowOf(*chooser.findChild<QTreeWidget*>(), "Deepest");
            ASSERT_TRUE(row);
            row->setSelected(true);
            chosen = chooser.selectedNode();
        }
        ASSERT_EQ(chosen, deepest);
        app->sceneModel->applyMaterialTemplate(chosen, dress.get(), true);
        EXPECT_THAT(materialOf("Deepest"), testing::StartsWith("Red #"));
        app->undo->undo();
        EXPECT_EQ(materialOf("Deepest"), "Gray");
        app->sceneModel->applyMaterialTemplate(nullptr, dress.get(), true);
        EXPECT_THAT(materialOf("Deepest"), testing::StartsWith("Red #"));
        EXPECT_EQ(materialOf("Other"), "Red");
    }

    // A box drawn over the whole view with Shift held takes both parts, but no group: the part's animation is no
    // part of the picture, so no group lies in the box whole.
    {
        app->scenePageShown = true;
        LumCentralWidget widget(&app.context);
        auto* view = widget.findChild<QGraphicsView*>();
        widget.resize(200, 150);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        app.api();
        const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons held) {
            QMouseEvent event(type, point, view->mapToGlobal(point), Qt::LeftButton, held, Qt::ShiftModifier);
            QApplication::sendEvent(view->viewport(), &event);
        };
        send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
        send(QEvent::MouseMove, {100, 75}, Qt::LeftButton);
        send(QEvent::MouseMove, {198, 148}, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {198, 148}, {});
        EXPECT_THAT(app->selection->nodes(), testing::UnorderedElementsAre(deepest, node("Other")));
        app->selection->clear(false);
    }

    // A copy of the outermost new group, with a copy of each material, from the scene page.
    {
        app->configuration->linkDuplicateMaterials = false;
        LumScenePage page;
        page.show();
        LumNode* outermost = deepest;
        while (outermost->parent != node("model"))
            outermost = outermost->parent;
        page.tree()->clearSelection();
        page.tree()->itemOf(outermost)->setSelected(true);
        page.clone_object_action();
        std::vector<int> materials;
        app->sceneModel->root()->visit([&](const LumNode& each) {
            if (each.isPart() && each.name == "Deepest")
                materials.push_back(each.materialId);
        });
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_NE(materials[0], materials[1]);
    }
}

} // namespace
