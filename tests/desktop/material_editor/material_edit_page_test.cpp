#include "desktop/material_editor/material_edit_page.h"

#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace {

std::string part(const char* name, int id, double x, const char* surface)
{
    return zev_format(R"(object "%s" { id %d
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "%s" { surface %s } translate %f 0.0 0.0 }
        )",
                      name, id, name, surface, x);
}

class MaterialEditPage : public testing::Test {
protected:
    MaterialEditPage()
    {
        EXPECT_TRUE(app.open(SceneText{.contents = part("glow", 11, -2, R"("zev_emissive" { "intensity" 2.0 })") +
                                                   part("lamp", 12, 2, R"("zev_point_light" {})") +
                                                   part("paint", 13, 0, R"("zev_plastic" { "roughness" 0.1 })")}));
    }

    int idOf(const char* name) { return zev_material_find(*app.api().scene(), name, zevMaterial::InProject)->id; }

    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; page.tabs() && i < page.tabs()->count(); ++i)
            texts << page.tabs()->tabText(i);
        return texts;
    }

    TestApplication app;
    LumProjectMaterialModel model{app.operator->()};
    LumMaterialEditPage page{&model};
};

TEST_F(MaterialEditPage, ShowsTheFormOfEachTypeInTheOrderOfItsTable)
{
    EXPECT_TRUE(page.findChild<QLabel*>()->text().contains("Please select a material"));
    EXPECT_FALSE(page.tabs());

    page.editMaterial(idOf("glow"), 11);
    ASSERT_TRUE(page.tabs());
    EXPECT_EQ(tabTexts(), QStringList({"Properties", "Textures", "Labels"}));
    // "Intensity" comes before the colour, whatever the order of the shader's parameters.
    QWidget* colour = page.propertiesWidget()->colorMapInput();
    auto* intensity = page.propertiesWidget()->findChild<LumDoubleSliderEdit*>();
    ASSERT_TRUE(colour && intensity && colour->parentWidget() == intensity->parentWidget());
    QLayout* column = colour->parentWidget()->layout();
    EXPECT_LT(column->indexOf(intensity), column->indexOf(colour));
    auto* advanced = page.propertiesWidget()->findChild<LumExpandableWidget*>();
    ASSERT_TRUE(advanced);
    EXPECT_TRUE(page.propertiesWidget()->isAdvancedCollapsed());
    EXPECT_EQ(advanced->findChildren<LumCheckBox*>().size() + advanced->findChildren<LumIntegerSliderEdit*>().size(),
              6);

    // The selector shows the type, and offers every type with its sections disabled.
    EXPECT_EQ(page.typeCombo()->currentText(), "Emissive");
    EXPECT_EQ(page.typeCombo()->count(), 27);

    page.editMaterial(idOf("lamp"), 12);
    EXPECT_EQ(tabTexts(), QStringList({"Properties"}));
}

TEST_F(MaterialEditPage, RecordsOneUndoStepForARunOfEditsFromOneControl)
{
    page.editMaterial(idOf("paint"), 13);
    const size_t before = app->undo->size();
    auto* slider = page.propertiesWidget()->findChild<LumDoubleSlider*>();
    ASSERT_TRUE(slider);
    slider->setValue(slider->value() + 100);
    slider->setValue(slider->value() + 100);
    EXPECT_EQ(app->undo->size(), before + 1);

    // A plain swatch, not one of a texture map input.
    const auto plainSwatch = [&]() -> LumColorWidget* {
        for (LumColorWidget* candidate : page.propertiesWidget()->findChildren<LumColorWidget*>()) {
            if (!qobject_cast<LumTextureMapInputWidget*>(candidate->parentWidget()) &&
                !qobject_cast<LumTextureMapInputWidget*>(candidate->parentWidget()->parentWidget()))
                return candidate;
        }
        return nullptr;
    };
    LumColorWidget* swatch = plainSwatch();
    ASSERT_TRUE(swatch);
    emit swatch->colorUpdated(QColor(0, 0, 255), QString("Blue"));
    EXPECT_EQ(app->undo->size(), before + 2);
    app.api().wait_for_commands();
    zevRT_shader_params_ptr live = app.api().material_parameters(idOf("paint"));
    const zevRT_shader_params* set = live.get();
    EXPECT_EQ(*const_cast<zevRT_shader_params*>(set)->value_of<zevColor>("diffuse_transmission"), zevColor(0, 0, 1));

    // Undo rebuilds the page for the restored state, and the next edit is a step of its own.
    app->undo->undo();
    QCoreApplication::processEvents();
    app.api().wait_for_commands();
    EXPECT_EQ(*app.api().material_parameters(idOf("paint"))->value_of<zevColor>("diffuse_transmission"),
              zevColor(0, 0, 0));
    swatch = plainSwatch();
    ASSERT_TRUE(swatch);
    emit swatch->colorUpdated(QColor(0, 255, 0), QString());
    EXPECT_EQ(app->undo->size(), before + 2);
}

