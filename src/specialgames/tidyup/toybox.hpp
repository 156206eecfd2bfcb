// The box that the toys go into. They stand between its back and its front, each in the next free slot.
#pragma once

#include "engine/display/group.hpp"

namespace daybook::tidyup {

class ToyBox : public Group {
public:
    explicit ToyBox(Engine& engine);

    std::vector<Ref<DisplayObject>> pPlacedObjects;
    Ref<DisplayObject> pBack;
    Ref<DisplayObject> pFront;

    /// Makes the toy a child of the box, without moving it on the screen, and gives its slot.
    Vec2 takeIn(DisplayObject& toy);
};

} // namespace daybook::tidyup
