// Starts a program as a user would, on fresh documents, and watches it from outside.
#pragma once

#include "bench/figures.hpp"

namespace daybook::bench {

struct Launch {
    /// From before the process exists.
    Duration firstPicture;
    /// From each picture to the next.
    std::vector<Duration> intervals;
    /// The share of the time after the first picture in which none of its threads ran or waited to run.
    double asleep = 0;
    double peakMemory = 0;
};

/// `command` begins with the name of a program that lies beside this one. It is ended `time` after its first
/// picture.
Launch watch(std::vector<std::string> command, Duration time);

} // namespace daybook::bench
