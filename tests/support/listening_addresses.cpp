#include "support/listening_addresses.h"

#include <fstream>

std::vector<std::string> listening_addresses(int port)
{
    constexpr const char* listening = "0A";
    std::vector<std::string> addresses;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        for (std::string slot, local, remote, state; lines >> slot >> local >> remote >> state;) {
            std::getline(lines, line);
            const size_t colon = local.find(':');
            if (state == listening && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
                addresses.push_back(local.substr(0, colon));
        }
    }
    return addresses;
}
