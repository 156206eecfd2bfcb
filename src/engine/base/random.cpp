/*
 * Steps a 64-bit state once per draw and maps the mixed result onto a range.
 */
#include "engine/base/random.hpp"

#include <utility>

namespace daybook {

// SplitMix64
std::uint64_t Random::next() {
    std::uint64_t bits = pState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::between(int low, int high) {
    if (low > high)
        std::swap(low, high);
    // Counted in 64 bits, as the full range of int would overflow it. From 1 to 6 there are 6
    // choices: remainders 0 to 5, plus 1.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

double Random::real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace daybook
