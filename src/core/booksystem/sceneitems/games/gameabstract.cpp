/*
 * Carries what the games share: building the stage from XML, starting, counting iterations,
 * answering right or wrong, and guarding input. A derived game supplies nextIteration and
 * checkResult, calls beforeNextIteration at the start of each round, and reports through
 * goodAnswer or badAnswer. The flag pGameFinished is the common lock on input, and pTimer holds
 * the one pending follow-up, so that setting a new one replaces the old. Code run through runStep
 * or asStep that throws is logged and locks the game.
 */
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

#include "core/app.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "core/commonresources.hpp"
#include "core/coreinit.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/look.hpp"
#include "engine/time/tweens.hpp"

namespace daybook {
namespace {

constexpr const char* kMusic = "ingame1";
constexpr double kOverlayAlpha = 0.85;
constexpr Duration kPopInDelay = 500ms;
constexpr Duration kPopInTime = 700ms;
constexpr Duration kFirstIterationDelay = 1000ms;

/// A box of a fixed size, centred on its position. Were it centred on its content, everything would shift
/// whenever a piece flew or was dragged over an edge.
class Stage : public AnchoredGroup {
public:
    Stage(Engine& engine, Size size) : AnchoredGroup(engine), pSize(size) {}

    // The box depends on pSize alone, so an empty stage has its full size too, and
    // buildPlayOverlay can rely on it before any piece is added.
    std::optional<Bounds> localBounds() const override { return Bounds::around(pSize.center(), pSize); }

private:
    Size pSize;
};

} // namespace

GameAbstract::GameAbstract(App& app, std::string gameModule)
    : SceneItemAbstract(app, "game"), pGameModule(std::move(gameModule)) {}

// Building

void GameAbstract::beforeBuild() {
    // The group comes first, because the check button is built into it and the overlay copies its
    // size. The overlay is added to pDisplayGroup after it and therefore covers it.
    pGameGroup = pDisplayGroup->add<Stage>(
        Size{pItemXML.number("width", kDesignCanvas.width), pItemXML.number("height", kDesignCanvas.height)});
    if (const XmlNode xml = pItemXML.child("checkbutton"))
        buildCheckButton(xml);
    if (const XmlNode xml = pItemXML.child("playbutton"))
        buildPlayOverlay(xml);
    loadSoundHandlers();
    pIterations = pItemXML.integer("iterations", pIterations);
    if (const XmlNode xml = pItemXML.child("character"))
        buildCharacter(xml);
    sounds().playMusic(kMusic, kForever);
}

void GameAbstract::buildCheckButton(const XmlNode& xml) {
    pCheckButton =
        buildItem<ElasticButtonItem>(app(), *pGameGroup, {"checkbutton", xml, kCommonResources, pBasePath});
    pCheckButton->pDisplayGroup->position = leftTopOf(xml);
    // Nothing here looks at pGameFinished, so a checkResult override has to test it itself, as
    // MazeWithArrows does.
    pCheckButton->setCallback(asStep([this] { checkResult(); }));
}

void GameAbstract::buildPlayOverlay(const XmlNode& xml) {
    const Size size = pGameGroup->size();
    pBlackBg = pDisplayGroup->add<Stage>(size);
    const auto veil = pBlackBg->addAt<Rect>(size.center(), size, kBlack);
    veil->alpha = kOverlayAlpha;
    veil->swallowTouches();

    pPlayButton = newImageFromXML(xml, kCommonResources, *pBlackBg);
    // The button is wired directly and not through makeButton, so it still works on a replay, when
    // pGameFinished may be left true from the last round.
    squashOnPress(*pPlayButton, onTouchPlayButton());
    pPlayButton->swallowTouches();
}

void GameAbstract::buildCharacter(const XmlNode& xml) {
    pAnimatedCharacter = newInGameCharacter(*pDisplayGroup, {.characterName = xml.requireAttribute("id"),
                                                             .scale = xml.number("scale", 1),
                                                             .appearFrom = xml.attribute("appearfrom", ""),
                                                             .x = xml.number("x"),
                                                             .y = xml.number("y"),
                                                             .left = xml.number("left"),
                                                             .top = xml.number("top")});
}

void GameAbstract::loadSoundHandlers() {
    for (const XmlNode& xml : pItemXML.child("sound").children("file")) {
        // A sound is taken from the common folder only if it is marked as common and has no path
        // of its own. When two files share an id, the later one wins.
        const bool isCommon = xml.attribute("iscommonresource") == "1" && !xml.has("path");
        const std::string folder = isCommon ? kCommonResources : pResourcePath;
        pSoundHandlers[xml.attribute("id", "")] = audio().load({folder + fileNameOf(xml), pBasePath});
    }
}

Ref<Image> GameAbstract::addImage(const XmlNode& xml) const {
    const auto image = addImage(*pGameGroup, xml);
    image->position = leftTopOf(xml);
    return image;
}

// Starting

void GameAbstract::startGame(int level) {
    if (hasEnded())
        return;
    sounds().playMusic(kMusic, kForever);
    // The level has to be set before getXMLPuzzles, which filters by it, and pIteration cleared
    // before customStartGame, which may start the first iteration at once.
    setLevel(level);
    getXMLPuzzles();
    dispatchStartGameEvent();
    pIteration = 0;
    runStep([this] { customStartGame(); });
    if (pPlayButton)
        showPlayOverlay();
}

void GameAbstract::customStartGame() {
    // With a play button the start is left to onTouchPlayButton, which calls nextIteration a
    // second after the release.
    if (!pPlayButton)
        nextIteration();
}

void GameAbstract::getXMLPuzzles() {
    // The list is read afresh at each start, because the filter below removes puzzles for good. Of
    // puzzles for levels 1, 1 and 2, only the last remains at level 2; one without a level counts
    // as level 1.
    pXMLPuzzles = pItemXML.child("puzzles").children("puzzle");
    pPuzzlesTaken = 0;
    // A lone puzzle serves every level.
    if (pXMLPuzzles.size() > 1)
        std::erase_if(pXMLPuzzles, [this](const XmlNode& xml) { return xml.integer("level", 1) != pLevel; });
    if (pItemXML.attribute("random") == "1")
        pXMLPuzzles = unsortTable(random(), pXMLPuzzles);
}

void GameAbstract::dispatchStartGameEvent() {
    const BookManager& book = *app().gBookManager;
    const std::string sceneName = book.getCurrentSceneName().value_or("");
    app().analyticsLog("game_start", {{"game_id", sceneName}});
    pDisplayGroup->dispatch("startgame", GameStart{pLevel, sceneName, pGameModule, book.pId});
}

void GameAbstract::showPlayOverlay() {
    pBlackBg->visible = true;
    pPlayButton->setScale(kVanished);
    pPlayButton->to({.scale = 1, .time = kPopInTime, .delay = kPopInDelay, .easing = easing::outElastic});
}

void GameAbstract::hidePlayOverlay() {
    if (pBlackBg)
        pBlackBg->visible = false;
}

Squash GameAbstract::onTouchPlayButton() {
    return {.onRelease = [this] {
        hidePlayOverlay();
        sounds().stopVoiceOff();
        pTimer = after(kFirstIterationDelay, [this] { nextIteration(); });
    }};
}

// Playing

void GameAbstract::beforeNextIteration() {
    ++pIteration;
    // Puzzles wrap round: with three of them, the fourth iteration gets the first again. Without
    // puzzles the node is empty, which troubles only games that call puzzle(). The input lock is
    // not lifted here; a game does that itself when its round is ready.
    pCurrentPuzzle = pXMLPuzzles.empty() ? XmlNode{} : pXMLPuzzles[pPuzzlesTaken++ % pXMLPuzzles.size()];
}

const XmlNode& GameAbstract::puzzle() const {
    if (!pCurrentPuzzle)
        throw Error("there is no puzzle for level {}", pLevel);
    return pCurrentPuzzle;
}

void GameAbstract::goodAnswer(Duration delay) {
    pGameFinished = true;
    pDisplayGroup->dispatch("gameIterationOK", GameIteration{pIteration, pIterations});
    cheer();
    // What an earlier wrong answer left pending would unlock input, and let this iteration be won twice.
    pTimer.cancel();
    // With three iterations, the first and second lead to nextIteration and the third to
    // completion.
    if (pIteration < pIterations) {
        playSound("gameok");
        pTimer = after(delay, [this] { nextIteration(); });
    } else {
        playSound("gamecompleted");
        pTimer = after(delay, [this] { dispatchGameCompleted(); });
    }
}

void GameAbstract::badAnswer(Callback callback, Duration delay) {
    pGameFinished = true;
    playSound("wrong");
    commiserate();
    pDisplayGroup->dispatch("gameKO");
    sounds().stopVoiceOff();
    // Without a callback nothing here lifts the lock again, and that is left to the caller.
    if (callback)
        pTimer = after(delay, std::move(callback));
}

void GameAbstract::badAnswerThenRetry(Duration delay) {
    // The same iteration goes on after the delay, since pIteration is not touched.
    badAnswer([this] { pGameFinished = false; }, delay);
}

void GameAbstract::afterDestroy() {
    // Tween callbacks capture the game, as startArrowRotation does, so they are stopped before its
    // parts are taken down.
    engine().tweens().cancelAll();
    destroyInstructions();
    pSoundHandlers.clear();
    baseClassDestroy();
}

// Steps

void GameAbstract::runStep(const Callback& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        // After a failure the state may be half built, so input is locked instead of letting play
        // go on. The caller is not told and carries on: startGame still shows the play overlay.
        pGameFinished = true;
        engine().log().error("Scene \"{}\", {}: {}", app().gBookManager->getCurrentSceneName().value_or(""),
                             pItemXML.describe(), failure.what());
    }
}

