/*
 * Puts ten white dots on a circle of radius 44 and lets one endless tween turn the group that
 * holds them.
 */
#include "engine/widgets/activityindicator.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {

ActivityIndicator::ActivityIndicator(Engine& engine) : Group(engine) {
    constexpr int kDots = 10;
    name = "activityindicator";
    position = engine.screen().center();
    add<Rect>(engine.screen().content, kBlack.withAlpha(0.4));
    swallowTouches();

    auto ring = add<Group>();
    for (int dot = 1; dot <= kDots; ++dot) {
        // Dot 5 sits at 180 degrees with size 7 and alpha 0.5, dot 10 at 360 with 10 and 1.
        const double share = static_cast<double>(dot) / kDots;
        ring->addAt<Circle>(Vec2{44, 0}.rotated(360 * share), 4 + 6 * share, kWhite.withAlpha(share));
    }
    ring->to({.rotation = 360, .time = 1s, .iterations = kForever});
}

} // namespace daybook
