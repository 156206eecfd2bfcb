#include "core/booksystem/pagemotion.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace daybook {
namespace {

constexpr std::size_t kRememberedSteps = 10;
constexpr double kSlowestSwipe = 10; // pixels a frame
constexpr double kSwipeToPageSpeed = 20;
constexpr double kSlowestPage = 1400; // pixels a second

/// Half a g is enough for the whole travel.
double travel(double gravity, double reach) {
    return std::clamp(2 * gravity, -1.0, 1.0) * reach;
}

} // namespace

void Swipe::countFrame() {
    speedHistory.push_back(fingerPosition - oldFingerPosition);
    if (speedHistory.size() > kRememberedSteps)
        speedHistory.erase(speedHistory.begin());
    oldFingerPosition = fingerPosition;
}

std::optional<double> Swipe::pageSpeed() const {
    if (speedHistory.empty())
        return std::nullopt;
    const double currentSpeed =
        std::accumulate(speedHistory.begin(), speedHistory.end(), 0.0) / speedHistory.size();
    if (std::abs(currentSpeed) <= kSlowestSwipe)
        return std::nullopt;
    return std::copysign(std::max(std::abs(currentSpeed) * kSwipeToPageSpeed, kSlowestPage), -currentSpeed);
}

bool PageMove::isOver(Duration now) const {
    // Pages listed against the order of their bounds would start off the wrong way: they snap at once.
    return speed == 0 || seconds(now - initialTime) >= 2 * (x1 - x0) / speed;
}

double PageMove::scrollAt(Duration now) const {
    if (isOver(now))
        return x1;
    const double t = seconds(now - initialTime);
    const double acceleration = -speed * speed / (2 * (x1 - x0));
    return x0 + speed * t + acceleration * t * t / 2;
}

Vec2 tiltOffsets(Vec2 gravity, double padding) {
    // The device is held in landscape, so its axes are swapped against the screen's.
    const double xOffset = travel(gravity.y, padding / 2);
    const double yOffset = travel(gravity.x, padding / 4) + padding / 4;
    return {xOffset, yOffset};
}

} // namespace daybook
