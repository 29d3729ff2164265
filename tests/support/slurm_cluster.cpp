/*
 * Runs a private Slurm cluster of one node for tests. The constructor works in a fixed order:
 * folders, slurm.conf, munged, the controller and node daemon, then a wait until sinfo reports the
 * node idle. The first of the start steps to fail puts its reason in error_, which running()
 * tests, and the later ones are skipped. Daemons and client programs alike get environment(),
 * whose SLURM_CONF leads them to this configuration. The destructor cancels the jobs first and
 * then ends the daemons.
 */
#include "support/slurm_cluster.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

const QStringList needed{"munged", "slurmctld", "slurmd", "srun", "sinfo", "scontrol", "squeue", "scancel"};

/// Slurm's daemons live in sbin, which is not on every path.
QString locate(const QString& program)
{
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin"}) : found;
}

/// A port that nothing listens on now.
int freePort()
{
    QTcpServer probe;
    // Port 0 has the system pick a free port; the probe stops listening when it goes out of scope,
    // so that a daemon can bind it.
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

QString userName()
{
    return qEnvironmentVariable("USER", getuid() == 0 ? "root" : QString::number(getuid()));
}

// Holds for each wait by itself, not for the whole start: munged, each of the two daemons and the
// idle node get up to 30 s.
constexpr int startLimitMs = 30000;

} // namespace

QStringList SlurmCluster::missingPrograms()
{
    QStringList missing;
    for (const QString& program : needed)
        if (locate(program).isEmpty())
            missing.append(program);
    return missing;
}

SlurmCluster::SlurmCluster() : node_(QString("lumetra%1").arg(QRandomGenerator::global()->bounded(100000, 999999)))
{
    if (!missingPrograms().isEmpty()) {
        error_ = "Slurm is not installed";
        return;
    }
    for (const char* name : {"munge", "state", "spool", "log"})
        std::filesystem::create_directories(folder_.path() / name);
    // munged takes a socket only in a folder that every user may pass through, as may the folders above it: those
    // of this user get the bit to pass (not to list).
    namespace fs = std::filesystem;
    const fs::perms pass = fs::perms::group_exec | fs::perms::others_exec;
    // Climbs from the munge folder towards the root and stops at the first folder that this user
    // does not own. With a scratch folder directly in /tmp, an ordinary user's munge and scratch
    // folders get the bits, and /tmp, owned by root, ends the climb.
    for (fs::path folder = folder_.path() / "munge"; folder != folder.root_path(); folder = folder.parent_path()) {
        struct stat facts {};
        if (::stat(folder.c_str(), &facts) != 0 || facts.st_uid != getuid())
            break;
        fs::permissions(folder, pass, fs::perm_options::add);
    }
    writeConfiguration();
    // The result of the wait can be dropped, because a failure there has already set error_.
    if (startMunge() && startDaemons())
        waitUntilIdle();
}

SlurmCluster::~SlurmCluster()
{
    // Jobs are cancelled while the controller can still answer; --full makes scancel signal the
    // batch script and its children too.
    if (!daemons_.empty() && running())
        run("scancel", {"--full", "--user", userName()});
    // Backwards from the order of starting: slurmd, slurmctld, then munged, which the other two
    // need to authenticate.
    for (auto daemon = daemons_.rbegin(); daemon != daemons_.rend(); ++daemon) {
        QProcess& process = **daemon;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

void SlurmCluster::writeConfiguration()
{
    const QString here = QString::fromStdString(folder_.path());
    const int controllerPort = freePort();
    int nodePort = freePort();
    // The first probe is closed by now, so the system may hand out the same port again.
    while (nodePort == controllerPort)
        nodePort = freePort();
    const QString user = userName();
    // Each arg() call fills the lowest markers left, so the chain must keep this order: node name
    // %1, ports %2 and %3, user and folder %4 and %5 in one call, CPUs %6, host %7. MinJobAge=600
    // keeps finished jobs known to the controller for 600 s, which jobNames() relies on to list
    // them.
    const QString text = QString(R"(ClusterName=%1
SlurmctldHost=%7(127.0.0.1)
SlurmctldPort=%2
SlurmdPort=%3
SlurmUser=%4
SlurmdUser=%4
AuthType=auth/munge
AuthInfo=socket=%5/munge/munge.socket
CredType=cred/munge
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
MinJobAge=600
StateSaveLocation=%5/state
SlurmdSpoolDir=%5/spool
SlurmctldPidFile=%5/slurmctld.pid
SlurmdPidFile=%5/slurmd.pid
SlurmctldLogFile=%5/log/slurmctld.log
SlurmdLogFile=%5/log/slurmd.log
NodeName=%1 NodeAddr=127.0.0.1 NodeHostname=%1 CPUs=%6 State=UNKNOWN
PartitionName=lumetra Nodes=%1 Default=YES MaxTime=INFINITE State=UP
)")
                             .arg(node_)
                             .arg(controllerPort)
                             .arg(nodePort)
                             .arg(user, here)
                             .arg(cpus)
                             // The controller runs only on the host that this line names.
                             .arg(QHostInfo::localHostName().section('.', 0, 0));
    folder_.write("slurm.conf", text.toStdString());
}

QProcess& SlurmCluster::start(const QString& program, const QStringList& arguments, const QString& log)
{
    // The process lives on the heap, so the reference given out stays valid when the vector grows:
    // startDaemons() still uses the first one after starting a second.
    auto& process = *daemons_.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QString::fromStdString(folder_ / "log") + '/' + log);
    process.start(locate(program), arguments);
    return process;
}

bool SlurmCluster::startMunge()
{
    const QString munge = QString::fromStdString(folder_ / "munge");
    QByteArray key(1024, '\0');
    // Fills the 1024 bytes as 256 numbers of 32 bits.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(key.data()),
                                         reinterpret_cast<quint32*>(key.data() + key.size()));
    const std::string keyFile = folder_.write("munge/munge.key", key.toStdString());
    // munged refuses a key file that other users can read.
    std::filesystem::permissions(keyFile, std::filesystem::perms(0600));

    QProcess& munged = start("munged",
                             {"--foreground", "--socket=" + munge + "/munge.socket",
                              "--key-file=" + munge + "/munge.key", "--log-file=" + munge + "/munged.log",
                              "--pid-file=" + munge + "/munged.pid", "--seed-file=" + munge + "/munged.seed"},
                             "munged.out");
    const QDeadlineTimer deadline(startLimitMs);
    // The socket file is the sign that munged takes requests. Waiting on the process in slices of
    // 50 ms also notices when it ends early; the check below then tells success from an early end
    // or a timeout.
    while (!QFile::exists(munge + "/munge.socket") && munged.state() != QProcess::NotRunning && !deadline.hasExpired())
        munged.waitForFinished(50);
    if (!QFile::exists(munge + "/munge.socket")) {
        error_ = "munged did not start: " + QString::fromStdString(read_file(folder_ / "log/munged.out"));
        return false;
    }
    return true;
}

