/*
 * Drives the realtime view of the main window from outside and checks what a user would see or
 * cause. The RealtimeView tests send mouse, key, gesture and drag events to a view that show()
 * builds, then read the result from the scene model, the undo history, the renderer or the
 * widgets. The Captions, Guides and RegionFrame tests need no window and call the drawing and
 * layout functions on plain images and rectangles. The RealtimePicture and RestingPicture tests
 * grab the screen, so they run only on a display of their own, once with the OpenGL presenter
 * allowed and once without.
 */
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/languages.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/project_material_view.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/project/camera_page.h"
#include "desktop/project/object_properties.h"
#include "desktop/project/properties_tab.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/realtime/color_management.h"
#include "desktop/realtime/overlay/captions.h"
#include "desktop/realtime/overlay/guides.h"
#include "desktop/realtime/overlay/light_gizmos.h"
#include "desktop/realtime/overlay/region_frame.h"
#include "desktop/realtime/overlay/view_projection.h"
#include "desktop/realtime/panels/done_control.h"
#include "desktop/realtime/panels/welcome_widget.h"
#include "desktop/realtime/pivot_pick.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/context_menu.h"
#include "desktop/realtime/view/image_presenter.h"
#include "desktop/realtime/view/realtime_image.h"
#include "desktop/realtime/view/realtime_scene.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/combo_box.h"
#include "support/active_window.h"
#include "support/test_application.h"
#include "view_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGesture>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

#include <gmock/gmock.h>
#include <lcms2.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The view takes the largest rectangle of the wanted shape that fits its parent and lies centred
// in it. The renderer must be given that fitted size and not the parent's, or the picture would be
// stretched.
TEST_F(RealtimeView, KeepsItsShapeInTheMiddleOfTheWindow)
{
    show();
    app->keepAspect = true;
    app->aspectRatio = 0.5;
    // The ratio is height over width. At 0.5 an area of 1000 by 400 is bound by its height, so the
    // view is 800 wide with 100 free on either side. At 1000 by 600 the width binds, which gives
    // 500 high with 50 free above and below.
    for (const auto& [area, expected] :
         {std::pair(QSize(1000, 400), QRect(100, 0, 800, 400)), {QSize(1000, 600), QRect(0, 50, 1000, 500)}}) {
        widget->resize(area);
        EXPECT_EQ(view->geometry(), expected);
        EXPECT_EQ(QSize(app.render.realtimeWidth, app.render.realtimeHeight), expected.size());
    }
}

// Once the picture of an empty scene is clean, the window has nothing to do: its process then keeps no processor busy.
TEST_F(RealtimeView, AnEmptySceneInAWideViewLeavesTheProcessorIdleOnceItsPictureIsThere)
{
    // Processor time of the whole process, so work in the renderer's own threads counts as well as
    // work in the event loop. Wall time would say nothing about idleness.
    const auto processor_seconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) + 1e-9 * double(time.tv_nsec);
    };
    show({.contents = ""});
    widget->resize(1600, 900);
    const int before = app->frameCounter;
    // Waits for two frames past the count taken after the resize, so that the measurement does not
    // start before the view has got going in its new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->frameCounter > before + 1; }, 20'000));
    QTest::qWait(1000);
    // The second waited just before lets the last work die down. Of the two seconds measured, 0.2
    // seconds of processor time may be used, about a tenth of one processor.
    const double start = processor_seconds();
    QTest::qWait(2000);
    EXPECT_LT(processor_seconds() - start, 0.2);
    // Nobody paused the renderer here, so it must have come to rest by itself.
    EXPECT_TRUE(app.render.api->is_paused());
}

// Shift+P on a view that rests by itself holds it: a change then waits for the view to be resumed.
TEST_F(RealtimeView, APauseHoldsAViewThatRestsByItself)
{
    // An empty scene is soon finished, which brings the renderer to rest without any call to
    // setPaused. The user's pause below then has to hold on top of that rest.
    show({.contents = ""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.api().is_paused(); }, 60'000));
    app.render.setPaused(true);
    wheel(120);
    app.api();
    // The frame that the view offered as it came to rest, if not taken yet.
    app->restartFramePolling(5, true);
    // The count is read after the leftover frame has been taken. Read earlier, it would count that
    // frame as one rendered during the pause.
    const int before = app->frameCounter;
    QTest::qWait(1000);
    EXPECT_EQ(app->frameCounter, before) << "the view rendered while paused";

    // The turn of the wheel made during the pause is still owed a picture, so resuming must bring
    // a new frame without any further input.
    app.render.setPaused(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->frameCounter > before; }, 20'000));
}

// Runs through the buttons one after another on the same camera, so the checks look at the change
// from the step before and not at fixed positions.
TEST_F(RealtimeView, MouseMovesTheCameraUnlessItIsLocked)
{
    show();
    // One notch multiplies the distance by 1.12, from 5 to 5.6. The notch back divides by the same
    // factor and ends at 5 again, where a factor of 0.88 would end at 4.928.
    wheel(120);
    EXPECT_NEAR(camera.distance(), 5 * 1.12, 1e-4);
    wheel(-120);
    EXPECT_NEAR(camera.distance(), 5, 1e-4);

    // A pan to the right carries the scene along with the mouse, so the camera itself goes left,
    // to a negative x. Its direction stays straight along negative z, which tells a pan from a
    // turn.
    drag(Qt::MiddleButton, {}, onLeft, onRight);
    EXPECT_LT(camera.position().x, -0.1);
    EXPECT_NEAR(camera.direction().z, -1, 1e-5);
    const float z = camera.position().z;
    // With Alt the right button moves the camera along its line of sight. The drag begins over
    // empty space, so no part under the mouse is needed for it.
    drag(Qt::RightButton, Qt::AltModifier, onNothing, onNothing + QPoint(0, 30));
    EXPECT_GT(std::abs(camera.position().z - z), 0.01);
    drag(Qt::LeftButton, {}, onLeft, onRight);
    EXPECT_GT(std::abs(camera.direction().x), 0.1);

    camera.setLocked(true);
    // The position is compared exactly and not within a tolerance, because a locked camera must
    // not be touched at all by the wheel or by a drag.
    const LumCameraRecord locked = camera.record();
    wheel(120);
    drag(Qt::LeftButton, {}, onLeft, onRight);
    EXPECT_EQ(camera.position(), locked.position);
}

// The view is 200 by 150 pixels and shows ten units across, so a unit is twenty pixels. A drag
// over the full width or the full height moves the scene by half the width, which is 100 pixels.
TEST_F(RealtimeView, AMiddleDragPansByHalfTheViewsWidthForADragAcrossItInEitherProjection)
{
    show();
    const auto pan = [&](QPoint from, QPoint to) {
        // Qt names the pressed button in press and release events, but reports moves with NoButton
        // and the held buttons in the state. The synthetic events have to follow that to be taken
        // for a real drag.
        send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton, {});
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 10, Qt::NoButton, Qt::MiddleButton, {});
        send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, {}, {});
    };
    // Within a pixel, which is a twentieth of a unit.
    const auto pivotSeenAt = [&](QPoint pixel) {
        // The pivot is the world's origin, so the cross product of the vector to it with the ray's
        // unit direction has the length of its distance from the ray. Below 0.05 units the pivot
        // lies under that pixel.
        zevVector origin, direction;
        EXPECT_TRUE(app.api().primary_ray(pixel.x(), pixel.y(), origin, direction));
        return length(cross(-origin, normalized(direction))) < 0.05;
    };
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(testing::Message() << "orthographic " << orthographic);
        camera.setOrthographic(orthographic);
        // pivotSeenAt measures against the world's origin, so the camera has to look at exactly
        // that point for the lambda to speak about the pivot.
        camera.setLookAt({0, 0, 0});
        const LumCameraRecord start = camera.record();
        ASSERT_TRUE(pivotSeenAt({100, 75}));
        // 80 of 200 pixels across the width is 0.4 of the way, and 0.4 of 100 pixels is 40. The
        // pivot goes from x 100 to x 140.
        pan({100, 75}, {180, 75});
        EXPECT_TRUE(pivotSeenAt({140, 75}));
        // This pan adds to the one before. 60 of 150 pixels down the height is again 0.4 of the
        // way and gives 40 pixels, so the pivot goes from (140, 75) to (140, 115).
        pan({100, 75}, {100, 135});
        EXPECT_TRUE(pivotSeenAt({140, 115}));
        // Panning shifts the camera and its pivot together, so the distance between them has to
        // stay 5 through both drags.
        EXPECT_NEAR(camera.distance(), 5, 1e-4);
        // Puts the camera back, so that the next projection starts from the same place and not
        // from the end of these two pans.
        camera.setCameraRecord(start);
    }
}

TEST_F(RealtimeView, RefusesStereoInFrontOfEveryOtherWindowAndRunsMono)
{
    settings.stereoModeEnable = true;
    Qt::WindowFlags flags;
    // The answer has to be in place before show(), since the refusal comes up while the view is
    // being built and would otherwise find nobody to answer it.
    app.shell.onNextDialog([&](QDialog& box) {
        flags = box.windowFlags();
        return int(QMessageBox::Ok);
    });
    show();
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_EQ(app.shell.shown[0],
              "Cannot enable stereoscopic rendering.\nPlease enable OpenGL quad buffering on your graphics card.");
    // The window flags are copied while the box exists, as the box itself is out of reach once it
    // has been answered.
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The setting is switched off along with the message, so the view goes on in mono.
    EXPECT_FALSE(settings.stereoModeEnable);
}

// The angle is cut to whole steps of 15 degrees toward zero, and the scale multiplies the focal
// length that the gesture began with.
TEST_F(RealtimeView, APinchTurnsInStepsOfFifteenDegreesAndScalesTheFocalLength)
{
    show();
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const float focalLength = camera.focalLength(), twist = camera.twist();
    // A gesture object filled in by hand and given straight to the image stands for the fingers,
    // so the test needs no touch device.
    QPinchGesture pinch;
    const auto pinchTo = [&](qreal angle, qreal scale) {
        pinch.setChangeFlags(QPinchGesture::RotationAngleChanged | QPinchGesture::ScaleFactorChanged);
        pinch.setTotalRotationAngle(angle);
        pinch.setTotalScaleFactor(scale);
        image.pinchGesture(&pinch);
    };
    // Totals since the gesture's start, each step from the start's values.
    pinchTo(14, 1.5);
    EXPECT_FLOAT_EQ(camera.twist(), twist);
    EXPECT_NEAR(camera.focalLength(), 1.5 * focalLength, 1e-3 * focalLength);
    // 40 degrees holds two whole steps, so the twist is 30 above the start. The focal length is
    // twice the first one and not 1.5 times 2, which shows that the totals do not pile up.
    pinchTo(40, 2);
    EXPECT_FLOAT_EQ(camera.twist(), twist + 30);
    EXPECT_NEAR(camera.focalLength(), 2 * focalLength, 1e-3 * focalLength);
    // Minus 20 degrees is cut to minus 15, where rounding downward would give minus 30. The tiny
    // scale would bring the focal length close to zero, and it is stopped at 0.001.
    pinchTo(-20, 1e-9);
    EXPECT_FLOAT_EQ(camera.twist(), twist - 15);
    EXPECT_NEAR(camera.focalLength(), 0.001, 1e-5);
}

// The drag is made of several mouse moves, yet it must end as a single entry in the undo history.
TEST_F(RealtimeView, ControlDragTurnsTheEnvironmentInOneUndoStep)
{
    show();
    drag(Qt::LeftButton, Qt::ControlModifier, {50, 20}, {150, 20});
    // 100 pixels to the right turn the environment by 25 degrees backwards, a quarter of a degree
    // for each pixel, and the angle is kept between 0 and 360: 360 less 25 is 335.
    EXPECT_NEAR(app.render.environmentRotation(), 335, 0.01);
    app->undo->undo();
    app.api();
    // The remainder by 360 lies between minus 180 and 180, so an angle of 359.999 counts as close
    // to zero just as 0.001 does.
    EXPECT_NEAR(std::remainder(app.render.environmentRotation(), 360), 0, 0.01);
}

// The left square covers the columns from 40 to 80 and the right one those from 120 to 160, both
// in the rows from 55 to 95. The boxes below are laid against these edges.
TEST_F(RealtimeView, ClicksAndBoxesSelectParts)
{
    show();
    click(onLeft);
    EXPECT_THAT(selectedParts(), ElementsAre(11));
    // With Ctrl the click adds to the selection, and without it a click on empty space clears the
    // selection.
    click(onRight, Qt::ControlModifier);
    EXPECT_THAT(selectedParts(), ElementsAre(11, 12));
    click(onNothing);
    EXPECT_THAT(selectedParts(), IsEmpty());

    // This box runs from 82 to 118 and so lies wholly in the gap between the squares, two pixels
    // clear of each.
    drag(Qt::LeftButton, Qt::ShiftModifier, {82, 10}, {118, 140});
    EXPECT_THAT(selectedParts(), IsEmpty());
    // Drawn from the lower right to the upper left, from 122 to 78, it reaches two pixels into
    // each square. A box therefore takes parts that it merely touches, whichever corner it begins
    // at.
    drag(Qt::LeftButton, Qt::ShiftModifier, {122, 80}, {78, 10});
    EXPECT_THAT(selectedParts(), UnorderedElementsAre(11, 12));

    click(onNothing);
    app->sceneModel->hidePart(12);
    // The box covers both squares, but a hidden part cannot be seen in it and so must not be
    // selected by it.
    drag(Qt::LeftButton, Qt::ShiftModifier, {10, 10}, {190, 140});
    EXPECT_THAT(selectedParts(), ElementsAre(11));
}

// While a click mode is on, a click is reported through imageClicked and leaves the selection
// alone, whether or not it meets a part.
TEST_F(RealtimeView, AClickModeTakesTheClicksUntilDoneIsPressed)
{
    show();
    LumRealtimeContext& realtime = *app->realtimeContext;
    LumRealtimeImageClickData last;
    // Keeps a copy of the latest report. Naming the view as the context ends the connection along
    // with the view.
    QObject::connect(&realtime, &LumRealtimeContext::imageClicked, view, [&](auto, const auto& data) { last = data; });
    realtime.setClickMode(RealtimeImageClickMode::FocusPoint);
    click(onRight);
    EXPECT_EQ(last.objectId, 12);
    // A click that meets no part is reported too, with -1 in place of a part. The hit point does
    // not fall back to zero: its x is about 2, where the middle of the right square lies.
    click(onNothing);
    EXPECT_EQ(last.objectId, -1);
    EXPECT_NEAR(last.hitPoint.x, 2, 0.1);
    EXPECT_THAT(selectedParts(), IsEmpty());

    widget->resize(600, 400);
    // QGraphicsScene gives its items from the topmost down, so the first one is the bar that lies
    // over the picture. Twenty pixels in from its right end is its Done button.
    const QRectF bar = view->scene()->items().front()->sceneBoundingRect();
    click(QPoint(bar.right() - 20, bar.center().y()));
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None);
}

