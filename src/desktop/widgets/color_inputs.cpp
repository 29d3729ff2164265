/*
 * Turns numbers typed or dragged in the colour dialog into a `LumColor`, and a `LumColor` back
 * into numbers, with one input class per colour model. A change in a slider row reaches the
 * subclass's `valueChanged`, which reads its rows by index, scales them to the model's units,
 * emits `colorChanged` and then shows or just stores the result. The CIELAB input drives its edits
 * and sliders itself: a slider move is written into its edit and then takes the same path as typed
 * text. `color_` carries the colour over the time an input is hidden.
 */
#include "desktop/widgets/color_inputs.h"

#include "desktop/widgets/color_sliders.h"
#include "libs/utility/shell.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Uses the default locale's decimal sign, so 12.5 becomes "12.50" or "12,50"; `readNumber` tries
// that same locale first.
QString twoDecimals(double value)
{
    return QStringLiteral("%L1").arg(value, 0, 'f', 2);
}

float readNumber(const QString& text)
{
    bool ok = false;
    // Text the locale cannot read is tried again in the C form with a decimal point; text that
    // neither accepts, such as an empty edit, counts as 0.
    const float value = QLocale().toFloat(text, &ok);
    return ok ? value : text.toFloat();
}

} // namespace

LumColorInput::LumColorInput(const LumColor& color, QWidget* parent) : QWidget(parent), color_(color) {}

// While an input is hidden its `setColor` stops after storing, so the stored colour is put on
// screen here; without this the input would appear with outdated numbers.
void LumColorInput::showEvent(QShowEvent*)
{
    setColor(color_);
}

// The order of `rows` fixes the index that the subclasses later pass to `row()`, so the two must
// be changed together.
LumSliderColorInput::LumSliderColorInput(const LumColor& color, QWidget* parent,
                                         std::initializer_list<std::pair<int, QString>> rows, bool closingStretch)
    : LumColorInput(color, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [kind, label] : rows) {
        auto* row = new LumColorSliderEdit(color, kind, label);
        rows_.append(row);
        layout->addWidget(row);
        // The slot is pure virtual here, but it is dispatched when a row emits, so the subclass's
        // version runs.
        connect(row, &LumColorSliderEdit::valueChanged, this, &LumSliderColorInput::valueChanged);
    }
    if (closingStretch)
        layout->addStretch();
}

void LumSliderColorInput::setColor(const LumColor& color)
{
    // Stored before the hidden check, because `showEvent` reads it back.
    color_ = color;
    if (isHidden())
        return;
    // Holds back this input's own `colorChanged`; each row blocks its `valueChanged` itself in its
    // `setColor`.
    const QSignalBlocker blocker(this);
    for (LumColorSliderEdit* row : std::as_const(rows_))
        row->setColor(color);
}

LumRGBColorInput::LumRGBColorInput(const LumColor& color, QWidget* parent)
    : LumSliderColorInput(
          color, parent,
          {{LumColorSlider::Red, tr("Red")}, {LumColorSlider::Green, tr("Green")}, {LumColorSlider::Blue, tr("Blue")}},
          true)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LumRGBColorInput::valueChanged(int)
{
    // Rows run from 0 to 255 and channels from 0 to 1, so 51 becomes 0.2. The refresh after the
    // signal also rebuilds the gradients of the other rows, which depend on all three channels.
    const LumColor color = LumColor::fromRGB(row(0)->value() / 255, row(1)->value() / 255, row(2)->value() / 255);
    emit colorChanged(color);
    setColor(color);
}

LumHSVColorInput::LumHSVColorInput(const LumColor& color, QWidget* parent)
    : LumSliderColorInput(color, parent,
                          {{LumColorSlider::Hue, tr("Hue")},
                           {LumColorSlider::Saturation, tr("Saturation")},
                           {LumColorSlider::Value, tr("Value")}},
                          true)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LumHSVColorInput::valueChanged(int)
{
    // Hue stays in degrees, while saturation and value go from percent to fractions: 50 becomes
    // 0.5.
    const float hue = row(0)->value();
    const float saturation = 0.01f * row(1)->value();
    const LumColor color = LumColor::fromHSV({hue, saturation, 0.01f * row(2)->value()});
    emit colorChanged(color);
    // A grey has no hue of its own, so reading the rows back from the colour could replace the
    // typed hue: with hue 200 and saturation 0, the 200 stays. The colour is still stored, so
    // `color()` and the next showing agree with what was reported.
    if (saturation > 1e-5f && hue > 0)
        setColor(color);
    else
        color_ = color;
}

