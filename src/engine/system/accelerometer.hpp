// The machine's tilt sensor, if it has one.
#pragma once

#include "engine/input/events.hpp"

#include <array>

struct _SDL_Sensor;

namespace daybook {

/// Tells gravity and shakes apart in the readings of a sensor, taken once a frame.
class TiltFilter {
public:
    /// The push that the device feels along its three axes, in units of g: at rest it points upwards.
    using Reading = std::array<double, 3>;

    Tilt take(const Reading& reading);

private:
    std::optional<Reading> pSteady;
    int pFramesToNextShake = 0;
};

class Accelerometer {
public:
    Accelerometer();
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;
    ~Accelerometer();

    bool exists() const { return pSensor != nullptr; }
    /// Once a frame. Nothing without a sensor.
    std::optional<Tilt> read();

private:
    bool pHasStarted;
    _SDL_Sensor* pSensor = nullptr;
    TiltFilter pFilter;
};

} // namespace daybook
