/*
 * Runs the renderers of the application and carries a scene file from its name to a usable state.
 * A session creates a local renderer, hands the file to a loader thread, and comes back on the GUI
 * thread when that thread has finished, either to bring the scene's settings into the program or
 * to report the failure. `localApi_` owns the local renderer while `api` points at the one in use,
 * which a network session replaces for a time. `loading_` tells whether the loader may be at work
 * on the renderer, and `initParams.scene_file` tells the start-up scene from a file of the user's.
 */
#include "desktop/app/render_session/render_context.h"

#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/config/credential_store.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/core_messages.h"
#include "desktop/app/render_session/missing_pictures.h"
#include "desktop/app/render_session/scene_loader.h"
#include "desktop/app/scene_model/scene_model.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr const char* startupScene = "startup.zsn";
// Never reaches the loader: `loadScene` and `takeSceneFileOfCopy` turn this name into the start-up
// scene's.
constexpr const char* untitledScene = "untitled.zsn";
constexpr int startupFailure = 255;

// The bits of the scene's record of typed size sides.
constexpr int typedOutputWidth = 1;
// The sides are added up in one integer: a typed output width and a typed VR height are stored as
// 1 + 8 = 9.
constexpr int typedOutputHeight = 2;
constexpr int typedVRWidth = 4;
constexpr int typedVRHeight = 8;

// Milliseconds
constexpr int firstPollInterval = 20;
// The doubling ends at the first interval that is not below this, so from 20 it goes 40, 80, 160,
// 320, 640 and stays at 640.
constexpr int slowPollInterval = 512;

/// The reader's reasons for a scene that could not be read, for a box whose first sentence names the file: the file
/// is "the file" in them, a place in it its line, and those that only say that it could not be read are left out. A
/// reason about another file, one that the scene includes, keeps its name.
QStringList reasonsAboutTheFile(const QStringList& reasons, const QString& file)
{
    const QString quoted = '"' + file + '"';
    // The name is escaped so that the dots and backslashes of a path match themselves and are not
    // read as pattern signs.
    const QRegularExpression place(QRegularExpression::escape(file) + QStringLiteral(":(\\d+): "));
    QStringList told;
    for (QString reason : reasons) {
        if (reason == QStringLiteral("Parsing of %1 failed").arg(quoted) ||
            reason == QStringLiteral("Parsing of %1 stopped early").arg(quoted))
            continue;
        // The longer phrase goes first. With the other order, `file "a.zsn"` would turn into "file
        // the file".
        reason.replace("file " + quoted, QStringLiteral("the file")).replace(quoted, QStringLiteral("the file"));
        reason.replace(place, QStringLiteral("line \\1: "));
        told.append(reason);
    }
    return told;
}

std::unique_ptr<zevRT_api> createRenderer()
{
    std::unique_ptr<zevRT_api> renderer = zevRT_api_create();
    renderer->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
    return renderer;
}

// Both renderers begin with the start-up scene. For the local one, `initRenderApi` then sets the
// threads and verbosity, and `loadScene` names the real file.
zevRT_init_params startupParams(const QString& applicationPath)
{
    return {.application_path = applicationPath.toStdString(),
            .scene_file = startupScene,
            .major_version = LumProduct::majorVersion,
            .verbosity = zevRT_QUIET};
}

void showError(const QString& title, const QString& message, QWidget* over = nullptr)
{
    // The splash stays above every other window: a box under it would never be seen, and the start never end.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible())
            window->hide();
    LumShell::critical(over, title, message);
}

void showStartupError(const QString& message)
{
    showError(LumRenderContext::tr("Lumetra Startup Error"), message);
}

} // namespace

LumRenderContext::LumRenderContext(LumContext* owner)
    : stereo(owner->configuration->stereoRendering), owner_(owner), messages_(std::make_unique<VornMessages>()),
      loaderThread_(std::make_unique<LumZsnLoaderThread>()), applicationPath_(QCoreApplication::applicationFilePath())
{
    resetPerformanceMode();
    // The signal comes from the loader's thread while this object lives in the GUI thread, so the
    // call is queued and runs from the event loop. It can therefore arrive after the load was
    // abandoned, which is why the slot looks at `loading_` first.
    connect(loaderThread_.get(), &QThread::finished, this, &LumRenderContext::zsn_loader_finished);
    connect(&pollTimer_, &QTimer::timeout, this, &LumRenderContext::onNewFrameTimeout);
    // The timer runs for the whole life of this object. While no renderer is up it ticks without
    // telling anyone.
    pollTimer_.start(firstPollInterval);
}

