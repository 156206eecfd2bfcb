/*
 * Answers questions about outlines, nearly all of them through the sign of a cross product of two
 * successive edges. convexParts draws on most of the rest: triangulate cuts the polygon up with an
 * EarClipper, and joined merges neighbouring pieces as long as convexHull shows that their union
 * has no dent. Nothing is kept between calls, and results are either copies of the given points or
 * indices into them.
 */
#include "engine/math/polygon.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace daybook {
namespace {

// Compared with cross products, which are twice a triangle's area, so it is an absolute limit in
// square units and not an angle.
constexpr double kFlat = 1e-9;

/// Positive where the path a, b, c bends clockwise.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    // With y downwards, (0,0), (1,0), (1,1) goes right and then down: cross((1,0), (0,1)) = 1, a
    // clockwise bend.
    return cross(b - a, c - b);
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Cuts triangles off a clockwise ring of corners, one at a time.
class EarClipper {
public:
    // The ring holds indices, and the points stay with the caller, who must keep them alive.
    // Reversing the ring makes every outline clockwise, so a positive turn means a convex corner,
    // while the indices still count in the caller's order.
    explicit EarClipper(std::span<const Vec2> polygon) : pPoints(polygon), pRing(polygon.size()) {
        std::iota(pRing.begin(), pRing.end(), 0);
        if (signedArea(polygon) < 0)
            std::reverse(pRing.begin(), pRing.end());
    }

    std::vector<int> triangles() {
        std::vector<int> indices;
        for (std::size_t at = 0; pRing.size() >= 3;) {
            // Each pass removes exactly one corner, so the loop ends for every input, and n
            // corners give at most n - 2 triangles.
            at = nextToClip(at);
            // A flat corner, or one forced out of a ring without ears, may leave without a
            // triangle.
            if (turnAt(at) > kFlat)
                indices.insert(indices.end(), {index(at + pRing.size() - 1), index(at), index(at + 1)});
            pRing.erase(pRing.begin() + static_cast<std::ptrdiff_t>(at));
            // Steps back to the corner before the one just cut, whose angle has changed. With 5
            // corners and at = 2, the ring shrinks to 4 and at becomes 2 + 3 = 5, which wraps to
            // 1.
            at += pRing.size() - 1;
        }
        return indices;
    }

private:
    // Wraps round the ring. Callers step back by adding size - 1, because subtracting 1 from an
    // unsigned 0 would overflow.
    int index(std::size_t at) const { return pRing[at % pRing.size()]; }
    Vec2 corner(std::size_t at) const { return pPoints[index(at)]; }
    Vec2 before(std::size_t at) const { return corner(at + pRing.size() - 1); }
    double turnAt(std::size_t at) const { return turn(before(at), corner(at), corner(at + 1)); }

    bool isEar(std::size_t at) const {
        const Vec2 a = before(at), b = corner(at), c = corner(at + 1);
        // A convex corner is an ear if no other point lies in its triangle or on its border.
        // Points equal to a, b or c are passed over by value, so that a repeated point does not
        // block the ear it belongs to.
        return turn(a, b, c) > 0 && std::none_of(pRing.begin(), pRing.end(), [&](int other) {
                   const Vec2 p = pPoints[other];
                   return turn(c, a, p) >= -kFlat && turn(a, b, p) >= -kFlat && turn(b, c, p) >= -kFlat &&
                          p != a && p != b && p != c;
               });
    }

    /// Corners that enclose nothing go first. Only a self-crossing ring has no ear; it loses any corner.
    std::size_t nextToClip(std::size_t from) const {
        const std::size_t count = pRing.size();
        for (std::size_t at = 0; at < count; ++at)
            if (std::abs(turnAt(at)) <= kFlat)
                return at;
        for (std::size_t at = from; at < from + count; ++at)
            if (isEar(at))
                return at % count;
        return from % count;
    }

    std::span<const Vec2> pPoints;
    std::vector<int> pRing;
};

/// The union of two convex shapes, if they share an edge and it is convex too.
std::optional<Outline> joined(const Outline& a, const Outline& b) {
    // Exact comparison is enough, because hulls and triangles carry unchanged copies of the
    // polygon's own points.
    const auto shared = std::count_if(a.begin(), a.end(),
                                      [&](Vec2 p) { return std::find(b.begin(), b.end(), p) != b.end(); });
    if (shared < 2)
        return std::nullopt;
    Outline both = a;
    both.insert(both.end(), b.begin(), b.end());
    Outline hull = convexHull(both);
    constexpr double kSameArea = 1e-6;
    // The hull fills any dent between the two shapes, and the extra area gives that away. Two
    // halves of a unit square have 0.5 + 0.5 = 1 and a hull of 1, so they join.
    if (signedArea(hull) > signedArea(a) + signedArea(b) + kSameArea)
        return std::nullopt;
    return hull;
}

} // namespace

