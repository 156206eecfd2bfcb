// The hint of a hand that drags from one point to another.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

struct DragHintOptions {
    /// A coordinate that is absent is the centre of the content's, and is written in here.
    PartialPoint from;
    Vec2 to;
    Duration duration = SweepHint::kDefaultDuration;
    /// Stays in sight on its way back.
    bool backvisible = false;
};

class DragHint : public SweepHint {
public:
    DragHint(Engine& engine, DragHintOptions& options);

    /// Counts from the next move on.
    void changePositions(std::optional<Vec2> from, std::optional<Vec2> to);

private:
    void moveOut(Tween move) override;
    void moveBack(Tween move) override;

    Vec2 pFrom;
    Vec2 pTo;
};

inline Ref<DragHint> newDragHint(Group& parent, DragHintOptions& options) {
    return parent.add<DragHint>(options);
}
inline Ref<DragHint> newDragHint(Group& parent, DragHintOptions&& options) {
    return newDragHint(parent, options);
}

} // namespace daybook
