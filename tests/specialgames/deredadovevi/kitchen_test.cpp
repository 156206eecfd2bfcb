/*
 * Plays the kitchen hub by touch: food comes out of the fridge, lies on the table, is seasoned,
 * eaten, refused, thrown or lost, and a drink is served in a glass. The fridge and the panel of
 * actions push the kitchen aside, so the tests measure positions after a panel has come to rest.
 * Foods live in a collection and the drink in a holder that the app keeps between scenes, which is
 * why both can be set up or read from outside the hub. Many checks hang on timing, so the waits
 * are part of what is tested.
 */
#include "specialgames/deredadovevi/kitchen.hpp"

#include "core/spineobject.hpp"
#include "engine/render/imagefile.hpp"
#include "kitchentest.hpp"
#include "specialgames/common/tiltslider.hpp"
#include "support/play/deredadovevi.hpp"

namespace daybook::kitchen {
namespace {

using namespace testing;

class HubTest : public KitchenTest {
public:
    /// The kitchen is slid aside while a panel is open.
    double kitchenShift() { return character()->parent()->position.x; }
};

TEST_F(HubTest, GoodFoodIsEatenAndRawFoodIsRefused) {
    enterGame("day", "deredadovevi");
    EXPECT_TRUE(heard("en/deredadovevi_intro.mp3"));
    snap("start");
    const auto fish = take("fish.png");
    const auto apple = take("apple.png");
    snap("fridge");
    EXPECT_NEAR(fish->contentBounds().yMax, screenCenter().y + 300, 45) << "it lies on the table";
    waitUntil([&] { return kitchenShift() == 0; }, 2s);

    // Empties the record of sounds, so that the exact lists below hold only what each feeding
    // plays.
    takeSounds();
    EXPECT_EQ(feed(fish), "no");
    EXPECT_THAT(takeSounds(), ElementsAre(HasSubstr("kittyno")));
    // Carries the apple directly, because feed would first wait for the character to be idle, and
    // here it must still be busy with its refusal.
    carry(apple, character()->mouth());
    wait(1s);
    EXPECT_THAT(foods(), SizeIs(2)) << "a busy character eats nothing";

    EXPECT_THAT(feed(apple), isGood());
    EXPECT_THAT(takeSounds(), ElementsAre(EndsWith("crunch.mp3"), HasSubstr("kittyyummy")));
    EXPECT_THAT(foods(), ElementsAre(fish));
    EXPECT_TRUE(shows("crunchemitter.json"));
    snap("eaten");

    pressBackButton();
    EXPECT_THAT(foods(), IsEmpty());
    enterGame("day", "deredadovevi");
    // The first playing left the record with takeSounds above, so only a second one could be heard
    // here.
    EXPECT_FALSE(heard("deredadovevi_intro.mp3"));
}

TEST_F(HubTest, AMealIsMadeAndEatenOnTheDesktopToo) {
    options.platform = Platform::Desktop;
    options.screen = kScreen2x1;
    enterGame("day", "deredadovevi");
    playDeredadovevi(*this);
    EXPECT_TRUE(isCompleted("day", "deredadovevi"));
}

TEST_F(HubTest, TheCharacterShowsEveryTasteAndComesBackToRest) {
    enter(kKitchenScene);
    // Relies on the tastes being numbered from 0 without gaps and on GoodTaste being the last; a
    // taste added after it would not be shown.
    for (int taste = 0; taste <= static_cast<int>(Taste::GoodTaste); ++taste) {
        character()->setCharacterAnimation(static_cast<Taste>(taste));
        // Each animation must still run after 0.8 s and be over by 2.6 s, so a longer one needs a
        // longer wait below.
        wait(800ms);
        EXPECT_FALSE(character()->isIdle());
        snap(nameOf(static_cast<Taste>(taste)));
        wait(1800ms);
        EXPECT_TRUE(character()->isIdle());
    }
}

TEST_F(HubTest, EveryShakeSeasonsAllTheFoodOnTheTable) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    const auto banana = take("banana.png");
    wait(2s);
    const Vec2 home = centerOf("ketchup");

