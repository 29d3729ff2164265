/*
 * Joins up to two local sockets, one for messages and one for bytes and files, into a connection
 * with a single state. Outgoing packets go to the socket of their kind; received ones are passed
 * on together with this connection. It counts as up once the sockets it needs are up, and as down
 * as soon as one of them is lost.
 */
#include "libs/utility/local/local_connection.h"

#include <QFile>

#include <algorithm>

using enum LocalSocket::Kind;

std::unique_ptr<LocalConnection> LocalConnection::fromSocket(std::unique_ptr<LocalSocket> socket)
{
    auto connection = std::make_unique<LocalConnection>();
    connection->attachSocket(std::move(socket));
    return connection;
}

std::unique_ptr<LocalConnection> LocalConnection::fromSockets(std::unique_ptr<LocalSocket> first,
                                                              std::unique_ptr<LocalSocket> second)
{
    auto connection = fromSocket(std::move(first));
    return connection->attachSocket(std::move(second)) ? std::move(connection) : nullptr;
}

bool LocalConnection::attachSocket(std::unique_ptr<LocalSocket> socket)
{
    Socket& place = sockets_[socket->kind()];
    if (place)
        return false;
    // The two pointer types differ in their deleter: from here on the socket is deleted through
    // the event loop.
    place.reset(socket.release());

    connect(place.get(), &LocalSocket::errorString, this, &LocalConnection::errorString);
    connect(place.get(), &LocalSocket::stateChanged, this, &LocalConnection::onStateChanged);
    if (const auto* messages = qobject_cast<LocalStateConnection*>(place.get()))
        connect(messages, &LocalStateConnection::xmlPacket, this,
                [this](const XMLPacket* packet) { emit xmlPacket(this, packet); });
    if (const auto* bytes = qobject_cast<LocalBinaryConnection*>(place.get()))
        connect(bytes, &LocalBinaryConnection::binaryPacket, this,
                [this](const BinaryPacket* packet) { emit binaryPacket(this, packet); });

    // An adopted socket was connected before it got here and will not announce it, so the state is
    // set now, without a signal.
    if (socketsAreConnected())
        state_ = LocalSocket::Connected;
    return true;
}

void LocalConnection::connectToServer(const QString& stateName, const QString& binaryName, bool wait)
{
    // Empties both places, as attachSocket refuses a new socket where an old one stands.
    disconnectFromServer();
    state_ = LocalSocket::NotConnectedYet;
    stateOnly_ = binaryName.isEmpty();
    attachSocket(std::make_unique<LocalStateConnection>());
    attachSocket(std::make_unique<LocalBinaryConnection>());

    // A receiver of the first socket's error may have dropped both.
    sockets_[StateSocket]->connectToServer(stateName, wait);
    if (!stateOnly_ && sockets_[BinarySocket])
        sockets_[BinarySocket]->connectToServer(binaryName, wait);
}

void LocalConnection::disconnectFromServer()
{
    state_ = LocalSocket::Disconnected;
    // Each socket leaves its place before it is closed, so a nested call finds the place empty.
    // Its links are cut first, or its closing would come back through onStateChanged.
    for (Socket& place : sockets_)
        if (const Socket socket = std::move(place)) {
            socket->disconnect(this);
            socket->disconnectFromServer();
        }
}

bool LocalConnection::refusedStranger() const
{
    return std::ranges::any_of(sockets_, [](const Socket& socket) { return socket && socket->refusedStranger(); });
}

QString LocalConnection::serverName() const
{
    return sockets_[StateSocket] ? sockets_[StateSocket]->serverName() : QString();
}

void LocalConnection::sendXMLPacket(std::unique_ptr<XMLPacket> packet)
{
    send(StateSocket, std::move(packet));
}

void LocalConnection::sendBinaryPacket(std::unique_ptr<BinaryPacket> packet)
{
    send(BinarySocket, std::move(packet));
}

void LocalConnection::send(LocalSocket::Kind kind, std::unique_ptr<Packet> packet)
{
    // A socket that is not connected yet queues the packet; with no socket at all the packet is
    // lost.
    if (sockets_[kind])
        sockets_[kind]->send(std::move(packet));
    else
        emit errorString(tr("Connection error: %1").arg(tr("Not connected")));
}

bool LocalConnection::sendFile(const QString& path, qint64 id)
{
    return sendFile(std::make_unique<QFile>(path), id);
}

bool LocalConnection::sendFile(std::unique_ptr<QFile> file, qint64 id)
{
    // Checked here because BinaryPacket does not report a failed opening. A file that is already
    // open is sent from its current position.
    if (!file->isOpen() && !file->open(QIODevice::ReadOnly))
        return false;
    sendBinaryPacket(std::make_unique<BinaryPacket>(id, std::move(file)));
    return true;
}

void LocalConnection::clearBinaryQueue()
{
    if (sockets_[BinarySocket])
        sockets_[BinarySocket]->clearQueue();
}

bool LocalConnection::socketsAreConnected() const
{
    const auto isUp = [](const Socket& socket) { return socket && socket->state() == LocalSocket::Connected; };
    return isUp(sockets_[StateSocket]) && (stateOnly_ || isUp(sockets_[BinarySocket]));
}

void LocalConnection::onStateChanged(LocalSocket::SocketState state)
{
    // With two sockets, the first Connected is ignored while the other is still down, and the
    // second emits connected once. The first Disconnected emits disconnected, and the other
    // socket's then equals the state and is ignored.
    if (state == state_ || (state == LocalSocket::Connected && !socketsAreConnected()))
        return;
    state_ = state;
    if (state == LocalSocket::Connected)
        emit connected();
    else
        emit disconnected(this);
}
