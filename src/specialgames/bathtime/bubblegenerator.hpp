// Soap bubbles that rise from the bath and burst, at the end of their rise or at a touch.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/display/group.hpp"

namespace daybook::bathtime {

class BubbleGenerator : private Owner {
public:
    /// `backObjects` are children of `group` that stay behind every bubble, the nearest first.
    BubbleGenerator(Group& group, std::vector<Ref<DisplayObject>> backObjects);

    /// Makes a bubble at once, unless it is making them already.
    void start();
    /// Those that are rising go on.
    void stop() { pTimer.cancel(); }
    /// Stills the bubbles too; they go with the group.
    void destroy() { end(); }

private:
    void createBubble();
    void onTap(DisplayObject& bubble, const Touch& touch);
    void destroyBubble(DisplayObject& bubble);
    void sendBack(DisplayObject& object) const;

    Ref<Group> pGroup;
    std::vector<Ref<DisplayObject>> pBackObjects;
    std::vector<Sound> pSounds;
    /// Pending from `start` to `stop`.
    Handle pTimer;
};

} // namespace daybook::bathtime
