/*
 * Drives the query server and the instance daemon over real TCP connections on the loopback
 * address. The fixture opens a scene, starts a daemon inside the test process and writes its port
 * to a file, so that starting the server leads to a registration there. Requests and answers
 * travel as frames, a little-endian byte count followed by the text. The server, the in-process
 * daemon and the test's sockets depend on the same event loop, so the tests wait by pumping events
 * and not by blocking. The later tests run the daemon as a program of its own and watch when it
 * ends.
 */
#include "desktop/import/query_server.h"

#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/import/link_receiver.h"
#include "desktop/realtime/central_widget.h"
#include "libs/utility/instance_daemon.h"
#include "support/listening_addresses.h"
#include "support/test_application.h"
#include "support/time_scale.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QNetworkInterface>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <thread>

using namespace testing;

namespace {

/// Runs the event loop until `done` holds, for 20 s at most unless told otherwise.
template <class Condition>
bool waitFor(Condition done, int ms = 20000)
{
    // The limit grows with time_scale, so callers give the time for an ordinary run and slow runs
    // stretch it.
    const QDeadlineTimer deadline(qint64(ms) * time_scale);
    // The condition is tested before any event is handled, so one that already holds returns at
    // once and leaves the queue untouched.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition met by the last batch of events counts even
    // if the deadline has passed. `done` therefore runs again after it has held and must bear
    // being repeated.
    return done();
}

/// Points this process's instances at a daemon on `port`.
void useDaemonPort(int port)
{
    // Opening for writing empties the file, so each call replaces the port named before. The text
    // reaches the disk when `file` goes out of scope, which is before the caller goes on to start
    // the server.
    QFile file(QDir(qEnvironmentVariable("TMP")).filePath(".lumetra_daemon"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(port) + "\n");
}

/// A peer that speaks in frames, as a program that asks the query server or the daemon.
class Peer {
public:
    // The connection is made while waitFor() runs events. A failure is recorded but does not end
    // the test, as a constructor cannot use the ASSERT macros.
    explicit Peer(quint16 port)
    {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; }));
    }

    // Only queues the bytes. They leave while events are handled, usually in the wait for the
    // answer that follows.
    void send(const QByteArray& bytes) { socket_.write(bytes); }

    /// The next `count` frames.
    QByteArrayList frames(int count)
    {
        // May hold fewer than `count` after a timeout, or more if several arrived together, so
        // callers check the size before they index.
        QByteArrayList frames;
        waitFor([&] {
            take(frames);
            return frames.size() >= count;
        });
        return frames;
    }

    /// Every frame until the other side has closed the connection.
    QByteArrayList framesUntilClosed()
    {
        QByteArrayList frames;
        // A closed socket can still hold unread bytes, so the wait asks for both the closed state
        // and an empty buffer.
        waitFor([&] {
            take(frames);
            return socket_.state() == QAbstractSocket::UnconnectedState && socket_.bytesAvailable() == 0;
        });
        take(frames);
        return frames;
    }

    // Reads straight from the socket, for replies that carry no byte count. It must come before
    // frames() on such a stream, since take() moves everything into `received_` and would read the
    // first four bytes as a length.
    QByteArray bytes(qsizetype count)
    {
        waitFor([&] { return socket_.bytesAvailable() >= count; });
        return socket_.read(count);
    }

    // Open to the tests, which watch its state and limit its read buffer.
    QTcpSocket socket_;

private:
    void take(QByteArrayList& frames)
    {
        // TCP keeps no frame borders: one read may bring half a frame or several. What is left
        // incomplete stays in `received_` for the next call.
        received_ += socket_.readAll();
        while (received_.size() >= 4) {
            // For the text "<x/>" the stream holds 04 00 00 00 and then four bytes: the count is
            // 4, the frame is cut out from offset 4, and 8 bytes are removed.
            const auto size = qFromLittleEndian<quint32>(received_.constData());
            // The count is widened first, because 4 added to a 32-bit count near its maximum would
            // wrap round and make an unfinished frame look complete.
            if (received_.size() < 4 + qsizetype(size))
                break;
            frames.append(received_.mid(4, size));
            received_.remove(0, 4 + size);
        }
    }

    QByteArray received_;
};

class QueryServer : public Test {
protected:
    // The daemon must be listening before its port is known, and the port file must name it before
    // a test calls start(). Port 0 lets the system choose a free one.
    QueryServer()
    {
        EXPECT_TRUE(app.open());
        EXPECT_TRUE(daemon.listen(0));
        useDaemonPort(daemon.port());
    }
    // Runs before the members are destroyed, so the server is stopped while the daemon and the
    // application still exist.
    ~QueryServer() override { server.stop(); }

