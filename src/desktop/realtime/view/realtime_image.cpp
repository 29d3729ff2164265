/*
 * Keeps the renderer's latest frame and either paints it into the view or encodes it as a
 * screenshot. The renderer's signal leads to a pull of the new frame, which replaces the held one
 * and asks for a repaint; painting then reads what is held. Frames come as floats for the
 * presenter or as 8-bit rows for QPainter, and `takesFloatFrames` makes that choice alike for
 * pulling, painting and grabbing. `initializeGL` has to run before any frame is pulled, and a
 * change of size may switch the path.
 */
#include "desktop/realtime/view/realtime_image.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/camera/space_navigator.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/plugins/interface/plugin_interface.h"
#include "desktop/plugins/plugin.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/realtime/color_management.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/image_presenter.h"

#include <QBuffer>
#include <QOpenGLWidget>
#include <QPainter>

namespace {

// The frame's rows run from the bottom up without padding, so the row length is passed explicitly:
// 5 pixels of 3 channels take 15 bytes, where QImage would otherwise assume 16. The result owns
// its pixels and outlives the frame.
QImage imageOf(const zevRT_display_frame& frame, int eye)
{
    const QImage::Format format = frame.channels == 3 ? QImage::Format_RGB888 : QImage::Format_RGBX8888;
    const QImage bottomUp(frame.pixel(0, 0, eye), frame.width, frame.height, frame.width * frame.channels, format);
    return bottomUp.copy().mirrored().convertToFormat(QImage::Format_RGB888);
}

// The left image sets the height and the format, so both are expected to match: two of 800 x 600
// give 1600 x 600.
QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage both(left.width() + right.width(), left.height(), left.format());
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width(), 0, right);
    painter.end();
    return both;
}

} // namespace

LumRealtimeImage::LumRealtimeImage(LumContext* context, QOpenGLWidget* surface) : context_(*context), surface_(surface)
{
    const LumRenderContext* render = context_.renderContext;
    connect(render, &LumRenderContext::check_for_new_frame, this, &LumRealtimeImage::check_for_new_frame);
    connect(render, &LumRenderContext::apiShutdown, this, &LumRealtimeImage::dropFrames);
    connect(render, &LumRenderContext::rtApiChanged, this, &LumRealtimeImage::dropFrames);
    connect(render, &LumRenderContext::realtimeImageIntensityChanged, this, &LumRealtimeImage::updateImage);

    auto* device = new space_navigator_device(this);
    device->init();
    connect(device, &space_navigator_device::sensor_update, this, &LumRealtimeImage::space_navigator_input);
    connect(device, &space_navigator_device::fit, this, &LumRealtimeImage::space_navigator_fit);
    connectCameraProxies();
}

void LumRealtimeImage::connectCameraProxies()
{
    if (!context_.pluginContext)
        return;
    // Plug-ins without an interface or a proxy are passed over, and the others feed the same slots
    // as the 3D mouse.
    for (LumPlugin* plugin : context_.pluginContext->pluginsWithCapability(LumPluginInterface::CameraProxy, true)) {
        LumPluginInterface* interface = plugin->pluginInterface();
        if (!interface)
            continue;
        // The pointer that the plug-in writes decides, whatever it answers.
        LumPluginCameraProxy* proxy = nullptr;
        interface->getValue(LumPluginKey::CameraProxy, &proxy);
        if (!proxy)
            continue;
        connect(proxy, &LumPluginCameraProxy::rotationTranslation, this, &LumRealtimeImage::onRotationTranslation);
        connect(proxy, &LumPluginCameraProxy::absoluteView, this, &LumRealtimeImage::onAbsoluteView);
        connect(proxy, &LumPluginCameraProxy::reset, this, &LumRealtimeImage::space_navigator_fit);
        cameraProxies_.append(proxy);
    }
    // Connected once, after the loop, so that several proxies do not cause several calls for one
    // camera move.
    if (!cameraProxies_.isEmpty())
        connect(context_.cameraContext, &LumCameraContext::cameraUpdated, this, &LumRealtimeImage::onCameraUpdated);
}

