#include "desktop/app/help/about_dialog.h"
#include "desktop/app/help/hotkey_dialog.h"
#include "support/scripted_shell.h"

#include <QBitmap>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

TEST(AboutDialog, IsCentredAndOpensTheDisclaimersWithTheirLogos)
{
    QWidget window;
    window.setGeometry(100, 100, 1000, 600);
    LumAboutDialog about(&window);
    EXPECT_EQ(about.geometry(), QRect(300, 200, 600, 400));

    ScriptedShell shell;
    int logos = 0;
    shell.onNextDialog([&](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            logos += !label->pixmap().isNull() && !QRegion(label->pixmap().mask()).isEmpty();
        return QDialog::Accepted;
    });
    about.findChild<QPushButton*>()->click();
    EXPECT_EQ(logos, 3);
}

TEST(HotkeyDialog, ShowsItselfAtTheTopRightAndFitsTheScreen)
{
    const LumHotkeyDialog dialog(nullptr);
    const QRect available = dialog.screen()->availableGeometry();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_LE(dialog.height(), available.height());
    EXPECT_LT((dialog.frameGeometry().topRight() - available.topRight()).manhattanLength(), 10);
}
