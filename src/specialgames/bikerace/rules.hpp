// The rules of the bike race: where the bikes start, how a push on the pedals carries one, how the computer
// rides, and when the finish line is crossed. Positions count from the centre of the screen, rates by the
// frame.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/base/random.hpp"
#include "engine/math/vec2.hpp"

namespace daybook::bikerace {

inline constexpr double kWorldSpeed = 15;
inline constexpr double kUserForce = 0.6;

struct Lane {
    const char* id;
    const char* skeleton;
    Vec2 start;
    /// From the bike's position to the point that has to cross the line.
    Vec2 front;
};
inline constexpr Lane kFarLane{"computer2", "computerbike2.json", {-400, -60}, {75, 0}};
inline constexpr Lane kUserLane{"user", "userbike.json", {-480, 40}, {75, 0}};
inline constexpr Lane kNearLane{"computer1", "computerbike1.json", {-510, 130}, {60, 0}};

/// A bike's motion against the scrolling world.
struct Ride {
    double pLeftBound = 0;
    double pRightBound = 0;
    double pSpeed = 0;
    double pForce = 0;

    /// A stroke starts from rest, so pedalling faster adds no speed.
    void push(double force);
    /// One frame on from `x`. The force wears off without limit, until the bike rolls back.
    double advance(double x);
};

Ride rideIn(const Lane& lane, double centerX);

/// A computer that is ahead of the child now and then skips a stroke.
double computerForce(Random& random, bool isAhead);
Duration computerPause(Random& random);

/// Whether `front` lies beyond the slanted line in a finish-line picture centred on `picture`.
bool hasCrossed(Vec2 front, Vec2 picture);

} // namespace daybook::bikerace
