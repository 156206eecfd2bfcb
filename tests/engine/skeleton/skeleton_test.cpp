/*
 * Plays small animations on a two-bone skeleton parsed from text, and checks poses, notices and
 * error messages. An atlas and a JSON text become shared skeleton data, a skeleton holds a pose
 * over that data, and an animation state advances its tracks, applies them to the pose and queues
 * notices of what it passed. The track fixture does these last steps in one call, so a test sets
 * or queues animations, runs some time, then compares the report and the bones.
 */
#include "engine/base/error.hpp"
#include "engine/skeleton/animationstate.hpp"
#include "engine/skeleton/skeleton.hpp"

#include <gmock/gmock.h>

namespace daybook {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kAtlas = "page a.png\nregion small 0 0 10 10\nregion big 10 0 40 40\n";

// Every key is linear, so values can be worked out by eye.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90, "scaleX": 2}],
  "slots": [{"name": "paw", "bone": "arm", "attachment": "open"}],
  "skins": {
    "default": {"paw": {"open": {"region": "small", "box": [0, 0, 10, 10]},
                        "shut": {"region": "small", "box": [0, 0, 5, 5]}}},
    "mitten": {"paw": {"open": {"region": "big", "box": [0, 0, 40, 40]}}}},
  "animations": {
    "walk": {"duration": 1,
             "timelines": [{"target": "root", "property": "x", "keys": [[0, 0, 0, 1], [1, 100, 0.33333, 0.66667]]}],
             "events": [{"time": 1, "name": "last"}, {"time": 0, "name": "first"}]},
    "rise": {"duration": 2,
             "timelines": [{"target": "root", "property": "y", "keys": [[0, 40, 0, 1]]},
                           {"target": "paw", "property": "attachment", "keys": [[0.5, "shut"]]}]},
    "stand": {"duration": 0, "timelines": [{"target": "root", "property": "x", "keys": [[0, -8, 0, 1]]}]}}})";

SkeletonData parsed(const std::string& json, const std::string& atlas = kAtlas) {
    // The two file names serve only to be found again in the messages of errors.
    return SkeletonData::parse(json, SkeletonAtlas::parse(atlas, "cat.atlas"), "cat.json");
}

class Tracks : public testing::Test {
protected:
    const SkeletonAnimation& named(const char* name) { return *pSkeleton.data().findAnimation(name); }
    Bone& root() { return *pSkeleton.findBone("root"); }

    // What was reported on the way.
    std::string run(Duration time) {
        // Time has to move before the pose is worked out from it. The notices are then taken until
        // none is left, so a report covers one run only.
        pState.advance(time);
        pState.apply(pSkeleton.data().setup, pSkeleton.pose());
        // Indexed by the number of the phase, so the order must match that of the enumeration.
        constexpr const char* kPhases[] = {"start", "end", "complete"};
        std::string report;
        while (const auto notice = pState.takeNotice())
            report += notice->event
                          ? notice->event->name + " "
                          : fmt::format("{}:{} ", kPhases[int(notice->phase)], notice->animation->name);
        return report;
    }

    // Declared before the state and so destroyed after it: the animations handed to the state
    // belong to this skeleton's data.
    Skeleton pSkeleton{std::make_shared<SkeletonData>(parsed(kSkeleton))};
    AnimationState pState;
};

TEST_F(Tracks, ALoopReportsEachEventOnceALapHoweverTheStepsFall) {
    pState.set(0, named("walk"), {.loop = true});
    std::string report = run(0s);
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame)
        report += run(kFrameTime);
    EXPECT_EQ(report, "start:walk first last complete:walk first last complete:walk ");
    // This reaches 4.25 s. The step ends laps three and four and stops a quarter into the fifth,
    // hence x = 25. The event that opens lap three is reported only here.
    EXPECT_EQ(run(2250ms), "first last complete:walk first last complete:walk first ");
    EXPECT_NEAR(root().x, 25, 0.01);
}

