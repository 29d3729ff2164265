#pragma once

#include "desktop/widgets/window_stacking.h"

#include <QTest>
#include <QWidget>

/// Waits until `window`, shown, is framed by the window manager that runs (`lumFramed`), and the toolkit says it lies
/// where the window server has it: its place read then is the one the user sees. Read before, it may lack the frame
/// or lie at the screen's origin. Its frame is read with `lumFrameGeometry`: the toolkit's own may keep what it read
/// while the frame was being built. False where that does not come in time.
inline bool waitUntilSettled(const QWidget& window, int timeoutMs = 20'000)
{
    return QTest::qWaitFor(
        [&] { return window.isVisible() && lumFramed(window) && lumInsideOnScreen(window) == window.geometry(); },
        timeoutMs);
}

/// Waits until the window server has `window`, shown, as large as the toolkit says: the window manager has answered
/// the program's last resize, whose size the toolkit takes at once. A window manager may keep a window much smaller
/// than its title bar from lying in its frame as it means to (`waitUntilSettled`), but gives it the size asked. False
/// where that does not come in time.
inline bool waitUntilSized(const QWidget& window, int timeoutMs = 20'000)
{
    return QTest::qWaitFor([&] { return window.isVisible() && lumSizeOnServer(window) == window.size(); }, timeoutMs);
}
