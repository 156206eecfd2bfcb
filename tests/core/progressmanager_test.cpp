/*
 * Checks how sticker and game progress is kept in a JSON file in the documents folder. Calling
 * launch again starts the app anew over the same sandbox, so whatever is still known afterwards
 * was read from disk. Tests also plant files with chosen, damaged or mistyped content before
 * launching and compare what is saved later, as parsed JSON, so that key order and spacing do not
 * matter.
 */
#include "bareapp.hpp"

#include "core/booksystem/bookmanager.hpp"
#include "core/usersmanagement/progressmanager.hpp"

#include <nlohmann/json.hpp>

namespace daybook {
namespace {

using nlohmann::json;

constexpr const char* kFile = "documents/usersdata.json";

class Progress : public BareApp {
protected:
    ProgressManager& progress() { return *app->gProgressManager; }
    // Reads the disk each time, and value() throws if nothing has been saved yet.
    json saved() const { return json::parse(sandbox.get(kFile).value()); }
};

TEST_F(Progress, StickersComeInOrderUpToAHundredAndSurviveTheRun) {
    launch();
    progress().placeSticker("sticker1");
    // Placing a sticker that has not been given changes nothing worth saving, so no file appears.
    EXPECT_FALSE(sandbox.get(kFile));
    EXPECT_EQ(progress().giveSticker(), "sticker1");
    EXPECT_EQ(saved(), R"({"givenStickers": 1, "stickers": {"sticker1": "TOPLACE"}})"_json);
    progress().placeSticker("sticker1");

    launch();
    EXPECT_EQ(progress().giveSticker(), "sticker2");
    EXPECT_EQ(progress().getStickerStatus("sticker1"), StickerStatus::Placed);
    EXPECT_EQ(progress().getStickerStatus("sticker2"), StickerStatus::ToPlace);
    EXPECT_EQ(progress().getStickerStatus("sticker3"), StickerStatus::ToWin);

    sandbox.put(kFile, R"({"givenStickers": 99})");
    launch();
    EXPECT_EQ(progress().giveSticker(), "sticker100");
    EXPECT_EQ(progress().giveSticker(), std::nullopt);
    progress().save();
    // The count started at 99. The first gift made it 100, and the refused one still added 1.
    EXPECT_EQ(saved(), R"({"givenStickers": 101, "stickers": {"sticker100": "TOPLACE"}})"_json);
}

TEST_F(Progress, AFinishedGameOpensTheOverlayAndIsRecordedEvenWhenLost) {
    struct Race : ReplayableGame {
        void startGame(int) override {}
    };
    build.debugMode = true;
    launch();
    enter("specialgames.fish.fish");
    app->gBookManager->pId = "sunset";
    auto race = std::make_unique<Race>();
    race->pName = "bikerace";
    progress().gameCompleted(*race, {.defeat = true});

    ASSERT_EQ(app->scenes().overlayName(), "scenes.gamecompleted");
    const auto params = app->scenes().overlay()->params<GameCompletedParams>();
    EXPECT_TRUE(params.data.defeat);
    EXPECT_EQ(params.gameitem.lock().get(), race.get());
    // The overlay's parameters refer to the game weakly, so they must not keep it alive once its
    // owner lets go.
    race.reset();
    EXPECT_TRUE(params.gameitem.expired());
    EXPECT_THAT(printed, testing::Contains(testing::EndsWith("game_completed\t{game_id=\"bikerace\"}")));

    progress().completeGame("", "clock");
    // The loss is stored as completed under the current book, sunset. The call with an empty book
    // name left no entry.
    EXPECT_EQ(saved(), R"({"sunset": {"bikerace": {"completed": true}}})"_json);
    launch();
    EXPECT_TRUE(progress().isGameCompleted("sunset", "bikerace"));
    EXPECT_FALSE(progress().isGameCompleted("dawn", "bikerace"));
}

TEST_F(Progress, EveryFileThatCannotBeDecodedIsKeptBesideTheNewOne) {
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string damaged[] = {R"({"givenStickers": 57, "stick)", "[1]", deep};
    for (const std::string& text : damaged) {
        sandbox.put(kFile, text);
        launch();
        // Numbering starts again at 1, even for the first text, whose count of 57 is legible
        // before the break.
        EXPECT_EQ(progress().giveSticker(), "sticker1");
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sandbox.get(fmt::format("{}.damaged{}", kFile, i + 1)) == damaged[i]) << i;
}

TEST_F(Progress, MembersOfTheWrongTypeReadAsAbsentAndUnknownOnesSurvive) {
    sandbox.put(kFile, R"({"dawn": 3, "day": {"a": true, "b": {"completed": "yes", "best": 7}}, "future": [1],
                           "givenStickers": "many", "stickers": {"sticker1": "PLACED", "sticker2": 5}})");
    launch();
    for (const auto& [book, game] : {std::pair{"dawn", "a"}, {"day", "a"}, {"day", "b"}}) {
        EXPECT_FALSE(progress().isGameCompleted(book, game));
        progress().completeGame(book, game);
    }
    progress().giveSticker();
    progress().giveSticker();
    // The count "many" reads as 0, so two gifts make 2. The first gift leaves sticker1 PLACED, the
    // second replaces the 5, and best and future pass through untouched.
    EXPECT_EQ(saved(), R"({"dawn": {"a": {"completed": true}}, "future": [1], "givenStickers": 2,
                           "day": {"a": {"completed": true}, "b": {"completed": true, "best": 7}},
                           "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}})"_json);
}

} // namespace
} // namespace daybook
