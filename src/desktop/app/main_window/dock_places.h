#pragma once

#include <QDockWidget>

class QMainWindow;

/// Puts a window's docks where they were in the last run, and remembers where the user moves them.
class LumDockPlaces {
public:
    LumDockPlaces(QMainWindow& window, bool dockingEnabled);

    /// `name` begins the dock's keys in the settings. It may lie on its `home` side of the window, or opposite.
    /// A dock that was floating waits for `showFloating`, and on a first start it stays hidden.
    void add(QDockWidget* dock, const QString& name, Qt::DockWidgetArea home);
    /// Once the window is shown, brings back the floating docks that were in view when it last closed, each over the
    /// ones that lay below it then. Until then, a dock docked or shown beside the view does not widen the window
    /// (`keepViewRoom`).
    void showFloating();

    /// Hides a dock that is in view, and brings any other into view.
    void toggle(QDockWidget* dock) const;

    /// Docks the window on its home side, whether docking is enabled or not.
    void dock(QDockWidget* dock) const;
    /// Sends the floating docks home.
    void forceDocking() const;
    void enableDocking(bool enabled);
    /// Remembers which docks are hidden, and the order in which the floating ones lie over each other.
    void storeHiddenStates() const;
    /// Remembers the width of each dock in view beside the view.
    void storeWidths() const;
    /// Gives the docks in view beside the view the widths that `storeWidths` remembered; true when there was one.
    bool restoreWidths() const;

    /// The view's width below which the docks beside it leave it no usable room.
    static constexpr int leastViewWidth = 320;
    /// Where the docks beside the view leave it less than `leastViewWidth`, as after a dock is docked in a narrow
    /// window or a window leaves the maximized state for a size from before its docks: a window that is neither
    /// maximized nor full screen widens by what the view lacks, as far as its screen has room (moving left where it
    /// would pass the screen's right edge), and beyond that the docks give way down to their least widths.
    void keepViewRoom();
    /// Has the view's next resize or move keep its room, as once the window has left the maximized state.
    void checkRoomAtNextViewResize() { roomToCheck_ = true; }
    /// To be called whenever the view is resized or moved.
    void viewResized();

private:
    struct Entry {
        QDockWidget* dock;
        QString name;
        Qt::DockWidgetArea home;
        /// A floating dock that was in view when the window last closed, until the window shows.
        bool shownFloating = false;
    };

    void restore(Entry& entry) const;
    void putOnTop(QDockWidget* dock);
    Qt::DockWidgetAreas allowedAreas(const Entry& entry) const;
    Qt::DockWidgetArea areaOf(QDockWidget* dock) const;

    QMainWindow& window_;
    QList<Entry> entries_;
    /// The floating docks from the lowest to the highest.
    QList<QDockWidget*> stacking_;
    bool dockingEnabled_;
    bool roomToCheck_ = false;
    bool windowShown_ = false;
    /// Ends the connections that reach this object before its members go.
    QObject guard_;

    static constexpr const char* stackingKey = "FloatingDockStacking";
};
