// Makes breakfast by touches, with the tilt sensor or the slider that stands in for it.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Carries a fruit from the shelf to the middle of the table, and gives it once it lies there.
Ref<DisplayObject> layOnTable(AppTest& test, const std::string& fruit);
void swipeAcross(AppTest& test, const Ref<DisplayObject>& fruit);

/// Returns when the carton or box has arrived over the bowl.
void bringOverBowl(AppTest& test, const std::string& recipient);
void tiltTo(AppTest& test, double angle);

void layThing(AppTest& test, const std::string& thing);

void playBreakfast(JourneyTest& test);

} // namespace daybook
