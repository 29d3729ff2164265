/*
 * Checks the stream format of queue jobs byte by byte, then runs the real queue program and talks
 * to it over its local socket. Through QueueProgram the tests send jobs and wait for replies by
 * type, where waiting for one type drops the messages before it, so replies must be awaited in the
 * order in which they come. Rendering is replaced by programs that just succeed or fail, except in
 * the realtime session, where two slaves connect to a master in the test process. The last tests
 * cover who may own the socket path.
 */
#include "libs/utility/local/local_connection.h"
#include "libs/utility/streams.h"
#include "network/peer.h"
#include "network/queue/queue_job.h"
#include "network/queue/queue_messages.h"
#include "network/queue_program.h"
#include "network/rtnetwork_api/network.h"
#include "network/rtnetwork_api/network_api.h"
#include "support/other_user.h"
#include "support/test_session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

using namespace testing;

namespace {

// Fills a job so that nearly every field has a value to find in the stream. Two strings stay
// unset, and the decoding below expects them as empty strings in their places.
QueueJob fullJob()
{
    QueueJob job;
    job.sceneFile = "/scenes/a.zsn";
    job.output = "/out/a.jpg";
    job.textures = {"/t/wood.jpg", "/t/sky.hdr"};
    job.typeFlags = QueueJob::Still;
    job.totalFrames = 1;
    job.version = queueJobVersion();
    job.vrFTPHost = "ftp.local";
    job.vrFTPPort = "21";
    job.vrFTPUsername = "me";
    job.vrFTPPassword = "secret";
    return job;
}

/// Reads a big-endian Qt string of the old stream format.
QString readString(const QByteArray& bytes, qsizetype& at)
{
    // The length counts bytes of UTF-16, not characters: "21" has length 4, and `at` moves on by 8
    // in all. A null string has the length 0xffffffff and no bytes after it.
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
    at += 4;
    if (length == 0xffffffff)
        return {};
    QString text(qsizetype(length / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromBigEndian<quint16>(bytes.constData() + at + 2 * i));
    at += length;
    return text;
}

} // namespace

TEST(QueueJobs, TravelInVariantsInTheOldStreamFormat)
{
    registerQueueJobTypes();
    QueueJobExtended job(fullJob());
    job.realtime = true;
    job.cluster = "Render farm";

    // Decoded by hand: user type 127, the type name, four zero bytes, the twelve fields, then realtime and cluster.
    const QByteArray bytes = serialized(QVariant::fromValue(job));
    EXPECT_EQ(qFromBigEndian<quint32>(bytes.constData()), 127u);
    EXPECT_EQ(bytes[4], '\0');
    // Four bytes of type id and one null flag come before the name.
    qsizetype at = 5;
    const quint32 nameLength = qFromBigEndian<quint32>(bytes.constData() + at);
    // The length of the name includes its closing zero: 16 letters and one more, hence 17.
    EXPECT_EQ(QByteArray(bytes.constData() + at + 4, nameLength), QByteArray("QueueJobExtended", 17));
    at += 4 + nameLength;
    EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData() + at), 0);
    at += 4;
    EXPECT_EQ(readString(bytes, at), "/scenes/a.zsn");
    EXPECT_EQ(readString(bytes, at), "/out/a.jpg");
    EXPECT_TRUE(readString(bytes, at).isEmpty());
    // The list of textures starts with its count.
    EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData() + at), 2);
    at += 4;
    EXPECT_EQ(readString(bytes, at), "/t/wood.jpg");
    EXPECT_EQ(readString(bytes, at), "/t/sky.hdr");
    // The type flags and then the number of frames, both 1 for this still.
    EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData() + at), 1);
    EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData() + at + 4), 1);
    at += 8;
    // Written out, although the job takes it from queueJobVersion(): a change of that version
    // needs a change here.
    EXPECT_EQ(readString(bytes, at), "4.3.18");
    for (const char* text : {"ftp.local", "21", "", "me", "secret"})
        EXPECT_EQ(readString(bytes, at), text);
    EXPECT_EQ(bytes[at++], '\1');
    EXPECT_EQ(readString(bytes, at), "Render farm");
    // Nothing may follow the cluster, or a reader of several records would lose its place.
    EXPECT_EQ(at, bytes.size());

    LumDataStream in(bytes);
    QVariant back;
    in >> back;
    // The reader has to undo what was decoded by hand above; a variant of a foreign type gives a
    // default job instead of an error.
    EXPECT_EQ(QueueJobExtended::fromVariant(back), job);
    EXPECT_EQ(QueueJobExtended::fromVariant(QVariant(42)), QueueJobExtended());
}

