/*
 * Runs a realtime session on a render cluster, driven by the user's clicks and by packets from the
 * queue program. Pressing Start saves the scene and submits a job; the queue's packets then lead
 * through listening for slaves and building the network renderer interface, until the master
 * reports its slaves ready and a signal hands the interface out. Stops, disconnects and reported
 * errors go through endSession, which also clears the status text, so a message has to be set
 * after it. These steps share the running flag, the master, the interface and the path of the
 * saved scene.
 */
#include "desktop/network/realtime_network_dialog.h"

#include "core/scene/status.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/network/network_diagnostics_dialog.h"
#include "desktop/network/queue_progress_dialog.h"
#include "desktop/network/render_network_tab.h"
#include "desktop/render/render_dialog.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/number_edits.h"
#include "libs/utility/local/local_connection.h"
#include "libs/utility/shell.h"
#include "network/queue/queue_job.h"
#include "network/queue/queue_messages.h"
#include "network/rtnetwork_api/network.h"
#include "network/rtnetwork_api/network_api.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QNetworkInterface>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>

namespace {

LumContext& context()
{
    return *LumContext::instance();
}

/// What the session's renderer interface is initialised with: every folder the current one.
LumRenderPaths& networkRenderPaths()
{
    // Static, so that the address passed to init outlives the call that passes it.
    static LumRenderPaths paths;
    paths.width = paths.height = 300;
    return paths;
}

} // namespace

// The port edit works on the address of port, which already holds its default because it is
// declared before the widgets. The diagnostics window is a child of the dialog's parent, not of
// the dialog, so the destructor has to delete it.
LumRealtimeNetworkDialog::LumRealtimeNetworkDialog(QWidget* parent, LumRenderDialog* renderDialog)
    : QDialog(parent, Qt::Tool), renderDialog_(renderDialog), status_(new QLabel), clusters_(new QListWidget),
      start_(new QPushButton(tr("Start Session"))), refresh_(new QPushButton(tr("Refresh"))),
      portEdit_(new LumIntegerEdit(this, 0, 65535, &port)), showDiagnostics_(new QPushButton(tr("Enable diagnostics"))),
      diagnostics_(new LumRealtimeNetworkDiagnosticsDialog(parent))
{
    registerQueueJobTypes();
    setWindowTitle(tr("Realtime Network Rendering"));
    LumLayout::wideEnoughForTitle(this);
    status_->setWordWrap(true);
    start_->setEnabled(false);
    showDiagnostics_->setEnabled(false);
    portEdit_->updateValue();

    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 1);
    layout->addWidget(new QLabel(tr("Network Clusters:")), 0, 0, 1, 2);
    layout->addWidget(refresh_, 0, 2);
    layout->addWidget(clusters_, 1, 0, 2, 3);
    layout->addWidget(new QLabel(tr("Port:")), 3, 0);
    layout->addWidget(portEdit_, 3, 1);
    layout->addWidget(start_, 3, 2);
    layout->addWidget(status_, 4, 0, 2, 3);
    layout->addWidget(showDiagnostics_, 6, 0, 1, 3);

    connect(start_, &QPushButton::clicked, this, &LumRealtimeNetworkDialog::onRTSessionButton);
    connect(clusters_, &QListWidget::itemSelectionChanged, this, &LumRealtimeNetworkDialog::onItemSelectionChanged);
    connect(clusters_, &QListWidget::itemDoubleClicked, this, &LumRealtimeNetworkDialog::onItemDoubleClicked);
    connect(refresh_, &QPushButton::clicked, this, &LumRealtimeNetworkDialog::sendSlaveClusterRequest);
    connect(showDiagnostics_, &QPushButton::clicked, this, &LumRealtimeNetworkDialog::showDiagnostics);
}

