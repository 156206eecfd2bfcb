// Takes penalty kicks by watching the arrow.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Presses the ball when the arrow leans between two angles to either side, and lets go at that power.
void takeKick(AppTest& test, double leastAngle, double mostAngle, double power);
/// Too hard to be saved, and wide enough to stay under the bar.
void scoreGoal(AppTest& test);

/// The first kick is saved, the second flies over the bar, and the other eight are goals.
void playPenalties(JourneyTest& test);

} // namespace daybook