namespace {

/// Where the view shows its done bar, in its pixels.
QRect doneBarIn(const QGraphicsView& view)
{
    // Goes by the type of the embedded widget and not by the stacking order, so another panel in
    // the scene, such as the welcome box, is not taken for the bar. Without a bar the result is a
    // null rectangle, for which isEmpty() holds.
    for (QGraphicsItem* item : view.scene()->items())
        if (const auto* panel = dynamic_cast<QGraphicsProxyWidget*>(item);
            panel && qobject_cast<LumDoneControl*>(panel->widget()))
            return panel->sceneBoundingRect().toRect();
    return QRect();
}

/// The view is drawn again and again while it refines; a window manager shows and hides windows a little later.
template <typename Placed>
bool drawnUntilPlaced(QWidget& surface, const Placed& placed)
{
    // Paints up to forty times with 50 ms between, about two seconds in all, and stops early once
    // the condition holds. A caller that expects the condition to stay false therefore waits the
    // full time.
    for (int tries = 0; tries < 40 && !placed(); ++tries) {
        surface.repaint();
        QTest::qWait(50);
    }
    // Asked once more after the loop, so the answer describes the state after the last paint and
    // wait.
    return placed();
}

} // namespace

// The bar is expected at the foot, then above a covering window, then at the foot again. It is
// drawn between the steps, since windows come and go without the view being told.
TEST_F(RealtimeView, TheDoneBarRisesAboveAWindowOfTheProgramOverTheFootOfTheView)
{
    show();
    widget->resize(600, 400);
    const auto bar = [&] { return doneBarIn(*view); };
    QWidget& surface = *view->viewport();
    const int foot = surface.height();
    const auto drawnUntil = [&](const auto& placed) { return drawnUntilPlaced(surface, placed); };
    // Five pixels of play are allowed for the margin between the bar and the edge of the view.
    const auto atFoot = [&] { return bar().bottom() >= foot - 5; };
    LumRealtimeContext& realtime = *app->realtimeContext;
    realtime.setClickMode(RealtimeImageClickMode::Label);
    ASSERT_FALSE(bar().isEmpty());
    EXPECT_TRUE(drawnUntil(atFoot)) << "at the foot while nothing lies over it: " << bar().bottom();

    // A floating window of the program comes over the foot, where the Animation window may lie.
    constexpr int covered = 60;
    // A tool window with the main widget as its parent stays above it on the screen, as the
    // program's own floating panels do.
    QWidget floating(widget.get(), Qt::Tool);
    floating.setGeometry(QRect(surface.mapToGlobal(QPoint(0, foot - covered)), QSize(surface.width(), covered)));
    floating.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floating));
    EXPECT_TRUE(drawnUntil([&] { return bar().bottom() < foot - covered; }))
        << "in sight above the window: " << bar().bottom();
    // Clicking the bar in its new place proves that the widget itself has moved and not just its
    // picture.
    click(QPoint(bar().right() - 20, bar().center().y()));
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None) << "its Done answers where it is";

    // Done has ended the click mode, and the bar goes with it. The mode is set again so that there
    // is a bar to return to the foot.
    realtime.setClickMode(RealtimeImageClickMode::Label);
    floating.hide();
    EXPECT_TRUE(drawnUntil(atFoot)) << "back at the foot once the window has gone: " << bar().bottom();
    realtime.clearClickMode();
}

/// The window of its own in which the view shows `text` above the windows that lie over it; null where none shows it.
QLabel* messageWindowShowing(const QString& text)
{
    // The search goes over the windows of the application, so a label inside another window is
    // passed over even if it shows the same words.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(window); label && label->isVisible() && label->text() == text)
            return label;
    return nullptr;
}

/// The view's message is drawn again and again, as a view that refines its picture draws it.
QLabel* messageWindowAfterRepaint(QWidget& surface, const QString& text)
{
    // update() merely asks for a paint. Handling the waiting events carries it out and also lets
    // the label's window be shown or hidden before it is looked for.
    surface.update();
    QCoreApplication::processEvents();
    return messageWindowShowing(text);
}

/// A floating window of the program, such as the Library, over the given part of the screen.
void floatOver(QDockWidget& window, const QRect& place)
{
    // Made floating first, because the geometry of a floating window is read in screen
    // coordinates, while that of a docked one would be relative to its parent.
    window.setFloating(true);
    window.setGeometry(place);
    window.show();
    // A failed ASSERT leaves this helper and not the test that called it, so the caller goes on
    // with the failure already recorded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The message normally is painted inside the view. Where the room left there is too narrow for its
// words, it must appear in a small window of its own at the view's lower right corner.
TEST_F(RealtimeView, AMessageThatTheWindowsOverTheViewLeaveNoRoomForShowsWholeAboveThemAtTheViewsCorner)
{
    show();
    widget->resize(800, 450);
    app->popupMessage.clear();
    // Far longer than the waits below, so the message cannot go by its own time. When its window
    // disappears, the reason is that the Library was hidden.
    app->popupDuration = 600'000;
    QWidget& surface = *view->viewport();
    const QString text = "Added to the queue";
    // The floating Library over all of the view but a strip on either side, too narrow for the message's words.
    QDockWidget library("Library", widget.get());
    floatOver(library, QRect(surface.mapToGlobal(QPoint(48, 0)), QSize(surface.width() - 96, surface.height())));

    app->popupMessage = text;
    ASSERT_TRUE(QTest::qWaitFor([&] { return messageWindowAfterRepaint(surface, text); }, 5000))
        << "the message is nowhere in sight";
    const QLabel& shown = *messageWindowShowing(text);
    EXPECT_EQ(shown.windowType(), Qt::ToolTip) << "it stays above the program's windows";
    const QRect placed = shown.frameGeometry(), corner(surface.mapToGlobal(QPoint(0, 0)), surface.size());
    EXPECT_TRUE(corner.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                         << placed.height();
    // The label ends exactly at the view's right edge and less than 20 pixels above its lower one,
    // where the comparison uses the view's rectangle on the screen.
    EXPECT_EQ(placed.right(), corner.right());
    EXPECT_GT(placed.bottom(), corner.bottom() - 20);

    // With the window gone the view shows the message itself.
    library.hide();
    // What is checked is the disappearance of the separate window. The message itself is still
    // set, since its duration has not run out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messageWindowAfterRepaint(surface, text); }, 5000));
    app->popupMessage.clear();
}

// Takes one message through three situations: a dialog that leaves room beside it, one that leaves
// none, and one that opens while the message is already showing.
TEST_F(RealtimeView, AMessageAboveTheWindowsOverTheViewNeverCoversADialogAndWaitsWhereTheDialogsLeaveItNoPlace)
{
    show();
    widget->resize(800, 450);
    app->popupMessage.clear();
    // Short, so that the waits of five seconds see the message end by itself, and so that a clock
    // running while the message is hidden would show.
    app->popupDuration = 300;
    QWidget& surface = *view->viewport();
    const QRect viewOnScreen(surface.mapToGlobal(QPoint(0, 0)), surface.size());
    const QString text = "Render queue done. Results saved: 2 of 2";
    QDockWidget library("Library", widget.get());
    floatOver(library, viewOnScreen);
    // Draws the view before each look, as the label's window is placed in the course of drawing.
    const auto inSight = [&] { return messageWindowAfterRepaint(surface, text); };

    // Render options over the view's bottom right corner: the message lies over the Library beside it.
    QDialog options(widget.get());
    options.setWindowTitle("Render options");
    // From the centre to the lower right corner, so the dialog takes the very quarter in which the
    // message would otherwise stand.
    options.setGeometry(QRect(viewOnScreen.center(), viewOnScreen.bottomRight()));
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    app->popupMessage = text;
    ASSERT_TRUE(QTest::qWaitFor(inSight, 5000)) << "the message is nowhere in sight";
    const QRect beside = inSight()->frameGeometry();
    EXPECT_TRUE(viewOnScreen.contains(beside)) << beside.x() << "," << beside.y();
    EXPECT_FALSE(beside.intersects(options.frameGeometry()))
        << beside.x() << "," << beside.y() << " " << beside.width() << "x" << beside.height();
    // Once in sight the message runs its time and is cleared, which leaves the next part to start
    // without one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->popupMessage.isEmpty(); }, 5000));

    // Render options over all of the view but strips too narrow for it: the message waits, its time not running,
    // and shows once the dialog has gone.
    options.setGeometry(viewOnScreen.adjusted(48, 0, -48, 0));
    app->popupMessage = text;
    bool overOptions = false;
    // Looks about every 50 ms for a second, more than three times the message's duration. A clock
    // that ran while the message was hidden would have emptied the text by then.
    for (QDeadlineTimer waited(1000); !waited.hasExpired(); QTest::qWait(50))
        overOptions = overOptions || inSight();
    EXPECT_FALSE(overOptions) << "the message lay over Render options";
    EXPECT_EQ(app->popupMessage, text) << "its time ran out while it could not be seen";
    options.hide();
    EXPECT_TRUE(QTest::qWaitFor(inSight, 5000)) << "the message did not come once the dialog had gone";
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->popupMessage.isEmpty(); }, 5000));

    // A file dialog that opens over the view while the message shows: the message goes from above it at once,
    // though the view draws nothing new meanwhile.
    app->popupDuration = 600'000;
    app->popupMessage = text;
    ASSERT_TRUE(QTest::qWaitFor(inSight, 5000)) << "the message is nowhere in sight";
    QFileDialog saveAs(widget.get(), "Save ZSN file as");
    // A native dialog would be a window of the desktop. Qt's own is a widget of this process with
    // a geometry that the test can set.
    saveAs.setOption(QFileDialog::DontUseNativeDialog);
    saveAs.setWindowModality(Qt::ApplicationModal);
    saveAs.setGeometry(viewOnScreen);
    saveAs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&saveAs));
    // Looks without drawing the view. inSight would repaint it and so hide whether the message
    // goes away without a new picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messageWindowShowing(text); }, 2000))
        << "the message lies over the file dialog";
    saveAs.hide();
    app->popupMessage.clear();
    // One more draw after the text is cleared, so that the message's window is taken down before
    // the widgets it belongs to.
    inSight();
}

// Lifting the bar straight up does not help when the space above the first window is taken too, so
// it has to go sideways and stay inside the view.
TEST_F(RealtimeView, TheDoneBarGoesBesideWindowsThatCoverTheWholeColumnAboveIt)
{
    show();
    widget->resize(1000, 400);
    const auto bar = [&] { return doneBarIn(*view); };
    QWidget& surface = *view->viewport();
    const auto drawnUntil = [&](const auto& placed) { return drawnUntilPlaced(surface, placed); };
    LumRealtimeContext& realtime = *app->realtimeContext;
    realtime.setClickMode(RealtimeImageClickMode::Label);
    const int foot = surface.height();
    ASSERT_TRUE(drawnUntil([&] { return bar().bottom() >= foot - 5; }));
    // Taken while nothing covers the view. The editor below is laid around this place, so that it
    // surely blocks the bar's column.
    const QRect atFoot = bar();

    // The Animation window over the foot, and the material editor standing in the middle above it down to its top,
    // as when the library is closed and the editor stays where it was.
    constexpr int covered = 60;
    QWidget animation(widget.get(), Qt::Tool);
    animation.setGeometry(QRect(surface.mapToGlobal(QPoint(0, foot - covered)), QSize(surface.width(), covered)));
    QWidget editor(widget.get(), Qt::Tool);
    // Twenty pixels wider than the bar on each side, and from the view's top to five pixels above
    // the Animation window. No room for the bar is left in the column between them.
    editor.setGeometry(
        QRect(surface.mapToGlobal(QPoint(atFoot.left() - 20, 0)), QSize(atFoot.width() + 40, foot - covered - 5)));
    animation.show();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&animation));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Takes the frame and not the contents, as a title bar drawn by the window manager covers the
    // view as well.
    const auto inView = [&](const QWidget& window) {
        return QRect(surface.mapFromGlobal(window.frameGeometry().topLeft()), window.frameGeometry().size());
    };
    const auto inSight = [&] {
        const QRect place = bar();
        // All three conditions are needed: a bar pushed out of the view would be clear of both
        // windows and still not be seen.
        return !place.intersects(inView(animation)) && !place.intersects(inView(editor)) &&
               surface.rect().contains(place);
    };
    EXPECT_TRUE(drawnUntil(inSight)) << "in sight beside the windows: " << bar().x() << ", " << bar().y();
    click(QPoint(bar().right() - 20, bar().center().y()));
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None) << "its Done answers where it is";
    realtime.clearClickMode();
}

// Edit mode, the page's button and the text in the view have to agree on the camera through each
// change made in the list.
TEST_F(RealtimeView, TheViewStopsSayingACameraIsEditedWhenAnotherIsChosen)
{
    show();
    widget->resize(600, 400);
    LumSceneModel& model = *app->sceneModel;
    ASSERT_TRUE(model.addCamera("Side"));
    ASSERT_TRUE(model.addCamera("Front"));
    LumCameraPage page(&app.context);
    page.show();
    emit app->sceneUpdated();
    LumComboBox& list = *page.cameraList();
    // The user opens the list and clicks the camera's entry.
    const auto choose = [&](const QString& name) {
        // The choice goes through the open list and a mouse click, because QComboBox emits its
        // activated signal for a user's choice and not for an index set by code.
        const int wanted = list.findText(name);
        ASSERT_GE(wanted, 0) << name.toStdString();
        list.showPopup();
        QAbstractItemView& entries = *list.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(entries.window()));
        const QPoint at = entries.visualRect(list.model()->index(wanted, 0)).center();
        QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, at);
        // These asserts leave the lambda and not the test. They make sure that both the list and
        // the model have followed the click before the bar is looked at.
        ASSERT_EQ(list.currentText(), name);
        ASSERT_EQ(model.activeCamera()->name, name);
    };
    LumDoneControl* done = nullptr;
    // Takes the first panel whose widget is the done control. Later ones are skipped, since
    // qobject_cast would put null in place of the one already found.
    for (QGraphicsItem* item : view->scene()->items())
        if (const auto* panel = dynamic_cast<QGraphicsProxyWidget*>(item); panel && !done)
            done = qobject_cast<LumDoneControl*>(panel->widget());
    ASSERT_TRUE(done);
    const auto barText = [&] { return done->findChild<QLabel*>()->text(); };

    choose("Side");
    QTest::mouseClick(page.editButton(), Qt::LeftButton);
    ASSERT_TRUE(model.cameraEditing());
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(barText(), "Editing Side camera");

    // Another camera ends edit mode, and the bar goes with it.
    choose("Front");
    EXPECT_FALSE(model.cameraEditing());
    EXPECT_FALSE(page.editButton()->isChecked());
    EXPECT_FALSE(done->isVisible()) << "the view still says \"" << barText().toStdString() << '"';

    // Editing the chosen camera names it; a pick running while the camera is left keeps its own hint.
    QTest::mouseClick(page.editButton(), Qt::LeftButton);
    EXPECT_EQ(barText(), "Editing Front camera");
    // The pick takes the bar over while the camera is still in edit mode. Its hint is kept in
    // pickHint to show that leaving the camera neither changes the text nor hides the bar.
    app->realtimeContext->setClickMode(RealtimeImageClickMode::LookAt);
    const QString pickHint = barText();
    choose("Side");
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(barText(), pickHint);
    app->realtimeContext->clearClickMode();
}

