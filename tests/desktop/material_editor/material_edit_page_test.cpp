#include "desktop/material_editor/material_edit_page.h"

#include "core/scene/camera.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/material_editor/material_label_page.h"
#include "desktop/material_editor/material_map_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/move_tool/texture_placement.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/combo_box.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/texture_button.h"
#include "engine_api/api.h"
#include "support/active_window.h"
#include "support/test_application.h"
#include "support/test_session.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

namespace {

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return length(zevVector(arg) - zevVector(expected)) < tolerance;
}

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

    /// The material as the renderer has it; a thumbnail in the making would hold the last edits back.
    zevRT_shader_params_ptr live(const char* name)
    {
        model.stopRendering();
        return app.api().material_parameters(idOf(name));
    }

    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; page.tabs() && i < page.tabs()->count(); ++i)
            texts << page.tabs()->tabText(i);
        return texts;
    }

    QString picture(const char* name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString file = QString::fromStdString(app.folder / name);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    /// Opens the paint of part 13 and adds a label of the picture with the page's add button, as a user does.
    void addLabelToPaint(const QString& file)
    {
        page.editMaterial(idOf("paint"), 13);
        page.show();
        app.shell.chooseNext({file});
        toolButton("Add label")->click();
    }

    /// A button of the page as it is now, by its tool tip or, with `byText`, by its text.
    QToolButton* toolButton(const QString& name, bool byText = false)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QToolButton* button : page.findChildren<QToolButton*>()) {
            if ((byText ? button->text() : button->toolTip()) == name)
                return button;
        }
        return nullptr;
    }

    static QAction* menuAction(QToolButton* button, const QString& text)
    {
        for (QAction* action : button && button->menu() ? button->menu()->actions() : QList<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        static QAction nothing;
        return &nothing;
    }

    QListWidget* labelList() { return page.findChild<QListWidget*>(); }

    /// The first text that the page shows.
    QString shownText()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QLabel* label : page.findChildren<QLabel*>())
            if (label->isVisibleTo(&page))
                return label->text();
        return QString();
    }

    /// The first pixel of the view, row by row, that shows the part.
    std::optional<QPoint> firstPixelOf(int partId) const
    {
        for (int y = 0; y < 400; y += 3)
            for (int x = 0; x < 600; x += 3)
                if (int objectId = -1, materialId = -1;
                    app->sceneModel->pickAt(x, y, objectId, materialId) && objectId == partId)
                    return QPoint(x, y);
        return std::nullopt;
    }

    /// A click into the view while it waits for the click that places a label.
    void placeLabelAt(QPoint point)
    {
        LumRealtimeImageClickData data{.position = point, .buttons = Qt::LeftButton};
        emit app->realtimeContext->imageClicked(RealtimeImageClickMode::Label, data);
    }

    QComboBox* comboWith(const QString& text)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QComboBox* combo : page.findChildren<QComboBox*>()) {
            if (combo->findText(text) >= 0)
                return combo;
        }
        return nullptr;
    }

    /// The map page of a texture layer, as the page is now.
    LumMaterialMapPage* mapPage(const zevMaterial_texture* layer)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (LumMaterialMapPage* map : page.findChildren<LumMaterialMapPage*>()) {
            if (map->layer() == layer)
                return map;
        }
        return nullptr;
    }

    QWidget* depthEditor()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == "Depth")
                return label->parentWidget();
        }
        return nullptr;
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

TEST_F(MaterialEditPage, EveryMaterialOfTheLibraryShowsItsTypeByNameAndNoNoneAboveItsSettings)
{
    // Each material of the starter library on a part of its own, opened on the page in turn.
    const std::filesystem::path folder = LUMETRA_BIN_DIR "/content/Materials";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is made by the content target";
    std::map<std::string, int> parts;
    std::string scene;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".mtl")
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string definition = text.str();
        const size_t from = definition.find("surface "), to = definition.rfind('}');
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << definition;
        const std::string name = entry.path().stem().string();
        parts[name] = 101 + int(parts.size());
        scene += part(name.c_str(), parts[name], 0, definition.substr(from + 8, to - from - 8).c_str());
    }
    ASSERT_GT(parts.size(), 50u);
    ASSERT_TRUE(app.open(SceneText{.contents = scene}));

    for (const auto& [material, object] : parts) {
        const char* name = material.c_str();
        page.editMaterial(idOf(name), object);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(page.typeCombo() && app->materialManager->shaderName()) << name;
        const QString type = app->materialManager->shaderName(), shown = page.typeCombo()->currentText();
        EXPECT_EQ(page.typeCombo()->currentData().toString(), type) << name;
        EXPECT_TRUE(shown != type && !shown.contains('_') && shown.front().isUpper())
            << name << " shows its type " << type.toStdString() << " as " << shown.toStdString();

        // "None" stands only over a form that has nothing to set outside its Advanced section.
        QStringList labels;
        for (const QLabel* label : page.propertiesWidget()->findChildren<QLabel*>()) {
            const QWidget* section = label;
            while (section && !qobject_cast<const LumExpandableWidget*>(section))
                section = section->parentWidget();
            if (!section)
                labels << label->text();
        }
        if (labels.contains("None")) {
            EXPECT_EQ(labels.join(", ").toStdString(), "None") << name;
        }
    }

    // The type that a setting leaves out stands where the setting would show it, below its section.
    page.editMaterial(idOf("Cut Away"), parts.at("Cut Away"));
    const int cutAway = page.typeCombo()->currentIndex();
    EXPECT_EQ(page.typeCombo()->itemText(cutAway - 1), "--- Special Materials ---");
    EXPECT_EQ(page.typeCombo()->itemText(cutAway + 1), "Flat");
    EXPECT_EQ(page.typeCombo()->count(), 28);
}

TEST_F(MaterialEditPage, AMaterialSelectedWithOneClickIsNotCalledUnselectedAndADoubleClickOpensIt)
{
    page.resize(400, 700);
    page.show();
    auto* list = page.findChild<LumProjectMaterialList*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() > 0 && !model.isRendering(); }, 20000));
    EXPECT_EQ(shownText(), "Please select a material to edit.");

    QListWidgetItem* item = list->item(0);
    const QPoint middle = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(item->isSelected());
    EXPECT_EQ(page.materialId(), -1) << "a single click only selects";
    EXPECT_EQ(shownText(), "Double-click a material to edit it.");

    list->clearSelection();
    EXPECT_EQ(shownText(), "Please select a material to edit.");

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(page.materialId(), item->data(Qt::UserRole).toInt());
    EXPECT_TRUE(page.nameEdit());
}

TEST_F(MaterialEditPage, APartChosenWithOneClickInTheSceneTreeIsNotCalledUnselected)
{
    LumScenePage scenes;
    scenes.show();
    emit app->sceneUpdated();
    page.resize(400, 700);
    page.show();
    LumSceneTreeWidget& tree = *scenes.tree();
    const auto click = [&](QTreeWidgetItem* row) {
        ASSERT_TRUE(row);
        tree.scrollToItem(row);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(row).center());
    };
    EXPECT_EQ(shownText(), "Please select a material to edit.");

    click(tree.itemOf(app->sceneModel->nodeByObjectId(13)));
    ASSERT_TRUE(app->selection->hasSelection());
    EXPECT_EQ(page.materialId(), -1) << "a single click only selects";
    EXPECT_EQ(shownText(), "Double-click a material to edit it.");

    // The Models row chooses no part.
    click(scenes.modelsItem());
    ASSERT_FALSE(app->selection->hasSelection());
    EXPECT_EQ(shownText(), "Please select a material to edit.");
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
    const zevRT_shader_params_ptr applied = live("paint");
    const zevRT_shader_params* set = applied.get();
    EXPECT_EQ(*const_cast<zevRT_shader_params*>(set)->value_of<zevColor>("diffuse_transmission"), zevColor(0, 0, 1));

    // Undo rebuilds the page for the restored state, and the next edit is a step of its own.
    app->undo->undo();
    QCoreApplication::processEvents();
    app.api().wait_for_commands();
    EXPECT_EQ(*live("paint")->value_of<zevColor>("diffuse_transmission"), zevColor(0, 0, 0));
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

