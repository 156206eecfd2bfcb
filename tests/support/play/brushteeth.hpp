// Brush teeth, played by touches, and by tilt where the device can be tilted.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Its steps, in order. Each returns when the next can be begun.
namespace teeth {
void handOver(AppTest& test);
void squeeze(AppTest& test);
void brush(AppTest& test);
void drink(AppTest& test);
} // namespace teeth

/// From the game's entry to its overlay.
void playBrushteeth(JourneyTest& test);

} // namespace daybook
