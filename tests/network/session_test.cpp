#include "network/peer.h"
#include "network/rtnetwork_api/network.h"
#include "network/rtnetwork_api/network_api.h"
#include "support/test_session.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <cmath>

using namespace testing;

namespace {

constexpr int width = 64;
constexpr int height = 48;

/// Mean absolute difference of two 8-bit pictures of one size, over the rows given.
double difference(const zevRT_display_frame& a, const zevRT_display_frame& b, int firstRow = 0, int endRow = height)
{
    double sum = 0;
    for (int row = firstRow; row < endRow; ++row)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(a.pixel(x, row)[c]) - int(b.pixel(x, row)[c]));
    return sum / (double(endRow - firstRow) * a.width * 3);
}

/// How many pixels are mostly green: the right square of the test scene.
int greenPixels(const zevRT_display_frame& frame)
{
    int count = 0;
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.pixel(x, row);
            count += p[1] > 2 * std::max(p[0], p[2]) + 20;
        }
    return count;
}

/// The mean column of the red pixels: the left square of the test scene.
double redColumn(const zevRT_display_frame& frame)
{
    double sum = 0;
    int count = 0;
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.pixel(x, row);
            if (p[0] > 2 * std::max(p[1], p[2]) + 20)
                sum += x, ++count;
        }
    return count ? sum / count : -1;
}

/// A master on the loopback address with slave processes of its own, on the test scene.
class NetworkSession : public Test {
protected:
    NetworkSession()
    {
        EXPECT_TRUE(network->listen(0, QHostAddress::LocalHost));
        local.folder.write("scene.zsn", SceneText{.width = width, .height = height}.text());
    }

    ~NetworkSession() override
    {
        for (auto& slave : processes) {
            slave->kill();
            slave->waitForFinished(10000);
        }
        network.reset();
        QCoreApplication::processEvents();
    }

    /// On the master's port unless `port` names another; `channels` chooses what the test reads of its output.
    QProcess& startSlave(int id, int port = 0, QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto& slave = processes.emplace_back(std::make_unique<QProcess>());
        slave->setProcessChannelMode(channels);
        slave->start(QString(LUMETRA_BIN_DIR) + "/lumetra4_slave",
                     {"--host", "127.0.0.1", "--port", QString::number(port > 0 ? port : network->serverPort()),
                      "--scene-folder", QString::fromStdString(local.folder.path().string()), "--threads", "1",
                      "--machine-id", QString::number(id)});
        EXPECT_TRUE(slave->waitForStarted(10000));
        return *slave;
    }

    bool allConnected(int count) const
    {
        return waitFor(
            [&] {
                const QList<RTSlave*> slaves = network->slaves();
                return slaves.size() == count && std::all_of(slaves.begin(), slaves.end(),
                                                             [](const RTSlave* s) { return s->hasFrameConnection(); });
            },
            30000);
    }

    /// Loads the scene on every slave and starts them, as the session dialog and the render context do.
    void startSession(int slaves)
    {
        for (int i = 1; i <= slaves; ++i)
            startSlave(i);
        ASSERT_TRUE(allConnected(slaves));
        QSignalSpy initialised(network.get(), &RTNetwork::slavesInitialized);
        api.init({.scene_file = local.folder / "scene.zsn"}, nullptr);
        ASSERT_TRUE(waitFor([&] { return initialised.count() == 1; }, 60000));
        api.set_resolution(width, height);
        api.start();
    }

    /// The next frame assembled after this moment; waits for some refinement first.
    zevRT_display_frame frameAfter(int ms)
    {
        waitFor([] { return false; }, ms);
        const zevRT_display_frame before = network->frame();
        waitFor([&] { return network->frame().pixels != before.pixels; }, 30000);
        return network->frame();
    }

    /// The same scene, rendered here.
    zevRT_display_frame localPicture(int ms)
    {
        EXPECT_TRUE(local.open(SceneText{.width = width, .height = height}));
        EXPECT_TRUE(local->start());
        // The session paused it.
        local->set_paused(false, false);
        local->set_resolution(width, height);
        waitFor([] { return false; }, ms);
        waitFor([&] { return bool(local->new_frame(false)); }, 30000);
        return local->new_frame(true);
    }

    TestSession local{1};
    std::unique_ptr<RTNetwork> network = std::make_unique<RTNetwork>();
    zevRT_network_api api{network.get(), local.api.get()};
    std::vector<std::unique_ptr<QProcess>> processes;
};

} // namespace

