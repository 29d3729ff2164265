#pragma once

#include <QLineEdit>
#include <QValidator>

/// A line edit whose background tells whether its text is missing (red), not yet acceptable (yellow) or fine.
/// It restyles itself on a key release, when shown and when enabled or disabled.
class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

    void updateStyle();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

/// Accepts an IP address or a host name; a text that can still become a host name is intermediate, and any other
/// character is refused.
class HostValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
