/*
 * Shows the render queue as a list with check boxes and runs its jobs one after another, each in a
 * process of its own. A row is tied to its job by the scene file's path, kept in column 1 under
 * Qt::UserRole, and every step from row to job compares that path. refresh reads the list file and
 * then fits the rows to it, while edits change the jobs in memory and write the whole list back.
 * processAction reads the list once more, passes the enabled jobs to renderJob, and keeps those
 * that were disabled, failed or cancelled.
 */
#include "desktop/render/render_queue_tab.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/network/render_network_tab.h"
#include "desktop/render/vr_ftp.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long one wait for a child process may block, so the window handles its events about ten
// times a second meanwhile.
constexpr int pollIntervalMs = 100;
/// How long a cancelled job's run may take to stop and clean up before it is killed.
constexpr int endGraceMs = 10000;

/// Asks a job's run to end as the render window's Stop ends it (SIGTERM), so that it removes what nobody asked to
/// keep, such as the frames of a movie without frames output; a run that has not ended after the grace period is
/// killed. The window keeps answering meanwhile.
void endRun(QProcess& run)
{
    run.terminate();
    QElapsedTimer waited;
    waited.start();
    // Each round waits at most 100 ms, so the grace period of 10000 ms is about 100 rounds; a run
    // that ends earlier leaves the loop at once.
    while (run.state() != QProcess::NotRunning && waited.elapsed() < endGraceMs) {
        QCoreApplication::processEvents();
        run.waitForFinished(pollIntervalMs);
    }
    if (run.state() != QProcess::NotRunning) {
        run.kill();
        // The killed process is waited for as well, so that the caller does not destroy the
        // QProcess while it still runs.
        run.waitForFinished();
    }
}

// The type column's text; a type unknown here leaves the cell empty.
QString typeText(int type)
{
    switch (type) {
    case LumRenderQueueJob::Image:
        return LumRenderQueueTab::tr("Image");
    case LumRenderQueueJob::Animation:
        return LumRenderQueueTab::tr("Animation");
    case LumRenderQueueJob::VR:
        return LumRenderQueueTab::tr("LumetraVR");
    default:
        return {};
    }
}

// A folder given by the caller wins, then the configured scenes folder, and last the current
// directory, so the queue has a folder even without a configuration.
QString queueFolder(const QString& given)
{
    if (!given.isEmpty())
        return given;
    const LumConfigurationContext* configuration = LumContext::instance()->configuration;
    return configuration && !configuration->scenesFolder.isEmpty() ? configuration->scenesFolder : QString(".");
}

// Builds the box and shows it at once. The caller keeps the pointer and has to delete it, because
// the box neither closes nor resets itself.
QProgressDialog* makeProgress(QWidget* parent, int jobs)
{
    auto* progress = new QProgressDialog(LumRenderQueueTab::tr("Render queue"),
                                         LumRenderQueueTab::tr("Stop render queue processing"), 0, jobs, parent,
                                         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The bar counts finished jobs, and says so: a single long job leaves it at its start until the job is done.
    auto* bar = new QProgressBar;
    // Qt replaces %v by the current value and %m by the maximum: after two of five jobs the bar
    // reads "Jobs done: 2 of 5".
    bar->setFormat(LumRenderQueueTab::tr("Jobs done: %v of %m"));
    bar->setTextVisible(true);
    progress->setBar(bar);
    progress->setRange(0, jobs);
    progress->setWindowModality(Qt::WindowModal);
    progress->setFixedWidth(300);
    progress->setMinimumDuration(0);
    // Otherwise Qt would reset and hide the box as soon as its value reaches the maximum, while
    // the run still has work to do after the last job's rendering.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->show();
    return progress;
}

} // namespace

