// Draws drops as one body of liquid: a smooth rim, colours that run into each other, and light on its top.
#pragma once

#include "engine/physics/fluid.hpp"

namespace daybook {

class Canvas;

/// A drop on its own shows as a bead of about `dropRadius`.
void drawLiquidSurface(Canvas& canvas, std::span<const Drop> drops, double dropRadius);

} // namespace daybook
