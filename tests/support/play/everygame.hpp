// Every game's play-through, for the tests that take them all in turn.
#pragma once

#include "support/journey.hpp"

namespace daybook {

struct PlayThrough {
    /// As `JourneyTest::enterGame` takes them.
    std::string bookId;
    std::string gameId;
    /// From the game's first moment to its victory. The kitchen has none, and ends in its first scene.
    void (*play)(JourneyTest&);
};

std::ostream& operator<<(std::ostream& stream, const PlayThrough& game);

/// Book by book.
std::vector<PlayThrough> everyGame();

} // namespace daybook
