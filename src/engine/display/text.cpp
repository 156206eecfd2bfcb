/*
 * Shows a string as one texture, made by `setText` for the current pixel scale and drawn as a quad
 * of the texture's size. It is made anew only when the string or the screen's pixels change.
 */
#include "engine/display/text.hpp"

#include "engine/engine.hpp"

namespace daybook {

Text::Text(Engine& engine, std::string text, TextStyle style, Color inColor)
    : DisplayObject(engine), color(inColor), pStyle(std::move(style)) {
    if (engine.adjustTextStyle)
        engine.adjustTextStyle(text, pStyle);
    setText(std::move(text));
    // Its letters are drawn for one size of pixel, and would blur at another.
    listen(engine.resized, [this] {
        // Without this, `setText` would take the unchanged string for done and return.
        pTexture = nullptr;
        setText(pText);
    });
}

void Text::setText(std::string text) {
    if (isRemoved() || (pTexture && text == pText))
        return;
    pTexture = engine().textures().text(text, pStyle, engine().screen().pixelsPerUnit());
    pText = std::move(text);
    pSize = pTexture->size();
}

void Text::draw(Canvas& canvas) const {
    canvas.quad(cornersOf(*localBounds()), kWholeTexture, {.image = pTexture, .color = color});
}

} // namespace daybook
