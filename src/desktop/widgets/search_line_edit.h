#pragma once

#include <QLineEdit>

class QToolButton;

/// A line edit with a clear button inside its right end, shown while there is text.
class LumSearchLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LumSearchLineEdit(QWidget* parent = nullptr);

    QToolButton* clearButton() const { return clearButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void updateCloseButton(const QString& text);

private:
    QToolButton* clearButton_;
};
