// How the four kites of an iteration are coloured. They grow more alike every second iteration.
#pragma once

#include "engine/math/color.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace daybook::sortandclassify {

/// A colour for each slot of the kite's skeleton: "quad", "dotsquad", "stripesquad" and "cue", 1 to 4.
using Coloring = std::map<std::string, Color>;

/// The model's colouring and three that differ from it, out of eight colours. Iterations count from 1.
std::array<Coloring, 4> createKites(int iteration, const std::vector<std::string>& colors);

} // namespace daybook::sortandclassify
