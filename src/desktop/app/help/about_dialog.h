#pragma once

#include <QDialog>

/// The product's picture and version, without a frame. A click closes it.
class LumAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumAboutDialog(const QWidget* centreOn);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { close(); }

private:
    void disclaimers();
};

/// The notices that go with colour systems and texture patterns.
class LumDisclaimerDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumDisclaimerDialog(QWidget* parent);
};
