/*
 * Drives the move tool with synthetic mouse events in a scene of two squares and checks where the
 * nodes end up in world space. A test selects nodes, starts the tool, drags from a pixel that lies
 * on a handle, and then compares node positions, the handles, the undo stack or the camera. World
 * x = 0 is at pixel x = 100 and y = 0 at pixel y = 75, with 20 pixels to a unit and y pointing up,
 * so the squares at x = -2 and 2 appear at 60 and 140. The handles follow the nodes, so a later
 * drag has to start where the earlier one left them. The last test swaps the nodes for a fake
 * material, whose texture layers are moved instead.
 */
#include "desktop/realtime/move_tool/move_tool.h"

#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/move_tool/gizmo.h"
#include "desktop/realtime/move_tool/texture_placement.h"
#include "desktop/realtime/panels/move_control.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/context_menu.h"
#include "desktop/realtime/view/realtime_scene.h"
#include "view_fixture.h"

#include <QAbstractButton>
#include <QGesture>
#include <QLabel>
#include <QSignalSpy>
#include <QtMath>

#include <functional>

namespace {

// The left square's centre, where the handles stand, is at (60, 75); a unit of the handles is 80 pixels.
constexpr QPoint centre(60, 75);

// Holds the two squares, object ids 11 and 12, and the tool. The base class is constructed first,
// which is why the reference to the tool can be bound in a member initialiser, before SetUp runs.
class MoveTool : public RealtimeView {
protected:
    void SetUp() override
    {
        show();
        left = app->sceneModel->nodeByObjectId(11);
        right = app->sceneModel->nodeByObjectId(12);
    }

    // A failed assertion in here leaves only this helper; the calling test carries on.
    void start(const LumNodeList& nodes)
    {
        for (LumNode* node : nodes)
            app->selection->add(node, true);
        tool.moveSelection(false);
        ASSERT_TRUE(tool.isActive());
    }

    /// Where a point of the node's own space lies; by default its centre.
    static zevVector placeOf(const LumNode& node, const zevVector& local = {})
    {
        return node.worldMatrix.transform_pos(local);
    }

    // Gives the object id under a pixel. Both ids start at -1, the value the tests expect where
    // nothing is hit.
    int objectAt(QPoint point)
    {
        app.api();
        int object = -1, material = -1;
        app->sceneModel->pickAt(point.x(), point.y(), object, material);
        return object;
    }

    LumMoveTool& tool = *app->moveTool;
    LumNode* left = nullptr;
    LumNode* right = nullptr;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The tolerance bounds the distance between the two points, not each coordinate, and a
    // distance equal to it fails.
    return length(arg - expected) < tolerance;
}

TEST_F(MoveTool, AnArrowMovesAlongItsAxisOnlyAndUndoTakesOneDragBack)
{
    start({left});
    EXPECT_TRUE(app->realtimeContext->moveControl->isVisible());

    // Twenty pixels are one unit here; the downward part of the drag is not along the arrow.
    drag(Qt::LeftButton, {}, {110, 75}, {130, 95});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-1, 0, 0), 1e-3));
    EXPECT_EQ(objectAt({90, 75}), 11);

    // The handles moved with the node from pixel 60 to 80, so the spot 50 pixels along the arrow
    // is now at 130 instead of 110.
    drag(Qt::LeftButton, {}, {130, 75}, {150, 75});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(0, 0, 0), 1e-3));

    // The handles go back with the node, and the next drag starts from where it stands again.
    app->undo->undo();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-1, 0, 0), 1e-3));
    EXPECT_THAT(tool.gizmo().position, IsNear(zevVector(-1, 0, 0), 1e-3));
    EXPECT_EQ(objectAt({90, 75}), 11);
    drag(Qt::LeftButton, {}, {130, 75}, {150, 75});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(0, 0, 0), 1e-3));
    // Takes back the second drag again, so the node is at x = -1 with the first drag still
    // applied. Cancelling must then undo that one too and return to x = -2, where the tool
    // started.
    app->undo->undo();

    tool.cancel();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-3));
    EXPECT_FALSE(tool.isActive());
    EXPECT_FALSE(app->realtimeContext->moveControl->isVisible());
    EXPECT_FALSE(app->selection->hasSelection());
    // With the square back at x = -2, pixel 90 is no longer covered, although it was after the
    // first drag.
    EXPECT_EQ(objectAt({90, 75}), -1);
}

