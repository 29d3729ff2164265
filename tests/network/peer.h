/*
 * Plays a slave towards a master that lives on the same thread, over a real local socket. The
 * constructor sends the handshake; accepted() must then take the 12-byte answer before next()
 * reads packets, since both consume the same buffer from its front. The waits run the Qt event
 * loop, which is what lets the master work meanwhile.
 */
#pragma once

#include "network/rtnetwork_common/transport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QtEndian>

#include <memory>

// A condition that holds is evaluated once more for the result, so it must stay true when asked
// again, even if it reads data. It is checked at least once, whatever the time.
template <class Condition>
bool waitFor(Condition done, int ms = 10000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

/// One connection of a slave, speaking the wire format from its own side. It runs on the master's thread, so it
/// sends its handshake before the master looks.
class Peer {
public:
    Peer(quint16 port, RTConnectionType type, quint64 id)
    {
        // Blocking here works although the master shares the thread: the system completes a
        // connection to a listening port by itself.
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000))
            return;
        // The type lies at byte 8 and the id at byte 16, both little-endian, unlike the big-endian
        // length of the packets; the rest stays zero.
        QByteArray request(24, '\0');
        request.replace(0, 4, "LMRT");
        qToLittleEndian(quint32(type), request.data() + 8);
        qToLittleEndian(id, request.data() + 16);
        socket.write(request);
        socket.waitForBytesWritten(5000);
    }

    bool accepted()
    {
        // A lost connection also ends the wait; the empty buffer then gives false.
        if (!waitFor([this] { return pull(), received.size() >= 12 || !connected(); }))
            return false;
        const bool ok = received.startsWith("LMRT");
        // Removes just the answer, as packets may have come in with it.
        received.remove(0, 12);
        return ok;
    }

    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }

    void send(RTPacket& packet)
    {
        // The starting size only enters the loop; nextChunk sets it, and zero ends the packet.
        for (qint64 size = 1; size > 0;) {
            const char* data = packet.nextChunk(1 << 20, &size);
            socket.write(data, size);
        }
        socket.flush();
    }

    /// The next state packet from the master.
    std::unique_ptr<RTStatePacket> next(int ms = 10000)
    {
        // A packet is a four-byte length and that many bytes: a length of 100 needs 104 bytes
        // here.
        const auto whole = [this] {
            return received.size() >= 4 && received.size() >= 4 + qFromBigEndian<qint32>(received.constData());
        };
        if (!waitFor([&] { return pull(), whole(); }, ms))
            return nullptr;
        const qint32 length = qFromBigEndian<qint32>(received.constData());
        std::unique_ptr<RTStatePacket> packet(RTStatePacket::fromData(received.mid(4, length)));
        received.remove(0, 4 + length);
        return packet;
    }

    /// True when nothing more came within a moment.
    bool quiet()
    {
        // The condition never holds, so this runs events for the full 300 ms.
        waitFor([] { return false; }, 300);
        pull();
        return received.isEmpty();
    }

    QTcpSocket socket;

private:
    void pull() { received += socket.readAll(); }
    // Bytes that accepted() and next() have not consumed yet. A packet may arrive in pieces or
    // joined to the next one.
    QByteArray received;
};
