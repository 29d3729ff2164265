/*
 * Lets the user pick a colour by hue, saturation and value: a square field for the last two and a
 * vertical strip for the hue, joined by a display that holds the resulting colour. The field only
 * reports a picked saturation and value; the display combines them with the strip's hue, hands the
 * colour back to the field for its marker and emits it. A hue change runs from the strip through
 * the display to the field, whose picture follows after a timer. Colours set from outside reach
 * the same children with the display's own signal blocked.
 */
#include "desktop/widgets/rgb_spectrum.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int fieldSize = 256;
constexpr int restingTime = 50; // milliseconds before the field's picture follows the hue

/// Black on a light colour, white on a dark one.
QColor markerPen(const LumColor& color)
{
    const LumColor::RGB rgb = color.toRGB();
    // Weights of 0.30, 0.59 and 0.11 scaled by 25500, so the limit lies just above half
    // brightness: pure green gives 15045 and a black marker, pure red 7650 and a white one.
    return 7650 * rgb.red + 15045 * rgb.green + 2805 * rgb.blue > 12800 ? Qt::black : Qt::white;
}

} // namespace

LumRGBSpectrum::LumRGBSpectrum(const LumColor& color) : color_(color), hue_(color.toHSV().hue)
{
    spectrumImage_ = QPixmap::fromImage(spectrumImage(hue_));
    connect(&timer_, &QTimer::timeout, this, &LumRGBSpectrum::timerEvent);
}

// Value falls from 1 in row 0 to 0 in row 255, and saturation grows from 0 to 1 along each row.
QImage LumRGBSpectrum::spectrumImage(float hue)
{
    QImage image(fieldSize, fieldSize, QImage::Format_RGB888);
    const bool gamma = LumColor::isDisplayGammaEnabled();
    const float inverse = LumColor::inverseDisplayGamma();
    for (int row = 0; row < fieldSize; ++row) {
        uchar* bytes = image.scanLine(row);
        const float value = (255 - row) / 255.0f;
        for (int column = 0; column < fieldSize; ++column) {
            const LumColor::RGB rgb = LumColor::hsvToRGB({hue, column / 255.0f, value});
            for (float channel : {rgb.red, rgb.green, rgb.blue}) {
                if (gamma)
                    channel = std::pow(channel, inverse);
                *bytes++ = uchar(std::clamp(int(255 * channel), 0, 255));
            }
        }
    }
    return image;
}

// Moves the marker only; hue_ and the picture change through setHue.
void LumRGBSpectrum::setColor(const LumColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

// Each call restarts the timer, so hues set at 0, 30 and 60 ms cause one rebuild, at about 110 ms.
// Until then hue() already gives the new hue while the old picture is shown.
void LumRGBSpectrum::setHue(float hue)
{
    hue_ = hue;
    timer_.start(restingTime);
}

void LumRGBSpectrum::timerEvent()
{
    spectrumImage_ = QPixmap::fromImage(spectrumImage(hue_));
    // A QTimer repeats unless stopped; without this the picture would be rebuilt every 50 ms.
    timer_.stop();
    update();
}

void LumRGBSpectrum::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, spectrumImage_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const LumColor::HSV hsv = color_.toHSV();
    const int x = qRound(hsv.saturation * w), y = qRound((1 - hsv.value) * h);
    painter.setPen(QPen(markerPen(color_), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // Ten pixels across, since a QRect made from two points includes both: x 100 gives columns 95
    // to 104.
    painter.drawEllipse(QRect(QPoint(x - 5, y - 5), QPoint(x + 4, y + 4)));
}

// Clamping lets a drag beyond the edge hold the extreme value: in a field 200 wide, x 199 and
// beyond give saturation 1. Nothing is stored here; the marker moves when the owner answers with
// setColor.
void LumRGBSpectrum::pick(QPoint position)
{
    const int x = std::clamp(position.x(), 0, width() - 1);
    const int y = std::clamp(position.y(), 0, height() - 1);
    const float saturation = x * (1.0f / float(width() - 1));
    const float value = 1 - y * (1.0f / float(height() - 1));
    emit colorChanged(saturation, value);
}

void LumRGBSpectrum::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pick(event->position().toPoint());
}

void LumRGBSpectrum::mouseMoveEvent(QMouseEvent* event)
{
    // Move events name no single button, so the held ones are tested.
    if (event->buttons() & Qt::LeftButton)
        pick(event->position().toPoint());
}

// Accepts the release, which the QWidget handler would ignore and so pass to the parent.
void LumRGBSpectrum::mouseReleaseEvent(QMouseEvent*) {}

LumHueSlider::LumHueSlider() : QSlider(Qt::Vertical)
{
    setRange(0, 359);
}

// Inverse of the line position in paintEvent: at height 200, y 50 gives 270. The top row gives
// 360, and a drag outside the strip can go further either way; setValue bounds the result to 0 to
// 359.
int LumHueSlider::hueAt(int y) const
{
    return 360 - qRound(float(y) * 360.0f / float(height()));
}

void LumHueSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    setValue(hueAt(event->position().toPoint().y()));
    // Only a press inside the strip starts a drag, which may then leave it.
    dragging_ = true;
}

