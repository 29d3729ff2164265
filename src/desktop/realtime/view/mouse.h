#pragma once

#include <QPoint>

/// The mouse over the realtime view.
struct LumMouse {
    /// In pixels from the top left.
    QPoint point;

    /// Those held, so without one that has just been released.
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;

    /// Whether exactly these are held.
    bool is(Qt::MouseButtons held, Qt::KeyboardModifiers keys) const { return buttons == held && modifiers == keys; }
};
