/*
 * Tests how packets are encoded and how the connections send and receive them over real local
 * sockets. A Peer plays the far end with plain Qt sockets and compares raw bytes, so a mistake
 * made alike in sending and receiving cannot hide. On the wire a frame is a four-byte big-endian
 * length followed by that many bytes of contents. Most waits run the event loop, which the
 * connections need to make progress. The last test adds a process of another user, with pipes to
 * tell when it is ready and what it received.
 */
#include "libs/utility/local/local_connection.h"

#include "libs/utility/streams.h"
#include "support/other_user.h"
#include "support/temporary_folder.h"

#include <QLocalServer>
#include <QTest>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

/// The far end of a socket, which knows nothing of packets.
struct Peer {
    // Listens at once, so that a connection can be opened before accept is called; the server
    // queues it until then.
    explicit Peer(const std::string& path) : name(QString::fromStdString(path)) { server.listen(name); }

    // Gives null after five seconds without a connection. The socket belongs to the server and
    // lives no longer than the Peer.
    QLocalSocket* accept() { return server.waitForNewConnection(5000) ? server.nextPendingConnection() : nullptr; }

    QString name;
    QLocalServer server;
};

// Runs the event loop until enough bytes have come. On a timeout it records a failure and returns
// what there is, which may be less than count.
QByteArray receive(QLocalSocket& socket, qint64 count)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.bytesAvailable() >= count; }));
    return socket.read(count);
}

QByteArray receiveFrame(QLocalSocket& socket)
{
    // A short read is padded to four bytes, so that after a timeout the length is not read past
    // the end of the array.
    return receive(socket, qFromBigEndian<qint32>(receive(socket, 4).leftJustified(4).constData()));
}

QByteArray frame(const QByteArray& contents)
{
    return serialized(qint32(contents.size())) + contents;
}

TEST(Packets, EncodingsKeepTheByteOrderThatPeersExpect)
{
    // The keys go in as b, then a. The text form must write a first and the compressed form b
    // first, so the two orders are pinned separately.
    XMLPacket text(27), compressed(27, XMLPacket::Compressed);
    for (XMLPacket* packet : {&text, &compressed}) {
        (*packet)["b"] = 5;
        (*packet)["a"] = true;
    }
    EXPECT_EQ(text.encode(), "<packet type='27' a='AAAAAQAB' b='AAAAAgAAAAAF' />");
    // Once uncompressed: the packet type (0x1b is 27), the number of entries, then for each entry
    // a key as byte length and UTF-16, and a value as type number, null flag and data.
    EXPECT_EQ(qUncompress(compressed.encode()),
              QByteArray::fromHex("0000001b 00000002  000000020062 000000020000000005  000000020061 000000010001"));

    EXPECT_EQ(XMLPacket::fromBytes(text.encode())->values(), text.values());
    EXPECT_EQ(XMLPacket::fromBytes(compressed.encode(), XMLPacket::Compressed)->values(), text.values());
    // Malformed text gives a packet of type 0 and not a null pointer, so callers can test the type
    // straight away.
    for (const char* bad : {"", "<other type='3'/>", "<packet/>", "<packet type='x' a='AAAAAQAB'/>"})
        EXPECT_EQ(XMLPacket::fromBytes(bad)->type(), 0) << bad;

    // One that claims to uncompress to gigabytes is refused before memory is taken for them.
    QByteArray boasting = compressed.encode();
    // qCompress puts the uncompressed size in the first four bytes, big-endian, so this changes
    // the claim and leaves the data as it was.
    qToBigEndian<quint32>(0xFFFFFF00, boasting.data());
    EXPECT_EQ(XMLPacket::fromBytes(boasting, XMLPacket::Compressed)->type(), 0);
}

