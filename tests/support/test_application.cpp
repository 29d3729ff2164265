#include "support/test_application.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

TestApplication::TestApplication()
{
    std::filesystem::current_path(folder.path());
    QFile startup(":/res/startup.zsn");
    startup.open(QIODevice::ReadOnly);
    folder.write("startup.zsn", startup.readAll().toStdString());

    context.optionV = false;
    static_cast<LumSettings&>(*context.configuration) = {.coresToUse = 2};
    // The window keeps the places of its docks and more in the settings store, which lives as long as the process:
    // each test starts from the empty store that a process of its own would have.
    QSettings().clear();
    context.configuration->retakeRenderPaths();
    render.setApplicationPath(LUMETRA_BIN_DIR "/lumetra4");

    // The test before may have quit, and its scene is no longer there.
    context.applicationClosing = false;
    render.resetFirstFrame();
    // Nor its renderer: a test that left the view paused, as a background render does, would otherwise leave the
    // flag set over the next one's new renderer, which refines, and a first request to pause would do nothing.
    render.paused = false;

    // Navigation limits belong to the context, which outlives a test.
    context.cameraContext->setTurntableConstraint(false, false, 1, 1);
    // So does the message of a finished save, which the view of the next test would otherwise show.
    context.popupMessage.clear();
}

TestApplication::~TestApplication()
{
    render.shutdownRenderApi();
    render.previewApi.reset();
    std::filesystem::current_path(formerFolder_);
}

bool TestApplication::openFile(const QString& file)
{
    // As the window's opening of a scene does: the new renderer refines.
    render.paused = false;
    render.shutdownRenderApi();
    render.resetFirstFrame();
    render.resetPerformanceMode();
    if (!render.initRenderApi())
        return false;
    render.loadScene(file);
    while (render.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // As the window does once the scene in its place is in: here there is none.
    render.reportFailedLoad();
    if (render.sceneLoaded) {
        context.sceneModel->rebuild();
        context.createMaterialManager();
    }
    return render.sceneLoaded;
}

bool TestApplication::open(const std::string& sceneText)
{
    return openFile(QString::fromStdString(folder.write("scene.zsn", sceneText)));
}

zevRT_api& TestApplication::api()
{
    render.api->wait_for_commands();
    return *render.api;
}

zevRT_float_frame TestApplication::view(int passes)
{
    return view_after(api(), passes);
}
