// Feeds the fish, leading it to the food that is seen in the water.
#pragma once

#include "support/journey.hpp"

namespace daybook {

std::vector<Ref<DisplayObject>> fishFood(AppTest& test);
/// Returns a frame after the last bite.
void feedFishUntilFull(AppTest& test);

void playFish(JourneyTest& test);

} // namespace daybook