    down("ketchup");
    move(screenCenter(), 4);
    wait(300ms);
    move(screenCenter() - Vec2{0, 100}, 4);
    wait(150ms);
    snap("ketchup");
    move(screenCenter() + Vec2{200, -100}, 4);
    up();
    wait(400ms);
    EXPECT_EQ(apple->pCookingData->ketchup, 10) << "once down and up; sideways is no shake";
    EXPECT_TRUE(heard("ketchup.mp3"));
    EXPECT_LT(distance(centerOf("ketchup"), home), 0.01);
    EXPECT_THAT(feed(apple), isBad());

    // Each round of shakeBottle goes down and up once and adds 10, so 15 rounds make 150. The
    // ketchup from before stays on the banana, as that shake fell on both foods.
    shakeBottle("pepper", 15);
    EXPECT_EQ(banana->pCookingData->pepper, 150);
    EXPECT_EQ(banana->pCookingData->ketchup, 10);
    EXPECT_EQ(feed(banana), "hot");
    EXPECT_TRUE(heard("kittyhot.mp3"));
    EXPECT_EQ(take("banana.png")->pCookingData->pepper, 0) << "the fridge's own stays fresh";
}

TEST_F(HubTest, ABottleStaysUnderTheFingerWhileTheKitchenIsSlidAside) {
    enter(kKitchenScene);
    open(actions());
    const auto bottle = find("mustard");
    // Measured with the panel already open, when the kitchen stands 150 to the left. A bottle that
    // forgot this shift when picked up would jump at the first touch.
    const Vec2 home = bottle->localToContent();
    down(home);
    EXPECT_EQ(bottle->localToContent(), home);
    move(home + Vec2{-40, 200}, 3);
    up();
    wait(400ms);
    EXPECT_LT(distance(bottle->localToContent(), home), 0.01);
}

TEST_F(HubTest, TheSeventhDishThrowsOutTheOldest) {
    enterWith("<item scaleFactor='0.3'>cheese.png</item>");
    const auto oldest = take("cheese.png");
    // Dishes are told apart by the whole second of the engine's clock. Starting in its first 0.2 s
    // leaves room for both taps and the 400 ms that take spends in open, so the two cheeses share
    // one dish.
    waitUntil([&] { return std::fmod(seconds(engine().now()), 1) < 0.2; });
    tap(fridge()->pItems.at(0));
    take("cheese.png");
    EXPECT_THAT(collection().getGroups(), SizeIs(2)) << "two in one second are one dish";
    // Four more dishes make six, with 1 + 2 + 4 = 7 foods.
    for (int dish = 3; dish <= 6; ++dish)
        take("cheese.png");
    ASSERT_THAT(foods(), SizeIs(7));

    // The opposite of the wait above: from about 0.8 of a second, 200 ms more reach into the next
    // one, so these two taps make two dishes, the seventh and the eighth.
    waitUntil([&] { return std::abs(std::fmod(seconds(engine().now()), 1) - 0.8) < 0.05; });
    tap(fridge()->pItems.at(0));
    wait(200ms);
    tap(fridge()->pItems.at(0));
    ASSERT_THAT(collection().getGroups(), SizeIs(8)) << "the eighth comes while the first is in the air";
    wait(1s);
    EXPECT_FALSE(oldest);
    // Of nine foods the first dish took one away and the second took two, which leaves six foods
    // in six dishes. The limit counts dishes and not foods.
    EXPECT_THAT(foods(), SizeIs(6));
    EXPECT_THAT(collection().getGroups(), SizeIs(6));
}

TEST_F(HubTest, FoodIsLostOverTheOpenFridgeAndBeyondTheScreenButNotWhileItIsHeld) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    // This spot lies over the fridge only while it is open, so the apple must get there before the
    // fridge shuts by itself, three seconds after the tap that took it.
    carry(apple, {300, screenCenter().y});
    wait(300ms);
    EXPECT_FALSE(apple);

