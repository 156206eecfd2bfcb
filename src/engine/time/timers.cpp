/*
 * Keeps the running timers and, at each update, fires those that are due, earliest first and each
 * at most once.
 */
#include "engine/time/timers.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {

struct Timers::Timer : Task {
    Duration due;
    Duration interval;
    int timesLeft = 0;
    Callback callback;

    void fire(Log& log) {
        // Counted from the last due time, not from now, so lateness does not add up: due at 5 s
        // and fired at 5.3 s, a timer of 1 s is next due at 6 s.
        due += interval;
        if (timesLeft != kForever && --timesLeft <= 0)
            finish();
        log.guard(callback);
    }
};

std::shared_ptr<Task> Timers::start(Duration interval, int times, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->due = pEngine.now() + interval;
    timer->interval = interval;
    timer->timesLeft = times;
    timer->callback = std::move(callback);
    if (times == 0)
        timer->cancel();
    pTimers.push_back(timer);
    return timer;
}

void Timers::update() {
    // A copy, because a callback may start timers.
    auto ready = pTimers;
    std::erase_if(pTimers, [](const auto& timer) { return !timer->isActive(); });
    std::erase_if(ready, [&](const auto& timer) { return !hasCome(timer->due, pEngine.now()); });
    std::stable_sort(ready.begin(), ready.end(),
                     [](const auto& a, const auto& b) { return a->due < b->due; });
    // Checked again here, as an earlier callback may have cancelled a later timer.
    for (const auto& timer : ready)
        if (timer->isActive())
            timer->fire(pEngine.log());
}

} // namespace daybook
