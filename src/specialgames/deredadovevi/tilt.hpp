// What tilting the device does in the kitchen. A tilt runs from -1 to 1, and things go left when it is
// positive.
#pragma once

#include "engine/math/vec2.hpp"

#include <cmath>

namespace daybook::kitchen {

/// A slight tilt leaves it pointing straight down.
inline Vec2 tiltedGravity(double gravity, double tilt) {
    constexpr double kSlight = 0.3;
    return std::abs(tilt) > kSlight ? Vec2{-tilt, 1 - std::abs(tilt)} * gravity : Vec2{0, gravity};
}

/// The next speed of something that slides on the table, against its friction.
inline double slidingSpeed(double speed, double push) {
    constexpr double kFriction = 0.3;
    speed += push;
    return std::abs(speed) > kFriction ? speed - std::copysign(kFriction, speed) : 0;
}

/// Whether something of that width, centred on `x`, has slid out of sight.
constexpr bool hasSlidOff(double x, double width, double screenWidth) {
    return x > screenWidth + width / 2 || x < -width / 2;
}

} // namespace daybook::kitchen
