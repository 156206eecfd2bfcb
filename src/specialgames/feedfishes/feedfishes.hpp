// Feed the fish: the child shakes food into the tank and leads the fish to it with a finger, until it is
// full.
#pragma once

#include "specialgames/common/specialgame.hpp"
#include "specialgames/feedfishes/fish.hpp"
#include "specialgames/feedfishes/foodpot.hpp"
#include "specialgames/feedfishes/names.hpp"

namespace daybook {
class ProgressBar;
}

namespace daybook::feedfishes {

class FeedFishes : public SpecialGame {
public:
    explicit FeedFishes(App& app) : SpecialGame(app, kGame) {}

private:
    void create() override;
    void didShow() override;

    void addWater();
    void addBubbles();
    void addFoodButton();

    void onTouchFoodButton();
    void onBackgroundTouch(const Touch& touch);
    void createFoodPieces(Vec2 spout);

    void onEnterFrame();
    void moveFish();
    void moveFood();
    void bite(FoodPiece& piece);
    void finish();
    void controlsToFront() const;

    Ref<Image> pBackground;
    Ref<Fish> pFish;
    Ref<FoodPot> pFoodPot;
    Ref<Image> pFrontBar;
    Ref<Image> pFoodButton;
    Ref<ProgressBar> pProgressBar;
    std::vector<Ref<FoodPiece>> pPieces;
    Sound pBiteSound;
    std::optional<Vec2> pTouchPoint;
    int pScore = 0;
    const int pNumItems = 25;
    bool pGameOver = false;
};

} // namespace daybook::feedfishes
