/*
 * Drags by moving the whole group, not the finger inside it, from pFrom to pTo and back.
 */
#include "core/libs/instructions/drag.hpp"

#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Size kHandSize{109, 110};

// Writes the result back as well, so the caller can read the place that was used: with only x =
// 100 given and a fallback of (640, 360), both hold (100, 360).
Vec2 fillIn(PartialPoint& point, Vec2 fallback) {
    const Vec2 filled = point.orElse(fallback);
    point = filled;
    return filled;
}

} // namespace

DragHint::DragHint(Engine& engine, DragHintOptions& options)
    : SweepHint(engine, "draghint", fillIn(options.from, engine.screen().center()), options.duration,
                kHandSize),
      pFrom(position), pTo(options.to) {
    pBackVisible = options.backvisible;
}

void DragHint::changePositions(std::optional<Vec2> from, std::optional<Vec2> to) {
    pFrom = from.value_or(pFrom);
    pTo = to.value_or(pTo);
}

void DragHint::moveOut(Tween move) {
    // Needed when a start cut a move short or changePositions came during the way back.
    position = pFrom;
    move.position = pTo;
    to(std::move(move));
}

void DragHint::moveBack(Tween move) {
    move.position = pFrom;
    move.easing = easing::inOutQuad;
    to(std::move(move));
}

} // namespace daybook
