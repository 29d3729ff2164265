#include "desktop/app/main_window/main_window.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_window.h"
#include "desktop/app/main_window/field_undo_keys.h"
#include "desktop/app/main_window/folder_check.h"
#include "desktop/app/main_window/progress_windows.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/main_window/theme.h"
#include "desktop/app/main_window/tool_bar.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/query_server.h"
#include "desktop/library/library_window.h"
#include "desktop/library/material_library.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/project/project_window.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_window.h"
#include "desktop/widgets/page_wheel.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int startupFailure = 255;
constexpr int firstPollInterval = 5; // milliseconds
const QString maximizedKey = QStringLiteral("MainWindowMaximized");
const QString fullScreenKey = QStringLiteral("MainWindowFullScreen");
const QString normalGeometryKey = QStringLiteral("MainWindowNormalGeometry");

} // namespace

LumMainWindow::LumMainWindow(const QString& programPath, const LumStartupOptions& options)
    : context_(*LumContext::instance()), configuration_(*context_.configuration), render_(*context_.renderContext),
      options_(options), docks_(*this, configuration_.enableWindowDocking), untitled_(options.startupScene)
{
    context_.mainWindow = this;
    qtMessageForwarding = true;
    formerMessageHandler_ = qInstallMessageHandler(lumMessageHandler);

    loadTranslators();
    context_.inputContext->subscribe(LumInput::SetLanguage, this, "setLanguage");
    QApplication::setWindowIcon(QIcon(":/res/lum4_128.svg"));
    LumTheme::apply(configuration_.styleSheet);
    logWindow_ = new LumLogWindow(&context_, this);
    lumKeepMenusInReachOfDialogs(*this);
    resize(configuration_.defaultWidth, configuration_.defaultHeight);

    context_.applyConfiguredResolution = options_.startupScene;
    render_.setApplicationPath(programPath);
    render_.threadCount = options_.threads;
    render_.starting = true;
    if (!checkResourceFolders(configuration_)) {
        LumShell::instance().exit(startupFailure);
        return;
    }
    context_.initLibraries();
    if (!render_.initRenderApi()) {
        LumShell::instance().exit(startupFailure);
        return;
    }
    // The first start of the renderer tells all; later ones only with -V.
    context_.optionV = options_.optionV;
    if (options_.stereo && !render_.stereo)
        render_.toggleStereo();
    context_.pluginContext->loadPlugins();
    if (options_.doImportUri)
        importUriThroughPlugins();
    if (options_.showSplash)
        progressSink_ = new LumSplashWindow(QRect(configuration_.mainWindowPosition, size()));

    toolBar_ = new LumMainToolBar(configuration_);
    addToolBar(toolBar_->configuredArea(), toolBar_);
    toolBar_->setVisible(toolbarShown_ = configuration_.showToolbar);
    createDocks();
    createMenus();
    qApp->installEventFilter(new LumFieldUndoKeys(*context_.undo, this));
    qApp->installEventFilter(new LumPageWheel(this));
    createTimelineWindow();
    context_.importManager->setLiveLinkEnabled(configuration_.enableLiveLinking,
                                               configuration_.enableLiveLinking ? options_.linkPort : -1);
    central_ = new LumCentralWidget(&context_);
    setCentralWidget(central_);
    central_->installEventFilter(this);
    createLibraryWindow();
    setAcceptDrops(true);

    connectContexts();
    check_for_updates();
    start_zsn_loader();
}

LumMainWindow::~LumMainWindow()
{
    if (context_.materialLibrary)
        context_.materialLibrary->stopUpdateThread();
    qInstallMessageHandler(formerMessageHandler_);
    qtMessageForwarding = false;
    context_.mainWindow = nullptr;
}

void LumMainWindow::createDocks()
{
    projectWindow_ = new LumProjectWindow(&context_, this);
    docks_.add(projectWindow_, "Project", Qt::RightDockWidgetArea);
    if (projectWindow_->isFloating())
        projectWindow_->restoreWindowGeometry();
    connect(projectWindow_, &LumDockWidget::forceDocking, this, [this] { docks_.dock(projectWindow_); });
    connect(projectWindow_, &QDockWidget::topLevelChanged, projectWindow_, [this](bool floating) {
        if (floating)
            projectWindow_->restoreWindowGeometry();
    });
}

