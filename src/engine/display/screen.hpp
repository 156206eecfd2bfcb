// The content area, shown whole, uniformly scaled and centred in the screen's pixels.
#pragma once

#include "engine/math/transform.hpp"

#include <algorithm>

namespace daybook {

struct Screen {
    Size pixels;
    /// All that is visible: beyond it the screen is black.
    Size content;

    double width() const { return content.width; }
    double height() const { return content.height; }
    Vec2 center() const { return content.center(); }

    double pixelsPerUnit() const {
        return std::min(pixels.width / content.width, pixels.height / content.height);
    }
    Transform toPixels() const {
        const double scale = pixelsPerUnit();
        return Transform::of(pixels.center() - center() * scale, 0, {scale, scale});
    }
    Vec2 toContent(Vec2 pixel) const { return center() + (pixel - pixels.center()) / pixelsPerUnit(); }
};

} // namespace daybook
