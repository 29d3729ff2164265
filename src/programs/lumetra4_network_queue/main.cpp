// The network queue: a program without windows that takes render jobs and realtime sessions from the application
// over a local connection and runs them on the one configured cluster. Every job and every render slave is started
// through the launcher command of the settings: none runs them on this machine, "srun" on a Slurm cluster that shares
// the scene folder. Accepted jobs stay on disk until they have rendered.

#include "libs/utility/files.h"
#include "libs/utility/local/local_connection.h"
#include "libs/utility/streams.h"
#include "network/queue/queue_job.h"
#include "network/queue/queue_messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// What the queue runs, and where; from the settings file of the program, with defaults for this machine.
struct Settings {
    QStringList launcher;
    QString clusterName;
    /// The slaves that the queue starts for a realtime session, at least one: the session begins once they are
    /// connected, and the slaves started by hand join it then.
    int slaves = 2;
    /// What the settings file asked for, when that was fewer.
    std::optional<int> slavesBelowOne;
    int threadsPerSlave = 0;
    QString slaveProgram;
    QString renderProgram;
    QString jobsFolder;
    /// Machine ids of slaves started by hand, which the master of a session takes beside the queue's own.
    QStringList handStartedSlaves;

    static Settings read()
    {
        const QSettings file(QSettings::IniFormat, QSettings::UserScope, "Orvane", "lumetra4_network_queue");
        const QString here = QCoreApplication::applicationDirPath();
        Settings settings;
        // An empty value, as "launcher=" leaves it, is one empty word: no launcher, not a program without a name.
        for (const QString& word : file.value("launcher").toStringList())
            if (!word.trimmed().isEmpty())
                settings.launcher.append(word);
        settings.clusterName = file.value("cluster/name", "This machine").toString();
        settings.slaves = file.value("cluster/slaves", 2).toInt();
        if (settings.slaves < 1)
            settings.slavesBelowOne = std::exchange(settings.slaves, 1);
        settings.threadsPerSlave = std::max(file.value("cluster/threads_per_slave", 0).toInt(), 0);
        settings.handStartedSlaves = file.value("cluster/machine_ids").toStringList();
        settings.slaveProgram = file.value("slave_program", here + "/lumetra4_slave").toString();
        settings.renderProgram = file.value("render_program", here + "/lumetra4").toString();
        settings.jobsFolder =
            file.value("jobs_folder", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/jobs")
                .toString();
        return settings;
    }

    int coresPerSlave() const { return threadsPerSlave > 0 ? threadsPerSlave : QThread::idealThreadCount(); }

    /// A process of `program` with its arguments, through the launcher when there is one. No shell is involved.
    void start(QProcess& process, const QString& program, const QStringList& arguments) const
    {
        if (launcher.isEmpty())
            return process.start(program, arguments);
        process.start(launcher.first(), launcher.mid(1) + QStringList{program} + arguments);
    }
};

/// Accepts the application's connections on the local server.
class Server : public QLocalServer {
    Q_OBJECT

signals:
    void accepted(LocalConnection* connection);

protected:
    void incomingConnection(quintptr descriptor) override
    {
        // The socket is the user's alone, but a process of another user that reaches it gets nothing.
        if (!LocalSocket::peerIsOwnUser(qintptr(descriptor))) {
            qWarning("A process of another user connected to the queue and was turned away");
            ::close(int(descriptor));
            return;
        }
        auto socket = std::make_unique<LocalStateConnection>(qintptr(descriptor));
        emit accepted(LocalConnection::fromSocket(std::move(socket)).release());
    }
};

/// The path of what a job writes: the movie, frames' pattern or viewer page of an animation or a VR set, which the
/// window puts into `videoOutput`, and a still's picture.
QString writtenBy(const QueueJob& job)
{
    const bool series = job.typeFlags & (QueueJob::Animation | QueueJob::VRImages);
    return series && !job.videoOutput.isEmpty() ? job.videoOutput : job.output;
}

/// What the user calls a job, as the window's queue names it: the file that it renders. The scene file that carries
/// it ("chair.1.jpg.ext") is the window's own.
QString nameOf(const QueueJob& job)
{
    const QString written = QFileInfo(writtenBy(job)).fileName();
    return written.isEmpty() ? QFileInfo(job.sceneFile).fileName() : written;
}

/// The folder in which an animation that ended early leaves the frames it rendered, when it holds any: that of the
/// frames, where the window's job has its `output`.
QString framesLeftBy(const QueueJob& job)
{
    if (!(job.typeFlags & QueueJob::Animation) || job.output.isEmpty())
        return {};
    const QDir frames = QFileInfo(job.output).absoluteDir();
    return frames.exists() && !frames.isEmpty(QDir::Files | QDir::NoDotAndDotDot) ? frames.absolutePath() : QString();
}

/// A job accepted for rendering: its folder in the jobs folder holds a copy of the scene and the record.
struct StoredJob {
    QString folder;
    QueueJobExtended job;
    /// Who submitted the job, while it is connected; none for a job read back at a start.
    QPointer<LocalConnection> client;

