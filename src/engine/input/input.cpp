/*
 * Collects reported touches and keys and hands them out once per `update`. A touch goes to the
 * object that holds its finger's focus, or else along the route of objects under it, and then
 * app-wide if nobody consumed it. `pFingers` remembers each finger that is down, with its start
 * and focus, from Began until Ended or Cancelled is delivered.
 */
#include "engine/input/input.hpp"

#include "engine/display/group.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenemanager.hpp"

#include <algorithm>
#include <utility>

namespace daybook {
namespace {

// Small fingers roll as they press.
constexpr double kTapRadius = 30;

using Route = std::vector<Ref<DisplayObject>>;

// The first handler to return true ends the visit, and the app-wide signal then stays silent.
template <class Event>
void visit(const Route& route, Signal<Event> DisplayObject::*signal, Signal<Event>& appWide,
           const Event& event) {
    for (const auto& object : route)
        if (((*object).*signal).emit(event))
            return;
    appWide.emit(event);
}

} // namespace

void Input::reportTouch(Touch::Phase phase, Vec2 position, int finger) {
    const auto last = std::find_if(pReported.rbegin(), pReported.rend(),
                                   [&](const Touch& touch) { return touch.finger == finger; });
    // Successive moves of one finger merge into the latest position. Only its last report is
    // looked at, so a press or release is not swallowed and the order stays.
    if (phase == Touch::Phase::Moved && last != pReported.rend() && last->moved())
        last->position = position;
    else
        pReported.push_back({phase, finger, position});
}

void Input::update() {
    // The list is taken out first, so touches reported by a handler wait for the next update.
    for (const Touch& touch : std::exchange(pReported, {}))
        pEngine.log().guard([&] { handle(touch); });
    for (const Key& key : std::exchange(pKeys, {}))
        keyed.emit(key);
    if (pEngine.device().hasAccelerometer)
        tilted.emit(pTilt);
    // A shake is told once, while the gravity stays until it is reported again.
    pTilt.isShake = false;
}

void Input::handle(Touch touch) {
    // Fingers that are down when a change is asked for are cancelled when it begins.
    if (pEngine.scenes().isChanging())
        return;
    if (touch.began()) {
        // A second press without a release ends the first, so whoever held the finger hears of it.
        // The nested call is no press and goes no deeper.
        if (find(touch.finger))
            handle({Touch::Phase::Cancelled, touch.finger, touch.position});
        pFingers.push_back({touch.finger, touch.position});
    }
    Finger* finger = find(touch.finger);
    // Moves and releases of a finger that was already cancelled end here.
    if (!finger)
        return;
    finger->position = touch.position;
    touch.start = finger->start;

    // Found first, so that the tap cannot fall on something that the release itself brings up.
    const bool isTap =
        touch.phase == Touch::Phase::Ended && distance(touch.start, touch.position) <= kTapRadius;
    const Route tapRoute = isTap ? routeAt(touch.position) : Route{};
    // The focus is copied, since a handler may release it during delivery. `finger` must not be
    // used after this call, which can change `pFingers`.
    deliver(touch, Ref(finger->focus));
    // Asked again, because the touch handlers may have begun a scene change.
    if (isTap && !pEngine.scenes().isChanging())
        visit(tapRoute, &DisplayObject::tapped, tapped, Tap{touch.position});
}

void Input::deliver(const Touch& touch, const Ref<DisplayObject>& focus) {
    visit(focus ? Route{focus} : routeAt(touch.position), &DisplayObject::touched, touched, touch);
    // Erased only after delivery, so that handlers can still find the finger.
    if (touch.isOver())
        std::erase_if(pFingers, [&](const Finger& finger) { return finger.id == touch.finger; });
}

void Input::cancelTouches() {
    while (!pFingers.empty()) {
        // A copy, because `deliver` erases the entry, which is also what ends the loop.
        const Finger finger = pFingers.back();
        deliver({Touch::Phase::Cancelled, finger.id, finger.position, finger.start}, finger.focus);
    }
}

Route Input::routeAt(Vec2 point) const {
    Route hits;
    pEngine.stage().hitTest(point, hits);
    Route route;
    const auto isOnRoute = [&](const DisplayObject* object) {
        return std::any_of(route.begin(), route.end(),
                           [&](const auto& stop) { return stop.get() == object; });
    };
    // Each hit is followed by its ancestors, up to the first one already listed. Hits A and B in a
    // group G on the stage give A, G, stage, B.
    for (const auto& hit : hits)
        for (DisplayObject* object = hit.get(); object && !isOnRoute(object); object = object->parent())
            route.emplace_back(*object);
    return route;
}

Input::Finger* Input::find(int finger) {
    const auto found =
        std::find_if(pFingers.begin(), pFingers.end(), [&](const Finger& each) { return each.id == finger; });
    return found == pFingers.end() ? nullptr : &*found;
}

void Input::setFocus(DisplayObject& object, int finger) {
    // An object holds one finger at most, so a second finger replaces the first, and `fingerOn`
    // has a single answer.
    releaseFocus(object);
    if (Finger* found = find(finger))
        found->focus = object;
}

void Input::releaseFocus(const DisplayObject& object) {
    for (Finger& finger : pFingers)
        if (finger.focus.get() == &object)
            finger.focus = nullptr;
}

void Input::releaseFocus() {
    for (Finger& finger : pFingers)
        finger.focus = nullptr;
}

std::optional<int> Input::fingerOn(const DisplayObject& object) const {
    for (const Finger& finger : pFingers)
        if (finger.focus.get() == &object)
            return finger.id;
    return std::nullopt;
}

} // namespace daybook
