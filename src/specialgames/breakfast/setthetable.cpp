#include "specialgames/breakfast/setthetable.hpp"

#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"
#include "specialgames/common/snap.hpp"

namespace daybook::breakfast {
namespace {

struct ThingKind {
    const char* name;
    // From the centre of the screen.
    Vec2 onShelf;
    Vec2 onTable;
    Size size;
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
/// Only a drop this far above the shelf counts as a wrong move.
constexpr double kFarTooHigh = 200;
constexpr Duration kWrongPause = 1500ms;
constexpr Duration kEndDelay = 2000ms;

} // namespace

void SetTheTable::create() {
    addBackground();
    addStrip("setthetable/table", 421);
    addFrontBar();
    const Vec2 center = screen().center();
    for (const ThingKind& kind : kThings) {
        const auto addPicture = [&](Vec2 offset, std::string_view suffix) {
            const std::string file = imageFile(fmt::format("setthetable/{}{}", kind.name, suffix));
            return view().addAt<Image>(center + offset, file, kind.size);
        };
        pThings.push_back({.image = addPicture(kind.onShelf, ""),
                           .pReference = addPicture(kind.onTable, "reference"),
                           .pOriginalPos = center + kind.onShelf,
                           .pOriginalScale = kind.shelfWidth / kind.size.width});
        pThings.back().image->setScale(pThings.back().pOriginalScale);
    }
    for (const char* file : {kGameOkSound, kGameCompletedSound, kGameWrongSound})
        loadSound(file);

    pProgressBar = newProgressBar(app(), view(), progressBarPlace());
    addCharacter(kZindle);
    const Thing& napkin = pThings.front();
    pDragHint = newDragHint(view(), {.from = napkin.pOriginalPos - Vec2{0, 20},
                                     .to = napkin.pReference->position,
                                     .duration = kDragHintTime});
}

void SetTheTable::didShow() {
    speak("breakfast_table.mp3");
    for (Thing& thing : pThings)
        makeCarriable(thing);
    pDragHint->startAnimation();
}

void SetTheTable::startGame(int) {
    app().gotoScene(kSliceFruitScene, {.fade = kScreenFade}, History::Skip);
}

void SetTheTable::makeCarriable(Thing& thing) {
    const auto lift = [this, &thing] {
        raiseControls();
        thing.image->to({.scale = 1, .time = kMoveTime});
    };
    dragAndSnap(*thing.image, {.goal = thing.pReference->position,
                               .reach = kSnapDistance,
                               .snapTime = kMoveTime,
                               .onGrab = lift,
                               .onMiss = [this, &thing] { sendBack(thing); },
                               .onAccept = [this, &thing] { place(thing); },
                               .onArrive = [this, &thing] { burstStars(view(), thing.image->position); }});
}

/// In place of the plain way home: the thing shrinks again, and may have to wait.
void SetTheTable::sendBack(const Thing& thing) {
    const bool isWrong = thing.image->position.y < thing.pOriginalPos.y - kFarTooHigh;
    if (isWrong) {
        audio().play(kGameWrongSound);
        sounds().stopVoiceOff();
    }
    thing.image->cancelTweens();
    thing.image->to({.position = thing.pOriginalPos,
                     .scale = thing.pOriginalScale,
                     .time = kMoveTime,
                     .delay = isWrong ? kWrongPause : 0ms,
                     .easing = easing::outQuad});
    raiseUnplaced();
}

void SetTheTable::place(Thing& thing) {
    thing.pPlaced = true;
    thing.pReference->visible = false;
    pDragHint.discard();
    pProgressBar->update(++pPlacedCount, std::size(kThings));
    if (pPlacedCount < std::ssize(kThings))
        audio().play(kGameOkSound);
    else
        finish();
    raiseUnplaced();
}

void SetTheTable::finish() {
    audio().play(kGameCompletedSound);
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
