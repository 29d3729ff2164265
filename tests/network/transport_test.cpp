/*
 * Checks the packets that master and slaves exchange, first as bytes alone and then over a
 * loopback socket. Packets are cut into chunks, joined and read back, and damaged lengths and
 * counts have to be refused. The fixture runs the master's side on the test's thread, where its
 * slots are called only while events are processed; peers that block run on another thread or in
 * another process. The handshake comes first on each connection, and state packets follow on the
 * same socket.
 */
#include "network/rtnetwork_common/transport.h"

#include "libs/utility/streams.h"
#include "network/rtnetwork_common/packets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace testing;

namespace {

// Polls the condition while running the event loop, so the slots that make it true are called from
// in here. The condition is evaluated many times and must bear that. It is asked once more after
// the loop, so that a change made by the last round of events still counts when the deadline has
// passed.
template <class Condition>
bool waitFor(Condition done, int ms = 10000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Reads a packet to its end in pieces of at most the given size. The starting size of 1 only lets
// the loop begin; a size of 0 from nextChunk ends it. The packet remembers how far it was read, so
// a packet that was begun elsewhere yields just its remainder.
QByteArray drain(RTPacket& packet, qint64 chunk)
{
    QByteArray bytes;
    for (qint64 size = 1; size > 0;) {
        const char* data = packet.nextChunk(chunk, &size);
        bytes.append(data, size);
    }
    return bytes;
}

} // namespace

TEST(StatePacket, TravelsCompressedAndComesBackWithItsValues)
{
    RTStatePacket start(RTStatePacket::Start);
    start["rt_frame_id"] = 7u;
    const RTStatePacket copy(start);
    // A copy keeps the id of its original, while a packet read from bytes gets one of its own, as
    // checked below.
    EXPECT_EQ(copy.id(), start.id());

    qint64 size = 0;
    RTStatePacket first(start);
    const char* head = first.nextChunk(2, &size);
    // Two bytes end in the middle of the four-byte length, and the pieces of five that follow do
    // not line up with it either, so the cuts fall where a reader would not expect them.
    ASSERT_EQ(size, 2);
    const QByteArray prefix(head, 2);
    const QByteArray wire = prefix + drain(first, 5);
    // The length at the front is big-endian and does not count its own four bytes: a payload of 50
    // bytes travels as 54. fromData takes the payload alone, hence mid(4) below.
    EXPECT_EQ(qFromBigEndian<qint32>(wire.constData()), wire.size() - 4);

    const std::unique_ptr<RTStatePacket> back(RTStatePacket::fromData(wire.mid(4)));
    EXPECT_NE(back->id(), start.id());
    EXPECT_EQ(back->type(), RTStatePacket::Start);
    EXPECT_EQ(back->value("rt_frame_id").toUInt(), 7u);

    // A type of 0 ends the reading, whatever follows; bytes that do not uncompress are no packet.
    RTStatePacket none(0);
    none["ignored"] = 1;
    const std::unique_ptr<RTStatePacket> empty(RTStatePacket::fromData(none.payload()));
    EXPECT_EQ(empty->type(), 0);
    EXPECT_TRUE(empty->values().isEmpty());
    EXPECT_EQ(std::unique_ptr<RTStatePacket>(RTStatePacket::fromData("junk"))->type(), 0);

    // A packet that claims to uncompress to gigabytes is refused before memory is taken for them.
    QByteArray boasting = start.payload();
    // qCompress puts the uncompressed size in front of its data as four big-endian bytes. This
    // overwrites it with 4,294,967,040 and leaves the compressed data as it was.
    qToBigEndian<quint32>(0xFFFFFF00, boasting.data());
    EXPECT_EQ(std::unique_ptr<RTStatePacket>(RTStatePacket::fromData(boasting))->type(), 0);

    // Nor does a value that claims two billion elements take memory for them.
    const QByteArray list =
        serialized(qint32(RTStatePacket::Start), quint32(1), QString("a"), quint32(9), qint8(0), quint32(0x80000000));
    // The list holds a type, one entry with the key "a", Qt's type number 9 for a QVariantList, a
    // null flag of 0 and a count of 2,147,483,648 with no elements behind it. The type was read
    // before the trouble began and is kept; the broken entry is not.
    const std::unique_ptr<RTStatePacket> claiming(RTStatePacket::fromData(qCompress(list)));
    EXPECT_EQ(claiming->type(), RTStatePacket::Start);
    EXPECT_TRUE(claiming->values().isEmpty());
}

TEST(FramePacket, HeadersAreBoundedByThePayload)
{
    const RTFramePacket::Header header{.width = 10, .firstRow = 0, .endRow = 8, .frameCount = 3, .frameId = 9};
    // Ten pixels by eight rows at three bytes each make the 240 bytes of picture.
    const std::unique_ptr<RTFramePacket> band(RTFramePacket::ofBand(header, QByteArray(240, 'x')));
    qsizetype offset = 0;
    const auto read = RTFramePacket::header(band->data(), &offset);
    ASSERT_TRUE(read);
    // Four bytes of length and a header of 21 bytes; the picture starts right after them.
    EXPECT_EQ(offset, 25);
    EXPECT_EQ(read->endRow, 8);
    EXPECT_EQ(read->frameId, 9u);

    QByteArray longer = band->data();
    // A header that claims 25 bytes is accepted and its four unknown bytes are skipped, so the
    // picture is taken to start at 4 + 25 = 29. That lets a header grow without older readers
    // failing.
    qToBigEndian(qint32(25), longer.data());
    ASSERT_TRUE(RTFramePacket::header(longer, &offset));
    EXPECT_EQ(offset, 29);
    // One byte less than the fields need, far more than the payload holds, and a negative length.
    for (const qint32 length : {20, 1 << 30, -1}) {
        QByteArray bad = band->data();
        qToBigEndian(length, bad.data());
        EXPECT_FALSE(RTFramePacket::header(bad)) << length;
    }
    // One byte short of the 25 that length and header take together.
    EXPECT_FALSE(RTFramePacket::header(band->data().left(24)));
}

namespace {

/// A master's server on the loopback address, which answers handshakes and keeps what arrives.
class Master : public Test {
protected:
    Master()
    {
        // Port 0 lets the system choose a free one; the tests ask serverPort() for it.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        // Runs inside waitFor. The kind and the id are stored for refused peers too, so both lists
        // grow by one with each connection. A refused socket is deleted later rather than at once,
        // because its signals may still be under way. An accepted one replaces the connection
        // before it, and packets are copied into the list, so the tests do not depend on how long
        // the originals live.
        QObject::connect(&server, &RTServer::newConnection, [this](RTTcpSocket* socket) {
            qint64 id = 0;
            types.push_back(acceptHandshake(socket, &id));
            ids.push_back(id);
            if (types.back() == RTConnectionType::Unknown) {
                socket->disconnectFromHost();
                socket->deleteLater();
                return;
            }
            connection = std::make_unique<RTStateConnection>(socket);
            QObject::connect(connection.get(), &RTStateConnection::packetAvailable,
                             [this](const RTStatePacket* packet) { received.emplace_back(*packet); });
        });
    }

