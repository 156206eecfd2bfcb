/*
 * Carries a tool through its cycle: it pulses at home, is picked up, put down and sent home. The
 * position and scale that the constructor records serve both as the centre of the pulse and as the
 * goal of the way back.
 */
#include "specialgames/bathtime/tool.hpp"

namespace daybook::bathtime {
namespace {

constexpr double kPulseScale = 0.8;
constexpr Duration kHalfPulse = 500ms;

} // namespace

Tool::Tool(Ref<Group> group, Ref<EmitterItem> emitter)
    : pEmitter(std::move(emitter)), pGroup(std::move(group)), pOriginalPosition(pGroup->position),
      pOriginalScale(pGroup->scale.x) {
    if (pEmitter)
        pEmitter->stop();
}

// One round shrinks and regrows the tool in 1 s, then calls this method again. The callback holds
// `this`, so the tool must stay at the same address while it pulses.
void Tool::dragMeAnimation() {
    pGroup->cancelTweens();
    pGroup->to({.scale = kPulseScale * pOriginalScale, .time = kHalfPulse});
    pGroup->to({.scale = pOriginalScale, .time = kHalfPulse, .delay = kHalfPulse, .onComplete = [this] {
                    dragMeAnimation();
                }});
}

void Tool::pickUp(std::optional<double> rotation) {
    isActive = true;
    pGroup->toFront();
    // Without this the pulse would go on, since its last tween starts the next round.
    pGroup->cancelTweens();
    pGroup->to({.scale = 1, .rotation = rotation, .time = 100ms});
}

void Tool::putDown() {
    isActive = false;
    pMustFinish = false;
    pGroup->removeListeners();
    pGroup->releaseFocus();
    if (pEmitter)
        pEmitter->stop();
}

// `onHome` comes 1.5 s after the call: 1 s of rest, then 500 ms on the way. The scale is restored
// because `pickUp` set it to 1.
void Tool::goHome(Callback onHome) const {
    pGroup->to({.position = pOriginalPosition,
                .scale = pOriginalScale,
                .rotation = 0,
                .time = kReturnTime,
                .delay = kRestTime,
                .easing = easing::outQuad,
                .onComplete = std::move(onHome)});
}

} // namespace daybook::bathtime
