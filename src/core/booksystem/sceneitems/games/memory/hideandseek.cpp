/*
 * Hides an item in a place, mixes the places and waits for a tap. `startExposition` schedules the
 * whole show at once as delayed tweens, and the last of them calls `expositionComplete`, which
 * lets taps through. The place that hides the item is the first in `pHidingPlaces`, wherever it
 * ends up on the stage. `pShowing` blocks taps during the show and again after the first tap.
 */
#include "core/booksystem/sceneitems/games/memory/hideandseek.hpp"

#include "core/app.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/look.hpp"

namespace daybook::memory {
namespace {

constexpr std::size_t kFewestChoices = 2;
constexpr Duration kFadeTime = 500ms;

// The show, in the order of its parts.
constexpr Duration kGreetingTime = 500ms;
constexpr Duration kHopTime = 700ms;
constexpr Duration kBlinkTime = 300ms;
constexpr Duration kPauseBeforeMixing = 400ms;
constexpr Duration kSlideTime = 500ms;

constexpr Duration kPopOutTime = 700ms;
constexpr Duration kRevealDelay = 500ms;
constexpr Duration kRetryDelay = 3000ms;

} // namespace

void HideAndSeek::build() {
    pXMLItems = requireChildren(pItemXML.requireChild("items"), "item", kFewestChoices);
    pXMLHidingPlaces = requireChildren(pItemXML.requireChild("hidingplaces"), "item", kFewestChoices);
    pPositions = requirePositions(pItemXML.requireChild("positions"), kFewestChoices, kLeftTop);
    pItemOrigin = requirePoint(pItemXML.requireChild("itemorigin"), kLeftTop);
    // All puzzles are checked before play starts, so a bad one cannot stop the game halfway. The
    // check needs the places and positions read above.
    for (const XmlNode& xml : requireChildren(pItemXML.requireChild("puzzles"), "puzzle"))
        checkPuzzle(xml);
}

void HideAndSeek::checkPuzzle(const XmlNode& xml) const {
    // Called only because it throws when the number is missing. `nextIteration2` reads the value.
    xml.requireNumber("expositiontime");
    const int wanted = xml.requireInteger("numplaces");
    // Each place needs a picture and a position of its own: 5 pictures and 4 positions allow 4
    // places at most.
    const int most = std::min(getLength(pXMLHidingPlaces), getLength(pPositions));
    if (wanted < 1 || wanted > most)
        throw Error("{} asks for {} places, but there can be only 1 to {}", xml.describe(), wanted, most);
}

// Hiding

void HideAndSeek::nextIteration() {
    // The first time there is nothing to fade out.
    if (!pItem) {
        nextIteration2();
        return;
    }
    for (const auto& place : pHidingPlaces)
        place->to({.alpha = 0, .time = kFadeTime});
    pItem->to({.alpha = 0, .time = kFadeTime, .onComplete = asStep([this] { nextIteration2(); })});
}

void HideAndSeek::nextIteration2() {
    beforeNextIteration();
    pItem.discard();
    for (auto& place : pHidingPlaces)
        place.discard();
    pHidingPlaces.clear();
    pGameFinished = false;
    pShowing = true;
    pExpositionTime = puzzle().requireNumber("expositiontime") * 1ms;

    // Both lists are shuffled, so the first place can serve as the solution without its picture or
    // position giving it away.
    const auto pictures = unsortTable(random(), pXMLHidingPlaces);
    const auto positions = unsortTable(random(), pPositions);
    for (int i = 0; i < puzzle().requireInteger("numplaces"); ++i) {
        const auto place = pHidingPlaces.emplace_back(fadeIn(pictures[i], positions[i]));
        place->name = "hidingplace";
        place->onTap([this, isSolution = i == 0] {
            onTapItem(isSolution);
            return true;
        });
    }
    // The item fades in as long as the places do, so the show starts when everything can be seen.
    pItem = fadeIn(random().pick(pXMLItems), pItemOrigin, [this] { startExposition(); });
    pItem->name = "hider";
}

Ref<Image> HideAndSeek::fadeIn(const XmlNode& xml, Vec2 at, Callback then) const {
    const auto image = addImage(xml);
    image->position = at;
    image->alpha = 0;
    image->to({.alpha = 1, .time = kFadeTime, .onComplete = std::move(then)});
    return image;
}

void HideAndSeek::startExposition() {
    // Counted from the start of the show. With an exposition time of 1000 ms the item vanishes at
    // 500 + 700 + 1000 = 2200 ms, is gone at 2500 ms, and the mixing starts at 2900 ms.
    const Duration vanishing = kGreetingTime + kHopTime + pExpositionTime;
    pItem->to({.position = solution().position,
               .time = kHopTime,
               .delay = kGreetingTime,
               .easing = easing::outQuad});
    pItem->to({.alpha = 0, .time = kBlinkTime, .delay = vanishing});
    mixPlaces(vanishing + kBlinkTime + kPauseBeforeMixing);
}

void HideAndSeek::mixPlaces(Duration delay) {
    const auto slide = [](Vec2 to, Duration after) {
        return Tween{.position = to, .time = kSlideTime, .delay = after, .easing = easing::outQuad};
    };
    // Drawn from all positions, not just those in use, so a place may move to a spot that was
    // empty before.
    const auto positions = unsortTable(random(), pPositions);
    for (std::size_t i = 0; i < pHidingPlaces.size(); ++i) {
        Tween spread = slide(positions[i], delay + kSlideTime);
        // All places arrive at the same moment, so one callback is enough to end the show.
        if (i + 1 == pHidingPlaces.size())
            spread.onComplete = [this] { expositionComplete(); };
        pHidingPlaces[i]->to(slide(kDesignCanvas.center(), delay));
        pHidingPlaces[i]->to(std::move(spread));
    }
}

void HideAndSeek::expositionComplete() {
    pShowing = false;
    // The item is still invisible and was left at the old spot. It has to follow its place, or a
    // tap would reveal it where the place no longer is.
    pItem->position = solution().position;
}

// Seeking

void HideAndSeek::onTapItem(bool isSolution) {
    if (pShowing || pGameFinished)
        return;
    // Only one tap counts. The lock stays on until the next show is over.
    pShowing = true;
    if (isSolution) {
        pItem->alpha = 1;
        // Made tiny in the same step in which it becomes visible, so that it seems to pop out of
        // its place.
        pItem->setScale(kVanished);
        pItem->to({.scale = 1, .time = kPopOutTime, .easing = easing::outElastic});
        goodAnswer();
        return;
    }
    pItem->to({.alpha = 1, .time = kBlinkTime, .delay = kRevealDelay});
    const auto playAgain = [this] {
        // The count is taken back so that the same puzzle comes again. Its pictures, positions and
        // item are drawn anew.
        --pIteration;
        nextIteration();
    };
    badAnswer(playAgain, kRetryDelay);
}

} // namespace daybook::memory
