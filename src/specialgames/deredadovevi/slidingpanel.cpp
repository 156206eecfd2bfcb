/*
 * Turns touches on the edge strip into panel movement, with distances measured from the shut
 * position towards the open one, so that the same code serves both sides.
 */
#include "specialgames/deredadovevi/slidingpanel.hpp"

#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

#include <algorithm>
#include <utility>

namespace daybook::kitchen {
namespace {

constexpr double kSwipeLength = 100;
constexpr Duration kSlideTime = 300ms;

} // namespace

SlidingPanel::SlidingPanel(Engine& engine, Group& kitchen, double shutX, double openX)
    : Group(engine), pKitchen(kitchen), pShutX(shutX), pOpenX(openX), pDirection(openX > shutX ? 1 : -1) {
    position.x = shutX;
}

void SlidingPanel::addEdgeStrip(const Bounds& box, std::function<void(const Touch&)> onSwipe,
                                Callback onTap) {
    pStrip = addAt<TouchArea>(box.center(), box.size());
    pStrip->name = name + "strip";
    onHold(*pStrip, {.onPress = onSwipe, .onMove = onSwipe, .onRelease = onSwipe});
    pStrip->onTap([this, onTap = std::move(onTap)] {
        if (!pHasSwiped)
            onTap();
        return true;
    });
}

SlidingPanel::Swipe SlidingPanel::followSwipe(const Touch& touch) {
    if (touch.began()) {
        pFingerOffset = touch.position.x - position.x;
        pHasSwiped = false;
        return Swipe::Nothing;
    }
    if (touch.isOver())
        return (position.x - pShutX) * pDirection <= kSwipeLength ? Swipe::Shut : Swipe::Nothing;
    // With pShutX at 500 and a panel that opens to the left, a finger that has pulled it to 440
    // gives (440 - 500) * -1 = 60. Pulling past the shut position gives 0.
    const double pulled = std::max((touch.position.x - pFingerOffset - pShutX) * pDirection, 0.0);
    position.x = pShutX + pulled * pDirection;
    if (pulled <= kSwipeLength)
        return Swipe::Nothing;
    // Past 100 the strip lets go of the finger, so that one swipe does not ask for a second
    // toggle.
    pStrip->releaseFocus();
    pHasSwiped = true;
    return Swipe::Toggle;
}

void SlidingPanel::slideOpen() {
    opening.emit();
    slide(pOpenX, kKitchenShift * pDirection, easing::outQuad);
    pVisible = true;
}

void SlidingPanel::slideShut(Pace pace) {
    const bool wasOpen = std::exchange(pVisible, false);
    if (pace == Pace::AtOnce) {
        position.x = pShutX;
        pKitchen->position.x = 0;
    }
    // slide() is needed even after the jump above: it cancels tweens that would carry panel and
    // kitchen off again, and starts none where the place is already right.
    slide(pShutX, wasOpen || pace == Pace::AtOnce ? std::optional(0.0) : std::nullopt, easing::inQuad);
}

void SlidingPanel::slide(double x, std::optional<double> kitchenX, Easing easing) {
    const auto move = [easing](DisplayObject& object, double toX) {
        object.cancelTweens();
        if (object.position.x != toX)
            object.to({.x = toX, .time = kSlideTime, .easing = easing});
    };
    move(*this, x);
    if (kitchenX)
        move(*pKitchen, *kitchenX);
}

} // namespace daybook::kitchen
