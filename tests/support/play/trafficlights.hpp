// Drives through the town by the streets that are on the screen.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The junctions to tap on the shortest way from the walker to the object.
std::vector<Vec2> routeOnScreen(AppTest& test);
/// A junction next to the walker with a hedge in between, if there is one.
std::optional<Vec2> junctionBehindHedge(AppTest& test);

/// Runs into the first hedge on its way, and picks up all five passengers.
void playTrafficLights(JourneyTest& test);

} // namespace daybook
