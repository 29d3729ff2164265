#pragma once

#include <string>
#include <vector>

/// The local addresses that listen on the TCP port, as the kernel lists them: "0100007F" is 127.0.0.1 and
/// "00000000" every IPv4 address.
std::vector<std::string> listening_addresses(int port);
