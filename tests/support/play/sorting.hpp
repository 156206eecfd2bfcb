// Plays the game of taking animals home. A piece's picture lies in a folder named after its home.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Those still on the beach, back to front.
std::vector<Ref<Image>> piecesAway(AppTest& test);
/// The middle of its home, which is not where its gap is.
Vec2 homeOf(AppTest& test, const Image& piece);

void playSorting(JourneyTest& test);

} // namespace daybook
