#pragma once

#include <QList>

class QWidget;

/// Whether `window`, a window of its own, lies wholly under those of `others` (windows of their own too) that the
/// window system stacks over it, frame and all, so that nothing of it can be seen. The window system's order holds with
/// a window manager, which stacks the frames that it puts round the windows, and without one; where the platform does
/// not tell how it stacks windows, the answer is false. Each call asks the window server. GUI thread only.
bool lumWhollyCovered(const QWidget& window, const QList<const QWidget*>& others);
