// Rubbing: a tool moved briskly over a target makes the target fade.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

/// A move of the tool has to be longer than this to rub.
inline constexpr double kRubLength = 15;

struct Rubbing {
    enum class Result { Missed, TooSlow, Rubbed, RubbedAway };

    Ref<DisplayObject> target;
    /// The alpha that each stroke takes off.
    double step = 0.005;
    /// These appear as the target fades.
    std::vector<Ref<DisplayObject>> mirrored;

    /// Call it after each move of the tool, with the length of that move.
    Result stroke(const DisplayObject& tool, double length) const;
};

} // namespace daybook
