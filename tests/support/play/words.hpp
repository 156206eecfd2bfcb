// Plays the word game by ear, in any language.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The pictures whose words were, or were not, spoken since the last `takeSounds`.
std::vector<Ref<Image>> wordPictures(AppTest& test, bool spoken);
/// Presses the play button and waits for the first word.
void beginWords(JourneyTest& test);

void playWords(JourneyTest& test);

} // namespace daybook
