#pragma once

#include "desktop/widgets/color.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

/// Picks a colour from a still picture of the whole screen: a 100 x 100 magnifier follows the hidden pointer and
/// reports the colour under it; a click picks the pixel and accepts; Escape rejects. Run modally.
class LumEyeDropper : public QDialog {
    Q_OBJECT
public:
    explicit LumEyeDropper(QWidget* parent);
    ~LumEyeDropper() override;

    /// Device pixels per logical pixel, for eye droppers made afterwards.
    static void setScreenScale(float scale);
    static float screenScale();

    /// The colour at a logical screen position; with `average` the mean of the 3 x 3 block around it.
    QColor sample(QPoint position, bool average) const;
    const QPixmap& screenImage() const { return screenImage_; }

signals:
    void colorSelected(const LumColor& color);

public slots:
    void timerEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pixel(QPoint device) const;

    QPixmap screenImage_;
    QImage screenPixels_;
    QPixmap magnified_;
    QTimer timer_;
    QSize viewSize_{100, 100};
    QSize sampleSize_{16, 16};
    QPoint cursorPosition_;
    float screenScale_;
};