TEST(Packets, ValuesReadBackOnlyTheKindsThatPacketsCarry)
{
    XMLPacket sent(9);
    sent["list"] = QVariantList{1, QString("two"), QStringList{"a", "b"}, QVariantMap{{"k", 2.5}}};
    sent["size"] = QSize(640, 480);
    sent["bytes"] = QByteArray("\0\1", 2);
    sent["fps"] = 2.5f;
    sent["none"] = QVariant();
    EXPECT_EQ(XMLPacket::fromBytes(sent.encode())->values(), sent.values());
    // Builds the compressed form by hand, a four-byte type and then the map, so that values which
    // encode would not produce can be put in.
    const auto compressed = [](const QByteArray& values) { return qCompress(serialized(qint32(9)) + values); };
    EXPECT_EQ(XMLPacket::fromBytes(compressed(serialized(sent.values())), XMLPacket::Compressed)->values(),
              sent.values());

    // A value as a peer might send it: its type number, its null flag, then what follows.
    const auto value = [](quint32 type, const QByteArray& rest) { return serialized(type, qint8(0)) + rest; };
    // Starts from the integer 1 (type 2) and wraps it twelve times in a list of one element (type
    // 9). Each level is valid by itself; the depth is what must be refused.
    QByteArray nested = value(2, serialized(qint32(1)));
    for (int depth = 0; depth < 12; ++depth)
        nested = value(9, serialized(quint32(1)) + nested);
    const QByteArray hostile[] = {
        value(9, serialized(quint32(0x80000000))),                     // a list of two billion values
        value(11, serialized(quint32(0x80000000))),                    // as many texts
        value(8, serialized(quint32(0x40000000))),                     // a map of a billion
        value(65, serialized(quint32(0x7fffffff))),                    // a picture, which packets never carry
        value(127, serialized(QByteArray("QObject*", 9), quint32(1))), // a record that is not ours
        nested,                                                        // lists in lists in lists
    };
    // A refused value ends differently in the two forms. As text each value has its own attribute,
    // so the key stays with an invalid value. The compressed form is a single stream, and there
    // the packet keeps its type but loses its values.
    for (const QByteArray& bytes : hostile) {
        const QByteArray text = "<packet type='9' a='" + bytes.toBase64() + "' />";
        EXPECT_EQ(XMLPacket::fromBytes(text)->values(), (QVariantMap{{"a", QVariant()}}))
            << bytes.toHex().left(40).toStdString();
        const auto packet =
            XMLPacket::fromBytes(compressed(serialized(quint32(1), QString("a")) + bytes), XMLPacket::Compressed);
        EXPECT_EQ(packet->type(), 9);
        EXPECT_TRUE(packet->values().isEmpty()) << bytes.toHex().left(40).toStdString();
    }
}

TEST(LocalConnection, SendsMessagesAndReadOnlyFilesAndReceivesByteByByte)
{
    const TemporaryFolder folder;
    Peer messages(folder / "state"), bytes(folder / "binary");
    LocalConnection connection;
    // Messages and file contents travel over two separate sockets, so each has a Peer of its own.
    connection.connectToServer(messages.name, bytes.name, true);
    ASSERT_EQ(connection.state(), LocalSocket::Connected);
    QLocalSocket& stateEnd = *messages.accept();
    QLocalSocket& binaryEnd = *bytes.accept();

    connection.sendXMLPacket(std::make_unique<XMLPacket>(29));
    EXPECT_EQ(receiveFrame(stateEnd), "<packet type='29' />");

    const QString file = QString::fromStdString(folder.write("file", std::string(70000, 'x')));
    // Without write permission, sending works only if the file is opened for reading alone.
    QFile::setPermissions(file, QFile::ReadOwner);
    ASSERT_TRUE(connection.sendFile(file, 7));
    // Each frame holds the eight-byte number 7 and up to 32756 bytes of the file: 32756 + 32756 +
    // 4488 = 70000. With its length in front, a full frame takes 32768 bytes.
    for (const int length : {32764, 32764, 4496})
        EXPECT_EQ(receiveFrame(binaryEnd), serialized(qint64(7)) + QByteArray(length - 8, 'x'));

    QList<int> types;
    QObject::connect(&connection, &LocalConnection::xmlPacket,
                     [&](LocalConnection*, const XMLPacket* packet) { types << packet->type(); });
    // Single bytes split the length as well as the contents. The length of -5 between the two
    // packets must be skipped without losing the connection or the start of the next frame.
    for (const char byte : frame("<packet type='3'/>") + serialized(qint32(-5)) + frame("<packet type='4'/>")) {
        stateEnd.putChar(byte);
        QTest::qWait(1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return types == QList{3, 4}; }));
}

