#include "specialgames/bathtime/bathtime.hpp"

#include "core/libs/instructions/tap.hpp"
#include "engine/input/drag.hpp"

#include <algorithm>

namespace daybook::bathtime {
namespace {

// What a frame of showering or lathering adds, and a stroke of rubbing takes off.
constexpr double kWaterPerFrame = 0.01;
constexpr double kFoamPerFrame = 0.01;
constexpr double kRubStep = 0.005;

constexpr double kPouringAngle = 110;
constexpr double kPijamaReach = 200;
constexpr Duration kSwapFade = 300ms;
constexpr Duration kEndDelay = 1500ms;

/// The soap stays high, and short of the tub's far end.
Vec2 limitSoap(Vec2 wanted) {
    return {std::min(wanted.x, 880.0), std::clamp(wanted.y, 157.0, 290.0)};
}

/// A tool stays where it is dropped, so it must not get under the side bars of a wide screen.
Vec2 keepInSight(Vec2 wanted) {
    return {std::clamp(wanted.x, 0.0, kDesignCanvas.width), wanted.y};
}

bool isInLatherArea(Vec2 soap) {
    return soap.x > 450 && soap.x < 900 && soap.y < 400;
}

} // namespace

void BathTime::Bramsey::giggle() {
    expression->visible = true;
    pTimer.replace(expression->after(300ms, [this] { expression->visible = false; }));
}

void BathTime::create() {
    load("bathtime", {"shower", "soap", "sponge", "towel"});
    takeItems();
    pDuck.emplace(*pLayer.group("duck"));
    pBubbles.emplace(canvas(),
                     std::vector<Ref<DisplayObject>>{pBackScum, pLayer.group("bathback"),
                                                     pLayer.group("showerreal"), pLayer.group("background")});
    beginGame();
}

void BathTime::takeItems() {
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
    onFrame([this] { onEnterFrame(); });
    nextState();
}

void BathTime::destroy() {
    pDuck->destroy();
    pBubbles->destroy();
    StepGame::destroy();
}

// Arming the steps

void BathTime::goTo(State state) {
    pState = state;
    nextState();
}

void BathTime::nextState() {
    switch (pState) {
    case State::Start:
        pState = State::Shower1;
        return armShower(pShower, {"bathtime_intro.mp3", "bathtime_shower1.mp3"});
    case State::ToSoap: pState = State::Soap; return armSoap();
    case State::ToSponge: pState = State::Sponge; return armSponge();
    case State::ToShower2: pState = State::Shower2; return armShower(pShower2, {"bathtime_shower2.mp3"});
    case State::ToTowel: return swapCharacters();
    case State::ToTowel2: pState = State::Towel; return armTowel();
    case State::ToPijama: pState = State::Pijama; return armPijama();
    case State::Finish: after(kEndDelay, [this] { endGame(); }); return;
    default: return;
    }
}

void BathTime::invite(Tool& tool, const Bramsey& target, const std::string& prompt) {
    speak(prompt);
    showDragHint(tool->position, target.body->position);
    tool.dragMeAnimation();
}

void BathTime::armShower(Tool& shower, std::vector<std::string> prompts) {
    speak(std::move(prompts));
    showHint(newTapHint(canvas(), shower->position));
    onHold(*shower, {.onPress = [this, &shower](const Touch&) {
        shower.isActive = true;
        shower.pEmitter->start();
        dismissHint();
    }});
}

void BathTime::armSoap() {
    invite(pSoap, pInTub, "bathtime_soap.mp3");
    const auto grab = [this] {
        pSoap.pickUp(kPouringAngle);
        pBathFront->toFront();
    };
    makeDraggable(*pSoap, {.onGrab = grab, .limit = limitSoap, .onMove = [this](double) { dismissHint(); }});
}

void BathTime::armSponge() {
    invite(pSponge, pInTub, "bathtime_sponge.mp3");
    armRubbing(pSponge, {pDirt, kRubStep, {pScum}}, "sponge", pInTub);
}

void BathTime::swapCharacters() {
    pInTub.body->to({.alpha = 0, .time = kSwapFade});
    pOnMat.body->toFront();
    pOnMat.body->to({.alpha = 1,
                     .time = kSwapFade,
                     .delay = 500ms,
                     .onStart = [this] { pOnMat.body->visible = true; },
                     .onComplete = [this] { goTo(State::ToTowel2); }});
}

void BathTime::armTowel() {
    invite(pTowel, pOnMat, "bathtime_towel.mp3");
    armRubbing(pTowel, {pOnMat.water, kRubStep}, "towel", pOnMat);
    pTowel->onTouch([this](const Touch& touch) {
        if (touch.began())
            unfoldTowel(true);
    });
}

void BathTime::armRubbing(Tool& tool, Rubbing rubbing, const char* sound, Bramsey& bramsey) {
    const auto rub = [this, &tool, &bramsey, rubbing, sound](double length) {
        dismissHint();
        switch (rubbing.stroke(*tool, length)) {
        case Rubbing::Result::Missed: return;
        case Rubbing::Result::TooSlow: return bramsey.giggle();
        case Rubbing::Result::Rubbed: return playToolSound(sound);
        case Rubbing::Result::RubbedAway: tool.pMustFinish = true;
        }
    };
    makeDraggable(*tool, {.onGrab = [&tool] { tool.pickUp(); },
                          .limit = keepInSight,
                          .onMove = rub,
                          .onDrop = [this] { sounds().stopFX(); }});
}

void BathTime::armPijama() {
    invite(pPijama, pOnMat, "bathtime_pijama.mp3");
    pPijama.putDown(); // They are armed again after every miss.
    makeDraggable(*pPijama, {.onGrab = [this] { pPijama.pickUp(); },
                             .onMove = [this](double) { dismissHint(); },
                             .onDrop = [this] { dropPijama(); }});
}

void BathTime::dropPijama() {
    if (distance(pPijama->position, pOnMat.body->position) >= kPijamaReach)
        return pPijama.goHome([this] { goTo(State::ToPijama); });
    pOnMat.body->visible = false;
    pPijama->visible = false;
    pDressed->toFront();
    pDressed->visible = true;
    endStep(pPijama, State::Finish);
}

// Carrying them forward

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
        rinseFoamAway();
    } else if (pTowel.pMustFinish) {
        pTowel.goHome([this] { unfoldTowel(false); });
        endStep(pTowel, State::ToPijama);
    }
}

void BathTime::runShower(Tool& shower, State next) {
    playToolSound("shower", kForever);
    Group& water = *pInTub.water;
    water.alpha = std::min(water.alpha + kWaterPerFrame, 1.0);
    pInTub.expression->visible = water.alpha < 1;
    if (water.alpha < 1)
        return;
    water.to({.alpha = 0, .time = 2s, .delay = 1s});
    endStep(shower, next);
}

void BathTime::rinseFoamAway() {
    pScum->alpha = pFrontScum->scale.y = pBackScum->scale.y = 1 - pInTub.water->alpha;
    pBubbles->stop();
}

void BathTime::lather() {
    EmitterItem& stream = *pSoap.pEmitter;
    if (!isInLatherArea(pSoap->position)) {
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
    goTo(next);
}

void BathTime::unfoldTowel(bool isUnfolded) const {
    pOpenTowel->visible = isUnfolded;
    pFoldedTowel->visible = !isUnfolded;
}

} // namespace daybook::bathtime
