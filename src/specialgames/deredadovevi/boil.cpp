/*
 * Runs the pot as one list, pPot, that holds spoon, water strips, bubbles and food, sorted by
 * depth and redrawn back to front every frame. Dragging the spoon feeds move lengths to Stirring,
 * and each frame turns them into one factor that scales how far and how fast the food moves. Above
 * kWildStir the same factor lets water splash and food fly out. Boiling itself does not depend on
 * stirring: it is a timed blend, started in takeIn and turned into cooking time when it stops.
 */
#include "specialgames/deredadovevi/boil.hpp"

#include "engine/input/drag.hpp"
#include "specialgames/deredadovevi/effects.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace daybook::kitchen {
namespace {

// From the middle of the screen
constexpr Vec2 kPot{30, 70};
constexpr Vec2 kWater{20, -30};

constexpr Size kPotSize{581, 310};
constexpr Vec2 kWaterRadii{150, 30};
constexpr double kSpoonReach = 150;
constexpr double kSpoonLean = 20;
constexpr double kSway = 20;

constexpr double kBoiled = 0.8;
constexpr const char* kBlendTag = "boil";
constexpr std::size_t kMovesKept = 10;
constexpr double kMostStir = 8;
/// Above this stir factor the water splashes and the food is thrown about.
constexpr double kWildStir = 3;
constexpr std::size_t kSplashesKept = 10;

template <class T>
void keepLast(std::vector<T>& list, std::size_t count) {
    // The newest entries are at the back, so the front is dropped. The size check also keeps
    // `end() - count` from reaching before the beginning.
    if (list.size() > count)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

/// The sine of `phase`, which then moves on.
double swing(double& phase, double step) {
    const double sine = std::sin(radians(phase));
    phase = std::fmod(phase + step, 360);
    return sine;
}

} // namespace

double Stirring::nextFactor() {
    const auto moves = static_cast<double>(pSpeed.size());
    // Ten moves that add up to 159 give 1 + 160 / 10 / 8 = 3, which is not yet above kWildStir.
    // Ten still ones give 1.0125.
    const double factor = moves > 1 ? 1 + std::accumulate(pSpeed.begin(), pSpeed.end(), 1.0) / moves / 8 : 1;
    // Added after the factor is taken, so that with the spoon at rest these zeros push out the
    // older moves and the water calms down.
    addMove(0);
    keepLast(pSpeed, kMovesKept);
    return std::min(factor, kMostStir);
}

void Boil::buildAppliance() {
    playLoop("boil.mp3", 1s);
    addStove();
    const Vec2 pot = addImage("boil/potback.png", kPot, kPotSize)->position;
    addSpoon(pot + Vec2{24, -120});
    pPotFront = addImage("boil/potfront.png", kPot, kPotSize);
    for (const auto& strip : addStrips({pot - Vec2{0, 171}, 7, Color::hex(0x9ff1ff), "boil/watermask.png"}))
        pPot.push_back({strip});
    pSmoke = addSmoke(pot - Vec2{0, 220});
}

void Boil::addSpoon(Vec2 rest) {
    pSpoon =
        view().addAt<Image>(rest + Vec2{kSpoonReach, 0}, kFolder.image("boil/spoon.png"), Size{121, 360});
    pSpoon->rotation = kSpoonLean;
    pPot.push_back({pSpoon});
    makeDraggable(*pSpoon, {.onGrab = [this] { pSpoon->toFront(); },
                            .limit = [this, rest](Vec2 wanted) { return onTouchSpoon(rest, wanted.x); }});
}

Vec2 Boil::onTouchSpoon(Vec2 rest, double wantedX) {
    // The height of the drag is ignored. A pull of 75 to the right leans the spoon by 10 degrees;
    // one of 200 is held at 150 and 20 degrees.
    const double shift = std::clamp(wantedX - rest.x, -kSpoonReach, kSpoonReach);
    // Measured while the spoon is still at its old place. Pulling on beyond the end of its reach
    // adds only moves of no length.
    pStirring.addMove(std::abs(rest.x + shift - pSpoon->position.x));
    pSpoon->rotation = shift / kSpoonReach * kSpoonLean;
    return rest + Vec2{shift, 0};
}

void Boil::onDishInside() {
    toFront(pPotFront, pSmoke);
}

/// A point on the chord of the water's ellipse at a random angle of its far half, and that chord.
Boil::Placement Boil::getCreationPosition() const {
    const Vec2 middle = screen().center() + kWater;
    // Between 90 and 270 degrees the rim's x is never to the right of the middle, so it serves as
    // the left end of the chord and its mirror image as the right end. At 180 degrees the chord is
    // the full 300 wide.
    const Vec2 rim = Vec2{1, 0}.rotated(random().between(90, 270)) * kWaterRadii;
    const DriftRange chord{middle.x + rim.x, middle.x - rim.x};
    // A narrow chord may hold no whole number: 100.4 to 100.6 would round to 101 and 100, a range
    // turned round.
    const double x = chord.maxBound - chord.minBound > 2
                         ? random().between(static_cast<int>(std::ceil(chord.minBound)),
                                            static_cast<int>(std::floor(chord.maxBound)))
                         : middle.x;
    // The fraction keeps two things from lying at one depth.
    const double y = middle.y + rim.y + random().between(1, 1000) / 1000.0;
    return {{x, y}, chord};
}

void Boil::takeIn(Food& food, std::optional<Vec2> from, bool) {
    const Placement place = getCreationPosition();
    collection().createCompositeFill(food, kFolder.image("boiltexture.jpg"), Composite::Effect::Average);
    // While the glide lasts, onEnterFrame leaves the food alone, so its floating starts from the
    // height at which it landed.
    pPot.push_back({Ref(food), place, bringIn(food, from, place.position, [this] { arrangeZIndex(); })});
    arrangeZIndex();
    boilObject(food);
}

void Boil::boilObject(Food& food) {
    blendTo(food, kBoiled, 25s, kBlendTag);
}

void Boil::stopBoilingObject(Food& food) {
    food.cancelTagged(kBlendTag);
    // Food taken out at a blend of 0.4 gets a share of 0.5.
    addCookingTime(food, food.blend() / kBoiled);
}

Foods Boil::foodInReach() const {
    Foods foods;
    for (const Entry& entry : pPot)
        if (const auto food = entry.object.as<Food>())
            foods.push_back(food);
    return foods;
}

void Boil::onEnterFrame() {
    const double stir = pStirring.nextFactor();
    for (std::size_t place = pPot.size(); place > 0; --place) {
        Entry& entry = pPot[place - 1];
        if (!entry.place || entry.glide)
            continue;
        floatFood(entry, stir);
        // The exchange leaves an empty entry, so the list keeps its length during the loop. The
        // empty ones must be gone before arrangeZIndex, which uses every object. A flung food is
        // also no longer in reach.
        if (stir > kWildStir && random().percentBelow(2))
            fling(*std::exchange(entry.object, nullptr), place % 2 == 0);
    }
    std::erase_if(pPot, [](const Entry& entry) { return !entry.object; });

    const BubbleLook look{10, 20, {0.62, 0.94, 1, 0.7}, {.width = 8}};
    for (const auto& bubble : addBubbles(look, [this] { return getCreationPosition().position; }))
        pPot.push_back({bubble});
    arrangeZIndex();
    // Sorting has just brought the pot's contents and front forward, over the splashes.
    for (const auto& splash : pSplashes)
        splash->toFront();
}

Boil::FloatingData Boil::newFloatingData(double y) const {
    const auto draw = [this](int low, int high) -> double { return random().between(low, high); };
    const double direction = draw(1, 100) > 50 ? -1 : 1;
    return {.pYAngle = draw(1, 360),
            .pAmplitude = draw(4, 10),
            .pYSpeed = draw(10, 20),
            .pRotAngle = draw(1, 360),
            .pRotSpeed = draw(5, 10),
            .pSpeedX = direction * draw(1, 2),
            .pOriginalY = y};
}

void Boil::floatFood(Entry& entry, double stir) {
    DisplayObject& food = *entry.object;
    if (!entry.pFloatingData)
        entry.pFloatingData = newFloatingData(food.position.y);
    FloatingData& data = *entry.pFloatingData;
    // Bobbing is measured from the fixed pOriginalY, so it cannot add up to a drift. An amplitude
    // of 6 gives 2 either way at a stir of 1, and 6 at a stir of 3.
    food.position.y = data.pOriginalY + data.pAmplitude * stir / 3 * swing(data.pYAngle, data.pYSpeed * stir);
    food.rotation = kSway * swing(data.pRotAngle, data.pRotSpeed * stir);

    if (stir > kWildStir && random().percentBelow(10))
        splash();
    if (stir > kWildStir && random().percentBelow(15))
        data.pSpeedX = -data.pSpeedX;
    food.position.x += data.pSpeedX * stir;
    entry.place->range.rebound(food.position.x, data.pSpeedX);
}

void Boil::splash() {
    pSplashes.push_back(addParticles(view(), pSpoon->position + Vec2{0, 30}, "watersplashemitter.json"));
    keepLast(pSplashes, kSplashesKept);
}

void Boil::fling(DisplayObject& food, bool toTheLeft) const {
    const auto [x, y] = food.position;
    // Sideways motion lasts 500 ms, as long as the 200 ms rise and the 300 ms fall together, which
    // makes an arc that ends at the starting height.
    food.to({.x = x + (toTheLeft ? -1 : 1) * random().between(900, 1000), .time = 500ms});
    food.to({.y = y - random().between(200, 300), .time = 200ms, .easing = easing::outQuad});
    food.to({.y = y, .time = 300ms, .delay = 200ms, .easing = easing::inQuad});
    playSound(engine(), "fiu.mp3");
}

void Boil::arrangeZIndex() {
    // A lower y is farther away. The spoon, 120 above the pot's middle, falls between the strips
    // at 126 and 111. Equal depths keep their order, so they do not swap from frame to frame.
    std::stable_sort(pPot.begin(), pPot.end(),
                     [](const Entry& a, const Entry& b) { return a.depth() < b.depth(); });
    for (const Entry& entry : pPot)
        entry.object->toFront();
    pPotFront->toFront();
    shelf().toFront();
}

} // namespace daybook::kitchen
