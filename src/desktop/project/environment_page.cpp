/*
 * Edits the scene's environment image, background, ground and rotation, and keeps the fields in
 * step with the renderer. The fields change settings_, and applySettings passes it on together
 * with applied_, the state last known to be in force, and a mask of what changed. Changes made
 * elsewhere come in as signals of the render context or as undo elements and are written back into
 * members and widgets. The full read waits until the page is shown and is not repeated until
 * reload clears loaded_. Running environment plug-ins receive gamma, brightness and new files, and
 * send pixels or finished files back.
 */
#include "desktop/project/environment_page.h"

#include "core/scene/platform/files.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/image_library.h"
#include "desktop/plugins/hdr_plugin_image.h"
#include "desktop/plugins/plugin.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/project/settings_edit.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/thumb_wheel.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// This key is stored in the user's settings, so another text here would lose the remembered state
// of the Advanced part.
const char* advancedKey = "LumEnvironmentPage.ShowAdvanced";
// An image whose path contains this mark is internal: its name is not put in the file field, and
// it is not sent on to the editors.
const QString internalImageMark = QStringLiteral("hdri_internal");
// Stands for "no limit" in the typed ranges. Brightness, for example, slides from 0 to 5 but
// accepts far larger numbers, and negative ones, in its edit field.
constexpr float largest = std::numeric_limits<float>::max();
constexpr QSize previewIconSize{128, 64};

// The two bits together make the background mode. Environment on and backplate off is the lighting
// environment, both off is the plain colour, and backplate on with environment off is the
// backplate image. They are applied and undone as a pair.
constexpr int backgroundMask = ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE | ZEVRT_SETTINGS_BACKPLATE_VISIBLE;
// The settings that readSettings fetches. A field added to the page needs its bit here too, or it
// would show the zero with which settings_ starts.
constexpr int readMask =
    ZEVRT_SETTINGS_IMAGE_INTENSITY | ZEVRT_SETTINGS_BACKGROUND_COLOR | ZEVRT_SETTINGS_GROUND_SHADOWS |
    ZEVRT_SETTINGS_GROUND_REFLECTIONS | ZEVRT_SETTINGS_FLATTEN_GROUND | ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE |
    ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS | ZEVRT_SETTINGS_ENVIRONMENT_GAMMA |
    ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT | ZEVRT_SETTINGS_ADJUST_BACKPLATE | ZEVRT_SETTINGS_FLAG_19 |
    ZEVRT_SETTINGS_BACKPLATE_VISIBLE | ZEVRT_SETTINGS_SHADOW_COLOR | ZEVRT_SETTINGS_GROUND_SIZE;

/// The two environment plug-ins that get a message of their own when they cannot be started.
struct KnownEditor {
    const char* name;
    const char* title;
    const char* text;
};
// startEditor looks a failed plug-in up here by its exact name. The texts are only marked for
// translation in this table; tr translates them when they are shown, in the same context.
constexpr KnownEditor knownEditors[] = {
    {"Studio Light Editor", QT_TRANSLATE_NOOP("LumEnvironmentPage", "Error Loading Studio Light Editor"),
     QT_TRANSLATE_NOOP("LumEnvironmentPage", "An error occurred loading the Studio Light Editor, please reinstall it")},
    {"Orvane Lumetra HDR Editor", QT_TRANSLATE_NOOP("LumEnvironmentPage", "Error Loading HDR Editor"),
     QT_TRANSLATE_NOOP("LumEnvironmentPage",
                       "An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the "
                       "problem. If the problem persists, please contact Orvane.")},
};

// Going through uint32_t keeps a set top bit from being spread as a sign if the mask type is wider
// than int.
zevRT_settings_mask maskOf(int mask)
{
    return zevRT_settings_mask(uint32_t(mask));
}

// Alpha is fixed at 1 here and dropped on the way back, since the renderer's colour is built from
// red, green and blue alone.
QColor colorOf(const zevColor& color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, 1.0);
}

zevColor colorOf(const QColor& color)
{
    return {float(color.redF()), float(color.greenF()), float(color.blueF())};
}

QPushButton* flatButton(const QString& icon, const QString& tooltip)
{
    auto* button = new QPushButton;
    button->setIcon(lumIcon(icon));
    button->setToolTip(tooltip);
    button->setFlat(true);
    button->setFixedWidth(20);
    return button;
}

// The cache name must be the key under which the picture was inserted into the image cache. The
// title is escaped because a file name may hold characters such as & that rich text would read as
// markup. An empty size leaves out the line with the dimensions.
QString previewToolTip(const QString& cacheName, const QString& title, QSize size)
{
    QString tip = "<center><br><img src='LumCACHE:" + cacheName + "'/><br><b>" + title.toHtmlEscaped() + "</b>";
    if (!size.isEmpty())
        tip += QStringLiteral("<br>%1 x %2").arg(size.width()).arg(size.height());
    return tip + "<br></center>";
}

} // namespace

