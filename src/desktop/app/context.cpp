#include "desktop/app/context.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/config/credential_store.h"
#include "desktop/app/input_context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/query_server.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/realtime/color_management.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/eye_dropper.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/product.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

namespace {

float probeDisplayScale()
{
    constexpr int timeLimit = 5000;
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + "/scaleprobe", {});
    if (!probe.waitForFinished(timeLimit) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return 1;
    const float factor = probe.readAllStandardOutput().trimmed().toFloat();
    return factor > 0 ? factor : 1;
}

} // namespace

LumContext* LumContext::instance()
{
    static LumContext* context = nullptr;
    if (!context) {
        context = new LumContext;
        context->createServices();
        context->connectServices();
    }
    return context;
}

LumContext::LumContext()
    : environmentFilter("*.hdr;*.vhq;*.exr;*.dds"),
      imageFilter("*.jpg;*.jpeg;*.tif;*.tiff;*.dds;*.bmp;*.png;*.gif;*.dds;*.hdr;*.vhq;*.exr;*.tga;*.ppm;"),
      renderingFilter("*.jpg;*.jpeg;*.tif;*.tiff;*.png;*.exr"),
      importFilter("*.zsn;*.obj;*.skp;*.3ds;*.fbx;*.sldprt;*.sldasm;*.igs;*.iges;*.3dm;*.stp;*.step;*.asm.*;*.prt.*;"
                   "*.asm;*.dwg;*.dxf;*.par;*.model;*.dlv;*.session;*.cgr;*.catpart;*.catproduct;*.catdrawing;*.ipt;"
                   "*.iam;*.wire;*.psm;*.ma;*.mb;*.jt;*.x_t;*.dae;*.3dxml;*.stl;*.abc;*.sat"),
      displayScaleFactor(probeDisplayScale())
{
    qDebug() << "Backing scale factor:" << displayScaleFactor;

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        availableWidth = screen->availableSize().width();
        availableHeight = screen->availableSize().height();
        screenWidth = screen->size().width();
        screenHeight = screen->size().height();
    }
}

void LumContext::createServices()
{
    create(inputContext);
    create(logContext, inputContext);
    create(configuration, LumProduct::majorVersion, LumCredentialStore::ofDesktop());
    configuration->prepareFirstStart();
    LumColor::setDisplayGammaEnabled(configuration->colorGammaCorrection);
    LumDoubleSliderEdit::setAdaptiveLayout(configuration->enableSliderCompression);
    LumIntegerSliderEdit::setAdaptiveLayout(configuration->enableSliderCompression);
    LumEyeDropper::setScreenScale(displayScaleFactor);
    create(renderContext, this);
    create(realtimeContext, this);
    create(pluginContext, this);
    create(selection);
    create(cameraContext, this);
    create(moveTool, this);
    create(colorManagement, configuration->enableColorManagement);
    colorManagement->loadProfile(configuration->iccColorProfile);
    create(importOptions);
    create(queryServer, this);
    create(importManager, this);
    create(imageCache);
    create(undo, this);
    create(sceneModel, this);
    create(timelineContext, this);
}

void LumContext::connectServices()
{
    constexpr int cameraPollInterval = 5; // milliseconds
    using Model = LumSceneModel;
    using Camera = LumCameraContext;
    connect(undo, &LumUndo::cameraRestored, cameraContext, &Camera::setCameraRecord);
    connect(sceneModel, &Model::cameraRequested, cameraContext, &Camera::useCamera);
    connect(sceneModel, &Model::animatedCameraRequested, cameraContext, &Camera::filmThrough);
    connect(sceneModel, &Model::cameraLockRequested, cameraContext, &Camera::setLocked);
    connect(sceneModel, &Model::cameraListChanged, cameraContext, &Camera::cameraListUpdated);
    connect(sceneModel, &Model::cameraEditingEnded, cameraContext, [this] { cameraContext->cameraModified = false; });
    connect(sceneModel, &Model::activeCameraChanged, cameraContext, [this] {
        restartFramePolling(cameraPollInterval, false);
        emit cameraContext->cameraUpdated();
    });
    using Timeline = LumTimelineContext;
    connect(sceneModel, &Model::aboutToClear, timelineContext, &Timeline::clear);
    connect(sceneModel, &Model::animationEntered, timelineContext, &Timeline::addAnimation);
    connect(sceneModel, &Model::animationLeft, timelineContext, &Timeline::removeAnimation);
    connect(sceneModel, &Model::animationsMirrored, timelineContext,
            [this] { timelineContext->setWorkAreaEnd(timelineContext->duration() + 1); });
    // Colour widgets show colours through the gamma of the realtime picture.
    connect(this, &LumContext::newScene, renderContext, [this] {
        float gamma = 1, brightness = 1;
        renderContext->realtimeImageIntensity(gamma, brightness);
        LumColor::setDisplayGamma(gamma);
    });
    connect(renderContext, &LumRenderContext::apiShutdown, this, &LumContext::deleteMaterialManager);
    connect(sceneModel, &Model::aboutToClear, moveTool, &LumMoveTool::new_scene);
    connect(sceneModel, &Model::nodesRepositioned, moveTool, &LumMoveTool::refreshIfActive);
    connect(sceneModel, &Model::aboutToSave, renderContext, [this] {
        if (renderContext->outputSettings)
            renderContext->api->set_output_settings(*renderContext->outputSettings);
        renderContext->writeTypedSizes();
    });
}

void LumContext::createMaterialManager()
{
    deleteMaterialManager();
    if (renderContext->api)
        materialManager = new zevMaterial_manager(this, renderContext->api);
}

void LumContext::deleteMaterialManager()
{
    if (materialManager)
        emit materialManagerClosing();
    delete std::exchange(materialManager, nullptr);
}

void LumContext::restartFramePolling(int interval, bool checkNow)
{
    renderContext->restartFramePolling(interval, checkNow);
}

void LumContext::shutDown()
{
    // The renderer goes first, while those who hold parts of its scene can still let go of them.
    if (renderContext)
        renderContext->shutdownRenderApi();
    for (; !endings_.empty(); endings_.pop_back())
        endings_.back()();
}

void LumContext::setFilename(const QString& name)
{
    fileName = name;
    emit filenameUpdated();
}

void LumContext::notifyNewScene()
{
    frameCounter = 0;
    emit newScene();
}
