/*
 * Binds sliders and number fields to a variable owned by the caller, reached through a pointer
 * that must stay valid as long as the widgets use it. A slider writes the variable first and then
 * emits, so receivers read the new value; the other way, updateValue reads the variable and moves
 * the handle with signals blocked. The rows pair a slider with a field on the same variable, let
 * each refresh the other, and can rearrange themselves by width. The dial stands apart: it keeps
 * its own angle and adds the dial's movements to it as steps.
 */
#include "desktop/widgets/sliders.h"

#include "desktop/widgets/expression.h"
#include "desktop/widgets/number_edits.h"

#include <QBoxLayout>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sliderPositions = 1000;
constexpr int singleRowWidth = 300;
constexpr int sliderHeight = 20;

const char* const sliderStyle = "QSlider::handle::horizontal { image: url(:ui/widgets/slider.svg); }"
                                "QSlider::handle::horizontal::hover { image: url(:ui/widgets/slider_hover.svg); }";

// One switch per kind of row, shared by all its instances and read when a row is next resized.
bool doubleRowsAdapt = false;
bool integerRowsAdapt = false;

/// The outer layout of a slider row, which `layOutRow` fills.
QVBoxLayout* rowLayout(QWidget* owner)
{
    auto* main = new QVBoxLayout(owner);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    return main;
}

/// Label, slider, field and the optional `extra` in one line, or the slider under a line of the others.
void layOutRow(QVBoxLayout* main, QWidget* label, QWidget* slider, QWidget* edit, QWidget* extra, bool singleRow)
{
    // Deletes the layout items only; the widgets belong to their parent and are placed again
    // below.
    while (QLayoutItem* item = main->takeAt(0))
        delete item;
    auto* row = new QHBoxLayout;
    if (singleRow) {
        row->setSpacing(2);
        row->addWidget(label, 0);
        row->addWidget(slider, 1);
        row->addWidget(edit, 0);
        if (extra)
            row->addWidget(extra, 0);
        main->addLayout(row);
    } else {
        row->addWidget(label, 0, Qt::AlignLeft);
        if (extra)
            row->addStretch();
        row->addWidget(edit, 0, Qt::AlignRight);
        if (extra)
            row->addWidget(extra, 0, Qt::AlignRight);
        main->addLayout(row);
        main->addWidget(slider, 1);
    }
}

/// Whether a row that adapts to its width now wants the other layout.
bool rowWantsOtherLayout(const QWidget* row, bool adapts, bool singleRow)
{
    // At 320 pixels a two-row widget wants to change, at 299 a single-row one.
    return adapts && (row->width() >= singleRowWidth) != singleRow;
}

} // namespace

LumDoubleSlider::LumDoubleSlider(QWidget* parent, float* value, double minimum, double maximum)
    : QSlider(Qt::Horizontal, parent), initialValue_(*value), value_(value), minimum_(minimum), maximum_(maximum)
{
    setStyleSheet(sliderStyle);
    // The base range stays at 0 to 1000; the class's own setRange changes only what the positions
    // mean.
    QSlider::setRange(0, sliderPositions);
    updateValue();
    connect(this, &QSlider::valueChanged, this, &LumDoubleSlider::myValueChanged);
}

// Leaves the handle where it was, so updateValue must follow; until then the handle can stand for
// another number than the variable holds.
void LumDoubleSlider::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

QSize LumDoubleSlider::sizeHint() const
{
    return {-1, sliderHeight};
}

// In a range of 0 to 5, a value of 1.2 puts the handle at 240. A value outside the range puts it
// at the nearer end and stays untouched: with signals live, myValueChanged would write 5 over a 7.
void LumDoubleSlider::updateValue()
{
    // An empty range has no position of its own: the handle rests at the left end.
    const double width = maximum_ - minimum_;
    const double position = width > 0 ? sliderPositions * (*value_ - minimum_) / width : 0;
    const QSignalBlocker blocker(this);
    setValue(int(std::clamp(position, 0.0, double(sliderPositions))));
}

// Restores the value found at construction but neither moves the handle nor emits.
void LumDoubleSlider::resetValue()
{
    *value_ = initialValue_;
}

// Position 240 in a range of 0 to 5 gives 1.2; one position is a thousandth of the range, here
// 0.005.
void LumDoubleSlider::myValueChanged(int position)
{
    *value_ = float((maximum_ - minimum_) * position / sliderPositions + minimum_);
    emit valueUpdated();
}

void LumDoubleSlider::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

