// The machine's tilt sensor, if it has one: on a desktop the system's, in a browser the page's device motion.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "engine/input/events.hpp"

#include <array>
#include <memory>

namespace daybook {

class Input;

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

class Accelerometer : NonCopyable {
public:
    Accelerometer();
    ~Accelerometer();

    bool exists() const;
    /// Once a frame. Nothing without a sensor.
    std::optional<Tilt> read();
    /// Once a frame: hands what `read` gives to the engine's input.
    void feed(Input& input);

private:
    /// What the platform reads from.
    struct Source;

    std::unique_ptr<Source> pSource;
    TiltFilter pFilter;
};

} // namespace daybook