TEST_F(MaterialEditPage, AnUndoKeepsTheTabAndTheOpenSection)
{
    page.editMaterial(idOf("paint"), 13);
    page.propertiesWidget()->setAdvancedCollapsed(false);
    auto* slider = page.propertiesWidget()->findChild<LumDoubleSlider*>();
    slider->setValue(slider->value() + 100);
    page.tabs()->setCurrentIndex(2);
    app->undo->undo();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.tabs());
    EXPECT_EQ(page.tabs()->currentIndex(), 2);
    EXPECT_FALSE(page.propertiesWidget()->isAdvancedCollapsed());
    EXPECT_EQ(app->materialManager->materialId(), idOf("paint"));
}

TEST_F(MaterialEditPage, AddsLabelsOnTopAndLoadsTexturesInTheirProportions)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = QString::fromStdString(app.folder / "wide.png");
    ASSERT_TRUE(picture.save(file));
    page.editMaterial(idOf("paint"), 13);
    const size_t before = app->undo->size();

    // A label: first, placed on the model, not repeated, and the view waits for the click that places it.
    for (int i = 0; i < 2; ++i) {
        app.shell.chooseNext({file});
        for (QPushButton* button : page.findChildren<QPushButton*>()) {
            if (button->text() == "Add Label...") {
                button->click();
                break;
            }
        }
    }
    zevMaterial_manager& manager = *app->materialManager;
    ASSERT_EQ(manager.labels.size(), 2u);
    EXPECT_EQ(manager.labels.front().mapping, int(zevMaterial_texture::PlacedOnModel));
    EXPECT_FALSE(manager.labels.front().wrap);
    EXPECT_FLOAT_EQ(manager.labels.front().scaleV, 0.5f);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    EXPECT_EQ(app->undo->size(), before + 2);
    app->undo->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->materialManager->labels.size(), 1u);
    app->realtimeContext->clearClickMode();

    // A texture of 200 x 100 pixels is half as high as wide, and reaches the scene.
    app.shell.chooseNext({file});
    ASSERT_TRUE(page.propertiesWidget()->colorMapInput());
    emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(manager.colorLayer.scaleU, 1);
    EXPECT_FLOAT_EQ(manager.colorLayer.scaleV, 0.5f);
    app.api().wait_for_commands();
    const zevRT_shader_params_ptr root = app.api().material_parameters(idOf("paint"));
    const zevRT_shader_params_ptr plastic = root->find("shaders")->sub_sets.back();
    EXPECT_EQ(*plastic->find("diffuse")->sub_set->value_of<std::string>("texture"), file.toStdString());
}

TEST_F(MaterialEditPage, ChangesTheTypeAndRefusesANameThatIsTaken)
{
    page.editMaterial(idOf("paint"), 13);
    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Metal"));
    QCoreApplication::processEvents();
    app.api().wait_for_commands();
    EXPECT_EQ(app.api().material_parameters(idOf("paint"))->definition, "zev_metal");
    EXPECT_EQ(page.typeCombo()->currentText(), "Metal");

    page.nameEdit()->setText("glow");
    emit page.nameEdit()->editingFinished();
    ASSERT_FALSE(app.shell.shown.isEmpty());
    EXPECT_THAT(app.shell.shown.last().toStdString(), testing::HasSubstr("Could not save material name: glow"));
    EXPECT_EQ(page.nameEdit()->text(), "paint");
}

} // namespace
