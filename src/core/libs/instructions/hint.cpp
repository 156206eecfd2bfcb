/*
 * Keeps the hand's loop going: goOut fades it in and calls moveOut, whose end calls goBack, and
 * that one's end calls goOut again. The derived class chooses what moves, and must start the tween
 * it is given, or the loop stops there.
 */
#include "core/libs/instructions/hint.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Duration kFadeTime = 300ms;

} // namespace

Hint::Hint(Engine& engine, const char* kind, std::optional<Vec2> at) : Group(engine) {
    name = kind;
    position = at.value_or(engine.screen().center());
    alpha = 0;
    visible = false;
}

std::string Hint::resource(std::string_view file) {
    return fmt::format("resource/common/instructions/{}", file);
}

SweepHint::SweepHint(Engine& engine, const char* kind, std::optional<Vec2> at, Duration duration,
                     Size handSize)
    : Hint(engine, kind, at), pFinger(add<Image>(resource("dragicon.png"), handSize)), pDuration(duration) {
    pFinger->anchor = {0, 0};
}

void SweepHint::startAnimation(Duration delay) {
    stop();
    alpha = 0;
    visible = true;
    goOut(delay);
}

void SweepHint::hide() {
    stop();
    // Goes invisible only when the fade is over. A start during the fade cancels this tween, and
    // with it the callback that would hide the hand again.
    to({.alpha = 0, .time = kHideTime, .onComplete = [this] { visible = false; }});
}

void SweepHint::stop() {
    // A derived class may move the group or the finger, so both are cleared; a tween left over
    // would carry on the old loop beside the new one.
    cancelTweens();
    pFinger->cancelTweens();
}

void SweepHint::goOut(Duration delay) {
    to({.alpha = 1, .time = kFadeTime, .delay = delay});
    // Waits for the fade to end. With the default duration each move takes 800 ms after a wait of
    // 300, so a full round lasts 2200 ms.
    moveOut({.time = pDuration + kFadeTime,
             .delay = delay + kFadeTime,
             .easing = easing::inOutQuad,
             .onComplete = [this] { goBack(); }});
}

void SweepHint::goBack() {
    // A hand that stays visible skips the fade but still waits as long before it moves back.
    if (!pBackVisible)
        to({.alpha = 0, .time = kFadeTime});
    moveBack({.time = pDuration + kFadeTime, .delay = kFadeTime, .onComplete = [this] { goOut(0ms); }});
}

} // namespace daybook
