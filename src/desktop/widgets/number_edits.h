#pragma once

#include <QDoubleSpinBox>
#include <QLineEdit>

#include <functional>
#include <optional>

// Number fields bound to a variable of their owner, which must outlive them. `updateValue()` shows the variable;
// a committed input writes it, clamped to the range, and emits `valueUpdated()`; `resetValue()` writes back the value
// the variable had at construction without refreshing the text.

/// Removes zeros after a decimal separator, then a separator left at the end.
QString stripTrailingZeros(QString text);

/// The tool tip of a number field that takes values from `minimum` to `maximum`, each shown by `number`: "From -10 to
/// 10", or only the end that binds ("At least 0.01"); an end a million or more away from 0 binds nothing that anyone
/// types, and a field that only such ends bind has no tool tip.
QString lumRangeToolTip(double minimum, double maximum, const std::function<QString(double)>& number);

/// A float field that also takes expressions such as "2*pi". Shows the system locale's numbers without group
/// separators and with as many decimals as were last typed (at least the base decimals, 3).
class LumDoubleEdit : public QLineEdit {
    Q_OBJECT
public:
    LumDoubleEdit(QWidget* parent, float* value, double minimum, double maximum);

    /// Sets the shown and the base decimals; takes effect at the next `updateValue()`.
    void setDecimals(int decimals);

    /// The range that a typed number is clamped to, as its tool tip names it unless the field has one of its own.
    QString rangeText() const;

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();
    void myEditingFinished();

protected:
    bool event(QEvent* event) override;

private:
    double minimum_;
    double maximum_;
    float initialValue_;
    float* value_;
    int decimals_ = 3;
    int baseDecimals_ = 3;
    QString lastText_;
};

class LumIntegerEdit : public QLineEdit {
    Q_OBJECT
public:
    LumIntegerEdit(QWidget* parent, int minimum, int maximum, int* value);

    /// As for `LumDoubleEdit`.
    QString rangeText() const;

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();
    void myEditingFinished();

protected:
    bool event(QEvent* event) override;

private:
    int initialValue_;
    int* value_;
    int minimum_;
    int maximum_;
    QString lastText_;
};

/// A spin box that shows no needless trailing zeros and changes its value only on commit or stepping. A number typed
/// beyond its range is taken as the range's nearer end when it is committed, and its tool tip names the range.
class LumDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit LumDoubleSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

    /// "From -10 to 10", in the field's own numbers (`lumRangeToolTip`).
    QString rangeText() const;

protected:
    bool event(QEvent* event) override;

private:
    /// The number that `text` holds without prefix and suffix, if it holds one.
    std::optional<double> typedNumber(const QString& text) const;
};
