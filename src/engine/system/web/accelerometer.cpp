#include "engine/system/accelerometer.hpp"

#include <emscripten.h>

namespace daybook {
namespace {

// The page keeps the latest device motion that it heard, turned to the screen's orientation, in units of g
// and with the push of gravity upwards as on every other platform.
EM_JS(bool, pageHasMotion, (), { return !!(Module.daybookPage && Module.daybookPage.hasMotion()); });
EM_JS(bool, takeMotion, (double* reading), {
    const motion = Module.daybookPage && Module.daybookPage.takeMotion();
    if (!motion)
        return false;
    HEAPF64.set(motion, reading >> 3);
    return true;
});

} // namespace

struct Accelerometer::Source {
    /// From the page's first report on: a device may report its motion only a moment after the app starts,
    /// once the user has let the page hear it.
    bool exists = pageHasMotion();
};

Accelerometer::Accelerometer() : pSource(std::make_unique<Source>()) {}

Accelerometer::~Accelerometer() = default;

bool Accelerometer::exists() const {
    if (!pSource->exists)
        pSource->exists = pageHasMotion();
    return pSource->exists;
}

std::optional<Tilt> Accelerometer::read() {
    TiltFilter::Reading reading{};
    if (!exists() || !takeMotion(reading.data()))
        return std::nullopt;
    return pFilter.take(reading);
}

} // namespace daybook
