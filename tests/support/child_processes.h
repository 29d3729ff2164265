#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A process as the system lists it under /proc.
struct ChildProcess {
    pid_t pid = 0;
    /// The program's name as the system gives it, at most 15 characters.
    std::string name;
    /// The arguments, each ended by a zero byte.
    std::string arguments;
};

/// The processes that `parent` started and that still run (not those ended but not yet waited for). A process that
/// ends while it is read is left out: its files then fail to read, and that is no error of the caller's.
std::vector<ChildProcess> childProcesses(pid_t parent);
