/*
 * Implements number fields that show a variable or value in the system locale and bring what is
 * typed into their range. The two line edits share one path: updateValue() writes the variable
 * into the text and remembers that text, and myEditingFinished() compares against it, stores and
 * clamps the number, then emits valueUpdated(). The spin box instead hooks into the toolkit's
 * validate and fixup steps, so that a number beyond the range survives typing and is clamped on
 * commit. All three build their range tool tip with lumRangeToolTip().
 */
#include "desktop/widgets/number_edits.h"

#include "desktop/widgets/expression.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QIntValidator>
#include <QLocale>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int fieldWidth = 70;

/// The system locale (or the default that the application set) without group separators.
QLocale numberLocale()
{
    // The same locale serves for showing and for reading, so that a float field or spin box can
    // read back its own text. Without group separators 1234.5 shows no mark after the 1.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString stripZeros(QString text)
{
    // Without a separator the zeros count: "100" stays, while "2.500" becomes "2.5" and "3.000"
    // becomes "3." and then "3".
    const bool hasSeparator = text.contains(u',') || text.contains(u'.');
    while (hasSeparator && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u',') || text.endsWith(u'.'))
        text.chop(1);
    return text;
}

/// Shows a field's range as its tool tip where the field has none of its own; true when the event was taken.
bool showRangeToolTip(QWidget* field, QEvent* event, const QString& range)
{
    // False sends the event on to the base class, which also shows a tool tip that the field was
    // given itself.
    if (event->type() != QEvent::ToolTip || !field->toolTip().isEmpty() || range.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), range, field);
    return true;
}

} // namespace

QString lumRangeToolTip(double minimum, double maximum, const std::function<QString(double)>& number)
{
    constexpr double unbounded = 1e6;
    // The comparison is strict, so an end at exactly a million already counts as open.
    const bool low = minimum > -unbounded, high = maximum < unbounded;
    if (low && high)
        return QCoreApplication::translate("LumNumberRange", "From %1 to %2").arg(number(minimum), number(maximum));
    if (low)
        return QCoreApplication::translate("LumNumberRange", "At least %1").arg(number(minimum));
    if (high)
        return QCoreApplication::translate("LumNumberRange", "At most %1").arg(number(maximum));
    return {};
}

QString stripTrailingZeros(QString text)
{
    text = stripZeros(std::move(text));
    // A small negative number can round to nothing: -0.0001 with 3 decimals is "-0.000", stripped
    // to "-0".
    return text == u"-0" ? QStringLiteral("0") : text;
}

LumDoubleEdit::LumDoubleEdit(QWidget* parent, float* value, double minimum, double maximum)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), initialValue_(*value), value_(value)
{
    setFixedWidth(fieldWidth);
    setAlignment(Qt::AlignLeft);
    setValidator(new LumValidator(this));
    updateValue();
    connect(this, &QLineEdit::editingFinished, this, &LumDoubleEdit::myEditingFinished);
}

void LumDoubleEdit::setDecimals(int decimals)
{
    decimals_ = baseDecimals_ = decimals;
}

QString LumDoubleEdit::rangeText() const
{
    return lumRangeToolTip(minimum_, maximum_, [this](double value) {
        return stripTrailingZeros(numberLocale().toString(value, 'f', decimals_));
    });
}

bool LumDoubleEdit::event(QEvent* event)
{
    return showRangeToolTip(this, event, rangeText()) || QLineEdit::event(event);
}

void LumDoubleEdit::updateValue()
{
    setText(stripTrailingZeros(numberLocale().toString(double(*value_), 'f', decimals_)));
    // Remembering the shown text keeps myEditingFinished() from taking it for input.
    lastText_ = text();
}

void LumDoubleEdit::resetValue()
{
    *value_ = initialValue_;
}

