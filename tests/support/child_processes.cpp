#include "support/child_processes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

/// The whole of a file under /proc, read without streams: a process that ends between the open and the read makes the
/// read fail, which a stream of the standard library would throw for.
std::optional<std::string> readWhole(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(file, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    close(file);
    if (got < 0)
        return std::nullopt;
    return text;
}

} // namespace

std::vector<ChildProcess> childProcesses(pid_t parent)
{
    std::vector<ChildProcess> children;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator("/proc", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string number = entry->path().filename();
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::optional<std::string> stat = readWhole(entry->path() / "stat");
        // "pid (name) state parent ..."; the name may hold blanks and parentheses.
        const size_t open = stat ? stat->find('(') : std::string::npos;
        const size_t close = stat ? stat->rfind(')') : std::string::npos;
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        char state = 0;
        pid_t of = 0;
        if (!(std::istringstream(stat->substr(close + 1)) >> state >> of) || of != parent || state == 'Z')
            continue;
        const std::optional<std::string> arguments = readWhole(entry->path() / "cmdline");
        if (!arguments)
            continue;
        children.push_back({pid_t(std::stoi(number)), stat->substr(open + 1, close - open - 1), *arguments});
    }
    return children;
}
