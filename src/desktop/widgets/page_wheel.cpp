#include "desktop/widgets/page_wheel.h"

#include "desktop/widgets/sliders.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

/// A control whose value, choice or shown tab the wheel would change.
bool changesByWheel(const QWidget& widget)
{
    if (qobject_cast<const QScrollBar*>(&widget))
        return false;
    return qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
           qobject_cast<const LumDoubleSliderEdit*>(&widget) || qobject_cast<const LumIntegerSliderEdit*>(&widget);
}

/// The user has aimed at the control: it or a field inside it holds the keyboard focus.
bool aimedAt(const QWidget& control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus));
}

/// The page is longer or wider than it shows.
bool scrolls(const QScrollArea& page)
{
    const QScrollBar* down = page.verticalScrollBar();
    const QScrollBar* across = page.horizontalScrollBar();
    return down->maximum() > down->minimum() || across->maximum() > across->minimum();
}

QWidget* widgetOfWindow(const QWindow& window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == &window)
            return top;
    return nullptr;
}

} // namespace

LumPageWheel::LumPageWheel(QObject* parent) : QObject(parent) {}

QScrollArea* LumPageWheel::pageToScroll(QWidget* target)
{
    // The outermost control below the page decides, so that a slider row counts as one control with its field.
    QWidget* control = nullptr;
    for (QWidget* widget = target; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* page = qobject_cast<QScrollArea*>(widget))
            return control && !aimedAt(*control) && scrolls(*page) ? page : nullptr;
        // A list, tree or text inside the page scrolls itself.
        if (qobject_cast<QAbstractScrollArea*>(widget))
            return nullptr;
        if (changesByWheel(*widget))
            control = widget;
    }
    return nullptr;
}

bool LumPageWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched->isWidgetType())
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    return window && scrollPage(*window, *static_cast<QWheelEvent*>(event));
}

bool LumPageWheel::scrollPage(QWindow& window, const QWheelEvent& wheel)
{
    // An open popup, such as a list's, takes the wheel itself.
    if (QApplication::activePopupWidget())
        return false;
    QWidget* root = widgetOfWindow(window);
    if (!root)
        return false;
    QWidget* target = root->childAt(wheel.position().toPoint());
    QScrollArea* page = target ? pageToScroll(target) : nullptr;
    if (!page)
        return false;
    QWidget* viewport = page->viewport();
    QWheelEvent toPage(viewport->mapFrom(root, wheel.position()), wheel.globalPosition(), wheel.pixelDelta(),
                       wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                       wheel.source());
    QCoreApplication::sendEvent(viewport, &toPage);
    return true;
}
