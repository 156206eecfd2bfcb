#include "engine/system/accelerometer.hpp"

#include "engine/base/duration.hpp"

#include <SDL.h>

#include <cmath>

namespace daybook {
namespace {

// The share of each reading that counts as gravity; the rest is the hand's movement.
constexpr double kSmoothing = 0.25;
constexpr double kShakeForce = 1.3;
constexpr int kFramesBetweenShakes = kFramesPerSecond / 2;

} // namespace

Tilt TiltFilter::take(const Reading& reading) {
    Reading steady = pSteady.value_or(reading);
    const double jolt = std::hypot(reading[0] - steady[0], reading[1] - steady[1], reading[2] - steady[2]);
    for (std::size_t axis = 0; axis < steady.size(); ++axis)
        steady[axis] = std::lerp(steady[axis], reading[axis], kSmoothing);
    pSteady = steady;

    const bool isShake = jolt > kShakeForce && pFramesToNextShake == 0;
    pFramesToNextShake = isShake ? kFramesBetweenShakes : std::max(pFramesToNextShake - 1, 0);
    return {{-steady[0], -steady[1]}, isShake};
}

Accelerometer::Accelerometer() : pHasStarted(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int index = 0; pHasStarted && !pSensor && index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            pSensor = SDL_SensorOpen(index);
}

Accelerometer::~Accelerometer() {
    if (pSensor)
        SDL_SensorClose(pSensor);
    if (pHasStarted)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

std::optional<Tilt> Accelerometer::read() {
    float push[3]{};
    if (!pSensor || SDL_SensorGetData(pSensor, push, 3) != 0)
        return std::nullopt;
    constexpr double g = SDL_STANDARD_GRAVITY;
    return pFilter.take({push[0] / g, push[1] / g, push[2] / g});
}

} // namespace daybook
