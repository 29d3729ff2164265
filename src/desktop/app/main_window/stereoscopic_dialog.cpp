/*
 * Edits the stereoscopic settings with a live effect on the renderer. The slots pass the state of
 * the check box and the eye distance to the render context, while accept alone stores the choices
 * in the configuration. The values needed for going back are taken in the constructor, before a
 * widget can change them.
 */
#include "desktop/app/main_window/stereoscopic_dialog.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>

// Members are initialised in the order of their declaration: `context_` has to stay first, and
// `eyeDistance_` ahead of `initialEyeDistance_`, which copies it.
LumStereoscopicDialog::LumStereoscopicDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), context_(*LumContext::instance()),
      eyeDistance_(context_.configuration->stereoEyeDistance), initialEyeDistance_(eyeDistance_),
      initialRendering_(context_.renderContext->stereo), rendering_(new QCheckBox(tr("Stereoscopic rendering")))
{
    const LumConfigurationContext& settings = *context_.configuration;
    setWindowTitle(tr("Lumetra Stereoscopic Settings"));
    rendering_->setChecked(settings.stereoRendering);
    // The slider works on `eyeDistance_` through the pointer, so stereoUpdated needs no argument
    // and accept can read the member.
    auto* distance = new LumDoubleSliderEdit(tr("Eye distance"), &eyeDistance_, nullptr, 0, 1, 0, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    using namespace LumLayout;
    mode_ = group(tr("Enable Stereoscopic Mode"), column({rendering_, distance}));
    mode_->setCheckable(true);
    mode_->setChecked(settings.stereoModeEnable);
    setLayout(column({mode_, buttons}));

    // Unlike toggled, clicked is not emitted by setChecked, so stereoClicked can untick the render
    // switch without also setting off stereoUpdated.
    connect(mode_, &QGroupBox::clicked, this, &LumStereoscopicDialog::stereoClicked);
    connect(rendering_, &QCheckBox::clicked, this, &LumStereoscopicDialog::stereoUpdated);
    connect(distance, &LumDoubleSliderEdit::valueUpdated, this, &LumStereoscopicDialog::stereoUpdated);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumStereoscopicDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LumStereoscopicDialog::reject);
}

void LumStereoscopicDialog::stereoClicked()
{
    // Switching the mode on only announces the restart and leaves the renderer alone; switching it
    // off goes on below and ends stereo rendering at once.
    if (mode_->isChecked())
        return LumShell::information(this, tr("Restart Lumetra"),
                                     tr("Please restart Lumetra to enable stereoscopic rendering."));
    rendering_->setChecked(false);
    context_.renderContext->setStereo(false, eyeDistance_);
}

void LumStereoscopicDialog::stereoUpdated()
{
    context_.renderContext->setStereo(rendering_->isChecked(), eyeDistance_);
}

void LumStereoscopicDialog::accept()
{
    LumConfigurationContext& settings = *context_.configuration;
    // There is no setStereo call here, because edits have already reached the renderer through the
    // slots.
    settings.stereoModeEnable = mode_->isChecked();
    settings.stereoRendering = rendering_->isChecked();
    settings.stereoEyeDistance = eyeDistance_;
    done(QDialog::Accepted);
}

void LumStereoscopicDialog::reject()
{
    // The renderer goes back to what the dialog found, as the configuration does.
    context_.configuration->stereoEyeDistance = initialEyeDistance_;
    context_.renderContext->setStereo(initialRendering_, initialEyeDistance_);
    done(QDialog::Rejected);
}
