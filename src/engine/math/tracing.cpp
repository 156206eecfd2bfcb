#include "engine/math/tracing.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr double kStairStep = 0.9;

class Tracer {
public:
    Tracer(int width, int height, const std::function<bool(int, int)>& isSolid)
        : pWidth(width), pHeight(height), pIsSolid(isSolid),
          pWalked(static_cast<std::size_t>(width) * height) {}

    Outline largestRim() {
        Outline largest;
        for (int y = 0; y < pHeight; ++y) {
            for (int x = 0; x < pWidth; ++x) {
                if (!solid(x, y) || solid(x, y - 1) || pWalked[y * pWidth + x])
                    continue;
                // The rim of a hole runs the other way round: its area is negative.
                if (Outline rim = walkFrom(x, y); signedArea(rim) > signedArea(largest))
                    largest = std::move(rim);
            }
        }
        return largest;
    }

private:
    bool solid(int x, int y) const { return x >= 0 && y >= 0 && x < pWidth && y < pHeight && pIsSolid(x, y); }

    /// The pixel that meets the grid corner (x, y) and lies in a diagonal direction from it.
    bool solidBeside(int x, int y, int towardsX, int towardsY) const {
        return solid(towardsX > 0 ? x : x - 1, towardsY > 0 ? y : y - 1);
    }

    /// Follows pixel edges from the top left corner of a pixel, keeping what is solid on the right hand.
    Outline walkFrom(int startX, int startY) {
        Outline rim{{startX, startY}};
        for (int x = startX, y = startY, dx = 1, dy = 0;;) {
            if (dx == 1)
                pWalked[y * pWidth + x] = true;
            x += dx;
            y += dy;
            const int wasDx = dx, wasDy = dy;
            if (!solidBeside(x, y, dx - dy, dy + dx))
                dx = -wasDy, dy = wasDx;
            else if (solidBeside(x, y, dx + dy, dy - dx))
                dx = wasDy, dy = -wasDx;
            if (x == startX && y == startY && dx == 1)
                return rim;
            if (dx != wasDx)
                rim.emplace_back(x, y);
        }
    }

    int pWidth;
    int pHeight;
    const std::function<bool(int, int)>& pIsSolid;
    /// The pixels whose top edge is part of a rim already found.
    std::vector<bool> pWalked;
};

} // namespace

Outline traceOutline(int width, int height, const std::function<bool(int, int)>& isSolid, double coarseness) {
    return simplified(Tracer(width, height, isSolid).largestRim(), std::max(coarseness, kStairStep));
}

} // namespace daybook