TEST_F(MoveTool, PressesOffTheHandlesAndWithAltGoToTheCamera)
{
    start({left});
    const LumCameraRecord before = camera.record();
    // The press is 90 pixels right of the centre and 55 above it, clear of the handles, so the
    // drag turns the camera.
    drag(Qt::LeftButton, {}, {150, 20}, {170, 40});
    EXPECT_NE(camera.record().direction, before.direction);
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-6));

    // A release with Alt still ends a drag, so that moving on without a button moves nothing.
    camera.setCameraRecord(before);
    app.api();
    send(QEvent::MouseButtonPress, {110, 75}, Qt::LeftButton, Qt::LeftButton, {});
    send(QEvent::MouseMove, {130, 75}, Qt::NoButton, Qt::LeftButton, {});
    send(QEvent::MouseButtonRelease, {130, 75}, Qt::LeftButton, {}, Qt::AltModifier);
    EXPECT_EQ(tool.handle(), LumMoveGizmo::NoHandle);
    EXPECT_FALSE(app->interacting);
    const zevVector released = placeOf(*left);
    // Forty pixels would be two units if the drag were still held, far beyond the tolerance below.
    send(QEvent::MouseMove, {170, 75}, Qt::NoButton, {}, {});
    EXPECT_THAT(placeOf(*left), IsNear(released, 1e-9));
}

TEST_F(MoveTool, ShiftTurnsInStepsOfFifteenDegrees)
{
    start({left});
    tool.setMode(LumMoveGizmo::Rotate);
    // Gives the pixel on a circle of one handle unit, 80 pixels, around the centre. Screen y grows
    // downwards, so negative angles lie above the centre: -45 gives (117, 18).
    const auto onRing = [](double degrees) {
        const double angle = qDegreesToRadians(degrees);
        return centre + QPoint(qRound(80 * std::cos(angle)), qRound(80 * std::sin(angle)));
    };
    // Row 0 of the matrix is where the node's x axis points, so its angle in the xy plane is the
    // turn about z.
    const auto turn = [&] {
        const zevVector x = left->worldMatrix.row(0);
        return qRadiansToDegrees(std::atan2(x.y, x.x));
    };

    send(QEvent::MouseButtonPress, onRing(-45), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(tool.handle(), LumMoveGizmo::RingZ);
    // From -45 to -62 is a turn of about 17 degrees, and to -64 about 19; both must give 15. The
    // matrices are compared byte by byte, so a second move within the same step may not add even a
    // rounding error.
    send(QEvent::MouseMove, onRing(-62), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    const zevMatrix afterFirstStep = left->worldMatrix;
    send(QEvent::MouseMove, onRing(-64), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(std::memcmp(&afterFirstStep, &left->worldMatrix, sizeof(zevMatrix)), 0);
    send(QEvent::MouseButtonRelease, onRing(-64), Qt::LeftButton, {}, Qt::ShiftModifier);

    // Dragged anticlockwise on the screen, as the camera on +z sees it.
    EXPECT_NEAR(turn(), 15, 1e-4);
    // The turn is about the node's own centre, so its position stays put.
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-6));
}

TEST_F(MoveTool, ATurnedScaledNodeMovesAlongItsOwnAxes)
{
    // A quarter turn about z and a doubling, about the square's centre: its own x axis points up.
    zevMatrix change;
    change.rotate_deg(0, 0, 90);
    change.scale(2);
    ASSERT_TRUE(app->sceneModel->transformNode(left, change, false));
    app.api();

    start({left});
    EXPECT_FALSE(tool.isGlobal());
    // The press is 35 pixels above the centre, on the node's x axis, which now points up. Twenty
    // pixels still make one world unit: the node's scale of 2 must not enter into the distance.
    drag(Qt::LeftButton, {}, {60, 40}, {60, 20});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 1, 0), 1e-3));

    tool.setGlobal(true);
    // The node now stands at pixel (60, 55). With global axes the x arrow points right again, so
    // the press is 50 pixels to that side.
    drag(Qt::LeftButton, {}, {110, 55}, {130, 55});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-1, 1, 0), 1e-3));
    // Stopping keeps what was moved, whereas cancelling would put it back.
    tool.stop();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-1, 1, 0), 1e-3));
}

TEST_F(MoveTool, TwoNodesMoveTogetherAndUndoTogether)
{
    start({left, right});
    EXPECT_TRUE(tool.isGlobal());

    // The handles stand at the middle of both, (100, 75).
    drag(Qt::LeftButton, {}, {150, 75}, {150, 55});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-3));
    drag(Qt::LeftButton, {}, {100, 20}, {100, 0});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 1, 0), 1e-3));
    EXPECT_THAT(placeOf(*right), IsNear(zevVector(2, 1, 0), 1e-3));

    app->undo->undo();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-3));
    EXPECT_THAT(placeOf(*right), IsNear(zevVector(2, 0, 0), 1e-3));
    EXPECT_THAT(tool.gizmo().position, IsNear(zevVector(0, 0, 0), 1e-3));
}

