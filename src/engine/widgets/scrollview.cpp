/*
 * Keeps one number, the scroll, and derives the content's position from it in show. While a finger
 * has the focus, follow moves the scroll and glide only measures the speed; once it lets go, glide
 * coasts, brakes and pulls the content back inside its range. show itself does not clamp, so the
 * scroll may pass either end for a while.
 */
#include "engine/widgets/scrollview.hpp"

#include "engine/display/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daybook {
namespace {

constexpr double kFriction = 0.9;
constexpr double kFrictionPastEnd = 0.4;
constexpr double kDragPastEnd = 0.35;
constexpr double kSpringBack = 0.3;
constexpr double kAtRest = 0.5;

} // namespace

ScrollView::ScrollView(Engine& engine, Size window) : Group(engine), pWindow(window) {
    mask.window = window;
    add<TouchArea>(window);
    pContent = add<Group>();
    show(0);
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    onFrame([this] { glide(); });
}

void ScrollView::scrollTo(double scroll) {
    pSpeed = 0;
    show(scroll - overshoot(scroll));
    // Without this, a jump made while a finger rests on the view would count as speed.
    pScrollLastFrame = pScroll;
}

void ScrollView::takeOver(const Touch& touch) {
    takeFocus(touch);
    pFingerY = contentToLocal(touch.position).y;
    pSpeed = 0;
    scrolled.emit();
}

void ScrollView::follow(const Touch& touch) {
    if (touch.began())
        takeOver(touch);
    if (!touch.moved() || !hasFocus(touch))
        return;
    const double y = contentToLocal(touch.position).y;
    // Positive when the finger moves up: from 300 to 290 scrolls by 10, or by 3.5 if that would
    // pass an end.
    const double step = std::exchange(pFingerY, y) - y;
    show(pScroll + step * (overshoot(pScroll + step) == 0 ? 1 : kDragPastEnd));
    scrolled.emit();
}

void ScrollView::glide() {
    if (hasFocus()) {
        pSpeed = (pSpeed + pScroll - pScrollLastFrame) / 2;
    } else {
        const double past = overshoot(pScroll);
        pSpeed = std::abs(pSpeed) < kAtRest ? 0 : pSpeed * (past == 0 ? kFriction : kFrictionPastEnd);
        // With 100 past the end, 30 is taken back in this frame; a rest below kAtRest goes at
        // once, so the view settles exactly.
        show(pScroll + pSpeed - (std::abs(past) < kAtRest ? past : past * kSpringBack));
    }
    pScrollLastFrame = pScroll;
}

void ScrollView::show(double scroll) {
    pScroll = scroll;
    pContent->position = Vec2{0, topPadding - scroll} - pWindow.center();
}

double ScrollView::overshoot(double scroll) const {
    const double lowest = scrollHeight ? *scrollHeight : pContent->localBounds().value_or(Bounds{}).yMax;
    const double end = std::max(0.0, topPadding + lowest + bottomPadding - pWindow.height);
    return scroll - std::clamp(scroll, 0.0, end);
}

} // namespace daybook
