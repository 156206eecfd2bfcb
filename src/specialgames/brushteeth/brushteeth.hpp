// Brush teeth, on four panels: the child hands Drubbet brush and tube, squeezes the paste, brushes, and gives
// a sip of water to rinse with.
#pragma once

#include "engine/input/drag.hpp"
#include "specialgames/brushteeth/names.hpp"
#include "specialgames/brushteeth/rinse.hpp"
#include "specialgames/common/rub.hpp"
#include "specialgames/common/snap.hpp"
#include "specialgames/common/stepgame.hpp"

#include <array>

namespace daybook::brushteeth {

class BrushTeeth : public StepGame {
public:
    explicit BrushTeeth(App& app) : StepGame(app, kGame) {}

private:
    /// In the order of play.
    enum class State {
        Start,
        TakeItems,
        ToStep2,
        Step2,
        ToStep3,
        Step3,
        ToStep4,
        Step4,
        ToDrink,
        ToRinse,
        Finish
    };

    /// What is handed over on the first panel.
    struct Belonging {
        Ref<Group> item;
        Ref<Group> placeholder;
        bool isPlaced = false;
    };

    void create() override;
    void takeItems();
    void willShow() override;
    void didShow() override { nextState(); }

    void goTo(State state);
    void goLater(State state, Duration delay);
    void nextState();
    /// To the panel with that number, from the one before.
    void crossFade(std::size_t number, State next);

    void armTaking();
    Snap onStep1ItemTouch(Belonging& belonging);
    void place(Belonging& belonging);

    void armSqueezing();
    Drag onStep2ItemTouch();
    void squeeze();

    void armBrushing();
    Drag onStep3ItemTouch();
    void brush(double length);

    void armGlass();
    Snap onStep4ItemTouch();
    void drink();
    void armRinsing();
    void createAccelerometerSimulator();
    void onAccelerometer(double yGravity);
    void finish();

    /// The tool takes no more touches, and is cheered at `at`.
    void endUse(Group& tool, Vec2 at) const;

    State pState = State::Start;
    std::array<Ref<Group>, 4> pPanels;

    Belonging pSelectedBrush, pSelectedTube;
    Ref<Group> pLeftHand, pRightHand;

    Ref<Group> pTubeFront, pTubeBack, pToothpaste;

    Ref<Group> pBigBrush;
    Rubbing pBrushing;

    Ref<Group> pGlass, pGlassWater, pSmile, pFullMouth, pCharacter4, pCleanTeeth;
    struct {
        Ref<Group> left, right;
    } pMouths;
    Vec2 pGlassHome;
    Rinse pRinse;
    Handle pTiltListener;
};

} // namespace daybook::brushteeth
