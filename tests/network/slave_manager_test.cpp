/*
 * Tests of the master's side of slave handling, over real loopback sockets: peers in the test play
 * the slaves, and the manager answers while the test waits. A slave is made in two steps, first a
 * state connection and then a frame connection with the same id, and the tests check which of
 * these are taken or closed. Other tests read what the slaves are sent, chiefly their bands of
 * rows, and what the manager signals back. The arithmetic of the load balance is checked with
 * fixed counters and rates.
 */
#include "network/rtnetwork_api/slave_manager.h"

#include "network/peer.h"
#include "network/rtnetwork_api/load_balance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtEndian>

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

class SlaveManager : public Test {
protected:
    // Port 0 lets the system choose a free port, so the peers must ask serverPort() for the real
    // one. A constructor cannot use ASSERT_TRUE, which returns from its function.
    SlaveManager() { EXPECT_TRUE(manager->listen(0, QHostAddress::LocalHost)); }
    ~SlaveManager() override
    {
        // A test may have ended the manager already; resetting an empty pointer then does nothing.
        manager.reset();
        // The worker threads end and delete themselves.
        QCoreApplication::processEvents();
    }

    /// A slave with both connections attached.
    std::pair<std::unique_ptr<Peer>, std::unique_ptr<Peer>> connectSlave(quint64 id)
    {
        // The state connection must be accepted first, because a frame connection whose id has no
        // slave yet is closed. Callers keep both returned peers for as long as they need the
        // slave: the manager drops it when either one closes.
        auto state = std::make_unique<Peer>(manager->serverPort(), RTConnectionType::State, id);
        EXPECT_TRUE(state->accepted());
        auto frame = std::make_unique<Peer>(manager->serverPort(), RTConnectionType::Frame, id);
        EXPECT_TRUE(frame->accepted());
        // The peer's handshake can be over before the manager has attached the frame connection,
        // so this waits until the slave itself reports it.
        EXPECT_TRUE(waitFor([&] {
            return std::any_of(manager->slaves.begin(), manager->slaves.end(),
                               [id](const RTSlave* s) { return s->id == qint64(id) && s->hasFrameConnection(); });
        }));
        return {std::move(state), std::move(frame)};
    }

    std::unique_ptr<RTSlaveManager> manager = std::make_unique<RTSlaveManager>();
};

} // namespace

TEST_F(SlaveManager, PairsConnectionsByMachineIdAndTakesFramesOnWorkerThreads)
{
    auto [state1, frame1] = connectSlave(11);
    auto [state2, frame2] = connectSlave(22);
    ASSERT_EQ(manager->slaves.size(), 2);
    RTSlave* first = manager->slaves[0];
    RTSlave* second = manager->slaves[1];
    EXPECT_EQ(first->id, 11);
    EXPECT_EQ(first->cores, 1);
    EXPECT_EQ(first->state, RTSlave::Idle);
    EXPECT_EQ(first->peerAddress(), "127.0.0.1");
    EXPECT_NE(first->frameConnection()->thread(), QThread::currentThread());

    std::vector<std::pair<RTSlave*, int>> states;
    std::vector<std::pair<RTSlave*, QByteArray>> frames;
    QObject::connect(manager.get(), &RTSlaveManager::statePacketAvailable,
                     [&](RTSlave* slave, const RTStatePacket* packet) {
                         states.emplace_back(slave, packet->value("cores").toInt());
                     });
    // With no context object given, the function runs in the thread that emits the signal. The
    // check inside therefore shows that bands read on workers are announced on the main thread,
    // and the vector needs no lock.
    QObject::connect(manager.get(), &RTSlaveManager::framePacketAvailable, [&](RTSlave* slave, QByteArray bytes) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        frames.emplace_back(slave, bytes);
    });

    RTStatePacket cores(RTStatePacket::Cores);
    cores["cores"] = 6;
    state1->send(cores);
    // Four columns by rows 0 to 3 at three bytes a pixel make the 48 bytes passed below.
    const RTFramePacket::Header header{.width = 4, .firstRow = 0, .endRow = 4, .frameCount = 1, .frameId = 3};
    const std::unique_ptr<RTFramePacket> band(RTFramePacket::ofBand(header, QByteArray(48, 'x')));
    const QByteArray payload = band->data();
    frame2->send(*band);
    ASSERT_TRUE(waitFor([&] { return !states.empty() && !frames.empty(); }));
    EXPECT_EQ(states[0], std::pair(first, 6));
    EXPECT_EQ(frames[0].first, second);
    EXPECT_EQ(frames[0].second, payload);

    // A frame connection of no slave, or a second one for a slave, is not used; nor is an unknown kind.
    Peer stray(manager->serverPort(), RTConnectionType::Frame, 99);
    Peer again(manager->serverPort(), RTConnectionType::Frame, 11);
    Peer unknown(manager->serverPort(), RTConnectionType(5), 11);
    for (Peer* peer : {&stray, &again, &unknown}) {
        // The handshake succeeds even for these three; the connection is closed only afterwards.
        EXPECT_TRUE(peer->accepted());
        EXPECT_TRUE(waitFor([&] { return !peer->connected(); }));
    }
    EXPECT_EQ(manager->slaves.size(), 2);

    // The pool grows to one thread fewer than the cores, then takes its threads in turn.
    const qsizetype most = std::max(QThread::idealThreadCount() - 1, 1);
    std::vector<QThread*> given;
    // Enough calls to fill the pool and go round again. With most = 3 there are 8 calls: the pool
    // is full by given[2] at the latest, so given[7] must be the same thread as given[4].
    for (qsizetype i = 0; i < 2 * most + 2; ++i)
        given.push_back(manager->workerThread());
    EXPECT_EQ(manager->workerThreadCount(), most);
    EXPECT_EQ(std::set<QThread*>(given.begin(), given.end()).size(), size_t(most));
    EXPECT_EQ(given[given.size() - 1], given[given.size() - 1 - size_t(most)]);

    // The manager's end takes its threads and the frame connections on them along, so that none runs on when the
    // program ends.
    std::vector<QPointer<QObject>> left{first->frameConnection(), second->frameConnection()};
    left.insert(left.end(), given.begin(), given.end());
    manager.reset();
    // No events are processed after the reset, so everything must be deleted by the time the
    // manager's destructor returns.
    EXPECT_TRUE(std::ranges::all_of(left, [](const QPointer<QObject>& object) { return object.isNull(); }))
        << "a worker thread or a frame connection outlived the manager";
}

