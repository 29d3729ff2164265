#include "support/listening_addresses.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace {

/// The inodes of this process's own sockets: other processes, such as other tests running at the same time, may
/// listen on the same port number at other addresses.
std::set<std::string> own_socket_inodes()
{
    constexpr std::string_view prefix = "socket:[";
    std::set<std::string> inodes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(prefix) && target.ends_with(']'))
            inodes.insert(target.substr(prefix.size(), target.size() - prefix.size() - 1));
    }
    return inodes;
}

} // namespace

std::vector<std::string> listening_addresses(int port)
{
    constexpr const char* listening = "0A";
    const std::set<std::string> own = own_socket_inodes();
    std::vector<std::string> addresses;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            // sl local remote st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode ...
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
                  inode))
                continue;
            const size_t colon = local.find(':');
            if (state == listening && std::stoi(local.substr(colon + 1), nullptr, 16) == port && own.contains(inode))
                addresses.push_back(local.substr(0, colon));
        }
    }
    return addresses;
}
