#include "engine/display/outline.hpp"

#include "engine/math/tracing.hpp"

namespace daybook {

Outline outlineOf(const Texture& picture, double coarseness) {
    // Low, so that the soft edge of a drawing lies inside its outline.
    constexpr int kLeastAlpha = 24;
    const Bitmap bitmap = picture.decode();
    const auto isOpaque = [&](int x, int y) {
        return bitmap.pixels[4 * (y * bitmap.width + x) + 3] >= kLeastAlpha;
    };
    Outline outline = traceOutline(bitmap.width, bitmap.height, isOpaque, coarseness);
    for (Vec2& point : outline)
        point -= Size{bitmap.width, bitmap.height}.center();
    return outline;
}

} // namespace daybook
