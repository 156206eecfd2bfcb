// The broom, which flicks away whatever its head meets, the harder the faster it has been moving.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::tidyup {

class Broom : public Group {
public:
    explicit Broom(Engine& engine);

    /// Call it when the broom is picked up.
    void beginStroke();
    /// Call it after each move. What lay under the head before that move leaves `rubbish`, and the screen.
    void sweep(std::vector<Ref<DisplayObject>>& rubbish);

private:
    Vec2 meanMoveWith(Vec2 move);

    Ref<DisplayObject> pCollisionRect;
    /// Where the head was before the latest move.
    Bounds pHead;
    /// The latest moves, the oldest first.
    std::vector<Vec2> pSpeeds;
};

/// Fades a bit of rubbish out, and removes it.
void fadeAway(DisplayObject& bit);

} // namespace daybook::tidyup
