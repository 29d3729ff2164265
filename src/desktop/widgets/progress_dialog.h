#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

/// A text and up to two progress bars while long file work runs. The user cannot dismiss it; its owner closes it.
class LumProgressDialog : public QDialog {
    Q_OBJECT
public:
    LumProgressDialog(const QString& text, QWidget* parent);

    void setSecondaryVisible(bool visible);
    void setRange(int minimum, int maximum);
    void setRange2(int minimum, int maximum);

    QProgressBar* primaryBar() const { return primaryBar_; }
    QProgressBar* secondaryBar() const { return secondaryBar_; }

public slots:
    void setValue(int value);
    void setValue2(int value);
    /// Does nothing: Escape leaves the dialog open.
    void reject() override;

private:
    QProgressBar* primaryBar_;
    QProgressBar* secondaryBar_;
    QLabel* label_;
};