Callback GameAbstract::asStep(Callback step) {
    // The result can be called even if the step is empty, whereas calling an empty std::function
    // would throw. The wrappers in makeButton and makePiece count on that.
    return [this, step = std::move(step)] {
        if (step)
            runStep(step);
    };
}

// Input

std::function<bool()> GameAbstract::takesTouches(const DisplayObject& object,
                                                 std::function<bool()> when) const {
    return [this, &object, when = std::move(when)] {
        // An object that holds the focus keeps receiving its touch after the game is finished, so
        // that a press or drag already begun can end properly. The object is captured by reference
        // and must outlive the returned function.
        return object.hasFocus() || (!pGameFinished && (!when || when()));
    };
}

void GameAbstract::makeButton(DisplayObject& button, Squash feel) {
    feel.when = takesTouches(button, feel.when);
    feel.onPress = asStep(feel.onPress);
    feel.onRelease = [this, choose = asStep(feel.onRelease)] {
        // With two buttons held at once, the first release may finish the round; the second is
        // then let go without choosing anything.
        if (!pGameFinished)
            choose();
    };
    squashOnPress(button, std::move(feel));
}

void GameAbstract::makePiece(DisplayObject& piece, Drag drag, Callback onAbandon) {
    drag.when = takesTouches(piece, drag.when);
    drag.onGrab = asStep(drag.onGrab);
    drag.limit = [this, &piece, limit = drag.limit](Vec2 wanted) {
        // Once the round is finished, a piece still held stays where it is, whatever the finger
        // does.
        if (pGameFinished)
            return piece.position;
        return limit ? limit(wanted) : wanted;
    };
    drag.onMove = [this, onMove = drag.onMove](double length) {
        if (onMove && !pGameFinished)
            runStep([&] { onMove(length); });
    };
    drag.onDrop = [this, drop = asStep(drag.onDrop), abandon = asStep(std::move(onAbandon))] {
        // A drag ends in exactly one of the two: a drop that counts, or onAbandon if the round was
        // finished meanwhile.
        pGameFinished ? abandon() : drop();
    };
    makeDraggable(piece, std::move(drag));
}

