#include "desktop/widgets/window_place.h"

#include <QMainWindow>

#include <algorithm>

int lumBelowMenus(const QWidget& window)
{
    // The top of the view also counts the tool bars above it. Where the docks leave the view no room, the main window
    // moves it out of sight, above the screen: then the menu bar's bottom counts.
    int below = window.geometry().top();
    const auto* main = qobject_cast<const QMainWindow*>(&window);
    if (const QWidget* menus = main ? main->menuWidget() : nullptr)
        below = std::max(below, menus->mapToGlobal(QPoint(0, menus->height())).y());
    if (const QWidget* view = main ? main->centralWidget() : nullptr)
        below = std::max(below, view->mapToGlobal(QPoint(0, 0)).y());
    return below;
}
