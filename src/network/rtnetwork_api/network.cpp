/*
 * Runs the master side of a render session: it sends scene, camera, settings and bands to the
 * slaves and builds pictures from the rows they return. State packets update a slave or the
 * session; frame packets go to the frame buffer, whose finished picture is copied into frame_ and
 * announced. frameId_ ties both directions together: it rises when the camera, size or bands
 * change, and frames with a lower id are dropped. Cameras that come too fast are held, and only
 * the newest goes out. listen() comes first, then setSceneFile(), then start() once the slaves
 * have loaded.
 */
#include "network/rtnetwork_api/network.h"

#include "network/rtnetwork_api/load_balance.h"

#include <QDebug>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace {

QByteArray bytesOf(const void* data, qsizetype size)
{
    return QByteArray(static_cast<const char*>(data), size);
}

} // namespace

// Members are initialised in their order of declaration, so manager_ has to be declared before
// frameBuffer_, which receives it here.
RTNetwork::RTNetwork(QObject* parent)
    : QObject(parent), manager_(new RTSlaveManager(this)), balanceTimer_(new QTimer(this)),
      refreshTimer_(new QTimer(this)), frameBuffer_(new FrameBuffer(manager_))
{
    frameBuffer_->setParent(this);
    connect(refreshTimer_, &QTimer::timeout, this, &RTNetwork::refreshTimer);
    connect(balanceTimer_, &QTimer::timeout, this, qOverload<>(&RTNetwork::refresh_loadbalance));
    connect(manager_, &RTSlaveManager::statePacketAvailable, this, &RTNetwork::onSlaveStatePacket);
    connect(manager_, &RTSlaveManager::framePacketAvailable, this, &RTNetwork::onSlaveFramePacket);
    connect(manager_, &RTSlaveManager::slaveDisconnected, this, &RTNetwork::onSlaveDisconnected);
    connect(frameBuffer_, &FrameBuffer::newCompleteFrame, this, &RTNetwork::newCompleteFrame);
}

RTNetwork::~RTNetwork()
{
    // The manager closes the server and drops every slave; nothing of theirs may reach a half-destroyed master.
    manager_->disconnect(this);
    frameBuffer_->disconnect(this);
    delete manager_;
    // slaves() tests for null, so a call during the rest of the destruction gets an empty list
    // instead of a dangling pointer.
    manager_ = nullptr;
}

bool RTNetwork::listen(int port, const QHostAddress& address)
{
    if (!manager_->listen(port, address)) {
        qCritical() << "Unable to listen to port";
        return false;
    }
    balanceTimer_->setSingleShot(true);
    active_ = true;
    return true;
}

QList<RTSlave*> RTNetwork::slaves() const
{
    return manager_ ? manager_->slaves : QList<RTSlave*>{};
}

float RTNetwork::averageFps() const
{
    const QList<RTSlave*> all = slaves();
    if (all.isEmpty())
        return 0;
    const float total =
        std::accumulate(all.begin(), all.end(), 0.0f, [](float sum, const RTSlave* s) { return sum + s->fps; });
    return total / float(all.size());
}

void RTNetwork::startRefreshTimer(int ms)
{
    // Without synchronisation the timer repeats. With it, each start gives a single tick, and
    // newCompleteFrame() brings about the next exchange.
    refreshTimer_->setSingleShot(syncFrames_);
    refreshTimer_->start(ms);
}

void RTNetwork::setSyncFrames(bool sync)
{
    syncFrames_ = sync;
    startRefreshTimer(500);
}

void RTNetwork::setSceneFile(const QString& fileName)
{
    waitingForScene_ = true;
    // The scene goes once, to the slaves that are there now; a slave that comes later could not join. The reason is
    // printed by the slave, in its terminal, as its other messages are.
    manager_->refuseNewSlaves(QStringLiteral("The session has started already: start this slave before Start Session"));
    auto* packet = new RTStatePacket(RTStatePacket::SceneFile);
    (*packet)["filename"] = fileName;
    manager_->broadcast(packet);
}