    // Looks the material up under the API's lock, as the scene is shared with the renderer. Gives
    // -1 if there is none of that name, which is why the tests insist on an id of at least 0.
    int materialId(const char* name)
    {
        const std::lock_guard lock(app.api());
        const zevMaterial* material = zev_material_find(*app.api().scene(), name, zevMaterial::InProject);
        return material ? material->id : -1;
    }

    // Declared first because `server` refers into it: members are built in this order and
    // destroyed in the reverse one.
    TestApplication app;
    LumInstanceDaemon daemon{60000};
    LumQueryServer& server = *app->queryServer;
};

} // namespace

TEST_F(QueryServer, RegistersWithTheDaemonAndAgainWhenTheTitleChanges)
{
    ASSERT_TRUE(server.start());
    // Registration goes over a socket, so it is complete only some time after start() has
    // returned.
    ASSERT_TRUE(waitFor([&] { return daemon.instances().size() == 1; }));
    const QString description = daemon.instances().front();
    EXPECT_THAT(description.toStdString(), HasSubstr("<livelink_port>-1</livelink_port>"));
    EXPECT_THAT(description.toStdString(),
                HasSubstr(QString("<query_port>%1</query_port>").arg(server.port()).toStdString()));
    EXPECT_THAT(
        description.toStdString(),
        HasSubstr(QString("<process_id>%1</process_id>").arg(QCoreApplication::applicationPid()).toStdString()));
    EXPECT_THAT(description.toStdString(),
                HasSubstr("<version_major>4</version_major><version_minor>3</version_minor>"));

    // A new title has to reach the daemon without a restart of the server. The daemon's first
    // description is polled until it shows the new text.
    server.setTitle("Lumetra 4.3  - car.zsn");
    ASSERT_TRUE(waitFor([&] { return daemon.instances().front().contains("car.zsn"); }));

    // A client of the daemon gets the list of instances.
    Peer client(daemon.port());
    // Greeting and request go out in one write, so the daemon has to find the border between them
    // itself.
    client.send(QByteArray(LumDaemonProtocol::greeting) + LumDaemonProtocol::listRequest);
    // The acknowledgement is 20 bare bytes without a count, and has to be taken off the stream
    // before the framed list.
    EXPECT_EQ(client.bytes(20), LumDaemonProtocol::acknowledgement);
    const QByteArrayList list = client.frames(1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_THAT(list.front().toStdString(), StartsWith("<lumetra_instances><lumetra_instance><title>Lumetra 4.3"));
}

TEST_F(QueryServer, AnswersEachCommandOfARequestWithAFrame)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    Peer client(server.port());
    // Seven commands in one frame, four of which can be answered and three of which are faulty in
    // different ways. Each gives one frame in the order asked, so an error does not stop the
    // commands after it. Both places marked %1 get the same id.
    const QByteArray request = QString("<get_active_camera/><get_object_list/><get_material_info id=\"%1\"/>"
                                       "<get_material_info/><get_material_rendering id=\"%1\" size=\"64\"/>"
                                       "<get_material_info id=\"99999\"/><x/>")
                                   .arg(left)
                                   .toUtf8();
    client.send(LumDaemonProtocol::frame(request));
    const QByteArrayList answers = client.frames(7);
    ASSERT_EQ(answers.size(), 7);

    EXPECT_THAT(answers[0].toStdString(),
                MatchesRegex("\\s*<camera>\\s*<position x=.*<direction .*<up .*</camera>\\s*"));
    EXPECT_THAT(answers[1].toStdString(), HasSubstr("<object name=\"left\" material_id="));
    EXPECT_THAT(answers[1].toStdString(), HasSubstr("<object name=\"right\""));
    EXPECT_THAT(answers[2].toStdString(), HasSubstr("<name>left</name>"));
    EXPECT_THAT(answers[2].toStdString(), HasSubstr("type=\"zevCOLOR\""));
    EXPECT_EQ(answers[3], "<get_material_info/> is missing the id attribute");

    const QString image = QString::fromUtf8(answers[4]);
    // Takes the text between the first '>' and the last '<'. In "<image_data>AAAA</image_data>"
    // the start is 12 and the last '<' is at 16, which leaves the four base64 characters.
    const qsizetype start = image.indexOf('>') + 1;
    const QByteArray pixels = QByteArray::fromBase64(image.mid(start, image.lastIndexOf('<') - start).toLatin1());
    // Four bytes for each pixel: 64 * 64 * 4 = 16384. The count below then rules out an image of
    // zeros alone.
    ASSERT_EQ(pixels.size(), 64 * 64 * 4);
    EXPECT_GT(std::ranges::count_if(pixels, [](char byte) { return byte != 0; }), 1000);

    EXPECT_THAT(answers[5].toStdString(), HasSubstr("<error>Could not find material_id: 99999</error>"));
    EXPECT_EQ(answers[6], "Unknown command: x");
}

