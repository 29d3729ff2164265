#pragma once

#include <QSlider>
#include <QWidget>

class LumDoubleEdit;
class LumIntegerEdit;
class QBoxLayout;
class QDial;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Sliders and labelled slider rows bound to a variable of their owner (see number_edits.h for the convention).
// Wheel events pass to the parent, so that scrolling a page never moves a slider.

/// Maps its variable's range onto positions 0 to 1000.
class LumDoubleSlider : public QSlider {
    Q_OBJECT
public:
    LumDoubleSlider(QWidget* parent, float* value, double minimum, double maximum);

    void setRange(double minimum, double maximum);
    double minimumValue() const { return minimum_; }
    double maximumValue() const { return maximum_; }
    /// The slider's own wheel stepping, which its owner may ask for.
    void wheelStep(QWheelEvent* event) { QSlider::wheelEvent(event); }

    QSize sizeHint() const override;

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();
    void myValueChanged(int position);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    float initialValue_;
    float* value_;
    double minimum_;
    double maximum_;
};

class LumIntegerSlider : public QSlider {
    Q_OBJECT
public:
    LumIntegerSlider(QWidget* parent, int minimum, int maximum, int* value);

    QSize sizeHint() const override;

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();
    void myValueChanged(int position);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int initialValue_;
    int* value_;
};

/// Label, slider, number field and an optional extra widget, in one row from 300 pixels of width on (when the
/// adaptive layout is on) and in two rows below.
class LumDoubleSliderEdit : public QWidget {
    Q_OBJECT
public:
    LumDoubleSliderEdit(const QString& label, float* value, QWidget* extra, double sliderMinimum, double sliderMaximum,
                        float editMinimum, float editMaximum);
    /// The label is a widget of the owner's, such as a flip label.
    LumDoubleSliderEdit(QWidget* label, float* value, QWidget* extra, double sliderMinimum, double sliderMaximum,
                        float editMinimum, float editMaximum);

    void setDecimals(int decimals);
    /// Only when the label is a text.
    void setLabelText(const QString& text);
    bool isSliderDown() const;
    bool isSingleRow() const { return singleRow_; }
    /// With `fixed` the rows no longer follow the width.
    void setSingleRow(bool singleRow, bool fixed);
    double sliderMinimum() const;
    double sliderMaximum() const;

    /// The switch of all slider rows, from the configuration's "enable_slider_compression".
    static void setAdaptiveLayout(bool on);

    /// Adapt the slider's range to the value when it is committed or set.
    bool autoRange = false;
    /// true: the upper end grows to about twice a large value; false: the range is centred on the value.
    bool autoRangeGrow = true;

signals:
    void valueUpdated();
    void sliderReleased();

public slots:
    void updateValue(float value);
    void updateValue();
    void resetValue();
    void editUpdated();
    void sliderUpdated();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void build(float* value, double sliderMinimum, double sliderMaximum, float editMinimum, float editMaximum);
    void buildRows(bool singleRow);
    void adaptRange();
    void showOnSlider();

    LumDoubleSlider* slider_ = nullptr;
    LumDoubleEdit* edit_ = nullptr;
    QWidget* label_ = nullptr;
    QWidget* extra_ = nullptr;
    QVBoxLayout* main_ = nullptr;
    QBoxLayout* rows_ = nullptr;
    float* value_ = nullptr;
    bool singleRow_ = false;
    bool fixedLayout_ = false;
    bool updating_ = false;
    double sliderMinimum_ = 0;
    double sliderMaximum_ = 1;
    float editMinimum_ = 0;
    float editMaximum_ = 1;
};

class LumIntegerSliderEdit : public QWidget {
    Q_OBJECT
public:
    LumIntegerSliderEdit(const QString& label, int sliderMinimum, int sliderMaximum, int* value, int editMinimum,
                         int editMaximum);

    void setLabelText(const QString& text);
    void setSliderRange(int minimum, int maximum);
    bool isSingleRow() const { return singleRow_; }
    void setSingleRow(bool singleRow, bool fixed);

    static void setAdaptiveLayout(bool on);

signals:
    void valueUpdated();

public slots:
    void updateValue();
    void resetValue();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRows(bool singleRow);

    LumIntegerSlider* slider_ = nullptr;
    LumIntegerEdit* edit_ = nullptr;
    QLabel* label_ = nullptr;
    QVBoxLayout* main_ = nullptr;
    QBoxLayout* rows_ = nullptr;
    bool singleRow_ = false;
    bool fixedLayout_ = false;
};

/// An angle in degrees: a dial that keeps counting past a full turn, and a field that takes expressions.
class LumDialWidget : public QWidget {
    Q_OBJECT
public:
    LumDialWidget(QSize dialSize, bool vertical);

    /// Off: the angle stays within -360..360.
    void setWrapping(bool wrapping);
    void setAllowNegative(bool allow);
    void setRange(int minimum, int maximum);
    /// Emits `valueChanged`.
    void setValue(double angle);
    double value() const { return angle_; }

signals:
    void valueChanged(double angle);
    void sliderReleased();

public slots:
    void onValueChanged(int position);
    void onEditingFinished();

private:
    double limited(double angle) const;
    void showAngle();

    double angle_ = 0;
    bool wrapping_ = true;
    bool allowNegative_ = false;
    QDial* dial_;
    QLineEdit* edit_;
};