    QString sceneCopy() const { return QDir(folder).filePath(QFileInfo(job.sceneFile).fileName()); }
};

class Queue : public QObject {
    Q_OBJECT

public:
    explicit Queue(Settings settings) : settings_(std::move(settings))
    {
        connect(&server_, &Server::accepted, this, &Queue::onClient);
        sessionTimeout_.setSingleShot(true);
        connect(&sessionTimeout_, &QTimer::timeout, this, [this] { failSession("The render slaves did not connect"); });
        // Without LUMETRA_QUEUE_IDLE_MS the queue waits for clients for as long as it runs.
        bool isNumber = false;
        const int idleMs = qEnvironmentVariableIntValue("LUMETRA_QUEUE_IDLE_MS", &isNumber);
        if (isNumber && idleMs > 0) {
            idle_.setInterval(idleMs);
            idle_.setSingleShot(true);
            connect(&idle_, &QTimer::timeout, this, [this] {
                if (clients_ == 0 && !renderer_ && slaves_.empty())
                    QCoreApplication::quit();
                else
                    idle_.start();
            });
            idle_.start();
        }
    }

    bool listen()
    {
        const QString name = lumQueueServerName();
        // Two queues starting at once would each find no other: one at a time looks and takes the name.
        QLockFile lock(name + ".lock");
        if (!lock.lock()) {
            qCritical().noquote() << "Cannot lock" << lock.fileName();
            return false;
        }
        if (const Answer answer = probe(name); answer != Answer::None) {
            if (answer == Answer::Stranger)
                qCritical().noquote() << name << "is served by another user: no queue listens there";
            else
                qCritical().noquote() << "Another network queue is already running on" << name;
            return false;
        }
        // Nobody answers there: a queue that crashed left its socket file behind. Anything else stays.
        if (struct stat facts{}; ::lstat(QFile::encodeName(name).constData(), &facts) == 0) {
            if (facts.st_uid != ::geteuid()) {
                qCritical().noquote() << name << "belongs to another user: it stays, and no queue listens there";
                return false;
            }
            if (!S_ISSOCK(facts.st_mode)) {
                qCritical().noquote() << name << "is in the way: it is no socket, and it stays";
                return false;
            }
            QLocalServer::removeServer(name);
        }
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_.listen(name)) {
            qCritical().noquote() << "Cannot listen on" << name << ":" << server_.errorString();
            return false;
        }
        qInfo().noquote() << "Lumetra network queue listening on" << name;
        if (settings_.slavesBelowOne)
            qWarning().noquote() << QString("The cluster's setting slaves=%1 is below 1: a realtime session starts 1 "
                                            "slave of the queue, beside those of machine_ids")
                                        .arg(*settings_.slavesBelowOne);
        loadStoredJobs();
        return true;
    }

private:
    enum class Answer { None, Own, Stranger };

