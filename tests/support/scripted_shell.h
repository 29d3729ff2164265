#pragma once

#include "libs/utility/shell.h"

#include <functional>
#include <optional>

/// Answers dialogs in the user's place for as long as it lives, and notes what was asked. A dialog for which nothing
/// was prepared is dismissed.
class ScriptedShell final : public LumShell {
public:
    /// The next dialog is handed to `user`, whose result stands for that of `QDialog::exec`.
    void onNextDialog(std::function<int(QDialog&)> user) { users_.append(std::move(user)); }

    /// The next message box is closed with the button that has this text, mnemonic aside.
    void pressNext(const QString& buttonText);
    /// Closes a dialog with the button that has this text, mnemonic aside, as a click on it does; gives its result.
    static int press(QDialog& dialog, const QString& buttonText);
    void chooseNext(const QStringList& files) { choices_.append(files); }

    int exec(QDialog& dialog) override;
    QStringList chooseFiles(QFileDialog& dialog) override;
    void openUrl(const QUrl& url, QWidget* from = nullptr) override
    {
        openedUrls.append(url);
        if (opensForReal)
            LumShell::openUrl(url, from);
    }
    void startDetached(const QString& program, const QStringList& arguments) override;
    void exit(int status) override { exitStatus = status; }

    /// The texts of the message boxes, and the titles of other dialogs.
    QStringList shown;
    /// Their titles, in the same order.
    QStringList titles;
    /// The titles of the file dialogs, the folders that they opened in and the file names that they offered.
    QStringList fileDialogs;
    QStringList fileDialogFolders;
    QStringList fileDialogNames;
    /// The filter that each file dialog showed first.
    QStringList fileDialogFilters;
    QList<QUrl> openedUrls;
    /// Files and pages are also handed to the desktop's opener, as for the user.
    bool opensForReal = false;
    QList<QStringList> startedCommands;
    std::optional<int> exitStatus;

private:
    QList<std::function<int(QDialog&)>> users_;
    QList<QStringList> choices_;
};
