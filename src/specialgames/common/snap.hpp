// Drag and snap: an object is carried to its goal, or glides back to where it started.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

/// All but the goal may be left out.
struct Snap {
    /// In the coordinates of the object's parent.
    Vec2 goal;
    /// A drop at most this far from the goal is on it.
    double reach = 100;
    /// In place of `reach`.
    std::function<bool()> isOnGoal;
    /// Asked about a drop on the goal; no sends the object home all the same.
    std::function<bool()> isWanted;
    /// Where an accepted object comes to rest, in place of `goal`. It may give the object another parent.
    std::function<Vec2()> takePlace;

    Duration snapTime = 300ms;
    Duration returnTime = 300ms;
    /// How long a missed object lies where it was dropped.
    std::function<Duration()> returnDelay = [] { return 0ms; };
    /// Where the object stands when it is made draggable, unless told.
    std::optional<Vec2> home;
    /// It grows to full size and turns upright in the hand, and lies down as before on its way home.
    bool growsInHand = false;

    /// While it says no, touches pass by.
    std::function<bool()> when;
    /// After the object's tweens were cancelled and it came to the front.
    Callback onGrab = [] {};
    Callback onMove = [] {};
    /// It is on its way home.
    Callback onMiss = [] {};
    Callback onHome;
    /// It was accepted, takes no more touches and is on its way to the goal.
    Callback onAccept = [] {};
    Callback onArrive;
    /// Keeps its touches from what lies below.
    bool consumes = true;
};

void dragAndSnap(DisplayObject& object, Snap snap);

} // namespace daybook
