// Making jam, second stage: fruit and sugar are tipped into the pot, and stirred until they take the fruit's
// colour.
#pragma once

#include "specialgames/cookjam/stage.hpp"

namespace daybook {
class Emitter;
struct Hold;
} // namespace daybook

namespace daybook::cookjam {

class PreparePot : public Stage {
public:
    using Stage::Stage;

private:
    enum class State { Init, DropFruit, DropSugar, Spoon, Finish };

    void create() override;
    void didShow() override;
    void destroy() override;

    void addBowl(Vec2 at);
    void addSugar(Vec2 at);

    void nextState();
    void askForTap(DisplayObject& ingredient, Callback onTap);
    void celebrateAtPot();

    void onTouchBowl();
    void onTouchSugar();
    void bringSpoon();
    void armSpoon();
    Hold onTouchSpoon();
    void stir(double wantedX);

    State pState = State::Init;
    Vec2 pPot;
    Ref<Image> pJam;
    Ref<Image> pPotFront;
    Ref<Image> pBowlBack;
    Ref<Image> pFruit;
    Ref<Image> pBowlFront;
    Ref<Group> pSugar;
    Ref<Emitter> pEmitter;
    /// What makes way for the stirring.
    std::vector<Ref<DisplayObject>> pSideItems;
    Ref<Image> pSpoon;
    /// From the spoon to the finger that holds it.
    double pGripOffset = 0;
    /// How far it has been stirred.
    double pAmount = 0;
};

} // namespace daybook::cookjam
