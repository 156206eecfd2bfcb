// Plays the recycling game. A thing's picture lies in the same folder as that of its bin.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// What lies about, back to front.
std::vector<Ref<Image>> litter(AppTest& test);
/// The picture of its bin with the lid shut.
std::string binFor(const Image& thing);

void playRecycling(JourneyTest& test);

} // namespace daybook
