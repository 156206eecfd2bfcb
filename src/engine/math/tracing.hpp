// Finds the outline of a shape that is given pixel by pixel.
#pragma once

#include "engine/math/polygon.hpp"

#include <functional>

namespace daybook {

/// The rim of the largest patch of solid pixels, clockwise from its top edge, without its holes; empty when
/// no pixel is solid. It strays from the true rim by up to `coarseness` pixels, and at 0 only loses the
/// pixels' stair steps.
Outline traceOutline(int width, int height, const std::function<bool(int x, int y)>& isSolid,
                     double coarseness = 0);

} // namespace daybook
