/*
 * Plays the shopping game of the day book, in which objects are dragged from their boxes into a
 * basket and counted until the check button asks for a verdict. begin enters the game and reads
 * the first line of the list, which tells the tests what to drag and how many. counted and
 * lastBought then look into the container to see what has arrived. Several tests hold a second
 * pointer down to see that an unfinished drag does not disturb the verdict or the leaving of the
 * scene.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/rounds.hpp"
#include "support/play/shoplist.hpp"

namespace daybook::maths {
namespace {

using testing::ElementsAre;

class ShopListTest : public BookGameTest {
protected:
    ShopListTest() : BookGameTest("day") {}

    ShoppingLine begin() {
        enterGame("day", "shoplist");
        recordEvents();
        return readShoppingList(*this).at(0);
    }
    // The closing wait lets the last object settle, so that the counter and the hints can be read
    // right afterwards.
    void buy(const ShoppingLine& line, int count) {
        for (int i = 0; i < count; ++i)
            drag(line.box, shoppingBasket(*this));
        wait(600ms);
    }
    Ref<Group> counter() { return find("container1").as<Group>(); }
    // Relies on the number being the last child of the counter's group; another child added after
    // it would break the cast.
    int counted() { return std::stoi(counter()->children().back().as<Text>()->text()); }
    // The container's children run from the newest purchase to the older ones, with the counter
    // among them.
    Ref<DisplayObject> lastBought() { return counter()->parent()->children().front(); }
};

TEST_F(ShopListTest, IsPlayedPastADecoyAndAWrongCountToItsEndAndAgain) {
    const ShoppingLine line = begin();
    EXPECT_TRUE(heard("en/shoplist.mp3"));
    // Picks a box that is not on the list: the pear if apples are asked for, otherwise the apple.
    // This tap and the check without any purchase each give a gameKO.
    tap(line.box.ends_with("applebox.png") ? "pearbox.png" : "applebox.png");
    pressCheckButton(*this);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameKO"));
    playShopList(*this);
    EXPECT_EQ(std::ranges::count(events, "gameIterationOK"), 5);
    EXPECT_TRUE(isCompleted("day", "shoplist"));

    pressReplay();
    EXPECT_EQ(readShoppingList(*this).size(), 1u);
    EXPECT_EQ(counted(), 0);
    playShopList(*this);
}

TEST_F(ShopListTest, OneTooManyCanBeTakenOutAgain) {
    const ShoppingLine line = begin();
    EXPECT_TRUE(shows("draghint"));
    buy(line, line.count);
    EXPECT_FALSE(shows("draghint"));
    EXPECT_LT(distance(find("taphint")->localToContent(), centerOf("checkbutton")), 1);

    buy(line, 1);
    EXPECT_FALSE(shows("taphint"));
    pressCheckButton(*this);
    EXPECT_EQ(counted(), line.count + 1);

    takeSounds();
    const auto spare = lastBought();
    const Vec2 counterPlace = centerOf(counter());
    down(spare);
    // The spare object is in the air here, and the counter must not shift until it is let go.
    // Dropped away from the basket, it is gone, and the lower number is spoken.
    move(screenCenter(), 4);
    EXPECT_EQ(centerOf(counter()), counterPlace);
    up();
    EXPECT_TRUE(heard(fmt::format("number{}.mp3", line.count)));
    wait(600ms);
    // The right number of objects plus the counter itself, which is a child too.
    EXPECT_EQ(counter()->parent()->children().size(), line.count + 1u);
    pressCheckButton(*this);
    EXPECT_THAT(events, ElementsAre("gameKO", "gameIterationOK"));
}

TEST_F(ShopListTest, RefusesADropBesideTheBasketAndOneIntoAFullContainer) {
    const ShoppingLine line = begin();
    drag(line.box, centerOf(line.box) + Vec2{-100, 0});
    EXPECT_TRUE(heard("number0.mp3"));
    wait(600ms);
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(find("basket.png")->scale, Vec2(1, 1));

    drag(line.box, counter());
    EXPECT_EQ(counted(), 1) << "the cart takes things too";
    // With the one already inside, six more make seven attempts for six slots. The last is refused
    // without a verdict.
    buy(line, 6);
    EXPECT_EQ(counted(), 6);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(ShopListTest, TheCounterStandsOnItsPointAndWhatIsTakenComesOverTheCheckButton) {
    const ShoppingLine line = begin();
    const Vec2 point = counter()->parent()->parent()->localToContent();
    EXPECT_LT(distance(centerOf(counter()), point), 1);

    down(line.box);
    // Takes the index in findAll's list as the depth, a larger one lying further in front.
    const auto depth = [this](const Ref<DisplayObject>& object) {
        const auto shown = findAll<DisplayObject>();
        return std::ranges::find(shown, object) - shown.begin();
    };
    std::string object = line.box;
    // Turns the box's picture into that of its object, "pearbox.png" into "pear.png"; 7 is the
    // length of "box.png".
    object.replace(object.rfind("box.png"), 7, ".png");
    EXPECT_GT(depth(findAll(object).back()), depth(find("checkbutton")));
    move(centerOf(line.box) + Vec2{0, 300}, 4);
    EXPECT_LT(depth(findAll(object).back()), depth(find("checkbutton"))) << "the next one raises the button";
    up();
}

TEST_F(ShopListTest, WhatIsStillHeldAtTheVerdictDoesNotCount) {
    const ShoppingLine line = begin();
    buy(line, line.count);
    down(line.box, 1);
    // Pointer 1 holds one more object over the basket while the default pointer presses the check
    // button, so the count is still right.
    move(shoppingBasket(*this), 4, 1);
    pressCheckButton(*this);
    up(1);
    EXPECT_EQ(counted(), line.count);
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

TEST_F(ShopListTest, CanBeLeftInMidDrag) {
    const ShoppingLine line = begin();
    down(line.box, 1);
    move(screenCenter(), 4, 1);
    expectSilenceAfterLeaving();
    EXPECT_FALSE(shows("basket.png"));
    EXPECT_FALSE(isCompleted("day", "shoplist"));
}

TEST_F(ShopListTest, ReportsBadData) {
    const auto withOnePlaceLess = [](XmlNode game) { without("position")(game.child("creationpositions")); };
    const auto withUnknownIds = [](XmlNode game) {
        // Renames every object, so the missing picture turns up whichever one the round draws.
        for (XmlNode object : game.child("objects").children("object"))
            object.setProperty("id", "plum");
    };
    expectEachReported("shoplist", {{"at least 6 <position>", withOnePlaceLess},
                                    {"7 of 6 objects", withFirstPuzzle("numcontainers", "7")},
                                    {"7 objects in 6 slots", withFirstPuzzle("maxobjects", "7")},
                                    {"plumbox.png", withUnknownIds}});
}

} // namespace
} // namespace daybook::maths
