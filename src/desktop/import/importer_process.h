#pragma once

#include <QByteArrayList>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

/// One run of an importer program at a time, bounded in time and memory: the importers read files from anywhere, and
/// the libraries behind them may loop or grow without end on a damaged one. `kill` may be called from any thread, the
/// rest from one.
class LumImporterProcess {
public:
    enum class Outcome {
        Finished,
        Failed,     ///< the program could not import the file
        Crashed,    ///< it ended on a fault of its own, most often over a damaged file
        TimedOut,   ///< it was ended after `timeLimit`
        NotStarted, ///< the program could not be executed
        Lost
    };

    /// How long an importer may run, and how much address space it may take (0: no bound).
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
    size_t memoryLimit = defaultMemoryLimit();
    /// Whether what the program writes to its standard error goes on to ours as well, as -V asks. Without it, the
    /// reason reaches the user through `lastErrorLine` alone, in the box.
    bool echoErrors = false;

    static constexpr std::chrono::minutes defaultTimeLimit{10};
    /// Half of the machine's memory. A build with sanitizers has none: its programs reserve far more than they use.
    static size_t defaultMemoryLimit();

    LumImporterProcess() = default;
    ~LumImporterProcess();
    Q_DISABLE_COPY_MOVE(LumImporterProcess)

    /// Returns the program's standard output, which the caller closes before `wait`; null when no process could be
    /// made. The program sees no environment but the one given.
    FILE* start(const QByteArray& path, const QByteArrayList& arguments, const QByteArrayList& environment);

    /// `Finished` when none was started.
    Outcome wait();

    /// After `wait`: the last line that the program wrote to its standard error. Empty when it wrote nothing there.
    /// With `reported`, the last line there that reports an error (one that holds the word "ERR" or "error"), when
    /// there is one: a program that crashed wrote no conclusion, and its last line is only what it was saying when it
    /// stopped. `lastReport`, when given, gets the last line that reports an error, or nothing: a program that finished
    /// may still have read only part of its file.
    std::string lastErrorLine(bool reported = false, std::string* lastReport = nullptr);

    /// Ends the program, and any that is started before the next `reset`. No failure is reported for it.
    void kill();
    void reset();

private:
    void watch(std::chrono::steady_clock::time_point deadline);
    void stopWatching();

    std::mutex mutex_;
    std::condition_variable collected_;
    std::thread watchdog_;
    pid_t pid_ = -1;
    bool killed_ = false;
    bool timedOut_ = false;
    bool notStarted_ = false; ///< the last program could not be executed
    bool limited_ = false;    ///< the last program was started through the limiter
    /// What the program writes to its standard error; a file in memory, so that it can never fill up and stall it.
    int errors_ = -1;
};
