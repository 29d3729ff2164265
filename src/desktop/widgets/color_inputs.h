#pragma once

#include "desktop/widgets/color.h"

#include <QWidget>

class LumColorLineEdit;
class LumColorSlider;
class LumColorSliderEdit;

/// The base of the colour dialog's number inputs, one per colour model. `setColor` shows a colour without announcing
/// it; a hidden input only stores it and shows it when it becomes visible. `colorChanged` reports user changes.
class LumColorInput : public QWidget {
    Q_OBJECT
public:
    LumColorInput(const LumColor& color, QWidget* parent);

    const LumColor& color() const { return color_; }

signals:
    void colorChanged(const LumColor& color);

public slots:
    virtual void setColor(const LumColor& color) = 0;

protected:
    void showEvent(QShowEvent* event) override;

    LumColor color_;
};

/// The inputs made of slider rows: they refresh every row with their signals blocked.
class LumSliderColorInput : public LumColorInput {
    Q_OBJECT
public:
    LumSliderColorInput(const LumColor& color, QWidget* parent, std::initializer_list<std::pair<int, QString>> rows,
                        bool closingStretch);

    LumColorSliderEdit* row(int index) const { return rows_.at(index); }

public slots:
    void setColor(const LumColor& color) override;

protected slots:
    /// A row changed; the argument is not used, every row is read.
    virtual void valueChanged(int) = 0;

protected:
    QList<LumColorSliderEdit*> rows_;
};

class LumRGBColorInput : public LumSliderColorInput {
    Q_OBJECT
public:
    LumRGBColorInput(const LumColor& color, QWidget* parent);

protected slots:
    void valueChanged(int) override;
};

/// A grey, or a hue of 0, keeps the typed numbers on screen.
class LumHSVColorInput : public LumSliderColorInput {
    Q_OBJECT
public:
    LumHSVColorInput(const LumColor& color, QWidget* parent);

protected slots:
    void valueChanged(int) override;
};

/// Keeps the four typed numbers on screen.
class LumCMYKColorInput : public LumSliderColorInput {
    Q_OBJECT
public:
    LumCMYKColorInput(const LumColor& color, QWidget* parent);

protected slots:
    void valueChanged(int) override;
};

class LumGrayColorInput : public LumSliderColorInput {
    Q_OBJECT
public:
    LumGrayColorInput(const LumColor& color, QWidget* parent);

protected slots:
    void valueChanged(int) override;
};

/// A black body's colour for the typed temperature, at Y = 50.
class LumTemperatureColorInput : public LumSliderColorInput {
    Q_OBJECT
public:
    LumTemperatureColorInput(const LumColor& color, QWidget* parent);

protected slots:
    void valueChanged(int) override;
};

/// L*, a* and b* with two decimals; numbers outside their range are clamped with a warning.
class LumCIELABColorInput : public LumColorInput {
    Q_OBJECT
public:
    LumCIELABColorInput(const LumColor& color, QWidget* parent);

    LumColorLineEdit* edit(int component) const;
    LumColorSlider* slider(int component) const;

public slots:
    void setColor(const LumColor& color) override;

private slots:
    void valueChanged(int position);
    void editingFinished();

private:
    void checkRange(float& value, LumColorLineEdit* edit, float minimum, float maximum);
    void showOnSliders(const LumColor& color);
    void connectSliders(bool on);

    LumColorLineEdit* lightnessEdit_;
    LumColorLineEdit* aAxisEdit_;
    LumColorLineEdit* bAxisEdit_;
    LumColorSlider* lightnessSlider_;
    LumColorSlider* aAxisSlider_;
    LumColorSlider* bAxisSlider_;
};
