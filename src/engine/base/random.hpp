// The one source of chance. The same seed gives the same draws on every machine.
#pragma once

#include "engine/base/error.hpp"

#include <cstdint>
#include <iterator>

namespace daybook {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : pState(seed) {}

    void seed(std::uint64_t seed) { pState = seed; }

    /// A whole number; both ends are included and may be given in either order.
    int between(int low, int high);
    /// A number from `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);
    /// Whether a whole number drawn from 1 to 100 is below `threshold`.
    bool percentBelow(double threshold) { return between(1, 100) < threshold; }

    template <class List>
    auto& pick(List& list) {
        if (std::empty(list))
            throw Error("There is nothing to pick from");
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t pState;
};

} // namespace daybook
