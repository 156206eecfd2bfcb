/*
 * Plays the quiz of the book "day", where cards from a stack go into windows under two example
 * pictures and a check button judges them. Each test starts in a game that SetUp has entered, with
 * recording on. The tests do not know which card is on top, so they find its house by comparing
 * picture folders. A card that gets a window leaves the stack and a refused one is still its top,
 * which is why topCard is asked again after each put.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "support/play/pictures.hpp"
#include "support/play/quiz.hpp"
#include "support/play/rounds.hpp"

#include <set>

namespace daybook::sortandclassify {
namespace {

using testing::ElementsAre;

class QuizTest : public BookGameTest {
protected:
    QuizTest() : BookGameTest("day") {}

    void SetUp() override {
        enterGame("day", "quiz");
        recordEvents();
    }

    Ref<Image> topCard() { return cardsOnStack(*this).back(); }

    std::vector<Vec2> windowsFor(const Image& card, bool ownHouse = true) {
        const auto examples = findAll("example.png");
        // Index 0 is taken when "the first example matches the card" equals ownHouse. For a card
        // of the first house, false gives index 1, the other house.
        return windowsUnder(*this,
                            examples.at((folderOf(*examples.at(0)) == folderOf(card)) == ownHouse ? 0 : 1));
    }

    void put(const Ref<Image>& card, Vec2 at) {
        drag(card, at);
        wait(500ms);
    }

    bool liesAt(const Ref<Image>& card, Vec2 at) { return distance(centerOf(card), at) < 1; }
};

TEST_F(QuizTest, IsWonAfterAWrongCheckAndReplayed) {
    EXPECT_TRUE(heard("speech/en/quiz.mp3"));
    const auto right = topCard();
    put(right, windowsFor(*right)[2]);
    const auto wrong = topCard();
    put(wrong, windowsFor(*wrong, false)[0]);
    pressCheckButton(*this);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    // A failed check sends back just the misplaced card; the right one keeps its window.
    EXPECT_TRUE(liesAt(right, windowsFor(*right)[2]));
    EXPECT_EQ(topCard(), wrong);

    playQuiz(*this);
    EXPECT_TRUE(isCompleted("day", "quiz"));
    pressReplay();
    std::set<std::string> cards;
    for (const auto& card : cardsOnStack(*this))
        cards.insert(card->name);
    EXPECT_EQ(cards.size(), 6U);
    EXPECT_EQ(picturesBelow(*this, "books/day/quiz/").size(), 8U);
    playQuiz(*this);
}

TEST_F(QuizTest, ACardNeedsTheNearestWindowFreeAndWithinReach) {
    const auto first = topCard();
    const auto windows = windowsFor(*first);
    put(first, windows[1] + Vec2{0, 305});
    EXPECT_EQ(topCard(), first);
    put(first, windows[1] + Vec2{0, 295});
    EXPECT_TRUE(liesAt(first, windows[1]));

    const auto second = topCard();
    // The same drop succeeds below once the first card has moved to window 0, so it is the
    // occupied window that refuses the card here, not the distance of 70.
    put(second, windows[1] + Vec2{70, 0});
    EXPECT_EQ(topCard(), second);
    put(first, windows[0]);
    put(second, windows[1] + Vec2{70, 0});
    EXPECT_TRUE(liesAt(second, windows[1]));
}

TEST_F(QuizTest, ACardCaughtOnItsWayBackStaysUnderTheFinger) {
    const auto card = topCard();
    drag(card, {1100, 900});
    // There is no wait after the drag, so the finger catches the card while it is still returning.
    // A return that went on under the finger would carry it away from held within the 500 ms.
    down(card);
    move({300, 300});
    const Vec2 held = centerOf(card);
    wait(500ms);
    EXPECT_TRUE(liesAt(card, held));
}

TEST_F(QuizTest, EmptyWindowsAreWrongAndAPendingCheckEndsWithTheGame) {
    pressCheckButton(*this);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    dealStack(*this);
    // Tapped and not waited for, so that the game is left while the check is under way.
    tap("checkbutton.png");
    expectSilenceAfterLeaving();
}

TEST_F(QuizTest, ReportsBadData) {
    const auto withoutCards = [](XmlNode game) {
        for (const XmlNode& puzzle : game.child("puzzles").children())
            keepOnly(puzzle.child("group"), [](const XmlNode& xml) { return xml.name() != "item"; });
    };
    expectEachReported("quiz", {{"originalposition", without("originalposition")},
                                {"checkbutton", without("checkbutton")},
                                {"at least 3 <item>", withoutCards}});
}

} // namespace
} // namespace daybook::sortandclassify