LumRenderContext::~LumRenderContext()
{
    // The loader thread works on the local renderer, so it must have ended before that renderer
    // goes. Both renderers are released here by hand because members die in reverse order of
    // declaration, which would destroy `messages_`, the core's sink, before `previewApi`.
    abandonLoad();
    localApi_.reset();
    previewApi.reset();
}

bool LumRenderContext::initRenderApi()
{
    qDebug("Init General RT API");
    messages_->collectReasons();
    localApi_ = createRenderer();
    api = localApi_.get();
    // Set before the outcome of `init` is known: `shutdownRenderApi` does nothing while this is
    // false, and a renderer that failed to start has to be released too.
    apiUp = true;

    initParams = startupParams(applicationPath_);
    // A negative count is taken as 0, which stands for the configured number.
    initParams.thread_count = std::max(0, threadCount);
    initParams.verbosity = owner_->optionV ? zevRT_VERBOSE : zevRT_QUIET;
    lastResult = api->init(initParams, owner_->configuration->renderPaths());
    if (lastResult == zevRT_OK)
        addPictureFoldersToSearchPath(*owner_->configuration, applicationPath_);
    messages_->install();
    // Sent after a failure as well. `lastResult` is already set, so a receiver can tell the two
    // apart.
    emit apiInitialized();
    if (lastResult != zevRT_OK) {
        if (reportErrors_)
            reportApiError(lastResult);
        return false;
    }

    // Once a renderer has started, a later failure shows no box here; the caller learns of it from
    // the return value and `lastResult`.
    reportErrors_ = false;
    owner_->sceneModel->setRenderApi(api);
    // The preview renderer is made once and outlives the sessions, unlike the local one. Its
    // result is not looked at, so a failed preview does not keep scenes from opening.
    if (!previewApi)
        initMaterialPreviewApi();
    refreshOutputSettings();
    return true;
}

bool LumRenderContext::initMaterialPreviewApi()
{
    qDebug("Init Materials RT API");
    previewApi = createRenderer();
    previewApi->init(startupParams(applicationPath_), owner_->configuration->renderPaths());
    messages_->install();
    // The steps build on each other, and the first that fails ends the chain, leaving the
    // environment unset.
    if (previewApi->load_scene() != zevRT_OK || previewApi->setup(true) != zevRT_OK || !previewApi->start())
        return false;
    previewApi->set_paused(true, false);
    showPreviewEnvironment();
    return true;
}

void LumRenderContext::showPreviewEnvironment()
{
    // A reference into the configuration: the path that is found below replaces the configured
    // one, so the preferences then name the file really in use.
    QString& image = owner_->configuration->materialHdrImage;
    if (!QFile::exists(image))
        image = owner_->configuration->resolveEnvironmentFile(image);
    if (const std::optional<std::string> found = zev_fpath(qUtf8Printable(image))) {
        image = QString::fromStdString(*found);
        previewApi->set_environment_image(*found, false);
    }
}

void LumRenderContext::shutdownRenderApi()
{
    if (!apiUp)
        return;
    // The loader has to be out of the renderer before anything that belongs to it is taken apart.
    abandonLoad();
    outputSettings.reset();
    typedOutputSize = typedVRSize = {};
    apiUp = false;
    emit apiShutdown();
    // Delivers what is already queued while the renderer still exists. That includes the
    // `finished` of an abandoned load, which is dropped here because `loading_` is false; left in
    // the queue, it could be taken for the end of the next load. User input is held back so that
    // no new action starts halfway through the shutdown.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    owner_->sceneModel->clearNodes();
    owner_->sceneModel->setRenderApi(nullptr);
    rotationBeforeDrag_.reset();
    api = nullptr;
    localApi_.reset();

    // A session that begins or ends puts the core's own sink back.
    messages_->install();
}

void LumRenderContext::refreshOutputSettings()
{
    const bool isNew = !outputSettings;
    if (isNew)
        outputSettings = std::make_unique<zevRT_output_settings>();
    api->get_output_settings(*outputSettings);
    // Only the first call of a session, made before its scene is read, puts the default size in
    // place of the renderer's. The call after a load finds the record there and keeps the size
    // that the renderer gives.
    if (isNew) {
        outputSettings->render_width = zevRT_output_settings().render_width;
        outputSettings->render_height = zevRT_output_settings().render_height;
    }
}

