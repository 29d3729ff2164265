#pragma once

#include <QWidget>

class LumDoubleSliderEdit;
class LumFlipLabel;

/// The two scale factors of a texture mapping. Closed, one "Scale:" row scales both and keeps their proportion; open,
/// rows "X" and "Y". The Y shown is relative to the image's aspect, so that equal numbers keep its proportions.
class LumScaleWidget : public QWidget {
    Q_OBJECT
public:
    /// The texture's size in pixels.
    LumScaleWidget(int width, int height);

    /// The real factors; emits nothing.
    void setScale(float x, float y, float aspect);
    bool isOpen() const;

signals:
    /// The real factors: y is the shown Y times the aspect.
    void scaleUpdated(float x, float y);

private slots:
    void scaleUpdated();
    void xUpdated();
    void yUpdated();
    void widgetOpen();
    void widgetClose();

private:
    void report();

    float aspect_;
    float ratio_ = 1;
    LumDoubleSliderEdit* uniformEdit_;
    LumDoubleSliderEdit* xEdit_;
    LumDoubleSliderEdit* yEdit_;
    QWidget* panel_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};
