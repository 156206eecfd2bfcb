/*
 * Drives the common base of the games through a minimal game placed in a live book scene. A round
 * runs from startGame, past a play button if there is one, to nextIteration; each answer then ends
 * in a retry, a further iteration or the completion overlay. `pGameFinished` locks input between
 * these steps, and `nextIteration` opens it again. Progress and completion travel as events
 * through the same actions that a book would bind.
 */
#include "booktest.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/progressbar.hpp"
#include "core/usersmanagement/progressmanager.hpp"

namespace daybook {
namespace {

using namespace testing;

/// Notes the id of each puzzle that it is given; its check button gives the answer that the test has set.
class Quiz : public GameAbstract {
public:
    explicit Quiz(App& app) : GameAbstract(app, "test.quiz") {}

    std::string puzzles;
    bool isRight = true;
    int checks = 0;

    using GameAbstract::after;
    using GameAbstract::badAnswerThenRetry;
    using GameAbstract::goodAnswer;
    using GameAbstract::makeButton;
    using GameAbstract::makePiece;

private:
    void build() override {}
    void nextIteration() override {
        beforeNextIteration();
        // Ids are appended, so the string shows both which puzzles came and how often one was
        // asked for.
        puzzles += puzzle().requireAttribute("id");
        pGameFinished = false;
    }
    void checkResult() override {
        ++checks;
        isRight ? goodAnswer() : badAnswerThenRetry(500ms);
    }
};

class GameBase : public BookTest {
protected:
    // "a" has no level and is played together with the level 1 puzzle "b", while "X" comes only
    // when level 2 is asked for.
    static constexpr const char* kPuzzles =
        R"(<puzzles><puzzle id="a"/><puzzle id="X" level="2"/><puzzle id="b" level="1"/></puzzles>)";
    static constexpr const char* kCheckButton =
        R"(<checkbutton left="1100" top="760" width="130" height="130">checkbutton.png</checkbutton>)";

    /// On a page with a progress bar, and bound as a book would bind it.
    Ref<Quiz> place(const std::string& attributes, const std::string& children,
                    const std::string& more = "") {
        // Must be known before a game is won, as completion opens it as an overlay.
        engine().scenes().define("scenes.gamecompleted",
                                 [this] { return std::make_unique<AppScene>(app()); });
        play(R"(<item type="progressbar" id="bar" fromdeviceright="65" top="480"/>)");
        const auto game =
            buildItem<Quiz>(app(), *bookScene().pDisplayGroup,
                            {"game", element("<item " + attributes + ">" + children + "</item>")});
        game->pDisplayGroup->position = screenCenter();
        actions().addItem(game->shared_from_this());
        // `more` is joined on directly, so it has to begin with a semicolon.
        actions().addActions(*game, "startgame:(reset,[bar]);gameIterationOK:(update,[bar]);"
                                    "gameCompleted:(notifyProgManager)" +
                                        more);
        // Called once the game and its actions are added, which happens after the scene was
        // opened.
        actions().enableActions();
        return game;
    }

    // The bar shows its share as a vertical scale, from 0 to 1.
    double progress() { return dynamic_cast<ProgressBar&>(*actions().getItemById("bar")).pBar->scale.y; }
};

TEST_F(GameBase, PlaysFromThePlayButtonToItsRecordedCompletion) {
    const auto game = place(R"(iterations="3")", std::string(kPuzzles) + kCheckButton + R"(
        <playbutton left="666" top="480" width="240" height="240">playbutton_big.png</playbutton>
        <character id="submenudrubbet" left="-480" top="490" scale="0.25"/>
        <sound>
          <file id="wrong" iscommonresource="1">sound/gamewrong.mp3</file>
          <file id="gamecompleted" iscommonresource="1">sound/gamecompleted.mp3</file>
        </sound>)");
    EXPECT_TRUE(heard("jazz.mp3"));
    run("x:(startGame,[game])");
    tap("checkbutton");
    wait(1300ms);
    EXPECT_EQ(game->checks, 0) << "the overlay keeps touches out";
    snap("overlay");
    tap("playbutton_big.png");
    wait(950ms);
    // The play button takes about a second to start the first iteration: not yet at 950 ms, done
    // at 1050 ms.
    EXPECT_EQ(game->pIteration, 0);
    wait(100ms);
    EXPECT_EQ(game->pIteration, 1);

    game->isRight = false;
    tap("checkbutton");
    waitForSound("gamewrong.mp3", 400ms);
    EXPECT_TRUE(heard("losegame.mp3"));
    // Input stays locked until the retry, 500 ms after the wrong answer.
    EXPECT_TRUE(game->pGameFinished);
    wait(500ms);
    EXPECT_FALSE(game->pGameFinished);

    game->isRight = true;
    for (int turn = 1; turn <= 3; ++turn) {
        EXPECT_EQ(overlay(), "");
        tap("checkbutton");
        wait(700ms);
        snap("right");
        // Each right answer adds a third, as there are three iterations.
        EXPECT_DOUBLE_EQ(progress(), turn / 3.0);
        EXPECT_EQ(heard("gamecompleted.mp3"), turn == 3);
        wait(2200ms);
    }
    // Two puzzles for three iterations, so the list starts again. The wrong answer repeated the
    // first iteration without asking for a new puzzle, or there would be a second "a" in front.
    EXPECT_EQ(game->puzzles, "aba");
    EXPECT_EQ(overlay(), "scenes.gamecompleted");
    EXPECT_TRUE(app().gProgressManager->isGameCompleted("test", "one"));

    // The overlay receives the game itself, so it can replay it: the bar is reset and the play
    // button returns.
    engine().scenes().overlay()->params<GameCompletedParams>().gameitem.lock()->startGame(1);
    EXPECT_LT(progress(), 0.01);
    EXPECT_TRUE(shows("playbutton_big.png"));
}

TEST_F(GameBase, ChoosesPuzzlesByLevel) {
    const struct {
        const char* attributes;
        const char* puzzles;
        int level;
        const char* first;
    } cases[] = {
        {"", kPuzzles, 2, "X"},
        {R"(random="1")", kPuzzles, 1, "b"},
        {"", R"(<puzzles><puzzle id="L" level="5"/></puzzles>)", 1, "L"},
    };
    for (const auto& each : cases) {
        const auto game = place(each.attributes, each.puzzles);
        game->startGame(each.level);
        // Without a play button startGame reaches the first puzzle at once, so nothing has to be
        // waited for.
        EXPECT_EQ(game->puzzles, each.first);
    }
}

TEST_F(GameBase, BadDataIsRecordedUnderTheScenesName) {
    const auto game = place("", kPuzzles);
    game->startGame(3);
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsRegex(R"(Scene "one".*no puzzle for level 3)")));
    EXPECT_TRUE(game->pGameFinished);
}