int RTNetwork::start()
{
    ++frameId_;
    // A slave that has not loaded the scene by now is left out until it disconnects: it still
    // receives broadcasts, but gets no band and its packets are ignored.
    for (RTSlave* slave : std::as_const(manager_->slaves)) {
        if (slave->state == RTSlave::SceneLoaded)
            slave->state = RTSlave::Rendering;
        else
            mute(slave);
    }
    auto* packet = new RTStatePacket(RTStatePacket::Start);
    (*packet)["rt_frame_id"] = frameId_;
    manager_->broadcast(packet);
    return 1;
}

void RTNetwork::stop()
{
    manager_->broadcast(new RTStatePacket(RTStatePacket::Stop));
}

void RTNetwork::setPaused(bool pause)
{
    auto* packet = new RTStatePacket(RTStatePacket::Pause);
    (*packet)["pause"] = pause;
    manager_->broadcast(packet);
    paused_ = pause;
}

// The buffers are resized before the bands go out, so that rows of the new size fit when they
// arrive. With slaves rendering, the id rises twice, here and in the balancing: from 7 to 9, for
// example.
void RTNetwork::setResolution(int width, int height)
{
    width_ = width;
    height_ = height;
    ++frameId_;
    frameBuffer_->resize(width, height);
    refresh_loadbalance(false);
    startRefreshTimer(500);
}

bool RTNetwork::setCamera(const LumCameraRecord& camera)
{
    lastCamera_ = camera;
    cameraGiven_ = true;
    // If camera A is sent and B and C follow before a frame returns, C overwrites B in lastCamera_
    // and only C goes out later, from refreshTimer() or newCompleteFrame(). False tells the caller
    // that its camera was held back.
    if (!waitingForFrame_) {
        sendLastCamera();
        return true;
    }
    cameraPending_ = true;
    return false;
}

void RTNetwork::sendLastCamera()
{
    // The id and the row flags have to change together: late bands of the previous camera carry a
    // lower id and are dropped, and rows they had already filled no longer count.
    ++frameId_;
    frameBuffer_->reset();
    auto* packet = new RTStatePacket(RTStatePacket::Camera);
    (*packet)["rt_cam"] = bytesOf(&lastCamera_, sizeof lastCamera_);
    (*packet)["rt_frame_id"] = frameId_;
    manager_->broadcast(packet);
    waitingForFrame_ = true;
    cameraPending_ = false;
    firstFrameAfterCamera_ = true;
    startRefreshTimer(100);
    // Before the first balance there is no time to compare: the first camera may balance at once.
    constexpr qint64 balanceInterval = 2000;
    // Balancing follows 100 ms after a camera, and a further camera in that time starts the delay
    // again. Within 2000 ms of the last balance none is scheduled.
    if (autoLoadBalance && (!sinceBalance_.isValid() || sinceBalance_.elapsed() > balanceInterval))
        balanceTimer_->start(100);
}

void RTNetwork::useCamera(const QString& name)
{
    ++frameId_;
    frameBuffer_->reset();
    // An explicit camera still waiting would otherwise go out on the next tick and replace the
    // named one.
    cameraPending_ = false;
    waitingForFrame_ = true;
    auto* packet = new RTStatePacket(RTStatePacket::UseCamera);
    (*packet)["cam_name"] = name;
    (*packet)["rt_frame_id"] = frameId_;
    manager_->broadcast(packet);
}

