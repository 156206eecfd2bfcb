// A sheep that trots across the meadow from left to right, and jumps when it is told to.
#pragma once

#include "core/spineobject.hpp"

namespace daybook::sheepcounting {

class Sheep : public SpineObject {
public:
    enum class State { Walking, Jumping, Crash };

    /// Just out of sight, on the left.
    explicit Sheep(Engine& engine);

    /// One frame's way.
    void advance();
    /// Unless it is in the air already.
    void sheepJump();
    /// Bounces back from the fence, dazed.
    void tumble();

    bool runsIntoFence() const;
    bool hasLeft() const;

    State pState = State::Walking;
    /// It jumps the fence by itself.
    bool pAutoPilot = false;
    /// The tap hint follows it.
    bool pHasInstructions = false;
};

} // namespace daybook::sheepcounting
