/*
 * Moves the duck in two ways that take turns: a frame callback drifts, bobs and rocks it, and a
 * tap hands it over to a chain of tweens for the jump. `pState` decides which of the two may write
 * the position, so they never pull at it together. `start` has to come first, as it records the
 * resting height and attaches both callbacks.
 */
#include "specialgames/bathtime/duckmanager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "specialgames/bathtime/names.hpp"

#include <algorithm>
#include <cmath>

namespace daybook::bathtime {
namespace {

constexpr double kLeftmost = 850;
constexpr double kRightmost = 1050;
constexpr double kJumpHeight = 100;
constexpr double kDipDepth = 30;

} // namespace

double DuckManager::Wave::next() {
    // The remainder keeps the angle below 360 however long the scene runs. At 5 degrees a frame a
    // full bob takes 72 frames; at 3 degrees a full rock takes 120.
    angle = std::fmod(angle + degreesPerFrame, 360);
    return amplitude * std::cos(radians(angle));
}

DuckManager::DuckManager(DisplayObject& duck)
    : Owner(duck.engine()), pDisplayGroup(duck),
      pSound(engine().audio().load(kFolder.sound("rubberduck.mp3"))) {}

void DuckManager::start() {
    if (pEnterFrameCallback)
        return;
    pRealY = pDisplayGroup->position.y;
    pEnterFrameCallback = onFrame([this] { onEnterFrame(); });
    listen(pDisplayGroup->tapped, [this] { onTap(); });
}

void DuckManager::onEnterFrame() {
    // The waves and the drift stand still during a jump, so that the duck resumes exactly where it
    // left off.
    if (pState != State::Idle)
        return;
    const double x = pDisplayGroup->position.x - pXSpeed;
    // At 850.1 with speed 0.2 the next x would be 849.9: the speed turns to -0.2, the duck is held
    // at 850, and the frame after puts it at 850.2. The clamp also pulls in a duck that starts
    // outside the range.
    if (x < kLeftmost || x > kRightmost)
        pXSpeed = -pXSpeed;
    pDisplayGroup->position = {std::clamp(x, kLeftmost, kRightmost), pRealY + pBobbing.next()};
    pDisplayGroup->rotation = pRocking.next();
}

void DuckManager::onTap() {
    if (pState != State::Idle)
        return;
    pState = State::Animating;
    engine().audio().play(pSound);

    DisplayObject& duck = *pDisplayGroup;
    // This is the bobbing height of the moment, not `pRealY`; coming back to it lets the wave go
    // on without a jerk.
    const double y = duck.position.y;
    // The delays chain the tweens end to end: up until 200 ms, down below the start until 500 ms,
    // back until 650 ms. Further taps are ignored until the last one completes.
    tween(duck, {.y = y - kJumpHeight, .time = 200ms, .easing = easing::outQuad});
    tween(duck, {.y = y + kDipDepth, .time = 300ms, .delay = 200ms, .easing = easing::inOutQuad});
    tween(duck, {.y = y, .time = 150ms, .delay = 500ms, .easing = easing::outQuad, .onComplete = [this] {
                     pState = State::Idle;
                 }});
}

} // namespace daybook::bathtime
