/*
 * Shows the render settings as sliders, check boxes and size fields, and keeps them in step with
 * the renderer. The fields write into settings_ through pointers, while applied_ holds what the
 * renderer was last known to have. Most edits go through applySettings, which records applied_ for
 * undo, sends settings_ and makes the two equal. Changes that come from the renderer or from an
 * undo travel the other way, into the records and then the fields. Resolution takes its own path:
 * a request is dispatched, and the fields follow when the new size is reported.
 */
#include "desktop/project/settings_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/plugins/interface/plugin_interface.h"
#include "desktop/project/environment_page.h"
#include "desktop/project/settings_edit.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/realtime/view/image_presenter.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// An entry of the presets menu. The name is both the menu text and the key by which
// resolutionPresetAction finds the entry again, so no two may share one.
struct Preset {
    const char* name;
    // Pixels, or the two terms of a proportion when `ratio` is set. The paper sizes are landscape
    // at 72 pixels per inch: US Letter, 11 by 8.5 inches, gives 792 x 612.
    int width, height;
    bool ratio;
};

// A preset without a name separates the groups.
constexpr Preset presets[] = {
    {"800 x 600", 800, 600, false},
    {"1024 x 768", 1024, 768, false},
    {"1280 x 1024", 1280, 1024, false},
    {"1600 x 1200", 1600, 1200, false},
    {nullptr, -1, -1, false},
    {"640 x 480", 640, 480, false},
    {"720 x 480", 720, 480, false},
    {"1280 x 720", 1280, 720, false},
    {"1920 x 1080", 1920, 1080, false},
    {nullptr, -1, -1, false},
    {"US Letter", 792, 612, false},
    {"US Tabloid", 1224, 792, false},
    {"A4", 842, 595, false},
    {"A3", 1191, 842, false},
    {nullptr, -1, -1, false},
    {"1:1", 1, 1, true},
    {"4:3", 4, 3, true},
    {"5:4", 5, 4, true},
    {"16:9", 16, 9, true},
};

// What readSettings fetches in one call. Values that have a kind of their own are fetched one at a
// time after it.
constexpr int readMask = ZEVRT_SETTINGS_RESOLUTION | ZEVRT_SETTINGS_IMAGE_INTENSITY | ZEVRT_SETTINGS_RAY_BOUNCES |
                         ZEVRT_SETTINGS_SHADOW_QUALITY | ZEVRT_SETTINGS_SHARP_SHADOWS |
                         ZEVRT_SETTINGS_DETAILED_INDIRECT | ZEVRT_SETTINGS_TINT | ZEVRT_SETTINGS_GROUND_INDIRECT |
                         ZEVRT_SETTINGS_KEEP_ASPECT | ZEVRT_SETTINGS_EFFECTS;
// The values that performanceModeUpdated reads back when the mode changes.
constexpr int qualityMask = ZEVRT_SETTINGS_RAY_BOUNCES | ZEVRT_SETTINGS_SHADOW_QUALITY | ZEVRT_SETTINGS_SHARP_SHADOWS |
                            ZEVRT_SETTINGS_DETAILED_INDIRECT | ZEVRT_SETTINGS_GROUND_INDIRECT;
// A bound that no finite value exceeds, for fields that need a limit but have none of their own.
constexpr float largest = std::numeric_limits<float>::max();
// The key under which the state is stored between sessions; under another key the stored state
// would not be found.
const char* advancedKey = "LumSettingsPage.ShowAdvanced";

// Combining mask values with | gives an int, which C++ does not turn back into the enumeration by
// itself.
zevRT_settings_mask maskOf(int bits)
{
    return zevRT_settings_mask(bits);
}

// A titled group with the widgets one below another; null entries are skipped.
QGroupBox* box(const QString& title, std::initializer_list<QWidget*> widgets)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        if (widget)
            layout->addWidget(widget);
    return group;
}

} // namespace

