/*
 * Builds holding and dragging on an object's touch listener. `onHold` ties a finger to the object
 * through the touch focus, from press to release, and `makeDraggable` is a hold whose three
 * callbacks share the finger's offset.
 */
#include "engine/input/drag.hpp"

#include "engine/display/group.hpp"

namespace daybook {
namespace {

template <class Function, class... Args>
void callIfGiven(const Function& function, const Args&... args) {
    if (function)
        function(args...);
}

// An object's position is in its parent's coordinates, so the finger is brought there too. Without
// a parent, content coordinates serve.
Vec2 besideObject(const DisplayObject& object, const Touch& touch) {
    return object.parent() ? object.parent()->contentToLocal(touch.position) : touch.position;
}

} // namespace

Handle onHold(DisplayObject& object, Hold hold) {
    return object.onTouch([&object, hold = std::move(hold)](const Touch& touch) {
        if (hold.when && !hold.when())
            return false;
        if (touch.began()) {
            object.takeFocus(touch);
            callIfGiven(hold.onPress, touch);
        } else if (!object.hasFocus(touch)) {
            // A finger that came down elsewhere and slid onto the object is let pass.
            return false;
        } else if (touch.moved()) {
            callIfGiven(hold.onMove, touch);
        } else {
            object.releaseFocus();
            callIfGiven(hold.onRelease, touch);
        }
        return hold.consumes;
    });
}

Handle makeDraggable(DisplayObject& object, Drag drag) {
    // Shared, because `grab` writes what `carry` reads, and each closure has its own copies.
    const auto offset = std::make_shared<Vec2>();
    const auto grab = [&object, offset, onGrab = drag.onGrab](const Touch& touch) {
        callIfGiven(onGrab);
        *offset = besideObject(object, touch) - object.position;
    };
    const auto carry = [&object, offset, limit = drag.limit, onMove = drag.onMove](const Touch& touch) {
        // Grabbed at 110 while the object is at 100, the offset is 10; a finger at 150 then asks
        // for 140.
        const Vec2 wanted = besideObject(object, touch) - *offset;
        const double length = distance(object.position, wanted);
        object.position = limit ? limit(wanted) : wanted;
        callIfGiven(onMove, length);
    };
    const auto drop = [onDrop = drag.onDrop](const Touch&) { callIfGiven(onDrop); };
    return onHold(object, {drag.when, grab, carry, drop, drag.consumes});
}

} // namespace daybook