LumRealtimeNetworkDialog::~LumRealtimeNetworkDialog()
{
    // Whoever uses the network interface has to let go of it before it is deleted below.
    if (running_)
        emit networkRTSessionEnded();
    delete networkApi_;
    delete queue_;
    delete network_;
    delete diagnostics_;
}

QString LumRealtimeNetworkDialog::statusText() const
{
    return status_->text();
}

void LumRealtimeNetworkDialog::setStatus(const QString& text)
{
    status_->setText(text);
}

// Returns true with queue_ connected and wired to this dialog. A live connection is reused;
// anything else is deleted and replaced while the progress sheet is shown.
bool LumRealtimeNetworkDialog::ensureQueueConnection()
{
    if (queue_ && queue_->state() == LocalSocket::Connected)
        return true;
    delete queue_;
    auto* connection = new LocalConnection;
    LumQueueProgressDialog progress(connection, LumRenderNetworkTab::queueApplicationPath(), this);
    if (!progress.connectToQueue()) {
        // Rejecting the sheet disposes of the connection later; a sheet that ended otherwise leaves it here.
        delete progress.connection();
        queue_ = nullptr;
        return false;
    }
    // A retry inside the sheet may have replaced the connection made above, so the sheet is asked
    // for the one that got through. The signals are hooked up only now, which keeps failures of
    // the attempt itself out of this dialog's slots.
    queue_ = progress.connection();
    connect(queue_, &LocalConnection::disconnected, this, &LumRealtimeNetworkDialog::disconnected);
    connect(queue_, &LocalConnection::errorString, this, &LumRealtimeNetworkDialog::errorString);
    connect(queue_, &LocalConnection::xmlPacket, this, &LumRealtimeNetworkDialog::xmlPacket);
    return true;
}

void LumRealtimeNetworkDialog::sendSlaveClusterRequest()
{
    if (!ensureQueueConnection()) {
        close();
        return;
    }
    queue_->sendXMLPacket(std::make_unique<XMLPacket>(ClusterListRequest));
}

void LumRealtimeNetworkDialog::onItemSelectionChanged()
{
    start_->setEnabled(true);
}

// The session button works on the selection, so the item is selected first. While a session runs,
// a double click stops it, as the button would.
void LumRealtimeNetworkDialog::onItemDoubleClicked(QListWidgetItem* item)
{
    clusters_->setCurrentItem(item);
    item->setSelected(true);
    onRTSessionButton();
}

void LumRealtimeNetworkDialog::onRTSessionButton()
{
    // Stopping does not wait for the queue: the request is sent if the queue can be reached, and
    // the local side is torn down either way. When RealtimeSessionEnded comes back, xmlPacket
    // finds neither a master nor a running session and ignores it.
    if (running_) {
        if (ensureQueueConnection())
            queue_->sendXMLPacket(std::make_unique<XMLPacket>(RealtimeStopSession));
        endSession();
        return;
    }
    // Clears what an attempt that never got to running may have left, such as a listening master
    // or a saved scene.
    endSession();

    const QList<QListWidgetItem*> selected = clusters_->selectedItems();
    if (selected.size() != 1) {
        qDebug() << "More than 1 cluster selected";
        LumShell::information(this, tr("Select a cluster"), tr("Please select a cluster"));
        return;
    }
    const QString cluster = selected.first()->data(Qt::UserRole).toString();
    qDebug().noquote() << '"' + cluster + '"';
    // A queue that went away since the cluster list came is reached again, or nothing is submitted.
    if (!ensureQueueConnection())
        return;

    // Sets sessionScene_, so it has to come before the job is filled in.
    generateSessionScene();

    QueueJobExtended job;
    job.sceneFile = sessionScene_;
    job.realtime = true;
    job.cluster = cluster;
    job.version = queueJobVersion();
    if (zevRT_api* api = context().renderContext->api) {
        for (const std::string& texture : api->list_textures(true))
            job.textures.append(QString::fromStdString(texture));
        job.textures.removeDuplicates();
    }
    auto packet = std::make_unique<XMLPacket>(QueueSubmitJobs);
    (*packet)["jobs"] = QVariantList{QVariant::fromValue(job)};
    (*packet)["extendedJob"] = true;

    LumQueueProgressDialog progress(queue_, LumRenderNetworkTab::queueApplicationPath(), this);
    if (progress.sendPacket(std::move(packet))) {
        // From here xmlPacket carries the session on. The button comes back when the slaves load
        // the scene or the session ends; a change of selection enables it too.
        start_->setEnabled(false);
        return;
    }
    // The rejected sheet has scheduled the connection for deletion, so it is only let go here. The
    // next ensureQueueConnection makes a new one.
    queue_ = nullptr;
    // The refusal's text stays visible.
    const QString why = statusText();
    endSession();
    setStatus(why);
}