LumSettingsPage::LumSettingsPage(LumContext* context)
    : context_(context), width_(new QLineEdit), height_(new QLineEdit), presetsMenu_(new QMenu(this))
{
    // Comes before the fields are made, so that they start from the renderer's values. They are
    // given the addresses of members of settings_, so the record is filled in place and must not
    // be moved.
    readSettings();
    LumConfigurationContext& configuration = *context_->configuration;

    brightness_ = new LumDoubleSliderEdit(tr("Brightness"), &settings_.brightness, nullptr, 0, 5, 0, 1000);
    gamma_ = new LumDoubleSliderEdit(tr("Gamma"), &settings_.gamma, nullptr, 0, 5, 0, 5);
    rayBounces_ = new LumIntegerSliderEdit(tr("Ray Bounces"), 0, 64, &settings_.ray_bounces, 0, 256);
    // Without experimental features this field is not made, so its later uses test for null.
    if (configuration.experimentalFeatures)
        indirectBouncesField_ = new LumIntegerSliderEdit(tr("Indirect Bounces"), 0, 64, &indirectBounces_, 0, 256);
    shadowQuality_ = new LumDoubleSliderEdit(tr("Shadow Quality"), &settings_.shadow_quality, nullptr, 1, 5, 1, 5);
    bloomIntensity_ =
        new LumDoubleSliderEdit(tr("Bloom Intensity"), &settings_.bloom_intensity, nullptr, 0, 1, 0, largest);
    bloomRadius_ = new LumDoubleSliderEdit(tr("Bloom Radius"), &settings_.bloom_radius, nullptr, 1, 20, 1, 64);
    vignetting_ = new LumDoubleSliderEdit(tr("Vignetting Strength"), &settings_.vignetting_intensity, nullptr, 0, 1,
                                          -largest, largest);
    lockAspect_ = new LumCheckBox(tr("Lock Aspect"), &settings_.keep_aspect);
    lockResolution_ = new LumCheckBox(tr("Lock Resolution"), &settings_.lock_resolution);
    selfShadows_ = new LumCheckBox(tr("Self Shadows"), &settings_.sharp_shadows);
    globalIllumination_ = new LumCheckBox(tr("Global Illumination"), &settings_.detailed_indirect);
    groundIllumination_ = new LumCheckBox(tr("Ground Illumination"), &settings_.ground_indirect);
    // This value has no named member in use here; its field is bound to the general `item` slot of
    // the record, which must therefore not be used for other values.
    focusedCaustics_ = new LumCheckBox(tr("Focused Caustics"), &settings_.item.flag);
    performance_ = new QRadioButton(tr("Performance"));
    quality_ = new QRadioButton(tr("Quality"));

    for (QLineEdit* field : {width_, height_})
        field->setValidator(new QIntValidator(128, 1000000, field));
    width_->setText(QString::number(settings_.width));
    height_->setText(QString::number(settings_.height));
    presets_ = new QToolButton;
    presets_->setText(tr("Presets") + " ");
    presets_->setPopupMode(QToolButton::InstantPopup);
    presets_->setMenu(presetsMenu_);
    // The names go into the menu untranslated, because the chosen action is matched against them
    // by its text.
    for (const Preset& preset : presets)
        preset.name ? (void)presetsMenu_->addAction(preset.name) : (void)presetsMenu_->addSeparator();

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width_);
    sizeRow->addWidget(new QLabel("X"), 0, Qt::AlignVCenter);
    sizeRow->addWidget(height_);
    sizeRow->addWidget(presets_);
    sizeRow->addStretch();
    auto* lockRow = new QHBoxLayout;
    lockRow->addWidget(lockAspect_);
    lockRow->addWidget(lockResolution_);
    lockRow->addStretch();
    auto* resolution = new QGroupBox(tr("Resolution"));
    auto* resolutionLayout = new QVBoxLayout(resolution);
    resolutionLayout->addLayout(sizeRow);
    resolutionLayout->addLayout(lockRow);

    auto* modeRow = new QHBoxLayout;
    modeRow->addStretch();
    modeRow->addWidget(performance_);
    modeRow->addSpacing(10);
    modeRow->addWidget(quality_);
    modeRow->addStretch();
    advanced_ = new LumExpandableWidget(tr("Advanced"));
    // The casts give the list one element type. The field for indirect bounces may be null and is
    // then passed over.
    for (QWidget* field : {static_cast<QWidget*>(rayBounces_), static_cast<QWidget*>(indirectBouncesField_),
                           static_cast<QWidget*>(shadowQuality_), static_cast<QWidget*>(selfShadows_),
                           static_cast<QWidget*>(globalIllumination_), static_cast<QWidget*>(groundIllumination_),
                           static_cast<QWidget*>(focusedCaustics_)})
        if (field)
            advanced_->addWidget(field);
    auto* qualityBox = new QGroupBox(tr("Quality"));
    auto* qualityLayout = new QVBoxLayout(qualityBox);
    qualityLayout->addLayout(modeRow);
    qualityLayout->addWidget(advanced_);
    // The page starts in quality mode; showEvent later hands the state of these buttons to the
    // render context.
    showQualityMode(false);

    effects_ = box(tr("Effects"), {bloomIntensity_, bloomRadius_, vignetting_});
    // The check mark in the title of the group is the switch for all effects.
    effects_->setCheckable(true);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(resolution);
    column->addWidget(box(tr("Adjustments"), {brightness_, gamma_}));
    column->addWidget(qualityBox);
    column->addWidget(effects_);
    column->addStretch();
    LumLayout::scrolling(this, content);
    // Restored before onAdvancedVisibility is connected further down, so that restoring does not
    // write the setting again.
    advanced_->setExpanded(QSettings().value(advancedKey, false).toBool());

    connect(presetsMenu_, &QMenu::triggered, this, &LumSettingsPage::resolutionPresetAction);
    for (LumDoubleSliderEdit* edit : {brightness_, gamma_})
        connect(edit, &LumDoubleSliderEdit::valueUpdated, this, qOverload<>(&LumSettingsPage::intensityUpdated));
    for (LumDoubleSliderEdit* edit : {bloomIntensity_, bloomRadius_, vignetting_})
        connect(edit, &LumDoubleSliderEdit::valueUpdated, this, &LumSettingsPage::effectUpdated);
    // The signal is clicked and not toggled, as setChecked in this class would set off toggled and
    // send the settings again. The same holds for the two mode buttons.
    connect(effects_, &QGroupBox::clicked, this, &LumSettingsPage::effectUpdated);
    connect(shadowQuality_, &LumDoubleSliderEdit::valueUpdated, this, &LumSettingsPage::shadowQualityUpdated);
    connect(rayBounces_, &LumIntegerSliderEdit::valueUpdated, this, &LumSettingsPage::rayBounceUpdated);
    if (indirectBouncesField_)
        connect(indirectBouncesField_, &LumIntegerSliderEdit::valueUpdated, this,
                &LumSettingsPage::indirectBounceUpdated);
    connect(performance_, &QRadioButton::clicked, this, &LumSettingsPage::qualityUpdated);
    connect(quality_, &QRadioButton::clicked, this, &LumSettingsPage::qualityUpdated);
    connect(lockAspect_, &LumCheckBox::valueUpdated, this, &LumSettingsPage::keepAspectUpdated);
    connect(lockResolution_, &LumCheckBox::valueUpdated, this, &LumSettingsPage::lockResolutionUpdated);
    connect(width_, &QLineEdit::editingFinished, this, &LumSettingsPage::resolutionUpdated);
    connect(height_, &QLineEdit::editingFinished, this, &LumSettingsPage::resolutionUpdated);
    connect(selfShadows_, &LumCheckBox::valueUpdated, this, &LumSettingsPage::detailedShadowsUpdated);
    connect(globalIllumination_, &LumCheckBox::valueUpdated, this,
            qOverload<>(&LumSettingsPage::detailedIndirectIlluminationUpdated));
    connect(groundIllumination_, &LumCheckBox::valueUpdated, this, &LumSettingsPage::groundIndirectIlluminationUpdated);
    connect(focusedCaustics_, &LumCheckBox::valueUpdated, this, &LumSettingsPage::focusedCausticsUpdated);
    LumRenderContext* render = context_->renderContext;
    connect(render, &LumRenderContext::performanceModeChanged, this, &LumSettingsPage::performanceModeUpdated);
    connect(render, &LumRenderContext::detailedIndirectIlluminationChanged, this,
            qOverload<bool>(&LumSettingsPage::detailedIndirectIlluminationUpdated));
    connect(render, &LumRenderContext::sharpShadowsChanged, this, &LumSettingsPage::sharpShadowsUpdated);
    connect(render, &LumRenderContext::realtimeImageIntensityChanged, this,
            qOverload<float, float>(&LumSettingsPage::intensityUpdated));
    connect(render, &LumRenderContext::firstFrameRendered, this, &LumSettingsPage::reload);
    connect(advanced_, &LumExpandableWidget::visible, this, &LumSettingsPage::onAdvancedVisibility);

    // The methods are given by name as text, which the compiler does not check: renaming undo or
    // resolutionChanged means changing it here and in the destructor.
    context_->inputContext->subscribe(LumInput::UndoApplied, this, "undo");
    context_->inputContext->subscribe(LumInput::ResolutionChanged, this, "resolutionChanged");
}

