#include "core/scene/hierarchy/group.h"
#include "core/scenelang/link/link_protocol.h"
#include "core/scenelang/scene_language.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/link_receiver.h"
#include "desktop/import/query_server.h"
#include "support/resident_memory.h"
#include "support/test_application.h"
#include "support/test_scene.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstring>
#include <functional>
#include <future>
#include <regex>
#include <sstream>
#include <thread>

using namespace testing;
using namespace std::string_literals;
using enum zevLink_packet;

namespace {

template <class... Values>
std::string bytesOf(Values... values)
{
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

/// One packet as a client lays it out: filled up to 64 bytes when it is short.
std::string packet(zevLink_packet kind, const std::string& payload, std::optional<int32_t> claimed = {})
{
    std::string bytes = bytesOf(kind, claimed.value_or(int32_t(payload.size()))) + payload;
    bytes.resize(std::max(bytes.size(), zevLINK_SMALLEST_PACKET), '\0');
    return bytes;
}

std::string handshake(int32_t version = zevLINK_VERSION, std::string_view identifier = zevLINK_REQUEST_IDENTIFIER)
{
    return packet(Handshake, std::string(identifier) + bytesOf(version, 0));
}

std::string aligned(std::string text)
{
    text.resize((text.size() + 3) / 4 * 4, '\0');
    return text;
}

/// A parameter packet's payload: type, for arrays the count, the name, and the value at a multiple of 4.
std::string parameter(zevType type, const std::string& name, const std::string& value,
                      std::optional<int32_t> count = {})
{
    return bytesOf(int32_t(type)) + (count ? bytesOf(*count) : "") + aligned(name + '\0') + value;
}

/// The words of a scene text, without the receiver's progress reports, and with commas as words of their own.
std::string tidy(std::string text)
{
    text = std::regex_replace(text, std::regex(R"(progress "[^"]*" [0-9.]+)"), " ");
    text = std::regex_replace(text, std::regex(","), " , ");
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;)
        result += (result.empty() ? "" : " ") + word;
    return result;
}

/// Receives on a port of the loopback address into a scene writer, and gives the text that it wrote.
class LinkReceiver : public Test, protected TestScene {
protected:
    LinkReceiver() : TestScene(Modules::None) {}

    /// Listens, and has a client deliver what `send` sends over a socket of its own.
    template <class Send>
    std::string received(Send send)
    {
        zevLink_receiver receiver;
        auto client = std::async(std::launch::async, [&] {
            while (receiver.port() <= 0)
                std::this_thread::yield();
            send(receiver.port());
        });
        EXPECT_TRUE(receiver.listen(0));
        const std::string path = folder / "received.zsn";
        {
            const auto writer = zev_make_scene_writer(path.c_str(), false);
            succeeded = receiver.receive(*writer, error);
            writer->finish();
        }
        client.get();
        return tidy(read_file(path));
    }

    /// What a client that sends these bytes makes arrive.
    std::string receivedBytes(const std::string& bytes)
    {
        return received([&](int port) {
            zevSocket socket;
            ASSERT_TRUE(socket.bind_to("127.0.0.1", port));
            socket.write_n(bytes.data(), int(bytes.size()));
            // Whatever the receiver answers is left unread.
        });
    }

    /// What a parse of `text` makes arrive over the scene link.
    std::string receivedText(std::string_view text)
    {
        return received([&](int port) {
            const auto link = zev_make_scene_link();
            ASSERT_TRUE(link->connect(nullptr, port, 0));
            parse(text, *link);
            int major = 0, minor = 0, build = 0;
            EXPECT_TRUE(link->link_version(&major, &minor, &build));
            EXPECT_EQ(std::tuple(major, minor, build), std::tuple(4, 3, 18));
            link->disconnect();
        });
    }

    /// What the parse of `text` tells a writer directly.
    std::string written(std::string_view text)
    {
        const std::string path = folder / "written.zsn";
        {
            const auto writer = zev_make_scene_writer(path.c_str(), false);
            parse(text, *writer);
            writer->finish();
        }
        return tidy(read_file(path));
    }

    bool parse(std::string_view text, zevScene_api& api)
    {
        const std::string path = folder.write("scene.zsn", text);
        return zev_scene_parse(scene(), path.c_str(), api, *facade().get_variables(), scene().options, nullptr);
    }

    bool succeeded = false;
    std::string error;
};

} // namespace

TEST_F(LinkReceiver, DeliversWhatTheSceneLinkSends)
{
    const char* scenes[] = {
        R"(group "Body" { id 7 object "Lid" { geometry "triangles" {
               "vertices" [ 0 0 0, 1 0 0, 0 1 0 ], "triangles" [ 0, 1, 2 ] }
           material "Paint" { surface "zev_plastic" { "diffuse" 0.8 0.1 0.1, "roughness" 0.25, "spec" "abcd",
               "texture" "zev_texture" { "file" "wood.png" } } } } })",
        R"(#define group "Part" { object "a" { } } group "Use" { })",
        R"(light "Lamp" { material "glow" { surface "zev_emitter" { "power" 3 } } })",
    };
    for (const char* scene : scenes) {
        EXPECT_EQ(receivedText(scene), written(scene)) << scene;
        EXPECT_TRUE(succeeded);
    }
}

