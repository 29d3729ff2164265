#include "core/scene/image/image_db.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/widgets/color.h"

#include <QDir>

namespace {

using Kind = zevRT_settings_kind;

constexpr int rotationPollInterval = 8; // milliseconds
constexpr int performanceRayBounces = 2;

/// With the focused caustics, which are an item of their own.
constexpr zevRT_settings_mask costlySettings = ZEVRT_SETTINGS_RAY_BOUNCES | ZEVRT_SETTINGS_GROUND_SHADOWS |
                                               ZEVRT_SETTINGS_GROUND_REFLECTIONS | ZEVRT_SETTINGS_SHARP_SHADOWS |
                                               ZEVRT_SETTINGS_DETAILED_INDIRECT | ZEVRT_SETTINGS_GROUND_INDIRECT;

/// The renderer only queues the change of an image, and cannot say whether it will work. So the image is read here
/// first, and held in the scene until the commands that are queued meanwhile have taken it up.
class HeldImage {
public:
    HeldImage(zevRT_api& api, std::string name)
        : api_(api), name_(std::move(name)), image_(zev_image_load(*api.scene(), name_.c_str(), true))
    {
    }

    ~HeldImage()
    {
        const auto release = [scene = api_.scene(), name = name_] {
            zev_image_free(*scene, name.c_str());
            return false;
        };
        if (image_)
            api_.run_on_render_thread(release);
        else
            release();
    }

    Q_DISABLE_COPY_MOVE(HeldImage)

    bool isReadable() const { return image_ != nullptr; }

private:
    zevRT_api& api_;
    const std::string name_;
    const zevImage* const image_;
};

/// Into [0, 360), with what is a rounding error short of a full turn as 0.
float withinOneTurn(double degrees)
{
    constexpr double tolerance = 1e-4;
    return float(std::max(0.0, degrees - 360 * std::floor((degrees + tolerance) / 360)));
}

} // namespace

zevRT_settings LumRenderContext::settings(zevRT_settings_mask mask) const
{
    zevRT_settings values;
    api->get_settings(values, mask);
    return values;
}

void LumRenderContext::recordSettings(const zevRT_settings& old, zevRT_settings_mask mask)
{
    owner_->undo->push(LumUndo::SettingsChange, mask)->settings = old;
}

template <class T>
void LumRenderContext::changeSetting(zevRT_settings_mask mask, T zevRT_settings::*member, T value, Record record)
{
    zevRT_settings values = settings(mask);
    if (record == Record::Always || values.*member != value)
        recordSettings(values, mask);
    values.*member = value;
    api->set_settings(values, mask);
}

bool LumRenderContext::setBackplate(const QString& file)
{
    if (!api || !api->scene())
        return false;
    std::optional<HeldImage> image;
    if (!file.isEmpty() && !image.emplace(*api, file.toStdString()).isReadable())
        return false;

    owner_->sceneModel->applyCommands();
    constexpr zevRT_settings_mask background = ZEVRT_SETTINGS_BACKPLATE_VISIBLE | ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE;
    const zevRT_settings former = settings(background);
    const std::string old = former.backplate_visible ? api->backplate_image() : "";
    if (!api->set_backplate_image(file.toStdString()))
        return false;
    // One step, with what the listeners change in answer: the view that takes the picture's shape, the page that
    // shows the backplate.
    const LumUndo::Group step(*owner_->undo);
    // A backplate chosen just after another change of the background is no continuation of that change.
    if (old.empty())
        owner_->undo->pushStep(LumUndo::SettingsChange, background)->settings = {
            .backplate_visible = false, .environment_visible = former.environment_visible};
    else
        owner_->undo->push(LumUndo::NewBackplate)->text = QString::fromStdString(old);
    emit backplateChanged(file);
    // A backplate that was not shown before is now the background mode, as if chosen on the environment page, so
    // that its key, or the page's button, finds nothing left to change. Recorded last, the step is named after it.
    if (old.empty() && !file.isEmpty()) {
        owner_->undo->pushStep(LumUndo::SettingsChange, background)->settings = {
            .backplate_visible = true, .environment_visible = former.environment_visible};
        api->set_settings({.backplate_visible = true, .environment_visible = false}, background);
        emit backplateVisibilityChanged(true);
    }
    return true;
}