// Takes back both subscriptions with the arguments of the constructor, so that the input context
// does not call a page that is gone.
LumSettingsPage::~LumSettingsPage()
{
    context_->inputContext->unsubscribe(LumInput::UndoApplied, this, "undo");
    context_->inputContext->unsubscribe(LumInput::ResolutionChanged, this, "resolutionChanged");
}

// The fields that performance mode takes out of the user's hands. The indirect bounces are not
// among them and stay editable.
QList<QWidget*> LumSettingsPage::qualityFields() const
{
    return {groundIllumination_, globalIllumination_, selfShadows_, rayBounces_, shadowQuality_, focusedCaustics_};
}

// Fetches the renderer's values into both records. Without a renderer they keep what they have.
void LumSettingsPage::readSettings()
{
    zevRT_api* api = context_->renderContext->api;
    if (!api)
        return;
    api->get_settings(settings_, maskOf(readMask));
    api->get_settings(settings_, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::LockResolution);
    // Read last into settings_, so that item.flag, which the check box is bound to, holds this
    // value.
    api->get_settings(settings_, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics);
    // This value arrives in `item` too, where it would overwrite the caustics flag; hence a record
    // of its own.
    zevRT_settings scratch;
    if (api->get_settings(scratch, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IndirectTraceLevel))
        indirectBounces_ = scratch.item.integer;
    // From here on the records agree, so the next edit's undo step gives back what the renderer
    // really had.
    applied_ = settings_;
}

