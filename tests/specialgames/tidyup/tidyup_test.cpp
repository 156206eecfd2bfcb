/*
 * Plays the tidying game through its three stages: objects are dragged from the floor to their
 * places, rubbish is swept with a broom, and crooked pictures are tapped straight. A stage opens
 * when the one before it is finished, so tests of later stages first run putAway or sweep. Others
 * check the layout files themselves, or replace them with damaged ones before entering.
 */
#include "specialgames/tidyup/tidyup.hpp"

#include "core/soundmanager.hpp"
#include "support/play/tidyup.hpp"

namespace daybook::tidyup {
namespace {

using namespace testing;

class TidyUpTest : public JourneyTest {
protected:
    // The picture is a child of the object that can be dragged, so the search goes by image and
    // then steps up to the parent.
    Ref<FloorObject> object(std::string_view image) { return Ref(*find(image)->parent()).as<FloorObject>(); }

    Ref<FloorObject> aToy() {
        auto toys = onTheFloor(*this);
        // The bowl and the pillows have a final place of their own; what remains are toys, which
        // go into the box.
        std::erase_if(toys, [](const auto& each) { return each->pFinal.has_value(); });
        return toys.at(0);
    }

    /// By its base point, whatever lay on it.
    void pickUp(const Ref<FloorObject>& thing, int finger = 0) {
        // Things overlap on the floor, and the topmost one would get the touch instead.
        thing->toFront();
        down(thing->position - kAboveBase, finger);
    }
    void carry(const Ref<FloorObject>& thing, Vec2 base) {
        pickUp(thing);
        // The finger holds the object 20 above its base, so the same 20 is taken off the target
        // and the base arrives exactly there.
        move(base - kAboveBase);
        up();
        // Gives the object time to fly to its place or back to where it lay.
        wait(400ms);
    }

