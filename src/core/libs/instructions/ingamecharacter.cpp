/*
 * Slides a character in from beyond an edge, lets it play its animation in a loop, and slides it
 * out again. Both places are worked out once in the constructor, and each start queues the two
 * slides between them.
 */
#include "core/libs/instructions/ingamecharacter.hpp"

#include "core/app.hpp"
#include "core/commonresources.hpp"
#include "core/spineobject.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Duration kSlideTime = 300ms;
constexpr Duration kStay = 2500ms;
constexpr Duration kStayWhenWrong = 2000ms;

Vec2 showPosition(const InGameCharacterOptions& options, const Screen& screen) {
    // A given x selects content coordinates, and left and top are then ignored.
    if (options.x)
        return {*options.x, options.y.value_or(screen.center().y)};
    // Takes off half the height by which the canvas exceeds the screen: if it is 200 taller, a top
    // of 500 becomes 400.
    const double cutOffBelow = (kDesignCanvas.height - screen.height()) / 2;
    return {options.left.value_or(screen.center().x),
            options.top.value_or(kDesignCanvas.center().y) - cutOffBelow};
}

} // namespace

InGameCharacter::InGameCharacter(Engine& engine, const InGameCharacterOptions& options)
    : Group(engine), pCharacterName(options.characterName),
      pCharacter(add<SpineObject>(
          SpineOptions{.skeletonFile = characterFile(fmt::format("{}.json", pCharacterName))})),
      pShowPosition(showPosition(options, engine.screen())) {
    const bool fromRight = options.appearFrom == "right";
    // Anything but "right" counts as left and mirrors the figure. The height is flipped because
    // Spine's y axis points up.
    pCharacter->scale = {fromRight ? options.scale : -options.scale, -options.scale};

    const Size shown = pCharacter->size() * options.scale;
    const Screen& screen = engine.screen();
    const Bounds area =
        options.x ? Bounds{0, 0, screen.width(), screen.height()} : Bounds::around({}, kDesignCanvas);
    // A full width past the side and a full height below the bottom, so the slide runs diagonally.
    pHidePosition = {fromRight ? area.xMax + shown.width : area.xMin - shown.width, area.yMax + shown.height};
    position = pHidePosition;
}

void InGameCharacter::startAnimation(const std::string& animation) {
    pCharacter->setAnimation(0, animation, true);
    // Drops the exit still queued by an earlier start, which would otherwise pull the character
    // away too soon.
    cancelTweens();
    to({.position = pShowPosition, .time = kSlideTime, .easing = easing::outQuad});
    // The delay counts from the start and so includes the slide in: the character stands still for
    // 2200 ms, or 1700 after "wrong".
    to({.position = pHidePosition,
        .time = kSlideTime,
        .delay = animation == "wrong" ? kStayWhenWrong : kStay,
        .easing = easing::inQuad});
}

} // namespace daybook
