#pragma once

#include <cstdint>
#include <fstream>
#include <string>

/// The memory that this process holds now, from its status line `field` ("VmRSS" now, "VmHWM" the most so far).
inline uint64_t residentBytes(const char* field = "VmRSS")
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ':';
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stoull(line.substr(key.size())) << 10;
    return 0;
}

/// The most memory that the process has held since the mark was last started anew.
inline uint64_t peakResidentBytes()
{
    return residentBytes("VmHWM");
}

/// The mark then starts from what the process holds now: what earlier tests in the same process took counts no more.
inline void restartPeakResidentBytes()
{
    std::ofstream("/proc/self/clear_refs") << "5\n";
}