void LumRenderContext::loadScene(const QString& file)
{
    lastResult = zevRT_OK;
    // Stays true until either `zsn_loader_finished` or `abandonLoad` takes it back; whichever
    // comes first deals with the load, and the other then does nothing.
    loading_ = true;
    messages_->collectReasons();
    initParams.scene_file = file == untitledScene ? startupScene : file.toStdString();

    const LumSettings& preferences = *owner_->configuration;
    // With 8 cores at hand and 8 chosen, no count is passed on; with 6 chosen, the loader is given
    // 6.
    const bool usesAllCores = preferences.coresToUse == QThread::idealThreadCount();
    loaderThread_->load({.api = api,
                         .file = initParams.scene_file,
                         .floatDisplay = preferences.enableGpu,
                         .threadCount = usesAllCores ? std::nullopt : std::optional(preferences.coresToUse),
                         .colors = owner_->colorManagement});
}

void LumRenderContext::waitForLoader()
{
    // Waits without clearing `loading_`, so the queued `zsn_loader_finished` still announces the
    // scene afterwards.
    loaderThread_->wait();
    if (apiUp)
        refreshOutputSettings();
}

void LumRenderContext::abandonLoad()
{
    // Clearing the flag first makes the `finished` that is still to come find nothing to do.
    if (!std::exchange(loading_, false))
        return;
    localApi_->request_stop();
    loaderThread_->wait();
}

void LumRenderContext::zsn_loader_finished()
{
    if (!std::exchange(loading_, false))
        return;
    // The signal is sent shortly before the thread has really ended, so this joins it. It also
    // refreshes `outputSettings`, which `announceScene` reads and corrects.
    waitForLoader();

    const zevRT_status result = loaderThread_->result();
    // Any failure is kept as a scene error here, while the boxes below are worded from the exact
    // `result`.
    lastResult = result == zevRT_OK ? zevRT_OK : zevRT_SCENE_ERROR;
    if (result == zevRT_OK) {
        announceScene();
    } else if (initParams.scene_file == startupScene) {
        // There is no scene to fall back on.
        showStartupError(tr("Could not initialize Lumetra.\nThe startup file, startup.zsn, is missing or unreadable.\n"
                            "Please reinstall Lumetra to correct this issue."));
        return LumShell::instance().exit(startupFailure);
    } else if (starting) {
        emit loadFailed();
        reportApiError(result);
    } else {
        // Shown over the blank scene that the box announces, not over an empty view that still bears the name of a
        // file which a save would then write over.
        failedLoadReport_ = apiErrorMessage(result);
        // The report is composed before this signal because it draws on `scene_file` and the kept
        // reasons, and `loadScene` replaces both as soon as a receiver opens the blank scene.
        emit loadFailed();
    }
    emit activateWindow();
}

// The order matters: the settings are read first, then corrected for this computer, and only then
// noted, so that the program's own corrections do not count as an edit of the user's.
void LumRenderContext::announceScene()
{
    owner_->sceneAnimationTime = loaderThread_->storedTime();
    owner_->sceneModel->setAnimationTime(owner_->sceneAnimationTime);
    // A scene's render sizes are those that were typed before it was saved, and the sides typed then stay typed; the
    // start-up scene's follow the view.
    const bool held = initParams.scene_file != startupScene;
    zevRT_settings typed;
    // A stored 5 is 1 + 4: the output width and the VR width were typed, and both heights follow
    // the view.
    const int sides = held && api->get_settings(typed, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::TypedSize)
                          ? typed.item.integer
                          : 0;
    typedOutputSize = {
        .width = bool(sides & typedOutputWidth), .height = bool(sides & typedOutputHeight), .held = held};
    typedVRSize = {.width = bool(sides & typedVRWidth), .height = bool(sides & typedVRHeight), .held = held};
    // Emptied before the VR settings are read, or the folder left out for the previous scene would
    // be left out of this one too.
    vrFolderElsewhere_.clear();
    readVRSettings();
    offerOnlyOutputFoldersOfThisComputer();
    reportMissingPictures();
    noteSettingsAsTheyAre();
    handOverMaterialLibrary();
    sendStereo();
    if (stereo)
        sendEyeDistance(owner_->configuration->stereoEyeDistance);
    owner_->notifyNewScene();

    // Set before the signal, so that `hasScene` is already true for its receivers. The signal goes
    // out once after each `resetFirstFrame`.
    sceneLoaded = true;
    if (!std::exchange(firstFrameEmitted, true))
        emit firstFrameRendered();
}