// The pick shows its choice through the selection but must not announce it, as listeners would
// take it for the user selecting a part.
TEST_F(RealtimeView, APivotPickMarksTheClickedPartUntilDone)
{
    show();
    LumRealtimeContext& realtime = *app->realtimeContext;
    LumSceneModel& model = *app->sceneModel;
    click(onRight);
    // Watched from after the first click on, so the ordinary selection of the right part does not
    // count. The list has to be empty after the whole pick.
    QSignalSpy selectionSignals(app->selection, &LumSelection::nodeSelected);

    LumPivotPick pick(&app.context);
    QSignalSpy picked(&pick, &LumPivotPick::picked), finished(&pick, &LumPivotPick::finished);
    pick.start();
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::HelperObject);
    EXPECT_TRUE(app->pivotPointsShown);

    click(onLeft);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<LumNode*>(), model.nodeByObjectId(11));
    EXPECT_THAT(selectedParts(), ElementsAre(11));
    // A click beside the parts is swallowed: no second report, and the mark stays on the left
    // part.
    click(onNothing);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_THAT(selectedParts(), ElementsAre(11));
    // A mark set by code moves the selection without a picked signal, so the caller does not hear
    // of its own change.
    pick.mark(model.nodeByObjectId(12));
    EXPECT_THAT(selectedParts(), ElementsAre(12));
    EXPECT_TRUE(selectionSignals.isEmpty());

    widget->resize(600, 400);
    const QRectF bar = view->scene()->items().front()->sceneBoundingRect();
    // Done ends the pick completely: it is reported once, the pivot points are hidden and the
    // click mode is given back.
    click(QPoint(bar.right() - 20, bar.center().y()));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(pick.isRunning());
    EXPECT_FALSE(app->pivotPointsShown);
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None);

    // A tool that takes the clicks over keeps them, and its Done is its own.
    pick.start();
    realtime.setClickMode(RealtimeImageClickMode::LookAt);
    realtime.clearClickMode();
    app->inputContext->dispatch(LumInput::DoneControlClosed);
    EXPECT_EQ(finished.size(), 1);
    realtime.setClickMode(RealtimeImageClickMode::LookAt);
    // Stopping hides the pivot points, yet leaves a click mode alone that the pick no longer owns.
    pick.stop();
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::LookAt);
    EXPECT_FALSE(app->pivotPointsShown);
    realtime.clearClickMode();

    // Another scene takes the nodes away.
    QSignalSpy left(&pick, &LumPivotPick::sceneLeft);
    pick.start();
    // Opening a scene replaces the nodes, so a pointer kept by the pick would dangle. It therefore
    // ends by itself and says so through sceneLeft and not through finished.
    ASSERT_TRUE(app.open());
    EXPECT_EQ(left.size(), 1);
    EXPECT_FALSE(pick.isRunning());
    EXPECT_FALSE(app->pivotPointsShown);
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None);
}

// Shift with the left button picks a material up, and Shift with the right button puts it on
// another part.
TEST_F(RealtimeView, ShiftClicksPickAndPasteAMaterial)
{
    show();
    const LumNode &left = *app->sceneModel->nodeByObjectId(11), &right = *app->sceneModel->nodeByObjectId(12);
    // Remembered so that the last check can tell a new copy from the part's first material put
    // back.
    const int green = right.materialId;
    click(onLeft, Qt::ShiftModifier);
    click(onRight, Qt::ShiftModifier, Qt::RightButton);
    // A plain paste links: both parts now carry the same id, and an edit of that material would
    // show on both.
    EXPECT_EQ(right.materialId, left.materialId);
    // With Ctrl as well, the part gets a copy under an id of its own, different from the left
    // part's and from its first one.
    click(onRight, Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton);
    EXPECT_NE(right.materialId, left.materialId);
    EXPECT_NE(right.materialId, green);
}

// The list has to follow a double click in the view, and the choice has to outlive a refill of the
// list.
TEST_F(RealtimeView, APartDoubleClickedChoosesItsMaterialInTheListOfTheScenesMaterials)
{
    show();
    LumProjectMaterialModel model(app.operator->());
    LumProjectMaterialView materials(&model);
    materials.resize(300, 200);
    materials.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return materials.list()->count() == 2; }, 10'000));
    // The view picks parts again once the spheres are done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isRendering(); }, 10'000));
    app.api();
    const int left = app->sceneModel->nodeByObjectId(11)->materialId;
    const int right = app->sceneModel->nodeByObjectId(12)->materialId;
    const auto chosen = [&] {
        std::vector<int> ids;
        for (const QListWidgetItem* item : materials.list()->selectedItems())
            ids.push_back(item->data(Qt::UserRole).toInt());
        return ids;
    };
    // The other material is chosen first, so the double click has something to change and the
    // check cannot pass by chance.
    materials.list()->setCurrentItem(materials.itemOf(right));
    ASSERT_THAT(chosen(), ElementsAre(right));

    QSignalSpy edits(app->realtimeContext, &LumRealtimeContext::editMaterial);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onLeft);
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().first().toInt(), left);
    // The selection and the current item are separate in a QListWidget, so both are checked. One
    // without the other would leave keyboard and mouse on different entries.
    EXPECT_THAT(chosen(), ElementsAre(left));
    EXPECT_EQ(materials.list()->currentItem(), materials.itemOf(left));

    // A list filled again after the choice shows it too.
    materials.list()->clear();
    model.renderMaterials(&materials);
    ASSERT_TRUE(QTest::qWaitFor([&] { return materials.list()->count() == 2; }, 10'000));
    EXPECT_THAT(chosen(), ElementsAre(left));
}

// While previews render, the renderer holds a sphere in place of the scene and a pick in the view
// finds no part. The double click must open the material all the same.
TEST_F(RealtimeView, APartDoubleClickedWhileTheSpheresOfTheScenesMaterialsRenderOpensItsMaterial)
{
    show();
    LumProjectMaterialModel model(app.operator->());
    const int left = app->sceneModel->nodeByObjectId(11)->materialId;
    // Spheres enough to keep the thread on them for a while, as after a drop or an opened scene.
    QSet<int> ids{left};
    for (int copy = 0; copy < 150; ++copy)
        ids.insert(app->sceneModel->duplicateMaterial(left, zevMaterial::InProject));
    app.api();
    QSet<int> rendered;
    QObject::connect(&model, &LumProjectMaterialModel::materialUpdated, &model, [&](int id, const QPixmap& sphere) {
        // The signal can come without a picture, which is not a finished sphere and must not count
        // as one.
        if (!sphere.isNull())
            rendered.insert(id);
    });
    model.startRendering(ids);
    // The thread's preview holds the view: the scene is its sphere until the run ends. That is looked for without
    // running the event loop, which the spheres that arrive meanwhile can keep busy until the run is over.
    const auto held = [&] {
        // A pick on the left square fails exactly while the scene is out of the renderer, so its
        // failure is the sign that a preview is in place.
        zevRT_pick pick;
        return !app.api().pick(onLeft.x(), onLeft.y(), pick);
    };
    const QDeadlineTimer deadline(20'000);
    bool viewHeld = held();
    // Tries again each millisecond, and stops at 20 seconds so that a run that never takes the
    // view fails instead of hanging.
    for (; !viewHeld && !deadline.hasExpired(); viewHeld = held())
        QThread::msleep(1);
    ASSERT_TRUE(viewHeld) << "the spheres never held the view";
    // If the run were over by now, the double click would meet an ordinary view and the test would
    // prove nothing.
    ASSERT_TRUE(model.isRendering());

    QSignalSpy edits(app->realtimeContext, &LumRealtimeContext::editMaterial);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onLeft);
    ASSERT_EQ(edits.size(), 1) << "the double click opened no material";
    EXPECT_EQ(edits.first().first().toInt(), left);

    // The spheres that the click interrupted are rendered afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rendered.contains(ids); }, 120'000))
        << rendered.size() << " of " << ids.size() << " spheres";
}

// Walks through the menu over a part and over empty space. The steps build on each other, so a
// hide or an undo in one shows in what the next one offers.
TEST_F(RealtimeView, ContextMenuOffersWhatSuitsTheClick)
{
    show();
    const auto entries = [&](QPoint point) {
        // Builds a new menu for each question, so the entries describe the scene as it is at that
        // moment.
        const LumRealtimeContextMenu menu(&app.context, point);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << action->text();
        return texts;
    };
    const auto choose = [&](QPoint point, const char* text) {
        // Finds the entry by its text in one menu and triggers the same index in a second one for
        // the same point. The text has to be offered there, as indexOf gives -1 for one that is
        // missing and at() does not take that.
        LumRealtimeContextMenu(&app.context, point).actions().at(entries(point).indexOf(text))->trigger();
        app.api();
    };
    const auto enabled = [&](QPoint point, const char* text) {
        const LumRealtimeContextMenu menu(&app.context, point);
        return menu.actions().at(entries(point).indexOf(text))->isEnabled();
    };
    const LumNode &left = *app->sceneModel->nodeByObjectId(11), &right = *app->sceneModel->nodeByObjectId(12);

    EXPECT_EQ(entries(onNothing), QStringList({"Undo Hide Part", "Show All Parts"}));
    // Nothing hidden yet, so there is no hide to take back.
    EXPECT_FALSE(enabled(onNothing, "Undo Hide Part"));
    EXPECT_FALSE(enabled(onLeft, "Undo Hide Part"));
    // Show Only hides the other parts in one undo step, so a single undo brings the right square
    // back.
    choose(onLeft, "Show Only");
    EXPECT_TRUE(right.hidden && !left.hidden);
    app->undo->undo();
    EXPECT_FALSE(right.hidden || left.hidden);
    app.api();

    // The material of the part under the click goes to the editor or to the library.
    QSignalSpy edited(app->realtimeContext, &LumRealtimeContext::editMaterial);
    QSignalSpy added(app->realtimeContext, &LumRealtimeContext::addMaterial);
    choose(onLeft, "Edit Material");
    choose(onLeft, "Add Material to Library");
    ASSERT_EQ(edited.size(), 1);
    // The signal carries the material first and then the part that was clicked, while the one for
    // the library carries a list of materials.
    EXPECT_EQ(edited[0][0].toInt(), left.materialId);
    EXPECT_EQ(edited[0][1].toInt(), 11);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0][0].value<QList<int>>(), QList<int>{left.materialId});

    // Select and Apply share the material between the parts, and Unlink then gives the right part
    // a material of its own again.
    choose(onLeft, "Select Material");
    choose(onRight, "Apply Selected Material");
    EXPECT_EQ(right.materialId, left.materialId);
    choose(onRight, "Unlink Material");
    EXPECT_NE(right.materialId, left.materialId);

    EXPECT_TRUE(entries(onLeft).contains("Look At"));
    // The camera stays locked from here on. The entries used further down do not move it, so they
    // remain available.
    camera.setLocked(true);
    EXPECT_FALSE(entries(onLeft).contains("Look At"));

    settings.enableRealtimeSubmenus = true;
    // With submenus on, the upper level shows the titles of the groups, and an entry such as "Move
    // Part" is no longer found there.
    const QStringList grouped = entries(onLeft);
    for (const char* title : {"Material", "Move", "Visibility"})
        EXPECT_TRUE(grouped.contains(title)) << title;
    EXPECT_FALSE(grouped.contains("Move Part"));
    // Switched back because choose and enabled look through the upper level of the menu alone.
    settings.enableRealtimeSubmenus = false;

    choose(onLeft, "Hide Part");
    EXPECT_TRUE(left.hidden);
    // The entry becomes available with the first hidden part, also over empty space, and is greyed
    // again once the hide has been taken back.
    EXPECT_TRUE(enabled(onNothing, "Undo Hide Part"));
    choose(onNothing, "Undo Hide Part");
    EXPECT_FALSE(left.hidden);
    EXPECT_FALSE(enabled(onRight, "Undo Hide Part"));
    choose(onLeft, "Hide Part");
    choose(onNothing, "Show All Parts");
    EXPECT_FALSE(left.hidden);
    choose(onRight, "Delete Part");
    // Deleting marks the node and keeps the object, so the reference taken at the top can still be
    // read.
    EXPECT_TRUE(right.deleted);
}

/// What a library drags: one text in a stream.
std::unique_ptr<QMimeData> dragData(const char* type, const QString& text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The layout of a QDataStream depends on its version. It is fixed here, so the bytes do not
    // change with the Qt that the test is built against.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << text;
    auto data = std::make_unique<QMimeData>();
    data->setData(type, bytes);
    return data;
}

