/*
 * Asks for hours from a shuffled list and judges where the hand was last let go. Each round takes
 * an hour, speaks it and shows it on the label, which also opens the hand to touch. Touches then
 * run through grabHand, turnHand and releaseHand, and the last of these stores the hour that
 * checkResult compares. The list counts in 24 hours but the hand in 12, so onDial stands between
 * them in every comparison.
 */
#include "core/booksystem/sceneitems/games/time/clock.hpp"

#include "core/libs/instructions/circulardrag.hpp"
#include "core/libs/tablehelper.hpp"

#include <cmath>

namespace daybook::time {
namespace {

constexpr int kHoursOnDial = 12;
constexpr double kFullTurn = 360;
constexpr double kDegreesPerHour = kFullTurn / kHoursOnDial;
constexpr Vec2 kPivot{0.5, 0.9};
constexpr Duration kSnapTime = 300ms;
constexpr Duration kRepeatDelay = 3500ms;

// 19 becomes 7, while 12 stays 12 and does not become 0.
constexpr int onDial(int hour) {
    return hour > kHoursOnDial ? hour - kHoursOnDial : hour;
}

// Brings 400 to 40 and -30 to 330. Exactly 360 is left as it is. One added turn is enough for
// negative input, because turnHand passes nothing below -360.
double withinOneTurn(double angle) {
    if (angle > kFullTurn)
        return std::fmod(angle, kFullTurn);
    return angle < 0 ? angle + kFullTurn : angle;
}

} // namespace

void Clock::build() {
    pItemXML.requireChild("checkbutton");
    buildHand(pItemXML.requireChild("hourshand"));
    pHourLabel = addItem<SimpleText>("hourlabel", pItemXML.requireChild("timelabel"));
    pHourLabel->pDisplayGroup->visible = false;
    pSolutions = unsortTable(random(), pSolutions);
    pInstructions = newCircularDragHint(
        *pGameGroup, {.center = pHoursHand.image->position + Vec2{30, 0}, .radius = 100, .duration = 500ms});
    // Nothing can be judged before an hour has been asked.
    pGameFinished = true;
}

void Clock::buildHand(const XmlNode& xml) {
    Image& hand = *(pHoursHand.image = addImage(xml));
    // The hand turns about its anchor, near its lower end: 180 down from the top on a hand 200
    // high. angleOf measures from the same point.
    hand.anchor = kPivot;
    hand.position.y += hand.height / 2;
    onHold(hand, onHandTouch());
}

// Asking and judging

void Clock::nextIteration() {
    beforeNextIteration();
    // Must come first, since askedHour reads the entry before pIndex and would throw while that is
    // still 0.
    takeNextHour();
    repeatAudio();
    pHourLabel->changeText(fmt::format("{}:00", onDial(askedHour())));
    pHourLabel->pDisplayGroup->visible = true;
    if (pInstructions)
        pInstructions->startAnimation();
}

/// Passes over the hour at which the hand stands, which the list holds at most twice.
void Clock::takeNextHour() {
    do {
        // Once all hours are used, the list is shuffled again and starts over.
        if (pIndex == pSolutions.size()) {
            pSolutions = unsortTable(random(), pSolutions);
            pIndex = 0;
        }
        // Counted up before the test below, which already looks at the new hour. Before the hand
        // is first turned, pLastHour is empty and equals no hour, so nothing is passed over.
        ++pIndex;
    } while (onDial(askedHour()) == pHoursHand.pLastHour);
}

void Clock::repeatAudio() {
    // The recording goes by the 24-hour number: 19 plays clock19.mp3 while the label reads 7:00.
    sounds().directPlayVoiceOff(fmt::format("clock{}.mp3", askedHour()));
    pGameFinished = false;
}

void Clock::checkResult() {
    if (pGameFinished)
        return;
    sounds().stopVoiceOff();
    // pHour dates from the last release, not from where a finger may be holding the hand now.
    if (onDial(askedHour()) == pHoursHand.pHour) {
        // A finger may have taken the hand since the button was pressed. Its release will not be heard.
        pHoursHand.image->releaseFocus();
        snapHandTo(pHoursHand.pHour);
        return goodAnswer();
    }
    // The repeat of an earlier wrong answer would outlive a right one, and unlock input during its cheer.
    pTimer.cancel();
    badAnswer([this] { repeatAudio(); }, kRepeatDelay);
    pGameFinished = false;
}

// Turning the hand

Hold Clock::onHandTouch() {
    return {.when = [this] { return !pGameFinished; },
            .onPress = [this](const Touch& touch) { grabHand(touch); },
            .onMove = [this](const Touch& touch) { turnHand(touch); },
            .onRelease = [this](const Touch&) { releaseHand(); },
            .consumes = false};
}

double Clock::angleOf(const Touch& touch) const {
    const Vec2 offset = pGameGroup->contentToLocal(touch.position) - pHoursHand.image->position;
    // With y pointing down, a touch straight above the pivot gives 0, to the right 90, below 180
    // and to the left 270.
    return 180 - degrees(std::atan2(offset.x, offset.y));
}

void Clock::grabHand(const Touch& touch) {
    pHoursHand.image->cancelTweens();
    // Keeps the hand from jumping to the finger: grabbed at 100 while it stands at 90, it stays 10
    // behind, and a finger at 130 turns it to 120.
    pHoursHand.pCurrentAngle = angleOf(touch) - pHoursHand.image->rotation;
}

void Clock::turnHand(const Touch& touch) {
    pHoursHand.image->rotation = withinOneTurn(angleOf(touch) - pHoursHand.pCurrentAngle);
    const int sector = static_cast<int>(pHoursHand.image->rotation / kDegreesPerHour);
    if (sector != pHoursHand.pLastHour)
        playSound("clac");
    pHoursHand.pLastHour = sector;
}

void Clock::releaseHand() {
    // Rounds to the nearest hour, so 200 degrees gives 7 and 350 gives 12.
    const int hour = static_cast<int>(std::lround(pHoursHand.image->rotation / kDegreesPerHour));
    snapHandTo(hour);
    pHoursHand.pHour = hour;
    // Done after the snap, because from 10 degrees the hand should fall back to 0 and not travel
    // on to 360.
    if (hour == 0)
        pHoursHand.pLastHour = pHoursHand.pHour = kHoursOnDial;
    destroyInstructions();
}

void Clock::snapHandTo(int hour) {
    pHoursHand.image->to(
        {.rotation = hour * kDegreesPerHour, .time = kSnapTime, .easing = easing::outBounce});
}

} // namespace daybook::time