// The check boxes and sliders are given the addresses of the values they edit. A change by the
// user is therefore already in the member when valueUpdated arrives, and code that changes a
// member must call updateValue to show it. Ground Grid is bound to the context instead of
// settings_, Contrast to contrast_value_, and the rotation field to rotation_.
LumEnvironmentPage::LumEnvironmentPage(LumContext* context)
    : context_(context), settings_{}, applied_{}, backplateThumbnail_(new LumLabel),
      groundShadows_(new LumCheckBox(tr("Ground Shadows"), &settings_.ground_shadows)),
      groundReflections_(new LumCheckBox(tr("Ground Reflections"), &settings_.ground_reflections)),
      flattenGround_(new LumCheckBox(tr("Flatten Ground"), &settings_.flatten_ground)),
      adjustBrightness_(new LumCheckBox(tr("Adjust Brightness"), &settings_.adjust_backplate)),
      groundGrid_(new LumCheckBox(tr("Ground Grid"), &context->groundGridShown)),
      contrast_(new LumDoubleSliderEdit(tr("Contrast"), &contrast_value_, nullptr, 0, 2, 0, 2)),
      brightness_(new LumDoubleSliderEdit(tr("Brightness"), &settings_.environment_brightness, nullptr, 0, 5, -largest,
                                          largest)),
      height_(new LumDoubleSliderEdit(tr("Height"), &settings_.environment_height, nullptr, -0.5, 0.5, -0.5f, 0.5f)),
      size_(new LumDoubleSliderEdit(tr("Size"), &settings_.environment_size, nullptr, 5, 100, 0.001f, largest)),
      groundSize_(new LumDoubleSliderEdit(tr("Ground Size"), &settings_.ground_size, nullptr, 5, 100, 1, 1000000)),
      rotationWheel_(new QtThumbWheel(0, 720, 1, 0, Qt::Horizontal)),
      rotationEdit_(new LumDoubleEdit(nullptr, &rotation_, 0, 360)),
      lightingEnvironment_(new QRadioButton(tr("Lighting Environment"))), color_(new QRadioButton(tr("Color"))),
      backplateImage_(new QRadioButton(tr("Backplate Image"))),
      backgroundColor_(new LumColorWidget(QSize(64, 24), Qt::white)),
      shadowColor_(new LumColorWidget(QSize(64, 24), Qt::white)),
      loadEnvironment_(flatButton("project/load", tr("Load Environment"))),
      reloadEnvironment_(flatButton("project/refresh", tr("Reload Environment"))), edit_(new QToolButton),
      loadBackplate_(flatButton("project/load", tr("Load Backplate"))),
      clearBackplate_(flatButton("project/delete", tr("Clear Backplate"))),
      reloadBackplate_(flatButton("project/refresh", tr("Reload Backplate"))),
      advanced_(new LumExpandableWidget(tr("Advanced"))), environmentFile_(new QLineEdit), backplateFile_(new QLineEdit)
{
    size_->autoRange = true;
    groundSize_->autoRange = true;
    // The wheel counts half degrees, so its 720 steps are one full turn, and wrapping lets it go
    // on from one end to the other.
    rotationWheel_->setWrapsAround(true);
    rotationWheel_->setLimitedDrag(false);
    rotationWheel_->setTransmissionRatio(2.0);
    rotationWheel_->setMinimumWidth(100);
    rotationWheel_->setFixedHeight(18);

    environmentFile_->setReadOnly(true);
    environmentFile_->setMinimumWidth(80);
    edit_->setText(tr("Edit HDRI"));
    edit_->setToolTip(tr("Edit or Create New Environment"));
    edit_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    edit_->setIconSize(previewIconSize);
    clearEnvironmentPreview();
    backplateFile_->setReadOnly(true);
    backgroundColor_->hide();

    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    buildLighting(content, rows);
    buildBackground(rows);
    buildGround(rows);
    rows->addStretch();
    // The backplate's widgets stay hidden until readSettings or a slot finds that mode in use.
    showBackplateWidgets(false);

    LumLayout::scrolling(this, content);

    // The stored state is restored before the signal is connected at the end of this constructor,
    // so that restoring it does not write it back.
    advanced_->setExpanded(QSettings().value(advancedKey, false).toBool());

    LumRenderContext* render = context_->renderContext;
    connect(render, &LumRenderContext::firstFrameRendered, this, &LumEnvironmentPage::reload);
    connect(render, &LumRenderContext::environmentImageChanged, this, &LumEnvironmentPage::environmentImageUpdated);
    connect(render, &LumRenderContext::performanceModeChanged, this, &LumEnvironmentPage::performanceModeUpdated);
    connect(render, &LumRenderContext::environmentRotationUpdated, this,
            &LumEnvironmentPage::environmentPositionUpdated);
    connect(render, &LumRenderContext::environmentImageBrightnessChanged, this, &LumEnvironmentPage::brightnessUpdated);
    connect(render, &LumRenderContext::environmentImageVisibilityChanged, this,
            &LumEnvironmentPage::updateEnvironmentVisibility);
    connect(render, &LumRenderContext::flattenGroundChanged, this, &LumEnvironmentPage::updateFlattenGround);
    connect(render, &LumRenderContext::backplateChanged, this,
            qOverload<const QString&>(&LumEnvironmentPage::delayUpdateBackplate));
    connect(render, &LumRenderContext::backplateVisibilityChanged, this,
            &LumEnvironmentPage::backplateVisibilityUpdated);
    // A drag of the wheel gives a run of valueChanged signals, each passed on as a passing turn,
    // and then sliderReleased, on which updateRotation settles the new angle.
    connect(rotationWheel_, &QtThumbWheel::valueChanged, this, &LumEnvironmentPage::updateRotationDynamic);
    connect(rotationWheel_, &QtThumbWheel::sliderReleased, this, &LumEnvironmentPage::updateRotation);
    connect(rotationEdit_, &LumDoubleEdit::valueUpdated, this, &LumEnvironmentPage::updateRotation);
    connect(groundShadows_, &LumCheckBox::valueUpdated, this, &LumEnvironmentPage::updateGroundShadows);
    connect(groundReflections_, &LumCheckBox::valueUpdated, this, &LumEnvironmentPage::updateGroundReflections);
    connect(flattenGround_, &LumCheckBox::valueUpdated, this, &LumEnvironmentPage::updateGroundFlatten);
    connect(contrast_, &LumDoubleSliderEdit::valueUpdated, this, &LumEnvironmentPage::updateGamma);
    connect(brightness_, &LumDoubleSliderEdit::valueUpdated, this, &LumEnvironmentPage::updateBrightness);
    connect(height_, &LumDoubleSliderEdit::valueUpdated, this, &LumEnvironmentPage::updateHeight);
    connect(size_, &LumDoubleSliderEdit::valueUpdated, this, &LumEnvironmentPage::updateSize);
    connect(groundSize_, &LumDoubleSliderEdit::valueUpdated, this, &LumEnvironmentPage::updateGroundSize);
    connect(adjustBrightness_, &LumCheckBox::valueUpdated, this, &LumEnvironmentPage::adjustBackplateBrightness);
    // clicked is sent for the user's clicks and not for setChecked. The page can therefore show a
    // mode from code without applying it, and has to call the slot itself where it wants both.
    connect(lightingEnvironment_, &QRadioButton::clicked, this, &LumEnvironmentPage::updateLightingEnvironment);
    connect(color_, &QRadioButton::clicked, this, &LumEnvironmentPage::updateColor);
    connect(backplateImage_, &QRadioButton::clicked, this, &LumEnvironmentPage::updateBackplateImage);
    connect(backgroundColor_, qOverload<const QColor&>(&LumColorWidget::colorUpdated), this,
            &LumEnvironmentPage::setBackgroundColor);
    connect(shadowColor_, qOverload<const QColor&>(&LumColorWidget::colorUpdated), this,
            &LumEnvironmentPage::setShadowColor);
    connect(loadEnvironment_, &QPushButton::clicked, this, &LumEnvironmentPage::loadEnvironment);
    connect(reloadEnvironment_, &QPushButton::clicked, this, &LumEnvironmentPage::reloadEnvironment);
    connect(edit_, &QToolButton::clicked, this, &LumEnvironmentPage::editPopupMenu);
    connect(loadBackplate_, &QPushButton::clicked, this, &LumEnvironmentPage::loadBackplate);
    connect(clearBackplate_, &QPushButton::clicked, this, &LumEnvironmentPage::clearBackplate);
    connect(reloadBackplate_, &QPushButton::clicked, this, &LumEnvironmentPage::refreshBackplate);
    connect(backplateThumbnail_, &LumLabel::click, this, &LumEnvironmentPage::loadBackplate);
    connect(context_->cameraContext, &LumCameraContext::newCamera, this, &LumEnvironmentPage::cameraSelectionChanged);
    // The handler is given by name as text, so renaming undo() would not be caught by the
    // compiler. The destructor must unsubscribe with the same arguments.
    context_->inputContext->subscribe(LumInput::UndoApplied, this, "undo");
    connect(advanced_, &LumExpandableWidget::visible, this, &LumEnvironmentPage::onAdvancedVisibility);
}

LumEnvironmentPage::~LumEnvironmentPage()
{
    context_->inputContext->unsubscribe(LumInput::UndoApplied, this, "undo");
}

