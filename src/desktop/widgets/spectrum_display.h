#pragma once

#include "desktop/widgets/color.h"

#include <QWidget>

/// The base of the colour dialog's picker views. `setColor` shows a colour and never emits `colorChanged`, which
/// reports only what the user picked.
class LumSpectrumDisplay : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void colorChanged(const LumColor& color);

public slots:
    virtual void setColor(const LumColor& color) = 0;
};