namespace {

/// Whether `folder`, named by an opened scene for its output, is one where a render here should go: it exists, or
/// it lies in this user's home or in one of `own`, where the render makes it. A scene from another computer, or from
/// another home, names folders that are neither.
bool isFolderOfThisComputer(const QString& folder, const QStringList& own)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The slash keeps a mere common beginning from counting: /home/user/out lies in /home/user,
    // but /home/user2 does not. An empty preference matches nothing.
    return std::ranges::any_of(own, [&](const QString& place) {
        const QString root = QDir::cleanPath(QFileInfo(place).absoluteFilePath());
        return !place.isEmpty() && (path == root || path.startsWith(root + '/'));
    });
}

} // namespace

void LumRenderContext::offerOnlyOutputFoldersOfThisComputer()
{
    const LumSettings& preferences = *owner_->configuration;
    const QStringList own = {QDir::homePath(), preferences.renderingsFolder, preferences.animationsFolder};
    // Whether the folder is another computer's; if so, the log says which folder is offered instead.
    const auto elsewhere = [&](const QString& folder, const QString& instead) {
        // An empty folder names no other computer's place, so it is neither replaced nor logged.
        if (folder.isEmpty() || isFolderOfThisComputer(folder, own))
            return false;
        if (LumLogContext* log = owner_->logContext)
            log->addMessage(tr("The scene's output folder %1 does not exist on this computer: %2 is offered instead.")
                                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(instead)),
                            LogEntry::Warning);
        return true;
    };
    // An empty folder is one that the VR page and the VR render take from the preferences, as for a new scene.
    if (elsewhere(vrSettings.folder, preferences.animationsFolder))
        vrFolderElsewhere_ = std::exchange(vrSettings.folder, {});
    if (!outputSettings)
        return;
    zevRT_output_settings& record = *outputSettings;
    const QString& ownFrames = record.animation_rendering ? preferences.animationsFolder : preferences.renderingsFolder;
    if (elsewhere(QString::fromStdString(record.render_folder), ownFrames))
        record.render_folder = ownFrames.toStdString();
    const QFileInfo video(QString::fromStdString(record.video_filename));
    // A bare "clip.mp4" has no folder to judge and stays as it is. For "/far/clip.mp4" only the
    // folder is exchanged, and the file name is kept.
    if (video.fileName() != video.filePath() && elsewhere(video.path(), preferences.animationsFolder))
        record.video_filename = QDir(preferences.animationsFolder).filePath(video.fileName()).toStdString();
}

void LumRenderContext::writeTypedSizes()
{
    if (!api)
        return;
    const int sides = (typedOutputSize.width ? typedOutputWidth : 0) |
                      (typedOutputSize.height ? typedOutputHeight : 0) | (typedVRSize.width ? typedVRWidth : 0) |
                      (typedVRSize.height ? typedVRHeight : 0);
    api->set_settings({.item{.integer = sides}}, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::TypedSize);
}

void LumRenderContext::reportMissingPictures()
{
    missingPictures_.clear();
    // Taken even when there is no log to write to: the list is meant for this one scene and must
    // not excuse missing pictures in the next.
    const QStringList placed = std::exchange(packagePictures_, {});
    LumLogContext* log = owner_->logContext;
    if (!log || !api)
        return;
    missingPictures_ = lumMissingPictures(*api, placed);
    for (const QString& line : std::as_const(missingPictures_))
        log->addMessage(line, LogEntry::Warning);
}

