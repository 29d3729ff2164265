/*
 * Checks the bytes that the scene link sends to a peer over a local socket. Link::sent() listens,
 * has receive() answer the handshake on a second thread, connects, parses the text into the link
 * and disconnects, which ends the receiving loop and yields the packets. These are compared as a
 * kind and exact bytes, terminators and padding included.
 */
#include "core/scene/platform/socket.h"
#include "core/scenelang/language_test.h"
#include "core/scenelang/link/link_protocol.h"

#include <cstring>
#include <future>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

struct Packet {
    int kind;
    std::string body;
};

template <class... Values>
std::string bytes_of(Values... values)
{
    // Joins the values as they lie in memory, with nothing between them: bytes_of(1, 7) has 8
    // bytes.
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

/// Answers the handshake, and returns it with all later packets.
std::vector<Packet> receive(zevSocket& socket, int32_t link_version)
{
    std::vector<Packet> packets;
    socket.accept_connection(false, 10000);
    for (int32_t header[2]; socket.read_n(header, sizeof header) == sizeof header;) {
        // At least 56 bytes follow the header of 8, so a short packet fills 64. For a length of 4,
        // all 56 must be read to reach the next header, but only 4 are kept.
        std::string body(std::max(header[1], 56), '?');
        EXPECT_EQ(socket.read_n(body.data(), body.size()), std::ssize(body));
        packets.push_back({header[0], body.substr(0, header[1])});
        if (header[0] == 34) {
            std::string reply =
                bytes_of(34, 24) + std::string(zevLINK_REPLY_IDENTIFIER) + bytes_of(link_version, 0x1002003);
            reply.resize(64);
            socket.write_n(reply.data(), reply.size());
        }
    }
    return packets;
}

class Link : public LanguageTest {
protected:
    std::vector<Packet> sent(std::string_view text, int32_t peer_link_version = 1)
    {
        zevSocket listener;
        // Port 0 lets the system pick a free one, which is then asked for.
        listener.listen_to(0);
        const int port = listener.port();
        auto packets = std::async(std::launch::async, receive, std::ref(listener), peer_link_version);
        connected = link->connect(nullptr, port, 0);
        parse(text, *link);
        // Must come before get(), as receive() reads until the connection is closed.
        link->disconnect();
        return packets.get();
    }

    std::unique_ptr<zevScene_api> link = zev_make_scene_link();
    bool connected = false;
};

} // namespace

TEST_F(Link, SendsAGroupWithItsTransform)
{
    zevMatrix moved;
    moved.translate(1, 2, 3);
    // Set before connecting, since the id travels in the handshake.
    link->id(7);
    EXPECT_THAT(sent("group g { id 9 translate 1 2 3 #define group h { } }"),
                ElementsAre(FieldsAre(34, std::string(zevLINK_REQUEST_IDENTIFIER) + bytes_of(1, 7)),
                            FieldsAre(3, "g\0"s), FieldsAre(33, bytes_of(9)), FieldsAre(4, "h\0"s), FieldsAre(5, "\0"s),
                            FieldsAre(32, bytes_of(moved) + '\0'), FieldsAre(5, "\0"s)));

    int major = 0, minor = 0, patch = 0;
    EXPECT_TRUE(connected && link->good() && link->link_version(&major, &minor, &patch));
    EXPECT_EQ(std::tuple(major, minor, patch), std::tuple(1, 2, 3));
}

TEST_F(Link, AlignsParameterValues)
{
    const std::vector<float> values(1000, 0.5f);
    const auto packets = sent("load m { color 1 2 3, abc text, v [ " + block_of('f', values) + " ], s ! tint }");

    ASSERT_EQ(packets.size(), 11u);
    EXPECT_THAT(packets[2], FieldsAre(31, bytes_of(1) + "color\0\0\0"s + bytes_of(1.f, 2.f, 3.f) + "\0\0"s));
    EXPECT_THAT(packets[3], FieldsAre(31, bytes_of(10) + "abc\0text\0\0\0\0\0\0\0"s));
    // Skips the three marker bytes, the kind and the count, which leaves the bare floats.
    EXPECT_THAT(packets[4],
                FieldsAre(31, bytes_of(0x8003, 1000) + "v\0\0\0"s + block_of('f', values).substr(8) + "\0\0"s));
    // The name takes 2 bytes and the text 4, so 50 zeros fill the 56.
    EXPECT_THAT(packets[9], FieldsAre(26, "s\0tint"s + std::string(50, '\0')));
}

TEST_F(Link, SendsNothingOfBlocksThatHaveNoPacket)
{
    const auto packets =
        sent("group g { #define shader s t { a u { b 1 } } #define geometry n t { a [ 1 ] } accel a { b 1 }\n"
             "animation t n { a 1 } #modify object o { scale 2 material m } #define matrix m { scale 2 } }");
    EXPECT_THAT(packets, ElementsAre(testing::_, FieldsAre(3, "g\0"s), FieldsAre(5, "\0"s)));
}

TEST_F(Link, RefusesANewerPeer)
{
    sent("", 2);
    int version = 0;
    EXPECT_FALSE(connected || link->link_version(&version, &version, &version));
    EXPECT_TRUE(messages.saw("Incompatible link version"));
}