// Saves the scene under a generated name, then holds the caller until the renderer is no longer
// busy. sessionScene_ keeps the path so that the file can be removed later.
void LumRealtimeNetworkDialog::generateSessionScene()
{
    const QString name = LumRenderDialog::makeOutputFileName(true) + ".zsn";
    sessionScene_ = QDir(context().configuration->scenesFolder).absoluteFilePath(name);
    context().sceneModel->saveScene(sessionScene_);

    QProgressDialog progress(tr("Generating scene"), QString(), 0, 100, this,
                             Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.setWindowTitle(tr("Lumetra 4"));
    progress.setValue(0);
    zevRT_api* api = context().renderContext->api;
    while (api && api->is_busy()) {
        if (const zevScene* scene = api->scene()) {
            progress.setValue(int(zev_progress_get(*scene) * 100));
            progress.setLabelText(QString::fromStdString(zev_mode_get(*scene)));
        }
        // Keeps the sheet painted during the wait but holds back user input, so that no click can
        // start or close anything half way. The renderer is polled about five times a second.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(200);
    }
    progress.setValue(100);
    progress.close();
}

// Moves the session on as the queue reports. A normal start passes through QueueJobReply,
// RealtimeSlavesConnecting and RealtimeSlavesLoading; from there the master's slavesInitialized
// signal takes over.
void LumRealtimeNetworkDialog::xmlPacket(LocalConnection* connection, const XMLPacket* packet)
{
    switch (packet->type()) {
    case QueueJobReply:
        if (packet->value("accepted").toBool()) {
            qDebug() << "Job add success";
            setStatus(tr("Sending job to slaves"));
        } else {
            qDebug() << "Job add failed";
            endSession();
            setStatus(tr("Failed to start Realtime Network"));
        }
        return;
    case RealtimeSlavesConnecting:
        return startListening(connection, *packet);
    case RealtimeSlavesLoading:
        // Only a master that is listening can have the slaves load the scene.
        if (!network_)
            return;
        setStatus(tr("Realtime Network Rendering loading scene"));
        createNetworkApi();
        start_->setEnabled(true);
        if (!running_)
            start_->setText(tr("Start Session"));
        return;
    case RealtimeSessionEnded:
        // The answer to a stop of a session that never came to be: there is nothing to end, and what the dialog
        // says about it stays.
        if (!network_ && !running_)
            return;
        return endSession();
    case RealtimeError: {
        const QString error = packet->value("error").toString();
        qDebug().noquote() << "An RT error occured: " << '"' + error + '"';
        endSession();
        setStatus(tr("An error occurred: %1").arg(error));
        return;
    }
    case ClusterListReply: {
        const QStringList names = packet->value("clusters").toStringList();
        const QStringList cores = packet->value("clusterCores").toStringList();
        qDebug().noquote() << QString("RT cluster list received, with %1 clusters").arg(names.size());
        if (names.isEmpty())
            setStatus(tr("No clusters returned, please make sure to configure the clusters in the Queue"));
        clusters_->clear();
        for (qsizetype i = 0; i < names.size(); ++i) {
            // A cluster whose core count is missing or not a number is still listed. With the
            // names A and B and the single count 16, A is shown with 16 cores and B as "B (?)",
            // because value() gives an empty string past the end of the list.
            bool counted = false;
            const int count = cores.value(i).toInt(&counted);
            auto* item = new QListWidgetItem(
                counted ? lumPlural(tr("%1 (%n core(s))", nullptr, count), count).arg(names[i]) : names[i] + " (?)");
            // The label also carries the core count, so the bare name is stored apart for the job.
            item->setData(Qt::UserRole, names[i]);
            clusters_->addItem(item);
        }
        return;
    }
    default:
        qDebug() << "Unknown packet received";
    }
}

void LumRealtimeNetworkDialog::startListening(LocalConnection* connection, const XMLPacket& announcement)
{
    setStatus(tr("Realtime Network Rendering slaves connecting"));
    // A second announcement replaces the master of the first.
    delete std::exchange(network_, nullptr);
    network_ = new RTNetwork;
    // The master listens on the one address that its slaves are told, and takes only the slaves that the queue
    // starts or its cluster names. A machine with several networks may name the address its slaves reach.
    const QString chosen = qEnvironmentVariable("LUMETRA_MASTER_ADDRESS");
    const QString host = chosen.isEmpty() ? localIPv4Address() : chosen;
    QSet<quint64> machineIds;
    for (const QString& id : announcement.value("machine_ids").toStringList())
        machineIds.insert(id.toULongLong());
    // Set before listening, so that the list of permitted machines is in place when the first
    // slave connects.
    network_->acceptOnly(machineIds);
    if (!network_->listen(port, QHostAddress(host))) {
        // Nobody could connect: the slaves are stopped rather than left waiting.
        connection->sendXMLPacket(std::make_unique<XMLPacket>(RealtimeStopSession));
        endSession();
        setStatus(tr("Unable to listen on port %1").arg(port));
        return;
    }
    connect(network_, &RTNetwork::slavesInitialized, this, &LumRealtimeNetworkDialog::onSlavesInitialized);
    // Queued: the master that reports the end is deleted by it. A report of a master that has gone meanwhile is
    // of a session that has ended already.
    connect(
        network_, &RTNetwork::sessionAborted, this,
        [this, master = QPointer<RTNetwork>(network_)](const QString& reason) {
            if (master && master == network_)
                onSessionAborted(reason);
        },
        Qt::QueuedConnection);
    connect(network_, &RTNetwork::frameAvailable, this, [] { context().restartFramePolling(50, true); });
    // Sent last, since slaves can arrive as soon as they know the address. The port is read back
    // from the master because the edit also allows 0, which by socket convention leaves the choice
    // to the system.
    auto reply = std::make_unique<XMLPacket>(RealtimeMasterAddress);
    (*reply)["host"] = host;
    (*reply)["port"] = int(network_->serverPort());
    connection->sendXMLPacket(std::move(reply));
}

// Takes the first address that is not loopback, in the order in which Qt lists the interfaces.
// Loopback is only remembered on the way, and an empty result means that no running interface has
// an IPv4 address.
QString LumRealtimeNetworkDialog::localIPv4Address()
{
    QString loopback;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!interface.isValid() || !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // No other machine reaches this one there.
            if (entry.ip().isLoopback()) {
                if (loopback.isEmpty())
                    loopback = entry.ip().toString();
                continue;
            }
            return entry.ip().toString();
        }
    }
    if (loopback.isEmpty())
        qDebug() << "No IP detected";
    return loopback;
}