LumCMYKColorInput::LumCMYKColorInput(const LumColor& color, QWidget* parent)
    : LumSliderColorInput(color, parent,
                          {{LumColorSlider::Cyan, tr("Cyan")},
                           {LumColorSlider::Magenta, tr("Magenta")},
                           {LumColorSlider::Yellow, tr("Yellow")},
                           {LumColorSlider::Black, tr("Black")}},
                          false)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LumCMYKColorInput::valueChanged(int)
{
    // Copied before the signal and the refresh, because `setColor` overwrites the rows these
    // numbers come from.
    int typed[4];
    for (int i = 0; i < 4; ++i)
        typed[i] = int(row(i)->value());
    const LumColor color = LumColor::fromCMYK({0.01f * typed[0], 0.01f * typed[1], 0.01f * typed[2], 0.01f * typed[3]});
    emit colorChanged(color);
    setColor(color);
    // The colour's own CMYK numbers differ from the typed ones wherever the model is redundant.
    for (int i = 0; i < 4; ++i) {
        // Without the blocker, putting a number back would call this method again from inside
        // itself. The row's slider still signals to its row, so the text follows.
        const QSignalBlocker blocker(row(i));
        row(i)->setValue(typed[i]);
    }
}

LumGrayColorInput::LumGrayColorInput(const LumColor& color, QWidget* parent)
    : LumSliderColorInput(color, parent, {{LumColorSlider::Gray, tr("Brightness")}}, true)
{
}

void LumGrayColorInput::valueChanged(int)
{
    // The percentage goes into all three channels alike: 50 gives 0.5, 0.5, 0.5.
    const float b = row(0)->value() / 100;
    const LumColor color = LumColor::fromRGB(b, b, b);
    emit colorChanged(color);
    setColor(color);
}

LumTemperatureColorInput::LumTemperatureColorInput(const LumColor& color, QWidget* parent)
    : LumSliderColorInput(color, parent, {{LumColorSlider::Temperature, tr("Temperature")}}, true)
{
}

void LumTemperatureColorInput::valueChanged(int)
{
    const LumColor color = LumColor::fromTemperature(row(0)->value());
    emit colorChanged(color);
    // The rows are not refreshed, so the typed temperature is not replaced by one computed back
    // from the colour. The gradient needs no rebuild either, as it does not depend on the colour.
    color_ = color;
}

LumCIELABColorInput::LumCIELABColorInput(const LumColor& color, QWidget* parent)
    : LumColorInput(color, parent), lightnessEdit_(new LumColorLineEdit), aAxisEdit_(new LumColorLineEdit),
      bAxisEdit_(new LumColorLineEdit), lightnessSlider_(new LumColorSlider(color, LumColorSlider::LabL)),
      aAxisSlider_(new LumColorSlider(color, LumColorSlider::LabA)),
      bAxisSlider_(new LumColorSlider(color, LumColorSlider::LabB))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, std::pair<LumColorLineEdit*, LumColorSlider*>> components[] = {
        {"L", {lightnessEdit_, lightnessSlider_}},
        {"a", {aAxisEdit_, aAxisSlider_}},
        {"b", {bAxisEdit_, bAxisSlider_}}};
    for (const auto& [name, widgets] : components) {
        const auto [edit, slider] = widgets;
        edit->setFixedWidth(60);
        edit->setAlignment(Qt::AlignRight);
        // No bounds are set here: the validator checks the form of the number, and the standard
        // notation refuses exponents such as 1e2. Ranges are left to `checkRange`.
        auto* validator = new QDoubleValidator(edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
        auto* top = new QHBoxLayout;
        top->setContentsMargins(0, 0, 0, 0);
        top->addWidget(new QLabel(QString::fromLatin1(name)));
        top->addStretch();
        top->addWidget(edit);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(slider);
        bottom->addSpacing(2);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(2, 2, 2, 2);
        column->addLayout(top);
        // Pulls the slider up under the edit; the slider leaves its top 5 pixels unpainted.
        column->addSpacing(-5);
        column->addLayout(bottom);
        layout->addLayout(column);
    }
    layout->addStretch();
    setColor(color);
    // Connected after the first `setColor`, so that building the input reports nothing.
    for (LumColorLineEdit* edit : {lightnessEdit_, aAxisEdit_, bAxisEdit_})
        connect(edit, &QLineEdit::editingFinished, this, &LumCIELABColorInput::editingFinished);
    connectSliders(true);
}

