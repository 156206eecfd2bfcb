/*
 * Shrinks an object on press and lets it spring back on release, with the caller's hooks called
 * after each step. Both work on absolute scales, so an object always settles at 1, whatever its
 * scale was before.
 */
#include "core/displayextensions/squash.hpp"

#include "engine/input/drag.hpp"

namespace daybook {

void squash(DisplayObject& object) {
    object.scale = {0.8, 0.7};
}

Handle springBack(DisplayObject& object, Duration time, Callback onSettled) {
    return object.to(
        {.scale = 1, .time = time, .easing = easing::outElastic, .onComplete = std::move(onSettled)});
}

Handle squashOnPress(DisplayObject& object, Squash feel) {
    // Shared by both callbacks: a press must cancel the spring that the last release started.
    const auto spring = std::make_shared<Handle>();
    const auto press = [&object, spring, feel](const Touch&) {
        spring->cancel();
        if (feel.stopsTweens)
            object.cancelTweens();
        squash(object);
        if (feel.onPress)
            feel.onPress();
    };
    const auto release = [&object, spring, feel](const Touch&) {
        *spring = springBack(object, feel.springTime, feel.onSettled);
        if (feel.onRelease)
            feel.onRelease();
    };
    return onHold(object,
                  {.when = feel.when, .onPress = press, .onRelease = release, .consumes = feel.consumes});
}

} // namespace daybook
