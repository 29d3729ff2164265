/*
 * Opens a scene in a test application, shows the central widget on it and plays mouse and wheel
 * input into the graphics view inside. A test calls show() or showWithWelcome() first, because the
 * input helpers use the view that these find. Dragging and clicking finish with app.api(), while
 * send() and wheel() leave that to the caller.
 */
#pragma once

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/central_widget.h"
#include "support/test_application.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

// At 20 pixels a unit, the squares span x = 40 to 80 and 120 to 160, and y = 55 to 95.
constexpr QSize viewSize(200, 150);
// The middles of the two squares, (40 + 80) / 2 = 60 and (120 + 160) / 2 = 140, and a point above
// the gap between them.
constexpr QPoint onLeft(60, 75), onRight(140, 75), onNothing(100, 20);

class RealtimeView : public testing::Test {
protected:
    void show(const SceneText& scene = {})
    {
        settings.showWelcomeWindow = false;
        app->keepAspect = false;
        app->scenePageShown = true;
        ASSERT_TRUE(app.open(scene));
        app.render.resolutionRequested = true;
        widget = std::make_unique<LumCentralWidget>(&app.context);
        view = widget->findChild<QGraphicsView*>();
        widget->resize(viewSize);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        camera.setLookAt({0, 0, 0});
        app.api();
    }

    /// Shows the view as a first start does, 700 x 390 with the welcome box up, and gives the box.
    void showWithWelcome(QGraphicsProxyWidget*& welcome)
    {
        app->keepAspect = false;
        ASSERT_TRUE(app.open());
        settings.showWelcomeWindow = true;
        widget = std::make_unique<LumCentralWidget>(&app.context);
        view = widget->findChild<QGraphicsView*>();
        widget->resize(700, 390);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        // Only a match assigns `welcome`, so the caller passes a pointer that starts as null;
        // otherwise the assertion below could pass on an old value.
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* panel = dynamic_cast<QGraphicsProxyWidget*>(item);
                panel && panel->widget() && QString(panel->widget()->metaObject()->className()) == "LumWelcomeWidget")
                welcome = panel;
        ASSERT_TRUE(welcome && welcome->isVisible());
    }

    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys)
    {
        QMouseEvent event(type, point, view->mapToGlobal(point), button, held, keys);
        // Delivered synchronously, so the event can live on the stack and has been handled when
        // this returns.
        QApplication::sendEvent(view->viewport(), &event);
    }

    void drag(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, button, button, keys);
        if (from != to) {
            // Moves name no button of their own, only the held one. From onLeft to onRight they go
            // to (100, 75), then (140, 75); a click has none.
            send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button, keys);
            send(QEvent::MouseMove, to, Qt::NoButton, button, keys);
        }
        send(QEvent::MouseButtonRelease, to, button, {}, keys);
        app.api();
    }

    void click(QPoint point, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        drag(button, keys, point, point);
    }

    void wheel(int delta)
    {
        QWheelEvent event(onNothing, view->mapToGlobal(onNothing), {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }

    std::vector<int> selectedParts() const
    {
        std::vector<int> ids;
        for (const LumNode* node : app->selection->nodes()) {
            if (node->isPart())
                ids.push_back(node->objectId);
        }
        return ids;
    }

    // Declared first: the references below are initialised from it, and the widget, which holds
    // its context, is destroyed before it.
    TestApplication app;
    LumSettings& settings = *app->configuration;
    LumCameraContext& camera = *app->cameraContext;
    std::unique_ptr<LumCentralWidget> widget;
    // Owned by the widget, so valid only while that lives.
    QGraphicsView* view = nullptr;
};