// Three squares at x -3, 0 and 3 cover the columns 20 to 60, 80 to 120 and 140 to 180. A drag
// previews its material on the square under the mouse, and the drop alone may leave a trace.
TEST_F(RealtimeView, DraggedMaterialsShowOnThePartsAndOnlyTheDropStays)
{
    show({.contents = SceneText::square("a", 11, -3, "1 0 0") + SceneText::square("b", 12, 0, "0 1 0") +
                      SceneText::square("c", 13, 3, "0 0 1")});
    // Column 70 lies in the gap between the first two squares, ten pixels from either.
    constexpr QPoint onA(40, 75), onB(100, 75), onC(160, 75), between(70, 75);
    LumSceneModel& model = *app->sceneModel;
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const auto materials = [&] {
        return std::vector{model.nodeByObjectId(11)->materialId, model.nodeByObjectId(12)->materialId,
                           model.nodeByObjectId(13)->materialId};
    };
    const std::vector<int> own = materials();
    // A library material has an id in the renderer that no part of the scene uses. -1 means that
    // the copy could not be made.
    const int library = app.api().duplicate_material(own[0], zevMaterial::InLibrary);
    ASSERT_NE(library, -1);

    // Across three parts and out again, a library material changes nothing for good, and a saved scene stays saved.
    // The view's own resizes may add to the history until here.
    const size_t history = app->undo->size();
    // Marked as saved here, so that any lasting change made by the drag would show as an unsaved
    // scene.
    model.markUnchanged();
    const auto libraryDrag = dragData("lumetra/material-data", QString::number(library));
    ASSERT_TRUE(image.dragEntered(*libraryDrag, onA));
    for (const QPoint point : {onA, between, onB, onC}) {
        EXPECT_TRUE(image.dragMoved(*libraryDrag, point));
        // Over the second square just that one wears the library material. The first has its own
        // back, although the drag crossed it before.
        if (point == onB) {
            EXPECT_EQ(materials(), std::vector({own[0], library, own[2]}));
        }
    }
    image.dragLeft();
    EXPECT_EQ(materials(), own);
    EXPECT_EQ(app->undo->size(), history);
    EXPECT_TRUE(model.isUnchanged());

    // A project material is taken back by undo as the drag moves on, so only the drop is left to undo.
    const auto projectDrag = dragData("lumetra/inproject-material-data", QString::number(own[1]));
    image.dragEntered(*projectDrag, onA);
    image.dragMoved(*projectDrag, onA);
    // The first square shows the material of the second. This preview is a real change in the
    // scene, with an undo entry behind it.
    EXPECT_EQ(materials(), std::vector({own[1], own[1], own[2]}));
    image.dragMoved(*projectDrag, onC);
    EXPECT_TRUE(image.dropped(*projectDrag, onC));
    // The drop on the third square has left nothing on the first, over which the same drag had
    // shown its preview.
    EXPECT_EQ(materials(), std::vector({own[0], own[1], own[1]}));
    app->undo->undo();
    EXPECT_EQ(materials(), own);
    // As long as before the drags, so neither preview left an entry behind for the user to step
    // through.
    EXPECT_EQ(app->undo->size(), history);

    // Dropped on one of three parts that share a material, the copy goes to all three, undone in one step.
    for (const int object : {12, 13})
        model.assignMaterial(own[0], object, false, false, false, false);
    image.dragEntered(*libraryDrag, onB);
    image.dragMoved(*libraryDrag, onB);
    // Row 20 is above the squares, which begin at row 55, so the drop meets no part and is
    // refused. The drag goes on, and the drop on the second square that follows still counts.
    EXPECT_FALSE(image.dropped(*libraryDrag, {100, 20}));
    EXPECT_TRUE(image.dropped(*libraryDrag, onB));
    const std::vector<int> dropped = materials();
    // The parts get neither their old material nor the library's own id but a fresh copy in the
    // project, and the three go on sharing it.
    EXPECT_NE(dropped[0], own[0]);
    EXPECT_NE(dropped[0], library);
    EXPECT_EQ(dropped, std::vector(3, dropped[0]));
    app->undo->undo();
    EXPECT_EQ(materials(), std::vector(3, own[0]));

    // A preview that could not be shown takes nothing back: here the edit before the drag stays.
    model.hidePart(13);
    // No material has this id, so assigning it fails and the drag has no preview of its own to
    // undo.
    const auto unknownDrag = dragData("lumetra/inproject-material-data", "99999");
    image.dragMoved(*unknownDrag, onA);
    image.dragLeft();
    EXPECT_TRUE(model.nodeByObjectId(13)->hidden);
}

// Names of copies are made different from those in use. A copy that was undone must not keep its
// name reserved, or each repeat would bring another name for the same act.
TEST_F(RealtimeView, ACopyWhoseActIsUndoneLeavesItsNameToTheNextCopy)
{
    show();
    LumSceneModel& model = *app->sceneModel;
    LumNode& left = *model.nodeByObjectId(11);
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const int library = app.api().duplicate_material(left.materialId, zevMaterial::InLibrary);
    ASSERT_NE(library, -1);
    const auto drag = dragData("lumetra/material-data", QString::number(library));
    // Looks for the entry in a menu built at that moment over the left part, since the entries
    // depend on what the part carries.
    const auto choose = [&](const char* text) {
        const LumRealtimeContextMenu menu(&app.context, onLeft);
        for (QAction* action : menu.actions())
            if (action->text() == text)
                action->trigger();
        app.api();
    };
    // Each act makes a copy of a material in its own way. Both go through the same steps of doing,
    // undoing and doing again.
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"a library material dropped",
         [&] {
             ASSERT_TRUE(image.dragEntered(*drag, onLeft));
             image.dragMoved(*drag, onLeft);
             ASSERT_TRUE(image.dropped(*drag, onLeft));
         }},
        {"Unlink Material", [&] { choose("Unlink Material"); }},
    };
    for (const auto& [act, perform] : acts) {
        const int before = left.materialId;
        perform();
        const std::string first = left.materialName().toStdString();
        // Without a new id there was no copy, and comparing the names would then compare the
        // part's old name with itself.
        ASSERT_NE(left.materialId, before) << act;
        app->undo->undo();
        ASSERT_EQ(left.materialId, before) << act;
        perform();
        EXPECT_EQ(left.materialName().toStdString(), first) << act << " again after its undo";
        // Puts the part back, so that the second act starts from the same material as the first.
        app->undo->undo();
    }
}

// The page is not told about any of these changes by the test, so the label can follow them only
// by listening to the program itself.
TEST_F(RealtimeView, ThePropertiesPageNamesTheMaterialThatADropItsUndoOrARenameLeavesOnThePart)
{
    show();
    LumProjectMaterialModel materials(app.operator->());
    LumPropertiesTab properties(&materials);
    LumNode& part = *app->sceneModel->nodeByObjectId(11);
    properties.showNodes({&part});
    // A reference to the label and not a copy of its text, so each later check reads what the page
    // shows at that moment.
    const QLabel& shown = *properties.findChild<LumObjectProperties*>()->materialName();
    const QString before = part.materialName();
    ASSERT_EQ(shown.text(), before);

    // A library material dragged onto the chosen part in the view and dropped there.
    const int library = app.api().duplicate_material(part.materialId, zevMaterial::InLibrary);
    ASSERT_NE(library, -1);
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const auto drag = dragData("lumetra/material-data", QString::number(library));
    ASSERT_TRUE(image.dragEntered(*drag, onLeft));
    image.dragMoved(*drag, onLeft);
    ASSERT_TRUE(image.dropped(*drag, onLeft));
    // The copy has a name different from the original's. Were they the same, a label that was not
    // refreshed would pass unnoticed.
    ASSERT_NE(part.materialName(), before);
    EXPECT_EQ(shown.text(), part.materialName()) << "after the drop";

    app->undo->undo();
    ASSERT_EQ(part.materialName(), before);
    EXPECT_EQ(shown.text(), before) << "after its undo";

    // A rename keeps the material's id, so a page that refreshes on a change of id alone would
    // miss it.
    ASSERT_TRUE(materials.renameMaterial(part.materialId, "Black Gloss"));
    EXPECT_EQ(shown.text(), "Black Gloss") << "after a rename";
}

// As a user met it: a label placed by a click, then dragged a little in a press of its own, and a single undo took
// both back, so that the label had no place again.
TEST_F(RealtimeView, EachPressThatPlacesALabelIsAnUndoStepOfItsOwn)
{
    show();
    LumProjectMaterialModel materials(app.operator->());
    LumMaterialEditPage page(&materials);
    page.show();
    zevMaterial_manager& manager = *app->materialManager;
    // A small plain picture on disk is enough, as the label needs a file that can be read and not
    // any particular image.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = QString::fromStdString(app.folder / "label.png");
    ASSERT_TRUE(picture.save(file));

    // Opened from the list of materials, so that the new label waits for the click that places it.
    page.editMaterial(app->sceneModel->nodeByObjectId(11)->materialId, -1);
    // The answer is laid ready for the file dialog that the button opens, and must therefore come
    // before the click.
    app.shell.chooseNext({file});
    const QList<QToolButton*> buttons = page.findChildren<QToolButton*>();
    // The button shows an icon, so it is found by its tool tip. The assert after it guards against
    // using the end of the list as a button.
    const auto add = std::ranges::find(buttons, QString("Add label"), &QToolButton::toolTip);
    ASSERT_NE(add, buttons.end());
    (*add)->click();
    ASSERT_EQ(manager.labels.size(), 1u);
    ASSERT_TRUE(manager.labels.front().unplaced());

    // Taken after the label was added, so the two presses are counted from here and the adding
    // itself is left out.
    const size_t added = app->undo->size();
    click(onLeft);
    ASSERT_FALSE(manager.labels.front().unplaced());
    // A copy of the place that the click gave. The drag changes the label's own matrix, and the
    // first undo has to bring back exactly this one.
    const zevMatrix placed = manager.labels.front().projection;
    EXPECT_EQ(app->undo->size(), added + 1);
    // Six pixels each way is enough to be a drag, and it is made as a new press after the button
    // was let go.
    drag(Qt::LeftButton, {}, onLeft, onLeft + QPoint(6, -6));
    ASSERT_FALSE(manager.labels.front().projection == placed) << "the drag moved the label";
    EXPECT_EQ(app->undo->size(), added + 2);

    app->undo->undo();
    ASSERT_EQ(manager.labels.size(), 1u);
    EXPECT_FALSE(manager.labels.front().unplaced()) << "the undo took back more than the drag";
    EXPECT_TRUE(manager.labels.front().projection == placed);
    // The second undo takes the placing back and keeps the label, which waits for its click again.
    app->undo->undo();
    ASSERT_EQ(manager.labels.size(), 1u);
    EXPECT_TRUE(manager.labels.front().unplaced());
    app->realtimeContext->clearClickMode();
}

// The page must not go on editing a material that has vanished from the scene, but must keep one
// that is still on any part. Three cases in a row check both sides.
TEST_F(RealtimeView, TheMaterialPageLetsGoOfAMaterialThatNoPartUsesAnyMore)
{
    show();
    LumProjectMaterialModel materials(app.operator->());
    LumMaterialEditPage page(&materials);
    page.show();
    LumSceneModel& model = *app->sceneModel;
    LumNode &left = *model.nodeByObjectId(11), &right = *model.nodeByObjectId(12);
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const int library = app.api().duplicate_material(left.materialId, zevMaterial::InLibrary);
    ASSERT_NE(library, -1);
    const auto dropOnLeft = [&](const char* type, int material) {
        const auto drag = dragData(type, QString::number(material));
        ASSERT_TRUE(image.dragEntered(*drag, onLeft));
        image.dragMoved(*drag, onLeft);
        ASSERT_TRUE(image.dropped(*drag, onLeft));
    };
    // The view picks what the renderer holds: it has taken the last change up first.
    const auto opensLeftByDoubleClick = [&] {
        app.api();
        // A rendering preview would hold the view, so the spheres are waited for before the double
        // click picks the part.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !materials.isRendering(); }, 20'000));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onLeft);
        ASSERT_EQ(page.materialId(), left.materialId);
        ASSERT_TRUE(page.nameEdit());
    };
    // Looks at three signs together: no material id, no field for the name, and the hint on the
    // page. isVisibleTo leaves out whether the page itself is shown, which the case with the
    // hidden page relies on.
    const auto letGo = [&] {
        return page.materialId() == -1 && !page.nameEdit() &&
               std::ranges::any_of(page.findChildren<QLabel*>(), [](const QLabel* label) {
                   return label->isVisibleTo(label->window()) && label->text() == "Please select a material to edit.";
               });
    };

    // A library material dropped on a part and opened there, then the drop undone: the copy is on no part.
    const int before = left.materialId;
    // The drop puts a fresh copy on the left part. After the undo no part carries it, and so the
    // page has to drop it.
    dropOnLeft("lumetra/material-data", library);
    ASSERT_NE(left.materialId, before);
    opensLeftByDoubleClick();
    app->undo->undo();
    ASSERT_EQ(left.materialId, before);
    EXPECT_TRUE(letGo()) << "the page still edits the undone copy " << page.materialId();

    // The part's material replaced by another of the scene's while the page is hidden, so that it does not follow.
    opensLeftByDoubleClick();
    page.hide();
    // The left part now links to the right part's material, and the one that the page had open is
    // left without a part. The page is hidden and still has to notice.
    dropOnLeft("lumetra/inproject-material-data", right.materialId);
    ASSERT_EQ(left.materialId, right.materialId);
    EXPECT_TRUE(letGo()) << "the page still edits the replaced material " << page.materialId();

    // A material still on a part stays open through an undo that changes the parts' materials.
    page.show();
    // Opens the material that both parts share now. The undo takes it from the left part, while
    // the right one keeps it, so the page has no reason to close.
    opensLeftByDoubleClick();
    app->undo->undo();
    ASSERT_EQ(left.materialId, before);
    EXPECT_FALSE(letGo()) << "the page closed the material of the part on the right";
    EXPECT_EQ(page.materialId(), right.materialId);
}

// The file does not have to exist, as the banner depends on the kind of data alone and nothing is
// dropped.
TEST_F(RealtimeView, AnEnvironmentDragShowsItsBannerUntilItLeaves)
{
    show();
    LumRealtimeImage& image = static_cast<LumRealtimeScene*>(view->scene())->image();
    const auto drag = dragData("lumetra/hdri-data", "nowhere.hdr");
    EXPECT_TRUE(image.dragEntered(*drag, onLeft));
    EXPECT_TRUE(app->environmentDragActive);
    image.dragLeft();
    EXPECT_FALSE(app->environmentDragActive);
    // Plain text is not among the kinds of data that the view takes, so the entry is refused and
    // the drag can go on elsewhere.
    EXPECT_FALSE(image.dragEntered(*dragData("text/plain", "x"), onLeft));
}