// Settles the queue's folder and the program that renders the jobs: the render context's path, or
// this executable when there is no render context. No job is read here; refresh fills the list
// later.
LumRenderQueueTab::LumRenderQueueTab(const QString& folder)
    : queue_(queueFolder(folder)), view_(new QTreeWidget), networkButton_(new QPushButton),
      program_(LumContext::instance()->renderContext ? LumContext::instance()->renderContext->applicationPath()
                                                     : QCoreApplication::applicationFilePath())
{
    view_->setColumnCount(2);
    view_->setHeaderLabels({tr("Type"), tr("Name")});
    view_->setColumnWidth(0, 120);
    view_->setAlternatingRowColors(true);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setRootIsDecorated(false);
    view_->setIconSize({48, 48});

    // One entry of the button column. The connections further down address the entries by index,
    // so a changed order has to be followed there.
    struct Button {
        QString text;
        const char* icon;
        QPushButton* button;
    };
    const Button buttons[] = {{tr("Add job"), "render/add_job", new QPushButton},
                              {tr("Send to network"), "render/send", networkButton_},
                              {tr("Delete job"), "render/delete_job", new QPushButton},
                              {tr("Move up"), "render/move_up", new QPushButton},
                              {tr("Move down"), "render/move_down", new QPushButton}};
    // All buttons get one width, taken from the longest translated text plus 50 pixels for icon
    // and margins: a widest text of 90 pixels makes every button 140 wide.
    int widest = 0;
    for (const Button& entry : buttons)
        widest = std::max(widest, buttons[0].button->fontMetrics().boundingRect(entry.text).width());

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addStretch();
    for (const Button& entry : buttons) {
        entry.button->setText(entry.text);
        entry.button->setIcon(lumIcon(entry.icon));
        // Keeps the Enter key in a surrounding dialog from pressing one of these buttons.
        entry.button->setAutoDefault(false);
        entry.button->setFixedWidth(widest + 50);
        column->addWidget(entry.button);
    }
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(column);

    // The state at the start; setNetworkEnabled can change it later.
    networkButton_->setEnabled(LumRenderNetworkTab::isQueueInstalled());
    connect(buttons[0].button, &QPushButton::clicked, this, &LumRenderQueueTab::addJob);
    connect(networkButton_, &QPushButton::clicked, this, &LumRenderQueueTab::addNetworkJob);
    connect(buttons[2].button, &QPushButton::clicked, this, &LumRenderQueueTab::deleteAction);
    connect(buttons[3].button, &QPushButton::clicked, this, &LumRenderQueueTab::moveUp);
    connect(buttons[4].button, &QPushButton::clicked, this, &LumRenderQueueTab::moveDown);
    // This signal comes for every change of a row, not only for the user's clicks on a check box,
    // so code that builds or moves rows blocks it first.
    connect(view_, &QTreeWidget::itemChanged, this, &LumRenderQueueTab::itemChanged);
}

LumRenderQueueTab::~LumRenderQueueTab() = default;

void LumRenderQueueTab::setNetworkEnabled(bool enabled)
{
    networkButton_->setEnabled(enabled);
}

// Turns the selected rows into records for the network queue and leaves the local queue as it is.
// Jobs limited by time are refused with a warning and deselected, so the selection afterwards
// holds only what can be sent.
QList<QueueJobExtended> LumRenderQueueTab::selectedNetworkJobs()
{
    QList<QueueJobExtended> records;
    const zevRT_output_settings* current =
        LumContext::instance()->renderContext ? LumContext::instance()->renderContext->outputSettings.get() : nullptr;
    // selectedItems returns a list of its own, so deselecting a row inside the loop does not
    // disturb the iteration.
    for (QTreeWidgetItem* row : view_->selectedItems()) {
        const QString file = row->data(1, Qt::UserRole).toString();
        for (const LumRenderQueueJob& job : std::as_const(queue_.jobs)) {
            if (job.file != file)
                continue;
            if (job.use_max_time) {
                LumShell::warning(this, tr("Incompatible Mode"),
                                  tr("Job \"%1\" cannot be sent to network rendering because it is in maximum time "
                                     "mode and maximum time mode can only be rendered locally.")
                                      .arg(job.output));
                // removeSelectedJobs works from the selection too: a refused job that stayed
                // selected would be taken out of the local queue without having been sent.
                row->setSelected(false);
                continue;
            }
            QueueJobExtended record;
            record.sceneFile = file;
            record.output = job.output;
            // The movie's path, as the record has it, where the job keeps one: what an animation or a set writes.
            record.videoOutput = job.type == LumRenderQueueJob::Image ? job.video_output : job.written();
            record.textures = job.textures;
            record.totalFrames = job.total_frames;
            record.vrFTPHost = job.vrFTPHost;
            record.vrFTPPort = job.vrFTPPort;
            record.vrFTPRemoteRoot = job.vrFTPRemoteRoot;
            record.vrFTPUsername = job.vrFTPUsername;
            record.vrFTPPassword = job.vrFTPPassword;
            // The record carries the version of its format along with the job.
            record.version = queueJobVersion();
            if (job.type == LumRenderQueueJob::VR) {
                record.typeFlags = QueueJob::VRImages | QueueJob::KeepFrames;
                // The slaves need the viewer's loading picture beside the scene's own textures.
                const QString& icon = LumContext::instance()->renderContext->vrSettings.loadingIcon;
                if (!icon.isEmpty() && QFileInfo::exists(icon))
                    record.textures.append(icon);
            } else if (job.type == LumRenderQueueJob::Animation) {
                record.typeFlags = QueueJob::Animation;
                if (current && current->video_output)
                    record.typeFlags |= QueueJob::EncodeMovie;
                if (current && current->frames_output)
                    record.typeFlags |= QueueJob::KeepFrames;
            } else {
                record.typeFlags = QueueJob::Still;
            }
            records.append(record);
        }
    }
    return records;
}

