/*
 * Carries a sheep along by frames and lifts it by tweens: advance() writes x, sheepJump() writes
 * y. pState links the two, as it sets the pace and exempts a jumping sheep from the fence.
 */
#include "specialgames/sheepcounting/sheep.hpp"

#include "specialgames/sheepcounting/names.hpp"

namespace daybook::sheepcounting {
namespace {

constexpr Vec2 kStart{-200, 560};
constexpr double kFenceFrom = 500;
constexpr double kFenceTo = 800;
constexpr double kTumbleTo = 400;
constexpr double kExit = 1450;

// To a frame.
constexpr double kWalkingSpeed = 7;
constexpr double kJumpingSpeed = 25;

constexpr double kJumpHeight = 250;
constexpr Duration kRiseTime = 400ms;
constexpr Duration kFallTime = 300ms;
constexpr Duration kMix = 100ms;

} // namespace

Sheep::Sheep(Engine& engine)
    : SpineObject(engine, {.skeletonFile = kFolder.image("sheep.json"), .position = kStart}) {
    standUpright(0.5);
    setAnimation(0, "walk", true);
}

void Sheep::advance() {
    position.x += pState == State::Jumping ? kJumpingSpeed : kWalkingSpeed;
}

void Sheep::sheepJump() {
    if (pState == State::Jumping)
        return;
    pState = State::Jumping;
    // Read only from a sheep that is not jumping; in mid-air it would take that height for the
    // ground.
    const double ground = position.y;
    to({.y = ground - kJumpHeight, .time = kRiseTime, .easing = easing::outQuad});
    to({.y = ground, .time = kFallTime, .delay = kRiseTime, .easing = easing::inQuad, .onComplete = [this] {
            pState = State::Walking;
        }});
    setAnimation(0, "jump", false, kMix);
    addAnimation(0, "walk", true, 0ms, kMix);
}

// The caller has to stop advance() by then, or it would push against this tween on x.
void Sheep::tumble() {
    setAnimation(0, "crash", false, kMix);
    to({.x = kTumbleTo, .time = 400ms, .easing = easing::outQuad});
}

// From -200 at 7 a frame, x is exactly 500 after 100 frames, which does not count, and 507 a frame
// later, which does.
bool Sheep::runsIntoFence() const {
    return pState != State::Jumping && kFenceFrom < position.x && position.x < kFenceTo;
}

bool Sheep::hasLeft() const {
    return position.x > kExit;
}

} // namespace daybook::sheepcounting