// Resizes, opened scenes and paints are mixed with frames still on their way, so a frame of an old
// size may arrive after the size has changed. Painting such a frame has to be survived without
// harm.
TEST_F(RealtimeView, ResizesAndSceneOpensWhileRenderingLeaveNoStaleFrame)
{
    for (const bool gpu : {true, false}) {
        settings.enableGpu = gpu;
        // The old view is destroyed first, and show() then builds one that reads the changed
        // setting from its start.
        widget.reset();
        show();
        for (int round = 0; round < 3; ++round) {
            // The last size is the normal one, which is what the check after the rounds expects to
            // find.
            for (const QSize size : {QSize(320, 200), QSize(150, 90), QSize(400, 300), viewSize}) {
                widget->resize(size);
                app->restartFramePolling(5, true);
                QTest::qWait(20);
                view->viewport()->repaint();
            }
            // The scene's own size grows each round, 48, 64 and 80 by 40. The paint that follows
            // comes before any new frame was polled, which is when an old one could still be in
            // use.
            ASSERT_TRUE(app.open(SceneText{.width = 48 + 16 * round, .height = 40}));
            view->viewport()->repaint();
            app->restartFramePolling(5, true);
            QTest::qWait(20);
            view->viewport()->repaint();
        }
        EXPECT_EQ(view->size(), viewSize);
    }
}

TEST_F(RealtimeView, AnIesLightShowsItsDiagramEightyPixelsLong)
{
    // Brightest straight down, where the diagram reaches furthest.
    const std::string file =
        app.folder.write("lamp.ies", "IESNA:LM-63-2002\r\nTILT=NONE\r\n1 1000 2 3 2 1 2 0 0 0\r\n1 1 50\r\n"
                                     "0, 45, 90\r\n0 90\r\n5 4 0\r\n5 2 0\r\n");
    // The lamp is a sphere scaled to a tenth and lifted one unit, so its centre is twenty pixels
    // above the middle of the view, at (100, 55).
    show({.contents = zev_format(R"(object "Lamp" { geometry "sphere" {}
                                       material "Lamp" { surface "zev_ies_light" { "file" "%s" } }
                                       transform 0.1 0 0 0  0 0.1 0 0  0 0 0.1 0  0 1 0 1 })",
                                 file.c_str())});
    zevRT_api& api = app.api();
    const std::optional<LumViewProjection> projection = LumViewProjection::ofScene(api, viewSize);
    ASSERT_TRUE(projection);
    zevRT_pick pick;
    // The pick is made for its ray and not for a part, since LumLightMark needs a ray to draw the
    // mark toward the viewer.
    api.pick(0, 0, pick);
    ASSERT_TRUE(pick.ray);

    QImage picture(viewSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // The renderer is locked while its scene is read. The braces give the lock and the painter
        // up again before the picture is measured.
        const std::lock_guard lock(api);
        ASSERT_EQ(zev_get_emissive_objects(*api.scene()).size(), 1u);
        const std::optional<LumLightMark> mark =
            LumLightMark::of(*zev_get_emissive_objects(*api.scene()).front(), *pick.ray);
        ASSERT_TRUE(mark);
        mark->draw(painter, *projection, Qt::white);
    }
    const QPointF centre(100, 55);
    double reach = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Takes the farthest pixel that is more than half opaque, so the faint rim of a
            // smoothed line does not lengthen the result.
            if (qAlpha(picture.pixel(x, y)) > 128)
                reach = std::max(reach, QLineF(centre, QPointF(x, y)).length());
        }
    }
    // The length is in pixels of the view and does not depend on the lamp's size of a tenth. Three
    // pixels of play cover the width and the smoothing of the line.
    EXPECT_NEAR(reach, 80, 3);
}

TEST_F(RealtimeView, TheMarksOfLightsAndTheSelectionAreDrawnAsLastReadWhileTheRendererIsHeld)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "Other windows could cover the picture";
    show({.contents = SceneText().contents + R"(object "Lamp" { geometry "sphere" {}
                                                  material "Lamp" { surface "zev_point_light" {} }
                                                  transform 0.1 0 0 0  0 0.1 0 0  0 0 0.1 0  0 1 0 1 })"});
    zevRT_api& api = app.api();
    // Paused, the picture under the marks no longer refines, and two grabs can be compared pixel
    // by pixel.
    api.set_paused(true, true);
    auto& surface = *static_cast<QOpenGLWidget*>(view->viewport());
    qint64 took = 0;
    const auto shown = [&] {
        // The spy is set up before the paint is asked for, so the swap cannot slip by unseen. The
        // time from the request to the swap is kept for the check at the end.
        QSignalSpy painted(&surface, &QOpenGLWidget::frameSwapped);
        QElapsedTimer clock;
        clock.start();
        surface.update();
        EXPECT_TRUE(painted.wait(10'000));
        took = clock.elapsed();
        return surface.screen()->grabWindow(widget->winId()).toImage();
    };
    // Just left of the left square, where its outline runs.
    const auto outlined = [](const QImage& picture) {
        // Column 38 is two pixels left of the square, which begins at column 40.
        const QRgb edge = picture.pixel(38, 75);
        return qRed(edge) > 200 && qGreen(edge) < 200 && qBlue(edge) < 120;
    };
    // Checked before anything is selected, so the colour found later is surely that of the
    // outline.
    ASSERT_FALSE(outlined(shown()));
    settings.showLightSources = true;
    app->selection->add(app->sceneModel->nodeByObjectId(11), true);
    // They are read once the renderer is free.
    QImage marked;
    ASSERT_TRUE(QTest::qWaitFor([&] { return outlined(marked = shown()); }, 10'000)) << "no outline";

    // A thread that holds the renderer for a while, as a material sphere does.
    std::atomic<bool> held = false, done = false;
    std::jthread holder([&] {
        const std::lock_guard lock(api);
        held = true;
        // Holds the lock until it is told to stop, and for five seconds at most. A paint that
        // waits for the lock then fails on its time instead of blocking the test forever.
        for (const QDeadlineTimer limit(5000); !done && !limit.hasExpired();)
            QThread::msleep(5);
    });
    // The picture must not be taken until the lock is surely held, or the paint could simply get
    // in first.
    while (!held)
        QThread::msleep(1);
    const QImage whileHeld = shown();
    done = true;
    holder.join();
    EXPECT_LT(took, 2000) << "the paint waited for the renderer";
    // Equal to the last picture before the lock in every pixel: neither the outline nor the
    // light's mark may drop out while the renderer is busy.
    EXPECT_EQ(whileHeld, marked);
}

TEST_F(RealtimeView, APointLightIsADot)
{
    // The same place as any lamp one unit above the middle: twenty pixels up, at (100, 55).
    show({.contents = R"(object "Lamp" { geometry "sphere" {} material "Lamp" { surface "zev_point_light" {} }
                                        transform 0.1 0 0 0  0 0.1 0 0  0 0 0.1 0  0 1 0 1 })"});
    zevRT_api& api = app.api();
    const std::optional<LumViewProjection> projection = LumViewProjection::ofScene(api, viewSize);
    ASSERT_TRUE(projection);
    zevRT_pick pick;
    api.pick(0, 0, pick);

    QImage picture(viewSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        const std::lock_guard lock(api);
        ASSERT_EQ(zev_get_emissive_objects(*api.scene()).size(), 1u);
        const std::optional<LumLightMark> mark =
            LumLightMark::of(*zev_get_emissive_objects(*api.scene()).front(), *pick.ray);
        ASSERT_TRUE(mark);
        mark->draw(painter, *projection, Qt::white);
    }
    QRect painted;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 128)
                painted |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_LE(std::abs(painted.center().x() - 100), 1);
    EXPECT_LE(std::abs(painted.center().y() - 55), 1);
    // A point light shines alike in all directions and has no diagram, so what is left is a dot of
    // five pixels at most.
    EXPECT_LE(painted.width(), 5);
}

TEST_F(RealtimeView, TheBannersKeepClearOfTheWelcomeBoxWhileItIsShown)
{
    // As a first start shows the view: the welcome box near its top, and a question box in its middle, so that the
    // "Paused" banner, lifted clear of the question, comes to the welcome box.
    QGraphicsProxyWidget* welcome = nullptr;
    // The helper contains asserts of its own, which would merely leave the helper. The macro ends
    // the test as well, so that welcome is not used while null.
    ASSERT_NO_FATAL_FAILURE(showWithWelcome(welcome));
    auto& scene = *static_cast<LumRealtimeScene*>(view->scene());
    view->viewport()->repaint();
    const QRect box = welcome->sceneBoundingRect().toAlignedRect();

    // The banner's lower rows, down to 179, overlap the question, which begins at row 170. Lifting
    // it clear of the question brings it toward the welcome box, which it has to avoid too.
    const QRect question(160, 170, 375, 90), banner(250, 130, 200, 50);
    const QSize area = view->viewport()->size();
    // The question is added to what the scene itself wants kept clear, so one call has to satisfy
    // both rectangles.
    const QRect placed = LumCaptions::clearOf(banner, scene.captionsKeepClearOf() << question, area);
    EXPECT_FALSE(placed.intersects(box)) << "the banner at " << placed.x() << "," << placed.y() << " over the box at "
                                         << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    EXPECT_FALSE(placed.intersects(question));

    // Closing runs through the same command as the program uses. The short wait lets the scene
    // take the box away before it is asked again.
    app->inputContext->dispatch(LumInput::CloseWelcomeScreen);
    QTest::qWait(20);
    EXPECT_FALSE(scene.captionsKeepClearOf().contains(box)) << "a closed box takes no room";
}

TEST_F(RealtimeView, TheWelcomeBoxShowsItsTextsWholeInANarrowView)
{
    QGraphicsProxyWidget* welcome = nullptr;
    ASSERT_NO_FATAL_FAILURE(showWithWelcome(welcome));
    auto* text = welcome->widget()->findChild<QLabel*>();
    auto* neverAgain = welcome->widget()->findChild<QCheckBox*>();
    ASSERT_TRUE(text && neverAgain);

    // A first window beside a docked Library leaves the view 358 px, a narrowed one 258 px.
    for (const int width : {700, 358, 258}) {
        widget->resize(width, 390);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() == width; }, 5000))
            << "the view is " << view->viewport()->width() << " wide in a widget " << width << " wide";
        QTest::qWait(20);
        SCOPED_TRACE(width);
        const QRect box = welcome->sceneBoundingRect().toAlignedRect();
        EXPECT_TRUE(QRect(QPoint(), view->viewport()->size()).contains(box))
            << "the box lies at " << box.left() << " to " << box.right();
        EXPECT_EQ(text->width(), width >= 420 ? 400 : width - 20) << "it keeps its width where that fits";
        // heightForWidth is the height that the wrapped text needs at this width, so a smaller
        // label would cut off its last line.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "its lines are cut at the foot";
        EXPECT_TRUE(text->geometry().contains(neverAgain->geometry()))
            << "the check box at " << neverAgain->x() << " runs out of the box from " << text->x() << " to "
            << text->geometry().right();
        // The size hint is the room that the check box needs for its own words, which do not wrap.
        EXPECT_GE(neverAgain->width(), neverAgain->sizeHint().width());
    }
}

TEST_F(RealtimeView, NoParagraphOfTheWelcomeBoxEndsInAWordOrCharacterAloneInAnyLanguage)
{
    ASSERT_TRUE(app.open());
    for (const LumLanguage& language : lumLanguages()) {
        QTranslator catalogue;
        // The language that the program is written in needs no catalogue, so its entry has no file
        // and loading is skipped.
        ASSERT_TRUE(language.qmFile.isEmpty() || catalogue.load(":/language/" + language.qmFile));
        QCoreApplication::installTranslator(&catalogue);
        // Removes the translator on each way out, also when an assert returns early. It is
        // declared after the catalogue and thus runs before the catalogue is destroyed.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
        LumWelcomeWidget welcome(&app.context);
        welcome.show();
        auto* text = welcome.findChild<QLabel*>();
        ASSERT_TRUE(text);
        // The room of a wide view, of a first window beside a docked Library, and of a narrowed one.
        for (const int room : {700, 378, 278}) {
            SCOPED_TRACE(testing::Message() << language.key.toStdString() << " in " << room << " px");
            welcome.fitWidth(room);
            // A QLabel does not tell where its lines break. The same text is laid out again in a
            // document with the label's font and width, so that the lines can be read.
            QTextDocument shown;
            shown.setDefaultFont(text->font());
            shown.setHtml(text->text());
            // A QTextDocument has a margin of its own by default, which would narrow the lines and
            // move the breaks.
            shown.setDocumentMargin(0);
            shown.setTextWidth(text->contentsRect().width());
            // Asking for the size also makes the document lay itself out, which has to happen
            // before the lines of its blocks are read.
            ASSERT_FALSE(shown.size().isEmpty());
            for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
                const QTextLayout& lines = *block.layout();
                const int count = lines.lineCount();
                const auto shownOn = [&](int row) {
                    return block.text().mid(lines.lineAt(row).textStart(), lines.lineAt(row).textLength());
                };
                // Each line but the last must fill more than half of the width. Glueing the last
                // words together must not leave a short line above them.
                for (int row = 0; row + 1 < count; ++row)
                    EXPECT_GT(lines.lineAt(row).naturalTextWidth(), shown.textWidth() / 2)
                        << "\"" << shownOn(row).toStdString() << "\" leaves its line half empty";
                if (count < 2)
                    continue;
                // Read as words: a join between two words is a space, or nothing in a language written without
                // spaces; a menu path such as File->Open stays one word.
                static const QRegularExpression joinOfWords(QStringLiteral("(?<!-)\\x{2060}"));
                // Spaces and joins that forbid a break are turned back into plain ones or removed.
                // Otherwise two words tied together on the last line would look like a single word
                // to the finder.
                const QString last = shownOn(count - 1).replace(QChar::Nbsp, ' ').remove(joinOfWords).trimmed();
                QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, last);
                // The first place where a line may break lies inside the text if there are two
                // words or more. In "two words" it is 4, below the length of 9. For a single word
                // it is the end of the text, and the check fails.
                EXPECT_LT(breaks.toNextBoundary(), last.size())
                    << "\"" << last.toStdString() << "\" stands alone under \"" << shownOn(count - 2).toStdString()
                    << "\" in a text " << text->width() << " wide";
            }
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "its lines are cut at the foot";
        }
    }
}

