/*
 * Turns strokes into motion frame by frame, decides how hard and how often the computer strokes,
 * and tests the finish line.
 */
#include "specialgames/bikerace/rules.hpp"

#include "core/libs/geometry.hpp"

#include <algorithm>

namespace daybook::bikerace {
namespace {

constexpr double kRoomBehindStart = 50;
constexpr double kFurthestAhead = 266;
constexpr double kForceDecay = 0.09;
constexpr double kLowestSpeed = -2;
constexpr int kPercentOfStrokesWhenAhead = 70;
constexpr Vec2 kLineNearEnd{-455, 150};
constexpr Vec2 kLineFarEnd{-270, -150};

} // namespace

void Ride::push(double force) {
    pForce = force;
    pSpeed = 0;
}

// A push of 0.6 gives speeds of 0.6, 1.11, 1.53 and so on, peaking at 2.31 in the seventh frame,
// after which the force is negative.
double Ride::advance(double x) {
    pSpeed += pForce;
    pForce -= kForceDecay;
    x += pSpeed;
    pSpeed = std::max(pSpeed, kLowestSpeed);
    return std::clamp(x, pLeftBound, pRightBound);
}

Ride rideIn(const Lane& lane, double centerX) {
    return {.pLeftBound = centerX + lane.start.x - kRoomBehindStart, .pRightBound = centerX + kFurthestAhead};
}

// Passed to push, a force of 0 still resets the speed, so the bike then rolls back.
double computerForce(Random& random, bool isAhead) {
    const double force = random.between(50, 100) / 100.0;
    return isAhead && random.between(1, 100) > kPercentOfStrokesWhenAhead ? 0 : force;
}

Duration computerPause(Random& random) {
    return 1ms * random.between(500, 1500);
}

bool hasCrossed(Vec2 front, Vec2 picture) {
    return findSide(picture + kLineNearEnd, picture + kLineFarEnd, front) == Side::Left;
}

} // namespace daybook::bikerace
