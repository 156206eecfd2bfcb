// The rules of a penalty kick: where it lands, what comes of it and how the keeper dives. Points are on the
// design canvas, and angles are degrees clockwise from straight up.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/math/vec2.hpp"

#include <string>

namespace daybook {
class Random;
}

namespace daybook::direction {

inline constexpr Vec2 kBallHome{666, 770};
inline constexpr Vec2 kKeeperHome{666, 440};
/// The goal with its frame, and its mouth.
inline constexpr Bounds kPosts = Bounds::around({666, 380}, {700, 440});
inline constexpr Bounds kGoal = Bounds::around({666, 420}, {590, 400});

enum class Outcome { Goal, Saved, Post, Out };

struct Kick {
    /// The point that far along its line.
    Vec2 pointAt(double distance) const { return kBallHome + Vec2{0, -distance}.rotated(angle); }
    Vec2 landing() const { return pointAt(length); }

    double angle = 0;
    double length = 0;
    Outcome outcome = Outcome::Out;
    /// What the keeper jumps for, and how late.
    Vec2 divePoint;
    Duration diveDelay = 0ms;
};

/// The keeper leaps to `end`, leaning by `lean`, and comes down at `landing`, turned by `fall`.
struct Dive {
    Vec2 end;
    double lean = 0;
    Vec2 landing;
    double fall = 0;
};

/// `power` runs from 1 to 2.
Kick resolveKick(double angle, double power, Random& random);
Dive diveFor(Vec2 point);

/// How long the arrow takes from one side to the other.
Duration swingTime(int level);

/// The net's animation for a ball that arrives there, in content coordinates.
std::string netAnimation(Vec2 point);

} // namespace daybook::direction
