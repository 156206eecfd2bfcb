// The hint of a finger that slashes, leaving a trail.
#pragma once

#include "core/libs/instructions/hint.hpp"

namespace daybook {

struct CutHintOptions {
    /// A coordinate that is absent is the centre of the content's.
    PartialPoint from;
    Vec2 to;
    Duration duration = SweepHint::kDefaultDuration;
};

class CutHint : public SweepHint {
public:
    CutHint(Engine& engine, const CutHintOptions& options);

private:
    void moveOut(Tween move) override;
    void moveBack(Tween move) override;
    void drawTrail();

    Vec2 pFrom;
    Vec2 pTo;
    /// Where the finger lately was, newest first; nothing while it leaves no trail. Hiding leaves it be.
    std::optional<std::vector<Vec2>> pEndPoints;
};

inline Ref<CutHint> newCutHint(Group& parent, const CutHintOptions& options) {
    return parent.add<CutHint>(options);
}

} // namespace daybook
