#include "core/libs/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {

Side findSide(Vec2 a, Vec2 b, Vec2 point) {
    return cross(b - a, point - a) > 0 ? Side::Left : Side::Right;
}

std::optional<Vec2> crossPointBetweenSegments(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    constexpr double kParallel = 0.01;
    const double determinant = cross(p2 - p1, p4 - p3);
    if (findSide(p3, p4, p1) == findSide(p3, p4, p2) || findSide(p1, p2, p3) == findSide(p1, p2, p4) ||
        std::abs(determinant) < kParallel)
        return std::nullopt;
    return lerp(p1, p2, cross(p3 - p1, p4 - p3) / determinant);
}

Outline& normalizePolygon(Outline& points, double scale) {
    const Vec2 center = boundsOf(points).center();
    for (Vec2& point : points)
        point = (point - center) * scale;
    return points;
}

Outline simplifyPolygon(std::span<const Vec2> points, std::size_t count) {
    count = std::min(count, points.size());
    Outline kept;
    for (std::size_t i = 0; i < count; ++i)
        kept.push_back(points[i * (points.size() / count)]);
    return kept;
}

} // namespace daybook
