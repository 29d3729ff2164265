/*
 * Edits a texture's two scale factors through three slider rows bound to two variables: the
 * uniform row and the X row share scaleX_, the Y row has scaleY_. While closed, a change in the
 * uniform row carries scaleY_ along by ratio_, which is retaken when the widget opens, closes or
 * gets new factors. Edits end in report, which turns the shown Y into the real one.
 */
#include "desktop/widgets/scale_widget.h"

#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/sliders.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The lower limit of 1e-5 also bounds the centred slider range, so a drag cannot bring a scale to
// 0, by which ratio_ would be divided.
LumDoubleSliderEdit* scaleEdit(QWidget* label, float* value)
{
    auto* edit = new LumDoubleSliderEdit(label, value, nullptr, 1e-4, 5, 1e-5f, std::numeric_limits<float>::max());
    edit->autoRange = true;
    edit->autoRangeGrow = false;
    edit->setContentsMargins(0, 0, 0, 0);
    return edit;
}

} // namespace

LumScaleWidget::LumScaleWidget(int width, int height) : aspect_(float(height) / float(width))
{
    auto* openLabel = new LumFlipLabel(tr("Scale:"), true);
    auto* closedLabel = new LumFlipLabel(tr("Scale:"), false);
    connect(openLabel, &LumFlipLabel::clicked, this, &LumScaleWidget::widgetClose);
    connect(closedLabel, &LumFlipLabel::clicked, this, &LumScaleWidget::widgetOpen);

    uniformEdit_ = scaleEdit(closedLabel, &scaleX_);
    uniformEdit_->setSingleRow(false, true);

    panel_ = new QWidget;
    panel_->setContentsMargins(0, 0, 0, 0);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    xEdit_ = scaleEdit(new QLabel(tr("X")), &scaleX_);
    yEdit_ = scaleEdit(new QLabel(tr("Y")), &scaleY_);
    panelLayout->addWidget(openLabel);
    panelLayout->addWidget(xEdit_);
    panelLayout->addWidget(yEdit_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(uniformEdit_);
    layout->addWidget(panel_);

    connect(uniformEdit_, &LumDoubleSliderEdit::valueUpdated, this, qOverload<>(&LumScaleWidget::scaleUpdated));
    connect(xEdit_, &LumDoubleSliderEdit::valueUpdated, this, &LumScaleWidget::xUpdated);
    connect(yEdit_, &LumDoubleSliderEdit::valueUpdated, this, &LumScaleWidget::yUpdated);

    panel_->hide();
    ratio_ = scaleY_ / scaleX_;
    // Centres each slider on the starting scale, as a value typed later does.
    for (LumDoubleSliderEdit* edit : {uniformEdit_, xEdit_, yEdit_})
        edit->updateValue();
}

bool LumScaleWidget::isOpen() const
{
    // isVisible is also false while a parent is hidden, so the panel counts as open only when it
    // is on screen.
    return panel_->isVisible();
}

void LumScaleWidget::report()
{
    emit scaleUpdated(scaleX_, scaleY_ * aspect_);
}

void LumScaleWidget::scaleUpdated()
{
    // scaleX_ already holds the new value, so the old proportion must come from ratio_: with 0.5,
    // an X of 3 gives a Y of 1.5.
    scaleY_ = scaleX_ * ratio_;
    xEdit_->updateValue();
    yEdit_->updateValue();
    report();
}

void LumScaleWidget::xUpdated()
{
    uniformEdit_->updateValue();
    report();
}

void LumScaleWidget::yUpdated()
{
    report();
}

void LumScaleWidget::widgetOpen()
{
    panel_->show();
    uniformEdit_->hide();
    ratio_ = scaleY_ / scaleX_;
}

void LumScaleWidget::widgetClose()
{
    panel_->hide();
    uniformEdit_->show();
    // From X 2 and Y 3 the ratio becomes 1.5, so a uniform 4 then gives a Y of 6.
    ratio_ = scaleY_ / scaleX_;
}

void LumScaleWidget::setScale(float x, float y, float aspect)
{
    // Factors already shown leave the panel as it is; otherwise one opened by hand with equal X
    // and Y would fold when its own values came back.
    if (std::abs(x - scaleX_) < 1e-6f && std::abs(y / aspect - scaleY_) < 1e-6f && std::abs(aspect - aspect_) < 1e-6f)
        return;
    aspect_ = aspect;
    scaleX_ = x;
    scaleY_ = y / aspect;
    xEdit_->updateValue();
    yEdit_->updateValue();
    uniformEdit_->updateValue();
    // Real factors 1 and 1 with an aspect of 0.5 show as 1 and 2, so both rows are needed.
    const bool open = std::abs(scaleX_ - scaleY_) > 1e-5f;
    panel_->setVisible(open);
    uniformEdit_->setVisible(!open);
    ratio_ = scaleY_ / scaleX_;
}
