// UTF-8 text, wrapped and aligned as its style says, centred on its origin.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

class Text : public DisplayObject {
public:
    Text(Engine& engine, std::string text, TextStyle style, Color inColor = kWhite);

    Color color;

    const std::string& text() const { return pText; }
    void setText(std::string text);
    const TextStyle& style() const { return pStyle; }

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, pSize); }

protected:
    void draw(Canvas& canvas) const override;
    void onRemove() override { pTexture = nullptr; }

private:
    std::string pText;
    TextStyle pStyle;
    TexturePtr pTexture;
    Size pSize;
};

} // namespace daybook
