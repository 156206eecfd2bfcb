/*
 * Checks timers, tweens, frame listeners and their owners by advancing an engine step by step and
 * comparing the notes that callbacks leave. The numbers rest on frames of a thirtieth of a second,
 * about 33.3 ms. Delays of 10 and 20 ms therefore fall into the same frame, and 100 ms is reached
 * on the third.
 */
#include "../bareengine.hpp"

#include "engine/time/tweens.hpp"

namespace daybook {
namespace {

using Time = BareEngine;

TEST_F(Time, AFrameRunsInputTimersTweensAndFrameListenersInThatOrder) {
    // Registered roughly in reverse, so the expected order can only come from the kind of callback
    // and, among timers, from the time due.
    stage.onFrame(note("frame"));
    stage.to({.time = 1ms, .onComplete = note("tween")});
    stage.after(20ms, note("later"));
    stage.after(10ms, note("sooner"));
    stage.listen(engine.input().touched, note("touch"));
    down({0, 0});
    EXPECT_EQ(notes, "touch sooner later tween frame");
}

TEST_F(Time, TimersFireOnTheirFrameAndDoNotDrift) {
    int ticks = 0;
    stage.every(50ms, [&] { ++ticks; });
    stage.every(100ms, note("x"), 2);
    engine.advance(2 * kFrameTime);
    EXPECT_EQ(notes, "");
    engine.step();
    EXPECT_EQ(notes, "x");
    engine.advance(9900ms);
    EXPECT_EQ(notes, "x x");
    // Ten seconds hold 200 ticks of 50 ms. A timer that counted anew from the frame it fired on
    // would tick each second frame and reach only 150.
    EXPECT_EQ(ticks, 200);
}

TEST_F(Time, NothingOutlivesItsOwner) {
    auto box = stage.add<Rect>(Size{10, 10});
    auto owner = std::make_unique<Owner>(engine);
    const Handle timer = owner->after(100ms, note("timer"));
    // The owner is destroyed inside its own callback, so the listener after it must not run even
    // in this frame.
    owner->onFrame([&] { owner.reset(); });
    owner->onFrame(note("frame"));
    owner->tween(*box, {.x = 100, .time = 100ms, .onComplete = note("tween")});
    owner->atEnd(note("end"));
    engine.advance(1s);
    EXPECT_EQ(notes, "end");
    EXPECT_FALSE(timer);
    EXPECT_LT(box->position.x, 50);
}

TEST_F(Time, AnObjectMayRemoveItselfAndItsHandleIsThenInert) {
    auto group = stage.add<Group>();
    auto box = group->add<Rect>(Size{10, 10});
    // Removing the group removes the box too, and the write that follows goes through a handle to
    // an object already gone. The handles are captured by value, so they remain usable as such.
    box->after(10ms, [group, box] {
        group->remove();
        box->position = {1, 2};
    });
    box->after(20ms, note("too late"));
    engine.step();
    EXPECT_FALSE(box);
    box->to({.time = 1ms, .onComplete = note("tween")});
    EXPECT_FALSE(group->add<Group>());
    engine.advance(1s);
    EXPECT_EQ(notes, "");
    // A handle that never referred to anything throws, unlike one whose object was removed.
    EXPECT_THROW(Ref<Rect>()->remove(), Error);
}

TEST_F(Time, AFailingCallbackIsRecordedAndTheOthersStillRun) {
    stage.after(1ms, [] { throw Error("broken {}", 1); });
    stage.onFrame([] { throw Error("broken {}", 2); });
    stage.onFrame(note("frame"));
    engine.step();
    EXPECT_THAT(engine.log().takeErrors(), testing::ElementsAre("broken 1", "broken 2"));
    EXPECT_EQ(notes, "frame");
}

TEST_F(Time, ATweenTakesItsStartValuesWhenItsDelayEnds) {
    auto box = stage.add<Rect>(Size{10, 10});
    box->to({.x = 300,
             .values = {{&box->width, 20}},
             .time = 200ms,
             .delay = 100ms,
             .onStart = note("start"),
             .onComplete = note("done")});
    engine.step();
    // Moved during the delay, so the tween must start from 100 and not from 0.
    box->position.x = 100;
    engine.advance(5 * kFrameTime);
    // Six frames make 200 ms, of which 100 were delay. Half of the tween is done: x is midway from
    // 100 to 300, the width midway from 10 to 20.
    EXPECT_NEAR(box->position.x, 200, 1e-6);
    EXPECT_NEAR(box->width, 15, 1e-6);
    EXPECT_EQ(notes, "start");
    engine.advance(100ms);
    EXPECT_EQ(box->position.x, 300);
    EXPECT_EQ(notes, "start done");
}

TEST_F(Time, EachPassOfATweenBeginsAtTheStartValues) {
    auto box = stage.add<Rect>(Size{10, 10});
    box->to({.x = 90, .time = 300ms, .iterations = 2, .onComplete = note("done")});
    box->to({.scale = 2, .time = 200ms, .easing = easing::thereAndBack});
    engine.advance(400ms);
    // 100 ms into the second pass, a third of the way from 0 to 90. A pass begun at the reached
    // value would stand at 90.
    EXPECT_NEAR(box->position.x, 30, 1e-6);
    EXPECT_EQ(box->scale, Vec2(1, 1));
    engine.advance(200ms);
    EXPECT_EQ(notes, "done");
}

TEST_F(Time, TweensAreCancelledByObjectTagOrAllAndThenStaySilent) {
    auto a = stage.add<Group>();
    auto b = stage.add<Group>();
    a->to({.onComplete = note("a")});
    b->to({.tag = "hint", .onComplete = note("tagged")});
    // Completes in the same frame as the tween after it, which must then stay silent although it
    // was due.
    b->to({.onComplete = [&] { engine.tweens().cancelAll(); }});
    b->to({.onComplete = note("same frame")});
    stage.to({.time = 100ms, .onComplete = note("spared")});
    a->cancelTweens();
    engine.tweens().cancel("hint");
    engine.advance(1s);
    EXPECT_EQ(notes, "spared");
}

TEST(Easing, EveryCurveRunsFromStartToTargetWithoutAJump) {
    using namespace easing;
    for (const Easing curve : {outQuad, inOutQuad, Easing{inQuint}, outBack, outElastic, outBounce,
                               inOut<inBounce>, outIn<inElastic>}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // No step of a thousandth may change the value by more than 0.03.
        for (double t = 0; t < 0.999; t += 0.001)
            ASSERT_NEAR(curve(t), curve(t + 0.001), 0.03) << t;
    }
    EXPECT_GT(outElastic(0.15), 1.3);
}

} // namespace
} // namespace daybook
