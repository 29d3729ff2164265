#include "desktop/library/file_conflict.h"

#include "desktop/app/context.h"
#include "desktop/app/main_window/file_conflict_dialog.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/shell.h"

#include <QInputDialog>

LumFileCopyProgress::Answer lumAskFileConflict(const QString& existing, const QString& incoming, QWidget* parent,
                                               int buttons)
{
    LumImageCompareDialog dialog(existing, incoming, LumContext::instance(), parent, buttons);
    LumShell::instance().exec(dialog);
    return {LumFileCopyProgress::Choice(dialog.choice()), dialog.applyToAll()};
}

bool lumAskText(QWidget* parent, const QString& title, const QString& label, QString& text, Qt::WindowFlags flags)
{
    QInputDialog dialog(parent, flags);
    dialog.setWindowTitle(title);
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}
