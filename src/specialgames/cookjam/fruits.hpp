// What the cutter needs to know of the jam's fruit.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/polygon.hpp"

#include <string_view>

namespace daybook::cookjam {

/// The outline of a fruit's picture in its pixels; empty for one that is to be traced.
Outline getPolygon(std::string_view fileName);

/// For the fruit that `id` names, or whose picture it is.
Color juiceColor(std::string_view id);

} // namespace daybook::cookjam
