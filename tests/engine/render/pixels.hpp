// A small engine whose pictures are read back pixel by pixel.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/render/imagefile.hpp"
#include "engine/render/renderer.hpp"
#include "engine/system/program.hpp"
#include "support/sandbox.hpp"

#include <gmock/gmock.h>

namespace daybook {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Color. Failures
// then print channels instead of raw bytes.
inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// The default tolerance is about 5 steps of 255, enough for rounding in blending.
inline auto Shows(Color color, double within = 0.02) {
    using namespace testing;
    return AllOf(Field(&Color::r, DoubleNear(color.r, within)), Field(&Color::g, DoubleNear(color.g, within)),
                 Field(&Color::b, DoubleNear(color.b, within)),
                 Field(&Color::a, DoubleNear(color.a, within)));
}

inline Color pixelOf(const Bitmap& bitmap, int x, int y) {
    // The whole index is checked, not x by itself: an x beyond the width would read from the next
    // row.
    const auto* at = &bitmap.pixels.at(4 * (y * bitmap.width + x));
    return {at[0] / 255.0, at[1] / 255.0, at[2] / 255.0, at[3] / 255.0};
}

inline Bitmap paintBitmap(Size size, const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap = blankBitmap(size);
    auto byte = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const auto [r, g, b, a] = colorAt(x, y);
            // Adding a half rounds to the nearest step, so 0.5 becomes 128. Channels must lie
            // within 0 to 1 to fit a byte.
            for (const double channel : {r, g, b, a})
                *byte++ = static_cast<std::uint8_t>(channel * 255 + 0.5);
        }
    return bitmap;
}

class Pixels : public testing::Test {
protected:
    Pixels() { engine.log().silenced = true; }
    // An error left in the log fails the test, so a test that provokes one has to take it first.
    void TearDown() override { EXPECT_THAT(engine.log().takeErrors(), testing::IsEmpty()); }

    TexturePtr paint(Size size, const std::function<Color(int x, int y)>& colorAt) {
        return engine.textures().fromBitmap(paintBitmap(size, colorAt));
    }
    TexturePtr plain(Color color) {
        return paint({4, 4}, [color](int, int) { return color; });
    }
    Ref<Rect> cover(Color color) {
        return stage.addAt<Rect>(engine.screen().center(), engine.screen().content, color);
    }

    // Keeps the picture that at() reads, so a change to the stage shows there after another
    // draw().
    void draw() { screen = engine.renderer().screenshot(); }
    Color at(int x, int y) const { return pixelOf(screen, x, y); }

    // Declared before the engine, which takes its directories from it and so is also destroyed
    // first.
    Sandbox sandbox;
    Engine engine{{.screenPixels = {100, 100},
                   .directories = {{sandbox.root, findResources()}, sandbox.root, sandbox.root}}};
    Group& stage = engine.stage();
    Bitmap screen;
};

} // namespace daybook
