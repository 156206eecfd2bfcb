/*
 * Starts tasks of several kinds and files each one in the owner's list through `own`, so that
 * `cancelTasks` and `end` can stop them together.
 */
#include "engine/base/owner.hpp"

#include "engine/engine.hpp"
#include "engine/time/timers.hpp"
#include "engine/time/tweens.hpp"

#include <algorithm>
#include <utility>

namespace daybook {
namespace {

class Farewell : public Task {
public:
    Farewell(Log& log, Callback callback) : pLog(log), pCallback(std::move(callback)) {}

private:
    void onCancel() override { pLog.guard(pCallback); }

    Log& pLog;
    Callback pCallback;
};

} // namespace

Handle Owner::after(Duration delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Handle Owner::every(Duration interval, Callback callback, int times) {
    return own(pEngine.timers().start(interval, times, std::move(callback)));
}

Handle Owner::onFrame(Callback callback) {
    return listen(pEngine.enterFrame, std::move(callback));
}

Handle Owner::tween(DisplayObject& target, Tween tween) {
    return own(pEngine.tweens().start(target, std::move(tween)));
}

Handle Owner::atEnd(Callback callback) {
    return own(std::make_shared<Farewell>(pEngine.log(), std::move(callback)));
}

Handle Owner::own(std::shared_ptr<Task> task) {
    if (pEnded) {
        task->cancel();
        return {};
    }
    // Spent tasks die only after the list is whole again: their closures may own things that call back here.
    std::vector<std::shared_ptr<Task>> spent;
    // Moving a spent task out leaves a null in its place, which the erase below drops.
    for (auto& held : pTasks)
        if (!held->isActive())
            spent.push_back(std::move(held));
    std::erase(pTasks, nullptr);
    pTasks.push_back(task);
    return Handle(task);
}

void Owner::cancelTasks() {
    // The list is emptied first, since a cancelled task may call back and start others. These land
    // in the new list and outlast this pass.
    for (const auto& task : std::exchange(pTasks, {}))
        task->cancel();
}

void Owner::end() {
    // Set before cancelling, so that `own` cancels at once whatever those callbacks start.
    pEnded = true;
    cancelTasks();
}

} // namespace daybook
