// Plays "tap the flying result".
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From the sums on the number pad, by their picture button.
void leadOnToFlyingsums(JourneyTest& t);
/// Waits for the number on a balloon that is in easy reach, and is the result shown or, if not `right`, is
/// not.
Ref<Text> waitForBalloon(JourneyTest& t, bool right);

void playFlyingsums(JourneyTest& t);

} // namespace daybook
