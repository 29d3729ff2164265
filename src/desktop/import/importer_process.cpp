#include "desktop/import/importer_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ranges>
#include <string_view>
#include <vector>

namespace {

constexpr int cannotImport = 1;
/// Of an error line, what a message box shows.
constexpr size_t longestErrorLine = 400;

/// The line holds the word "ERR" or "error", as a reader's report of an error does.
bool reportsAnError(std::string_view line)
{
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const std::string_view word : {"ERR", "error", "Error", "ERROR"})
        for (size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1))
            if ((at == 0 || !isLetter(line[at - 1])) &&
                (at + word.size() == line.size() || !isLetter(line[at + word.size()])))
                return true;
    return false;
}

std::vector<char*> pointersTo(const QByteArrayList& texts)
{
    std::vector<char*> pointers;
    for (const QByteArray& text : texts)
        pointers.push_back(const_cast<char*>(text.constData()));
    pointers.push_back(nullptr);
    return pointers;
}

/// The program keeps only its standard streams: a descriptor that another thread opened meanwhile, such as the
/// write end of someone else's pipe, would otherwise stay open for as long as the importer runs, and its reader would
/// wait for it.
class SpawnActions {
public:
    SpawnActions(int output, int errors)
    {
        posix_spawn_file_actions_init(&actions_);
        if (errors >= 0)
            posix_spawn_file_actions_adddup2(&actions_, errors, STDERR_FILENO);
        posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

/// Sets the bounds in a process of its own and then becomes the importer, so that they hold from the importer's first
/// step: a process bounds another only once that has started.
constexpr const char* limiter = "/usr/bin/prlimit";
/// What the limiter ends with when it cannot execute the program.
constexpr int limiterCannotExecute = 126, limiterFindsNoProgram = 127;

QByteArrayList boundCommand(const QByteArray& path, const QByteArrayList& arguments, size_t memoryLimit)
{
    // A crash over a damaged file leaves no core file behind.
    QByteArrayList command{limiter, "--core=0"};
    if (memoryLimit > 0)
        command << "--as=" + QByteArray::number(quint64(memoryLimit));
    return command << "--" << path << arguments.mid(1);
}

/// Where the limiter is missing, the bounds follow the start at once.
void bound(pid_t pid, size_t memoryLimit)
{
    const rlimit noCore{0, 0}, memory{memoryLimit, memoryLimit};
    prlimit(pid, RLIMIT_CORE, &noCore, nullptr);
    if (memoryLimit > 0)
        prlimit(pid, RLIMIT_AS, &memory, nullptr);
}

} // namespace

LumImporterProcess::~LumImporterProcess()
{
    kill();
    stopWatching();
    if (errors_ >= 0)
        close(errors_);
}

FILE* LumImporterProcess::start(const QByteArray& path, const QByteArrayList& arguments,
                                const QByteArrayList& environment)
{
    limited_ = access(limiter, X_OK) == 0;
    // The pointers point into the list, which lives as long as they do.
    const QByteArrayList command = limited_ ? boundCommand(path, arguments, memoryLimit) : arguments;
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(environment);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return nullptr;

    stopWatching();
    const std::scoped_lock lock(mutex_);
    timedOut_ = false;
    if (errors_ >= 0)
        close(errors_);
    errors_ = memfd_create("importer errors", MFD_CLOEXEC);
    // Spawned, not forked: between a fork and its exec, the child of a process with threads may meet locks that
    // other threads held, as handlers that libraries register for forks run there.
    const SpawnActions actions(ends[1], errors_);
    pid_t child = -1;
    const int refused =
        posix_spawn(&child, limited_ ? limiter : path.constData(), actions.get(), nullptr, argv.data(), envp.data());
    close(ends[1]);
    if (refused == EAGAIN || refused == ENOMEM) {
        close(ends[0]);
        return nullptr;
    }
    notStarted_ = refused != 0;
    pid_ = notStarted_ ? -1 : child;
    if (notStarted_) {
        constexpr std::string_view message = "Could not execute importer\n";
        if (errors_ >= 0)
            std::ignore = write(errors_, message.data(), message.size());
    } else {
        if (!limited_)
            bound(pid_, memoryLimit);
        if (killed_)
            ::kill(pid_, SIGKILL);
        watchdog_ = std::thread(&LumImporterProcess::watch, this, std::chrono::steady_clock::now() + timeLimit);
    }

    // A program that could not be executed gives an empty output, as one that ends at once.
    FILE* output = fdopen(ends[0], "rb");
    if (!output)
        close(ends[0]);
    return output;
}

LumImporterProcess::Outcome LumImporterProcess::wait()
{
    if (std::exchange(notStarted_, false))
        return Outcome::NotStarted;
    if (pid_ <= 0)
        return Outcome::Finished;

    // The process is collected only under the lock, so that `kill` cannot hit another that has got its number.
    siginfo_t end{};
    const bool ended = TEMP_FAILURE_RETRY(waitid(P_PID, pid_, &end, WEXITED | WNOWAIT)) == 0;
    bool killed = false, timedOut = false;
    {
        const std::scoped_lock lock(mutex_);
        waitpid(std::exchange(pid_, -1), nullptr, WNOHANG);
        killed = killed_;
        timedOut = timedOut_;
    }
    stopWatching();

    if (!ended)
        return Outcome::Lost;
    if (timedOut)
        return Outcome::TimedOut;
    if (end.si_code != CLD_EXITED)
        return killed ? Outcome::Failed : Outcome::Crashed;
    if (end.si_status == cannotImport)
        return Outcome::Failed;
    if (limited_ && (end.si_status == limiterCannotExecute || end.si_status == limiterFindsNoProgram))
        return Outcome::NotStarted;
    return Outcome::Finished;
}

// gcc tells of a sanitizer by a macro, clang only through __has_feature. A sanitized importer under a bound on its
// address space cannot even reserve its shadow memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUM_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LUM_SANITIZED_BUILD 1
#endif
#endif

size_t LumImporterProcess::defaultMemoryLimit()
{
#ifdef LUM_SANITIZED_BUILD
    return 0;
#else
    return size_t(sysconf(_SC_PHYS_PAGES)) * size_t(sysconf(_SC_PAGESIZE)) / 2;
#endif
}

/// On a thread of its own: ends the program when it runs past the deadline.
void LumImporterProcess::watch(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(mutex_);
    if (!collected_.wait_until(lock, deadline, [this] { return pid_ <= 0; })) {
        timedOut_ = true;
        ::kill(pid_, SIGKILL);
    }
}

void LumImporterProcess::stopWatching()
{
    collected_.notify_all();
    if (watchdog_.joinable())
        watchdog_.join();
}

std::string LumImporterProcess::lastErrorLine(bool reported, std::string* lastReport)
{
    std::string written;
    {
        const std::scoped_lock lock(mutex_);
        if (errors_ < 0)
            return {};
        char block[4096];
        for (off_t at = 0;;) {
            const ssize_t size = TEMP_FAILURE_RETRY(pread(errors_, block, sizeof block, at));
            if (size <= 0)
                break;
            written.append(block, size_t(size));
            at += size;
        }
        close(std::exchange(errors_, -1));
    }
    if (echoErrors)
        std::fwrite(written.data(), 1, written.size(), stderr);

    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!written.empty() && isSpace(written.back()))
        written.pop_back();
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(std::string_view(written), '\n'))
        lines.emplace_back(line.begin(), line.end());
    if (lines.empty())
        return {};
    const auto shown = [&](std::string_view chosen) {
        std::string line(chosen.substr(0, longestErrorLine));
        while (!line.empty() && isSpace(line.front()))
            line.erase(line.begin());
        return line;
    };
    const auto report = std::find_if(lines.rbegin(), lines.rend(), reportsAnError);
    if (lastReport)
        *lastReport = report != lines.rend() ? shown(*report) : std::string();
    return shown(reported && report != lines.rend() ? *report : lines.back());
}

void LumImporterProcess::kill()
{
    const std::scoped_lock lock(mutex_);
    killed_ = true;
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

void LumImporterProcess::reset()
{
    const std::scoped_lock lock(mutex_);
    killed_ = false;
}