void LumEnvironmentPage::buildLighting(QWidget*, QVBoxLayout* rows)
{
    auto* group = new QGroupBox(tr("Lighting"));
    auto* lines = new QVBoxLayout(group);
    lines->addWidget(edit_, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(0);
    fileRow->addWidget(new QLabel(tr("Environment:")));
    fileRow->addSpacing(2);
    fileRow->addWidget(environmentFile_, 1);
    fileRow->addWidget(loadEnvironment_);
    fileRow->addWidget(reloadEnvironment_);
    lines->addLayout(fileRow);
    for (QWidget* field : {contrast_, brightness_, size_, height_})
        lines->addWidget(field);
    auto* rotationRow = new QHBoxLayout;
    rotationRow->addWidget(new QLabel(tr("Rotation:")));
    rotationRow->addWidget(rotationWheel_, 1);
    rotationRow->addWidget(rotationEdit_, 1);
    lines->addLayout(rotationRow);
    rows->addWidget(group);
}

void LumEnvironmentPage::buildBackground(QVBoxLayout* rows)
{
    auto* group = new QGroupBox(tr("Background"));
    auto* lines = new QVBoxLayout(group);
    lines->addWidget(lightingEnvironment_);
    lines->addWidget(color_);
    lines->addWidget(backgroundColor_);
    lines->addWidget(backplateImage_);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(0);
    fileRow->addWidget(backplateFile_);
    fileRow->addWidget(loadBackplate_);
    fileRow->addWidget(reloadBackplate_);
    fileRow->addWidget(clearBackplate_);
    lines->addLayout(fileRow);
    lines->addWidget(backplateThumbnail_, 0, Qt::AlignHCenter);
    lines->addWidget(adjustBrightness_, 0, Qt::AlignHCenter);
    rows->addWidget(group);
}

void LumEnvironmentPage::buildGround(QVBoxLayout* rows)
{
    auto* group = new QGroupBox(tr("Ground"));
    auto* lines = new QVBoxLayout(group);
    lines->addWidget(groundShadows_);
    lines->addWidget(groundReflections_);
    auto* shadowRow = new QHBoxLayout;
    shadowRow->addWidget(new QLabel(tr("Shadow Color")));
    shadowRow->addWidget(shadowColor_, 0, Qt::AlignLeft);
    shadowRow->addStretch();
    advanced_->addLayout(shadowRow);
    advanced_->addWidget(flattenGround_);
    advanced_->addWidget(groundGrid_);
    advanced_->addWidget(groundSize_);
    lines->addWidget(advanced_);
    rows->addWidget(group);
}

// Contrast and gamma

float LumEnvironmentPage::gammaOf(float contrast)
{
    // No gamma lies beyond these ends, and the renderer must never get one that is not a number.
    contrast = std::clamp(contrast, 0.0f, 2.0f);
    // Contrast 1 gives 0.5 * 1 + 0.5 = 1, a neutral gamma; contrast 0 gives about 3.33 and
    // contrast 2 gives 0.5. Without the clamp a contrast above 2 would raise a negative number to
    // a fractional power, which is not a number.
    return 0.5f * std::pow(2 - contrast, 2.5f) + 0.5f;
}

float LumEnvironmentPage::contrastOf(float gamma)
{
    // The negated comparison also catches a gamma that is not a number. Below 0.5 the power
    // underneath would have a negative base.
    if (!(gamma >= 0.5f))
        return 2;
    // The inverse of gammaOf, with 0.4 = 1 / 2.5: gamma 1 gives 2 - 1 = 1. A gamma above about
    // 3.33 would give a negative contrast, as 4 gives 2 - 2.18, and is shown as 0.
    return std::max(0.0f, 2 - std::pow(2 * (gamma - 0.5f), 0.4f));
}

// Showing and reading

QString LumEnvironmentPage::rendererEnvironment() const
{
    // Without a renderer the name is empty, just as when it has no image, so callers need one test
    // for both.
    zevRT_api* api = context_->renderContext->api;
    return api ? QString::fromStdString(api->environment_image()) : QString();
}

QString LumEnvironmentPage::rendererBackplate() const
{
    zevRT_api* api = context_->renderContext->api;
    return api ? QString::fromStdString(api->backplate_image()) : QString();
}

void LumEnvironmentPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    readSettings();
}