TEST(LocalSocket, HalfFramesNeverShiftTheStream)
{
    const TemporaryFolder folder;
    Peer peer(folder / "socket");
    LocalBinaryConnection socket;
    QByteArrayList received;
    QObject::connect(&socket, &LocalSocket::packetAvailable, [&](const QByteArray& frame) { received << frame; });
    socket.connectToServer(peer.name, true);
    QLocalSocket* end = peer.accept();

    // The first packet has already begun when the queue is cleared, so it must still arrive whole,
    // as 8 + 100'000 bytes; cutting it short would make the peer read the next frame as its rest.
    // The second is still waiting and is dropped.
    socket.send(std::make_unique<BinaryPacket>(1, QByteArray(100'000, 'a')));
    socket.send(std::make_unique<BinaryPacket>(2, "cleared"));
    socket.clearQueue();
    socket.send(std::make_unique<BinaryPacket>(3, "last"));
    EXPECT_EQ(receiveFrame(*end).size(), 100'008);
    EXPECT_EQ(receiveFrame(*end), serialized(qint64(3)) + "last");

    // Six bytes are the length and just "cu" of the contents. This remainder must be forgotten on
    // disconnecting, or it would be joined to the first bytes of the next connection.
    end->write(frame("cut off").left(6));
    end->flush();
    QTest::qWait(20);
    // Far more than the socket takes at once, so the peer aborts in the middle of this frame.
    socket.send(std::make_unique<BinaryPacket>(4, QByteArray(5'000'000, 'b')));
    end->abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == LocalSocket::Disconnected; }));

    // Queued while disconnected and sent after the reconnection. It must be the first frame there,
    // with nothing of packet 4 before it.
    socket.send(std::make_unique<BinaryPacket>(5, "again"));
    socket.tryConnectWait();
    end = peer.accept();
    end->write(frame("whole"));
    EXPECT_EQ(receiveFrame(*end), serialized(qint64(5)) + "again");
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == QByteArrayList{"whole"}; }));
}

} // namespace

TEST(LocalConnection, NeitherEndTalksToAProcessOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can start a process of another user here";
    const OpenFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string& open = folder.path;
    // The child writes a byte to ready once its socket is set up, and to report the number of
    // bytes it received.
    int ready[2], report[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(report), 0);

    // A stranger that made the server's name first gets no packet, and the client says why.
    const std::string taken = open + "/queue";
    const pid_t server = startOtherUsersSocket(taken, true, ready[1], report[1]);
    ASSERT_TRUE(awaitByte(ready[0]));
    LocalConnection connection;
    QStringList errors;
    bool connected = false;
    QObject::connect(&connection, &LocalConnection::errorString, [&](const QString& text) { errors << text; });
    QObject::connect(&connection, &LocalConnection::connected, [&] { connected = true; });
    connection.connectToServer(QString::fromStdString(taken), false);
    // Sent before the refusal is known, so it also proves that a waiting packet does not leak to
    // the stranger.
    connection.sendXMLPacket(std::make_unique<XMLPacket>(29));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 5000));
    EXPECT_TRUE(errors.join(" ").contains("belongs to another user")) << errors.join(", ").toStdString();
    EXPECT_TRUE(connection.refusedStranger());
    EXPECT_FALSE(connected);
    connection.disconnectFromServer();
    // Starts at -1, so that a 0 can only come from the child's report.
    int received = -1;
    // Limits the wait to five seconds; a child that never reports then fails the test instead of
    // blocking the read.
    pollfd reported{report[0], POLLIN, 0};
    ASSERT_EQ(::poll(&reported, 1, 5000), 1);
    EXPECT_EQ(::read(report[0], &received, sizeof received), ssize_t(sizeof received));
    EXPECT_EQ(received, 0);
    int status = 0;
    ::waitpid(server, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // A server tells a stranger's connection from one of its own user.
    Peer own(open + "/own");
    ASSERT_TRUE(own.server.isListening());
    ::chmod((open + "/own").c_str(), 0777);
    // The socket file was opened to everyone just above, so that its permissions do not stop the
    // stranger and the comparison of users is what decides.
    const pid_t client = startOtherUsersSocket(open + "/own", false, ready[1], report[1]);
    ASSERT_TRUE(awaitByte(ready[0]));
    QLocalSocket* stranger = own.accept();
    ASSERT_NE(stranger, nullptr);
    EXPECT_FALSE(LocalSocket::peerIsOwnUser(stranger->socketDescriptor()));
    stranger->abort();
    ::waitpid(client, &status, 0);
    QLocalSocket mine;
    mine.connectToServer(own.name);
    ASSERT_TRUE(mine.waitForConnected(5000));
    QLocalSocket* ours = own.accept();
    ASSERT_NE(ours, nullptr);
    // The same check must hold from both sides: the server looking at its client, and the client
    // looking at its server.
    EXPECT_TRUE(LocalSocket::peerIsOwnUser(ours->socketDescriptor()));
    EXPECT_TRUE(LocalSocket::peerIsOwnUser(mine.socketDescriptor()));
    for (const int end : {ready[0], ready[1], report[0], report[1]})
        ::close(end);
}