    const auto banana = take("banana.png");
    down(gripOn(*banana));
    move({screenCenter().x, -200}, 3);
    // Time passes with the banana above the top edge, to show that being held is what keeps it; it
    // goes as soon as the finger lifts.
    wait(200ms);
    EXPECT_TRUE(banana);
    up();
    EXPECT_FALSE(banana);
}

TEST_F(HubTest, ACopyCanBeDraggedStraightOutOfTheFridge) {
    enter(kKitchenScene);
    open(fridge());
    const auto item = fridge()->pItems.at(0);
    auto& hub = dynamic_cast<Kitchen&>(*engine().scenes().currentScene());
    // Passes each touch of the item straight to the hub, which lets a copy follow the finger. The
    // item itself hides meanwhile and shows again once the copy is let go.
    item->onTouch([&](const Touch& touch) {
        hub.onDragItemFromFridge(*item, touch);
        return true;
    });
    item->toFront();
    down(item);
    move(screenCenter() + Vec2{330, 150}, 4);
    EXPECT_FALSE(item->visible);
    up();
    wait(1s);
    EXPECT_TRUE(item->visible);
    EXPECT_THAT(foods(), SizeIs(1));
}

TEST_F(HubTest, OnePanelIsOpenAtATime) {
    enter(kKitchenScene);
    const Vec2 strip = centerOf("fridgestrip");
    // A pull of exactly 100 is too short and the strip returns to its place; 101 is enough to open
    // the fridge.
    drag(strip, strip + Vec2{100, 0});
    wait(400ms);
    EXPECT_EQ(centerOf("fridgestrip"), strip);
    drag(strip, strip + Vec2{101, 0});
    wait(400ms);
    EXPECT_EQ(fridge()->position.x, app().gWideScreenCorrection);
    EXPECT_EQ(kitchenShift(), 150);

    // Opening one panel shuts the other, so the kitchen goes from 150 on the right to 150 on the
    // left instead of adding the two up.
    open(actions());
    EXPECT_FALSE(fridge()->isOpen());
    EXPECT_EQ(kitchenShift(), -150);
    snap("actions");
    tap("knife");
    wait(1s);
    EXPECT_EQ(scene(), kKitchenScene) << "there is no dish yet";

    const Vec2 door = centerOf("actionsstrip");
    // A touch that moves by 2 could count both as a tap and as a drag. Acting on both would shut
    // the panel and open it again.
    drag(door, door + Vec2{2, 0}, 1);
    wait(400ms);
    EXPECT_FALSE(actions()->isOpen()) << "a trembling tap shuts it once";
    EXPECT_EQ(kitchenShift(), 0);
}

TEST_F(HubTest, NothingOfTheKitchenMovesUnderTheOpenDresser) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    ASSERT_TRUE(fridge()->isOpen()) << "it would shut by itself a moment later";
    down(gripOn(*apple));
    // Far enough for its edge to reach the door however the apple came to rest on the table.
    move({engine().screen().width() - 140, screenCenter().y}, 6);
    wait(400ms);
    ASSERT_TRUE(actions()->isOpen());
    EXPECT_FALSE(fridge()->isOpen());
    // Looks at each frame, since a jerk that is put right a moment later would escape a single
    // check at the end.
    for (int frame = 0; frame < 120; ++frame) {
        step();
        ASSERT_EQ(kitchenShift(), -150) << "frame " << frame;
    }
    move(screenCenter(), 6);
    up();

    // A finger that pulls at the shut fridge's strip and lets go does not take the kitchen along either.
    const Vec2 strip = centerOf("fridgestrip");
    drag(strip, strip + Vec2{60, 0});
    wait(400ms);
    EXPECT_TRUE(actions()->isOpen());
    EXPECT_EQ(kitchenShift(), -150);
    EXPECT_EQ(centerOf("fridgestrip"), strip);
}

