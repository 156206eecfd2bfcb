// The item "button": a push button with a label, images or both. What it does is up to the actions bound to
// it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/widgets/button.hpp"

namespace daybook {

class ButtonItem : public SceneItemAbstract {
public:
    explicit ButtonItem(App& app) : SceneItemAbstract(app, "button") {}

    void setEnabled(bool enabled);
    void setLabel(std::string text) { pMainObj->setLabel(std::move(text)); }

    Ref<Button> pMainObj;
    bool pEnabled = true;

private:
    /// Its images lie in the layer's folder, whatever its element says.
    std::string chooseResourcePath(const ItemSource& source) const override { return source.resourcePath; }
    void build() override;
    std::optional<File> imageFile(std::string_view child) const;
};

} // namespace daybook
