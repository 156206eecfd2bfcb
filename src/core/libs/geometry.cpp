/*
 * Works on plain points with cross products, whose sign tells the side of a line and whose ratio
 * tells where two segments meet.
 */
#include "core/libs/geometry.hpp"

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {

Side findSide(Vec2 a, Vec2 b, Vec2 point) {
    // From (0, 0) to (1, 0), the point (0, 1) gives 1 and is Left; a product of 0 falls to Right.
    return cross(b - a, point - a) > 0 ? Side::Left : Side::Right;
}

std::optional<Vec2> crossPointBetweenSegments(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    constexpr double kParallel = 0.01;
    const double determinant = cross(p2 - p1, p4 - p3);
    // They cross when each segment has its ends on different sides of the other. The determinant
    // is checked as well because it is the divisor below.
    if (findSide(p3, p4, p1) == findSide(p3, p4, p2) || findSide(p1, p2, p3) == findSide(p1, p2, p4) ||
        std::abs(determinant) < kParallel)
        return std::nullopt;
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1) this is 2 / 8, a quarter of the way along the first:
    // (1, 0).
    return lerp(p1, p2, cross(p3 - p1, p4 - p3) / determinant);
}

Outline& normalizePolygon(Outline& points, double scale) {
    // Taken before the loop, which overwrites the points it is measured from.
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

Ref<Line> drawLineByTwoPoints(Engine& engine, Vec2 p1, Vec2 p2, const DebugLineOptions& options) {
    // Runs past the two points: through (100, 50) and (200, 100), x = 0 gives (0, 0). A vertical
    // line would divide by zero, so it gets its ends separately below.
    const auto atX = [&](double x) { return lerp(p1, p2, (x - p1.x) / (p2.x - p1.x)); };
    const Screen& screen = engine.screen();
    const Outline ends =
        p1.x == p2.x ? Outline{{p1.x, 0}, {p1.x, screen.height()}} : Outline{atX(0), atX(screen.width())};
    return (options.parent ? *options.parent : engine.stage())
        .add<Line>(ends, options.strokeWidth, options.color);
}

} // namespace daybook
