#include "desktop/widgets/dock_widget.h"

#include "desktop/widgets/window_place.h"
#include "desktop/widgets/window_stacking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace {

/// Posted by a move, so that the snap runs after the move has been processed.
constexpr QEvent::Type snapEvent = QEvent::User;

/// Milliseconds after the main window's change of state within which a resize of it belongs to that change.
constexpr qint64 stateChangeTime = 1000;

/// Milliseconds after a floating window shows within which the window manager may still be framing it.
constexpr qint64 framingTime = 2000;

} // namespace

LumDockWidget::LumDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
        if (area != Qt::NoDockWidgetArea)
            dockedArea_ = area;
    });
    // Queued, as after a double click, so the window is floating and the main window laid out anew when it runs.
    if (auto* floatButton = findChild<QAbstractButton*>("qt_dockwidget_floatbutton")) {
        connect(floatButton, &QAbstractButton::pressed, this, &LumDockWidget::noteDockedPlace);
        connect(floatButton, &QAbstractButton::clicked, this, &LumDockWidget::keepMenusInReach, Qt::QueuedConnection);
    }
}

bool LumDockWidget::event(QEvent* event)
{
    if (event->type() == QEvent::NonClientAreaMouseButtonDblClick) {
        const bool floating = isWindow();
        setFloating(!floating);
        if (isFloating() == floating)
            emit forceDocking();
        return true;
    }
    // The toolkit undocks a window double-clicked on its own title where it last floated, which for a window that has
    // only ever been resized floating is the top left corner of the screen, over the main window's menus. Until the
    // main window has laid itself out without the window, its view is not where it will be.
    if (event->type() == QEvent::MouseButtonDblClick && !isFloating()) {
        noteDockedPlace();
        QMetaObject::invokeMethod(this, &LumDockWidget::keepMenusInReach, Qt::QueuedConnection);
        return QDockWidget::event(event);
    }
    if (event->type() == snapEvent) {
        snapToEdges();
        return true;
    }
    // The layout sets the window's least size anew, lower too where the page that made it taller has gone.
    if (event->type() == QEvent::LayoutRequest) {
        const bool handled = QDockWidget::event(event);
        shrinkWhenPagesNeedLess();
        return handled;
    }
    return QDockWidget::event(event);
}

void LumDockWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // While a window manager frames a window just shown, the toolkit may report the window for a moment at the
    // screen's origin, where nothing of this program put it. Taken as the window's place, that would have it lowered
    // below the main window's menus or stored in the corner at a quit: it goes back where it showed. Any other place
    // reported ends the framing, a move by the user too.
    if (shownAt_ && event->pos() != *shownAt_) {
        const QPoint shownAt = *std::exchange(shownAt_, std::nullopt);
        if (event->pos() == QPoint(0, 0) && isFloating() && shownTime_.elapsed() < framingTime) {
            move(shownAt);
            return;
        }
    }
    // A window that the user drags lies where they leave it, whatever its pages need later.
    if (isFloating() && QGuiApplication::mouseButtons() != Qt::NoButton)
        beforeGrowth_.reset();
    QCoreApplication::postEvent(this, new QEvent(snapEvent));
}

void LumDockWidget::snapToEdges()
{
    // A docked window's position is relative to the main window: comparing it with the screen's edges would pull it
    // out of its place in the layout.
    if (!isFloating())
        return;
    const QPoint p = pos();
    const QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QSize frame = lumFrameGeometry(*this).size();
    int x = p.x(), y = p.y();
    if (qAbs(s.left() - p.x()) <= snapDistance)
        x = s.left();
    else if (qAbs(s.right() - (p.x() + frame.width())) <= snapDistance)
        x = s.right() - frame.width();
    if (qAbs(s.top() - p.y()) <= snapDistance)
        y = s.top();
    if (QPoint(x, y) != p)
        move(x, y);
}

void LumDockWidget::closeEvent(QCloseEvent* event)
{
    setVisible(false);
    event->accept();
}

void LumDockWidget::placeBesideMainWindow()
{
    if (const std::optional<Qt::Edge> side = std::exchange(placeBeside_, std::nullopt))
        placeBesideMainWindow(*side);
}

void LumDockWidget::noteDockedPlace()
{
    dockedPlace_ = isFloating() ? std::nullopt : std::optional(mapToGlobal(QPoint(0, 0)));
}

