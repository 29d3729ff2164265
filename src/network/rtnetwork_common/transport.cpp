/*
 * Carries packets between master and slave over TCP, from the handshake to the delivery of each
 * payload. `RTServer` makes a socket whose reading is held, so that the handshake can take its
 * bytes straight from it; a connection object then connects to the socket's signals and releases
 * the hold. Incoming bytes gather in `received_` until a payload is whole. Outgoing packets wait
 * in `queue_`, and the `bytesWritten` signal asks for one chunk after another.
 */
#include "network/rtnetwork_common/transport.h"

#include <QNetworkInterface>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char magic[4] = {'L', 'M', 'R', 'T'};
constexpr int handshakeWaitMs = rtHandshakeWaitMs;
constexpr int connectWaitMs = 30000;
// The request holds the magic at byte 0, the connection type at 8 and the machine id at 16; the
// bytes between stay 0. The reply holds the magic and, at byte 4, a number that must be 0 for
// success.
constexpr qsizetype requestSize = rtHandshakeSize;
constexpr qsizetype replySize = 12;

/// The handshake's integers are in the host's order, which is little-endian wherever Lumetra runs.
template <class T>
void put(QByteArray& bytes, qsizetype offset, T value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

template <class T>
T take(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool hasMagic(const QByteArray& bytes)
{
    return bytes.size() >= 4 && std::memcmp(bytes.constData(), magic, 4) == 0;
}

// Takes no byte beyond `size`, so packets that follow the handshake stay in the socket. The result
// is shorter when a wait ends without data, and callers must check its size.
QByteArray readExactly(QIODevice* socket, qsizetype size)
{
    QByteArray bytes;
    while (bytes.size() < size) {
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(handshakeWaitMs))
            break;
        bytes += socket->read(size - bytes.size());
    }
    return bytes;
}

} // namespace

RTTcpSocket::RTTcpSocket(QObject* parent) : QTcpSocket(parent)
{
    connect(this, &QTcpSocket::connected, this, &RTTcpSocket::onConnected);
    connect(this, &QTcpSocket::disconnected, this, &RTTcpSocket::onDisconnected);
    // A failed attempt to connect raises an error but no `disconnected`, so both signals lead to
    // the same slot.
    connect(this, &QTcpSocket::errorOccurred, this, &RTTcpSocket::onDisconnected);
    connect(this, &QTcpSocket::bytesWritten, this, &RTTcpSocket::sendChunk);
    connect(this, &QTcpSocket::readyRead, this, &RTTcpSocket::onDataAvailable);
    connect(this, &QAbstractSocket::stateChanged, this, &RTTcpSocket::onStateChanged);
}

RTTcpSocket::~RTTcpSocket() = default;

void RTTcpSocket::sendPacket(RTPacket* packet)
{
    queue_.emplace_back(packet);
    // With other packets ahead, `bytesWritten` keeps the queue moving. Before the connection
    // stands nothing is written, and `onConnected` starts the queue.
    if (queue_.size() == 1)
        sendChunk();
}

int RTTcpSocket::clearQueue()
{
    if (queue_.size() <= 1)
        return 0;
    const int dropped = int(queue_.size() - 1);
    // The front packet may be partly written; without its remaining bytes the peer would take the
    // next packet for the rest of it.
    queue_.erase(queue_.begin() + 1, queue_.end());
    return dropped;
}

void RTTcpSocket::connectTo(const QString& host, int port, bool wait)
{
    host_ = host;
    port_ = port;
    if (wait)
        tryConnectWait();
    else
        tryConnect();
}

void RTTcpSocket::tryConnect()
{
    connectToHost(host_, quint16(port_), QIODevice::ReadWrite);
    emit connecting();
}

void RTTcpSocket::tryConnectWait()
{
    tryConnect();
    waitForConnected(connectWaitMs);
}

void RTTcpSocket::closeSocket()
{
    // This also cuts the connections made in the constructor, so `abort()` calls no slot and the
    // socket is not meant to connect again.
    disconnect();
    abort();
}