void LumRenderContext::readVRSettings()
{
    // A password that the store could not keep stays in memory for the same login.
    const QString knownAccount = LumVRSettings::credentialAccount(vrSettings.ftpHost, vrSettings.ftpUsername);
    // Host, user and password are copied before `setDefaults` resets the settings that hold them.
    const QString knownPassword = vrSettings.ftpPassword;
    vrSettings.setDefaults();
    zevRT_settings scene;
    if (!api || !api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData) || !scene.item.text)
        return;
    vrSettings.readFromScene(scene);
    // The scene itself still names the folder until `writeVRSettings` stores the settings, so
    // another read would bring it back.
    if (!vrFolderElsewhere_.isEmpty() && vrSettings.folder == vrFolderElsewhere_)
        vrSettings.folder.clear();
    if (vrSettings.ftpHost.isEmpty() || vrSettings.ftpUsername.isEmpty())
        return;
    if (!vrCredentials_)
        vrCredentials_ = LumCredentialStore::ofDesktop();
    const QString account = LumVRSettings::credentialAccount(vrSettings.ftpHost, vrSettings.ftpUsername);
    if (account == knownAccount)
        vrSettings.ftpPassword = knownPassword;
    // When the answer comes, the settings may already belong to another account or hold a
    // password, so both are checked again and a password that is there wins.
    vrCredentials_->read(account, [this, account](const QString& password) {
        if (LumVRSettings::credentialAccount(vrSettings.ftpHost, vrSettings.ftpUsername) == account &&
            vrSettings.ftpPassword.isEmpty())
            vrSettings.ftpPassword = password;
    });
}

void LumRenderContext::writeVRSettings()
{
    if (!api)
        return;
    vrSettings.writeToScene(api);
    const std::optional<std::pair<QString, QString>> credential = vrSettings.credential();
    if (!credential)
        return;
    // Only a change goes to the store, which may ask the desktop each time.
    const QString written = credential->first + '\n' + credential->second;
    // Account and password are compared as one text, so a change of either leads to a write.
    if (written == vrCredentialWritten_)
        return;
    if (!vrCredentials_)
        vrCredentials_ = LumCredentialStore::ofDesktop();
    vrCredentials_->write(credential->first, credential->second);
    vrCredentialWritten_ = written;
}

// A snapshot by value, the VR part encoded as bytes so that two snapshots can be compared. There
// is none without a renderer or its output record.
std::optional<LumRenderContext::KeptSettings> LumRenderContext::keptSettings() const
{
    if (!api || !outputSettings)
        return std::nullopt;
    return KeptSettings{*outputSettings, vrSettings.toHex()};
}

bool LumRenderContext::sceneKeepsItsOutput() const
{
    return initParams.scene_file != startupScene;
}

void LumRenderContext::takeSceneFileOfCopy(const QString& file)
{
    initParams.scene_file = file == untitledScene ? startupScene : file.toStdString();
}

void LumRenderContext::noteSettingsAsTheyAre()
{
    settingsNoted_ = keptSettings();
}

LumRenderContext::OutputKind LumRenderContext::outputKind() const
{
    return {vrSettings.vrEnabled, outputSettings && outputSettings->animation_rendering};
}

void LumRenderContext::noteSettingsAsTheyAreWithKind(OutputKind kind)
{
    noteSettingsAsTheyAre();
    if (!settingsNoted_)
        return;
    settingsNoted_->output.animation_rendering = kind.animation;
    // The kind is changed on a copy, so `vrSettings`, which the pages edit in place, stays as it
    // is.
    LumVRSettings vr = vrSettings;
    vr.vrEnabled = kind.vr;
    settingsNoted_->vr = vr.toHex();
}

void LumRenderContext::noteUserEdit()
{
    const std::optional<KeptSettings> now = keptSettings();
    if (!now)
        return;
    // With nothing noted before, the edit counts as a change. The new snapshot then becomes the
    // measure, so a second call without a further edit marks nothing.
    if (!settingsNoted_ || !zevRT_same_saved_output(settingsNoted_->output, now->output) ||
        settingsNoted_->vr != now->vr)
        api->scene_modified(false, true);
    settingsNoted_ = now;
}

void LumRenderContext::resetFirstFrame()
{
    sceneLoaded = false;
    firstFrameEmitted = false;
}

void LumRenderContext::shareMaterialLibrary()
{
    materialLibraryShared_ = true;
    // During a load the renderer belongs to the loader thread; `announceScene` then hands the
    // library over at its end.
    if (apiUp && !loading_)
        handOverMaterialLibrary();
}

void LumRenderContext::handOverMaterialLibrary()
{
    // The callers make sure that `localApi_` exists; either renderer may still be without a scene.
    if (!materialLibraryShared_ || !localApi_->scene() || !previewApi || !previewApi->scene())
        return;
    const std::lock_guard lock(*localApi_);
    zev_material_library_set(*localApi_->scene(), zev_material_library_get(*previewApi->scene()));
}

