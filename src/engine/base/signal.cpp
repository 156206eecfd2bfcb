/*
 * Holds listeners weakly, while their owners keep them alive, and calls the active ones in order.
 * Either side can cancel a listener, and its entry here is swept out at a later `add`.
 */
#include "engine/base/signal.hpp"

#include "engine/base/owner.hpp"
#include "engine/engine.hpp"

#include <algorithm>
#include <utility>

namespace daybook {

struct SignalBase::Listener : Task {
    Listener(Log& toLog, Call toCall) : log(toLog), call(std::move(toCall)) {}

    Log& log;
    Call call;
};

bool SignalBase::hasListeners() const {
    return std::any_of(pListeners.begin(), pListeners.end(),
                       [](const auto& listener) { return static_cast<bool>(Handle(listener)); });
}

void SignalBase::clear() {
    for (const auto& listener : std::exchange(pListeners, {}))
        Handle(listener).cancel();
}

Handle SignalBase::add(Owner& owner, Call call) {
    std::erase_if(pListeners, [](const auto& listener) { return !Handle(listener); });
    auto listener = std::make_shared<Listener>(owner.engine().log(), std::move(call));
    pListeners.push_back(listener);
    // An owner that has ended cancels the listener at once and gives back an empty handle.
    return owner.own(std::move(listener));
}

bool SignalBase::deliver(const void* event) const {
    bool consumed = false;
    // A copy, because a listener may change the list or destroy the signal itself.
    for (const auto& entry : std::vector(pListeners)) {
        const auto listener = entry.lock();
        // Checked at each turn, so a listener cancelled by an earlier one is skipped. One added
        // meanwhile is not in the copy and waits for the next event.
        if (listener && listener->isActive())
            listener->log.guard([&] { consumed |= listener->call(event); });
    }
    return consumed;
}

} // namespace daybook
