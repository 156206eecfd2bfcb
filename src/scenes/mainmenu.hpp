// "scenes.mainmenu": the four books, the sticker album and the options.
#pragma once

#include "scenes/menuscreen.hpp"

namespace daybook {

class ParentalGate;

/// What the main menu shares with the rest of the app, through `App::kept`.
struct MainMenuWidgets {
    Ref<OptionsMenu> pOptionsMenu;
    Ref<ParentalGate> pParentalGate;
    /// A more-apps button that is put here goes when the main menu does.
    Ref<DisplayObject> pMoreAppsButton;
};

class MainMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    struct BookButton;

    void build() override;
    void didShow() override;
    void willHide() override { pTimer.cancel(); }
    void destroy() override;

    /// Listens to the touches of that book's button.
    void onTouchButton(const std::string& bookId);
    void openBook(const BookButton& button);

    bool pCanPress = true;
    Handle pTimer;
};

} // namespace daybook
