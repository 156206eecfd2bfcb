// Brush teeth, played by touches, and by tilt where the device can be tilted.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Its steps, in order. Each returns when the next can be begun.
namespace brushteeth {
void handOver(AppTest& test);
void squeeze(AppTest& test);
void brush(AppTest& test);
void drink(AppTest& test);
} // namespace brushteeth

/// From the game's entry to its overlay.
void playBrushTeeth(JourneyTest& test);

} // namespace daybook