TEST_F(MaterialEditPage, LeavesTheSharedManagerToADropUntilItIsOver)
{
    page.editMaterial(idOf("paint"), 13);
    zevMaterial_manager& manager = *app->materialManager;
    app->materialDragPreview = true;
    manager.openMaterial(idOf("glow"), -1);
    QElapsedTimer clock;
    for (clock.start(); clock.elapsed() < 300;)
        QCoreApplication::processEvents();
    EXPECT_EQ(manager.materialId(), idOf("glow"));

    app->materialDragPreview = false;
    for (clock.start(); clock.elapsed() < 2000 && manager.materialId() != idOf("paint");)
        QCoreApplication::processEvents();
    EXPECT_EQ(manager.materialId(), idOf("paint"));
}

TEST_F(MaterialEditPage, AddsDuplicatesAndOrdersLabelsAndLoadsTexturesInTheirProportions)
{
    const QString wide = picture("wide.png", 200, 100), tall = picture("tall.png", 50, 100);
    page.editMaterial(idOf("paint"), 13);
    const size_t before = app->undo->size();
    zevMaterial_manager& manager = *app->materialManager;

    // A label: first, placed on the model, not repeated, and the view waits for the click that places it. With a
    // label selected the button offers to add another or to copy the selected one.
    app.shell.chooseNext({wide});
    QToolButton* add = toolButton("Add label");
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->menu());
    add->click();
    ASSERT_TRUE(add->menu());
    app.shell.chooseNext({tall});
    menuAction(add, "Add Label")->trigger();
    ASSERT_EQ(manager.labels.size(), 2u);
    EXPECT_EQ(manager.labels[0].file, tall);
    EXPECT_EQ(manager.labels[0].mapping, int(zevMaterial_texture::PlacedOnModel));
    EXPECT_FALSE(manager.labels[0].wrap);
    // The tall one, as high as the part, comes in smaller to lie on it whole.
    EXPECT_FLOAT_EQ(manager.labels[0].scaleV / manager.labels[0].scaleU, 2);
    EXPECT_FLOAT_EQ(manager.labels[1].scaleV, 0.5f);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    EXPECT_EQ(app->undo->size(), before + 2);

    // The copy of the second lies on top with its own shader, in one undo step; moving it down puts the other on top,
    // in the render too.
    labelList()->setCurrentRow(1);
    menuAction(toolButton("Add label"), "Duplicate Label")->trigger();
    ASSERT_EQ(manager.labels.size(), 3u);
    EXPECT_EQ(manager.labels[0].file, wide);
    EXPECT_EQ(labelList()->currentRow(), 0);
    EXPECT_EQ(app->undo->size(), before + 3);
    toolButton("Move label down in hierarchy")->click();
    EXPECT_EQ(labelList()->currentRow(), 1);
    EXPECT_EQ(manager.labels[1].file, wide);
    app.api().wait_for_commands();
    const auto renderedLabel = [&](int i) {
        const zevRT_shader_params_ptr root = live("paint");
        return *root->find("shaders")->sub_sets[i]->find("diffuse")->sub_set->value_of<std::string>("texture");
    };
    EXPECT_EQ(renderedLabel(0), tall.toStdString());
    EXPECT_EQ(renderedLabel(1), wide.toStdString());
    EXPECT_NE(manager.labels[1].edit, manager.labels[2].edit);

    // A picture that cannot be read adds nothing.
    app.shell.chooseNext({QString::fromStdString(app.folder / "missing.png")});
    menuAction(toolButton("Add label"), "Add Label")->trigger();
    EXPECT_EQ(manager.labels.size(), 3u);
    EXPECT_THAT(app.shell.shown.last().toStdString(), testing::HasSubstr("Failed to load"));

    // A file dropped on the list is a label too.
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(wide)});
    auto* list = qobject_cast<LumListWidget*>(labelList());
    ASSERT_TRUE(list);
    emit list->gotDropData(&drop);
    ASSERT_EQ(manager.labels.size(), 4u);
    EXPECT_EQ(manager.labels[0].file, wide);

    // A row's tip shows the picture and its path, which stays text whatever characters it holds.
    const QString odd = picture("odd <b>name.png", 20, 10);
    drop.setUrls({QUrl::fromLocalFile(odd)});
    emit list->gotDropData(&drop);
    ASSERT_EQ(manager.labels.size(), 5u);
    const QString tip = labelList()->item(0)->toolTip();
    EXPECT_TRUE(tip.contains("LumCACHE:")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("odd &lt;b&gt;name.png")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("20 x 10")) << tip.toStdString();
    app->undo->undo();
    QCoreApplication::processEvents();

    app->undo->undo();
    app->undo->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->materialManager->labels[0].file, wide);
    app->realtimeContext->clearClickMode();

    // A texture of 200 x 100 pixels is half as high as wide, and reaches the scene.
    app.shell.chooseNext({wide});
    ASSERT_TRUE(page.propertiesWidget()->colorMapInput());
    emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(manager.colorLayer.scaleU, 1);
    EXPECT_FLOAT_EQ(manager.colorLayer.scaleV, 0.5f);
    app.api().wait_for_commands();
    const zevRT_shader_params_ptr root = live("paint");
    const zevRT_shader_params_ptr plastic = root->find("shaders")->sub_sets.back();
    EXPECT_EQ(*plastic->find("diffuse")->sub_set->value_of<std::string>("texture"), wide.toStdString());
}

TEST_F(MaterialEditPage, ALabelAsksForNoMoreHeightThanTheEmptyPage)
{
    // A tab widget asks for the height of its tallest page: the controls of a label scroll in their tab, as those of a
    // texture do, or the project window would grow past the screen.
    page.editMaterial(idOf("paint"), 13);
    page.show();
    const int empty = page.tabs()->minimumSizeHint().height();

    app.shell.chooseNext({picture("label.png", 64, 64)});
    QToolButton* add = toolButton("Add label");
    ASSERT_TRUE(add);
    add->click();
    ASSERT_EQ(app->materialManager->labels.size(), 1u);
    page.tabs()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_LE(page.tabs()->minimumSizeHint().height(), empty);
}

TEST_F(MaterialEditPage, ATexturesTabThatSaysWhereItsPatternShowsAsksForNoMoreHeightThanOneThatDoesNot)
{
    // The note above the slots, unless it scrolls with them, makes the project window taller than a material without
    // one, over the tool bar below the view.
    page.show();
    page.editMaterial(idOf("paint"), 13);
    const int plain = page.tabs()->minimumSizeHint().height();
    for (const char* type : {"Anisotropic", "Xray"}) {
        page.typeCombo()->setCurrentIndex(page.typeCombo()->findText(type));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(page.findChild<QLabel*>("colorTextureNote")) << type;
        EXPECT_LE(page.tabs()->minimumSizeHint().height(), plain) << type;
    }
}

TEST_F(MaterialEditPage, TheLightFileIsChosenInTheProgramsOwnFileDialog)
{
    ASSERT_TRUE(app.open(SceneText{.contents = part("spot", 14, 0, R"("zev_ies_light" {})")}));
    const QString file = QString::fromStdString(app.folder.write("spot.ies", "IESNA:LM-63-2002\r\nTILT=NONE\r\n"));
    page.editMaterial(idOf("spot"), 14);
    QLineEdit* field = page.propertiesWidget()->findChild<QLineEdit*>();
    QPushButton* find = nullptr;
    for (QPushButton* button : page.propertiesWidget()->findChildren<QPushButton*>()) {
        if (button->text().isEmpty() && button->isFlat())
            find = button;
    }
    ASSERT_TRUE(field && find);

    app.shell.fileDialogs.clear();
    app.shell.chooseNext({file});
    find->click();
    EXPECT_EQ(app.shell.fileDialogs, QStringList("Find File"));
    EXPECT_EQ(field->text(), file);

    // A typed file in the home is the home's, as in the dialog.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "~/spot.ies");
    QTest::keyClick(field, Qt::Key_Return);
    const std::string typed = (QDir::homePath() + "/spot.ies").toStdString();
    EXPECT_EQ(field->text().toStdString(), typed);
    EXPECT_EQ(field->toolTip().toStdString(), typed) << "the material took the whole path";
}

