#pragma once

#include <QTest>
#include <QWidget>

/// Makes the window the one that takes the keys, and waits until it is. On a display shared with other processes, a
/// window that another activates at the same moment takes the keys away again, so it asks until the window keeps them.
inline bool activateAndWait(QWidget& window, int ms = 10'000)
{
    return QTest::qWaitFor(
        [&window] {
            if (!window.isActiveWindow())
                window.activateWindow();
            return window.isActiveWindow();
        },
        ms);
}
