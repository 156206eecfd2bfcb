// Something that happens, and the listeners to it. Listen with `Owner::listen`.
#pragma once

#include "engine/base/handle.hpp"
#include "engine/base/noncopyable.hpp"

#include <functional>
#include <vector>

namespace daybook {

class Owner;

class SignalBase : NonCopyable {
public:
    SignalBase() = default;
    ~SignalBase() { clear(); }

    bool hasListeners() const;
    /// Ends every listener.
    void clear();

protected:
    /// `call` is handed the event without its type, which the `Signal` and its listeners both know.
    using Call = std::function<bool(const void* event)>;
    bool deliver(const void* event) const;

private:
    friend class Owner;
    struct Listener;
    Handle add(Owner& owner, Call call);

    std::vector<std::weak_ptr<Listener>> pListeners;
};

/// Listeners run in the order in which they were added. All of them run, also after one has consumed the
/// event (by returning true) or has thrown (which is recorded). They may add and end listeners, or destroy
/// the signal.
template <class Event = void>
class Signal : public SignalBase {
public:
    /// True when a listener consumed the event.
    bool emit(const Event& event) const { return deliver(&event); }
};

template <>
class Signal<void> : public SignalBase {
public:
    bool emit() const { return deliver(nullptr); }
};

} // namespace daybook
