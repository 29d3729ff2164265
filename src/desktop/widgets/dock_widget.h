#pragma once

#include <QDockWidget>
#include <QElapsedTimer>

#include <optional>

class QSettings;

/// The base of the dock windows. It reports showing and hiding, toggles floating on a title-bar double click, snaps a
/// floating window to the left, right and top screen edges within 9 pixels, and only hides when closed. A window that
/// the user undocks with a double click on its title or with its float button, and that would come to rest over the
/// main window's title bar or menus, or where it lay docked, goes where a floating window without a place of its own
/// goes. A floating window whose place was stored at an earlier close, or over a main window that is then maximized or
/// made full screen, moves down below the main window's title bar and menus where it would cover them, as a dialog
/// does. One that the main window's leaving those states leaves over its title bar and menus moves so too, and one left
/// over its tool bar, or over it after the main window was maximized, moves out of the tool bar's way. A floating
/// window that its contents make taller moves up, clear of the tool bar below the main window's view and onto its
/// screen, and once they need less room again it goes back to the height and place that it had.
class LumDockWidget : public QDockWidget {
    Q_OBJECT
public:
    LumDockWidget(const QString& title, QWidget* parent);

    /// Pixels within which a floating window snaps to an edge.
    static constexpr int snapDistance = 9;
    /// Pixels that a window placed over the main window's view keeps from the view's edges.
    static constexpr int overViewInset = 24;

    /// Raises the window over the program's other windows. One that would then wholly hide another of them, a
    /// floating window or a dialog, goes where a window without a place of its own goes, stepped past the others, so
    /// that both stay in sight.
    void raiseInSight();
    /// Whether any of the window can be seen: not hidden, not behind another tab and, floating, not wholly under the
    /// program's other windows (the main window, dialogs and the other floating windows) that lie over it as the
    /// window system stacks them.
    bool inSight() const;

signals:
    /// A title-bar double click could not change the floating state; the owner docks the window itself.
    void forceDocking();
    void closed();
    void opened();

protected:
    /// Raises the window in sight, as `raiseInSight` does, and, over it, the dialogs that were opened from it and are
    /// still shown, which a window manager keeps in front of it but nothing else does.
    void bringForward();

    /// For a window that has no place of its own yet: when it next shows floating, it goes beside the main window
    /// where the screen has room for it (on the right or left, or for `Qt::BottomEdge` below), and otherwise over
    /// that corner of the main window's view (the top left, or the bottom left), `overViewInset` inside the view's
    /// edges, clear of the docks beside the view and of the tool bar and status bar below it: narrowed and lowered to
    /// the view's size less the insets where it may be that small. Left to the window manager it may land over the
    /// main window's menus or tool bar, or over the captions at the top of the view.
    void placeBesideMainWindowOnShow(Qt::Edge side = Qt::RightEdge) { placeBeside_ = besideEdge_ = side; }
    /// The side of the main window that the window goes to where it has no place of its own, for a window that came
    /// back at a stored place.
    void setBesideEdge(Qt::Edge side) { besideEdge_ = side; }

    /// Gives the window the size and place stored by `saveGeometry`, as `lumRestorePlace` does, on its screen; false,
    /// and nothing changes, where `stored` holds none. The place fitted the main window as it lay then: each time the
    /// window shows floating it moves below the main window's title bar and menus where it would cover them as the
    /// main window lies now.
    bool restorePlace(const QByteArray& stored, const QRect& leftOn = {});
    /// The same, from what `lumStorePlace` stored under `key` in `settings`.
    bool restorePlace(const QSettings& settings, const QString& key);

    /// Whether the window was ever on screen. One that never was has no place worth keeping for the next run: its
    /// geometry is the top left corner of the screen, over the main window's menus.
    bool hasBeenShown() const { return shown_; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The program's windows other than this one that are shown, besides menus and tool tips.
    QList<const QWidget*> otherShownWindows() const;
    void snapToEdges();
    void placeBesideMainWindow();
    void placeBesideMainWindow(Qt::Edge side);
    /// Notes where the window lies docked, as the user begins to undock it.
    void noteDockedPlace();
    void keepMenusInReach();
    /// Moves a floating window that covers the main window's title bar or menus straight down below them, or where the
    /// screen below them is too low for it, as low as the screen lets it lie.
    void lowerBelowMenus();
    /// Moves a floating window that covers a tool bar of the main window below, right or left of the view out of its
    /// way: beside the main window where the screen has room for it, and otherwise over the view next to the tool bar,
    /// lowered to the room between the menus and a tool bar below where it is too tall for that room.
    void clearToolBars();
    /// Moves a floating window that has grown downwards up as far as it must to leave the tool bars below the main
    /// window's view uncovered and to lie on its screen, but over the main window no higher than below its menus: a
    /// window too tall for the room between them lies there, covering of the tool bar what it must.
    void keepClearWhenGrown();
    /// Gives a window that a page made taller back the height it had before, and its place, as far as the pages that it
    /// shows now let it be that low.
    void shrinkWhenPagesNeedLess();
    /// After the main window has been maximized, made full screen or brought back from those states.
    void keepControlsInReach();
    void keepOverView(QRect& place, const QRect& view);

    std::optional<Qt::Edge> placeBeside_;
    Qt::Edge besideEdge_ = Qt::RightEdge;
    /// The side of the main window on which the window was docked last.
    Qt::DockWidgetArea dockedArea_ = Qt::NoDockWidgetArea;
    /// Where the window lay docked, on the screen, as the user began to undock it.
    std::optional<QPoint> dockedPlace_;
    bool shown_ = false;
    bool restoredPlace_ = false;
    /// The main window whose resizes are watched.
    QWidget* watched_ = nullptr;
    /// Since the main window last entered or left the maximized or full screen state.
    QElapsedTimer stateChange_;
    /// Where the window was when it last showed floating, and since when.
    std::optional<QPoint> shownAt_;
    QElapsedTimer shownTime_;
    /// The frame's place and size before a page made the window taller; none once the user has moved or stretched it.
    std::optional<QRect> beforeGrowth_;
};
