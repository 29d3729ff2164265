/*
 * Runs zevSocket over the local machine, against short Python programs and against a second
 * zevSocket in the same process. A server listens on port 0, so the system picks a free port, and
 * the test passes the result of port() on to the peer.
 */
#include "core/scene/platform/socket.h"

#include "core/scene/platform/text.h"
#include "support/message_recorder.h"

#include <gmock/gmock.h>

namespace {

TEST(Socket, APeerThatLeavesGivesAShortReadAndAFailedWriteButNoSignal)
{
    const MessageRecorder messages;
    zevSocket server;
    ASSERT_TRUE(server.listen_to(0));
    const std::string peer =
        zev_format("/usr/bin/python3 -c 'import socket; socket.create_connection((\"127.0.0.1\", %d)).send(b\"four\")'",
                   server.port());
    // Returns after the peer has ended, so the server accepts a connection whose other end is
    // already closed and whose four bytes are waiting.
    ASSERT_EQ(std::system(peer.c_str()), 0);
    ASSERT_TRUE(server.accept_connection(false, 5000));

    char buffer[10] = {};
    // Ten bytes are wanted but the stream ends after four. The next read finds nothing at all and
    // reports failure instead of a count.
    EXPECT_EQ(server.read_n(buffer, 10), 4);
    EXPECT_STREQ(buffer, "four");
    EXPECT_EQ(server.read_n(buffer, 10), zevSocket::Failed);

    // The first write still succeeds; it is the answer to it that tells of the closed end.
    int result = 0;
    // The pause gives the answer time to arrive between writes, and the limit keeps a missing
    // failure from looping forever.
    for (int attempt = 0; attempt < 1000 && result >= 0; ++attempt, zev_sleep(1))
        result = server.write_n(buffer, 10);
    EXPECT_EQ(result, zevSocket::PeerGone);
    EXPECT_TRUE(messages.saw("remote end is down"));
}

TEST(Socket, ManyClientsThatComeBeforeTheFirstIsTakenAllGetThrough)
{
    zevSocket server;
    ASSERT_TRUE(server.listen_to(0, true, true));

    // Nobody accepts while they connect, as while the receiver serves another client.
    const std::string peers = zev_format(R"(/usr/bin/python3 -c '
import socket
for n in range(32):
    socket.create_connection(("127.0.0.1", %d), timeout=3).detach()
')",
                                         server.port());
    ASSERT_EQ(std::system(peers.c_str()), 0);
    int accepted = 0;
    // Ends when no client is left within the time limit. Closing has to spare the listening
    // socket, since the next round accepts on the same server.
    while (server.accept_connection(true, 1000))
        ++accepted, server.close(true);
    EXPECT_EQ(accepted, 32);
}

TEST(Socket, TimeOutsBusyPortsAndPortsInTheHostText)
{
    MessageRecorder messages;
    zevSocket server, client;
    ASSERT_TRUE(server.listen_to(0));
    EXPECT_FALSE(zevSocket().listen_to(server.port()));
    EXPECT_TRUE(messages.saw("Cannot get port"));
    // Drops the expected complaint about the port, so the last check proves that time-outs are
    // silent.
    messages.clear();

    EXPECT_FALSE(server.accept_connection(true, 20));
    // The leading blank must be skipped, and the port in the text is used although the port
    // argument is 0.
    const std::string address = zev_format(" localhost:%d", server.port());
    EXPECT_TRUE(client.bind_to(address.c_str(), 0, false, 1000));
    EXPECT_TRUE(server.accept_connection(false, 1000));
    EXPECT_FALSE(client.bind_to(address.c_str(), 0, true, 200));
    EXPECT_FALSE(client.is_connected());
    EXPECT_THAT(messages.problems(), testing::IsEmpty());
}

} // namespace
