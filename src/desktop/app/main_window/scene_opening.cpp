#include "core/scene/platform/files.h"
#include "core/scene/status.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/progress_windows.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/main_window/scene_icon.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/materialtemplates/template_dialog.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/render/render_dialog.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_window.h"
#include "desktop/vr/vr_wizard.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/scene_check.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolTip>

namespace {

constexpr int progressInterval = 100; // milliseconds
constexpr int recentFileLimit = 10;
constexpr int loadFailure = 255;

QString openingError(zevRT_status status, const QString& file)
{
    switch (status) {
    case zevRT_CANNOT_OPEN:
        return LumMainWindow::tr("Cannot open %1").arg(file);
    case zevRT_FILE_TOO_SHORT:
        return LumMainWindow::tr("Cannot read data from %1").arg(file);
    case zevRT_FILE_TOO_NEW:
        return LumMainWindow::tr("Unsupported version. You need a newer version of Lumetra to open %1").arg(file);
    case zevRT_NOT_A_SCENE:
        return LumMainWindow::tr("%1 is not a valid ZSN file.").arg(file);
    default:
        return LumMainWindow::tr("Unknown error opening %1").arg(file);
    }
}

/// Empty when the start-up scene takes the file's place in silence.
QString startSceneError(zevRT_status status)
{
    switch (status) {
    case zevRT_FILE_TOO_SHORT:
        return LumMainWindow::tr("Cannot open file.");
    case zevRT_FILE_TOO_NEW:
        return LumMainWindow::tr("Unsupported version. You need a newer version of Lumetra to open this file.");
    case zevRT_NOT_A_SCENE:
        return LumMainWindow::tr("This is not a valid ZSN file.");
    default:
        return {};
    }
}

/// A scene among the resources of the previous major version finds that version's images.
void addLegacySearchPaths(const QString& sceneFile)
{
    const LumConfigurationContext previous(LumProduct::majorVersion - 1);
    if (!sceneFile.contains(previous.resourceFolder))
        return;
    addSearchPathRecursive(previous.defaultBackplateFolder());
    addSearchPathRecursive(previous.defaultEnvironmentFolder());
    addSearchPathRecursive(previous.defaultTextureFolder());
}

} // namespace

void LumMainWindow::start_zsn_loader()
{
    context_.fileName = untitledScene;
    if (!options_.fileName.isEmpty() && options_.fileName != startupScene)
        chooseStartScene(QFileInfo(options_.fileName).absoluteFilePath());
    // A start that opens the start-up scene, named or in place of a file that could not be opened (also the new start
    // after a scene that failed to load), is a fresh start: the view keeps the size that the user left it at, not the
    // start-up scene's own.
    if (context_.fileName == untitledScene)
        context_.applyConfiguredResolution = untitled_ = true;
    adjustTitle();
    render_.loadScene(context_.fileName);
    progressTimer_.start(progressInterval);
}

void LumMainWindow::chooseStartScene(const QString& file)
{
    const zevRT_status status = zevRT_check_scene_file(file.toStdString());
    if (status == zevRT_OK) {
        context_.fileName = file;
        // Opened as from the menu, so the scene dialogs start beside it.
        configuration_.lastOpenFolder = QFileInfo(file).absolutePath();
    } else if (status == zevRT_IMPORTER_OUTPUT) {
        options_.doImport2 = true;
        options_.importFile = file;
        context_.applyConfiguredResolution = context_.startupImport = true;
    } else if (status != zevRT_CANNOT_OPEN && !file.endsWith(".zsn", Qt::CaseInsensitive) && opensLikeADrop(file)) {
        // A package, a model or an environment goes into the start-up scene once that is shown, as from the menu.
        startFile_ = file;
        context_.applyConfiguredResolution = untitled_ = true;
    } else if (status == zevRT_CANNOT_OPEN) {
        // A file that is not there, or not readable, may come back (a drive not mounted), so it stays in the recent
        // list; but the user asked for it and is told, as File > Open tells, before the start-up scene opens.
        endProgress();
        LumShell::warning(nullptr, "Lumetra", openingError(status, file));
    } else if (const QString error = startSceneError(status); !error.isEmpty()) {
        configuration_.recentFiles.removeAll(file);
        endProgress();
        LumShell::warning(nullptr, "Lumetra", error);
    }
    // Both boxes come before the window is first shown, so neither belongs to it: a box makes the native window of
    // the window it belongs to at once, and made before it was placed, this one would have its title bar put above
    // the screen by the window manager.
}

