#include "core/libs/instructions/circulardrag.hpp"

#include "engine/display/shapes.hpp"

namespace daybook {
namespace {

constexpr Size kHandSize{109, 96};
constexpr double kHubRadius = 20;

} // namespace

CircularDragHint::CircularDragHint(Engine& engine, const CircularDragHintOptions& options)
    : SweepHint(engine, "circulardraghint", options.center, options.duration, kHandSize),
      pMaxAngle(options.maxangle) {
    add<Circle>(kHubRadius)->visible = false;
    pFinger->anchor = {0.5, 0.5};
    pFinger->position = Vec2{options.radius, 0}.rotated(options.angle);
}

void CircularDragHint::moveOut(Tween move) {
    // Only the hand's own turn is undone; the swing starts from wherever the group was left.
    pFinger->rotation = 0;
    move.rotation = pMaxAngle;
    move.values = {{&pFinger->rotation, -pMaxAngle}};
    to(std::move(move));
}

void CircularDragHint::moveBack(Tween move) {
    move.rotation = 0;
    to(std::move(move));
}

} // namespace daybook
