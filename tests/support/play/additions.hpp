// Plays the sums on the number pad.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Presses the play button, and waits for the first sum.
void startAdditions(JourneyTest& t);
/// The numerals that are shown, from left to right.
std::vector<int> readNumerals(JourneyTest& t);
std::string padButton(int number);

void playAdditions(JourneyTest& t);

} // namespace daybook