TEST(QueueJobs, OlderShortRecordsReadOneAfterAnother)
{
    registerQueueJobTypes();
    // What an older sender wrote: the record ends after the type flags.
    const auto shortJob = [](const QString& scene) {
        QByteArray bytes;
        LumDataStream out(&bytes);
        // The name is followed directly by the scene, then two empty strings, a count of no
        // textures and the flags.
        out << quint32(127) << qint8(0) << "QueueJob" << scene << QString() << QString() << qint32(0)
            << qint32(QueueJob::Still);
        return bytes;
    };
    QByteArray list;
    LumDataStream out(&list);
    // The head of a variant list: its type, the null flag and the count. The records are appended
    // to the same array behind it, so the stream must not write again afterwards.
    out << quint32(QMetaType::QVariantList) << qint8(0) << qint32(2);
    list += shortJob("/one.zsn") + shortJob("/two.zsn");

    LumDataStream in(list);
    QVariant whole;
    in >> whole;
    const QVariantList jobs = whole.toList();
    ASSERT_EQ(jobs.size(), 2);
    const QueueJob first = jobs[0].value<QueueJob>(), second = jobs[1].value<QueueJob>();
    // The first record must not take its missing fields from the bytes of the second. It ends with
    // an empty version, while the record at the end of the stream gets "0.0.0".
    EXPECT_EQ(first.sceneFile, "/one.zsn");
    EXPECT_EQ(first.totalFrames, 0);
    EXPECT_TRUE(first.version.isEmpty());
    EXPECT_EQ(second.sceneFile, "/two.zsn");
    EXPECT_EQ(second.version, "0.0.0");
    // The flags are the last field of a short record, so reading them shows that the second one
    // started at the right byte.
    EXPECT_EQ(second.typeFlags, QueueJob::Still);
}

namespace {

/// The queue program with a folder, settings and a local server name of its own, and two slaves of one thread.
class NetworkQueue : public Test, public QueueProgram {
protected:
    // The base class replaces {home} in these settings, starts the program and connects to it, so
    // a test body begins with a queue that answers.
    NetworkQueue()
        : QueueProgram("[General]\nrender_program=" LUMETRA_BIN_DIR "/lumetra4\njobs_folder={home}/jobs\n"
                       "[cluster]\nname=Farm\nslaves=2\nthreads_per_slave=1\n")
    {
    }
};

} // namespace

TEST_F(NetworkQueue, LogsInListsItsClusterAndRefusesJobsWithoutScenes)
{
    send(QueueLogin);
    const auto login = next(QueueLoginReply);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->value("protocol_version").toInt(), 5);
    EXPECT_TRUE(login->value("has_master").toBool());

    send(ClusterListRequest);
    const auto clusters = next(ClusterListReply);
    ASSERT_TRUE(clusters);
    EXPECT_EQ(clusters->value("clusters").toStringList(), QStringList{"Farm"});
    // Two slaves of one thread each make 2 cores.
    EXPECT_EQ(clusters->value("clusterCores").toStringList(), QStringList{"2"});

    QueueJobExtended missing;
    missing.sceneFile = QString::fromStdString(home / "nowhere.zsn");
    submit(missing);
    const auto refused = next(QueueJobReply);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->value("accepted").toBool());

    // A realtime job for a cluster that the queue does not have.
    QueueJobExtended other;
    // The scene exists this time, so that the unknown cluster is left as the reason for the
    // refusal.
    other.sceneFile = QString::fromStdString(home.write("s.zsn", SceneText{}.text()));
    other.realtime = true;
    other.cluster = "Elsewhere";
    submit(other);
    const auto unknown = next(QueueJobReply);
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->value("accepted").toBool());
}

