/*
 * Follows a finger over a shape and judges its strokes. Guide points are shown one at a time:
 * reaching the active one makes activateNextPoint show the next, and the last one ends the path.
 * Moves over the mask draw ink and are checked for direction; leaving the mask or heading the
 * wrong way leads to wrongTrace, which reddens the ink and sets a restart going. pTracing and
 * pPenFinger decide which touches count. In editing mode touches collect points for a shape file
 * instead. The owner calls init after construction and learns of progress through events.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape.hpp"

#include "core/booksystem/sceneitems/games/language/traceshapes/direction.hpp"
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace daybook::language {
namespace {

using Type = ShapeEvent::Type;
using Cause = ShapeEvent::Cause;

constexpr Duration kRestartDelay = 1000ms;
constexpr Duration kBeckonTime = 500ms;
constexpr double kPulseScale = 1.1;
/// After each point the finger has that many moves to find its way round a corner.
constexpr int kUncheckedMoves = 30;

constexpr Color kNextPathColor{0, 0.7, 0};
constexpr Color kFinishColor{0.7, 0, 0};
constexpr double kEditedPointRadius = 40;
// After the frame that builds the shape and sends its pictures, and mostly well before the first touch.
constexpr Duration kStencilDelay = 2 * kFrameTime;

Size requireSize(const XmlNode& xml) {
    return {xml.requireNumber("width"), xml.requireNumber("height")};
}

} // namespace

// Building

TraceableShape::TraceableShape(Engine& engine, const ShapeSource& source)
    : Group(engine), pStyle(source.style), pIsEditingPoints(source.editing), pTracing(pStyle.startsTracing) {
    const std::string id = source.shape.requireAttribute("id");
    const Size box = requireSize(source.shape);
    const auto file = [&](const std::string& named) {
        return File{source.resourcePath + source.shapesPath + named, source.basePath};
    };
    name = kEventName;
    pShapeData = pIsEditingPoints ? ShapeData{id, "mask" + id + ".png", {}}
                                  : readShapeFile(engine.files(), file(id + ".json"));

    // Both areas fill the same box, with the shape on top. A touch that its mask refuses falls to
    // the background, which is how a finger outside the shape is noticed.
    pBackground = add<TouchArea>(box);
    pShape = add<TouchArea>(box);
    pShape->setMask(file(pShapeData.mask));
    // A touch tests the mask, whose picture would then be decoded in the frame that the finger comes down
    // in. A damaged picture is told of by that test.
    after(kStencilDelay, [this] {
        try {
            if (pShape && pShape->mask.image)
                pShape->mask.image->stencil();
        } catch (const std::exception&) {
        }
    });
    add<Image>(file("placeholders/placeholder" + id + ".png"), box);
    if (!pIsEditingPoints)
        buildGuidePoints(source);
}

void TraceableShape::buildGuidePoints(const ShapeSource& source) {
    const XmlNode progressPoint = source.referencePoints.requireChild("progresspoint");
    const XmlNode endPoint = source.referencePoints.requireChild("endpoint");
    for (const auto& places : pShapeData.paths) {
        Path& built = pPaths.emplace_back();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const bool isLast = i + 1 == places.size();
            const File file{source.resourcePath + fileNameOf(isLast ? endPoint : progressPoint),
                            source.basePath};
            const auto image = addAt<Image>(places[i], file, requireSize(progressPoint));
            image->visible = false;
            if (!isLast && pStyle.turnsPoints)
                image->rotation = (places[i + 1] - places[i]).angle();
            built.points.push_back({image});
        }
    }
}

void TraceableShape::init() {
    pBackground->onTouch([this](const Touch& touch) { onTouchBackground(touch); });
    // Returning true keeps the touch from the background, which would take it for one outside the
    // shape.
    pTouchListener = pShape->onTouch([this](const Touch& touch) {
        onTouchShape(touch);
        noteLifting(touch);
        return true;
    });
    // The finger may also be lifted far from the shape.
    listen(engine().input().touched, [this](const Touch& touch) { noteLifting(touch); });
    if (pIsEditingPoints) {
        addEditButton(pStyle.nextPathButton, kNextPathColor, [this] { onEditNextPath(); });
        addEditButton(pStyle.finishButton, kFinishColor, [this] { onFinishEditing(); });
    }
}

void TraceableShape::send(Type type, std::optional<Cause> cause) {
    dispatch(kEventName, ShapeEvent{type, cause});
}

// Guide points

void TraceableShape::activateNextPoint() {
    // pCurrentPoint counts from 1, and 0 means that none is active yet. On a path of 3 points the
    // calls lead from 0 to 1, 2 and 3; the next one finds 4 > 3, ends the path, and shows point 1
    // of the following path in the same call.
    if (isCompleted())
        return;
    if (pCurrentPoint > 0) {
        // The ink there was when this point was reached, which tells a restart where to erase
        // from.
        point(pCurrentPoint).pKidsLinesNum = path().pKidLines.size();
        deactivate(point(pCurrentPoint));
    }
    if (++pCurrentPoint > path().points.size()) {
        path().colorInk(kCompletedColor);
        pCurrentPoint = 1;
        ++pCurrentPath;
        // The way to the next path is no stroke: moves are ignored until beginStroke turns tracing
        // on again.
        pTracing = false;
        send(isCompleted() ? Type::Completed : Type::PathCompleted);
        if (isCompleted())
            return;
    }
    pDirectionSamples = 0;
    if (pCurrentPoint != 1)
        send(Type::ActivateNextPoint);

    Image& image = *point(pCurrentPoint).image;
    pPointTouchListener = image.onTouch([this](const Touch& touch) { onTouchPoint(touch); });
    image.visible = true;
    image.toFront();
    if (pStyle.beckon == TraceStyle::Beckon::Blink)
        image.alpha = 0;
    beckon(image, true);
}

void TraceableShape::deactivate(GuidePoint& guide) {
    pPointTouchListener.cancel();
    guide.image->visible = false;
    // beckon renews itself without end, and this is what stops it.
    guide.image->cancelTweens();
}

void TraceableShape::beckon(DisplayObject& image, bool swelling) {
    // Each tween starts its opposite when done: scale 1.1 and back to 1, or alpha 1 and back to 0,
    // one second for a full round.
    Tween step{.time = kBeckonTime, .tag = "pointfade", .onComplete = [this, &image, swelling] {
                   beckon(image, !swelling);
               }};
    if (pStyle.beckon == TraceStyle::Beckon::Pulse)
        step.scale = swelling ? kPulseScale : 1;
    else
        step.alpha = swelling ? 1 : 0;
    image.to(std::move(step));
}

// Touches. One on the active point goes on to the shape or the background below it.

void TraceableShape::onTouchPoint(const Touch& touch) {
    if (touch.began()) {
        // Turns tracing on, so it comes first: on a path of a single point, activateNextPoint ends
        // the path and has to leave tracing off.
        beginStroke(touch);
        send(Type::StartPath);
        activateNextPoint();
    } else if (touch.moved() && isPen(touch)) {
        activateNextPoint();
    }
}

void TraceableShape::onTouchShape(const Touch& touch) {
    if (pIsEditingPoints) {
        // The point is set where the finger lifts, so it can be slid into place.
        if (touch.phase == Touch::Phase::Ended)
            addEditedPoint(contentToLocal(touch.position));
        return;
    }
    if (!isPen(touch) || !touch.moved())
        return;
    // With startsTracing a move may come before any guide point was touched, and extendStroke
    // needs a stroke to add to.
    if (pKidPaths.empty())
        beginStroke(touch);
    extendStroke(contentToLocal(touch.position));
    checkDirection();
}

void TraceableShape::onTouchBackground(const Touch& touch) {
    if (pIsEditingPoints || !isPen(touch))
        return;
    if (touch.moved()) {
        engine().input().releaseFocus();
        // This turns pTracing off, so further moves outside are not counted as new mistakes.
        wrongTrace(Cause::MovedOutside);
    } else if (touch.phase == Touch::Phase::Ended)
        wrongTrace(Cause::LiftedOutside);
}

/// A hand that rests beside the writing finger must not spoil its stroke. Once that finger is lifted, any
/// other may go on.
bool TraceableShape::isPen(const Touch& touch) const {
    return pTracing && pPenFinger.value_or(touch.finger) == touch.finger;
}

void TraceableShape::noteLifting(const Touch& touch) {
    if (touch.isOver() && touch.finger == pPenFinger)
        pPenFinger.reset();
}

// Ink

void TraceableShape::beginStroke(const Touch& touch) {
    pTracing = true;
    pPenFinger = touch.finger;
    pKidPaths.push_back({contentToLocal(touch.position)});
}

void TraceableShape::extendStroke(Vec2 to) {
    auto& stroke = pKidPaths.back();
    path().pKidLines.push_back(add<Line>(stroke.back(), to, pStyle.inkWidth, kInkColor));
    // Rounds the joint with the next line. Each move thus adds two marks, so 5 moves raise the
    // count that a point records by 10.
    path().pKidLines.push_back(addAt<Circle>(to, pStyle.inkWidth / 2, kInkColor));
    stroke.push_back(to);
}

void TraceableShape::Path::colorInk(Color color) {
    for (const auto& mark : pKidLines)
        mark->fill.color = mark->stroke.color = color;
}

void TraceableShape::Path::eraseInkFrom(std::size_t mark) {
    // Marks count from 1, and the named one goes too: of 8 marks, 5 leaves 4. Both 0 and 1 clear
    // the path, and for 0 only the test for emptiness ends the loop.
    for (; !pKidLines.empty() && pKidLines.size() >= mark; pKidLines.pop_back())
        pKidLines.back()->remove();
}

// Going wrong

void TraceableShape::checkDirection() {
    // The count is read before it is raised, and starts again at each new point: moves that read 0
    // to 30 pass, and the 32nd is the first to be checked.
    const bool isDue = pDirectionSamples++ > kUncheckedMoves;
    if (!isDue || pCurrentPoint < 2)
        return;
    // From the point behind to the active one. For (0, 0) and (100, 0) this is (100, 0); a finger
    // that goes left by 5 a move has the heading (-225, 0), and the negative product makes it
    // wrong.
    const Vec2 expected = point(pCurrentPoint).image->position - point(pCurrentPoint - 1).image->position;
    if (headsAway(pKidPaths.back(), expected))
        wrongTrace(Cause::WrongWay);
}

void TraceableShape::wrongTrace(Cause cause) {
    path().colorInk(kWrongColor);
    pTracing = false;
    send(Type::Wrong, cause);
    after(kRestartDelay, [this] { restartShape(); });
}

void TraceableShape::restartShapeFromLastPoint() {
    // The active point takes touches while the ink is red, so the shape may have been finished meanwhile.
    if (isCompleted())
        return;
    for (GuidePoint& guide : path().points)
        deactivate(guide);
    // With point 4 active, 3 is the last one reached. Ink is erased from there, the count drops on
    // to 2, and activateNextPoint raises it to show 3 again. Without that second drop it shows 4
    // once more.
    pCurrentPoint = pCurrentPoint > 1 ? pCurrentPoint - 1 : 1;

    const auto marksThen = point(pCurrentPoint).pKidsLinesNum;
    const bool isTouched = marksThen && pKidPaths.size() > pCurrentPath;
    if (isTouched || !pStyle.skipsUntouchedPoint) {
        path().eraseInkFrom(marksThen.value_or(0));
        path().colorInk(kInkColor);
        --pCurrentPoint;
    }
    activateNextPoint();
}

// Editing

void TraceableShape::addEditButton(Vec2 at, Color color, Callback action) {
    addAt<Rect>(at, pStyle.editButtonSize, color)->onTap(std::move(action));
}

void TraceableShape::addEditedPoint(Vec2 at) {
    // Adds a path only for the first point after onEditNextPath: with one path and pCurrentPath 1
    // the size becomes 2, and further points leave it so.
    pShapeData.paths.resize(pCurrentPath + 1);
    pShapeData.paths.back().push_back(at);
    addAt<Circle>(at, kEditedPointRadius, kInkColor);
}

/// A path is only opened by its first point, so a button pressed twice leaves no empty one in the file.
void TraceableShape::onEditNextPath() {
    pCurrentPath = pShapeData.paths.size();
}

void TraceableShape::onFinishEditing() {
    // Written before the event, so that the game does not move on to the next shape when writing
    // throws.
    writeShapeFile(engine().files(), pShapeData);
    send(Type::EndEditing);
}

} // namespace daybook::language