void LumRenderContext::setBackplateVisible(bool visible)
{
    // The environment page answers with the background mode that goes with it, in the same step.
    const LumUndo::Group step(*owner_->undo);
    changeSetting(ZEVRT_SETTINGS_BACKPLATE_VISIBLE, &zevRT_settings::backplate_visible, visible, Record::IfChanged);
    emit backplateVisibilityChanged(visible);
}

bool LumRenderContext::setEnvironmentImage(const QString& file, bool reload)
{
    if (!api || !api->scene())
        return false;
    const QString path = QDir::toNativeSeparators(file);
    std::optional<HeldImage> image;
    if (!path.isEmpty() && !image.emplace(*api, path.toStdString()).isReadable())
        return false;

    owner_->sceneModel->applyCommands();
    const std::string old = api->environment_image();
    if (!api->set_environment_image(path.toStdString(), false))
        return false;
    if (reload) {
        // A reload forgets the image and reads its file again under the same name. The held reference goes back
        // first, or it would be taken from the new image while the environment shows it.
        image.reset();
        api->reload_environment();
    }
    owner_->undo->push(LumUndo::NewEnvironment)->text = QString::fromStdString(old);
    emit environmentImageChanged(path);
    emit environmentSettingsUpdated();
    return true;
}

float LumRenderContext::environmentBrightness() const
{
    return settings(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS).environment_brightness;
}

void LumRenderContext::setEnvironmentBrightness(float brightness)
{
    changeSetting(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS, &zevRT_settings::environment_brightness, brightness);
    emit environmentImageBrightnessChanged(brightness);
    emit environmentSettingsUpdated();
}

void LumRenderContext::setEnvironmentVisible(bool visible)
{
    changeSetting(ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE, &zevRT_settings::environment_visible, visible, Record::IfChanged);
    emit environmentImageVisibilityChanged(visible);
    emit environmentSettingsUpdated();
}

float LumRenderContext::environmentRotation() const
{
    owner_->sceneModel->applyCommands();
    zevMatrix transform;
    if (!api->get_environment_transform(transform))
        return 0;
    const zevVector xAxis = transform.row(0);
    return withinOneTurn(-zev_degrees(std::atan2(xAxis.z, xAxis.x)));
}

float LumRenderContext::turnEnvironment(float degrees, bool interactive)
{
    // Only the first step of a drag waits for the renderer.
    const float start = rotationBeforeDrag_ ? *rotationBeforeDrag_ : environmentRotation();
    rotationBeforeDrag_ = interactive ? std::optional(start) : std::nullopt;
    owner_->undo->push(LumUndo::EnvironmentRotation)->value = start;

    zevMatrix turn;
    turn.rotate_deg(0, degrees, 0);
    api->set_environment_transform(turn, interactive);
    return withinOneTurn(start + degrees);
}

void LumRenderContext::setEnvironmentRotation(float degrees, bool interactive, bool notify)
{
    const float rotation = turnEnvironment(degrees, interactive);
    if (notify) {
        emit environmentRotationUpdated(rotation);
        emit environmentSettingsUpdated();
    }
    restartFramePolling(rotationPollInterval, false);
}

void LumRenderContext::resetEnvironmentRotation()
{
    turnEnvironment(-(rotationBeforeDrag_ ? *rotationBeforeDrag_ : environmentRotation()), false);
    emit environmentRotationUpdated(0);
    emit environmentSettingsUpdated();
}

void LumRenderContext::realtimeImageIntensity(float& gamma, float& brightness) const
{
    const zevRT_settings values = settings(ZEVRT_SETTINGS_IMAGE_INTENSITY);
    gamma = values.gamma;
    brightness = values.brightness;
}