QByteArray RTNetwork::wireSettings(const zevRT_settings& settings, int kind)
{
    zevRT_settings copy = settings;
    // Addresses mean nothing in another process, so the pointers are cleared in the copy; the
    // caller's settings keep theirs.
    copy.hdri_data = nullptr;
    copy.import_camera = nullptr;
    const auto itemKind = zevRT_settings_kind(kind);
    if (itemKind == zevRT_settings_kind::VrData || itemKind == zevRT_settings_kind::RenderLayerNames)
        copy.item.text = nullptr;
    QByteArray bytes = bytesOf(&copy, sizeof copy);

    // The gaps between members, and the part of the item that a number leaves, hold whatever the caller's memory
    // held: they leave the machine as zero.
    const auto clear = [&bytes](size_t from, size_t to) {
        std::fill(bytes.begin() + qsizetype(from), bytes.begin() + qsizetype(to), '\0');
    };
    const auto end = [](size_t offset, size_t size) { return offset + size; };
    // The ranges run from the end of one member to the start of the next and depend on the member
    // order of zevRT_settings. A member added inside one of them would be sent as zero.
    clear(end(offsetof(zevRT_settings, import_snap_to_ground), sizeof(bool)), offsetof(zevRT_settings, import_width));
    clear(end(offsetof(zevRT_settings, reserved), sizeof(bool)), offsetof(zevRT_settings, item));
    clear(end(offsetof(zevRT_settings, item_count), sizeof(int)), sizeof(zevRT_settings));
    if (itemKind != zevRT_settings_kind::VrData && itemKind != zevRT_settings_kind::RenderLayerNames) {
        // Every item but a text is a number of at most four bytes.
        static_assert(sizeof(int) == 4 && sizeof(float) == 4);
        clear(offsetof(zevRT_settings, item) + 4, offsetof(zevRT_settings, item_count));
    }
    return bytes;
}

void RTNetwork::sendSettings(const zevRT_settings& settings, int mask, int kind)
{
    auto* packet = new RTStatePacket(RTStatePacket::Settings);
    (*packet)["settings"] = wireSettings(settings, kind);
    (*packet)["flags"] = bytesOf(&mask, sizeof mask);
    (*packet)["flags2"] = bytesOf(&kind, sizeof kind);
    manager_->broadcast(packet);
}

// Unlike sendSettings(), this makes the frames under way obsolete, since their late bands carry a
// lower id. The id is added here, so callers pass the packet without it.
void RTNetwork::sendWithFrameId(RTStatePacket* packet)
{
    ++frameId_;
    frameBuffer_->reset();
    (*packet)["rt_frame_id"] = frameId_;
    manager_->broadcast(packet);
}

void RTNetwork::refreshTimer()
{
    // A held camera goes first. sendLastCamera() restarts the timer, so the sync count follows on
    // a later tick.
    if (cameraPending_) {
        sendLastCamera();
        return;
    }
    const unsigned sync = RTLoadBalance::syncFrame(manager_->slaves, syncFrames_);
    for (RTSlave* slave : std::as_const(manager_->slaves)) {
        auto* packet = new RTStatePacket(RTStatePacket::SyncFrame);
        (*packet)["sync_frame"] = sync;
        slave->send(packet);
    }
}

void RTNetwork::newCompleteFrame()
{
    // The buffer's front half is written again two frames later; the view gets a frame of its own.
    const size_t bytes = size_t(frameBuffer_->width()) * size_t(frameBuffer_->height()) * FrameBuffer::pixelBytes;
    // Shared ownership lets a view keep an earlier frame while frame_ moves on to the next. A
    // frame of 640 x 480 takes 921,600 bytes.
    std::shared_ptr<uint8_t[]> pixels(new uint8_t[bytes]);
    std::memcpy(pixels.get(), frameBuffer_->frame(), bytes);
    frame_ = {.pixels = std::move(pixels), .width = frameBuffer_->width(), .height = frameBuffer_->height()};
    emit frameAvailable();

    if (firstFrameAfterCamera_) {
        startRefreshTimer(500);
        firstFrameAfterCamera_ = false;
        for (RTSlave* slave : std::as_const(manager_->slaves))
            slave->send(new RTStatePacket(RTStatePacket::FrameAssembled));
    }
    // refreshTimer() sends a pending camera itself, so neither branch leaves one waiting.
    if (syncFrames_)
        refreshTimer();
    else if (cameraPending_)
        sendLastCamera();
}

