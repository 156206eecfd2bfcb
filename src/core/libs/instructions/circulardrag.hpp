// The hint of a hand that swings along an arc, staying upright.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

struct CircularDragHintOptions {
    Vec2 center;
    double radius = 0;
    /// Where on the circle it starts: straight above the centre.
    double angle = -90;
    /// How far it swings, clockwise.
    double maxangle = 90;
    Duration duration = SweepHint::kDefaultDuration;
};

class CircularDragHint : public SweepHint {
public:
    CircularDragHint(Engine& engine, const CircularDragHintOptions& options);

private:
    void moveOut(Tween move) override;
    void moveBack(Tween move) override;

    double pMaxAngle;
};

inline Ref<CircularDragHint> newCircularDragHint(Group& parent, const CircularDragHintOptions& options) {
    return parent.add<CircularDragHint>(options);
}

} // namespace daybook