// Shows the values of settings_ in the fields and sends nothing. The effects group is not bound to
// the record, so its check mark is set by hand with its signals blocked.
void LumSettingsPage::refreshFields()
{
    width_->setText(QString::number(settings_.width));
    height_->setText(QString::number(settings_.height));
    for (LumDoubleSliderEdit* edit : {brightness_, gamma_, shadowQuality_, bloomIntensity_, bloomRadius_, vignetting_})
        edit->updateValue();
    rayBounces_->updateValue();
    if (indirectBouncesField_)
        indirectBouncesField_->updateValue();
    for (LumCheckBox* check :
         {lockAspect_, lockResolution_, selfShadows_, globalIllumination_, groundIllumination_, focusedCaustics_})
        check->updateValue();
    const QSignalBlocker blocker(effects_);
    effects_->setChecked(settings_.effects);
}

// The renderer may have changed while the page was hidden, so the values are read again at each
// showing, and before the fields are refreshed from them.
void LumSettingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Effects need the GPU to be enabled and the OpenGL presenter to be supported.
    effects_->setEnabled(context_->configuration->enableGpu && LumGLImagePresenter::isSupported());
    readSettings();
    LumColor::setDisplayGamma(settings_.gamma);
    refreshFields();
    // The mode goes the other way: the page's buttons decide and the render context follows.
    context_->renderContext->setPerformanceMode(performance_->isChecked());
}

// Does the work of a showing again once a first frame is there. A hidden page can wait, as it
// reads the values when it is shown. The null event goes no further than QWidget::showEvent, which
// does not look at it.
void LumSettingsPage::reload()
{
    if (isVisible())
        showEvent(nullptr);
}

// Sends the members of `mask` from settings_ to the renderer, with an undo step where that would
// change something. Without a renderer it does nothing, and the plugins are not told either.
void LumSettingsPage::applySettings(int mask)
{
    if (!lumApplySettings(*context_, settings_, applied_, maskOf(mask)))
        return;
    // An exact comparison: a mask that combined the image intensity with other bits would not
    // reach the plugins.
    if (mask == ZEVRT_SETTINGS_IMAGE_INTENSITY) {
        LumEnvironmentPage::sendToEnvironmentPlugins(*context_, LumPluginKey::ImageGamma, &settings_.gamma);
        LumEnvironmentPage::sendToEnvironmentPlugins(*context_, LumPluginKey::ImageBrightness, &settings_.brightness);
    }
}

void LumSettingsPage::intensityUpdated()
{
    // Set apart from applySettings so that colours on screen follow the gamma even without a
    // renderer.
    LumColor::setDisplayGamma(settings_.gamma);
    applySettings(ZEVRT_SETTINGS_IMAGE_INTENSITY);
}