TEST_F(GameBase, WhatATimerOrATouchThrowsIsRecordedUnderTheScenesName) {
    const auto game = place("", kPuzzles);
    const auto fail = [] { throw Error("it broke"); };
    const auto button = game->pGameGroup->addAt<Rect>({400, 400}, Size{100, 100});
    const auto piece = game->pGameGroup->addAt<Rect>({800, 400}, Size{100, 100});
    game->makeButton(*button, {.onRelease = fail});
    game->makePiece(*piece, {.onDrop = fail}, {});
    const Callback causes[] = {[&] { game->after(0ms, fail); }, [&] { tap(button); }, [&] { tap(piece); }};
    for (const Callback& cause : causes) {
        // Starting anew opens the input again, whatever the previous error left locked.
        game->startGame();
        cause();
        // Even a timer of 0 ms fires in a later frame, not inside `after`.
        step();
        EXPECT_THAT(takeErrors(), ElementsAre(ContainsRegex(R"(Scene "one".*it broke)")));
    }
}

TEST_F(GameBase, WhatIsHeldWhenInputLocksIsLetGoWithoutBeingJudged) {
    const auto game = place("", kPuzzles);
    const auto button = game->pGameGroup->addAt<Rect>({400, 400}, Size{100, 100});
    const auto piece = game->pGameGroup->addAt<Rect>({800, 400}, Size{100, 100});
    std::string calls;
    game->makeButton(*button, {.onRelease = [&] { calls += "chosen "; }});
    game->makePiece(*piece, {.onDrop = [&] { calls += "dropped "; }}, [&] { calls += "abandoned "; });
    down(button, 1);
    down(piece, 2);
    // Locks the game while one finger holds the button and another the piece. The next move then
    // abandons the piece, and neither release counts as a choice or a drop.
    game->pGameFinished = true;
    move(screenCenter(), 2, 2);
    up(1);
    up(2);
    tap(piece);
    wait(1100ms);
    // Once only: the tap on the locked piece adds no call. The button is back at its size and the
    // piece at its place.
    EXPECT_EQ(calls, "abandoned ");
    EXPECT_EQ(button->scale, Vec2(1, 1));
    EXPECT_EQ(piece->position, Vec2(800, 400));
}

TEST_F(GameBase, ADefeatReachesTheOverlay) {
    place("", "")->pDisplayGroup->dispatch("gameCompleted", GameResult{.defeat = true});
    EXPECT_TRUE(engine().scenes().overlay()->params<GameCompletedParams>().data.defeat);
}

TEST_F(GameBase, AWrongAnswerStillPendingDoesNotUnlockARightOne) {
    const auto game = place("", kPuzzles);
    game->startGame();
    game->badAnswerThenRetry(500ms);
    // The right answer must cancel the pending retry, which would otherwise unlock the game after
    // 500 ms.
    game->goodAnswer();
    wait(1s);
    EXPECT_TRUE(game->pGameFinished);
}

TEST_F(GameBase, TeardownDropsAPendingCheckAndEveryTween) {
    const auto game = place("", kCheckButton);
    // A tween outside the game, which must end as well: destroying the game clears those of the
    // whole stage.
    const Handle other = engine().stage().add<Group>()->to({.x = 1});
    tap("checkbutton");
    game->destroy();
    EXPECT_FALSE(other);
    wait(1s);
    // The check button calls `checkResult` with a delay, and destroying the game in between drops
    // the call.
    EXPECT_EQ(game->checks, 0);
}

TEST_F(GameBase, TheStageStaysPutWhenAPieceLeavesIt) {
    const auto game = place(R"(width="600" height="400")", "");
    game->pGameGroup->addAt<Rect>({-500, 0}, Size{100, 100});
    // The middle of a 600 x 400 stage is (300, 200). It must stay at the screen's centre although
    // the piece at x = -500 widens the group's bounds.
    EXPECT_EQ(game->pGameGroup->localToContent({300, 200}), screenCenter());
}

TEST_F(GameBase, ActionsThatRestartTheirOwnGameComeToAnEnd) {
    // Each start would start the game twice more, so the runs would double at every level. A
    // single error is expected, not one for each branch.
    const auto game = place("", kPuzzles, ";startgame:(startGame,[game|game])");
    run("x:(startGame,[game])");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("without end")));
    game->goodAnswer();
    wait(400ms);
    EXPECT_GT(progress(), 0.1) << "later events run their actions again";
}

} // namespace
} // namespace daybook