/// Brings the project window into view, unless it is in sight already: then it goes.
void LumMainWindow::toggleProject()
{
    if (projectWindow_->inSight())
        projectWindow_->hide();
    else
        projectWindow_->open();
}

void LumMainWindow::createTimelineWindow()
{
    timelineWindow_ = new LumTimelineWindow(&context_, this);
    docks_.add(timelineWindow_, "Timeline", Qt::BottomDockWidgetArea);
    if (timelineWindow_->isFloating())
        timelineWindow_->restoreSettings();
    connect(timelineWindow_, &LumDockWidget::forceDocking, this, [this] { docks_.dock(timelineWindow_); });
    timelineAction_->setCheckable(true);
    timelineAction_->setChecked(timelineWindow_->isVisible());
    connect(timelineWindow_, &QDockWidget::visibilityChanged, timelineAction_, &QAction::setChecked);
}

void LumMainWindow::toggleTimeline()
{
    if (!timelineWindow_)
        return;
    // One wholly under other floating windows comes up, as the project window and the library do.
    if (timelineWindow_->inSight())
        timelineWindow_->hide();
    else
        timelineWindow_->open();
}

void LumMainWindow::togglePlayback()
{
    LumTimelineContext& timeline = *context_.timelineContext;
    if (timeline.playing)
        timeline.stopPlayback();
    else if (!render_.paused)
        timeline.beginPlayback();
}

void LumMainWindow::pauseRealtimeRender()
{
    render_.setPaused(!render_.paused);
    if (render_.paused)
        context_.timelineContext->stopPlayback();
    context_.moveTool->stop();
}

void LumMainWindow::connectContexts()
{
    connect(&progressTimer_, &QTimer::timeout, this, &LumMainWindow::progressTimer);
    connect(&render_, &LumRenderContext::firstFrameRendered, this, &LumMainWindow::firstFrameInitialization);
    connect(&render_, &LumRenderContext::activateWindow, this, &LumMainWindow::done_loading_zsn);
    // The progress of a load that failed would stand behind the box that says why, as if it went on.
    connect(&render_, &LumRenderContext::loadFailed, this, [this] {
        endProgress();
        // Before the first scene shows, the box of its failure is the program's only window: closing it would end
        // the program before the blank scene that it announces comes.
        if (!context_.sceneReplacing && !isVisible())
            keepRunning_ = std::make_unique<QEventLoopLocker>();
    });
    connect(&render_, &LumRenderContext::backplateChanged, this, &LumMainWindow::updateBackplate);
    connect(&render_, &LumRenderContext::rtApiChanged, this, &LumMainWindow::adjustTitle);
    connect(&context_, &LumContext::filenameUpdated, this, &LumMainWindow::adjustTitle);
    connect(central_, &LumCentralWidget::dragEnter, this, &LumMainWindow::dragEnter);
    connect(central_, &LumCentralWidget::dragMove, this, &LumMainWindow::dragMove);
    connect(central_, &LumCentralWidget::dragLeave, this, &LumMainWindow::dragLeave);
    connect(central_, &LumCentralWidget::drop, this, &LumMainWindow::drop);
    connect(context_.importManager, &zevImport_manager::resolutionRequested, this,
            [this](int width, int height) { setResolution(width, height); });
    context_.inputContext->subscribe(LumInput::ChangeResolution, this, "changeResolution");
    context_.inputContext->subscribe(LumInput::ChangeAspectRatio, this, "changeAspectRatio");
}

void LumMainWindow::firstFrameInitialization()
{
    initializeFirstFrame();
    // The start-up scene is clean by now, so that what the file brings counts as a change.
    if (!startFile_.isEmpty())
        openDroppedFile(std::exchange(startFile_, {}));
}