void LumMainWindow::openFile()
{
    if (configuration_.lastOpenFolder.isEmpty())
        configuration_.lastOpenFolder = configuration_.scenesFolder;
    const QString file = LumPrompts::sceneOrModelFile(this, tr("Open file"), configuration_.lastOpenFolder);
    if (file.endsWith(".zsn", Qt::CaseInsensitive))
        openScene(file);
    else if (!file.isEmpty())
        importFile(file);
}

bool LumMainWindow::checkSceneFile(const QString& file)
{
    const zevRT_status status = zevRT_check_scene_file(file.toStdString());
    if (status == zevRT_IMPORTER_OUTPUT)
        importFile(file);
    else if (status != zevRT_OK)
        LumShell::warning(this, "Lumetra", openingError(status, file));
    return status == zevRT_OK;
}

void LumMainWindow::openScene(const QString& file)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    configuration_.save();
    if (!file.isEmpty() && !checkSceneFile(file))
        return;
    // Before the prompt: cancelling it does not bring the session back.
    endNetworkSession();
    if (!offerToSave(tr("Do you want to save your changes?")))
        return;

    untitled_ = file.isEmpty();
    context_.applyConfiguredResolution = untitled_;
    context_.fileName = untitled_ ? untitledScene : QFileInfo(file).absoluteFilePath();
    configuration_.lastOpenFolder = untitled_ ? configuration_.scenesFolder : QFileInfo(file).absolutePath();
    adjustTitle();
    context_.pluginContext->reloadScenePlugins();
    if (!replaceScene())
        return;

    if (context_.presentationMode)
        showPresentationMode();
    context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
    configuration_.save();
    qDebug() << "zsn loaded:" << file;
}

bool LumMainWindow::replaceScene(const std::optional<SceneWindows>& windows)
{
    const SceneWindows shown = windows.value_or(sceneWindows());
    const bool loaded = loadInPlaceOfTheScene();
    if (!loaded && render_.lastResult != zevRT_OK && !context_.applicationClosing)
        openBlankSceneInstead(shown);
    else if (windows)
        showAgain(*windows);
    // Once the view draws again, over the window unless it has not been shown yet: a box would make its native window
    // before it is placed.
    render_.reportFailedLoad(isVisible() ? this : nullptr);
    return loaded;
}

bool LumMainWindow::loadInPlaceOfTheScene()
{
    endNetworkSession();
    // Their pages edit the output settings of the scene that goes.
    delete std::exchange(vrWizard_, nullptr);
    delete std::exchange(renderDialog_, nullptr);
    delete std::exchange(materialTemplates_, nullptr);
    const QScopedValueRollback replacing(context_.sceneReplacing, true);
    const QScopedValueRollback restarting(context_.restartingRenderer, true);
    context_.realtimeContext->clearClickMode();
    context_.moveTool->stop();
    context_.selection->clear(true);
    context_.inputContext->dispatch(LumInput::PlaybackPause);
    if (timelineWindow_)
        timelineWindow_->setVisible(false);
    context_.timelineContext->clear();
    render_.paused = false;

    render_.shutdownRenderApi();
    render_.resetFirstFrame();
    if (!render_.initRenderApi()) {
        render_.reportApiError(render_.lastResult);
        LumShell::instance().exit(loadFailure);
        return false;
    }
    addLegacySearchPaths(context_.fileName);

    // A dialog of the window makes the window's own native window at once: before the window is first shown, as
    // after a scene named at the start could not be read, the window would then be placed by its inside, its title
    // bar above the screen.
    LumLoadingProgressDialog dialog(tr("Initializing"), isVisible() ? this : nullptr);
    progressSink_ = &dialog;
    dialog.show();
    render_.loadScene(context_.fileName);
    progressTimer_.start(progressInterval);
    while (render_.isLoading())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    endProgress();
    return render_.sceneLoaded;
}

