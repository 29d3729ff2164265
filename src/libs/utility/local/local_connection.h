#pragma once

#include "libs/utility/local/local_socket.h"

class QFile;

/// One conversation with the network queue program: a socket for messages and, optionally, one for bytes and files.
/// It belongs to the thread that made it. A received packet lives only during its signal.
class LocalConnection : public QObject {
    Q_OBJECT

public:
    explicit LocalConnection(QObject* parent = nullptr) : QObject(parent) {}
    ~LocalConnection() override { disconnectFromServer(); }

    /// A connection around sockets that a server has accepted; null when two are of one kind.
    static std::unique_ptr<LocalConnection> fromSocket(std::unique_ptr<LocalSocket> socket);
    static std::unique_ptr<LocalConnection> fromSockets(std::unique_ptr<LocalSocket> first,
                                                        std::unique_ptr<LocalSocket> second);

    /// False when there is a socket of that kind already.
    bool attachSocket(std::unique_ptr<LocalSocket> socket);

    void connectToServer(const QString& name, bool wait) { connectToServer(name, {}, wait); }
    void connectToServer(const QString& stateName, const QString& binaryName, bool wait);

    /// Emits nothing. Packets that are still queued are not sent.
    void disconnectFromServer();

    LocalSocket::SocketState state() const { return state_; }
    QString serverName() const;
    /// True when the server reached was another user's and was left at once.
    bool refusedStranger() const;

    void sendXMLPacket(std::unique_ptr<XMLPacket> packet);
    void sendBinaryPacket(std::unique_ptr<BinaryPacket> packet);

    /// False when the file cannot be read.
    bool sendFile(const QString& path, qint64 id);
    bool sendFile(std::unique_ptr<QFile> file, qint64 id);
    void clearBinaryQueue();

signals:
    void errorString(const QString& text);
    void xmlPacket(LocalConnection* connection, const XMLPacket* packet);
    void binaryPacket(LocalConnection* connection, const BinaryPacket* packet);
    void connected();
    void disconnected(LocalConnection* connection);

private:
    /// A socket may be dropped from within one of its own signals.
    using Socket = std::unique_ptr<LocalSocket, QScopedPointerDeleteLater>;

    void onStateChanged(LocalSocket::SocketState state);
    bool socketsAreConnected() const;
    void send(LocalSocket::Kind kind, std::unique_ptr<Packet> packet);

    LocalSocket::SocketState state_ = LocalSocket::NotConnectedYet;
    std::array<Socket, 2> sockets_; ///< by kind
    bool stateOnly_ = false;
};
