// A plain push button: an image and a label, both of which may change while it is pressed.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace daybook {

struct ButtonLook {
    Size size;
    std::optional<File> image;
    std::optional<File> pressedImage;
    std::string label;
    TextStyle labelStyle{.fontSize = 12, .align = Align::Center};
    Color labelColor = kWhite;
    Color pressedLabelColor = kWhite;
};

/// Its touches and taps travel on to its parents, so that listeners there can act on it too.
class Button : public Group {
public:
    Button(Engine& engine, ButtonLook look);

    /// The finger was lifted while still on the button.
    Signal<> released;

    void setEnabled(bool enabled);
    void setLabel(std::string text) { pLabel->setText(std::move(text)); }
    const std::string& label() const { return pLabel->text(); }

private:
    void follow(const Touch& touch);
    void passToParents(const Touch& touch) const;
    void showPressed(bool pressed);

    ButtonLook pLook;
    Ref<Image> pImage;
    Ref<Image> pPressedImage;
    Ref<Text> pLabel;
    bool pEnabled = true;
};

} // namespace daybook