void LumRenderContext::setRealtimeImageIntensity(float gamma, float brightness)
{
    recordSettings(settings(ZEVRT_SETTINGS_IMAGE_INTENSITY), ZEVRT_SETTINGS_IMAGE_INTENSITY);
    api->set_settings({.brightness = brightness, .gamma = gamma}, ZEVRT_SETTINGS_IMAGE_INTENSITY);
    LumColor::setDisplayGamma(gamma);
    emit realtimeImageIntensityChanged(gamma, brightness);
}

bool LumRenderContext::sharpShadows() const
{
    return settings(ZEVRT_SETTINGS_SHARP_SHADOWS).sharp_shadows;
}

void LumRenderContext::setSharpShadows(bool sharp)
{
    changeSetting(ZEVRT_SETTINGS_SHARP_SHADOWS, &zevRT_settings::sharp_shadows, sharp);
    emit sharpShadowsChanged(sharp);
}

bool LumRenderContext::flattenGround() const
{
    return settings(ZEVRT_SETTINGS_FLATTEN_GROUND).flatten_ground;
}

void LumRenderContext::setFlattenGround(bool flatten)
{
    changeSetting(ZEVRT_SETTINGS_FLATTEN_GROUND, &zevRT_settings::flatten_ground, flatten);
    emit flattenGroundChanged(flatten);
}

void LumRenderContext::toggleDetailedIndirectIllumination()
{
    const bool detailed = !settings(ZEVRT_SETTINGS_DETAILED_INDIRECT).detailed_indirect;
    changeSetting(ZEVRT_SETTINGS_DETAILED_INDIRECT, &zevRT_settings::detailed_indirect, detailed);
    emit detailedIndirectIlluminationChanged(detailed);
}

void LumRenderContext::setPerformanceMode(bool on, Bounces bounces)
{
    if (std::exchange(performanceMode, on) == on)
        return;
    zevRT_settings values = settings(costlySettings);
    api->get_settings(values, ZEVRT_SETTINGS_BY_KIND, Kind::FocusedCaustics);
    std::swap(values, swappedSettings_);
    api->set_settings(values, costlySettings);
    api->set_settings(values, ZEVRT_SETTINGS_BY_KIND, Kind::FocusedCaustics);
    api->wait_for_commands();
    emit performanceModeChanged(on);
    if (bounces == Bounces::OntoRenderSettings)
        emit rayBounceUpdated(values.ray_bounces, true);
}

void LumRenderContext::resetPerformanceMode()
{
    performanceMode = false;
    swappedSettings_ = {.ray_bounces = performanceRayBounces};
}

void LumRenderContext::setRealtimeResolution(int width, int height)
{
    realtimeWidth = width;
    realtimeHeight = height;
    if (!apiUp || (width == 0 && height == 0))
        return;
    if (resolutionRequested) {
        api->set_resolution(width, height);
        owner_->configuration->defaultWidth = width;
        owner_->configuration->defaultHeight = height;
    }
    owner_->inputContext->dispatch(LumInput::ResolutionChanged);
}

void LumRenderContext::setFastRealtimeUpdates(bool fast)
{
    fastUpdates = fast;
    api->set_settings({.fast_updates = fast}, ZEVRT_SETTINGS_FAST_UPDATES);
}

void LumRenderContext::setStereo(bool on, float eyeDistance)
{
    if (on != stereo)
        toggleStereo();
    if (stereo)
        sendEyeDistance(eyeDistance);
}

void LumRenderContext::toggleStereo()
{
    stereo = !stereo;
    sendStereo();
}

// While there is no scene to take them, these are sent when one has been loaded.

void LumRenderContext::sendStereo()
{
    if (api && !loading_)
        api->set_settings({.stereo = stereo}, ZEVRT_SETTINGS_BY_KIND, Kind::Stereo);
}

void LumRenderContext::sendEyeDistance(float distance)
{
    if (api && !loading_)
        api->set_settings({.item = {.real = distance}}, ZEVRT_SETTINGS_BY_KIND, Kind::EyeDistance);
}