// The box must use the width that is left between the windows: keep its full text width where that
// fits, wrap to less where it does not, and return when nothing covers the view.
TEST_F(RealtimeView, TheWelcomeBoxLiesWholeBesideTheFloatingWindowsOverTheView)
{
    QGraphicsProxyWidget* welcome = nullptr;
    ASSERT_NO_FATAL_FAILURE(showWithWelcome(welcome));
    auto* text = welcome->widget()->findChild<QLabel*>();
    ASSERT_TRUE(text);
    QWidget& surface = *view->viewport();
    const int width = surface.width();

    // A floating Library left along the view's left edge, as a dock would lie, and a Project window at its right.
    const struct {
        int left, right; ///< the columns that the windows cover at each side
    } cases[] = {{300, 0}, {150, 150}, {0, 260}, {0, 0}};
    for (const auto& [left, right] : cases) {
        SCOPED_TRACE(testing::Message() << left << " covered at the left, " << right << " at the right");
        QWidget library(widget.get(), Qt::Tool), project(widget.get(), Qt::Tool);
        library.setGeometry(QRect(surface.mapToGlobal(QPoint(0, 0)), QSize(left, surface.height())));
        project.setGeometry(QRect(surface.mapToGlobal(QPoint(width - right, 0)), QSize(right, surface.height())));
        for (QWidget* window : {&library, &project})
            if (window->width() > 0) {
                window->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            }
        // The part of the view in sight between the windows' frames, which a window manager may draw around them.
        const auto inSight = [&] {
            // The right edge of a QRect is its last covered column, so the part in sight begins
            // one column after it. With no window at a side the limit is the edge of the view
            // itself.
            const int from = left ? surface.mapFromGlobal(library.frameGeometry().topRight()).x() + 1 : 0;
            const int to = right ? surface.mapFromGlobal(project.frameGeometry().topLeft()).x() : width;
            return QRect(from, 0, to - from, surface.height());
        };
        const auto box = [&] { return welcome->sceneBoundingRect().toAlignedRect(); };
        // Place and width are awaited together, since a box moved before its text was wrapped
        // would pass one check and fail the other.
        EXPECT_TRUE(drawnUntilPlaced(
            surface,
            [&] { return inSight().contains(box()) && text->width() == std::min(400, inSight().width() - 20); }))
            << "the box lies at " << box().left() << " to " << box().right() << ", its text " << text->width()
            << " wide, in sight from " << inSight().left() << " to " << inSight().right();
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "its lines are cut at the foot";
    }
}

// A modal box is soon gone, so moving the welcome box for it would only make the picture jump. A
// window that stays is different, and the second round shows that the box does move for it.
TEST_F(RealtimeView, TheWelcomeBoxStaysWhereItIsUnderAQuestionThatHoldsTheProgram)
{
    QGraphicsProxyWidget* welcome = nullptr;
    ASSERT_NO_FATAL_FAILURE(showWithWelcome(welcome));
    auto* text = welcome->widget()->findChild<QLabel*>();
    ASSERT_TRUE(text);
    QWidget& surface = *view->viewport();
    const auto box = [&] { return welcome->sceneBoundingRect().toAlignedRect(); };
    ASSERT_TRUE(drawnUntilPlaced(surface, [&] { return box().width() > 0; }));
    const QRect before = box();
    // The width is noted besides the place, as a new wrapping could change the lines while the box
    // keeps its corner.
    const int wrapped = text->width();

    // As Open Package's question whether to copy the files, over the lower left of the box; then the same as a
    // window that stays, which the box moves beside.
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "a question" : "a window that stays");
        QWidget over(widget.get(), Qt::Dialog);
        if (modal)
            over.setWindowModality(Qt::ApplicationModal);
        // Reaches from the view's left edge to the middle of the welcome box and begins at half
        // its height, so it covers the lower left quarter of the box.
        over.setGeometry(QRect(surface.mapToGlobal(QPoint(0, before.center().y())), QSize(before.center().x(), 200)));
        over.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
        // For the question this is expected to be false, so the helper paints for its full two
        // seconds and gives the box every chance to move.
        const bool moved = drawnUntilPlaced(surface, [&] { return box() != before; });
        if (modal) {
            EXPECT_FALSE(moved) << "the box lies at " << box().left() << " to " << box().right() << ", not "
                                << before.left() << " to " << before.right();
            EXPECT_EQ(text->width(), wrapped) << "its lines wrapped anew";
        } else {
            EXPECT_TRUE(moved) << "the box stays under the window";
        }
        over.hide();
        // Both rounds end with the box in its first place, so the second one starts under the same
        // conditions as the first.
        EXPECT_TRUE(drawnUntilPlaced(surface, [&] { return box() == before; })) << "back where it was";
    }
}

