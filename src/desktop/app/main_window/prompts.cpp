/*
 * Builds the message boxes and file dialogs of the main window's file commands. Each question goes
 * through ask() and each file dialog through chooseFile(), and both run the dialog by way of
 * LumShell. The caller's folder is where a file dialog starts, and it changes only when a file is
 * chosen.
 */
#include "desktop/app/main_window/prompts.h"

#include "desktop/app/main_window/file_filter.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// Returns the code of the button that ended the box. The default button is the one that Enter
// presses, so callers pass the answer that does least harm.
int ask(QMessageBox& box, const QString& question, QMessageBox::StandardButton defaultButton)
{
    constexpr int leastWidth = 300;
    box.setInformativeText(question);
    box.setDefaultButton(defaultButton);
    // A message box sets its own size from its layout, so the least width comes from an empty item
    // in a new last row, across all columns. With another kind of layout the box just keeps its
    // own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(leastWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
    return LumShell::instance().exec(box);
}

QString chooseFile(QFileDialog& dialog, QString& folder)
{
    // A cancelled dialog gives an empty list, value(0) turns that into an empty string, and folder
    // stays as it was.
    const QString file = LumShell::instance().chooseFiles(dialog).value(0);
    if (!file.isEmpty())
        folder = QFileInfo(file).absolutePath();
    return file;
}

QString existingFile(QWidget* parent, const QString& title, QString& folder, const QStringList& filters)
{
    QFileDialog dialog(parent, title, LumShell::startFolder(folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    return chooseFile(dialog, folder);
}

} // namespace

bool LumPrompts::quit(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, LumProduct::boxTitle(), tr("Quit Lumetra?"),
                    QMessageBox::Yes | QMessageBox::Cancel, parent);
    // Only the label changes: the button still answers Yes, which the comparison below needs.
    // Cancel or Escape gives false.
    box.button(QMessageBox::Yes)->setText(tr("Quit"));
    return ask(box, tr("Are you sure you want to quit Lumetra?"), QMessageBox::Cancel) == QMessageBox::Yes;
}

int LumPrompts::saveChanges(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::NoIcon, LumProduct::boxTitle(), tr("Save changes"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // The act is the File menu's Save, and says so in the menu's word, which Qt's own catalogue may not use.
    box.button(QMessageBox::Save)->setText(tr("Save"));
    return ask(box, question, QMessageBox::Save);
}

QString LumPrompts::sceneOrModelFile(QWidget* parent, const QString& title, QString& folder)
{
    return existingFile(parent, title, folder, sceneFileFilters());
}

QString LumPrompts::imageFile(QWidget* parent, const QString& title, QString& folder, const QString& patterns)
{
    return existingFile(parent, title, folder, {LumShell::filterOf(tr("Images"), patterns)});
}

QString LumPrompts::fileToWrite(QWidget* parent, const QString& title, QString& folder, const QString& filter,
                                const QString& suffix)
{
    QFileDialog dialog(parent, title, LumShell::startFolder(folder), filter);
    // The file mode stays at its default, which accepts the name of a file that does not exist
    // yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return chooseFile(dialog, folder);
}
