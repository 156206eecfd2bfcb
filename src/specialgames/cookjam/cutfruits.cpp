/*
 * Runs the cutting stage as a physics scene. create() sets up walls, menu panel and bowls; the
 * first bowl touched fixes pFruitId, slides the menu away and drops the fruits into a new cutter.
 * The cutter reports back through countCut() and onSwipe(), and enough cuts bring up the button
 * that hands the fruit to the next stage. pCutter exists only from the bowl's touch until the
 * stage hides.
 */
#include "specialgames/cookjam/cutfruits.hpp"

#include "core/commonresources.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/instructions/cut.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/display/outline.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "specialgames/common/splash.hpp"
#include "specialgames/cookjam/fruits.hpp"

namespace daybook::cookjam {
namespace {

constexpr int kFruitCount = 25;
constexpr int kCutsNeeded = 30;
constexpr double kFruitDensity = 10;
constexpr Vec2 kGravity{0, 20};
constexpr double kWallThickness = 100;
/// No fruit is dropped nearer to either side.
constexpr double kDropMargin = 200;
constexpr Duration kHintPause = 500ms;

} // namespace

void CutFruits::create() {
    beginGame();
    engine().physics().setGravity(kGravity);
    addImage(screen().center(), "background1.png", kDesignCanvas);
    const auto board = addImage(screen().center() + Vec2{150, 200}, "tabla.png", {727, 241});
    // The panel must be first in the list: addBowls() appends the bowls, front() is read as the
    // panel, and onTouchBowl() slides them all away together.
    pMenu = {addMenuPanel()};
    addWalls(board->position);
    addBowls(pMenu.front()->position);
    addCharacter(kDad);
    pPictures = Splash::prepare(engine(), kFolder);
    // Appended after the assignment above, which replaces the whole list.
    for (const TexturePtr& picture :
         {engine().textures().load(kPlayButtonFile), particlePicture(engine(), kStarsFile)}) {
        engine().renderer().prepare(picture);
        pPictures.push_back(picture);
    }
    addSpeechButton({"makejam_intro.mp3", "makejam_choosefruit.mp3"});
}

// There is no ceiling, because the fruits come in from above the screen. The side walls lie
// outside the play area, with their inner faces on its edges.
void CutFruits::addWalls(Vec2 board) {
    const double left = app().gWideScreenCorrection;
    const double right = fromRight(0);
    const Bounds floor = Bounds::around(screen().center() + Vec2{0, 270}, {screen().width(), kWallThickness});
    const Bounds shelf = Bounds::around(board + Vec2{-55, 25}, {540, kWallThickness});
    const Bounds leftWall{left - kWallThickness, 0, left, screen().height()};
    const Bounds rightWall{right, 0, right + kWallThickness, screen().height()};
    for (const Bounds& wall : {floor, shelf, leftWall, rightWall})
        engine().physics().addWall(view(), wall);
}

void CutFruits::addBowls(Vec2 menu) {
    Vec2 at = menu - Vec2{0, 210};
    // Making a std::string of each id lets the file name be joined with +, and gives each listener
    // a copy of its own.
    for (const std::string fruitId : kFruitIds) {
        const auto bowl = addImage(at, "bowl_" + fruitId + ".png", {232, 180});
        bowl->onTouch([this, fruitId] { onTouchBowl(fruitId); });
        pMenu.push_back(bowl);
        pBowlPositions.push_back(at);
        at.y += 200;
    }
}

void CutFruits::didShow() {
    // The hint has to be up before instructionsAnimation(), which hangs its timer on pHint.
    showHint(newTapHint(view(), pBowlPositions.front()));
    playSpeech();
    instructionsAnimation();
}

/// Cutting stops at once, though the stage lives on through its fade.
void CutFruits::willHide() {
    pCutter.reset();
}

void CutFruits::instructionsAnimation() {
    // The counter lives in the closure, hence mutable. It is raised before use because the hint
    // already starts at bowl 0, so three bowls are visited as 1, 2, 0, 1 and so on.
    pHint->every(kHintPause, [this, bowl = std::size_t{0}]() mutable {
        pHint->position = pBowlPositions[++bowl % pBowlPositions.size()];
    });
}

void CutFruits::onTouchBowl(const std::string& fruitId) {
    // The bowls keep their listeners while they slide out. Without this check a second touch would
    // replace the cutter and drop another heap.
    if (pState != State::FruitSelection)
        return;
    pState = State::ReadyToCut;
    pFruitId = fruitId;
    for (const auto& item : pMenu)
        item->to({.x = item->position.x - kMenuSlide, .time = 300ms});
    dropFruits();
}

void CutFruits::dropFruits() {
    const auto splashColor = [this](const Sliceable&) {
        // Gives a colour for about half of the calls, and nothing for the rest.
        return random().between(1, 100) > 50 ? std::optional(juiceColor(pFruitId)) : std::nullopt;
    };
    // The cutter must exist before the loop below, since dropFruit() adds each fruit to it.
    pCutter.emplace(engine(), CutterOptions{.gameFolder = kFolder,
                                            .splashColor = splashColor,
                                            .onCut = [this](auto&...) { countCut(); },
                                            .onSwipe = [this] { onSwipe(); }});
    for (int index = 0; index < kFruitCount; ++index)
        dropFruit(index);

    const Vec2 center = screen().center();
    showHint(newCutHint(view(), {.from = center - Vec2{200, 0}, .to = center + Vec2{300, 200}}));
    speak("makejam_cutfruit.mp3");
}

void CutFruits::dropFruit(int index) {
    const FruitPicture picture = fruitPicture(pFruitId, index);
    // Worked from left to right in doubles, so a draw of 7 gives 0.7 of the largest scale.
    const double scale = picture.scaleFactor * random().between(7, 10) / 10;
    // Outline and picture take the same scale, so that the shape that is cut stays on the shape
    // that is seen.
    const auto fruit = view().add<Sliceable>(kFolder.image(picture.file),
                                             SliceableOptions{.vertices = fruitOutline(picture.file),
                                                              .polygonScale = scale,
                                                              .size = picture.size * scale});
    fruit->position.x = random().between(static_cast<int>(app().gWideScreenCorrection + kDropMargin),
                                         static_cast<int>(fromRight(kDropMargin)));
    // Negative y is above the top edge. The random height spreads the moments at which the fruits
    // fall into view.
    fruit->position.y = -random().between(100, 300);
    pCutter->add(*fruit, kFruitDensity, /*canSleep=*/false);
}

const Outline& CutFruits::fruitOutline(const std::string& picture) {
    // A new key starts with an empty outline, which marks it as not yet filled. References into a
    // std::map survive later insertions, so the returned one stays valid while other pictures are
    // added.
    Outline& outline = pOutlines[picture];
    if (outline.empty())
        outline = getPolygon(picture);
    if (outline.empty()) {
        const TexturePtr image = engine().textures().load(kFolder.image(picture));
        outline = outlineOf(*image);
        for (Vec2& point : outline)
            point += image->size().center();
    }
    return outline;
}

void CutFruits::onSwipe() {
    // Juice and pieces are heaped on top, and the reward must stay in reach.
    if (pPlayButton) {
        pPlayButton->toFront();
        if (pPlayStars)
            pPlayStars->toFront();
    }
    // Comes last, so that the character ends up above the button and its stars too.
    characterToFront();
}

void CutFruits::countCut() {
    dismissHint();
    // Only the cut that makes the count exactly 30 goes on. Later cuts still count, but bring no
    // second praise or button.
    if (++pCuts != kCutsNeeded)
        return;
    praise();
    createPlayButton();
}

void CutFruits::createPlayButton() {
    const Vec2 at{fromRight(130), screen().center().y - 100};
    pPlayButton =
        newElasticButton(view(), at, kPlayButtonFile, kRewardSize, [this] { handFruitTo(kPreparePotScene); });
    pPlayStars = springUp(*pPlayButton, 700ms, kGameOkSound);
}

void CutFruits::endGame() {
    // gameCompleted() is handed this object, so the name has to change before the call.
    pName = "makejam";
    app().gProgressManager->gameCompleted(*this, {});
}

} // namespace daybook::cookjam