void LumRealtimeNetworkDialog::createNetworkApi()
{
    zevRT_api* local = context().renderContext->localRenderApi();
    delete std::exchange(networkApi_, nullptr);
    networkApi_ = new zevRT_network_api(network_, local);
    initParams_ = {};
    initParams_.application_path = QCoreApplication::applicationFilePath().toStdString();
    initParams_.scene_file = sessionScene_.toStdString();
    initParams_.thread_count = std::max(QThread::idealThreadCount(), 0);
    initParams_.major_version = 3;
    initParams_.verbosity = 2;
    const zevRT_status result = networkApi_->init(initParams_, &networkRenderPaths());
    // A result of 13 is accepted just like zevRT_OK; any other undoes the setup below.
    if (result == zevRT_OK || int(result) == 13)
        return;
    qDebug() << "Failed to initialize vorn. Error:" << int(result);
    delete std::exchange(networkApi_, nullptr);
    // With network_ null, a further RealtimeSlavesLoading is ignored until a new announcement
    // creates another master.
    delete std::exchange(network_, nullptr);
    QFile::remove(sessionScene_);
    sessionScene_.clear();
}

void LumRealtimeNetworkDialog::onSlavesInitialized()
{
    if (running_)
        return;
    running_ = true;
    showDiagnostics_->setEnabled(true);
    diagnostics_->network = network_;
    // The slaves have loaded the scene by now, so the file is no longer needed. With the path
    // empty, endSession has no file to look for.
    QFile::remove(sessionScene_);
    sessionScene_.clear();
    setStatus(tr("RT Session running"));
    start_->setText(tr("Stop Session"));
    start_->setEnabled(true);
    // Emitted last, so that receivers find isRunning() true and the buttons already switched.
    emit networkRTSessionStarted(networkApi_);
}

