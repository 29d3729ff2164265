/*
 * Stacks a text and two progress bars and hands ranges and values straight on to them; the calls
 * ending in 2 go to the second bar, which stays hidden until setSecondaryVisible() shows it.
 */
#include "desktop/widgets/progress_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

LumProgressDialog::LumProgressDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), primaryBar_(new QProgressBar(this)),
      secondaryBar_(new QProgressBar(this)), label_(new QLabel(text, this))
{
    setWindowTitle(QStringLiteral("Lumetra 4"));
    secondaryBar_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(primaryBar_);
    layout->addWidget(secondaryBar_);
}

void LumProgressDialog::setSecondaryVisible(bool visible)
{
    secondaryBar_->setVisible(visible);
}

void LumProgressDialog::setRange(int minimum, int maximum)
{
    primaryBar_->setRange(minimum, maximum);
}

void LumProgressDialog::setRange2(int minimum, int maximum)
{
    secondaryBar_->setRange(minimum, maximum);
}

void LumProgressDialog::setValue(int value)
{
    primaryBar_->setValue(value);
}

void LumProgressDialog::setValue2(int value)
{
    secondaryBar_->setValue(value);
}

// QDialog turns close() into reject() as well, so a visible dialog ignores it; hide(), accept() or
// deletion still work.
void LumProgressDialog::reject() {}
