#include "desktop/render/render_dialog.h"

#include "core/scene/scene.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/library/image_library.h"
#include "desktop/network/queue_progress_dialog.h"
#include "desktop/network/render_network_tab.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/movie_encoding.h"
#include "desktop/render/render_animation_page.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_queue_tab.h"
#include "desktop/render/render_settings_pages.h"
#include "desktop/render/scene_settings_edits.h"
#include "desktop/render/vr_page.h"
#include "desktop/render/vr_render.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/window_place.h"
#include "desktop/widgets/window_stacking.h"
#include "engine_api/api.h"
#include "libs/utility/desktop_services.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"
#include "network/queue/queue_messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const geometryKey = "LumRenderDialog.geometry";

LumContext& context()
{
    return *LumContext::instance();
}

void log(const QString& text)
{
    if (LumLogContext* log = context().logContext)
        log->addMessage(text, LogEntry::Information);
}

/// While it lives, a job is being started: the names that move on for the next job, and what the job itself writes
/// into the render settings, are the program's and no change of the user's.
class LumJobStart {
public:
    LumJobStart() = default;
    ~LumJobStart() { context().renderContext->noteSettingsAsTheyAre(); }
    LumJobStart(const LumJobStart&) = delete;
    LumJobStart& operator=(const LumJobStart&) = delete;
};

/// Which of the names that Render options shows were offered from the running number, not typed.
struct LumOfferedNames {
    bool still = true;
    bool set = true;
};

/// Whether a job waiting in the queue is named by the counted name: its scene file is named after its output. A
/// queued job makes no folder before it runs, so that its folder cannot tell.
bool queuedUnder(const QString& countedName)
{
    const QString folder = context().configuration->scenesFolder;
    if (folder.isEmpty())
        return false;
    const QStringList jobs = QDir(folder).entryList({"*.ext"}, QDir::Files);
    return std::ranges::any_of(jobs, [&](const QString& job) { return job.startsWith(countedName + '.'); });
}

/// Whether the running number gives a name that is there already: the still in its folder, the movie's folder (the
/// movie and its frames go into it), a job in the queue, or the VR set in its folder. Another window, a batch run or
/// the queue may have written under the number since this window last counted.
bool takenRunningNumber(int number, LumOfferedNames offered, const QString& setName)
{
    const LumConfigurationContext& configuration = *context().configuration;
    const zevRT_output_settings& record = *context().renderContext->outputSettings;
    const QString named = QString::fromStdString(record.render_filename);
    if (offered.still) {
        const QString still = lumCountedFileName(named, number, lumOutputExtension(record.render_output_type));
        // The record's folder is the frames' while an animation is chosen, and their names count frames, not outputs:
        // car.7.jpg there is the eighth frame of a movie. The still's page names the renderings.
        const QString stills = record.animation_rendering ? QString() : QString::fromStdString(record.render_folder);
        for (const QString& folder : {stills, configuration.renderingsFolder})
            if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(still)))
                return true;
        const QString movie = QString::fromStdString(record.video_filename);
        const QString movies =
            movie.isEmpty() ? configuration.animationsFolder : QFileInfo(QFileInfo(movie).path()).path();
        const QString counted = lumCountedFileName(named, number, {});
        if (QFileInfo::exists(QDir(movies).filePath(counted)) || queuedUnder(counted))
            return true;
    }
    const QString folder = context().renderContext->vrSettings.folder;
    return offered.set && lumVRSetTaken(setName, folder.isEmpty() ? configuration.animationsFolder : folder, number);
}

/// Whether a folder is there or can be made: its nearest existing parent is a folder that takes new entries.
bool folderCanBeMade(const QString& path)
{
    QFileInfo folder(QDir(path).absolutePath());
    while (!folder.exists()) {
        const QFileInfo parent(folder.path());
        if (parent.filePath() == folder.filePath())
            return false;
        folder = parent;
    }
    return folder.isDir() && (folder.absoluteFilePath() == QDir(path).absolutePath() || folder.isWritable());
}

/// A folder and those of its parents that do not exist yet, deepest first.
QStringList missingFolders(const QString& path)
{
    QStringList missing;
    for (QFileInfo folder(QDir(path).absolutePath()); !folder.exists();) {
        missing.append(folder.absoluteFilePath());
        const QFileInfo parent(folder.path());
        if (parent.filePath() == folder.filePath())
            break;
        folder = parent;
    }
    return missing;
}

/// A job that renders now has its folder made; one that renders later makes it when it runs, so that a job only
/// queued, or deleted before it ran, leaves nothing on the disk.
bool makeOrFindFolder(const QString& folder, LumRenderDialog::Runs runs)
{
    return runs == LumRenderDialog::Runs::Now ? QDir().mkpath(folder) : folderCanBeMade(folder);
}

} // namespace

