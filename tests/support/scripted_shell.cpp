/*
 * Answers dialogs from two queues, one for dialogs and one for file choosers, taking the oldest
 * entry first. What was asked is noted before the answer runs, and an empty queue means a
 * dismissal.
 */
#include "support/scripted_shell.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>

#include <gtest/gtest.h>

void ScriptedShell::pressNext(const QString& buttonText)
{
    onNextDialog([buttonText](QDialog& dialog) { return press(dialog, buttonText); });
}

int ScriptedShell::press(QDialog& dialog, const QString& buttonText)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().remove(u'&') == buttonText) {
            // The click runs the dialog's own handlers, which set the result, so it is read only
            // afterwards.
            button->click();
            return dialog.result();
        }
    ADD_FAILURE() << "no button " << buttonText.toStdString();
    return int(QDialog::Rejected);
}

int ScriptedShell::exec(QDialog& dialog)
{
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    shown.append(box ? box->text() : dialog.windowTitle());
    titles.append(dialog.windowTitle());
    if (!users_.isEmpty())
        return users_.takeFirst()(dialog);
    return box ? int(QMessageBox::Cancel) : int(QDialog::Rejected);
}

QStringList ScriptedShell::chooseFiles(QFileDialog& dialog)
{
    fileDialogs.append(dialog.windowTitle());
    fileDialogFolders.append(dialog.directory().absolutePath());
    const QFileInfo offered(dialog.selectedFiles().value(0));
    // A selection that is a folder is noted as an empty name, so the lists keep one entry for each
    // file dialog.
    fileDialogNames.append(offered.isDir() ? QString() : offered.fileName());
    fileDialogFilters.append(dialog.selectedNameFilter());
    return choices_.isEmpty() ? QStringList() : choices_.takeFirst();
}

void ScriptedShell::startDetached(const QString& program, const QStringList& arguments)
{
    startedCommands.append(QStringList(program) + arguments);
}
