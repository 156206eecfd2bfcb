/*
 * Puts each thing on the shelf with its silhouette on the table and lets dragAndSnap handle the
 * carrying. onTouchObject binds a thing to its goal and to the callbacks: a miss may play the
 * wrong sound, while an accepted drop marks the thing as placed and moves the progress bar. The
 * last one placed starts the praise and, after a delay, ends the game. After a miss or a placing,
 * the unplaced things are raised above the placed ones.
 */
#include "specialgames/breakfast/setthetable.hpp"

#include "core/commonresources.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"

namespace daybook::breakfast {
namespace {

struct ThingKind {
    const char* name;
    // From the centre of the screen.
    Vec2 onShelf;
    Vec2 onTable;
    Size size;
    // Divided by the full width to give the scale on the shelf: 116 / 142 makes the napkin about
    // 0.82.
    double shelfWidth;
};

constexpr ThingKind kThings[] = {{"napkin", {249, -246}, {-328, 227}, {142, 129}, 116},
                                 {"cereals", {-265, -244}, {299, 60}, {214, 146}, 174},
                                 {"fruit", {-502, -265}, {-361, 73}, {380, 170}, 233},
                                 {"glass", {137, -271}, {10, 77}, {103, 156}, 63},
                                 {"plate", {-45, -247}, {-15, 243}, {405, 95}, 221},
                                 {"cutlery", {415, -273}, {298, 210}, {212, 165}, 167}};

constexpr double kSnapDistance = 100;
constexpr Duration kMoveTime = 100ms;
/// Above the shelf.
constexpr double kFarTooHigh = 200;
constexpr Duration kWrongPause = 1500ms;
constexpr Duration kEndDelay = 2000ms;

} // namespace

// y grows downwards, so higher means smaller. The napkin starts 246 above the centre and counts
// only once it is more than 446 above it.
bool SetTheTable::Thing::isFarTooHigh() const {
    return image->position.y < pOriginalPos.y - kFarTooHigh;
}

void SetTheTable::create() {
    addBackground();
    addStrip("setthetable/table.png", 421);
    addFrontBar();
    const Vec2 center = screen().center();
    for (const ThingKind& kind : kThings) {
        const auto addPicture = [&](Vec2 offset, std::string_view suffix) {
            const std::string file = kFolder.image(fmt::format("setthetable/{}{}.png", kind.name, suffix));
            return view().addAt<Image>(center + offset, file, kind.size);
        };
        pThings.push_back({.image = addPicture(kind.onShelf, ""),
                           .pReference = addPicture(kind.onTable, "reference"),
                           .pOriginalPos = center + kind.onShelf});
        pThings.back().image->setScale(kind.shelfWidth / kind.size.width);
    }
    for (const char* file : {kGameOkSound, kGameCompletedSound, kGameWrongSound})
        loadSound(file);

    pProgressBar = newProgressBar(app(), view(), progressBarPlace());
    addCharacter(kZindle);
    // The hint shows the first entry of kThings, so the napkin has to stay in front.
    const Thing& napkin = pThings.front();
    pHint = newDragHint(view(), {.from = napkin.pOriginalPos - Vec2{0, 20},
                                 .to = napkin.pReference->position,
                                 .duration = kDragHintTime});
    addSpeechButton({"breakfast_table.mp3"});
}

void SetTheTable::didShow() {
    playSpeech();
    // The callbacks keep references to the elements of pThings, so the vector must not grow or
    // shrink from here on.
    for (Thing& thing : pThings)
        dragAndSnap(*thing.image, onTouchObject(thing));
    pHint->startAnimation();
}

void SetTheTable::startGame(int) {
    gotoStage(kSliceFruitScene, {}, History::Skip);
}

Snap SetTheTable::onTouchObject(Thing& thing) {
    return {.goal = thing.pReference->position,
            .reach = kSnapDistance,
            .snapTime = kMoveTime,
            .returnTime = kMoveTime,
            .returnDelay = [&thing] { return thing.isFarTooHigh() ? kWrongPause : 0ms; },
            .growsInHand = true,
            .onGrab = [this] { raiseControls(); },
            .onMiss = [this, &thing] { miss(thing); },
            .onAccept = [this, &thing] { place(thing); },
            .onArrive = [this, &thing] { burstStars(view(), thing.image->position); }};
}

void SetTheTable::miss(const Thing& thing) {
    // returnDelay asks the same question, so the wrong sound goes with the longer pause of 1500
    // ms.
    if (thing.isFarTooHigh()) {
        audio().play(kGameWrongSound);
        sounds().stopVoiceOff();
    }
    raiseUnplaced();
}

void SetTheTable::place(Thing& thing) {
    // Set first, so that raiseUnplaced at the end leaves this thing below the others.
    thing.pPlaced = true;
    thing.pReference->visible = false;
    dismissHint();
    pProgressBar->update(++pPlacedCount, std::size(kThings));
    // The sixth thing gets finish's sound in place of the usual one.
    if (pPlacedCount < std::ssize(kThings))
        audio().play(kGameOkSound);
    else
        finish();
    raiseUnplaced();
}

void SetTheTable::finish() {
    audio().play(kGameCompletedSound);
    pName = kGame.id;
    praise();
    sounds().directPlayVoiceOff("breakfast_end.mp3");
    after(kEndDelay, [this] { endGame(); });
}

void SetTheTable::raiseUnplaced() const {
    for (const Thing& thing : pThings)
        if (!thing.pPlaced)
            thing.image->toFront();
    raiseControls();
}

void SetTheTable::raiseControls() const {
    pProgressBar->pDisplayGroup->toFront();
    characterToFront();
}

} // namespace daybook::breakfast
