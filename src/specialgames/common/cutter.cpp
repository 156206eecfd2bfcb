/*
 * Turns touches into dragged bodies or cut polygons. onDragObject notes in pSwipes where a finger
 * is over an item; onTouchAnywhere, which has to get the same touch after it, finds out when the
 * finger has left. finish then cuts along the noted line through splitItem, whose two pieces go
 * through add like any other item. While pHeld is set, no swipe is begun or carried on.
 */
#include "specialgames/common/cutter.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "specialgames/common/polygonsplit.hpp"
#include "specialgames/common/splash.hpp"

#include <utility>

namespace daybook {
namespace {

constexpr double kSmallestBox = 1000;
constexpr double kBoxPerImpulse = 1000;
constexpr Duration kFallTime = 400ms;

double boxArea(const DisplayObject& piece) {
    return piece.size().width * piece.size().height;
}

} // namespace

// pOptions is declared first and so is filled first. The other members read it because `options`
// has been moved from by then.
Cutter::Cutter(Engine& engine, CutterOptions options)
    : Owner(engine), pOptions(std::move(options)),
      pSplashPictures(pOptions.splashColor ? Splash::prepare(engine, pOptions.gameFolder)
                                           : std::vector<TexturePtr>{}),
      pTrail(engine, pOptions.gameFolder) {
    listen(engine.input().touched, [this](const Touch& touch) { onTouchAnywhere(touch); });
}

void Cutter::add(Sliceable& item, double density, bool canSleep) {
    engine().physics().addBody(item, {.shape = item.bodyShape(),
                                      .density = density,
                                      .friction = 1,
                                      .bounce = 0,
                                      .fixedRotation = true,
                                      .canSleep = canSleep});
    listen(item.touched, [this, &item](const Touch& touch) { onDragObject(item, touch); });
}

// A drag can begin only while no swipe is under way. In a swipe, try_emplace keeps the first item
// and point, so later moves shift only `last`, even when they are over another item.
void Cutter::onDragObject(Sliceable& item, const Touch& touch) {
    if (pHeld) {
        if (pHeld->hasFocus(touch))
            drag(touch);
    } else if (touch.began() && pSwipes.empty()) {
        pHeld = item;
        item.takeFocus(touch);
        tempJoint = engine().physics().bodyOf(item).newTouchJoint(touch.position);
    } else if (touch.moved()) {
        Swipe& swipe = pSwipes.try_emplace(touch.finger, Swipe{item, touch.position}).first->second;
        swipe.last = touch.position;
        swipe.isOverItem = true;
    }
}

void Cutter::drag(const Touch& touch) {
    tempJoint.setTarget(touch.position);
    if (touch.isOver()) {
        tempJoint.remove();
        pHeld->releaseFocus();
        pHeld = nullptr;
    }
}

void Cutter::onTouchAnywhere(const Touch& touch) {
    if (pHeld)
        return;
    pTrail.drawSlashLine(touch);
    const auto swipe = pSwipes.find(touch.finger);
    // A move over an item sets the flag and this test clears it, so the first move to find it
    // clear has left the item. A finger lifted before that drops its swipe without a cut.
    if (swipe == pSwipes.end() || (touch.moved() && std::exchange(swipe->second.isOverItem, false)))
        return;
    const Swipe over = pSwipes.extract(swipe).mapped();
    if (touch.moved() && over.crossed)
        finish(over, touch.position);
}

void Cutter::finish(const Swipe& swipe, Vec2 exit) {
    Sliceable& item = *swipe.crossed;
    Group& parent = *item.parent();
    // A fast finger may be over the item for a single move, say at (300, 200). One point gives no
    // line, so the exit, say (360, 200), serves as the second.
    splitItem(item, swipe.first, swipe.last == swipe.first ? exit : swipe.last);
    if (const auto color = pOptions.splashColor ? pOptions.splashColor(item) : std::nullopt)
        Splash{pOptions.gameFolder, *color}.createSplash(parent, item.position);
    if (pOptions.onSwipe)
        pOptions.onSwipe();
}

bool Cutter::splitItem(Sliceable& item, Vec2 from, Vec2 to) {
    const auto halves = splitPolygon(item.ring(), item.contentToLocal(from), item.contentToLocal(to));
    if (!halves || item.isRemoved())
        return false;
    const std::array pieces{item.newPiece((*halves)[0]), item.newPiece((*halves)[1])};
    item.remove();
    for (const auto& piece : pieces) {
        piece->pModified = true;
        add(*piece);
    }
    // Needs the bodies made by add, so it comes before small pieces lose theirs. A box of 40 by 20
    // is 800, below the limit of 1000, and such a piece flies off.
    pushApart(*pieces[0], *pieces[1]);
    for (const auto& piece : pieces)
        if (boxArea(*piece) < kSmallestBox)
            animateObjectToDestroy(*piece);
    if (pOptions.onCut)
        pOptions.onCut(item, *pieces[0], *pieces[1]);
    return true;
}

// The impulse grows with the box: for 100 by 50 the factor is 5, so the left piece gets (-5,
// -2.5), outwards and up.
void Cutter::pushApart(Sliceable& first, Sliceable& second) {
    const auto push = [this](const Sliceable& piece, double side) {
        engine().physics().bodyOf(piece).applyImpulse(Vec2{side, -0.5} * (boxArea(piece) / kBoxPerImpulse),
                                                      {});
    };
    const double firstSide = first.position.x < second.position.x ? -1 : 1;
    push(first, firstSide);
    push(second, -firstSide);
}

// One random number sets both the height and the time of the rise. The fall waits for that time,
// as both tweens drive y. The sideways tween lasts as long as the two together, so its end can
// remove the piece.
void animateObjectToDestroy(DisplayObject& piece) {
    Engine& engine = piece.engine();
    engine.physics().bodyOf(piece).remove();
    piece.removeListeners();

    const int rise = engine.random().between(100, 300);
    const Duration riseTime(rise);
    const int side = engine.random().percentBelow(50) ? -1 : 1;
    piece.to({.y = piece.position.y - rise, .time = riseTime, .easing = easing::outQuad});
    piece.to({.y = engine.screen().height() + 100,
              .alpha = 0,
              .time = kFallTime,
              .delay = riseTime,
              .easing = easing::inQuad});
    piece.to({.x = piece.position.x + side * engine.random().between(300, 700),
              .time = riseTime + kFallTime,
              .onComplete = [&piece] { piece.remove(); }});
}

} // namespace daybook
