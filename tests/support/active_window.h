#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace active_window_detail {

/// "LumRenderDialog "Render options"", or "no window".
inline std::string describe(const QWidget* window)
{
    if (!window)
        return "no window";
    std::string text = window->metaObject()->className();
    if (!window->windowTitle().isEmpty())
        text += " \"" + window->windowTitle().toStdString() + '"';
    else if (!window->objectName().isEmpty())
        text += " " + window->objectName().toStdString();
    return text;
}

/// The application's window that the window system gives the keyboard to.
inline const QWidget* windowSystemFocus()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (focus && window->windowHandle() == focus)
            return window;
    return nullptr;
}

} // namespace active_window_detail

/// Shows the window of `widget`, gives it the window system's keyboard focus and waits until the toolkit too takes
/// it as the active window. Telling only the toolkit (`QApplication::setActiveWindow`) does not do for a test that
/// types or opens a list: the window system's focus stays where it was, and the toolkit follows it again as soon as
/// it moves, as it does when a completion list or a menu takes the keyboard and gives it back, so the window loses
/// the keys and the list closes. Fails, naming the window and the one that has the keyboard instead, when the window
/// is not active within `ms`.
inline testing::AssertionResult showActive(QWidget& widget, int ms = 10'000)
{
    QWidget& window = *widget.window();
    widget.show();
    if (!QTest::qWaitForWindowExposed(&window, ms))
        return testing::AssertionFailure() << active_window_detail::describe(&window) << " was not shown on the screen";
    const auto active = [&window] {
        return window.windowHandle() && window.windowHandle()->isActive() && window.isActiveWindow();
    };
    // Asked again until it comes: the window system takes a request only for a window that it already shows.
    if (QTest::qWaitFor(
            [&] {
                if (!active())
                    window.activateWindow();
                return active();
            },
            ms))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << active_window_detail::describe(&window) << " did not become active in " << ms
                                       << " ms: the window system gives the keyboard to "
                                       << active_window_detail::describe(active_window_detail::windowSystemFocus())
                                       << ", and the toolkit takes "
                                       << active_window_detail::describe(QApplication::activeWindow())
                                       << " as the active window";
}
