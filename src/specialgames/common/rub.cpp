#include "specialgames/common/rub.hpp"

namespace daybook {

Rubbing::Result Rubbing::stroke(const DisplayObject& tool, double length) const {
    if (!tool.contentBounds().overlaps(target->contentBounds()))
        return Result::Missed;
    if (length <= kRubLength)
        return Result::TooSlow;

    // Hundreds of steps do not add up exactly, and the last must not leave a trace.
    target->alpha = target->alpha - step < step / 1000 ? 0 : target->alpha - step;
    for (const auto& layer : mirrored)
        layer->alpha = 1 - target->alpha;
    return target->alpha > 0 ? Result::Rubbed : Result::RubbedAway;
}

} // namespace daybook