// The renderer has these values already, so both records take them and nothing is sent or
// recorded. If gamma went from 2.2 to 1.8 this way and the user then changes the brightness, undo
// gives back 1.8, as both values share one mask.
void LumSettingsPage::intensityUpdated(float gamma, float brightness)
{
    settings_.gamma = applied_.gamma = gamma;
    settings_.brightness = applied_.brightness = brightness;
    brightness_->updateValue();
    gamma_->updateValue();
    LumColor::setDisplayGamma(gamma);
}

// The value is sent first and announced afterwards, so listeners that ask the renderer find it
// there. rayBounceUpdated keeps the same order.
void LumSettingsPage::shadowQualityUpdated()
{
    applySettings(ZEVRT_SETTINGS_SHADOW_QUALITY);
    context_->renderContext->notifyShadowQualityUpdated(settings_.shadow_quality);
}

void LumSettingsPage::rayBounceUpdated()
{
    applySettings(ZEVRT_SETTINGS_RAY_BOUNCES);
    context_->renderContext->notifyRayBounceUpdated(settings_.ray_bounces);
}

void LumSettingsPage::detailedShadowsUpdated()
{
    applySettings(ZEVRT_SETTINGS_SHARP_SHADOWS);
}

// Here the announcement comes first: listeners hear of the new value before the renderer has it.
void LumSettingsPage::detailedIndirectIlluminationUpdated()
{
    emit context_->renderContext->globalIlluminationChanged(settings_.detailed_indirect);
    applySettings(ZEVRT_SETTINGS_DETAILED_INDIRECT);
}

void LumSettingsPage::groundIndirectIlluminationUpdated()
{
    applySettings(ZEVRT_SETTINGS_GROUND_INDIRECT);
}

// Sent directly by its kind and not through applySettings, so no undo step is made. Listeners are
// told even without a renderer.
void LumSettingsPage::focusedCausticsUpdated()
{
    if (zevRT_api* api = context_->renderContext->api)
        api->set_settings(settings_, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics);
    context_->renderContext->notifyCausticsChanged(settings_.item.flag);
}

void LumSettingsPage::indirectBounceUpdated()
{
    // A separate record again, so that the caustics flag in settings_.item is left alone. This
    // edit records no undo step either.
    zevRT_settings scratch;
    scratch.item.integer = indirectBounces_;
    if (zevRT_api* api = context_->renderContext->api)
        api->set_settings(scratch, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::IndirectTraceLevel);
}

// Serves the three sliders and the group's check mark alike. The sliders have written their values
// already; the check mark is fetched here. One mask covers all four, so undo gives them back
// together.
void LumSettingsPage::effectUpdated()
{
    settings_.effects = effects_->isChecked();
    applySettings(ZEVRT_SETTINGS_EFFECTS);
}

// Passes the request on and changes nothing on the page. The fields follow in
// performanceModeUpdated when the render context reports the change.
void LumSettingsPage::qualityUpdated()
{
    context_->renderContext->setPerformanceMode(performance_->isChecked());
}

// Checks the button of the mode and prints it bold. setChecked does not emit clicked, so this does
// not come back to qualityUpdated.
void LumSettingsPage::showQualityMode(bool performance)
{
    performance_->setChecked(performance);
    quality_->setChecked(!performance);
    QFont bold = font(), plain = font();
    bold.setWeight(QFont::Bold);
    plain.setWeight(QFont::Normal);
    performance_->setFont(performance ? bold : plain);
    quality_->setFont(performance ? plain : bold);
}

// Follows a change of mode, which brings other quality values with it: they are read from the
// renderer and not worked out here.
void LumSettingsPage::performanceModeUpdated(bool on)
{
    showQualityMode(on);
    if (zevRT_api* api = context_->renderContext->api) {
        zevRT_settings swapped;
        api->get_settings(swapped, maskOf(qualityMask));
        api->get_settings(swapped, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics);
        // The applied record follows too, or the next edit would record a value the renderer no longer has.
        for (zevRT_settings* record : {&settings_, &applied_}) {
            record->ray_bounces = swapped.ray_bounces;
            record->shadow_quality = swapped.shadow_quality;
            record->sharp_shadows = swapped.sharp_shadows;
            record->detailed_indirect = swapped.detailed_indirect;
            record->ground_indirect = swapped.ground_indirect;
        }
        // Goes into settings_ alone, because edits of the caustics record no undo step and so do
        // not need the former value in applied_.
        settings_.item.flag = swapped.item.flag;
    }
    for (LumCheckBox* check : {groundIllumination_, globalIllumination_, selfShadows_, focusedCaustics_})
        check->updateValue();
    rayBounces_->updateValue();
    shadowQuality_->updateValue();
    // In performance mode the fields show the values but cannot be edited.
    for (QWidget* field : qualityFields())
        field->setEnabled(!on);
}

