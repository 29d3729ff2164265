/*
 * Draws the colour dialog's gradient sliders and pairs each with a number edit. A slider's kind
 * selects its range, the component it takes from a colour and the gradient behind its marker,
 * which is kept as a pixmap and rebuilt when the colour changes. In `LumColorSliderEdit` a slider
 * move rewrites the text and typed text moves the slider, while `lastText_` remembers the text
 * last dealt with, so that unchanged text is not reported again. Its `value()` comes from the
 * text, so the text has to be set before `valueChanged` goes out.
 */
#include "desktop/widgets/color_sliders.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

// `minimum` and `maximum` bound the slider, `editTop` bounds the typed number separately, and
// `decimals` applies to the text alone.
struct KindInfo {
    int minimum, maximum;
    const char16_t* unit;
    double editTop;
    int decimals;
};

// Indexed by kind, so the rows must stay in the order of the kind numbers.
constexpr KindInfo kinds[] = {
    {0, 255, u"", 255, 0},       {0, 255, u"", 255, 0},    {0, 255, u"", 255, 0},
    {0, 359, u"\u00b0", 359, 0}, {0, 100, u"%", 100, 0},   {0, 100, u"%", 100, 0},
    {0, 100, u"%", 100, 0},      {0, 100, u"%", 100, 0},   {0, 100, u"%", 100, 0},
    {0, 100, u"%", 100, 0},      {0, 100, u"%", 100, 0},   {0, 100, u"", 255, 2},
    {-128, 128, u"", 255, 2},    {-128, 128, u"", 255, 2}, {2500, 9500, u"\u00b0", 100000, 0},
};

// A kind outside the table gets the first or the last row instead of reading past the array.
const KindInfo& info(int kind)
{
    return kinds[std::clamp(kind, 0, int(std::size(kinds)) - 1)];
}

/// Numbers as the colour inputs show them: the system locale without group separators.
QLocale colorInputLocale()
{
    QLocale locale;
    // Shows 6500 as "6500" where an English locale would write "6,500".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Cuts the fraction off rather than rounding, so 0.5 gives 127. The clamp catches channels outside
// 0 to 1, which a Lab colour beyond the RGB range can have: 1.2 gives 306 and then 255.
unsigned char byteOf(float channel)
{
    return (unsigned char)(std::clamp(int(255 * channel), 0, 255));
}

} // namespace

LumColorSlider::LumColorSlider(const LumColor& color, int kind) : QSlider(Qt::Horizontal), color_(color), kind_(kind)
{
    // The range comes first, since `setValue` clamps to it and the temperature gradient is
    // computed from it.
    setRange(info(kind).minimum, info(kind).maximum);
    // Built explicitly, because `setColor` skips the gradient when the colour equals `color_`, as
    // it does here.
    gradient_ = buildGradient(color);
    setColor(color);
}

// Returns the component in the slider's own units, unrounded: a saturation of 0.25 gives 25.
double LumColorSlider::componentOf(const LumColor& color, int kind)
{
    switch (kind) {
    case Red:
        return 255.0 * color.toRGB().red;
    case Green:
        return 255.0 * color.toRGB().green;
    case Blue:
        return 255.0 * color.toRGB().blue;
    case Hue:
        return color.toHSV().hue;
    case Saturation:
        return 100.0 * color.toHSV().saturation;
    case Value:
        return 100.0 * color.toHSV().value;
    case Cyan:
        return 100.0 * color.toCMYK().cyan;
    case Magenta:
        return 100.0 * color.toCMYK().magenta;
    case Yellow:
        return 100.0 * color.toCMYK().yellow;
    case Black:
        return 100.0 * color.toCMYK().key;
    case Gray:
        // Takes the red channel alone as the brightness.
        return 100.0 * color.toRGB().red;
    case LabL:
        return color.toLab().lightness;
    case LabA:
        return color.toLab().a;
    case LabB:
        return color.toLab().b;
    default: {
        // Stays 0 if the call does not set it.
        float kelvin = 0;
        color.correlatedTemperature(kelvin);
        return kelvin;
    }
    }
}

void LumColorSlider::setColor(const LumColor& color)
{
    if (color != color_)
        gradient_ = buildGradient(color);
    color_ = color;
    const double component = componentOf(color, kind_);
    // A temperature is cut to whole degrees and the others are rounded: 6503.7 gives 6503, 53.6
    // gives 54. A changed position emits `valueChanged`, so callers that want silence must block
    // or disconnect it.
    setValue(kind_ == Temperature ? int(component) : qRound(component));
    update();
}

