#include "engine/display/screen.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

// A screen that shows a unit or less beside the filled width at each side has it enlarged to reach them, at
// the cost of no more than a unit at the top and the bottom. Any other shows the whole content.
TEST(Screen, AFilledWidthThatFallsShortOfTheSidesByAUnitIsEnlargedToReachThem) {
    const struct {
        Size pixels;
        Size content;
        double scale;
    } screens[] = {{{1920, 1080}, {1334, 750}, 1920.0 / 1332},
                   {{1706, 960}, {1333, 750}, 1706.0 / 1332},
                   {{1400, 750}, {1334, 750}, 750.0 / 748},
                   {{1920, 960}, {1500, 750}, 1.28},
                   {{1280, 960}, {1280, 960}, 1}};
    for (const auto& [pixels, content, scale] : screens) {
        const Screen screen{pixels, content, 1332};
        EXPECT_DOUBLE_EQ(screen.pixelsPerUnit(), scale) << pixels.width << " x " << pixels.height;
    }
}

} // namespace
} // namespace daybook