TEST(NetworkQueueLines, NameEachJobByTheFileThatItRendersNotByItsJobFile)
{
    // A renderer that renders nothing and ends well.
    QueueProgram queue("[General]\nrender_program=/bin/true\njobs_folder={home}/jobs\n[cluster]\nname=Farm\nslaves=1\n",
                       QProcessEnvironment::systemEnvironment(), true);
    // `name` is what the queue should print: the file name of the video output where there is one,
    // else that of the output.
    struct Row {
        const char* job;
        int flags;
        const char* output;
        const char* videoOutput;
        const char* name;
    };
    // As the window hands them over: a movie's `output` is named after the movie with the frames' suffix.
    for (const Row& row : {
             Row{"untitled.14.jpg.ext", QueueJob::Still, "Renderings/untitled.14.jpg", "", "untitled.14.jpg"},
             Row{"drill.9.mp4.jpg.ext", QueueJob::Animation | QueueJob::EncodeMovie,
                 "Animations/drill.9/frames/drill.9.mp4.jpg", "Animations/drill.9/drill.9.mp4", "drill.9.mp4"},
             Row{"drill_VR.5.jpg.ext", QueueJob::VRImages | QueueJob::KeepFrames, "VR/drill_VR.5.png",
                 "VR/drill_VR.5/drill_VR.5.html", "drill_VR.5.html"},
         }) {
        QueueJobExtended job;
        job.sceneFile = QString::fromStdString(queue.home.write(row.job, SceneText{}.text()));
        job.output = QString::fromStdString(queue.home / row.output);
        if (*row.videoOutput)
            job.videoOutput = QString::fromStdString(queue.home / row.videoOutput);
        job.typeFlags = row.flags;
        queue.submit(job);
        // This reply must be taken before the end of the job is awaited, since waiting for
        // QueueJobEnded would drop it.
        const auto reply = queue.next(QueueJobReply);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->value("accepted").toBool());
        std::string printed;
        EXPECT_TRUE(waitFor(
            [&] {
                // readAll() hands out each piece of output just once, so the pieces are collected;
                // the string starts empty for each job.
                printed += queue.queue.readAll().toStdString();
                return printed.find("Job rendered") != std::string::npos;
            },
            30000))
            << printed;
        // The closing newline makes sure that nothing follows the name, such as the suffix of the
        // job file.
        for (const std::string line : {"Job accepted: ", "Rendering ", "Job rendered: "})
            EXPECT_THAT(printed, HasSubstr(line + row.name + "\n"));
        EXPECT_THAT(printed, Not(HasSubstr(".ext")));
        // The window that sent the job hears where it went.
        const auto ended = queue.next(QueueJobEnded);
        ASSERT_TRUE(ended) << row.name;
        EXPECT_EQ(ended->value("name").toString().toStdString(), row.name);
        EXPECT_EQ(ended->value("output").toString().toStdString(),
                  queue.home / (*row.videoOutput ? row.videoOutput : row.output));
        EXPECT_TRUE(ended->value("failure").toString().isEmpty());
    }
}

TEST(NetworkQueueLines, SayThatASessionStartsOneSlaveOfTheQueueWhereTheSettingsAskForNone)
{
    // The settings 0 and -3 are both raised to one slave and cause the warning; 1 is the lowest
    // value that does not.
    for (const auto& [slaves, told] : {std::pair{"0", true}, std::pair{"-3", true}, std::pair{"1", false}}) {
        SCOPED_TRACE(slaves);
        QueueProgram queue(std::string("[General]\njobs_folder={home}/jobs\n[cluster]\nname=Farm\nslaves=") + slaves +
                               "\nthreads_per_slave=1\n",
                           QProcessEnvironment::systemEnvironment(), true);
        queue.send(ClusterListRequest);
        const auto clusters = queue.next(ClusterListReply);
        ASSERT_TRUE(clusters);
        // One slave of one thread gives 1 core, for the raised settings too.
        EXPECT_EQ(clusters->value("clusterCores").toStringList(), QStringList{"1"});
        // The output is read once, after the reply, so the warning has to be printed by then and
        // not only when a session starts.
        const std::string printed = queue.queue.readAll().toStdString();
        const std::string warning = std::string("The cluster's setting slaves=") + slaves +
                                    " is below 1: a realtime session starts 1 slave of the queue, beside those of "
                                    "machine_ids";
        if (told)
            EXPECT_THAT(printed, HasSubstr(warning));
        else
            EXPECT_THAT(printed, Not(HasSubstr("slaves=")));
    }
}

