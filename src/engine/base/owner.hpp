// Nothing outlives its owner. Timers, tweens, listeners and requests are started through an owner (a scene,
// an item, a display object) and end with it, so a callback may capture its owner's `this` without fear.
#pragma once

#include "engine/base/duration.hpp"
#include "engine/base/noncopyable.hpp"
#include "engine/base/signal.hpp"

#include <type_traits>

namespace daybook {

class DisplayObject;
class Engine;
struct Tween;

using Callback = std::function<void()>;

class Owner : NonCopyable {
public:
    explicit Owner(Engine& engine) : pEngine(engine) {}
    virtual ~Owner() { end(); }

    Engine& engine() const { return pEngine; }

    /// Calls back once, in the first later frame at which `delay` has passed.
    Handle after(Duration delay, Callback callback);
    /// Calls back `times` times, `interval` apart and at most once a frame.
    Handle every(Duration interval, Callback callback, int times = kForever);
    Handle onFrame(Callback callback);
    /// Tweens another object; the tween ends with either of the two.
    Handle tween(DisplayObject& target, Tween tween);

    /// `listener` takes the event or nothing, and may return true to consume it.
    template <class Event, class Listener>
    Handle listen(Signal<Event>& signal, Listener listener) {
        return signal.add(*this,
                          [listener = std::move(listener)]([[maybe_unused]] const void* event) mutable {
                              if constexpr (std::is_invocable_v<Listener&>)
                                  return consumes(listener);
                              else
                                  return consumes(listener, *static_cast<const Event*>(event));
                          });
    }

    /// Keeps `task` alive and cancels it at the owner's end, or at once when that has already come.
    Handle own(std::shared_ptr<Task> task);
    /// Calls back when the owner's tasks are cancelled, this one being one of them.
    Handle atEnd(Callback callback);

    /// Cancels all that was started so far.
    void cancelTasks();
    /// Cancels all that was started so far, and all that is started from now on.
    void end();
    bool hasEnded() const { return pEnded; }

private:
    template <class Listener, class... Event>
    static bool consumes(Listener& listener, const Event&... event) {
        if constexpr (std::is_same_v<std::invoke_result_t<Listener&, const Event&...>, bool>) {
            return listener(event...);
        } else {
            listener(event...);
            return false;
        }
    }

    Engine& pEngine;
    std::vector<std::shared_ptr<Task>> pTasks;
    bool pEnded = false;
};

} // namespace daybook
