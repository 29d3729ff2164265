/*
 * Turns drags, wheel notches and keys into changes of a slider value, and draws the value as the
 * rotation of a ribbed wheel. The inputs handled here meet in `step`, which wraps the value or
 * leaves the base class to clamp it. A drag is reckoned from the position and value stored at the
 * press, not from one move to the next, so rounding errors do not add up. `paintEvent` uses the
 * same length and transmission ratio as the drag, which keeps the ribs moving with the pointer.
 */
#include "desktop/widgets/thumb_wheel.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr int ribs = 24;

} // namespace

QtThumbWheel::QtThumbWheel(int minimum, int maximum, int pageStep, int value, Qt::Orientation orientation,
                           QWidget* parent)
    : QAbstractSlider(parent)
{
    setOrientation(orientation);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The range comes before the value, because `setValue` clamps to the range in force.
    setRange(minimum, maximum);
    setPageStep(pageStep);
    setValue(value);
    setFocusPolicy(Qt::WheelFocus);
}

void QtThumbWheel::setTransmissionRatio(double ratio)
{
    // The ratio is a divisor in a drag, so zero and negative values leave the old one in place.
    if (ratio > 0)
        transmissionRatio_ = ratio;
    update();
}

QSize QtThumbWheel::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(120, 18) : QSize(18, 120);
}

QSize QtThumbWheel::minimumSizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(30, 10) : QSize(10, 30);
}

int QtThumbWheel::along(QPointF point) const
{
    return int(orientation() == Qt::Horizontal ? point.x() : point.y());
}

// At least 1, since a drag divides by it.
int QtThumbWheel::length() const
{
    return qMax(1, orientation() == Qt::Horizontal ? width() : height());
}

void QtThumbWheel::step(int values)
{
    // Both ends count as values: 0 to 359 spans 360. From 350, a step of 20 gives 370 and wraps to
    // 10; from 5, a step of -10 leaves a remainder of -5, which the added span turns into 355.
    const int span = maximum() - minimum() + 1;
    int target = value() + values;
    if (wrapsAround_ && span > 0) {
        target = (target - minimum()) % span;
        if (target < 0)
            target += span;
        target += minimum();
    }
    setValue(target);
}

void QtThumbWheel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    pressPosition_ = along(event->position());
    pressValue_ = value();
    setSliderDown(true);
}

void QtThumbWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    int position = along(event->position());
    if (limitedDrag_)
        position = qBound(0, position, length());
    // Over a range of 0 to 100 and a length of 120, a drag of 60 pixels gives 50 values at ratio 1
    // and 25 at ratio 2.
    const double values = double(position - pressPosition_) * (maximum() - minimum()) / (length() * transmissionRatio_);
    const int target = pressValue_ + int(std::lround(values));
    step(target - value());
    // Past an end, the drag starts afresh from here, so that turning back takes effect at once.
    // With one value per pixel and a maximum of 100, a press at 10 on value 95 dragged to 40 aims
    // at 125 and stops at 100; going back to 30 then gives 90 instead of 115.
    if (!wrapsAround_ && !limitedDrag_ && (target > maximum() || target < minimum())) {
        pressPosition_ = position;
        pressValue_ = value();
    }
}

void QtThumbWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    setSliderDown(false);
}

void QtThumbWheel::wheelEvent(QWheelEvent* event)
{
    // A usual notch is 120 units. A smaller turn gives 0 and is ignored, so that the parent may
    // use it.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    step(notches * singleStep());
    event->accept();
}

void QtThumbWheel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step(-singleStep());
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step(singleStep());
        break;
    case Qt::Key_PageDown:
        step(-pageStep());
        break;
    case Qt::Key_PageUp:
        step(pageStep());
        break;
    default:
        // Other keys, such as Home and End, keep the base class's behaviour.
        QAbstractSlider::keyPressEvent(event);
    }
}

void QtThumbWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = orientation() == Qt::Horizontal;
    // Half a pixel inwards, the one-pixel outline falls on whole pixels.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPalette& colours = palette();

    QLinearGradient shading(area.topLeft(), horizontal ? area.topRight() : area.bottomLeft());
    const QColor face = colours.color(QPalette::Button);
    shading.setColorAt(0, face.darker(160));
    shading.setColorAt(0.5, face.lighter(115));
    shading.setColorAt(1, face.darker(160));
    painter.setPen(QPen(colours.color(QPalette::Mid), 0));
    painter.setBrush(shading);
    painter.drawRoundedRect(area, 3, 3);

    // Ribs at equal angles around the wheel; their projection crowds them together towards the edges.
    // The surface moves with the pointer: a drag of the widget's length passes 1 / ratio of the range.
    const int span = qMax(1, maximum() - minimum());
    const double half = (horizontal ? area.width() : area.height()) / 2;
    const double travelled = double(value() - minimum()) * length() * transmissionRatio_ / span;
    // Distance over radius gives the angle in radians, so a rib in the middle moves about as far
    // as the pointer.
    const double turn = travelled / half;
    const double centre = horizontal ? area.center().x() : area.center().y();
    painter.setPen(QPen(colours.color(QPalette::Dark), 1));
    for (int i = 0; i < ribs; ++i) {
        const double angle = std::fmod(turn + i * 2 * std::numbers::pi / ribs, 2 * std::numbers::pi);
        // Angles beyond half a turn lie on the far side of the wheel. The 24 ribs are 15 degrees
        // apart, so 12 or 13 show at a time.
        if (angle > std::numbers::pi)
            continue;
        const double at = centre - std::cos(angle) * (half - 2);
        if (horizontal)
            painter.drawLine(QPointF(at, area.top() + 3), QPointF(at, area.bottom() - 3));
        else
            painter.drawLine(QPointF(area.left() + 3, at), QPointF(area.right() - 3, at));
    }
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 2, 2);
    }
}
