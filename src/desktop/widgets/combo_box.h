#pragma once

#include <QComboBox>
#include <QWheelEvent>

/// A list that the mouse wheel leaves alone: the wheel scrolls the page around it instead.
class LumComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};