void LumDoubleEdit::myEditingFinished()
{
    // The signal also comes when the field merely loses the focus. The text may be rounded, so
    // reading it back unchanged would cost precision: 0.12345 shows as "0.123" and would be stored
    // as 0.123.
    if (text() == lastText_)
        return;
    lastText_ = text();

    const QLocale locale = numberLocale();
    const QString trimmed = text().trimmed();
    const qsizetype point = trimmed.indexOf(locale.decimalPoint());
    // "1.23456" has 7 characters with the separator at 1, which gives 7 - 1 - 1 = 5 decimals; the
    // field then shows 5. A later "2.5" has 1, fewer than the base 3, and brings it back to 3.
    const int typedDecimals = point > 0 ? int(trimmed.size() - point - locale.decimalPoint().size()) : 0;
    if (typedDecimals > decimals_)
        decimals_ = typedDecimals;
    else if (typedDecimals < baseDecimals_)
        decimals_ = baseDecimals_;

    // Texts such as "(5)" or "--2" are plain numbers to the validator, yet no locale reads them: the value is the
    // expression's, and the field then shows it as a number.
    bool readable = false;
    const float typed = locale.toFloat(trimmed, &readable);
    double evaluated = 0;
    // "2*pi" is read by no locale, so the expression's 6.28318... is stored and shown as "6.283".
    // A text that neither way can read counts as 0, which is then clamped like any other number.
    const bool evaluates = LumExpr::evaluateText(trimmed, evaluated) != LumExprResult::Invalid;
    *value_ = readable ? typed : evaluates ? float(evaluated) : 0.0f;

    // Each correction goes through updateValue(), so that the text and the remembered text match
    // the stored number. Setting the text from code does not emit editingFinished, so this does
    // not run again.
    if (*value_ < minimum_) {
        *value_ = float(minimum_);
        updateValue();
    } else if (*value_ > maximum_) {
        *value_ = float(maximum_);
        updateValue();
    } else if (!readable && evaluates)
        updateValue();
    // Comes last, so that listeners find the clamped number in the variable.
    emit valueUpdated();
    setCursorPosition(0);
}

LumIntegerEdit::LumIntegerEdit(QWidget* parent, int minimum, int maximum, int* value)
    : QLineEdit(parent), initialValue_(*value), value_(value), minimum_(minimum), maximum_(maximum)
{
    setMaxLength(1000000);
    setFixedWidth(fieldWidth);
    setAlignment(Qt::AlignLeft);
    // The validator is wider than the field's own range on purpose: a number beyond that range
    // must still finish the edit, for myEditingFinished() to clamp it.
    setValidator(new QIntValidator(-2147483647, 2147483647, this));
    updateValue();
    connect(this, &QLineEdit::editingFinished, this, &LumIntegerEdit::myEditingFinished);
}

QString LumIntegerEdit::rangeText() const
{
    return lumRangeToolTip(minimum_, maximum_, [](double value) { return QString::number(qint64(value)); });
}

bool LumIntegerEdit::event(QEvent* event)
{
    return showRangeToolTip(this, event, rangeText()) || QLineEdit::event(event);
}

void LumIntegerEdit::updateValue()
{
    setText(QString::number(*value_));
    lastText_ = text();
}

void LumIntegerEdit::resetValue()
{
    *value_ = initialValue_;
}

void LumIntegerEdit::myEditingFinished()
{
    // Leaving the field without a change neither writes the variable nor emits valueUpdated().
    if (text() == lastText_)
        return;
    lastText_ = text();
    *value_ = text().toInt();
    if (*value_ < minimum_) {
        *value_ = minimum_;
        updateValue();
    } else if (*value_ > maximum_) {
        *value_ = maximum_;
        updateValue();
    }
    emit valueUpdated();
}

LumDoubleSpinBox::LumDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setAlignment(Qt::AlignLeft);
    setKeyboardTracking(false);
    // This also sets the precision of the value, which the spin box rounds to 4 decimals.
    setDecimals(4);
    setMinimumWidth(50);
}

QString LumDoubleSpinBox::textFromValue(double value) const
{
    return stripZeros(numberLocale().toString(value, 'f', decimals()));
}

// Infinity and "nan" are refused although a locale can read them, so that the range checks and the
// clamping get a finite number. An empty result leaves the decision to the base class.
std::optional<double> LumDoubleSpinBox::typedNumber(const QString& text) const
{
    QString number = text;
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    bool readable = false;
    const double value = numberLocale().toDouble(number.trimmed(), &readable);
    return readable && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QValidator::State LumDoubleSpinBox::validate(QString& text, int& position) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, position);
    // The toolkit refuses the keystroke that carries a number past the range, so that a typed 20 reads 2: the number
    // stays as typed until it is committed.
    const std::optional<double> typed = state == QValidator::Invalid ? typedNumber(text) : std::nullopt;
    // Only numbers outside the range are let through. With 4 decimals, 1.23456 inside the range
    // stays refused, as do letters.
    return typed && (*typed < minimum() || *typed > maximum()) ? QValidator::Intermediate : state;
}

void LumDoubleSpinBox::fixup(QString& text) const
{
    // In a range from -10 to 10 a typed 20 becomes "10" here, with prefix and suffix put back as
    // the spin box expects them.
    if (const std::optional<double> value = typedNumber(text))
        text = prefix() + textFromValue(std::clamp(*value, minimum(), maximum())) + suffix();
    else
        QDoubleSpinBox::fixup(text);
}

QString LumDoubleSpinBox::rangeText() const
{
    return lumRangeToolTip(minimum(), maximum(), [this](double value) { return textFromValue(value); });
}

bool LumDoubleSpinBox::event(QEvent* event)
{
    return showRangeToolTip(this, event, rangeText()) || QDoubleSpinBox::event(event);
}
