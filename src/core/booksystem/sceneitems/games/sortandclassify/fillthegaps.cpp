/*
 * Lets pieces be dragged into a picture and judges them in one of two ways, chosen by whether
 * pCheckButton is set. Without it, each drop is compared with the piece's drop area, and a counter
 * tells when the last piece is placed. With it, drops are recorded in pSlots through occupyNearest
 * and vacate, and checkResult compares those slots with pPieces index by index. Each iteration
 * rebuilds both lists before it attaches the touch handlers.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/fillthegaps.hpp"

#include "core/coreinit.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"

namespace daybook::sortandclassify {
namespace {

// Numbered by position: entry 0 is droparea 1, which is how requireDropArea and dropAreaUnder
// count.
constexpr Bounds kDropAreas[] = {Bounds::around({200, 420}, {400, 370}),
                                 Bounds::around({670, 420}, {470, 370}),
                                 Bounds::around({1132, 420}, {400, 370})};
constexpr double kReach = 200;
constexpr double kLiftedScale = 1.07;
constexpr Duration kLiftTime = 500ms;
constexpr Duration kRetryDelay = 100ms;

int requireDropArea(const XmlNode& xml) {
    const int number = xml.requireInteger("droparea");
    if (number < 1 || number > std::ssize(kDropAreas))
        throw Error("{} names droparea {}, which does not exist", xml.describe(), number);
    return number;
}

} // namespace

void FillTheGaps::Piece::lift() const {
    image->toFront();
    image->cancelTweens();
    image->to({.scale = kLiftedScale, .time = kLiftTime, .easing = easing::outElastic});
}

void FillTheGaps::build() {
    for (const Bounds& area : kDropAreas)
        pDropAreas.push_back(pGameGroup->addAt<Rect>(area.center(), area.size(), kTransparent));
    // Until there are pieces, an empty picture would pass the check.
    pGameFinished = true;
}

void FillTheGaps::nextIteration() {
    beforeNextIteration();
    removePieces();
    pBase.discard();
    pCurrentPiece = 1;
    pGameFinished = false;

    if (const XmlNode base = puzzle().child("base"))
        pBase = addItem<ImageItem>("base", base);
    createPuzzlePieces(puzzle().requireChild("pieces"));
    // The handlers keep references to elements of pPieces, so the vector must be complete by now:
    // a later push_back could move its elements and leave the references dangling.
    for (Piece& piece : pPieces)
        makePiece(*piece.image, pCheckButton ? onPieceTouchWithCheck(piece) : onPieceTouch(piece),
                  [&piece] { piece.sendBack(); });
    if (pCheckButton)
        pCheckButton->pDisplayGroup->toFront();

    // With a check button nothing else ends the hint, which would go on pointing at the first picture.
    destroyInstructions();
    if (pIteration == 1)
        showHint(newDragHint(*pGameGroup, {.from = pPieces.front().start, .to = pPieces.front().target}));
}

void FillTheGaps::createPuzzlePieces(const XmlNode& piecesXML) {
    for (const XmlNode& xml : requireChildren(piecesXML, "item", 2)) {
        pPieces.push_back(createPiece(xml));
        // Same index as the piece just added; checkResult depends on it.
        pSlots.push_back({.position = pPieces.back().target});
    }
}

FillTheGaps::Piece FillTheGaps::createPiece(const XmlNode& xml) const {
    // With a check button the area stays 0 and droparea is not read, so the data may omit it.
    Piece piece{.target = requirePoint(xml, kLeftTop),
                .start = requirePoint(xml, {"originalleft", "originaltop"}),
                .startScale = puzzle().number("initscale", 1),
                .dropArea = pCheckButton ? 0 : requireDropArea(xml)};
    piece.image = addImage(*pGameGroup, xml);
    piece.image->position = piece.start;
    piece.image->setScale(piece.startScale);
    piece.image->rotation = xml.number("rotation", 0);
    return piece;
}

void FillTheGaps::removePieces() {
    for (Piece& piece : pPieces)
        piece.image.discard();
    pPieces.clear();
    pSlots.clear();
}

// Judging each drop

Drag FillTheGaps::onPieceTouch(Piece& piece) {
    const auto drop = [this, &piece] {
        // An empty result equals no number, so a drop outside the areas is refused.
        if (dropAreaUnder(piece) == piece.dropArea)
            accept(piece);
        else
            refuse(piece);
    };
    return {.when = [&piece] { return !piece.solved; },
            .onGrab = [&piece] { piece.lift(); },
            .onDrop = drop,
            .consumes = false};
}

// Areas are tried in order and the first overlap wins: a piece lying across areas 1 and 2 counts
// as being in 1.
std::optional<int> FillTheGaps::dropAreaUnder(const Piece& piece) const {
    for (std::size_t i = 0; i < pDropAreas.size(); ++i)
        if (objectsOverlap(pDropAreas[i], piece.image))
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

void FillTheGaps::accept(Piece& piece) {
    piece.solved = true;
    burstStars(*pGameGroup, piece.image->position);
    snapTo(*piece.image, piece.target);
    // The counter starts at 1 and is raised before the test. With three pieces it goes to 2, 3,
    // then 4, and 4 > 3 ends the puzzle.
    if (++pCurrentPiece > pPieces.size()) {
        playSound("completed");
        goodAnswer();
    } else {
        dispatchGameOK();
        playSound("pieceplaced");
    }
    destroyInstructions();
}

void FillTheGaps::refuse(const Piece& piece) {
    playSound("snap");
    badAnswerThenRetry(kRetryDelay);
    piece.sendBack();
}

// Judging by the check button

Drag FillTheGaps::onPieceTouchWithCheck(const Piece& piece) {
    const auto grab = [this, &piece] {
        piece.lift();
        // Frees the place first, since occupyNearest refuses a taken one, even if taken by this
        // very piece.
        vacate(pSlots, *piece.image);
    };
    return {.onGrab = grab, .onDrop = [this, &piece] { snapOrSendBack(piece); }, .consumes = false};
}

void FillTheGaps::snapOrSendBack(const Piece& piece) {
    if (const auto slot = occupyNearest(pSlots, *piece.image, kReach)) {
        snapTo(*piece.image, *slot);
        playSound("snap");
    } else {
        piece.sendBack();
    }
}

void FillTheGaps::checkResult() {
    if (pGameFinished)
        return;
    bool isRight = true;
    // Right pieces stay; the others lose their slot and go home. If A and B are swapped, A is
    // taken out of slot 1, then B finds slot 1 empty and is taken out of slot 0, so both go back.
    for (std::size_t i = 0; i < pPieces.size(); ++i) {
        if (pSlots[i].occupant == pPieces[i].image)
            continue;
        isRight = false;
        vacate(pSlots, *pPieces[i].image);
        pPieces[i].sendBack();
    }
    if (!isRight) {
        badAnswerThenRetry(kRetryDelay);
        return;
    }
    playSound("completed");
    goodAnswer();
    for (const Piece& piece : pPieces)
        burstStars(*pGameGroup, piece.target);
}

} // namespace daybook::sortandclassify
