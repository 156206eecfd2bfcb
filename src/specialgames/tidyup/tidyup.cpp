/*
 * Runs the game as a fixed chain of steps: toys, broom, pictures, end. create() loads the data and
 * builds the room, willShow() strews rubbish and belongings over it, and didShow() starts the
 * first step. Each step works off one list (pObjects, pGarbage or pPictures) through touch
 * callbacks, and the callback that finds it done leads to finishStep(), which praises the child
 * and moves pState on. Drawing order is kept by repeated calls of toFront() and zIndex().
 */
#include "specialgames/tidyup/tidyup.hpp"

#include "core/displayextensions/edges.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/tablehelper.hpp"
#include "engine/display/shapes.hpp"

#include <utility>

namespace daybook::tidyup {
namespace {

constexpr int kGarbageCount = 100;
constexpr int kToyCount = 10;
constexpr double kReach = 150;
/// Counted from the top of the screen.
constexpr std::size_t kHintedObject = 4;
constexpr Duration kEndDelay = 5s;

// From the centre of the screen
constexpr Vec2 kToyBoxPlace{-490, 290};
constexpr Vec2 kBroomPlace{0, 200};

// How far outside the left edge the broom starts, and the least distance it goes past the right
// edge when it leaves.
constexpr double kBroomOffScreen = 100;
constexpr double kBroomExit = 1500;
constexpr Duration kBroomSlideTime = 300ms;
constexpr Vec2 kHintedStroke{250, 0};

constexpr const char* kFish = "fish";
constexpr const char* kPillow = "pillow";

/// What has a silhouette on the furniture.
struct FixedObject {
    const char* id;
    const char* name;
    Size size;
    Vec2 target;
};
constexpr FixedObject kFixedObjects[]{
    {kFish, "fish", {104, 87}, {707, 527}},
    {kPillow, "pillow3", {145, 82}, {991, 511}},
    {kPillow, "pillow2", {145, 81}, {478, 522}},
    {kPillow, "pillow1", {144, 81}, {469, 368}},
};

struct Picture {
    const char* file;
    Size size;
    Vec2 fromCenter;
    double rotation;
};
constexpr Picture kPictures[]{
    {"picture1.png", {119, 154}, {-500, -230}, -20},
    {"picture2.png", {89, 104}, {300, -130}, -15},
    {"picture3.png", {103, 146}, {500, -100}, 25},
};

// A cancelled swell can stop at any size, so a new one starts again from scale 1. It goes on until
// the tweens are cancelled.
void beckon(DisplayObject& destination, Duration period) {
    destination.cancelTweens();
    destination.setScale(1);
    destination.to({.scale = 1.1, .time = period, .easing = easing::thereAndBack, .iterations = kForever});
}

} // namespace

void TidyUp::create() {
    beginGame();
    // Must come before willShow(), which takes its places and toys from the two lists filled here.
    loadData();
    const Vec2 center = screen().center();
    view().addAt<Image>(center, kFolder.image("background.jpg"), kDesignCanvas);
    pFrontLayer = view().addAt<Image>(center, kFolder.image("frontlayer.png"), kDesignCanvas);
    pToyBox = view().addAt<ToyBox>(center + kToyBoxPlace);
    for (const auto& [file, size, fromCenter, rotation] : kPictures) {
        pPictures.push_back(view().addAt<Image>(center + fromCenter, kFolder.image(file), size));
        pPictures.back()->rotation = rotation;
    }
    addCharacter(kZindle);
    addSpeechButton({"tidyup_intro.mp3"});
}

void TidyUp::willShow() {
    SpecialGame::willShow();
    // Sorting the rubbish brings it to the front, so the front layer and the box are raised after
    // it. The belongings are added last and lie above them.
    createGarbage();
    pFrontLayer->toFront();
    pToyBox->toFront();
    createObjects();
}

void TidyUp::didShow() {
    // Bad data may have left the room half made, and that has been reported.
    if (pObjects.size() == std::size(kFixedObjects) + kToyCount)
        nextState();
}

// Making the mess

void TidyUp::loadData() {
    // The areas are shuffled once and then used in turn, which makes the mess random but evenly
    // spread: with 20 areas, the 100 bits would put five in each.
    for (const XmlNode& item : unsortTable(random(), loadItems(engine(), "creationrects.xml"))) {
        const Vec2 center{item.requireNumber("left"), item.requireNumber("top")};
        pFloorAreas.entries.push_back(Bounds::around(center + canvasOrigin(app()), sizeOf(item)));
    }
    for (const XmlNode& item : unsortTable(random(), loadItems(engine(), "objects/objects.xml")))
        pCatalogue.entries.push_back(Belonging::from(item));
}

void TidyUp::createGarbage() {
    const std::vector<XmlNode> kinds = loadItems(engine(), "garbage/garbage.xml");
    for (int count = 0; count < kGarbageCount; ++count) {
        const XmlNode& kind = random().pick(kinds);
        const auto bit = view().addAt<Image>(getFloorPosition(Placing::AtRandom),
                                             kFolder.image("garbage/" + kind.text()), sizeOf(kind));
        bit->anchor = kBottomCenter;
        pGarbage.push_back(bit);
    }
    zIndex(pGarbage);
}

void TidyUp::createObjects() {
    for (const auto& [id, name, size, target] : kFixedObjects) {
        const auto image = view().addAt<Image>(target + canvasOrigin(app()),
                                               kFolder.image(fmt::format("objects/{}_sil.png", name)), size);
        // Unseen until something of its group is picked up.
        image->alpha = 0;
        pSilhouettes.push_back({id, image});
        addObject({id, fmt::format("{}.png", name), size, target});
    }
    // The shuffled catalogue is dealt out in turn, so entries repeat only if it holds fewer than
    // ten.
    for (int count = 0; count < kToyCount; ++count)
        addObject(pCatalogue.next());
    zIndex(pObjects);
}

void TidyUp::addObject(const Belonging& belonging) {
    // The place chosen here is also the home to which a missed drop sends the object back.
    const auto object =
        view().add<FloorObject>(belonging, getFloorPosition(Placing::AtRandom), canvasOrigin(app()));
    dragAndSnap(*object, onDragObject(*object));
    pObjects.push_back(object);
}

Vec2 TidyUp::getFloorPosition(Placing placing) {
    const Bounds& area = pFloorAreas.next();
    if (placing == Placing::AtCenter)
        return area.center();
    // Cutting the length to a whole number keeps the offset inside the area: a width of 120.7
    // allows 120 at most.
    const auto upTo = [this](double length) { return random().between(1, static_cast<int>(length)); };
    return area.topLeft() + Vec2{upTo(area.width()), upTo(area.height())};
}

// Sorts by base point, so that what stands lower on the screen is drawn over what stands behind
// it; equal heights keep their order. The list itself is reordered, and askForToys() relies on
// that. The character and the hint are raised last, or the objects would cover them.
template <class Object>
void TidyUp::zIndex(std::vector<Ref<Object>>& list) const {
    std::stable_sort(list.begin(), list.end(), [](const Ref<Object>& a, const Ref<Object>& b) {
        return a->position.y < b->position.y;
    });
    for (const auto& object : list)
        object->toFront();
    characterToFront();
    hintToFront();
}

// The steps

void TidyUp::nextState() {
    // The state changes before its step begins, so callbacks that the step sets up already see the
    // new one. Pictures is the last state: it is not left, and the game ends after a fixed delay.
    switch (pState) {
    case State::Init: pState = State::Toys; return askForToys();
    case State::Toys: pState = State::Broom; return bringBroom();
    case State::Broom: pState = State::Pictures; return askForPictures();
    case State::Pictures:
        sounds().directPlayVoiceOff("tidyup_end.mp3");
        after(kEndDelay, [this] { endGame(); });
    }
}

void TidyUp::finishStep() {
    praise();
    nextState();
}

void TidyUp::sparkle(Vec2 at) {
    sounds().playFX("gameok");
    burstStars(view(), at);
    characterToFront();
}

// Putting things away

void TidyUp::askForToys() {
    speak("tidyup_intro.mp3");
    for (const auto& object : pObjects)
        iAmHereAnimation(*object);
    // createObjects() has sorted the list, so index 4 is the fifth object from the top. A toy has
    // no pFinal, and its hint leads to the box.
    const FloorObject& example = *pObjects.at(kHintedObject);
    showHint(newDragHint(view(), {.from = example.position + example.toCenter(),
                                  .to = example.pFinal.value_or(pToyBox->position)}));
}

Snap TidyUp::onDragObject(FloorObject& object) {
    // The goal is a base point but pFinal is a centre: for an object 87 high, the goal lies 43.5
    // below that centre.
    Snap snap{.goal = object.pFinal ? *object.pFinal - object.toCenter() : pToyBox->position,
              .reach = kReach,
              .snapTime = 200ms,
              .home = object.pOriginal};
    // Only things for the box need this: the toy becomes a child of the box, and its slot is given
    // in the box's own coordinates.
    if (!object.pFinal)
        snap.takePlace = [this, &object] { return pToyBox->takeIn(object); };
    snap.onGrab = [this, &object] {
        characterToFront();
        if (pHint)
            pHint->hide();
        lightDestination(object.pGroup);
    };
    snap.onMiss = [this, &object] {
        dimDestinations();
        correct(object);
    };
    // Back on the floor, it starts to swell again and returns to its depth among the others.
    snap.onHome = [this, &object] {
        iAmHereAnimation(object);
        zIndex(pObjects);
    };
    snap.onAccept = [this, &object] {
        dimDestinations();
        // It leaves the list when the drop is accepted, while settle() runs on arrival. An empty
        // list therefore does not mean that everything has landed.
        removeItem(pObjects, Ref(object));
        dismissHint();
    };
    snap.onArrive = [this, &object] { settle(object); };
    return snap;
}

void TidyUp::lightDestination(const std::string& group) {
    if (group != kFish && group != kPillow)
        return beckon(*pToyBox, 1500ms);
    for (const Silhouette& silhouette : pSilhouettes) {
        // A pillow lights all three pillow shapes, though its own goal is just one of them.
        if (silhouette.group != group)
            continue;
        // beckon() cancels the tweens, so the fade-in has to be started after it.
        beckon(*silhouette.image, 2s);
        silhouette.image->to({.alpha = 1, .time = group == kFish ? 300ms : 200ms});
    }
}

void TidyUp::dimDestinations() {
    pToyBox->cancelTweens();
    for (const Silhouette& silhouette : pSilhouettes) {
        // Otherwise the endless swelling would go on unseen, and the fade-in could work against
        // the fade-out.
        silhouette.image->cancelTweens();
        silhouette.image->to({.alpha = 0, .time = 200ms});
    }
}

void TidyUp::correct(const FloorObject& object) {
    if (pHint)
        pHint->startAnimation();
    // A toy matches neither group, and so gets no spoken correction.
    if (object.pGroup == kFish)
        sounds().directPlayVoiceOff("tidyup_fishbowl_wrong.mp3");
    else if (object.pGroup == kPillow)
        sounds().directPlayVoiceOff("tidyup_pillow_wrong.mp3");
}

void TidyUp::settle(FloorObject& object) {
    // Sorting raises the toys above the front of the box, which then has to be put back over them.
    zIndex(pToyBox->pPlacedObjects);
    pToyBox->pFront->toFront();
    // A toy is a child of the box by now, so its own position no longer says where it is in the
    // view.
    sparkle(object.localToContent() + object.toCenter());
    // The last two may be in the air together, and both find the floor clear when they land.
    if (pObjects.empty() && pState == State::Toys)
        finishStep();
}

// Sweeping

void TidyUp::bringBroom() {
    speak("tidyup_broom.mp3");
    // Runs once the broom has arrived. It cannot be dragged before that, and the hint starts from
    // its resting place.
    const auto offer = [this] {
        const Vec2 at = pBroom->position;
        showHint(newDragHint(view(), {.from = at, .to = at + kHintedStroke, .backvisible = true}));
        makeDraggable(*pBroom, onTouchBroom());
    };
    const Vec2 place = screen().center() + kBroomPlace;
    pBroom = view().addAt<Broom>({-kBroomOffScreen, place.y});
    pBroom->to({.x = place.x,
                .time = kBroomSlideTime,
                .delay = 500ms,
                .easing = easing::outQuad,
                .onComplete = offer});
}

Drag TidyUp::onTouchBroom() {
    const auto grab = [this] {
        pBroom->toFront();
        characterToFront();
        // Starts from where the head is now, so that moves of an earlier stroke do not add to the
        // speed of this one.
        pBroom->beginStroke();
        dismissHint();
    };
    const auto move = [this](double) {
        // Sweeping comes first, so that the count below already leaves out what this move took.
        pBroom->sweep(pGarbage);
        sounds().playFX(kFolder.image(fmt::format("broom{}.mp3", random().between(1, 3))),
                        {.exclusive = true});
        // Nobody has to hunt for the very last bit.
        if (pGarbage.size() < 2)
            finishSweep();
    };
    // It stays where it is let go, so it must not be left under a side bar or outside the window.
    const auto inSight = [this](Vec2 wanted) {
        return Bounds::around(screen().center(), visibleCanvas(app()).size()).clamp(wanted);
    };
    return {.onGrab = grab, .limit = inSight, .onMove = move};
}

// Called from within a move of the broom, with one bit at most left to fade. Focus and listeners
// go before the slide, so that the finger can neither hold the broom back nor finish the step
// twice.
void TidyUp::finishSweep() {
    for (const auto& bit : std::exchange(pGarbage, {}))
        fadeAway(*bit);
    pBroom->releaseFocus();
    pBroom->removeListeners();
    sparkle(pBroom->position);
    // On the widest phones the room reaches further than its usual way out.
    pBroom->to({.x = std::max(kBroomExit, fromRight(-kBroomOffScreen)),
                .time = kBroomSlideTime,
                .easing = easing::inQuad});
    finishStep();
}

// Straightening the pictures

void TidyUp::askForPictures() {
    speak("tidyup_pictures.mp3");
    for (const auto& picture : pPictures)
        picture->onTap([this, picture = picture.get()] { onTapPicture(*picture); });
    showHint(newTapHint(view(), pPictures.front()->position));
}

void TidyUp::onTapPicture(DisplayObject& picture) {
    // Done first, so that a second tap during the turn does not count again.
    picture.removeListeners();
    sparkle(picture.position);
    removeItem(pPictures, Ref(picture));
    picture.to({.rotation = 0, .time = 300ms, .easing = easing::outQuad});
    if (pPictures.empty()) {
        dismissHint();
        finishStep();
    } else {
        // Points to the first picture that is still crooked. If the second is tapped first, the
        // hint stays at the first.
        pHint->position = pPictures.front()->position;
    }
}

} // namespace daybook::tidyup
