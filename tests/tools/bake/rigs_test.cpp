/*
 * Bakes rig descriptions and loads the results through the engine's own atlas and skeleton
 * parsers, so the baker is judged by what the engine makes of its output. Most rigs include one
 * doll, whose drawing and rig the fixture writes beforehand. `skeletonOf` bakes a rig and loads
 * it, and `at` then applies an animation at a given time so that bones, slots and bounds can be
 * compared with values worked out by hand.
 */
#include "bakery.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace daybook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// `lift` runs linearly from 0 to 90 degrees in one second, which makes the angle at any moment
// easy to work out. Half way through, the body changes to its fat picture and the event `up`
// fires. `nod` alone shows the arm picture on the body.
constexpr const char* kDoll = R"(
part body root 0 0
part arm-left body -10 -20 arm
part arm-right body 10 -20 arm
animation lift 1
  arm-both turn linear 0 90
  body show .5:fat
  event .5 up
animation nod 1
  body show arm
)";

class Rigs : public Bakery {
protected:
    Rigs() {
        draw("art/doll.svg", R"(<rect id="body" x="-10" y="-30" width="20" height="30" fill="currentColor"/>
                                <rect id="fat" x="-20" y="-30" width="40" height="30"/>
                                <rect id="arm" y="-20" width="4" height="10"/>)");
        write("art/doll.rig", kDoll);
    }

    Skeleton skeletonOf(const std::string& rig) {
        write("toy.rig", rig);
        // Not an `ASSERT`, which cannot be used in a function that returns a value. After a failed
        // bake the test goes on into the parsers.
        EXPECT_TRUE(bakes());
        const auto atlas = SkeletonAtlas::parse(read(baked("toy.atlas")), "toy.atlas");
        EXPECT_TRUE(std::filesystem::exists(baked(atlas.pages.at(0))));
        return Skeleton(
            std::make_shared<SkeletonData>(SkeletonData::parse(read(baked("toy.json")), atlas, "")));
    }

    // Works on its by-value parameter and returns it, so one baked skeleton can serve for several
    // moments. The world transforms are worked out after the pose is applied, because they follow
    // from it.
    static Skeleton at(Skeleton skeleton, const char* animation, Duration time) {
        skeleton.data().animations.at(animation).apply(time, skeleton.pose());
        skeleton.updateWorldTransform();
        return skeleton;
    }
};

TEST_F(Rigs, TheFigureIsScaledAboutItsOriginWithItsYAxisUp) {
    // The body reaches from -10 to 10 across and from -30 to 0 down. Less the origin, times 10 and
    // with y turned over, that is -200 to 0 and -50 to 250; the margin adds 2 on every side.
    const Skeleton toy = skeletonOf("include art/doll.rig\nscale 10\nresolution 10\norigin 10 -5");
    // Each picture has a margin of two pixels.
    EXPECT_NEAR(toy.bounds().xMin, -202, 1.5);
    EXPECT_NEAR(toy.bounds().xMax, 2, 1.5);
    EXPECT_NEAR(toy.bounds().yMin, -52, 1.5);
    EXPECT_NEAR(toy.bounds().yMax, 252, 1.5);
    // The included rig serves as a part and gets no output of its own.
    EXPECT_FALSE(std::filesystem::exists(baked("art/doll.json")));
}

TEST_F(Rigs, KeysCountFromThePoseAtRestAndPairsMirror) {
    const Skeleton toy = skeletonOf(R"(include art/doll.rig
pose arm-both turn 10 x -1
pose body scale 2
animation grow 2
  body wide 1 3 1 x2
  body y 0:0 step 1:7
)");
    Skeleton lifted = at(toy, "lift", 500ms);
    // Half of the lift is 45 degrees, added to the 10 of the rest pose. The right arm gets the
    // same with its sign turned, and the shift of -1 likewise moves it from 10 to 11.
    EXPECT_NEAR(lifted.findBone("arm-left")->rotation, 55, 0.01);
    EXPECT_NEAR(lifted.findBone("arm-right")->rotation, -55, 0.01);
    EXPECT_EQ(lifted.findBone("arm-right")->x, 11);
    // The three keys fill one second and are played twice, so 1.5 s is the second peak: 3 times
    // the resting scale of 2.
    EXPECT_EQ(at(toy, "grow", 1500ms).findBone("body")->scaleX, 6);
    // A stepped key holds its value until the next one is due, with nothing in between even 10 ms
    // before.
    EXPECT_EQ(at(toy, "grow", 990ms).findBone("body")->y, 0);
    EXPECT_EQ(at(toy, "grow", 1s).findBone("body")->y, 7);
}

