/*
 * Turns Tween descriptions into tasks and advances them once per update. start puts a task both
 * into the shared list and into its target's ownership; update steps through a snapshot of that
 * list, then drops the tasks that are no longer active. The cancel overloads leave the list alone,
 * so a cancelled task is still in it until the next update.
 */
#include "engine/time/tweens.hpp"

#include "engine/display/displayobject.hpp"
#include "engine/engine.hpp"

#include <cmath>

namespace daybook {

class Tweens::Running : public Task {
public:
    // The delay is read from plan because tween has been moved from by then; plan must therefore
    // stay declared before pStart.
    Running(DisplayObject& object, Tween tween, Duration now)
        : target(object), plan(std::move(tween)), pStart(now + plan.delay) {}

    void update(Duration now, Log& log) {
        if (!isActive() || !hasCome(pStart, now))
            return;
        if (!pStarted)
            begin(log);
        if (!isActive())
            return;

        const bool isOver = plan.iterations != kForever && hasCome(pStart + plan.time * plan.iterations, now);
        // The remainder gives the progress within a pass: 250ms into a 200ms tween is 1.25 passes,
        // so 0.25. At the end it could fall back to 0 and show the start values, hence the
        // explicit 1, which also keeps a zero time out of the division.
        if (isOver || plan.time <= 0ms)
            apply(1);
        else
            apply(std::fmod(std::max(0.0, (now - pStart) / plan.time), 1));
        if (isOver) {
            finish();
            log.guard(plan.onComplete);
        }
    }

    // The target owns this task, so it is there for as long as the task is active.
    DisplayObject& target;
    Tween plan;

private:
    struct Track {
        double* number;
        double from;
        double to;
    };

    void begin(Log& log) {
        pStarted = true;
        // Runs before the start values are read, so whatever it sets is where the tween begins. It
        // may also cancel the tween, which the checks after it catch.
        log.guard(plan.onStart);
        if (!isActive())
            return;
        if (plan.position) {
            follow(target.position.x, plan.position->x);
            follow(target.position.y, plan.position->y);
        }
        follow(target.position.x, plan.x);
        follow(target.position.y, plan.y);
        follow(target.scale.x, plan.xScale ? plan.xScale : plan.scale);
        follow(target.scale.y, plan.yScale ? plan.yScale : plan.scale);
        follow(target.rotation, plan.rotation);
        follow(target.alpha, plan.alpha);
        for (const auto& value : plan.values)
            follow(*value.number, value.to);
    }

    void follow(double& number, std::optional<double> to) {
        if (to)
            pTracks.push_back({&number, number, *to});
    }

    void apply(double progress) const {
        const double way = plan.easing(progress);
        const bool hasArrived = std::abs(way - 1) < 1e-12;
        for (const auto& track : pTracks)
            *track.number = hasArrived ? track.to : track.from + (track.to - track.from) * way;
    }

    Duration pStart;
    bool pStarted = false;
    std::vector<Track> pTracks;
};

std::shared_ptr<Task> Tweens::start(DisplayObject& target, Tween tween) {
    auto running = std::make_shared<Running>(target, std::move(tween), pEngine.now());
    pRunning.push_back(running);
    target.own(running);
    return running;
}

void Tweens::cancel(const DisplayObject& target) {
    for (const auto& running : pRunning)
        if (running->isActive() && &running->target == &target)
            running->cancel();
}

void Tweens::cancel(std::string_view tag) {
    for (const auto& running : pRunning)
        if (running->plan.tag == tag)
            running->cancel();
}

void Tweens::cancel(const DisplayObject& target, std::string_view tag) {
    for (const auto& running : pRunning)
        if (running->isActive() && &running->target == &target && running->plan.tag == tag)
            running->cancel();
}

void Tweens::cancelAll() {
    for (const auto& running : pRunning)
        running->cancel();
}

void Tweens::update() {
    // Callbacks may start tweens and so grow pRunning, which would break a loop over it; those new
    // tweens get their first step in the next update.
    const auto thisFrame = pRunning;
    for (const auto& running : thisFrame)
        running->update(pEngine.now(), pEngine.log());
    std::erase_if(pRunning, [](const auto& running) { return !running->isActive(); });
}

} // namespace daybook
