#include "specialgames/deredadovevi/slidingpanel.hpp"

#include "engine/display/shapes.hpp"
#include "engine/input/drag.hpp"

#include <algorithm>

namespace daybook::kitchen {
namespace {

constexpr double kKitchenShift = 150;
constexpr double kSwipeLength = 100;
constexpr Duration kSlideTime = 300ms;

} // namespace

SlidingPanel::SlidingPanel(Engine& engine, Group& kitchen, double shutX, double openX)
    : Group(engine), pKitchen(kitchen), pShutX(shutX), pOpenX(openX), pDirection(openX > shutX ? 1 : -1) {
    position.x = shutX;
}

void SlidingPanel::addEdgeStrip(const Bounds& box) {
    pStrip = addAt<TouchArea>(box.center(), box.size());
    pStrip->name = name + "strip";
    const auto press = [this](const Touch& touch) {
        pFingerOffset = touch.position.x - position.x;
        pHasSwiped = false;
    };
    const auto release = [this](const Touch&) {
        if ((position.x - pShutX) * pDirection <= kSwipeLength)
            hide();
    };
    onHold(
        *pStrip,
        {.onPress = press, .onMove = [this](const Touch& touch) { onSwipe(touch); }, .onRelease = release});
    pStrip->onTap([this] {
        if (!pHasSwiped)
            toggleVisibility();
        return true;
    });
}

void SlidingPanel::onSwipe(const Touch& touch) {
    const double pulled = std::max((touch.position.x - pFingerOffset - pShutX) * pDirection, 0.0);
    position.x = pShutX + pulled * pDirection;
    if (pulled <= kSwipeLength)
        return;
    pStrip->releaseFocus();
    pHasSwiped = true;
    toggleVisibility();
}

void SlidingPanel::show() {
    opening.emit();
    slide(pOpenX, kKitchenShift * pDirection, easing::outQuad);
    pVisible = true;
}

void SlidingPanel::hide(Pace pace) {
    if (pace == Pace::AtOnce) {
        position.x = pShutX;
        pKitchen->position.x = 0;
    }
    slide(pShutX, 0, easing::inQuad);
    pVisible = false;
}

void SlidingPanel::slide(double x, double kitchenX, Easing easing) {
    const auto move = [easing](DisplayObject& object, double toX) {
        object.cancelTweens();
        if (object.position.x != toX)
            object.to({.x = toX, .time = kSlideTime, .easing = easing});
    };
    move(*this, x);
    move(*pKitchen, kitchenX);
}

} // namespace daybook::kitchen
