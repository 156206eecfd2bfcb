/*
 * Plays at random, one frame per step: the device may be tilted, shaken or sent the back key, then
 * the fingers begin, carry on or end their gestures, and last the engine runs the frame. A
 * gesture's position is worked out from its frame count, so nothing else has to be kept up to date
 * while a finger is down. The mood sets how many fingers may press and how readily.
 */
#include "support/toddler.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/input/input.hpp"

#include <cmath>
#include <utility>

namespace daybook {
namespace {

// Once in so many frames
constexpr int kMoodChanges = 3 * kFramesPerSecond;
constexpr int kTilts = kFramesPerSecond;
constexpr int kShakes = 4 * kFramesPerSecond;
constexpr int kBackKeys = 40 * kFramesPerSecond;

constexpr int kGlances = 8;
/// A finger may slide this far off the content, onto the black beside it.
constexpr double kOvershoot = 40;

bool isAnything(const DisplayObject&) {
    return true;
}

bool answersTouches(const DisplayObject& object) {
    return object.touched.hasListeners() || object.tapped.hasListeners();
}

/// Left alone with the back buttons, she would see little of any game.
bool isPlaything(const DisplayObject& object) {
    return answersTouches(object) && !nameHolds(object.name, "backbutton") && object.name != "stationback";
}

} // namespace

Vec2 Toddler::Gesture::position() const {
    switch (kind) {
    // The finger arrives after four fifths of the frames and rests there until it lifts: a drag of
    // 20 frames arrives at the 16th. A drag has at least one frame, so the division holds.
    case Kind::Drag: return lerp(from, to, std::min(1.0, 1.25 * framesDone / frames));
    case Kind::Rub:
        return lerp(from, to, std::min(1.0, framesDone / 6.0)) + Vec2{60 * std::sin(framesDone), 0};
    // A circle of radius 80 that passes through the starting point; taking off the unrotated arm
    // makes it begin there without a jump.
    case Kind::Stir: return from + (Vec2{80, 0}.rotated(25.0 * framesDone) - Vec2{80, 0});
    default: return from;
    }
}

void Toddler::step() {
    if (oneIn(kMoodChanges))
        changeMood();
    handleDevice();
    for (int finger = 0; finger < std::ssize(pFingers); ++finger)
        moveFinger(finger);
    pDriver.engine().step();
}

void Toddler::letGo() {
    for (int finger = 0; finger < std::ssize(pFingers); ++finger) {
        // Fingers that are up are reported as ended too, at the origin. The step at the end runs
        // one frame with nothing held.
        const auto gesture = std::exchange(pFingers[finger], std::nullopt);
        pDriver.engine().input().reportTouch(Touch::Phase::Ended, gesture ? gesture->position() : Vec2{},
                                             finger);
    }
    pDriver.tilt({});
    pDriver.engine().step();
}

void Toddler::changeMood() {
    constexpr int kBusyFingers[] = {0, 1, 1, 1, 2, 2, 3, 4, 5, 5};
    constexpr int kHesitations[] = {1, 3, 3, 12};
    // One mood in ten starts no new gestures. Fingers already down finish theirs, because
    // moveFinger checks the number only for a free finger. With a hesitation of 12, a free finger
    // presses once in 12 frames on average.
    pBusyFingers = pRandom.pick(kBusyFingers);
    pHesitation = pRandom.pick(kHesitations);
}

void Toddler::handleDevice() {
    Input& input = pDriver.engine().input();
    if (oneIn(kTilts))
        input.reportGravity({pRandom.real(-1, 1), pRandom.real(-1, 1)});
    if (oneIn(kShakes))
        input.reportShake();
    if (oneIn(kBackKeys))
        for (const auto phase : {Key::Phase::Down, Key::Phase::Up})
            input.reportKey({"back", phase});
}

void Toddler::moveFinger(int finger) {
    Input& input = pDriver.engine().input();
    std::optional<Gesture>& gesture = pFingers[finger];
    if (gesture) {
        ++gesture->framesDone;
        if (gesture->kind != Kind::Tap)
            input.reportTouch(Touch::Phase::Moved, gesture->position(), finger);
    } else if (finger < pBusyFingers && oneIn(pHesitation)) {
        gesture = newGesture();
        input.reportTouch(Touch::Phase::Began, pLastPress = gesture->from, finger);
    }
    // A tap of 0 frames begins and ends in the same step.
    if (gesture && gesture->framesDone >= gesture->frames) {
        input.reportTouch(oneIn(30) ? Touch::Phase::Cancelled : Touch::Phase::Ended, gesture->position(),
                          finger);
        gesture.reset();
    }
}

// The chances for the starting point apply in turn: 1/7 the last spot, 6/7 x 1/6 = 1/7 anywhere,
// 5/7 x 1/4 = 5/28 any object. Of the remaining 15/28, one in 25 goes to whatever answers touches,
// back buttons included, which leaves about half of all presses for playthings.
Toddler::Gesture Toddler::newGesture() {
    // The same spot again makes double taps, and two fingers on one thing.
    const Vec2 from = oneIn(7)    ? pLastPress
                      : oneIn(6)  ? anywhere()
                      : oneIn(4)  ? aim(isAnything)
                      : oneIn(25) ? aim(answersTouches)
                                  : aim(isPlaything);
    const int choice = pRandom.between(1, 20);
    if (choice <= 8)
        return {Kind::Tap, from, from, pRandom.between(0, 4)};
    if (choice <= 16)
        return {Kind::Drag, from, oneIn(4) ? anywhere() : aim(isAnything), pRandom.between(1, 20)};
    if (choice <= 18)
        return {Kind::Rub, from, aim(isAnything), pRandom.between(10, 70)};
    return {choice == 19 ? Kind::Stir : Kind::Rest, from, from, pRandom.between(15, 120)};
}

Vec2 Toddler::anywhere() {
    const Screen& screen = pDriver.engine().screen();
    return {pRandom.real(-kOvershoot, screen.width() + kOvershoot),
            pRandom.real(-kOvershoot, screen.height() + kOvershoot)};
}

Vec2 Toddler::aim(bool (*catchesEye)(const DisplayObject&)) {
    const Engine& engine = pDriver.engine();
    const Scene* overlay = engine.scenes().overlay();
    // While an overlay is up, only its own objects can be aimed at. Invisible ones count too if
    // they are hit-testable.
    auto objects = descendants(overlay ? overlay->view() : engine.stage(), [](const DisplayObject& object) {
        return (object.visible && object.alpha > 0) || object.hitTestable;
    });
    std::erase_if(objects, [&](const auto& object) { return !catchesEye(*object); });

    const Bounds screen = Bounds::around(engine.screen().center(), engine.screen().content);
    // An object off the screen uses up a glance, and eight misses end in a blind press.
    for (int glance = 0; glance < kGlances && !objects.empty(); ++glance) {
        const Bounds bounds = pRandom.pick(objects)->contentBounds();
        // The press lands at most half the size from the centre, so it stays within the bounds: up
        // to 50 to either side for an object 100 wide, and more often near the middle.
        const double sloppiness = pRandom.real(0, 0.5);
        const Vec2 at = bounds.center() + Vec2{bounds.width() * pRandom.real(-sloppiness, sloppiness),
                                               bounds.height() * pRandom.real(-sloppiness, sloppiness)};
        if (screen.contains(at))
            return at;
    }
    return anywhere();
}

} // namespace daybook
