// Points, sizes and boxes in content units: x grows to the right, y downwards, and angles are degrees
// clockwise.
#pragma once

#include <optional>
#include <type_traits>

namespace daybook {

// Lets the constructors below take any mix of arithmetic types, such as Vec2{1, 2.5}.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr double kPi = 3.14159265358979323846;

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / kPi;
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    // Converts inside the parentheses, so integers may be given in braces without a narrowing
    // error at the call. It is not explicit, which is what lets functions return a plain {x, y}.
    constexpr Vec2(Number auto atX, Number auto atY) : x(atX), y(atY) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    // Works channel by channel, as a scale does: (2, 3) * (4, 5) = (8, 15). For the products of
    // vector algebra there are dot and cross.
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    // A divisor of 0 gives infinities or NaN; normalized checks for it first.
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    // Compares exactly, without a tolerance. The polygon code depends on this to recognise corners
    // that two shapes share.
    constexpr bool operator==(const Vec2&) const = default;

    double length() const;
    /// Degrees clockwise from the x axis, from -180 to 180.
    double angle() const;
    Vec2 rotated(double byDegrees) const;
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const;
};

double distance(Vec2 a, Vec2 b);
constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b points clockwise from a on the screen, negative the other way, and 0 when they
// are parallel. Its size is the area of the parallelogram they span: (2, 0) and (0, 3) give 6.
constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// The amount is not clamped, so 1.5 lands beyond `to`. Callers that must stay on the segment clamp
// it themselves, as nearestOnSegment does.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double amount) {
    return from + (to - from) * amount;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high) : width(wide), height(high) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 asVector() const { return {width, height}; }
    constexpr Vec2 center() const { return asVector() / 2; }
};

// A default box is the single point at the origin and not an empty box. Uniting with it would pull
// the origin in, which is why include starts from an optional.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    // Without a size this is the box of a single point, from which boundsOf grows its result.
    static constexpr Bounds around(Vec2 center, Size size = {}) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }

    constexpr bool operator==(const Bounds&) const = default;

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {xMin, yMin}; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    /// Edges count as inside, and boxes that only touch overlap.
    constexpr bool contains(Vec2 point) const {
        return xMin <= point.x && point.x <= xMax && yMin <= point.y && point.y <= yMax;
    }
    // Two boxes are apart only if a gap separates them on at least one axis, so both axes must
    // meet. Boxes from 0 to 1 and from 1 to 2 share the edge at 1 and count.
    constexpr bool overlaps(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }

    Bounds united(const Bounds& other) const;
    /// The nearest point that lies inside.
    Vec2 clamp(Vec2 point) const;
};

/// Grows `bounds`, which may still be empty, to hold `more`.
void include(std::optional<Bounds>& bounds, const Bounds& more);

} // namespace daybook
