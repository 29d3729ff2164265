#pragma once

#include "libs/utility/local/packet.h"

#include <QLocalSocket>

#include <deque>

/// Sends queued packets chunk by chunk, as fast as the peer takes them, and cuts what arrives into frames.
/// It belongs to the thread that made it.
class LocalSocket : public QObject {
    Q_OBJECT

public:
    enum SocketState { NotConnectedYet = 0, Disconnected = 1, Connected = 2 };
    enum Kind { StateSocket = 0, BinarySocket = 1 };

    ~LocalSocket() override;

    Kind kind() const { return kind_; }
    SocketState state() const { return state_; }
    const QString& serverName() const { return serverName_; }

    /// The outcome arrives as `stateChanged` or `errorString`, possibly before the call returns.
    void connectToServer(const QString& name, bool wait);
    void tryConnect() { connectToServer(serverName_, false); }
    void tryConnectWait() { connectToServer(serverName_, true); }
    void disconnectFromServer() { socket_.disconnectFromServer(); }

    /// Ends the connection at once, and tells nobody.
    void abortConnection();

    /// Packets wait for the connection, and for the packets before them.
    void send(std::unique_ptr<Packet> packet);

    /// A frame that has been begun is still finished.
    void clearQueue();

    /// Whether the process at the other end of a connected local socket runs as this process's user. A server that
    /// another user made under the expected name, or a client of another user, must not see the user's jobs.
    static bool peerIsOwnUser(qintptr descriptor);
    /// True once the server that this socket reached was refused as another user's.
    bool refusedStranger() const { return refusedStranger_; }

signals:
    void stateChanged(LocalSocket::SocketState state);
    void connecting();
    void packetAvailable(const QByteArray& frame);
    void errorString(const QString& text);

protected:
    /// With a descriptor, the socket adopts a connection that a server has accepted.
    LocalSocket(Kind kind, std::optional<qintptr> descriptor);

private:
    void onConnected();
    void onDisconnected();
    void onDataAvailable();
    void sendChunk();
    void enter(SocketState state);
    bool isInsideFrame() const { return !queue_.empty() && queue_.front()->isInsideFrame(); }

    const Kind kind_;
    SocketState state_ = NotConnectedYet;
    bool refusedStranger_ = false;
    QString serverName_;
    std::deque<std::unique_ptr<Packet>> queue_;
    QLocalSocket socket_;
};

/// Carries `XMLPacket`s. A received packet lives only during its signal.
class LocalStateConnection final : public LocalSocket {
    Q_OBJECT

public:
    explicit LocalStateConnection(std::optional<qintptr> descriptor = {});

signals:
    void xmlPacket(const XMLPacket* packet);
};

/// Carries `BinaryPacket`s. A received packet lives only during its signal.
class LocalBinaryConnection final : public LocalSocket {
    Q_OBJECT

public:
    explicit LocalBinaryConnection(std::optional<qintptr> descriptor = {});

signals:
    void binaryPacket(const BinaryPacket* packet);
};
