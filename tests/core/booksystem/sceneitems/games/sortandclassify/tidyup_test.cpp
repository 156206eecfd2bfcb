/*
 * Plays the recycling game of the book "sunset", in which things fall in, land and are dragged to
 * bins with lids. Tests of landed things go through enterAndLetFall, which waits for the fall to
 * end before it records events; tests of the fall itself call enterGame and act at once.
 * References to things are kept across drops, and their positions tell whether a thing landed
 * again, hung in the air or never moved.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/libs/instructions/hint.hpp"
#include "support/play/pictures.hpp"
#include "support/play/recycling.hpp"

#include <set>

namespace daybook::sortandclassify {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecyclingTest : public BookGameTest {
protected:
    RecyclingTest() : BookGameTest("sunset") {}

    void enterAndLetFall() {
        enterGame("sunset", "recycling");
        wait(1700ms);
        recordEvents();
    }
};

TEST_F(RecyclingTest, IsWonAfterAWrongBinAndReplayed) {
    enterAndLetFall();
    EXPECT_TRUE(heard("speech/en/recycling.mp3"));
    EXPECT_EQ(findAll<Hint>().size(), 1U);

    const auto thing = litter(*this).at(0);
    const Vec2 home = centerOf(thing);
    // Picks a wrong bin whatever was dealt: a thing outside the glass folder goes to glass, and
    // one of glass goes to paper.
    drag(thing, thing->name.find("/glass/") == std::string::npos ? "glass/closed.png" : "paper/closed.png");
    EXPECT_THAT(events, ElementsAre("gameKO"));
    EXPECT_FALSE(shows("open.png"));
    wait(400ms);
    EXPECT_LT(distance(centerOf(thing), home), 1);

    playRecycling(*this);
    EXPECT_TRUE(isCompleted("sunset", "recycling"));
    pressReplay();
    wait(1700ms);
    EXPECT_EQ(litter(*this).size(), 3U);
    EXPECT_THAT(findAll<Hint>(), IsEmpty());
    playRecycling(*this);
}

TEST_F(RecyclingTest, TheFirstLidUnderAThingIsOpenUntilItHasGoneIn) {
    enterAndLetFall();
    const auto thing = litter(*this).at(0);
    const auto other = litter(*this).at(1);
    const Vec2 bin = centerOf(binFor(*thing));
    down(thing);
    // At 0.6 of the way the finger is nearer to plastic, yet only the paper lid opens. The order
    // of the bins decides, not the distance.
    move(lerp(centerOf("paper/closed.png"), centerOf("plastic/closed.png"), 0.6));
    EXPECT_TRUE(shows("paper/open.png"));
    EXPECT_EQ(findAll("open.png").size(), 1U);

    move(bin);
    up();
    const Vec2 otherHome = other->position;
    // Dragged while the first thing is still going in. The position is compared without a wait, so
    // the drag must never have taken hold; a flight back would still be under way.
    drag(other, screenCenter(), 2);
    EXPECT_EQ(other->position, otherHome);
    EXPECT_TRUE(shows(folderOf(*thing) + "open.png"));
    wait(300ms);
    EXPECT_FALSE(shows("open.png"));
    EXPECT_FALSE(thing->visible);
    EXPECT_TRUE(heard("bin.mp3"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RecyclingTest, AThingLetGoWhileAnotherFliesInLandsAgain) {
    enterAndLetFall();
    const auto things = litter(*this);
    const Vec2 home = things[1]->position;
    // Finger 1 lifts the second thing before the first is dropped and lets go while that one is on
    // its way into the bin. The release must still bring the thing home.
    down(things[1], 1);
    move({100, 400}, 2, 1);
    drag(things[0], binFor(*things[0]));
    up(1);
    wait(400ms);
    EXPECT_EQ(things[1]->position, home);
}

TEST_F(RecyclingTest, AFingerPassingOverAFallingThingDoesNotStopIt) {
    enterGame("sunset", "recycling");
    const auto thing = litter(*this).back();
    // The touch begins on an empty spot and only then crosses the thing, so it must not count as
    // catching it.
    down({10, 400});
    move(thing);
    wait(2s);
    EXPECT_GT(thing->position.y, 700);
}

TEST_F(RecyclingTest, AThingCaughtInTheAirHangsThereAndThenLands) {
    enterGame("sunset", "recycling");
    const auto thing = litter(*this).back();
    down(thing);
    const Vec2 caught = thing->position;
    // Two seconds outlast the whole fall, so a fall that went on under the finger would show.
    wait(2s);
    EXPECT_EQ(thing->position, caught);
    move({100, 400});
    up();
    wait(400ms);
    EXPECT_GT(thing->position.y, 700);
    EXPECT_FALSE(heard("gamewrong.mp3"));
    expectSilenceAfterLeaving();
}

TEST_F(RecyclingTest, AskedForMoreThanThereIsItShowsEachThingOnce) {
    enterChanged("recycling", [](XmlNode game) {
        // withFirstPuzzle returns a change, which is called here at once so that two changes can
        // be combined.
        withFirstPuzzle("numobjects", "99")(game);
        keepOnly(game.child("objects"), [](const XmlNode& item) { return item.integer("id") == 2; });
    });
    wait(1700ms);
    std::set<std::string> names;
    std::set<double> places;
    for (const auto& thing : litter(*this)) {
        // insert reports false for a value that is already in the set, so a repeated thing or a
        // shared place fails here.
        EXPECT_TRUE(names.insert(thing->name).second);
        EXPECT_TRUE(places.insert(thing->position.x).second);
    }
    EXPECT_EQ(names.size(), 5U);
}

TEST_F(RecyclingTest, ReportsBadData) {
    // With all objects present 8 is reported, while 99 passes above with five things left. The
    // positions are thus measured against the things really shown, not against the bare number.
    expectEachReported("recycling", {{"containers", without("containers")},
                                     {"<position>", withFirstPuzzle("numobjects", "8")},
                                     {"numobjects", withFirstPuzzle("numobjects", "0")},
                                     {"has no container", [](XmlNode game) {
                                          game.child("objects").child("item").setProperty("id", "7");
                                      }}});
}

} // namespace
} // namespace daybook::sortandclassify
