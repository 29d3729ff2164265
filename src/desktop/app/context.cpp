#include "desktop/app/context.h"

#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"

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
    create(selection);
    create(undo, this);
    create(sceneModel, this);
}

void LumContext::shutDown()
{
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
