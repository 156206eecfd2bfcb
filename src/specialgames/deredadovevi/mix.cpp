/*
 * Holding the button sets pIsRunning and starts a timer, whose ticks pick food from pJar at
 * random, sink it, note its colour and taste, and pour drops of that colour. Apart from the timer,
 * the frame handler moves the stirring bar, whirls the food and lets splashes fly while the lid is
 * off. Releasing the button stops the ticks, but food already sinking goes on and the whirling
 * dies down by itself. On leaving, result() turns the noted colours and taste into a drink.
 */
#include "specialgames/deredadovevi/mix.hpp"

#include "engine/input/drag.hpp"
#include "engine/physics/liquid.hpp"
#include "specialgames/common/splash.hpp"
#include "specialgames/deredadovevi/effects.hpp"
#include "specialgames/deredadovevi/glass.hpp"
#include "specialgames/deredadovevi/mixerlid.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daybook::kitchen {
namespace {

// From the middle of the screen
constexpr Vec2 kMixer{0, 50};
constexpr Vec2 kMouth{-7, -160};
constexpr double kBladesY = 100;
constexpr DriftRange kBarRange{-40, 35};

constexpr Size kMixerSize{382, 561};
constexpr Size kButtonSize{57, 89};
constexpr double kWidestFood = 180;
constexpr double kSinking = 100;
constexpr double kAreaOfADrop = 100;
constexpr double kBarSpeed = 5;
constexpr Duration kMixingTick = 500ms;
constexpr Color kPlainDrink{1, 0, 0};

// A running mean: the nth colour is blended in with weight 1/n, so all count alike. Channel values
// 1, 0, 0 give 1, then 0.5, then 0.33. The first weight is 1, so the starting colour leaves no
// trace.
Color meanOf(const std::vector<Color>& colors) {
    Color mean;
    double count = 0;
    for (const Color& color : colors)
        mean = lerp(mean, color, 1 / ++count);
    return mean;
}

// Steps towards zero by at most 1 and lands on it exactly: 2.5, 1.5, 0.5, 0. Negative speeds rise
// the same way.
void slowDown(double& speed) {
    speed -= std::clamp(speed, -1.0, 1.0);
}

} // namespace

void Mix::buildAppliance() {
    pWindUp = audio().load(kFolder.sound("blender1.mp3"));
    pRun = audio().load(kFolder.sound("blender2.mp3"));
    pWindDown = audio().load(kFolder.sound("blender3.mp3"));

    addTable();
    addImage("mixer/mixerback.png", kMixer, kMixerSize);
    pMixerFront = addImage("mixer/mixerfront.png", kMixer, kMixerSize);
    buildButton();
    pLid = view().add<MixerLid>(screen().center() + Vec2{400, 250}, screen().center() + Vec2{-25, -170});
    buildWalls();
    pLiquid = view().add<Liquid>();
}

void Mix::buildButton() {
    pButton = view().addAt<Group>(screen().center() + Vec2{-15, 280});
    const Vec2 middle{0, -kButtonSize.height / 2};
    pOn = pButton->addAt<Image>(middle, kFolder.image("mixer/mixerbuttonon.png"), kButtonSize);
    pOff = pButton->addAt<Image>(middle, kFolder.image("mixer/mixerbuttonoff.png"), kButtonSize);
    pOn->visible = false;
    onHold(*pButton, {.onPress = [this](const Touch&) { onToggleMixer(true); },
                      .onRelease = [this](const Touch&) { onToggleMixer(false); }});
}

void Mix::buildWalls() {
    addWall({-135, 78}, {30, 100}, -30);
    addWall({-166, -20}, {30, 100}, -3);
    addWall({100, 78}, {30, 100}, 25);
    addWall({125, -20}, {30, 100}, 2);
    addWall({60, 140}, {30, 90}, 50);
    addWall({-80, 140}, {30, 90}, -65);
    addWall({-7, 160}, {80, 30});
    // The bar starts at -7, within kBarRange, so the first stir() moves it on without a jump.
    pStirringBar = addWall({-7, 90}, {5, 150});
}

void Mix::onDishInside() {
    arrangeZIndex();
}

void Mix::arrangeZIndex() const {
    // Food is left out on purpose: it stays behind the liquid and the jug's front.
    toFront(pLiquid, pMixerFront, pButton, pLid);
}

void Mix::willHide() {
    Appliance::willHide();
    // Without its listeners the button cannot start a new timer once this one is cancelled.
    pButton->removeListeners();
    destroyMixingTimer();
}

