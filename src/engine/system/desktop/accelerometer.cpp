/*
 * Opens the first accelerometer that SDL offers and passes its readings through the filter;
 * without one, `read` returns nothing.
 */
#include "engine/system/accelerometer.hpp"

#include <SDL.h>

namespace daybook {

struct Accelerometer::Source {
    bool hasStarted = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    SDL_Sensor* sensor = nullptr;
};

Accelerometer::Accelerometer() : pSource(std::make_unique<Source>()) {
    for (int index = 0; pSource->hasStarted && !pSource->sensor && index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            pSource->sensor = SDL_SensorOpen(index);
}

Accelerometer::~Accelerometer() {
    if (pSource->sensor)
        SDL_SensorClose(pSource->sensor);
    // Comes after closing the sensor, which belongs to this subsystem, and only balances a start
    // that succeeded.
    if (pSource->hasStarted)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool Accelerometer::exists() const {
    return pSource->sensor != nullptr;
}

std::optional<Tilt> Accelerometer::read() {
    float push[3]{};
    if (!pSource->sensor || SDL_SensorGetData(pSource->sensor, push, 3) != 0)
        return std::nullopt;
    // SDL reports metres per second squared, so 9.80665 becomes 1 g.
    constexpr double g = SDL_STANDARD_GRAVITY;
    return pFilter.take({push[0] / g, push[1] / g, push[2] / g});
}

} // namespace daybook
