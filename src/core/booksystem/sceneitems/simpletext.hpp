// The item "simpletext": a translated, wrapped text, with a shadow and an outline where its element asks.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/display/text.hpp"

namespace daybook {

class SimpleText : public SceneItemAbstract {
public:
    explicit SimpleText(App& app) : SceneItemAbstract(app, "simpletext") {}

    void changeText(std::string text = {});
    const std::string& getText() const { return pMultiLineText->text(); }
    /// Recolours the text and its shadow. The alpha is not used.
    void setTextColor(Color color);
    /// Makes the outline, or makes it again.
    void createStroke();
    /// Starts over from the element, in the current language, in a display group of its own that takes the
    /// place of the old one.
    void rebuild();

    Ref<Text> pMultiLineText;
    Ref<Text> pMultiLineTextShadow;
    Ref<Group> pBorderGroup;

private:
    void build() override;
    void createShadow();

    TextStyle pOptions;
};

/// "left" or "right"; anything else centres.
Align alignOf(const XmlNode& xml);

} // namespace daybook