void LumSettingsPage::detailedIndirectIlluminationUpdated(bool on)
{
    // Ends the round trip of the user's own edit: the check box has already written the value to
    // settings_, so the report brings nothing new. A change from elsewhere passes, updates the
    // check box and goes through applySettings, with undo.
    if (settings_.detailed_indirect == on)
        return;
    settings_.detailed_indirect = on;
    globalIllumination_->updateValue();
    applySettings(ZEVRT_SETTINGS_DETAILED_INDIRECT);
}

void LumSettingsPage::sharpShadowsUpdated(bool on)
{
    // The same guard against the echo of an edit made on this page.
    if (settings_.sharp_shadows == on)
        return;
    settings_.sharp_shadows = on;
    selfShadows_->updateValue();
    applySettings(ZEVRT_SETTINGS_SHARP_SHADOWS);
}

// Takes the values that an undo gave back into settings_ and the fields. It sends nothing to the
// renderer.
void LumSettingsPage::undo(LumInput::Action, LumUndo_elem* element)
{
    if (element && element->type == LumUndo::SettingsChange) {
        const zevRT_settings& former = element->settings;
        const int mask = element->mask;
        // Each bit is tested by itself, as one element may cover several. Members outside the mask
        // keep their present values, though the element holds a whole record.
        if (mask & ZEVRT_SETTINGS_IMAGE_INTENSITY) {
            settings_.brightness = former.brightness;
            settings_.gamma = former.gamma;
            brightness_->updateValue();
            gamma_->updateValue();
            LumColor::setDisplayGamma(settings_.gamma);
        }
        if (mask & ZEVRT_SETTINGS_SHADOW_QUALITY) {
            settings_.shadow_quality = former.shadow_quality;
            shadowQuality_->updateValue();
        }
        if (mask & ZEVRT_SETTINGS_RAY_BOUNCES) {
            settings_.ray_bounces = former.ray_bounces;
            rayBounces_->updateValue();
        }
        // The check boxes differ in bit, member and widget only. The member is taken by reference,
        // so the value lands in settings_ before the box reads it again.
        const auto restore = [mask](int bit, bool& field, bool value, LumCheckBox* check) {
            if (mask & bit) {
                field = value;
                check->updateValue();
            }
        };
        restore(ZEVRT_SETTINGS_SHARP_SHADOWS, settings_.sharp_shadows, former.sharp_shadows, selfShadows_);
        restore(ZEVRT_SETTINGS_DETAILED_INDIRECT, settings_.detailed_indirect, former.detailed_indirect,
                globalIllumination_);
        restore(ZEVRT_SETTINGS_GROUND_INDIRECT, settings_.ground_indirect, former.ground_indirect, groundIllumination_);
        restore(ZEVRT_SETTINGS_KEEP_ASPECT, settings_.keep_aspect, former.keep_aspect, lockAspect_);
        // The switch and its three sliders share one bit and are restored together, just as
        // effectUpdated sends them.
        if (mask & ZEVRT_SETTINGS_EFFECTS) {
            settings_.effects = former.effects;
            settings_.bloom_radius = former.bloom_radius;
            settings_.bloom_intensity = former.bloom_intensity;
            settings_.vignetting_intensity = former.vignetting_intensity;
            for (LumDoubleSliderEdit* edit : {bloomIntensity_, bloomRadius_, vignetting_})
                edit->updateValue();
            const QSignalBlocker blocker(effects_);
            effects_->setChecked(settings_.effects);
        }
    }
    // Without this the next edit would record a value that has been undone. After bounces went
    // from 4 to 8 and back by undo, an edit to 6 must record 4 and not 8.
    applied_ = settings_;
}

void LumSettingsPage::onAdvancedVisibility(bool shown)
{
    QSettings().setValue(advancedKey, shown);
}

