// The two things that a finger does to an object, each written once: holding it, and dragging it.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

/// Every member may be left out.
struct Hold {
    /// Asked at every phase. While it says no, touches pass by and a touch that is held does nothing.
    std::function<bool()> when;
    std::function<void(const Touch&)> onPress;
    std::function<void(const Touch&)> onMove;
    /// The finger was lifted, anywhere, or its touch was cancelled.
    std::function<void(const Touch&)> onRelease;
    /// Keeps the touch from what lies below.
    bool consumes = true;
};

/// Follows the finger that comes down on `object` until it is lifted. The handle ends the listening.
Handle onHold(DisplayObject& object, Hold hold);

/// Every member may be left out.
struct Drag {
    /// Asked at every phase. While it says no, touches pass by and the object does not follow.
    std::function<bool()> when;
    /// Runs first; the finger's offset is taken afterwards, from wherever this leaves the object.
    Callback onGrab;
    /// Where the object goes when the finger asks for `wanted`, both in its parent's coordinates.
    std::function<Vec2(Vec2 wanted)> limit;
    /// After each move, with the length of that move.
    std::function<void(double length)> onMove;
    Callback onDrop;
    bool consumes = true;
};

/// Lets a finger carry `object`, held by the point at which it was grabbed. The handle ends the listening.
Handle makeDraggable(DisplayObject& object, Drag drag);

} // namespace daybook
