// What the splashes, the menus and the album have in common: each removes the screen that it was entered
// from, and outlives a failure while it is built. All but the album are built from a layout file.
#pragma once

#include "core/appscene.hpp"
#include "core/booksystem/scenelayer.hpp"

namespace daybook {

class OptionsMenu;

class MenuScreen : public AppScene {
public:
    explicit MenuScreen(App& app) : AppScene(app), pLayer(app) {}

protected:
    /// Should this throw, the error is recorded and the screen shows what it has: the way on, or back, must
    /// not depend on the pictures.
    virtual void build() = 0;
    void create() final;
    void willShow() override;
    void destroy() override;

    /// Builds `pLayer` into the view, in the user's language. False when the file cannot be read.
    bool buildLayout(const std::string& folder, const std::string& fileName);
    /// Speaks a prompt unless it has been heard in this run and this language.
    void promptOnce(const std::string& key, const std::string& voiceFile);
    /// The fold-out with the language button and the music switch.
    Ref<OptionsMenu> addOptionsMenu();

    SceneLayer pLayer;
};

} // namespace daybook
