// The rule that tells a stroke that goes the wrong way from one that merely wobbles.
#pragma once

#include "engine/math/vec2.hpp"

#include <span>

namespace daybook::language {

/// Whether the end of `stroke` heads more than a right angle away from `expected`. A short stroke, or one
/// that rests, heads nowhere.
bool headsAway(std::span<const Vec2> stroke, Vec2 expected);

} // namespace daybook::language
