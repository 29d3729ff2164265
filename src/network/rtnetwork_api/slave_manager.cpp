#include "network/rtnetwork_api/slave_manager.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QTimer>

#include <algorithm>

RTSlave::RTSlave(RTStateConnection* state) : state_(state)
{
    connect(state_, &RTStateConnection::packetAvailable, this, &RTSlave::onStateAvailable);
    connect(state_, &RTStateConnection::disconnected, this, &RTSlave::onDisconnected);
}

RTSlave::~RTSlave()
{
    state_->disconnect(this);
    state_->close();
    state_->deleteLater();
    if (frame_) {
        // A frame connection is closed and deleted on its own thread only; its destructor closes it.
        frame_->disconnect(this);
        frame_->deleteLater();
    }
}

void RTSlave::attachFrameConnection(RTFrameConnection* frame)
{
    frame_ = frame;
    connect(frame_, &RTFrameConnection::packetAvailable, this, &RTSlave::onFrameAvailable, Qt::QueuedConnection);
    connect(frame_, &RTFrameConnection::disconnected, this, &RTSlave::onDisconnected, Qt::QueuedConnection);
}

void RTSlave::send(RTStatePacket* packet)
{
    state_->send(packet);
}

QString RTSlave::peerAddress() const
{
    return state_->peerAddress().toString();
}

void RTSlave::setRegion(const RTRegion& band, unsigned screenWidth, unsigned screenHeight, int frameId, bool always)
{
    if (!always && regionSent_ && band == region)
        return;
    region = band;
    regionSent_ = true;
    auto* packet = new RTStatePacket(RTStatePacket::Region);
    (*packet)["x_min"] = band.firstColumn;
    (*packet)["x_max"] = band.endColumn;
    (*packet)["y_min"] = band.firstRow;
    (*packet)["y_max"] = band.endRow;
    (*packet)["screen_x"] = screenWidth;
    (*packet)["screen_y"] = screenHeight;
    (*packet)["rt_frame_id"] = frameId;
    send(packet);
}

void RTSlave::close()
{
    state_->close();
    if (frame_)
        QMetaObject::invokeMethod(frame_, &RTFrameConnection::close, Qt::QueuedConnection);
}

RTSlaveManager::RTSlaveManager(QObject* parent) : QObject(parent), server_(new RTServer)
{
    server_->setParent(parent ? parent : this);
    connect(server_, &RTServer::newConnection, this, &RTSlaveManager::onNewConnection);
}

RTSlaveManager::~RTSlaveManager()
{
    if (server_) {
        server_->disconnect(this);
        server_->close();
    }
    for (RTSlave* slave : std::as_const(slaves))
        slave->disconnect(this);
    qDeleteAll(slaves);
    slaves.clear();
    // The frame connections are deleted on their threads as these end. A thread still running when the program ends
    // would touch what the program has already taken down, so each is waited for a while; one that does not end in
    // time deletes itself when it does.
    for (QThread* thread : std::as_const(threads_))
        thread->quit();
    constexpr int endMs = 5000;
    const QDeadlineTimer deadline(endMs);
    for (QThread* thread : std::as_const(threads_)) {
        if (thread->wait(deadline))
            delete thread;
    }
    threads_.clear();
}

bool RTSlaveManager::listen(int port, const QHostAddress& address)
{
    return server_ && port >= 0 && port <= 0xffff && server_->listen(address, quint16(port));
}

void RTSlaveManager::acceptOnly(const QSet<quint64>& machineIds)
{
    accepted_ = machineIds;
}

namespace {

constexpr int rtRefusalWaitMs = 10000;

} // namespace

void RTSlaveManager::refuseNewSlaves(const QString& reason)
{
    refusal_ = reason;
}

bool RTSlaveManager::admits(const RTTcpSocket& socket, RTConnectionType type, quint64 id) const
{
    if (!accepted_)
        return true;
    if (!accepted_->contains(id))
        return false;
    const auto sameId = [id](const RTSlave* slave) { return quint64(slave->id) == id; };
    if (type == RTConnectionType::State)
        return std::none_of(slaves.begin(), slaves.end(), sameId);
    return std::any_of(slaves.begin(), slaves.end(), [&](const RTSlave* slave) {
        return sameId(slave) && !slave->hasFrameConnection() && slave->peerAddress() == socket.peerAddress().toString();
    });
}

void RTSlaveManager::broadcast(RTStatePacket* packet)
{
    for (RTSlave* slave : std::as_const(slaves))
        slave->send(new RTStatePacket(*packet));
    delete packet;
}