    RTServer server;
    std::vector<RTConnectionType> types;
    std::vector<qint64> ids;
    std::unique_ptr<RTStateConnection> connection;
    std::vector<RTStatePacket> received;
};

} // namespace

TEST_F(Master, AcceptsASlaveAndReadsPacketsAsTheyWereCut)
{
    // The slave waits for the master's answer, so it runs on a thread of its own.
    RTStatePacket cores(RTStatePacket::Cores), fps(RTStatePacket::Fps);
    cores["cores"] = 4;
    fps["fps"] = 2.5;
    // Both packets go out in one write, so the master may find them in a single read and has to
    // separate them by their lengths.
    const QByteArray twoInOneWrite = drain(cores, 1 << 20) + drain(fps, 1 << 20);
    bool accepted = false;
    QByteArray answer;
    const quint16 port = server.serverPort();
    std::thread slave([&] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000))
            return;
        accepted = requestHandshake(&socket, RTConnectionType::State, 42);
        socket.write(twoInOneWrite);
        socket.waitForBytesWritten(5000);
        // The master's large packet, prefix and all.
        const QDeadlineTimer deadline(10000);
        // The total is known only once four bytes are there, so that is tested first; after that
        // the loop goes on until the length and the payload it announces have both arrived.
        while (!deadline.hasExpired() &&
               (answer.size() < 4 || answer.size() < 4 + qFromBigEndian<qint32>(answer.constData())))
            if (socket.waitForReadyRead(100))
                answer += socket.readAll();
    });
    ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
    EXPECT_THAT(types, ElementsAre(RTConnectionType::State));
    EXPECT_THAT(ids, ElementsAre(42));
    EXPECT_EQ(received[0].value("cores").toInt(), 4);
    EXPECT_EQ(received[1].value("fps").toFloat(), 2.5f);

    // Larger than a chunk, so it goes out in several.
    QByteArray noise(3 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    auto* large = new RTStatePacket(RTStatePacket::Error);
    (*large)["error"] = noise;
    connection->send(large);

    // The event loop sends it while the slave reads.
    std::atomic<bool> done = false;
    // Joining the slave on this thread would stop the event loop that has to send the packet. The
    // watcher joins it instead and sets the flag. Once the flag is seen, the slave has ended, and
    // what it wrote to the answer can be read here.
    std::thread watcher([&] {
        slave.join();
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }, 20000));
    watcher.join();
    EXPECT_TRUE(accepted);
    const std::unique_ptr<RTStatePacket> back(RTStatePacket::fromData(answer.mid(4)));
    EXPECT_EQ(back->value("error").toByteArray(), noise);
}