void LumColorSlider::setValueAndColor(int value, const LumColor& color)
{
    // The groove follows the colour even when the position stays, as the other components' sliders do while one moves.
    if (value == this->value() && color == color_)
        return;
    if (color != color_)
        gradient_ = buildGradient(color);
    // Set before `setValue`, whose signal may run slots that expect the new colour.
    color_ = color;
    setValue(value);
    update();
}

// Makes a strip one pixel high with one pixel per entry, which `paintEvent` stretches to the
// groove. The slider's component runs through its range while the others keep the colour's values.
QPixmap LumColorSlider::buildGradient(const LumColor& color) const
{
    const LumColor::RGB rgb = color.toRGB();
    const LumColor::HSV hsv = color.toHSV();
    const LumColor::CMYK cmyk = color.toCMYK();
    const LumColor::Lab lab = color.toLab();
    std::vector<LumColor::RGB> entries;
    auto add = [&](LumColor::RGB entry) { entries.push_back(entry); };
    switch (kind_) {
    case Red:
    case Green:
    case Blue:
        for (int i = 0; i < 256; ++i) {
            // For Green, entry 51 has green 0.2 and the colour's own red and blue.
            LumColor::RGB entry = rgb;
            (kind_ == Red ? entry.red : kind_ == Green ? entry.green : entry.blue) = i / 255.0f;
            add(entry);
        }
        break;
    case Hue:
        // With a saturation of 0 all 360 entries are the same grey.
        for (int i = 0; i < 360; ++i)
            add(LumColor::hsvToRGB({float(i), hsv.saturation, hsv.value}));
        break;
    case Saturation:
    case Value:
        for (int i = 0; i < 100; ++i) {
            LumColor::HSV entry = hsv;
            (kind_ == Saturation ? entry.saturation : entry.value) = i * 0.01f;
            add(LumColor::hsvToRGB(entry));
        }
        break;
    case Cyan:
    case Magenta:
    case Yellow:
    case Black:
        for (int i = 0; i < 100; ++i) {
            LumColor::CMYK entry = cmyk;
            // The order must match the kinds from Cyan to Black, which have to be consecutive for
            // `kind_ - Cyan` to work as an index.
            float* channels[] = {&entry.cyan, &entry.magenta, &entry.yellow, &entry.key};
            *channels[kind_ - Cyan] = i * 0.01f;
            add(LumColor::cmykToRGB(entry));
        }
        break;
    case Gray:
        for (int i = 0; i < 256; ++i)
            add({i / 255.0f, i / 255.0f, i / 255.0f});
        break;
    case LabL:
        for (int i = 0; i < 100; ++i)
            add(LumColor::fromLab({float(i), lab.a, lab.b}).toRGB());
        break;
    case LabA:
    case LabB:
        for (int i = -128; i < 128; ++i) {
            LumColor::Lab entry = lab;
            (kind_ == LabA ? entry.a : entry.b) = float(i);
            add(LumColor::fromLab(entry).toRGB());
        }
        break;
    default: {
        // From 2500 to 9500 the step is 70, giving 100 entries from 2500 up to 9430.
        const double step = (maximum() - minimum()) / 100.0;
        for (double t = minimum(); t < maximum(); t += step)
            add(LumColor::fromTemperature(float(t)).toRGB());
    }
    }

    QImage image(int(entries.size()), 1, QImage::Format_RGB888);
    // The gamma setting is read at build time, so a change to it shows once the gradient is
    // rebuilt. The correction works on the finished byte; 255 stays 255 whatever the exponent.
    const bool gamma = LumColor::isDisplayGammaEnabled();
    const float inverse = LumColor::inverseDisplayGamma();
    // Three bytes per pixel are written in sequence; with a single row, any padding at the end of
    // the line does not matter.
    uchar* bytes = image.scanLine(0);
    for (const LumColor::RGB& entry : entries)
        for (float channel : {entry.red, entry.green, entry.blue}) {
            unsigned char b = byteOf(channel);
            if (gamma)
                b = (unsigned char)(int(255 * std::pow(b / 255.0f, inverse)));
            *bytes++ = b;
        }
    return QPixmap::fromImage(image);
}

int LumColorSlider::positionAt(int x) const
{
    // The range counts both ends, hence the + 1: at width 512 and range 0 to 255, x = 100 gives
    // 50. At x = 511 the result is 256, which `setValue` clamps to 255, as it does for a drag
    // beyond the widget.
    return minimum() + qRound(float(x) / float(width()) * float(maximum() - minimum() + 1));
}

// Replaces the base class's handling, so a click on the groove jumps straight to that position
// instead of moving by a page.
void LumColorSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    setValue(positionAt(event->position().toPoint().x()));
    dragging_ = true;
}

void LumColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    // `dragging_` limits this to drags that began with an accepted press on this slider.
    if ((event->buttons() & Qt::LeftButton) && dragging_)
        setValue(positionAt(event->position().toPoint().x()));
}