void RTNetwork::onSlaveStatePacket(RTSlave* slave, const RTStatePacket* packet)
{
    if (muted_.contains(slave))
        return;
    switch (packet->type()) {
    case RTStatePacket::Fps:
        slave->fps = packet->value("fps").toFloat();
        break;
    case RTStatePacket::Cores:
        slave->cores = packet->value("cores").toInt();
        if (packet->value("refresh_balance").toBool())
            refresh_loadbalance(false);
        break;
    case RTStatePacket::Loading:
        qDebug().nospace() << "Slave still loading : " << slave->id << " \"" << slave->peerAddress() << '"';
        break;
    case RTStatePacket::Loaded:
        slave->state = RTSlave::SceneLoaded;
        checkSlaves();
        break;
    case RTStatePacket::Error:
        qDebug().noquote() << QString("\"An error occured on slave: %1, error: %2, code: %3\"")
                                  .arg(slave->id)
                                  .arg(packet->value("error").toString(), packet->value("code").toString());
        // A slave that cannot render is as good as lost: waiting for it, or giving it a band, would stall the
        // session.
        manager_->onSlaveDisconnected(slave);
        break;
    default:
        qDebug().nospace() << "Unknown state received from slave " << slave->id;
    }
}

void RTNetwork::onSlaveFramePacket(RTSlave* slave, QByteArray bytes)
{
    if (muted_.contains(slave))
        return;
    const auto header = RTFramePacket::header(bytes);
    if (!header) {
        qWarning() << "Malformed frame packet from slave" << slave->id;
        return;
    }
    // Equal ids are current: with frameId_ at 12, a band with id 11 is dropped and one with id 12
    // is used.
    if (header->frameId < frameId_)
        return;
    // One band with a current id is enough to end the wait, so the next setCamera() sends at once,
    // even if the picture is not yet whole.
    waitingForFrame_ = false;
    slave->lastFrameId = int(header->frameId);
    slave->frameCount = header->frameCount;
    switch (header->dataType) {
    case RTFramePacket::Color8:
        qDebug().nospace() << "Slave: " << slave->id << ", frames: " << header->frameCount << ". fps: " << slave->fps;
        if (!frameBuffer_->addPacket(bytes))
            qWarning() << "Frame rows of slave" << slave->id << "do not fit the image";
        break;
    case RTFramePacket::Float:
        qCritical() << "Float data received";
        break;
    default:
        qCritical() << "Unknown Data type received";
    }
}

void RTNetwork::onSlaveDisconnected(RTSlave* slave)
{
    // The set holds plain pointers: an entry left behind could match a later slave at the same
    // address and silence it.
    muted_.remove(slave);
    if (manager_->slaves.isEmpty()) {
        emit sessionAborted(tr("The Network API has no more slaves available and is shutting down."));
        return;
    }
    slave->state = RTSlave::Idle;
    // The lost slave may have been the last one still loading, in which case the others are ready
    // now. Its rows then have to go to them, or no frame would be complete again.
    checkSlaves();
    refresh_loadbalance(false);
}

void RTNetwork::checkSlaves()
{
    if (!waitingForScene_)
        return;
    const QList<RTSlave*> all = manager_->slaves;
    if (!std::all_of(all.begin(), all.end(), [](const RTSlave* s) { return s->state == RTSlave::SceneLoaded; }))
        return;
    waitingForScene_ = false;
    // all_of() is true for an empty list, so having no slaves also leads here and has to be told
    // apart from success.
    if (all.isEmpty())
        emit sessionAborted(tr("All slaves failed to load the scene"));
    else
        emit slavesInitialized();
}

void RTNetwork::mute(RTSlave* slave)
{
    slave->state = RTSlave::Idle;
    muted_.insert(slave);
}

QList<RTSlave*> RTNetwork::renderingSlaves() const
{
    QList<RTSlave*> rendering;
    for (RTSlave* slave : std::as_const(manager_->slaves))
        if (!muted_.contains(slave))
            rendering.append(slave);
    return rendering;
}

void RTNetwork::refresh_loadbalance(bool automatic)
{
    balanceTimer_->stop();
    const QList<RTSlave*> slaves = renderingSlaves();
    if (slaves.isEmpty())
        return;
    ++frameId_;
    frameBuffer_->reset();
    const bool placed = RTLoadBalance::apply(slaves, width_, height_, int(frameId_), automatic);
    // The bands moved under the slaves' feet: the camera goes again with a current frame id, if there is one.
    if (placed && cameraGiven_)
        cameraPending_ = true;
    // Starts the clock that sendLastCamera() compares with its 2000 ms interval.
    sinceBalance_.start();
}
