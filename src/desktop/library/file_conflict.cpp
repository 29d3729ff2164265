#include "desktop/library/file_conflict.h"

#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString describe(const QString& path)
{
    const QFileInfo info(path);
    return QDir::toNativeSeparators(path) + "\n" + QLocale().formattedDataSize(info.size()) + ", " +
           QLocale().toString(info.lastModified(), QLocale::ShortFormat);
}

} // namespace

LumFileCopyProgress::Answer lumAskFileConflict(const QString& existing, const QString& incoming, QWidget* parent,
                                               int buttons)
{
    using Progress = LumFileCopyProgress;
    QMessageBox box(QMessageBox::Question, QObject::tr("Compare the two items"),
                    QObject::tr("A file of this name exists already.\n\nOld:\n%1\n\nNew:\n%2")
                        .arg(describe(existing), describe(incoming)),
                    QMessageBox::NoButton, parent);
    QMap<QAbstractButton*, Progress::Choice> choices;
    for (const auto& [choice, text] :
         {std::pair{Progress::Overwrite, QObject::tr("Overwrite")}, std::pair{Progress::Skip, QObject::tr("Skip")},
          std::pair{Progress::Rename, QObject::tr("Rename")}})
        if (buttons & choice)
            choices.insert(box.addButton(text, QMessageBox::AcceptRole), choice);
    auto* forAll = new QCheckBox(QObject::tr("Do this for all items"));
    box.setCheckBox(forAll);
    LumShell::instance().exec(box);
    return {choices.value(box.clickedButton(), Progress::Skip), forAll->isChecked()};
}

bool lumAskText(QWidget* parent, const QString& title, const QString& label, QString& text, Qt::WindowFlags flags)
{
    QInputDialog dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}
