/*
 * Turns a drag listener into a carry that ends at the goal or at home. The way home is worked out
 * once, when dragging is set up, and used again after every miss, so a drop elsewhere does not
 * become the new home. An accepted drop cancels the listener before the glide to the goal begins.
 */
#include "specialgames/common/snap.hpp"

#include "engine/input/drag.hpp"

namespace daybook {
namespace {

constexpr Duration kGrowTime = 100ms;

bool isAccepted(const DisplayObject& object, const Snap& snap) {
    // With a reach of 100, a drop 60 across and 80 down from the goal is exactly 100 away and
    // still counts.
    const bool isOnGoal =
        snap.isOnGoal ? snap.isOnGoal() : distance(object.position, snap.goal) <= snap.reach;
    return isOnGoal && (!snap.isWanted || snap.isWanted());
}

/// Made before the first grab, while the object is at rest.
Tween wayHome(const DisplayObject& object, const Snap& snap) {
    Tween way{.position = snap.home.value_or(object.position),
              .time = snap.returnTime,
              .easing = easing::outQuad,
              .onComplete = snap.onHome};
    if (snap.growsInHand) {
        way.scale = object.scale.x;
        way.rotation = object.rotation;
    }
    return way;
}

void pickUp(DisplayObject& object, const Snap& snap) {
    // A grab may come while the object still glides home, and that tween would pull it out of the
    // hand.
    object.cancelTweens();
    object.toFront();
    if (snap.growsInHand)
        object.to({.scale = 1, .rotation = 0, .time = kGrowTime});
    snap.onGrab();
}

void sendHome(DisplayObject& object, const Snap& snap, Tween way) {
    // Asked afresh at each miss, so the wait can differ from drop to drop.
    way.delay = snap.returnDelay();
    object.to(std::move(way));
    snap.onMiss();
}

void sendToGoal(DisplayObject& object, const Snap& snap) {
    // takePlace runs before the tween starts, so a new parent that it gives is already in force
    // when the glide begins.
    object.to({.position = snap.takePlace ? snap.takePlace() : snap.goal,
               .time = snap.snapTime,
               .easing = easing::outQuad,
               .onComplete = snap.onArrive});
    snap.onAccept();
}

} // namespace

void dragAndSnap(DisplayObject& object, Snap snap) {
    // Shared because the drop handler has to cancel a listener whose handle exists only after the
    // handler is passed on.
    const auto listening = std::make_shared<Handle>();
    const auto drop = [&object, listening, snap, way = wayHome(object, snap)] {
        if (!isAccepted(object, snap))
            return sendHome(object, snap, way);
        listening->cancel();
        sendToGoal(object, snap);
    };
    *listening = makeDraggable(object, {.when = snap.when,
                                        .onGrab = [&object, snap] { pickUp(object, snap); },
                                        .onMove = [onMove = snap.onMove](double) { onMove(); },
                                        .onDrop = drop,
                                        .consumes = snap.consumes});
}

} // namespace daybook
