// Plays hide and seek by keeping an eye on the pot that the hider slipped into.
#pragma once

#include "support/journey.hpp"

namespace daybook {

struct Pots {
    Ref<DisplayObject> right;
    Ref<DisplayObject> wrong;
};

/// Watches the next hider hide, and returns when the pots have been mixed.
Pots watchHiding(AppTest& test);

/// Guesses wrong once, and then right five times.
void playHideAndSeek(JourneyTest& test);

} // namespace daybook
