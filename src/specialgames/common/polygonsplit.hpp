// Cutting an outline in two along a straight line.
#pragma once

#include "engine/math/polygon.hpp"

#include <array>

namespace daybook {

/// The two pieces, which together are exactly the outline, on either side of the endless line through `from`
/// and `to`; nothing when the line misses or only grazes it. A line that passes through a concave outline
/// several times cuts it once: where the walk around the outline first meets it.
std::optional<std::array<Outline, 2>> splitPolygon(std::span<const Vec2> outline, Vec2 from, Vec2 to);

} // namespace daybook