TEST(NetworkQueueLines, TellTheWindowThatAJobFailedAndWhereItsFramesWereLeft)
{
    QueueProgram queue(
        "[General]\nrender_program=/bin/false\njobs_folder={home}/jobs\n[cluster]\nname=Farm\nslaves=1\n",
        QProcessEnvironment::systemEnvironment(), true);
    // `framesThere` puts a frame in the folder before the job runs; `framesTold` expects the queue
    // to report that folder. It does so only for a movie whose frames exist and were not asked to
    // be kept.
    struct Row {
        int flags;
        bool framesThere;
        bool framesTold;
    };
    int number = 0;
    for (const Row& row :
         {Row{QueueJob::Still, false, false}, Row{QueueJob::Animation | QueueJob::EncodeMovie, true, true},
          Row{QueueJob::Animation | QueueJob::EncodeMovie, false, false},
          Row{QueueJob::Animation | QueueJob::EncodeMovie | QueueJob::KeepFrames, true, false}}) {
        // Each job has a folder of its own, lamp.1 to lamp.4, so that the frames of one cannot be
        // taken for those of another.
        const std::string movie = "Animations/lamp." + std::to_string(++number);
        if (row.framesThere)
            queue.home.write(movie + "/frames/lamp.0.jpg", "");
        // The scene file is written again under the same name; only the output paths differ
        // between the jobs.
        QueueJobExtended job;
        job.sceneFile = QString::fromStdString(queue.home.write("lamp.ext", SceneText{}.text()));
        job.output = QString::fromStdString(queue.home / (movie + "/frames/lamp.mp4.jpg"));
        job.videoOutput = QString::fromStdString(queue.home / (movie + "/lamp.mp4"));
        job.typeFlags = row.flags;
        queue.submit(job);
        // Waiting straight for the end drops the job's reply, which is not checked here.
        const auto ended = queue.next(QueueJobEnded);
        ASSERT_TRUE(ended) << number;
        // /bin/false exits with code 1, and the message passes that on.
        EXPECT_EQ(ended->value("failure").toString(), "the renderer ended with code 1") << number;
        EXPECT_EQ(ended->value("left").toString().toStdString(),
                  row.framesTold ? queue.home / (movie + "/frames") : std::string())
            << number;
    }
    std::string printed = queue.queue.readAll().toStdString();
    // The second job is the one that left frames to report, hence lamp.2.
    EXPECT_THAT(printed, HasSubstr("The frames that it rendered before it ended are in " +
                                   (queue.home / "Animations/lamp.2/frames") + "\n"));
}

