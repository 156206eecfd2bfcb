/*
 * Runs the animated hints and characters on a bare engine and samples their position, visibility
 * and shape at chosen moments. The hints share a life cycle: they are created hidden,
 * startAnimation shows them, hide takes them away, and they can be started again or destroyed. The
 * tests advance the clock in steps that add up, so each expected value belongs to the total time
 * since the start, and changing one step shifts all the checks after it.
 */
#include "core/libs/instructions/accelerometer.hpp"
#include "core/libs/instructions/circulardrag.hpp"
#include "core/libs/instructions/cut.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/ingamecharacter.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/spineobject.hpp"
#include "engine/bareengine.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/system/program.hpp"

namespace daybook {
namespace {

// Half a unit of tolerance absorbs what is left over when a moment falls between two frames. The
// listener adds the real position to a failure message.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return distance(arg, {x, y}) < 0.5;
}

class Instructions : public BareEngine {
protected:
    // The real resource folder is needed for the pictures and skeletons. The centre of this screen
    // is (667, 375), which the default positions below rely on.
    Instructions() : BareEngine({.screenPixels = {1334, 750}, .directories = {{findResources()}}}) {}

    std::vector<Ref<Hint>> oneOfEach() {
        return {newDragHint(stage, {.to = {9, 9}}), newCircularDragHint(stage, {.radius = 50}),
                newCutHint(stage, {.to = {9, 9}}), newAccelerometerHint(stage, {}), newTapHint(stage)};
    }
};

TEST_F(Instructions, EveryHintWaitsHiddenShowsHidesAndStartsAgain) {
    for (const auto& hint : oneOfEach()) {
        SCOPED_TRACE(hint->name);
        // Both conditions matter, since a hint may be hidden by its flag or by having faded to
        // nothing.
        const auto shows = [&] { return hint->visible && hint->alpha > 0; };
        engine.advance(500ms);
        EXPECT_FALSE(shows());
        hint->startAnimation();
        engine.advance(600ms);
        hint->hide();
        engine.advance(200ms);
        // 200 ms after hide the tap hint has already gone, while the others are still fading.
        EXPECT_EQ(shows(), hint->name != "taphint");

        // Starting again calls off the hiding.
        hint->startAnimation();
        engine.advance(600ms);
        EXPECT_TRUE(hint->visible && hint->alpha == 1);
        hint->hide();
        engine.advance(500ms);
        // Keeps looking for 90 more frames, because a looping animation that was not cancelled
        // would bring the hint back later.
        for (int frame = 0; frame < 90; ++frame, engine.step())
            ASSERT_FALSE(shows());
        hint->startAnimation();
        engine.advance(600ms);
        // Destroyed while its animation runs; the reference must turn empty at once.
        hint->destroy();
        EXPECT_FALSE(hint);
    }
}

TEST_F(Instructions, HintsLetTouchesThrough) {
    // The rectangle fills the screen and is added before the hints, so it gets the tap only if
    // none of them takes it.
    stage.addAt<Rect>(engine.screen().center(), engine.screen().content)->onTap(note("game"));
    for (const auto& hint : oneOfEach())
        hint->startAnimation();
    engine.advance(300ms);
    tap(engine.screen().center() + Vec2{30, 30});
    EXPECT_EQ(takeNotes(), "game");
}

TEST_F(Instructions, TheDragHintGoesThereAndBackInTwiceItsDurationAnd1200ms) {
    // Without a start given it begins at the centre, so halfway to 867 is 767.
    const auto fading = newDragHint(stage, {.to = {867, 375}});
    const auto staying = newDragHint(stage, {.from = Vec2{}, .to = {100, 0}, .backvisible = true});
    fading->startAnimation(1s);
    staying->startAnimation(1s);
    engine.advance(1s);
    EXPECT_NEAR(fading->alpha, 0, 1e-9);
    engine.advance(700ms);
    EXPECT_THAT(fading->contentBounds().topLeft(), IsAt(767, 375));
    // Given 1.7 s after the start, in the middle of a round. At 2.4 s the hint is still at the old
    // target (100, 0) and only at 4.3 s, in the next round, at the new one.
    staying->changePositions({}, Vec2{0, 100});
    engine.advance(700ms);
    EXPECT_THAT(staying->position, IsAt(100, 0));
    // At the same moment the plain hint is unseen and the one with backvisible is fully opaque.
    EXPECT_EQ(fading->alpha, 0);
    EXPECT_EQ(staying->alpha, 1);
    engine.advance(800ms);
    // 3.2 s after the start: twice the duration of 1 s plus 1200 ms, and the first round is over.
    EXPECT_THAT(fading->position, IsAt(667, 375));
    engine.advance(1100ms);
    EXPECT_THAT(staying->position, IsAt(0, 100));

    // What `from` lacks is the centre's, and the caller learns it.
    DragHintOptions halfGiven{.to = {0, 0}};
    // The options are passed by reference and completed in place: y is filled in with 375, while
    // the given x stays.
    halfGiven.from.x = 100;
    EXPECT_THAT(newDragHint(stage, halfGiven)->position, IsAt(100, 375));
    EXPECT_EQ(halfGiven.from.y.value_or(0), 375);
}

TEST_F(Instructions, TheCircularHintSwingsAQuarterTurnWithItsHandUpright) {
    const auto hint = newCircularDragHint(stage, {.center = {400, 400}, .radius = 100});
    // The hand is a child placed above the centre by the radius. Turning the hint carries it
    // round, and turning the hand back by the same angle keeps it upright.
    const auto hand = hint->children().front();
    hint->startAnimation();
    // A round takes 700 + 400 + 1100 = 2200 ms. The second pass through the loop shows that
    // nothing drifts.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(hand->localToContent(), IsAt(400, 300));
        engine.advance(700ms);
        EXPECT_NEAR(hint->rotation, 45, 0.01);
        EXPECT_NEAR(hand->rotation, -45, 0.01);
        engine.advance(400ms);
        EXPECT_THAT(hand->localToContent(), IsAt(500, 400));
        engine.advance(1100ms);
    }

