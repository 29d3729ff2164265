/*
 * Drives the colour tweaker through the material page, as a user would, and reads the result back
 * from the live scene. The fixture turns a scene's material into a paint and opens it for editing;
 * the tests then shift Lab values by call or by typing. Changes reach the scene as commands, so a
 * test waits for these before it compares colours. Cancel and OK are told apart by the live colour
 * and the length of the undo stack.
 */
#include "desktop/material_editor/paint_color_tweaker.h"

#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/paint_fit.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/widgets/number_edits.h"
#include "engine_api/api.h"
#include "support/test_application.h"
#include "support/whole_title.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Tweaker = LumOmbrelColorTweaker;

class PaintColorTweaker : public testing::Test {
protected:
    PaintColorTweaker()
    {
        EXPECT_TRUE(app.open(SceneText{.contents = SceneText::square("paint", 11, 0, "1 0 0")}));
        // The part gets a paint in place of its matte material.
        zevMaterial_manager& manager = *app->materialManager;
        manager.openMaterial(idOf(), 11);
        EXPECT_TRUE(manager.setShader("brisco_paint"));
        manager.updateMaterial();
        // The page opens the material only after the shader has changed, so that it shows the
        // paint's properties and their tweaker button.
        page.editMaterial(idOf(), 11);
    }

    int idOf() { return zev_material_find(*app.api().scene(), "paint", zevMaterial::InProject)->id; }

    // The click returns while the window is still open, which lets a test go on to change offsets
    // and then accept or reject.
    Tweaker& open()
    {
        page.propertiesWidget()->colorTweakerButton()->click();
        return *page.propertiesWidget()->colorTweaker();
    }

    zevColor liveA() { return *app.api().material_parameters(idOf())->value_of<zevColor>("_A"); }

    // The order matters: the model is built from the application and the page from the model, and
    // they are destroyed in reverse.
    TestApplication app;
    LumProjectMaterialModel model{app.operator->()};
    LumMaterialEditPage page{&model};
};

TEST(PaintColours, ConvertLabBackAndForthAlsoWhenDark)
{
    // With a white of Y = 100, the second colour's Y of 0.2 is a ratio of 0.002. That is below
    // 0.008856, where CIE Lab changes from a cube root to a straight line, so both branches are
    // inverted.
    for (const Tweaker::XYZ colour : {Tweaker::XYZ{40, 30, 20}, Tweaker::XYZ{0.3, 0.2, 0.5}}) {
        const Tweaker::XYZ back = Tweaker::toXYZ(Tweaker::toLab(colour));
        EXPECT_NEAR(back.X, colour.X, 1e-9);
        EXPECT_NEAR(back.Y, colour.Y, 1e-9);
        EXPECT_NEAR(back.Z, colour.Z, 1e-9);
    }
}

TEST_F(PaintColorTweaker, ShiftsOneGeometryAndKeepsOrDropsTheChange)
{
    ASSERT_TRUE(page.propertiesWidget()->colorTweakerButton());
    const zevColor before = liveA();
    const size_t steps = app->undo->size();

    Tweaker& tweaker = open();
    const auto lab = [&](int geometry) { return Tweaker::toLab(tweaker.colorAt(LumPaintFit::positions[geometry])); };
    const Tweaker::Lab nearSpec = lab(0), face = lab(1), flop = lab(2);
    // The arguments are the geometry, the Lab component and the shift: here L of the face rises by
    // 5, while its a and the L of the other two geometries must stay.
    tweaker.setOffset(1, 0, 5);
    EXPECT_NEAR(lab(1).L, face.L + 5, 1e-3);
    EXPECT_NEAR(lab(0).L, nearSpec.L, 1e-3);
    EXPECT_NEAR(lab(2).L, flop.L, 1e-3);
    EXPECT_NEAR(lab(1).a, face.a, 1e-3);
    app.api().wait_for_commands();
    EXPECT_NE(liveA(), before) << "the view follows";

    tweaker.reject();
    app.api().wait_for_commands();
    // The preview had already changed the scene, so Cancel has to put the old colour back, not
    // merely close.
    EXPECT_EQ(liveA(), before);
    EXPECT_EQ(app->undo->size(), steps) << "Cancel records nothing";

    // OK is one step back to the state before the window opened.
    open().setOffset(1, 0, 5);
    page.propertiesWidget()->colorTweaker()->accept();
    app.api().wait_for_commands();
    const zevColor tweaked = liveA();
    EXPECT_NE(tweaked, before);
    EXPECT_EQ(app->undo->size(), steps + 1);
    app->undo->undo();
    app.api().wait_for_commands();
    EXPECT_EQ(liveA(), before);
}

TEST_F(PaintColorTweaker, ANumberTypedBeyondTheRangeEndsAtItsEndAndTheWindowShowsItsWholeTitle)
{
    Tweaker& tweaker = open();
    const QList<QDoubleSpinBox*> boxes = tweaker.findChildren<QDoubleSpinBox*>();
    // Three geometries with L, a and b each. The tests rely on that order: box 8 is geometry 2,
    // component 2.
    ASSERT_EQ(boxes.size(), 9);
    QDoubleSpinBox* nearSpecL = boxes[0];
    QDoubleSpinBox* flopB = boxes[8];
    const zevColor before = liveA();

    // Typed as the user types them: the whole text chosen, the number, then the key that commits it.
    struct Case {
        QDoubleSpinBox* box;
        const char* typed;
        double value;
    };
    // A plain Qt spin box refuses the key that would leave the range, so "20" would stop at 2.
    // Here the whole number is accepted and then clamped: 20 ends at 10 and -35 at -10, while 9
    // and -3 lie inside and stay.
    for (const Case& row : {Case{nearSpecL, "20", 10}, Case{flopB, "40", 10}, Case{flopB, "-35", -10},
                            Case{nearSpecL, "9", 9}, Case{nearSpecL, "-3", -3}}) {
        row.box->setFocus();
        row.box->selectAll();
        QTest::keyClicks(row.box, row.typed);
        QTest::keyClick(row.box, Qt::Key_Return);
        EXPECT_EQ(row.box->value(), row.value) << row.typed;
        // The shown text is checked apart from the value, since a box could clamp one and leave
        // the other as typed.
        EXPECT_EQ(row.box->text().toDouble(), row.value) << row.typed << " shows " << row.box->text().toStdString();
    }
    // The view follows once the window has handed the last change on.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Waiting for commands once is not enough, because the window may not have sent the
            // change yet; qWaitFor runs the event loop between tries.
            app.api().wait_for_commands();
            return liveA() != before;
        },
        10'000))
        << "the view follows";
    EXPECT_EQ(qobject_cast<LumDoubleSpinBox*>(flopB)->rangeText(), "From -10 to 10");

    EXPECT_TRUE(wideEnoughForItsTitle(tweaker));
    tweaker.reject();
}

} // namespace
