#pragma once

#include <QObject>

class QScrollArea;
class QWheelEvent;
class QWidget;
class QWindow;

/// Lets the mouse wheel over a scrolling page scroll the page. A number field, slider, spin box, dial or list choice
/// on such a page changes by the wheel only when the user has aimed at it, that is when it holds the keyboard focus
/// (after a click on it or a Tab to it); otherwise the page scrolls, so that values never change unseen under a
/// pointer that the scrolling brings over them. Controls outside a scrolling page, or on a page that shows all of
/// itself, keep their own wheel handling.
///
/// Watches the whole application: the owner installs it on the application once and keeps it. It decides when the
/// wheel reaches a window, before the toolkit hands the event to the control (which would also take the focus on the
/// wheel). For the GUI thread only.
class LumPageWheel : public QObject {
    Q_OBJECT

public:
    explicit LumPageWheel(QObject* parent = nullptr);

    /// The scrolling page whose scrolling the wheel over the widget gives, or null when the widget is not a control
    /// that the wheel would change, lies on no page that scrolls, or has the user's aim.
    static QScrollArea* pageToScroll(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool scrollPage(QWindow& window, const QWheelEvent& wheel);
};