// 0 is L*, 1 is a*, and any other number gives b*; `slider` follows the same rule.
LumColorLineEdit* LumCIELABColorInput::edit(int component) const
{
    return component == 0 ? lightnessEdit_ : component == 1 ? aAxisEdit_ : bAxisEdit_;
}

LumColorSlider* LumCIELABColorInput::slider(int component) const
{
    return component == 0 ? lightnessSlider_ : component == 1 ? aAxisSlider_ : bAxisSlider_;
}

// Calls must alternate between on and off: connecting twice would deliver each slider move twice.
void LumCIELABColorInput::connectSliders(bool on)
{
    for (LumColorSlider* slider : {lightnessSlider_, aAxisSlider_, bAxisSlider_})
        if (on)
            connect(slider, &QSlider::valueChanged, this, &LumCIELABColorInput::valueChanged);
        else
            disconnect(slider, &QSlider::valueChanged, this, &LumCIELABColorInput::valueChanged);
}

// The sliders hold whole numbers, so 53.24 puts the slider at 53 while the edit keeps its
// decimals. They are disconnected meanwhile, or the rounded position would be written back into
// the edit and reported as a user change.
void LumCIELABColorInput::showOnSliders(const LumColor& color)
{
    const LumColor::Lab lab = color.toLab();
    connectSliders(false);
    lightnessSlider_->setValueAndColor(qRound(lab.lightness), color);
    aAxisSlider_->setValueAndColor(qRound(lab.a), color);
    bAxisSlider_->setValueAndColor(qRound(lab.b), color);
    connectSliders(true);
}

void LumCIELABColorInput::setColor(const LumColor& color)
{
    color_ = color;
    if (isHidden())
        return;
    const LumColor::Lab lab = color.toLab();
    lightnessEdit_->setText(twoDecimals(lab.lightness));
    aAxisEdit_->setText(twoDecimals(lab.a));
    bAxisEdit_->setText(twoDecimals(lab.b));
    showOnSliders(color);
}

void LumCIELABColorInput::valueChanged(int position)
{
    // `sender()` tells which slider moved, so this must run as a slot and not be called directly.
    QObject* from = sender();
    LumColorLineEdit* edit = from == lightnessSlider_ ? lightnessEdit_ : from == aAxisSlider_ ? aAxisEdit_ : bAxisEdit_;
    // Just the moved component becomes a whole number, such as "53.00"; the other two are read
    // from their edits with their decimals.
    edit->setText(twoDecimals(position));
    editingFinished();
}

void LumCIELABColorInput::editingFinished()
{
    float lightness = readNumber(lightnessEdit_->text());
    float a = readNumber(aAxisEdit_->text());
    float b = readNumber(bAxisEdit_->text());
    // Takes the number by reference, so the colour below is built from the clamped values.
    checkRange(lightness, lightnessEdit_, 0, 100);
    checkRange(a, aAxisEdit_, -128, 128);
    checkRange(b, bAxisEdit_, -128, 128);
    const LumColor color = LumColor::fromLab({lightness, a, b});
    color_ = color;
    showOnSliders(color);
    emit colorChanged(color);
}

void LumCIELABColorInput::checkRange(float& value, LumColorLineEdit* edit, float minimum, float maximum)
{
    if (value >= minimum && value <= maximum)
        return;
    // For a* or b*, 130 becomes 128 and the edit then shows "128.00"; both limits themselves are
    // accepted.
    value = value < minimum ? minimum : maximum;
    LumShell::warning(this, tr("Out of Range"),
                      tr("Value is out of range. Valid range is %1-%2").arg(minimum, 0, 'g').arg(maximum, 0, 'g'));
    edit->setText(twoDecimals(value));
    edit->setFocus();
}