// The second half of sending jobs to the network: it takes whatever is still selected out of the
// local queue, so it must follow selectedNetworkJobs with the selection unchanged. The rows
// themselves stay until the next refresh.
void LumRenderQueueTab::removeSelectedJobs()
{
    QSet<QString> sent;
    for (QTreeWidgetItem* row : view_->selectedItems())
        sent.insert(row->data(1, Qt::UserRole).toString());
    // Going backwards keeps the remaining indices valid after a removal.
    for (qsizetype i = queue_.jobs.size() - 1; i >= 0; --i)
        if (sent.contains(queue_.jobs[i].file)) {
            // The network queue took a copy of the file before it accepted the job, and renders that.
            queue_.deleteJobFile(queue_.jobs[i].file);
            // The password is forgotten before the job is removed, as the reference is gone
            // afterwards.
            queue_.forget(queue_.jobs[i]);
            queue_.jobs.removeAt(i);
        }
    writeQueue();
}

// Every edit in this tab ends here, so the user hears of a list that could not be saved. The jobs
// in memory keep the edit even then.
bool LumRenderQueueTab::writeQueue()
{
    if (queue_.write())
        return true;
    LumShell::critical(
        this, tr("Failed add to queue"),
        tr("Failed to update the queue.\nPlease make sure there is write permissions to\n%1").arg(queue_.listFile()));
    return false;
}

void LumRenderQueueTab::readQueue()
{
    // A missing list file passes without a message, since a queue that was never written has none.
    if (queue_.read() != LumRenderQueue::ReadResult::Damaged)
        return;
    LumShell::critical(this, tr("Error reading the queue"),
                       tr("Failed to read the queue file.\nThe queue will be reset."));
    // Removing the damaged file keeps the same error from coming up at each later read.
    if (!QFile::remove(queue_.listFile()))
        LumShell::critical(this, tr("Error resetting the queue"),
                           tr("Failed to reset the queue.\nPlease manually delete the file %1").arg(queue_.listFile()));
}

