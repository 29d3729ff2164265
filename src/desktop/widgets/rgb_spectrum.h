#pragma once

#include "desktop/widgets/spectrum_display.h"

#include <QPixmap>
#include <QSlider>
#include <QTimer>

/// A square field of saturation (left to right) and value (top to bottom) for one hue. Its picture is rebuilt once
/// the hue has rested for 50 ms.
class LumRGBSpectrum : public QWidget {
    Q_OBJECT
public:
    explicit LumRGBSpectrum(const LumColor& color);

    QSize sizeHint() const override { return {200, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    float hue() const { return hue_; }
    /// The 256 x 256 picture for a hue, in the display form.
    static QImage spectrumImage(float hue);

signals:
    void colorChanged(float saturation, float value);

public slots:
    void setColor(const LumColor& color);
    void setHue(float hue);
    void timerEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pick(QPoint position);

    LumColor color_;
    float hue_ = 0;
    QPixmap spectrumImage_;
    QTimer timer_;
};

/// A vertical strip of hues, 359 at the top and 0 at the bottom.
class LumHueSlider : public QSlider {
    Q_OBJECT
public:
    LumHueSlider();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int hueAt(int y) const;

    QPixmap huePixmap_;
    QPixmap scaledPixmap_;
    bool dragging_ = false;
};

/// The dialog's first picker view: the saturation-value field beside the hue strip. A grey keeps the hue it had.
class LumRGBSpectrumDisplay : public LumSpectrumDisplay {
    Q_OBJECT
public:
    LumRGBSpectrumDisplay(const LumColor& color, QWidget* parent);

    LumRGBSpectrum* spectrum() const { return spectrum_; }
    LumHueSlider* hueSlider() const { return hueSlider_; }

public slots:
    void setColor(const LumColor& color) override;

private slots:
    void hueChanged(int hue);
    /// The field was picked. (Not an overload of `colorChanged`, which would hide the signal.)
    void fieldPicked(float saturation, float value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    LumColor color_;
    LumRGBSpectrum* spectrum_;
    LumHueSlider* hueSlider_;
};
