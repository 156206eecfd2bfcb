// "scenes.gamecompleted", the overlay at the end of a game. It cheers and awards the next sticker, or
// consoles, and then offers to play again or to go back.
#pragma once

#include "core/appscene.hpp"
#include "core/replayablegame.hpp"

namespace daybook {

class GameCompleted : public AppScene {
public:
    using AppScene::AppScene;

private:
    void create() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    /// A small cloud below the screen, that far right of the middle.
    Ref<Group> addWaitingCloud(double x);
    void createButtons();
    void createCheer();
    void createConsolation();
    void createStickerPanel(const std::string& stickerId);

    void startVictoryAnimation();
    void startDefeatAnimation();
    void growMainCloud(Callback onGrown);
    /// Moves the main cloud up, and a waiting one into the room that this leaves.
    void raiseCloud(Group& cloud, Duration delay, Callback onStart = {});
    void giveSticker(Duration delay);
    void revealSticker();
    void showPlayAgainButtons(Duration delay) { raiseCloud(*pButtonsCloud, delay); }
    void restartGame(int level);

    /// "_ru" for Russian, which has a cheer of its own.
    std::string cheerSuffix() const;

    GameCompletedParams pParams;
    Ref<Group> pMainCloud;
    Ref<Group> pButtonsCloud;
    Ref<Group> pStickerPanel;
    /// Unset when no sticker was awarded.
    Ref<DisplayObject> pSticker;
    double pStickerScale = 1;
};

} // namespace daybook