LumMainWindow::SceneWindows LumMainWindow::sceneWindows() const
{
    return {.timeline = timelineWindow_ && timelineWindow_->isVisible(),
            .renderOptions = renderDialog_ && renderDialog_->isVisible(),
            .renderOptionsPage = renderDialog_ ? renderDialog_->pageRow() : 0};
}

void LumMainWindow::showAgain(const SceneWindows& windows)
{
    if (windows.timeline && timelineWindow_ && !timelineWindow_->isVisible())
        timelineWindow_->open();
    if (windows.renderOptions && !(renderDialog_ && renderDialog_->isVisible())) {
        // A new dialog for the scene that is now open, at the place and on the page of the one that went.
        createRenderDialog();
        renderDialog_->showPageRow(windows.renderOptionsPage);
        renderDialog_->show();
    }
}

void LumMainWindow::openBlankSceneInstead(const std::optional<SceneWindows>& windows)
{
    // As the box says, which comes once the blank scene shows. The scene that could not be read is left behind with
    // its renderer, and this window, its other windows and what they hold stay as they are. Opened again it would
    // only give the same box, so it is no recent file.
    configuration_.recentFiles.removeAll(context_.fileName);
    untitled_ = context_.applyConfiguredResolution = true;
    context_.fileName = untitledScene;
    adjustTitle();
    replaceScene(windows);
}

void LumMainWindow::progressTimer()
{
    const zevScene* scene = render_.api ? render_.api->scene() : nullptr;
    if (!progressSink_ || !scene)
        return;
    progressSink_->setProgress(zev_progress_get(*scene));
    if (const std::string mode = zev_mode_get(*scene); !mode.empty() && mode != "0")
        progressSink_->setText(translateApiLabel(mode.c_str()));
}

void LumMainWindow::endProgress()
{
    progressTimer_.stop();
    LumAbstractProgressBar* sink = std::exchange(progressSink_, nullptr);
    if (!sink)
        return;
    if (render_.sceneLoaded) {
        sink->setProgress(1);
        sink->setText(tr("Done"));
    }
    sink->closeAgain();
}

void LumMainWindow::done_loading_zsn()
{
    if (render_.lastResult != zevRT_OK) {
        endProgress();
        // A scene replaced in the window loads the blank one when its load has ended; the first scene of the start
        // has nothing waiting for it.
        if (!context_.sceneReplacing)
            QTimer::singleShot(0, this, [this] { openBlankSceneInstead(); });
        return;
    }
    context_.createMaterialManager();
    render_.resetPerformanceMode();
    positionTracking_ = true;
    context_.restartFramePolling(progressInterval / 10, false);
    activateWindow();
}

void LumMainWindow::placeOnScreen()
{
    const QPoint wanted = configuration_.mainWindowPosition;
    const QScreen* holder = QGuiApplication::screenAt(wanted);
    const QRect area = (holder ? holder : screen())->availableGeometry();
    move(lumOntoArea(QRect(wanted, frameSize()), area, frameSize()).topLeft());
}

void LumMainWindow::addRecentFile(const QString& file)
{
    QStringList& files = configuration_.recentFiles;
    if (file != untitledScene)
        files.prepend(file);
    files.removeDuplicates();
    files.removeIf([](const QString& entry) { return !QFile::exists(entry); });
    files = files.mid(0, recentFileLimit);
}

void LumMainWindow::refreshRecentMenu()
{
    recentMenu_->clear();
    for (const QString& file : std::as_const(configuration_.recentFiles)) {
        QAction* entry =
            recentMenu_->addAction(QString(file).replace("&", "&&"), this, [this, file] { openScene(file); });
        connect(entry, &QAction::hovered, this, [this, file] { recentFileHovered(file); });
    }
}

void LumMainWindow::recentFileHovered(const QString& file)
{
    LumImageCache& cache = *context_.imageCache;
    if (cache.pixmap(file).isNull()) {
        const QPixmap icon = readSceneIcon(file);
        if (icon.isNull())
            return QToolTip::hideText();
        cache.insert(file, icon);
    }
    const QFileInfo info(file);
    const QString text = QString("<center><br>%1<br><b>%2</b><br>%3<br></center>")
                             .arg(cache.imageTag(file), info.fileName().toHtmlEscaped(),
                                  tr("Last modified: %1").arg(info.lastModified().toString()));
    QToolTip::showText(QCursor::pos(), text, recentMenu_);
}
