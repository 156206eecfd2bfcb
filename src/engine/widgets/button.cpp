/*
 * Follows a touch from press to lift and emits released when it ends inside the content bounds.
 * The button takes the focus only while it is enabled, and follow ignores a touch whose focus lies
 * elsewhere.
 */
#include "engine/widgets/button.hpp"

namespace daybook {

Button::Button(Engine& engine, ButtonLook look) : Group(engine), pLook(std::move(look)) {
    add<TouchArea>(pLook.size);
    if (pLook.image)
        pImage = add<Image>(*pLook.image, pLook.size);
    // pPressedImage is set only together with pImage, which lets showPressed test just the one
    // before it switches both.
    if (pLook.image && pLook.pressedImage)
        pPressedImage = add<Image>(*pLook.pressedImage, pLook.size);
    if (pLook.size.width > 0)
        pLook.labelStyle.width = pLook.size.width;
    pLabel = add<Text>(pLook.label, pLook.labelStyle);
    showPressed(false);
    onTouch([this](const Touch& touch) { follow(touch); });
}

void Button::setEnabled(bool enabled) {
    pEnabled = enabled;
    showPressed(false);
}

void Button::follow(const Touch& touch) {
    if (touch.began() && pEnabled)
        takeFocus(touch);
    if (!hasFocus(touch))
        return;
    // Worked out anew for each phase: disabling the button or sliding off it during a press turns
    // the pressed look off and holds back released.
    const bool isOn = pEnabled && contentBounds().contains(touch.position);
    showPressed(isOn && !touch.isOver());
    if (!touch.began())
        passToParents(touch);
    if (isOn && touch.phase == Touch::Phase::Ended)
        released.emit();
}

// A touch with a focus does not bubble by itself.
void Button::passToParents(const Touch& touch) const {
    Group* holder = parent();
    while (holder && !holder->touched.emit(touch))
        holder = holder->parent();
}

void Button::showPressed(bool pressed) {
    pLabel->color = pressed ? pLook.pressedLabelColor : pLook.labelColor;
    if (pPressedImage) {
        pPressedImage->visible = pressed;
        pImage->visible = !pressed;
    }
}

} // namespace daybook