TEST_F(MaterialEditPage, TheFirstLabelIsChosenAmongTheLabelsOfTheTextureLibrary)
{
    LumConfigurationContext& configuration = *app->configuration;
    configuration.lastTextureFolder.clear();
    const QString textures = QString::fromStdString(app.folder / "Textures");
    configuration.setDefaultFolder(configuration.textureFolders, textures);
    const QString labels = QDir(textures).filePath("Labels");
    ASSERT_TRUE(QDir().mkpath(labels));
    page.editMaterial(idOf("paint"), 13);
    const QString chosen = picture("label.png", 64, 64);
    app.shell.chooseNext({chosen});
    QToolButton* add = toolButton("Add label");
    ASSERT_TRUE(add);
    add->click();
    ASSERT_FALSE(app.shell.fileDialogFolders.isEmpty());
    EXPECT_EQ(app.shell.fileDialogFolders.last(), labels);
    // Later ones start where the last one was found.
    EXPECT_EQ(configuration.labelStartFolder(), QFileInfo(chosen).absolutePath());

    // A label dropped from the library, on the list or on the label's picture, leaves the dialog where it was.
    QImage logo(16, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString library = QDir(labels).filePath("logo.png");
    ASSERT_TRUE(logo.save(library));
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(library)});
    auto* list = qobject_cast<LumListWidget*>(labelList());
    ASSERT_TRUE(list);
    emit list->gotDropData(&drop);
    ASSERT_EQ(app->materialManager->labels.size(), 2u);
    EXPECT_EQ(app->materialManager->labels[0].file, library);
    EXPECT_EQ(configuration.labelStartFolder().toStdString(), QFileInfo(chosen).absolutePath().toStdString());
    const auto* labelPage = page.findChild<LumMaterialLabelPage*>();
    ASSERT_TRUE(labelPage);
    const QList<LumTextureButton*> buttons = labelPage->findChildren<LumTextureButton*>();
    ASSERT_EQ(buttons.size(), 1);
    const QString other = QDir(labels).filePath("other.png");
    ASSERT_TRUE(logo.save(other));
    drop.setUrls({QUrl::fromLocalFile(other)});
    emit buttons.first()->gotDropData(&drop);
    EXPECT_EQ(app->materialManager->labels[0].file, other);
    EXPECT_EQ(configuration.labelStartFolder().toStdString(), QFileInfo(chosen).absolutePath().toStdString());
}

TEST_F(MaterialEditPage, CheckingAnEmptySlotOrLabelAsksForOnePictureAndACancelLeavesItUnchecked)
{
    const QString file = picture("checked.png", 8, 8);
    page.editMaterial(idOf("paint"), 13);
    page.show();
    const struct {
        const char* button;
        int tab;
        const char* dialog;
    } cases[] = {{"Color", 1, "Open Texture"}, {"Bump", 1, "Open Texture"}, {"Label", 2, "Load Label"}};
    for (const auto& [name, tab, dialog] : cases) {
        SCOPED_TRACE(name);
        page.tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        const auto check = [&] {
            auto* button = qobject_cast<LumTextureButton*>(toolButton(name, true));
            return button ? button->findChild<QCheckBox*>() : nullptr;
        };
        ASSERT_TRUE(check());
        ASSERT_FALSE(check()->isChecked());

        app.shell.fileDialogs.clear();
        QTest::mouseClick(check(), Qt::LeftButton);
        EXPECT_EQ(app.shell.fileDialogs.join(", "), dialog);
        EXPECT_FALSE(check()->isChecked()) << "cancelled";

        app.shell.fileDialogs.clear();
        app.shell.chooseNext({file});
        QTest::mouseClick(check(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(app.shell.fileDialogs.join(", "), dialog);
        ASSERT_TRUE(check());
        EXPECT_TRUE(check()->isChecked()) << "chosen";
    }
}

TEST_F(MaterialEditPage, AfterATextureIsChosenByTheTextureTypeTheKeysStayWithThatList)
{
    const QString file = picture("chosen.png", 8, 8);
    page.editMaterial(idOf("paint"), 13);
    ASSERT_TRUE(showActive(page));
    page.tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The colour slot's list of texture types, as the page is now.
    const auto typeList = [&] {
        LumMaterialMapPage* map = mapPage(&app->materialManager->colorLayer);
        return map ? map->findChild<QComboBox*>() : nullptr;
    };
    ASSERT_TRUE(typeList());
    typeList()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(typeList()->hasFocus());

    // The file dialog takes the keyboard while it is open, and the page's window has it back once the dialog closes.
    app.shell.chooseNext({file});
    QWidget dialog;
    ASSERT_TRUE(showActive(dialog));
    // As the list's popup does when the user picks the row.
    const int row = typeList()->findText("Texture Map");
    typeList()->setCurrentIndex(row);
    emit typeList()->activated(row);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog.hide();
    ASSERT_TRUE(showActive(page));
    ASSERT_EQ(app.shell.fileDialogs.join(", "), "Open Texture");
    ASSERT_TRUE(typeList());
    EXPECT_EQ(typeList()->currentText(), "Texture Map");
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, typeList()) << (focus ? focus->metaObject()->className() : "nothing");
}

TEST_F(MaterialEditPage, ReloadShowsTheTextureAsItIsNowOnDisk)
{
    const QString file = picture("paint.png", 8, 8);
    page.editMaterial(idOf("paint"), 13);
    app.shell.chooseNext({file});
    ASSERT_TRUE(page.propertiesWidget()->colorMapInput());
    emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
    QCoreApplication::processEvents();
    model.stopRendering();
    const zevColor cyan = colour_at(app.view(), 32, 24);
    EXPECT_GT(cyan.g, 2 * cyan.r);

    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));
    emit page.propertiesWidget()->colorMapInput()->refreshTextureMap();
    QCoreApplication::processEvents();
    model.stopRendering();
    const zevColor reloaded = colour_at(app.view(), 32, 24);
    EXPECT_GT(reloaded.r, 2 * reloaded.g);

    // The Textures tab's reload button brings the new picture to the view and to the Color slot's thumbnail alike.
    page.show();
    page.tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* color = qobject_cast<LumTextureButton*>(toolButton("Color", true));
    ASSERT_TRUE(color);
    const auto slotCentre = [&] {
        const QImage thumbnail = color->icon().pixmap(60, 64).toImage();
        return thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    };
    EXPECT_GT(slotCentre().red(), 2 * slotCentre().green());

    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(file));
    LumMaterialMapPage* map = mapPage(&app->materialManager->colorLayer);
    ASSERT_TRUE(map);
    QToolButton* reload = nullptr;
    for (QToolButton* button : map->findChildren<QToolButton*>())
        if (button->toolTip() == "Reload texture")
            reload = button;
    ASSERT_TRUE(reload && reload->isVisible());
    reload->click();
    QCoreApplication::processEvents();
    model.stopRendering();
    const zevColor again = colour_at(app.view(), 32, 24);
    EXPECT_GT(again.b, 2 * again.r);
    EXPECT_GT(slotCentre().blue(), 2 * slotCentre().red());
}