TEST_F(Rigs, AnInheritedAnimationIsPlayedInsideItsWindowOnly) {
    const Skeleton toy =
        skeletonOf("include art/doll.rig\nkeep\nanimation lift 4\n  play lift from 1 to 3\n");
    // The one second of the doll's `lift` is stretched over the two from 1 to 3. At 1.5 s a
    // quarter is done, 22.5 degrees, and at 2.5 s three quarters, 67.5, which is past the change
    // of picture. Outside the window the rest pose holds.
    for (const auto& [time, rotation, picture] : {std::tuple{500ms, 0.0, "body"},
                                                  {1500ms, 22.5, "body"},
                                                  {2500ms, 67.5, "fat"},
                                                  {3500ms, 0.0, "body"}}) {
        Skeleton posed = at(toy, "lift", time);
        EXPECT_NEAR(posed.findBone("arm-left")->rotation, rotation, 0.01) << time.count();
        EXPECT_EQ(posed.findSlot("body")->attachment, picture) << time.count();
    }
    // The event moves along with the stretching: 1 + 0.5 * 2 = 2 s.
    EXPECT_EQ(toy.data().animations.at("lift").events.at(0).time, 2s);
    EXPECT_THAT(toy.data().animations, ElementsAre(Key("lift")));
    // `nod` was left out, and the picture that it alone showed on the body went with it.
    EXPECT_EQ(toy.getAttachment("body", "arm"), nullptr);
}

TEST_F(Rigs, GuestsLayersAndSkins) {
    Skeleton toy = skeletonOf(R"(include art/doll.rig as ann at 100 0 size 2
include art/doll.rig as bob behind ann.body mirrored
slot hat ann.body art/doll.svg#arm over bob.body
drop bob.arm-both ann.arm-left
skin winter body=art/doll.svg#fat
animation idle 1
  play ann.lift
)");
    std::vector<std::string> order;
    for (const auto& slot : toy.data().slots)
        order.push_back(slot.name);
    // Slots are listed from back to front: bob goes behind ann's body, and the hat in between,
    // over bob's. The dropped arms leave no slots.
    EXPECT_THAT(order, ElementsAre("bob.body", "hat", "ann.body", "ann.arm-right"));
    EXPECT_THAT(toy.data().animations, ElementsAre(Key("idle")));
    // Ann stands at 100 in double size, so her body ends at 100 + 10 * 2 = 120, plus the margin of
    // 2.
    EXPECT_NEAR(at(toy, "idle", 0s).bounds().xMax, 122, 1.5);
    EXPECT_EQ(at(toy, "idle", 1s).findSlot("ann.body")->attachment, "fat");
    EXPECT_EQ(toy.findBone("bob.root")->scaleX, -1);
    toy.setSkin("winter");
    // The slot still asks for `body`, but the skin answers with the fat drawing, 40 wide instead
    // of 20.
    EXPECT_GE(toy.getAttachment("bob.body", "body")->box.width(), 40);
}

TEST_F(Rigs, AChangedDrawingIsBakedAgain) {
    const double before = skeletonOf("slot ball root art/doll.svg#body").bounds().width();
    draw("art/doll.svg", R"(<rect id="body" width="50" height="30"/>)");
    // The rig's text is the same both times; the drawing alone grew from 20 to 50 wide.
    EXPECT_NEAR(skeletonOf("slot ball root art/doll.svg#body").bounds().width(), before + 30, 1.5);
}

TEST_F(Rigs, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"  leg turn 0 5", "no bone \"leg\""},  {"  body spin 0 5", "\"spin\""},
        {"  body x .8:0 .2:5", "must rise"},    {"  body x 0 .2:5", "to all of them"},
        {"  body x 0 5 to 9", "inside"},        {"  body show thin", "no id \"thin\""},
        {"  play run", "no animation \"run\""}, {"bone body root 0 0", "already"},
        {"bone leg body 0", "too soon"},        {"scale 2 3", "too many"},
        {"include art/self.rig", "without end"}};
    write("art/self.rig", "include art/self.rig");
    draw("toy.svg", "<g/>");
    for (const auto& [line, complaint] : mistakes) {
        write("toy.rig", std::string("include art/doll.rig\nanimation wave 1\n") + line);
        EXPECT_THAT(bake(), AllOf(HasSubstr("toy.rig line 3"), HasSubstr(complaint), HasSubstr("FAILED")));
    }
}

} // namespace
} // namespace daybook