// Asks for a new size; the records and fields follow in resolutionChanged. The width must not be
// zero, as it is the divisor. The ratio is height over width: 1920 x 1080 gives 0.5625.
void LumSettingsPage::requestResolution(int width, int height)
{
    context_->aspectRatio = double(height) / width;
    const bool locked = context_->lockResolution;
    // The lock is on for the length of the dispatch, so that its handlers see a fixed size, and
    // then the user's choice comes back.
    context_->lockResolution = true;
    context_->inputContext->dispatch(LumInput::ChangeResolution, QSize(width, height));
    context_->lockResolution = locked;
}

// Runs when either size field is finished, and sender() tells which one leads. The field has to
// differ from the known size; leaving it unchanged requests nothing.
void LumSettingsPage::resolutionUpdated()
{
    int width, height;
    // The ratio is height over width, so a width is multiplied and a height divided by it. At
    // 0.5625 a width of 1280 gives a height of 720, and a height of 1080 a width of 1920. Without
    // a known ratio the image becomes square.
    const double ratio = context_->aspectRatio > 0 ? context_->aspectRatio : 1;
    if (sender() == width_ && width_->text().toInt() != settings_.width) {
        width = width_->text().toInt();
        height = context_->keepAspect ? qRound(width * ratio) : height_->text().toInt();
    } else if (sender() == height_ && height_->text().toInt() != settings_.height) {
        height = height_->text().toInt();
        width = context_->keepAspect ? qRound(height / ratio) : width_->text().toInt();
    } else {
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    requestResolution(width, height);
    // With the size not locked, a minimum size left on the view would keep the user from making it
    // smaller.
    if (!context_->lockResolution && context_->mainWindow)
        if (auto* view = context_->mainWindow->findChild<LumCentralWidget*>())
            view->setMinimumSize(0, 0);
}

// Applies the menu entry whose name is the action's text. The separators have no name and are
// skipped before the comparison.
void LumSettingsPage::resolutionPresetAction(QAction* action)
{
    const auto preset = std::ranges::find_if(
        presets, [action](const Preset& entry) { return entry.name && action->text() == QLatin1String(entry.name); });
    if (preset == std::end(presets))
        return;
    int width = preset->width, height = preset->height;
    // A proportion keeps the present width and works out the height, cut to whole pixels: 16:9 at
    // 1920 gives 1080, and at 1366 it gives 768 from 768.375. If no width is known yet, the text
    // of the field serves.
    if (preset->ratio) {
        width = settings_.width > 0 ? settings_.width : width_->text().toInt();
        height = int(double(preset->height) * width / preset->width);
    }
    width_->setText(QString::number(width));
    height_->setText(QString::number(height));
    requestResolution(width, height);
    // Choosing a preset also turns the aspect lock on. This follows requestResolution, so that the
    // new ratio is in the context when keepAspectUpdated announces the change.
    settings_.keep_aspect = true;
    lockAspect_->updateValue();
    keepAspectUpdated();
    if (!context_->lockResolution && context_->mainWindow)
        if (auto* view = context_->mainWindow->findChild<LumCentralWidget*>())
            view->setMinimumSize(0, 0);
}

// The size that the renderer really took replaces the one requested. setText does not emit
// editingFinished, so this starts no new request.
void LumSettingsPage::resolutionChanged(LumInput::Action)
{
    settings_.width = context_->renderContext->realtimeWidth;
    settings_.height = context_->renderContext->realtimeHeight;
    width_->setText(QString::number(settings_.width));
    height_->setText(QString::number(settings_.height));
}

// Passes the lock to the renderer, the context and the configuration, where it becomes the
// default. The context's copy is the one resolutionUpdated goes by. No undo step is recorded.
void LumSettingsPage::keepAspectUpdated()
{
    if (zevRT_api* api = context_->renderContext->api)
        api->set_settings(settings_, ZEVRT_SETTINGS_KEEP_ASPECT);
    context_->keepAspect = context_->configuration->defaultKeepAspectRatio = settings_.keep_aspect;
    context_->inputContext->dispatch(LumInput::ChangeAspectRatio);
}

// Works like keepAspectUpdated, but the renderer gets the value by its kind. The context must have
// it before the dispatch, whose handlers may read it.
void LumSettingsPage::lockResolutionUpdated()
{
    if (zevRT_api* api = context_->renderContext->api)
        api->set_settings(settings_, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::LockResolution);
    context_->lockResolution = context_->configuration->defaultLockResolution = settings_.lock_resolution;
    context_->inputContext->dispatch(LumInput::ChangeAspectRatio);
}
