#pragma once

#include "desktop/widgets/color.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>

class QLabel;

/// A horizontal slider for one component of one colour model. Its groove shows what the colour would become along
/// the slider, the other components held at the current colour's values. Positions are announced through the
/// slider's own `valueChanged(int)`.
class LumColorSlider : public QSlider {
    Q_OBJECT
public:
    enum Kind {
        Red = 0,
        Green,
        Blue,
        Hue,
        Saturation,
        Value,
        Cyan,
        Magenta,
        Yellow,
        Black,
        Gray,
        LabL,
        LabA,
        LabB,
        Temperature,
    };

    LumColorSlider(const LumColor& color, int kind);

    /// Moves the slider to the colour's component; the gradient is rebuilt when the colour really changed.
    void setColor(const LumColor& color);
    /// Nothing happens when both the position and the colour are as given.
    void setValueAndColor(int value, const LumColor& color);
    const LumColor& color() const { return color_; }
    const QPixmap& gradient() const { return gradient_; }
    int kind() const { return kind_; }

    /// The component of a colour as the slider stands for it, before rounding.
    static double componentOf(const LumColor& color, int kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap buildGradient(const LumColor& color) const;
    int positionAt(int x) const;

    LumColor color_;
    QPixmap gradient_;
    int kind_;
    bool dragging_ = false;
};

/// A line edit that keeps Return and Enter to itself, so that committing a number does not press a dialog's default
/// button.
class LumColorLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A double validator whose fix-up clamps a number outside the range to the nearer bound.
class LumDoubleValidator : public QDoubleValidator {
    Q_OBJECT
public:
    LumDoubleValidator(double bottom, double top, int decimals, QObject* parent);

    void fixup(QString& text) const override;
};

/// A label, a number field with its unit and a colour slider for one component, kept in step. It announces only
/// changes of its text.
class LumColorSliderEdit : public QWidget {
    Q_OBJECT
public:
    LumColorSliderEdit(const LumColor& color, int kind, const QString& label);

    /// Announces nothing.
    void setColor(const LumColor& color);
    /// The number in the field, 0 when it is none.
    float value() const;
    /// Moves the slider (clamped).
    void setValue(int value);

    LumColorSlider* slider() const { return slider_; }
    LumColorLineEdit* edit() const { return edit_; }

signals:
    void valueChanged(int value);

public slots:
    void editingFinished();
    void sliderUpdated(int position);

private:
    QString format(double value) const;

    LumColorSlider* slider_;
    LumColorLineEdit* edit_;
    int kind_;
    QString lastText_;
    int decimals_ = 0;
};
