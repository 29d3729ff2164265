/*
 * Sorts the given parameters by type into a float power and a boolean lumen flag and builds one
 * row that edits both in place. The power row writes its variable through the pointer it is given,
 * while the unit box goes through lumenChanged(). Both ways end in valueUpdated(), by which the
 * owner learns of an edit.
 */
#include "desktop/widgets/light_intensity_widget.h"

#include "desktop/widgets/parameter_hints.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/parameter_sets.h"

#include <QComboBox>
#include <QHBoxLayout>

LumLightIntensityWidget::LumLightIntensityWidget(const QList<QPair<QString, zevShader_edit_parm*>>& parameters)
{
    for (const auto& [name, parameter] : parameters) {
        if (parameter->type == zevFLOAT && parameter->is<float>())
            powerParameter_ = parameter;
        else if (parameter->type == zevBOOLEAN && parameter->is<bool>())
            lumenParameter_ = parameter;
        else
            qWarning("Warning: unknown parameter for the light intensity widget.");
    }
    // The material form builds this widget only for lights that have both; without them there is nothing to edit.
    if (!powerParameter_ || !lumenParameter_) {
        qWarning("The light intensity widget needs a power and a lumen parameter.");
        return;
    }

    // A help text without hints leaves the slider at 0 to 5 and the limits at the whole float
    // range.
    LumParameterHints hints(powerParameter_->help.c_str(), {0, 5, 0.1});
    auto* unit = new QComboBox;
    // The order matters: lumenChanged() reads index 1 as lumen.
    unit->addItems({tr("Watt"), tr("Lumen")});
    unit->setCurrentIndex(lumenParameter_->as<bool>() ? 1 : 0);
    // The box emits this only for a user's choice, never for an index set by code.
    connect(unit, &QComboBox::activated, this, &LumLightIntensityWidget::lumenChanged);

    auto* power = new LumDoubleSliderEdit(tr("Power"), &powerParameter_->as<float>(), unit, hints.sliderMinimum,
                                          hints.sliderMaximum, hints.lowerLimit, hints.upperLimit);
    connect(power, &LumDoubleSliderEdit::valueUpdated, this, &LumLightIntensityWidget::valueUpdated);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(power);
}

void LumLightIntensityWidget::lumenChanged(int index)
{
    lumenParameter_->as<bool>() = index == 1;
    emit valueUpdated();
}
