// Time on the engine's clock, written as `300ms` or `2s`.
#pragma once

#include <chrono>

namespace daybook {

using Duration = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Duration kFrameTime{1000.0 / kFramesPerSecond};

/// As a count of loops or repeats: without end.
inline constexpr int kForever = -1;

constexpr double seconds(Duration time) {
    return time.count() / 1000;
}

/// A thirtieth of a second is no exact number, so three frames must not fall a hair short of 100 ms.
constexpr bool hasCome(Duration moment, Duration now) {
    return now + 1ns >= moment;
}

} // namespace daybook