    // Started again in mid-swing, it swings on from there, its hand upright once more.
    engine.advance(700ms);
    hint->hide();
    hint->startAnimation();
    engine.step();
    EXPECT_NEAR(hint->rotation, 45, 1);
    EXPECT_EQ(hand->rotation, 0);
}

TEST_F(Instructions, TheCutHintLeavesATrailOnlyOnItsWayOut) {
    const auto hint = newCutHint(stage, {.from = Vec2{100, 100}, .to = {500, 100}});
    // The first child is the finger and the rest are trail lines. The finger must exist, or the
    // unsigned subtraction would wrap round.
    const auto lines = [&] { return hint->children().size() - 1; };
    hint->startAnimation();
    engine.advance(700ms);
    // Five a frame, each for 250 ms.
    EXPECT_EQ(lines(), 40u);
    // The newest line ends at the finger, which is halfway between 100 and 500.
    EXPECT_THAT(hint->children().back().as<Line>()->points.back(), IsAt(300, 100));
    engine.advance(1s);
    // 1.7 s after the start the finger is on its way back, and the old lines have run out with no
    // new ones added.
    EXPECT_EQ(lines(), 0u);
    engine.advance(1s);
    EXPECT_GT(lines(), 0u);

    // Hidden on its way out, it keeps its trail, unseen, and starts again from where the finger stopped.
    const Vec2 stopped = hint->children().front()->position;
    hint->hide();
    engine.advance(1s);
    EXPECT_FALSE(hint->visible);
    EXPECT_GT(lines(), 0u);
    hint->startAnimation();
    engine.advance(200ms);
    EXPECT_EQ(hint->children().front()->position, stopped);
}

