// One of the things that the bath is given with: it pulses while it waits, grows in the hand, and goes back
// to its place when its work is done.
#pragma once

#include "core/booksystem/sceneitems/emitter.hpp"

namespace daybook::bathtime {

class Tool {
public:
    /// Before it goes home, and on the way.
    static constexpr Duration kRestTime = 1s;
    static constexpr Duration kReturnTime = 500ms;

    Tool() = default;
    /// Its home is where and as it stands now.
    explicit Tool(Ref<Group> group, Ref<EmitterItem> emitter = nullptr);

    Group& operator*() const { return *pGroup; }
    Group* operator->() const { return &*pGroup; }

    /// Pulses until it is picked up.
    void dragMeAnimation();
    void pickUp(std::optional<double> rotation = {});
    /// It takes no more touches, and its emitter stops.
    void putDown();
    void goHome(Callback onHome = {}) const;

    /// From its first touch to the end of its step, also while no finger holds it.
    bool isActive = false;
    /// What it rubs is gone, and the next frame ends the step.
    bool pMustFinish = false;
    Ref<EmitterItem> pEmitter;

private:
    Ref<Group> pGroup;
    Vec2 pOriginalPosition;
    double pOriginalScale = 1;
};

} // namespace daybook::bathtime