TEST_F(QueryServer, AClientIsStillAnsweredAfterTheServerHasStartedAgain)
{
    ASSERT_TRUE(server.start());
    Peer client(server.port());
    // The system completes a connection before the program accepts it. Waiting for the count makes
    // sure that the server holds this client when it is started again.
    ASSERT_TRUE(waitFor([&] { return server.clientCount() == 1; }));
    // As switching the live link on or off does: the old server goes once the events have been handled.
    ASSERT_TRUE(server.start());
    // Carries out the deletions put off by deleteLater(), so the request below is sent after the
    // old server has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    client.send(LumDaemonProtocol::frame("<get_active_camera/>"));
    const QByteArrayList answers = client.frames(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_THAT(answers[0].toStdString(), HasSubstr("<camera>"));
}

TEST_F(QueryServer, ListensOnTheLoopbackAddressOnlyAndRefusesHugeRequests)
{
    ASSERT_TRUE(server.start());
    QTcpSocket outside;
    // Tries each IPv4 address of the machine that is not a loopback one. Where there is none, the
    // loop checks nothing. Blocking in waitForConnected() is fine here, as the system accepts or
    // refuses a connection without the server's event loop.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
            outside.connectToHost(address, server.port());
            EXPECT_FALSE(outside.waitForConnected(2000)) << address.toString().toStdString();
            // Returns the socket to its unconnected state, so that it can be used for the next
            // address.
            outside.abort();
        }

    Peer client(server.port());
    // Sends the byte count alone. The server has to refuse on the announced size, before any of
    // the text has come.
    QByteArray huge(4, '\0');
    qToLittleEndian(quint32(LumQueryServer::longestRequest + 1), huge.data());
    client.send(huge);
    EXPECT_TRUE(waitFor([&] { return client.socket_.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(QueryServer, ARequestThatCannotBeReadIsAnsweredWhyAndItsConnectionClosed)
{
    ASSERT_TRUE(server.start());
    // The frames cut short never become complete, so only this timeout ends them. It is kept small
    // so that those cases finish quickly.
    server.setIdleRequestTimeout(300);
    QByteArray tooLong(4, '\0');
    qToLittleEndian(quint32(LumQueryServer::longestRequest + 1), tooLong.data());
    // Each case gives the bytes and how the last answer begins. "<get_active_camera/>" has 20
    // bytes, so its frame has 24; without the last 3 there remain the count and 17 bytes of text.
    // In the HTTP case "GET " is itself read as the count: 47 45 54 20 in little-endian order is
    // 542393671, far above the limit. The two-byte case passes its length because its text
    // contains a zero.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* lastAnswer;
    } cases[] = {
        {"an element cut short", LumDaemonProtocol::frame("<get_active_camera"), "The request is not well-formed XML"},
        {"a fault after a command", LumDaemonProtocol::frame("<get_active_camera/><x y=1/>"),
         "The request is not well-formed XML"},
        {"text", LumDaemonProtocol::frame("{\"get\": \"camera\"}"), "The request holds no command"},
        {"nothing", LumDaemonProtocol::frame(""), "The request holds no command"},
        {"a frame cut short", LumDaemonProtocol::frame("<get_active_camera/>").chopped(3),
         "The request was cut short after 17 of its 20 bytes"},
        {"a count cut short", QByteArray("\x10\x00", 2), "The request was cut short inside its byte count"},
        {"too long", tooLong, "A request holds at most 1048576 bytes"},
        {"another protocol", "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n", "A request holds at most"},
    };
    for (const auto& [what, bytes, lastAnswer] : cases) {
        Peer client(server.port());
        client.send(bytes);
        const QByteArrayList answers = client.framesUntilClosed();
        EXPECT_EQ(client.socket_.state(), QAbstractSocket::UnconnectedState) << what;
        ASSERT_FALSE(answers.isEmpty()) << what;
        // The last answer is the one compared, since commands before the fault may have been
        // answered already, as the camera is in the second case.
        EXPECT_THAT(answers.back().toStdString(), StartsWith(lastAnswer)) << what;
        // Wrapped in a string_view to compare the characters and not the two pointers.
        if (std::string_view(what) == "a fault after a command") {
            EXPECT_THAT(answers.front().toStdString(), HasSubstr("<camera>"));
        }
    }
    // Readable ones are still answered.
    Peer client(server.port());
    client.send(LumDaemonProtocol::frame("<get_active_camera/>"));
    EXPECT_EQ(client.frames(1).size(), 1);
}

namespace {

/// The warnings that the program gives while it lives.
struct Warnings {
    Warnings() { former = qInstallMessageHandler(&Warnings::note); }
    ~Warnings() { qInstallMessageHandler(former); }
    static void note(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            seen.append(text);
    }
    static inline QStringList seen;
    QtMessageHandler former;
};

} // namespace

TEST_F(QueryServer, APortFileThatNamesNoDaemonIsLeftWithOneLineInTheLog)
{
    // What the port file names: first something that closes every connection at once, then, once it has been
    // reached, the query server's own port.
    for (const bool toItself : {false, true}) {
        QTcpServer stranger;
        ASSERT_TRUE(stranger.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        QObject::connect(&stranger, &QTcpServer::newConnection, [&] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* peer = stranger.nextPendingConnection()) {
                ++connections;
                // The file is rewritten while the server is still connected here, so its next look
                // at the file finds its own port.
                if (toItself)
                    useDaemonPort(server.port());
                peer->close();
                peer->deleteLater();
            }
        });
        // Replaces the port of the fixture's daemon, and must come before start() for the server
        // to try this one.
        useDaemonPort(stranger.serverPort());
        Warnings warnings;
        Warnings::seen.clear();
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(waitFor([&] { return !Warnings::seen.isEmpty(); }, 30000)) << toItself;
        // Leaves time for a second warning to appear, as the size is to be exactly 1 and not just
        // at least 1.
        QTest::qWait(2000);
        EXPECT_EQ(Warnings::seen.size(), 1) << Warnings::seen.join('\n').toStdString();
        EXPECT_THAT(Warnings::seen.value(0).toStdString(), HasSubstr("this instance is not announced"));
        EXPECT_EQ(server.clientCount(), 0) << "the server reached itself";
        // In the second pass the file stops naming this listener with the first connection, so no
        // other may follow. In the first pass 12 bounds the number of attempts.
        EXPECT_LE(connections, toItself ? 1 : 12);
        server.stop();
    }
}

TEST_F(QueryServer, TheDaemonTheLiveLinkAndTheServerListenOnTheLoopbackAddressOnly)
{
    ASSERT_TRUE(server.start());
    EXPECT_THAT(listening_addresses(server.port()), ElementsAre("0100007F"));
    EXPECT_THAT(listening_addresses(daemon.port()), ElementsAre("0100007F"));

    zevLink_receiver receiver;
    // Listening occupies its thread until stop() is called, so stop() has to come before join().
    // The port is 0 until the system has given one.
    std::thread listener([&] { receiver.listen(0); });
    EXPECT_TRUE(waitFor([&] { return receiver.port() > 0; }));
    EXPECT_THAT(listening_addresses(receiver.port()), ElementsAre("0100007F"));
    receiver.stop();
    listener.join();
}

TEST_F(QueryServer, AnswersARequestInStepsAndOnlyAsFarAsItsBudget)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    Peer client(server.port());
    // Forty of the largest previews, as a stranger might ask, then more commands than one request may hold.
    QByteArray previews;
    for (int i = 0; i < 40; ++i)
        previews += QString("<get_material_rendering id=\"%1\" size=\"%2\"/>")
                        .arg(left)
                        .arg(LumQueryServer::largestPreview / 2)
                        .toUtf8();
    // Two requests follow each other on one connection. Their answers have to come in that order:
    // 40 for the previews, then one for each permitted command and a single refusal for the ten
    // beyond them.
    client.send(LumDaemonProtocol::frame(previews));
    client.send(
        LumDaemonProtocol::frame(QByteArray("<get_active_camera/>").repeated(LumQueryServer::mostCommands + 10)));

    // The window's own events go on between the answers.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestPause = 0;
    QTimer tick;
    // The timer fires in the window's thread every 10 ms. Whatever blocks that thread delays the
    // next tick, so the longest gap between ticks shows how long it was held up.
    QObject::connect(&tick, &QTimer::timeout, [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
    tick.start(10);
    // While the previews render, the window answers what needs no renderer.
    ASSERT_TRUE(waitFor([&] { return server.previewRendering(); }));
    Peer other(server.port());
    other.send(LumDaemonProtocol::frame("<get_active_camera/>"));
    EXPECT_EQ(other.frames(1).size(), 1);
    const QByteArrayList answers = client.frames(40 + LumQueryServer::mostCommands + 1);
    tick.stop();
    ASSERT_EQ(answers.size(), 40 + LumQueryServer::mostCommands + 1);

    const int rendered = int(std::ranges::count_if(
        answers.mid(0, 40), [](const QByteArray& answer) { return !answer.contains("<error>"); }));
    // A preview of half the largest side has a quarter of the largest area, so four of them
    // together equal one of the largest: 4 * 1/4 = 1. The fifth and later ones go over the budget
    // and get an error each.
    EXPECT_EQ(rendered, 4);
    EXPECT_THAT(answers[39].toStdString(), HasSubstr("<error>The previews of one request hold at most"));
    EXPECT_THAT(answers[40].toStdString(), HasSubstr("<camera>"));
    EXPECT_EQ(
        answers.back(),
        QString("A request is answered for its first %1 commands only").arg(LumQueryServer::mostCommands).toUtf8());
    // The previews render beside the window's own events, which are never held up for long.
    EXPECT_LT(longestPause, 1000 * time_scale);
}

TEST_F(QueryServer, APreviewUnderWayIsCutShortWhenAnotherSceneOpens)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    Peer client(server.port());
    // The largest size gives the preview time to be seen under way. The object list behind it
    // shows that the queue goes on after the interruption.
    client.send(LumDaemonProtocol::frame(QString("<get_material_rendering id=\"%1\" size=\"%2\"/><get_object_list/>")
                                             .arg(left)
                                             .arg(LumQueryServer::largestPreview)
                                             .toUtf8()));
    ASSERT_TRUE(waitFor([&] { return server.previewRendering(); }));
    // Opens a scene while the renderer is at work for the old one, to which the id in the request
    // belongs.
    ASSERT_TRUE(app.open());
    const QByteArrayList answers = client.frames(2);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_THAT(answers[0].toStdString(), HasSubstr("<error>The preview was cut short"));
    // The server goes on with the next command.
    EXPECT_THAT(answers[1].toStdString(), HasSubstr("<objects>"));
}

TEST_F(QueryServer, ASaveCutsAPreviewShortAndIsWritten)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    Peer client(server.port());
    client.send(LumDaemonProtocol::frame(QString("<get_material_rendering id=\"%1\" size=\"%2\"/>")
                                             .arg(left)
                                             .arg(LumQueryServer::largestPreview)
                                             .toUtf8()));
    ASSERT_TRUE(waitFor([&] { return server.previewRendering(); }));
    const QString path = QDir(qEnvironmentVariable("TMP")).filePath("saved.zsn");
    ASSERT_TRUE(app->sceneModel->saveScene(path)) << "the busy preview kept the scene from being saved";
    // The size of the file is looked at only when the API is no longer busy, so that a write still
    // going on is not measured.
    EXPECT_TRUE(waitFor([&] { return !app.api().is_busy(); }));
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    const QByteArrayList answers = client.frames(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_THAT(answers[0].toStdString(), HasSubstr("<error>The preview was cut short"));
}

TEST_F(QueryServer, TheViewDrawsWhileAPreviewHoldsTheRenderer)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    // The view's guides and the outline of the selection read the scene through the renderer.
    app->configuration->enableCoordinateLegend = true;
    app->configuration->showSelectionOutlines = true;
    app->scenePageShown = true;
    app->selection->add(app->sceneModel->root()->findByName("left"), false);
    LumCentralWidget widget(&app.context);
    auto* view = widget.findChild<QGraphicsView*>();
    widget.resize(200, 150);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    view->viewport()->repaint();

    // Another preview comes first, so that this one waits its turn, and holds the renderer for a while: as a large
    // preview on a busy machine would.
    zevRT_api& api = app.api();
    constexpr int heldMs = 2000;
    // The two threads take turns by these flags. `began` says that the other preview is
    // registered, `hold` tells its thread to take the lock, and `holding` says that it has it. The
    // client's request is placed between the first two, so it is sure to come second.
    std::atomic<bool> began = false, hold = false, holding = false;
    std::thread other([&] {
        api.begin_material_preview(zevRT_preview_quality::Normal);
        began = true;
        while (!hold)
            std::this_thread::yield();
        {
            // Taking the API's lock for 2 s keeps out everything that needs the scene, as a long
            // render would.
            const std::lock_guard lock(api);
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
        }
        api.end_material_preview();
    });
    while (!began)
        std::this_thread::yield();
    Peer client(server.port());
    client.send(
        LumDaemonProtocol::frame(QString("<get_material_rendering id=\"%1\" size=\"64\"/>").arg(left).toUtf8()));
    // The server reports a preview as rendering even while it waits for its turn, which is what
    // this one does.
    ASSERT_TRUE(waitFor([&] { return server.previewRendering(); }));
    hold = true;
    while (!holding)
        std::this_thread::yield();

    // The view goes on drawing meanwhile, as when the pointer passes over it.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestPause = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, sinceTick.restart());
        view->viewport()->update();
    });
    tick.start(10);
    // Measures for 1000 of the 2000 ms, so the lock is still held during the whole measurement.
    QTest::qWait(heldMs / 2);
    tick.stop();
    // A pause that has not ended in a tick is missing from the maximum, so the time since the last
    // tick is added to the comparison. If the view were blocked, this would be the pause that
    // shows it.
    longestPause = std::max(longestPause, sinceTick.elapsed());
    // Confirms that the client's preview was still unanswered when the measurement ended.
    EXPECT_TRUE(server.previewRendering());
    // Blocks this thread for the rest of the hold, and so comes after the pause has been measured.
    other.join();
    EXPECT_LT(longestPause, heldMs / 4) << "the view waited for the preview";

    // Once the preview has answered, the view reads the scene again, and the renderer is no longer busy.
    const QByteArrayList answers = client.frames(1);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_THAT(answers[0].toStdString(), HasSubstr("<image_data>"));
    EXPECT_FALSE(app.api().is_busy());
    app->scenePageShown = false;
}

