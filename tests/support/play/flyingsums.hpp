// Plays "tap the flying result".
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Waits for the number on a balloon that is in easy reach, and is the result shown or, if not `right`, is
/// not.
Ref<Text> waitForBalloon(JourneyTest& test, bool right);

void playFlyingSums(JourneyTest& test);

} // namespace daybook
