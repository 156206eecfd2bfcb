// What the child does to the device. Positions are content coordinates.
#pragma once

#include "engine/math/vec2.hpp"

#include <string>

namespace daybook {

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    int finger = 0;
    Vec2 position;
    /// Where the finger came down.
    Vec2 start;

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    /// Ended or cancelled.
    bool isOver() const { return !began() && !moved(); }
};

struct Tap {
    Vec2 position;
};

struct Tilt {
    /// In units of g, along the axes of the device held upright.
    Vec2 gravity;
    bool isShake = false;
};

struct Key {
    enum class Phase { Down, Up };

    std::string name;
    Phase phase = Phase::Down;
};

} // namespace daybook