void LumHueSlider::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && dragging_)
        setValue(hueAt(event->position().toPoint().y()));
}

void LumHueSlider::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void LumHueSlider::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    // The strip is drawn once, one row per hue, and kept; later paints rescale it only when the
    // widget's size has changed.
    if (huePixmap_.isNull()) {
        huePixmap_ = QPixmap(2, 360);
        QPainter strip(&huePixmap_);
        for (int i = 0; i < 360; ++i) {
            strip.setPen(LumColor::toDisplay(QColor::fromHsv(359 - i, 255, 255, 255)));
            strip.drawLine(0, i, 1, i);
        }
        scaledPixmap_ = {};
    }
    if (scaledPixmap_.size() != size())
        scaledPixmap_ = huePixmap_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaledPixmap_);
    const int y = qRound((360 - value()) * (float(h) / 360.0f));
    painter.setPen(Qt::gray);
    painter.drawLine(0, y, w - 1, y);
    painter.setPen(Qt::lightGray);
    painter.drawLine(0, y - 1, w - 1, y - 1);
    painter.drawLine(0, y + 1, w - 1, y + 1);
}

LumRGBSpectrumDisplay::LumRGBSpectrumDisplay(const LumColor& color, QWidget* parent)
    : LumSpectrumDisplay(parent), color_(color), spectrum_(new LumRGBSpectrum(color)), hueSlider_(new LumHueSlider)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spectrum_);
    layout->addWidget(hueSlider_);
    // Runs before the connections, so setting the first colour calls neither slot below.
    setColor(color);
    connect(spectrum_, &LumRGBSpectrum::colorChanged, this, &LumRGBSpectrumDisplay::fieldPicked);
    connect(hueSlider_, &QSlider::valueChanged, this, &LumRGBSpectrumDisplay::hueChanged);
}

// Blocks the display's own signal, not those of its children: moving the strip still runs
// hueChanged, which gives color_ the strip's whole degree and starts the field's timer, but
// nothing is emitted to the outside. While hidden the colour is only stored, and showEvent applies
// it.
void LumRGBSpectrumDisplay::setColor(const LumColor& color)
{
    const QSignalBlocker blocker(this);
    color_ = color;
    const LumColor::HSV hsv = color.toHSV();
    if (isHidden() || hsv.saturation <= 1e-5f)
        return;
    spectrum_->setColor(color);
    const int hue = qRound(hsv.hue);
    if (hueSlider_->value() != hue)
        hueSlider_->setValue(hue);
    // The field follows the colour's hue even when the strip already stood there, as it does after the view was
    // made with one hue and first shown with another.
    if (spectrum_->hue() != float(hueSlider_->value()))
        spectrum_->setHue(float(hueSlider_->value()));
}

void LumRGBSpectrumDisplay::showEvent(QShowEvent* event)
{
    LumSpectrumDisplay::showEvent(event);
    setColor(color_);
}

void LumRGBSpectrumDisplay::hueChanged(int hue)
{
    const LumColor::HSV hsv = color_.toHSV();
    color_ = LumColor::fromHSV({float(hue), hsv.saturation, hsv.value});
    spectrum_->setColor(color_);
    spectrum_->setHue(float(hue));
    emit colorChanged(color_);
}

// Takes the hue from the strip, not from color_, because a grey or black has none to give back.
void LumRGBSpectrumDisplay::fieldPicked(float saturation, float value)
{
    color_ = LumColor::fromHSV({float(hueSlider_->value()), saturation, value});
    spectrum_->setColor(color_);
    emit colorChanged(color_);
}
