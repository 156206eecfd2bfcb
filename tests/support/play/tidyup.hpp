// Tidy up, played by touches.
#pragma once

#include "specialgames/tidyup/mess.hpp"
#include "support/journey.hpp"

namespace daybook {

namespace tidyup {
/// What is not put away yet, back to front.
std::vector<Ref<FloorObject>> onTheFloor(AppTest& test);
std::vector<Ref<DisplayObject>> rubbish(AppTest& test);
/// Its silhouette, or the toy box.
Vec2 placeOf(AppTest& test, const FloorObject& object);

/// Always takes the front one, until `leaving` are left.
void putAway(AppTest& test, std::size_t leaving = 0);
/// Waits for the broom, and returns when the pictures have been asked for.
void sweep(AppTest& test);
} // namespace tidyup

/// From the game's entry to its overlay.
void playTidyUp(JourneyTest& test);

} // namespace daybook