// Adds up a fan of triangles from the first corner; those that run backwards at a dent subtract
// themselves. The square (0,0), (2,0), (2,2), (0,2) gives (4 + 4) / 2 = 4. Fewer than three points
// give 0.
double signedArea(std::span<const Vec2> polygon) {
    double twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

Bounds boundsOf(std::span<const Vec2> points) {
    std::optional<Bounds> bounds;
    for (Vec2 point : points)
        include(bounds, Bounds::around(point));
    return bounds.value_or(Bounds{});
}

bool contains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that a ray to the right of the point crosses; an odd number means
        // inside. Comparing with > at both ends counts a corner on the ray for one edge only where
        // the outline passes through it, and leaves out level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < lerp(a, b, (point.y - a.y) / (b.y - a.y)).x)
            inside = !inside;
    }
    return inside;
}

Vec2 nearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    // A segment without length would divide by zero below.
    if (dot(along, along) == 0)
        return from;
    return lerp(from, to, std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0));
}

Outline simplified(std::span<const Vec2> polygon, double tolerance) {
    if (polygon.size() <= 3)
        return {polygon.begin(), polygon.end()};
    // The walk round goes from the first corner back to it. Each stretch between two kept corners keeps the
    // corner farthest from its chord too, while that lies beyond the tolerance.
    const auto at = [&](std::size_t i) { return polygon[i % polygon.size()]; };
    // One slot more than there are corners, because the first corner is also the end of the walk.
    std::vector<bool> kept(polygon.size() + 1);
    kept.front() = kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, polygon.size()}};
    while (!stretches.empty()) {
        const auto [from, to] = stretches.back();
        stretches.pop_back();
        std::size_t farthest = 0;
        double most = tolerance;
        for (std::size_t i = from + 1; i < to; ++i)
            if (const double away = distance(at(i), nearestOnSegment(at(from), at(to), at(i))); away > most) {
                most = away;
                farthest = i;
            }
        // 0 can stand for "none beyond the tolerance", since the search starts at from + 1 and so
        // never picks corner 0.
        if (farthest != 0) {
            kept[farthest] = true;
            stretches.insert(stretches.end(), {{from, farthest}, {farthest, to}});
        }
    }
    Outline corners;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (kept[i])
            corners.push_back(polygon[i]);
    if (corners.size() < 3)
        return {polygon.begin(), polygon.end()};
    return corners;
}

std::vector<int> triangulate(std::span<const Vec2> polygon) {
    return EarClipper(polygon).triangles();
}

Outline convexHull(std::span<const Vec2> points) {
    Outline sorted;
    // A NaN would break the ordering that std::sort relies on.
    std::copy_if(points.begin(), points.end(), std::back_inserter(sorted), isFinite);
    std::sort(sorted.begin(), sorted.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3)
        return sorted;

    Outline hull;
    // Walks the sorted points and drops each one at which the path fails to bend clockwise. The
    // first call makes the upper side from left to right, the second the lower side back. `start`
    // keeps the second from eating into the first.
    const auto addSide = [&hull](auto point, auto end) {
        const std::size_t start = hull.size();
        for (; point != end; ++point) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), *point) <= kFlat)
                hull.pop_back();
            hull.push_back(*point);
        }
        // The last point of a side is the first of the next one, so it is left for that side to
        // add.
        hull.pop_back();
    };
    addSide(sorted.begin(), sorted.end());
    addSide(sorted.rbegin(), sorted.rend());
    return hull;
}

std::vector<Outline> convexParts(std::span<const Vec2> polygon, std::size_t maxCorners) {
    std::vector<Outline> parts;
    const std::vector<int> indices = triangulate(polygon);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Outline part{polygon[indices[i]], polygon[indices[i + 1]], polygon[indices[i + 2]]};
        // Running backwards keeps the indices still to come valid after an erase. A part that has
        // grown goes on to be tried against the remaining, earlier ones.
        for (std::size_t other = parts.size(); other-- > 0;) {
            if (auto both = joined(parts[other], part); both && both->size() <= maxCorners) {
                part = std::move(*both);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
            }
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace daybook