TEST_F(QueryServer, DropsAClientThatDoesNotReadItsAnswersAndServesTheOthers)
{
    ASSERT_TRUE(server.start());
    const int left = materialId("left");
    ASSERT_GE(left, 0);
    Peer stalled(server.port());
    // Whatever the system has taken in stays there: this client reads nothing.
    stalled.socket_.setReadBufferSize(4096);
    // A preview of this size holds 128 * 128 * 4 = 65536 bytes, or 87384 characters in base64, so
    // a few hundred answers far exceed what a connection takes in unread.
    const QByteArray previews =
        QString("<get_material_rendering id=\"%1\" size=\"128\"/>").arg(left).toUtf8().repeated(64);
    for (int i = 0; i < 4; ++i)
        stalled.send(LumDaemonProtocol::frame(previews));

    Peer reader(server.port());
    reader.send(LumDaemonProtocol::frame("<get_active_camera/>"));
    EXPECT_EQ(reader.frames(1).size(), 1);

    // Once dropped, the client gets what was sent before, and no more. Its unread answers pile up only as fast as
    // the previews render, which takes longer on a busy machine.
    EXPECT_TRUE(waitFor([&] { return server.clientCount() == 1; }, 90000));
    reader.send(LumDaemonProtocol::frame("<get_object_list/>"));
    EXPECT_EQ(reader.frames(1).size(), 1);
    // Zero lifts the limit. Without that the rest could not be drained and the end of the
    // connection would not be seen.
    stalled.socket_.setReadBufferSize(0);
    EXPECT_LT(stalled.framesUntilClosed().size(), 4 * 64);
    EXPECT_EQ(stalled.socket_.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(QueryServer, ClientsThatNeverFinishTheirRequestsKeepNobodyOut)
{
    ASSERT_TRUE(server.start());
    // Each holds all but the end of a request of the largest size, which the server keeps until it is complete.
    QByteArray partial = LumDaemonProtocol::frame(QByteArray(LumQueryServer::longestRequest, 'a'));
    partial.chop(1);
    std::vector<std::unique_ptr<Peer>> waiting;
    for (int i = 0; i < LumQueryServer::mostClients; ++i) {
        waiting.push_back(std::make_unique<Peer>(server.port()));
        waiting.back()->send(partial);
        // Waiting for each client to be counted before the next connects makes the order in
        // `waiting` the order of arrival, on which the checks below depend.
        waitFor([&] { return server.clientCount() == i + 1; });
    }
    ASSERT_EQ(server.clientCount(), LumQueryServer::mostClients);

    // Newcomers, which stay, are answered, each in the place of the one that has waited longest; no more are held
    // than before.
    std::vector<std::unique_ptr<Peer>> newcomers;
    for (int i = 0; i < 3; ++i) {
        // Peers are held by pointer because their socket can be neither copied nor moved. Keeping
        // them in the vector leaves the newcomers connected, so each next one again finds the
        // server full.
        Peer& next = *newcomers.emplace_back(std::make_unique<Peer>(server.port()));
        next.send(LumDaemonProtocol::frame("<get_active_camera/>"));
        EXPECT_EQ(next.frames(1).size(), 1) << "newcomer " << i;
        EXPECT_LE(server.clientCount(), LumQueryServer::mostClients);
        EXPECT_TRUE(waitFor([&] { return waiting[i]->socket_.state() == QAbstractSocket::UnconnectedState; }))
            << "the longest waiting client " << i << " is still held";
    }
    // Three newcomers may cost three places and no more, so all from the fourth on must still be
    // connected.
    EXPECT_TRUE(std::all_of(waiting.begin() + 3, waiting.end(),
                            [](const auto& peer) { return peer->socket_.state() == QAbstractSocket::ConnectedState; }));
}

TEST(InstanceDaemon, WaitsLongForItsFirstPeerAndBrieflyAfterTheLast)
{
    LumInstanceDaemon daemon{60000};
    ASSERT_TRUE(daemon.listen(0));
    bool idle = false;
    QObject::connect(&daemon, &LumInstanceDaemon::idle, [&] { idle = true; });
    // Half a second is far below the 60000 given for the first peer, so the daemon must not report
    // itself idle yet.
    QTest::qWait(500);
    EXPECT_FALSE(idle);

    QTcpSocket instance;
    instance.connectToHost(QHostAddress::LocalHost, daemon.port());
    ASSERT_TRUE(instance.waitForConnected(5000));
    // The connection exists before the daemon has accepted it. Running events here lets the daemon
    // count the peer before it leaves.
    QTest::qWait(200);
    instance.disconnectFromHost();
    // Ten seconds is well short of the first limit, so only the shorter wait after the last peer
    // can meet it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle; }, 10'000)) << "the daemon outlived its last instance";
}

/// A daemon program on a port of its own, in a folder of its own that TMP names.
struct DaemonProgram {
    explicit DaemonProgram(const QStringList& arguments, int idleLimitMs = 300)
    {
        // Asks the system for a free port and gives it up again, so that the daemon can listen on
        // it.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
        probe.close();
        // The file has to be complete before the program starts, as it names the port to use.
        QFile file(QString::fromStdString(folder / ".lumetra_daemon"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(port));
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMP", QString::fromStdString(folder.path()));
        environment.insert("LUMETRA_DAEMON_IDLE_MS", QString::number(idleLimitMs));
        process.setProcessEnvironment(environment);
        process.start(LUMETRA_BIN_DIR "/lumetra_daemon", arguments);
        EXPECT_TRUE(process.waitForStarted());
    }

    // The process is ended and waited for first. The folder, declared before it, is then removed
    // after the program has gone.
    ~DaemonProgram()
    {
        process.kill();
        process.waitForFinished();
    }

    std::unique_ptr<QTcpSocket> connectedPeer() const
    {
        auto peer = std::make_unique<QTcpSocket>();
        // The program may not listen yet just after it has started, and a refused attempt returns
        // the socket to the unconnected state, from which it is tried again. After a timeout the
        // returned socket is not connected, so callers find out by their own waits.
        waitFor([&] {
            if (peer->state() == QAbstractSocket::UnconnectedState)
                peer->connectToHost(QHostAddress::LocalHost, port);
            peer->waitForConnected(100);
            return peer->state() == QAbstractSocket::ConnectedState;
        });
        return peer;
    }

    const TemporaryFolder folder;
    quint16 port = 0;
    QProcess process;
};

TEST(InstanceDaemon, ADaemonStartedByHandOutlivesItsInstances)
{
    DaemonProgram daemon({});
    const auto instance = daemon.connectedPeer();
    instance->write(LumDaemonProtocol::greeting);
    // The acknowledgement shows that the daemon has taken the instance in, so its leaving is a
    // real loss of the last peer.
    ASSERT_TRUE(waitFor([&] { return instance->bytesAvailable() >= 20; }));
    instance->disconnectFromHost();
    // Waits 2000 ms against an idle limit of 300 ms, so a daemon that obeyed the limit would have
    // ended by now.
    EXPECT_FALSE(daemon.process.waitForFinished(2000)) << "the daemon that the user started ended with its instance";
    EXPECT_EQ(daemon.process.state(), QProcess::Running);
}

TEST(InstanceDaemon, TheProgramKeepsItsInstancesAndEndsWhenNoneIsLeft)
{
    DaemonProgram program({LumDaemonProtocol::startedByInstance});
    QProcess& daemon = program.process;
    const auto connectedPeer = [&program] { return program.connectedPeer(); };
    const auto instance = connectedPeer();
    instance->write(LumDaemonProtocol::greeting);
    ASSERT_TRUE(waitFor([&] { return instance->bytesAvailable() >= 20; }));
    EXPECT_EQ(instance->readAll(), LumDaemonProtocol::acknowledgement);
    instance->write(QByteArray(LumDaemonProtocol::instanceTag) +
                    LumDaemonProtocol::frame("<lumetra_instance><title>T</title></lumetra_instance>"));

    const auto intruder = connectedPeer();
    // A greeting the daemon does not accept costs this peer its connection, while the registered
    // instance keeps its own.
    intruder->write("LumetraInstance00");
    EXPECT_TRUE(waitFor([&] { return intruder->state() == QAbstractSocket::UnconnectedState; }));

    QByteArray list;
    // The description travels on another connection and may be handled after the list is asked
    // for, so the question is repeated with a new client until the title appears.
    waitFor([&] {
        const auto client = connectedPeer();
        client->write(QByteArray(LumDaemonProtocol::greeting) + LumDaemonProtocol::listRequest);
        // 20 bytes of acknowledgement and 4 of byte count come first; the other 16 make sure that
        // some of the list's text has arrived.
        waitFor([&] { return client->bytesAvailable() >= 24 + 16; });
        list = client->readAll();
        return list.contains("<title>T</title>");
    });
    EXPECT_THAT(list.toStdString(), HasSubstr("<lumetra_instances><lumetra_instance><title>T</title>"));

    instance->disconnectFromHost();
    EXPECT_TRUE(daemon.waitForFinished(10000));
    EXPECT_EQ(daemon.exitCode(), 0);
}

TEST(InstanceDaemon, ADaemonWhoseStarterEndsBeforeRegisteringEndsSoonAfterIt)
{
    // The program that starts the daemon, and is killed before it has connected.
    QProcess starter;
    starter.start("sleep", {"600"});
    ASSERT_TRUE(starter.waitForStarted());
    // The idle limit of 60000 ms is longer than the whole test waits, so an end within 10 s can
    // only come from watching the starter's process id.
    DaemonProgram program({LumDaemonProtocol::startedByInstance, QString::number(starter.processId())}, 60000);
    QProcess& daemon = program.process;
    // Listening is seen from outside, as a connection would count as a first peer.
    const QString listening =
        QStringLiteral(": 0100007F:%1 00000000:0000 0A ").arg(program.port, 4, 16, QChar('0')).toUpper();
    ASSERT_TRUE(waitFor([&] {
        QFile table("/proc/net/tcp");
        return table.open(QIODevice::ReadOnly) && table.readAll().contains(listening.toLatin1());
    }));

    EXPECT_FALSE(daemon.waitForFinished(1500)) << "the daemon ended while the program that started it ran";
    starter.kill();
    ASSERT_TRUE(starter.waitForFinished());
    EXPECT_TRUE(daemon.waitForFinished(10000)) << "the daemon waited for a program that is gone";
    EXPECT_EQ(daemon.exitCode(), 0);
}

TEST(InstanceDaemon, HoldsABoundedNumberOfBoundedDescriptionsSoThatItsListStaysAMessage)
{
    LumInstanceDaemon daemon(60000);
    ASSERT_TRUE(daemon.listen(0));
    // Makes a description of exactly `size` bytes. The tags take 25 + 27 = 52, so a size of 100
    // gets 48 letters; the size must be at least 52.
    const auto description = [](qsizetype size) {
        const QByteArray head = "<lumetra_instance><title>", tail = "</title></lumetra_instance>";
        return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    };
    // The peer is returned so that the caller keeps the connection open, as an instance counts
    // only while it is connected.
    const auto registered = [&](const QByteArray& text) {
        auto peer = std::make_unique<Peer>(daemon.port());
        peer->send(QByteArray(LumDaemonProtocol::greeting) + LumDaemonProtocol::instanceTag +
                   LumDaemonProtocol::frame(text));
        return peer;
    };

    // One byte above the limit, to test the border itself; the loop below uses descriptions of
    // exactly the limit.
    const auto tooLong = registered(description(LumDaemonProtocol::longestDescription + 1));
    EXPECT_TRUE(waitFor([&] { return tooLong->socket_.state() == QAbstractSocket::UnconnectedState; }));

    std::vector<std::unique_ptr<Peer>> instances;
    for (int i = 0; i < LumDaemonProtocol::mostPeers; ++i)
        instances.push_back(registered(description(LumDaemonProtocol::longestDescription)));
    ASSERT_TRUE(waitFor([&] { return daemon.instances().size() == LumDaemonProtocol::mostPeers; }));
    // One more than the daemon holds. It has to be closed without displacing any of those
    // registered.
    QTcpSocket turnedAway;
    turnedAway.connectToHost(QHostAddress::LocalHost, daemon.port());
    EXPECT_TRUE(waitFor([&] { return turnedAway.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(daemon.instances().size(), LumDaemonProtocol::mostPeers);

    // The list of the fullest daemon is one message, for a peer that asks on the connection it registered with.
    EXPECT_EQ(instances.front()->bytes(20), LumDaemonProtocol::acknowledgement);
    instances.front()->send(LumDaemonProtocol::listRequest);
    const QByteArrayList list = instances.front()->frames(1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_LE(list.front().size(), qsizetype(LumDaemonProtocol::longestMessage));
    // The closing '>' in the pattern keeps the enclosing <lumetra_instances> out of the count.
    EXPECT_EQ(list.front().count("<lumetra_instance>"), LumDaemonProtocol::mostPeers);
}
