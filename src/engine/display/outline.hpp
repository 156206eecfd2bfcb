// The outline of a picture's opaque area, for polygons and for bodies.
#pragma once

#include "engine/math/polygon.hpp"
#include "engine/render/texture.hpp"

namespace daybook {

/// Clockwise around the largest opaque patch, with the picture's centre at (0, 0): the coordinates of an
/// `Image` of it at its own size. It strays by up to `coarseness` pixels, and is empty for a picture that is
/// clear.
Outline outlineOf(const Texture& picture, double coarseness = 0);

} // namespace daybook