TEST_F(MaterialEditPage, TheTexturesTabOpensOnASlotInUseAndADroppedNameIsLookedForOnTheSearchPath)
{
    const auto shownSlot = [this]() -> const zevMaterial_texture* {
        page.tabs()->setCurrentIndex(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (LumMaterialMapPage* map : page.findChildren<LumMaterialMapPage*>())
            if (map->isVisibleTo(&page))
                return map->layer();
        return nullptr;
    };
    const auto drop = [this](const char* slot, const QString& path) {
        QMimeData data;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << path;
        data.setData(LumTextureButton::textureMimeType, bytes);
        auto* button = qobject_cast<LumTextureButton*>(toolButton(slot, true));
        ASSERT_TRUE(button) << slot;
        emit button->gotDropData(&data);
        QCoreApplication::processEvents();
    };
    page.show();
    page.editMaterial(idOf("paint"), 13);
    zevMaterial_manager& manager = *app->materialManager;
    EXPECT_EQ(shownSlot(), &manager.colorLayer);

    // A bare name is found where the renderer finds pictures; one found nowhere changes nothing and says so.
    QDir().mkpath(QString::fromStdString(app.folder / "search"));
    const QString bumps = picture("search/bumps.png", 16, 16);
    ASSERT_FALSE(QFileInfo::exists("bumps.png"));
    zev_add_path(qUtf8Printable(QFileInfo(bumps).absolutePath()));
    drop("Bump", "bumps.png");
    EXPECT_EQ(QFileInfo(manager.bumpLayer.file).canonicalFilePath(), QFileInfo(bumps).canonicalFilePath());
    EXPECT_TRUE(manager.bumpLayer.enabled);
    const size_t steps = app->undo->size();
    drop("Color", QString::fromStdString(app.folder / "nowhere.png"));
    EXPECT_TRUE(manager.colorLayer.file.isEmpty());
    EXPECT_FALSE(manager.colorLayer.enabled);
    EXPECT_EQ(app->undo->size(), steps);
    ASSERT_FALSE(app.shell.shown.isEmpty());
    EXPECT_THAT(app.shell.shown.last().toStdString(), testing::HasSubstr("nowhere.png"));

    // Opened again, the material shows the first slot in use, not the one that was last looked at.
    toolButton("Opacity", true)->click();
    EXPECT_EQ(shownSlot(), &manager.opacityLayer);
    page.editMaterial(idOf("glow"), 11);
    page.editMaterial(idOf("paint"), 13);
    EXPECT_EQ(shownSlot(), &app->materialManager->bumpLayer);
}

TEST_F(MaterialEditPage, TheAnisotropicTexturesTabSaysWhereItsPatternShowsAndItsScaleSliderWhatItSpans)
{
    const auto note = [this]() -> QLabel* {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page.tabs()->setCurrentIndex(1);
        auto* label = page.findChild<QLabel*>("colorTextureNote");
        return label && label->isVisibleTo(&page) ? label : nullptr;
    };
    page.show();
    page.editMaterial(idOf("paint"), 13);
    EXPECT_FALSE(note());

    // Typed the way a user changes the type, and the texture dropped on the Color slot.
    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Anisotropic"));
    ASSERT_STREQ(app->materialManager->shaderName(), "zev_anisotropic");
    ASSERT_TRUE(note());
    EXPECT_THAT(note()->text().toStdString(), testing::HasSubstr("Specular slot"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture("hexagons.png", 32, 32))});
    auto* colour = qobject_cast<LumTextureButton*>(toolButton("Color", true));
    ASSERT_TRUE(colour);
    emit colour->gotDropData(&data);
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->materialManager->colorLayer.enabled);

    // Whatever scale is typed, the slider sits in its middle.
    LumMaterialMapPage* map = mapPage(&app->materialManager->colorLayer);
    ASSERT_TRUE(map);
    LumDoubleSliderEdit* scale = nullptr;
    for (auto* row : map->findChildren<LumDoubleSliderEdit*>())
        if (row->isVisibleTo(map) && row->findChild<LumFlipLabel*>())
            scale = row;
    ASSERT_TRUE(scale);
    auto* edit = scale->findChild<LumDoubleEdit*>();
    auto* slider = scale->findChild<LumDoubleSlider*>();
    ASSERT_TRUE(edit && slider);
    // Before anything is typed, the slider already stands in the middle for the scale 1, and says why.
    EXPECT_NEAR(scale->sliderMaximum(), 2, 1e-3);
    EXPECT_NEAR(slider->value(), (slider->minimum() + slider->maximum()) / 2, 1);
    EXPECT_THAT(slider->toolTip().toStdString(), testing::HasSubstr("centred on the value typed last"));
    for (const char* typed : {"0.4", "40"}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_NEAR(scale->sliderMaximum(), 2 * QString(typed).toDouble(), 1e-3) << typed;
        EXPECT_NEAR(slider->value(), (slider->minimum() + slider->maximum()) / 2, 1) << typed;
        EXPECT_THAT(slider->toolTip().toStdString(), testing::HasSubstr("centred on the value typed last"));
    }

    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Plastic"));
    EXPECT_FALSE(note());
}

