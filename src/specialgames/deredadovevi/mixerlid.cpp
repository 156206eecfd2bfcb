/*
 * Moves the lid between table and jug; its other motions run only while pPlaced is true, which a
 * drop near the jug sets and the next grab clears.
 */
#include "specialgames/deredadovevi/mixerlid.hpp"

#include "engine/engine.hpp"
#include "specialgames/deredadovevi/names.hpp"

#include <cmath>

namespace daybook::kitchen {
namespace {

/// Sideways; the height does not count.
constexpr double kSnapDistance = 300;
constexpr Duration kSwingTime = 200ms;

} // namespace

MixerLid::MixerLid(Engine& engine, Vec2 onTable, Vec2 home)
    : Image(engine, kFolder.image("mixer/mixertop.png"), Size{325, 150}), pOriginal(home),
      pTableY(onTable.y) {
    position = onTable;
    makeDraggable(*this, onTouchTop());
}

Drag MixerLid::onTouchTop() {
    return {.onGrab = [this] { pickUp(); }, .onDrop = [this] { letGo(); }};
}

void MixerLid::pickUp() {
    toFront();
    pPlaced = pOpened = false;
    cancelTweens();
    rotation = 0;
}

void MixerLid::letGo() {
    // With its home at x 600, a lid dropped at x 350 is 250 away and snaps on; at a distance of
    // exactly 300 it falls back to the table.
    pPlaced = std::abs(position.x - pOriginal.x) < kSnapDistance;
    if (pPlaced)
        to({.position = pOriginal, .time = kSwingTime, .easing = easing::outQuad});
    else
        to({.y = pTableY, .time = 1s, .easing = easing::outBounce});
}

void MixerLid::openTop() {
    if (!pPlaced)
        return;
    pOpened = true;
    cancelTweens();
    to({.position = pOriginal + Vec2{130, -100}, .rotation = 80, .time = kSwingTime});
}

void MixerLid::closeTop() {
    if (!pPlaced)
        return;
    cancelTweens();
    // pOpened stays true until the lid is down again, so that a settle() during the swing leaves
    // it alone instead of setting it level at once.
    to({.position = pOriginal, .rotation = 0, .time = kSwingTime, .onComplete = [this] { pOpened = false; }});
}

void MixerLid::rattle() {
    if (!pPlaced)
        return;
    rotation = engine().random().between(-9, 10);
    position.y = pOriginal.y - engine().random().between(1, 42);
}

void MixerLid::settle() {
    if (!pPlaced || pOpened)
        return;
    rotation = 0;
    position.y = pOriginal.y;
}

} // namespace daybook::kitchen