TEST_F(LinkReceiver, ReadsLongPacketsAndArraysInChunks)
{
    const std::string name57 = std::string(56, 'n');
    std::vector<float> values(30);
    std::iota(values.begin(), values.end(), 1.0f);
    const auto chunk = [&](zevLink_packet kind, int first, int count) {
        const std::string data(reinterpret_cast<const char*>(&values[first]), count * sizeof(float));
        return packet(kind,
                      bytesOf(int32_t(zevARRAY | zevFLOAT), count, int32_t(sizeof(float)), int32_t(values.size())) +
                          aligned("weights\0"s) + data);
    };
    const std::string text =
        receivedBytes(handshake() + packet(BeginObject, name57 + '\0') + chunk(ArrayChunk, 0, 10) +
                      chunk(ArrayChunk, 10, 10) + chunk(LastArrayChunk, 20, 10) + packet(EndObject, ""));
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(text, HasSubstr("object \"" + name57 + "\""));
    EXPECT_THAT(text, HasSubstr(tidy("weights [ 1,2,3,4")));
    EXPECT_THAT(text, HasSubstr(tidy("29,30 ]")));
}

TEST_F(LinkReceiver, RefusesPacketsThatDoNotHoldWhatTheyClaim)
{
    const std::string floats = bytesOf(1.0f, 2.0f);
    const struct {
        const char* fault;
        std::string packet;
    } cases[] = {
        {"name without end", packet(BeginGroup, std::string(56, 'x'))},
        {"value shorter than its type", packet(Parameter, parameter(zevCOLOR, "c", bytesOf(1.0f)).substr(0, 12))},
        {"count beyond the bytes", packet(Parameter, parameter(zev_array_of(zevFLOAT), "f", floats, 1000))},
        {"negative count", packet(Parameter, parameter(zev_array_of(zevFLOAT), "f", floats, -1))},
        {"array of strings", packet(Parameter, parameter(zev_array_of(zevSTRING), "s", "ab\0\0"s, 1))},
        {"element size not the type's",
         packet(LastArrayChunk, bytesOf(int32_t(zevARRAY | zevFLOAT), 2, 8, 2) + aligned("f\0"s) + floats + floats)},
        {"chunk beyond the total",
         packet(LastArrayChunk, bytesOf(int32_t(zevARRAY | zevFLOAT), 2, 4, 1) + aligned("f\0"s) + floats)},
        {"array left incomplete",
         packet(LastArrayChunk, bytesOf(int32_t(zevARRAY | zevFLOAT), 1, 4, 2) + aligned("f\0"s) + floats)},
        {"animation name outside", packet(BeginAnimation, bytesOf(int32_t(1000)) + "turn\0"s)},
        {"matrix cut short", packet(Transform, std::string(100, '\0'))},
    };
    for (const auto& [fault, bad] : cases) {
        const std::string text =
            receivedBytes(handshake() + packet(BeginGroup, "g\0"s) + bad +
                          packet(Parameter, parameter(zevSTRING, "abcd", "text\0\0\0\0"s)) + packet(EndGroup, ""));
        EXPECT_TRUE(succeeded) << fault;
        EXPECT_THAT(text, HasSubstr("group \"g\"")) << fault;
        EXPECT_THAT(text, HasSubstr("abcd \"text\"")) << fault;
        EXPECT_THAT(text, Not(HasSubstr(" f "))) << fault;
    }

    // A length that no packet has ends the transfer, keeping what came before.
    const std::string text = receivedBytes(handshake() + packet(BeginGroup, "g\0"s) + packet(EndGroup, "", -5));
    EXPECT_THAT(text, HasSubstr("group \"g\""));

    // So does one that is claimed and not sent, without taking the memory that it claims.
    const std::string claimed = packet(BeginGroup, "h\0"s, 1 << 30);
    restartPeakResidentBytes();
    const uint64_t before = peakResidentBytes();
    ASSERT_GT(before, 0u);
    EXPECT_THAT(receivedBytes(handshake() + claimed), Not(HasSubstr("group \"h\"")));
    EXPECT_LT(peakResidentBytes() - before, uint64_t(512) << 20);
}

