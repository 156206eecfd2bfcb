#include "core/appscene.hpp"
#include "core/replayablegame.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "scenes/confetti.hpp"
#include "scenes/stickerfile.hpp"
#include "support/play/tictactoe.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Takes the place of the fish game: one tap wins it or loses it.
class OneTapGame : public AppScene, public ReplayableGame {
public:
    OneTapGame(App& app, std::vector<int>* starts) : AppScene(app), pStarts(starts) { pName = "fish"; }

    // The level goes into the fixture's list, and the tween to half alpha gives a test something
    // to see: it gets there if the new round's tweens run.
    void startGame(int level) override {
        pStarts->push_back(level);
        view().to({.alpha = 0.5});
    }

private:
    void create() override {
        addButton("win", {100, 200}, {});
        addButton("lose", {300, 200}, {.defeat = true});
    }
    void willShow() override { scenes().removeHidden(); }
    void addButton(const char* name, Vec2 at, GameResult result) {
        const auto button = view().addAt<Rect>(at, Size{100, 100});
        button->name = name;
        // The result is captured by value, because the parameter is gone by the time of the tap.
        button->onTap([this, result] { app().gProgressManager->gameCompleted(*this, result); });
    }

    // Not owned: it points into the fixture, so the record outlives the scene object.
    std::vector<int>* pStarts;
};

class GameEnd : public JourneyTest {
protected:
    void play(const char* outcome) {
        app().define<OneTapGame>("specialgames.feedfishes.feedfishes", &starts);
        enterGame("dawn", "fish");
        tap(outcome);
    }
    StickerStatus statusOf(const std::string& id) { return app().gProgressManager->getStickerStatus(id); }
    // y grows downwards, so the buttons are up once the replay button's centre lies above the
    // screen's lower edge.
    bool buttonsAreUp() { return centerOf("resetbutton.png").y < engine().screen().height(); }

    std::vector<int> starts;
};

TEST_F(GameEnd, AWinsStickerIsPlacedAndIsStillThereAfterARestart) {
    const AlbumPicture sticker = readStickerFile(engine()).front().stickers.front();
    enterGame("night", "tictactoe");
    playTicTacToe(*this);
    waitForSound("crowd.mp3");
    snap("cheer");
    waitUntil([&] { return centerOf("gamecompleted/album.png").y == screenCenter().y + 210; });
    // This tap comes too early to count: 900 ms later the panel is still there with its buttons
    // down, and after 700 ms more they are up.
    tap("gamecompleted/album.png");
    wait(900ms);
    EXPECT_EQ(overlay(), "scenes.gamecompleted") << "the sticker had not appeared yet";
    EXPECT_FALSE(buttonsAreUp());
    wait(700ms);
    EXPECT_TRUE(buttonsAreUp());
    snap("sticker");

    tap(sticker.file);
    waitForScene("scenes.album");
    wait(1s);
    down(sticker.file);
    wait(500ms);
    // Sticker positions are offsets from the middle of the screen, hence the added centre here and
    // in the last check.
    move(screenCenter() + sticker.position, 10);
    up();
    wait(2s);

    restart();
    EXPECT_EQ(statusOf(sticker.id), StickerStatus::Placed);
    openBook("night");
    EXPECT_TRUE(find("tictactoe")->contentBounds().contains(centerOf("gamedone.png")));
    pressBackButton();
    tap("buttonstickers");
    waitForScene("scenes.album");
    EXPECT_EQ(centerOf(sticker.file), screenCenter() + sticker.position);
}

TEST_F(GameEnd, AStickerIsKeptThoughTheChildLeavesBeforeItIsShown) {
    options.platform = Platform::Android;
    play("win");
    pressBack();
    waitForScene("scenes.submenu");
    play("win");
    // The restart follows the second tap directly, so the award has to be stored without waiting
    // for the panel.
    restart();
    EXPECT_EQ(statusOf("sticker1"), StickerStatus::ToPlace);
    EXPECT_EQ(statusOf("sticker2"), StickerStatus::ToPlace);
}

