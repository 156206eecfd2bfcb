/*
 * Runs a fryer whose basket a touch lowers or lifts, and turns the time under oil into cooking
 * time for each food. Every food taken in becomes a Portion; toggleFryer flips pIsBasketDown,
 * moves basket and food together with physics paused, and then starts or stops the browning. The
 * blend kept at lowering is compared with the one at lifting, so that only the new browning is
 * added. arrangeZIndex reads the same flag, each frame, to put oil, bubbles, food and basket in
 * the right order.
 */
#include "specialgames/deredadovevi/fry.hpp"

#include "engine/physics/physics.hpp"
#include "engine/time/tweens.hpp"

#include <numbers>

namespace daybook::kitchen {
namespace {

// From the middle of the screen
constexpr Vec2 kFryer{0, 140};
// Works out at (7, -40) from the middle of the screen.
constexpr Vec2 kBasket = kFryer + Vec2{7, -180};
constexpr Vec2 kDropPlace{0, -100};

constexpr Size kFryerSize{494, 441};
constexpr Size kBasketSize{288, 184};
constexpr double kDip = 60;
// Shared by the browning of all portions, so cancelling it stops them together.
constexpr const char* kFryTag = "fry";

Tween dipTo(double y) {
    return {.y = y, .time = 200ms, .easing = easing::inOutQuad};
}

// Keeps the order of the list: its last object ends up in front.
void allToFront(const auto& objects) {
    for (const auto& object : objects)
        object->toFront();
}

} // namespace

// Pictures are added from back to front, so the basket is built between the fryer's back and its
// front.
void Fry::buildAppliance() {
    addTable();
    addImage("fry/fryerback.png", kFryer, kFryerSize)->onTouch([this](const Touch& touch) {
        if (touch.began())
            toggleFryer();
    });
    buildBasket();
    pFryerFront = addImage("fry/fryerfront.png", kFryer, kFryerSize);
    pOil = addStrips({screen().center() - Vec2{0, 35}, 9, Color::hex(0xfcb533), "fry/oilmask.png"});
    pSmoke = addSmoke(pFryerFront->position - Vec2{0, 220});
}

void Fry::buildBasket() {
    pBasketBack = addImage("fry/basketback.png", kBasket, kBasketSize);
    pBasketFront = addImage("fry/basketfront.png", kBasket, kBasketSize);
    pHandle = addImage("fry/baskethandle.png", kBasket + Vec2{110, 35}, {127, 146});
    // Whatever has to move with the basket: its pictures, two upright walls for the sides, and two
    // long walls tilted opposite ways for the floor.
    const Ref<Rect> parts[] = {pBasketBack,
                               pBasketFront,
                               pHandle,
                               addWall(kBasket + Vec2{-170, -35}, {30, 150}),
                               addWall(kBasket + Vec2{150, -35}, {30, 150}),
                               addWall(kBasket + Vec2{65, 80}, {30, 180}, 65),
                               addWall(kBasket + Vec2{-80, 80}, {30, 180}, -65)};
    // The raised y is noted once, so each lift returns to exactly this height and no error builds
    // up.
    for (const auto& part : parts)
        pBasket.push_back({part, part->position.y});
}

void Fry::takeIn(Food& food, std::optional<Vec2> from, bool) {
    collection().createCompositeFill(food, kFolder.image("frytexture.jpg"), Composite::Effect::Multiply);
    bringIn(food, from, screen().center() + kDropPlace, [this] { arrangeZIndex(); });
    engine().physics().addBody(food,
                               {.shape = food.bodyShape(), .friction = 1, .bounce = 0, .canSleep = false});
    // The portion starts with no old blend, which marks it as not frying; fryObject sets one when
    // the basket is next lowered.
    pPortions.push_back({food});
}

void Fry::onDishInside() {
    toFront(pBasketFront, pFryerFront, pSmoke);
}

void Fry::toggleFryer() {
    // A touch during the 200ms move is ignored; turning round halfway would shift the food by 60
    // from a place it had not yet reached.
    if (pMoving)
        return;
    pIsBasketDown = !pIsBasketDown;
    // Foods that are gone must be dropped first, as all that follows uses portion.food unchecked.
    std::erase_if(pPortions, [](const Portion& portion) { return !portion.food; });
    moveBasket();
    if (pIsBasketDown) {
        for (Portion& portion : pPortions)
            fryObject(portion);
        // Set again before the loop plays, because lifting the basket fades this same channel.
        audio().setVolume(kLoopChannel, 1);
        playLoop("fry.mp3", 3s);
    } else {
        for (Portion& portion : pPortions)
            stopFryingObject(portion);
        audio().fadeOut(kLoopChannel, 1s);
    }
}

void Fry::moveBasket() {
    pMoving = engine().physics().pause(*this);
    for (const BasketPart& part : pBasket) {
        Tween dip = dipTo(part.pOriginalPosition + (pIsBasketDown ? kDip : 0));
        // The parts take equally long, and whichever finishes first lets the physics run again.
        dip.onComplete = [this] { pMoving.cancel(); };
        part.object->to(std::move(dip));
    }
    // The food rests wherever it fell, so it moves by a distance and not to a fixed height: from y
    // 300 it goes to 360. The shared tween settings keep it level with the basket.
    for (const Portion& portion : pPortions)
        portion.food->to(dipTo(portion.food->position.y + (pIsBasketDown ? kDip : -kDip)));
}

void Fry::fryObject(Portion& portion) {
    portion.pOldEffectAlpha = portion.food->blend();
    blendTo(*portion.food, 1, 10s, kFryTag);
}

void Fry::stopFryingObject(Portion& portion) const {
    // Stops the browning of all portions, not just this one; each food's blend stays at what it
    // had reached.
    engine().tweens().cancel(kFryTag);
    // Lowered at a blend of 0.2 and stopped at 0.5, the food gets 0.3 of cooking time.
    if (portion.pOldEffectAlpha)
        addCookingTime(*portion.food, portion.food->blend() - *portion.pOldEffectAlpha);
    // Makes a second call harmless: finishCooking may come after the basket was lifted, and must
    // not add the same time twice.
    portion.pOldEffectAlpha.reset();
}

void Fry::finishCooking(Food& food) {
    for (Portion& portion : pPortions)
        if (portion.food.get() == &food)
            stopFryingObject(portion);
}

void Fry::willHide() {
    Appliance::willHide();
    // If the screen goes in mid-move no tween may be left to end the pause, so it is ended here.
    pMoving.cancel();
}

/// A point of a rectangle that is turned and flattened to lie on the oil.
Vec2 Fry::getCreationPosition() const {
    constexpr double kSin45 = std::numbers::sqrt2 / 2;
    const int along = random().between(1, 220);
    const int across = random().between(1, 310);
    const double x = (along - across) * kSin45;
    // The 0.6 does the flattening. With `along` 110 and `across` 155, x is about -32, and the
    // point lies about 8 right of and 17 below the middle.
    return screen().center() + Vec2{40 + x, -35 + (x + across) * kSin45 * 0.6};
}

void Fry::onEnterFrame() {
    std::erase_if(pBubbles, [](const auto& bubble) { return !bubble; });
    const BubbleLook look{5, 10, {0.98, 0.7, 0.2, 0.7}, {.width = 5, .color = kBlack.withAlpha(0.3)}};
    for (const auto& bubble : addBubbles(look, [this] { return getCreationPosition(); }))
        pBubbles.push_back(bubble);
    // Needed each frame, as new bubbles have just been added in front of everything.
    arrangeZIndex();
}

/// Down, the food is seen through the oil with the bubbles over it. Up, it hangs above the oil, and the
/// bubbles, made in front of all, are left behind the oil.
void Fry::arrangeZIndex() const {
    if (!pIsBasketDown)
        allToFront(pOil);
    pBasketBack->toFront();
    allToFront(foodInReach());
    if (pIsBasketDown) {
        allToFront(pOil);
        allToFront(pBubbles);
    }
    toFront(pBasketFront, pFryerFront, pHandle);
    // Last, so the shelf stays in front whatever was raised before it.
    shelf().toFront();
}

} // namespace daybook::kitchen
