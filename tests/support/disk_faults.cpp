/*
 * Makes two disk failures happen on demand: writes that hit a size limit, and a writer that dies
 * partway through. The limit and the signal action belong to the whole process, so overlapping
 * FullDisk objects must end in reverse order of creation. For the kill, a pipe carries one byte
 * from the forked child, and the countdown starts when it arrives.
 */
#include "support/disk_faults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

FullDisk::FullDisk(rlim_t bytes)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &former_action_);
    getrlimit(RLIMIT_FSIZE, &former_);
    // Only the soft limit drops, as an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit limited{bytes, former_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
        throw std::runtime_error("the file size limit cannot be set");
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &former_);
    sigaction(SIGXFSZ, &former_action_, nullptr);
}

bool kill_while_running(const std::function<void(const std::function<void()>& ready)>& work, long microseconds)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no child process");
    if (child == 0) {
        close(ready[0]);
        work([&] {
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
        });
        _exit(0);
    }
    // With this end open, the read below would never see end of file if the child ended without
    // reporting.
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);

    // The child may end before its time is up; then there is nothing to kill.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    while (started && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            deadline - std::chrono::steady_clock::now(), std::chrono::milliseconds(1)));
    }
    // The signal also reaches a child that has ended but is not yet waited for, so the wait status
    // decides.
    const bool killed = kill(child, SIGKILL) == 0;
    waitpid(child, &status, 0);
    return started && killed && WIFSIGNALED(status);
}