    /// A queue that runs accepts a connection; a stale socket file refuses it.
    static Answer probe(const QString& name)
    {
        QLocalSocket probe;
        probe.connectToServer(name);
        constexpr int answerLimitMs = 2000;
        Answer answer = Answer::None;
        if (probe.waitForConnected(answerLimitMs))
            answer = LocalSocket::peerIsOwnUser(probe.socketDescriptor()) ? Answer::Own : Answer::Stranger;
        probe.abort();
        return answer;
    }

    void onClient(LocalConnection* connection)
    {
        connection->setParent(this);
        ++clients_;
        connect(connection, &LocalConnection::xmlPacket, this, &Queue::onPacket);
        connect(connection, &LocalConnection::disconnected, this, [this](LocalConnection* gone) {
            --clients_;
            gone->disconnect(this);
            gone->deleteLater();
        });
    }

    static void reply(LocalConnection* connection, int type, const QVariantMap& values = {})
    {
        auto packet = std::make_unique<XMLPacket>(type);
        for (auto it = values.begin(); it != values.end(); ++it)
            (*packet)[it.key()] = it.value();
        connection->sendXMLPacket(std::move(packet));
    }

    void onPacket(LocalConnection* connection, const XMLPacket* packet)
    {
        switch (packet->type()) {
        case QueueLogin:
            return reply(connection, QueueLoginReply,
                         {{"protocol_version", lumQueueProtocolVersion}, {"has_master", true}});
        case ClusterListRequest:
            return reply(
                connection, ClusterListReply,
                {{"clusters", QStringList{settings_.clusterName}},
                 {"clusterCores", QStringList{QString::number(settings_.slaves * settings_.coresPerSlave())}}});
        case QueueSubmitJobs:
            return onJobs(connection, packet->value("jobs").toList());
        case RealtimeMasterAddress:
            return startSlaves(connection, packet->value("host").toString(), packet->value("port").toInt());
        case RealtimeStopSession:
            endSession();
            return reply(connection, RealtimeSessionEnded);
        default:
            qDebug() << "Unknown message" << packet->type();
        }
    }

    void onJobs(LocalConnection* connection, const QVariantList& list)
    {
        QList<QueueJobExtended> jobs;
        for (const QVariant& value : list)
            jobs.append(QueueJobExtended::fromVariant(value));
        const bool realtime = jobs.size() == 1 && jobs.first().realtime;
        const bool scenesThere = !jobs.isEmpty() && std::all_of(jobs.begin(), jobs.end(), [](const auto& job) {
            return QFileInfo(job.sceneFile).isFile();
        });
        if (!scenesThere || (realtime && jobs.first().cluster != settings_.clusterName)) {
            qWarning() << "Job refused: a scene file is missing, or the cluster is unknown";
            return reply(connection, QueueJobReply, {{"accepted", false}});
        }
        if (realtime) {
            reply(connection, QueueJobReply, {{"accepted", true}});
            return beginSession(connection, jobs.first());
        }
        // The application forgets the jobs once they are accepted: they are on disk before it hears so.
        for (const QueueJobExtended& job : jobs)
            if (!store(job, connection))
                return reply(connection, QueueJobReply, {{"accepted", false}});
        reply(connection, QueueJobReply, {{"accepted", true}});
        renderNext();
    }

    // Realtime sessions

    /// The master takes only the slaves whose machine ids it is told here. Each slave of the queue gets one that
    /// nobody can guess, in its environment, which other users of its machine cannot read.
    void beginSession(LocalConnection* connection, const QueueJobExtended& job)
    {
        endSession();
        sessionClient_ = connection;
        sceneFolder_ = QFileInfo(job.sceneFile).absolutePath();
        QStringList machineIds = settings_.handStartedSlaves;
        for (int i = 0; i < settings_.slaves; ++i) {
            slaveIds_.append(QRandomGenerator::system()->generate64());
            machineIds.append(QString::number(slaveIds_.back()));
        }
        reply(connection, RealtimeSlavesConnecting, {{"machine_ids", machineIds}});
    }

