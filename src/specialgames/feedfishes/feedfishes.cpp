/*
 * Plays a feeding game out of two inputs and one frame loop. A tap on the food button sends the
 * pot across, and its shakes call back to scatter pieces into pPieces. A finger held on the water
 * sets pTouchPoint, which steers the fish; without one it patrols. The loop moves the fish, then
 * the food, and counts a bite where the two meet. The 25th bite sets pGameOver, which shuts off
 * button, steering and biting while the frames run on.
 */
#include "specialgames/feedfishes/feedfishes.hpp"

#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/commonresources.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/input/drag.hpp"

namespace daybook::feedfishes {
namespace {

// From the centre of the screen
constexpr Vec2 kFishStart{300, 0};
constexpr Vec2 kBubbleSource{0, 330};
constexpr Vec2 kFrontBarFoot{0, 480};

constexpr Size kFrontBarSize{1332, 271};
constexpr Size kButtonSize{150, 150};
constexpr double kButtonFromBottom = 80;
constexpr double kBarFromRight = 70;
constexpr Vec2 kHintedDrag{-300, 0};
constexpr Duration kHintedDragTime = 1000ms;
constexpr Duration kThanksDelay = 1200ms;
constexpr Duration kEndDelay = 3000ms;

} // namespace

void FeedFishes::create() {
    beginGame();
    for (const std::string id : {"shake", "crunch", "happyfish"})
        sounds().preload(id, kFolder.sound(id + ".mp3"));
    pBiteSound = audio().load(kGameOkSound);

    addWater();
    pFish = view().addAt<Fish>(screen().center() + kFishStart);
    // The pot only says where food comes out. It is a child of the view, so the spot is already in
    // the coordinates in which the pieces are placed.
    pFoodPot = view().add<FoodPot>([this](Vec2 spout) {
        sounds().playFX("shake");
        createFoodPieces(spout);
    });
    addBubbles();
    pFrontBar =
        view().addAt<Image>(screen().center() + kFrontBarFoot, kFolder.image("frontbar.png"), kFrontBarSize);
    pFrontBar->anchor.y = 1;
    addFoodButton();
    pProgressBar = newProgressBar(app(), view(), {fromRight(kBarFromRight), screen().center().y},
                                  ProgressBar::Stars::Hidden);
    addCharacter(kZindle);
    addSpeechButton({"feedfish_intro.mp3"});
}

void FeedFishes::didShow() {
    playSpeech();
    onFrame([this] { onEnterFrame(); });
    showHint(newTapHint(view(), pFoodButton->position));
}

void FeedFishes::addWater() {
    pBackground = view().addAt<Image>(screen().center(), kFolder.image("background.jpg"), kDesignCanvas);
    const auto follow = [this](const Touch& touch) { onBackgroundTouch(touch); };
    onHold(*pBackground, {.when = [this] { return !pGameOver; },
                          .onPress = follow,
                          .onMove = follow,
                          .onRelease = [this](const Touch&) { pTouchPoint.reset(); }});
}

void FeedFishes::addBubbles() {
    const auto bubbles = view().addAt<Group>(screen().center());
    bubbles->add<Rect>(kDesignCanvas, kWhite.withAlpha(0));
    newEmitter(*bubbles, kBubbleSource, kFolder.image("bubbles.json"), {.textureFolder = ""});
    bubbles->setMask(kFolder.image("bubblesmask.png"));
    // The first touch anywhere tests the mask, whose picture would then be decoded in that frame: it is made
    // ready with the scene instead.
    bubbles->mask.image->stencil();
}

void FeedFishes::addFoodButton() {
    pFoodButton = view().addAt<Image>({screen().center().x, screen().height() - kButtonFromBottom},
                                      kFolder.image("foodbutton.png"), kButtonSize);
    squashOnPress(*pFoodButton,
                  {.when = [this] { return !pGameOver; }, .onRelease = [this] { onTouchFoodButton(); }});
}

void FeedFishes::onTouchFoodButton() {
    sounds().playFX("tap");
    sounds().stopVoiceOff();
    // The hint moves on from the button to the fish, and is gone for good once the child has dragged.
    if (pHint)
        showHint(newDragHint(
            view(),
            {.from = pFish->position, .to = pFish->position + kHintedDrag, .duration = kHintedDragTime}));
    // Ignored while the pot is still on its way, so quick taps do not add up to more food.
    pFoodPot->feedFishes();
}

// Press and move both come here, so the fish also heads for a finger that merely rests. Such a
// press leaves the hint up.
void FeedFishes::onBackgroundTouch(const Touch& touch) {
    pTouchPoint = touch.position;
    if (touch.moved())
        dismissHint();
}

void FeedFishes::createFoodPieces(Vec2 spout) {
    for (int count = random().between(2, 4); count > 0; --count)
        pPieces.push_back(FoodPiece::scatter(view(), spout));
    pFish->toFront();
    characterToFront();
}

// The fish moves first, so that the food is tested against where its mouth is now. The controls
// come last, because a bite in moveFood() puts stars and the fish on top.
void FeedFishes::onEnterFrame() {
    moveFish();
    moveFood();
    controlsToFront();
}

void FeedFishes::moveFish() {
    pFish->bob();
    if (pTouchPoint)
        return pFish->swimTowards(*pTouchPoint);
    // After the last bite slowDown() must not be called: it would replace the happy animation with
    // the slow swim.
    if (!pGameOver)
        pFish->slowDown();
    pFish->patrol();
}

void FeedFishes::moveFood() {
    // remove() leaves an empty Ref behind, so the list keeps its length during the loop, and is
    // cleared of them below.
    for (auto newest = pPieces.rbegin(); newest != pPieces.rend(); ++newest) {
        FoodPiece& piece = **newest;
        piece.fall();
        if (piece.isLost())
            piece.remove();
        else if (!pGameOver && pFish->reaches(piece))
            bite(piece);
    }
    std::erase_if(pPieces, [](const auto& piece) { return !piece; });
}

void FeedFishes::bite(FoodPiece& piece) {
    pFish->eat();
    audio().play(pBiteSound);
    sounds().playFX("crunch", {.exclusive = true});
    // The stars need the piece's position, so it is removed only after they burst.
    burstStars(view(), piece.position);
    pFish->toFront();
    piece.remove();

    pProgressBar->update(++pScore, pNumItems);
    if (pScore == pNumItems)
        finish();
}

void FeedFishes::finish() {
    pGameOver = true;
    pTouchPoint.reset();
    pBackground->releaseFocus();
    // Silences what still plays, and so has to come before the happy sound and the praise.
    audio().stopAll();

    pFish->rejoice();
    sounds().playFX("happyfish");
    praise();
    // The thanks are spoken 1.2 seconds after the last bite, and the game ends 3 seconds later,
    // 4.2 in all.
    after(kThanksDelay, [this] {
        sounds().directPlayVoiceOff("feedfish_end.mp3");
        after(kEndDelay, [this] { endGame(); });
    });
}

// Each call puts its object on top of the ones before, so falling food passes behind the front bar
// and the hint ends up foremost.
void FeedFishes::controlsToFront() const {
    pFrontBar->toFront();
    pFoodButton->toFront();
    pProgressBar->pDisplayGroup->toFront();
    characterToFront();
    hintToFront();
}

} // namespace daybook::feedfishes
