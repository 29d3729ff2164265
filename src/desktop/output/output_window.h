#pragma once

#include "desktop/output/output_image.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class zevScene;
struct zev_status_info;

/// Shows a final render as it proceeds, and lets the user stop it. The arrow keys change the gain of the picture on
/// screen, and with Shift its gamma. Destroying the window neither asks nor stops anything.
class zevQt_win : public QWidget {
    Q_OBJECT

public:
    zevQt_win(zevScene& scene, const QString& title, zevQt_image image);

    zevQt_image& image() { return image_; }

    /// Shows a part of the picture that has changed.
    void draw_rect(const QRect& rect);

    /// Begins the next frame of an animation.
    void restart(const QString& title);

    /// Before the window is first shown: puts it whole in the middle of the room for renders on the active window's
    /// screen (`lumRoomForRenders`), which leaves the title bar and menus of the main window in reach, and beside the
    /// window that the process which started this render handed down (`lumRoomClearOfHandedDown`). A picture
    /// larger than that room is scrolled in a picture area that fits it, still shown 1:1. Once shown and framed, a
    /// window whose frame proves larger than was taken fits again into that room.
    void place();

    /// Before the window is first shown: keeps it in front of the given window (the one whose render it shows) and
    /// so of that window's own owners, whichever of them the user clicks. None leaves it a window of its own.
    void stay_in_front_of(QWidget* owner);

    /// A render keeps the GUI thread busy, so all events of the application are handled in here.
    void poll();

    bool stop_requested() const { return stop_requested_; }
    bool save_requested() const { return save_requested_; }

    static QString status_text(const zev_status_info& status, int percent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void update_status();

    /// Gives the window the size and place that fit it, inside the given frame, into the room it was placed in.
    void fit(const QMargins& frame);
    /// Waits for the window manager's frame after the first show, and fits the window again to a frame that leaves it
    /// outside its room.
    void check_frame();

    /// False when the user would rather go on.
    bool request_stop();
    bool confirm_stop();

    zevScene& scene_;
    zevQt_image image_;
    QWidget* const view_;
    QScrollArea* const picture_area_;
    QLabel* const label_;
    QProgressBar* const progress_;
    QPushButton* const button_;
    QTimer* const frame_timer_;

    /// Where the window was placed: the room for renders on its screen.
    QRect room_;
    int frame_checks_ = 0;

    std::string mode_;
    int percent_ = -1;
    bool done_ = false;
    bool stop_requested_ = false;
    bool save_requested_ = false;
};