TEST_F(MaterialEditPage, ATextureWhoseFileIsMissingShowsTheSlotsCardWhole)
{
    ASSERT_TRUE(app.open(SceneText{.contents = part("printed", 14, 0, R"("zev_plastic" { "diffuse" 0.8 0.8 0.8,
            "diffuse" ! "texture_rgb" { "texture" "pattern_missing.png", "project" 3 } })")}));
    page.show();
    page.editMaterial(idOf("printed"), 14);
    ASSERT_THAT(app->materialManager->colorLayer.file.toStdString(), testing::HasSubstr("pattern_missing.png"));
    page.tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();

    // The slot of the missing picture looks as an empty slot does: the same card, the same size, its title whole.
    auto* color = qobject_cast<LumTextureButton*>(toolButton("Color", true));
    auto* bump = qobject_cast<LumTextureButton*>(toolButton("Bump", true));
    ASSERT_TRUE(color && bump);
    EXPECT_TRUE(bump->texturePath().isEmpty());
    EXPECT_EQ(color->texturePath(), app->materialManager->colorLayer.file);
    ASSERT_FALSE(color->icon().isNull());
    EXPECT_EQ(color->icon().pixmap(60, 64).toImage(), bump->icon().pixmap(60, 64).toImage());
    EXPECT_EQ(color->size(), bump->size());
}

TEST_F(MaterialEditPage, PlacesARoundMappingWithTheMoveToolAndUndoesTheMove)
{
    page.editMaterial(idOf("paint"), 13);
    app.shell.chooseNext({picture("wide.png", 200, 100)});
    toolButton("Add label")->click();
    zevMaterial_manager& manager = *app->materialManager;
    ASSERT_EQ(manager.labels.size(), 1u);
    QToolButton* position = toolButton("Position", true);
    ASSERT_TRUE(position);
    EXPECT_TRUE(position->isChecked());
    EXPECT_TRUE(depthEditor()->isEnabled());

    // A spherical projection is placed with the move tool's handles, not by clicks.
    QComboBox* projection = comboWith("Normal projection");
    ASSERT_TRUE(projection);
    projection->setCurrentIndex(projection->findText("Spherical"));
    emit projection->activated(projection->currentIndex());
    QCoreApplication::processEvents();
    EXPECT_FALSE(position->isChecked());
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::None);
    EXPECT_EQ(position->text(), "Mapping Tool");
    EXPECT_FALSE(depthEditor()->isEnabled());
    position->click();
    ASSERT_TRUE(app->moveTool->isMovingTexture());

    // The tool's frame is the label's projection seen from the model: setting it back changes nothing, and a move of
    // one unit along x moves the texture's centre there, in the render too; the whole placement is one undo step.
    LumTexturePlacement& placement = *app->moveTool->texturePlacement();
    const int layer = LumTexturePlacement::labelLayer;
    ASSERT_TRUE(placement.hasLayer(layer));
    EXPECT_EQ(placement.mappingKind(layer), int(zevMaterial_texture::Spherical));
    const zevMatrix start = manager.labels[0].projection;
    const zevMatrix frame = placement.placement(layer);
    placement.setPlacement(layer, frame);
    EXPECT_THAT(manager.labels[0].projection.translation(), IsNear(start.translation(), 1e-6));
    const size_t before = app->undo->size();
    zevMatrix moved = frame;
    moved.translate(zevVector(1, 0, 0));
    for (int drag = 0; drag < 2; ++drag) {
        placement.recordUndo();
        placement.setPlacement(layer, moved);
        placement.updateMaterial();
    }
    EXPECT_EQ(app->undo->size(), before + 1);
    const zevVector centre = start.inverse().transform_pos(zevVector(0, 0, 0));
    EXPECT_THAT(manager.labels[0].projection.transform_pos(centre + zevVector(1, 0, 0)),
                IsNear(zevVector(0, 0, 0), 1e-5));
    app.api().wait_for_commands();
    const zevRT_shader_params_ptr root = live("paint");
    const zevRT_shader_params_ptr label = root->find("shaders")->sub_sets[0]->find("diffuse")->sub_set;
    EXPECT_THAT(label->value_of<zevMatrix>("transform_obj_to_uv")->translation(),
                IsNear(manager.labels[0].projection.translation(), 1e-5));

    // Closing the tool's panel releases the button; undo takes the move back.
    app->moveTool->stop();
    EXPECT_FALSE(toolButton("Mapping Tool", true)->isChecked());
    app->undo->undo();
    QCoreApplication::processEvents();
    EXPECT_THAT(app->materialManager->labels[0].projection.translation(), IsNear(start.translation(), 1e-5));
}

TEST_F(MaterialEditPage, LabelClicksPlaceANormalProjectionMoveOthersAndMissesChangeNothing)
{
    addLabelToPaint(picture("wide.png", 200, 100));
    zevMaterial_manager& manager = *app->materialManager;
    ASSERT_EQ(manager.labels.size(), 1u);

    // A pixel on the part, one on a part of another material and one beside every part.
    std::optional<QPoint> on, other, off;
    app.api();
    for (int y = 0; y < 400 && (!on || !other || !off); y += 3) {
        for (int x = 0; x < 600 && (!on || !other || !off); x += 3) {
            int objectId = -1, materialId = -1;
            const bool hit = app->sceneModel->pickAt(x, y, objectId, materialId);
            if (hit && objectId == 13 && !on)
                on = QPoint(x, y);
            else if (hit && objectId == 11 && !other)
                other = QPoint(x, y);
            else if (!hit && !off)
                off = QPoint(x, y);
        }
    }
    ASSERT_TRUE(on && other && off);
    const auto click = [&](QPoint point) {
        LumRealtimeImageClickData data{.position = point, .buttons = Qt::LeftButton};
        emit app->realtimeContext->imageClicked(RealtimeImageClickMode::Label, data);
    };

    // A miss places nothing, and the view says where to click; the click that then places the label takes the hint
    // off the view's message line at once, while a message of something else stays its time.
    const size_t before = app->undo->size();
    for (const QPoint miss : {*off, *other}) {
        app->popupMessage.clear();
        click(miss);
        EXPECT_EQ(app->undo->size(), before);
        EXPECT_EQ(app->popupMessage, "Click a part of the material being edited");
    }
    click(*on);
    EXPECT_EQ(manager.labels[0].mapping, int(zevMaterial_texture::PlacedOnModel));
    EXPECT_EQ(app->undo->size(), before + 1);
    EXPECT_EQ(app->popupMessage, QString());
    app->popupMessage = "Added to the queue";
    click(*on);
    EXPECT_EQ(app->undo->size(), before + 1);
    EXPECT_EQ(app->popupMessage, "Added to the queue");
    app->popupMessage.clear();

    // Another projection keeps its kind and moves its centre under the click.
    QComboBox* projection = comboWith("Normal projection");
    projection->setCurrentIndex(projection->findText("Planar Z"));
    emit projection->activated(projection->currentIndex());
    QCoreApplication::processEvents();
    auto* labels = page.findChild<LumMaterialLabelPage*>();
    ASSERT_TRUE(labels);
    QToolButton* position = nullptr;
    for (QToolButton* button : labels->findChildren<QToolButton*>()) {
        if (button->text() == "Position")
            position = button;
    }
    ASSERT_TRUE(position);
    position->click();
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    manager.labels[0].shiftU = manager.labels[0].shiftV = 7;
    click(*on);
    EXPECT_EQ(manager.labels[0].mapping, int(zevMaterial_texture::PlanarZ));
    EXPECT_LT(std::abs(manager.labels[0].shiftU), 3);
    EXPECT_LT(std::abs(manager.labels[0].shiftV), 3);
    app->realtimeContext->clearClickMode();
}

TEST_F(MaterialEditPage, ANewLabelLiesOnTheMiddleOfItsPartAndAClickPlacesOneOpenedWithoutAPart)
{
    page.show();
    zevMaterial_manager& manager = *app->materialManager;
    const auto labelCentre = [&] { return manager.labels.front().projection.transform_pos(zevVector(0, 0, 0)); };

    // Opened from the part: the middle of the square maps to the middle of the picture.
    page.editMaterial(idOf("paint"), 13);
    app.shell.chooseNext({picture("label.png", 64, 64)});
    toolButton("Add label")->click();
    ASSERT_EQ(manager.labels.size(), 1u);
    EXPECT_EQ(manager.labels.front().mapping, int(zevMaterial_texture::PlacedOnModel));
    // Within a few pixels of it: the placement picks the pixel nearest the middle.
    EXPECT_THAT(labelCentre(), IsNear(zevVector(0, 0.5, 0.5), 0.15));
    EXPECT_FLOAT_EQ(manager.labels.front().scaleV, 1);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    app->realtimeContext->clearClickMode();

    // Opened from the list of materials, the label waits for the click that places it.
    page.editMaterial(idOf("glow"), 11);
    page.editMaterial(idOf("paint"), -1);
    app.shell.chooseNext({picture("second.png", 64, 64)});
    QToolButton* add = toolButton("Add label");
    ASSERT_TRUE(add && add->menu());
    menuAction(add, "Add Label")->trigger();
    ASSERT_EQ(manager.labels.size(), 2u);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    const std::optional<QPoint> on = firstPixelOf(13);
    ASSERT_TRUE(on);
    const zevMatrix before = manager.labels.front().projection;
    placeLabelAt(*on);
    EXPECT_FALSE(manager.labels.front().projection == before);
    app->realtimeContext->clearClickMode();
}

// As a user met it: a label added to a material opened from the list of materials has no part to lie on, so it shows
// nowhere until a click places it, while its row looked like that of any label in sight, and the label seemed lost.
// The row's end carries a mark that says so where the pointer rests on it, until the label has its place.
TEST_F(MaterialEditPage, TheLabelListMarksALabelThatHasNoPlaceUntilAClickPlacesIt)
{
    page.resize(400, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.editMaterial(idOf("paint"), -1);
    app.shell.chooseNext({picture("label.png", 64, 32)});
    toolButton("Add label")->click();
    zevMaterial_manager& manager = *app->materialManager;
    ASSERT_EQ(manager.labels.size(), 1u);
    // The tip where the pointer rests on the row's end, or on its name.
    const auto tipAt = [&](bool onMark) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page.tabs()->setCurrentIndex(tabTexts().indexOf("Labels"));
        QListWidget* list = labelList();
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        const QRect row = list->visualItemRect(list->item(0));
        const QPoint at = onMark ? QPoint(row.right() - 12, row.center().y()) : row.center();
        QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    const auto unplacedMark = testing::HasSubstr("Not placed yet");
    EXPECT_THAT(tipAt(true), unplacedMark);
    EXPECT_THAT(tipAt(false), testing::AllOf(testing::HasSubstr("label.png"), testing::Not(unplacedMark)))
        << "the name keeps the picture's tip";

    const std::optional<QPoint> on = firstPixelOf(13);
    ASSERT_TRUE(on);
    placeLabelAt(*on);
    app->realtimeContext->clearClickMode();
    ASSERT_FALSE(manager.labels.front().unplaced());
    EXPECT_THAT(tipAt(true), testing::Not(unplacedMark));

    // Undoing the click takes the place back, and the mark comes back with it.
    app->undo->undo();
    QCoreApplication::processEvents();
    ASSERT_EQ(manager.labels.size(), 1u);
    EXPECT_THAT(tipAt(true), unplacedMark);

    // The mark looks like the Position button, and clicked it starts the placing as that button does.
    ASSERT_NE(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    QListWidget* list = labelList();
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 12, row.center().y()));
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Label);
    placeLabelAt(*on);
    app->realtimeContext->clearClickMode();
    EXPECT_FALSE(manager.labels.front().unplaced());
}