LumIntegerSlider::LumIntegerSlider(QWidget* parent, int minimum, int maximum, int* value)
    : QSlider(Qt::Horizontal, parent), initialValue_(*value), value_(value)
{
    setStyleSheet(sliderStyle);
    // The range comes first, since updateValue would otherwise be bounded by QSlider's default of
    // 0 to 99.
    setRange(minimum, maximum);
    updateValue();
    connect(this, &QSlider::valueChanged, this, &LumIntegerSlider::myValueChanged);
}

QSize LumIntegerSlider::sizeHint() const
{
    return {-1, sliderHeight};
}

void LumIntegerSlider::updateValue()
{
    // Blocked so that a value beyond the range is not overwritten by the bounded position.
    const QSignalBlocker blocker(this);
    setValue(*value_);
}

void LumIntegerSlider::resetValue()
{
    *value_ = initialValue_;
}

void LumIntegerSlider::myValueChanged(int position)
{
    *value_ = position;
    emit valueUpdated();
}

void LumIntegerSlider::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

LumDoubleSliderEdit::LumDoubleSliderEdit(const QString& label, float* value, QWidget* extra, double sliderMinimum,
                                         double sliderMaximum, float editMinimum, float editMaximum)
    : LumDoubleSliderEdit(new QLabel(label), value, extra, sliderMinimum, sliderMaximum, editMinimum, editMaximum)
{
}

LumDoubleSliderEdit::LumDoubleSliderEdit(QWidget* label, float* value, QWidget* extra, double sliderMinimum,
                                         double sliderMaximum, float editMinimum, float editMaximum)
    : label_(label), extra_(extra), value_(value), sliderMinimum_(sliderMinimum), sliderMaximum_(sliderMaximum),
      editMinimum_(editMinimum), editMaximum_(editMaximum)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Makes the row the owner of a label created elsewhere.
    label_->setParent(this);
    if (extra_)
        extra_->setParent(this);
    edit_ = new LumDoubleEdit(this, value, editMinimum, editMaximum);
    slider_ = new LumDoubleSlider(this, value, sliderMinimum, sliderMaximum);
    slider_->setFocusPolicy(Qt::ClickFocus);
    main_ = rowLayout(this);
    // Needs main_ and the widgets above. The row starts with two lines; a later resize may change
    // that.
    buildRows(false);
    connect(slider_, &LumDoubleSlider::valueUpdated, this, &LumDoubleSliderEdit::sliderUpdated);
    connect(slider_, &QSlider::sliderReleased, this, &LumDoubleSliderEdit::sliderReleased);
    connect(edit_, &LumDoubleEdit::valueUpdated, this, &LumDoubleSliderEdit::editUpdated);
}

void LumDoubleSliderEdit::setDecimals(int decimals)
{
    edit_->setDecimals(decimals);
}

void LumDoubleSliderEdit::setLabelText(const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(label_))
        label->setText(text);
}

bool LumDoubleSliderEdit::isSliderDown() const
{
    return slider_->isSliderDown();
}

// Builds the layout at once, whatever the width. Without `fixed`, the next resize may switch it
// back while adapting is on.
void LumDoubleSliderEdit::setSingleRow(bool singleRow, bool fixed)
{
    fixedLayout_ = fixed;
    buildRows(singleRow);
}

double LumDoubleSliderEdit::sliderMinimum() const
{
    return slider_->minimumValue();
}

double LumDoubleSliderEdit::sliderMaximum() const
{
    return slider_->maximumValue();
}

void LumDoubleSliderEdit::setAdaptiveLayout(bool on)
{
    doubleRowsAdapt = on;
}

void LumDoubleSliderEdit::updateValue(float value)
{
    // During the row's own emission the new value is dropped, not stored for later.
    if (updating_)
        return;
    *value_ = value;
    updateValue();
}

// The handle comes last because its place depends on the range, which adaptRange may just have
// moved. A receiver that answers valueUpdated by calling this returns early, so the control in use
// is not rewritten or its range recentred.
void LumDoubleSliderEdit::updateValue()
{
    if (updating_)
        return;
    edit_->updateValue();
    if (autoRange)
        adaptRange();
    showOnSlider();
}

void LumDoubleSliderEdit::resetValue()
{
    slider_->resetValue();
    edit_->resetValue();
}

void LumDoubleSliderEdit::editUpdated()
{
    if (autoRange)
        adaptRange();
    showOnSlider();
    updating_ = true;
    emit valueUpdated();
    updating_ = false;
}

// A drag keeps its range, since recentring would change what the positions mean under the moving
// handle. The field is refreshed with its signals blocked so that it cannot start editUpdated,
// which would adapt the range and emit a second time.
void LumDoubleSliderEdit::sliderUpdated()
{
    {
        const QSignalBlocker blocker(edit_);
        edit_->updateValue();
    }
    updating_ = true;
    emit valueUpdated();
    updating_ = false;
}

