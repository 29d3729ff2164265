#pragma once

#include <QCheckBox>

/// A check box bound to a bool of its owner: a click writes it and emits `valueUpdated()`; `updateValue()` shows it
/// without a signal; `resetValue()` writes back the value of construction without refreshing.
class LumCheckBox : public QCheckBox {
    Q_OBJECT
public:
    LumCheckBox(const QString& text, bool* value);
    LumCheckBox(QWidget* parent, bool* value);

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();

private slots:
    /// Every change of the check state; a partial check stores false.
    void stateChanged(int state);

private:
    void bind();

    bool initialValue_;
    bool* value_;
    bool updating_ = false;
};