TEST_F(NetworkSession, TwoSlavesRenderTheLocalPictureAndFollowCameraAndHiddenParts)
{
    ASSERT_NO_FATAL_FAILURE(startSession(2));
    const QList<RTSlave*> slaves = network->slaves();
    EXPECT_EQ(slaves[0]->region.firstRow, 0);
    EXPECT_EQ(slaves[0]->region.endRow, 24);
    EXPECT_EQ(slaves[1]->region.endRow, height);

    const zevRT_display_frame assembled = frameAfter(1500);
    ASSERT_TRUE(assembled);
    ASSERT_EQ(assembled.width, width);
    ASSERT_EQ(assembled.height, height);
    const zevRT_display_frame here = localPicture(1500);
    ASSERT_TRUE(here);
    EXPECT_LT(difference(assembled, here), 6);
    // No seam: the rows on either side of the band boundary agree with the local picture as well as any.
    EXPECT_LT(difference(assembled, here, 22, 26), 8);
    EXPECT_GT(greenPixels(assembled), 80);

    api.hide_object(12);
    const zevRT_display_frame hidden = frameAfter(500);
    EXPECT_EQ(greenPixels(hidden), 0);
    api.show_object(12);
    EXPECT_GT(greenPixels(frameAfter(500)), 80);

    // A band that reaches outside the frame is refused: the slave keeps its rows, and frames keep being assembled.
    auto* outside = new RTStatePacket(RTStatePacket::Region);
    (*outside)["screen_x"] = width;
    (*outside)["screen_y"] = height;
    (*outside)["y_min"] = -8;
    (*outside)["y_max"] = 24;
    slaves[0]->send(outside);
    for (int frames = 0; frames < 5; ++frames) {
        const zevRT_display_frame last = network->frame();
        ASSERT_TRUE(waitFor([&] { return network->frame().pixels != last.pixels; }));
    }

    // The camera turns to the right: the red square moves to the left of the picture.
    LumCameraRecord camera;
    ASSERT_TRUE(api.get_camera("", camera));
    const double before = redColumn(frameAfter(0));
    camera.position = {2, 0, 5};
    EXPECT_TRUE(api.set_camera(camera));
    const double after = redColumn(frameAfter(500));
    EXPECT_LT(after, before - 5);
    LumCameraRecord asked;
    EXPECT_TRUE(api.get_camera("active", asked));
    EXPECT_EQ(asked.position.x, 2);

    // The master goes without a word, as when the window opens another scene: the slaves end by themselves.
    network.reset();
    for (auto& slave : processes) {
        EXPECT_TRUE(slave->waitForFinished(20000));
        EXPECT_EQ(slave->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(slave->exitCode(), 0);
    }
}

TEST_F(NetworkSession, LosingSlavesLeavesTheRestTheRowsAndTheLastAbortsTheSession)
{
    ASSERT_NO_FATAL_FAILURE(startSession(2));
    ASSERT_TRUE(frameAfter(500));
    QSignalSpy aborted(network.get(), &RTNetwork::sessionAborted);

    processes[0]->kill();
    ASSERT_TRUE(waitFor([&] { return network->slaves().size() == 1; }, 20000));
    const RTSlave* survivor = network->slaves()[0];
    EXPECT_EQ(survivor->region.firstRow, 0);
    EXPECT_EQ(survivor->region.endRow, height);
    const zevRT_display_frame first = frameAfter(0);
    const zevRT_display_frame later = frameAfter(300);
    EXPECT_TRUE(first && later && first.pixels != later.pixels);
    EXPECT_EQ(aborted.count(), 0);

    // One slave keeps refining after an automatic balance too.
    network->refresh_loadbalance(true);
    EXPECT_EQ(network->slaves()[0]->region.endRow, height);
    EXPECT_TRUE(frameAfter(200));

    processes[1]->kill();
    ASSERT_TRUE(waitFor([&] { return aborted.count() == 1; }, 20000));
    EXPECT_EQ(aborted[0][0].toString(), "The Network API has no more slaves available and is shutting down.");
}

TEST_F(NetworkSession, ASlaveStartedByHandAfterTheSceneWentIsToldWhyAndTheSessionGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(startSession(1));
    ASSERT_TRUE(frameAfter(300));

    QProcess& late = startSlave(2, 0, QProcess::MergedChannels);
    // The master is in this process: it answers while the test waits.
    ASSERT_TRUE(waitFor([&] { return late.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(late.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(late.exitCode(), 1);
    EXPECT_THAT(late.readAll().toStdString(),
                HasSubstr("The session has started already: start this slave before Start Session"));

    // It took no band: the first slave keeps every row, and frames keep being assembled.
    ASSERT_EQ(network->slaves().size(), 1);
    EXPECT_EQ(network->slaves()[0]->region.firstRow, 0);
    EXPECT_EQ(network->slaves()[0]->region.endRow, height);
    for (int frames = 0; frames < 3; ++frames) {
        const zevRT_display_frame last = network->frame();
        ASSERT_TRUE(waitFor([&] { return network->frame().pixels != last.pixels; }, 10000));
    }
}

TEST_F(NetworkSession, ASlaveStartedByHandBeforeTheSessionWaitsForItsMasterAndRenders)
{
    // A free port of its own, on which nobody listens yet.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    RTNetwork later;
    later.autoLoadBalance = false;

    QProcess& early = startSlave(1, port);
    // Longer than a user takes to press Start Session after starting the slave.
    waitFor([] { return false; }, 8000);
    ASSERT_EQ(early.state(), QProcess::Running);
    ASSERT_TRUE(later.listen(port, QHostAddress::LocalHost));
    ASSERT_TRUE(waitFor([&] { return later.slaves().size() == 1 && later.slaves()[0]->hasFrameConnection(); }, 30000));

    QSignalSpy initialised(&later, &RTNetwork::slavesInitialized);
    later.setSceneFile("scene.zsn");
    ASSERT_TRUE(waitFor([&] { return initialised.count() == 1; }, 60000));
    later.setResolution(width, height);
    later.start();
    ASSERT_TRUE(waitFor([&] { return bool(later.frame()); }, 30000));
    EXPECT_GT(greenPixels(later.frame()), 80);
}

TEST_F(NetworkSession, ASlaveThatCannotLoadIsDroppedAndTheOthersStart)
{
    startSlave(1);
    ASSERT_TRUE(allConnected(1));
    // A peer that fails to load the scene, as a slave without the scene folder would.
    Peer state(network->serverPort(), RTConnectionType::State, 99);
    ASSERT_TRUE(state.accepted());
    Peer frames(network->serverPort(), RTConnectionType::Frame, 99);
    ASSERT_TRUE(frames.accepted());
    ASSERT_TRUE(allConnected(2));

    QSignalSpy initialised(network.get(), &RTNetwork::slavesInitialized);
    api.init({.scene_file = "/elsewhere/scene.zsn"}, nullptr);
    std::unique_ptr<RTStatePacket> told;
    do
        told = state.next();
    while (told && told->type() != RTStatePacket::SceneFile);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->value("filename").toString(), "scene.zsn");
    RTStatePacket error(RTStatePacket::Error);
    error["error"] = "Scene file not found";
    error["code"] = "1";
    state.send(error);

    ASSERT_TRUE(waitFor([&] { return initialised.count() == 1; }, 60000));
    EXPECT_EQ(network->slaves().size(), 1);
    api.set_resolution(width, height);
    api.start();
    EXPECT_TRUE(frameAfter(0));
}

TEST_F(NetworkSession, TheInterfaceAnswersLocallyAndPacesCameras)
{
    ASSERT_TRUE(local.open(SceneText{.width = width, .height = height}));
    Peer state(network->serverPort(), RTConnectionType::State, 7);
    ASSERT_TRUE(state.accepted());
    ASSERT_TRUE(waitFor([&] { return network->slaves().size() == 1; }));

    EXPECT_TRUE(api.wait_for_commands());
    bool ran = false;
    api.run_on_render_thread([&] { return ran = true; });
    EXPECT_FALSE(api.new_frame(false));
    EXPECT_FALSE(api.new_frame_buffer(false));
    zevVector centre;
    EXPECT_FALSE(api.object_center(11, centre));
    EXPECT_TRUE(api.local_object_center(11, centre));

    const auto nextOf = [&](int type) {
        std::unique_ptr<RTStatePacket> packet;
        do
            packet = state.next();
        while (packet && packet->type() != type);
        return packet;
    };
    const quint32 id = network->frameId();
    EXPECT_TRUE(api.hide_object(11));
    const auto hide = nextOf(RTStatePacket::HideObject);
    ASSERT_TRUE(hide);
    EXPECT_EQ(hide->value("obj_id").toInt(), 11);
    EXPECT_EQ(hide->value("rt_frame_id").toUInt(), id + 1);

    // The first camera goes at once; while its frame is awaited only the latest of the next goes, at the tick.
    LumCameraRecord camera;
    camera.position = {1, 0, 5};
    EXPECT_TRUE(api.set_camera(camera));
    camera.position = {2, 0, 5};
    EXPECT_FALSE(api.set_camera(camera));
    camera.position = {3, 0, 5};
    EXPECT_FALSE(api.set_camera(camera));
    LumCameraRecord here;
    local->wait_for_commands();
    EXPECT_TRUE(local->get_camera("", here));
    EXPECT_EQ(here.position.x, 3);
    std::vector<float> sent;
    for (int i = 0; i < 2; ++i) {
        const auto packet = nextOf(RTStatePacket::Camera);
        ASSERT_TRUE(packet);
        const QByteArray bytes = packet->value("rt_cam").toByteArray();
        ASSERT_EQ(bytes.size(), 76);
        LumCameraRecord record;
        std::memcpy(static_cast<void*>(&record), bytes.constData(), sizeof record);
        sent.push_back(record.position.x);
    }
    EXPECT_THAT(sent, ElementsAre(1, 3));
    EXPECT_FALSE(ran);

    // The settings record leaves without the master's pointers.
    zevRT_settings settings;
    settings.hdri_data = "here";
    settings.item.text = "vr";
    const QByteArray wire = RTNetwork::wireSettings(settings, int(zevRT_settings_kind::VrData));
    ASSERT_EQ(wire.size(), 312);
    EXPECT_EQ(wire.mid(128, 16), QByteArray(16, '\0'));
    EXPECT_EQ(wire.mid(296, 8), QByteArray(8, '\0'));
}

TEST(PythonPeer, CompletesAFrameWithAMasterWrittenFromTheWireFormat)
{
    RTNetwork network;
    network.autoLoadBalance = false;
    ASSERT_TRUE(network.listen(0, QHostAddress::LocalHost));
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start("python3", {LUMETRA_SOURCE_DIR "/tests/network/python_peer.py", QString::number(network.serverPort())});
    ASSERT_TRUE(peer.waitForStarted(10000));
    ASSERT_TRUE(
        waitFor([&] { return network.slaves().size() == 1 && network.slaves()[0]->hasFrameConnection(); }, 30000));
    // Its report of two cores.
    EXPECT_TRUE(waitFor([&] { return network.slaves()[0]->cores == 2; }));

    network.setResolution(16, 8);
    EXPECT_TRUE(network.setCamera(LumCameraRecord{}));
    ASSERT_TRUE(waitFor([&] { return peer.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0);

    const zevRT_display_frame frame = network.frame();
    ASSERT_TRUE(frame);
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(frame.pixel(x, row)[c], (x * 13 + row * 29 + c * 71) % 256) << x << ", " << row;
}

TEST(NetworkMaster, SendsNoCameraThatWasNeverGivenAndStaysQuietWhenItCannotListen)
{
    RTNetwork network;
    network.autoLoadBalance = false;
    ASSERT_TRUE(network.listen(0, QHostAddress::LocalHost));
    std::vector<std::unique_ptr<Peer>> peers;
    for (quint64 id : {1, 2}) {
        peers.push_back(std::make_unique<Peer>(network.serverPort(), RTConnectionType::State, id));
        ASSERT_TRUE(peers.back()->accepted());
    }
    ASSERT_TRUE(waitFor([&] { return network.slaves().size() == 2; }));
    network.setResolution(64, 48);
    for (RTSlave* slave : network.slaves())
        slave->fps = 2;
    network.slaves()[0]->fps = 4;

    // The cameras that reach the peer within a few refresh ticks.
    const auto cameras = [&](Peer& peer) {
        int count = 0;
        const QDeadlineTimer window(700);
        while (!window.hasExpired())
            if (const std::unique_ptr<RTStatePacket> packet = peer.next(50))
                count += packet->type() == RTStatePacket::Camera;
        return count;
    };
    // The automatic balance moves the bands, but no camera was ever set: none goes out at the ticks.
    network.refresh_loadbalance(true);
    EXPECT_NE(network.slaves()[0]->region.endRow, 24);
    EXPECT_EQ(cameras(*peers[0]), 0);

    // Once there is one, a balance sends it again with a current frame id.
    EXPECT_TRUE(network.setCamera(LumCameraRecord{}));
    EXPECT_EQ(cameras(*peers[0]), 1);
    network.refresh_loadbalance(true);
    EXPECT_EQ(cameras(*peers[0]), 1);

    // A second master on the same port cannot listen: it is inactive, and its interface only asks the local one.
    RTNetwork busy;
    EXPECT_FALSE(busy.listen(network.serverPort(), QHostAddress::LocalHost));
    EXPECT_FALSE(busy.active());
    TestSession local{1};
    ASSERT_TRUE(local.open(SceneText{}));
    zevRT_network_api api(&busy, local.api.get());
    EXPECT_FALSE(api.set_camera(LumCameraRecord{}));
    EXPECT_FALSE(api.is_paused());
    api.set_paused(true, true);
    EXPECT_FALSE(local->is_paused());
}