TEST_F(Tracks, WhatDoesNotLoopCompletesOnceAndHoldsItsLastPose) {
    // At double speed the animation of one second is over after 500 ms.
    pState.set(0, named("walk"), {.timeScale = 2});
    EXPECT_EQ(run(500ms), "start:walk first last complete:walk ");
    EXPECT_EQ(run(5s), "");
    EXPECT_EQ(root().x, 100);

    // With no duration a loop could complete without end; it is reported as complete once, and the
    // step returns.
    pState.set(0, named("stand"), {.loop = true});
    EXPECT_EQ(run(1s), "start:stand end:walk complete:stand ");
    EXPECT_EQ(run(1s), "");
}

TEST_F(Tracks, AMixFadesBothWaysAndEndsTheOldAnimationWhenItIsOver) {
    pState.set(0, named("walk"), {});
    run(1s);
    pState.set(0, named("rise"), {.mix = 400ms});
    EXPECT_EQ(run(100ms), "start:rise ");
    // After 100 of 400 ms the new animation weighs 0.25. It does not key x, so x goes towards the
    // setup value 0: 100 * 0.75 = 75. Likewise y is 40 * 0.25 = 10.
    EXPECT_NEAR(root().x, 75, 0.01);
    EXPECT_NEAR(root().y, 10, 0.01);

    // Interrupted, the unfinished mix goes on beneath the new one.
    pState.set(0, named("stand"), {.mix = 400ms});
    run(100ms);
    // The first mix is now half done, which gives 50, and the new one a quarter done: 37.5 - 2 =
    // 35.5.
    EXPECT_NEAR(root().x, 50 * 0.75 - 8 * 0.25, 0.01);
    // The first mix reaches its 400 ms in this step; the second, begun 100 ms later, needs the
    // next one.
    EXPECT_EQ(run(200ms), "end:walk ");
    EXPECT_EQ(run(100ms), "end:rise ");
    EXPECT_EQ(root().x, -8);
    EXPECT_EQ(root().y, 0);
}

TEST_F(Tracks, AQueuedAnimationStartsWhenItsDelaySays) {
    // A positive delay counts from the start of the current animation: 3 s less the 1.25 s played
    // leaves 1.75 s. Zero or less counts from the end of the current lap, minus the declared mix:
    // 2 s - 0.3 s - 1.25 s = 450 ms, and a delay of -250 ms turns 750 ms into 500 ms.
    struct Case {
        bool loop;
        Duration delay, declaredMix, startsAfter;
    };
    // Each is queued 1.25 s into an animation of one second.
    for (const auto& [loop, delay, declaredMix, startsAfter] : {Case{true, 0s, 0s, 750ms},
                                                                {true, -250ms, 0s, 500ms},
                                                                {true, 0s, 300ms, 450ms},
                                                                {true, 3s, 300ms, 1750ms},
                                                                {false, 2s, 0s, 750ms}}) {
        pState.setMix(named("walk"), named("rise"), declaredMix);
        pState.set(0, named("walk"), {loop});
        run(1250ms);
        pState.add(0, named("rise"), {}, delay);
        // Stopping one millisecond short shows that the start is neither early nor late.
        run(startsAfter - 1ms);
        EXPECT_EQ(pState.current(0)->name, "walk") << startsAfter.count();
        EXPECT_THAT(run(1ms), HasSubstr("start:rise end:walk")) << startsAfter.count();
    }
}

TEST_F(Tracks, AChainKeepsItsTimeThroughOneLongStepAndSettingDropsIt) {
    pState.set(0, named("rise"), {});
    pState.add(0, named("walk"), {.loop = true}, 0s);
    pState.add(0, named("stand"), {}, 0s);
    // The first animation takes 2 s, and the 500 ms left over go into the next, which puts x
    // half-way at 50.
    EXPECT_EQ(run(2500ms), "start:rise complete:rise start:walk end:rise first ");
    EXPECT_NEAR(root().x, 50, 0.01);

    // Setting also drops what was still queued, so ten seconds later nothing has followed.
    pState.set(0, named("rise"), {});
    run(10s);
    EXPECT_EQ(pState.current(0)->name, "rise");
}

