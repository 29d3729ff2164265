/*
 * Runs jobs through the queue program on a Slurm cluster that belongs to the test, and checks the
 * results by picture size and by the names of the jobs the cluster ran. A still job goes from a
 * session to a job file, to the queue, and ends as a picture on disk. A realtime job makes the
 * queue start slaves, which connect to a master inside the test and send frames to it. The cluster
 * is created first in each test, so a queue program made after it is also destroyed before it.
 */
#include "network/queue_program.h"
#include "network/rtnetwork_api/network.h"
#include "network/rtnetwork_api/network_api.h"
#include "support/picture_file.h"
#include "support/slurm_cluster.h"
#include "support/test_session.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// The queue program with "srun" as its launcher, on the test's own cluster; its jobs' batch runs get a home of
/// their own.
class QueueOnSlurm : public QueueProgram {
public:
    explicit QueueOnSlurm(const SlurmCluster& cluster)
        : QueueProgram(
              "[General]\nlauncher=srun\nrender_program=" LUMETRA_BIN_DIR "/lumetra4\nslave_program=" LUMETRA_BIN_DIR
              "/lumetra4_slave\njobs_folder={home}/jobs\n[cluster]\nname=Slurm\nslaves=2\nthreads_per_slave=1\n",
              environmentOf(cluster))
    {
    }

private:
    // Static because the base class needs the result before this object exists. It starts from the
    // cluster's own variables so that srun reaches that cluster, then moves the home and drops
    // both display variables, so that the programs do not depend on the desktop the test is
    // started from.
    static QProcessEnvironment environmentOf(const SlurmCluster& cluster)
    {
        QProcessEnvironment environment = cluster.environment();
        const QString home = QString::fromStdString(cluster.folder() / "home");
        environment.insert("HOME", home);
        environment.insert("LUMETRA4", home + "/root");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }
};

} // namespace

TEST(Slurm, AClusterOfItsOwnRunsAStep)
{
    const SlurmCluster cluster;
    SKIP_OR_FAIL_WITHOUT_SLURM(cluster);
    // The output of echo ends with a newline, hence the trimming. Without a name of its own, a job
    // started by srun is called after its command, which is why the tests look for program names.
    EXPECT_EQ(cluster.run("srun", {"-N1", "-n1", "echo", "from a step"}).trimmed(), "from a step");
    EXPECT_THAT(cluster.jobNames(), Contains("echo"));
}

TEST(Slurm, TheNetworkQueueRendersAJobAsAStepAndThePictureComesBack)
{
    const SlurmCluster cluster;
    SKIP_OR_FAIL_WITHOUT_SLURM(cluster);

    TestSession session;
    ASSERT_TRUE(session.start());
    session.paths.zsnFilesFolder = session.folder.path();
    zevRT_output_settings output;
    output.render_folder = session.folder / "out";
    output.render_filename = "still.png";
    output.render_output_type = zevRT_OUTPUT_PNG;
    output.render_width = 40;
    output.render_height = 30;
    output.no_wait = true;
    output.add_to_queue = true;
    output.job_filename = session.folder / "still.png.ext";
    // The job file has to be complete before the queue hears of it, so the session's commands are
    // waited for and its last write is checked.
    ASSERT_TRUE(session->render_image(output) && session->wait_for_commands() && !session->last_write_failed());

    QueueOnSlurm queue(cluster);
    QueueJobExtended job;
    job.sceneFile = QString::fromStdString(output.job_filename);
    job.output = QString::fromStdString(session.folder / "out/still.png");
    job.typeFlags = QueueJob::Still;
    job.totalFrames = 1;
    job.version = queueJobVersion();
    queue.submit(job);
    const auto accepted = queue.next(QueueJobReply);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->value("accepted").toBool());

    const std::string still = session.folder / "out/still.png";
    // The queue's reply only says that the job was accepted; the render itself goes on afterwards,
    // so the test polls for the picture.
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(still); }, 240000));
    // Its job folder goes once the render has ended well.
    EXPECT_TRUE(waitFor([&] { return std::filesystem::is_empty(queue.home / "jobs"); }, 60000));
    const PictureFile picture(still);
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(40, 30));
    EXPECT_THAT(cluster.jobNames(), Contains("lumetra4"));
}

TEST(Slurm, TheSlavesOfARealtimeSessionRunAsStepsAndTheirPictureComesBack)
{
    const SlurmCluster cluster;
    SKIP_OR_FAIL_WITHOUT_SLURM(cluster);
    QueueOnSlurm queue(cluster);
    TestSession local{1};
    RTNetwork network;
    ASSERT_TRUE(network.listen(0, QHostAddress::LocalHost));
    zevRT_network_api api(&network, local.api.get());

    QueueJobExtended job;
    job.sceneFile = QString::fromStdString(local.folder.write("session.zsn", SceneText{}.text()));
    job.realtime = true;
    // The same name as under [cluster] in the settings above.
    job.cluster = "Slurm";
    job.version = queueJobVersion();
    queue.submit(job);
    const auto connecting = queue.next(RealtimeSlavesConnecting);
    ASSERT_TRUE(connecting);
    QSet<quint64> machineIds;
    for (const QString& id : connecting->value("machine_ids").toStringList())
        machineIds.insert(id.toULongLong());
    // The list of machines is in place before the queue is told the master's address, so no slave
    // can arrive ahead of it.
    network.acceptOnly(machineIds);
    queue.send(RealtimeMasterAddress, {{"host", "127.0.0.1"}, {"port", network.serverPort()}});

    ASSERT_TRUE(queue.next(RealtimeSlavesLoading, 120000));
    // Exactly two names, because the settings ask for slaves=2.
    EXPECT_THAT(cluster.runningJobNames(), ElementsAre("lumetra4_slave", "lumetra4_slave"));
    // The spy has to exist before init, or a signal sent early would not be counted.
    QSignalSpy initialised(&network, &RTNetwork::slavesInitialized);
    api.init({.scene_file = job.sceneFile.toStdString()}, nullptr);
    ASSERT_TRUE(waitFor([&] { return initialised.count() == 1; }, 60000));
    api.set_resolution(64, 48);
    api.start();
    ASSERT_TRUE(waitFor([&] { return bool(network.frame()); }, 60000));
    EXPECT_EQ(network.frame().width, 64);
    EXPECT_EQ(network.frame().height, 48);

    queue.send(RealtimeStopSession);
    ASSERT_TRUE(queue.next(RealtimeSessionEnded));
    // The message about the session's end does not prove that the steps have left the cluster, so
    // that is polled separately.
    EXPECT_TRUE(waitFor([&] { return cluster.runningJobNames().isEmpty(); }, 30000));
}
