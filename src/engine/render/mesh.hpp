// Triangles for shapes with smooth edges. Positions are pixels. An edge is smoothed by a fringe, one pixel
// wide, that fades to nothing: far cheaper in software than multisampling.
#pragma once

#include "engine/render/canvas.hpp"

namespace daybook {

/// Every three vertices are a triangle.
using Mesh = std::vector<Vertex>;

/// `triangles` are indices into `outline`, which may run either way round.
Mesh smoothFill(std::span<const Vertex> outline, std::span<const int> triangles, Rim rim = Rim::Across);
/// Corners are mitred, sharp ones rounded. The texture's height lies across the line.
Mesh smoothStroke(std::span<const Vec2> points, bool closed, double width);
/// The same line as one band, a third of the triangles, for a line of plain colour: its fringes are in the
/// texture `fringeBitmap`, which the band's texture coordinates reach from either edge.
Mesh fringedStroke(std::span<const Vec2> points, bool closed, double width);
/// Clear on two sides, fading in to opaque white, and opaque beyond.
Bitmap fringeBitmap();

} // namespace daybook
