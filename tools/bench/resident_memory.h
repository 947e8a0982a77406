#pragma once

#include <fstream>
#include <string>

/// This process's resident memory in megabytes, as the kernel counts it; 0 where it cannot be read.
inline double ResidentMegabytes() {
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / KILOBYTES_PER_MEGABYTE;
    return 0;
}