// As a user met it: the middle of the part lay behind another part, so the new label stayed unplaced, at the model's
// origin, where the view did not show it; after the click that placed it was undone, the label seemed gone, yet every
// render showed it there. A new label now lies where the part shows nearest its middle, and an undo of its placing
// gives that place back, on the part and in sight.
TEST_F(MaterialEditPage, ANewLabelOnAPartWhoseMiddleIsCoveredLiesInSightAndAnUndoOfItsPlacingKeepsItThere)
{
    zevVector eye, direction, up;
    zev_camera_get(*app.api().scene())->get_position_direction_up(eye, direction, up);
    const zevVector cover = eye * 0.3;
    ASSERT_TRUE(app.open(SceneText{.contents = part("paint", 13, 0, R"("zev_plastic" { "roughness" 0.1 })") +
                                               zev_format(R"(object "cover" { id 14
        geometry "triangles" { "vertices" [ -0.2 -0.2 0, -0.2 0.2 0, 0.2 0.2 0, 0.2 -0.2 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "cover" { surface "zev_plastic" {} } translate %f %f %f }
        )",
                                                          cover.x, cover.y, cover.z)}));
    zevMaterial_manager& manager = *app->materialManager;
    // The part's own pixel at the point; no thumbnail in the making may hold the view meanwhile.
    const auto shows = [&](const zevVector& point) {
        model.stopRendering();
        int x = 0, y = 0, objectId = -1, materialId = -1;
        return zev_pixel_location(*app.api().scene(), point, x, y) &&
               app->sceneModel->pickAt(x, y, objectId, materialId) && objectId == 13;
    };
    ASSERT_FALSE(shows({0, 0, 0})) << "the cover hides the middle of the part";
    // The point of the part that the middle of the picture lies on.
    const auto labelMiddle = [&] {
        return manager.labels.front().projection.inverse().transform_pos(zevVector(0, 0.5, 0.5));
    };

    addLabelToPaint(picture("label.png", 64, 32));
    ASSERT_EQ(manager.labels.size(), 1u);
    const zevMatrix added = manager.labels.front().projection;
    EXPECT_FALSE(added.is_identity());
    EXPECT_NEAR(labelMiddle().z, 0, 1e-6) << "on the part's plane";
    EXPECT_TRUE(shows(labelMiddle())) << "in sight";

    // A click that places it elsewhere on the part and a drag on from there are one step, which an undo takes back.
    std::vector<QPoint> on;
    for (int y = 0; y < 400; y += 5)
        for (int x = 0; x < 600; x += 5)
            if (int objectId = -1, materialId = -1;
                app->sceneModel->pickAt(x, y, objectId, materialId) && objectId == 13)
                on.emplace_back(x, y);
    ASSERT_GT(on.size(), 2u);
    const size_t steps = app->undo->size();
    for (const QPoint point : {on.front(), on[1]}) {
        LumRealtimeImageClickData data{.position = point, .buttons = Qt::LeftButton};
        emit app->realtimeContext->imageClicked(RealtimeImageClickMode::Label, data);
    }
    EXPECT_FALSE(manager.labels.front().projection == added);
    EXPECT_EQ(app->undo->size(), steps + 1);
    app->realtimeContext->clearClickMode();
    app->undo->undo();
    ASSERT_EQ(manager.labels.size(), 1u);
    EXPECT_TRUE(manager.labels.front().projection == added);
    EXPECT_TRUE(shows(labelMiddle())) << "in sight after the undo";
    app->undo->undo();
    EXPECT_TRUE(manager.labels.empty());
}

// As a user met it: an upright bowl seen from above, its middle hidden by the mixer's head; the patch of the bowl that
// the view showed ran from its outer wall over the rim into its inner wall, and the new label went where that patch
// was thickest, onto the rim, cut in two. Seen less steeply, the middle showed the bowl just below the rim, and the
// label laid there was cut by the rim too. Here a ridge stands for the rim: two faces that meet at a right angle along
// it, both seen at 45 degrees, the middle of the part's box straight in front of the ridge, once hidden by a cover and
// once in sight. The new label lies flat on one face, away from the ridge.
TEST_F(MaterialEditPage, ANewLabelLiesWholeOnOneFaceOfItsPartWhenTheMiddleIsCoveredOrOnAnEdge)
{
    const std::string ridge = R"(object "paint" { id 13
        geometry "triangles" { "vertices" [ -2 1 0, 2 1 0, 2 0 1, -2 0 1,   -2 0 1, 2 0 1, 2 -1 0, -2 -1 0 ],
                               "triangles" [ 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 ] }
        material "paint" { surface "zev_plastic" { "roughness" 0.1 } } }
        )";
    const std::string cover = R"(object "cover" { id 14
        geometry "triangles" { "vertices" [ -0.25 -0.25 3, -0.25 0.25 3, 0.25 0.25 3, 0.25 -0.25 3 ],
                               "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "cover" { surface "zev_plastic" {} } }
        )";
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "the middle covered" : "the middle on the ridge");
        ASSERT_TRUE(app.open(SceneText{.width = 320, .height = 240, .contents = ridge + (covered ? cover : "")}));
        model.stopRendering();
        int x = 0, y = 0, objectId = -1, materialId = -1;
        ASSERT_TRUE(zev_pixel_location(*app.api().scene(), zevVector(0, 0, 0.5), x, y));
        ASSERT_TRUE(app->sceneModel->pickAt(x, y, objectId, materialId));
        ASSERT_EQ(objectId, covered ? 14 : 13);

        addLabelToPaint(picture("label.png", 64, 32));
        zevMaterial_manager& manager = *app->materialManager;
        ASSERT_EQ(manager.labels.size(), 1u);
        const zevMatrix toPart = manager.labels.front().projection.inverse();
        const zevVector middle = toPart.transform_pos(zevVector(0, 0.5, 0.5));
        const zevVector across = normalized(toPart.transform_dir(zevVector(1, 0, 0)));
        EXPECT_NEAR(middle.z, 1 - std::abs(middle.y), 1e-4) << "on the part";
        // The label is half a unit high, and each face 1.4 units up its slope.
        EXPECT_GT(std::abs(middle.y), 0.25) << "away from the ridge, at y = 0";
        const zevVector face = normalized(zevVector(0, middle.y > 0 ? 1 : -1, 1));
        EXPECT_GT(std::abs(dot(across, face)), 0.99) << "flat on the face it lies on";
        app->realtimeContext->clearClickMode();
    }
}

// As a user met it: a lens ring whose outer face, seen side on, is a curved band narrower than the new label; no patch
// held the label, which came in at its full size cut by both rims, and nothing said so. Here the ring is the front
// half of a cylinder about the x axis, 0.3 units wide, and the label 1 unit wide.
TEST_F(MaterialEditPage, ANewLabelWiderThanEveryFaceOfItsPartComesInSmallerToLieWholeAndTheViewSaysSo)
{
    std::string vertices, triangles;
    constexpr int segments = 24;
    for (int i = 0; i <= segments; ++i) {
        const double angle = M_PI * i / segments;
        const double y = std::cos(angle), z = std::sin(angle);
        vertices += zev_format("-0.15 %f %f, 0.15 %f %f, ", y, z, y, z);
        if (i < segments) {
            const int a = 2 * i;
            triangles += zev_format("%d, %d, %d, %d, %d, %d, ", a, a + 1, a + 3, a, a + 3, a + 2);
        }
    }
    vertices.resize(vertices.size() - 2);
    triangles.resize(triangles.size() - 2);
    const std::string band = zev_format(R"(object "paint" { id 13
        geometry "triangles" { "vertices" [ %s ], "triangles" [ %s ] }
        material "paint" { surface "zev_plastic" { "roughness" 0.1 } } }
        )",
                                        vertices.c_str(), triangles.c_str());
    ASSERT_TRUE(app.open(SceneText{.width = 320, .height = 240, .contents = band}));
    model.stopRendering();
    app->popupMessage.clear();

    addLabelToPaint(picture("label.png", 64, 32));
    zevMaterial_manager& manager = *app->materialManager;
    ASSERT_EQ(manager.labels.size(), 1u);
    const zevMaterial_texture& label = manager.labels.front();
    const zevMatrix toPart = label.projection.inverse();
    const zevVector middle = toPart.transform_pos(zevVector(0, 0.5, 0.5));
    EXPECT_NEAR(std::hypot(middle.y, middle.z), 1, 1e-3) << "on the band";
    // Its width across the band, with its proportions kept.
    const double width = label.scaleU * app.api().scene()->options.texture_scale;
    EXPECT_NEAR(label.scaleV / label.scaleU, 0.5, 1e-4);
    EXPECT_LE(std::abs(middle.x) + width / 2, 0.15 + 1e-3) << "whole between the rims, " << width << " wide";
    EXPECT_GT(width, 0.15) << "no smaller than the band needs";
    EXPECT_EQ(app->popupMessage, "The label was made smaller to fit on the face it lies on");
    app->realtimeContext->clearClickMode();
}

