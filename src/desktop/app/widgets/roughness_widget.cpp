/*
 * Builds an editor for one float and, if the group has one, an int beneath it. The constructor
 * sorts the entries by type and decides once between gloss and roughness, which settles what the
 * slider is bound to. In roughness mode it edits the parameter directly, while in gloss mode it
 * edits `gloss_` and `roughnessUpdated` converts the result back. Both paths record the changed
 * field before emitting `valueUpdated()`, so a listener can ask which one it was.
 */
#include "desktop/app/widgets/roughness_widget.h"

#include "core/scene/math/procedural.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/parameter_hints.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/parameter_sets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace {

/// The refractive index at which gloss and roughness are converted.
constexpr float glossIndex = 1.5f;

// Labels arrive already translated, so they are compared with translations from the same "API"
// context rather than with the English text. A label that matches neither, such as a plain
// "Roughness", becomes "Gloss".
QString glossLabel(const QString& roughnessLabel)
{
    if (roughnessLabel == QCoreApplication::translate("API", "Metal Roughness"))
        return LumRoughnessWidget::tr("Metal Gloss");
    if (roughnessLabel == QCoreApplication::translate("API", "Clear-coat Roughness"))
        return LumRoughnessWidget::tr("Clear-coat Gloss");
    return LumRoughnessWidget::tr("Gloss");
}

// Passing the owner to the layout installs it there, so the owner must not have a layout yet.
QVBoxLayout* column(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

LumRoughnessWidget::LumRoughnessWidget(const QList<QPair<QString, zevShader_edit_parm*>>& parameters,
                                       bool alwaysRoughness)
{
    glossMode_ = LumContext::instance()->configuration->useGlossInsteadOfRoughness;
    QString roughnessLabel, intLabel;
    // An entry counts only when its declared type and its stored value agree; otherwise it is
    // skipped. If several floats or ints qualify, the last one wins.
    for (const auto& [label, parameter] : parameters) {
        if (parameter->type == zevFLOAT && parameter->is<float>()) {
            roughnessParam_ = parameter;
            roughnessLabel = label;
        } else if (parameter->type == zevINT && parameter->is<int>()) {
            intParam_ = parameter;
            intLabel = label;
        } else if (parameter->type == zevBOOLEAN && parameter->is<bool>())
            parameter->as<bool>() = true;
    }
    // After this return the widget is empty and `valueEdit()` is null, though a boolean entry has
    // already been switched on.
    if (!roughnessParam_) {
        qWarning("The roughness widget needs a float parameter.");
        return;
    }

    // Read at construction only: a later change of the configuration does not alter an existing
    // widget.
    glossShown_ = glossMode_ && !alwaysRoughness;
    const QString shownLabel = glossShown_ ? glossLabel(roughnessLabel) : roughnessLabel;
    QWidget* label = nullptr;
    if (intParam_) {
        flipLabel_ = new LumFlipLabel(shownLabel, false);
        connect(flipLabel_, &LumFlipLabel::clicked, this, &LumRoughnessWidget::widgetFlip);
        label = flipLabel_;
    } else
        label = new QLabel(shownLabel);

    if (glossShown_) {
        // The slider works on this copy. The parameter keeps its exact roughness until the user
        // edits, so merely showing the widget causes no rounding through the conversion.
        gloss_ = zev_gloss_from_roughness(roughnessParam_->as<float>(), glossIndex);
        valueEdit_ = new LumDoubleSliderEdit(label, &gloss_, nullptr, 0, 100, 0, 100);
        connect(valueEdit_, &LumDoubleSliderEdit::valueUpdated, this, &LumRoughnessWidget::roughnessUpdated);
    } else {
        const LumParameterHints hints(roughnessParam_->help.c_str(), {0, 5, 0});
        valueEdit_ = new LumDoubleSliderEdit(label, &roughnessParam_->as<float>(), nullptr, hints.sliderMinimum,
                                             hints.sliderMaximum, float(hints.lowerLimit), float(hints.upperLimit));
        connect(valueEdit_, &LumDoubleSliderEdit::valueUpdated, this, [this] {
            changedField_ = valueEdit_;
            emit valueUpdated();
        });
    }
    valueEdit_->setSingleRow(false, true);

    if (!intParam_) {
        column(this)->addWidget(valueEdit_);
        return;
    }
    const LumIntegerParameterHints hints(intParam_->help.c_str(), 0, 256, 1, -std::numeric_limits<int>::max(),
                                         std::numeric_limits<int>::max());
    intEdit_ = new LumIntegerSliderEdit(intLabel, hints.sliderMinimum, hints.sliderMaximum, &intParam_->as<int>(),
                                        hints.lowerLimit, hints.upperLimit);
    intEdit_->setSingleRow(false, true);
    connect(intEdit_, &LumIntegerSliderEdit::valueUpdated, this, [this] {
        changedField_ = intEdit_;
        emit valueUpdated();
    });
    // Each field gets its own panel, so that the flip label can fold the int away while the
    // roughness stays in place.
    valuePanel_ = new QWidget;
    column(valuePanel_)->addWidget(valueEdit_);
    extraPanel_ = new QWidget;
    column(extraPanel_)->addWidget(intEdit_);
    QVBoxLayout* layout = column(this);
    layout->addWidget(valuePanel_);
    layout->addWidget(extraPanel_);
    extraPanel_->hide();
}

void LumRoughnessWidget::roughnessUpdated()
{
    // The parameter must hold the new roughness before the signal goes out, because listeners read
    // the parameter and not `gloss_`.
    roughnessParam_->as<float>() = zev_roughness_from_gloss(gloss_, glossIndex);
    changedField_ = valueEdit_;
    emit valueUpdated();
}

void LumRoughnessWidget::widgetFlip()
{
    // `isHidden()` tells whether the panel itself was hidden, even while the window is not on
    // screen; `isVisible()` would then be false for an open panel too.
    const bool open = extraPanel_->isHidden();
    extraPanel_->setVisible(open);
    flipLabel_->setFlipped(open);
}
