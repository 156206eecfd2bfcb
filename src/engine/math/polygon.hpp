// Plane geometry of closed outlines. An outline may be concave and run either way round; one with repeated,
// collinear or self-crossing points gets the best answer there is, never a failure.
#pragma once

#include "engine/math/vec2.hpp"

#include <span>
#include <vector>

namespace daybook {

/// The corners of a closed shape, in order; the first is not repeated at the end.
using Outline = std::vector<Vec2>;

/// Positive when the corners run clockwise on the screen.
double signedArea(std::span<const Vec2> polygon);

/// All zero for no points.
Bounds boundsOf(std::span<const Vec2> points);

bool contains(std::span<const Vec2> polygon, Vec2 point);

Vec2 nearestOnSegment(Vec2 from, Vec2 to, Vec2 point);

/// The fewest of its corners, in order, from which none of the others lies farther than `tolerance`: an
/// outline traced or drawn finer than it is shown. An outline that would lose its area is kept whole.
Outline simplified(std::span<const Vec2> polygon, double tolerance);

/// Triples of indices into `polygon`, each running clockwise.
std::vector<int> triangulate(std::span<const Vec2> polygon);

/// Clockwise, without collinear corners; fewer than three points when all lie on one line.
Outline convexHull(std::span<const Vec2> points);

/// Clockwise convex shapes of three to `maxCorners` corners that together cover the polygon.
std::vector<Outline> convexParts(std::span<const Vec2> polygon, std::size_t maxCorners);

} // namespace daybook
