/*
 * Leads a child through a bath in a fixed order: shower, soap, sponge, second shower, towel and
 * pyjamas. nextState() arms one tool and prompts for it, and the touch handlers mostly just move
 * tools and set flags. onEnterFrame() reads those flags, advances the water and foam and ends the
 * step through endStep(), which calls goTo() to arm the next. The pyjamas end their step directly,
 * when they are dropped on the goal. Transparency and scale of the pictures serve as the progress
 * counters.
 */
#include "specialgames/bathtime/bathtime.hpp"

#include "core/libs/instructions/tap.hpp"

#include <algorithm>

namespace daybook::bathtime {
namespace {

// What a frame of showering or lathering adds, and a stroke of rubbing takes off.
constexpr double kWaterPerFrame = 0.01;
constexpr double kFoamPerFrame = 0.01;
constexpr double kRubStep = 0.005;

constexpr double kPouringAngle = 110;
constexpr double kPijamaReach = 200;
constexpr const char* kPijamaPrompt = "bathtime_pijama.mp3";
constexpr Duration kSwapFade = 300ms;
constexpr Duration kEndDelay = 1500ms;

/// The soap stays high, and short of the tub's far end.
Vec2 limitSoap(Vec2 wanted) {
    // A wish for (950, 100) becomes (880, 157) before keepInSight() sees it.
    return keepInSight({std::min(wanted.x, 880.0), std::clamp(wanted.y, 157.0, 290.0)});
}

bool isInLatherArea(Vec2 soap) {
    // Wider than limitSoap() allows on the right and below, so there the limit decides; on the
    // left, soap at x = 450 or less gives no foam.
    return soap.x > 450 && soap.x < 900 && soap.y < 400;
}

} // namespace

void BathTime::Bramsey::giggle() {
    expression->visible = true;
    // Replacing the timer lets a new giggle run its full 300 ms instead of being cut short by the
    // previous one.
    pTimer.replace(expression->after(300ms, [this] { expression->visible = false; }));
}

void BathTime::create() {
    beginGame();
    load(kFolder, {"shower", "soap", "sponge", "towel"});
    takeItems();
    pDuck.emplace(*pLayer.group("duck"));
    pBubbles.emplace(canvas(),
                     std::vector<Ref<DisplayObject>>{pBackScum, pLayer.group("bathback"),
                                                     pLayer.group("showerreal"), pLayer.group("background")});
    addSpeechButton({"bathtime_intro.mp3", "bathtime_shower1.mp3"});
}

void BathTime::takeItems() {
    // Both showers share this one emitter.
    const auto water = pLayer.item<EmitterItem>("showeremitter");
    pShower = Tool(pLayer.group("shower"), water);
    pShower2 = Tool(pLayer.group("shower2"), water);
    pSoap = Tool(pLayer.group("soap"), pLayer.item<EmitterItem>("soapemitter"));
    pSponge = Tool(pLayer.group("sponge"));
    pTowel = Tool(pLayer.group("towel"));
    pPijama = Tool(pLayer.group("pijama"));
    pFoldedTowel = pLayer.group("towelplaceholder");
    pOpenTowel = pLayer.group("realtowel");

    pInTub = {pLayer.group("firstbramsey"), pLayer.group("bramsey1water"),
              pLayer.group("bramsey1expression")};
    pOnMat = {pLayer.group("secondbramsey"), pLayer.group("bramseywater"),
              pLayer.group("bramsey2expression")};
    pDressed = pLayer.group("bramseypijama");
    pDirt = pLayer.group("dirt");
    pScum = pLayer.group("bramsey1scum");

    pBathFront = pLayer.group("bathfront");
    pFrontScum = pLayer.group("frontscum");
    pBackScum = pLayer.group("backscum");
}

void BathTime::willShow() {
    StepGame::willShow();
    pDuck->start();
}

void BathTime::didShow() {
    // Registered once for the whole game; until a tool is in use the handler finds nothing to do.
    onFrame([this] { onEnterFrame(); });
    nextState();
}

void BathTime::destroy() {
    // The duck and the bubbles work on objects of the layer and canvas, so they go before the base
    // class clears up.
    pDuck->destroy();
    pBubbles->destroy();
    StepGame::destroy();
}

// Arming the steps

void BathTime::goTo(State state) {
    pState = state;
    nextState();
}

// The "To" states are requests: ToSoap arms the soap and moves on to Soap, which has no case here,
// so calling this again during the step changes nothing. ToTowel only starts the swap, whose end
// asks for ToTowel2.
void BathTime::nextState() {
    switch (pState) {
    case State::Start:
        pState = State::Shower1;
        armShower(pShower, {"bathtime_intro.mp3", "bathtime_shower1.mp3"});
        break;
    case State::ToSoap:
        pState = State::Soap;
        makeDraggable(*pSoap, onTouchSoap());
        invite(pSoap, pInTub, "bathtime_soap.mp3");
        break;
    case State::ToSponge:
        pState = State::Sponge;
        makeDraggable(*pSponge, onTouchSponge());
        invite(pSponge, pInTub, "bathtime_sponge.mp3");
        break;
    case State::ToShower2:
        pState = State::Shower2;
        armShower(pShower2, {"bathtime_shower2.mp3"});
        break;
    case State::ToTowel: swapCharacters(); break;
    case State::ToTowel2:
        pState = State::Towel;
        makeDraggable(*pTowel, onTouchTowel());
        invite(pTowel, pOnMat, "bathtime_towel.mp3");
        break;
    case State::ToPijama:
        pState = State::Pijama;
        dragAndSnap(*pPijama, onTouchPijama());
        invite(pPijama, pOnMat, kPijamaPrompt);
        break;
    case State::Finish: after(kEndDelay, [this] { endGame(); }); break;
    default: break;
    }
}

void BathTime::armShower(Tool& shower, std::vector<std::string> prompts) {
    speak(std::move(prompts));
    showHint(newTapHint(canvas(), shower->position));
    // There is no release handler: one press keeps the water running until runShower() ends the
    // step. The reference stays valid because the showers are members.
    onHold(*shower, {.onPress = [this, &shower](const Touch&) { onTouchShower(shower); }});
}

void BathTime::invite(Tool& tool, const Bramsey& target, const std::string& prompt) {
    speak(prompt);
    showDragHint(tool->position, target.body->position);
    tool.dragMeAnimation();
}

// The second figure waits 500 ms and fades in for 300 ms, so the towel is armed about 800 ms after
// the second shower.
void BathTime::swapCharacters() {
    pInTub.body->to({.alpha = 0, .time = kSwapFade});
    pOnMat.body->toFront();
    pOnMat.body->to({.alpha = 1,
                     .time = kSwapFade,
                     .delay = 500ms,
                     .onStart = [this] { pOnMat.body->visible = true; },
                     .onComplete = [this] { goTo(State::ToTowel2); }});
}

// The tools in the hand

void BathTime::onTouchShower(Tool& shower) {
    shower.isActive = true;
    shower.pEmitter->start();
    dismissHint();
}

Drag BathTime::onTouchSoap() {
    const auto grab = [this] {
        pSoap.pickUp(kPouringAngle);
        // Comes after pickUp(), so that the front of the tub ends up before the bottle.
        pBathFront->toFront();
    };
    return {.onGrab = grab, .limit = limitSoap, .onMove = [this](double) { dismissHint(); }};
}

Drag BathTime::onTouchSponge() {
    return rubWith(pSponge, {pDirt, kRubStep, {pScum}}, "sponge", pInTub);
}

Drag BathTime::onTouchTowel() {
    Drag drag = rubWith(pTowel, {pOnMat.water, kRubStep}, "towel", pOnMat);
    // Replaces the grab handler from rubWith(), so it has to pick the towel up itself.
    drag.onGrab = [this] {
        pTowel.pickUp();
        unfoldTowel(true);
    };
    return drag;
}

// Holds `tool` and `bramsey` by reference, so both must be members; `rubbing` is copied. Rubbing
// away just sets pMustFinish, and onEnterFrame() ends the step.
Drag BathTime::rubWith(Tool& tool, Rubbing rubbing, const char* sound, Bramsey& bramsey) {
    const auto rub = [this, &tool, &bramsey, rubbing, sound](double length) {
        dismissHint();
        switch (rubbing.stroke(*tool, length)) {
        case Rubbing::Result::Missed: return;
        case Rubbing::Result::TooSlow: return bramsey.giggle();
        case Rubbing::Result::Rubbed: return playToolSound(sound);
        case Rubbing::Result::RubbedAway: tool.pMustFinish = true;
        }
    };
    return {.onGrab = [&tool] { tool.pickUp(); },
            .limit = keepInSight,
            .onMove = rub,
            .onDrop = [this] { sounds().stopFX(); }};
}

Snap BathTime::onTouchPijama() {
    // Taken when the step is armed, after the figure on the mat has appeared.
    const Vec2 bramsey = pOnMat.body->position;
    return {.goal = bramsey,
            .isOnGoal = [this, bramsey] { return distance(pPijama->position, bramsey) < kPijamaReach; },
            .returnTime = Tool::kReturnTime,
            .returnDelay = [] { return Tool::kRestTime; },
            .growsInHand = true,
            .onMove = [this] { dismissHint(); },
            .onHome = [this] { invite(pPijama, pOnMat, kPijamaPrompt); },
            .onAccept = [this] { dress(); }};
}

void BathTime::dress() {
    pOnMat.body->visible = false;
    pPijama->visible = false;
    pDressed->toFront();
    pDressed->visible = true;
    // The hidden pyjamas still have their position, which endStep() uses for the celebration.
    endStep(pPijama, State::Finish);
}

// Carrying the steps forward

void BathTime::onEnterFrame() {
    if (pShower.isActive) {
        runShower(pShower, State::ToSoap);
    } else if (pSoap.isActive) {
        lather();
    } else if (pSponge.pMustFinish) {
        pSponge.goHome();
        endStep(pSponge, State::ToShower2);
    } else if (pShower2.isActive) {
        runShower(pShower2, State::ToTowel);
        // Also runs on the frame that ends the shower. The water's fade waits a second, so its
        // alpha is still 1 and the foam reaches exactly 0.
        rinseFoamAway();
    } else if (pTowel.pMustFinish) {
        pTowel.goHome([this] { unfoldTowel(false); });
        endStep(pTowel, State::ToPijama);
    }
}

void BathTime::runShower(Tool& shower, State next) {
    playToolSound("shower", kForever);
    Group& water = *pInTub.water;
    // From 0 this takes about a hundred frames. The same water picture counts for both showers, so
    // it has to fade out again in between.
    water.alpha = std::min(water.alpha + kWaterPerFrame, 1.0);
    pInTub.expression->visible = water.alpha < 1;
    if (water.alpha < 1)
        return;
    water.to({.alpha = 0, .time = 2s, .delay = 1s});
    endStep(shower, next);
}

void BathTime::rinseFoamAway() {
    // With the water at 0.3 the foam stands at 0.7. This joins on smoothly because lather() leaves
    // the foam's scale at 1.
    pScum->alpha = pFrontScum->scale.y = pBackScum->scale.y = 1 - pInTub.water->alpha;
    pBubbles->stop();
}

void BathTime::lather() {
    EmitterItem& stream = *pSoap.pEmitter;
    if (!isInLatherArea(pSoap->position)) {
        // Outside the area the foam keeps its height, so lathering resumes where it stopped.
        stream.stop();
        sounds().stopFX();
        return;
    }
    playToolSound("soap", kForever);
    stream.pDisplayGroup->rotation = -pSoap->rotation; // It falls straight down, however the bottle is held.
    stream.start();
    pBubbles->start();

    pFrontScum->scale.y = std::min(pFrontScum->scale.y + kFoamPerFrame, 1.0);
    pBackScum->scale.y += kFoamPerFrame;
    // The back foam decides when the step is over. It has to pass 1, and is then set back to
    // exactly 1.
    if (pBackScum->scale.y <= 1)
        return;
    pBackScum->scale.y = 1;
    pSoap.goHome();
    endStep(pSoap, State::ToSponge);
}

void BathTime::endStep(Tool& tool, State next) {
    sounds().stopFX();
    tool.putDown();
    celebrate(canvas(), tool->position);
    // Comes last, since it arms the next tool and starts its prompt; the sound and the old tool
    // must be dealt with by then.
    goTo(next);
}

void BathTime::unfoldTowel(bool isUnfolded) const {
    // Just one of the two towels shows at a time.
    pOpenTowel->visible = isUnfolded;
    pFoldedTowel->visible = !isUnfolded;
}

} // namespace daybook::bathtime
