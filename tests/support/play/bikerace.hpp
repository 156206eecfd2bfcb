// Rides the bike race as a child does, at about three presses a second.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From the start screen to the moment at which the bikes set off.
void startBikeRace(AppTest& test);
/// 0 is the left pedal and 1 the right one.
void pressPedal(AppTest& test, int side);
/// Left, right, left, right, until someone has crossed the line.
void pedalToTheFinish(AppTest& test, Duration pace = 333ms);

void playBikeRace(JourneyTest& test);

} // namespace daybook