// The room goes on where a panel pushes it, also halfway; only the side bars of a wide screen are black.
TEST_F(HubTest, NoBlackShowsWhereverThePanelsPushTheKitchen) {
    for (const Size pixels : {kScreen4x3, Size{1706, 960}, Size{1920, 960}}) {
        SCOPED_TRACE(pixels.width);
        options.screen = pixels;
        restart();
        enter(kKitchenScene);
        const Screen& screen = engine().screen();
        // The correction is in content units, so it is turned into pixels to give the width of one
        // side bar. With a bar of 100 on a screen 1920 wide, columns 100 to 1820 are searched.
        const auto bar =
            static_cast<int>(std::lround(screen.toPixels()(Vec2{app().gWideScreenCorrection, 0}).x));
        const std::pair between{bar, static_cast<int>(pixels.width) - bar};
        EXPECT_EQ(blackPixels(between), 0) << "shut";
        // The fridge is opened while the actions are still open, so its halfway picture catches
        // the kitchen crossing from one side to the other.
        for (const std::string name : {"actions", "fridge"}) {
            const auto panel = findEvenHidden(name).as<SlidingPanel>();
            tap(name + "strip");
            wait(150ms);
            EXPECT_EQ(blackPixels(between), 0) << name << " halfway";
            wait(250ms);
            ASSERT_TRUE(panel->isOpen());
            EXPECT_EQ(blackPixels(between), 0) << name;
        }
    }
}

// On the desktop: the slider lies over the kitchen, and under the open fridge. Where the fridge reaches over
// it, none of it peeks out beside the door; where the fridge stops above it, it stays.
TEST_F(HubTest, TheOpenFridgeCoversTheSlider) {
    struct Case {
        Size screen;
        bool isShownOverTheFridge;
    };
    for (const auto& [screen, isShownOverTheFridge] :
         {Case{kScreen4x3, true}, Case{kScreen16x9, false}, Case{kScreen2x1, false}}) {
        SCOPED_TRACE(screen.width);
        options.platform = Platform::Desktop;
        options.screen = screen;
        restart();
        enter(kKitchenScene);
        // The box is taken while the fridge is shut and kept, so that later counts look at the
        // same piece of the screen.
        const Bounds disc = find(kTiltKnobName)->contentBounds();
        // Counts the pixels of the knob's exact colour inside its box, cut to the edges of the
        // picture. A pixel takes four bytes: at x 3, y 2 of a shot 100 wide it starts at 4 * (2 *
        // 100 + 3) = 812. Blended edge pixels do not match, so counts are compared with each other
        // and not with an area.
        const auto discPixels = [&] {
            const Bitmap shot = engine().renderer().screenshot();
            const auto toPixels = engine().screen().toPixels();
            const Vec2 from = toPixels(Vec2{disc.xMin, disc.yMin});
            const Vec2 to = toPixels(Vec2{disc.xMax, disc.yMax});
            int count = 0;
            for (int y = std::max(0, static_cast<int>(from.y));
                 y < std::min(shot.height, static_cast<int>(to.y)); ++y)
                for (int x = std::max(0, static_cast<int>(from.x));
                     x < std::min(shot.width, static_cast<int>(to.x)); ++x) {
                    const auto* pixel = &shot.pixels[4 * (y * shot.width + x)];
                    count += pixel[0] == 0xee && pixel[1] == 0x4b && pixel[2] == 0x4b;
                }
            return count;
        };
        const int whole = discPixels();
        // Without this, a knob that is not found at all would pass the comparisons below with 0
        // against 0.
        EXPECT_GT(whole, 1000);
        open(fridge());
        if (isShownOverTheFridge)
            EXPECT_EQ(discPixels(), whole);
        else
            EXPECT_EQ(discPixels(), 0);
        fridge()->hideFridge();
        wait(1s);
        EXPECT_EQ(discPixels(), whole) << "it comes back once the fridge is shut";
    }
}

