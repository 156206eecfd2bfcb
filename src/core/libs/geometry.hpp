// Plane geometry that the games share: sides of a line, crossings, and preparing an outline for use.
#pragma once

#include "engine/display/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/polygon.hpp"

namespace daybook {

class Engine;
class Group;
class Line;

enum class Side { Left, Right };

/// The side of the line from `a` to `b` on which `point` lies; a point on the line is to its right.
Side findSide(Vec2 a, Vec2 b, Vec2 point);

/// Where the segments p1-p2 and p3-p4 cross; nothing for segments that are all but parallel.
std::optional<Vec2> crossPointBetweenSegments(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// Moves the middle of the points' bounds to (0, 0), then scales them, in place.
Outline& normalizePolygon(Outline& points, double scale = 1);

/// At most `count` of the points, taken at an even stride from the first.
Outline simplifyPolygon(std::span<const Vec2> points, std::size_t count);

struct DebugLineOptions {
    Color color = kWhite;
    double strokeWidth = 2;
    /// The stage unless told.
    Group* parent = nullptr;
};

/// For debugging: draws the line through both points right across the content area.
Ref<Line> drawLineByTwoPoints(Engine& engine, Vec2 p1, Vec2 p2, const DebugLineOptions& options = {});

} // namespace daybook