TEST_F(NetworkQueue, StartsTheClustersSlavesForARealtimeSessionAndEndsThem)
{
    TestSession local{1};
    RTNetwork network;
    // Port 0 lets the system choose a free one; the queue learns it below through serverPort().
    ASSERT_TRUE(network.listen(0, QHostAddress::LocalHost));
    zevRT_network_api api(&network, local.api.get());

    QueueJobExtended job;
    job.sceneFile = QString::fromStdString(local.folder.write("session.zsn", SceneText{}.text()));
    job.realtime = true;
    job.cluster = "Farm";
    job.version = queueJobVersion();
    submit(job);
    const auto accepted = next(QueueJobReply);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->value("accepted").toBool());
    const auto connecting = next(RealtimeSlavesConnecting);
    ASSERT_TRUE(connecting);
    // The master is told the ids of the slaves to come, and takes no others.
    QSet<quint64> machineIds;
    // The ids are 64-bit numbers sent as text. Collecting them in a set also shows that the two
    // slaves got different ones.
    for (const QString& id : connecting->value("machine_ids").toStringList())
        machineIds.insert(id.toULongLong());
    EXPECT_EQ(machineIds.size(), 2);
    // The list must be in place before the address goes out, because the slaves can connect as
    // soon as they know it.
    network.acceptOnly(machineIds);
    send(RealtimeMasterAddress, {{"host", "127.0.0.1"}, {"port", network.serverPort()}});
    // A connection with an id that the queue did not announce. accepted() is called to run the
    // event loop while the master reads the handshake; its result does not matter, as the dropped
    // connection is what counts.
    Peer stranger(network.serverPort(), RTConnectionType::State, 1);
    stranger.accepted();
    EXPECT_TRUE(waitFor([&] { return !stranger.connected(); }));

    // Starting two processes takes time, so this waits up to a minute.
    ASSERT_TRUE(next(RealtimeSlavesLoading, 60000));
    // Both slaves have both connections by then: the scene goes to both.
    ASSERT_EQ(network.slaves().size(), 2);
    EXPECT_TRUE(network.slaves()[0]->hasFrameConnection() && network.slaves()[1]->hasFrameConnection());
    // The spy has to exist before init(), or it could miss the signal.
    QSignalSpy initialised(&network, &RTNetwork::slavesInitialized);
    api.init({.scene_file = job.sceneFile.toStdString()}, nullptr);
    ASSERT_TRUE(waitFor([&] { return initialised.count() == 1; }, 60000));
    api.set_resolution(64, 48);
    api.start();
    // A frame exists only once both slaves have delivered their bands, so this covers the whole
    // way from the scene to the assembled image.
    ASSERT_TRUE(waitFor([&] { return bool(network.frame()); }, 30000));

    // Watched from before the stop, since the slaves may disconnect while the reply is awaited.
    QSignalSpy aborted(&network, &RTNetwork::sessionAborted);
    send(RealtimeStopSession);
    ASSERT_TRUE(next(RealtimeSessionEnded));
    // The slaves are gone, and with them the session.
    EXPECT_TRUE(waitFor([&] { return aborted.count() == 1; }, 20000));
    EXPECT_TRUE(network.slaves().isEmpty());
}

TEST_F(NetworkQueue, TellsWhenTheSlavesCannotStart)
{
    // The running queue has the old settings, so it is stopped and started again to use these. The
    // path is built directly, because {home} is replaced only in the constructor of QueueProgram.
    home.write("config/Orvane/lumetra4_network_queue.ini",
               "[General]\nslave_program=" + (home / "missing_slave") + "\n[cluster]\nname=Farm\n");
    queue.terminate();
    // Two queues cannot share the socket, so the old one must be gone before the new one starts.
    queue.waitForFinished(10000);
    connection.disconnectFromServer();
    // The process object keeps its environment, so the new queue uses the same home and server
    // name.
    queue.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
    ASSERT_TRUE(queue.waitForStarted(10000));
    ASSERT_TRUE(waitFor(
        [&] {
            // Repeated until the new queue listens. The handler for messages stays attached to
            // this connection, so next() works as before.
            connection.connectToServer(server, true);
            return connection.state() == LocalSocket::Connected;
        },
        5000));

    QueueJobExtended job;
    job.sceneFile = QString::fromStdString(home.write("s.zsn", SceneText{}.text()));
    job.realtime = true;
    job.cluster = "Farm";
    submit(job);
    ASSERT_TRUE(next(RealtimeSlavesConnecting));
    // No master needs to listen on this port: the slave program does not exist, so nothing gets as
    // far as connecting.
    send(RealtimeMasterAddress, {{"host", "127.0.0.1"}, {"port", 40000}});
    const auto error = next(RealtimeError);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->value("error").toString().toStdString(), HasSubstr("could not start"));
}