void LumMainWindow::initializeFirstFrame()
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    context_.restartFramePolling(firstPollInterval, false);
    context_.sceneModel->rebuild();
    emit context_.sceneUpdated();

    const bool onLastViewSize = context_.applyConfiguredResolution;
    applySceneResolution();
    const bool firstShown = !isVisible();
    if (firstShown) {
        placeOnScreen();
        showAsLeft(onLastViewSize);
        fitOnceFramed();
    }
    endProgress();
    render_.starting = false;
    keepRunning_.reset();
    if (context_.fileName != untitledScene || !startFile_.isEmpty())
        context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
    importAtStart();
    if (options_.importTest > 0)
        perform_test(std::exchange(options_.importTest, 0));

    context_.undo->clear();
    context_.sceneModel->markUnchanged();
    delete placementSteps_;
    if (firstShown)
        forgetPlacementUntilFirstInput();
    tellMissingPictures();
    // Live Linking kept on from the last run says that it cannot listen as switching it on does, once the window shows
    // where it belongs: a box before that would be framed and placed in its stead.
    if (firstShown && configuration_.enableLiveLinking)
        QTimer::singleShot(0, this, &LumMainWindow::reportLiveLinkTrouble);
}

namespace {

/// Until the user's first click or key, the window manager may still be placing, framing and maximizing the window
/// that has just shown, as the program asked: the view sizes that it gives are the program's start, which the
/// history does not keep. A scene changed meanwhile keeps its steps, and so does the window once it leaves the state
/// that the program gave it (maximized by the user, say).
class LumPlacementSteps : public QObject {
public:
    LumPlacementSteps(LumContext& context, QWidget& window)
        : QObject(&window), context_(context), window_(window), asked_(window.windowState()),
          mark_(context.undo->mark())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (watched == &window_ && window_.windowState() != asked_)
                stop();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            if (context_.renderContext->hasScene() && context_.sceneModel->isUnchanged()) {
                context_.undo->forgetSince(mark_, LumUndo::ResolutionChange);
                context_.sceneModel->markUnchanged();
            }
            stop();
            return false;
        default:
            return false;
        }
    }

private:
    void stop()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    LumContext& context_;
    QWidget& window_;
    const Qt::WindowStates asked_;
    const std::uint64_t mark_;
};

} // namespace

void LumMainWindow::forgetPlacementUntilFirstInput()
{
    placementSteps_ = new LumPlacementSteps(context_, *this);
}

void LumMainWindow::tellMissingPictures()
{
    const QStringList missing = render_.takeMissingPictures();
    if (missing.isEmpty() || !tellsMissingPictures_)
        return;
    // Told once the scene shows, so that the user sees which parts lack them, and after the load has ended.
    const QString text =
        tr("Some pictures of %1 are not where the scene names them:").arg(QFileInfo(context_.fileName).fileName()) +
        "\n\n" + missing.join('\n');
    QTimer::singleShot(0, this, [this, text] { LumShell::warning(this, "Lumetra", text); });
}

void LumMainWindow::adjustTitle()
{
    QString title = QString("Lumetra %1.%2 ").arg(LumProduct::majorVersion).arg(LumProduct::minorVersion);
    if (!context_.fileName.isEmpty())
        title += " - " + QFileInfo(context_.fileName).fileName();
    title += "  - 64 bit";
    if (render_.networkSessionActive)
        title += "   (" + tr("Network Realtime Rendering Enabled") + ")";
    setWindowTitle(configuration_.title.isEmpty() ? title : configuration_.title);
    context_.queryServer->setTitle(windowTitle());
    addRecentFile(context_.fileName);
}

bool LumMainWindow::maybeQuit(bool askQuit)
{
    if (fileOperationRunning_ || render_.isLoading())
        return false;
    const bool consent =
        hasUnsavedWork() ? offerToSave(tr("Do you want to save your changes?")) : !askQuit || LumPrompts::quit(this);
    if (!consent)
        return false;

    context_.applicationClosing = true;
    endNetworkSession();
    if (render_.api)
        render_.api->request_stop();
    render_.shutdownRenderApi();
    return true;
}

void LumMainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(context_.applicationClosing || maybeQuit(true));
    if (!event->isAccepted())
        return;
    leaveWindowsForTheNextStart();
}

void LumMainWindow::leaveWindowsForTheNextStart()
{
    rememberWindowState();
    context_.pluginContext->hideWindows();
    toolBar_->rememberArea(toolBarArea(toolBar_));
}