// Reads the list, takes in the pending jobs when asked to, and then adds and removes rows until
// they match the jobs. Rows that still have a job are kept, and with them their selection.
void LumRenderQueueTab::refresh(bool merge)
{
    readQueue();
    // This has to follow the reading, which replaces all jobs in memory and would drop those just
    // merged.
    if (merge && QFileInfo::exists(queue_.pendingFile())) {
        LumQueuedScene scene;
        const LumRenderContext* render = LumContext::instance()->renderContext;
        scene.output = render ? render->outputSettings.get() : nullptr;
        if (render && render->api) {
            for (const std::string& texture : render->api->list_textures(false))
                scene.textures.append(QString::fromStdString(texture));
        }
        if (render && render->vrSettings.vrEnabled) {
            const LumVRSettings& vr = render->vrSettings;
            // The login is resolved now and stored with the job, so settings changed later do not
            // affect a job already queued.
            const LumVRFtpSettings ftp = LumVRFtp::resolve(vr);
            scene.vr =
                LumQueuedScene::VrJob{.output = QDir(vr.folder).absoluteFilePath(vr.name + ".png"),
                                      .page = QDir(vr.folder).absoluteFilePath(vr.name + '/' + vr.name + ".html"),
                                      .frames = vr.renderedFrames(),
                                      .ftpHost = ftp.host,
                                      .ftpPort = ftp.host.isEmpty() ? QString() : QString::number(ftp.port),
                                      .ftpRemoteRoot = ftp.host.isEmpty() ? QString() : ftp.remoteRoot,
                                      .ftpUsername = ftp.userName,
                                      .ftpPassword = ftp.password};
        }
        // Without output settings the pending jobs could not be completed, so their file is left
        // alone.
        if (scene.output) {
            queue_.readExternalJobs(queue_.pendingFile(), scene);
            QFile::remove(queue_.pendingFile());
            writeQueue();
        }
    }

    // Setting up a row changes its item, and each such change would otherwise make itemChanged
    // write the list file.
    const QSignalBlocker quiet(view_);
    for (const LumRenderQueueJob& job : queue_.jobs) {
        if (!rowOf(job.file))
            addRow(job);
    }
    // From the bottom up, so that taking a row out does not shift those still to be checked.
    for (int row = view_->topLevelItemCount() - 1; row >= 0; --row) {
        const QString file = view_->topLevelItem(row)->data(1, Qt::UserRole).toString();
        if (std::ranges::none_of(queue_.jobs, [&](const LumRenderQueueJob& job) { return job.file == file; }))
            delete view_->takeTopLevelItem(row);
    }
    // The type column starts at its set width and widens to show its widest row whole: check box, thumbnail and text.
    const int width = view_->columnWidth(0);
    // Fitting to the contents could also narrow the column, so the wider of the two widths is set:
    // 120 stays 120 for contents of 90 and becomes 150 for contents of 150.
    view_->resizeColumnToContents(0);
    view_->setColumnWidth(0, std::max(width, view_->columnWidth(0)));
}

// Appends the row at the end. Callers block the tree's signals and make sure that the file has no
// row yet, since rowOf finds only the first.
void LumRenderQueueTab::addRow(const LumRenderQueueJob& job)
{
    auto* item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, job.enabled ? Qt::Checked : Qt::Unchecked);
    item->setText(0, typeText(job.type));
    // The jobs of one scene share its name, so a row names the file that its job writes, where that is known.
    item->setText(1, job.written().isEmpty() ? QFileInfo(job.file).fileName().section('.', 0, 0)
                                             : QFileInfo(job.written()).fileName());
    // The full path is the link back to the job; the visible name is shortened and may occur
    // twice.
    item->setData(1, Qt::UserRole, job.file);

    QString tip = job.file.toHtmlEscaped();
    // A picture is returned only when the image cache exists, which is why the cache can be used
    // inside this branch without a further test.
    if (const QPixmap picture = thumbnail(job.file); !picture.isNull()) {
        item->setIcon(0, picture);
        const QFileInfo file(job.file);
        tip = "<center><br>" + LumContext::instance()->imageCache->imageTag(job.file) + "<br><b>" +
              file.fileName().toHtmlEscaped() + "</b><br>" +
              tr("Last modified: %1").arg(file.lastModified().toString()) + "<br></center>";
    }
    item->setToolTip(0, tip);
    item->setToolTip(1, tip);
    view_->addTopLevelItem(item);
}

// The cache is asked first, so a job file is opened and its picture decoded only until that
// succeeds once. Without a cache, or without a readable picture, the result is null and the row
// goes without an icon.
QPixmap LumRenderQueueTab::thumbnail(const QString& file) const
{
    LumImageCache* cache = LumContext::instance()->imageCache;
    if (!cache)
        return {};
    if (QPixmap cached = cache->pixmap(file); !cached.isNull())
        return cached;
    QPixmap picture;
    if (const QByteArray data = lumJobIconData(file); data.isEmpty() || !picture.loadFromData(data))
        return {};
    // Stored under the job file's path, the same key that the row's tooltip passes to the cache
    // for its image.
    cache->insertIfAbsent(file, picture);
    return picture;
}

// Searches the rows one by one and gives null when no row has the file; callers rely on that to
// find missing rows and to delete safely when there is none.
QTreeWidgetItem* LumRenderQueueTab::rowOf(const QString& file) const
{
    for (int row = 0; row < view_->topLevelItemCount(); ++row) {
        if (view_->topLevelItem(row)->data(1, Qt::UserRole).toString() == file)
            return view_->topLevelItem(row);
    }
    return nullptr;
}

void LumRenderQueueTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The jobs have to be read before stale files are removed: with an empty list in memory, the
    // files of waiting jobs would look stale.
    refresh(false);
    queue_.removeStaleJobFiles();
}

