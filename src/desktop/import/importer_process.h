#pragma once

#include <QByteArrayList>

#include <cstdio>
#include <mutex>

/// One run of an importer program at a time. `kill` may be called from any thread, the rest from one.
class LumImporterProcess {
public:
    enum class Outcome { Finished, Failed, NotStarted, Lost };

    /// Returns the program's standard output, which the caller closes before `wait`; null when no process could be
    /// made. The program sees no environment but the one given.
    FILE* start(const QByteArray& path, const QByteArrayList& arguments, const QByteArrayList& environment);

    /// A program that crashes has failed. `Finished` when none was started.
    Outcome wait();

    /// Ends the program, and any that is started before the next `reset`.
    void kill();
    void reset();

private:
    std::mutex mutex_;
    pid_t pid_ = -1;
    bool killed_ = false;
};