void LumRealtimeNetworkDialog::onSessionAborted(const QString& reason)
{
    // Comes before the message, so that the session is already torn down while the user reads why.
    endSession();
    LumShell::information(this, tr("Realtime Network Session Ended"), reason);
}

void LumRealtimeNetworkDialog::disconnected(LocalConnection*)
{
    // The lost connection stays in queue_; ensureQueueConnection sees that it is not connected and
    // replaces it on the next use.
    endSession();
    setStatus(tr("Disconnected from Queue"));
}

void LumRealtimeNetworkDialog::errorString(const QString& text)
{
    qDebug().noquote() << "LumRealtimeNetworkDialog - An error occurred on the local connection: " << '"' + text + '"';
    endSession();
    setStatus(tr("Unable to connect to the Network Queue."));
}

void LumRealtimeNetworkDialog::showDiagnostics()
{
    diagnostics_->show();
    diagnostics_->raise();
}

// Each part is guarded by its own state, so a session can be undone from whatever step it reached,
// and a second call finds nothing left to delete.
void LumRealtimeNetworkDialog::endSession()
{
    // Holds sceneReplacing at true until this function returns and then restores the former value,
    // so a call made while it was already true leaves it true.
    const QScopedValueRollback suspended(context().sceneReplacing, true);
    showDiagnostics_->setEnabled(false);
    // The diagnostics window borrows the master, so its pointer is cleared before the master is
    // deleted.
    diagnostics_->network = nullptr;
    if (diagnostics_->isVisible())
        diagnostics_->close();
    if (running_) {
        // Cleared before the signal, so that a receiver calling back into endSession does not
        // cause a second one.
        running_ = false;
        // The render context goes back to the local renderer before anything of the session goes.
        emit networkRTSessionEnded();
    }
    if (network_) {
        qDebug() << "Delete rt network";
        delete std::exchange(network_, nullptr);
    }
    if (networkApi_) {
        qDebug() << "Delete network rt api";
        delete std::exchange(networkApi_, nullptr);
    }
    if (!sessionScene_.isEmpty() && QFileInfo::exists(sessionScene_) && !QFile::remove(sessionScene_))
        qDebug().noquote() << '"' + QString("Could not remove %1 after usage").arg(sessionScene_) + '"';
    start_->setText(tr("Start Session"));
    // Enabled even without a selection; onRTSessionButton asks for a cluster if none is selected.
    start_->setEnabled(true);
    refresh_->setEnabled(true);
    status_->clear();
}