// The food

DriftRange Mix::rangeOf(const Food& food) const {
    // Keeps the edges of the food, not just its middle, inside the mouth. Food 60 wide may drift
    // from middle - 50 to middle + 40. From 150 wide on nothing is left of the range, and it
    // shrinks to the middle; callers can thus count on minBound not exceeding maxBound.
    const double middle = screen().center().x + kMouth.x, half = food.size().width / 2;
    const DriftRange range{middle - 80 + half, middle + 70 - half};
    return range.minBound < range.maxBound ? range : DriftRange{middle, middle};
}

void Mix::takeIn(Food& food, std::optional<Vec2> from, bool isLast) {
    // Only ever shrinks: food 360 wide gets scale 0.5, food 90 wide keeps 1.
    food.setScale(std::min(1.0, kWidestFood / food.size().width));
    if (food.pXML.attribute("isvertical") == "1")
        food.rotation = 90;
    const DriftRange range = rangeOf(food);
    const double column =
        range.minBound + random().between(0, static_cast<int>(range.maxBound - range.minBound));
    const Vec2 mouth = screen().center() + kMouth;

    pLid->openTop();
    bringIn(food, from, {from ? column : mouth.x, mouth.y}, [this] { arrangeZIndex(); });
    // The delay leaves time to reach the mouth before the fall, and its random part keeps a dish
    // from dropping as one block. Only the last food closes the lid, when it has landed.
    tween(food, {.position = Vec2{column, screen().center().y + kBladesY},
                 .time = Duration(random().between(300, 700)),
                 .delay = (from ? 300ms : 500ms) + Duration(random().between(1, 100)),
                 .easing = easing::outBounce,
                 .onComplete = isLast ? [this] { pLid->closeTop(); } : Callback()});
    pJar.push_back({food, range});
}

void Mix::forgetGoneFood() {
    // References to destroyed food turn empty. This has to run before anything follows
    // portion.food, as sinking food may have gone since the last call.
    std::erase_if(pJar, [](const Portion& portion) { return !portion.food; });
}

void Mix::dressFood(Property condiment) {
    Appliance::dressFood(condiment);
    // Replaces the taste so far. Food blended later can still lower it in processObject().
    pDrinkTaste = spoiltTaste(random());
}

// Blending

void Mix::onToggleMixer(bool isPressed) {
    pIsRunning = pOn->visible = isPressed;
    pOff->visible = !isPressed;
    if (!isPressed) {
        audio().play(*this, pWindDown, {.channel = kLoopChannel});
        destroyMixingTimer();
        return;
    }
    // With the speeds cleared, whirl() draws new ones on the next frame.
    for (Portion& portion : pJar)
        portion.pSpeed = portion.pRotationSpeed = std::nullopt;
    pDirection = 1;
    // The first food goes only after a full tick, so a shorter press blends nothing.
    setMixingTimer(kMixingTick);
    startMotor();
}

void Mix::startMotor() {
    const auto keepRunning = [this](const SoundEnd& end) {
        // A wind-up cut short by an early release must not be followed by the endless loop, which
        // would then run with the button up.
        if (end.completed)
            audio().play(*this, pRun, {.channel = kLoopChannel, .loops = kForever});
    };
    audio().play(*this, pWindUp, {.channel = kLoopChannel, .onEnd = keepRunning});
}

void Mix::setMixingTimer(Duration delay) {
    pMixingTimer.replace(after(delay, [this] { processObject(); }));
}

void Mix::processObject() {
    forgetGoneFood();
    // No new timer is set, so blending rests until the next press.
    if (pJar.empty())
        return;
    Portion& portion = random().pick(pJar);
    // The food picked is already sinking, so another draw follows shortly instead of after a full
    // tick. The mark also keeps its colour from being counted twice.
    if (std::exchange(portion.pProcessed, true)) {
        setMixingTimer(10ms);
        return;
    }
    Food& food = *portion.food;
    const double area = food.size().width * food.size().height;
    // Bigger food sinks longer and yields more: 100 by 80 gives a time of 800 and 80 drops, poured
    // over two seconds. The callback holds the food and not its portion, because portions shift
    // within pJar when others are erased.
    tween(food, {.y = food.position.y + kSinking, .time = Duration(area / 10), .onComplete = [&food] {
                     ObjectHelper::destroyObject(food);
                 }});

    // Keeps the lowest Taste met so far, starting from GoodTaste, so the order of that enum
    // matters here.
    pDrinkTaste = std::min(tasteInDrink(food), pDrinkTaste.value_or(Taste::GoodTaste));
    pProcessedColors.push_back(food.color(kPlainDrink));
    pour(pProcessedColors.back(), static_cast<int>(std::lround(area / kAreaOfADrop)));
    setMixingTimer(kMixingTick);
}

