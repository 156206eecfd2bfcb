// The clock, the memory gauge and the statistics that all measurements share.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/base/error.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace daybook::bench {

/// By the clock on the wall, which is the same in every process.
inline Duration wallTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// In MiB. `field` is "VmRSS:" for what a process holds now, and "VmHWM:" for the most that it has held.
inline double memoryOf(const std::string& process, std::string_view field) {
    std::ifstream status("/proc/" + process + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field && status >> kibibytes)
            return kibibytes / 1024;
    throw Error("The memory of process {} cannot be read", process);
}

/// The shortest time that this share of the samples stays within.
inline Duration percentile(std::vector<Duration> samples, double share) {
    if (samples.empty())
        return 0ms;
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

} // namespace daybook::bench
