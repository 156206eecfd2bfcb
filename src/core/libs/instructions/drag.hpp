// The hint of a hand that drags from one point to another.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

struct DragHintOptions {
    /// The centre of the content when absent.
    std::optional<Vec2> from;
    Vec2 to;
    Duration duration = SweepHint::kDefaultDuration;
    /// Stays in sight on its way back.
    bool backvisible = false;
};

class DragHint : public SweepHint {
public:
    DragHint(Engine& engine, const DragHintOptions& options);

    /// Counts from the next move on.
    void changePositions(std::optional<Vec2> from, std::optional<Vec2> to);

private:
    void moveOut(Tween move) override;
    void moveBack(Tween move) override;

    Vec2 pFrom;
    Vec2 pTo;
};

inline Ref<DragHint> newDragHint(Group& parent, const DragHintOptions& options) {
    return parent.add<DragHint>(options);
}

} // namespace daybook