    static constexpr Vec2 kAboveBase{0, 20};
};

TEST_F(TidyUpTest, IsPlayedToItsEndAndReplayedWithANewMess) {
    enterGame("dawn", "tidyup");
    waitForSound("tidyup_intro.mp3");
    const auto bowl = object("fish.png");
    playTidyUp(*this);
    EXPECT_TRUE(isCompleted("dawn", "tidyup"));
    EXPECT_THAT(rubbish(*this), IsEmpty());

    pressReplay();
    EXPECT_EQ(scene(), kGame.firstScene);
    EXPECT_FALSE(bowl);
    // The old bowl is gone, but its starting place can still be read through the handle and must
    // differ from the new one.
    EXPECT_NE(object("fish.png")->pOriginal, bowl->pOriginal);
    // Ten toys, three pillows and the bowl.
    EXPECT_THAT(onTheFloor(*this), SizeIs(14));
    EXPECT_THAT(rubbish(*this), SizeIs(100));
    EXPECT_EQ(find("picture1.png")->rotation, -20);
    playTidyUp(*this);
}

TEST_F(TidyUpTest, AllOfTheMessIsInSightAndNothingIsPutAwayByAMereTouch) {
    // The screen has to be chosen before the scene is entered.
    options.screen = kScreen16x9;
    constexpr Bounds kSeenOnEveryScreen{26, 105, 1306, 855};
    constexpr double kHalfPillow = 73;
    for (const XmlNode& item : loadItems(engine(), "creationrects.xml")) {
        SCOPED_TRACE(item.requireAttribute("left"));
        const Bounds area =
            Bounds::around({item.requireNumber("left"), item.requireNumber("top")}, sizeOf(item));
        // Objects are placed by their base point. Widening the area by half a pillow at both sides
        // keeps even the edges of the widest object in sight.
        EXPECT_TRUE(kSeenOnEveryScreen.contains({area.xMin - kHalfPillow, area.yMin}));
        EXPECT_TRUE(kSeenOnEveryScreen.contains({area.xMax + kHalfPillow, area.yMax}));
        // clamp gives the point of the area that is nearest to the goal. It must be more than 150
        // away, since an object let go within 150 snaps into place, and a mere touch would then
        // put it away.
        for (const Vec2 goal : {Vec2{176, 770}, {707, 570.5}, {991, 552}, {478, 562.5}})
            EXPECT_GT(distance(area.clamp(goal), goal), 150);
    }
    enter(kGame.firstScene);
    playTidyUp(*this);
}

TEST_F(TidyUpTest, EveryToyOfTheCatalogueHasItsPictureAndAShortCatalogueRepeats) {
    for (const XmlNode& toy : loadItems(engine(), "objects/objects.xml"))
        EXPECT_TRUE(engine().files().exists(kFolder.image("objects/" + toy.text()))) << toy.text();
    writeResource(kFolder.image("objects/objects.xml"), R"(<items>
        <item id="toy" width="90" height="90">ball.png</item>
        <item id="toy" width="90" height="90">drum.png</item></items>)");
    enter(kGame.firstScene);
    // Ten toys are wanted and the catalogue has two, so it is gone through five times.
    EXPECT_THAT(findAll("ball.png"), SizeIs(5));
    EXPECT_THAT(findAll("drum.png"), SizeIs(5));
}

TEST_F(TidyUpTest, APillowLightsAllThreePlacesButFitsOnlyItsOwn) {
    enter(kGame.firstScene);
    const auto pillow = object("pillow1.png");
    pickUp(pillow);
    wait(600ms);
    snap("pillows");
    for (const char* place : {"pillow1_sil.png", "pillow2_sil.png", "pillow3_sil.png"})
        EXPECT_TRUE(shows(place));
    EXPECT_FALSE(shows("fish_sil.png"));
    EXPECT_FALSE(shows("draghint"));
    // Aims the first pillow at the second one's place, where a matching pillow would be accepted.
    // It must fly back instead.
    move(centerOf("pillow2_sil.png") + Vec2{0, 40} - kAboveBase);
    up();
    wait(400ms);
    EXPECT_EQ(pillow->position, pillow->pOriginal);
    EXPECT_TRUE(heard("tidyup_pillow_wrong.mp3"));
    EXPECT_FALSE(shows("pillow1_sil.png"));
    EXPECT_TRUE(shows("draghint"));
    waitUntil([&] { return pillow->scale.x > 1.05; }, 5500ms, "its pulse");
}

TEST_F(TidyUpTest, TheBowlSnapsOntoItsSilhouetteFromAHundredAndFiftyAway) {
    enter(kGame.firstScene);
    const auto bowl = object("fish.png");
    const Vec2 place = findEvenHidden("fish_sil.png")->position;
    // The base of the bowl lies 43.5 below the middle of its picture, and objects are carried by
    // their base while silhouettes are placed by their middle.
    const Vec2 base = place + Vec2{0, 43.5};
    pickUp(bowl);
    wait(400ms);
    snap("bowl");
    up();
    wait(400ms);
    // Just beyond the reach: at 150.1 the bowl goes back, and at exactly 150, the next try, it
    // snaps into place.
    carry(bowl, base + Vec2{150.1, 0});
    EXPECT_EQ(bowl->position, bowl->pOriginal);
    EXPECT_TRUE(heard("tidyup_fishbowl_wrong.mp3"));

    carry(bowl, base + Vec2{150, 0});
    EXPECT_EQ(centerOf("fish.png"), place);
    EXPECT_TRUE(heard("gameok.mp3"));
    EXPECT_FALSE(shows("draghint"));
    // Once put away, an object no longer follows the finger.
    drag(bowl, place + Vec2{0, -200});
    EXPECT_EQ(bowl->position, base);
}

TEST_F(TidyUpTest, ToysFillTheSlotsInTurnBehindTheFrontOfTheBox) {
    enter(kGame.firstScene);
    const auto front = find("toyboxfront.png");
    // The slots are relative to the box, which becomes the toy's parent.
    for (const Vec2 slot : {Vec2{-82, 44}, {-37, 48}, {-82, 23}}) {
        const auto toy = aToy();
        carry(toy, front->parent()->position);
        EXPECT_EQ(toy->parent(), front->parent());
        EXPECT_EQ(toy->position, slot);
        // Children are drawn in order, so the front of the box has to stay last or a new toy would
        // cover it.
        EXPECT_EQ(front->parent()->children().back(), front);
        EXPECT_LT(distance(find("stars.json")->position, centerOf(toy)), 5);
    }
}

TEST_F(TidyUpTest, MovesOnToTheBroomOnceWhenTheLastTwoFlyTogether) {
    enter(kGame.firstScene);
    putAway(*this, 2);
    const auto last = onTheFloor(*this);
    for (const int finger : {0, 1}) {
        pickUp(last[finger], finger);
        move(placeOf(*this, *last[finger]), 1, finger);
    }
    // Both fingers are lifted with no step between, so the two objects fly at once and both land
    // as the last ones. The move to the next stage must still happen a single time, or there would
    // be two brooms and the sweeping would be skipped.
    up(0);
    up(1);
    wait(2s);
    EXPECT_THAT(findAll("broom.png"), SizeIs(1));
    EXPECT_FALSE(heard("tidyup_pictures.mp3"));
    sweep(*this);
}

TEST_F(TidyUpTest, TheBroomFlicksRubbishTheWayItMoves) {
    enter(kGame.firstScene);
    putAway(*this);
    waitFor("draghint");
    const auto bit = rubbish(*this).back();
    const double before = bit->position.x;
    down(centerOf("broom.png") + Vec2{-25, 100});
    const Vec2 at = centerOf(bit);
    move(at);
    up();
    down(at);
    // Setting the broom down on rubbish does not move it; it takes a stroke.
    EXPECT_EQ(bit->position.x, before);
    move(at - Vec2{20, 0});
    wait(220ms);
    // A stroke of 20 to the left throws the bit 100 to 200 the same way, with 1 to spare for
    // rounding. It disappears shortly after.
    EXPECT_THAT(before - bit->position.x, AllOf(Ge(99), Le(201)));
    wait(300ms);
    EXPECT_FALSE(bit);
}

TEST_F(TidyUpTest, TheBroomCannotBeLostOutsideTheRoom) {
    // A screen wider than the room, so there is visible space beside it where the broom could be
    // dropped.
    options.screen = kScreen2x1;
    enter(kGame.firstScene);
    putAway(*this);
    waitFor("draghint");
    const Bounds room = Bounds::around(screenCenter(), {1334, 752});
    for (const Vec2 away : {Vec2{-2000, 0}, {0, 2000}, {2000, -2000}}) {
        const Vec2 handle = find("broom.png")->localToContent();
        // Takes hold 10 from the handle's origin towards the middle of the screen, a point that
        // can be reached even when the broom lies at the room's edge.
        drag(handle + (screenCenter() - handle).normalized() * 10, screenCenter() + away);
        EXPECT_TRUE(room.contains(centerOf("broom.png")));
        EXPECT_NE(find("broom.png")->localToContent(), handle);
    }
}

TEST_F(TidyUpTest, PicturesWaitTheirTurnCountOnceAndEndTheGameFiveSecondsLater) {
    enter(kGame.firstScene);
    // Tapped before its turn, the picture must still hang at -20 when the sweeping is done.
    tap("picture1.png");
    putAway(*this);
    sweep(*this);
    EXPECT_EQ(find("picture1.png")->rotation, -20);
    // The first picture is tapped twice. If that counted as two, these three taps would end the
    // game with the second picture still crooked.
    for (const char* picture : {"picture1.png", "picture1.png", "picture3.png"})
        tap(picture);
    EXPECT_EQ(find("taphint")->position, find("picture2.png")->position);
    EXPECT_FALSE(heard("tidyup_end.mp3"));
    tap("picture2.png");
    // Stops just short of the five seconds, so a victory that comes too early is noticed.
    wait(4900ms);
    EXPECT_TRUE(heard("tidyup_end.mp3"));
    EXPECT_EQ(find("picture2.png")->rotation, 0);
    EXPECT_EQ(overlay(), "");
    waitForVictory(2s);
}

TEST_F(TidyUpTest, LeavingInMidSweepLeavesNothingBehind) {
    enterGame("dawn", "tidyup");
    putAway(*this);
    waitFor("draghint");
    drag("broom.png", screenCenter());
    EXPECT_TRUE(engine().audio().isActive(SoundManager::kEffectsChannel));
    pressBackButton();
    EXPECT_FALSE(engine().audio().isActive(SoundManager::kEffectsChannel));
    for (const char* name : {"broom.png", "draghint", "stars.json"})
        EXPECT_FALSE(shows(name)) << name;
    // Time for anything still scheduled by the sweeping to show itself after leaving.
    wait(6s);
    EXPECT_FALSE(isCompleted("dawn", "tidyup"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* complaint;
};
// GoogleTest finds this by its name and uses it to describe the parameter when a case fails;
// otherwise it would print raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name << " saying " << file.text;
}
class TidyUpData : public JourneyTest, public WithParamInterface<BadFile> {};

TEST_P(TidyUpData, IsNamedWhenBadAndTheBackButtonWorks) {
    const auto [name, text, complaint] = GetParam();
    writeResource(kFolder.image(name), text);
    enterGame("dawn", "tidyup");
    wait(1s);
    // Exactly one error is expected: a bad file must not set off a string of further complaints.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
    pressBackButton();
    EXPECT_EQ(scene(), "scenes.submenu");
}

// Covers lists that are empty, a wrong root element, a missing attribute and a picture that does
// not exist. The complaint names the file, or the attribute or picture where that says more.
const BadFile kBadFiles[]{
    {"creationrects.xml", "<items/>", "creationrects.xml"},
    {"creationrects.xml", R"(<items><item left="1" width="1" height="1"/></items>)", "top"},
    {"objects/objects.xml", "<toys/>", "objects.xml"},
    {"objects/objects.xml", R"(<items><item width="9" height="9">lost.png</item></items>)", "lost.png"},
    {"garbage/garbage.xml", "<items/>", "garbage.xml"},
};
INSTANTIATE_TEST_SUITE_P(Files, TidyUpData, ValuesIn(kBadFiles));

} // namespace
} // namespace daybook::tidyup
