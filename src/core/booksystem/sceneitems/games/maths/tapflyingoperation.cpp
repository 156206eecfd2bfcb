/*
 * Shows a sum or difference and sends flyers across the stage, each with a value that is compared
 * with `pSolution` when it is tapped. `nextIteration` draws the question and sets a timer. Each
 * launch then sets the timer for the next one, and the chain stops when a launch finds
 * `pGameFinished` set. The hint rides along with a flyer, and while it is still free `drawValue`
 * strongly favours the result.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"

#include "core/coreinit.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/look.hpp"

namespace daybook::maths {
namespace {

constexpr Vec2 kHintRest{100, 100};
constexpr Vec2 kHintOffset{0, 50};
constexpr double kTappedScale = 0.5;
constexpr Duration kPopTime = 700ms;
constexpr Duration kFirstFlyerDelay = 1000ms;
constexpr Duration kRetryDelay = 300ms;
// Heights count downwards from the top of the stage, so the highest flight has the smaller number.
constexpr int kHighestFlight = 350;
constexpr int kLowestFlight = 850;
constexpr int kProbStep = 5;
constexpr int kProbWithHint = 100;

} // namespace

Duration TapFlyingOperation::TimeRange::draw(Random& random) const {
    return Duration(random.between(shortest, longest));
}

TapFlyingOperation::Puzzle TapFlyingOperation::Puzzle::read(const XmlNode& xml) {
    const int largest = xml.requireInteger("max");
    // `OperationRules::largest` has to reach this limit. Wrong data is stopped here, with its
    // element named, before any question is drawn from it.
    if (largest < kSmallestLimit)
        throw Error(R"({} needs a "max" of at least {})", xml.describe(), kSmallestLimit);
    // Read before the rules are built, for the reason that `readFlyerLook` gives.
    const TimeRange crossing{xml.requireInteger("minspeed"), xml.requireInteger("maxspeed")};
    const TimeRange pause{xml.requireInteger("mincreationtime"), xml.requireInteger("maxcreationtime")};
    // `repeat` is left out and keeps its default, `SameResult`: once 2+3 was asked, 1+4 counts as
    // a repeat.
    return {.rules = {parseOperationTypes(xml.requireAttribute("operations")),
                      parseResultKinds(xml.requireAttribute("resulttype")), largest},
            .crossing = crossing,
            .pause = pause};
}

void TapFlyingOperation::build() {
    const XmlNode objects = pItemXML.requireChild("objects");
    pLeftBound = objects.requireNumber("leftbound");
    pRightBound = objects.requireNumber("rightbound");
    readFlyerLook(objects.requireChild("item"));

    pOperation = addItem<SimpleText>("operation", pItemXML.requireChild("operation"));
    pOperation->changeText(" ");
    // The character must not hide a flyer.
    pGameGroup->toFront();
    // The hint waits at its resting place until a flyer takes it along.
    pInstructions = newTapHint(*pGameGroup, kHintRest);
}

void TapFlyingOperation::readFlyerLook(const XmlNode& xml) {
    // Everything that can throw is read before the record is built. When a member's initialiser throws after
    // a member that is itself a braced record, the compiler frees that member's strings twice.
    const std::string skeletonFile = xml.requireAttribute("skeletonfile");
    const std::string imagesPath = xml.requireAttribute("imagespath");
    const double fontSize = xml.requireNumber("fontsize");
    const double width = xml.requireNumber("fontwidth");
    const Color color = hex2rgb(xml.attribute("color"));
    pLook = {
        .skeleton = {.skeletonFile = pResourcePath + skeletonFile, .imagesPath = pResourcePath + imagesPath},
        .style = {.font = xml.attribute("font", ""),
                  .fontSize = fontSize,
                  .width = width,
                  .align = Align::Center},
        .color = color,
        .textPlace = {xml.number("textleft", 0), xml.number("texttop", 0)}};
}

void TapFlyingOperation::customStartGame() {
    // The closing overlay has cancelled their flight: they would hang in the sky for the whole new game.
    while (!pFlyingObjects.empty())
        destroyFlyingObject(*pFlyingObjects.back());
    // Forgetting the questions of the last game makes all of them count as new again.
    pOldOperations.clear();
    nextIteration();
}

void TapFlyingOperation::nextIteration() {
    beforeNextIteration();
    pPuzzle = Puzzle::read(puzzle());
    // The result is kept as text, since it may be a number such as "5" or an expression such as
    // "1+4".
    const Question question = createComplexOperation(random(), pPuzzle.rules, pOldOperations);
    pSolution = question.result;
    pProb = 0;
    pGameFinished = false;

    pOperation->changeText(question.operation.text());
    pOperation->pDisplayGroup->setScale(kVanished);
    springBack(*pOperation->pDisplayGroup, kPopTime);
    launchAfter(kFirstFlyerDelay);
}

void TapFlyingOperation::launchAfter(Duration delay) {
    // All launches go through this one handle, so a new iteration takes over the pending launch
    // instead of starting a second chain.
    pCreationTimer.replace(after(delay, [this] { createFlyingObject(); }));
}

void TapFlyingOperation::createFlyingObject() {
    // Returning without setting the timer is what ends the chain of launches.
    if (pGameFinished)
        return;
    // The value has to be drawn before the hint sets off below. `drawValue` also asks whether the
    // hint is free, and so gives the result to the flyer that the hint will accompany.
    const auto flyer = addFlyer(drawValue());
    flyer->position = {pLeftBound, random().between(kHighestFlight, kLowestFlight)};
    const Duration crossing = pPuzzle.crossing.draw(random());
    flyer->to({.x = pRightBound, .time = crossing, .onComplete = [this, &gone = *flyer] {
                   destroyFlyingObject(gone);
               }});

    if (isHintFree()) {
        pInstructions->position = flyer->position + kHintOffset;
        pInstructions->startAnimation();
        // The same goal and the same time as the flyer's keep the hint 50 below it all the way.
        pHintRide = pInstructions->to({.x = pRightBound, .time = crossing});
    }
    // The pause runs from this launch, not from the end of the crossing, so several flyers can be
    // in the air at once.
    launchAfter(pPuzzle.pause.draw(random()));
}

std::string TapFlyingOperation::drawValue() {
    const int anyNumber = random().between(1, pPuzzle.rules.largest);
    // The chance grows by 5 with each flyer that misses. A draw from 1 to 100 has to be below it,
    // so the first flyer has 4 chances in 100, the second 9, and the twenty-first, at 105, is
    // certain. With the hint free it is 99 in 100.
    pProb = isHintFree() ? kProbWithHint : pProb + kProbStep;
    if (!random().percentBelow(pProb))
        return std::to_string(anyNumber);
    // The climb starts again after the result was sent on purpose. When the random number above
    // happens to equal the result, the chance goes on growing.
    pProb = 0;
    return pSolution;
}

Ref<Flyer> TapFlyingOperation::addFlyer(std::string value) {
    const auto flyer = pFlyingObjects.emplace_back(pGameGroup->add<Flyer>());
    flyer->pSpine = flyer->add<SpineObject>(pLook.skeleton);
    flyer->pSpine->standUpright();
    flyer->pText = flyer->addAt<Text>(pLook.textPlace, value, pLook.style, pLook.color);
    // The value is moved only here, after the text has been made from it.
    flyer->pValue = std::move(value);
    flyer->onTouch([this, &touched = *flyer](const Touch& touch) {
        if (touch.began() && !pGameFinished && !touched.pTouched)
            runStep([&] { onTouchObject(touched); });
    });
    return flyer;
}

void TapFlyingOperation::destroyFlyingObject(Flyer& flyer) {
    flyer.remove();
    // The temporary `Ref` keeps the flyer alive while its entry is taken out of the list.
    removeItem(pFlyingObjects, Ref(flyer));
}

void TapFlyingOperation::onTouchObject(Flyer& flyer) {
    flyer.pTouched = true;
    sounds().stopVoiceOff();
    // This stops the crossing and with it the removal that waits at its end, so the tapped flyer
    // stays where it is to play its animation.
    flyer.cancelTweens();
    flyer.setScale(kTappedScale);
    springBack(flyer, kPopTime);
    flyer.pText->visible = false;

    const bool isRight = flyer.pValue == pSolution;
    flyer.pSpine->setAnimation(0, isRight ? "gameok" : "gamewrong", false);
    if (isRight) {
        goodAnswer();
        destroyInstructions();
        return;
    }
    // Wrong taps may come in quick succession. Only the latest may leave a timer, which a right tap cancels.
    pTimer.cancel();
    badAnswerThenRetry(kRetryDelay);
    // A wrong tap does not halt the game: the other flyers stay tappable and new ones keep coming.
    pGameFinished = false;
}

void TapFlyingOperation::destroy() {
    sounds().stopAmbience();
    afterDestroy();
}

} // namespace daybook::maths
