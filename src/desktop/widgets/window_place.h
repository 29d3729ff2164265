#pragma once

class QByteArray;
class QMainWindow;
class QWidget;

/// The first row of the screen below the title bar, the menu bar and any tool bar above the view of `window`, a main
/// window. A window placed over it from that row down leaves its title bar and menus in reach.
int lumBelowMenus(const QWidget& window);

/// From now on, every dialog over `main` that the toolkit places itself when it is shown (it has no place of its own)
/// or whose place `lumRestorePlace` gave back leaves the title bar and menus of `main` in reach, as `main` lies when
/// the dialog is shown. A dialog placed by its own code is left where it put it.
void lumKeepMenusInReachOfDialogs(QMainWindow& main);

/// Gives `window` the size and place stored by `saveGeometry`, as `restoreGeometry` does; false, and nothing changes,
/// where `stored` holds none. The place was stored with the main window as it was then: a dialog shown over a main
/// window that has since been maximized or made full screen moves below its menus (`lumKeepMenusInReachOfDialogs`).
bool lumRestorePlace(QWidget& window, const QByteArray& stored);