TEST_F(LinkReceiver, ServesOnlyClientsThatIdentifyThemselves)
{
    const struct {
        std::string start;
        const char* error;
    } cases[] = {
        {packet(BeginGroup, "g\0"s), "The live link client did not identify itself"},
        {handshake(zevLINK_VERSION, "SomebodyElse0000"), ""},
        {handshake(2), "Incorrect link request version"},
        {handshake().substr(0, 20), ""},
    };
    for (const auto& [start, expectedError] : cases) {
        error.clear();
        const std::string text = receivedBytes(start + packet(BeginGroup, "late\0"s) + packet(EndGroup, ""));
        EXPECT_FALSE(succeeded) << expectedError;
        EXPECT_EQ(error, expectedError);
        EXPECT_THAT(text, Not(HasSubstr("late")));
    }
}

TEST_F(LinkReceiver, EndsAPushOfGroupsNestedTooDeeply)
{
    const auto nested = [](int levels) {
        std::string bytes = handshake();
        for (int level = 0; level < levels; ++level)
            bytes += packet(BeginGroup, "g\0"s);
        bytes += packet(BeginObject, "deep\0"s) + packet(EndObject, "");
        for (int level = 0; level < levels; ++level)
            bytes += packet(EndGroup, "");
        return bytes;
    };
    EXPECT_THAT(receivedBytes(nested(zevDEEPEST_GROUP_NESTING)), HasSubstr("object \"deep\""));
    EXPECT_TRUE(succeeded);

    error.clear();
    EXPECT_THAT(receivedBytes(nested(100000)), Not(HasSubstr("object \"deep\"")));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, "The live link scene has groups nested deeper than 900 levels");
}

TEST_F(LinkReceiver, StopsWaitingAtOnce)
{
    zevLink_receiver receiver;
    auto listening = std::async(std::launch::async, [&] { return receiver.listen(0); });
    while (receiver.port() <= 0)
        std::this_thread::yield();
    QElapsedTimer clock;
    clock.start();
    receiver.stop();
    EXPECT_FALSE(listening.get());
    EXPECT_LT(clock.elapsed(), zevLink_receiver::acceptWaitMs);

    // A stop that comes before the wait still counts, until the receiver is armed again.
    EXPECT_FALSE(receiver.listen(0));
    receiver.rearm();
    EXPECT_FALSE(receiver.stopped());
}

