// "scenes.licensesplash", the title screen: the logo and three kittens among drifting clouds. It moves on to
// the main menu at the first tap, or by itself.
#pragma once

#include "scenes/menuscreen.hpp"

namespace daybook {

class LicenseSplash : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void build() override;
    void willShow() override;
    void didShow() override;
    void willHide() override { stopEverything(); }
    void didHide() override { stopEverything(); }

    void startClouds();
    void setUpPrivacyLink();
    void animationIn();
    void animationOut();
    void stopEverything();

    Handle pExitTimer;
    bool pIsLeaving = false;
};

} // namespace daybook
