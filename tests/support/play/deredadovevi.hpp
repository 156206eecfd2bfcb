// Plays the kitchen, which has no end: an apple is taken, cut in two, and a half fed to the character.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Returns in the hub, which the app's back button leaves.
void playDeredadovevi(JourneyTest& test);

} // namespace daybook