TEST_F(MoveTool, TheControlSwitchesModesAndTheContextMenuStartsIt)
{
    LumMoveControl& control = *app->realtimeContext->moveControl;
    const auto button = [&](const QString& text) {
        for (QAbstractButton* candidate : control.findChildren<QAbstractButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return static_cast<QAbstractButton*>(nullptr);
    };
    // Builds a fresh menu for each query, so the result reflects the selection and render state at
    // that moment. The texts are copied out before the menu is destroyed.
    const auto entries = [&](QPoint point) {
        const LumRealtimeContextMenu menu(&app.context, point);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << action->text();
        return texts;
    };

    EXPECT_FALSE(entries(onNothing).contains("Move Selection"));
    const QStringList onPart = entries(onLeft);
    // The index comes from a separate menu built for the same point, so both must list their
    // entries in the same order. The temporary menu lives until the end of the statement, and
    // therefore through the trigger.
    LumRealtimeContextMenu(&app.context, onLeft).actions().at(onPart.indexOf("Move Part"))->trigger();
    ASSERT_TRUE(tool.isActive());
    EXPECT_TRUE(control.isVisible());

    // The spy keeps counting, so each mode switch must add exactly one signal: 1 after Rotate, 2
    // after Scale.
    QSignalSpy resized(&control, &LumMoveControl::resized);
    button("Rotate")->click();
    EXPECT_EQ(tool.mode(), LumMoveGizmo::Rotate);
    EXPECT_EQ(resized.count(), 1);
    button("Scale")->click();
    EXPECT_EQ(tool.mode(), LumMoveGizmo::Scale);
    EXPECT_EQ(resized.count(), 2);
    button("Global")->click();
    EXPECT_TRUE(tool.isGlobal());

    // The entry depends on the render state as well as on what is under the pointer.
    app.render.paused = true;
    EXPECT_FALSE(entries(onLeft).contains("Move Part"));
    app.render.paused = false;
    app->selection->add(right, true);
    EXPECT_TRUE(entries(onNothing).contains("Move Selection"));
}

TEST_F(MoveTool, EachMoveIsUndoneUnderTheNameOfWhatTheUserChose)
{
    LumMoveControl& control = *app->realtimeContext->moveControl;
    // Finds a button by its text or its tooltip and skips hidden ones, since the control shows
    // different buttons at different times. The return after the first match keeps the failure
    // below for the case where none was found.
    const auto click = [&](const QString& text) {
        for (QAbstractButton* button : control.findChildren<QAbstractButton*>())
            if ((button->text() == text || button->toolTip() == text) && button->isVisible())
                return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    };
    // Starts the tool the way a user does, through the context menu over the left square, because
    // the chosen entry is what names the undo step.
    const auto choose = [&](const char* text) {
        const LumRealtimeContextMenu menu(&app.context, onLeft);
        for (QAction* action : menu.actions())
            if (action->text() == text)
                action->trigger();
        ASSERT_TRUE(tool.isActive()) << text;
    };
    const auto onRing = [](double degrees) {
        const double angle = qDegreesToRadians(degrees);
        return centre + QPoint(qRound(80 * std::cos(angle)), qRound(80 * std::sin(angle)));
    };
    // A whole drag, however many mouse events it takes, must add exactly one undo step.
    const auto moved = [&] {
        const size_t steps = app->undo->size();
        drag(Qt::LeftButton, {}, {110, 75}, {130, 75});
        EXPECT_EQ(app->undo->size(), steps + 1);
    };
    // The first two cases make the same drag and differ only in the menu entry. In the others the
    // name comes from the control's button instead, whichever entry started the tool.
    const struct {
        const char* entry; ///< of the view's context menu
        std::function<void()> act;
        const char* step;
    } cases[] = {
        {"Move Part", moved, "Move Part"},
        {"Move Model", moved, "Move Model"},
        {"Move Part",
         [&] {
             click("Rotate");
             drag(Qt::LeftButton, {}, onRing(-45), onRing(-60));
         },
         "Rotate"},
        {"Move Model",
         [&] {
             click("Scale");
             // Starts one handle unit, 80 pixels, to the right of the centre and pulls outwards by
             // 10.
             drag(Qt::LeftButton, {}, {140, 75}, {150, 75});
         },
         "Scale"},
        {"Move Part", [&] { click("Snap to ground"); }, "Snap to ground"},
    };
    for (const auto& [entry, act, step] : cases) {
        choose(entry);
        const zevMatrix before = left->worldMatrix;
        act();
        EXPECT_NE(std::memcmp(&before, &left->worldMatrix, sizeof(zevMatrix)), 0) << step;
        EXPECT_EQ(app->undo->topName().toStdString(), step) << "after " << entry;
        // The tool is closed before the undo, so the step must work without it. The undo also puts
        // the square back for the next case, whose pixel positions count on it standing at the
        // centre.
        click("Done");
        app->undo->undo();
        // Compared byte by byte: undo has to bring back the very same matrix, not one that is
        // merely close.
        EXPECT_EQ(std::memcmp(&before, &left->worldMatrix, sizeof(zevMatrix)), 0) << step;
    }

    // With the view's selection of both squares, the move is the selection's.
    app->selection->add(left, true);
    app->selection->add(right, true);
    choose("Move Selection");
    // The handles stand between the squares at (100, 75). The drag runs across the x arrow, and
    // the step on top must carry the entry's name all the same.
    drag(Qt::LeftButton, {}, {150, 75}, {150, 55});
    EXPECT_EQ(app->undo->topName().toStdString(), "Move Selection");
}

TEST_F(MoveTool, SnapToGroundAndCancelActOnAllTheNodes)
{
    start({left, right});
    drag(Qt::LeftButton, {}, {100, 20}, {100, 40});
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, -1, 0), 1e-3));
    // The drag lowered both squares to y = -1; snapping lifts them by two units to y = 1.
    tool.snapToGround();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 1, 0), 1e-3));
    EXPECT_THAT(placeOf(*right), IsNear(zevVector(2, 1, 0), 1e-3));
    tool.cancel();
    EXPECT_THAT(placeOf(*left), IsNear(zevVector(-2, 0, 0), 1e-6));
    EXPECT_THAT(placeOf(*right), IsNear(zevVector(2, 0, 0), 1e-6));
    // Picks 15 pixels below the right square's centre, to check that the scene used for picking
    // went back too and not just the matrices.
    EXPECT_EQ(objectAt({140, 90}), 12);
}