LumRealtimeImage::~LumRealtimeImage() = default;

void LumRealtimeImage::initializeGL()
{
    if (surface_ && context_.configuration->enableGpu && LumGLImagePresenter::isSupported()) {
        presenter_ = std::make_unique<LumGLImagePresenter>();
        // Without a presenter `choosePath` settles on 8-bit frames, so a failed start still leaves
        // a picture.
        if (!presenter_->initialize())
            presenter_.reset();
    }
    glInitialized_ = true;
    choosePath();
}

// Runs again whenever the size changes: a view too large for the card falls back to 8-bit frames,
// and returns to floats once it fits. The renderer is told which kind is wanted before the scene
// is started anew.
void LumRealtimeImage::choosePath()
{
    context_.glPresenterActive = presenter_ && presenter_->resize(size_.width(), size_.height());
    context_.renderContext->setOpenGLPreviewActive(context_.glPresenterActive);
    if (context_.renderContext->hasScene())
        context_.realtimeContext->new_scene();
}

void LumRealtimeImage::resize(int width, int height)
{
    context_.cameraContext->setViewportSize(width, height);
    LumRenderContext& render = *context_.renderContext;
    render.setRealtimeResolution(width, height);
    // Noted only when the renderer is up and follows the view, since `hasCurrentFrame` holds
    // frames to this size.
    if (render.resolutionRequested && render.apiUp)
        rendererSize_ = {width, height};
    // The frames stay: they are drawn, stretched, until the renderer sends one of its new size. A renderer that
    // keeps its size, or is paused, may send none.
    if (std::exchange(size_, {width, height}) != size_ && presenter_)
        choosePath();
}

// Clearing the renderer's size as well lets a frame of any size count as current until the next
// resize sets it again.
void LumRealtimeImage::dropFrames()
{
    floatFrame_ = {};
    displayFrame_ = {};
    displayImage_ = {};
    rendererSize_ = {};
}

// With a renderer size of 800 x 600, a frame of 640 x 480 is not current; with an empty one, any
// frame that is not null is.
bool LumRealtimeImage::hasCurrentFrame(bool floats) const
{
    const auto current = [this](const auto& frame) {
        return frame && (rendererSize_.isEmpty() || QSize(frame.width, frame.height) == rendererSize_);
    };
    return floats ? current(floatFrame_) : current(displayFrame_);
}

bool LumRealtimeImage::takesFloatFrames() const
{
    // A network session's slaves send 8-bit rows only: its picture is drawn as such, also on the GPU path.
    return context_.glPresenterActive && !context_.renderContext->networkSessionActive;
}

void LumRealtimeImage::check_for_new_frame()
{
    LumRenderContext& render = *context_.renderContext;
    // Until `initializeGL` has run, the kind of frame to ask for is not settled.
    if (!glInitialized_ || !render.hasScene() || context_.sceneLoading)
        return;

    if (takesFloatFrames()) {
        // A null frame means that nothing new has come; the held one stays and no repaint is asked
        // for.
        zevRT_float_frame frame = render.api->new_frame_buffer(true);
        if (!frame)
            return;
        floatFrame_ = std::move(frame);
    } else {
        zevRT_display_frame frame = render.api->new_frame(true);
        if (!frame)
            return;
        displayFrame_ = std::move(frame);
        // Makes the next `drawDisplayFrame` convert the new frame.
        displayImage_ = {};
    }
    ++context_.frameCounter;
    render.notifyUpdateDisplay();
}

void LumRealtimeImage::paint(QPainter& painter)
{
    if (!context_.renderContext->hasScene() || context_.restartingRenderer)
        return;
    if (!takesFloatFrames())
        return drawDisplayFrame(painter);

    // The presenter issues OpenGL calls of its own, so QPainter has to give up its state before
    // them and restore it after.
    painter.beginNativePainting();
    drawFrameBuffer();
    painter.endNativePainting();
}