void LumDockWidget::keepMenusInReach()
{
    auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const std::optional<QPoint> docked = std::exchange(dockedPlace_, std::nullopt);
    if (!main || !isFloating())
        return;
    const QRect frame = lumFrameGeometry(*main);
    const QRect menus(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(*main) - 1));
    // A window that never floated is undocked where it lay docked: the view widens under it, and it looks docked
    // still. A snap to the screen's edge may have moved it a few pixels.
    const QRect place = lumFrameGeometry(*this);
    const bool whereDocked = docked && (place.topLeft() - *docked).manhattanLength() <= 2 * snapDistance;
    // The view takes the room that the window left before it is placed over the view.
    if (whereDocked && main->layout())
        main->layout()->activate();
    if (place.intersects(menus) || whereDocked)
        placeBesideMainWindow(dockedArea_ & (Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea) ? Qt::BottomEdge
                                                                                               : Qt::RightEdge);
}

bool LumDockWidget::restorePlace(const QByteArray& stored, const QRect& leftOn)
{
    if (!lumRestorePlace(*this, stored, leftOn))
        return false;
    restoredPlace_ = true;
    return true;
}

bool LumDockWidget::restorePlace(const QSettings& settings, const QString& key)
{
    if (!lumRestorePlace(*this, settings, key))
        return false;
    restoredPlace_ = true;
    return true;
}

void LumDockWidget::lowerBelowMenus()
{
    const auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const QScreen* screen = this->screen();
    if (!main || !screen || !isFloating() || !isVisible() || !main->isVisible())
        return;
    const QRect frame = lumFrameGeometry(*main);
    const int below = lumBelowMenus(*main);
    const QRect place = lumFrameGeometry(*this);
    if (!place.intersects(QRect(frame.topLeft(), QPoint(frame.right(), below - 1))))
        return;
    const QRect area = screen->availableGeometry();
    const int top = std::max(area.top(), std::min(below, area.bottom() + 1 - place.height()));
    if (top > place.top())
        move(place.left(), top);
}

void LumDockWidget::clearToolBars()
{
    auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const QScreen* screen = this->screen();
    if (!main || !screen || !isFloating() || !isVisible() || !main->isVisible())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = lumFrameGeometry(*main);
    const QRect menus(frame.topLeft(), QPoint(frame.right(), lumBelowMenus(*main) - 1));
    for (QToolBar* bar : main->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = lumFrameGeometry(*this);
        const QRect taken(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        if (!bar->isVisible() || bar->isWindow() || !place.intersects(taken))
            continue;
        // Beside the main window where the screen has room, otherwise over the view next to the tool bar.
        QRect moved = place;
        switch (main->toolBarArea(bar)) {
        case Qt::BottomToolBarArea:
            if (frame.bottom() + place.height() <= area.bottom()) {
                moved.moveTop(frame.bottom() + 1);
            } else {
                // Too tall for the room between the menus and the tool bar, it is lowered to that room where it may
                // be that low.
                const int top = std::max(area.top(), menus.bottom() + 1);
                const int least = std::max(minimumHeight(), minimumSizeHint().height()) + place.height() - height();
                moved.moveBottom(taken.top() - 1);
                if (moved.top() < top && least <= taken.top() - top)
                    moved.setTop(top);
            }
            break;
        case Qt::RightToolBarArea:
            moved.moveLeft(frame.right() + place.width() <= area.right() ? frame.right() + 1
                                                                         : taken.left() - place.width());
            break;
        case Qt::LeftToolBarArea:
            moved.moveLeft(frame.left() - place.width() >= area.left() ? frame.left() - place.width()
                                                                       : taken.right() + 1);
            break;
        default:
            // A tool bar above the view counts with the menus.
            continue;
        }
        // A window that fits nowhere stays: it would only cover the menus or pass the screen's edge instead.
        if (!area.contains(moved) || moved.intersects(menus))
            continue;
        if (moved.size() != place.size())
            resize(moved.size() - (place.size() - size()));
        move(moved.topLeft());
    }
}

void LumDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // A page that needs more room, shown in the window, makes it grow at its foot. A window that the user stretches,
    // with a button held, stays as they leave it.
    const bool grown = event->oldSize().isValid() && event->size().height() > event->oldSize().height();
    if (!isFloating() || !isVisible())
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        beforeGrowth_.reset();
    } else if (grown) {
        // A page that needs more room makes the window exactly as tall as the least height that it now has.
        if (!beforeGrowth_ && event->size().height() <= minimumHeight()) {
            const QRect frame = lumFrameGeometry(*this);
            beforeGrowth_ = QRect(frame.topLeft(), event->oldSize() + frame.size() - size());
        }
        QMetaObject::invokeMethod(this, &LumDockWidget::keepClearWhenGrown, Qt::QueuedConnection);
    }
}

