// Timers, tweens, listeners and the like are tasks. An `Owner` keeps each one alive; a `Handle` lets anyone
// end it early.
#pragma once

#include "engine/base/noncopyable.hpp"

#include <memory>

namespace daybook {

class Task : NonCopyable {
public:
    Task() = default;
    virtual ~Task() = default;

    bool isActive() const { return pActive; }

    void cancel() {
        if (!pActive)
            return;
        pActive = false;
        onCancel();
    }

protected:
    /// Ends the task without `onCancel`: it has run its course.
    void finish() { pActive = false; }
    virtual void onCancel() {}

private:
    bool pActive = true;
};

/// Dropping a handle leaves its task running. Once the task is over the handle is false and does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : pTask(std::move(task)) {}

    explicit operator bool() const {
        const auto task = pTask.lock();
        return task && task->isActive();
    }

    void cancel() const {
        if (const auto task = pTask.lock())
            task->cancel();
    }

    /// Cancels the task held so far and holds `next` in its place.
    void replace(Handle next) {
        cancel();
        *this = std::move(next);
    }

private:
    std::weak_ptr<Task> pTask;
};

} // namespace daybook