void LumRealtimeImage::preparePresenter()
{
    constexpr float realtimeBloomShare = 0.5f;
    zevRT_settings settings;
    // Read afresh for each draw and each grab, so a changed setting needs nothing more than a
    // repaint.
    context_.renderContext->api->get_settings(settings, ZEVRT_SETTINGS_IMAGE_INTENSITY | ZEVRT_SETTINGS_EFFECTS);
    presenter_->gamma = settings.gamma;
    presenter_->brightness = settings.brightness;
    // A bloom intensity of 0.8 reaches the presenter as 0.4; with effects off it is 0, which also
    // spares the blur.
    presenter_->bloomIntensity = settings.effects ? settings.bloom_intensity * realtimeBloomShare : 0;
    presenter_->vignettingIntensity = settings.effects ? settings.vignetting_intensity : 0;
    presenter_->setBlurRadius(settings.bloom_radius);
}

void LumRealtimeImage::drawFrameBuffer()
{
    preparePresenter();
    presenter_->colorManagement = context_.configuration->enableColorManagement;
    // The table is refilled only when stale and in use. If filling fails, the old table is dropped
    // rather than left to give outdated colours.
    if (LumColorManagement& colors = *context_.colorManagement;
        presenter_->colorManagement && colors.colorTableIsStale()) {
        std::vector<float> table(LumColorManagement::tableSize);
        if (colors.fillColorTable(table.data()))
            presenter_->uploadColorTable(table.data(), LumColorManagement::tableEdge);
        else
            presenter_->dropColorTable();
    }
    // The widget's size is in logical pixels but its framebuffer is in physical ones: 800 x 600 at
    // a ratio of 2 is drawn at 1600 x 1200.
    presenter_->draw(floatFrame_, surface_->size() * surface_->devicePixelRatio());
}

void LumRealtimeImage::drawDisplayFrame(QPainter& painter)
{
    if (!displayFrame_)
        return;

    const LumColorManagement& colors = *context_.colorManagement;
    // The colours are transformed in place, so switching management on or off has to start again
    // from the frame. Otherwise repaints reuse the converted image.
    if (displayImage_.isNull() || displayImageManaged_ != colors.isActive()) {
        displayImage_ = imageOf(displayFrame_, 0);
        displayImageManaged_ = colors.isActive();
        for (int y = 0; y < displayImage_.height(); ++y)
            colors.transformInPlace(displayImage_.scanLine(y), displayImage_.width());
    }
    painter.drawImage(QRect(QPoint(), size_), displayImage_);
}

// The caller makes sure that the frame is there and holds the eye asked for.
QImage LumRealtimeImage::grabEye(int eye)
{
    if (!takesFloatFrames())
        return imageOf(displayFrame_, eye);

    // A grab comes from outside painting, where the surface's context may not be current.
    surface_->makeCurrent();
    preparePresenter();
    // Screenshots leave out the display's colours on both paths. The next `drawFrameBuffer` sets
    // this again from the configuration.
    presenter_->colorManagement = false;
    return presenter_->grab(floatFrame_, eye);
}

bool LumRealtimeImage::grabImage(QByteArray* out, const QSize& size, const char* format)
{
    // Picks up a frame that is waiting, so that the screenshot shows the latest one.
    check_for_new_frame();
    // A frame from before a resize that the renderer follows is drawn, stretched, but makes no screenshot.
    const bool floats = takesFloatFrames();
    if (!context_.renderContext->hasScene() || !hasCurrentFrame(floats))
        return false;

    // Side by side, the right eye on the left, when the view is set up for stereo and the frame holds both eyes.
    QImage image = grabEye(0);
    if (context_.configuration->stereoModeEnable && context_.renderContext->stereo &&
        (floats ? floatFrame_.eyes : displayFrame_.eyes) == 2)
        image = sideBySide(grabEye(1), image);
    // The size is a box to fit into: 1600 x 900 asked for at 800 x 800 becomes 800 x 450. An
    // invalid size keeps the image as it is.
    if (size.isValid())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);

    // PNG is saved at one below the setting, so 90 becomes 89, while 0 and Qt's default of -1 pass
    // unchanged.
    int quality = context_.configuration->screenshotCompression;
    if (quality > 0 && qstrcmp(format, "PNG") == 0)
        --quality;
    QBuffer buffer(out);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format, quality);
}