void LumDockWidget::shrinkWhenPagesNeedLess()
{
    if (!beforeGrowth_ || !isFloating() || !isVisible())
        return;
    const QRect place = lumFrameGeometry(*this);
    const int frame = place.height() - height();
    const int least = std::max(minimumHeight(), minimumSizeHint().height());
    const int before = beforeGrowth_->height() - frame;
    const int lower = std::max(least, before);
    if (lower >= height())
        return;
    // Back at its height, the window goes back where it lay, unless the user has moved it since.
    const QRect was = *beforeGrowth_;
    if (lower == before)
        beforeGrowth_.reset();
    resize(width(), lower);
    if (lower == before && place.left() == was.left())
        move(was.topLeft());
}

void LumDockWidget::keepClearWhenGrown()
{
    const auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const QScreen* screen = this->screen();
    if (!screen || !isFloating() || !isVisible())
        return;
    const QRect area = screen->availableGeometry();
    QRect place = lumFrameGeometry(*this);
    int top = area.top(), bottom = area.bottom();
    if (main && main->isVisible()) {
        if (place.intersects(lumFrameGeometry(*main)))
            top = std::max(top, lumBelowMenus(*main));
        for (const QToolBar* bar : main->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible() || bar->isWindow() || main->toolBarArea(bar) != Qt::BottomToolBarArea)
                continue;
            // Only a window that lies above the tool bar has grown over it.
            const QRect taken(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            if (place.top() < taken.top() && place.left() <= taken.right() && place.right() >= taken.left())
                bottom = std::min(bottom, taken.top() - 1);
        }
    }
    if (place.bottom() > bottom)
        place.moveBottom(bottom);
    if (place.top() < top)
        place.moveTop(top);
    if (place.topLeft() != lumFrameGeometry(*this).topLeft())
        move(place.topLeft());
}

void LumDockWidget::keepControlsInReach()
{
    lowerBelowMenus();
    clearToolBars();
}

bool LumDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A main window maximized or made full screen under a floating window reaches up to the screen's top: the window,
    // placed beside it or over it as it lay before, would cover its title bar and menus. One that leaves those states
    // shrinks under the window, which may then lie over its menus or tool bar. The window manager may report the new
    // size before the new state or after it: both times count, the size only shortly after the state.
    constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (watched != watched_ || !isFloating() || !isVisible())
        return QDockWidget::eventFilter(watched, event);
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & filling) != (watched_->windowState() & filling)) {
        stateChange_.start();
        QMetaObject::invokeMethod(this, &LumDockWidget::keepControlsInReach, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Resize && stateChange_.isValid() && stateChange_.elapsed() < stateChangeTime) {
        QMetaObject::invokeMethod(this, &LumDockWidget::keepControlsInReach, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Resize && (watched_->windowState() & filling)) {
        QMetaObject::invokeMethod(this, &LumDockWidget::lowerBelowMenus, Qt::QueuedConnection);
    }
    return QDockWidget::eventFilter(watched, event);
}

void LumDockWidget::bringForward()
{
    raiseInSight();
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->isWindow() && dialog->isVisible())
            dialog->raise();
}

void LumDockWidget::raiseInSight()
{
    raise();
    const auto* main = qobject_cast<QMainWindow*>(parentWidget());
    if (!main || !isFloating() || !isVisible())
        return;
    // Nothing of a window wholly under this one could be seen or grabbed, while its tool bar button shows it open or
    // the dialog waits for an answer. The dialogs opened from this window come up over it, and a window that stays on
    // top stays over it.
    const auto staysOver = [this](const QWidget& other) {
        if (other.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
        for (const QObject* owner = other.parent(); owner; owner = owner->parent())
            if (owner == this)
                return true;
        return false;
    };
    const QRect place = lumFrameGeometry(*this);
    for (const QWidget* other : otherShownWindows())
        if (other != main && !staysOver(*other) && place.contains(lumFrameGeometry(*other))) {
            placeBesideMainWindow(besideEdge_);
            return;
        }
}

bool LumDockWidget::inSight() const
{
    // Behind another tab a dock counts as visible, but none of it is.
    if (!isVisible() || visibleRegion().isEmpty())
        return false;
    const auto* main = qobject_cast<QMainWindow*>(parentWidget());
    if (!main || !isFloating())
        return true;
    // The toolkit counts a window wholly under others of its own as visible too.
    return !lumWhollyCovered(*this, otherShownWindows());
}

QList<const QWidget*> LumDockWidget::otherShownWindows() const
{
    // Menus and tool tips go by themselves.
    QList<const QWidget*> others;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible() && !other->isMinimized() && other->windowType() != Qt::Popup &&
            other->windowType() != Qt::ToolTip)
            others += other;
    return others;
}

