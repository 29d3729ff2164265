/*
 * Wraps a QLocalSocket in a queue of outgoing packets and a cutter for incoming frames, each a
 * 4-byte big-endian length and its contents. Each bytesWritten signal fetches the next chunk, so
 * sending drives itself once started. The two subclasses turn frames into message or binary
 * packets. A server reached by connecting must pass the user check before queued packets are
 * written.
 */
#include "libs/utility/local/local_socket.h"

#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr qint64 chunkSize = 32768;
constexpr int connectTimeLimit = 30000;
constexpr qint64 prefixSize = sizeof(qint32);

} // namespace

LocalSocket::LocalSocket(Kind kind, std::optional<qintptr> descriptor) : kind_(kind)
{
    connect(&socket_, &QLocalSocket::connected, this, &LocalSocket::onConnected);
    connect(&socket_, &QLocalSocket::disconnected, this, &LocalSocket::onDisconnected);
    connect(&socket_, &QLocalSocket::bytesWritten, this, &LocalSocket::sendChunk);
    connect(&socket_, &QLocalSocket::readyRead, this, &LocalSocket::onDataAvailable);
    connect(&socket_, &QLocalSocket::errorOccurred, this,
            [this] { emit errorString(tr("Connection error: %1").arg(socket_.errorString())); });

    if (!descriptor)
        return;
    // The state is set without a signal, as nobody can listen during construction. After a failure
    // it stays NotConnectedYet.
    if (*descriptor > 0 && socket_.setSocketDescriptor(*descriptor))
        state_ = Connected;
    else
        qWarning("Invalid socket descriptor.");
}

LocalSocket::~LocalSocket()
{
    // Closing during destruction could otherwise call onDisconnected on an object already half
    // gone.
    socket_.disconnect(this);
}

void LocalSocket::connectToServer(const QString& name, bool wait)
{
    serverName_ = name;
    emit connecting();
    socket_.connectToServer(name);
    if (wait)
        socket_.waitForConnected(connectTimeLimit);
}

void LocalSocket::abortConnection()
{
    // This drops the receivers of this object's signals, the subclass's frame handler included.
    // The inner socket's links stay, so the state still follows.
    disconnect();
    socket_.abort();
}

void LocalSocket::send(std::unique_ptr<Packet> packet)
{
    queue_.push_back(std::move(packet));
    // With more in the queue, sending is already under way or waits for onConnected. A packet
    // whose last chunk was just written still counts, as it leaves the queue only at the next
    // sendChunk.
    if (queue_.size() == 1)
        sendChunk();
}

void LocalSocket::clearQueue()
{
    // Without the rest of a begun frame, the peer would take the next packet's bytes for its
    // contents.
    queue_.resize(isInsideFrame() ? 1 : 0);
}

void LocalSocket::enter(SocketState state)
{
    if (std::exchange(state_, state) != state)
        emit stateChanged(state);
}

bool LocalSocket::peerIsOwnUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // A failed query counts as a stranger.
    return descriptor >= 0 && ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

void LocalSocket::onConnected()
{
    if (!peerIsOwnUser(socket_.socketDescriptor())) {
        refusedStranger_ = true;
        socket_.disconnect(this);
        socket_.abort();
        // As a connection that failed: an error and no change of state to tell.
        state_ = Disconnected;
        emit errorString(tr("The local server %1 belongs to another user: nothing is sent to it.").arg(serverName_));
        return;
    }
    enter(Connected);
    sendChunk();
}

/// Half a frame means nothing to the next peer, nor from the last one.
void LocalSocket::onDisconnected()
{
    if (isInsideFrame())
        queue_.pop_front();
    if (socket_.isReadable())
        socket_.skip(socket_.bytesAvailable());
    // Comes last, so that a receiver that reconnects at once finds no leftovers of the old
    // connection.
    enter(Disconnected);
}

void LocalSocket::sendChunk()
{
    // An empty chunk means the packet is complete and the next one has its turn. A frame of 70004
    // bytes goes out as 32768, 32768 and 4468.
    for (; socket_.state() == QLocalSocket::ConnectedState && !queue_.empty(); queue_.pop_front())
        if (const QByteArray chunk = queue_.front()->nextChunk(chunkSize); !chunk.isEmpty()) {
            socket_.write(chunk);
            return;
        }
}

/// A frame stays in the socket's buffer until all of it has arrived.
void LocalSocket::onDataAvailable()
{
    while (socket_.bytesAvailable() >= prefixSize) {
        // Peeking leaves the prefix in place for the next attempt: with a length of 5 and 7 bytes
        // there, 9 are needed and nothing is consumed. A negative length counts as 0.
        const qint64 length = std::max(0, qFromBigEndian<qint32>(socket_.peek(prefixSize).constData()));
        if (socket_.bytesAvailable() < prefixSize + length)
            return;
        socket_.skip(prefixSize);
        emit packetAvailable(socket_.read(length));
    }
}

LocalStateConnection::LocalStateConnection(std::optional<qintptr> descriptor) : LocalSocket(StateSocket, descriptor)
{
    connect(this, &LocalSocket::packetAvailable, this, [this](const QByteArray& frame) {
        if (const auto packet = XMLPacket::fromBytes(frame); packet->type() != 0)
            emit xmlPacket(packet.get());
        else
            qWarning("XMLPacket is Invalid.");
    });
}

LocalBinaryConnection::LocalBinaryConnection(std::optional<qintptr> descriptor) : LocalSocket(BinarySocket, descriptor)
{
    connect(this, &LocalSocket::packetAvailable, this, [this](const QByteArray& frame) {
        constexpr qsizetype idSize = sizeof(qint64);
        // A frame too short for an id gives id 0 and no data.
        const BinaryPacket packet(frame.size() >= idSize ? qFromBigEndian<qint64>(frame.constData()) : 0,
                                  frame.mid(idSize));
        emit binaryPacket(&packet);
    });
}
