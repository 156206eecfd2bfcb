#include "engine/physics/fluid.hpp"

#include "engine/base/duration.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace daybook {
namespace {

constexpr int kStepsPerFrame = 3;
constexpr double kStep = seconds(kFrameTime) / kStepsPerFrame;

/// How far a drop feels its neighbours, in radii.
constexpr double kReach = 3.3;
/// The crowding at which drops neither push nor pull.
constexpr double kRestDensity = 1.3;
/// Radii a second, gained in one step for each unit of crowding.
constexpr double kStiffness = 9;
constexpr double kNearStiffness = 14;
/// A limit on the pull between lonely drops: enough to round a stream, too little to make jelly.
constexpr double kMostTension = -0.4;
constexpr double kViscosity = 0.2;
/// The share of its speed that a drop keeps in a step, in the open and against an obstacle.
constexpr double kGlide = 0.992;
constexpr double kSlide = 0.96;
/// The share of an obstacle's shove that a drop takes on as speed. All of it would empty a stirred jar.
constexpr double kShove = 0.35;
/// How near a drop's middle comes to an obstacle, in radii: close, so that a thin one leaves no gap.
constexpr double kClearance = 0.4;

double lengthOf(Vec2 v) {
    return std::sqrt(dot(v, v));
}

/// The nearest place at which `point` is `clearance` away from a convex outline.
Vec2 keptClear(Vec2 point, const Outline& corners, double clearance) {
    bool inside = corners.size() > 2;
    double least = std::numeric_limits<double>::max();
    Vec2 nearest;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        inside = inside && cross(to - from, point - from) > 0;
        const Vec2 onEdge = nearestOnSegment(from, to, point);
        if (const double squared = dot(point - onEdge, point - onEdge); squared < least) {
            least = squared;
            nearest = onEdge;
        }
    }
    const double away = std::sqrt(least);
    if (away == 0 || (!inside && away >= clearance))
        return point;
    return nearest + (point - nearest) * ((inside ? -clearance : clearance) / away);
}

void collide(Drop& drop, const Obstacle& obstacle, double clearance) {
    const Vec2 shove =
        keptClear(drop.position, obstacle.corners, obstacle.radius + clearance) - drop.position;
    if (shove == Vec2{})
        return;
    const Vec2 normal = shove / lengthOf(shove);
    const double outwards = dot(drop.velocity, normal);
    const double leaving = std::max({0.0, outwards, (outwards + lengthOf(shove) / kStep) * kShove});
    drop.position += shove;
    drop.velocity = (drop.velocity - normal * outwards) * kSlide + normal * leaving;
}

} // namespace

Fluid::Fluid(double dropRadius, double colorMixing)
    : pRadius(dropRadius), pReach(dropRadius * kReach), pColorMixing(colorMixing) {}

void Fluid::add(const Drop& drop) {
    pDrops.push_back(drop);
}

void Fluid::advance(Vec2 gravity, std::span<const Obstacle> obstacles, const Bounds& region) {
    std::erase_if(pDrops, [&](const Drop& drop) { return !region.contains(drop.position); });
    for (int i = 0; i < kStepsPerFrame; ++i)
        step(gravity, obstacles);
    mixColors();
}

void Fluid::step(Vec2 gravity, std::span<const Obstacle> obstacles) {
    findPairs();
    for (Drop& drop : pDrops)
        drop.velocity += gravity * kStep;
    applyPressure();
    applyViscosity();
    move(obstacles);
}

/// Drops are filed in a grid of cells one reach wide, so each need only look at the cells around its own.
void Fluid::findPairs() {
    pPairs.clear();
    Bounds box = Bounds::around(pDrops.empty() ? Vec2{} : pDrops.front().position);
    for (const Drop& drop : pDrops)
        box = box.united(Bounds::around(drop.position));

    constexpr int kNone = -1;
    const int columns = static_cast<int>(box.width() / pReach) + 3;
    const int rows = static_cast<int>(box.height() / pReach) + 3;
    std::vector<int> latestIn(static_cast<std::size_t>(columns * rows), kNone);
    std::vector<int> earlier(pDrops.size());
    for (int i = 0; i < std::ssize(pDrops); ++i) {
        const Vec2 at = (pDrops[i].position - box.topLeft()) / pReach;
        const int cell = (static_cast<int>(at.y) + 1) * columns + static_cast<int>(at.x) + 1;
        for (int row = cell - columns; row <= cell + columns; row += columns)
            for (int around = row - 1; around <= row + 1; ++around)
                for (int other = latestIn[around]; other != kNone; other = earlier[other])
                    pair(other, i);
        earlier[i] = latestIn[cell];
        latestIn[cell] = i;
    }
}

void Fluid::pair(int first, int second) {
    const Vec2 between = pDrops[second].position - pDrops[first].position;
    if (dot(between, between) >= pReach * pReach)
        return;
    const double apart = lengthOf(between);
    // Drops born at the very same place have to part in some direction.
    const Vec2 direction = apart > 0 ? between / apart : Vec2{std::cos(second), std::sin(second)};
    pPairs.push_back({first, second, direction, 1 - apart / pReach});
}

/// The far pressure evens out the crowding; the near one only repels, and keeps drops from clumping.
void Fluid::applyPressure() {
    std::vector<Pressure> pressures(pDrops.size(), {-kRestDensity, 0});
    for (const Pair& pair : pPairs) {
        const double squared = pair.closeness * pair.closeness;
        for (int drop : {pair.first, pair.second}) {
            pressures[drop].far += squared;
            pressures[drop].near += squared * pair.closeness;
        }
    }
    for (const Pair& pair : pPairs) {
        const Pressure a = pressures[pair.first], b = pressures[pair.second];
        const double far = kStiffness * std::max((a.far + b.far) / 2, kMostTension);
        const double near = kNearStiffness * (a.near + b.near) / 2;
        const Vec2 push = pair.direction * ((far + near * pair.closeness) * pair.closeness * pRadius);
        pDrops[pair.first].velocity -= push;
        pDrops[pair.second].velocity += push;
    }
}

void Fluid::applyViscosity() {
    for (const Pair& pair : pPairs) {
        Vec2 &a = pDrops[pair.first].velocity, &b = pDrops[pair.second].velocity;
        const Vec2 drag = pair.direction * (dot(b - a, pair.direction) * pair.closeness * kViscosity);
        a += drag;
        b -= drag;
    }
}

void Fluid::move(std::span<const Obstacle> obstacles) {
    std::vector<Bounds> zones;
    for (const Obstacle& obstacle : obstacles) {
        const Bounds box = boundsOf(obstacle.corners);
        const double margin = 2 * (obstacle.radius + pRadius);
        zones.push_back(Bounds::around(box.center(), {box.width() + margin, box.height() + margin}));
    }
    for (Drop& drop : pDrops) {
        // No drop moves more than its radius in a step, so none jumps a wall.
        drop.velocity *= kGlide * pRadius / std::max(lengthOf(drop.velocity) * kStep, pRadius);
        drop.position += drop.velocity * kStep;
        for (std::size_t i = 0; i < obstacles.size(); ++i)
            if (zones[i].contains(drop.position))
                collide(drop, obstacles[i], pRadius * kClearance);
    }
}

void Fluid::mixColors() {
    for (const Pair& pair : pPairs) {
        Color &a = pDrops[pair.first].color, &b = pDrops[pair.second].color;
        const Color before = a;
        a = lerp(a, b, pColorMixing);
        b = lerp(b, before, pColorMixing);
    }
}

} // namespace daybook
