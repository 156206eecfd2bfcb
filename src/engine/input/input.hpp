// Takes in what the window or the driver reports, and delivers it at the start of the next frame.
//
// A touch visits the objects under it from the top, each followed by its parents, and then the app-wide
// listeners, until one consumes it. A touch whose finger has a focus visits that object in place of them all.
#pragma once

#include "engine/base/signal.hpp"
#include "engine/display/ref.hpp"
#include "engine/input/events.hpp"

namespace daybook {

class DisplayObject;
class Engine;

class Input {
public:
    explicit Input(Engine& engine) : pEngine(engine) {}

    Signal<Touch> touched;
    Signal<Tap> tapped;
    /// Once a frame, on a device with an accelerometer.
    Signal<Tilt> tilted;
    Signal<Key> keyed;

    void reportTouch(Touch::Phase phase, Vec2 position, int finger = 0);
    void reportGravity(Vec2 gravity) { pTilt.gravity = gravity; }
    void reportShake() { pTilt.isShake = true; }
    void reportKey(Key key) { pKeys.push_back(std::move(key)); }

    void update();
    /// Cancels the touches in progress. Their fingers count again once they have been lifted.
    void cancelTouches();

    void setFocus(DisplayObject& object, int finger);
    void releaseFocus(const DisplayObject& object);
    /// That of every finger.
    void releaseFocus();
    std::optional<int> fingerOn(const DisplayObject& object) const;

private:
    struct Finger {
        int id;
        Vec2 start;
        Vec2 position;
        Ref<DisplayObject> focus;
    };

    Finger* find(int finger);
    void handle(Touch touch);
    void deliver(const Touch& touch, const Ref<DisplayObject>& focus);
    std::vector<Ref<DisplayObject>> routeAt(Vec2 point) const;

    Engine& pEngine;
    std::vector<Touch> pReported;
    std::vector<Key> pKeys;
    std::vector<Finger> pFingers;
    Tilt pTilt;
};

} // namespace daybook
