#pragma once

class QMainWindow;
class QWidget;

/// The first row of the screen below the title bar, the menu bar and any tool bar above the view of `window`, a main
/// window. A window placed over it from that row down leaves its title bar and menus in reach.
int lumBelowMenus(const QWidget& window);

/// From now on, every dialog over `main` that the toolkit places itself when it is shown (it has no place of its own,
/// stored or chosen by its code) leaves the title bar and menus of `main` in reach.
void lumKeepMenusInReachOfDialogs(QMainWindow& main);
