/*
 * Shows a glass that slides in, fills, can be dragged to a mouth, and is then emptied or taken
 * away full. The cycle runs from show, through the end of pour, to letGo, which hands over to the
 * callback; its owner must then call drink or nodrink, and both end in hide. pState and pIsReady
 * together decide whether the glass can be dragged or slid by tilting: it must have been filled
 * and not yet given away.
 */
#include "specialgames/deredadovevi/glass.hpp"

#include "core/look.hpp"
#include "engine/engine.hpp"
#include "engine/input/drag.hpp"
#include "specialgames/deredadovevi/effects.hpp"
#include "specialgames/deredadovevi/names.hpp"
#include "specialgames/deredadovevi/tilt.hpp"

namespace daybook::kitchen {
namespace {

constexpr Size kSize{189, 238};
constexpr double kDregs = 0.3;
constexpr double kReach = 200;
constexpr double kOffScreen = 100;
/// From the target to where the straw is in the character's mouth.
constexpr Vec2 kSipOffset{-100, 80};

Ref<Image> addLayer(Group& glass, const std::string& name) {
    auto layer = glass.addAt<Image>({0, kSize.height / 2}, kFolder.image("glass/" + name + ".png"), kSize);
    // Anchored at the bottom, so scaling a liquid in y makes it rise and sink inside the glass.
    layer->anchor.y = 1;
    return layer;
}

} // namespace

Glass::Glass(Engine& engine, Drink& drink, Vec2 rest, Vec2 mouth, Callback onDrink)
    : Group(engine), pDrink(drink), pFinal(rest), pTarget(mouth - Vec2{0, 220}),
      pOnDrink(std::move(onDrink)) {
    name = "glass";
    position = rest;
    addLayer(*this, "glassback");
    pLiquidBack = addLayer(*this, "liquidback");
    addLayer(*this, "palleta");
    pLiquidFront = addLayer(*this, "liquidfront");
    addLayer(*this, "glassfront");
    // The glass may still be falling back from an earlier drop; that tween would pull against the
    // finger.
    const auto lift = [this] {
        toFront();
        cancelTweens();
    };
    makeDraggable(*this,
                  {.when = [this] { return isOnTable(); }, .onGrab = lift, .onDrop = [this] { letGo(); }});
    hide();
}

void Glass::show(std::optional<Color> color) {
    visible = true;
    // Without a colour the last one stays, and what is shown is also stored in the Drink, which
    // the glass only refers to.
    pDrink.color = color.value_or(pDrink.color);
    pLiquidBack->fill.color = pLiquidFront->fill.color = pDrink.color;
    cancelTweens();
    to({.position = pFinal, .time = 400ms, .delay = 500ms, .easing = easing::outQuad});
    // The slide ends 900ms after the call, so the pouring at 1s finds the glass in its place. Only
    // a full glass becomes Visible, and with that can be moved.
    pour({.yScale = 1,
          .delay = 1s,
          .easing = easing::outQuad,
          .onStart = [this] { playSound(engine(), "liquid.mp3"); },
          .onComplete = [this] { pState = State::Visible; }});
    pIsReady = true;
}

void Glass::hide() {
    position.x = engine().screen().width() + kOffScreen;
    pLiquidBack->scale.y = pLiquidFront->scale.y = kVanished;
    pState = State::Hidden;
    // Otherwise the next glass would start off with the speed at which this one left.
    pSpeed = 0;
    // The kitchen slides aside for its panels, which would bring a glass parked beside it into view.
    visible = false;
}

void Glass::letGo() {
    if (distance(position, pTarget) >= kReach) {
        // Too far from the target, it returns to the table's height but keeps its x. From above it
        // falls and bounces; from below it glides up.
        to({.y = pFinal.y,
            .time = 700ms,
            .easing = position.y < pFinal.y ? easing::outBounce : easing::outQuad});
        return;
    }
    // Cleared before the callback, because drink does nothing while the glass is ready.
    pIsReady = false;
    pOnDrink();
    to({.position = pTarget + kSipOffset, .time = 200ms, .easing = easing::outQuad});
}

void Glass::drink() {
    if (pIsReady)
        return;
    // Waits out the 200ms in which letGo moves the glass to the mouth.
    pour({.yScale = kDregs, .delay = 200ms, .easing = easing::inQuad, .onStart = [this] {
              playSound(engine(), "slurp.mp3");
          }});
    slideAway();
}

void Glass::slideAway() {
    to({.x = -kOffScreen, .time = 300ms, .delay = 800ms, .easing = easing::outQuad, .onComplete = [this] {
            hide();
        }});
}

void Glass::pour(Tween level) {
    pLiquidFront->cancelTweens();
    pLiquidFront->to(level);
    // The front liquid already has its copy of the tween. Without this the sound and the change of
    // state would come twice.
    level.onStart = level.onComplete = nullptr;
    pLiquidBack->cancelTweens();
    pLiquidBack->to(level);
}

void Glass::onAccelerometer(double tilt) {
    if (!isOnTable())
        return;
    pSpeed = slidingSpeed(pSpeed, 0.8 * tilt);
    // A positive speed moves the glass to the left.
    position.x -= pSpeed;
    if (hasSlidOff(position.x, kSize.width, engine().screen().width())) {
        playSound(engine(), "glassbroken.mp3");
        hide();
    }
}

} // namespace daybook::kitchen