TEST_F(HubTest, TheIconsPlayOutAtEachShowAndWhenFoodLeavesThemAndThenRest) {
    enter(kKitchenScene);
    // Gives the current animation of each icon by name. The icons are looked up even when hidden,
    // because the panel they sit on may be shut.
    const auto playing = [this] {
        std::map<std::string, std::string> animations;
        for (const char* icon : {"grill", "mixer", "knife", "pot", "fryer"})
            animations[icon] = findEvenHidden(std::string("kitchen/") + icon + ".json")
                                   .as<SpineObject>()
                                   ->getCurrentAnimation()
                                   .value_or("none");
        return animations;
    };
    wait(2s);
    EXPECT_THAT(playing(), Each(Pair(_, "out")));

    const auto apple = take("apple.png");
    // Opening the actions earlier would catch the fridge while it is still in use.
    waitUntil([&] { return !fridge()->isOpen(); });
    open(actions());
    const Vec2 grip = gripOn(*apple);
    down(grip);
    // Adds the offset of the grip from the apple's origin, so that the origin and not the finger
    // comes to lie on the icon.
    move(centerOf("knife") + (grip - apple->localToContent()), 6);
    wait(200ms);
    EXPECT_EQ(playing()["knife"], "over");
    move(screenCenter(), 6);
    wait(2s);
    EXPECT_THAT(playing(), Each(Pair(_, "out")));
    up();
}

TEST_F(HubTest, TheFridgeScrollsToEveryFoodAndShutsThreeSecondsAfterItsLastUse) {
    enter(kKitchenScene);
    open(fridge());
    EXPECT_THAT(fridge()->pItems, SizeIs(loadFoodFile(engine()).numChildren()));
    const auto last = fridge()->pItems.back();
    // More swipes than the list should need, so that it ends at the bottom; none of them may take
    // a food out.
    for (int swipe = 0; swipe < 12; ++swipe)
        drag({290, 600}, {290, 200}, 10);
    wait(1s);
    snap("bottom");
    EXPECT_THAT(foods(), IsEmpty());
    const Bounds box = last->contentBounds();
    const Vec2 corner{box.xMin + 4, box.yMin + 4};
    std::vector<Ref<DisplayObject>> hits;
    engine().stage().hitTest(corner, hits);
    // Makes sure that the corner really misses the food, though it lies inside its box; otherwise
    // the tap below would prove nothing.
    ASSERT_TRUE(hits.empty() || hits.front() != last) << "the corner of its box lies off the food";
    tap(corner);
    EXPECT_THAT(foods(), IsEmpty()) << "only the food itself takes a tap";
    tap(gripOn(*last));
    EXPECT_EQ(foods().at(0)->pXML, last->pXML);
    // The three seconds count from the tap just before, so nothing that takes time may come
    // between them.
    wait(2900ms);
    EXPECT_TRUE(fridge()->isOpen());
    wait(200ms);
    EXPECT_FALSE(fridge()->isOpen());
}

TEST_F(HubTest, AFoodWithoutAPictureIsLeftOutOfTheFridge) {
    // This picture exists but is fully transparent, while lost.png is named in the list and never
    // written. Both are reported and skipped.
    writeResource(kFolder.image("food/clear.png"), encodePng(blankBitmap({8, 8})));
    enterWith("<item>apple.png</item><item>lost.png</item><item>clear.png</item><item>pear.png</item>");
    // The fridge is filled from the end of the list, so clear.png is reported before lost.png and
    // pear.png becomes the first item.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("clear.png"), HasSubstr("lost.png")));
    ASSERT_THAT(fridge()->pItems, SizeIs(2));
    EXPECT_THAT(fridge()->pItems[0]->name, EndsWith("pear.png"));
    EXPECT_EQ(fridge()->pItems[1]->position.x, 410);
}

TEST_F(HubTest, WithoutAFoodFileTheBackButtonStillWorks) {
    // The document is readable but holds no items. The hub must still open, with one error, or
    // there would be no way back.
    writeResource(kFolder.image("food/food.xml"), "<nothing/>");
    enterGame("day", "deredadovevi");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("food.xml")));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

TEST_F(HubTest, ShakingThrowsTheFoodAndTiltingClearsTheTable) {
    enter(kKitchenScene);
    const auto apple = take("apple.png");
    wait(2s);
    const Vec2 rest = apple->position;
    shake();
    wait(200ms);
    EXPECT_GT(distance(apple->position, rest), 30);

    take("banana.png");
    tilt({0, 1});
    waitForSound("platebroken.mp3", 3s);
    EXPECT_LT(centerOf("plate.png").x, 100);
    // No new plate has come 1.9 s after the break. The table is then levelled, so that the new
    // one, there by 2.7 s, stays in the middle.
    wait(1900ms);
    EXPECT_FALSE(heard("slash1.mp3"));
    EXPECT_THAT(foods(), IsEmpty());
    tilt({0, 0});
    wait(800ms);
    EXPECT_TRUE(heard("slash1.mp3"));
    EXPECT_EQ(centerOf("plate.png").x, screenCenter().x);
}

