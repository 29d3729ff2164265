#include "libs/utility/instance_daemon.h"

#include <QDebug>
#include <QFile>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QtEndian>

#include <signal.h>

#include <algorithm>
#include <cerrno>

namespace LumDaemonProtocol {

int port()
{
    QString folder = qEnvironmentVariable("TMP");
    if (folder.size() < 2)
        return defaultPort;
    if (!folder.endsWith('/') && !folder.endsWith('\\'))
        folder += '/';
    QFile file(folder + ".lumetra_daemon");
    if (!file.open(QIODevice::ReadOnly))
        return defaultPort;
    bool isNumber = false;
    const int number = QString::fromLatin1(file.readLine(64)).trimmed().section(' ', 0, 0).toInt(&isNumber);
    return isNumber && number > 0 && number <= 65535 ? number : defaultPort;
}

QByteArray frame(const QByteArray& bytes)
{
    QByteArray framed(4, '\0');
    qToLittleEndian(quint32(bytes.size()), framed.data());
    return framed + bytes;
}

} // namespace LumDaemonProtocol

namespace {

using namespace LumDaemonProtocol;

constexpr qsizetype greetingSize = sizeof greeting - 1;
constexpr qsizetype tagSize = sizeof instanceTag - 1;

/// One well-formed "lumetra_instance" element, so that the list stays well-formed too.
bool isDescription(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0, roots = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth++ == 0 && (++roots > 1 || xml.name() != u"lumetra_instance"))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
            return false;
        default:
            break;
        }
    }
    return !xml.hasError() && roots == 1;
}

/// Whether the process runs: one that has ended and that its parent has not yet collected counts as gone.
bool isRunning(qint64 processId)
{
    if (processId <= 0 || (::kill(pid_t(processId), 0) != 0 && errno != EPERM))
        return false;
    QFile status(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    // The state follows the name, which is in parentheses and may itself hold some.
    const QByteArray line = status.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 || line.mid(nameEnd + 2, 1) != "Z";
}

} // namespace

LumInstanceDaemon::LumInstanceDaemon(int idleLimitMs, QObject* parent) : QObject(parent), idleLimitMs_(idleLimitMs)
{
    idleTimer_.setSingleShot(true);
    connect(&idleTimer_, &QTimer::timeout, this, &LumInstanceDaemon::idle);
    connect(&server_, &QTcpServer::newConnection, this, &LumInstanceDaemon::accept);
    constexpr int starterWatchMs = 250;
    starterWatch_.setInterval(starterWatchMs);
    connect(&starterWatch_, &QTimer::timeout, this, [this] {
        if (isRunning(starter_))
            return;
        starterWatch_.stop();
        starterGone_ = true;
        updateIdleTimer();
    });
}

/// The peers' sockets belong to the server, which outlives the table of peers.
LumInstanceDaemon::~LumInstanceDaemon()
{
    for (QTcpSocket* socket : peers_.keys())
        socket->disconnect(this);
}

bool LumInstanceDaemon::listen(int port)
{
    const bool listening = server_.listen(QHostAddress::LocalHost, quint16(port));
    updateIdleTimer();
    return listening;
}

void LumInstanceDaemon::watchStarter(qint64 processId)
{
    starter_ = processId;
    if (connections_ == 0)
        starterWatch_.start();
}

QByteArrayList LumInstanceDaemon::instances() const
{
    QList<const Peer*> described;
    for (const Peer& peer : peers_)
        if (!peer.description.isEmpty())
            described.append(&peer);
    std::ranges::sort(described, {}, &Peer::order);
    QByteArrayList descriptions;
    for (const Peer* peer : described)
        descriptions.append(peer->description);
    return descriptions;
}

void LumInstanceDaemon::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (peers_.size() >= mostPeers) {
            qWarning() << "Instance daemon: turned a peer away, as" << mostPeers << "are connected";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        peers_.insert(socket, {.order = ++connections_});
        // What a peer sends is taken in pieces, never all that it can send at once.
        socket->setReadBufferSize(2 * longestDescription);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    }
    // From the first peer on, the daemon lives for its peers, whoever started it.
    if (connections_ > 0)
        starterWatch_.stop();
    updateIdleTimer();
}

void LumInstanceDaemon::read(QTcpSocket* socket)
{
    const auto peer = peers_.find(socket);
    if (peer == peers_.end())
        return;
    peer->received += socket->readAll();
    if (handle(*socket, *peer))
        return;
    // At once: a peer that broke the protocol may also be one that reads nothing of what waits for it.
    socket->disconnect(this);
    socket->abort();
    drop(socket);
}

bool LumInstanceDaemon::handle(QTcpSocket& socket, Peer& peer)
{
    QByteArray& bytes = peer.received;
    if (!peer.greeted) {
        if (bytes.size() < greetingSize)
            return QByteArrayView(greeting).startsWith(bytes);
        if (!bytes.startsWith(greeting))
            return false;
        bytes.remove(0, greetingSize);
        peer.greeted = true;
        socket.write(acknowledgement, sizeof acknowledgement - 1);
    }

    while (bytes.size() >= tagSize) {
        if (bytes.startsWith(listRequest)) {
            bytes.remove(0, tagSize);
            // A peer that asks and never reads would otherwise keep a copy of the list for every request.
            if (socket.bytesToWrite() > longestMessage)
                return false;
            socket.write(frame("<lumetra_instances>" + instances().join() + "</lumetra_instances>"));
            continue;
        }
        if (!bytes.startsWith(instanceTag))
            return false;
        if (bytes.size() < tagSize + 4)
            return true;
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + tagSize);
        if (size > longestDescription)
            return false;
        if (bytes.size() < tagSize + 4 + qsizetype(size))
            return true;
        const QByteArray description = bytes.mid(tagSize + 4, size);
        bytes.remove(0, tagSize + 4 + size);
        if (!isDescription(description))
            return false;
        peer.description = description;
    }
    return true;
}

void LumInstanceDaemon::drop(QTcpSocket* socket)
{
    peers_.remove(socket);
    socket->deleteLater();
    updateIdleTimer();
}

void LumInstanceDaemon::updateIdleTimer()
{
    if (!peers_.isEmpty())
        return idleTimer_.stop();
    // Long enough for a program that restarts itself to come back.
    constexpr int graceAfterLastPeerMs = 3000;
    idleTimer_.start(connections_ > 0 || starterGone_ ? std::min(idleLimitMs_, graceAfterLastPeerMs) : idleLimitMs_);
}
