/*
 * Checks the kites game of the book "sunset" on two levels. One test calls createKites directly
 * and compares the colors with a table, with no game running; the others tap buttons in the real
 * game, where one button matches the model kite and the rest are wrong. kiteButtons picks either
 * kind, so the tests need not know the order of the buttons.
 */
#include "core/booksystem/sceneitems/games/bookgametest.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/kitecolors.hpp"
#include "core/libs/instructions/hint.hpp"
#include "support/play/kites.hpp"

#include <cmath>

namespace daybook::sortandclassify {
namespace {

using testing::ElementsAre;

/// Each kite as "quarters dots stripes bows", a colour by its number and "." for none.
std::vector<std::string> kitesOf(int iteration) {
    // Each color carries its number in the red channel: "030000" is red 3 of 255, so red times
    // 255, rounded, gives 3 back.
    const std::vector<std::string> colors{"010000", "020000", "030000", "040000",
                                          "050000", "060000", "070000", "080000"};
    std::vector<std::string> kites;
    for (const Coloring& kite : createKites(iteration, colors)) {
        std::string text;
        for (const std::string part : {"quad", "dotsquad", "stripesquad", "cue"}) {
            text += text.empty() ? "" : " ";
            for (const char* number : {"1", "2", "3", "4"}) {
                const Color color = kite.at(part + number);
                text += color.a == 0 ? "." : std::to_string(std::lround(color.r * 255));
            }
        }
        kites.push_back(text);
    }
    return kites;
}

TEST(KiteColors, GrowMoreAlikeEverySecondIteration) {
    // In the first entry the quarters are 1 1 2 2, there are no dots or stripes, and the bows are
    // 1 2 1 2. In the last row the other three kites differ from the first in a single quarter and
    // the bow of the same number.
    const std::vector<std::string> patterns[] = {
        {"1122 .... .... 1212", "3344 2222 .... 3422", "5566 .... 3333 5633", "7788 4444 .... 7844"},
        {"1122 1111 .... 1211", "1133 1111 .... 1311", "1144 .... 1111 1411", "1155 1111 .... 1511"},
        {"1234 .... ..22 1234", "5678 .... ..33 5678", "6813 .... ..44 6813", "5274 .... ..55 5274"},
        {"1234 1111 .... 1234", "5634 2222 .... 5634", "1278 1111 .... 1278", "1256 2222 .... 1256"},
        {"1234 .... 8888 1234", "1235 .... 8888 1235", "6234 .... 8888 6234", "7234 .... 8888 7234"}};
    // Integer division pairs the iterations: 1 and 2 use row 0, 3 and 4 row 1, up to 9 and 10 with
    // row 4.
    for (int iteration = 1; iteration <= 10; ++iteration)
        EXPECT_EQ(kitesOf(iteration), patterns[(iteration - 1) / 2]) << iteration;
    // Far beyond the table the last pattern still holds.
    EXPECT_EQ(kitesOf(40), patterns[4]);
}

class KitesTest : public BookGameTest {
protected:
    KitesTest() : BookGameTest("sunset") {}

    Ref<DisplayObject> model() { return findAll("kites/kite.json").at(0); }
};

TEST_F(KitesTest, IsWonAfterAWrongKiteAndReplayed) {
    enterGame("sunset", "kites");
    EXPECT_TRUE(heard("speech/en/kites.mp3"));
    EXPECT_EQ(model()->position, Vec2(450, 270));
    ASSERT_EQ(kiteButtons(*this, true).size(), 1U);
    EXPECT_LT(distance(findAll<Hint>().at(0)->localToContent(), centerOf(kiteButtons(*this, true)[0])), 1);

    recordEvents();
    tap(kiteButtons(*this, false).at(0));
    // The right kite is tapped straight after the wrong one and adds no event, so taps are ignored
    // while the mistake is being shown.
    tap(kiteButtons(*this, true).at(0));
    wait(400ms);
    snap("wrong");
    EXPECT_THAT(events, ElementsAre("gameKO"));

    playKites(*this);
    EXPECT_TRUE(findAll<Hint>().empty());
    EXPECT_TRUE(isCompleted("sunset", "kites"));
    pressReplay();
    wait(1200ms);
    EXPECT_EQ(findAll<Hint>().size(), 1U);
    playKites(*this);
}

TEST_F(KitesTest, TakeNoTapsUntilTheNextSetSlidesIn) {
    enterGame("sunset", "kites");
    recordEvents();
    const auto first = model();
    const Vec2 right = centerOf(kiteButtons(*this, true).at(0));
    // The Ref turns false when the old model is destroyed, which ends the loop; 60 is only a limit
    // in case that never happens. The spot was saved beforehand, and tapping it again and again
    // must not count the answer twice.
    for (int taps = 0; first && taps < 60; ++taps) {
        tap(right);
        EXPECT_THAT(events, ElementsAre("gameIterationOK"));
    }
    EXPECT_LT(model()->position.x, 0);

    // Pressed while it still fades in.
    step();
    const auto wrong = kiteButtons(*this, false).at(0);
    tap(wrong);
    wait(600ms);
    // A press during the fade must not stop it halfway: the buttons end fully opaque, and the
    // model and the character reach their places.
    EXPECT_EQ(wrong->parent()->alpha, 1);
    EXPECT_EQ(model()->position.x, 450);
    EXPECT_EQ(find("kites/character.png")->position.x, 140);

    tap(kiteButtons(*this, true).at(0));
    expectSilenceAfterLeaving();
}

TEST_F(KitesTest, ReportsADamagedKite) {
    // A lone brace is not valid JSON. It is written before the game is entered, so that the game
    // meets it while loading.
    writeResource("books/sunset/kites/kite.json", "{");
    enterGame("sunset", "kites");
    expectErrorAndWayBack("kites", "kite.json");
}

} // namespace
} // namespace daybook::sortandclassify
