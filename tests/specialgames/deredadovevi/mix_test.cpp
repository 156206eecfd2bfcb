// The blender, from the fridge to the glass.
#include "engine/physics/liquid.hpp"
#include "kitchentest.hpp"

#include <algorithm>

namespace daybook::kitchen {
namespace {

// Fills the blender from the fridge, runs it and judges the drink back in the hub. The five foods
// differ in what matters here: cheese must not be drunk, potato is raw until cooked, and the fish
// is long.
class MixTest : public KitchenTest {
public:
    void SetUp() override {
        enterWith(R"(<item scaleFactor="0.7" color="#ff4060">strawberry.png</item>
                     <item scaleFactor="0.8" color="#ffe060">banana.png</item>
                     <item scaleFactor="0.7" color="#ffcb3d" drinkable="0">cheese.png</item>
                     <item scaleFactor="0.7" mincookingtime="30">potato.png</item>
                     <item scaleFactor="1.2" isvertical="1">fish.png</item>)");
    }

    /// The last of them is sent there, and the others are pulled off the shelf.
    Foods fill(const std::vector<std::string>& pictures) {
        Foods taken;
        for (const auto& picture : pictures)
            taken.push_back(take(picture));
        // Only the food in hand drops into the jug on arrival; the others wait on the shelf. For
        // three pictures the last is sent and two pulls follow, each taking the dish that is then
        // leftmost.
        sendTo(taken.back(), "mixer", kMixScene);
        for (std::size_t i = 1; i < taken.size(); ++i)
            pullDish(screenCenter() - Vec2{200, 150});
        wait(1500ms);
        return taken;
    }

    void blendUntil(std::size_t foodsLeft) {
        // Holds the button until exactly this many foods remain, so the number must be one that
        // the blending passes through.
        down("mixerbuttonoff.png");
        waitUntil([&] { return foods().size() == foodsLeft; });
        up();
    }

