/*
 * Draws the bar as a white back, a coloured fill and a frame on top, and shows the level purely
 * through the fill's vertical scale. Both update methods work out a new level and leave the
 * animation to fillTo, while reset empties the bar at once.
 */
#include "core/booksystem/sceneitems/progressbar.hpp"

#include "core/libs/particledesigner.hpp"
#include "core/look.hpp"
#include "engine/engine.hpp"
#include "engine/time/tweens.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr Size kDefaultSize{80, 445};
constexpr Size kFrameSize{85, 462};
constexpr Color kFillColor = Color::hex(0x9cd7f4);
constexpr Duration kFillTime = 300ms;
constexpr double kLowest = 0.00001;

} // namespace

void ProgressBar::build() {
    const Size size{pItemXML.number("width", kDefaultSize.width),
                    pItemXML.number("height", kDefaultSize.height)};
    pDisplayGroup->add<Rect>(size, kWhite);
    // Anchored at its bottom edge and placed half a height below the centre, so that scaling makes
    // it grow upwards from the foot of the bar.
    pBar = pDisplayGroup->addAt<Rect>({0, size.height / 2}, size, kFillColor);
    pBar->anchor.y = 1;
    pDisplayGroup->add<Image>("resource/common/instructions/progressbarframe.png", kFrameSize);
}

void ProgressBar::reset() {
    pBar->cancelTweens();
    pBar->scale.y = kVanished;
}

void ProgressBar::update(double iteration, double maxIterations) {
    // 3 of 5 fills it to 0.6. A maximum of zero counts as full, which also avoids the division.
    fillTo(maxIterations > 0 ? iteration / maxIterations : 1);
    if (pShowParticles)
        burstStars(*pDisplayGroup, pBar->position - Vec2{0, pBar->height * pBar->scale.y});
}

void ProgressBar::updatePercent(double percent) {
    fillTo(pBar->scale.y + percent / 100);
}

void ProgressBar::fillTo(double level) {
    pBar->cancelTweens();
    // The clamp holds any caller's level between almost empty and full.
    pBar->to({.yScale = std::clamp(level, kLowest, 1.0), .time = kFillTime, .easing = easing::outQuad});
}

void ProgressBar::destroy() {
    engine().tweens().cancelAll();
    baseClassDestroy();
}

Ref<ProgressBar> newProgressBar(App& app, Group& parent, Vec2 position, ProgressBar::Stars stars) {
    const auto bar = buildItem<ProgressBar>(app, parent, {"progressbar"}, stars);
    bar->pDisplayGroup->position = position;
    bar->reset();
    return bar;
}

} // namespace daybook