TEST_F(NetworkQueue, ASecondQueueRefusesToTakeOverTheSocketOfOneThatRuns)
{
    QProcess second;
    // The same environment gives the second queue the same server name and settings.
    second.setProcessEnvironment(queue.processEnvironment());
    second.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("Another network queue is already running"));

    // The first one still has its socket, and answers.
    send(QueueLogin);
    EXPECT_TRUE(next(QueueLoginReply));
    LocalConnection other;
    // The open connection would survive the removal of the socket file. A new one shows that the
    // path still leads to the first queue.
    other.connectToServer(server, true);
    EXPECT_EQ(other.state(), LocalSocket::Connected);
}

TEST(NetworkQueueSocket, AStaleSocketFileIsReplacedAndNothingElse)
{
    const TemporaryFolder home;
    const std::string path = home / "queue.socket";
    // What a queue that was killed leaves: a socket file that nobody listens on.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the size keeps the closing zero of the cleared array; a longer path would
    // be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    ASSERT_TRUE(std::filesystem::exists(path));

    QProcess queue;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
    environment.insert("LUMETRA_QUEUE_SERVER", QString::fromStdString(path));
    queue.setProcessEnvironment(environment);
    queue.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
    ASSERT_TRUE(queue.waitForStarted(10000));
    LocalConnection connection;
    EXPECT_TRUE(waitFor(
        [&] {
            // Tried again until the queue has replaced the file, since started does not yet mean
            // listening.
            connection.connectToServer(QString::fromStdString(path), true);
            return connection.state() == LocalSocket::Connected;
        },
        10000));
    queue.terminate();
    // The first run has to end before a plain file can take its path.
    EXPECT_TRUE(queue.waitForFinished(10000));

    // A file of another kind under that name is no socket of a queue: it stays, and the queue does not start.
    std::filesystem::remove(path);
    home.write("queue.socket", "notes");
    queue.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
    ASSERT_TRUE(queue.waitForFinished(10000));
    EXPECT_EQ(queue.exitCode(), 1);
    // The exit code alone would not show whether the file was replaced first, so its content is
    // compared.
    EXPECT_EQ(read_file(path), "notes");
}

TEST(NetworkQueueSocket, AnotherUsersSocketUnderTheNameIsLeftAloneAndNoQueueListensThere)
{
    // Making a socket that belongs to someone else takes root; other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can start a process of another user here";
    const TemporaryFolder home;
    const OpenFolder open;
    ASSERT_FALSE(open.path.empty());
    const std::string path = open.path + "/queue.socket";
    int ready[2], report[2];
    // End 0 of a pipe reads and end 1 writes. The other process gets the writing ends, and a byte
    // on `ready` tells that its socket is up.
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(report), 0);

    QProcess queue;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
    environment.insert("LUMETRA_QUEUE_SERVER", QString::fromStdString(path));
    queue.setProcessEnvironment(environment);
    // Runs the queue to its end and returns its error output. As it waits for the exit, it can be
    // called again with the same process object. Every run must fail with code 1 and leave the
    // socket in place.
    const auto refusal = [&] {
        queue.start(QString(LUMETRA_BIN_DIR) + "/lumetra4_network_queue", {});
        EXPECT_TRUE(queue.waitForFinished(20000));
        EXPECT_EQ(queue.exitCode(), 1);
        EXPECT_TRUE(std::filesystem::exists(path)) << "the other user's socket was removed";
        return queue.readAllStandardError().toStdString();
    };

    // One that serves there, and one that it left behind: neither is the user's to take over.
    int status = 0;
    const pid_t serving = startOtherUsersSocket(path, true, ready[1], report[1]);
    // Without this wait the queue could start before the socket exists, and would then find the
    // name free.
    ASSERT_TRUE(awaitByte(ready[0]));
    EXPECT_THAT(refusal(), HasSubstr("is served by another user"));
    ::kill(serving, SIGTERM);
    ::waitpid(serving, &status, 0);
    // The process has been waited for, so nobody serves the socket any more, but its file remains.
    // The reason must change from the running server to the owner of the file.
    EXPECT_THAT(refusal(), HasSubstr("belongs to another user"));
    for (const int end : {ready[0], ready[1], report[0], report[1]})
        ::close(end);
}
