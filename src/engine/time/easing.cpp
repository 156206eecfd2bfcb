#include "engine/time/easing.hpp"

#include "engine/math/vec2.hpp"

#include <cmath>

namespace daybook::easing {

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double inQuint(double t) {
    return t * t * t * t * t;
}

double inBack(double t) {
    constexpr double kOvershoot = 1.70158; // backs off by a tenth of the way
    return t * t * (t + kOvershoot * (t - 1));
}

double inElastic(double t) {
    constexpr double kPeriod = 0.3;
    if (t <= 0)
        return 0;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

double inBounce(double t) {
    // Arcs of one parabola, each twice as wide as the one before; the last is cut off at its top.
    constexpr double kHalfOfLastArc = 4.0 / 11;
    double start = 0;
    double half = kHalfOfLastArc / 8;
    for (; half < kHalfOfLastArc && t > start + 2 * half; half *= 2)
        start += 2 * half;
    const double fromTop = t - start - half;
    return (half * half - fromTop * fromTop) / (kHalfOfLastArc * kHalfOfLastArc);
}

double thereAndBack(double t) {
    return 1 - std::abs(2 * t - 1);
}

} // namespace daybook::easing
