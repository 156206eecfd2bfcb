// Plays making jam, by touches and tilt.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From the bowls to the overlay, with one wrong label on the way.
void playCookJam(JourneyTest& test, const std::string& fruit = "strawberry");

namespace cookjam {

/// Swipes down through the largest fruit.
void sliceLargestFruit(JourneyTest& test);
/// Tips in the fruit and the sugar, and waits for the spoon.
void fillPot(JourneyTest& test);
/// Holds the device, or the desktop's slider, at that y gravity.
void tiltPot(JourneyTest& test, double gravityY);

} // namespace cookjam
} // namespace daybook