TEST_F(Master, RefusesStrangersAndUnknownKinds)
{
    // A request has 24 bytes: the magic, four bytes left at zero, the kind as a little-endian
    // number at offset 8, and zeros for the rest, where the id is.
    const auto handshakeOf = [](const QByteArray& magic, quint32 type) {
        QByteArray request(24, '\0');
        request.replace(0, 4, magic);
        qToLittleEndian(type, request.data() + 8);
        return request;
    };
    // A wrong magic gets no answer even with a known kind, while the right magic with an unknown
    // kind is answered and then refused.
    for (const auto& [request, replied] : {std::pair{handshakeOf("XXXX", 0), false}, {handshakeOf("LMRT", 5), true}}) {
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, server.serverPort());
        ASSERT_TRUE(peer.waitForConnected(5000));
        // The list still holds the peer of the round before, so a growth in size is waited for and
        // not just an entry.
        const size_t before = types.size();
        peer.write(request);
        ASSERT_TRUE(peer.waitForBytesWritten(5000));
        ASSERT_TRUE(waitFor([&] { return types.size() > before; }));
        EXPECT_EQ(types.back(), RTConnectionType::Unknown);
        // The result is not checked: either twelve bytes of reply or a closed connection ends the
        // wait, and the read below tells which it was.
        waitFor([&] { return peer.bytesAvailable() >= 12 || peer.state() != QAbstractSocket::ConnectedState; }, 2000);
        EXPECT_EQ(peer.read(12).startsWith("LMRT"), replied);
    }
}

/// A peer made from the wire format alone, as a slave of another program would be.
TEST_F(Master, APeerWrittenFromTheWireFormatIsUnderstood)
{
    // The handshake is little-endian with the id 7 in its last eight bytes; the packet is
    // big-endian. Its payload is the plain size followed by zlib data, as qUncompress expects. The
    // plain part holds the type 11, the count 2 and the entries: a key in UTF-16 with its length
    // in bytes, Qt's type number (1 for bool, 2 for int), a null flag and the value. The last recv
    // keeps the peer connected while the test looks at the packet.
    const char* script = R"(
import socket, struct, sys, zlib
s = socket.create_connection(('127.0.0.1', int(sys.argv[1])))
s.sendall(b'LMRT' + struct.pack('<IIIQ', 0, 0, 0, 7))
reply = s.recv(12)
assert reply[:4] == b'LMRT' and struct.unpack('<I', reply[4:8])[0] == 0
def qstring(text):
    data = text.encode('utf-16-be')
    return struct.pack('>I', len(data)) + data
entries = qstring('refresh_balance') + struct.pack('>IBB', 1, 0, 1) + qstring('cores') + struct.pack('>IBi', 2, 0, 6)
plain = struct.pack('>iI', 11, 2) + entries
payload = struct.pack('>I', len(plain)) + zlib.compress(plain)
s.sendall(struct.pack('>i', len(payload)) + payload)
s.recv(1)
)";
    QProcess peer;
    peer.start("/usr/bin/python3", {"-c", script, QString::number(server.serverPort())});
    ASSERT_TRUE(waitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].type(), RTStatePacket::Cores);
    EXPECT_EQ(received[0].value("cores").toInt(), 6);
    EXPECT_TRUE(received[0].value("refresh_balance").toBool());
    EXPECT_THAT(ids, ElementsAre(7));
    // The script waits in its last recv, so the connection is let go before the wait for its end.
    connection.reset();
    peer.waitForFinished(5000);
}
