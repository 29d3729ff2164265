#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/live_link_listener.h"
#include "desktop/import/query_server.h"

#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

constexpr int defaultLiveLinkPort = 3141;

/// How often a client that came while other work ran asks again.
constexpr int busyRetryMs = 250;

} // namespace

void LumLiveLinkListenerThread::run()
{
    if (receiver_->awaitClient(port_))
        emit incomingLiveLinkData();
}

int zevImport_manager::configuredLiveLinkPort()
{
    return QSettings().value("LiveLinkPort", defaultLiveLinkPort).toInt();
}

int zevImport_manager::liveLinkPort() const
{
    return liveLinkEnabled_ ? receiver_.port() : -1;
}

QString zevImport_manager::liveLinkTrouble() const
{
    if (!liveLinkEnabled_ || listener_ || unavailableLiveLinkPort_ < 0)
        return {};
    const int port = unavailableLiveLinkPort_;
    switch (receiver_.openError()) {
    case EADDRINUSE:
        return tr("Live Linking is on, but it is not listening: another program uses port %1. Choose another port "
                  "under Edit > Preferences > Advanced, then switch Live Linking off and on again.")
            .arg(port);
    case EACCES:
        return tr("Live Linking is on, but it is not listening: only the system may open port %1. Choose a port "
                  "above 1023 under Edit > Preferences > Advanced, then switch Live Linking off and on again.")
            .arg(port);
    default:
        return tr("Live Linking is on, but it is not listening: port %1 could not be opened (%2).")
            .arg(port)
            .arg(QString::fromLocal8Bit(std::strerror(receiver_.openError())));
    }
}

void zevImport_manager::setLiveLinkEnabled(bool enabled, int port)
{
    requestedLiveLinkPort_ = port;
    if (enabled && !liveLinkEnabled_) {
        liveLinkEnabled_ = true;
        startListening();
    } else if (!enabled && liveLinkEnabled_) {
        liveLinkEnabled_ = false;
        stopLiveLink();
    }
    if (owner_.queryServer)
        owner_.queryServer->start();
}

/// The flag and the port are settled here, before the thread runs, so that a stop right after cannot be lost. The port
/// is held from here on: nothing that chooses a port after this, such as the query server, can take it, and what is
/// announced as the live link's port is one that the live link holds. A port that cannot be had leaves live linking
/// on without a listener until it is switched on again.
void zevImport_manager::startListening()
{
    receiver_.rearm();
    const int port = requestedLiveLinkPort_ >= 0 ? requestedLiveLinkPort_ : configuredLiveLinkPort();
    unavailableLiveLinkPort_ = -1;
    if (!receiver_.open(port)) {
        unavailableLiveLinkPort_ = port;
        return;
    }
    listener_ = std::make_unique<LumLiveLinkListenerThread>(&receiver_, receiver_.port());
    connect(listener_.get(), &LumLiveLinkListenerThread::incomingLiveLinkData, this,
            &zevImport_manager::incomingLiveLinkData, Qt::QueuedConnection);
    listener_->start(QThread::InheritPriority);
}

void zevImport_manager::stopLiveLink()
{
    receiver_.stop();
    if (listener_) {
        listener_->wait();
        listener_.reset();
    }
    receiver_.close();
}

bool zevImport_manager::isBusy() const
{
    return thread_.joinable() || owner_.sceneLoading;
}

void zevImport_manager::incomingLiveLinkData()
{
    if (!liveLinkEnabled_)
        return;
    // A client that connects while a file is opened or imported waits until that is over.
    if (isBusy()) {
        QTimer::singleShot(busyRetryMs, this, &zevImport_manager::incomingLiveLinkData);
        return;
    }

    // The listener has handed its client over and ends; the import starts the next one as soon as it is over, before
    // any box that it shows, so that no box keeps the next client waiting.
    if (listener_) {
        listener_->wait();
        listener_.reset();
    }
    if (owner_.mainWindow) {
        owner_.mainWindow->importLiveLinkScene();
    } else if (owner_.importOptions) {
        prepareLiveLinkImport(*owner_.importOptions, false);
        import(*owner_.importOptions, nullptr, true);
    }
    resumeLiveLink();
}

void zevImport_manager::resumeLiveLink()
{
    if (liveLinkEnabled_ && !listener_)
        startListening();
}

void zevImport_manager::prepareLiveLinkImport(LumImport_parm& parm, bool freshScene)
{
    parm.file = "link.zsn";
    parm.liveLink = true;
    parm.mergeObjects = parm.mergeGroups = false;
    parm.importCameras = true;
    parm.addToScene = !freshScene;
    parm.centerGeometry = parm.snapToGround = parm.adjustCamera = parm.adjustEnvironment = freshScene;
    parm.retainMaterials = true;
    parm.updateGeometry = !freshScene;
    parm.sizeMode = LumImport_parm::KeepOriginal;
    parm.keepIndividualParts = false;
}

bool zevImport_manager::receiveLiveLinkScene(zevScene_api& target)
{
    // Without a listener this import waits for one client itself, for a while, and then shuts the port again.
    const bool ownListener = !liveLinkEnabled_;
    if (ownListener && !receiver_.listen(configuredLiveLinkPort(), linkedClientWaitMs)) {
        if (!receiver_.stopped())
            fail(lumPlural(tr("No live-link client connected within %n second(s).", nullptr, linkedClientWaitMs / 1000),
                           linkedClientWaitMs / 1000));
        receiver_.close();
        return false;
    }
    std::string error;
    const bool received = receiver_.receive(target, error);
    if (ownListener)
        receiver_.close();
    if (!received && !error.empty())
        fail(QString::fromStdString(error));
    return received;
}
