/*
 * Keeps a check box and its owner's bool in step through a stored pointer, so the bool must
 * outlive the box.
 */
#include "desktop/widgets/check_box.h"

LumCheckBox::LumCheckBox(const QString& text, bool* value) : QCheckBox(text), initialValue_(*value), value_(value)
{
    bind();
}

LumCheckBox::LumCheckBox(QWidget* parent, bool* value) : QCheckBox(parent), initialValue_(*value), value_(value)
{
    bind();
}

void LumCheckBox::bind()
{
    // Set before connecting, so showing the first value emits no valueUpdated().
    setChecked(*value_);
    connect(this, &QCheckBox::stateChanged, this, &LumCheckBox::stateChanged);
}

void LumCheckBox::stateChanged(int state)
{
    if (updating_)
        return;
    *value_ = state == Qt::Checked;
    emit valueUpdated();
}

void LumCheckBox::updateValue()
{
    // setChecked() emits stateChanged synchronously; the flag makes that slot return early.
    updating_ = true;
    setChecked(*value_);
    updating_ = false;
}

void LumCheckBox::resetValue()
{
    *value_ = initialValue_;
}
