// The content area, shown whole, uniformly scaled and centred in the screen's pixels.
#pragma once

#include "engine/math/transform.hpp"

#include <algorithm>

namespace daybook {

struct Screen {
    Size pixels;
    /// All that is visible, less a unit or so at its edges where `filledWidth` is enlarged: beyond it the
    /// screen is black.
    Size content;
    /// A width of content, centred, that is enlarged to reach the screen's sides when the content is at most
    /// a unit wider at each side, so that no dark sliver shows beside it. It loses no more than a unit at the
    /// top and the bottom for that. 0 for none.
    double filledWidth = 0;

    double width() const { return content.width; }
    double height() const { return content.height; }
    Vec2 center() const { return content.center(); }

    double pixelsPerUnit() const {
        const double whole = std::min(pixels.width / content.width, pixels.height / content.height);
        const double beside = (content.width - filledWidth) / 2;
        if (filledWidth <= 0 || beside <= 0 || beside > 1)
            return whole;
        return std::max(whole, std::min(pixels.width / filledWidth, pixels.height / (content.height - 2)));
    }
    Transform toPixels() const {
        const double scale = pixelsPerUnit();
        return Transform::of(pixels.center() - center() * scale, 0, {scale, scale});
    }
    Vec2 toContent(Vec2 pixel) const { return center() + (pixel - pixels.center()) / pixelsPerUnit(); }
};

} // namespace daybook
