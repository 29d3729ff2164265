/*
 * Drives the network dialogs of the desktop program, in most tests against a real queue process.
 * The fixture puts the queue's socket path and settings in place first, so that the dialogs and
 * the queue meet on a socket in the test's own folder. A session then goes from the cluster list
 * to a request and on to a running network, whose interface replaces the local one in the render
 * context until the session stops. Modal sheets are answered by handlers that must be queued
 * before the call that opens the sheet. Replies arrive through the event loop, so the tests wait
 * with a helper that keeps it running.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/network/cluster_settings_dialog.h"
#include "desktop/network/network_diagnostics_dialog.h"
#include "desktop/network/queue_progress_dialog.h"
#include "desktop/network/realtime_network_dialog.h"
#include "desktop/network/render_network_tab.h"
#include "desktop/output/output_window.h"
#include "desktop/render/render_dialog.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/render_queue_tab.h"
#include "desktop/render/without_display.h"
#include "engine_api/records/output_settings.h"
#include "network/queue/queue_messages.h"
#include "network/rtnetwork_api/network.h"
#include "support/listening_addresses.h"
#include "support/picture_file.h"
#include "support/test_application.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QListWidget>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Runs the event loop in slices of at most 10 ms until the condition holds or the time is up. The
// condition is read once more at the end, so a change made by the last slice still counts. A
// condition that is always false makes this a plain wait during which events go on.
template <class Condition>
bool eventually(Condition done, int ms = 30000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

const QString queueProgram = LUMETRA_BIN_DIR "/lumetra4_network_queue";

/// A queue of the wrong release: it answers the login with an old protocol.
class OldQueue : public QLocalServer {
public:
    explicit OldQueue(const QString& name)
    {
        // A socket file left under this name would make listen() fail.
        removeServer(name);
        listen(name);
    }

protected:
    // Takes the descriptor over itself instead of leaving it to the base class, because the
    // packets need a LocalConnection around the socket. One connection is held at a time; a
    // further one replaces it.
    void incomingConnection(quintptr descriptor) override
    {
        connection_ = LocalConnection::fromSocket(std::make_unique<LocalStateConnection>(qintptr(descriptor)));
        connect(connection_.get(), &LocalConnection::xmlPacket, this, [](LocalConnection* c, const XMLPacket* p) {
            if (p->type() != QueueLogin)
                return;
            // The reply is a well-formed login answer that claims a master, which leaves the
            // protocol version as the reason to refuse it.
            auto reply = std::make_unique<XMLPacket>(QueueLoginReply);
            (*reply)["protocol_version"] = 4;
            (*reply)["has_master"] = true;
            c->sendXMLPacket(std::move(reply));
        });
    }

private:
    std::unique_ptr<LocalConnection> connection_;
};

/// A local server name and queue settings of the test's own; queues started from here end once left alone.
class NetworkDialogs : public Test {
protected:
    NetworkDialogs()
    {
        // Child processes inherit the environment, so these must be set before a queue is started,
        // whether by the test or by a dialog.
        qputenv("LUMETRA_QUEUE_SERVER", server.toUtf8());
        qputenv("LUMETRA_QUEUE_IDLE_MS", "10000");
        qputenv("LUMETRA_MASTER_ADDRESS", "127.0.0.1");
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QDir().mkpath(config + "/Orvane");
        // The queue has to find this file when it starts. It describes one cluster of two slaves
        // with one thread each, which the tests rely on when they expect one list entry, "Farm (2
        // cores)", and two slaves. The file is flushed and closed when the constructor ends.
        QFile settings(config + "/Orvane/lumetra4_network_queue.ini");
        settings.open(QIODevice::WriteOnly);
        settings.write("[cluster]\nname=Farm\nslaves=2\nthreads_per_slave=1\n");
        app->configuration->networkQueueLocation = queueProgram;
        app->configuration->scenesFolder = QString::fromStdString(app.folder / "scenes");
        QDir().mkpath(app->configuration->scenesFolder);
    }

    ~NetworkDialogs() override
    {
        // This covers the queue started by startQueue(). It is asked to end first and killed after
        // 10 seconds. Its socket file is then removed by hand, since a killed process leaves it
        // behind and the wait below would last its full 30 seconds.
        if (queue.state() != QProcess::NotRunning) {
            queue.terminate();
            if (!queue.waitForFinished(10000))
                queue.kill();
            queue.waitForFinished(10000);
            QFile::remove(server);
        }
        // A queue that the dialogs started ends once alone, and takes its socket along.
        eventually([&] { return !QFileInfo::exists(server); }, 30000);
        // Unset last, after the queues are gone, so that the next test in this process starts
        // without them.
        qunsetenv("LUMETRA_QUEUE_SERVER");
        qunsetenv("LUMETRA_QUEUE_IDLE_MS");
        qunsetenv("LUMETRA_MASTER_ADDRESS");
    }

    /// Runs the next modal sheet for real, for at most a minute.
    void runNextDialog()
    {
        // The handler is queued for one dialog, so this is called once before each sheet that is
        // expected. A sheet that never finishes is rejected by the timer instead of hanging the
        // test. With the dialog as its context, the timer is dropped if the dialog goes first.
        app.shell.onNextDialog([](QDialog& dialog) {
            QTimer::singleShot(60000, &dialog, &QDialog::reject);
            return dialog.exec();
        });
    }

    /// The session's interface becomes the render context's while the session runs, as in the main window.
    void joinRenderContext(LumRealtimeNetworkDialog& dialog)
    {
        // Without these two connections a session would run, but the render context would keep its
        // local interface.
        QObject::connect(&dialog, &LumRealtimeNetworkDialog::networkRTSessionStarted, &app.render,
                         &LumRenderContext::onNetworkRTSessionStarted);
        QObject::connect(&dialog, &LumRealtimeNetworkDialog::networkRTSessionEnded, &app.render,
                         &LumRenderContext::onNetworkRTSessionEnded);
        // Port 0 lets the system pick a free port, so that tests do not collide with each other or
        // with other programs.
        dialog.port = 0;
    }

    /// Asks for a session on the queue's one cluster, as the user does in the dialog.
    void askForSession(LumRealtimeNetworkDialog& dialog)
    {
        // Two sheets open on the way, one for the connection and one for the session request, and
        // each needs its own handler beforehand. A failed assertion only leaves this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        runNextDialog();
        dialog.sendSlaveClusterRequest();
        ASSERT_TRUE(eventually([&] { return dialog.clusterList()->count() == 1; }));
        dialog.clusterList()->item(0)->setSelected(true);
        runNextDialog();
        dialog.onRTSessionButton();
    }
    void startSession(LumRealtimeNetworkDialog& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(askForSession(dialog));
        // The slaves have to start and connect before the session counts as running, hence the
        // longer limit. The status text says where it got stuck.
        ASSERT_TRUE(eventually([&] { return dialog.isRunning(); }, 60000)) << dialog.statusText().toStdString();
    }

    void startQueue()
    {
        queue.setProcessChannelMode(QProcess::ForwardedChannels);
        queue.start(queueProgram, {});
        ASSERT_TRUE(queue.waitForStarted(10000));
        // A started process is not yet a listening one. Waiting for the socket file keeps a dialog
        // from trying to connect too early.
        ASSERT_TRUE(eventually([&] { return QFileInfo::exists(server); }, 10000));
    }

    // The order matters: the socket path is built from the application's folder, so the
    // application must be constructed before it.
    TestApplication app;
    QString server = QString::fromStdString(app.folder / "queue.socket");
    QProcess queue;
};

} // namespace

TEST(NetworkQueueLocation, IsLookedForBesideTheProgramAndThenWhereItWasFoundLast)
{
    TestApplication app;
    LumRenderNetworkTab tab;
    QPushButton* find = nullptr;
    for (QPushButton* button : tab.findChildren<QPushButton*>())
        if (button->text() == "Set Network Queue Location")
            find = button;
    ASSERT_TRUE(find);
    // Never the folder that the program was started in.
    ASSERT_NE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // No answer is queued for this click, so it only shows which folder the file dialog opens in.
    find->click();
    ASSERT_EQ(app.shell.fileDialogs, QStringList{"Find Lumetra Network Queue"});
    EXPECT_EQ(app.shell.fileDialogFolders.last().toStdString(), QCoreApplication::applicationDirPath().toStdString());

    const QString chosen = QString::fromStdString(app.folder.write("tools/my_queue", ""));
    app.shell.chooseNext({chosen});
    find->click();
    EXPECT_EQ(app->configuration->networkQueueLocation, chosen);
    // An empty choice stands for a cancelled dialog. The dialog must now open in the folder of the
    // file chosen before, not beside the program.
    app.shell.chooseNext({});
    find->click();
    EXPECT_EQ(app.shell.fileDialogFolders.last().toStdString(), QFileInfo(chosen).absolutePath().toStdString());
}

TEST_F(NetworkDialogs, OpeningTheQueueStartsItAndRefusesAnOldOne)
{
    // The fixture has set the queue's location to a program that exists, which is why the tab
    // begins as "Installed" although nothing is running.
    LumRenderNetworkTab tab;
    tab.show();
    EXPECT_EQ(tab.statusText(), "Status: Installed");
    EXPECT_TRUE(tab.openButton()->isVisible());

    // Not running yet: the sheet starts the program and connects on its second try.
    QSignalSpy connections(&tab, &LumRenderNetworkTab::newConnection);
    runNextDialog();
    tab.openQueue();
    EXPECT_EQ(tab.statusText(), "Status: Connected");
    ASSERT_EQ(connections.count(), 1);
    EXPECT_FALSE(tab.openButton()->isEnabled());
    ASSERT_TRUE(tab.connection());
    EXPECT_EQ(tab.connection()->state(), LocalSocket::Connected);
    // The test ends and deletes the connection itself, then gives the tab null so that it no
    // longer refers to the deleted object. That also brings the status back to "Installed".
    tab.connection()->disconnectFromServer();
    delete tab.connection();
    tab.setConnection(nullptr);
    EXPECT_EQ(tab.statusText(), "Status: Installed");

    // The started queue leaves by itself once alone. One of an old release is refused.
    const QString oldName = QString::fromStdString(app.folder / "old.socket");
    // Connections made from here on go to the old queue. The fixture's own path is unchanged, so
    // its destructor still waits for the first queue's socket to disappear.
    qputenv("LUMETRA_QUEUE_SERVER", oldName.toUtf8());
    OldQueue old(oldName);
    auto* connection = new LocalConnection;
    LumQueueProgressDialog sheet(connection, {}, nullptr);
    QString shown;
    // This handler does not run the dialog's own loop. It pumps events until the refusal is shown
    // and copies the text before closing, because the sheet may show something else afterwards.
    app.shell.onNextDialog([&](QDialog& dialog) {
        QTimer::singleShot(60000, &dialog, &QDialog::reject);
        eventually([&] { return sheet.statusText().startsWith("Could not connect"); });
        shown = sheet.statusText();
        // Closed as the user would, so that the sheet lets go of its connection.
        dialog.reject();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(sheet.connectToQueue());
    EXPECT_EQ(shown, "Could not connect to Lumetra Network Queue.\nCheck if Queue is connected to the Network "
                     "Master.\nAlso check if Queue version is newer than 4.4.7");
}

TEST_F(NetworkDialogs, ASessionShowsTheSlavesPictureAndStopsBackToTheLocalOne)
{
    ASSERT_TRUE(app.open(SceneText{.width = 64, .height = 48}));
    ASSERT_NO_FATAL_FAILURE(startQueue());
    LumRealtimeNetworkDialog dialog(nullptr, nullptr);
    // Must come before the session starts, or the signal that hands over the network interface
    // would be missed.
    joinRenderContext(dialog);

    runNextDialog();
    dialog.sendSlaveClusterRequest();
    ASSERT_TRUE(eventually([&] { return dialog.clusterList()->count() == 1; }));
    // Two slaves with one thread each, from the fixture's settings, make 2 cores.
    EXPECT_EQ(dialog.clusterList()->item(0)->text(), "Farm (2 cores)");

    // No cluster chosen: nothing is sent.
    app.shell.pressNext("OK");
    dialog.onRTSessionButton();
    EXPECT_THAT(app.shell.shown, Contains("Please select a cluster"));

    dialog.clusterList()->item(0)->setSelected(true);
    runNextDialog();
    dialog.onRTSessionButton();
    ASSERT_TRUE(eventually([&] { return dialog.isRunning(); }, 60000)) << dialog.statusText().toStdString();
    EXPECT_EQ(dialog.statusText(), "RT Session running");
    EXPECT_EQ(dialog.sessionButton()->text(), "Stop Session");
    EXPECT_TRUE(app.render.networkSessionActive);
    // While the session runs, the context's interface is the network's, so the view asks the
    // slaves for its frames instead of the local renderer.
    EXPECT_NE(app.render.api, app.render.localRenderApi());
    // The slaves have loaded the session scene, which is gone.
    EXPECT_THAT(QDir(app->configuration->scenesFolder).entryList({"*.zsn"}), IsEmpty());

    // The view's interface gives the slaves' frames.
    ASSERT_TRUE(eventually([&] { return bool(app.render.api->new_frame(false)); }));
    const zevRT_display_frame frame = app.render.api->new_frame(true);
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 48);

    dialog.diagnostics()->show();
    // Called directly instead of waiting for the timer. The table then has one row for each of the
    // two slaves.
    dialog.diagnostics()->onStatisticsTimeout();
    EXPECT_EQ(dialog.diagnostics()->slaveTable()->topLevelItemCount(), 2);
    EXPECT_THAT(dialog.diagnostics()->fpsText().toStdString(), StartsWith("FPS:"));

    // Stopping opens a sheet too, so a handler is needed again before the same button is pressed.
    runNextDialog();
    dialog.onRTSessionButton();
    EXPECT_FALSE(dialog.isRunning());
    EXPECT_FALSE(app.render.networkSessionActive);
    EXPECT_EQ(app.render.api, app.render.localRenderApi());
    EXPECT_FALSE(dialog.diagnostics()->isVisible());
    EXPECT_TRUE(app.view());

    // The queue goes: the dialog says so, and a later end is harmless.
    queue.kill();
    ASSERT_TRUE(eventually([&] { return dialog.statusText() == "Disconnected from Queue"; }));
    // The killed queue leaves its socket file. The fixture's destructor skips its own removal once
    // the process has ended, and would then wait 30 seconds for the file to vanish.
    QFile::remove(server);
    dialog.endSession();
}

TEST_F(NetworkDialogs, SendingAStillToTheNetworkRendersItThereAndDropsTheLocalJob)
{
    const std::string scene = app.folder.write("car.zsn", SceneText{}.text());
    ASSERT_TRUE(app.openFile(QString::fromStdString(scene)));
    app.context.fileName = QString::fromStdString(scene);
    // The picture takes the number after this one: 4 here gives "car.5.png" below.
    app->configuration->screenshotNumber = 4;
    app->configuration->renderingsFolder = QString::fromStdString(app.folder / "renders");
    zevRT_output_settings& output = *app.render.outputSettings;
    output.render_width = 48;
    output.render_height = 32;
    output.render_output_type = zevRT_OUTPUT_PNG;
    // The renderer's folder for job files is taken once per process.
    app.render.api->render_paths()->zsnFilesFolder = app->configuration->scenesFolder.toStdString();
    {
        // The queue's batch runs see no display.
        const WithoutDisplay batchRuns;
        // A process keeps the environment it was started with, so the queue must start while the
        // guard is alive. The guard's end does not change it for the queue.
        ASSERT_NO_FATAL_FAILURE(startQueue());
    }

    LumRenderDialog dialog(nullptr);
    dialog.mainTab()->setOutputMode(LumRenderMainTab::SendToNetwork);
    runNextDialog(); // the connection
    runNextDialog(); // the job
    dialog.renderAction();
    // The job was handed to the network queue, so it must not stay in the dialog's own list, where
    // it would be rendered a second time.
    EXPECT_TRUE(dialog.queueTab()->queue().jobs.isEmpty()) << dialog.queueTab()->queue().jobs.size();

    const std::filesystem::path picture = app.folder.path() / "renders/car.5.png";
    // The file is looked for before it is opened, and its width must be the 48 set above. A file
    // that exists but does not yet read as such a picture is tried again until the 90 seconds are
    // over.
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(picture) && PictureFile(picture).width == 48; }, 90000))
        << app.shell.shown.join(" | ").toStdString();
}

// Lets a network session and a local render overlap, then checks that the slaves deliver no frames
// while the question is open and resume after the render.
TEST_F(NetworkDialogs, TheSlavesRestWhileTheRenderWindowAsksWhetherToStop)
{
    ASSERT_TRUE(app.open(SceneText{.width = 320, .height = 240}));
    app->configuration->renderingsFolder = QString::fromStdString(app.folder / "renders");
    QDir().mkpath(app->configuration->renderingsFolder);
    ASSERT_NO_FATAL_FAILURE(startQueue());
    LumRealtimeNetworkDialog session(nullptr, nullptr);
    joinRenderContext(session);
    ASSERT_NO_FATAL_FAILURE(startSession(session));
    RTNetwork* network = session.network();
    int frames = 0;
    QObject::connect(network, &RTNetwork::frameAvailable, [&] { ++frames; });
    // Frames must be flowing first; otherwise a count of zero during the question would prove
    // nothing.
    ASSERT_TRUE(eventually([&] { return frames > 2; }));

    // A progressive still, which renders here and runs on until it is stopped.
    zevRT_output_settings& output = *app.render.outputSettings;
    output.animation_rendering = false;
    output.use_realtime_renderer = true;
    output.max_render_time = 0;
    output.max_frames = 100000;
    output.render_width = 64;
    output.render_height = 48;
    output.no_wait = true;
    LumRenderDialog dialog(nullptr);
    dialog.showPage(dialog.queueTab());
    // The user clicks Stop and reads the question for a while, then saves what there is.
    int framesWhileAsked = -1;
    bool pausedWhileAsked = false;
    app.shell.onNextDialog([&](QDialog& box) {
        // Frames on their way when the question came still arrive.
        QTest::qWait(500);
        // Counting starts after the first half second. With 12 frames then and still 12 after
        // another 1.5 seconds the result is 0; a single further frame would make it 1.
        const int before = frames;
        QTest::qWait(1500);
        framesWhileAsked = frames - before;
        pausedWhileAsked = network->paused();
        return ScriptedShell::press(box, "Save and stop");
    });
    bool clicked = false;
    QTimer user;
    // The call to startRender() below does not return until the render is over, so the click has
    // to come from a timer that its event loop serves. The timer looks every 20 ms for a render
    // window with a Stop button.
    user.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!qobject_cast<zevQt_win*>(window) || clicked)
                continue;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text() == "Stop") {
                    // Set before the delayed click, so that later ticks of the timer do not click
                    // again. The 300 ms let the render get going, and the button as context drops
                    // the click if the window closes first.
                    clicked = true;
                    QTimer::singleShot(300, button, &QPushButton::click);
                }
        }
    });
    user.start(20);
    // Returns after the question has been answered with "Save and stop", so the values noted in
    // the handler can be read from here on.
    EXPECT_TRUE(dialog.startRender());
    ASSERT_TRUE(clicked) << "the render ended before the click";
    EXPECT_TRUE(pausedWhileAsked);
    EXPECT_EQ(framesWhileAsked, 0);

    // The render is over: the slaves render the view again.
    EXPECT_FALSE(network->paused());
    // A fresh count is taken, since frames from before the render would satisfy a check against
    // zero.
    const int afterRender = frames;
    EXPECT_TRUE(eventually([&] { return frames > afterRender; }));
    runNextDialog();
    session.onRTSessionButton();
    EXPECT_FALSE(session.isRunning());
}

TEST(ClusterSettings, RefusesBadNamesAndKeepsItsListsConsistent)
{
    ScriptedShell shell;
    LumRTClusterSettingsDialog dialog;
    // The name createCluster is both a signal with the cluster's name and a method that asks for
    // one, so the overload has to be picked. The spy counts the names that were accepted.
    QSignalSpy created(&dialog, qOverload<const QString&>(&LumRTClusterSettingsDialog::createCluster));
    dialog.onClusterListReceived({"Farm", "Studio"});

    // Answers the name prompt without showing it. The cast holds because createCluster() asks
    // through a QInputDialog. The name is copied into the handler, which runs later, inside the
    // call below.
    const auto enter = [&](const QString& name) {
        shell.onNextDialog([name](QDialog& input) {
            static_cast<QInputDialog&>(input).setTextValue(name);
            return int(QDialog::Accepted);
        });
        dialog.createCluster();
    };
    // A space, a slash, a backslash and an apostrophe: one forbidden character per name, so four
    // messages are expected.
    for (const char* bad : {"two words", "a/b", "back\\slash", "it's"})
        enter(bad);
    enter("Farm");
    enter("");
    // None of the six entries may reach the signal. The duplicate and the empty name have messages
    // of their own, so the count of illegal characters stays at 4.
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(shell.shown.filter("Illegal character entered").size(), 4);
    EXPECT_THAT(shell.shown, Contains("Illegal character entered, please don't use any of the following characters: "
                                      "\" \\ / \" '\" and whitespaces"));
    EXPECT_THAT(shell.shown, Contains("Cluster already exists, please enter a unique name"));
    EXPECT_THAT(shell.shown, Contains("No cluster name was entered"));
    enter("Night");
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created[0][0].toString(), "Night");

    // The two lists belong together by position: b-node has the value 2 and a-node the value 1.
    // They are given unsorted on purpose, so that sorting has something to do.
    dialog.onSlaveListReceived({"b-node", "a-node"}, {QVariant(2), QVariant(1)});
    ASSERT_EQ(dialog.availableSlaves()->count(), 2);
    dialog.clusterChoice()->setCurrentText("Farm");
    // The details apply because "Farm" is the current choice, which therefore has to be set first.
    dialog.onClusterDetailsReceived("Farm", {"b-node"}, {QVariant(2)});
    ASSERT_EQ(dialog.clusterSlaves()->count(), 1);
    // Both selected: only the one not yet in the cluster is added, and the list is sorted.
    dialog.availableSlaves()->setCurrentRow(0);
    dialog.availableSlaves()->item(0)->setSelected(true);
    dialog.availableSlaves()->item(1)->setSelected(true);
    dialog.addSlaveToCluster();
    ASSERT_EQ(dialog.clusterSlaves()->count(), 2);
    EXPECT_EQ(dialog.clusterSlaves()->item(0)->text(), "a-node");

    // Details of another cluster, or lists of two lengths, change nothing.
    dialog.onClusterDetailsReceived("Studio", {"c-node"}, {QVariant(3)});
    dialog.onClusterDetailsReceived("Farm", {"c-node"}, {});
    EXPECT_EQ(dialog.clusterSlaves()->count(), 2);

    QSignalSpy saved(&dialog,
                     qOverload<const QString&, const QList<QVariant>&>(&LumRTClusterSettingsDialog::saveCluster));
    dialog.saveCluster();
    ASSERT_EQ(saved.count(), 1);
    // The values follow the sorted names, a-node with 1 and then b-node with 2. A list that sorted
    // the names alone would save 2 before 1.
    EXPECT_EQ(saved[0][1].toList(), (QList<QVariant>{1, 2}));
}

TEST_F(NetworkDialogs, APortThatIsTakenEndsTheSessionWithAMessage)
{
    ASSERT_TRUE(app.open(SceneText{.width = 64, .height = 48}));
    ASSERT_NO_FATAL_FAILURE(startQueue());
    QTcpServer taken;
    // Binding without a port number lets the system choose one. The server stays alive to the end
    // of the test, so the port remains occupied when the session tries to listen on it.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    LumRealtimeNetworkDialog dialog(nullptr, nullptr);
    dialog.port = taken.serverPort();
    // Only the request is made here; startSession() would wait for a running session, which this
    // test must not get.
    ASSERT_NO_FATAL_FAILURE(askForSession(dialog));
    const QString expected = QString("Unable to listen on port %1").arg(taken.serverPort());
    ASSERT_TRUE(eventually([&] { return dialog.statusText() == expected; }));
    // The queue's answer to the stop leaves the message, and no slave was started.
    eventually([] { return false; }, 1500);
    EXPECT_EQ(dialog.statusText(), expected);
    EXPECT_FALSE(dialog.isRunning());
    EXPECT_FALSE(dialog.network());
}

TEST_F(NetworkDialogs, TheMasterListensWhereItsSlavesConnectAndTakesOnlyThose)
{
    // No address chosen: the master listens on the one it sends to the slaves, not on every address.
    qunsetenv("LUMETRA_MASTER_ADDRESS");
    // The same function that names the master's address is used for the expectation, so the test
    // works on whatever network the machine has. A machine without such an address fails here.
    const QHostAddress host(LumRealtimeNetworkDialog::localIPv4Address());
    ASSERT_FALSE(host.isNull());
    ASSERT_TRUE(app.open(SceneText{.width = 64, .height = 48}));
    ASSERT_NO_FATAL_FAILURE(startQueue());
    LumRealtimeNetworkDialog dialog(nullptr, nullptr);
    dialog.port = 0;
    ASSERT_NO_FATAL_FAILURE(startSession(dialog));

    RTNetwork* network = dialog.network();
    ASSERT_TRUE(network);
    const std::string kernelForm =
        QString("%1").arg(qbswap(host.toIPv4Address()), 8, 16, QChar('0')).toUpper().toStdString();
    EXPECT_THAT(listening_addresses(network->serverPort()), ElementsAre(kernelForm));

    // A stranger that speaks the handshake is not taken.
    QTcpSocket stranger;
    stranger.connectToHost(host, network->serverPort());
    ASSERT_TRUE(stranger.waitForConnected(5000));
    QByteArray handshake(24, '\0');
    // The message keeps its 24 bytes: the four letters replace the first four zeros, and the
    // number 1 fills the last eight, 16 to 23, in little-endian order.
    handshake.replace(0, 4, "LMRT");
    qToLittleEndian(quint64(1), handshake.data() + 16);
    stranger.write(handshake);
    // The master has to close the connection from its side, since the test never does. The count
    // of two slaves then shows that the stranger was not added.
    EXPECT_TRUE(eventually([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }, 10000));
    EXPECT_EQ(network->slaves().size(), 2);

    runNextDialog();
    dialog.onRTSessionButton();
    EXPECT_FALSE(dialog.isRunning());
}

TEST_F(NetworkDialogs, TheSessionWindowsAreWideEnoughForTheirTitles)
{
    LumRealtimeNetworkDialog dialog(nullptr, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{&dialog, dialog.diagnostics()}) {
        // Shown first, so that the width read below is the one the window really opens with.
        window->show();
        QFont bold = window->font();
        bold.setBold(true);
        // Beside the title sit the window's icon and its three buttons.
        EXPECT_GT(window->width(), QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * 24)
            << window->windowTitle().toStdString();
        window->hide();
    }
}
