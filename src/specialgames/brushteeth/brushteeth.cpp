/*
 * Runs the tooth-brushing game as a chain of states over four panels. nextState looks at pState
 * and starts the matching step: an arm method makes a tool draggable, the tool's callbacks judge
 * its progress, and the last of them moves on through goTo or goLater. Between panels the chain
 * passes through crossFade, whose end arms the next tool. The glass, the drink and the rinse share
 * the fourth panel, where tilt readings take the place of dragging until finish ends the game.
 */
#include "specialgames/brushteeth/brushteeth.hpp"

#include "core/coreinit.hpp"
#include "core/libs/instructions/accelerometer.hpp"
#include "core/look.hpp"
#include "engine/input/input.hpp"
#include "specialgames/common/tiltslider.hpp"

#include <algorithm>

namespace daybook::brushteeth {
namespace {

constexpr Duration kPanelFade = 300ms;
constexpr Duration kReturnTime = 500ms;
constexpr Duration kStepPause = 1500ms;
constexpr Duration kEndDelay = 4500ms;

constexpr double kTubeRightmost = 470;
constexpr double kTubeSqueezed = 326;
constexpr Vec2 kTubeRest{250, 200};

constexpr double kBrushStep = 0.0025;
constexpr int kFoamLayers = 9;
constexpr Vec2 kTeeth{666, 550};
constexpr Vec2 kBrushRest{900, 750};

constexpr double kGlassReach = 200;
constexpr Vec2 kGlassFromMouth{20, 60};
constexpr Vec2 kTiltHint{1000, 730};

Tween glideTo(Vec2 place, Callback onArrive = {}) {
    return {.position = place, .easing = easing::outQuad, .onComplete = std::move(onArrive)};
}

} // namespace

void BrushTeeth::create() {
    beginGame();
    load(kFolder, {"teethbrushing", "toothpaste", "rinse1", "rinse2", "drink"});
    for (std::size_t index = 0; index < pPanels.size(); ++index) {
        pPanels[index] = pLayer.group(fmt::format("step{}", index + 1));
        pPanels[index]->visible = false;
        // Else a tool carried past its edge would shift the whole panel.
        pPanels[index]->anchorChildren = false;
    }
    takeItems();
    addSpeechButton({"brushteeth_intro.mp3"});
}

void BrushTeeth::takeItems() {
    pSelectedBrush = {pLayer.group("step1smallbrush1"), pLayer.group("brushplaceholder")};
    pSelectedTube = {pLayer.group("step1smalltube1"), pLayer.group("teethpasteplaceholder")};
    pLeftHand = pLayer.group("lefthand");
    pRightHand = pLayer.group("righthand");

    pTubeFront = pLayer.group("tubefront1");
    pTubeBack = pLayer.group("tubeback1");
    pToothpaste = pLayer.group("toothpaste");

    pBigBrush = pLayer.group("bigbrush1");
    pBrushing = {pLayer.group("dirt"), kBrushStep};
    for (int number = 1; number <= kFoamLayers; ++number)
        pBrushing.mirrored.push_back(pLayer.group(fmt::format("scum{}", number)));

    pGlass = pLayer.group("glass");
    // Noted before the child can move the glass, since drink sends it back here.
    pGlassHome = pGlass->position;
    pGlassWater = pLayer.group("glasswater");
    pSmile = pLayer.group("smile");
    pFullMouth = pLayer.group("rinse");
    pMouths.left = pLayer.group("leftrinse");
    pMouths.right = pLayer.group("rightrinse");
    pCharacter4 = pLayer.group("character4");
    pCleanTeeth = pLayer.group("cleanteeth");
}

void BrushTeeth::willShow() {
    StepGame::willShow();
    pPanels.front()->visible = true;
}

// From step to step

void BrushTeeth::goTo(State state) {
    pState = state;
    nextState();
}

// pState changes at once, but nextState reads it only after the delay. A state set in between
// would be started instead.
void BrushTeeth::goLater(State state, Duration delay) {
    pState = state;
    after(delay, [this] { nextState(); });
}

// TakeItems and Finish have no case of their own: the first waits for place to move on, the second
// for the timer set by finish.
void BrushTeeth::nextState() {
    switch (pState) {
    case State::Start: pState = State::TakeItems; return armTaking();
    case State::ToStep2: speak("brushteeth_paste.mp3"); return crossFade(2, State::Step2);
    case State::Step2: return armSqueezing();
    case State::ToStep3: return crossFade(3, State::Step3);
    case State::Step3: return armBrushing();
    case State::ToStep4: return crossFade(4, State::Step4);
    case State::Step4: return armGlass();
    case State::ToDrink: return drink();
    case State::ToRinse: return armRinsing();
    default: return;
    }
}

// Panels are numbered from 1 but stored from 0: crossFade(2, State::Step2) fades out pPanels[0],
// fades in pPanels[1] and then goes to Step2. A number below 2 would wrap around and make `at`
// throw.
void BrushTeeth::crossFade(std::size_t number, State next) {
    Group& leaving = *pPanels.at(number - 2);
    Group& coming = *pPanels.at(number - 1);
    leaving.to({.alpha = 0, .time = kPanelFade, .onComplete = [&leaving] { leaving.visible = false; }});
    coming.alpha = 0;
    coming.visible = true;
    coming.to({.alpha = 1, .time = kPanelFade, .onComplete = [this, next] { goTo(next); }});
}

// Called from a tool's own move callback once its job is done. With the listeners gone, further
// moves of the finger cannot report the job as done a second time.
void BrushTeeth::endUse(Group& tool, Vec2 at) const {
    tool.removeListeners();
    tool.releaseFocus();
    celebrate(canvas(), at);
}

// Panel 1: brush and tube go into the paws

void BrushTeeth::armTaking() {
    speak("brushteeth_intro.mp3");
    for (Belonging* belonging : {&pSelectedBrush, &pSelectedTube})
        dragAndSnap(*belonging->item, onStep1ItemTouch(*belonging));
    showDragHint(pSelectedBrush.item->position, pSelectedBrush.placeholder->position);
}

// The callbacks hold the belonging by reference, so it has to be a member of the game, not a
// local. It counts as handed over on acceptance; the paws are raised on arrival, to lie over it.
Snap BrushTeeth::onStep1ItemTouch(Belonging& belonging) {
    const auto closePaws = [this] {
        pLeftHand->toFront();
        pRightHand->toFront();
    };
    return {.goal = belonging.placeholder->position,
            .isOnGoal = [&belonging] { return objectsOverlap(belonging.item, belonging.placeholder); },
            .snapTime = 150ms,
            .returnTime = kReturnTime,
            .growsInHand = true,
            .onAccept = [this, &belonging] { place(belonging); },
            .onArrive = closePaws,
            .consumes = false};
}

void BrushTeeth::place(Belonging& belonging) {
    belonging.isPlaced = true;
    belonging.placeholder->visible = false;
    celebrate(canvas(), belonging.placeholder->position);
    dismissHint();
    if (pSelectedBrush.isPlaced && pSelectedTube.isPlaced)
        goLater(State::ToStep2, kStepPause);
}

// Panel 2: the paste lies between the tube's halves, and shows as they are drawn off it

void BrushTeeth::armSqueezing() {
    pToothpaste->toFront();
    pTubeFront->toFront();
    makeDraggable(*pTubeFront, onStep2ItemTouch());
    const Vec2 from = pTubeFront->position + Vec2{-30, 30};
    showDragHint(from, from - Vec2{300, 0});
}

// The height is read once, when the drag is armed, so the tube slides only sideways. A wish for x
// 600 gives 470, while 400 stays as it is.
Drag BrushTeeth::onStep2ItemTouch() {
    const auto level = [y = pTubeFront->position.y](Vec2 wanted) {
        return Vec2{std::min(wanted.x, kTubeRightmost), y};
    };
    return {.limit = level, .onMove = [this](double) { squeeze(); }, .consumes = false};
}

// Runs at each move and lets the back half follow the front one. At x 330 the child has to go on;
// at 320, below the limit of 326, both halves glide away, and only one carries the callback, so
// the step moves on once.
void BrushTeeth::squeeze() {
    playToolSound("toothpaste");
    dismissHint();
    pTubeBack->position.x = pTubeFront->position.x;
    if (pTubeFront->position.x >= kTubeSqueezed)
        return;
    endUse(*pTubeFront, pToothpaste->position);
    pTubeFront->to(glideTo(kTubeRest));
    pTubeBack->to(glideTo(kTubeRest, [this] { goLater(State::ToStep3, kStepPause); }));
}

// Panel 3: brushing

void BrushTeeth::armBrushing() {
    speak("brushteeth_brush.mp3");
    makeDraggable(*pBigBrush, onStep3ItemTouch());
    const Vec2 from = pBigBrush->position - Vec2{300, 0};
    showDragHint(from, from + Vec2{0, 250});
}

Drag BrushTeeth::onStep3ItemTouch() {
    return {.limit = keepInSight, .onMove = [this](double length) { brush(length); }, .consumes = false};
}

// Moves no longer than kRubLength make no sound and leave the hint up, yet `stroke` is told of
// them too and decides when the job is done.
void BrushTeeth::brush(double length) {
    if (length > kRubLength) {
        playToolSound("teethbrushing");
        dismissHint();
    }
    if (pBrushing.stroke(*pBigBrush, length) != Rubbing::Result::RubbedAway)
        return;
    endUse(*pBigBrush, kTeeth);
    pBigBrush->to(glideTo(kBrushRest, [this] { goLater(State::ToStep4, kStepPause); }));
}

// Panel 4: a sip, and the rinse

void BrushTeeth::armGlass() {
    speak("brushteeth_rinse.mp3");
    dragAndSnap(*pGlass, onStep4ItemTouch());
    showDragHint(pGlass->position, pSmile->position);
}

// Nearness is measured from the smile, not from the goal. With the smile at (600, 400), the glass
// is accepted less than 200 away from there and settles at (620, 460).
Snap BrushTeeth::onStep4ItemTouch() {
    const auto openMouth = [this] {
        pSmile->visible = false;
        dismissHint();
    };
    return {.goal = pSmile->position + kGlassFromMouth,
            .isOnGoal = [this] { return distance(pGlass->position, pSmile->position) < kGlassReach; },
            .snapTime = 100ms,
            .returnTime = kReturnTime,
            .onAccept = openMouth,
            .onArrive = [this] { goLater(State::ToDrink, 1s); },
            .consumes = false};
}

void BrushTeeth::drink() {
    pGlassWater->to({.xScale = 0.8,
                     .yScale = kVanished,
                     .time = 1500ms,
                     .delay = 500ms,
                     .onStart = [this] { sounds().playFX("drink"); },
                     .onComplete = [this] { pFullMouth->visible = true; }});
    Tween putBack = glideTo(pGlassHome, [this] { goTo(State::ToRinse); });
    // The water starts to sink at 500 ms and is down at 2000 ms, when the full mouth appears. A
    // delay shorter than that would take the glass away in mid-sip.
    putBack.delay = 2300ms;
    pGlass->to(std::move(putBack));
}

void BrushTeeth::armRinsing() {
    showHint(newAccelerometerHint(canvas(), {TiltAnimation::Rotation, kTiltHint}));
    pTiltListener =
        listen(engine().input().tilted, [this](const Tilt& tilt) { onAccelerometer(tilt.gravity.y); });
    if (engine().device().isSimulator())
        createAccelerometerSimulator();
}

// The slider feeds onAccelerometer just as the sensor does. finish cancels the sensor's listener
// only, so the state test is what ties the slider to the rinse.
void BrushTeeth::createAccelerometerSimulator() {
    addTiltSlider(canvas(), {.when = [this] { return pState == State::ToRinse; },
                             .onMove = [this](Vec2 shift) { onAccelerometer(gravityOf(shift)); }});
}

void BrushTeeth::onAccelerometer(double yGravity) {
    if (pRinse.tilt(yGravity))
        sounds().playFX(fmt::format("rinse{}", pRinse.pNextSound));
    pMouths.left->visible = pRinse.pLastDirection == Direction::Left;
    pMouths.right->visible = pRinse.pLastDirection == Direction::Right;
    if (pRinse.isDone())
        finish();
}

void BrushTeeth::finish() {
    pState = State::Finish;
    // isDone stays true from here on, so another reading would run finish again.
    pTiltListener.cancel();
    dismissHint();
    for (const auto& part : {pMouths.left, pMouths.right, pFullMouth, pCharacter4})
        part->visible = false;
    pCleanTeeth->visible = true;
    celebrate(canvas(), pCleanTeeth->position);
    sounds().directPlayVoiceOff("brushteeth_end.mp3");
    after(kEndDelay, [this] { endGame(); });
}

} // namespace daybook::brushteeth
