/*
 * Sets the hand's loop going once, at construction; starting the hint later only makes it opaque,
 * visible and frontmost, without restarting the animation.
 */
#include "core/libs/instructions/tap.hpp"

#include "core/spineobject.hpp"

namespace daybook {

TapHint::TapHint(Engine& engine, std::optional<Vec2> at) : Hint(engine, "taphint", at) {
    const auto hand = add<SpineObject>(SpineOptions{.skeletonFile = resource("hand1.json")});
    hand->standUpright();
    hand->setAnimation(0, "animation", true);
}

void TapHint::startAnimation() {
    alpha = 1;
    show();
    toFront();
}

} // namespace daybook
