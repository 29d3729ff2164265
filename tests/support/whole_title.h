#pragma once

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

/// Whether the title bar of `window` has room for its whole title beside its icon and buttons, once it is shown and
/// however narrow the user makes it. Shows the window.
inline testing::AssertionResult wideEnoughForItsTitle(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return testing::AssertionFailure() << "the window was not shown";
    QFont bold = window.font();
    bold.setBold(true);
    // Beside the title, a title bar holds the window's icon and up to three buttons, about 25 pixels each.
    constexpr int controls = 100;
    const int needed = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + controls;
    if (window.width() >= needed && window.minimumWidth() >= needed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << window.windowTitle().toStdString() << "\" needs " << needed
                                       << " pixels; the window is " << window.width() << " wide and may narrow to "
                                       << window.minimumWidth();
}
