/*
 * Collects a name together with a colour value or a target group, and closes as accepted once the
 * input passes the checks. Both dialogs route Ok to their own accept(), which warns about a
 * missing answer, moves the focus there and returns without calling QDialog::accept(), so the
 * dialog stays open with the input kept. Callers read the results through the getters afterwards;
 * nothing is written to the library here.
 */
#include "desktop/library/color_dialogs.h"

#include "desktop/app/context.h"
#include "desktop/library/color_group_tree.h"
#include "desktop/library/color_library.h"
#include "desktop/widgets/color_dialog.h"
#include "libs/utility/shell.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

// The colour comes in as a display value and is converted for the picker; color() converts the
// picker's value back. A null group skips the test for duplicate names.
LumAddColorDialog::LumAddColorDialog(QWidget* parent, LumColorLibraryGroup* group, const LumColor& color, bool edit)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), nameField_(new QLineEdit),
      picker_(new LumColorDialog(LumColor::fromDisplay(color), nullptr, false, false, false)), group_(group),
      edit_(edit)
{
    setWindowTitle(edit ? tr("Edit Color") : tr("Add Color"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Color name:")));
    nameRow->addWidget(nameField_);
    layout->addLayout(nameRow);
    layout->addWidget(picker_, 1, Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so it follows the size of the picker and cannot be resized
    // by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumAddColorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString LumAddColorDialog::name() const
{
    // Trims the ends and turns inner runs of white space into one space: "  Dark   red " gives
    // "Dark red". accept() tests this form, so a name made of blanks counts as empty.
    return nameField_->text().simplified();
}

void LumAddColorDialog::setName(const QString& name)
{
    nameField_->setText(name);
}

LumColor LumAddColorDialog::color() const
{
    return LumColor::toDisplay(picker_->color());
}

void LumAddColorDialog::accept()
{
    const QString chosen = name();
    const auto refuse = [this](const QString& text) {
        LumShell::warning(this, tr("Color Name"), text);
        nameField_->setFocus();
    };
    if (chosen.isEmpty())
        return refuse(tr("Please specify a color name"));
    // A colour being edited may keep its name, which the group already holds, so the test is left
    // out for edits.
    if (!edit_ && group_)
        for (const LumColorLibraryItem* item : group_->items())
            if (item->name() == chosen)
                return refuse(tr("Color name already exists.\nPlease specify another name."));
    QDialog::accept();
}

LumSaveColorToLibraryDialog::LumSaveColorToLibraryDialog()
    : nameField_(new QLineEdit), tree_(new LumColorGroupTree(LumContext::instance()->colorLibrary))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select a color group:")));
    layout->addWidget(tree_);
    layout->addWidget(new QLabel(tr("Color name:")));
    layout->addWidget(nameField_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumSaveColorToLibraryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    tree_->populate(false);
}

LumColorLibraryGroup* LumSaveColorToLibraryDialog::selectedGroup() const
{
    return tree_->selectedGroup();
}

QString LumSaveColorToLibraryDialog::name() const
{
    return nameField_->text().simplified();
}

void LumSaveColorToLibraryDialog::accept()
{
    if (!selectedGroup()) {
        LumShell::warning(this, tr("Select color group"), tr("Please select a color group."));
        tree_->setFocus();
        return;
    }
    if (name().isEmpty()) {
        LumShell::warning(this, tr("Color name"), tr("Please give the color a name."));
        nameField_->setFocus();
        return;
    }
    QDialog::accept();
}
