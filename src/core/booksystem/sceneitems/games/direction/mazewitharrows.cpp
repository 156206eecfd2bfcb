/*
 * Draws a random maze and lets the player walk a figure through it, one tapped cell at a time. The
 * layout is read once in build; nextIteration then makes a fresh maze, puts the walker and the
 * object at its two ends and paints everything into one group, which is discarded when the next
 * maze comes. A tap leads from onTapCell to a step or a bump, and after a step checkResult decides
 * whether the exit is reached. Taps count only while pAnimating and pGameFinished are both false.
 */
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.hpp"

#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/tablehelper.hpp"

namespace daybook::direction {
namespace {

constexpr int kDefaultSide = 5;
constexpr Maze::Place kStart{1, 1};
constexpr Maze::Place kFirstStep{1, 2};
constexpr Color kFarTint{0.8, 0.8, 0.8};
constexpr double kFarAlpha = 0.6;
constexpr Duration kStepTime = 300ms;
constexpr double kBumpShare = 1.0 / 3;
constexpr Duration kBumpTime = 100ms;
constexpr Duration kLockAfterBump = 500ms;

} // namespace

void MazeWithArrows::build() {
    for (const XmlNode& pair :
         unsortTable(random(), requireChildren(pItemXML.requireChild("objects"), "pair")))
        pXMLObjCharacterPairs.push_back({pair.requireChild("character"), pair.requireChild("object")});

    pXMLCell = pItemXML.requireChild("cell");
    const XmlNode walls = pItemXML.requireChild("walls");
    pPitch = {walls.requireNumber("width"), walls.requireNumber("height")};
    // East and south are enough: a cell's west and north walls are the east and south walls of its
    // neighbours, so each inner wall is drawn once.
    pSeparators = {{Maze::Direction::East, walls.requireChild("wallv"), walls.requireChild("nowallv")},
                   {Maze::Direction::South, walls.requireChild("wallh"), walls.requireChild("nowallh")}};

    const XmlNode box = pItemXML.requireChild("maze");
    pBox = Bounds::around(requirePoint(box), {box.requireNumber("maxwidth"), box.requireNumber("maxheight")});
}

// Drawing a maze

void MazeWithArrows::nextIteration() {
    beforeNextIteration();
    pMaze = Maze::generate(puzzle().integer("rows", kDefaultSide), puzzle().integer("columns", kDefaultSide),
                           random(), engine().log());

    pMazeRepresentation.discard();
    pMazeRepresentation = pGameGroup->add<Group>();
    // The pairs wrap round: with three of them, the fourth maze shows the first pair again. The
    // figures go in before paintMaze, which measures the group with them and then raises them
    // above the cells.
    createCharacters(pXMLObjCharacterPairs[pPairsTaken++ % pXMLObjCharacterPairs.size()]);
    paintMaze();
    pGameFinished = false;

    if (pIteration == 1)
        showHint(newTapHint(*pMazeRepresentation, positionOf(kFirstStep)));
}

void MazeWithArrows::createCharacters(const Pair& pair) {
    pCharacterPlace = kStart;
    pCharacter = draw(pair.character, positionOf(kStart));
    pCharacter->name = "walker";
    pObject = draw(pair.object, positionOf(pMaze->exit()));
    pObject->name = "object";
}

void MazeWithArrows::paintMaze() {
    pMap.clear();
    for (const Maze::Place place : pMaze->places()) {
        const auto image = draw(pXMLCell, positionOf(place));
        image->onTap([this, place] { onTapCell(place); });
        pMap.push_back({place, image});
    }
    for (const Maze::Place place : pMaze->places())
        paintSeparators(place);
    fitDrawing();
    pObject->toFront();
    pCharacter->toFront();
    highlightAvailableCells();
}

void MazeWithArrows::paintSeparators(Maze::Place place) {
    for (const auto& [side, closed, open] : pSeparators)
        if (const Maze::Place next = place.next(side); pMaze->contains(next))
            draw(pMaze->isOpen(place, side) ? open : closed, lerp(positionOf(place), positionOf(next), 0.5));
}

/// Centred once and for all, so that the maze stays put when the hint or the stars reach beyond it.
void MazeWithArrows::fitDrawing() {
    // For a box of 800 by 600 and a drawing of 1000 by 600 the smaller ratio, 0.8, is taken, so
    // both sides fit. The drawing's centre is scaled too, because it is the group's origin that is
    // being placed.
    const Bounds drawn = pMazeRepresentation->localBounds().value();
    const double scale = std::min(pBox.width() / drawn.width(), pBox.height() / drawn.height());
    pMazeRepresentation->setScale(scale);
    pMazeRepresentation->position = pBox.center() - drawn.center() * scale;
}

void MazeWithArrows::highlightAvailableCells() {
    for (const auto& [place, image] : pMap) {
        // Walls play no part here, so a bright cell may still lie behind a closed side. The
        // walker's own cell is no step away and stays dim.
        const bool isNear = pCharacterPlace.directionTo(place).has_value();
        image->fill.color = isNear ? kWhite : kFarTint;
        image->alpha = isNear ? 1 : kFarAlpha;
    }
}

Ref<Image> MazeWithArrows::draw(const XmlNode& xml, Vec2 at) const {
    const auto image = addImage(*pMazeRepresentation, xml);
    image->position = at;
    return image;
}

Vec2 MazeWithArrows::positionOf(Maze::Place place) const {
    // The first cell is the group's origin; with a pitch of 100 by 80, row 2, column 3 lies at
    // (200, 80).
    return Vec2{place.pColumn - 1, place.pRow - 1} * pPitch;
}

// Walking

void MazeWithArrows::onTapCell(Maze::Place place) {
    if (pAnimating || pGameFinished)
        return;
    if (const auto direction = pCharacterPlace.directionTo(place))
        tryToMoveCharacter(*direction);
    else
        engine().log().print("Cannot walk more than 1 cell");
}

void MazeWithArrows::tryToMoveCharacter(Maze::Direction direction) {
    pAnimating = true;
    if (pMaze->isOpen(pCharacterPlace, direction))
        moveTo(pCharacterPlace.next(direction));
    else
        bumpTowards(pCharacterPlace.next(direction));
}

void MazeWithArrows::moveTo(Maze::Place place) {
    // The place changes before the walker has glided there, so checkResult and the highlighting
    // already work with the new cell.
    pCharacterPlace = place;
    finishMove({.position = positionOf(place), .time = kStepTime, .easing = easing::outQuad});
    checkResult();
    destroyInstructions();
    highlightAvailableCells();
}

void MazeWithArrows::bumpTowards(Maze::Place place) {
    // Out and back take 200 ms, but the wrong answer locks taps for 500 ms, so the longer lock
    // decides when the child can go on.
    badAnswerThenRetry(kLockAfterBump);
    const Vec2 home = positionOf(pCharacterPlace);
    pCharacter->to({.position = lerp(home, positionOf(place), kBumpShare), .time = kBumpTime});
    finishMove({.position = home, .time = kBumpTime, .delay = kBumpTime});
}

/// Taps count again when this last leg is over.
void MazeWithArrows::finishMove(Tween leg) {
    leg.onComplete = [this] { pAnimating = false; };
    pCharacter->to(std::move(leg));
}

void MazeWithArrows::checkResult() {
    // A check button also calls this, possibly before the first maze exists or after the exit was
    // reached.
    if (pGameFinished || !pMaze)
        return;
    if (pCharacterPlace != pMaze->exit()) {
        playSound("snap");
        dispatchGameOK();
        return;
    }
    goodAnswer();
    burstStars(*pMazeRepresentation, pObject->position);
    pObject->visible = false;
}

} // namespace daybook::direction