TEST_F(HubTest, TheDesktopTiltsWithASlider) {
    options.platform = Platform::Desktop;
    enter(kKitchenScene);
    drag("tiltslider", centerOf("tiltslider") + Vec2{400, 0});
    waitForSound("platebroken.mp3", 3s);
    EXPECT_GT(centerOf("plate.png").x, engine().screen().width());
}

TEST_F(HubTest, LeavingInMidBiteLeavesNothingBehind) {
    enterGame("day", "deredadovevi");
    const auto apple = take("apple.png");
    wait(2s);
    carry(apple, character()->mouth());
    // The apple is gone as soon as it is bitten, before the character gives its verdict, so the
    // scene is left with a reaction still due.
    waitUntil([&] { return !apple; });
    pressBack();
    waitForScene("scenes.submenu");
    // Forgets the sounds of the bite itself; the next three seconds would hold a late reaction.
    takeSounds();
    wait(3s);
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("kitty"))));
}

class GlassTest : public KitchenTest {
public:
    static constexpr Color kOrange{1, 0.5, 0};

    void bring(Taste taste) {
        // The taste waits in the kept drink while the colour travels with the scene's parameters,
        // so both are given before the hub is entered.
        app().kept<Drink>().setTaste(taste);
        enter(kKitchenScene, KitchenParams{kOrange});
    }
};

TEST_F(GlassTest, FillsAndIsDrunkOnlyNearTheMouth) {
    bring(Taste::Sour);
    // The glass is full after about 1.6 s, so this drag comes too early and must not move it.
    wait(1100ms);
    const Vec2 rest = centerOf("glass");
    const Vec2 target = character()->mouth() + Vec2{0, 10};
    drag(rest, target, 2);
    EXPECT_EQ(centerOf("glass"), rest) << "it is still filling";
    wait(500ms);
    EXPECT_TRUE(heard("liquid.mp3"));
    EXPECT_EQ(find("liquidfront.png").as<Image>()->fill.color, kOrange);
    snap("full");

    // At 200 to the side the glass is not drunk and settles back to its height on the table,
    // keeping its new x. At 199 it is near enough.
    drag("glass", target + Vec2{200, 0});
    wait(800ms);
    EXPECT_LT(distance(centerOf("glass"), {target.x + 200, rest.y}), 0.01);
    drag("glass", target + Vec2{199, 0});
    wait(400ms);
    snap("drinking");
    EXPECT_EQ(reaction(), "sour");
    EXPECT_TRUE(heard("slurp.mp3"));
    wait(1s);
    EXPECT_FALSE(shows("glass"));
}

TEST_F(GlassTest, IsRefusedWhenRaw) {
    bring(Taste::No);
    EXPECT_EQ(serveDrink(), "no");
    wait(1200ms);
    EXPECT_FALSE(heard("slurp.mp3"));
    EXPECT_FALSE(shows("glass"));
}

TEST_F(GlassTest, BreaksWhenItSlidesOff) {
    bring(Taste::GoodTaste);
    tilt({0, -1});
    waitForSound("glassbroken.mp3", 5s);
    EXPECT_FALSE(shows("glass"));
}

TEST_F(GlassTest, CanStillBeDrunkAfterAStationCutItsFillingShort) {
    bring(Taste::Hot);
    // Called at once after entering, while the glass still fills. On the return serveDrink waits
    // for a whole filling again.
    dynamic_cast<Kitchen&>(*engine().scenes().currentScene()).onGoToAction("knife", 1);
    waitForScene(kCutScene);
    leaveStation();
    EXPECT_EQ(serveDrink(), "hot");
}

} // namespace
} // namespace daybook::kitchen
