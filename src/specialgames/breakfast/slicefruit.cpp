/*
 * Lets fruit be carried from the shelf to a table, cut by swiping and collected as halves in the
 * progress bar. Touching a shelf picture makes a Fruit with a physics body that hangs on a touch
 * joint; letting go either returns it or makes it solid and lists it in pTableFruits. A finished
 * touch arms the listed fruits, and a later swipe across an armed one gathers points until it is
 * long enough to split it. The halves are thrown, then fly to the bar, where they are counted on
 * arrival. The tenth brings the play button.
 */
#include "specialgames/breakfast/slicefruit.hpp"

#include "core/commonresources.hpp"
#include "core/libs/instructions/drag.hpp"
#include "engine/display/outline.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/emitter.hpp"
#include "engine/physics/physics.hpp"

namespace daybook::breakfast {

struct FruitKind {
    const char* name;
    Size size;
    /// From the middle of the shelf's left edge.
    Vec2 offset;
    Size halfSize;
    /// The fruit whose slice particles it throws.
    const char* particles;
    int juiceDrops = 0;
};

namespace {

constexpr FruitKind kFruits[] = {{"pear", {150, 176}, {220, -20}, {119, 148}, "pear"},
                                 {"strawberry", {90, 99}, {105, 80}, {89, 84}, "strawberry", 4},
                                 {"apple", {136, 164}, {115, -185}, {136, 138}, "apple"},
                                 {"banana", {214, 141}, {170, 180}, {203, 174}, "apple"}};
constexpr Size kDropSizes[] = {{212, 178}, {179, 203}, {168, 158}, {208, 164}};

constexpr int kGoal = 10;
constexpr int kSlashSounds = 3;
constexpr int kSliceSounds = 4;
constexpr double kOutlineCoarseness = 5;
/// A fruit let go with its left edge before this goes back.
constexpr double kShelfReach = 200;
constexpr Vec2 kPutBackPlace{1, 1};
constexpr double kCutLength = 60;
constexpr Duration kCutHintDelay = 1000ms;

constexpr double kHalfSpread = 100;
constexpr Duration kFlightTime = 400ms;
/// Long enough to drop below any screen.
constexpr Duration kFallTime = 3s;

// A sensor blocks nothing: a carried fruit passes through the walls until release makes it solid,
// and halves stay sensors, so they fall through the table.
BodyOptions fruitBody(BodyShape shape) {
    return {.shape = std::move(shape), .density = 3, .friction = 1, .bounce = 0, .isSensor = true};
}

std::string sliceSound(int number) {
    return kFolder.sound(fmt::format("slice{}.mp3", number));
}

std::string wholeFile(const FruitKind& kind) {
    return kFolder.image(fmt::format("{}.png", kind.name));
}

} // namespace

SliceFruit::Fruit::Fruit(Engine& engine, const FruitKind& kind)
    : Image(engine, wholeFile(kind), kind.size), pType(kind) {}

// Building

void SliceFruit::create() {
    beginGame();
    addBackground();
    const Vec2 shelf = addShelf();
    addFrontBar();
    addShelfFruits(shelf);
    addTable();
    loadSounds();
    prepareOutlines();
    loadSliceParticles();
    pTrail.emplace(engine(), kFolder);
    listen(engine().input().touched, [this](const Touch& touch) { drawSlashLine(touch); });

    pProgressBar = newProgressBar(app(), view(), progressBarPlace());
    pHint = newDragHint(
        view(), {.from = shelf + kFruits[0].offset, .to = screen().center(), .duration = kDragHintTime});
    pCutHint = newCutHint(view(), {.from = Vec2{350, 600}, .to = {1050, 500}, .duration = 150ms});
    addPlayButton(screen().center().y, kMilkAndCerealsScene);
    addCharacter(kZindle);
    addSpeechButton({"breakfast_intro.mp3", "breakfast_fruit.mp3"});
}

void SliceFruit::didShow() {
    playSpeech();
    pHint->startAnimation();
}

void SliceFruit::addShelfFruits(Vec2 shelf) {
    for (const FruitKind& kind : kFruits) {
        const Vec2 place = shelf + kind.offset;
        const auto fruit = view().addAt<Image>(place, wholeFile(kind), kind.size);
        fruit->onTouch([this, &kind, place](const Touch& touch) {
            onTouchMenuFruit(kind, place, touch);
            return true;
        });
    }
}

void SliceFruit::addTable() {
    Physics& physics = engine().physics();
    physics.setGravity(kGravity);
    const Vec2 center = screen().center();
    physics.addWall(view(), Bounds::around(center + Vec2{0, 355}, {550, 100}));
    physics.addWall(view(), Bounds::around(center + Vec2{350, 335}, {300, 100}), -7);
    physics.addWall(view(), Bounds::around(center + Vec2{640, 270}, {300, 100}), -20);

    constexpr double kThickness = 100;
    // The wall's right side stands 30 beyond the shelf, which keeps fruit on the table from
    // rolling back to it. Carried fruit gets past because it is a sensor.
    const double left = app().gWideScreenCorrection + kShelfSize.width + 30;
    physics.addWall(view(), {left - kThickness, 0, left, screen().height()});
    physics.addWall(view(), {fromRight(0), 0, fromRight(0) + kThickness, screen().height()});
}

void SliceFruit::loadSounds() {
    for (int number = 1; number <= kSlashSounds; ++number)
        loadSound(kFolder.sound(fmt::format("slash{}.mp3", number)));
    for (int number = 1; number <= kSliceSounds; ++number)
        loadSound(sliceSound(number));
    loadSound(kGameOkSound);
    loadSound(kGameCompletedSound);
}

// Tracing is done once for each kind, ahead of the first grab; onTouchMenuFruit looks the outline
// up with at, which throws for a missing kind.
void SliceFruit::prepareOutlines() {
    for (const FruitKind& kind : kFruits)
        pOutlines[kind.name] = outlineOf(*engine().textures().load(wholeFile(kind)), kOutlineCoarseness);
}

void SliceFruit::loadSliceParticles() {
    for (const FruitKind& kind : kFruits) {
        const std::string file = kFolder.image(fmt::format("{}slice.json", kind.particles));
        // The file may be absent; the kind then gets no entry, and throwHalf leaves the particles
        // out.
        if (!engine().files().exists(file))
            continue;
        // Stored under the fruit's own name, so the banana has its own entry though it loads the
        // apple's file.
        auto& parameters = pSliceParticles[kind.name] = EmitterParameters::load(engine().files(), file);
        parameters.textureFileName.insert(0, kFolder.images());
    }
}

// Carrying and swiping

void SliceFruit::onTouchMenuFruit(const FruitKind& kind, Vec2 shelfPlace, const Touch& touch) {
    if (!touch.began())
        return;
    // While this is set, swipes neither draw a trail nor cut.
    pIsCarrying = true;
    Fruit& fruit = *view().addAt<Fruit>(shelfPlace, kind);
    const Body body = engine().physics().addBody(fruit, fruitBody(pOutlines.at(kind.name)));
    // The fruit keeps its angle on the joint while carried; release lets it turn again.
    body.setFixedRotation(true);
    fruit.tempJoint = body.newTouchJoint(touch.position);
    fruit.onTouch([this, &fruit](const Touch& next) { onDragFruit(fruit, next); });
    fruit.takeFocus(touch);
    raiseControls();
}

void SliceFruit::onDragFruit(Fruit& fruit, const Touch& touch) {
    // A second finger on a held fruit is ignored. A fruit on the table has no focus, so whichever
    // finger crosses it can swipe it.
    const bool isHeldByAnother = fruit.hasFocus() && !fruit.hasFocus(touch);
    if (fruit.pMustDie || isHeldByAnother || touch.began())
        return;
    if (touch.isOver())
        release(fruit);
    else if (fruit.tempJoint)
        fruit.tempJoint.setTarget(touch.position);
    else if (!pIsCarrying)
        swipeOver(fruit, touch.position);
}

void SliceFruit::release(Fruit& fruit) {
    pIsCarrying = false;
    fruit.releaseFocus();
    fruit.tempJoint.remove();
    // A pear is 150 wide, so it goes back when its centre lies left of 275.
    if (fruit.position.x - fruit.width / 2 < kShelfReach)
        return putBack(fruit);

    const Body body = engine().physics().bodyOf(fruit);
    body.setFixedRotation(false);
    body.setSensor(false);
    // A swipe that ends over a fruit on the table also arrives here, so the fruit may be listed
    // already.
    if (std::find(pTableFruits.begin(), pTableFruits.end(), Ref(fruit)) == pTableFruits.end())
        pTableFruits.emplace_back(fruit);
    pHint->hide();
    if (pCutHint)
        pCutHint->startAnimation(kCutHintDelay);
}

void SliceFruit::putBack(Fruit& fruit) {
    // Without its body the fruit follows the tween alone; pMustDie makes onDragFruit ignore
    // touches on the way.
    engine().physics().bodyOf(fruit).remove();
    fruit.pMustDie = true;
    std::erase(pTableFruits, Ref(fruit));
    fruit.to({.position = kPutBackPlace, .time = 200ms, .onComplete = [&fruit] { fruit.remove(); }});
}

void SliceFruit::swipeOver(Fruit& fruit, Vec2 point) {
    if (!fruit.pTouchedPoints)
        return;
    fruit.pTouchedPoints->push_back(point);
    // Measured straight from the first point kept, not along the path: (200, 300) to (250, 340) is
    // about 64 and cuts. splitFruit removes the fruit, so nothing may use it afterwards.
    if (distance(fruit.pTouchedPoints->front(), point) > kCutLength)
        splitFruit(fruit);
}

void SliceFruit::drawSlashLine(const Touch& touch) {
    if (pIsCarrying)
        return;
    pTrail->drawSlashLine(touch);
    // Until a touch has ended here a fruit cannot be cut, since swipeOver needs the list of
    // points. An armed fruit keeps the points it has.
    if (touch.phase == Touch::Phase::Ended)
        for (const auto& fruit : pTableFruits)
            if (!fruit->pTouchedPoints)
                fruit->pTouchedPoints.emplace();
    raiseControls();
}

// Halves

void SliceFruit::splitFruit(Fruit& fruit) {
    pCutHint.discard();
    // The halves and drops read the fruit's place, so it is removed only after them. The different
    // delays bring the halves to the bar 200 ms apart.
    throwHalf(fruit, -1, 1200ms);
    throwHalf(fruit, 1, 1000ms);
    for (int drop = 0; drop < fruit.pType.juiceDrops; ++drop)
        throwJuiceDrop(fruit);
    audio().play(sliceSound(random().between(1, kSliceSounds)));
    std::erase(pTableFruits, Ref(fruit));
    fruit.remove();
    raiseControls();
}

/// `side` is -1 for the left half, which is mirrored, and 1 for the right.
void SliceFruit::throwHalf(const Fruit& fruit, double side, Duration flightDelay) {
    const FruitKind& kind = fruit.pType;
    // Turned with the fruit, this serves as both the offset and part of the velocity. For an
    // upright fruit the right half starts 100 to the right with a velocity of (100, -150), if the
    // random part is 150.
    const Vec2 away = Vec2{side * kHalfSpread, 0}.rotated(fruit.rotation);
    Image& half = *view().addAt<Image>(fruit.position + away,
                                       kFolder.image(fmt::format("half{}.png", kind.name)), kind.halfSize);
    half.rotation = fruit.rotation;
    half.scale.x = side;
    const Body body = engine().physics().addBody(half, fruitBody(Disc{half.width / 2}));
    body.setVelocity(away - Vec2{0, random().between(100, 200)});
    if (const auto particles = pSliceParticles.find(kind.name); particles != pSliceParticles.end())
        view().addAt<Emitter>(half.position, particles->second);

    // Once more than ten halves have been counted, new ones just fall. At exactly ten they still
    // fly to the bar.
    if (pHalves > kGoal) {
        half.after(kFallTime, [&half] { half.remove(); });
        return;
    }
    const Group& bar = *pProgressBar->pDisplayGroup;
    half.to({.position = bar.position + Vec2{0, bar.size().height / 2 - 30},
             .scale = 0.1,
             .time = kFlightTime,
             .delay = flightDelay,
             .easing = easing::inOutQuad,
             .onStart = [this, &half] { onHalfAnimationStart(half); },
             .onComplete = [this, &half] { onHalfAnimationComplete(half); }});
}

void SliceFruit::throwJuiceDrop(const Fruit& fruit) {
    const int number = random().between(1, std::size(kDropSizes));
    const std::string file = kFolder.image(fmt::format("{}drop{}.png", fruit.pType.name, number));
    Image& drop = *view().addAt<Image>(fruit.position, file, kDropSizes[number - 1]);
    drop.rotation = random().between(1, 360);
    drop.setScale(0.00001);

    // Runs after the jump, so position.y is the landing height by then.
    const auto runDown = [this, &drop] {
        drop.to({.y = drop.position.y + random().between(100, 200),
                 .alpha = 0,
                 .time = 1000ms,
                 .delay = 1ms * random().between(400, 700),
                 .easing = easing::inQuad,
                 .onComplete = [&drop] { drop.remove(); }});
    };
    const Vec2 jump = Vec2{random().between(300, 350), 0}.rotated(random().between(1, 360));
    drop.to({.position = fruit.position + jump,
             .scale = 1 - random().between(1, 5) / 10.0,
             .time = 10ms,
             .onComplete = runDown});
}

void SliceFruit::onHalfAnimationStart(Image& half) {
    // The body would pull against the tween towards the bar, so it goes first.
    engine().physics().bodyOf(half).remove();
    half.toFront();
    characterToFront();
}

void SliceFruit::onHalfAnimationComplete(Image& half) {
    half.remove();
    pProgressBar->update(++pHalves, kGoal);
    // Halves may still arrive after the tenth. Comparing with exactly ten keeps the button and the
    // fading of the bar to one time.
    if (pHalves != kGoal) {
        audio().play(kGameOkSound);
        return;
    }
    pProgressBar->pDisplayGroup->to({.alpha = 0, .time = 300ms, .delay = 1000ms});
    showPlayButton();
}

void SliceFruit::raiseControls() const {
    pProgressBar->pDisplayGroup->toFront();
    characterToFront();
    if (pCutHint)
        pCutHint->toFront();
}

} // namespace daybook::breakfast