void LumMainWindow::rememberWindowState() const
{
    docks_.storeHiddenStates();
    docks_.storeWidths();
    if (logWindow_)
        logWindow_->storeWindowGeometry();
    if (projectWindow_)
        projectWindow_->storeWindowGeometry();
    if (libraryWindow_)
        libraryWindow_->storeWindowGeometry();
    if (timelineWindow_)
        timelineWindow_->storeSettings();
    // Full screen and presentation mode hide whether the window under them is maximized.
    const bool fillsScreen = context_.fullScreenMode || context_.presentationMode;
    QSettings settings;
    settings.setValue(maximizedKey, fillsScreen ? maximizedBeforeFullScreen_ : isMaximized());
    // Presentation mode is a way of showing a scene, not a way of leaving the window: a new start comes without it.
    settings.setValue(fullScreenKey, context_.fullScreenMode);
    // The size and place that the window takes when the user leaves the maximized or full screen state. The scene's
    // view size and the stored position are those of the maximized window and cannot give it.
    if (const QRect normal = normalGeometry(); normal.isValid())
        settings.setValue(normalGeometryKey, normal);
}

void LumMainWindow::showAsLeft(bool onLastViewSize)
{
    const QSettings settings;
    const bool maximized = settings.value(maximizedKey).toBool();
    const bool fullScreen = settings.value(fullScreenKey).toBool() && !context_.presentationMode;
    // Until the window shows, its layout counts the docks beside the view at the widths that they ask for, not at
    // those that they are given back; and a view that they left no room keeps its last size, off the window. So a
    // window left beside such docks, on the view's size from then, takes back the width that it was left with: the
    // docks then leave the view the room that it had, none if it had none.
    const QRect normal = settings.value(normalGeometryKey).toRect();
    if (onLastViewSize && !maximized && !fullScreen && !context_.lockResolution && normal.isValid() &&
        docks_.restoreWidths()) {
        const QScreen* holder = screen();
        const int room = holder ? holder->availableGeometry().width() - (frameSize() - size()).width() : normal.width();
        resize(std::min(normal.width(), room), height());
    }
    // Set while the window is still normal, this is the size and place that leaving the maximized or full screen
    // state gives back.
    if (maximized || fullScreen)
        restoreNormalGeometry(settings.value(normalGeometryKey).toRect());
    if (maximized)
        setWindowState(Qt::WindowMaximized);
    if (fullScreen) {
        context_.fullScreenMode = true;
        applyWindowMode();
    }
    show();
    docks_.showFloating();
}

void LumMainWindow::restoreNormalGeometry(const QRect& normal)
{
    const QScreen* holder = normal.isValid() ? QGuiApplication::screenAt(normal.center()) : nullptr;
    // A place on no screen any more, such as one on a display since removed, leaves the window where it was put.
    if (!holder)
        return;
    setGeometry(lumOntoArea(normal, holder->availableGeometry(), {}));
}

bool LumMainWindow::event(QEvent* event)
{
    if (openFileEvent(event))
        return true;
    if (event->type() != QEvent::FileOpen)
        return QMainWindow::event(event);
    openDroppedFile(static_cast<QFileOpenEvent*>(event)->file());
    return true;
}

void LumMainWindow::moveEvent(QMoveEvent* event)
{
    if (positionTracking_ && !isFullScreen())
        configuration_.mainWindowPosition = pos();
    QMainWindow::moveEvent(event);
}

void LumMainWindow::changeEvent(QEvent* event)
{
    // The size from before the maximized state may be too narrow for the docks docked since.
    constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & filling) && !(windowState() & filling))
        docks_.checkRoomAtNextViewResize();
    QMainWindow::changeEvent(event);
}

void LumMainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void LumMainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && context_.presentationMode)
        showPresentationMode();
    else
        QMainWindow::keyPressEvent(event);
}

bool LumMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == central_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        docks_.viewResized();
    // A menu closed with Escape leaves the keys with the menu bar, which would take the next Escape for itself; the
    // view gets them back with the window.
    if (watched == menuBar() && event->type() == QEvent::KeyPress && context_.presentationMode &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        showPresentationMode();
        central_->setFocus();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
