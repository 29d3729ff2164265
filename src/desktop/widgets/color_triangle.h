#pragma once

#include "desktop/widgets/spectrum_display.h"

#include <QImage>
#include <QPointF>

/// The dialog's second picker view: a hue ring around a triangle whose corners are the hue, black and white. The ring
/// picks the hue, the triangle saturation and value; a grey keeps the hue it had. The arrow keys turn the hue (Left,
/// Right) and change value (Up lowers, Down raises; with Shift the saturation).
class LumColorTriangle : public LumSpectrumDisplay {
    Q_OBJECT
public:
    LumColorTriangle(const LumColor& initial, QWidget* parent);

    QSize sizeHint() const override { return {100, 100}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    QColor currentColor() const { return currentColor_; }
    int hue() const { return hue_; }
    QPointF markerPosition() const { return markerPosition_; }
    QPointF hueCorner() const { return hueCorner_; }
    QPointF blackCorner() const { return blackCorner_; }
    QPointF whiteCorner() const { return whiteCorner_; }
    int ringRadius() const { return ringRadius_; }

public slots:
    void setColor(const LumColor& color) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum DragMode { DragNone = 0, DragRing = 1, DragTriangle = 2 };

    void setAnglesFromHue();
    void setHueFromAngle(double angle);
    void recomputeCorners();
    QPointF markerPositionForColor(const QColor& color) const;
    QColor colorAtPoint(QPointF point) const;
    QPointF clampToTriangle(QPointF point) const;
    double angleFromCenter(QPointF point) const;
    QPoint center() const;
    void pickOnRing(QPointF point, bool always);
    void renderRing();
    void fillTriangle(QImage& image) const;

    QImage ringImage_;
    double hueAngle_ = 0, blackAngle_ = 0, whiteAngle_ = 0;
    QPointF hueCorner_, blackCorner_, whiteCorner_;
    QPointF hueMarkerCenter_;
    QColor currentColor_;
    int hue_ = 0;
    bool ringDirty_ = true;
    int markerPenWidth_ = 0;
    int markerSize_ = 0;
    int ringRadius_ = 0;
    QPointF markerPosition_;
    DragMode dragMode_ = DragNone;
};
