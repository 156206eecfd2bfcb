// Plays counting sheep, by touches.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From the veil to the overlay.
void playSheepCounting(JourneyTest& test);

} // namespace daybook
