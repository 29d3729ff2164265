#pragma once

#include "desktop/widgets/window_stacking.h"

#include <QTest>
#include <QWidget>

/// Waits until `window`, shown, is framed by the window manager that runs (`lumFramed`), and the toolkit says it lies
/// where the window server has it, in a frame round it: its place read then is the one the user sees. Read before, it
/// may lack the frame, lie at the screen's origin, or have a frame smaller than itself. False where that does not come
/// in time.
inline bool waitUntilSettled(const QWidget& window, int timeoutMs = 20'000)
{
    return QTest::qWaitFor(
        [&] {
            return window.isVisible() && lumFramed(window) && lumInsideOnScreen(window) == window.geometry() &&
                   window.frameGeometry().contains(window.geometry());
        },
        timeoutMs);
}
