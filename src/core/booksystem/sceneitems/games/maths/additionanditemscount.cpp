/*
 * Plays one addition per iteration on a pad of nine number buttons that are built once and kept.
 * Each iteration throws away the last sum, draws a new one, shows it as dots with numerals, and
 * hides only the numeral of the result. Two delayed pulses speak the addends, and all their tweens
 * share one tag so that a right answer can cut them short. A tap is compared with pSolution, which
 * also serves as an index into the buttons, so no sum may exceed the pad.
 */
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.hpp"

#include "core/booksystem/sceneitems/games/maths/spokennumber.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "engine/time/tweens.hpp"

#include <algorithm>
#include <array>

namespace daybook::maths {
namespace {

/// The largest sum of each iteration.
constexpr std::array kLevelData{5, 5, 5, 7, 7, 7, 9, 9, 9};

constexpr int kPadColumns = 3;
constexpr int kPadNumbers = 9;
constexpr Vec2 kFirstButton{460, 490};
constexpr Vec2 kButtonStep{150, 122};
constexpr Size kButtonSize{107, 107};
constexpr double kPressedScale = 0.8;
constexpr Duration kRetryDelay = 300ms;

constexpr Size kAmountSize{106, 120};
constexpr Vec2 kStatementPlace{500, 270};
constexpr Vec2 kSecondAddend{195, 0};
constexpr Vec2 kSumPlace{800, 270};

// Shared by both pulses, so that one cancel reaches the running one and the waiting one.
constexpr const char* kStatementTag = "statement";
constexpr double kPulseScale = 1.2;
constexpr Duration kPulseTime = 1000ms;
constexpr Duration kSecondPulseDelay = 2000ms;

// For example, "dots" and 5 give "addition/dots5.png".
std::string pictureOf(std::string_view kind, int number) {
    return fmt::format("addition/{}{}.png", kind, number);
}

} // namespace

// Iterations outside the table take its nearest row: 4 reads index 3 and gives 7, while 12 is
// clamped to 9 and gives 9. With SameAddends, 2+3 and 3+2 count as different sums.
OperationRules additionRulesFor(int iteration) {
    const int row = std::clamp(iteration, 1, static_cast<int>(kLevelData.size()));
    return {.largest = kLevelData[row - 1], .repeat = Repeat::SameAddends};
}

void AdditionAndItemsCount::build() {
    // Nothing else would begin the first iteration.
    pItemXML.requireChild("playbutton");
    // Until there is a sum, no answer can be judged.
    pGameFinished = true;
    for (int number = 1; number <= kPadNumbers; ++number)
        addButton(number);
}

void AdditionAndItemsCount::addButton(int number) {
    // Remainder and whole division give column and row: 5 becomes cell (1, 1), which lies at (610,
    // 612).
    const Vec2 cell{(number - 1) % kPadColumns, (number - 1) / kPadColumns};
    const auto button = pButtons.emplace_back(pGameGroup->addAt<Image>(
        kFirstButton + kButtonStep * cell, file(pictureOf("button", number)), kButtonSize));
    // The press handler refers to the image itself and not to an element of pButtons, whose
    // elements move as the vector grows.
    makeButton(*button, {.onPress = [&key = *button] { key.setScale(kPressedScale); },
                         .onRelease = [this, number] { onTouchButton(number); },
                         .consumes = false});
}

void AdditionAndItemsCount::nextIteration() {
    beforeNextIteration();
    pTextItem.discard();
    pSolutionItems.discard();
    const Operation sum =
        createComplexOperation(random(), additionRulesFor(pIteration), pOldOperations).operation;
    pSolution = sum.c;

    // Half the distance to the second addend is taken off, so the pair is centred on the place:
    // the addends stand at x 402.5 and 597.5.
    pTextItem = pGameGroup->addAt<Group>(kStatementPlace - kSecondAddend / 2);
    const Amount first = addAmount(*pTextItem, {}, sum.a);
    const Amount second = addAmount(*pTextItem, kSecondAddend, sum.b);
    pSolutionItems = pGameGroup->addAt<Group>(kSumPlace);
    pSum = addAmount(*pSolutionItems, {}, sum.c);
    // The dots of the sum stay visible for counting; the numeral would give the answer away.
    pSum.pNumber->visible = false;
    pGameFinished = false;

    // The first pulse ends after 1000 ms and is followed by "plus"; the second starts at 2000 ms,
    // which leaves the word a second of its own.
    pulseAndSay(*first.pNumber, sum.a, 0ms, [this] { sounds().directPlayVoiceOff("plus.mp3"); });
    pulseAndSay(*second.pNumber, sum.b, kSecondPulseDelay, [this] {
        // Checked when the pulse ends, because a hint is made only in the first iteration, and
        // further down.
        if (pInstructions)
            pInstructions->startAnimation();
    });
    if (pIteration == 1) {
        destroyInstructions();
        pInstructions = newTapHint(*pGameGroup, pButtons[pSolution - 1]->position);
    }
}

AdditionAndItemsCount::Amount AdditionAndItemsCount::addAmount(Group& parent, Vec2 at, int number) const {
    return {parent.addAt<Image>(at, file(pictureOf("dots", number)), kAmountSize),
            parent.addAt<Image>(at, file(pictureOf("number", number)), kAmountSize)};
}

// The number is spoken when the delay is over, not when this is called. The easing brings the
// numeral back to its own scale, so `then` runs with the numeral at rest.
void AdditionAndItemsCount::pulseAndSay(Image& numeral, int number, Duration delay, Callback then) {
    numeral.to({.scale = kPulseScale,
                .time = kPulseTime,
                .delay = delay,
                .easing = easing::thereAndBack,
                .tag = kStatementTag,
                .onStart = asStep([this, number] { sayNumber(sounds(), number); }),
                .onComplete = asStep(std::move(then))});
}

void AdditionAndItemsCount::onTouchButton(int number) {
    // A wrong tap leaves the sum, its pulses and the hint as they are, so the same question stays
    // open.
    if (number != pSolution) {
        badAnswerThenRetry(kRetryDelay);
        return;
    }
    burstStars(*pGameGroup, pButtons[number - 1]->position);
    pSum.pNumber->visible = true;
    destroyInstructions();
    // A quick answer can come before the second addend has been spoken; its pulse must not start
    // over the praise.
    engine().tweens().cancel(kStatementTag);
    goodAnswer();
    sayNumber(sounds(), pSolution);
}

} // namespace daybook::maths
