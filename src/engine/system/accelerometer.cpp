/*
 * Splits each sensor reading into a slowly following gravity and a sudden jolt, and passes both to
 * the input.
 */
#include "engine/system/accelerometer.hpp"

#include "engine/base/duration.hpp"
#include "engine/input/input.hpp"

#include <cmath>

namespace daybook {
namespace {

// The share of each reading that counts as gravity; the rest is the hand's movement.
constexpr double kSmoothing = 0.25;
constexpr double kShakeForce = 1.3;
constexpr int kFramesBetweenShakes = kFramesPerSecond / 2;

} // namespace

// The first reading becomes the steady value itself, so it never counts as a shake. The jolt is
// measured before smoothing: from (0, 0, 1), a reading of (0, 0, 2.4) jolts by 1.4, a shake, and
// moves the steady value to 1.35.
Tilt TiltFilter::take(const Reading& reading) {
    Reading steady = pSteady.value_or(reading);
    const double jolt = std::hypot(reading[0] - steady[0], reading[1] - steady[1], reading[2] - steady[2]);
    for (std::size_t axis = 0; axis < steady.size(); ++axis)
        steady[axis] = std::lerp(steady[axis], reading[axis], kSmoothing);
    pSteady = steady;

    const bool isShake = jolt > kShakeForce && pFramesToNextShake == 0;
    pFramesToNextShake = isShake ? kFramesBetweenShakes : std::max(pFramesToNextShake - 1, 0);
    // Gravity points opposite to the push felt at rest, hence the signs.
    return {{-steady[0], -steady[1]}, isShake};
}

void Accelerometer::feed(Input& input) {
    if (const auto tilt = read()) {
        input.reportGravity(tilt->gravity);
        if (tilt->isShake)
            input.reportShake();
    }
}

} // namespace daybook