    void startSlaves(LocalConnection* connection, const QString& host, int port)
    {
        if (connection != sessionClient_ || !slaves_.empty() || port <= 0 || port > 0xffff || host.isEmpty())
            return;
        for (const quint64 id : std::as_const(slaveIds_)) {
            auto& slave = slaves_.emplace_back(std::make_unique<QProcess>());
            QProcess* process = slave.get();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LUMETRA_MACHINE_ID", QString::number(id));
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            connect(process, &QProcess::readyReadStandardOutput, this, [this, process] { onSlaveOutput(process); });
            // Queued: a failed start is told from within `start`, and the reaction may end the whole session.
            connect(
                process, &QProcess::finished, this, [this, process] { onSlaveFinished(process); },
                Qt::QueuedConnection);
            connect(
                process, &QProcess::errorOccurred, this,
                [this, process](QProcess::ProcessError error) {
                    if (error == QProcess::FailedToStart)
                        onSlaveFinished(process);
                },
                Qt::QueuedConnection);
            settings_.start(*process, settings_.slaveProgram,
                            {"--host", host, "--port", QString::number(port), "--scene-folder", sceneFolder_,
                             "--threads", QString::number(settings_.threadsPerSlave)});
        }
        constexpr int connectLimitMs = 60000;
        sessionTimeout_.start(connectLimitMs);
    }

    void onSlaveOutput(QProcess* process)
    {
        while (process->canReadLine())
            if (process->readLine().trimmed() == "lumetra4_slave: connected")
                ++connectedSlaves_;
        // The master broadcasts the scene once, to the slaves connected at that moment: all must be there.
        if (!loadingAnnounced_ && connectedSlaves_ == int(slaves_.size()) && sessionClient_) {
            loadingAnnounced_ = true;
            sessionTimeout_.stop();
            reply(sessionClient_, RealtimeSlavesLoading);
        }
    }

    void onSlaveFinished(QProcess* process)
    {
        const bool ofThisSession = std::any_of(slaves_.begin(), slaves_.end(),
                                               [process](const auto& slave) { return slave.get() == process; });
        if (!ofThisSession)
            return;
        if (!loadingAnnounced_ && sessionClient_) {
            failSession(QString("A render slave could not start or connect: %1").arg(process->errorString()));
            return;
        }
        // Slaves of a session that the application has left end by themselves; nobody is told.
        const bool allGone = std::all_of(slaves_.begin(), slaves_.end(),
                                         [](const auto& slave) { return slave->state() == QProcess::NotRunning; });
        if (allGone)
            QTimer::singleShot(0, this, [this] { endSession(); });
    }

    void failSession(const QString& error)
    {
        QPointer<LocalConnection> client = sessionClient_;
        endSession();
        if (client)
            reply(client, RealtimeError, {{"error", error}});
    }

    void endSession()
    {
        sessionTimeout_.stop();
        for (const auto& slave : slaves_) {
            slave->disconnect(this);
            if (slave->state() != QProcess::NotRunning) {
                slave->terminate();
                if (!slave->waitForFinished(5000))
                    slave->kill();
                slave->waitForFinished(5000);
            }
        }
        slaves_.clear();
        slaveIds_.clear();
        sessionClient_ = nullptr;
        connectedSlaves_ = 0;
        loadingAnnounced_ = false;
    }

    // Jobs

    bool store(const QueueJobExtended& job, LocalConnection* client)
    {
        const QString folder = QDir(settings_.jobsFolder)
                                   .filePath(QString("job-%1-%2")
                                                 .arg(QDateTime::currentMSecsSinceEpoch())
                                                 .arg(++jobCounter_, 4, 10, QChar('0')));
        if (!QDir().mkpath(folder)) {
            qWarning().noquote() << "Cannot make the job folder" << folder;
            return false;
        }
        StoredJob stored{folder, job, client};
        if (!QFile::copy(job.sceneFile, stored.sceneCopy())) {
            qWarning().noquote() << "Cannot copy the job file" << job.sceneFile;
            QDir(folder).removeRecursively();
            return false;
        }
        // The password stays in memory only; a job read back after a restart uploads nothing.
        QueueJobExtended record = job;
        record.vrFTPPassword.clear();
        QSaveFile file(QDir(folder).filePath("job.dat"));
        if (!file.open(QIODevice::WriteOnly)) {
            QDir(folder).removeRecursively();
            return false;
        }
        LumDataStream stream(&file);
        stream << record;
        if (!commitWhole(file)) {
            QDir(folder).removeRecursively();
            return false;
        }
        pending_.append(stored);
        qInfo().noquote() << "Job accepted:" << nameOf(job);
        return true;
    }

