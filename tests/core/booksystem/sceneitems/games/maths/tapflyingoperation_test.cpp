#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"

#include "mathstest.hpp"
#include "support/play/flyingsums.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;

class Flyingsums : public MathsTest {
protected:
    void begin() {
        enterGame("day", "additions");
        leadOnToFlyingsums(*this);
        watchGame();
    }
    std::vector<Ref<maths::Flyer>> flyers() { return findAll<maths::Flyer>(); }
};

TEST_F(Flyingsums, IsPlayedPastAWrongTapToItsEndAndAgain) {
    begin();
    EXPECT_TRUE(heard("en/flyingsums.mp3"));
    const Vec2 wrong = centerOf(waitForBalloon(*this, false));
    tap(wrong);
    tap(wrong);
    EXPECT_THAT(verdicts, ElementsAre("gameKO"));
    wait(700ms);
    snap("sinking");
    playFlyingsums(*this);
    EXPECT_TRUE(isCompleted("day", "flyingsums"));
    EXPECT_FALSE(isCompleted("day", "additions"));

    pressReplay();
    wait(2s);
    EXPECT_FALSE(shows("taphint"));
    playFlyingsums(*this);
    pressOverlayBack();
}

TEST_F(Flyingsums, TheHintRidesWithTheResultUntilItIsCaught) {
    begin();
    const auto hint = waitFor("taphint");
    const auto first = flyers().at(0);
    wait(5s);
    EXPECT_LT(distance(hint->position, first->position + Vec2{0, 50}), 1);
    waitUntil([&] { return !first; }, 10s, "the end of the first flight");

    waitUntil([&] { return hint->position.x > 300 && hint->position.x < 400; });
    tap(hint->localToContent());
    EXPECT_THAT(verdicts, ElementsAre("gameIterationOK"));
    EXPECT_FALSE(hint);

    pressBackButton();
    wait(5s);
    EXPECT_EQ(scene(), "scenes.submenu");
    EXPECT_THAT(flyers(), ElementsAre());
}

TEST_F(Flyingsums, WrongTapsJustBeforeARightOneDoNotCutThePauseShort) {
    begin();
    wait(9s);
    // They are lined up by hand, and told what to carry.
    const auto all = flyers();
    ASSERT_GE(all.size(), 4u);
    const std::string result = all[0]->pValue;
    for (int i = 0; i < 4; ++i) {
        all[i]->cancelTweens();
        all[i]->position = {400 + 220 * i, 500};
        all[i]->pValue = i < 2 ? "0" : result;
    }
    for (int i = 0; i < 3; ++i)
        tap(all[i]->pText);
    wait(1s);
    tap(all[3]->pText);
    EXPECT_THAT(verdicts, ElementsAre("gameKO", "gameKO", "gameIterationOK"));
}

TEST_F(Flyingsums, AnExpressionIsAskedForWhereThePuzzleSaysSo) {
    changeBook(R"(operations="addition" resulttype="value" max="3")",
               R"(operations="addition,substraction" resulttype="operation" max="99")");
    begin();
    wait(6s);
    const auto first = flyers().at(0);
    EXPECT_THAT(first->pText->text(), testing::MatchesRegex("[0-9]+[-+][0-9]+"));
    tap(first->localToContent());
    EXPECT_THAT(verdicts, ElementsAre("gameIterationOK"));
}

} // namespace
} // namespace daybook