TEST_F(Instructions, TheTabletSwingsOrLeans) {
    const auto swinging = newAccelerometerHint(stage, {.animationtype = TiltAnimation::Rotation});
    const auto leaning = newAccelerometerHint(stage, {});
    // A reference into the live image, so each comparison below reads the current offsets.
    const Quad& corners = leaning->children().front().as<Image>()->cornerOffsets;
    swinging->startAnimation();
    leaning->startAnimation();
    // Each row is one lean of a second, at its furthest after 500 ms and flat again at the end.
    // The third leaves the top right corner where it is, so a zero there does not mean that the
    // animation stands still.
    for (const auto& [rotation, topRight] :
         {std::pair{30, Vec2{-30, 30}}, {-30, {30, 0}}, {30, {0, 0}}, {-30, {-30, 30}}, {30, {-30, 30}}}) {
        engine.advance(500ms);
        EXPECT_EQ(swinging->rotation, rotation);
        EXPECT_EQ(corners[3], topRight);
        engine.advance(500ms);
        EXPECT_EQ(corners, Quad{});
    }
}

TEST_F(Instructions, TheTapHintComesToTheFrontAndReachesItsPosition) {
    const auto hint = newTapHint(stage);
    // Added after the hint and therefore in front of it until the hint starts.
    stage.add<Group>();
    hint->setPosition({200, 300});
    hint->startAnimation();
    EXPECT_EQ(stage.children().back(), hint);
    const auto hand = hint->children().front().as<SpineObject>();
    engine.advance(300ms);
    const Skeleton::Piece& piece = hand->getSkeleton().pieces().back();
    // The box of the last piece is in the piece's own space; the two transforms take it through
    // the skeleton to the screen.
    const Bounds shown = (hand->toContent() * piece.transform)(piece.attachment->box);
    EXPECT_LT(distance(shown.topLeft(), {200, 300}), 12);
}

TEST_F(Instructions, EachCharacterWaitsOutOfSightAndShowsItsFace) {
    const Bounds screen{0, 0, 1334, 750};
    for (const char* name : {"submenudrubbet", "submenuplomper", "submenuzindle", "submenudad"})
        for (const std::string side : {"left", "right"}) {
            SCOPED_TRACE(name + side);
            const auto cat = newInGameCharacter(
                stage, {.characterName = name, .scale = 0.35, .appearFrom = side, .x = 350, .y = 800});
            EXPECT_EQ(cat->position.x > screen.xMax, side == "right");
            // Characters from the left are mirrored by a negative x scale, so that they face the
            // other way.
            EXPECT_EQ(cat->children().front()->scale.x > 0, side == "right");
            EXPECT_FALSE(cat->contentBounds().overlaps(screen));
            cat->startAnimation("wrong");
            engine.advance(300ms);
            EXPECT_NEAR(cat->contentBounds().yMin, 310, 50);
            // The second reaction comes while the character is still out, and 3.2 s later it must
            // have left.
            cat->startAnimation("ok");
            engine.advance(3200ms);
            EXPECT_FALSE(cat->contentBounds().overlaps(screen));
        }
}

TEST_F(Instructions, ASecondReactionLengthensTheCharactersStay) {
    const auto cat = newInGameCharacter(stage, {.characterName = "submenudad", .left = -400, .top = 300});
    const Vec2 hidden = cat->position;
    // Positions here count from the centre: -666 and 480 are half the canvas, and the character
    // waits its own size beyond that corner.
    EXPECT_THAT(hidden, IsAt(-666 - cat->size().width, 480 + cat->size().height));
    // The second reaction sets the time of leaving: 2.5 s after "ok" or 2 s after "wrong" the
    // character is still there, and 300 ms later it is gone.
    for (const auto& [reaction, stay] : {std::pair{"ok", 2500ms}, {"wrong", 2000ms}}) {
        cat->startAnimation("ok");
        engine.advance(1s);
        cat->startAnimation(reaction);
        engine.advance(stay);
        EXPECT_THAT(cat->position, IsAt(-400, 195));
        engine.advance(300ms);
        // Exact equality matters, since the next round starts from here.
        EXPECT_EQ(cat->position, hidden);
    }
}

} // namespace
} // namespace daybook
