/*
 * Moves the finger inside a group that stays put, and draws the trail on each frame. The two moves
 * switch the trail by way of pEndPoints: the move out gives it an empty list, the move back takes
 * the list away.
 */
#include "core/libs/instructions/cut.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Size kHandSize{109, 96};
constexpr size_t kTrailPoints = 5;
constexpr double kTrailWidth = 15;
constexpr Duration kTrailLife = 250ms;

} // namespace

CutHint::CutHint(Engine& engine, const CutHintOptions& options)
    : SweepHint(engine, "cuthint", Vec2{}, options.duration, kHandSize),
      pFrom(options.from.orElse(engine.screen().center())), pTo(options.to) {
    pFinger->position = pFrom;
    onFrame([this] { drawTrail(); });
}

// The finger is at `from` already, back from its last move or just made, unless a start cut a move short.
void CutHint::moveOut(Tween move) {
    pEndPoints.emplace();
    move.position = pTo;
    pFinger->to(std::move(move));
}

void CutHint::moveBack(Tween move) {
    pEndPoints.reset();
    move.position = pFrom;
    pFinger->to(std::move(move));
}

void CutHint::drawTrail() {
    if (!pEndPoints)
        return;
    // Cut before drawing and added to after it, so the list holds up to six points between frames
    // but at most five lines are drawn in one.
    if (pEndPoints->size() > kTrailPoints)
        pEndPoints->pop_back();
    for (const Vec2 point : *pEndPoints) {
        // Each line joins an earlier point to where the finger is now, so they overlap near the
        // finger. A line fades and thins by its own tween and then removes itself, even when the
        // finger's tweens have been cancelled.
        Line& line = *add<Line>(point, pFinger->position, kTrailWidth);
        line.to({.alpha = 0,
                 .values = {{&line.stroke.width, 0}},
                 .time = kTrailLife,
                 .tag = "cutinstructions",
                 .onComplete = [&line] { line.remove(); }});
    }
    pEndPoints->insert(pEndPoints->begin(), pFinger->position);
}

} // namespace daybook
