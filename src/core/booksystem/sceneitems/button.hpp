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
    void build() override;
    /// In the folder that it was given, whatever its element says.
    std::optional<File> imageFile(std::string_view child) const;
};

} // namespace daybook