// Feedback

SoundManager& GameAbstract::sounds() const {
    return *app().gSoundManager;
}

void GameAbstract::playSound(const std::string& id) const {
    // An id that the XML does not declare is passed over in silence, so games can ask for sounds
    // that are optional.
    if (const auto found = pSoundHandlers.find(id); found != pSoundHandlers.end())
        audio().play(found->second);
}

void GameAbstract::react(const std::string& animation) {
    if (pAnimatedCharacter)
        pAnimatedCharacter->startAnimation(animation);
}

void GameAbstract::cheer() {
    audio().play(kCheerSound);
    react("ok");
}

void GameAbstract::commiserate() {
    audio().play(commonSound("losegame.mp3"));
    react("wrong");
}

void GameAbstract::showHint(Ref<Hint> hint) {
    // The previous hint is removed first, while pInstructions still refers to it; at most one is
    // kept.
    destroyInstructions();
    pInstructions = std::move(hint);
    pInstructions->startAnimation();
}

// Reading data

std::vector<XmlNode> requireChildren(const XmlNode& parent, std::string_view name, std::size_t atLeast) {
    auto children = parent.children(name);
    if (children.size() < atLeast)
        throw Error("{} needs at least {} <{}>, but has {}", parent.describe(), atLeast, name,
                    children.size());
    return children;
}

Vec2 requirePoint(const XmlNode& xml, Axes axes) {
    return {xml.requireNumber(axes.x), xml.requireNumber(axes.y)};
}

std::vector<Vec2> requirePositions(const XmlNode& parent, std::size_t atLeast, Axes axes) {
    std::vector<Vec2> points;
    // Points keep the order of their elements in the XML, and one missing coordinate fails the
    // whole list.
    for (const XmlNode& xml : requireChildren(parent, "position", atLeast))
        points.push_back(requirePoint(xml, axes));
    return points;
}

} // namespace daybook