// Takes over the check box of the changed row and saves the list at once, so the choice survives a
// restart and the reading at the start of processAction.
void LumRenderQueueTab::itemChanged(QTreeWidgetItem* item, int)
{
    const QString file = item->data(1, Qt::UserRole).toString();
    for (LumRenderQueueJob& job : queue_.jobs) {
        if (job.file == file)
            job.enabled = item->checkState(0) == Qt::Checked;
    }
    writeQueue();
}

// refresh appends new rows at the end, so right after it has added jobs this selects the newest
// one.
void LumRenderQueueTab::selectLastJob()
{
    view_->clearSelection();
    if (const int rows = view_->topLevelItemCount(); rows > 0)
        view_->topLevelItem(rows - 1)->setSelected(true);
}

void LumRenderQueueTab::deleteAction()
{
    const QList<QTreeWidgetItem*> selected = view_->selectedItems();
    // No is the default answer, so pressing Enter in the question deletes nothing.
    if (selected.isEmpty() ||
        LumShell::question(this, tr("Delete job?"), tr("Are you sure you want to delete the selected jobs?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    for (QTreeWidgetItem* item : selected) {
        const QString file = item->data(1, Qt::UserRole).toString();
        // A file that is already gone is no error. One that cannot be deleted is reported, but its
        // job still leaves the queue.
        if (QFileInfo::exists(file) && !queue_.deleteJobFile(file))
            LumShell::critical(
                this, tr("Failed to delete"),
                tr("Failed to delete file.\nPlease make sure there is write permissions to\n%1").arg(queue_.folder()));
        // Runs backwards through the jobs, as removals shift the later ones.
        for (qsizetype i = queue_.jobs.size() - 1; i >= 0; --i) {
            if (queue_.jobs[i].file == file) {
                queue_.forget(queue_.jobs[i]);
                queue_.jobs.removeAt(i);
            }
        }
        // Deleting the item also takes its row out of the tree.
        delete item;
    }
    writeQueue();
}

void LumRenderQueueTab::moveUp()
{
    move(-1);
}

void LumRenderQueueTab::moveDown()
{
    move(+1);
}

// Moves the selected rows by one place, -1 for up and +1 for down, and then gives the jobs the
// order of the rows. The order matters because processAction runs the jobs from first to last.
void LumRenderQueueTab::move(int step)
{
    const int rows = view_->topLevelItemCount();
    if (rows < 2)
        return;
    QList<QTreeWidgetItem*> selected = view_->selectedItems();
    std::ranges::sort(selected, [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return (view_->indexOfTopLevelItem(a) < view_->indexOfTopLevelItem(b)) == (step < 0);
    });
    // Keeps itemChanged, which writes the list file, out of the rearranging; the list is written
    // once at the end.
    const QSignalBlocker quiet(view_);
    for (QTreeWidgetItem* item : selected) {
        const int row = view_->indexOfTopLevelItem(item);
        // A row that would leave the list stays where it is while the others are still handled.
        if (row + step < 0 || row + step >= rows)
            continue;
        // The row is taken out before it is inserted, and the target index refers to the shortened
        // list: with A, B, C, moving B down leaves A, C and inserts it at 2, giving A, C, B.
        view_->insertTopLevelItem(row + step, view_->takeTopLevelItem(row));
    }
    // A row taken out of the tree loses its selection. Restoring it lets the user press the button
    // repeatedly to move the same rows further.
    view_->clearSelection();
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    reorderFromRows();
    writeQueue();
}

// Rebuilds the job list in the order of the rows. A job without a row would be dropped here, so
// rows and jobs have to match beforehand.
void LumRenderQueueTab::reorderFromRows()
{
    QList<LumRenderQueueJob> ordered;
    for (int row = 0; row < view_->topLevelItemCount(); ++row) {
        const QString file = view_->topLevelItem(row)->data(1, Qt::UserRole).toString();
        for (const LumRenderQueueJob& job : queue_.jobs) {
            if (job.file == file)
                ordered.append(job);
        }
    }
    queue_.jobs = ordered;
}

// Does nothing when the application has no log.
void LumRenderQueueTab::log(const QString& text) const
{
    if (LumLogContext* log = LumContext::instance()->logContext)
        log->addMessage(text, LogEntry::Information);
}

// Runs the enabled jobs in order and waits for each. Rendering in the window is paused meanwhile
// and gets its former state back at the end. Jobs that rendered leave the queue; all others are
// collected and written back as the new list.
void LumRenderQueueTab::processAction()
{
    LumRenderContext* render = LumContext::instance()->renderContext;
    const bool wasPaused = render && render->paused;
    if (render && render->api)
        render->setPaused(true);
    readQueue();

    QProgressDialog* progress = makeProgress(this, int(queue_.jobs.size()));
    // Counts the jobs that were tried, failed ones included; skipped jobs do not advance it.
    int processed = 0;
    progress->setValue(processed);
    // The list is not changed while the loop runs over it, so the jobs to keep are gathered here
    // and replace it afterwards.
    QList<LumRenderQueueJob> remaining;
    bool cancelled = false;
    int rendered = 0, failed = 0;
    // The files of the jobs that rendered only their region: a user who forgot the ticked region learns of it here.
    QStringList inRegion;
    for (const LumRenderQueueJob& job : std::as_const(queue_.jobs)) {
        // After a cancellation the loop goes on only to carry the untouched jobs over into the
        // remaining list.
        if (cancelled || !job.enabled) {
            remaining.append(job);
            progress->setValue(processed);
            QCoreApplication::processEvents();
            continue;
        }
        // The batch run removes the job file, so its VR settings and its region are read first.
        LumVRSettings vr;
        // The job's type alone is not enough: the upload needs the VR settings from the scene
        // file, and VR has to be switched on in them.
        const bool isVR = job.type == LumRenderQueueJob::VR && readSceneVRSettings(job.file, vr) && vr.vrEnabled;
        const QString region = readSceneRegion(job.file);
        const Outcome outcome = renderJob(job, progress);
        progress->setValue(++processed);
        QCoreApplication::processEvents();
        if (outcome == Outcome::Cancelled) {
            cancelled = true;
            // The cancelled job stays queued and enabled, so the next run renders it from the
            // start.
            remaining.append(job);
            continue;
        }
        // A failure does not stop the queue; the next job is still tried.
        if (outcome == Outcome::Failed) {
            log(tr("Queue job %1 failed; it stays in the queue")
                    .arg(QFileInfo(job.written().isEmpty() ? job.file : job.written()).fileName()));
            remaining.append(job);
            ++failed;
            continue;
        }
        if (region.isEmpty()) {
            log(tr("Queue result saved to: %1").arg(job.written()));
        } else {
            // Both texts go into one arg call, which replaces in a single pass, so a "%2" inside a
            // file name is not taken for a placeholder.
            log(tr("Queue result saved to: %1 (render region %2)").arg(job.written(), region));
            inRegion.append(QFileInfo(job.written()).fileName());
        }
        ++rendered;
        if (isVR)
            deployVR(job, vr);
        // The password is needed no longer, as the upload has used the copy that the job itself
        // carries.
        queue_.forget(job);
        // The row goes at once, so the list shrinks while the queue runs. Deleting null is
        // harmless when the job has no row.
        delete rowOf(job.file);
    }
    // renderJob may have replaced the box, and the pointer, passed by reference, names the current
    // one.
    delete progress;
    queue_.jobs = remaining;
    // Written before refresh, which reads the list from the file again and would otherwise work
    // from the state before the run.
    writeQueue();
    refresh(false);
    if (render && render->api)
        render->setPaused(wasPaused);
    // The job windows have closed by now: the view and the log say that the run is over. A run the user stopped
    // says nothing more.
    if (!cancelled && rendered + failed > 0) {
        // The counts are turned into strings because the arg overload that fills several
        // placeholders at once takes only strings.
        const QString counted = QString::number(rendered), all = QString::number(rendered + failed);
        const QString done =
            inRegion.isEmpty() ? tr("Render queue done. Results saved: %1 of %2").arg(counted, all)
                               : tr("Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3")
                                     .arg(counted, all, inRegion.join(", "));
        LumContext::instance()->popupMessage = done;
        log(done);
    }
}

// Gives false when the file cannot be opened or has no such option with a value; the settings are
// then left untouched.
bool LumRenderQueueTab::readSceneVRSettings(const QString& jobFile, LumVRSettings& vr)
{
    // Only the scene's "vr_data" option is needed, which a look at its text finds without loading the whole scene.
    static const QRegularExpression option(R"re(^\s*"vr_data"\s+"([0-9a-fA-F]*)")re");
    QFile file(jobFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = option.match(QString::fromUtf8(file.readLine()));
        // An option with an empty value is passed over and the search goes on with the following
        // lines.
        if (match.hasMatch() && !match.captured(1).isEmpty()) {
            vr.fromHex(match.captured(1).toLatin1());
            return true;
        }
    }
    return false;
}

// Gives the region as text for the log, or an empty string when the whole picture is rendered. A
// file that cannot be read also gives an empty string, so the job is then reported like a full
// render.
QString LumRenderQueueTab::readSceneRegion(const QString& jobFile)
{
    // The scene's settings name the region and whether it alone is rendered, one option to a line.
    static const QRegularExpression option(R"re(^\s*"region_(rendering|sx|sy|ex|ey)"\s+([^,\s]+))re");
    QFile file(jobFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> values;
    // Reading ends once all five options are found, in whatever order they come, which spares the
    // rest of a large scene file.
    while (!file.atEnd() && values.size() < 5) {
        const QRegularExpressionMatch match = option.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            values.insert(match.captured(1), match.captured(2));
    }
    // With one of the five missing the region is not fully known, and with rendering switched off
    // the corners have no effect; both count as no region.
    if (values.size() < 5 || !QStringList{"on", "true", "1"}.contains(values["rendering"]))
        return {};
    // Corners 0.1, 0.2, 0.5 and 0.6 become "0.1, 0.2 - 0.5, 0.6".
    return QString("%1, %2 - %3, %4").arg(values["sx"], values["sy"], values["ex"], values["ey"]);
}

// Uploads a finished set when a host is known, from the job or else from the scene's settings. The
// result goes to the log only: a failed upload does not bring the job back, because its pictures
// are already rendered.
void LumRenderQueueTab::deployVR(const LumRenderQueueJob& job, LumVRSettings& vr)
{
    // The scene file keeps no password: the job brings the login it was queued with.
    if (!job.vrFTPHost.isEmpty()) {
        vr.ftpHost = job.vrFTPHost;
        // A port that is empty or not a number becomes 0.
        vr.ftpPort = quint16(job.vrFTPPort.toUInt());
        vr.ftpRemoteRoot = job.vrFTPRemoteRoot;
        vr.ftpUsername = job.vrFTPUsername;
        vr.ftpPassword = job.vrFTPPassword;
    }
    LumVRFtp ftp(&vr, this);
    if (!ftp.hasFtpHost())
        return;
    const bool uploaded = ftp.upload(LumVRFtp::resolve(vr), true);
    log(uploaded ? tr("Queue VR FTP deployment successful") : tr("Queue VR FTP deployment failed"));
}

// Runs one job to its end while keeping the window alive. The box is passed by reference because
// it is replaced when the user declines to cancel, and the caller must go on with the new one.
LumRenderQueueTab::Outcome LumRenderQueueTab::renderJob(const LumRenderQueueJob& job, QProgressDialog*& progress)
{
    QProcess child;
    // The child's output appears in this program's own output, so its messages are not lost.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The job's window opens clear of the box, so that its button to stop the queue stays in sight.
    lumHandDownKeepClear(child, *progress);
    // The arguments go as a list, so spaces in the path need no quoting.
    child.start(program_, {"-render", "-remove", job.file});
    // A program that cannot be started counts as a failed job, which stays in the queue.
    if (!child.waitForStarted()) {
        log(tr("Cannot start %1 for the queue job %2").arg(program_, job.file));
        return Outcome::Failed;
    }
    // Alternates between the window's events and a short wait for the child, and looks at the
    // box's button after each wait.
    while (child.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        if (child.waitForFinished(pollIntervalMs))
            break;
        if (!progress->wasCanceled())
            continue;
        // The child keeps rendering while this question is open.
        if (LumShell::question(this, tr("Cancel render queue"),
                               tr("Do you wish to cancel the processing of the render queue?")) == QMessageBox::Yes) {
            endRun(child);
            return Outcome::Cancelled;
        }
        const int value = progress->value();
        // A cancelled box stays cancelled and would bring the question back in every round, so a
        // fresh one takes its place.
        delete progress;
        progress = makeProgress(this, int(queue_.jobs.size()));
        progress->setValue(value);
    }
    // Success needs both a regular end and exit code 0; a crash is a failure whatever its code
    // says.
    const bool finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return finished ? Outcome::Rendered : Outcome::Failed;
}