void LumEnvironmentPage::readSettings()
{
    // Placed ahead of the early return below, so that the button's style follows the available
    // plug-ins each time the page is shown, even if the settings are not read again.
    if (LumPluginContext* plugins = context_->pluginContext) {
        plugins->loadPlugins();
        const bool any = !plugins->pluginsOfType(LumPluginInterface::Environment, true).isEmpty();
        edit_->setToolButtonStyle(any ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
    zevRT_api* api = context_->renderContext->api;
    // Without a renderer loaded_ stays false, so the next show tries again.
    if (loaded_ || !api)
        return;
    // The live picture belongs to the state before the reload. With it gone, the next update from
    // an editor makes a new image instead of writing into the old one.
    liveImage_.reset();
    liveWidth_ = liveHeight_ = 0;
    api->get_settings(settings_, maskOf(readMask));
    // The angle comes from the render context, not from the settings. rotation_ is what the fields
    // show and appliedRotation_ what has been settled; they start equal, because later turns are
    // sent as their difference.
    rotation_ = appliedRotation_ = context_->renderContext->environmentRotation();
    applied_ = settings_;

    groundShadows_->updateValue();
    groundReflections_->updateValue();
    flattenGround_->updateValue();
    showBackgroundButtons();
    restoreBackplateFromRenderer();
    backgroundColor_->setColor(colorOf(settings_.background_color));
    showBackgroundWidgets();
    adjustBrightness_->updateValue();

    // The renderer knows no contrast, only gamma, so the slider's value is worked out from it
    // before the field is refreshed.
    contrast_value_ = contrastOf(settings_.environment_gamma);
    for (LumDoubleSliderEdit* field : {contrast_, brightness_, height_, size_, groundSize_})
        field->updateValue();
    groundGrid_->updateValue();
    setWheel(rotation_);
    rotationEdit_->updateValue();
    shadowColor_->setColor(colorOf(settings_.shadow_color));

    if (!rendererEnvironment().isEmpty()) {
        // The fields are filled first; the picture follows from the event loop about 100 ms later.
        // The slot asks the renderer for the name again, so a change in between is picked up.
        QTimer::singleShot(100, this, &LumEnvironmentPage::delayLoadEnvironmentImage);
    } else {
        // No name of the scene before either.
        environmentFile_->clear();
        environmentFile_->setToolTip({});
        clearEnvironmentPreview();
    }
    loaded_ = true;
}

void LumEnvironmentPage::reload()
{
    // A hidden page only forgets that it has read the settings, and showEvent does the reading
    // later.
    loaded_ = false;
    if (isVisible())
        readSettings();
}

void LumEnvironmentPage::cameraSelectionChanged()
{
    // Waiting commands are run first, so that the settings read by reload are those after the
    // change of camera.
    context_->sceneModel->applyCommands();
    reload();
}

void LumEnvironmentPage::applySettings(int mask)
{
    // The mask limits the call to the settings just edited. The notice goes out only when
    // lumApplySettings returns true.
    if (lumApplySettings(*context_, settings_, applied_, maskOf(mask)))
        context_->renderContext->notifyEnvironmentSettingsUpdated();
}

// The environment image

void LumEnvironmentPage::loadEnvironment()
{
    const QString file = LumPrompts::imageFile(
        this, tr("Open Environment"), context_->configuration->lastEnvironmentFolder, context_->environmentFilter);
    // An empty name means that the prompt was cancelled, which is no error. On success nothing is
    // shown here, since the file name and preview are brought by environmentImageChanged.
    if (!file.isEmpty() && !context_->renderContext->setEnvironmentImage(file, false))
        LumShell::warning(this, tr("Environment"), tr("Cannot open %1").arg(QDir::toNativeSeparators(file)));
}

void LumEnvironmentPage::reloadEnvironment()
{
    // Edits still held by the plug-ins are committed ahead of the reload, so that they do not come
    // in after it and replace the image.
    if (LumPluginContext* plugins = context_->pluginContext)
        plugins->commitEnvironmentEdits(LumPluginContext::EditorScope::StartAndClose);
    if (zevRT_api* api = context_->renderContext->api)
        api->reload_environment();
}

void LumEnvironmentPage::environmentImageUpdated(const QString& path)
{
    QString name = QDir::toNativeSeparators(path);
    // With native Windows separators C:\hdr\sky.hdr becomes sky.hdr. A path without a backslash
    // stays whole, and the file part is taken by QFileInfo below.
    if (const int slash = name.lastIndexOf('\\'); slash >= 0)
        name = name.mid(slash + 1);
    const bool internal = path.contains(internalImageMark);
    if (!internal) {
        environmentFile_->setText(QFileInfo(name).fileName());
        environmentFile_->setToolTip({});
        // Brings the start of a long name into view rather than its end.
        environmentFile_->setCursorPosition(0);
    }
    loadEnvironmentPreview(name);

    // Images made by plug-ins, and files applied for one, do not go back to them.
    const QString nativePath = QDir::toNativeSeparators(path);
    if (internal || applyingPluginFile_)
        return;
    for (LumPlugin* plugin : runningEnvironmentPlugins(*context_)) {
        LumPluginInterface* editor = plugin->pluginInterface();
        // The editor may send signals in answer to the new file, and those must not come back to
        // this page as edits. Disconnecting first also keeps connectPlugin from joining the same
        // slots twice.
        disconnect(editor, nullptr, this, nullptr);
        QString value = nativePath;
        editor->setValue(LumPluginKey::NewEnvironmentFile, &value);
        connectPlugin(editor);
    }
}

void LumEnvironmentPage::delayLoadEnvironmentImage()
{
    environmentImageUpdated(rendererEnvironment());
}

void LumEnvironmentPage::loadEnvironmentPreview(const QString& path)
{
    LumImageLibrary* library = context_->environmentLibrary;
    if (!library)
        return;
    // The page takes ownership of the item and keeps it, so that a later change of gamma or
    // brightness can redraw the preview without asking the library again.
    environmentItem_.reset(library->imageData(path));
    // A scene without an environment image ("none"), or with one that cannot be read: the picture of the one before
    // goes.
    if (!environmentItem_) {
        clearEnvironmentPreview();
        return;
    }
    setEnvironmentPreview(
        environmentItem_->toneMappedPixmap(settings_.environment_gamma, settings_.environment_brightness));
    environmentFile_->setToolTip(QDir::toNativeSeparators(environmentItem_->path()));
}

void LumEnvironmentPage::redrawEnvironmentPreview()
{
    if (environmentItem_)
        setEnvironmentPreview(
            environmentItem_->toneMappedPixmap(settings_.environment_gamma, settings_.environment_brightness));
}

void LumEnvironmentPage::setEnvironmentPreview(const QPixmap& pixmap)
{
    // The picture is fitted into 128 x 200 with its proportions kept: a panorama of 2048 x 1024
    // becomes 128 x 64, the size of the button's icon.
    edit_->setIcon(pixmap.scaled(QSize(128, 200), Qt::KeepAspectRatio, Qt::FastTransformation));
    if (context_->imageCache)
        context_->imageCache->insert(QStringLiteral("environment_preview"), pixmap);
    // The size is that of the item in the library, also when the pixmap was drawn from a plug-in's
    // pixels. The title is read from the file field, so the name must be set before the preview.
    const QSize size = environmentItem_ ? environmentItem_->imageSize : QSize();
    edit_->setToolTip(previewToolTip(QStringLiteral("environment_preview"), environmentFile_->text(), size));
}

void LumEnvironmentPage::clearEnvironmentPreview()
{
    environmentItem_.reset();
    // A transparent picture of the full icon size takes the place of the preview, so that the icon
    // keeps its size.
    QPixmap empty(previewIconSize);
    empty.fill(Qt::transparent);
    edit_->setIcon(empty);
    edit_->setToolTip(tr("Edit or Create New Environment"));
}

// The backplate

bool LumEnvironmentPage::loadBackplate()
{
    // True only when a file was chosen and the render context accepted it. updateBackplateImage
    // depends on this to decide whether the mode may change.
    const QString file = LumPrompts::imageFile(this, tr("Open Backplate"), context_->configuration->lastBackplateFolder,
                                               context_->imageFilter);
    if (file.isEmpty())
        return false;
    if (!context_->renderContext->setBackplate(file)) {
        LumShell::warning(this, tr("Backplate"), tr("Cannot open %1").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}

void LumEnvironmentPage::clearBackplate()
{
    if (zevRT_api* api = context_->renderContext->api)
        api->set_backplate_image({});
    // Checking the button by code sends no clicked signal, so the mode is applied by calling the
    // slot.
    lightingEnvironment_->setChecked(true);
    updateLightingEnvironment();
}

void LumEnvironmentPage::refreshBackplate()
{
    zevRT_api* api = context_->renderContext->api;
    if (!api)
        return;
    api->reload_backplate();
    // Waiting commands are run between the reload and the refresh of the page, so that the name is
    // read from an up-to-date renderer.
    context_->sceneModel->applyCommands();
    backplateUpdated(QDir::toNativeSeparators(rendererBackplate()));
}

void LumEnvironmentPage::delayUpdateBackplate(const QString&)
{
    // Changes in quick succession each start a timer of their own. None carries its path along:
    // when it fires, the slot shows whatever backplate the renderer has by then.
    QTimer::singleShot(2000, this, qOverload<>(&LumEnvironmentPage::delayUpdateBackplate));
}

void LumEnvironmentPage::delayUpdateBackplate()
{
    // The backplate may have been cleared, hidden or undone meanwhile.
    const QString file = rendererBackplate();
    if (!file.isEmpty() && settings_.backplate_visible)
        backplateUpdated(file);
}

void LumEnvironmentPage::backplateUpdated(const QString& path)
{
    context_->cameraContext->storeCamera();
    // Only the widgets are turned to the backplate mode here. settings_.backplate_visible is left
    // alone and is the callers' concern.
    backplateImage_->setChecked(true);
    showBackplateWidgets(true);
    backplateThumbnail_->setVisible(!backplateThumbnail_->pixmap().isNull());
    backplateFile_->setText(QFileInfo(path).fileName());
    backplateFile_->setToolTip(path);

    LumImageLibrary* library = context_->backplateLibrary;
    if (!library)
        return;
    backplateItem_.reset(library->imageData(path));
    // A backplate that cannot be read shows no picture, nor that of the one before.
    if (!backplateItem_)
        return clearBackplatePreview();
    const QPixmap pixmap = backplateItem_->pixmap();
    if (context_->imageCache)
        context_->imageCache->insert(QStringLiteral("backplate_preview"), pixmap);
    // Fitted into 64 x 100 with its proportions kept, so a picture of 1920 x 1080 becomes 64 x 36.
    // The tool tip uses the unscaled one from the cache.
    backplateThumbnail_->setPixmap(pixmap.scaled(QSize(64, 100), Qt::KeepAspectRatio, Qt::FastTransformation));
    backplateThumbnail_->setToolTip(
        previewToolTip(QStringLiteral("backplate_preview"), QFileInfo(path).fileName(), backplateItem_->imageSize));
    backplateThumbnail_->show();
}

// Background modes

void LumEnvironmentPage::showBackgroundButtons()
{
    // The three buttons share a parent and exclude one another, so the order counts. With the
    // environment off and the backplate on, Color is checked first and then gives way to Backplate
    // Image, which is set last.
    lightingEnvironment_->setChecked(settings_.environment_visible);
    color_->setChecked(!settings_.environment_visible);
    backplateImage_->setChecked(settings_.backplate_visible);
}

void LumEnvironmentPage::restoreBackplateFromRenderer()
{
    // Relies on settings_.backplate_visible being up to date, so callers set the flags first.
    if (settings_.backplate_visible && !rendererBackplate().isEmpty()) {
        backplateUpdated(rendererBackplate());
    } else {
        // Neither the name nor the picture of the backplate before, which a scene that shows the backplate mode
        // without an image would otherwise show.
        backplateFile_->clear();
        backplateFile_->setToolTip({});
        clearBackplatePreview();
        showBackgroundButtons();
    }
}

void LumEnvironmentPage::clearBackplatePreview()
{
    backplateItem_.reset();
    backplateThumbnail_->clear();
    backplateThumbnail_->setToolTip({});
    backplateThumbnail_->hide();
}

void LumEnvironmentPage::showBackplateWidgets(bool shown)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{backplateFile_, loadBackplate_, clearBackplate_,
                                                           reloadBackplate_, adjustBrightness_})
        widget->setVisible(shown);
    // The thumbnail is hidden with the rest but not shown with it, because it may have no picture.
    // Callers that show the widgets decide that themselves.
    if (!shown)
        backplateThumbnail_->hide();
}

void LumEnvironmentPage::showBackgroundWidgets()
{
    // This follows the radio buttons, not settings_, so it has to run after showBackgroundButtons
    // and restoreBackplateFromRenderer, which may both change them.
    backgroundColor_->setVisible(color_->isChecked());
    showBackplateWidgets(backplateImage_->isChecked());
    if (backplateImage_->isChecked())
        backplateThumbnail_->setVisible(!backplateThumbnail_->pixmap().isNull());
}

void LumEnvironmentPage::updateLightingEnvironment()
{
    // Both flags are set before the one call that applies them, so that the mode changes as a
    // whole. The other two modes do the same.
    settings_.environment_visible = true;
    settings_.backplate_visible = false;
    applySettings(backgroundMask);
    backgroundColor_->hide();
    showBackplateWidgets(false);
}

void LumEnvironmentPage::updateColor()
{
    settings_.environment_visible = false;
    settings_.backplate_visible = false;
    applySettings(backgroundMask);
    backgroundColor_->show();
    showBackplateWidgets(false);
}

void LumEnvironmentPage::updateBackplateImage()
{
    // A backplate chosen here and the background mode that shows it are one step.
    const LumUndo::Group step(*context_->undo);
    // A file just chosen, here or elsewhere, waits in the renderer's queue until then: the render context reports the
    // backplate shown as soon as it is set, and the page would ask for a second one.
    context_->sceneModel->applyCommands();
    // The dialog opens only when the renderer has no backplate yet; otherwise coming back to this
    // mode shows the former one again.
    if (rendererBackplate().isEmpty() && !loadBackplate()) {
        // The click has already moved the radio button. With no file chosen, it goes back to the
        // mode that settings_ still describes.
        if (settings_.environment_visible)
            lightingEnvironment_->setChecked(true);
        else if (settings_.backplate_visible)
            backplateImage_->setChecked(true);
        else
            color_->setChecked(true);
        return;
    }
    settings_.environment_visible = false;
    settings_.backplate_visible = true;
    applySettings(backgroundMask);
    backgroundColor_->hide();
    showBackplateWidgets(true);
    // A backplate just chosen reaches the renderer through its queue; one dialog is enough.
    context_->sceneModel->applyCommands();
    if (const QString file = rendererBackplate(); !file.isEmpty())
        backplateUpdated(file);
}

void LumEnvironmentPage::backplateVisibilityUpdated(bool visible)
{
    // A backplate hidden that was not shown leaves the mode shown, the colour as much as the environment.
    if (!visible && !settings_.backplate_visible)
        return;
    // A backplate that is hidden gives way to the lighting environment, even if the plain colour
    // was in use before it. The slots are called directly because setChecked sends no clicked
    // signal.
    backplateImage_->setChecked(visible);
    lightingEnvironment_->setChecked(!visible);
    if (visible)
        updateBackplateImage();
    else
        updateLightingEnvironment();
}

void LumEnvironmentPage::updateEnvironmentVisibility(bool visible)
{
    // The render context reports a change already made, so both copies take the value and nothing
    // is applied. With settings_ alone changed, the two would differ as if the user had made an
    // edit here.
    settings_.environment_visible = applied_.environment_visible = visible;
    lightingEnvironment_->setChecked(visible);
    color_->setChecked(!visible);
    backgroundColor_->setVisible(color_->isChecked());
}

void LumEnvironmentPage::onAdvancedVisibility(bool shown)
{
    QSettings().setValue(advancedKey, shown);
}

// Adjustments

void LumEnvironmentPage::updateGroundShadows()
{
    // The check box has already written its value into settings_, so all that remains is to name
    // the setting that changed. The short slots below work in the same way.
    applySettings(ZEVRT_SETTINGS_GROUND_SHADOWS);
}

void LumEnvironmentPage::updateGroundReflections()
{
    applySettings(ZEVRT_SETTINGS_GROUND_REFLECTIONS);
}

void LumEnvironmentPage::updateGroundFlatten()
{
    applySettings(ZEVRT_SETTINGS_FLATTEN_GROUND);
}

void LumEnvironmentPage::updateHeight()
{
    applySettings(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT);
}

void LumEnvironmentPage::updateSize()
{
    applySettings(ZEVRT_SETTINGS_ENVIRONMENT_SIZE);
}

void LumEnvironmentPage::updateGroundSize()
{
    applySettings(ZEVRT_SETTINGS_GROUND_SIZE);
}

void LumEnvironmentPage::adjustBackplateBrightness()
{
    applySettings(ZEVRT_SETTINGS_ADJUST_BACKPLATE);
}

void LumEnvironmentPage::setBackgroundColor(const QColor& color)
{
    // Unlike the check boxes, the colour widget is not bound to settings_, so its colour has to be
    // copied over before it is applied.
    settings_.background_color = colorOf(color);
    applySettings(ZEVRT_SETTINGS_BACKGROUND_COLOR);
}

void LumEnvironmentPage::setShadowColor(const QColor& color)
{
    settings_.shadow_color = colorOf(color);
    applySettings(ZEVRT_SETTINGS_SHADOW_COLOR);
}

void LumEnvironmentPage::updateGamma()
{
    // The slider changes contrast_value_, and gamma has to be derived from it before anything is
    // sent. The renderer, the plug-ins and the preview then work with the same gamma.
    settings_.environment_gamma = gammaOf(contrast_value_);
    applySettings(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA);
    sendToPlugins(LumPluginKey::EnvironmentGamma, &settings_.environment_gamma);
    redrawEnvironmentPreview();
}

void LumEnvironmentPage::updateBrightness()
{
    // Brightness goes through the render context instead of applySettings. The plug-ins are not
    // told here but in brightnessUpdated, which handles the context's signal of a changed
    // brightness.
    context_->renderContext->setEnvironmentBrightness(settings_.environment_brightness);
    redrawEnvironmentPreview();
}

void LumEnvironmentPage::brightnessUpdated(float brightness)
{
    settings_.environment_brightness = brightness;
    brightness_->updateValue();
    sendToPlugins(LumPluginKey::EnvironmentBrightness, &settings_.environment_brightness);
    redrawEnvironmentPreview();
}

void LumEnvironmentPage::updateFlattenGround(bool on)
{
    settings_.flatten_ground = applied_.flatten_ground = on;
    flattenGround_->updateValue();
}

void LumEnvironmentPage::performanceModeUpdated(bool on)
{
    zevRT_api* api = context_->renderContext->api;
    if (!api)
        return;
    // Only the two settings tied to the performance mode are read back, so the rest of settings_
    // stays untouched. Both copies take the values, since they come from the renderer.
    const zevRT_settings_mask mask = maskOf(ZEVRT_SETTINGS_GROUND_SHADOWS | ZEVRT_SETTINGS_GROUND_REFLECTIONS);
    api->get_settings(settings_, mask);
    applied_.ground_shadows = settings_.ground_shadows;
    applied_.ground_reflections = settings_.ground_reflections;
    groundShadows_->updateValue();
    groundReflections_->updateValue();
    // While the mode is on the user cannot change these two settings.
    groundShadows_->setEnabled(!on);
    groundReflections_->setEnabled(!on);
}

// Rotation

void LumEnvironmentPage::setWheel(float degrees)
{
    // Set from here the wheel must not turn the environment once more, nor round it to its steps.
    const QSignalBlocker blocker(rotationWheel_);
    // The conversion cuts off what is finer than half a degree: 90.3 degrees become 180 steps,
    // which stand for 90. The exact angle stays in rotation_, and the blocked signal keeps the
    // wheel from overwriting it.
    rotationWheel_->setValue(int(degrees * 2));
}

void LumEnvironmentPage::updateRotationDynamic(int wheel)
{
    // appliedRotation_ does not move during a drag, so each call carries the whole turn since the
    // last settled angle. Starting from 30 degrees, wheel value 80 sends 40 - 30 = 10, and value
    // 90 then sends 15, not 5.
    rotation_ = wheel * 0.5f;
    rotationEdit_->updateValue();
    context_->renderContext->setEnvironmentRotation(rotation_ - appliedRotation_, true, false);
}

void LumEnvironmentPage::turnEnvironment(float delta)
{
    LumRenderContext* render = context_->renderContext;
    // The page already shows the new angle. Left connected, the context's report of it would come
    // back during the call and set the wheel and the field once more.
    disconnect(render, &LumRenderContext::environmentRotationUpdated, this,
               &LumEnvironmentPage::environmentPositionUpdated);
    render->setEnvironmentRotation(delta, false, true);
    connect(render, &LumRenderContext::environmentRotationUpdated, this,
            &LumEnvironmentPage::environmentPositionUpdated);
}

void LumEnvironmentPage::updateRotation()
{
    // The wheel's release and the edit field both arrive here. From the wheel, the angle is half
    // its value and the field follows; otherwise rotation_ already holds the typed angle and the
    // wheel follows. A direct call, which has no sender, counts as the second case.
    if (sender() == rotationWheel_) {
        rotation_ = rotationWheel_->value() * 0.5f;
        rotationEdit_->updateValue();
    } else {
        setWheel(rotation_);
    }
    // The renderer is given a difference, not an angle: going from a settled 350 to a typed 10
    // sends -340. The new angle is then recorded as the base for the next turn.
    const float delta = rotation_ - appliedRotation_;
    appliedRotation_ = rotation_;
    turnEnvironment(delta);
}

void LumEnvironmentPage::environmentPositionUpdated(float degrees)
{
    // Both angles take the reported one, so that the next turn is measured from where the
    // environment now stands.
    rotation_ = appliedRotation_ = degrees;
    setWheel(degrees);
    rotationEdit_->updateValue();
}

// Undo

void LumEnvironmentPage::undo(LumInput::Action, LumUndo_elem* element)
{
    if (!element)
        return;
    // Former values are only shown here: members and widgets are brought in line, and
    // applySettings is not called, which would make the undo look like a new edit.
    switch (element->type) {
    case LumUndo::SettingsChange: {
        const zevRT_settings& former = element->settings;
        const int mask = element->mask;
        // Puts back one setting if the element's mask names it; a setting outside the mask keeps
        // its present value. Colours, gamma and the background mode are handled separately because
        // their widgets need more than updateValue.
        const auto restore = [mask](int bit, auto& field, const auto& value, auto* widget) {
            if (!(mask & bit))
                return;
            field = value;
            widget->updateValue();
        };
        restore(ZEVRT_SETTINGS_GROUND_SHADOWS, settings_.ground_shadows, former.ground_shadows, groundShadows_);
        restore(ZEVRT_SETTINGS_GROUND_REFLECTIONS, settings_.ground_reflections, former.ground_reflections,
                groundReflections_);
        restore(ZEVRT_SETTINGS_FLATTEN_GROUND, settings_.flatten_ground, former.flatten_ground, flattenGround_);
        if (mask & backgroundMask) {
            settings_.environment_visible = former.environment_visible;
            settings_.backplate_visible = former.backplate_visible;
            // The flags are in place by now. The buttons come first, then the backplate's name and
            // picture, and last the visibility of the widgets, which is read from the buttons.
            showBackgroundButtons();
            restoreBackplateFromRenderer();
            showBackgroundWidgets();
        }
        if (mask & ZEVRT_SETTINGS_BACKGROUND_COLOR) {
            settings_.background_color = former.background_color;
            backgroundColor_->setColor(colorOf(former.background_color));
        }
        restore(ZEVRT_SETTINGS_ADJUST_BACKPLATE, settings_.adjust_backplate, former.adjust_backplate,
                adjustBrightness_);
        if (mask & ZEVRT_SETTINGS_ENVIRONMENT_GAMMA) {
            settings_.environment_gamma = former.environment_gamma;
            contrast_value_ = contrastOf(former.environment_gamma);
            contrast_->updateValue();
        }
        restore(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS, settings_.environment_brightness, former.environment_brightness,
                brightness_);
        restore(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT, settings_.environment_height, former.environment_height, height_);
        restore(ZEVRT_SETTINGS_ENVIRONMENT_SIZE, settings_.environment_size, former.environment_size, size_);
        restore(ZEVRT_SETTINGS_GROUND_SIZE, settings_.ground_size, former.ground_size, groundSize_);
        if (mask & ZEVRT_SETTINGS_SHADOW_COLOR) {
            settings_.shadow_color = former.shadow_color;
            shadowColor_->setColor(colorOf(former.shadow_color));
        }
        // The restored values become the base for the next edit, which would otherwise be compared
        // with the state that was undone.
        applied_ = settings_;
        break;
    }
    case LumUndo::NewEnvironment:
        // Taken like a newly loaded file, so running editors hear of the former environment too.
        environmentImageUpdated(element->text);
        break;
    case LumUndo::NewBackplate:
        backplateUpdated(element->text);
        break;
    case LumUndo::EnvironmentRotation:
        // The element holds an angle, not a difference, so it can be shown as it is.
        environmentPositionUpdated(element->value);
        break;
    default:
        break;
    }
    context_->renderContext->notifyEnvironmentSettingsUpdated();
}

// Environment plug-ins

QList<LumPlugin*> LumEnvironmentPage::runningEnvironmentPlugins(LumContext& context)
{
    QList<LumPlugin*> running;
    if (!context.pluginContext)
        return running;
    for (LumPlugin* plugin : context.pluginContext->pluginsOfType(LumPluginInterface::Environment, true)) {
        // A plug-in may be listed without having been started. Both the plug-in object and its
        // interface must report that they are initialised, so users of this list may call the
        // interface without a null test.
        if (!plugin->initialised)
            continue;
        if (LumPluginInterface* editor = plugin->pluginInterface(); editor && editor->isInitialized())
            running.append(plugin);
    }
    return running;
}

void LumEnvironmentPage::sendToEnvironmentPlugins(LumContext& context, int key, void* value)
{
    // The key tells the editor what the pointer refers to, so the two must fit together. Each
    // running editor is given the same pointer, and the value has to exist until the loop ends.
    for (LumPlugin* plugin : runningEnvironmentPlugins(context))
        plugin->pluginInterface()->setValue(key, value);
}

void LumEnvironmentPage::connectPlugin(LumPluginInterface* plugin)
{
    // Only HDR editors have these signals, so an environment plug-in of another type stays
    // unconnected. Callers disconnect the editor first, as a second connection would run each slot
    // twice per signal.
    auto* editor = qobject_cast<LumHDRPluginInterface*>(plugin);
    if (!editor)
        return;
    connect(editor, &LumHDRPluginInterface::onUpdate, this, &LumEnvironmentPage::onHDRPluginUpdate);
    connect(editor, &LumHDRPluginInterface::onFileUpdate, this, &LumEnvironmentPage::onHDRPluginFileUpdate);
    connect(editor, &LumHDRPluginInterface::onUnload, this, &LumEnvironmentPage::onHDRPluginUnload);
    connect(editor, &LumPluginInterface::windowClosed, this, &LumEnvironmentPage::onHDRPluginWindowClosed);
    connect(editor, &LumHDRPluginInterface::enableHighlightMode, this, &LumEnvironmentPage::onHDRPluginHighlightMode);
}

void LumEnvironmentPage::editPopupMenu()
{
    LumPluginContext* plugins = context_->pluginContext;
    if (!plugins)
        return;
    plugins->loadPlugins();
    environmentPlugins_ = plugins->pluginsOfType(LumPluginInterface::Environment, true);
    QMenu menu;
    QHash<QAction*, LumPlugin*> choices;
    for (LumPlugin* plugin : std::as_const(environmentPlugins_)) {
        if (plugin->enabled)
            choices.insert(menu.addAction(plugin->name()), plugin);
    }
    if (choices.isEmpty())
        return;
    // A single enabled plug-in starts at once, without a menu. A menu dismissed by the user gives
    // null, and nothing starts.
    QAction* chosen =
        choices.size() == 1 ? choices.begin().key() : menu.exec(edit_->mapToGlobal(QPoint(0, edit_->height() - 1)));
    if (chosen)
        startEditor(choices.value(chosen));
}

void LumEnvironmentPage::startEditor(LumPlugin* plugin)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LumPluginInterface* editor = plugin->pluginInterface();
    if (editor) {
        // Connections from an earlier start are dropped, and connectPlugin makes them again after
        // the values below are set. What the editor sends while it is being set up does not reach
        // this page.
        disconnect(editor, nullptr, this, nullptr);
        QWidget* window = this;
        // Climbs up to four parents, stopping earlier at a widget that has none, to find the
        // window the editor is to belong to.
        for (int level = 0; level < 4 && window->parentWidget(); ++level)
            window = window->parentWidget();
        editor->setValue(LumPluginKey::ParentWindow, window);
    }
    // A plug-in that could not be made counts as one whose start failed.
    if (!editor || !plugin->initialised) {
        const QString name = editor ? editor->name() : plugin->name();
        // The failed plug-in is disabled and that state is saved. A name in the table gets its
        // message; another one fails without any.
        plugin->disable();
        context_->pluginContext->saveState();
        // The normal cursor returns before the message, so that the wait cursor does not lie over
        // the box the user has to answer. The other way out of this method restores it as well.
        QApplication::restoreOverrideCursor();
        for (const KnownEditor& known : knownEditors) {
            if (name == QLatin1String(known.name))
                LumShell::critical(this, tr(known.title), tr(known.text));
        }
        return;
    }

    plugin->showWindow();
    zevRT_api& api = *context_->renderContext->api;
    // A separate structure, because image gamma, image brightness and the editor's stored text are
    // only passed on and must not change the page's own copy.
    zevRT_settings scene{};
    api.get_settings(scene, maskOf(ZEVRT_SETTINGS_HDRI_DATA | ZEVRT_SETTINGS_IMAGE_INTENSITY));
    auto* hdr = qobject_cast<LumHDRPluginInterface*>(editor);
    // The text is the state that onHDRPluginFileUpdate stored with the scene, and it is read as
    // Latin-1 because it was written so. Null and empty both mean that there is none.
    if (hdr && scene.hdri_data && *scene.hdri_data)
        hdr->setSceneData(QString::fromLatin1(scene.hdri_data));
    editor->setValue(LumPluginKey::EnvironmentGamma, &settings_.environment_gamma);
    editor->setValue(LumPluginKey::EnvironmentBrightness, &settings_.environment_brightness);
    editor->setValue(LumPluginKey::ImageGamma, &scene.gamma);
    editor->setValue(LumPluginKey::ImageBrightness, &scene.brightness);
    // The scale and the path are locals whose addresses are handed over, so these pointers hold
    // good only until this method returns.
    float scale = context_->displayScaleFactor;
    editor->setValue(LumPluginKey::BackingScale, &scale);
    QString path = QDir::toNativeSeparators(resolveFilePath(rendererEnvironment()));
    editor->setValue(LumPluginKey::EnvironmentFile, &path);
    connectPlugin(editor);
    // The disconnect above covers connections to this page, not this one to the plug-in object. It
    // is still there after an earlier start, and the unique connection keeps it from doubling.
    connect(editor, &LumPluginInterface::windowClosed, plugin, &LumPlugin::onPluginClosed, Qt::UniqueConnection);
    // A newly started editor begins with an image of its own at its first update.
    liveImage_.reset();
    QApplication::restoreOverrideCursor();
}

QString LumEnvironmentPage::resolveFilePath(const QString& path)
{
    // A path that exists is returned unchanged, and otherwise zev_fpath is asked for one. If that
    // finds nothing either, the path given comes back, so the result is no proof that the file
    // exists.
    if (QFileInfo::exists(path))
        return path;
    if (const std::optional<std::string> found = zev_fpath(path.toUtf8().constData()))
        return QString::fromUtf8(found->c_str());
    return path;
}

void LumEnvironmentPage::onHDRPluginUpdate(int width, int height, float* rgb, bool hostFrees)
{
    // Outside what a plug-in may send: nothing to show.
    if (!rgb || width <= 0 || height <= 0) {
        // With hostFrees set, the array from new[] passes to this method, so each way out has to
        // release it. Deleting null does nothing, so the test above needs no case of its own.
        if (hostFrees)
            delete[] rgb;
        return;
    }
    zevRT_api* api = context_->renderContext->api;
    if (api) {
        // Pixels of the same size go into the existing image, which spares making a new one at
        // each step of an edit. Another size needs a new image.
        if (liveImage_ && liveWidth_ == width && liveHeight_ == height) {
            liveImage_->update(rgb);
        } else {
            static int counter = 0;
            liveImage_ = std::make_unique<LumHDRPluginImage>(api);
            // The counter lives as long as the program and goes up with each image made, so the
            // number differs from one image to the next.
            ++counter;
            liveImage_->create(&counter, rgb, width, height);
            liveWidth_ = width;
            liveHeight_ = height;
        }
    }
    if (environmentItem_)
        setPreviewFromHDR(rgb, width, height);
    // A paused renderer is set going again, so that the edit can be seen.
    if (context_->renderContext->paused)
        context_->renderContext->setPaused(false);
    if (hostFrees)
        delete[] rgb;
}

QImage LumEnvironmentPage::previewOfPixels(const float* rgb, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Written so that a value that is not a number also comes out as 0.
    const auto byte = [](float value) { return value > 0 ? int(std::min(value * 255, 255.0f)) : 0; };
    // The input is packed, three floats to a pixel, while rows of a QImage are reached through
    // scanLine. Multiplying as size_t keeps the offset of a large image from overflowing int.
    // Values are scaled and cut off: 0.5 becomes 127, and 1.0 or more becomes 255.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float* pixel = rgb + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, pixel += 3)
            line[x] = qRgb(byte(pixel[0]), byte(pixel[1]), byte(pixel[2]));
    }
    return image;
}

