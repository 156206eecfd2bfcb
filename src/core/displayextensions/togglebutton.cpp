/*
 * Shows one of two pictures, and that visibility is the only record of the state.
 */
#include "core/displayextensions/togglebutton.hpp"

#include "engine/display/shapes.hpp"

namespace daybook {

ToggleButton::ToggleButton(Engine& engine, const File& onImage, const File& offImage, Size size)
    : AnchoredGroup(engine), pOn(add<Image>(onImage, size)), pOff(add<Image>(offImage, size)) {
    // Hides one picture from the start; until then nothing has set them apart.
    setValue(false);
    onTap([this] { setValue(!getValue()); });
}

void ToggleButton::setValue(bool on) {
    pOn->visible = on;
    pOff->visible = !on;
}

Ref<ToggleButton> newToggleButton(Group& parent, Vec2 at, const File& onImage, const File& offImage,
                                  Size size) {
    return parent.addAt<ToggleButton>(at, onImage, offImage, size);
}

} // namespace daybook