Taste Mix::tasteInDrink(const Food& food) const {
    // Food without the attribute counts as drinkable; only an explicit 0 spoils the drink.
    if (food.pXML.number("drinkable", 1) != 0)
        return collection().getObjectTaste(food);
    const Taste taste = spoiltTaste(random());
    engine().log().print("It's not drinkable {}", nameOf(taste));
    return taste;
}

void Mix::pour(Color color, int drops) const {
    const auto addDrop = [this, color] {
        const Vec2 at = screen().center() + Vec2{random().between(-34, 35), kBladesY};
        pLiquid->addDrop(at, color, {random().between(-19, 20), random().between(-20, -1)});
    };
    if (drops > 0)
        pLiquid->every(25ms, addDrop, drops);
}

/// There is a drink once more food has been blended than is left in the jug.
KitchenParams Mix::result() {
    forgetGoneFood();
    // What is still sinking goes back to the table, and must not vanish on the way.
    for (const Portion& portion : pJar)
        portion.food->cancelTweens();
    // Sinking food counts on both sides, as its colour is noted when it starts to sink. Of 8
    // foods, 4 blended and gone leave 4 against 4 and no drink; a fifth, still sinking, makes it 5
    // against 4. Past this line there is at least one colour for meanOf().
    if (pProcessedColors.size() <= pJar.size())
        return {};
    app().kept<Drink>().setTaste(pDrinkTaste);
    return {.glassColor = meanOf(pProcessedColors)};
}

// Every frame

void Mix::onEnterFrame() {
    if (pIsRunning) {
        pLid->rattle();
        if (!pLid->isPlaced() && !pProcessedColors.empty() && random().percentBelow(10)) {
            const Vec2 to = screen().center() + Vec2{random().between(-399, 400), -random().between(1, 300)};
            createSplash(random().pick(pProcessedColors), to);
        }
        stir();
    } else {
        pLid->settle();
    }
    forgetGoneFood();
    for (Portion& portion : pJar)
        whirl(portion);
}

void Mix::stir() {
    const double wanted = pStirringBar->position.x - screen().center().x + pDirection;
    const double x = std::clamp(wanted, kBarRange.minBound, kBarRange.maxBound);
    // After a press the bar creeps by 1 a frame until it meets an edge, then sweeps by 5. At 35 it
    // wants 36, is held at 35 and turns; the next frame takes it to 30.
    if (x != wanted)
        pDirection = x < wanted ? -kBarSpeed : kBarSpeed;
    pStirringBar->position.x = screen().center().x + x;
}

void Mix::whirl(Portion& portion) const {
    const auto eitherWay = [this](int low, int high) {
        const int speed = random().between(low, high);
        return random().percentBelow(50) ? -speed : speed;
    };
    // Also catches food that arrives while the blender runs. Food that has never been whirled has
    // no speed and is left alone below.
    if (pIsRunning && !portion.pSpeed) {
        portion.pSpeed = eitherWay(25, 50);
        portion.pRotationSpeed = eitherWay(30, 100);
    }
    if (!portion.pSpeed)
        return;
    Food& food = *portion.food;
    food.position.x += *portion.pSpeed;
    portion.range.rebound(food.position.x, *portion.pSpeed);
    // Adding 360 keeps the sum positive for backward spins, which reach about -100: 20 - 100 + 360
    // gives 280.
    food.rotation = std::fmod(food.rotation + *portion.pRotationSpeed + 360, 360);
    if (!pIsRunning) {
        slowDown(*portion.pSpeed);
        slowDown(*portion.pRotationSpeed);
    }
}

void Mix::createSplash(Color color, Vec2 to) const {
    const Splash splash{kFolder, color};
    splash.stain(view(), screen().center() - Vec2{0, 200}, to);
    splash.playSplat(engine());
    const double angle = -90 + random().between(-19, 20);
    addParticles(view(), screen().center() + Vec2{random().between(1, 50), kBladesY}, "chorroemitter.json",
                 {.color = color, .overrides = {{"angle", angle}}});
    // The stain and particles were just added to the view, so the liquid and mixer are raised
    // above them again.
    arrangeZIndex();
}

} // namespace daybook::kitchen
