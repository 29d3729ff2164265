#pragma once

#include <QDockWidget>

/// The base of the dock windows. It reports showing and hiding, toggles floating on a title-bar double click, snaps a
/// floating window to the left, right and top screen edges within 9 pixels, and only hides when closed.
class LumDockWidget : public QDockWidget {
    Q_OBJECT
public:
    LumDockWidget(const QString& title, QWidget* parent);

    /// Pixels within which a floating window snaps to an edge.
    static constexpr int snapDistance = 9;

signals:
    /// A title-bar double click could not change the floating state; the owner docks the window itself.
    void forceDocking();
    void closed();
    void opened();

protected:
    /// For a window that has no place of its own yet: when it next shows floating, it goes beside the main window
    /// where the screen has room for it, and otherwise over the top left of the main window's view. Left to the
    /// window manager it may land over the main window's menus or tool bar.
    void placeBesideMainWindowOnShow() { placeBeside_ = true; }

    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void snapToEdges();
    void placeBesideMainWindow();

    bool placeBeside_ = false;
};
