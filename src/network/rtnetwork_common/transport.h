#pragma once

#include "network/rtnetwork_common/packets.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <memory>

/// The two kinds of connection that a render slave opens to the master, as its handshake names them.
enum class RTConnectionType : quint32 { State = 0, Frame = 1, Unknown = 2 };

/// A TCP socket that cuts its byte stream into length-prefixed packets, and sends queued packets one after another
/// in chunks of at most 1 MiB. Used on the thread it lives on only.
class RTTcpSocket : public QTcpSocket {
    Q_OBJECT

public:
    enum SocketState { Unconnected = 0, Connected = 1 };

    /// A payload longer than this is no packet of ours: the connection is dropped.
    static constexpr qint32 longestPayload = 256 << 20;
    static constexpr qint64 chunkSize = 0x100000;

    explicit RTTcpSocket(QObject* parent = nullptr);
    ~RTTcpSocket() override;

    /// Ownership passes to the socket.
    void sendPacket(RTPacket* packet);

    /// Drops every queued packet but the one being sent, and says how many went.
    int clearQueue();

    void connectTo(const QString& host, int port, bool wait);

    /// Bytes that arrive while reading is held stay in the socket until a connection object takes it over.
    void setHoldReading(bool hold) { holdReading_ = hold; }
    void setOwnState(SocketState state) { ownState_ = state; }

signals:
    void stateChanged(RTTcpSocket::SocketState state);
    void connecting();
    void packetAvailable(const QByteArray& payload);
    void packetSent(qint64 id);
    void errorMessage(const QString& text);

public slots:
    void tryConnect();
    void tryConnectWait();
    void closeSocket();
    void onConnected();
    void onDisconnected();
    void onDataAvailable();
    void sendChunk(qint64 written = 0);
    void onStateChanged(QAbstractSocket::SocketState state);

private:
    SocketState ownState_ = Unconnected;
    bool holdReading_ = true;
    QString host_;
    int port_ = 0;
    std::deque<std::unique_ptr<RTPacket>> queue_;
    QByteArray received_;
    qint32 expected_ = 0;
};

/// The id by which the master tells a slave's two connections apart from another slave's: the first hardware
/// address of the machine that is not 0.
quint64 rtMachineId();

/// The peer's handshake: so many bytes, within so long of its connection.
inline constexpr qsizetype rtHandshakeSize = 24;
inline constexpr int rtHandshakeWaitMs = 500;

/// The accepting side: waits 500 ms for the peer's 24 bytes, answers a good magic, and says which connection it is.
/// It does not wait when the bytes are there already.
RTConnectionType acceptHandshake(QIODevice* socket, qint64* id);

/// The connecting side, with this machine's id, or with `id` in its place when given.
bool requestHandshake(QIODevice* socket, RTConnectionType type, std::optional<quint64> id = std::nullopt);

/// Wraps each accepted connection in an `RTTcpSocket` whose reading is held.
class RTServer : public QTcpServer {
    Q_OBJECT

signals:
    /// The receiver owns the socket.
    void newConnection(RTTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;
};

/// State packets both ways on one socket, which it owns. The packet of `packetAvailable` lives only while the
/// signal is emitted.
class RTStateConnection : public QObject {
    Q_OBJECT

public:
    explicit RTStateConnection(RTTcpSocket* socket);
    ~RTStateConnection() override;

    void send(RTStatePacket* packet);
    void close();
    QHostAddress peerAddress() const;

signals:
    void disconnected();
    void packetAvailable(const RTStatePacket* packet);

private slots:
    void onDisconnected() { emit disconnected(); }
    void onError(QAbstractSocket::SocketError) {}
    void onDataAvailable(const QByteArray& bytes);

private:
    RTTcpSocket* socket_;
};

/// Frame packets on one socket, its Qt child. It may be moved with the socket to a thread of its own.
class RTFrameConnection : public QObject {
    Q_OBJECT

public:
    explicit RTFrameConnection(RTTcpSocket* socket);
    ~RTFrameConnection() override;

    void close();

signals:
    void disconnected();
    void packetAvailable(const QByteArray& bytes);

public slots:
    void onSendFrame(RTFramePacket* packet);
    void onClearQueuedFrames();

private slots:
    void onDataAvailable(const QByteArray& bytes) { emit packetAvailable(bytes); }
    void onDisconnected() { emit disconnected(); }
    void onError(QAbstractSocket::SocketError) {}

private:
    RTTcpSocket* socket_;
};
