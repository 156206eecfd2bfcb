// Runs every timer. Start one with `Owner::after` or `Owner::every`.
#pragma once

#include "engine/base/owner.hpp"

namespace daybook {

class Timers {
public:
    explicit Timers(Engine& engine) : pEngine(engine) {}

    std::shared_ptr<Task> start(Duration interval, int times, Callback callback);

    /// Fires the timers that are due, the earliest first.
    void update();

private:
    struct Timer;

    Engine& pEngine;
    std::vector<std::shared_ptr<Timer>> pTimers;
};

} // namespace daybook
