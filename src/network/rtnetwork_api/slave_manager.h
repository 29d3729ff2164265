#pragma once

#include "network/rtnetwork_common/transport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>

#include <optional>

/// A band of the realtime image: rows and columns, each end exclusive.
struct RTRegion {
    int firstRow = 0;
    int firstColumn = 0;
    int endRow = 0;
    int endColumn = 0;

    int rows() const { return endRow - firstRow; }
    bool operator==(const RTRegion&) const = default;
};

/// The master's record of one render slave: its two connections, what it reports and the band it renders.
/// Lives on the thread of the master; its frame connection lives on a worker thread.
class RTSlave : public QObject {
    Q_OBJECT

public:
    enum State { Idle = 0, SceneLoaded = 3, Rendering = 4 };

    /// Ownership of the connection passes.
    explicit RTSlave(RTStateConnection* state);
    ~RTSlave() override;

    /// Ownership passes; the connection keeps living on its own thread.
    void attachFrameConnection(RTFrameConnection* frame);
    bool hasFrameConnection() const { return frame_ != nullptr; }
    RTFrameConnection* frameConnection() const { return frame_; }

    /// Ownership of the packet passes.
    void send(RTStatePacket* packet);
    QString peerAddress() const;

    /// Tells the slave its band, unless it already has that band and `always` is false. A load balance always
    /// tells, since its new frame id would otherwise drop the unchanged band's rows as stale.
    void setRegion(const RTRegion& band, unsigned screenWidth, unsigned screenHeight, int frameId, bool always = false);
    void close();

    RTRegion region;
    qint64 id = 0;
    float fps = 0;
    int cores = 1;
    int lastFrameId = 0;
    float latency = 0;
    int frameCount = 0;
    int state = Idle;

signals:
    void disconnected(RTSlave* slave);
    void statePacketAvailable(RTSlave* slave, const RTStatePacket* packet);
    void framePacketAvailable(RTSlave* slave, QByteArray bytes);

public slots:
    void onStateAvailable(const RTStatePacket* packet) { emit statePacketAvailable(this, packet); }
    void onFrameAvailable(QByteArray bytes) { emit framePacketAvailable(this, bytes); }
    void onDisconnected() { emit disconnected(this); }

private:
    RTStateConnection* state_;
    RTFrameConnection* frame_ = nullptr;
    /// A new slave has no band yet, so the first band always goes out, even an empty one.
    bool regionSent_ = false;
};

/// Accepts the slaves' connections, pairs each frame connection with its slave by machine id, receives frames on
/// a pool of worker threads and sends state packets to every slave.
class RTSlaveManager : public QObject {
    Q_OBJECT

public:
    explicit RTSlaveManager(QObject* parent = nullptr);
    ~RTSlaveManager() override;

    /// On `address` alone; port 0 takes a free one.
    bool listen(int port, const QHostAddress& address);

    /// From now on only slaves that give one of these machine ids in their handshake are taken, each once, with its
    /// frame connection from the address of its state connection. Until then any slave is.
    void acceptOnly(const QSet<quint64>& machineIds);
    /// From now on a slave that connects is told `reason` in an error report and let go: it would get no scene to
    /// load, and a band it never renders would hold up every frame.
    void refuseNewSlaves(const QString& reason);
    quint16 serverPort() const { return server_ ? server_->serverPort() : 0; }

    /// A copy to every slave; the packet itself is deleted.
    void broadcast(RTStatePacket* packet);

    /// The next worker thread for a frame connection, round robin over at most one thread fewer than the cores.
    QThread* workerThread();
    qsizetype workerThreadCount() const { return threads_.size(); }

    /// In connection order; the manager owns them.
    QList<RTSlave*> slaves;

signals:
    void statePacketAvailable(RTSlave* slave, const RTStatePacket* packet);
    void framePacketAvailable(RTSlave* slave, QByteArray bytes);
    /// The slave is deleted soon after; receivers must not keep it.
    void slaveDisconnected(RTSlave* slave);

public slots:
    /// The peer's handshake is awaited without blocking: a peer that says nothing, or says it slowly, holds up
    /// neither the master's thread nor the other peers.
    void onNewConnection(RTTcpSocket* socket);
    void onSlaveDisconnected(RTSlave* slave);

private:
    /// Whether a connection of `type` from `socket`, whose handshake gave `id`, may join the session.
    bool admits(const RTTcpSocket& socket, RTConnectionType type, quint64 id) const;
    /// Once the handshake is all there, or its time is up.
    void takeHandshake(RTTcpSocket* socket, bool timeIsUp);

    QPointer<RTServer> server_;
    std::optional<QSet<quint64>> accepted_;
    std::optional<QString> refusal_;
    QList<QThread*> threads_;
};
