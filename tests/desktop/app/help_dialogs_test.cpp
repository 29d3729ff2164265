#include "desktop/app/help/about_dialog.h"
#include "desktop/app/help/hotkey_dialog.h"
#include "support/scripted_shell.h"

#include <QBitmap>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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

namespace {

/// A text of the window or the manual as the user reads it, without its markup.
QString withoutMarkup(QString text)
{
    text.remove(QRegularExpression("<[^>]*>"));
    return text.replace("&gt;", ">").replace("&lt;", "<").replace("&amp;", "&").simplified();
}

/// The keys that the hot key list gives for each action, as the window shows them ("Shift + N" becomes "Shift+N").
QMap<QString, QString> keysOfTheList(const LumHotkeyDialog& dialog)
{
    QMap<QString, QString> keys;
    const auto* grid = dialog.findChild<QGridLayout*>();
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        const QLayoutItem* action = grid->itemAtPosition(row, 0);
        const QLayoutItem* key = grid->itemAtPosition(row, 1);
        const auto* actionLabel = action ? qobject_cast<QLabel*>(action->widget()) : nullptr;
        const auto* keyLabel = key ? qobject_cast<QLabel*>(key->widget()) : nullptr;
        if (actionLabel && keyLabel && actionLabel != keyLabel)
            keys[withoutMarkup(actionLabel->text())] = withoutMarkup(keyLabel->text()).replace(" + ", "+");
    }
    return keys;
}

/// The sentences of a page of the manual, without its markup.
QStringList sentencesOf(const QString& page)
{
    return withoutMarkup(page).split(QRegularExpression(R"((?<=[.!?])\s+)"));
}

} // namespace

TEST(HotkeyDialog, TheManualNamesTheKeysThatTheListGives)
{
    const LumHotkeyDialog dialog(nullptr);
    const QMap<QString, QString> keys = keysOfTheList(dialog);
    QFile page(LUMETRA_BIN_DIR "/help/working.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QStringList sentences = sentencesOf(QString::fromUtf8(page.readAll()));

    // An action of the list, and words of the manual's sentence that names its key.
    const QList<std::pair<QString, QString>> actions = {
        {"Next Camera", "to the next camera"},          {"Screenshot", "A screenshot"},
        {"Toggle Full Screen", "Show Fullscreen"},      {"Toggle Presentation Mode", "Presentation Mode"},
        {"Reset Environment Position", "puts it back"}, {"Render", "opens the render dialog"},
    };
    for (const auto& [action, words] : actions) {
        ASSERT_TRUE(keys.contains(action)) << action.toStdString();
        const QString key = keys[action];
        const auto sentence =
            std::find_if(sentences.begin(), sentences.end(), [&](const QString& s) { return s.contains(words); });
        ASSERT_NE(sentence, sentences.end()) << words.toStdString();
        // The key as a whole: "N" is not found in "Shift+N", nor "Shift+N" in "N".
        const QRegularExpression named("(?<![\\w+])" + QRegularExpression::escape(key) + "(?![\\w+])");
        EXPECT_TRUE(named.match(*sentence).hasMatch())
            << action.toStdString() << ": " << key.toStdString() << " is not in: " << sentence->toStdString();
    }
}
