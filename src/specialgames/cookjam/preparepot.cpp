/*
 * Leads through three tasks: tipping the fruit, pouring the sugar and stirring. nextState() moves
 * pState on and arms the next task, and the last tween of a task, or enough stirring, calls it
 * again. askForTap() lets each ingredient be tapped once, and the tipping is a set of tweens
 * started together with staggered delays. The spoon's travel adds up in pAmount, which colours the
 * jam and finally hands the fruit on.
 */
#include "specialgames/cookjam/preparepot.hpp"

#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/input/drag.hpp"
#include "specialgames/cookjam/fruits.hpp"

namespace daybook::cookjam {
namespace {

constexpr Size kPotSize{633, 393};
constexpr Size kBowlSize{199, 158};
constexpr Size kSpoonSize{61, 293};
/// From the middle of the pot.
constexpr Vec2 kMouth{0, -70};
constexpr double kTippedOver = 120;
/// To either side of the middle of the pot.
constexpr double kStirReach = 150;
// Travel of the spoon, in canvas units: a hundred full sweeps over the 300 between its two ends.
constexpr double kStirringNeeded = 30000;
constexpr const char* kStirSound = "mixdough";

} // namespace

void PreparePot::create() {
    pFruitId = params<JamParams>().fruitId.value_or("blueberry");
    sounds().preload(kStirSound, kFolder.sound("mixdough.mp3"));

    addImage(screen().center(), "background2.png", kDesignCanvas);
    const auto menu = addMenuPanel();
    pPot = screen().center() + Vec2{50, 50};
    addImage(pPot, "potback.png", kPotSize);
    pJam = addImage(pPot + kMouth, "jaminpot.png", {kPotSize.width, 88});
    // Anchored at its lower edge, so that the jam rises from there when its y scale grows. Until
    // the sugar is poured it is too flat to be seen.
    pJam->anchor.y = 1;
    pJam->scale.y = 0.00001;
    addBowl(menu->position - Vec2{0, 180});
    addSugar(menu->position + Vec2{-5, 100});
    // Added after the jam, the bowl and the sugar, so that whatever drops into the pot passes
    // behind its front.
    pPotFront = addImage(pPot, "potfront.png", kPotSize);
    // The fruit is left out: when these slide away it already lies in the pot.
    pSideItems = {menu, pBowlBack, pBowlFront, pSugar};
    addCharacter(kDad);
    addSpeechButton({"makejam_dropfruit.mp3"});
}

void PreparePot::addBowl(Vec2 at) {
    // Back, fruit and front are added in this order so that the fruit sits inside the bowl. They
    // are separate pictures because the fruit leaves without the other two.
    pBowlBack = addImage(at, "bowlback.png", kBowlSize);
    pFruit = addImage(at, pFruitId + "_inbowl.png", kBowlSize);
    pBowlFront = addImage(at, "bowlfront.png", kBowlSize);
}

void PreparePot::addSugar(Vec2 at) {
    pSugar = view().addAt<Group>(at);
    // Goes into the group before the bag's picture, which therefore covers the spot where the
    // grains appear.
    pEmitter = newEmitter(*pSugar, {0, -60}, kFolder.image("sugarparticles.json"),
                          {.textureFolder = kFolder.images()});
    pEmitter->stop();
    pSugar->add<Image>(kFolder.image("sugar.png"), Size{133, 226});
}

void PreparePot::didShow() {
    nextState();
    playSpeech();
}

/// This stage's hints lie above every scene, so they do not go with the view.
void PreparePot::destroy() {
    Stage::destroy();
    dismissHint();
}

void PreparePot::nextState() {
    switch (pState) {
    case State::Init:
        pState = State::DropFruit;
        askForTap(*pBowlBack, [this] { onTouchBowl(); });
        break;
    case State::DropFruit:
        pState = State::DropSugar;
        celebrateAtPot();
        askForTap(*pSugar, [this] { onTouchSugar(); });
        speak("makejam_sugar.mp3");
        break;
    case State::DropSugar:
        pState = State::Spoon;
        praise();
        bringSpoon();
        celebrateAtPot();
        speak("makejam_spoon.mp3");
        break;
    case State::Spoon:
        pState = State::Finish;
        praise();
        celebrateAtPot();
        after(1500ms, [this] { handFruitTo(kFillBoteScene); });
        break;
    case State::Finish: break;
    }
}

void PreparePot::askForTap(DisplayObject& ingredient, Callback onTap) {
    showHint(newTapHint(engine().stage(), ingredient.position));
    ingredient.onTap([this, &ingredient, onTap = std::move(onTap)] {
        dismissHint();
        // The listeners go before the task starts, so another tap during its tweens cannot start
        // it again.
        ingredient.removeListeners();
        onTap();
    });
}

void PreparePot::celebrateAtPot() {
    celebrate(view(), pPot + kMouth);
}

void PreparePot::onTouchBowl() {
    // Read before any tween moves the bowl, since this is where it must return.
    const Vec2 home = pBowlBack->position;
    // All delays count from the tap: the parts fly to the pot until 500 ms, tip from 700 to 900,
    // the fruit falls from 800 to 1100, and the empty bowl is home at 1500.
    for (const auto& part : {pBowlBack, pFruit, pBowlFront}) {
        part->to({.position = pPot - Vec2{100, 280}, .time = 500ms, .easing = easing::outQuad});
        part->to({.rotation = kTippedOver, .time = 200ms, .delay = 700ms, .easing = easing::outQuad});
    }
    const auto splash = [this] { audio().play(kFolder.sound("splash.mp3")); };
    // Moving sideways 100 ms ahead of the fall bends the fruit's path into an arc.
    pFruit->to({.x = pPot.x, .time = 200ms, .delay = 800ms, .easing = easing::inQuad, .onComplete = splash});
    pFruit->to({.y = pPot.y, .time = 200ms, .delay = 900ms});

    for (const auto& part : {pBowlBack, pBowlFront})
        part->to({.rotation = 0, .time = 200ms, .delay = 1100ms, .easing = easing::outQuad});
    Tween goHome{.position = home, .time = 300ms, .delay = 1200ms, .easing = easing::outQuad};
    pBowlFront->to(goHome);
    // Set only after the front has taken its tween, so that nextState() runs once, for the back
    // alone.
    goHome.onComplete = [this] { nextState(); };
    tween(*pBowlBack, goHome);
}

void PreparePot::onTouchSugar() {
    const Vec2 home = pSugar->position;
    const auto pour = [this] {
        pJam->to({.yScale = 1, .time = 2500ms});
        pEmitter->start();
        audio().play(*this, kFolder.sound("pouringsugar.mp3"));
    };
    pSugar->to({.position = pPot - Vec2{100, 300},
                .rotation = kTippedOver,
                .easing = easing::outQuad,
                .onComplete = pour});
    // The grains' gravity turns with the bag unless this undoes it.
    pEmitter->rotation = -kTippedOver;
    // The grains stop at the moment the bag begins to turn upright, not when it has done so.
    pSugar->to({.rotation = 0, .time = 300ms, .delay = 3000ms, .onStart = [this] { pEmitter->stop(); }});
    pSugar->to({.x = home.x, .time = 300ms, .delay = 3600ms});
    // This tween ends last, at 4000 ms against 3900 for the sideways one, so the next step waits
    // for the bag to be home.
    tween(*pSugar, {.y = home.y, .time = 300ms, .delay = 3700ms, .onComplete = [this] { nextState(); }});
}

void PreparePot::bringSpoon() {
    for (const auto& item : pSideItems)
        item->to(
            {.x = item->position.x - kMenuSlide, .time = 300ms, .delay = 1000ms, .easing = easing::inQuad});
    newEmitter(view(), pPot, kFolder.image("grillsmokeemitter.json"), {.textureFolder = kFolder.images()});
    // Half its height above the top edge, the spoon starts just out of sight.
    pSpoon = addImage({pPot.x, -kSpoonSize.height / 2}, "spoon.png", kSpoonSize);
    // The spoon was added on top of everything. Raising the pot's front puts it inside the pot,
    // and the character then goes above both.
    pPotFront->toFront();
    characterToFront();
    // The spoon is armed on arrival, because armSpoon() takes the hint's start from where it
    // stands.
    tween(*pSpoon, {.y = pPot.y - 150, .time = 400ms, .easing = easing::outQuad, .onComplete = [this] {
                        armSpoon();
                    }});
}

void PreparePot::armSpoon() {
    onHold(*pSpoon, onTouchSpoon());
    const Vec2 from = pSpoon->position;
    showHint(
        newDragHint(engine().stage(), {.from = from, .to = from - Vec2{kStirReach, 0}, .backvisible = true}));
}

// The grip offset keeps the spoon from jumping to the finger: pressed at 520 with the spoon at 500
// it is 20, so a finger at 600 asks for 580.
Hold PreparePot::onTouchSpoon() {
    return {.when = [this] { return pState == State::Spoon; },
            .onPress = [this](const Touch& touch) { pGripOffset = touch.position.x - pSpoon->position.x; },
            .onMove = [this](const Touch& touch) { stir(touch.position.x - pGripOffset); }};
}

void PreparePot::stir(double wantedX) {
    playToolSound(kStirSound);
    dismissHint();
    // Measured before the clamp, so a finger beyond the reach still adds: with the spoon at its
    // right end and the finger 20 further, each move counts 20.
    pAmount += std::abs(wantedX - pSpoon->position.x);
    pSpoon->position.x = std::clamp(wantedX, pPot.x - kStirReach, pPot.x + kStirReach);
    // The share is capped at 1, so the colour never runs past the fruit's own. At 15000 the tint
    // is halfway from white.
    pJam->fill.color = lerp(kWhite, juiceColor(pFruitId), std::min(pAmount / kStirringNeeded, 1.0));
    if (pAmount > kStirringNeeded) {
        // Lets go of the spoon before the step changes; from then on the hold's condition is false
        // as well.
        pSpoon->releaseFocus();
        nextState();
    }
}

} // namespace daybook::cookjam