TEST_F(Tracks, OnAnEmptyTrackAQueuedAnimationIsCurrentButWaits) {
    EXPECT_EQ(pState.current(0), nullptr);
    pState.add(0, named("rise"), {}, 1s);
    // The start is reported at once, though the pose stays at setup until the delay of 1 s is
    // over.
    EXPECT_EQ(run(900ms), "start:rise ");
    EXPECT_EQ(root().y, 0);
    // At 1.4 s the animation is 0.4 s old: y has its key at 0, but the attachment changes at 0.5
    // s, in the next run.
    run(500ms);
    EXPECT_EQ(root().y, 40);
    EXPECT_EQ(pSkeleton.findSlot("paw")->attachment, "open");
    run(101ms);
    EXPECT_EQ(pSkeleton.findSlot("paw")->attachment, "shut");
}

TEST_F(Tracks, HigherTracksWinAndOnlyWhatWasKeyedGoesBackToSetup) {
    // No animation here keys the rotation, so this value set by hand must survive the changes
    // below.
    root().rotation = 15;
    pState.set(1, named("stand"), {});
    pState.set(0, named("rise"), {});
    run(1s);
    pState.set(0, named("walk"), {});
    run(500ms);
    // Track 0 alone would give 50 at this time; track 1 overrides it.
    EXPECT_EQ(root().x, -8);
    EXPECT_EQ(root().y, 0);
    EXPECT_EQ(root().rotation, 15);
    EXPECT_EQ(pSkeleton.findSlot("paw")->attachment, "open");
}

TEST(Skeleton, BoundsFollowBonesSkinsAndAttachments) {
    Skeleton skeleton(std::make_shared<SkeletonData>(parsed(kSkeleton)));
    const auto bounds = [&] {
        skeleton.updateWorldTransform();
        const Bounds box = skeleton.bounds();
        return fmt::format("{:.0f} {:.0f}x{:.0f}", box.xMin, box.width(), box.height());
    };
    // The arm doubles the box along its x axis to 20 by 10 and turns it by 90 degrees, so it
    // stands 10 wide and 20 high, to the left of x = 100.
    EXPECT_EQ(bounds(), "90 10x20");
    EXPECT_FALSE(skeleton.setSkin("boots"));
    EXPECT_TRUE(skeleton.setSkin("mitten"));
    EXPECT_EQ(bounds(), "60 40x80");
    skeleton.setAttachment("paw", "shut");
    skeleton.findBone("root")->x = 5;
    // The skin has no "shut", so the default one supplies its box of 5 by 5. With the root moved
    // by 5, the left edge is 100 + 5 - 5 = 100.
    EXPECT_EQ(bounds(), "100 5x10");
    EXPECT_THROW(skeleton.setAttachment("paw", "claws"), Error);
}

TEST(Skeleton, DamagedFilesAreNamed) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("animations": {)", "]"},
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("x": 100)", R"("x": "far")"},
        {R"("region": "big")", R"("region": "huge")"},
        {"[0, 0, 5, 5]", "[0, 0]"},
        {"[[0, 40, 0, 1]]", "[]"},
        {"[[0, 40, 0, 1]]", "[[1, 0, 0, 1], [0, 0, 0, 1]]"},
        {R"("property": "y")", R"("property": "z")"},
        {R"("duration": 2)", R"("duration": -2)"}};
    for (const auto& [sound, damaged] : damages) {
        std::string json = kSkeleton;
        // Replaces the first match. The sound text must occur in the JSON exactly as written,
        // since replace() throws std::out_of_range when find() has found nothing.
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_THAT([&] { parsed(json); }, ThrowsMessage<Error>(HasSubstr("cat.json"))) << damaged;
    }
    for (const char* atlas : {"", "region small 0 0 1 1", "page a.png\nregion small 0 0", "\x89PNG"})
        EXPECT_THAT([&] { parsed(kSkeleton, atlas); }, ThrowsMessage<Error>(HasSubstr("cat.atlas"))) << atlas;
}

} // namespace
} // namespace daybook