void LumDockWidget::placeBesideMainWindow(Qt::Edge side)
{
    auto* main = qobject_cast<QMainWindow*>(parentWidget());
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!isFloating() || !screen || !main->centralWidget())
        return;
    const QRect area = screen->availableGeometry();
    const QRect beside = lumFrameGeometry(*main);
    const QSize size = lumFrameGeometry(*this).size();
    const QWidget& view = *main->centralWidget();
    // Flush with the view's corner, the window would lie where a dock lies and look like one, with the same title:
    // over the view it keeps clear of the view's edges, and the picture shows around it.
    const QRect overView = QRect(view.mapToGlobal(QPoint(0, 0)), view.size())
                               .adjusted(overViewInset, overViewInset, -overViewInset, -overViewInset);
    QRect place(overView.topLeft(), size);
    if (side == Qt::BottomEdge) {
        if (area.bottom() - beside.bottom() >= size.height())
            place.moveTopLeft({beside.left(), beside.bottom() + 1});
        else
            place.moveBottom(overView.bottom());
    } else if (area.right() - beside.right() >= size.width()) {
        place.moveTopLeft({beside.right() + 1, beside.top()});
    } else if (beside.left() - area.left() >= size.width()) {
        place.moveTopLeft({beside.left() - size.width(), beside.top()});
    }
    if (place.intersects(beside))
        keepOverView(place, overView);
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
    // Windows placed by the same rule would open on one another, and one would cover the buttons of a dialog the user
    // has open, as Render options: each one open already is stepped past. One stepped from beside the main window onto
    // it lies over its view as one placed there does.
    const bool besideMain = !place.intersects(beside);
    QList<const QWidget*> others;
    for (const QDockWidget* other : main->findChildren<QDockWidget*>())
        if (other->isFloating())
            others += other;
    for (const QDialog* dialog : main->findChildren<QDialog*>())
        if (dialog->isWindow())
            others += dialog;
    for (const QWidget* other : others) {
        const QRect taken = lumFrameGeometry(*other);
        if (other == this || !other->isVisible() || other->isMinimized() || !taken.intersects(place))
            continue;
        if (taken.right() + place.width() <= area.right())
            place.moveLeft(taken.right() + 1);
        else if (taken.left() - place.width() >= area.left())
            place.moveRight(taken.left() - 1);
    }
    if (besideMain && place.intersects(beside))
        keepOverView(place, overView);
    // Over the main window, also where a step past another window took it there, the window lies below the main
    // window's title bar and menus, which stay in reach; it goes higher only where the screen below them is too low.
    int top = area.top();
    if (place.intersects(beside)) {
        top = std::max({top, lumBelowMenus(*main), overView.top()});
        if (area.bottom() + 1 - top < place.height())
            top = area.top();
    }
    place.moveTop(std::clamp(place.top(), top, std::max(top, area.bottom() + 1 - place.height())));
    move(place.topLeft());
}

/// A window placed over the main window lies over its view, not over the docks beside it nor over the tool bar and
/// status bar below it: as far as the view is wide and high, and narrowed or lowered to the view's width and height
/// where the window may be that small.
void LumDockWidget::keepOverView(QRect& place, const QRect& view)
{
    const QSize frame = place.size() - size();
    const QSize least = minimumSize().expandedTo(minimumSizeHint()) + frame;
    if (place.width() > view.width() && least.width() <= view.width())
        place.setWidth(view.width());
    if (place.height() > view.height() && least.height() <= view.height())
        place.setHeight(view.height());
    if (place.size() != size() + frame)
        resize(place.size() - frame);
    place.moveLeft(std::clamp(place.left(), view.left(), std::max(view.left(), view.right() + 1 - place.width())));
}

void LumDockWidget::showEvent(QShowEvent* event)
{
    shown_ = true;
    placeBesideMainWindow();
    if (QWidget* main = qobject_cast<QMainWindow*>(parentWidget()); main && main != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = main;
        main->installEventFilter(this);
    }
    // A stored place fitted the main window as it lay at the close, not as it may lie now. The main window lays itself
    // out before the queued call runs.
    if (restoredPlace_ && isFloating())
        QMetaObject::invokeMethod(this, &LumDockWidget::lowerBelowMenus, Qt::QueuedConnection);
    shownAt_ = isFloating() && pos() != QPoint(0, 0) ? std::optional(pos()) : std::nullopt;
    shownTime_.start();
    emit opened();
    QWidget::showEvent(event);
}

void LumDockWidget::hideEvent(QHideEvent* event)
{
    emit closed();
    QWidget::hideEvent(event);
}