TEST_F(SlaveManager, SendsBandsOnlyWhenTheyChangeAndBroadcastsCopies)
{
    auto [state1, frame1] = connectSlave(1);
    auto [state2, frame2] = connectSlave(2);
    RTSlave* first = manager->slaves[0];

    // The third number is the end row and the fourth the end column, read back as y_max and x_max.
    first->setRegion({0, 0, 240, 640}, 640, 480, 5);
    auto region = state1->next();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->type(), RTStatePacket::Region);
    EXPECT_EQ(region->value("y_min").toInt(), 0);
    EXPECT_EQ(region->value("y_max").toInt(), 240);
    EXPECT_EQ(region->value("x_max").toInt(), 640);
    EXPECT_EQ(region->value("screen_y").toUInt(), 480u);
    EXPECT_EQ(region->value("rt_frame_id").toInt(), 5);
    // Only the band decides whether a packet goes out: a new picture size and frame id with the
    // same band send nothing.
    first->setRegion({0, 0, 240, 640}, 800, 600, 6);
    EXPECT_TRUE(state1->quiet());
    EXPECT_TRUE(state2->quiet());

    // A balance tells every slave its band and the new frame id, also when the band stays as it was.
    first->cores = 1;
    manager->slaves[1]->cores = 1;
    EXPECT_FALSE(RTLoadBalance::apply(manager->slaves, 640, 480, 7, false));
    for (Peer* peer : {state1.get(), state2.get()}) {
        region = peer->next();
        ASSERT_TRUE(region);
        EXPECT_EQ(region->value("rt_frame_id").toInt(), 7);
    }
    // After the loop, region still holds the second peer's packet. Equal cores split 480 rows at
    // 240.
    EXPECT_EQ(region->value("y_min").toInt(), 240);
    EXPECT_EQ(region->value("y_max").toInt(), 480);

    first->fps = 4;
    manager->slaves[1]->fps = 1;
    EXPECT_TRUE(RTLoadBalance::apply(manager->slaves, 640, 480, 8, true));
    // With equal bands, rates of 4 and 1 would put the boundary at 480 * 4 / 5 = 384. One balance
    // moves it only part of the way, 28 rows from 240.
    EXPECT_EQ(first->region.endRow, 268);
    EXPECT_EQ(state2->next()->value("y_min").toInt(), 268);

    manager->broadcast(new RTStatePacket(RTStatePacket::Start));
    for (Peer* peer : {state1.get(), state2.get()}) {
        std::unique_ptr<RTStatePacket> packet;
        // The first peer still has the Region packet of the last balance unread, while the second
        // peer's was taken above. The loop also ends on null, when no packet comes.
        while ((packet = peer->next()) && packet->type() == RTStatePacket::Region) {
        }
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->type(), RTStatePacket::Start);
    }
}