LumRenderDialog::LumRenderDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool), pageList_(new QListWidget), pages_(new QStackedWidget),
      action_(new QPushButton(tr("Render")))
{
    setWindowTitle(tr("Render options"));
    initialiseOutput();
    main_ = new LumRenderMainTab;
    quality_ = new LumRenderQualityTab(&rendering_);
    queue_ = new LumRenderQueueTab;
    region_ = new LumRenderRegionTab;
    passes_ = new LumRenderPassesTab;
    network_ = new LumRenderNetworkTab;

    pageList_->setFrameShape(QFrame::Panel);
    pageList_->setFrameShadow(QFrame::Raised);
    pageList_->setSpacing(3);
    const std::pair<QString, QWidget*> pages[] = {{tr("Output"), main_},   {tr("Quality"), quality_},
                                                  {tr("Queue"), queue_},   {tr("Region"), region_},
                                                  {tr("Passes"), passes_}, {tr("Network"), network_}};
    for (const auto& [text, page] : pages) {
        auto* item = new QListWidgetItem(text, pageList_);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pages_->addWidget(page);
    }
    LumLayout::fitPageList(pageList_, 100);
    action_->setAutoDefault(false);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(5, 5, 5, 5);
    inner->addWidget(pages_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(action_);
    inner->addLayout(buttons);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(pageList_);
    outer->addLayout(inner);
    LumLayout::wideEnoughForNumbers(this);

    connect(main_, &LumRenderMainTab::renderingAction, this, &LumRenderDialog::renderingAction);
    connect(main_, &LumRenderMainTab::renderMode, this, &LumRenderDialog::renderMode);
    connect(main_, &LumRenderMainTab::refreshRegion, region_, &LumRenderRegionTab::valuesUpdated);
    connect(action_, &QPushButton::clicked, this, &LumRenderDialog::actionClicked);
    connect(queue_, &LumRenderQueueTab::addJob, this, &LumRenderDialog::addToQueue);
    connect(queue_, &LumRenderQueueTab::addNetworkJob, this, [this] { addNetworkJob(false); });
    connect(network_, &LumRenderNetworkTab::newConnection, this, &LumRenderDialog::onNewConnection);
    connect(pageList_, &QListWidget::currentRowChanged, pages_, &QStackedWidget::setCurrentIndex);
    connect(pageList_, &QListWidget::currentRowChanged, this, &LumRenderDialog::setCurrentWidget);
    pageList_->setCurrentRow(0);
    lumRestorePlace(*this, QSettings(), geometryKey);
    new LumSceneSettingsEdits(pages_);
}

LumRenderDialog::~LumRenderDialog()
{
    // The connection to the queue has no parent: the dialog keeps it from the first job until it closes.
    delete connection_;
    if (LumContext* owner = LumContext::instance(); owner && owner->renderContext)
        owner->renderContext->writeVRSettings();
    if (opened_)
        lumStorePlace(QSettings(), geometryKey, *this);
}

LumVRSettings& LumRenderDialog::vr()
{
    return context().renderContext->vrSettings;
}

zevRT_output_settings& LumRenderDialog::output()
{
    return *context().renderContext->outputSettings;
}

void LumRenderDialog::initialiseOutput()
{
    LumRenderContext& render = *context().renderContext;
    if (!render.outputSettings)
        render.outputSettings = std::make_unique<zevRT_output_settings>();
    zevRT_output_settings& record = output();
    record.render_folder = context().configuration->renderingsFolder.toStdString();
    if (record.render_width == 0 || record.render_height == 0) {
        record.render_width = 800;
        record.render_height = 600;
    }
    // A new scene's range is its first ten frames; an opened scene keeps the range that was saved with it. A scene
    // whose range was never set on the Animation page holds the engine's own (0 : 10) or a new scene's, which nobody
    // typed: it starts at the first ten frames too.
    const double fps = context().timelineContext ? context().timelineContext->fps : record.fps;
    const bool untypedRange = !lumRangeSetOnTheAnimationPage(record, fps);
    if (!render.sceneKeepsItsOutput()) {
        record.animation_begin_time = 0;
        record.animation_number_of_frames = lumOfferedFrames;
        record.animation_first_frame = 0;
        record.animation_last_frame = lumOfferedFrames - 1;
    } else if (untypedRange) {
        record.animation_first_frame = 0;
        record.animation_last_frame = lumOfferedFrames - 1;
    }
    const QString scene = QFileInfo(context().fileName).fileName();
    record.animation_filenames = (lumBaseName(scene) + ".%d.jpg").toStdString();
    // The first region lies 20 pixels inside the view, wherever the view lies in a picture of another size.
    if (record.region_sx < 0 || record.region_sy < 0 || record.region_ex < 0 || record.region_ey < 0) {
        constexpr int margin = 20;
        lumStoreViewRegion(record, QRect(margin, margin, std::max(render.realtimeWidth - 2 * margin, 1),
                                         std::max(render.realtimeHeight - 2 * margin, 1)));
    }
    record.render_filename = scene.toStdString();
    record.render_filename = makeOutputFileName(true).toStdString();

    zevRT_settings realtime;
    if (render.api && render.api->get_settings(
                          realtime, zevRT_settings_mask(ZEVRT_SETTINGS_RAY_BOUNCES | ZEVRT_SETTINGS_SHADOW_QUALITY))) {
        record.render_ray_bounces = std::max(record.render_ray_bounces, realtime.ray_bounces);
        record.render_shadow_quality = std::max(record.render_shadow_quality, realtime.shadow_quality);
    }
}

QString LumRenderDialog::makeOutputFileName(bool next)
{
    LumConfigurationContext& configuration = *context().configuration;
    if (next) {
        const QString set = vr().name;
        configuration.screenshotNumber = lumFreeRunningNumber(
            configuration.screenshotNumber + 1, [&](int number) { return takenRunningNumber(number, {}, set); });
    }
    const zevRT_output_settings& record = output();
    return lumCountedFileName(QString::fromStdString(record.render_filename), configuration.screenshotNumber,
                              lumOutputExtension(record.render_output_type));
}

void LumRenderDialog::offerFreeNames()
{
    const int number = context().configuration->screenshotNumber;
    const zevRT_output_settings& record = output();
    const QString named = QString::fromStdString(record.render_filename);
    QLineEdit* setField = main_->vrPage()->nameEdit();
    const QString set = vr().name.isEmpty() ? setField->text() : vr().name;
    const LumOfferedNames offered{
        .still = named == lumCountedFileName(named, number, lumOutputExtension(record.render_output_type)),
        .set = set == lumRenumberedVRName(set, number)};
    const auto taken = [&](int candidate) { return takenRunningNumber(candidate, offered, set); };
    if (!taken(number))
        return;
    const int free = lumFreeRunningNumber(number + 1, taken);
    if (taken(free))
        return;
    context().configuration->screenshotNumber = free;
    if (offered.still) {
        output().render_filename = makeOutputFileName(false).toStdString();
        main_->stillPage()->reloadName();
        main_->animationPage()->reloadNames();
    }
    if (offered.set && vr().name.isEmpty())
        setField->setText(lumRenumberedVRName(set, free));
    else if (offered.set)
        main_->vrPage()->renumberName();
}

void LumRenderDialog::onSceneFileRenamed()
{
    output().render_filename = QFileInfo(context().fileName).fileName().toStdString();
    output().render_filename = makeOutputFileName(true).toStdString();
    main_->reloadNames();
    main_->reloadVRPage();
}

void LumRenderDialog::reloadNames()
{
    main_->reloadNames();
    main_->reloadVRPage();
}

void LumRenderDialog::showPage(QWidget* page)
{
    pageList_->setCurrentRow(pages_->indexOf(page));
}

int LumRenderDialog::pageRow() const
{
    return pageList_->currentRow();
}

void LumRenderDialog::showPageRow(int row)
{
    if (row >= 0 && row < pageList_->count())
        pageList_->setCurrentRow(row);
}

void LumRenderDialog::actionClicked()
{
    const LumJobStart job;
    // Jobs in the background and those of the queue render in processes of their own, whose windows lie where this
    // one's would.
    if (const QMainWindow* main = lumMainWindowOf(this))
        lumHandDownRoomForRenders(*main);
    if (pages_->currentWidget() == queue_)
        queue_->processAction();
    else
        renderAction();
}

void LumRenderDialog::renderAction()
{
    context().renderContext->writeVRSettings();
    switch (main_->outputMode()) {
    case LumRenderMainTab::Default:
        startRender();
        break;
    case LumRenderMainTab::Background:
        renderInBackground();
        break;
    case LumRenderMainTab::AddToQueue:
        addToQueue();
        break;
    case LumRenderMainTab::SendToNetwork:
        addNetworkJob(true);
        break;
    default:
        break;
    }
}

void LumRenderDialog::onNewConnection(LocalConnection* connection)
{
    if (connection_ && connection_ != connection)
        delete connection_;
    connection_ = connection;
    watchConnection();
    main_->setNetworkEnabled(true);
    queue_->setNetworkEnabled(true);
}

void LumRenderDialog::onTrayDisconnected(LocalConnection* connection)
{
    showTrayMessage(tr("Lumetra"), tr("Network Queue went offline"), QSystemTrayIcon::Information, 10000);
    if (connection == connection_)
        connection_ = nullptr;
    connection->deleteLater();
    network_->setConnection(nullptr);
}

void LumRenderDialog::watchConnection()
{
    connect(connection_, &LocalConnection::disconnected, this, &LumRenderDialog::onTrayDisconnected,
            Qt::UniqueConnection);
    connect(connection_, &LocalConnection::xmlPacket, this, &LumRenderDialog::onQueueMessage, Qt::UniqueConnection);
}

void LumRenderDialog::onQueueMessage(LocalConnection*, const XMLPacket* packet)
{
    if (packet->type() != QueueJobEnded)
        return;
    const QString name = packet->value("name").toString();
    const QString failure = packet->value("failure").toString();
    if (failure.isEmpty()) {
        const QString output = QDir::toNativeSeparators(packet->value("output").toString());
        context().popupMessage = tr("Saved network render to %1").arg(name);
        log(tr("Network queue result saved to: %1").arg(output));
        return;
    }
    const QString left = QDir::toNativeSeparators(packet->value("left").toString());
    const QString said = left.isEmpty()
                             ? tr("The network job %1 failed: %2").arg(name, failure)
                             : tr("The network job %1 failed: %2. The frames that it rendered before are in %3")
                                   .arg(name, failure, left);
    context().popupMessage = said;
    if (LumLogContext* log = context().logContext)
        log->addMessage(said, LogEntry::Warning);
    showTrayMessage(tr("Lumetra"), said, QSystemTrayIcon::Warning, 10000);
}

void LumRenderDialog::addNetworkJob(bool addCurrent)
{
    const LumJobStart job;
    if (quality_->isMaximumTimeChecked()) {
        LumShell::warning(this, tr("Lumetra 4"),
                          tr("Maximum time quality setting cannot be used with network rendering.\nPlease select "
                             "another quality mode."));
        return;
    }
    if (!connection_ || connection_->state() != LocalSocket::Connected) {
        delete connection_;
        auto* connection = new LocalConnection;
        LumQueueProgressDialog progress(connection, LumRenderNetworkTab::queueApplicationPath(), this);
        if (!progress.connectToQueue()) {
            // Rejecting the sheet disposes of the connection later; a sheet that ended otherwise leaves it here.
            delete progress.connection();
            connection_ = nullptr;
            network_->setConnection(nullptr);
            return;
        }
        connection_ = progress.connection();
        watchConnection();
        network_->setConnection(connection_);
    }
    if (addCurrent) {
        if (!addToQueue())
            return;
        queue_->selectLastJob();
    }
    const QList<QueueJobExtended> jobs = queue_->selectedNetworkJobs();
    if (jobs.isEmpty())
        return;
    QVariantList list;
    for (const QueueJobExtended& job : jobs)
        list.append(QVariant::fromValue(job));
    auto packet = std::make_unique<XMLPacket>(QueueSubmitJobs);
    (*packet)["jobs"] = list;
    (*packet)["extendedJob"] = true;
    LumQueueProgressDialog progress(connection_, LumRenderNetworkTab::queueApplicationPath(), this);
    if (!progress.sendPacket(std::move(packet))) {
        connection_ = nullptr;
        network_->setConnection(nullptr);
        return;
    }
    queue_->removeSelectedJobs();
    queue_->refresh(false);
}

void LumRenderDialog::setCurrentWidget(int row)
{
    if (pages_->widget(row) == queue_) {
        action_->setText(tr("&Process queue"));
        return;
    }
    renderMode(main_->outputMode(), main_->outputMode());
}

void LumRenderDialog::renderMode(int mode, int previous)
{
    if (mode == LumRenderMainTab::SendToNetwork && quality_->isMaximumTimeChecked()) {
        LumShell::warning(this, tr("Change Quality Settings"),
                          tr("The maximum time quality setting is not supported with network rendering.\nPlease go to "
                             "the quality tab and change it before using the \"send to network\" render mode."));
        main_->setOutputMode(previous);
        return;
    }
    const QString texts[] = {tr("Render"), tr("Render in background"), tr("Add to queue"), tr("Send to network")};
    if (mode >= 0 && mode < int(std::size(texts)) && pages_->currentWidget() != queue_)
        action_->setText(texts[mode]);
    quality_->setMaximumTimeEnabled(mode != LumRenderMainTab::SendToNetwork);
}

void LumRenderDialog::renderingAction(bool rendering)
{
    rendering_ = rendering;
    // Shown again, a dialog would centre itself over the main window, and a dialog never resized would take the size
    // its pages ask for now, wider where fields have appeared since it was shown: it stays where and as it was. Its
    // inside goes back where it lay, as the window server has it, once the window manager has let go of it, so that
    // no frame is counted twice or left out. A render that ends soon after it began finds the dialog still being
    // framed again, at a place it was not put: it goes back to the place it was shown again at.
    const bool shown = isVisible();
    QRect place = geometry();
    if (shown)
        place = reshownAt_ && !reshownFramed_ ? *reshownAt_ : lumInsideOnScreen(*this);
    hide();
    setWindowModality(rendering ? Qt::WindowModal : Qt::NonModal);
    if (shown) {
        lumAwaitLetGo(*this);
        setGeometry(place);
        reshownAt_ = place;
        reshownFramed_ = false;
    }
    // The job's names are the ones it renders and moves on from; they were free when it started.
    const QScopedValueRollback reshown(reshownForRender_, true);
    show();
    setEnabled(!rendering);
    if (shown)
        keepPlaceOnceFramed(++reshowing_);
}

/// A window manager that frames the dialog again just after it was hidden may put it elsewhere meanwhile, at the
/// screen's origin, and leave it there: framed elsewhere, the dialog goes back where it was shown again. Looks every
/// little while until it lies framed there, for as long as the render's start or end that showed it is the last one.
void LumRenderDialog::keepPlaceOnceFramed(int reshowing, int waitedMs)
{
    constexpr int stepMs = 20, longestWaitMs = 10'000;
    if (reshowing != reshowing_ || !reshownAt_ || !isVisible())
        return;
    const bool framed = lumFramed(*this), there = lumInsideOnScreen(*this) == *reshownAt_;
    if (framed && there) {
        reshownFramed_ = true;
        return;
    }
    if (framed)
        setGeometry(*reshownAt_);
    if (waitedMs < longestWaitMs)
        QTimer::singleShot(stepMs, this,
                           [this, reshowing, waitedMs] { keepPlaceOnceFramed(reshowing, waitedMs + stepMs); });
}

/// Centred over a main window lower than itself at the top of the screen, the dialog would reach above the screen,
/// and the toolkit keeps only its inside on it: the title bar that the window manager adds lay out of reach.
void LumRenderDialog::keepTitleBarOnScreen()
{
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = this->screen();
    if (!over || !screen)
        return;
    const int titleBar = std::max(0, over->geometry().top() - over->frameGeometry().top());
    const int lowest = screen->availableGeometry().top() + titleBar;
    if (geometry().top() < lowest)
        move(x(), y() + lowest - geometry().top());
}

void LumRenderDialog::keepOtherWindowsInSight()
{
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = this->screen();
    if (!over || !screen)
        return;
    constexpr int gap = 8;
    const QRect area = screen->availableGeometry(), place = frameGeometry();
    QList<QRect> others;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window != over && window->isVisible() && !window->isMinimized() &&
            window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::Desktop)
            others += lumFrameGeometry(*window);
    const auto covered = [&](int left) {
        int sum = 0;
        for (const QRect& other : others) {
            const QRect both = other & place.translated(left - place.left(), 0);
            sum += both.width() * both.height();
        }
        return sum;
    };
    QList<int> lefts{place.left()};
    for (const QRect& other : others)
        lefts << other.right() + 1 + gap << other.left() - gap - place.width();
    int best = place.left(), least = covered(best);
    for (int left : lefts) {
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - place.width()));
        const int sum = covered(left);
        if (sum < least || (sum == least && std::abs(left - place.left()) < std::abs(best - place.left()))) {
            best = left;
            least = sum;
        }
    }
    if (best != place.left())
        move(pos().x() + best - place.left(), pos().y());
}

void LumRenderDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A size given at the window's edge reaches the dialog through the window manager only, and Qt would fit the
    // dialog to its pages again each time it is shown, as when a render starts: the user's size is kept instead.
    if (event->spontaneous())
        setAttribute(Qt::WA_Resized);
}

void LumRenderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a place of its own, from an earlier opening or an earlier scene's dialog, the toolkit has centred it.
    if (!testAttribute(Qt::WA_Moved))
        keepOtherWindowsInSight();
    opened_ = true;
    keepTitleBarOnScreen();
    if (!reshownForRender_)
        offerFreeNames();
    region_->showRealtimeRegion(output().region_rendering);
    main_->reloadVRPage();
    // The pages, shown before the dialog, have brought the records in line with the view and the preferences.
    context().renderContext->noteSettingsAsTheyAre();
}

void LumRenderDialog::showVRSettings()
{
    showPage(main_);
    main_->showVRMode();
    show();
}

void LumRenderDialog::refreshVRPage()
{
    main_->reloadVRPage();
}

bool LumRenderDialog::renderVRFromWizard()
{
    const LumJobStart job;
    // Open before, the dialog stays open where it was after the set; closed, it closes again.
    const bool wasOpen = isVisible();
    showPage(main_);
    show();
    main_->showVRMode();
    const bool done = startRender();
    if (!wasOpen)
        hide();
    main_->reloadNames();
    return done;
}

void LumRenderDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    region_->showRealtimeRegion(false);
    // Opened again, the toolkit would centre it anew, where a window manager's frame, unknown at its first opening,
    // puts it lower than before, and away from where the user moved it: it comes back where it was.
    if (!event->spontaneous())
        move(pos());
}

void LumRenderDialog::closeEvent(QCloseEvent* event)
{
    if (rendering_) {
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

QString LumRenderDialog::scenesFolder() const
{
    const QString folder = context().configuration->scenesFolder;
    return folder.isEmpty() ? QString(".") : folder;
}

QString LumRenderDialog::jobFileFor(const zevRT_output_settings& job) const
{
    const QString named = QFileInfo(QString::fromStdString(job.render_filename)).fileName();
    return QDir(scenesFolder()).absoluteFilePath(named + ".ext");
}

void LumRenderDialog::waitWhileBusy(int intervalMs) const
{
    zevRT_api* api = context().renderContext->api;
    while (api && api->is_busy()) {
        QApplication::processEvents();
        QThread::msleep(intervalMs);
    }
}

bool LumRenderDialog::validateRender(Runs runs)
{
    if (checkJob(runs))
        return true;
    giveBackTheStillsName();
    return false;
}

void LumRenderDialog::giveBackTheView()
{
    if (lookBeforeJob_)
        context().cameraContext->restoreLook(*std::exchange(lookBeforeJob_, std::nullopt));
}

void LumRenderDialog::giveBackTheStillsName()
{
    // A VR set that is not rendered leaves the record the name that the still and the movie count on.
    if (vr().vrEnabled)
        output().render_filename = std::exchange(namedBeforeVR_, std::string());
}

bool LumRenderDialog::checkJob(Runs runs)
{
    action_->setFocus();
    if (LumPluginContext* plugins = context().pluginContext)
        plugins->commitEnvironmentEdits();
    zevRT_output_settings& record = output();
    record.job_filename.clear();
    record.apply_only = false;
    record.render_threads =
        main_->outputMode() == LumRenderMainTab::SendToNetwork ? 0 : context().configuration->renderThreads;
    const std::string named = record.render_filename;
    main_->applyVisiblePage();
    // A VR set names the record after itself for its render; the stills and movies count on under their own name.
    namedBeforeVR_ = vr().vrEnabled ? named : std::string();
    // A still's and a set's name end in their pictures' extension. An animation's name is its movie's, which ends in
    // the movie's own: a picture's extension after it would name no file the job writes.
    if (vr().vrEnabled || !record.animation_rendering)
        record.render_filename =
            lumWithOutputExtension(QString::fromStdString(record.render_filename), record.render_output_type)
                .toStdString();
    // A folder of the record may have been typed or stored by hand: it is made whole the way the page's field does.
    const QString renderings = context().configuration->renderingsFolder;
    const QString typed = QString::fromStdString(record.render_folder);
    const QString folder = lumTypedPath(typed.isEmpty() ? renderings : typed, renderings);
    record.render_folder = folder.toStdString();
    outputPath_ = QDir(folder.isEmpty() ? "." : folder).filePath(QString::fromStdString(record.render_filename));

    bool targetExists = false;
    if (vr().vrEnabled) {
        if (!validateVR(runs))
            return false;
    } else if (record.animation_rendering) {
        if (!validateAnimation(targetExists, runs))
            return false;
    } else if (!folder.isEmpty() && !makeOrFindFolder(folder, runs)) {
        LumShell::critical(this, tr("Lumetra"), tr("Cannot create output folder %1").arg(folder));
        return false;
    } else {
        targetExists = QFileInfo::exists(outputPath_);
    }
    if (targetExists && LumShell::question(this, tr("Overwrite"),
                                           tr("%1 already exists.\nDo you want to overwrite it?").arg(outputPath_),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;

    if (quality_->qualityMode() == LumRenderQualityTab::MaximumTime) {
        record.max_render_time = record.max_render_time <= 0 ? 1 : record.max_render_time;
        record.max_frames = 0;
    } else if (quality_->qualityMode() == LumRenderQualityTab::MaximumSamples) {
        record.max_frames = record.render_samples = quality_->samplesPerFrame();
        record.max_render_time = 0;
    }
    // A progressive render takes the view's ray bounces and shadows.
    zevRT_settings realtime;
    zevRT_api* api = context().renderContext->api;
    const auto mask =
        zevRT_settings_mask(ZEVRT_SETTINGS_RAY_BOUNCES | ZEVRT_SETTINGS_SHADOW_QUALITY | ZEVRT_SETTINGS_SHARP_SHADOWS);
    if (record.use_realtime_renderer && api && api->get_settings(realtime, mask)) {
        record.render_ray_bounces = realtime.ray_bounces;
        record.render_sharp_shadows = realtime.sharp_shadows;
        record.render_shadow_quality = realtime.shadow_quality;
    }
    if (!record.animation_rendering)
        return true;

    const AnimationOutput animation = animationOutput();
    LumCameraContext* camera = context().cameraContext;
    if (LumSceneModel* model = context().sceneModel; model && camera) {
        const LumCameraContext::Look look = camera->look();
        if (model->storeActiveCamera())
            lookBeforeJob_ = look;
    }
    record.animation_filenames = animation.framePattern.toStdString();
    record.render_folder = animation.framesFolder.toStdString();
    record.video_filename = QDir(animation.videoFolder).filePath(animation.videoName).toStdString();
    record.video_format = animation.videoFormat;
    return true;
}

bool LumRenderDialog::validateVR(Runs runs)
{
    LumVRSettings& settings = vr();
    output().animation_rendering = false;
    const QString animations = context().configuration->animationsFolder;
    settings.folder = lumTypedPath(settings.folder.isEmpty() ? animations : settings.folder, animations);
    settings.name = settings.name.trimmed();
    if (settings.name.isEmpty()) {
        LumShell::warning(this, tr("Render"), tr("Please specify a name for LumetraVR."));
        return false;
    }
    if (!LumVRSettings::isSafeName(settings.name)) {
        LumShell::warning(this, tr("Render"), tr("The LumetraVR name \"%1\" cannot name a file.").arg(settings.name));
        return false;
    }
    bool overwrite = false;
    if (!confirmVROverwrite(overwrite))
        return false;
    if (output().region_rendering) {
        output().region_rendering = false;
        region_->valuesUpdated();
    }
    const std::pair<float, QString> spans[] = {
        {settings.uAngleEnd - settings.uAngleBegin,
         tr("The delta between the horizontal angles is larger than 360.0 degrees.")},
        {settings.vAngleEnd - settings.vAngleBegin,
         tr("The delta between the vertical angles is larger than 360.0 degrees.")}};
    for (const auto& [span, text] : spans) {
        if (std::fabs(span) - 360.00001f > 0.00001f &&
            LumShell::question(this, tr("Lumetra 4"), text + "\n" + tr("Do you wish to continue?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    // A set that renders later has its folder made by its own run, so nothing is asked of a folder not made now.
    if (!QDir(settings.folder).exists()) {
        if (runs == Runs::Now &&
            LumShell::question(this, tr("Lumetra 4"),
                               tr("The output folder does not exist.") + "\n" +
                                   tr("Do you wish to create the output folder at \"%1?\"").arg(settings.folder),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return false;
        if (settings.folder.isEmpty() || !makeOrFindFolder(settings.folder, runs)) {
            LumShell::warning(this, tr("Lumetra 4"), tr("Unable to create the output folder."));
            return false;
        }
    }
    // Only now that nothing can stop the job any more does the earlier output go.
    if (overwrite)
        settings.removeExistingOutput();
    return true;
}

bool LumRenderDialog::confirmVROverwrite(bool& overwrite)
{
    QString base = QFileInfo(QString::fromStdString(output().render_filename)).fileName();
    for (const QString extension : {".jpg", ".png"}) {
        if (base.endsWith(extension, Qt::CaseInsensitive)) {
            base.chop(extension.size());
            break;
        }
    }
    overwrite = QFileInfo::exists(QDir(vr().folder).filePath(base + '/' + base + ".html"));
    if (!overwrite)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Lumetra 4"), tr("Overwrite"), QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("%1 already exists.\nDo you want to overwrite it?").arg(base));
    box.button(QMessageBox::Yes)->setText(tr("Overwrite"));
    box.setDefaultButton(QMessageBox::No);
    LumShell::instance().exec(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void LumRenderDialog::prepareVRJob(zevRT_output_settings& job)
{
    LumVRSettings& settings = vr();
    if (!settings.vrEnabled)
        return;
    // The job's own run makes the folder for its frames.
    if (settings.vrType == LumVRSettings::animationType) {
        settings.setupAnimationRenderOutput(job, nullptr);
        return;
    }
    if (LumSceneModel* model = context().sceneModel) {
        model->removeVrAnimations();
        model->setupVrAnimations(settings.hFrames, settings.vFrames, settings.uAngleBegin, settings.uAngleEnd,
                                 settings.vAngleBegin, settings.vAngleEnd);
    }
    settings.setupRenderOutput(job, nullptr);
    // The batch run finds the VR output in the job's scene.
    context().renderContext->writeVRSettings();
}

void LumRenderDialog::finishVRJob()
{
    if (!vr().vrEnabled)
        return;
    if (LumSceneModel* model = context().sceneModel)
        model->removeVrAnimations();
}

LumRenderDialog::AnimationOutput LumRenderDialog::animationOutput() const
{
    const LumRenderAnimationWidget& page = *main_->animationPage();
    return {.videoFolder = page.videoFolder(),
            .videoName = page.videoName(),
            .framesFolder = page.framesFolder(),
            .framePattern = page.framePattern(),
            .videoFormat = page.videoFormat()};
}

bool LumRenderDialog::validateAnimation(bool& targetExists, Runs runs)
{
    // An animation that cannot be rendered is refused before anything is made for it, so that a refusal leaves no
    // folder behind, which the next render would then offer to overwrite.
    const zevRT_output_settings& record = output();
    const bool floatFrames =
        record.render_output_type == zevRT_OUTPUT_EXR || record.render_output_type == zevRT_OUTPUT_TIFF_FLOAT;
    if (record.video_output && floatFrames) {
        LumShell::critical(this, tr("Lumetra 4"),
                           tr("You cannot use EXR or TIFF 32 for the frames when encoding a movie!"));
        return false;
    }
    if (!record.video_output && !record.frames_output) {
        LumShell::critical(this, tr("Lumetra 4"), tr("You have to choose to encode video, create frames or both!"));
        return false;
    }

    const AnimationOutput animation = animationOutput();
    outputPath_ = QDir(animation.videoFolder).filePath(animation.videoName);
    targetExists = QFileInfo::exists(outputPath_);
    if (!targetExists) {
        // An empty frames folder holds nothing that the render could overwrite.
        targetExists = !QDir(animation.framesFolder)
                            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        outputPath_ = QFileInfo(animation.framesFolder).absoluteFilePath();
    }
    madeFolders_ = runs == Runs::Now ? missingFolders(animation.framesFolder) : QStringList();
    if (!makeOrFindFolder(animation.framesFolder, runs)) {
        LumShell::critical(this, tr("Lumetra 4"),
                           tr("Cannot create movie output folder: %1!").arg(animation.framesFolder));
        return false;
    }
    return true;
}

bool LumRenderDialog::startRender()
{
    const auto giveBack = qScopeGuard([this] { giveBackTheView(); });
    if (!validateRender())
        return false;
    output().render_in_background = false;
    renderingAction(true);
    const bool vrOutput = vr().vrEnabled;
    const bool animation = output().animation_rendering || vrOutput;
    bool done = false;
    if (vrOutput && vr().vrType == LumVRSettings::animationType)
        done = lumRenderVRAnimation(vr(), this);
    else if (vrOutput)
        done = lumRenderVRStill(vr(), this);
    else
        done = output().animation_rendering ? renderAnimation() : renderStill();
    renderingAction(false);
    if (done && vrOutput)
        tellSaved(tr("Saved LumetraVR viewer to %1").arg(QDir::toNativeSeparators(vr().viewerPage())));

    // An animation or VR set advances the name even when it failed, so that its frames are never overwritten.
    if (done || animation)
        advanceName();
    return done;
}

bool LumRenderDialog::renderAnimation()
{
    const AnimationOutput animation = animationOutput();
    LumSceneModel* model = context().sceneModel;
    // Earlier files of the frames' names, which a render stopped before them leaves as they were.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    const bool rendered = model && (output().video_output ? renderMovieFrames(*model) : model->render(output()));
    context().timelineContext->rewind();
    const bool saved = !rendered && savedByStop();
    const bool keepsFrames = !output().video_output || output().frames_output;
    if (!rendered && !saved) {
        // A movie stopped before its end is not made, and its frames were never asked for. Folders made for it that
        // are left empty go too: they would hold nothing but take the movie's name and number.
        if (!keepsFrames)
            removeFrames(animation, started);
        for (const QString& folder : std::as_const(madeFolders_))
            QDir().rmdir(folder);
        return false;
    }
    if (!output().video_output) {
        if (rendered)
            tellSaved(tr("Saved frames to %1")
                          .arg(QDir::toNativeSeparators(QFileInfo(animation.framesFolder).absoluteFilePath())));
        return rendered;
    }

    const bool made = makeMovie(animation);
    if (made && !keepsFrames)
        removeFrames(animation, started);
    // The job is finished before the box asks for a click: a user who quits instead finds no frames left behind.
    if (made) {
        const QString movie = QDir(animation.videoFolder).filePath(animation.videoName);
        tellSaved(tr("Saved movie to %1").arg(QDir::toNativeSeparators(movie)));
        tellMovieSaved(animation.videoFolder);
    }
    return rendered && made;
}

/// Frames that go once the movie is made are rendered without alpha, which the movie cannot keep, so that it shows
/// the scene as the view does. The record and the renderer keep the user's choice for the next still.
bool LumRenderDialog::renderMovieFrames(LumSceneModel& model)
{
    zevRT_output_settings frames = output();
    frames.render_output_alpha = lumAnimationFramesHaveAlpha(output());
    const bool rendered = model.renderFrames(frames);
    zevRT_api* api = context().renderContext->api;
    if (zevRT_output_settings kept;
        frames.render_output_alpha != output().render_output_alpha && api && api->get_output_settings(kept)) {
        kept.render_output_alpha = output().render_output_alpha;
        api->set_output_settings(kept);
    }
    return rendered;
}

/// Where an output went, in the view and in the log, as for every other output.
void LumRenderDialog::tellSaved(const QString& saved)
{
    context().popupMessage = saved;
    log(saved);
}

/// The frames, with their passes, that the last render wrote since it started, and their folder when that is empty.
void LumRenderDialog::removeFrames(const AnimationOutput& animation, const QDateTime& started)
{
    const QDir frames(animation.framesFolder);
    for (const QString& file :
         lumAnimationFrameFiles(context().renderContext->api, output(), frames, animation.framePattern))
        if (QFileInfo(file).lastModified() >= started)
            QFile::remove(file);
    frames.rmdir(frames.absolutePath());
}

/// True when the movie exists; the frames stay until then.
bool LumRenderDialog::makeMovie(const AnimationOutput& animation)
{
    QApplication::processEvents();
    const LumVideoInput input = prepareVideoEncoding(
        animation.videoFolder, float(main_->fps()), animation.videoName,
        QFileInfo(context().renderContext->applicationPath()).absolutePath(), "lumetra4-video-files",
        animation.framesFolder, animation.framePattern, animation.videoFormat, lumAnimationFramesHaveAlpha(output()));
    bool made = false;
    if (input.result != LumVideoInput::Ready) {
        LumShell::critical(this, tr("Lumetra 4"), input.error);
    } else {
        LumRenderMovieDialog encoder(input, this);
        made = finishVideoEncoding(input, encoder.run() == QDialog::Accepted);
    }
    removeDirectoryTree(input.sequenceFolder);
    return made;
}

void LumRenderDialog::tellMovieSaved(const QString& videoFolder)
{
    const QString folder = QDir::toNativeSeparators(videoFolder);
    QMessageBox box(QMessageBox::Information, tr("Lumetra 4"), tr("Saved movie to %1").arg(folder), QMessageBox::Ok,
                    this);
    QPushButton* open = box.addButton(tr("Open directory"), QMessageBox::ActionRole);
    LumShell::instance().exec(box);
    if (box.clickedButton() == open)
        LumShell::instance().openUrl(QUrl::fromLocalFile(videoFolder), this);
}

/// The user stopped the last render with "Save and stop", which writes what it has rendered so far.
bool LumRenderDialog::savedByStop() const
{
    return lumStoppedToSave();
}

bool LumRenderDialog::renderStill()
{
    LumSceneModel* model = context().sceneModel;
    // A progressive still ends by a stop and counts that as its end; any other still that a stop ended is written
    // only when the stop asked for it. Either way, a picture of the name that this render did not write is an
    // earlier one.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    if (!model || !(model->render(output()) || savedByStop()))
        return false;
    if (const QFileInfo written(outputPath_); !written.exists() || written.lastModified() < started) {
        if (savedByStop()) {
            context().popupMessage = tr("The render was stopped before its first pixel: no picture was saved.");
            log(context().popupMessage);
        }
        return false;
    }
    const QString name = QString::fromStdString(output().render_filename);
    context().popupMessage = tr("Saved render to %1").arg(name);
    log(tr("Saved render to %1").arg(outputPath_));
    if (LumImageLibrary* renderings = context().renderingLibrary)
        renderings->addImage(outputPath_);
    return true;
}

void LumRenderDialog::advanceName()
{
    const int taken = runningNumberOfJob();
    zevRT_output_settings& record = output();
    if (vr().vrEnabled) {
        const QString set = vr().name.trimmed();
        const QString before = QString::fromStdString(namedBeforeVR_);
        if (!before.isEmpty() && lumBaseName(before) != lumBaseName(set))
            record.render_filename = namedBeforeVR_;
        else if (!context().fileName.isEmpty())
            record.render_filename = QFileInfo(context().fileName).fileName().toStdString();
    }
    namedBeforeVR_.clear();
    // A scene may keep a name counted further on than this window's number: the next name comes after the job's.
    LumConfigurationContext& configuration = *context().configuration;
    configuration.screenshotNumber = std::max(configuration.screenshotNumber, taken);
    record.render_filename = makeOutputFileName(true).toStdString();
    main_->reloadNames();
    // The scene that is saved next names the next VR set too, so that a render of it keeps the earlier one.
    context().renderContext->writeVRSettings();
}

int LumRenderDialog::runningNumberOfJob() const
{
    // A VR set's next name takes the running number as it stands, whatever number the set was given.
    if (vr().vrEnabled)
        return -1;
    const QString name =
        output().animation_rendering ? animationOutput().videoName : QString::fromStdString(output().render_filename);
    bool counted = false;
    const int number = QFileInfo(name).fileName().section('.', 1, 1).toInt(&counted);
    return counted ? number : -1;
}

bool LumRenderDialog::renderInBackground()
{
    // The view pauses before the checks: those of an animation return the renderer to the active camera, which
    // starts the view over, and a view paused after that would keep showing its first coarse passes instead of the
    // picture it had refined.
    LumRenderContext& render = *context().renderContext;
    const bool wasPaused = render.paused;
    render.setPaused(true);
    const auto giveBack = qScopeGuard([this] { giveBackTheView(); });
    if (!validateRender()) {
        render.setPaused(wasPaused);
        return false;
    }
    zevRT_output_settings job = output();
    job.job_filename = jobFileFor(job).toStdString();
    prepareVRJob(job);
    job.render_in_background = true;

    LumSceneModel* model = context().sceneModel;
    const bool handedOver = model && model->render(job);
    if (handedOver) {
        waitWhileBusy(50);
        LumRenderQueue::markHandedOver(QString::fromStdString(job.job_filename));
        // The view stays paused for the other process: the user is told how to go on.
        context().popupMessage = tr("Rendering in the background. The view stays paused: Shift+P resumes it.");
    }
    finishVRJob();
    // The image at the output path is the background process's to write: it is not touched here.
    advanceName();
    return handedOver;
}

bool LumRenderDialog::addToQueue()
{
    const LumJobStart starting;
    const auto giveBack = qScopeGuard([this] { giveBackTheView(); });
    if (!validateRender(Runs::Later))
        return false;
    zevRT_output_settings job = output();
    const QString list = QDir(scenesFolder()).filePath("q.xml");
    const QString failure =
        tr("Failed to update the queue.\nPlease make sure there is write permissions to\n%1").arg(list);
    if (QFileInfo::exists(list) && !QFileInfo(list).isWritable()) {
        LumShell::critical(this, tr("Failed add to queue"), failure);
        giveBackTheStillsName();
        return false;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    job.job_filename = jobFileFor(job).toStdString();
    emit saveIconData();
    zevRT_api* api = context().renderContext->api;
    const bool wasPaused = api && api->is_paused();
    prepareVRJob(job);
    waitWhileBusy(100);
    job.add_to_queue = true;
    LumSceneModel* model = context().sceneModel;
    const bool added = model && model->render(job) && api;
    if (added)
        waitWhileBusy(100);
    const bool written = added && !api->last_write_failed();
    QApplication::restoreOverrideCursor();
    if (!written) {
        LumShell::critical(this, tr("Failed add to queue"), failure);
        giveBackTheStillsName();
    }

    if (written) {
        context().popupMessage = tr("Added to the queue");
        queue_->refresh(true);
        advanceName();
    }
    finishVRJob();
    giveBackTheView();
    if (api) {
        if (wasPaused) {
            api->wait_for_commands();
            api->set_paused(true, false);
        } else {
            api->set_paused(false, false);
            api->wait_for_commands();
        }
    }
    return written;
}