namespace {

/// Runs a client on a thread of its own. Unlike the future of `std::async`, the one that it gives does not wait for
/// the client when it goes: a client that is never answered, as the scene link's handshake waits for its answer
/// without a time limit, fails the test in its own time instead of holding it up for good. So a client takes nothing
/// of the test by reference.
std::future<bool> startClient(std::function<bool()> client)
{
    std::packaged_task<bool()> task(std::move(client));
    std::future<bool> result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

bool isReady(const std::future<bool>& result)
{
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class LiveLink : public Test {
protected:
    LiveLink()
    {
        EXPECT_TRUE(app.open());
        // A port that is free when it is probed may be taken by another program before the live link opens it.
        for (int attempt = 0; attempt < 10 && manager.liveLinkPort() <= 0; ++attempt) {
            if (attempt > 0)
                manager.setLiveLinkEnabled(false, -1);
            zevSocket probe;
            probe.listen_to(0);
            fixedPort = probe.port();
            probe.close();
            manager.setLiveLinkEnabled(true, fixedPort);
        }
    }
    ~LiveLink() override
    {
        // The context outlives the test, and its signal would count on into this one's memory.
        QObject::disconnect(counting);
        manager.setLiveLinkEnabled(false, -1);
    }

    int port()
    {
        QElapsedTimer clock;
        clock.start();
        while (manager.liveLinkPort() <= 0 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return manager.liveLinkPort();
    }

    /// A client sends a model of one triangle whose far corner lies at `corner`, while the program goes on. The
    /// triangle lies as many groups deeper in the model as asked.
    void push(float corner, int levels = 0)
    {
        const int linkPort = port();
        ASSERT_GT(linkPort, 0);
        const int importsBefore = imports;
        std::future<bool> client = startClient([=] { return sendModel(linkPort, corner, levels); });
        ASSERT_TRUE(waitFor([&] { return isReady(client) && imports > importsBefore; }));
        EXPECT_TRUE(client.get());
    }

    /// A model whose part lies `levels` groups below its top.
    static bool sendModel(int linkPort, float corner, int levels = 0)
    {
        const auto link = zev_make_scene_link();
        // The next listener may not be up yet.
        if (!link->connect(nullptr, linkPort, 10))
            return false;
        link->begin_group("Model", true);
        for (int level = 0; level < levels; ++level)
            link->begin_group(("Level " + std::to_string(level)).c_str(), true);
        link->begin_object("Body", true);
        link->begin_geometry("triangles");
        const zevVector vertices[] = {{0, 0, 0}, {1, 0, 0}, {corner, corner, corner}};
        const int32_t triangles[] = {0, 1, 2};
        link->parameter("vertices", std::span<const zevVector>(vertices));
        link->parameter("triangles", std::span<const int32_t>(triangles));
        link->end_geometry();
        link->begin_material("Paint", true);
        link->begin_shader(nullptr, "zev_diffuse");
        link->end_shader(true);
        link->set_shader(zevSHADER_SURFACE, link->current_shader());
        link->end_material();
        link->end_object();
        for (int level = 0; level < levels; ++level)
            link->end_group();
        link->end_group();
        return link->disconnect();
    }

    /// Handles events until `done` holds or the time runs out.
    template <class Done>
    bool waitFor(Done done, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    zevBox bounds()
    {
        zevBox box;
        LumNode* model = app->sceneModel->root()->findByName("Model");
        EXPECT_TRUE(model && model->boundingBox(box));
        return box;
    }

    TestApplication app;
    zevImport_manager& manager = *app->importManager;
    int fixedPort = 0;
    int imports = 0;
    QMetaObject::Connection counting =
        QObject::connect(&app.context, &LumContext::sceneUpdated, &app.context, [this] { ++imports; });
};

} // namespace

TEST_F(LiveLink, APushedSceneEntersAndASecondOneUpdatesIt)
{
    const size_t models = app->sceneModel->root()->children.size();
    push(2);
    ASSERT_EQ(app->sceneModel->root()->children.size(), models + 1);
    EXPECT_NEAR(bounds().upper.y, 2, 1e-4);

    push(4);
    EXPECT_EQ(app->sceneModel->root()->children.size(), models + 1);
    EXPECT_NEAR(bounds().upper.y, 4, 1e-4);
}

TEST_F(LiveLink, SwitchingOffReturnsWithoutWaitingForAClient)
{
    ASSERT_EQ(port(), fixedPort);
    QElapsedTimer clock;
    clock.start();
    manager.setLiveLinkEnabled(false, -1);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(manager.liveLinkPort(), -1);
}

TEST_F(LiveLink, ThePortIsHeldOnceSwitchedOnAndOneHeldElsewhereIsNotGivenOut)
{
    // Nothing that chooses a free port after the switch, such as the query server that it restarts, can take it.
    ASSERT_EQ(manager.liveLinkPort(), fixedPort);
    zevSocket late;
    EXPECT_FALSE(late.listen_to(fixedPort, true, true));
    EXPECT_NE(app->queryServer->port(), fixedPort);

    // A port that another program holds is not the live link's: a client sent there would wait for the answer to its
    // handshake for ever.
    manager.setLiveLinkEnabled(false, -1);
    zevSocket stranger;
    ASSERT_TRUE(stranger.listen_to(0, true, true));
    manager.setLiveLinkEnabled(true, stranger.port());
    EXPECT_EQ(manager.liveLinkPort(), -1);

    // Once it is free, switching on again takes it.
    const int freed = stranger.port();
    stranger.close();
    manager.setLiveLinkEnabled(false, -1);
    manager.setLiveLinkEnabled(true, freed);
    EXPECT_EQ(manager.liveLinkPort(), freed);
    push(3);
    EXPECT_NEAR(bounds().upper.y, 3, 1e-4);
}

TEST_F(LiveLink, ClientsThatComeDuringATransferWaitForTheirTurn)
{
    const int linkPort = port();
    ASSERT_GT(linkPort, 0);
    constexpr int clients = 6;
    std::vector<std::future<bool>> pushes;
    for (int client = 0; client < clients; ++client)
        pushes.push_back(startClient([=] { return sendModel(linkPort, 2.0f + float(client)); }));
    // The clients need the window's events until the last one is served.
    ASSERT_TRUE(waitFor([&] { return std::ranges::all_of(pushes, isReady); }, 60000));
    for (std::future<bool>& push : pushes)
        EXPECT_TRUE(push.get());
    EXPECT_TRUE(waitFor([&] { return imports >= clients; })) << imports << " of " << clients << " arrived";
}

TEST_F(LiveLink, AClientThatSendsNothingIsLetGoAndTheWindowGoesOn)
{
    const int linkPort = port();
    ASSERT_GT(linkPort, 0);
    ASSERT_TRUE(waitFor([&] { return manager.liveLinkReceiver().port() == linkPort; }));
    manager.liveLinkReceiver().setIdleTimeout(300);
    std::promise<void> release;
    auto idle = std::async(std::launch::async, [&, linkPort] {
        zevSocket socket;
        if (!socket.bind_to("127.0.0.1", linkPort))
            return false;
        const std::string hello = handshake();
        socket.write_n(hello.data(), int(hello.size()));
        release.get_future().wait_for(std::chrono::seconds(30));
        return true;
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(waitFor([&] { return imports > 0; }));
    EXPECT_LT(clock.elapsed(), 10000);
    release.set_value();
    EXPECT_TRUE(idle.get());

    // And the next client is served.
    manager.liveLinkReceiver().setIdleTimeout(zevLink_receiver::idleClientMs);
    push(3);
    EXPECT_NEAR(bounds().upper.y, 3, 1e-4);
}

TEST_F(LiveLink, AConnectionThatDoesNotOpenWithAHandshakeStartsNoImport)
{
    const int linkPort = port();
    ASSERT_GT(linkPort, 0);
    // The port is known before the listener has opened it.
    ASSERT_TRUE(waitFor([&] { return manager.liveLinkReceiver().port() == linkPort; }));
    for (const std::string& opening : {std::string(), std::string("GET / HTTP/1.1\r\nHost: x\r\n\r\n"),
                                       handshake(zevLINK_VERSION, "NotTheLinkRqst16")}) {
        zevSocket stranger;
        ASSERT_TRUE(stranger.bind_to("127.0.0.1", linkPort));
        if (!opening.empty())
            stranger.write_n(opening.data(), int(opening.size()));
        waitFor([] { return false; }, 300);
        stranger.close();
    }
    // An import of any of them would have failed on what it was sent.
    QString error;
    EXPECT_FALSE(manager.getError(error)) << error.toStdString();
    push(3);
    EXPECT_NEAR(bounds().upper.y, 3, 1e-4);
}

TEST_F(LiveLink, AModelAsDeepAsAllowedEntersIsSavedAndReadAgain)
{
    push(2, zevDEEPEST_GROUP_NESTING - 1);
    LumNode* body = app->sceneModel->root()->findByName("Body");
    ASSERT_TRUE(body);
    int depth = 0;
    for (const LumNode* node = body->parent; node && node != app->sceneModel->root(); node = node->parent)
        ++depth;
    EXPECT_EQ(depth, zevDEEPEST_GROUP_NESTING);

    const std::string path = app.folder / "deep.zsn";
    app.api().save_scene(path);
    EXPECT_EQ(app.api().load_scene(path), zevRT_OK);
    EXPECT_EQ(app.api().setup(true), zevRT_OK);
}