    /// In the hub.
    bool isDrinkServed() {
        // The glass exists even without a drink but then stays beyond the right edge, so its place
        // tells and not its presence.
        wait(1600ms);
        return findEvenHidden("glass")->position.x < engine().screen().width();
    }
    bool hasSplashed() { return shows("chorroemitter.json"); }
};

TEST_F(MixTest, TwoFruitsBecomeADrinkOfTheirMeanColour) {
    const Foods fruits = fill({"strawberry.png", "banana.png"});
    double area = 0;
    for (const auto& fruit : fruits)
        area += fruit->size().width * fruit->size().height;
    snap("filled");
    drag("mixertop.png", screenCenter());
    wait(300ms);

    down(centerOf("mixerbuttonoff.png") + Vec2{40, 0});
    wait(600ms);
    EXPECT_FALSE(shows("mixerbuttonon.png")) << "only the button's pictures take a touch";
    up();
    down("mixerbuttonoff.png");
    wait(2500ms);
    snap("running");
    EXPECT_TRUE(shows("mixerbuttonon.png") && heard("blender1.mp3") && heard("blender2.mp3"));
    wait(6s);
    up();
    wait(1s);
    snap("blended");
    EXPECT_TRUE(heard("blender3.mp3") && foods().empty());
    EXPECT_FALSE(hasSplashed());
    EXPECT_EQ(find("mixertop.png")->position, screenCenter() + Vec2(-25, -170));

    const auto drops = findAll<Liquid>().at(0)->drops();
    // One drop stands for 100 square units of fruit, so 20000 units would make 200 drops.
    EXPECT_NEAR(static_cast<double>(drops.size()), area / 100, 1);
    const Bounds jug = Bounds::around(screenCenter() + Vec2{-21, 40}, {276, 220});
    for (const Drop& drop : drops)
        ASSERT_TRUE(jug.contains(drop.position));

    leaveStation();
    // The greens of the two fruits are 0x40 and 0xe0, or 64 and 224, whose mean is 144, which is
    // 0x90.
    EXPECT_NEAR(app().kept<Drink>().color.g, 0x90 / 255.0, 1e-9);
    EXPECT_THAT(serveDrink(), isGood());
}

TEST_F(MixTest, ThereIsADrinkOnlyWhenMoreWasBlendedThanIsLeft) {
    const auto sinking = fill({"strawberry.png"}).front();
    tap("stationback");
    // Pressed after the way back was tapped: the blender must not eat the strawberry or leave its
    // loop sounding in the hub.
    down("mixerbuttonoff.png");
    waitForScene(kKitchenScene);
    up();
    EXPECT_FALSE(engine().audio().isActive(Station::kLoopChannel));
    EXPECT_FALSE(isDrinkServed());
    EXPECT_EQ(foods(), Foods{sinking});

    take("banana.png");
    sendTo(sinking, "mixer", kMixScene);
    wait(1s);
    // One food is blended and one is left whole. One is not more than one, so no drink is served.
    blendUntil(1);
    pullDish(screenCenter());
    leaveStation();
    EXPECT_FALSE(isDrinkServed());
    EXPECT_EQ(foods().size(), 1u);
}

TEST_F(MixTest, TooMuchRunsOverTheRimAndStillMakesADrink) {
    fill({"strawberry.png", "banana.png", "strawberry.png", "banana.png", "banana.png"});
    drag("mixertop.png", screenCenter());
    blendUntil(0);
    wait(1500ms);
    snap("overflowing");
    wait(4s);
    snap("brimming");
    const double rim = screenCenter().y - 116;
    const auto drops = findAll<Liquid>().at(0)->drops();
    // Heights grow downwards, so the smallest y is the highest drop; it should stand near the rim.
    EXPECT_NEAR(std::ranges::min(drops, {}, [](const Drop& drop) { return drop.position.y; }).position.y, rim,
                40);
    leaveStation();
    EXPECT_THAT(serveDrink(), isGood());
}

TEST_F(MixTest, FoodBlendedWhileItDropsSinksAHundredFromWhereItWasCaught) {
    const auto late = takeAside("banana.png");
    sendTo(take("strawberry.png"), "mixer", kMixScene);
    blendUntil(1);
    // The button stays down while the banana is pulled, so the blades already run when it comes
    // in.
    down("mixerbuttonoff.png", 1);
    pullDish(screenCenter() - Vec2{200, 150});
    std::vector<double> heights;
    // Records the height each frame until the banana is gone. Its smallest value is where it was
    // caught, and the last is where it vanished.
    while (late) {
        heights.push_back(late->position.y);
        step();
    }
    // Caught as it glides in at the top of the jug, it sinks from there, and never down to the blades.
    const double caught = std::ranges::min(heights);
    EXPECT_LT(caught, screenCenter().y - 150);
    EXPECT_NEAR(heights.back(), caught + 100, 2);
}

TEST_F(MixTest, TheWorstTasteWins) {
    fill({"cheese.png", "banana.png"});
    blendUntil(0);
    leaveStation();
    EXPECT_THAT(serveDrink(), isBad());
    wait(3s);

    // Raw potato outranks the cheese, which outranks good fruit, whatever the order in the jug.
    fill({"cheese.png", "potato.png"});
    blendUntil(0);
    leaveStation();
    EXPECT_EQ(serveDrink(), "no");
    wait(3s);

    fill({"banana.png"});
    blendUntil(0);
    // Seasoning counts even after the last food has become liquid.
    shakeBottle("mayo", 1);
    leaveStation();
    EXPECT_THAT(serveDrink(), isBad());
}

TEST_F(MixTest, ItSplashesWithoutItsLidWhichSnapsOnFromNearby) {
    fill({"strawberry.png"});
    const auto lid = find("mixertop.png");
    const Vec2 home = screenCenter() + Vec2{-25, -170};
    // At 301 to the side the lid does not snap on and drops to 420 below its home.
    drag(lid, home + Vec2{301, 0});
    wait(1100ms);
    EXPECT_NEAR(distance(lid->position, home + Vec2{301, 420}), 0, 0.01);

    down("mixerbuttonoff.png");
    // Splashing takes a while to begin, even with the lid off.
    wait(400ms);
    EXPECT_FALSE(hasSplashed());
    wait(3s);
    waitUntil([&] { return shows("splash1.png"); });
    wait(300ms);
    snap("splashing");
    EXPECT_TRUE(hasSplashed());
    up();

    // Only the sideways distance counts: 299 is within reach, although 400 further down makes
    // about 499 in all.
    drag(lid, home + Vec2{299, 400});
    wait(300ms);
    EXPECT_EQ(lid->position, home);
}

TEST_F(MixTest, TheLidOpensForALongFishWhichIsMadeToFit) {
    const auto fish = take("fish.png");
    sendTo(take("banana.png"), "mixer", kMixScene);
    drag("mixertop.png", screenCenter());
    wait(1500ms);
    pullDish(screenCenter() - Vec2{300, 100});
    // Catches the lid while the fish is on its way in; it shuts again behind it.
    wait(250ms);
    snap("open");
    EXPECT_EQ(find("mixertop.png")->rotation, 80);
    wait(1500ms);
    EXPECT_EQ(find("mixertop.png")->rotation, 0);
    EXPECT_EQ(fish->position, screenCenter() + Vec2(-7, 100));
    // The fish is shrunk to this height so that it fits into the jug.
    EXPECT_NEAR(fish->contentBounds().height(), 180, 0.01);
}

} // namespace
} // namespace daybook::kitchen
