#pragma once

#include "support/temporary_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// A Slurm cluster of one node on this machine, for as long as the object lives: its own munge daemon, key and
/// socket, its own controller and node daemon on ports of their own, with configuration, state, spool and logs in a
/// scratch folder. Programs that get `environment()` talk to this cluster alone, so that copies of the suite that run
/// at the same time do not meet. The daemons are ended by their ids when the object goes. Test thread only.
class SlurmCluster {
public:
    /// Starts the daemons and waits until the node takes jobs; `error()` says why when it does not.
    SlurmCluster();
    ~SlurmCluster();
    SlurmCluster(const SlurmCluster&) = delete;
    SlurmCluster& operator=(const SlurmCluster&) = delete;

    /// The programs that the cluster needs and this machine lacks; empty when all are there.
    static QStringList missingPrograms();

    bool running() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    /// The environment of a program that is to use this cluster: SLURM_CONF names its configuration.
    QProcessEnvironment environment() const;
    const TemporaryFolder& folder() const { return folder_; }

    /// Runs one of Slurm's programs against this cluster and gives its standard output; empty when it failed.
    QString run(const QString& program, const QStringList& arguments, int timeoutMs = 30000) const;

    /// The names of the cluster's jobs, finished ones included, in the order the controller lists them.
    QStringList jobNames() const;

    /// The names of the jobs that run now.
    QStringList runningJobNames() const;

    static constexpr int cpus = 4;

private:
    bool startMunge();
    bool startDaemons();
    bool waitUntilIdle();
    QProcess& start(const QString& program, const QStringList& arguments, const QString& log);
    void writeConfiguration();
    /// The end of each daemon's log, for a message that says why the cluster did not start.
    QString logs() const;

    TemporaryFolder folder_;
    QString node_;
    std::vector<std::unique_ptr<QProcess>> daemons_; ///< in the order started; ended the other way round
    QString error_;
};

/// Skips the test where Slurm's programs are not installed, and fails it where they should be (in CI); fails it
/// when the cluster does not start.
#define SKIP_OR_FAIL_WITHOUT_SLURM(cluster)                                                                            \
    do {                                                                                                               \
        if (const QStringList missing = SlurmCluster::missingPrograms(); !missing.isEmpty()) {                         \
            if (qEnvironmentVariable("CI") == "true")                                                                  \
                FAIL() << "Slurm is not installed here: " << missing.join(", ").toStdString();                         \
            GTEST_SKIP() << "Slurm and munge are not installed (scripts/packages.txt): missing "                       \
                         << missing.join(", ").toStdString();                                                          \
        }                                                                                                              \
        ASSERT_TRUE((cluster).running()) << (cluster).error().toStdString();                                           \
    } while (false)