TEST_F(SlaveManager, LosesASlaveWhenEitherOfItsConnectionsCloses)
{
    auto [state1, frame1] = connectSlave(1);
    auto [state2, frame2] = connectSlave(2);
    QSignalSpy lost(manager.get(), &RTSlaveManager::slaveDisconnected);
    // Taken now because the second slave moves to index 0 once the first is removed.
    const RTSlave* second = manager->slaves[1];

    state1->socket.close();
    ASSERT_TRUE(waitFor([&] { return lost.count() == 1; }));
    EXPECT_THAT(manager->slaves, ElementsAre(second));
    frame2->socket.close();
    ASSERT_TRUE(waitFor([&] { return lost.count() == 2; }));
    EXPECT_TRUE(manager->slaves.isEmpty());
    // The master closes the other connection of each.
    EXPECT_TRUE(waitFor([&] { return !frame1->connected() && !state2->connected(); }));
    // Broadcasting to nobody sends nothing and loses nothing.
    manager->broadcast(new RTStatePacket(RTStatePacket::Stop));
}

TEST(LoadBalance, SynchronisedSlavesHoldFiveSecondsAfterTheSlowest)
{
    RTSlave fast(new RTStateConnection(new RTTcpSocket));
    RTSlave slow(new RTStateConnection(new RTTcpSocket));
    fast.frameCount = 12;
    fast.fps = 2.0f;
    slow.frameCount = 9;
    slow.fps = 1.5f;
    // The slow slave sets the frame: 9 + 5 * 1.5 = 16.5, cut to 16. The fast one would give 12 + 5
    // * 2 = 22. Without synchronisation, or without slaves, the answer is 0.
    EXPECT_EQ(RTLoadBalance::syncFrame({&fast, &slow}, true), 16u);
    EXPECT_EQ(RTLoadBalance::syncFrame({&fast, &slow}, false), 0u);
    EXPECT_EQ(RTLoadBalance::syncFrame({}, true), 0u);
}

TEST_F(SlaveManager, PeersThatSayNothingOrSayItSlowlyHoldUpNeitherTheMasterNorTheSlaves)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (int i = 0; i < 10; ++i) {
        auto& stranger = strangers.emplace_back(std::make_unique<QTcpSocket>());
        stranger->connectToHost(QHostAddress::LocalHost, manager->serverPort());
        ASSERT_TRUE(stranger->waitForConnected(5000));
        // Half the strangers stay silent and half stop midway, so both ways of stalling are
        // covered.
        if (i % 2 == 1)
            stranger->write("LMRT"); // a handshake begun and never finished
    }
    // Every stranger reaches the master before the slave does.
    waitFor([] { return false; }, 100);
    auto [state, frame] = connectSlave(11);
    // The clock has run since before the first stranger connected, so the limit also covers the
    // 100 ms pause.
    EXPECT_LT(clock.elapsed(), 1000) << "the master waited for the strangers' handshakes";
    EXPECT_TRUE(waitFor(
        [&] {
            return std::ranges::none_of(strangers,
                                        [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
        },
        2000))
        << "a stranger that gave no handshake is still connected";
    EXPECT_EQ(manager->slaves.size(), 1);
}

TEST_F(SlaveManager, TakesOnlyTheSlavesItWasToldOfEachOnce)
{
    manager->acceptOnly({11, 22});
    const auto refused = [&](RTConnectionType type, quint64 id) {
        Peer peer(manager->serverPort(), type, id);
        // The result is ignored, since a refusal may show during the handshake or after it; what
        // counts is that the connection ends.
        peer.accepted();
        return waitFor([&] { return !peer.connected(); });
    };
    EXPECT_TRUE(refused(RTConnectionType::State, 33));
    EXPECT_TRUE(refused(RTConnectionType::Frame, 11)); // no state connection of its own yet
    // The frame connection refused just before has not used up id 11, which can still join in the
    // right order.
    auto [state, frame] = connectSlave(11);
    EXPECT_TRUE(refused(RTConnectionType::State, 11));
    EXPECT_TRUE(refused(RTConnectionType::Frame, 11));
    // The refused repeats of 11 leave the place of 22 free. The pair is kept in a variable so that
    // its connections stay open for the checks below.
    auto second = connectSlave(22);
    ASSERT_EQ(manager->slaves.size(), 2);
    EXPECT_EQ(manager->slaves[0]->id, 11);
    EXPECT_EQ(manager->slaves[1]->id, 22);
}
