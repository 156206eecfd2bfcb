/*
 * Holds the parts of the vector and box arithmetic that need the maths library or std::min and
 * std::max.
 */
#include "engine/math/vec2.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {

double Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

double Vec2::angle() const {
    return degrees(std::atan2(y, x));
}

Vec2 Vec2::rotated(double byDegrees) const {
    const double cos = std::cos(radians(byDegrees));
    const double sin = std::sin(radians(byDegrees));
    // With y downwards this turns clockwise: (1, 0) by 90 degrees becomes (0, 1), which points
    // down.
    return {x * cos - y * sin, x * sin + y * cos};
}

Vec2 Vec2::normalized() const {
    const double size = length();
    return size > 0 ? *this / size : Vec2{};
}

double distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

Vec2 Bounds::clamp(Vec2 point) const {
    // If a box has its minimum above its maximum, the maximum wins, whereas std::clamp would be
    // undefined there.
    return {std::min(std::max(point.x, xMin), xMax), std::min(std::max(point.y, yMin), yMax)};
}

void include(std::optional<Bounds>& bounds, const Bounds& more) {
    bounds = bounds ? bounds->united(more) : more;
}

} // namespace daybook