void RTTcpSocket::onConnected()
{
    setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Qt reports the changed state before `connected`, so `onStateChanged` has usually announced
    // it already; the check avoids a second signal.
    if (ownState_ != Connected) {
        ownState_ = Connected;
        emit stateChanged(Connected);
    }
    sendChunk();
}

void RTTcpSocket::onDisconnected()
{
    ownState_ = Unconnected;
    emit stateChanged(Unconnected);
    const QString reason = error() == QAbstractSocket::NetworkError
                               ? QStringLiteral("Connection timed out. Please verify IP/port is entered correctly.")
                               : errorString();
    emit errorMessage(QStringLiteral("Connection error: %1").arg(reason));
}

void RTTcpSocket::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState && ownState_ != Unconnected) {
        ownState_ = Unconnected;
        emit stateChanged(Unconnected);
    } else if (state == QAbstractSocket::ConnectedState && ownState_ != Connected) {
        ownState_ = Connected;
        emit stateChanged(Connected);
    }
}

void RTTcpSocket::onDataAvailable()
{
    // Waiting for the handshake raises `readyRead` too; reading here would take the handshake's
    // bytes away from it.
    if (holdReading_)
        return;
    while (true) {
        const qint64 missing = expected_ > 0 ? qint64(expected_) - received_.size() : 0;
        // With a known length, only what is missing is read: if 600 of 1000 bytes are here and 900
        // wait, 400 are taken and 500 stay in the socket for the next round.
        received_ += missing > 0 && missing < bytesAvailable() ? read(missing) : readAll();

        if (expected_ == 0) {
            if (received_.size() < 4)
                return;
            const auto length = qFromBigEndian<qint32>(received_.constData());
            received_.remove(0, 4);
            // A negative or huge length is no packet of ours: the peer is dropped, not believed.
            if (length < 0 || length > longestPayload) {
                closeSocket();
                emit errorMessage(QStringLiteral("Connection error: a packet of %1 bytes").arg(length));
                return;
            }
            // An `expected_` of 0 means that a prefix is due, so an empty payload is delivered at
            // once instead of being stored as a length.
            if (length == 0) {
                emit packetAvailable(QByteArray());
                continue;
            }
            expected_ = length;
            received_.reserve(length);
        }
        if (received_.size() < expected_)
            return;
        QByteArray payload;
        if (received_.size() == expected_)
            payload = std::exchange(received_, {});
        else {
            payload = received_.left(expected_);
            received_.remove(0, expected_);
        }
        // Reset before the signal, so that a receiver that leads back into this slot finds the
        // buffer at the start of a prefix.
        expected_ = 0;
        emit packetAvailable(payload);
    }
}

// Writes one chunk for each call and returns; a packet of 2.5 MiB takes three writes, and a
// further call finds it exhausted and goes on to the next one. `packetSent` therefore means that
// the socket has taken all the bytes, not that the peer has them.
void RTTcpSocket::sendChunk(qint64)
{
    while (state() == QAbstractSocket::ConnectedState && !queue_.empty()) {
        qint64 size = 0;
        const char* chunk = queue_.front()->nextChunk(chunkSize, &size);
        if (size > 0) {
            write(chunk, size);
            return;
        }
        // Read before `pop_front()`, which deletes the packet.
        const qint64 id = queue_.front()->id();
        queue_.pop_front();
        emit packetSent(id);
    }
}

quint64 rtMachineId()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        // The address is read as one hexadecimal number: 00:00:00:00:01:0A gives 266. An interface
        // without an address gives 0 and is passed over.
        const quint64 id = interface.hardwareAddress().remove(':').toULongLong(nullptr, 16);
        if (id != 0)
            return id;
    }
    return 0;
}

RTConnectionType acceptHandshake(QIODevice* socket, qint64* id)
{
    // `waitForReadyRead` waits for new data even when some is there, hence the look at
    // `bytesAvailable()` first.
    if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(handshakeWaitMs))
        return RTConnectionType::Unknown;
    const QByteArray request = readExactly(socket, requestSize);
    if (request.size() < requestSize || !hasMagic(request))
        return RTConnectionType::Unknown;
    *id = take<qint64>(request, 16);
    QByteArray reply(replySize, '\0');
    std::memcpy(reply.data(), magic, 4);
    socket->write(reply);
    if (auto* tcp = qobject_cast<QAbstractSocket*>(socket))
        tcp->flush();
    const auto type = take<quint32>(request, 8);
    // A number above 1 comes back as `Unknown`, although the peer has had its reply and `id` is
    // set.
    return type <= quint32(RTConnectionType::Frame) ? RTConnectionType(type) : RTConnectionType::Unknown;
}