TEST_F(GameEnd, ThePanelShowsTheFirstItemOfThatIdAndShrinksOnlyATallOne) {
    writeResource("resource/album/stickers.xml", R"(<stickers>
        <item id="sticker1" width="100" height="301">stickers/ball.png</item>
        <item id="sticker1" width="100" height="100">stickers/teddy.png</item>
        <item id="sticker2" width="100" height="300">stickers/ball.png</item>
    </stickers>)");
    // The first win gives sticker1, whose 301 shrinks to 250; the second gives sticker2, whose 300
    // stays. Had the later sticker1 entry been used, the height would be 100.
    for (const double height : {250, 300}) {
        play("win");
        waitUntil([&] { return buttonsAreUp(); });
        EXPECT_NEAR(find("ball.png")->contentBounds().size().height, height, 10);
        pressOverlayBack();
    }
}

TEST_F(GameEnd, ADefeatGivesNoSticker) {
    play("lose");
    waitForDefeat();
    wait(3s);
    snap("defeat");
    EXPECT_TRUE(heard("losefanfare.mp3") && heard("en/game_lost.mp3") && buttonsAreUp());
    EXPECT_FALSE(shows("gamecompleted/album.png"));
    pressOverlayBack();
    EXPECT_EQ(statusOf("sticker1"), StickerStatus::ToWin);
    // A lost game still gets its done mark in the menu.
    EXPECT_TRUE(shows("gamedone.png") && shows("backbutton.png"));
}

TEST_F(GameEnd, TheGameIsCoveredUntilReplayStartsItAgain) {
    play("win");
    // The panel has to swallow this second tap; if it reached the game, sticker2 would be given
    // too.
    tap("win");
    pressReplay();
    EXPECT_THAT(starts, ElementsAre(1));
    EXPECT_EQ(statusOf("sticker1"), StickerStatus::ToPlace);
    EXPECT_EQ(statusOf("sticker2"), StickerStatus::ToWin);
    EXPECT_TRUE(shows("backbutton.png"));
    wait(1s);
    EXPECT_EQ(engine().scenes().currentScene()->view().alpha, 0.5) << "the new round's tweens run";
}

TEST_F(GameEnd, AfterTheLastStickerTheButtonsComeEarlyAndRussianHasItsOwnCheer) {
    options.locale = "ru_RU";
    // Gives stickers away until none is left, so that the win below has nothing to award.
    while (app().gProgressManager->giveSticker()) {
    }
    play("win");
    wait(3s);
    snap("russian");
    EXPECT_TRUE(buttonsAreUp() && heard("3meow_ru.mp3") && shows("cheertext_ru.json"));
    EXPECT_FALSE(shows("gamecompleted/album.png"));
}

TEST_F(GameEnd, ADamagedFileCostsNeitherTheStickerNorTheWayOut) {
    writeResource("resource/album/stickers.xml", "<stickers>");
    play("win");
    pressOverlayBack();
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_EQ(statusOf("sticker1"), StickerStatus::ToPlace);

    // Now a picture of the panel itself is broken, and the way out is the game's own back button.
    writeResource("resource/gamecompleted/cloud.png", "no picture");
    play("win");
    pressBackButton();
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_EQ(statusOf("sticker2"), StickerStatus::ToPlace);
}

TEST_F(GameEnd, ConfettiKeepsFallingWithoutPilingUp) {
    const auto confetti = engine().stage().add<Confetti>(0);
    const auto count = [&] { return confetti->children().size(); };
    wait(1s);
    EXPECT_EQ(count(), 30);
    const auto first = confetti->children().front();
    wait(20s);
    // The handle turns false once its piece is destroyed, which shows that old pieces are removed
    // while new ones keep coming.
    EXPECT_FALSE(first);
    EXPECT_GT(count(), 100);
    EXPECT_LE(count(), Confetti::kMostPieces);
}

} // namespace
} // namespace daybook
