// Plays the colouring game by looking at the model.
#pragma once

#include "core/booksystem/sceneitems/games/paintandcolor/painteddrawing.hpp"
#include "support/journey.hpp"

namespace daybook {

/// The big one.
Ref<paintandcolor::PaintedDrawing> drawingToColor(AppTest& test);
void pickPaint(AppTest& test, Color color);
/// Where a wobbly finger still lands in that area. Throws when there is no such place.
void tapArea(AppTest& test, std::size_t area);
void copyTheModel(AppTest& test);

void playPaintAndColor(JourneyTest& test);

} // namespace daybook
