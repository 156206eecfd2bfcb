// Plays the sorting quiz. A card's picture lies in the same folder as its group's example.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// From the bottom up.
std::vector<Ref<Image>> cardsOnStack(AppTest& test);
/// The windows of a house, from the left.
std::vector<Vec2> windowsUnder(AppTest& test, const Spot& example);
/// Takes each card from the stack to a free window of its house.
void dealStack(AppTest& test);

void playQuiz(JourneyTest& test);

} // namespace daybook
