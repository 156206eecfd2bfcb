/*
 * Runs the hub where food is taken from the fridge, laid on the table, seasoned, carried to a
 * station or fed to the character. pCollection holds the food across screens: willShow puts it
 * back on the table, and willHide freezes it before a station takes over. A food goes from
 * copyFromFridge to leaveItemInTheKitchen; a touch then hands it to onDragObject, and drop decides
 * where it ends. Food at rest belongs to pKitchen, which slides with the panels, and carried food
 * to view(); didHide tells them apart by that. The two panels listen to each other, so that
 * opening one shuts the other.
 */
#include "specialgames/deredadovevi/kitchen.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/speechbutton.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/look.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "specialgames/common/cutter.hpp"
#include "specialgames/common/tiltslider.hpp"
#include "specialgames/deredadovevi/actionpanel.hpp"
#include "specialgames/deredadovevi/character.hpp"
#include "specialgames/deredadovevi/fridge.hpp"
#include "specialgames/deredadovevi/glass.hpp"
#include "specialgames/deredadovevi/plate.hpp"
#include "specialgames/deredadovevi/slidingpanel.hpp"
#include "specialgames/deredadovevi/station.hpp"
#include "specialgames/deredadovevi/tilt.hpp"

#include <utility>

namespace daybook::kitchen {
namespace {

// From the middle of the screen
constexpr Vec2 kCharacterPlace{0, 500};
constexpr Vec2 kServingPlace{200, 0};
// Where the floor that holds the food begins, counted down from the middle of the screen.
constexpr double kTableTop = 300;
constexpr Size kSideSize{kKitchenShift, 960};
constexpr double kHintY = 280;

// One dish more, and makeRoom throws one out.
constexpr std::size_t kMostDishes = 6;
constexpr double kMouthReach = 150;
/// How far in from the screen's side a panel's door is.
constexpr double kDoorInset = 100;
constexpr double kFridgeDoorWidth = 140;
constexpr double kSliderReach = 300;
constexpr Duration kGlideTime = 200ms;
// Longer than kGlideTime, so that a food dropped on an icon has shrunk away before the screen
// changes.
constexpr Duration kStationDelay = 500ms;

// Kept by the app and not by this screen, so that the spoken introduction does not play again each
// time the kitchen is built.
struct Intro {
    bool gMustPlayIntro = true;
};

} // namespace

// Building

void Kitchen::create() {
    app().analyticsLog("game_start", {{"game_id", std::string("deredadovevi")}});
    engine().physics().setGravity({0, pCollection.getGravity()});
    onFrame([this] { pCollection.enterFrame(); });
    atEnd([&collection = pCollection] { collection.destroy(); });

    // Made first, so that its threads trace outlines while the kitchen is built; the Fridge, made
    // in buildPanels, waits for whatever is not finished.
    FridgeStock stock(engine());
    buildKitchen();
    // Between the kitchen and the panels, so that an open one covers the slider.
    followTilt();
    buildPanels(std::move(stock));
    const Vec2 center = screen().center();
    // The table's surface is an unseen wall, 150 thick. The one added next, above the screen,
    // keeps shaken food from flying out.
    engine().physics().addWall(view(),
                               {0, center.y + kTableTop, screen().width(), center.y + kTableTop + 150});
    engine().physics().addWall(view(), {0, -100, screen().width(), 0});

    // The hint starts at the fridge's door and moves to the actions once a first food lies on the
    // table.
    pHint = newTapHint(view(), Vec2{app().gWideScreenCorrection + kDoorInset, center.y + kHintY});
    pIntro = newSpeechButton(app(), view(), {.files = {"deredadovevi_intro.mp3"}});
    pIntro->position = {rightEdge() - 180, 60};
    sounds().playMusic("ingame1", kForever);
}

void Kitchen::buildKitchen() {
    const Vec2 center = screen().center();
    pKitchen = view().add<Group>();
    // The room goes on past the canvas, so that a panel's slide never shows what lies beyond it.
    const double beside = (kDesignCanvas.width + kSideSize.width) / 2;
    // Half the canvas plus half the side picture: this puts their edges exactly together, on the
    // left and on the right.
    pKitchen->addAt<Image>(center - Vec2{beside, 0}, kFolder.image("kitchen/leftside.png"), kSideSize);
    pKitchen->addAt<Image>(center + Vec2{beside, 0}, kFolder.image("kitchen/rightside.png"), kSideSize);
    pKitchen->addAt<Image>(center, kFolder.image("kitchen/background.png"), kDesignCanvas);
    // The order of adding is the order of drawing: the character stands behind the table, with
    // plate and glass in front of both.
    pCharacter = pKitchen->addAt<Character>(center + kCharacterPlace, view());
    pTable =
        pKitchen->addAt<Image>(center + Vec2{0, 356}, kFolder.image("kitchen/table.png"), Size{1332, 248});
    pPlate = pKitchen->addAt<Plate>(center + Vec2{0, 290});
    // The mouth given is 250 above the character's position. The glass calls giveDrink when it is
    // let go near its own target above that.
    pGlass = pKitchen->add<Glass>(app().kept<Drink>(), center + Vec2{280, 170},
                                  pCharacter->position - Vec2{0, 250}, [this] { giveDrink(); });
}

void Kitchen::buildPanels(FridgeStock stock) {
    pActions =
        view().add<ActionPanel>(*pKitchen, rightEdge(), [this](ActionIcon& icon) { onTapActionIcon(icon); });
    pFridge = view().add<Fridge>(*pKitchen, app().gWideScreenCorrection, std::move(stock),
                                 [this](Food& item) { onTapItemFromFridge(item); });
    listen(pFridge->opening, [this] {
        // Only hidden, since it is still to point at the actions. Once it does, opening those
        // discards it for good, so each use of pHint needs a check.
        if (pHint)
            pHint->hide();
        pActions->hideActions();
    });
    listen(pActions->opening, [this] {
        if (pHintState == HintState::Actions)
            pHint.discard();
        pFridge->hideFridge();
    });
}

// Coming and going

void Kitchen::willShow() {
    scenes().removeHidden();
    app().gBackButton->show();
    // At once and not sliding, so the kitchen appears with both panels already shut.
    pFridge->hideFridge(SlidingPanel::Pace::AtOnce);
    pActions->hideActions(SlidingPanel::Pace::AtOnce);
    pActions->playOut();
    // Allows a station to be chosen again; onGoToAction sets it and nothing else clears it.
    pIsStationChosen = false;

    // Made anew at each showing, as willHide destroys it.
    pShelf.create(*pKitchen, pCollection,
                  {.onCondiment = [this](Property condiment) { dressFood(condiment); }, .showDishes = false});
    // The new shelf has just been added to the same group. Raising these four in this order brings
    // back the order of drawing with the shelf behind them; the foods follow and come in front.
    pCharacter->toFront();
    pTable->toFront();
    pPlate->toFront();
    pGlass->toFront();
    for (const auto& food : pCollection.getObjects())
        returnToTable(*food);

    // Only a visit that brings a colour gets a new glass. hide comes first, to put it off screen
    // and empty before it slides in.
    if (const auto color = params<KitchenParams>().glassColor) {
        pGlass->hide();
        pGlass->show(color);
    }
    // Replaces what tilting, or a station the food has been to, has left.
    pCollection.setGravity(ObjectHelper::kUsualGravity);
    pPlate->restore();
}

void Kitchen::didShow() {
    // Reads the flag and clears it in one step, so the speech starts only once.
    if (std::exchange(app().kept<Intro>().gMustPlayIntro, false))
        pIntro->playSpeech();
    if (pHint)
        pHint->startAnimation();
}

/// The glass is left to finish filling or being drunk: stopped halfway, it could never be touched again.
void Kitchen::willHide() {
    pShelf.destroy();
    pShelf.kill();
    pFridge->cancelFridgeTimer();
    pPlate->cancelRestore();
    // A station chosen less than half a second ago must not open once the kitchen is being left.
    pStationTimer.cancel();
    pHint.discard();
    // These were still being animated away. They are destroyed now, since the tweens that would
    // have ended them are cancelled below and they would be left in the collection.
    for (const auto& food : std::exchange(pThrownOut, {}))
        ObjectHelper::destroyObject(food);
    pCollection.freezeAllObjects();
    for (const auto& food : pCollection.getObjects())
        food->cancelTweens();
}

/// Food that was shrinking into an icon or the mouth is served afresh, in case no station takes it.
void Kitchen::didHide() {
    for (const auto& food : pCollection.getObjects()) {
        // Only carried food is still in view(); food on the table is in pKitchen and keeps its
        // looks.
        if (food->parent() != &view())
            continue;
        food->position = screen().center() + kServingPlace;
        food->setScale(1);
        food->alpha = 1;
    }
}

void Kitchen::onTapActionIcon(ActionIcon& icon) {
    // Before any food has been laid on the table there is no dish to take along.
    if (!pCurrentDish)
        return;
    icon.highlight();
    onGoToAction(icon.pId, *pCurrentDish);
}

void Kitchen::onGoToAction(std::string_view iconId, DishId dish) {
    // A second tap or drop during the delay is ignored, so only the first choice counts.
    if (std::exchange(pIsStationChosen, true))
        return;
    // The station's name is copied into a string, as `iconId` is only a view and may not outlive
    // the delay.
    pStationTimer = after(kStationDelay, [this, dish, station = std::string(stationOf(iconId))] {
        // Sets the drink's taste back to GoodTaste, so a taste from an earlier drink does not
        // carry over to the new one.
        if (station == kMixScene)
            app().kept<Drink>().setTaste();
        app().gotoScene(station, {.fade = kScreenFade, .params = StationParams{&pCollection, dish}},
                        History::Skip);
    });
}

// The table

Ref<Food> Kitchen::copyFromFridge(Food& item, Vec2 at) {
    // The fridge's own food stays where it is and only a copy goes out, so the same food can be
    // taken again.
    auto food = ObjectHelper::createObject(view(), item);
    // The starting place is also kept as pMenuPosition, to which drop sends a food that is not
    // wanted.
    food->position = food->pMenuPosition = at;
    // The time of taking serves as the dish's number, by which its pieces are later found
    // together.
    food->pGroupId = static_cast<DishId>(seconds(engine().now()));
    food->pCreator = item;
    pCollection.addObjectToCollection(food);
    // Taking a food counts as using the fridge and puts off its shutting.
    pFridge->startFridgeTimer();
    return food;
}

void Kitchen::onTapItemFromFridge(Food& item) {
    const Vec2 at = screen().center() + kServingPlace;
    audio().play(kGameOkSound);
    after(2s, [stars = burstStars(view(), at)] { stars->remove(); });
    leaveItemInTheKitchen(*copyFromFridge(item, at));
}

void Kitchen::onDragItemFromFridge(Food& item, const Touch& touch) {
    if (!touch.began())
        return;
    // The fridge's food is placed within scrolled content, so its place is first turned into one
    // on the screen.
    onDragObject(*copyFromFridge(item, item.localToContent()), touch);
    // It looks as if the food itself is carried; drop shows it again through pCreator.
    item.visible = false;
}

void Kitchen::leaveItemInTheKitchen(Food& food) {
    pKitchen->adopt(food);
    layOnTable(food);
    // The dish laid down last is the one that a tap on an action icon takes along.
    pCurrentDish = food.pGroupId;
    makeRoom();
    if (pHint && pHintState == HintState::Fridge) {
        pHintState = HintState::Actions;
        pHint->setPosition({rightEdge() - kDoorInset, screen().center().y + kHintY});
        pHint->show();
    }
}

void Kitchen::layOnTable(Food& food) {
    engine().physics().addBody(
        food, {.shape = food.bodyShape(), .density = 10, .friction = 1, .bounce = 0, .canSleep = false});
    // A food can be laid down many times; without this each time would add another listener that
    // starts a drag.
    food.removeListeners();
    food.onTouch([this, &food](const Touch& touch) {
        if (touch.began())
            onDragObject(food, touch);
        return touch.began();
    });
}

void Kitchen::returnToTable(Food& food) {
    pKitchen->insert(food);
    food.alpha = 1;
    // The old place is taken and cleared, so that it serves for one return only.
    const auto oldPlace = std::exchange(food.pOldPosition, std::nullopt);
    if (std::exchange(food.pModified, false)) {
        // A changed food gets a new place near the middle, from 49 left to 50 right and 76 to 125
        // below, so that several do not land on one spot. An unchanged one goes back to where it
        // was.
        food.position = screen().center() + Vec2{random().between(1, 100) - 50, random().between(1, 50) + 75};
        food.anchor.y = 0.5;
        food.pEmitter = nullptr;
    } else if (oldPlace) {
        food.position = oldPlace->position;
        food.rotation = oldPlace->rotation;
    }
    layOnTable(food);
}

void Kitchen::makeRoom() {
    std::erase_if(pThrownOut, [](const auto& food) { return !food; });
    auto dishes = pCollection.getGroups();
    // Dishes on their way out are still in the collection. Not counting them keeps one from being
    // thrown out twice: with eight listed and one leaving, seven count, and the first of those
    // goes.
    for (const auto& food : pThrownOut)
        std::erase(dishes, food->pGroupId);
    if (dishes.size() > kMostDishes)
        removeGroup(dishes.front());
}

void Kitchen::removeGroup(DishId dish) {
    for (const auto& food : pCollection.getObjectsByGroup(dish)) {
        // Frozen first, so that the physics does not move the food while it is animated.
        ObjectHelper::freezeObject(food);
        animateObjectToDestroy(*food);
        // Remembered so that makeRoom can leave it out of its count and willHide can finish it off
        // early.
        pThrownOut.push_back(food);
    }
}

void Kitchen::dressFood(Property condiment) const {
    // The condiment goes on all food of the collection, not only on the dish laid down last.
    ObjectHelper::season(pCollection.getObjects(), condiment);
}

// Carrying and feeding

void Kitchen::onDragObject(Food& food, const Touch& grab) {
    ObjectHelper::freezeObject(food);
    // In view() the food no longer slides along with the kitchen when a panel opens during the
    // drag.
    view().adopt(food);
    food.pDragging = true;
    food.takeFocus(grab);
    // Keeps the distance between finger and food, so that the food does not jump to centre itself
    // under the finger.
    food.onTouch([this, &food, offset = grab.position - food.position](const Touch& touch) {
        if (food.hasFocus(touch))
            onDragObjectInFridge(food, touch, offset);
        return true;
    });
}

void Kitchen::onDragObjectInFridge(Food& food, const Touch& touch, Vec2 offset) {
    // The end of the touch is handled before any move, since drop takes the food's listeners away.
    if (touch.isOver()) {
        drop(food);
        return;
    }
    food.position = touch.position - offset;
    // When the food's right edge comes within 100 of the screen's right edge the actions open,
    // which also shuts the fridge.
    if (food.contentBounds().xMax > rightEdge() - kDoorInset && !pActions->isOpen())
        pActions->showActions();
    pActions->doActionIconsOverlaping(food.position);
}

void Kitchen::drop(Food& food) {
    food.pDragging = false;
    food.releaseFocus();
    food.removeListeners();
    if (food.pCreator)
        food.pCreator->visible = true;

    // The order decides where places overlap: an action icon goes before the mouth, the mouth
    // before the table, and whatever is left counts as put back in the fridge.
    if (const auto icon = pActions->doActionIconsOverlaping(food.position)) {
        food.to({.scale = 0.1, .alpha = 0, .time = kGlideTime});
        onGoToAction(icon->pId, food.pGroupId);
    } else if (pCharacter->isIdle() && distance(food.position, pCharacter->mouth()) < kMouthReach) {
        offer(food);
    } else if (food.contentBounds().xMin > pFridge->contentBounds().xMax - kFridgeDoorWidth) {
        // Reached when the food lies clear of the fridge, less 140 for its door: if the fridge
        // ends at x 700, the food's left edge must be beyond 560.
        leaveItemInTheKitchen(food);
    } else {
        // Put back, the food glides to where it came out and is destroyed there; the fridge still
        // has its own.
        food.to({.position = food.pMenuPosition,
                 .time = kGlideTime,
                 .easing = easing::outQuad,
                 .onComplete = [&food] { ObjectHelper::destroyObject(food); }});
    }
}

void Kitchen::offer(Food& food) {
    const Taste taste = pCollection.getObjectTaste(food);
    // A refused food is laid back on the table, and so gets its body and touch listener again.
    if (taste == Taste::No) {
        leaveItemInTheKitchen(food);
        pCharacter->setCharacterAnimation(taste);
        return;
    }
    // The taste is settled before the food shrinks into the mouth; eating starts only when it has
    // arrived.
    food.to({.position = pCharacter->mouth(),
             .xScale = 0.001,
             .yScale = kVanished,
             .time = kGlideTime,
             .easing = easing::outQuad,
             .onComplete = [this, &food, taste] { giveFood(food, taste); }});
}

void Kitchen::giveFood(Food& food, Taste taste) const {
    // The colour is read before the food is destroyed.
    pCharacter->eat(taste, food.color(kWhite));
    ObjectHelper::destroyObject(food);
}

void Kitchen::giveDrink() const {
    const Taste taste = app().kept<Drink>().getTaste();
    if (taste == Taste::No) {
        pCharacter->setCharacterAnimation(taste);
        // A refused drink leaves full. One of the two calls must be made in either case, as the
        // glass cannot be touched again until it has been shown anew.
        pGlass->nodrink();
    } else {
        pCharacter->drink(taste);
        pGlass->drink();
    }
}

// Tilting

void Kitchen::followTilt() {
    listen(engine().input().tilted, [this](const Tilt& tilt) { onAccelerometer(tilt); });
    // A real device reports its tilt itself; the slider below stands in for it on a simulator.
    if (!engine().device().isSimulator())
        return;
    const Vec2 home{screen().center().x, screen().height() - 40};
    // The track has no height, so the knob moves only sideways, up to 300 either way. Pulled 150
    // to the right it gives a tilt of -0.5.
    pTiltKnob =
        addTiltSlider(view(), {.rest = home,
                               .track = Bounds::around(home, {2 * kSliderReach, 0}),
                               .radius = 40,
                               .color = Color::hex(0xee4b4b),
                               .onMove = [this](Vec2 shift) { pSliderTilt = -shift.x / kSliderReach; }});
    onFrame([this] {
        // Sent every frame, so the tilt keeps working while the knob is held still. The check on
        // pFridge below is needed because this listener is set up before the panels are built.
        onAccelerometer({.gravity = {0, pSliderTilt}});
        // Mostly under the open fridge, the disc would show only a red sliver beside the door's round corner.
        pTiltKnob->visible = !(pFridge && pFridge->covers(pTiltKnob->contentBounds().center()));
    });
}

void Kitchen::onAccelerometer(const Tilt& tilt) {
    Physics& physics = engine().physics();
    if (tilt.isShake) {
        // Anything from -4999 to 5000, drawn anew for each direction and each food.
        const auto jolt = [this] { return random().between(1, 10000) - 5000; };
        // Pushed at the screen's corner, the food spins too.
        for (const auto& food : pCollection.getObjects())
            physics.bodyOf(*food).applyImpulse({jolt(), jolt()}, {0, 0});
        // A shake is not also taken as a tilt, so gravity, plate and glass are left alone.
        return;
    }
    // Starts from the collection's own gravity each time, so that one tilt does not add to the
    // last. The same reading then moves the plate and the glass.
    physics.setGravity(tiltedGravity(pCollection.getGravity(), tilt.gravity.y));
    pPlate->onAccelerometer(tilt.gravity.y);
    pGlass->onAccelerometer(tilt.gravity.y);
}

} // namespace daybook::kitchen
