#include "specialgames/common/snap.hpp"

#include "engine/input/drag.hpp"

namespace daybook {
namespace {

void callIfGiven(const Callback& callback) {
    if (callback)
        callback();
}

bool isAccepted(const DisplayObject& object, const Snap& snap) {
    const bool isOnGoal =
        snap.isOnGoal ? snap.isOnGoal() : distance(object.position, snap.goal) <= snap.reach;
    return isOnGoal && (!snap.isWanted || snap.isWanted());
}

void sendHome(DisplayObject& object, const Snap& snap) {
    object.to({.position = snap.home,
               .time = snap.returnTime,
               .delay = snap.returnDelay,
               .easing = easing::outQuad,
               .onComplete = snap.onHome});
    callIfGiven(snap.onMiss);
}

void sendToGoal(DisplayObject& object, const Snap& snap) {
    object.to({.position = snap.takePlace ? snap.takePlace() : snap.goal,
               .time = snap.snapTime,
               .easing = easing::outQuad,
               .onComplete = snap.onArrive});
    callIfGiven(snap.onAccept);
}

} // namespace

Handle dragAndSnap(DisplayObject& object, Snap snap) {
    snap.home = snap.home.value_or(object.position);
    const auto listening = std::make_shared<Handle>();
    const auto grab = [&object, onGrab = snap.onGrab] {
        object.cancelTweens();
        object.toFront();
        callIfGiven(onGrab);
    };
    const auto move = [onMove = snap.onMove](double) { callIfGiven(onMove); };
    const auto drop = [&object, listening, snap] {
        if (!isAccepted(object, snap))
            return sendHome(object, snap);
        listening->cancel();
        sendToGoal(object, snap);
    };
    return *listening = makeDraggable(object, {.when = snap.when,
                                               .onGrab = grab,
                                               .onMove = move,
                                               .onDrop = drop,
                                               .consumes = snap.consumes});
}

} // namespace daybook
