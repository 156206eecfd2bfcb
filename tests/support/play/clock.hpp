// Sets the clock to the hours that its label shows.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From 1 to 11.
int hourOnLabel(AppTest& test);
/// Takes the hand near its tip and leads it around the dial, forwards or back, to that angle.
void turnHandTo(AppTest& test, double angle);
/// Presses the check button, and returns when the answer has been judged.
void checkClock(AppTest& test);
/// Gives the right answer and waits for what comes next.
void setClock(AppTest& test);

void playClock(JourneyTest& test);

} // namespace daybook
