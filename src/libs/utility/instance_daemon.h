#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

/// What a running Lumetra and the instance daemon say to each other, over TCP on the loopback address.
///
/// A peer sends `greeting` and gets `acknowledgement`. An instance then sends `instanceTag`, a 32-bit little-endian
/// byte count and a "lumetra_instance" XML element, again whenever that changes. A client that wants to know the
/// instances sends `listRequest` and gets a count and a "lumetra_instances" element that holds the description of
/// every instance that is connected.
namespace LumDaemonProtocol {

inline constexpr char greeting[] = "LumetraInstance01";
inline constexpr char acknowledgement[] = "LumetraDaemonWelcome";
inline constexpr char instanceTag[] = "LUMD1";
inline constexpr char listRequest[] = "LUMDL";
static_assert(sizeof greeting - 1 == 17 && sizeof acknowledgement - 1 == 20);

inline constexpr int defaultPort = 3241;

/// The argument with which an instance starts the daemon, followed by that instance's process id. Such a daemon ends
/// soon after its last instance, and, when none has come, soon after the program that started it is gone. A daemon
/// that the user started without it runs until it is ended.
inline constexpr char startedByInstance[] = "-started-by-instance";

/// A description or a list larger than this is no description.
inline constexpr quint32 longestMessage = 1 << 20;

/// An instance's description is a title and a few numbers: one longer than this is refused.
inline constexpr quint32 longestDescription = 8 << 10;

/// Peers beyond this many at once are turned away, so that the list of all descriptions stays a message.
inline constexpr int mostPeers = 100;
static_assert(quint64(mostPeers) * longestDescription + 64 <= longestMessage);

/// The port in the first number of ".lumetra_daemon" in the folder that TMP names, else `defaultPort`.
int port();

/// `bytes` behind a 32-bit little-endian count.
QByteArray frame(const QByteArray& bytes);

} // namespace LumDaemonProtocol

/// The instance daemon: it keeps the descriptions of the running instances for as long as each stays connected, and
/// answers list requests. It emits `idle` when no peer has come for `idleLimitMs` after it began listening, or a few
/// seconds after the last peer has gone: the program that started it has quit then. A program that started it and
/// has gone before any peer came ends the wait for the first peer in the same way. It holds at most `mostPeers`
/// connections, each with one description of at most `longestDescription` bytes, and drops a peer that does not
/// read its answers. GUI thread.
class LumInstanceDaemon final : public QObject {
    Q_OBJECT

public:
    explicit LumInstanceDaemon(int idleLimitMs, QObject* parent = nullptr);
    ~LumInstanceDaemon() override;

    /// Listens on the loopback address; false when the port is taken.
    bool listen(int port);
    quint16 port() const { return server_.serverPort(); }

    /// Waits for the first peer only for as long as the process `processId` runs: the program that started the daemon
    /// and is about to register with it.
    void watchStarter(qint64 processId);

    /// The descriptions, in the order in which the instances connected.
    QByteArrayList instances() const;

signals:
    void idle();

private:
    struct Peer {
        QByteArray received;
        bool greeted = false;
        QByteArray description;
        quint64 order = 0;
    };

    void accept();
    void read(QTcpSocket* socket);
    void drop(QTcpSocket* socket);
    void updateIdleTimer();

    /// False when the peer broke the protocol.
    bool handle(QTcpSocket& socket, Peer& peer);

    QTcpServer server_;
    QHash<QTcpSocket*, Peer> peers_;
    QTimer idleTimer_;
    QTimer starterWatch_;
    qint64 starter_ = 0;
    bool starterGone_ = false;
    int idleLimitMs_;
    quint64 connections_ = 0;
};
