// The arithmetic of a book scene's movement: how fast a swipe was, how a page glides to rest, and how far
// tilting the device shifts the layers.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/math/vec2.hpp"

#include <optional>
#include <vector>

namespace daybook {

/// Follows one finger along x, frame by frame.
class Swipe {
public:
    explicit Swipe(double x) : fingerPosition(x), oldFingerPosition(x) {}

    void moveTo(double x) { fingerPosition = x; }
    void countFrame();
    /// The speed that the release gives the pages, in pixels a second and positive towards the next page;
    /// nothing when the finger was too slow.
    std::optional<double> pageSpeed() const;

private:
    double fingerPosition;
    double oldFingerPosition;
    std::vector<double> speedHistory;
};

/// A scroll that starts at `speed` and brakes evenly, so that it comes to rest exactly on `x1`.
struct PageMove {
    double x0 = 0;
    double x1 = 0;
    double speed = 0;
    Duration initialTime{};

    bool isForward() const { return x1 > x0; }
    bool isOver(Duration now) const;
    double scrollAt(Duration now) const;
};

/// The shift of a layer of depth 1, for gravity in units of g.
Vec2 tiltOffsets(Vec2 gravity, double padding);

} // namespace daybook
