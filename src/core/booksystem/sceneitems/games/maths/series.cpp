/*
 * Lays out a row that follows a repeating pattern and lets dragged copies of the source items fill
 * what is left of it. A touch on a source makes a copy and passes the touch on to it. The drop
 * then either fixes the copy at `pPositions[pIndex]` or sends it home, where it is removed. Laying
 * and dropping share `pSolution` and `pIndex`, so `layPattern` has to run before touches are let
 * in.
 */
#include "core/booksystem/sceneitems/games/maths/series.hpp"

#include "core/booksystem/sceneitems/image.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/particledesigner.hpp"

#include <algorithm>

namespace daybook::maths {
namespace {

constexpr Onlookers::Stands kStands{{{135, 595}, 0.2}, {{280, 700}, 0.16}, {{448, 700}, 0.17}};
/// The position that the hint points at, from 1.
constexpr std::size_t kHintPosition = 4;
constexpr int kShortestPattern = 2;
/// Far more than any row has room for.
constexpr int kLongestPattern = 1000;
/// From a position to the foot of the piece on it.
constexpr Vec2 kFootOffset{0, 22};
constexpr double kSnapDistance = 75;
constexpr double kLiftedScale = 1.07;
constexpr double kLiftedAlpha = 0.7;
constexpr Duration kLiftTime = 100ms;
constexpr Duration kPlaceTime = 100ms;
constexpr Duration kHomeTime = 200ms;
constexpr Duration kRetryDelay = 500ms;

std::string numbered(std::string_view id, int index) {
    return fmt::format("{}{}", id, index + 1);
}

} // namespace

std::vector<int> drawPattern(Random& random, int items, int shortest, int longest) {
    const int length =
        shortest < longest ? random.between(std::max(shortest, kShortestPattern), longest) : shortest;
    // A length of zero or less becomes 1, so that `front` and `back` below exist and the pattern
    // can serve as a divisor in `layPattern`.
    std::vector<int> pattern(std::clamp(length, 1, kLongestPattern));
    for (int& item : pattern)
        item = random.between(0, items - 1);
    // The last item is set off from the first by 1 to `items - 1`, which can never lead back to
    // the first. With 4 items and a first of 3, the last becomes 0, 1 or 2. As the pattern
    // repeats, these two stand side by side in the row.
    if (pattern.size() > 1 && items > 1)
        pattern.back() = (pattern.front() + random.between(1, items - 1)) % items;
    return pattern;
}

void Series::build() {
    pPositions = requirePositions(pItemXML.requireChild("seriespositions"), kHintPosition);
    // The row is filled from the position that the data lists last. From here on index 0 means
    // that one, for the squares, the solution and `pIndex` alike.
    std::reverse(pPositions.begin(), pPositions.end());
    pCharacters = pGameGroup->add<Onlookers>(kStands);
}

void Series::nextIteration() {
    beforeNextIteration();
    pBoard.discard();
    pBoard = pGameGroup->add<Group>();
    pItems = requireChildren(puzzle(), "item");

    const int positions = static_cast<int>(pPositions.size());
    // Without a "serielength" the row takes up all positions. The upper bound matters because the
    // length is used as an index into `pPositions`.
    const int length = std::clamp(puzzle().integer("serielength", positions), 1, positions);
    if (const XmlNode square = puzzle().child("endsquare"))
        for (int i = 0; i < length; ++i)
            addPicture(*pBoard, numbered("cell", i), square, pPositions[i]);
    for (int item = 0; item < std::ssize(pItems); ++item)
        addSourceItem(item);
    layPattern(length);
    // Sources ignore touches while this is true, so it is cleared only when the new solution and
    // index are in place.
    pGameFinished = false;

    if (pIteration == 1)
        showHint(newDragHint(*pGameGroup, {.from = leftTopOf(pItems[pSolution.front()]),
                                           .to = pPositions[kHintPosition - 1]}));
}

Ref<Group> Series::addPicture(Group& parent, std::string id, const XmlNode& xml, Vec2 at) const {
    const auto picture =
        buildItem<ImageItem>(app(), parent, {std::move(id), xml, pResourcePath, pBasePath})->pDisplayGroup;
    picture->position = at;
    return picture;
}

// With the anchor at its lower edge, a piece of any height stands on the same line, and its
// position means its foot.
Ref<Group> Series::addPiece(std::string id, int item, Vec2 foot) const {
    const auto piece = addPicture(*pBoard, std::move(id), pItems[item], foot);
    piece->anchor.y = 1;
    return piece;
}

void Series::addSourceItem(int item) {
    const auto source = pBoard->addAt<Group>(leftTopOf(pItems[item]));
    if (const XmlNode square = puzzle().child("square"))
        addPicture(*source, numbered("square", item), square);
    addPicture(*source, numbered("sourceItemImage", item), pItems[item]);
    source->onTouch([this, item](const Touch& touch) {
        if (touch.began() && !pGameFinished)
            onCreateObject(item, touch);
    });
}

void Series::layPattern(int length) {
    const auto pattern = drawPattern(random(), static_cast<int>(pItems.size()),
                                     puzzle().requireInteger("min"), puzzle().requireInteger("max"));
    pSolution.clear();
    // A pattern of 0, 2 in a row of 5 gives 0, 2, 0, 2, 0. A pattern longer than the row is cut
    // off.
    for (int i = 0; i < length; ++i)
        pSolution.push_back(pattern[i % pattern.size()]);

    // At least one piece is left to the child, or the iteration could not end.
    const int laid =
        std::clamp(puzzle().integer("numpiecesatstart", static_cast<int>(pattern.size())), 0, length - 1);
    for (int i = 0; i < laid; ++i)
        addPiece(numbered("solution", i), pSolution[i], pPositions[i] + kFootOffset);
    // The pieces laid fill the indices before this one. With a pattern of 3 in a row of 6, three
    // are laid and the child starts at index 3, the fourth position.
    pIndex = laid;
}

void Series::onCreateObject(int item, const Touch& touch) {
    const Vec2 home = leftTopOf(pItems[item]);
    // `Copy` only refers to its picture. The board keeps the picture alive until `destroyItem`
    // removes it or the board is discarded.
    const Copy copy{*addPiece("creator", item, home), item, home};
    makePiece(copy.picture, onObjectTouch(copy), [copy] { sendHome(copy); });
    // The finger on the source item goes on with the copy.
    copy.picture.touched.emit(touch);
}

Drag Series::onObjectTouch(const Copy& copy) {
    // A copy may be caught on its way home. That tween has to be cancelled first, since its end
    // would remove the copy from under the finger.
    const auto lift = [&picture = copy.picture] {
        picture.cancelTweens();
        picture.toFront();
        picture.to({.scale = kLiftedScale, .alpha = kLiftedAlpha, .time = kLiftTime});
    };
    return {.onGrab = lift, .onDrop = [this, copy] { drop(copy); }, .consumes = false};
}

void Series::drop(const Copy& copy) {
    // Only the next free position counts. A copy dropped elsewhere, even on a later position where
    // it would fit, goes home without being judged wrong. At exactly 75 it is already too far
    // away.
    if (distance(copy.picture.position, pPositions[pIndex]) >= kSnapDistance) {
        sendHome(copy);
    } else if (copy.item == pSolution[pIndex]) {
        place(copy);
    } else {
        pCharacters->react("wrong");
        badAnswerThenRetry(kRetryDelay);
        sendHome(copy);
    }
}

void Series::place(const Copy& copy) {
    playSound("gameok");
    burstStars(*pGameGroup, copy.picture.position);
    // A placed piece can no longer be dragged. Its lifting tween may still be running and would
    // work against the return to full size and opacity.
    copy.picture.removeListeners();
    copy.picture.cancelTweens();
    copy.picture.to(
        {.position = pPositions[pIndex] + kFootOffset, .scale = 1, .alpha = 1, .time = kPlaceTime});
    destroyInstructions();
    // The index moves on only now, because the tween above still needed the current position. With
    // the sixth of 6 placed it becomes 6, and the iteration is won.
    if (++pIndex < pSolution.size()) {
        dispatchGameOK();
        return;
    }
    pCharacters->react("ok");
    goodAnswer();
}

void Series::sendHome(const Copy& copy) {
    copy.picture.cancelTweens();
    copy.picture.to({.position = copy.home,
                     .scale = 1,
                     .time = kHomeTime,
                     .easing = easing::outQuad,
                     .onComplete = [copy] { destroyItem(copy.picture); }});
}

// The result is empty for a list without entries as well as for a full one, so a caller has to
// check it before using it as an index.
std::optional<std::size_t> Series::findFirstFreePosition() const {
    for (std::size_t i = 0; i < pEndPositions.size(); ++i)
        if (!pEndPositions[i])
            return i;
    return std::nullopt;
}

} // namespace daybook::maths
