#include "desktop/import/importer_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>

namespace {

constexpr int cannotImport = 1;
/// Of an error line, what a message box shows.
constexpr size_t longestErrorLine = 400;
constexpr int cannotExecute = 255;

std::vector<char*> pointersTo(const QByteArrayList& texts)
{
    std::vector<char*> pointers;
    for (const QByteArray& text : texts)
        pointers.push_back(const_cast<char*>(text.constData()));
    pointers.push_back(nullptr);
    return pointers;
}

/// The child of a process with threads may not allocate or lock. It keeps only its standard streams: a descriptor
/// that another thread opened meanwhile, such as the write end of someone else's pipe, would otherwise stay open for
/// as long as the importer runs, and its reader would wait for it.
[[noreturn]] void becomeImporter(const char* path, char* const* arguments, char* const* environment, int output,
                                 size_t memoryLimit, int errors)
{
    // A crash over a damaged file leaves no core file behind.
    const rlimit noCore{0, 0}, memory{memoryLimit, memoryLimit};
    setrlimit(RLIMIT_CORE, &noCore);
    if (memoryLimit > 0)
        setrlimit(RLIMIT_AS, &memory);
    if (errors >= 0)
        dup2(errors, STDERR_FILENO);
    if (dup2(output, STDOUT_FILENO) != -1) {
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execve(path, arguments, environment);
    }
    constexpr std::string_view message = "Could not execute importer\n";
    std::ignore = write(STDERR_FILENO, message.data(), message.size());
    _exit(cannotExecute);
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
    const std::vector<char*> argv = pointersTo(arguments), envp = pointersTo(environment);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return nullptr;

    stopWatching();
    const std::scoped_lock lock(mutex_);
    timedOut_ = false;
    if (errors_ >= 0)
        close(errors_);
    errors_ = memfd_create("importer errors", MFD_CLOEXEC);
    pid_ = fork();
    if (pid_ == 0)
        becomeImporter(path.constData(), argv.data(), envp.data(), ends[1], memoryLimit, errors_);
    close(ends[1]);
    if (pid_ > 0 && killed_)
        ::kill(pid_, SIGKILL);
    if (pid_ > 0)
        watchdog_ = std::thread(&LumImporterProcess::watch, this, std::chrono::steady_clock::now() + timeLimit);

    FILE* output = pid_ > 0 ? fdopen(ends[0], "rb") : nullptr;
    if (!output)
        close(ends[0]);
    return output;
}

LumImporterProcess::Outcome LumImporterProcess::wait()
{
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
    return end.si_status == cannotExecute ? Outcome::NotStarted : Outcome::Finished;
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

std::string LumImporterProcess::lastErrorLine()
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
    std::fwrite(written.data(), 1, written.size(), stderr);

    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!written.empty() && isSpace(written.back()))
        written.pop_back();
    const size_t start = written.find_last_of('\n');
    std::string line = written.substr(start == std::string::npos ? 0 : start + 1, longestErrorLine);
    while (!line.empty() && isSpace(line.front()))
        line.erase(line.begin());
    return line;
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
