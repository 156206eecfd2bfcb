// Plays the paddle duel by watching the puck.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// As on the scoreboard, the child's goals first: "2:1".
std::string pongScore(AppTest& test);

/// Each plays on until the score changes.
void meetThePuck(AppTest& test);
void dodgeThePuck(AppTest& test);

/// Lets the first goal in, and wins.
void playPong(JourneyTest& test);

} // namespace daybook