TEST_F(MaterialEditPage, TextureSlotsStartTheMoveToolForRoundMappingsAndWaitForClicksOtherwise)
{
    // Opened from the list of materials there is no part to place on, until the view opens it again with its part.
    page.editMaterial(idOf("paint"), -1);
    ASSERT_TRUE(mapPage(&app->materialManager->colorLayer));
    EXPECT_FALSE(mapPage(&app->materialManager->colorLayer)->positionButton()->isEnabled());
    page.editMaterial(idOf("paint"), 13);
    app.shell.chooseNext({picture("wide.png", 200, 100)});
    emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
    QCoreApplication::processEvents();
    zevMaterial_manager& manager = *app->materialManager;

    LumMaterialMapPage* colour = mapPage(&manager.colorLayer);
    ASSERT_TRUE(colour);
    QComboBox* mapping = colour->mappingList();
    QToolButton* position = colour->positionButton();
    EXPECT_TRUE(position->isEnabled());
    EXPECT_EQ(position->text(), "Mapping Tool");
    mapping->setCurrentIndex(mapping->findData(int(zevMaterial_texture::PlanarX)));
    EXPECT_EQ(position->text(), "Position");
    position->click();
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Texture);
    EXPECT_FALSE(app->moveTool->isMovingTexture());

    // Another mapping ends the placement and changes the kind of the button.
    mapping->setCurrentIndex(mapping->findData(int(zevMaterial_texture::Cylindrical)));
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::None);
    EXPECT_FALSE(position->isChecked());
    EXPECT_EQ(position->text(), "Mapping Tool");
    position->click();
    ASSERT_TRUE(app->moveTool->isMovingTexture());
    EXPECT_EQ(app->moveTool->texturePlacement()->mappingKind(0), int(zevMaterial_texture::Cylindrical));
    app->moveTool->cancel();
    EXPECT_FALSE(position->isChecked());

    // The type list puts a pattern in the image's place and takes it out again; its header cannot be chosen.
    QComboBox* types = colour->typeList();
    ASSERT_TRUE(types);
    EXPECT_EQ(types->currentText(), "Texture Map");
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(types->model())->item(2)->isEnabled());
    const size_t before = app->undo->size();
    emit types->activated(types->findText("Wood"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager.colorLayer.procedural);
    EXPECT_EQ(app->undo->size(), before + 1);
    app.api().wait_for_commands();
    const auto colourShader = [&] {
        const zevRT_shader_params_ptr root = live("paint");
        const zevRT_shader_params* diffuse = root->find("diffuse") ? root->find("diffuse")->sub_set.get() : nullptr;
        return diffuse ? diffuse->definition : std::string();
    };
    EXPECT_EQ(colourShader(), "zev_wood");
    colour = mapPage(&manager.colorLayer);
    ASSERT_TRUE(colour && colour->proceduralWidget());
    EXPECT_EQ(colour->typeList()->currentText(), "Wood");

    // Choosing the pattern that the layer shows already changes nothing.
    emit colour->typeList()->activated(colour->typeList()->findText("Wood"));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->undo->size(), before + 1);

    // With the layers in step, the same pattern on the bump slot takes the colour's parameters, and follows them.
    const auto firstFloat = [](zevMaterial_texture& layer) -> float* {
        for (zevShader_edit_parm& entry : layer.edit->entries) {
            if (entry.is<float>())
                return &std::get<float>(entry.value);
        }
        return nullptr;
    };
    ASSERT_TRUE(manager.isSynced(nullptr));
    ASSERT_TRUE(firstFloat(manager.colorLayer));
    *firstFloat(manager.colorLayer) = 0.375f;
    LumMaterialMapPage* bump = mapPage(&manager.bumpLayer);
    ASSERT_TRUE(bump && bump->typeList()->findText("Wood") >= 0);
    emit bump->typeList()->activated(bump->typeList()->findText("Wood"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(manager.bumpLayer.procedural);
    EXPECT_FLOAT_EQ(*firstFloat(manager.bumpLayer), 0.375f);
    colour = mapPage(&manager.colorLayer);
    ASSERT_TRUE(colour->proceduralWidget());
    *firstFloat(manager.colorLayer) = 0.5f;
    emit colour->proceduralWidget()->parameterUpdated(0);
    EXPECT_FLOAT_EQ(*firstFloat(manager.bumpLayer), 0.5f);

    emit colour->typeList()->activated(LumMaterialMapPage::NoneRow);
    QCoreApplication::processEvents();
    EXPECT_FALSE(manager.colorLayer.enabled);
    app.api().wait_for_commands();
    EXPECT_NE(colourShader(), "zev_wood");
}

TEST_F(MaterialEditPage, AMapPageOffersTheRareMappingsOnlyToALayerThatHasThem)
{
    page.editMaterial(idOf("paint"), 13);
    zevMaterial_manager& manager = *app->materialManager;
    const auto entries = [&](int mapping) {
        manager.colorLayer.mapping = mapping;
        LumMaterialMapPage map(&manager.colorLayer, &manager, 13, false, false, nullptr);
        return std::pair(map.mappingList()->count(), map.mappingList()->currentText());
    };
    EXPECT_EQ(entries(zevMaterial_texture::PlacedOnModel), std::pair(8, QString("Planar")));
    EXPECT_EQ(entries(zevMaterial_texture::Box), std::pair(7, QString("Box Map")));
}

TEST_F(MaterialEditPage, KeepsTheMappingsInStepOnlyWithSyncAndPlacesOnlyTheTextureWhosePlacementRuns)
{
    const QString wide = picture("wide.png", 200, 100);
    page.editMaterial(idOf("paint"), 13);
    page.show();
    zevMaterial_manager& manager = *app->materialManager;
    app.shell.chooseNext({wide});
    emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
    QCoreApplication::processEvents();
    app.shell.chooseNext({wide});
    emit mapPage(&manager.bumpLayer)->loadTexture();
    QCoreApplication::processEvents();
    ASSERT_TRUE(manager.colorLayer.enabled && manager.bumpLayer.enabled);

    const auto angleEditor = [&](zevMaterial_texture* layer) {
        for (QLabel* label : mapPage(layer)->findChildren<QLabel*>()) {
            if (label->text() == "Angle")
                return qobject_cast<LumDoubleSliderEdit*>(label->parentWidget());
        }
        return static_cast<LumDoubleSliderEdit*>(nullptr);
    };
    const auto turnColour = [&](float angle) {
        manager.colorLayer.angle = angle;
        LumDoubleSliderEdit* editor = angleEditor(&manager.colorLayer);
        ASSERT_TRUE(editor);
        emit editor->valueUpdated();
    };

    // With "Sync" the bump layer follows the colour's angle, in the render too.
    ASSERT_TRUE(manager.isSynced(nullptr));
    turnColour(30);
    EXPECT_FLOAT_EQ(manager.bumpLayer.angle, 30);

    // Without it neither an angle nor a placement click moves the other layer; only the page whose placement runs
    // hears the click.
    QCheckBox* sync = nullptr;
    for (QCheckBox* box : mapPage(&manager.colorLayer)->findChildren<QCheckBox*>()) {
        if (box->text() == "Sync")
            sync = box;
    }
    ASSERT_TRUE(sync);
    sync->click();
    EXPECT_FALSE(manager.isSynced(nullptr));
    turnColour(45);
    EXPECT_FLOAT_EQ(manager.bumpLayer.angle, 30);

    LumMaterialMapPage* colour = mapPage(&manager.colorLayer);
    colour->mappingList()->setCurrentIndex(colour->mappingList()->findData(int(zevMaterial_texture::PlanarZ)));
    colour->positionButton()->click();
    ASSERT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::Texture);
    std::optional<QPoint> on;
    for (int y = 0; y < 400 && !on; y += 3) {
        for (int x = 0; x < 600 && !on; x += 3) {
            int objectId = -1, materialId = -1;
            if (app->sceneModel->pickAt(x, y, objectId, materialId) && objectId == 13)
                on = QPoint(x, y);
        }
    }
    ASSERT_TRUE(on);
    manager.colorLayer.shiftU = manager.bumpLayer.shiftU = 7;
    const size_t before = app->undo->size();
    LumRealtimeImageClickData data{.position = *on, .buttons = Qt::LeftButton};
    emit app->realtimeContext->imageClicked(RealtimeImageClickMode::Texture, data);
    EXPECT_LT(std::abs(manager.colorLayer.shiftU), 3);
    EXPECT_FLOAT_EQ(manager.bumpLayer.shiftU, 7);
    EXPECT_EQ(app->undo->size(), before + 1);
    app->realtimeContext->clearClickMode();
}

