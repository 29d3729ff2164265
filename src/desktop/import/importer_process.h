#pragma once

#include <QByteArrayList>

#include <cstdio>
#include <mutex>
#include <string>

/// One run of an importer program at a time. `kill` may be called from any thread, the rest from one.
class LumImporterProcess {
public:
    enum class Outcome { Finished, Failed, NotStarted, Lost };

    LumImporterProcess() = default;
    ~LumImporterProcess();
    Q_DISABLE_COPY_MOVE(LumImporterProcess)

    /// Returns the program's standard output, which the caller closes before `wait`; null when no process could be
    /// made. The program sees no environment but the one given.
    FILE* start(const QByteArray& path, const QByteArrayList& arguments, const QByteArrayList& environment);

    /// A program that crashes has failed. `Finished` when none was started.
    Outcome wait();

    /// After `wait`: the last line that the program wrote to its standard error, which has gone on to ours as well.
    /// Empty when it wrote nothing there.
    std::string lastErrorLine();

    /// Ends the program, and any that is started before the next `reset`.
    void kill();
    void reset();

private:
    std::mutex mutex_;
    pid_t pid_ = -1;
    bool killed_ = false;
    /// What the program writes to its standard error; a file in memory, so that it can never fill up and stall it.
    int errors_ = -1;
};