TEST(Captions, ABannerUnderAWindowThatReachesTheTopOfTheViewMovesIntoSight)
{
    // The view's banners are drawn in its middle; the Library and Project windows open at its top left and may reach
    // over that middle from the view's top edge, where there is no room to lift a banner above them.
    const QSize view(640, 360);
    // Draws the same banner on black each time, with the covered rectangles as the one thing that
    // changes between the pictures.
    const auto drawn = [&](const QList<QRect>& covered) {
        QImage picture(view, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        LumCaptions::drawBanner(painter, view, "Set Environment", 40, false, covered);
        return picture;
    };
    const auto painted = [](const QImage& picture, const QRect& where) {
        int count = 0;
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                count += qGray(picture.pixel(x, y)) > 0;
        return count;
    };
    // The number of pixels that the banner takes with nothing in its way. An equal number later
    // means that it was moved whole and not clipped, squeezed or drawn twice.
    const int whole = painted(drawn({}), QRect(QPoint(0, 0), view));
    // Guards the comparisons below, which would hold for an empty picture as well.
    ASSERT_GT(whole, 1000);
    const struct {
        const char* window;
        QRect covered;
    } cases[] = {
        {"over the left half, from the top", QRect(0, 0, 330, 270)},
        {"over the right half, from the top", QRect(310, 0, 330, 270)},
        {"over the whole width, from the top past the middle", QRect(0, 0, 640, 220)},
    };
    for (const auto& [window, covered] : cases) {
        SCOPED_TRACE(window);
        // The middle column is 320. The first two rectangles reach ten columns past it from their
        // side, and the third goes down to row 219, past the middle at 180.
        const QImage picture = drawn({covered});
        EXPECT_EQ(painted(picture, covered), 0) << "nothing of the banner under the window";
        EXPECT_EQ(painted(picture, QRect(QPoint(0, 0), view)), whole) << "the whole banner in sight";
    }
}

// The column above the Animation window is taken by the Project window up to column 732, while the
// bar spans 590 to 797. Going straight up is therefore blocked, and the bar has to move aside.
TEST(Captions, ABarAtTheFootMovesAsideWhereTheColumnAboveTheWindowOverItIsCoveredToo)
{
    // A floating Animation window over the middle of the foot, and the Project window over the column above it.
    const QSize view(1389, 810);
    const QRect animation(398, 640, 693, 171), project(398, 33, 335, 606);
    const QRect bar(590, 785, 208, 24);
    const QRect placed = LumCaptions::clearOf(bar, {animation, project}, view);
    EXPECT_FALSE(placed.intersects(animation));
    EXPECT_FALSE(placed.intersects(project));
    EXPECT_TRUE(QRect(QPoint(0, 0), view).contains(placed));
    // The bar may be moved but not resized, as its widget has a fixed size that the layout must
    // respect.
    EXPECT_EQ(placed.size(), bar.size());
    // The bar's last row is 808 and the window begins at 640. The bar is to end five pixels above
    // that, at 635, so it moves by -173 and its top goes from 785 to 612.
    EXPECT_EQ(LumCaptions::clearOf(bar, {animation}, view), bar.translated(0, animation.top() - 5 - bar.bottom()))
        << "lifted straight up where the column above is free";
    // With the whole view covered there is no better place, and the rectangle comes back as it was
    // given.
    EXPECT_EQ(LumCaptions::clearOf(bar, {QRect(QPoint(0, 0), view)}, view), bar) << "where it is with no room anywhere";
}

namespace {

/// The pixels of a black picture that a caption drew on, within `where`.
int painted(const QImage& picture, const QRect& where)
{
    int count = 0;
    // The rectangle is cut to the picture first, because a window may reach past the view and
    // QImage must not be asked for pixels outside itself.
    for (int y = std::max(0, where.top()); y <= std::min(picture.height() - 1, where.bottom()); ++y)
        for (int x = std::max(0, where.left()); x <= std::min(picture.width() - 1, where.right()); ++x)
            count += qGray(picture.pixel(x, y)) > 0;
    return count;
}

/// The bounds of what a popup message drew on a black view of that size.
QRect popupBounds(QSize view, const QString& message, const QList<QRect>& covered)
{
    QImage picture(view, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    LumCaptions::drawPopupMessage(painter, view, message, covered);
    painter.end();
    // Starts as a null rectangle and stays null when nothing was drawn, which the callers test
    // with isEmpty().
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// The text is one long path, which cannot break at spaces everywhere. It still has to fit between
// the windows without running past the sides of the view.
TEST(Captions, AMessageWiderThanTheViewIsWrappedIntoTheRoomThatTheWindowsOverTheViewLeave)
{
    // A view between two docks on a small screen, with Render options over its upper left and the Animation window
    // over its foot, and a message naming a long path, wider than the view.
    const QString message = "Saved movie to /home/designer/.local/share/Lumetra4/Animations/keyboard.4/keyboard.4.mp4";
    // Render options takes the upper left, 255 by 543, and the Animation window the columns 43 to
    // 476 from row 472 down. In a view 477 wide this leaves the upper right as the room for the
    // message.
    const QRect options(0, 0, 255, 543), animation(43, 472, 434, 218);
    const struct {
        const char* layout;
        QSize view;
        QList<QRect> covered;
    } cases[] = {
        {"nothing over the view", QSize(477, 690), {}},
        {"the Animation window over the foot", QSize(477, 690), {animation}},
        {"Render options above it", QSize(477, 690), {options, animation}},
        {"a wide view, the Animation window over the foot", QSize(1280, 690), {QRect(400, 472, 880, 218)}},
    };
    for (const auto& [layout, view, covered] : cases) {
        SCOPED_TRACE(layout);
        QImage picture(view, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        LumCaptions::drawPopupMessage(painter, view, message, covered);
        painter.end();
        const int inSight = painted(picture, QRect(QPoint(0, 0), view));
        // Guards against a message that avoids the windows by not being drawn at all.
        EXPECT_GT(inSight, 2000) << "the message is drawn";
        for (const QRect& part : covered)
            EXPECT_EQ(painted(picture, part), 0) << "nothing of it under a window";
        // The whole box lies in the view, but for the one column of its outline that lies on the view's right edge.
        QImage wide(view + QSize(2000, 0), QImage::Format_RGB32);
        wide.fill(Qt::black);
        QPainter widePainter(&wide);
        widePainter.translate(1000, 0);
        LumCaptions::drawPopupMessage(widePainter, view, message, covered);
        widePainter.end();
        // For a view 477 wide the left margin is the columns 0 to 999 and the view 1000 to 1476.
        // Column 1477 is left out for the outline, and the right margin begins at 1478.
        EXPECT_EQ(painted(wide, QRect(0, 0, 1000, view.height())) +
                      painted(wide, QRect(1001 + view.width(), 0, 999, view.height())),
                  0)
            << "nothing of it beyond the view's sides";
    }
}

// Squeezed into a narrow strip, a message would turn into a column of broken words. Where no room
// is wide enough it has to keep its normal shape, even though windows lie over it.
TEST(Captions, AMessageBreaksOnlyBetweenWordsAndNeverIntoAColumnNarrowerThanItsWords)
{
    // A small main window with Render options where it first opens, over all of the view but a strip at its right
    // edge, and another window whose room beside it is a third of the view.
    const QSize view(800, 450);
    const struct {
        const char* layout;
        QList<QRect> covered;
    } layouts[] = {
        {"a 48-pixel strip beside Render options", {QRect(59, 0, 683, 450)}},
        {"a strip on either side", {QRect(40, 0, 700, 450)}},
    };
    const char* messages[] = {"Added to the queue", "Render queue done. Results saved: 2 of 2",
                              "Saved render to /home/designer/.local/share/Lumetra4/Renderings/headphones.6.jpg"};
    for (const auto& [layout, covered] : layouts)
        for (const char* message : messages) {
            SCOPED_TRACE(std::string(layout) + ": " + message);
            // The same message with nothing over the view gives the lines and the size to compare
            // with, so no font metrics have to be written into the test.
            const QRect open = popupBounds(view, message, {});
            const QRect placed = popupBounds(view, message, covered);
            ASSERT_FALSE(placed.isEmpty());
            // The strips are too narrow for its words: it keeps the lines and the width it has in a view with nothing
            // over it (there the outline's right column lies past the view's edge).
            EXPECT_EQ(placed.height(), open.height());
            EXPECT_NEAR(placed.width(), open.width(), 1);
        }
}

// A third of 900 is 300 and a third of 600 is 200, so the lines lie at 300 and 600 across and at
// 200 and 400 down.
TEST(Guides, ThirdsDivideTheView)
{
    QImage picture(900, 600, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    LumGuides::drawCompositionGrid(painter, picture.size(), LumContext::Thirds);
    painter.end();
    std::vector<int> columns, rows;
    for (int x = 0; x < picture.width(); ++x) {
        // Row 10 is crossed by the upright lines alone, as the nearest level line is at 200.
        // Exactly two hits also mean that each line is one pixel wide.
        if (qGray(picture.pixel(x, 10)) > 0)
            columns.push_back(x);
    }
    for (int y = 0; y < picture.height(); ++y) {
        if (qGray(picture.pixel(10, y)) > 0)
            rows.push_back(y);
    }
    EXPECT_THAT(columns, ElementsAre(300, 600));
    EXPECT_THAT(rows, ElementsAre(200, 400));
}

// A box takes what lies under it in depth, not just the part in front, and a group joins the
// selection only when all its parts are in the box.
TEST_F(RealtimeView, BoxesTakePartsBehindOthersAndGroupsOnlyWhole)
{
    std::string behind = SceneText::square("d", 14, 3, "1 1 0");
    // Changes the last number of the square's position from 0 to -1, which puts it a unit behind
    // the third square at the same x.
    behind.replace(behind.find("0.0 0.0\n"), 8, "0.0 -1.0\n");
    show({.contents = "group \"pair\" { id 20 " + SceneText::square("a", 11, -3, "1 0 0") +
                      SceneText::square("b", 12, -1, "0 1 0") + "}" + SceneText::square("c", 13, 3, "0 0 1") + behind});
    const auto selectedGroups = [&] {
        QStringList names;
        for (const LumNode* node : app->selection->nodes()) {
            if (!node->isPart())
                names << node->name;
        }
        return names;
    };

    // Lies wholly inside the third square and does not reach its edges. The square hidden behind
    // it is taken as well.
    drag(Qt::LeftButton, Qt::ShiftModifier, {145, 70}, {155, 80});
    EXPECT_THAT(selectedParts(), UnorderedElementsAre(13, 14));

    click(onNothing);
    // Ends at column 50 inside the first square, which covers 20 to 60. The second begins at 60
    // and is missed, so the group is not complete.
    drag(Qt::LeftButton, Qt::ShiftModifier, {10, 60}, {50, 90});
    EXPECT_THAT(selectedParts(), ElementsAre(11));
    EXPECT_TRUE(selectedGroups().isEmpty());

    click(onNothing);
    // Reaches column 105 and so touches both squares of the group, and the group itself is
    // selected along with them.
    drag(Qt::LeftButton, Qt::ShiftModifier, {10, 60}, {105, 90});
    EXPECT_THAT(selectedParts(), UnorderedElementsAre(11, 12));
    EXPECT_EQ(selectedGroups(), QStringList({"pair"}));
}

TEST_F(RealtimeView, ArrowKeysScaleTheEnvironmentTheBrightnessAndTheGamma)
{
    show();
    // Key events go to the active window, so the widget must be active and the view must have the
    // focus before the first key is sent.
    ASSERT_TRUE(showActive(*widget));
    view->viewport()->setFocus();
    const auto levels = [&] {
        float gamma = 0, brightness = 0;
        app.render.realtimeImageIntensity(gamma, brightness);
        app.api();
        return std::array{app.render.environmentBrightness(), brightness, gamma};
    };
    // The level is the index into what levels() returns: 0 for the environment, 1 for the
    // brightness, 2 for the gamma. The factor is what the key multiplies that one by.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        int level;
        float factor;
    };
    for (const auto& [key, keys, level, factor] : {Case{Qt::Key_Up, {}, 0, 1.2f},
                                                   {Qt::Key_Down, {}, 0, 0.8f},
                                                   {Qt::Key_Right, {}, 0, 1.1f},
                                                   {Qt::Key_Left, {}, 0, 0.9f},
                                                   {Qt::Key_Up, Qt::AltModifier, 1, 2},
                                                   {Qt::Key_Down, Qt::AltModifier, 1, 0.5f},
                                                   {Qt::Key_Right, Qt::AltModifier, 1, 1.1f},
                                                   {Qt::Key_Left, Qt::AltModifier, 1, 0.9f},
                                                   {Qt::Key_Up, Qt::ShiftModifier, 2, 1.2f},
                                                   {Qt::Key_Down, Qt::ShiftModifier, 2, 0.8f},
                                                   {Qt::Key_Right, Qt::ShiftModifier, 2, 1.1f},
                                                   {Qt::Key_Left, Qt::ShiftModifier, 2, 0.9f}}) {
        // Read anew for each key, because the keys act on each other's results: Up and then Down
        // give 1.2 times 0.8, which is 0.96 of the start and not 1.
        const auto before = levels();
        QTest::keyClick(view->viewport(), key, keys);
        const auto after = levels();
        // The two levels that the key does not belong to are compared with a factor of 1, so a key
        // that changes a second one fails too.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(after[i], before[i] * (i == level ? factor : 1), 1e-4) << key << ' ' << keys << ' ' << i;
    }
}

// A file is the main window's business and a library item the view's. Who takes the entry of a
// drag also gets its drop.
TEST_F(RealtimeView, FileDragsGoToTheWindowAndLibraryDragsStayInTheView)
{
    show();
    QSignalSpy forwarded(widget.get(), &LumCentralWidget::dragEnter);

    // As the window does for files it can open; the drop then goes where the entry was taken.
    QObject::connect(widget.get(), &LumCentralWidget::dragEnter, widget.get(),
                     [](QDragEnterEvent* event, const QWidget*) { event->acceptProposedAction(); });
    const auto enter = [&](const QMimeData& data) {
        QDragEnterEvent event(onLeft, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    };
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/nowhere/model.step")});
    // Its result is not checked, since what counts is that the window heard of the drag exactly
    // once.
    enter(file);
    EXPECT_EQ(forwarded.count(), 1);
    QSignalSpy dropped(widget.get(), &LumCentralWidget::drop);
    QDropEvent drop(onLeft, Qt::CopyAction, &file, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    EXPECT_EQ(dropped.count(), 1);

    EXPECT_TRUE(enter(*dragData("lumetra/backplate-data", "plate.png")));
    // Still one, so the window was not asked about the backplate that the view has taken itself.
    EXPECT_EQ(forwarded.count(), 1);
    EXPECT_TRUE(app->backplateDragActive);
    static_cast<LumRealtimeScene*>(view->scene())->image().dragLeft();
}

// Near a corner both edges are within reach, and the corner has to win. A press outside the frame
// is refused, so that the caller can use it otherwise.
TEST(RegionFrame, CornersGoFirstAndTheFrameStaysInTheView)
{
    LumRegionFrame frame;
    frame.region = {20, 20, 50, 40};
    EXPECT_EQ(frame.gripAt({22, 22}), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_FALSE(frame.press({100, 100}));

    // A press close to the corner moves the whole frame. The mouse goes far beyond the view, and
    // the frame stops where its 50 pixels still fit into 200, at x 150.
    ASSERT_TRUE(frame.press({23, 22}));
    frame.drag({500, 22}, viewSize);
    EXPECT_EQ(frame.region, QRect(150, 20, 50, 40));

    frame.region = {20, 20, 50, 40};
    // A press on the left edge resizes. Pulled to 90, past the right edge of the frame, the frame
    // follows the mouse and keeps a width of 1 instead of turning inside out.
    ASSERT_TRUE(frame.press({20, 40}));
    frame.drag({90, 40}, viewSize);
    EXPECT_EQ(frame.region, QRect(90, 20, 1, 40));
}

/// These need OpenGL, and a display of their own. The parameter tells whether the presenter is allowed.
class RealtimePicture : public RealtimeView, public testing::WithParamInterface<bool> {
protected:
    // A skip in SetUp keeps the test body from running, so the bodies can count on the view being
    // there.
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
            GTEST_SKIP() << "Other windows could cover the picture";
        settings.enableGpu = GetParam();
        show({.contents = SceneText::square("left", 11, -2, "0.5 0 0") + SceneText::square("right", 12, 2, "0 1 0")});
    }

    QOpenGLWidget& surface() const { return *static_cast<QOpenGLWidget*>(view->viewport()); }

    /// What the view shows, once it has refined for a while, or has come to rest with nothing left to refine. A
    /// resting view offers its last frame once: the poll after the one that found it resting has taken that.
    QImage shown()
    {
        app.view(32);
        app.api().restart_render();
        // Ends after six more frames, or after two polls in a row that find the renderer at rest.
        // The count goes back to zero as soon as it is working again.
        for (int enough = app->frameCounter + 6, resting = 0; app->frameCounter < enough && resting < 2;
             QTest::qWait(20)) {
            resting = app.api().is_paused() ? resting + 1 : 0;
            app->restartFramePolling(5, true);
        }
        // Paints at once and then reads the screen, so the result includes the overlays and the
        // display's colours and not just the rendered frame.
        surface().repaint();
        return surface().screen()->grabWindow(widget->winId()).toImage();
    }
};

/// Single pixels are noisy.
double meanRedAround(const QImage& picture, QPoint centre)
{
    // Covers 24 by 24 pixels, from -12 to 11 each way, which are the 576 that the sum is divided
    // by.
    constexpr int reach = 12;
    double sum = 0;
    for (int y = -reach; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x)
            sum += picture.pixelColor(centre + QPoint(x, y)).red();
    }
    return sum / (4 * reach * reach);
}

bool isOrange(const QColor& color)
{
    // Wide limits, since the outline is smoothed and blended with the picture below it.
    return color.red() > 190 && color.green() > 90 && color.green() < 170 && color.blue() < 70;
}

// A picture can be upside down in a way that a scene symmetric about its middle would not show, so
// the camera is aimed off the middle here.
TEST_P(RealtimePicture, ShowsTheSceneUprightAndAScreenshotHasNoOverlay)
{
    // Aiming two units lower makes the squares appear 40 pixels higher. In a picture turned over
    // they would be 40 pixels lower, where the check at row 115 expects white.
    camera.setLookAt({0, -2, 0});
    app->gridOverlay = LumContext::Halves;
    const QImage picture = shown();
    EXPECT_EQ(app->glPresenterActive, GetParam());

    float gamma = 0, brightness = 0;
    app.render.realtimeImageIntensity(gamma, brightness);
    const QPoint raised = onLeft - QPoint(0, 40);
    // The square's red of 0.5 is multiplied by the brightness and raised to one over gamma. With a
    // brightness of 1 and a gamma of 2.2 this would be about 186 of 255.
    EXPECT_NEAR(meanRedAround(picture, raised), 255 * std::pow(0.5 * brightness, 1 / gamma), 2);
    EXPECT_EQ(picture.pixelColor(raised).green(), 0);
    EXPECT_EQ(picture.pixelColor(60, 115), Qt::white);
    // The line that halves the view runs through this point and so it is not white on the screen.
    // In the screenshot the same point is white.
    EXPECT_NE(picture.pixelColor(onNothing), Qt::white);

    QByteArray file;
    ASSERT_TRUE(widget->grabImage(&file, {}, "PNG"));
    const QImage screenshot = QImage::fromData(file);
    EXPECT_EQ(screenshot.size(), viewSize);
    EXPECT_EQ(screenshot.pixelColor(raised).green(), 0);
    EXPECT_EQ(screenshot.pixelColor(onNothing), Qt::white);

    app.render.shutdownRenderApi();
    surface().repaint();
    // With the renderer shut down there is no frame to save, and the call has to say so instead of
    // writing an empty picture.
    EXPECT_FALSE(widget->grabImage(&file, {}, "PNG"));
    app->gridOverlay = LumContext::NoGrid;
}

TEST_P(RealtimePicture, ShowsTheDisplayProfileButAScreenshotDoesNot)
{
    // Red and green trade places on this display.
    const cmsHPROFILE swapped = cmsCreate_sRGBProfile();
    // Copied by value, because cmsReadTag returns memory that belongs to the profile, and the next
    // line replaces that very tag.
    const cmsCIEXYZ red = *static_cast<cmsCIEXYZ*>(cmsReadTag(swapped, cmsSigRedColorantTag));
    cmsWriteTag(swapped, cmsSigRedColorantTag, cmsReadTag(swapped, cmsSigGreenColorantTag));
    cmsWriteTag(swapped, cmsSigGreenColorantTag, &red);
    const std::string path = app.folder / "swapped.icc";
    cmsSaveProfileToFile(swapped, path.c_str());
    cmsCloseProfile(swapped);
    ASSERT_TRUE(app->colorManagement->loadProfile(QString::fromStdString(path)));
    settings.enableColorManagement = true;

    const QImage picture = shown();
    const QColor left = picture.pixelColor(onLeft), right = picture.pixelColor(onRight);
    // The renderer's red comes out as green and its green as red, by a margin of 40 that noise
    // does not reach.
    EXPECT_GT(left.green(), left.red() + 40) << left.name().toStdString();
    EXPECT_GT(right.red(), right.green() + 40) << right.name().toStdString();

    QByteArray file;
    ASSERT_TRUE(widget->grabImage(&file, {}, "PNG"));
    const QColor saved = QImage::fromData(file).pixelColor(onLeft);
    // The screenshot keeps the scene's own colours, as the profile describes this one display and
    // not the picture.
    EXPECT_GT(saved.red(), saved.green() + 40) << saved.name().toStdString();

    // The settings are shared with later tests, so the exchanged colours are switched off again.
    settings.enableColorManagement = false;
    app->colorManagement->loadProfile({});
}

TEST_P(RealtimePicture, APopupMessageKeepsClearOfAWindowOfTheProgramOverTheFootOfTheView)
{
    app->popupMessage.clear();
    app->popupDuration = 600'000;
    QWidget& surface = *view->viewport();
    // The grab shows the whole widget, so positions in the view need this offset to be found in
    // it.
    const QPoint offset = surface.mapTo(widget.get(), QPoint(0, 0));
    // A floating window of the program over the foot of the view, where the Animation window may lie.
    constexpr int covered = 40;
    QWidget floating(widget.get(), Qt::Tool);
    floating.setGeometry(
        QRect(surface.mapToGlobal(QPoint(0, viewSize.height() - covered)), QSize(viewSize.width(), covered)));
    floating.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floating));

    const QImage before = shown();
    app->popupMessage = "Saved";
    const QImage after = shown();
    const auto changed = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < viewSize.width(); ++x) {
                const QColor a = before.pixelColor(offset + QPoint(x, y)), b = after.pixelColor(offset + QPoint(x, y));
                // The sum of the differences in the three channels has to pass 60. The two
                // pictures refine separately, and their noise must not count as a change.
                count +=
                    std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
            }
        return count;
    };
    EXPECT_GT(changed(0, viewSize.height() - covered), 40) << "the message is in sight above the window";
    EXPECT_EQ(changed(viewSize.height() - covered, viewSize.height()), 0) << "the window lies over the foot";
    app->popupMessage.clear();
}

// The outline runs just outside the part: the right square covers the columns 120 to 159 and the
// rows 55 to 94, and the four points lie one pixel beyond each side.
TEST_P(RealtimePicture, OutlinesTheSilhouetteOfTheSelection)
{
    click(onRight);
    // The points are moved up by as many pixels as the part was, so the same ones serve before and
    // after the move.
    const auto expectOutline = [&](int up) {
        const QImage picture = shown();
        for (const QPoint edge : {QPoint(119, 75), {160, 75}, {140, 54}, {140, 95}})
            EXPECT_TRUE(isOrange(picture.pixelColor(edge - QPoint(0, up)))) << edge.x() << ' ' << edge.y() - up;
        // The middle of the square, five pixels beside it, and the edge of the other one must stay
        // free, so neither a filled shape nor a wide glow passes.
        for (const QPoint elsewhere : {onRight, {115, 75}, {80, 75}})
            EXPECT_FALSE(isOrange(picture.pixelColor(elsewhere - QPoint(0, up))))
                << elsewhere.x() << ' ' << elsewhere.y() - up;
    };
    // Both ways of drawing the highlight have to put the outline in the same place, in both
    // projections.
    for (const bool slow : {false, true}) {
        settings.useSlowObjectHighlight = slow;
        for (const bool orthographic : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slow " << slow << ", orthographic " << orthographic);
            camera.setOrthographic(orthographic);
            expectOutline(0);
        }
    }
    settings.useSlowObjectHighlight = false;

    // A unit up is twenty pixels.
    camera.setOrthographic(false);
    zevMatrix up;
    up.translate(0, 1, 0);
    ASSERT_TRUE(app->sceneModel->transformNode(app->sceneModel->nodeByObjectId(12), up, false));
    expectOutline(20);

    // Playback is not slowed down by it.
    app->timelineContext->playing = true;
    // The square has been raised by 20 pixels, so its right side is looked for at row 55 and no
    // longer at 75.
    EXPECT_FALSE(isOrange(shown().pixelColor(160, 55)));
    app->timelineContext->playing = false;
}

TEST_P(RealtimePicture, ASelectionHiddenInAnyWayLeavesNoOutline)
{
    LumSceneModel& model = *app->sceneModel;
    // Climbs to the node directly below the root, which is the model that the part came with. A
    // model set is given to that node and not to the part.
    const auto modelOf = [&](int objectId) {
        LumNode* node = model.nodeByObjectId(objectId);
        while (node->parent && node->parent->parent)
            node = node->parent;
        return node;
    };
    modelOf(11)->setModelSet("LeftSet");
    modelOf(12)->setModelSet("RightSet");
    const auto outlined = [&] {
        // Counts how many of the four sides show the outline, so 4 is a complete one and 0 none at
        // all. Anything between them fails either check.
        const QImage picture = shown();
        int orange = 0;
        for (const QPoint edge : {QPoint(119, 75), {160, 75}, {140, 54}, {140, 95}})
            orange += isOrange(picture.pixelColor(edge));
        return orange;
    };
    // Four ways for a part to go out of sight. Some hide the node itself, while the last hides its
    // whole model, so a test of the node's own flag is not enough for the outline.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"the view's menu", [&] { model.hideSelection(); }},
        {"the tree's check box", [&] { model.nodeByObjectId(12)->hide(); }},
        {"show only the other", [&] { model.showOnly({model.nodeByObjectId(11)}); }},
        {"the other model set", [&] { model.setActiveModelSet("LeftSet"); }},
    };
    for (const auto& [way, hide] : ways) {
        SCOPED_TRACE(way);
        click(onRight);
        // The outline has to be there first, or its absence after hiding would prove nothing.
        ASSERT_EQ(outlined(), 4);
        hide();
        EXPECT_EQ(outlined(), 0);
        // Undoes each of the ways, whichever was used, and then waits for the renderer, so the
        // next click finds the part in view again.
        model.clearActiveModelSet();
        model.showAll();
        app->selection->clear(true);
        app.api().wait_for_commands();
    }
}

TEST_P(RealtimePicture, APivotPickShowsTheOutlineAndADotAtThePivot)
{
    // The marking belongs to the pick and must not depend on the scene page being open.
    app->scenePageShown = false;
    LumPivotPick pick(&app.context);
    pick.start();
    pick.mark(app->sceneModel->nodeByObjectId(12));
    const QImage picture = shown();
    // The dot is red and less than six pixels in radius, so six pixels to the right the green of
    // the square is seen again.
    const QColor pivot = picture.pixelColor(onRight), beside = picture.pixelColor(onRight + QPoint(6, 0));
    EXPECT_GT(pivot.red(), 200) << pivot.name().toStdString();
    EXPECT_LT(pivot.green(), 60) << pivot.name().toStdString();
    EXPECT_GT(beside.green(), 200) << beside.name().toStdString();
    EXPECT_TRUE(isOrange(picture.pixelColor(160, 75)));

    pick.stop();
    const QColor after = shown().pixelColor(onRight);
    EXPECT_GT(after.green(), 200) << after.name().toStdString();
    EXPECT_FALSE(isOrange(shown().pixelColor(160, 75)));
}

/// The first column from the left, in the row through the middle of the view, that shows the red square.
int leftEdgeOfRed(const QImage& picture, int from)
{
    // The column is given relative to the start of the search, so the two halves of a stereo
    // picture can be compared with each other. -1 means that no red was found.
    for (int x = from; x < from + viewSize.width(); ++x) {
        if (const QColor color = picture.pixelColor(x, onLeft.y()); color.red() > 60 && color.green() < 30)
            return x - from;
    }
    return -1;
}

// The left edge of the red square serves as the measure: each eye sees it shifted a little to one
// side of where it is in mono.
TEST_P(RealtimePicture, AStereoScreenshotShowsTheRightEyeOnTheLeft)
{
    const int middle = leftEdgeOfRed(shown(), 0);
    app.render.setStereo(true, 0.5f);
    const int shownEye = leftEdgeOfRed(shown(), 0);

    QByteArray file;
    ASSERT_TRUE(widget->grabImage(&file, {}, "PNG"));
    EXPECT_EQ(QImage::fromData(file).size(), viewSize) << "stereo mode is off";

    // The right eye sees the squares further to the left; the view shows the left eye.
    settings.stereoModeEnable = true;
    ASSERT_TRUE(widget->grabImage(&file, {}, "PNG"));
    const QImage both = QImage::fromData(file);
    ASSERT_EQ(both.size(), QSize(2 * viewSize.width(), viewSize.height()));
    // The picture is two views wide, 400 by 150. The first half is searched from column 0 and the
    // second from column 200.
    const int rightEye = leftEdgeOfRed(both, 0), leftEye = leftEdgeOfRed(both, viewSize.width());
    EXPECT_LT(rightEye, middle - 1);
    EXPECT_GT(leftEye, middle + 1);
    EXPECT_NEAR(shownEye, leftEye, 1);
    ASSERT_TRUE(widget->grabImage(&file, {100, 100}, "PNG"));
    // The doubled picture of 400 by 150 is fitted into 100 by 100. The width binds with a factor
    // of a quarter, and 37.5 becomes 37.
    EXPECT_EQ(QImage::fromData(file).size(), QSize(100, 37));

    app.render.setStereo(false, 0.5f);
    EXPECT_NEAR(leftEdgeOfRed(shown(), 0), middle, 1);
    ASSERT_TRUE(widget->grabImage(&file, {}, "PNG"));
    EXPECT_EQ(QImage::fromData(file).size(), viewSize);
    settings.stereoModeEnable = false;
}

TEST_P(RealtimePicture, AViewWiderThanTheCardsTexturesIsDrawnInEightBits)
{
    GLint largest = 0;
    // The limit belongs to the graphics card, and a GL function can be called only while a context
    // is current.
    surface().makeCurrent();
    surface().context()->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);

    // Sixteen pixels more than a texture can hold, so the presenter cannot take the frame whole
    // and the view has to do without it.
    const QSize wide(largest + 16, 40);
    widget->resize(wide);
    QByteArray file;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->grabImage(&file, {}, "PNG"); }, 60'000));
    EXPECT_FALSE(app->glPresenterActive);
    const QImage picture = QImage::fromData(file);
    EXPECT_EQ(picture.size(), wide);

    // Ten units across the view, the left square from -3 to -1.
    const QColor left = picture.pixelColor(wide.width() * 3 / 10, 20);
    EXPECT_GT(left.red(), 60) << left.name().toStdString();
    EXPECT_LT(left.green(), 30) << left.name().toStdString();

    widget->resize(viewSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->grabImage(&file, {}, "PNG"); }, 60'000));
    // The presenter comes back once the view fits again, so one very wide moment does not switch
    // it off for good.
    EXPECT_EQ(app->glPresenterActive, GetParam());
    EXPECT_EQ(QImage::fromData(file).size(), viewSize);
}

