// Plays the tracing game as a child does: by following whichever guide point shows.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// The arrow or the star that shows; false when there is neither.
Ref<DisplayObject> activeGuidePoint(AppTest& test);
/// From the point that shows to the star.
void traceStroke(AppTest& test);
void traceShape(AppTest& test);

void playTrace(JourneyTest& test);

} // namespace daybook