TEST_F(MoveTool, APanGestureMovesTheCameraOnlyWhileTheToolIsOff)
{
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    QPanGesture pan;
    // The gesture's delta is its offset minus the last offset, here 30 pixels to the right.
    // Handling it changes neither value, so the same object can be sent twice.
    pan.setLastOffset({0, 0});
    pan.setOffset({30, 0});
    start({left});
    const LumCameraRecord before = camera.record();
    image.panGesture(&pan);
    EXPECT_EQ(camera.record().position, before.position);

    tool.stop();
    image.panGesture(&pan);
    EXPECT_NE(camera.record().position, before.position);
}

/// A material with four texture layers and no labels, as the editor would hand it to the tool.
class FakePlacement : public LumTexturePlacement {
public:
    bool hasLayer(int layer) const override { return layer >= 0 && layer < textureLayers; }
    zevMatrix placement(int layer) const override { return matrices[layer]; }
    void setPlacement(int layer, const zevMatrix& matrix) override { matrices[layer] = matrix; }
    int mappingKind(int) const override { return Box; }
    // Only notes the layer and reports success; the matrices stay as they are, so a test can check
    // the order of the calls.
    bool moveToImagePoint(int layer, int, int) override
    {
        placed.push_back(layer);
        return true;
    }
    void updateMaterial() override { ++updates; }
    void recordUndo() override { ++undoSteps; }

    // Expected to start as identity, which is what the test compares with after cancelling.
    std::array<zevMatrix, textureLayers> matrices;
    std::vector<int> placed;
    int updates = 0;
    int undoSteps = 0;
};

TEST_F(MoveTool, ATextureMovesWithAllItsLayersAndCancelPutsThemBack)
{
    FakePlacement material;
    tool.setTexturePlacement(&material);
    // No object has id 99, so the tool must stay off.
    tool.moveTextureMapping(99, 0, true);
    EXPECT_FALSE(tool.isActive());

    tool.moveTextureMapping(11, 0, true);
    ASSERT_TRUE(tool.isActive());
    EXPECT_EQ(tool.gizmo().guide, LumMoveGizmo::Guide::Box);
    // Moves of a texture are recorded by the material, so the scene's undo stack must not grow
    // while the material's count does.
    const size_t history = app->undo->size();
    drag(Qt::LeftButton, {}, {110, 75}, {130, 75});
    for (const zevMatrix& layer : material.matrices)
        EXPECT_THAT(layer.translation(), IsNear(zevVector(1, 0, 0), 1e-3));
    EXPECT_GT(material.updates, 0);
    EXPECT_EQ(app->undo->size(), history);
    EXPECT_EQ(material.undoSteps, 1);

    tool.setMode(LumMoveGizmo::Position);
    click(onRight);
    // The call names layer 0, yet all four layers are placed, in this fixed order, and the click
    // counts as a single undo step.
    EXPECT_EQ(material.placed, std::vector({0, 2, 1, 3}));
    EXPECT_EQ(material.undoSteps, 2);

    tool.cancel();
    for (const zevMatrix& layer : material.matrices)
        EXPECT_TRUE(layer.is_identity());
    // The material is a local of this test and the tool outlives it, so the pointer has to be
    // cleared before the material is destroyed.
    tool.setTexturePlacement(nullptr);
}

} // namespace