bool SlurmCluster::startDaemons()
{
    // -D keeps both daemons in the foreground, so that QProcess holds the real process and can end
    // it. -N tells slurmd which node of slurm.conf it is, since the node's name is not the host's.
    QProcess& controller = start("slurmctld", {"-D", "-i"}, "slurmctld.out");
    QProcess& node = start("slurmd", {"-D", "-N", node_}, "slurmd.out");
    // Tells only that the programs were launched; whether they work together is left to
    // waitUntilIdle().
    if (!controller.waitForStarted(startLimitMs) || !node.waitForStarted(startLimitMs)) {
        error_ = "slurmctld or slurmd did not start";
        return false;
    }
    return true;
}

bool SlurmCluster::waitUntilIdle()
{
    const QDeadlineTimer deadline(startLimitMs);
    while (!deadline.hasExpired()) {
        for (const auto& daemon : daemons_)
            if (daemon->state() == QProcess::NotRunning) {
                error_ = "A Slurm daemon ended\n" + logs();
                return false;
            }
        // While the controller does not answer, run() gives an empty string, which counts as not
        // idle yet. The exact comparison also turns down "idle*", Slurm's mark for a node that
        // does not respond.
        if (run("sinfo", {"--noheader", "--format=%t"}, 5000).trimmed() == "idle")
            return true;
        QThread::msleep(200);
    }
    error_ = "The Slurm node did not become idle within 30 s\n" + logs();
    return false;
}

QString SlurmCluster::logs() const
{
    constexpr qsizetype tail = 2000;
    QString text;
    // The .out files hold what the daemons printed, the .log files what slurm.conf has them log.
    // At most the last 2000 characters of each are kept.
    for (const char* name : {"slurmctld.out", "slurmctld.log", "slurmd.out", "slurmd.log"})
        text += QString("%1:\n%2\n")
                    .arg(name, QString::fromStdString(read_file(folder_.path() / "log" / name)).right(tail));
    return text;
}

QProcessEnvironment SlurmCluster::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SLURM_CONF", QString::fromStdString(folder_ / "slurm.conf"));
    return environment;
}

QString SlurmCluster::run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(locate(program), arguments);
    // Also false when the program could not be started, so a failed launch gives an empty result
    // just as a timeout does.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList SlurmCluster::jobNames() const
{
    QStringList names;
    // --oneliner puts each job on one line of Key=value fields; "JobName=" has 8 characters, so
    // "JobName=render" gives "render".
    for (const QString& line : run("scontrol", {"--oneliner", "show", "jobs"}).split('\n', Qt::SkipEmptyParts))
        for (const QString& field : line.split(' '))
            if (field.startsWith("JobName="))
                names.append(field.mid(8));
    return names;
}

QStringList SlurmCluster::runningJobNames() const
{
    // Skipping empty parts turns the empty output of a failed or jobless query into an empty list,
    // not a list with one empty name.
    return run("squeue", {"--noheader", "--states=RUNNING", "--format=%j"}).split('\n', Qt::SkipEmptyParts);
}
