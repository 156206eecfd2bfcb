// A switch of two pictures, flipped by a tap. It starts off.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class ToggleButton : public AnchoredGroup {
public:
    ToggleButton(Engine& engine, const File& onImage, const File& offImage, Size size);

    void setValue(bool on);
    bool getValue() const { return pOn->visible; }

private:
    Ref<DisplayObject> pOn;
    Ref<DisplayObject> pOff;
};

Ref<ToggleButton> newToggleButton(Group& parent, Vec2 at, const File& onImage, const File& offImage,
                                  Size size);

} // namespace daybook