void LumDoubleSliderEdit::showOnSlider()
{
    slider_->updateValue();
}

void LumDoubleSliderEdit::adaptRange()
{
    const float v = *value_;
    if (autoRangeGrow) {
        // Twice the value is rounded up at its first digit: with a configured end of 100, a value
        // of 70 gives 140, divided twice to 1.4, raised to 2 and multiplied back to 200. A value
        // of 30 gives only 60, and the end stays 100.
        double c = 2.0 * v;
        if (c > sliderMaximum_ && c > 10) {
            int divisions = 0;
            do {
                c /= 10;
                ++divisions;
            } while (c > 10);
            c = std::ceil(c) * std::pow(10.0, divisions);
        }
        // Compares with the configured end, not the current one, so the range shrinks again after
        // a small value; editMaximum_ caps the growth.
        slider_->setRange(slider_->minimumValue(), std::max(sliderMaximum_, std::min(double(editMaximum_), c)));
        return;
    }
    // Such a slider always shows the value in its middle, and a drag changes it by up to its own size either way.
    slider_->setToolTip(tr("The slider's range is centred on the value typed last, and reaches from nothing to twice "
                           "that value."));
    float m = std::abs(v);
    // Near 0 the range would have almost no width, so 1 is used; the negated test catches NaN too.
    if (!(m >= 0.001f))
        m = 1;
    // A value of 2 gives 0 to 4, and -2 gives -4 to 0, before the field's limits are applied.
    double minimum = double(v) - m;
    if (editMinimum_ > minimum)
        minimum = editMinimum_;
    // Counted from the raised minimum, so the width is kept: a value of 0 with a lower limit of 0
    // gives 0 to 2.
    double maximum = minimum + 2.0 * m;
    if (editMaximum_ < maximum)
        maximum = editMaximum_;
    slider_->setRange(minimum, maximum);
}

void LumDoubleSliderEdit::buildRows(bool singleRow)
{
    layOutRow(main_, label_, slider_, edit_, extra_, singleRow);
    singleRow_ = singleRow;
}

void LumDoubleSliderEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (rowWantsOtherLayout(this, doubleRowsAdapt && !fixedLayout_, singleRow_))
        buildRows(!singleRow_);
}

// Gets the wheel events that a child has ignored, as the slider does. Over the field they step the
// slider, and the change then goes through sliderUpdated like a drag; elsewhere they pass on to
// the parent.
void LumDoubleSliderEdit::wheelEvent(QWheelEvent* event)
{
    if (edit_->underMouse())
        slider_->wheelStep(event);
    else
        event->ignore();
}

LumIntegerSliderEdit::LumIntegerSliderEdit(const QString& label, int sliderMinimum, int sliderMaximum, int* value,
                                           int editMinimum, int editMaximum)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label_ = new QLabel(label, this);
    edit_ = new LumIntegerEdit(this, editMinimum, editMaximum, value);
    slider_ = new LumIntegerSlider(this, sliderMinimum, sliderMaximum, value);
    slider_->setFocusPolicy(Qt::ClickFocus);
    main_ = rowLayout(this);
    buildRows(false);
    // Slots run in the order of connection: the row reports first, so a receiver finds the new
    // value in the variable while the other control may still show the old one.
    connect(slider_, &LumIntegerSlider::valueUpdated, this, &LumIntegerSliderEdit::valueUpdated);
    connect(slider_, &LumIntegerSlider::valueUpdated, edit_, &LumIntegerEdit::updateValue);
    connect(edit_, &LumIntegerEdit::valueUpdated, this, &LumIntegerSliderEdit::valueUpdated);
    connect(edit_, &LumIntegerEdit::valueUpdated, slider_, &LumIntegerSlider::updateValue);
}

void LumIntegerSliderEdit::setLabelText(const QString& text)
{
    label_->setText(text);
}

// Unlike the double slider's setRange, QSlider's moves a position that falls outside: at 50, a new
// range of 0 to 20 writes 20 into the variable and emits valueUpdated.
void LumIntegerSliderEdit::setSliderRange(int minimum, int maximum)
{
    slider_->setRange(minimum, maximum);
}

void LumIntegerSliderEdit::setSingleRow(bool singleRow, bool fixed)
{
    fixedLayout_ = fixed;
    buildRows(singleRow);
}

void LumIntegerSliderEdit::setAdaptiveLayout(bool on)
{
    integerRowsAdapt = on;
}