void LumEnvironmentPage::setPreviewFromHDR(const float* rgb, int width, int height)
{
    setEnvironmentPreview(QPixmap::fromImage(previewOfPixels(rgb, width, height)));
}

void LumEnvironmentPage::onHDRPluginFileUpdate(const QString& path)
{
    zevRT_api* api = context_->renderContext->api;
    if (!api)
        return;
    {
        // While this is set, environmentImageUpdated does not send the file to the plug-ins, one
        // of which it came from. The guard restores the flag at the end of the block.
        const QScopedValueRollback applying(applyingPluginFile_, true);
        if (!path.isEmpty()) {
            LumRenderContext* render = context_->renderContext;
            // The page sets the file name itself further down, so the context's report is kept out
            // while the plug-in's file is applied.
            disconnect(render, &LumRenderContext::environmentImageChanged, this,
                       &LumEnvironmentPage::environmentImageUpdated);
            render->setEnvironmentImage(path, true);
            connect(render, &LumRenderContext::environmentImageChanged, this,
                    &LumEnvironmentPage::environmentImageUpdated);
            // The queue is run before the live image is dropped, so that the file's image is in
            // place when the live one goes.
            context_->sceneModel->applyCommands();
            liveImage_.reset();
            QString state;
            // sender() is the editor only when this slot is reached through its signal; in a
            // direct call no state would be stored.
            auto* editor = qobject_cast<LumHDRPluginInterface*>(sender());
            if (editor && editor->sceneData(state) && !state.isEmpty()) {
                // The structure merely points into this array, which must therefore live until
                // set_settings returns.
                const QByteArray text = state.toLatin1();
                zevRT_settings data{};
                data.hdri_data = text.constData();
                api->set_settings(data, maskOf(ZEVRT_SETTINGS_HDRI_DATA));
            }
        }
    }
    if (path.isEmpty())
        return;
    if (context_->environmentLibrary) {
        // The renderer is locked only while the library adds the image. A return placed between
        // these lines would leave it locked.
        api->lock();
        context_->environmentLibrary->addImage(path);
        api->unlock();
    }
    // The name is taken from the renderer rather than from the argument, so that the field shows
    // what is really in use.
    const QString name = rendererEnvironment();
    if (!name.contains(internalImageMark)) {
        environmentFile_->setText(QFileInfo(name).fileName());
        environmentFile_->setToolTip({});
        environmentFile_->setCursorPosition(0);
    }
}

void LumEnvironmentPage::onHDRPluginUnload()
{
    // Without a live image, an update that still arrives creates a new one, whatever its size.
    liveImage_.reset();
    liveWidth_ = liveHeight_ = 0;
}

void LumEnvironmentPage::onHDRPluginHighlightMode()
{
    context_->realtimeContext->setClickMode(RealtimeImageClickMode::Highlight);
    // The click is expected in the view, while the focus is likely in the editor's window, so the
    // main window is brought forward.
    if (QWidget* window = context_->mainWindow)
        window->activateWindow();
}

void LumEnvironmentPage::onHDRPluginWindowClosed()
{
    // Only the two highlight modes are ended with the editor's window. Another click mode chosen
    // in the meantime belongs to something else and stays.
    const RealtimeImageClickMode mode = context_->realtimeContext->clickMode();
    if (mode == RealtimeImageClickMode::Highlight || mode == RealtimeImageClickMode::DiffuseHighlight)
        context_->realtimeContext->clearClickMode();
}
