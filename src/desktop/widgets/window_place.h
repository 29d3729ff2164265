#pragma once

#include <QRect>

class QByteArray;
class QMainWindow;
class QProcess;
class QScreen;
class QSettings;
class QSize;
class QString;
class QWidget;

/// The first row of the screen below the title bar, the menu bar and any tool bar above the view of `window`, a main
/// window. A window placed over it from that row down leaves its title bar and menus in reach.
int lumBelowMenus(const QWidget& window);

/// Moves `window`, a window of its own over `main`, whose frame covers the title bar or menus of `main` down to the row
/// below them, or where the screen below them is too low for it, as low as the screen lets its frame lie. A window not
/// yet framed by the window manager is taken to get a frame like that of `main`.
void lumKeepMenusInReach(QWidget& window, const QMainWindow& main);

/// From now on, every dialog over `main` that the toolkit places itself when it is shown (it has no place of its own)
/// or whose place `lumRestorePlace` gave back leaves the title bar and menus of `main` in reach, as `main` lies when
/// the dialog is shown. A dialog placed by its own code is left where it put it.
void lumKeepMenusInReachOfDialogs(QMainWindow& main);

/// Stores the size and place of `window` under `key` in `settings`, as `saveGeometry` gives them, and beside them the
/// available area of the screen that it lies on, by which `lumRestorePlace` tells whether it lay wholly on that screen.
void lumStorePlace(QSettings& settings, const QString& key, const QWidget& window);
void lumStorePlace(QSettings&& settings, const QString& key, const QWidget& window);

/// Gives `window` the size and place stored by `saveGeometry`, as `restoreGeometry` does; false, and nothing changes,
/// where `stored` holds none. `leftOn` is the available area of the screen that the window was left on, where known.
/// A window that lay wholly on that screen comes back wholly on the screen it opens on, moved in and made smaller only
/// where it cannot fit (`lumOntoArea`), also where that screen is smaller; one that the user left partly off its
/// screen comes back as left on the same screen, and on another screen moves as far as the part that lay on its
/// screen must to lie on this one. Where `leftOn` is unknown, as for a place stored by `saveGeometry`
/// alone, the screen is taken to have been as wide as `saveGeometry` noted and as high as the one it opens on. The
/// place was stored with the main window as it was then: a dialog shown over a main window that has since been
/// maximized or made full screen moves below its menus (`lumKeepMenusInReachOfDialogs`).
bool lumRestorePlace(QWidget& window, const QByteArray& stored, const QRect& leftOn = {});

/// The same, from what `lumStorePlace` stored under `key` in `settings`.
bool lumRestorePlace(QWidget& window, const QSettings& settings, const QString& key);

/// `frame` moved into `area` as little as it must: made smaller where it is larger than `area`, though not below
/// `least`, and with its top left corner in `area` where even that is too large.
QRect lumOntoArea(const QRect& frame, const QRect& area, const QSize& least);

/// The frame of `window`, a window of its own, with the title bar and borders that the window manager gave it. The
/// toolkit reads the frame from the window server once and keeps it; read while the window manager was still
/// building it, it may come out smaller than the window itself, even as the window's own corner: then the window's
/// inside stands for it. Read while a window shown again was being framed anew, the toolkit's borders may stay
/// nothing for good: then the frame that the window server has round the window is the one.
QRect lumFrameGeometry(const QWidget& window);

/// The main window that `window` belongs to, or else the application's main window in view; null where there is none.
const QMainWindow* lumMainWindowOf(const QWidget* window);

/// Where on `screen` every window that shows a render lies, whoever starts it: the screen's available area, below the
/// title bar and menus of `main` where that lies along the top of the area, as maximized on a small screen. A process
/// without a main window of its own, as a job rendered apart from the window, takes the room that the window handed
/// down to it (`lumHandDownRoomForRenders`), within its screen.
QRect lumRoomForRenders(const QScreen& screen, const QMainWindow* main);

/// Hands the room that `main` leaves to renders, as it lies now, down to the render processes started from now on, so
/// that their windows leave its title bar and menus in reach as those of this process do.
void lumHandDownRoomForRenders(const QMainWindow& main);

/// Hands the frame of `window`, as it lies now, down to the render process that `run` starts: its window opens clear
/// of it (`lumRoomClearOfHandedDown`), so that a box that waits for the render, with the button that stops it, stays in
/// sight.
void lumHandDownKeepClear(QProcess& run, const QWidget& window);

/// The part of `room` that a window showing a render, whose frame would lie at `place`, is placed in so as to keep
/// clear of the window that the process which started this one handed down (`lumHandDownKeepClear`): `room` itself
/// where none was handed down (`lumRoomBeside`).
QRect lumRoomClearOfHandedDown(const QRect& room, const QRect& place);

/// The part of `room` where a window whose frame would lie at `place` keeps clear of `taken`, a few pixels apart:
/// `room` itself where `place` does not cover `taken`; otherwise, of the parts of `room` above, below, left and right
/// of `taken`, the one that `place` moves into the least among those that hold it whole, or else the largest, where a
/// window that shows a picture scrolls it.
QRect lumRoomBeside(const QRect& room, const QRect& taken, const QRect& place);