bool requestHandshake(QIODevice* socket, RTConnectionType type, std::optional<quint64> id)
{
    QByteArray request(requestSize, '\0');
    std::memcpy(request.data(), magic, 4);
    put(request, 8, quint32(type));
    put(request, 16, id.value_or(rtMachineId()));
    // In one write: the master gives the whole message 500 ms.
    socket->write(request);
    if (auto* tcp = qobject_cast<QAbstractSocket*>(socket))
        tcp->flush();
    const QByteArray reply = readExactly(socket, replySize);
    return reply.size() == replySize && hasMagic(reply) && take<quint32>(reply, 4) == 0;
}

void RTServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new RTTcpSocket;
    if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        delete socket;
        return;
    }
    socket->setOwnState(RTTcpSocket::Connected);
    emit newConnection(socket);
}

RTStateConnection::RTStateConnection(RTTcpSocket* socket) : socket_(socket)
{
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(socket_, &QTcpSocket::disconnected, this, &RTStateConnection::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &RTStateConnection::onError);
    connect(socket_, &RTTcpSocket::packetAvailable, this, &RTStateConnection::onDataAvailable);
    // Released only after the signals are connected, since a packet cut earlier would reach
    // nobody.
    socket_->setHoldReading(false);
    // What came with the handshake goes out on the next turn of the event loop, once the owner has connected to
    // the packets: a report that the peer sent at once, and then closed, is not lost.
    QMetaObject::invokeMethod(socket_, qOverload<>(&RTTcpSocket::onDataAvailable), Qt::QueuedConnection);
}

RTStateConnection::~RTStateConnection()
{
    close();
    // The destructor may run inside one of the socket's own signals, so the socket is deleted
    // later, from the event loop.
    if (socket_)
        socket_->deleteLater();
}

void RTStateConnection::send(RTStatePacket* packet)
{
    if (socket_)
        socket_->sendPacket(packet);
    else
        delete packet;
}

void RTStateConnection::close()
{
    if (!socket_)
        return;
    // Disconnected first, so that a close from this side does not come back as `disconnected`.
    // Packets still in the queue are not sent any more.
    socket_->disconnect(this);
    socket_->close();
}

QHostAddress RTStateConnection::peerAddress() const
{
    return socket_ ? socket_->peerAddress() : QHostAddress();
}

void RTStateConnection::onDataAvailable(const QByteArray& bytes)
{
    // The packet dies when this method returns, so receivers need a direct connection; a queued
    // one would get a dangling pointer. Unreadable bytes arrive as a packet of type 0.
    const std::unique_ptr<RTStatePacket> packet(RTStatePacket::fromData(bytes));
    emit packetAvailable(packet.get());
}

RTFrameConnection::RTFrameConnection(RTTcpSocket* socket) : socket_(socket)
{
    // As a child the socket moves along when the connection changes threads, and it is deleted
    // with it.
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::disconnected, this, &RTFrameConnection::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &RTFrameConnection::onError);
    connect(socket_, &RTTcpSocket::packetAvailable, this, &RTFrameConnection::onDataAvailable);
    socket_->setHoldReading(false);
    // What came with the handshake goes out on the next turn of the event loop, once the owner has connected to
    // the packets: a report that the peer sent at once, and then closed, is not lost.
    QMetaObject::invokeMethod(socket_, qOverload<>(&RTTcpSocket::onDataAvailable), Qt::QueuedConnection);
}

RTFrameConnection::~RTFrameConnection()
{
    close();
}

void RTFrameConnection::close()
{
    socket_->disconnect(this);
    socket_->close();
}

void RTFrameConnection::onSendFrame(RTFramePacket* packet)
{
    socket_->sendPacket(packet);
}

void RTFrameConnection::onClearQueuedFrames()
{
    socket_->clearQueue();
}
