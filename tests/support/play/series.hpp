// Plays "complete the series".
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// A piece that is still to be laid.
struct SeriesMove {
    Vec2 source;
    Vec2 wagon;
};

/// What carries on the shortest pattern that the pieces laid at the start show.
std::vector<SeriesMove> solveSeries(JourneyTest& test);

void playSeries(JourneyTest& test);

} // namespace daybook
