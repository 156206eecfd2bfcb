// Plays the kite game by comparing the colours on the screen.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The kites on the buttons that are, or are not, coloured like the model. Gives their buttons.
std::vector<Ref<DisplayObject>> kiteButtons(AppTest& test, bool likeModel);

void playKites(JourneyTest& test);

} // namespace daybook
