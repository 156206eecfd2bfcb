// Plays the sums on the number pad.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The numerals that are shown, from left to right.
std::vector<int> readNumerals(JourneyTest& test);
std::string padButton(int number);

void playAdditions(JourneyTest& test);

} // namespace daybook