TEST_P(RealtimePicture, BloomAndVignettingFollowTheirFormulas)
{
    constexpr int edge = 33, middle = 16;
    constexpr float radius = 8;
    // make_shared fills the array with zeros. One red point of 20 in the middle is for the bloom,
    // and an even green of 1 is for the vignetting, so each is read from its own channel.
    const auto pixels = std::make_shared<float[]>(edge * edge * 3);
    pixels[3 * (middle * edge + middle)] = 20;
    for (int i = 0; i < edge * edge; ++i)
        pixels[3 * i + 1] = 1;
    const zevRT_float_frame frame{pixels, edge, edge};

    surface().makeCurrent();
    LumGLImagePresenter presenter;
    ASSERT_TRUE(presenter.initialize());
    presenter.vignettingIntensity = 0.5f;
    // The corner is 16 of 33 pixels from the middle, times 1.7, which is about 0.824. Its fifth
    // power is about 0.380, the root of twice that 0.872, and half of it off 1 leaves about 0.564.
    const double off = (middle / double(edge)) * 1.7;
    EXPECT_NEAR(presenter.grab(frame, 0).pixelColor(0, 0).greenF(), 1 - 0.5 * std::sqrt(2 * std::pow(off, 5)), 0.005);

    // Two bell curves, a wide one with three quarters of the weight and a narrow one with the
    // rest. One pixel from the middle, at a radius of 8, it is about 0.589.
    const auto kernel = [](int x, int y) {
        const double b = (x * x + y * y) / (radius * radius);
        return 0.75 * std::exp(-16 * b) + 0.25 * std::exp(-256 * b);
    };
    // The weights are summed over the 17 by 17 pixels that the blur reaches and divided out, so
    // that the blur spreads the light and adds none.
    double volume = 0;
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y)
            volume += kernel(x, y);
    }
    presenter.vignettingIntensity = 0;
    presenter.bloomIntensity = 0.5f;
    presenter.setBlurRadius(radius);
    const QImage bloomed = presenter.grab(frame, 0);
    // The point of 20 at an intensity of 0.5 gives 10 to spread. One pixel away this is 10 times
    // 0.589 over a sum of about 9.69, or 0.607. The middle itself is above 1 and could not be read
    // from the picture.
    for (const auto& [x, y] : {std::pair(1, 0), {0, 2}, {2, 2}})
        EXPECT_NEAR(bloomed.pixelColor(middle + x, middle + y).redF(), 10 * kernel(x, y) / volume, 0.005);
}

TEST_P(RealtimePicture, APausedViewShowsNoBannerWhileABoxOfTheProgramWaitsForAnAnswer)
{
    // As a package's question "Copy files ...?" waits, with the view paused for the work that its answer goes on with.
    shown();
    app.render.setPaused(true);
    const auto picture = [&] {
        QTest::qWait(50);
        surface().repaint();
        return surface().screen()->grabWindow(widget->winId()).toImage();
    };
    // The renderer stays paused, so that only the banner comes and goes.
    app.render.paused = false;
    const QImage unbannered = picture();
    app.render.paused = true;
    const QImage paused = picture();
    // Without a visible banner the later comparisons could not tell whether it was hidden.
    ASSERT_NE(paused, unbannered) << "no banner over a paused view";

    QMessageBox box(QMessageBox::Question, "Open Package", "Copy files?", QMessageBox::Yes | QMessageBox::No,
                    widget.get());
    // open() shows the box and returns at once, where exec() would hold the test until somebody
    // answered.
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Beside the view, so that the banner would keep its place.
    box.move(widget->frameGeometry().bottomRight() + QPoint(50, 50));
    EXPECT_EQ(picture(), unbannered) << "\"Paused\" is shown while the box waits";
    box.done(QMessageBox::Yes);
    EXPECT_EQ(picture(), paused) << "the banner did not come back once the box had gone";
    app.render.setPaused(false);
}

// Bool() gives false and true, so each of these tests runs once without the presenter and once
// with it.
INSTANTIATE_TEST_SUITE_P(OpenGL, RealtimePicture, testing::Bool());

/// An empty scene, white all over, in a view that is not shown yet. These need a display of their own; the parameter
/// tells whether the presenter is allowed.
class RestingPicture : public RealtimeView, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
            GTEST_SKIP() << "Other windows could cover the picture";
        settings.enableGpu = GetParam();
        // The welcome box would lie over the white picture and spoil the share that is measured.
        settings.showWelcomeWindow = false;
        app->keepAspect = false;
        ASSERT_TRUE(app.open({.width = viewSize.width(), .height = viewSize.height(), .contents = ""}));
        app.render.resolutionRequested = true;
        // Built here but not shown, so each test decides what happens before the first paint.
        widget = std::make_unique<LumCentralWidget>(&app.context);
        view = widget->findChild<QGraphicsView*>();
        widget->resize(viewSize);
    }

    /// The share of the view, as the screen shows it, that is white, once the renderer rests and the polls that
    /// follow have passed. Nothing here asks the view to paint again.
    double whiteShown()
    {
        // Rest comes first and the pause of a second and a half after it, so the view has had its
        // time to fetch and paint the last frame.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.api().is_paused(); }, 20'000));
        QTest::qWait(1500);
        const QImage picture = widget->screen()->grabWindow(widget->winId()).toImage();
        int white = 0;
        // Counts the pixels on the screen and gives a share, so the same limit serves views of
        // different sizes.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                white += qGray(picture.pixel(x, y)) > 200;
        }
        return double(white) / (picture.width() * picture.height());
    }

    QByteArray file;
};

// A view at rest sends one frame more at most, whenever the view asks for it: when the view first paints, or after a
// resize, which may also leave the renderer as it was. That picture shows all the same. Paused, the renderer sends
// exactly the one frame that the view's choice of float or 8-bit frames asks for, as on a fresh start of a quick
// machine, where the view of an empty scene has come to rest before it first paints.
TEST_P(RestingPicture, ShowsWhateverTheOrderOfItsFirstPaintItsResizesAndThePause)
{
    // Paused before the window is shown, so the view has to get its first picture from a renderer
    // that is not working.
    app.render.setPaused(true);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    EXPECT_GT(whiteShown(), 0.8) << "at the first paint";
    EXPECT_EQ(app->glPresenterActive, GetParam());

    // The renderer now keeps its size while the view doubles. No frame of a new size will come,
    // and the one at hand has to be painted larger.
    app.render.resolutionRequested = false;
    widget->resize(2 * viewSize);
    EXPECT_GT(whiteShown(), 0.8) << "after a resize that leaves the renderer as it was";
    // A screenshot is possible here, because the frame has the size that the renderer was asked
    // for.
    EXPECT_TRUE(widget->grabImage(&file, {}, "PNG"));

    // The old picture stands in, stretched, until one of the new size comes; no screenshot is made of it.
    app.render.resolutionRequested = true;
    // The renderer is asked for 300 by 120 more or less than it has: the view's size plus 100
    // across and 20 down. It is paused, so the new frame does not come yet.
    widget->resize(viewSize + QSize(100, 20));
    EXPECT_GT(whiteShown(), 0.8) << "after a resize that the renderer follows";
    EXPECT_FALSE(widget->grabImage(&file, {}, "PNG"));
    // Resumed, the renderer delivers the new size, and the screenshot that was refused before
    // becomes possible with exactly that size.
    app.render.setPaused(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->grabImage(&file, {}, "PNG"); }, 20'000));
    EXPECT_EQ(QImage::fromData(file).size(), viewSize + QSize(100, 20));
}

INSTANTIATE_TEST_SUITE_P(OpenGL, RestingPicture, testing::Bool());

} // namespace
