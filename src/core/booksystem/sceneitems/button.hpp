// The item "button": a push button with a label, images or both, which shows that it is pressed. What it does
// is up to the actions bound to it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/display/text.hpp"

namespace daybook {

class ButtonItem : public SceneItemAbstract {
public:
    explicit ButtonItem(App& app) : SceneItemAbstract(app, "button") {}

    /// A disabled button no longer shows presses.
    void setEnabled(bool enabled);
    void setLabel(std::string text) { pLabel->setText(std::move(text)); }

    Ref<Group> pMainObj;
    bool pEnabled = true;

private:
    std::string chooseResourcePath(const ItemSource& source) const override { return source.resourcePath; }
    void build() override;
    void buildLabel(const XmlNode& labelXML);
    void onTouch(const Touch& touch);
    void showPressed(bool pressed);

    Ref<Image> pImage;
    Ref<Image> pImageOver;
    Ref<Text> pLabel;
    Color pColor;
    Color pColorOver;
};

} // namespace daybook
