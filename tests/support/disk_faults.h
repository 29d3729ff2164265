#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

/// Lets no file of this process grow beyond `bytes` while it lives, as a full disk would: a write past that fails
/// with EFBIG, and the process is not stopped by SIGXFSZ.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 4096);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit former_{};
    struct sigaction former_action_ {};
};

/// Runs `work` in a child process and kills it with SIGKILL `microseconds` after it called the function that it is
/// given, unless it ends first. True when the child was killed. The child has none of this process's threads, so this
/// process should have started none that the work needs.
bool kill_while_running(const std::function<void(const std::function<void()>& ready)>& work, long microseconds);
