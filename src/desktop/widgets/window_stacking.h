#pragma once

#include <QList>
#include <QRect>

class QWidget;

/// Whether `window`, a window of its own, lies wholly under those of `others` (windows of their own too) that the
/// window system stacks over it, frame and all, so that nothing of it can be seen. The window system's order holds with
/// a window manager, which stacks the frames that it puts round the windows, and without one; where the platform does
/// not tell how it stacks windows, the answer is false. Each call asks the window server. GUI thread only.
bool lumWhollyCovered(const QWidget& window, const QList<const QWidget*>& others);

/// Where the inside of `window`, a window of its own, lies on the screen as the window server has it now, at the size
/// that the toolkit gives it. The toolkit learns a window's place from the server's reports and from the frame that a
/// window manager puts round it, both of which come late and one at a time while a window just shown again is being
/// framed: read then, its place may lack the frame, or lie at the screen's origin for a moment. The server's answer
/// holds whether the window is framed yet or not. `window.geometry()` where the platform does not tell. Each call
/// asks the window server. GUI thread only.
QRect lumInsideOnScreen(const QWidget& window);

/// How large the window server has `window`, a window of its own, now. The toolkit takes a size that the program
/// asks for at once, and the window manager gives it later. `window.size()` where the platform does not tell. Each
/// call asks the window server. GUI thread only.
QSize lumSizeOnServer(const QWidget& window);

/// The frame round `window`, a window of its own that is shown, as the window server has it now: the window that a
/// window manager put round it, or the window itself where none did. The toolkit reads a window's borders from the
/// server once and keeps them; read while a window shown again is being framed anew, they may stay nothing for good,
/// and its frame then comes out as its inside, a title bar off. Empty for a hidden window and where the platform does
/// not tell. Each call asks the window server. GUI thread only.
QRect lumFrameOnScreen(const QWidget& window);

/// Waits, up to `longestMs`, until no window manager holds `window`, a window of its own just hidden, in its frame,
/// and the toolkit has heard that it is hidden: until then the window server counts a place given to it from the
/// frame's corner, and the toolkit, which takes it for still shown, would show it again half way, so that it may come
/// back at the screen's origin, or with a frame that the toolkit never learns of. Returns at once without a window
/// manager, and where the platform does not tell. Handles no user input meanwhile. GUI thread only.
void lumAwaitLetGo(const QWidget& window, int longestMs = 1000);

/// Whether `window`, a window of its own that is shown, lies in its frame as the window manager that runs means it to:
/// held in a frame, told its borders, and the frame round it by those. Just after a window is shown, the window
/// manager frames it in steps, and the window lies meanwhile where it was not put, for a moment at the screen's origin
/// too. True where no window manager runs and where the platform does not tell. Asks the window server. GUI thread
/// only.
bool lumFramed(const QWidget& window);