QThread* RTSlaveManager::workerThread()
{
    // Even a single core gets one thread, so that frames never arrive on the master's thread.
    const qsizetype most = std::max(QThread::idealThreadCount() - 1, 1);
    if (threads_.size() < most) {
        auto* thread = new QThread;
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        threads_.append(thread);
        thread->start(QThread::InheritPriority);
        return thread;
    }
    QThread* thread = threads_.takeFirst();
    threads_.append(thread);
    return thread;
}

void RTSlaveManager::onNewConnection(RTTcpSocket* socket)
{
    qDebug().noquote().nospace() << "Peer connected: \"" << socket->peerAddress().toString() << '"';
    // Until its handshake the manager owns it; the timer belongs to the socket, so that it goes with it.
    socket->setParent(this);
    auto* deadline = new QTimer(socket);
    deadline->setObjectName(QStringLiteral("handshakeDeadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] { takeHandshake(socket, true); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { takeHandshake(socket, false); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { takeHandshake(socket, true); });
    deadline->start(rtHandshakeWaitMs);
    takeHandshake(socket, false);
}

void RTSlaveManager::takeHandshake(RTTcpSocket* socket, bool timeIsUp)
{
    if (!timeIsUp && socket->bytesAvailable() < rtHandshakeSize)
        return;
    socket->disconnect(this);
    socket->setParent(nullptr);
    delete socket->findChild<QTimer*>(QStringLiteral("handshakeDeadline"), Qt::FindDirectChildrenOnly);

    qint64 id = 0;
    const RTConnectionType type =
        socket->bytesAvailable() >= rtHandshakeSize ? acceptHandshake(socket, &id) : RTConnectionType::Unknown;
    qDebug().nospace() << "Handshake initiated, connection from: " << id;
    if (type != RTConnectionType::Unknown && !admits(*socket, type, quint64(id))) {
        qWarning().noquote() << QString("Refused a connection from %1: it is not one of the session's slaves")
                                    .arg(socket->peerAddress().toString());
        socket->disconnectFromHost();
        socket->deleteLater();
        return;
    }

    switch (type) {
    case RTConnectionType::State: {
        if (refusal_) {
            qWarning().noquote()
                << QString("Refused a slave from %1: %2").arg(socket->peerAddress().toString(), *refusal_);
            auto* error = new RTStatePacket(RTStatePacket::Error);
            (*error)["error"] = *refusal_;
            (*error)["code"] = QStringLiteral("late");
            socket->sendPacket(error);
            socket->flush();
            // The slave closes once it has read the report: a close from here could reset the connection before
            // the report is read. One that stays is let go after a while.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            QTimer::singleShot(rtRefusalWaitMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            return;
        }
        auto* slave = new RTSlave(new RTStateConnection(socket));
        slave->id = id;
        slaves.append(slave);
        connect(slave, &RTSlave::disconnected, this, &RTSlaveManager::onSlaveDisconnected);
        connect(slave, &RTSlave::statePacketAvailable, this, &RTSlaveManager::statePacketAvailable);
        connect(slave, &RTSlave::framePacketAvailable, this, &RTSlaveManager::framePacketAvailable);
        qDebug() << "Slave state connection";
        return;
    }
    case RTConnectionType::Frame: {
        // Two slaves with one id each get one frame connection, in the order they connected.
        const auto slave = std::find_if(slaves.begin(), slaves.end(),
                                        [id](const RTSlave* s) { return s->id == id && !s->hasFrameConnection(); });
        if (slave == slaves.end()) {
            qDebug() << "Frame connection for a slave not yet connected arrived";
            break;
        }
        qDebug().nospace() << "Frame connection attached to slave " << id;
        auto* frame = new RTFrameConnection(socket);
        frame->moveToThread(workerThread());
        (*slave)->attachFrameConnection(frame);
        return;
    }
    case RTConnectionType::Unknown:
        qDebug() << "Unknown connection, disconnecting";
        break;
    }
    // Not used: nobody would own it.
    socket->disconnectFromHost();
    socket->deleteLater();
}

void RTSlaveManager::onSlaveDisconnected(RTSlave* slave)
{
    if (!slaves.contains(slave))
        return;
    slaves.removeAll(slave);
    emit slaveDisconnected(slave);
    // Its own slot is still running, and its other connection may still report: it goes once they have returned.
    slave->disconnect(this);
    slave->deleteLater();
}
