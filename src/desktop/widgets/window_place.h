#pragma once

class QWidget;

/// The first row of the screen below the title bar, the menu bar and any tool bar above the view of `window`, a main
/// window. A window placed over it from that row down leaves its title bar and menus in reach.
int lumBelowMenus(const QWidget& window);
