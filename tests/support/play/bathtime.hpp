// Bath time, played by touches.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Its steps, in order. Each returns when the next has been asked for.
namespace bathtime {
void shower(AppTest& test);
void soap(AppTest& test);
void scrub(AppTest& test);
void rinse(AppTest& test);
void dry(AppTest& test);
} // namespace bathtime

/// From the game's entry to its overlay.
void playBathTime(JourneyTest& test);

} // namespace daybook
