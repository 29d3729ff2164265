#include "desktop/widgets/color_triangle.h"

#include <QPainter>

// NOT FINISHED: the ring, the triangle, picking and the keys follow. Until then the view shows the colour and picks
// nothing.

LumColorTriangle::LumColorTriangle(const LumColor& initial, QWidget* parent) : LumSpectrumDisplay(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setColor(initial);
}

void LumColorTriangle::setColor(const LumColor& color)
{
    const QColor converted = color.toQColor();
    if (converted == currentColor_)
        return;
    currentColor_ = converted;
    if (currentColor_.hue() != -1)
        hue_ = currentColor_.hue();
    if (!isHidden())
        update();
}

void LumColorTriangle::mousePressEvent(QMouseEvent*) {}
void LumColorTriangle::mouseReleaseEvent(QMouseEvent*) {}
void LumColorTriangle::mouseMoveEvent(QMouseEvent*) {}
void LumColorTriangle::keyPressEvent(QKeyEvent*) {}
void LumColorTriangle::resizeEvent(QResizeEvent*) {}

void LumColorTriangle::showEvent(QShowEvent*)
{
    setColor(LumColor(currentColor_));
}

void LumColorTriangle::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), LumColor::toDisplay(currentColor_));
}

void LumColorTriangle::setAnglesFromHue() {}
void LumColorTriangle::setHueFromAngle(double) {}
void LumColorTriangle::recomputeCorners() {}
QPointF LumColorTriangle::markerPositionForColor(const QColor&) const
{
    return {};
}
QColor LumColorTriangle::colorAtPoint(QPointF) const
{
    return currentColor_;
}
QPointF LumColorTriangle::clampToTriangle(QPointF point) const
{
    return point;
}
double LumColorTriangle::angleFromCenter(QPointF) const
{
    return 0;
}
QPoint LumColorTriangle::center() const
{
    return rect().center();
}
void LumColorTriangle::pickOnRing(QPointF, bool) {}
void LumColorTriangle::renderRing() {}
void LumColorTriangle::fillTriangle(QImage&) const {}