    void loadStoredJobs()
    {
        QDir folder(settings_.jobsFolder);
        for (const QString& name : folder.entryList({"job-*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = folder.filePath(name);
            if (QFileInfo::exists(QDir(path).filePath("failed")))
                continue;
            QFile file(QDir(path).filePath("job.dat"));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            StoredJob stored{path, {}, {}};
            LumDataStream stream(&file);
            stream >> stored.job;
            if (stream.status() == QDataStream::Ok && QFileInfo(stored.sceneCopy()).isFile())
                pending_.append(stored);
        }
        if (!pending_.isEmpty())
            qInfo() << pending_.size() << "stored jobs to render";
        renderNext();
    }

    void renderNext()
    {
        if (renderer_ || pending_.isEmpty())
            return;
        const StoredJob job = pending_.takeFirst();
        renderer_ = std::make_unique<QProcess>();
        renderer_->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(renderer_.get(), &QProcess::finished, this, [this, job](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit)
                return finishJob(job, QString("the renderer crashed"));
            finishJob(job, code == 0 ? QString() : QString("the renderer ended with code %1").arg(code));
        });
        connect(renderer_.get(), &QProcess::errorOccurred, this, [this, job](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finishJob(job, "the renderer could not start: " + renderer_->errorString());
        });
        qInfo().noquote() << "Rendering" << nameOf(job.job);
        QStringList arguments{"-server"};
        if (settings_.threadsPerSlave > 0)
            arguments << "-threads" << QString::number(settings_.threadsPerSlave);
        settings_.start(*renderer_, settings_.renderProgram, arguments << job.sceneCopy());
    }

    /// Ends the job that the renderer ran: rendered when there is no failure to tell.
    void finishJob(const StoredJob& job, const QString& failure)
    {
        if (!renderer_)
            return;
        renderer_->disconnect(this);
        renderer_.release()->deleteLater();
        QString left;
        if (failure.isEmpty()) {
            qInfo().noquote() << "Job rendered:" << nameOf(job.job);
            QDir(job.folder).removeRecursively();
        } else {
            // Kept for whoever looks into it, but not tried again at every start.
            qWarning().noquote() << "Job failed (" + failure + "); it stays in" << job.folder;
            QFile marker(QDir(job.folder).filePath("failed"));
            marker.open(QIODevice::WriteOnly);
            // A renderer that was stopped removes the frames that nobody asked for; one that was killed cannot.
            if (!(job.job.typeFlags & QueueJob::KeepFrames) && !(left = framesLeftBy(job.job)).isEmpty())
                qWarning().noquote() << "The frames that it rendered before it ended are in" << left;
        }
        if (job.client)
            reply(job.client, QueueJobEnded,
                  {{"name", nameOf(job.job)}, {"output", writtenBy(job.job)}, {"failure", failure}, {"left", left}});
        renderNext();
    }

    Settings settings_;
    Server server_;

    QPointer<LocalConnection> sessionClient_;
    QString sceneFolder_;
    std::vector<std::unique_ptr<QProcess>> slaves_;
    int connectedSlaves_ = 0;
    bool loadingAnnounced_ = false;
    QList<quint64> slaveIds_;
    QTimer sessionTimeout_;

    QTimer idle_;
    int clients_ = 0;

    QList<StoredJob> pending_;
    std::unique_ptr<QProcess> renderer_;
    int jobCounter_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setOrganizationName("Orvane");
    app.setApplicationName("lumetra4_network_queue");
    registerQueueJobTypes();
    Queue queue(Settings::read());
    if (!queue.listen())
        return 1;
    return app.exec();
}

#include "main.moc"