QString LumRenderContext::apiErrorMessage(int code) const
{
    const QString file = QString::fromStdString(initParams.scene_file);
    switch (code) {
    case zevRT_OK:
        return {};
    case zevRT_CANNOT_START:
        return tr("Cannot start Lumetra (already installed?)");
    case zevRT_CORE_FAILED:
        return tr("Failed initializing Lumetra");
    case zevRT_INCOMPATIBLE_CORE:
        return tr("Failed initializing Lumetra. Incompatible render version.");
    case zevRT_CANNOT_OPEN:
        return tr("Cannot open file %1").arg(file);
    case zevRT_NO_SSE2:
        return tr("Lumetra requires a CPU that contains the SSE2 instruction set or better. You will "
                  "not be able to run Lumetra on this machine. Contact Orvane with any questions at %1")
            .arg(LumProduct::supportAddress);
    case zevRT_BEGIN_FAILED:
        return tr("Failed initializing Lumetra API");
    case zevRT_PARSE_FAILED:
    case zevRT_SCENE_ERROR:
        // What the reader found, with its file and line, follows the sentence.
        return QStringList{tr("%1 is broken and contains invalid data. Loading blank scene instead.").arg(file),
                           reasonsAboutTheFile(messages_->reasons(), file).join('\n')}
            .join("\n\n")
            .trimmed();
    case zevRT_FILE_TOO_NEW:
        return tr("Unsupported version. You need a newer release of Lumetra to open this file.");
    default:
        return tr("Could not initialize Lumetra");
    }
}

void LumRenderContext::reportApiError(int code)
{
    // A code that stands for success has an empty message and shows no box.
    if (const QString message = apiErrorMessage(code); !message.isEmpty())
        showStartupError(message);
}

void LumRenderContext::reportFailedLoad(QWidget* window)
{
    // Taking the text empties it, so a failed load is told once however often this is called.
    if (const QString message = std::exchange(failedLoadReport_, {}); !message.isEmpty())
        // A scene that the user opens once the window is up is no start: its box bears the title of the window's
        // other boxes about files that cannot be opened.
        showError("Lumetra", message, window);
}

void LumRenderContext::onNewFrameTimeout()
{
    const int interval = pollTimer_.interval();
    // The lower bound of 1 lets even an interval of 0 grow, to 2 and then 4. Receivers are given
    // the interval that has just passed, not the new one.
    if (interval < slowPollInterval)
        pollTimer_.setInterval(2 * std::max(interval, 1));

    // Last, so that a receiver may restart the polling.
    if (apiUp)
        emit check_for_new_frame(interval);
}

void LumRenderContext::restartFramePolling(int interval, bool checkNow)
{
    // The check itself doubles the interval, so the timer is started afterwards to make `interval`
    // the one that holds.
    if (checkNow)
        onNewFrameTimeout();
    pollTimer_.start(interval);
}

void LumRenderContext::setPaused(bool pause)
{
    if (std::exchange(paused, pause) == pause)
        return;
    // A renderer that rests by itself reports that it is paused, but the next change would set it going again: a
    // pause holds it all the same.
    if (api && (pause || api->is_paused()))
        api->set_paused(pause, true);
    emit renderPaused();
}

void LumRenderContext::onNetworkRTSessionStarted(zevRT_api* networkApi)
{
    // The pause and the size are read from the local renderer before the switch; the pause is kept
    // for `onNetworkRTSessionEnded`, the size goes to the network renderer.
    localWasPaused_ = localApi_->is_paused();
    int width = 0, height = 0;
    localApi_->get_resolution(width, height);
    switchTo(networkApi);

    qDebug("Setting resolution to %dx%d", width, height);
    api->set_resolution(width, height);
    if (localWasPaused_)
        localApi_->set_paused(false, true);
    api->start();
    networkSessionActive = true;
    emit rtApiChanged();
}

void LumRenderContext::onNetworkRTSessionEnded()
{
    // Switches first, so that the pause below reaches the local renderer again and the network
    // one, which its maker may destroy, is no longer used.
    switchTo(localApi_.get());
    api->set_paused(localWasPaused_, true);
    networkSessionActive = false;
    emit rtApiChanged();
}

void LumRenderContext::switchTo(zevRT_api* renderer)
{
    api = renderer;
    openGLPreviewActive = true;
    // The scene model is given the new renderer before it is rebuilt, so the rebuilding does not
    // work from the one just left.
    owner_->sceneModel->setRenderApi(api);
    owner_->sceneModel->rebuild();
}