void LumIntegerSliderEdit::updateValue()
{
    slider_->updateValue();
    edit_->updateValue();
}

void LumIntegerSliderEdit::resetValue()
{
    slider_->resetValue();
    edit_->resetValue();
}

void LumIntegerSliderEdit::buildRows(bool singleRow)
{
    layOutRow(main_, label_, slider_, edit_, nullptr, singleRow);
    singleRow_ = singleRow;
}

void LumIntegerSliderEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (rowWantsOtherLayout(this, integerRowsAdapt && !fixedLayout_, singleRow_))
        buildRows(!singleRow_);
}

LumDialWidget::LumDialWidget(QSize dialSize, bool vertical) : dial_(new QDial(this)), edit_(new QLineEdit(this))
{
    dial_->setFixedSize(dialSize);
    dial_->setNotchesVisible(true);
    dial_->setSingleStep(15);
    dial_->setPageStep(45);
    dial_->setRange(0, 360);
    dial_->setWrapping(true);
    connect(dial_, &QDial::valueChanged, this, &LumDialWidget::onValueChanged);
    connect(dial_, &QDial::sliderReleased, this, &LumDialWidget::sliderReleased);

    edit_->setValidator(new LumValidator(edit_));
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setText(QStringLiteral("0"));
    edit_->setFixedWidth(60);
    connect(edit_, &QLineEdit::editingFinished, this, &LumDialWidget::onEditingFinished);

    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this)) : new QHBoxLayout(this);
    layout->addWidget(edit_, 0, Qt::AlignCenter);
    layout->addWidget(dial_, 0, Qt::AlignCenter);
}

// Turning it off also limits the angle to one turn either way, from the next change on.
void LumDialWidget::setWrapping(bool wrapping)
{
    wrapping_ = wrapping;
    dial_->setWrapping(wrapping);
}

void LumDialWidget::setAllowNegative(bool allow)
{
    allowNegative_ = allow;
}

void LumDialWidget::setRange(int minimum, int maximum)
{
    dial_->setRange(minimum, maximum);
}

// With wrapping on and negatives allowed the angle is unbounded, so turns can be counted both
// ways. By default a negative angle becomes 0, so turning back from 0 stays there.
double LumDialWidget::limited(double angle) const
{
    if (!wrapping_)
        angle = std::clamp(angle, -360.0, 360.0);
    if (!allowNegative_ && angle < 0)
        angle = 0;
    return angle;
}

// Shows six significant digits, 1234.5678 as 1234.57; angle_ keeps the rest.
void LumDialWidget::showAngle()
{
    edit_->setText(QString::number(angle_, 'g', 6));
}

// The dial gets the whole degrees within one turn while angle_ keeps the count: with a maximum of
// 360, 730 puts it at 10, and -30, if allowed, at 330.
void LumDialWidget::setValue(double angle)
{
    angle_ = limited(angle);
    const int maximum = dial_->maximum();
    int position = maximum > 0 ? int(angle_) % maximum : 0;
    if (position < 0)
        position += maximum;
    {
        // Unblocked, the dial would call onValueChanged, which works in whole degrees and would
        // drop the fraction of a typed angle.
        const QSignalBlocker blocker(dial_);
        dial_->setValue(position);
    }
    showAngle();
    emit valueChanged(angle_);
}

// Takes a move as the shorter way round, so that passing the top keeps counting: at 350, position
// 10 is a step of 20 and gives 370; from there, position 350 is a step of -20 and leads back.
void LumDialWidget::onValueChanged(int position)
{
    int current = int(angle_) % 360;
    if (current < 0)
        current += 360;
    int step = 0;
    if ((position >= current && position < current + 180) || (position > current - 180 && position < current))
        step = position - current;
    else if (position < current - 180)
        step = position - current + 360;
    else if (position > current + 180)
        step = position - current - 360;
    // Rounded before the step is added, so turning the dial leaves whole degrees even after a
    // typed fraction.
    angle_ = limited(std::floor(angle_ + 0.5) + step);
    showAngle();
    emit valueChanged(angle_);
}

void LumDialWidget::onEditingFinished()
{
    // Expressions have been replaced by their value; a text that no C locale reads ("1,5" with a decimal comma, or
    // "(5)") still counts by its value.
    double angle = 0;
    // An invalid text counts as 0, whatever the evaluation left in `angle`.
    if (LumExpr::evaluateText(edit_->text(), angle) == LumExprResult::Invalid)
        angle = 0;
    setValue(angle);
    dial_->setEnabled(true);
    // Comes after setValue has emitted valueChanged, so a typed angle ends like a drag of the dial
    // for those who wait for the release.
    emit sliderReleased();
}
