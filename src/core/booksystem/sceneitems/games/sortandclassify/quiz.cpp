/*
 * Deals cards from several groups onto one stack, records drops in pSlots and judges the slots in
 * checkResult. A slot's kind and a card's group are both the index of a group in the puzzle, so a
 * card fits any slot of its group. Grabbing a card empties its slot, dropping it may fill one, and
 * checking empties those filled wrongly.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/quiz.hpp"

#include "core/libs/tablehelper.hpp"

#include <utility>

namespace daybook::sortandclassify {
namespace {

constexpr double kReach = 300;
constexpr Duration kRetryDelay = 500ms;

} // namespace

void Quiz::build() {
    pItemXML.requireChild("checkbutton");
    pStack = requirePoint(pItemXML.requireChild("originalposition"));
    pTable = pGameGroup->add<Group>();
    // Until cards are dealt, an empty table would pass the check.
    pGameFinished = true;
}

void Quiz::nextIteration() {
    beforeNextIteration();
    pTable->removeChildren();
    pCards.clear();
    pSlots.clear();

    const auto groups = requireChildren(puzzle(), "group", 2);
    for (std::size_t group = 0; group < groups.size(); ++group)
        dealGroup(groups[group], group);
    // Raising the cards in random order mixes the groups; otherwise the stack would keep the order
    // of dealing. It also lifts them above the example pictures.
    for (const Card& card : unsortTable(random(), pCards))
        card.image->toFront();
    pGameFinished = false;
}

void Quiz::dealGroup(const XmlNode& xml, std::size_t group) {
    const auto positions = requirePositions(xml.requireChild("positions"), 2);
    // Shuffled before the loop below takes one item per position, so if there are more items than
    // positions, chance decides which are dealt.
    const auto items = unsortTable(random(), requireChildren(xml, "item", positions.size()));
    if (const XmlNode example = xml.child("example"))
        addImage(*pTable, example)->position = leftTopOf(example);

    for (std::size_t i = 0; i < positions.size(); ++i) {
        pSlots.push_back({.position = positions[i], .kind = group});
        const auto card = addImage(*pTable, items[i]);
        card->position = pStack;
        // Refers to the image, not to an element of pCards, which is still growing.
        makePiece(*card, onTouchPiece(*card), [this, &held = *card] { slideBack(held, pStack); });
        pCards.push_back({card, group});
    }
}

Drag Quiz::onTouchPiece(Image& card) {
    const auto grab = [this, &card] {
        // Caught on its way to the stack, it would otherwise slide on from under the finger.
        card.cancelTweens();
        card.toFront();
        vacate(pSlots, card);
    };
    return {.onGrab = grab, .onDrop = [this, &card] { drop(card); }};
}

void Quiz::drop(Image& card) {
    if (const auto slot = occupyNearest(pSlots, card, kReach)) {
        snapTo(card, *slot);
        playSound("snap");
    } else {
        slideBack(card, pStack);
    }
}

bool Quiz::holdsItsOwn(const Place& slot) const {
    return std::any_of(pCards.begin(), pCards.end(), [&slot](const Card& card) {
        return card.image == slot.occupant && card.group == slot.kind;
    });
}

void Quiz::checkResult() {
    if (pGameFinished)
        return;
    bool isRight = true;
    // Dealing adds one slot per card, so when all slots are right no card is left over. An empty
    // slot counts as wrong but has nothing to send back; a wrongly filled one is cleared as its
    // card is taken out.
    for (Place& slot : pSlots) {
        if (holdsItsOwn(slot))
            continue;
        isRight = false;
        if (const auto stranger = std::exchange(slot.occupant, nullptr))
            slideBack(*stranger, pStack);
    }
    if (isRight)
        goodAnswer();
    else
        badAnswerThenRetry(kRetryDelay);
}

} // namespace daybook::sortandclassify