/// Edits of every kind, undos and switches between materials in an order that the seed gives, while the view and the
/// thumbnails render. LUMETRA_MATERIAL_EDITS and LUMETRA_RANDOM_SEED choose a longer or another run; under the
/// address sanitizer a long run is the check that no editor outlives the entry that it writes.
TEST_F(MaterialEditPage, SurvivesMixedEditsAndUndosWhileTheViewRenders)
{
    const auto setting = [](const char* name, int otherwise) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? otherwise : value.toInt();
    };
    const int count = setting("LUMETRA_MATERIAL_EDITS", 40);
    std::mt19937 random(setting("LUMETRA_RANDOM_SEED", 19));
    const auto pick = [&](int n) { return std::uniform_int_distribution(0, n - 1)(random); };
    const QString picture1 = picture("one.png", 64, 32), picture2 = picture("two.png", 32, 64);
    const char* types[] = {"Plastic", "Metal", "Emissive", "Glass", "Paint", "Point Light Diffuse"};
    const char* patterns[] = {"Wood", "Marble", "Granite", "Noise (Fractal)"};
    page.show();
    page.editMaterial(idOf("paint"), 13);

    for (int step = 0; step < count; ++step) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zevMaterial_manager* manager = app->materialManager;
        ASSERT_TRUE(manager);
        const auto anyMapPage = [&] {
            const QList<LumMaterialMapPage*> pages = page.findChildren<LumMaterialMapPage*>();
            return pages.isEmpty() ? nullptr : pages[pick(int(pages.size()))];
        };
        switch (pick(11)) {
        case 0:
            if (auto* slider =
                    page.propertiesWidget() ? page.propertiesWidget()->findChild<LumDoubleSlider*>() : nullptr)
                slider->setValue(slider->minimum() + pick(std::max(1, slider->maximum() - slider->minimum())));
            break;
        case 1:
            if (QComboBox* combo = page.typeCombo())
                combo->setCurrentIndex(combo->findText(types[pick(std::size(types))]));
            break;
        case 2:
            if (page.propertiesWidget() && page.propertiesWidget()->colorMapInput()) {
                app.shell.chooseNext({pick(2) ? picture1 : picture2});
                emit page.propertiesWidget()->colorMapInput()->loadTextureMap();
            }
            break;
        case 3:
            if (LumMaterialMapPage* map = anyMapPage(); map && map->typeList())
                emit map->typeList()->activated(map->typeList()->findText(patterns[pick(std::size(patterns))]));
            break;
        case 4:
            if (LumMaterialMapPage* map = anyMapPage())
                map->mappingList()->setCurrentIndex(pick(map->mappingList()->count()));
            break;
        case 5:
            if (QToolButton* add = toolButton("Add label")) {
                app.shell.chooseNext({picture2});
                add->menu() ? menuAction(add, "Add Label")->trigger() : add->click();
            }
            break;
        case 6:
            if (QToolButton* remove = toolButton("Delete label"))
                remove->click();
            break;
        case 7:
        case 8:
            app->undo->undo();
            break;
        case 9:
            if (LumMaterialMapPage* map = anyMapPage()) {
                if (pick(2))
                    emit map->deleteTexture();
                else if (auto* angle = map->findChild<LumDoubleSliderEdit*>()) {
                    map->layer()->angle = float(pick(90));
                    emit angle->valueUpdated();
                }
            }
            break;
        case 10:
            page.editMaterial(idOf(pick(2) ? "paint" : "glow"), pick(2) ? 13 : 11);
            model.requestSphere(page.materialId());
            break;
        }
        app->realtimeContext->clearClickMode();
        app->moveTool->stop();
        QCoreApplication::processEvents();
    }

    // Still whole: the page edits its own material, whose edits reach the renderer, and the view goes on refining.
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->materialManager);
    EXPECT_EQ(app->materialManager->materialId(), page.materialId());
    page.editMaterial(idOf("paint"), 13);
    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Metal"));
    QCoreApplication::processEvents();

    // Labels, bump or opacity that the run left wrap the base shader in others.
    const std::function<bool(const zevRT_shader_params&)> holdsMetal = [&](const zevRT_shader_params& set) {
        return set.definition == "zev_metal" || std::ranges::any_of(set.entries, [&](const zevShader_edit_parm& entry) {
                   return (entry.sub_set && holdsMetal(*entry.sub_set)) ||
                          std::ranges::any_of(entry.sub_sets, [&](const auto& sub) { return sub && holdsMetal(*sub); });
               });
    };
    EXPECT_TRUE(holdsMetal(*live("paint")));
    EXPECT_TRUE(app.view(2));
}

TEST_F(MaterialEditPage, ChangesTheTypeAndRefusesANameThatIsTaken)
{
    page.editMaterial(idOf("paint"), 13);
    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Metal"));
    QCoreApplication::processEvents();
    app.api().wait_for_commands();
    EXPECT_EQ(live("paint")->definition, "zev_metal");
    EXPECT_EQ(page.typeCombo()->currentText(), "Metal");

    // A part whose material becomes a light shows a light in the scene tree, and again a part after undo.
    QSignalSpy shown(app->sceneModel, &LumSceneModel::nodeMaterialChanged);
    LumNode* node = app->sceneModel->nodeByObjectId(13);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->iconKind(), int(LumNode::Object));
    page.typeCombo()->setCurrentIndex(page.typeCombo()->findText("Point Light Diffuse"));
    QCoreApplication::processEvents();
    EXPECT_EQ(node->iconKind(), int(LumNode::Light));
    EXPECT_THAT(shown, testing::Contains(QVariantList{QVariant::fromValue(node)}));
    shown.clear();
    app->undo->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(node->iconKind(), int(LumNode::Object));
    EXPECT_FALSE(shown.isEmpty());

    page.nameEdit()->setText("glow");
    emit page.nameEdit()->editingFinished();
    ASSERT_FALSE(app.shell.shown.isEmpty());
    EXPECT_THAT(app.shell.shown.last().toStdString(), testing::HasSubstr("Could not save material name: glow"));
    EXPECT_EQ(page.nameEdit()->text(), "paint");
}

} // namespace
