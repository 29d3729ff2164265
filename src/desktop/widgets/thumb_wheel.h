#pragma once

#include <QAbstractSlider>

/// A ribbed wheel turned by dragging, the mouse wheel or the arrow keys. It may wrap around from its maximum to its
/// minimum. A drag of the widget's length passes 1 / transmission ratio of the range.
class QtThumbWheel : public QAbstractSlider {
    Q_OBJECT
    Q_PROPERTY(double transmissionRatio READ transmissionRatio WRITE setTransmissionRatio)
public:
    QtThumbWheel(int minimum, int maximum, int pageStep, int value, Qt::Orientation orientation,
                 QWidget* parent = nullptr);

    void setWrapsAround(bool wraps) { wrapsAround_ = wraps; }
    /// On: a drag counts only within the widget. Off: the pointer may go on beyond it.
    void setLimitedDrag(bool limited) { limitedDrag_ = limited; }
    double transmissionRatio() const { return transmissionRatio_; }
    void setTransmissionRatio(double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int along(QPointF point) const;
    int length() const;
    void step(int values);

    bool wrapsAround_ = false;
    bool limitedDrag_ = true;
    double transmissionRatio_ = 1.0;
    int pressPosition_ = 0;
    int pressValue_ = 0;
    bool dragging_ = false;
};
