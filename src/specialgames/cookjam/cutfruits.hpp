// Making jam, first stage: the child chooses a fruit, and slices a heap of it on the board.
#pragma once

#include "specialgames/common/cutter.hpp"
#include "specialgames/cookjam/stage.hpp"

#include <map>

namespace daybook::cookjam {

class CutFruits : public Stage {
public:
    using Stage::Stage;

    /// Completes the game early, under a name of its own. In play it is the jar that completes it.
    void endGame();

private:
    enum class State { FruitSelection, ReadyToCut };

    void create() override;
    void didShow() override;
    void willHide() override;

    void addWalls(Vec2 board);
    void addBowls(Vec2 menu);
    void instructionsAnimation();
    void onTouchBowl(const std::string& fruitId);
    void dropFruits();
    void dropFruit(int index);
    /// In the picture's pixels. Each picture that has none listed is traced once, for all the fruits that
    /// show it.
    const Outline& fruitOutline(const std::string& picture);
    void onSwipe();
    void countCut();
    void createPlayButton();

    State pState = State::FruitSelection;
    int pCuts = 0;
    std::vector<Ref<Image>> pMenu;
    std::vector<Vec2> pBowlPositions;
    std::optional<Cutter> pCutter;
    /// The pictures of the splashes and the reward, ready from the start.
    std::vector<TexturePtr> pPictures;
    Ref<DisplayObject> pPlayButton;
    Ref<Emitter> pPlayStars;
    std::map<std::string, Outline> pOutlines;
};

} // namespace daybook::cookjam