void LumColorSlider::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void LumColorSlider::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.drawRect(QRect(QPoint(0, 5), QPoint(w - 1, h - 2)));
    painter.setPen(Qt::white);
    painter.drawRect(QRect(QPoint(0, 6), QPoint(w - 1, h - 3)));
    // At least one pixel high, since a very low widget would otherwise ask for an empty or
    // negative size.
    painter.drawPixmap(0, 7, gradient_.scaled(w, qMax(1, h - 9), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The reverse of `positionAt`: value 128 of 0 to 255 at width 512 is drawn at x = 256.
    const int position = qRound(float(value() - minimum()) * float(w) / float(maximum() - minimum() + 1));
    painter.setPen(Qt::gray);
    painter.drawLine(position, 5, position, h - 1);
    painter.setPen(Qt::lightGray);
    painter.drawLine(position - 1, 5, position - 1, h - 1);
    painter.drawLine(position + 1, 5, position + 1, h - 1);
}

void LumColorLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    // `QLineEdit` lets Enter travel on to the parent, where a dialog would press its default
    // button. Accepting it after the base class has handled it keeps the dialog open while the
    // number is still taken over.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

LumDoubleValidator::LumDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

void LumDoubleValidator::fixup(QString& text) const
{
    QDoubleValidator::fixup(text);
    bool ok = false;
    // Parsed in the C form; text it cannot read is left as it is. With a top of 255, "300" becomes
    // "255".
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    if (value < bottom())
        text = QStringLiteral("%1").arg(bottom());
    else if (value > top())
        text = QStringLiteral("%1").arg(top());
}

LumColorSliderEdit::LumColorSliderEdit(const LumColor& color, int kind, const QString& label)
    : slider_(new LumColorSlider(color, kind)), edit_(new LumColorLineEdit), kind_(kind)
{
    const KindInfo& row = info(kind);
    // Needed before `setColor`, which formats the text with it.
    decimals_ = row.decimals;
    auto* unit = new QLabel(QString::fromUtf16(row.unit));
    edit_->setFixedWidth(50);
    edit_->setAlignment(Qt::AlignRight);
    edit_->setValidator(new LumDoubleValidator(0, row.editTop, decimals_, this));
    setColor(color);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new QLabel(label));
    top->addStretch();
    top->addWidget(edit_);
    top->addSpacing(2);
    top->addWidget(unit);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(slider_);
    bottom->addSpacing(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addSpacing(-5);
    layout->addLayout(bottom);

    // Connected after the first `setColor`, so that filling the row does not run these slots.
    connect(slider_, &QSlider::valueChanged, this, &LumColorSliderEdit::sliderUpdated);
    connect(edit_, &QLineEdit::editingFinished, this, &LumColorSliderEdit::editingFinished);
}

QString LumColorSliderEdit::format(double value) const
{
    return colorInputLocale().toString(value, 'f', decimals_);
}

void LumColorSliderEdit::setColor(const LumColor& color)
{
    // Moving the slider still runs `sliderUpdated`, but the row's `valueChanged` is held back. The
    // text it writes is then replaced by the component's own value.
    const QSignalBlocker blocker(this);
    slider_->setColor(color);
    double shown = LumColorSlider::componentOf(color, kind_);
    if (kind_ == LumColorSlider::Hue)
        shown = std::min(shown, 359.0);
    else if (kind_ == LumColorSlider::Temperature)
        shown = qRound(shown);
    edit_->setText(format(shown));
    lastText_ = edit_->text();
}

float LumColorSliderEdit::value() const
{
    // Read from the text and not the slider, so typed decimals survive; unreadable text gives 0.
    return QLocale().toFloat(edit_->text());
}

void LumColorSliderEdit::setValue(int value)
{
    // The text and the signal follow through `sliderUpdated`; if the slider is already there,
    // nothing happens.
    slider_->setValue(value);
}

void LumColorSliderEdit::editingFinished()
{
    // `QLineEdit` can report the end of editing on Enter and again on losing focus; text already
    // dealt with is ignored.
    if (edit_->text() == lastText_)
        return;
    const int n = qRound(QLocale().toFloat(edit_->text()));
    slider_->setValue(n);
    lastText_ = edit_->text();
    // A slider that stays where it is sends no signal, so the typed number is reported from here.
    emit valueChanged(n);
}

void LumColorSliderEdit::sliderUpdated(int position)
{
    edit_->setText(format(position));
    if (edit_->text() != lastText_)
        emit valueChanged(qRound(QLocale().toFloat(edit_->text())));
    // Read afresh, because a listener may have rewritten the text through `setColor` during the
    // signal.
    lastText_ = edit_->text();
}
