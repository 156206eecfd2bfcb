// How every button of the app feels: it squashes under the finger and springs back when let go.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

/// Every member may be left out.
struct Squash {
    Duration springTime = 1000ms;
    /// While it says no, touches pass by.
    std::function<bool()> when;
    Callback onPress;
    /// The finger was lifted, anywhere, or its touch was cancelled.
    Callback onRelease;
    /// The spring is over; a new press before that drops the call.
    Callback onSettled;
    /// A press cancels all of the object's tweens, and not just its last spring.
    bool stopsTweens = true;
    bool consumes = true;
};

/// The handle ends the listening.
Handle squashOnPress(DisplayObject& object, Squash squash);

/// The two halves, for what handles its touches itself.
void squash(DisplayObject& object);
Handle springBack(DisplayObject& object, Duration time = 1000ms, Callback onSettled = {});

} // namespace daybook
