#pragma once

#include <QDialog>

/// Lists the mouse and keyboard shortcuts. It shows itself, in the top right corner of the screen.
class LumHotkeyDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumHotkeyDialog(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Section;

    static QList<Section> sections();
    static QLayout* table();
    void moveToCorner();

    bool painted_ = false;
};
