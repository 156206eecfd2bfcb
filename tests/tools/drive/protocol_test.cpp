/*
 * Feeds short command scripts to serve and checks its JSON answers, along with what a scene sees
 * of the input. Most tests go through the fixture's ask, which runs one script against the test's
 * app and parses the replies, while the probe scene writes touches, shakes and keys into the
 * fixture's notes. The app lives on between calls of ask within a test, so the clock and the scene
 * carry over. The last test does without scripts and uses the fixture's helpers, up to a restart.
 */
#include "drive/protocol.hpp"

#include "core/appscene.hpp"
#include "core/booksystem/scenelayer.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/spineobject.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/imagefile.hpp"
#include "support/apptest.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace daybook {
namespace {

using namespace testing;
using nlohmann::json;

/// Notes all input, and sounds a tap on its button.
class Probe : public AppScene {
public:
    Probe(App& app, std::vector<std::string>* notes) : AppScene(app), pNotes(*notes) {}

    // The children are cases that the objects command has to tell apart: a named group with a
    // button, text in Cyrillic, a hidden rectangle, a bare touch area and a rectangle at x -100,
    // off the screen. The last three are missing from the expected list.
    void create() override {
        const auto item = view().addAt<Group>({100, 200});
        item->name = "item";
        item->setScale(2);
        const auto button = item->add<Image>("resource/common/playbutton_big.png", Size{50, 40});
        button->onTap([this] { engine().audio().play("resource/common/sound/tap.mp3"); });
        view().addAt<Text>({300, 400}, "привет", TextStyle{.fontSize = 20, .width = 200});
        view().add<Rect>(Size{10, 10})->visible = false;
        view().add<TouchArea>(Size{10, 10});
        view().addAt<Rect>({-100, 0}, Size{10, 10});

        Input& input = engine().input();
        listen(input.touched, [this](const Touch& touch) {
            const char* phase = touch.began() ? "down" : touch.moved() ? "move" : "up";
            pNotes.push_back(
                fmt::format("{} {} {} {}", phase, touch.position.x, touch.position.y, touch.finger));
        });
        // Plain tilts go unnoted. A shake is written with the gravity it carries, which shows
        // whether the last tilt is still in force.
        listen(input.tilted, [this](const Tilt& tilt) {
            if (tilt.isShake)
                pNotes.push_back(fmt::format("shake at {} {}", tilt.gravity.x, tilt.gravity.y));
        });
        listen(input.keyed, [this](const Key& key) {
            if (key.phase == Key::Phase::Up)
                pNotes.push_back(key.name);
        });
    }

private:
    std::vector<std::string>& pNotes;
};

class Protocol : public AppTest {
protected:
    Protocol() {
        options.screen = {640, 480};
        options.platform = Platform::Ios;
        options.catalogue = [this](App& app) { app.define<Probe>("probe", &notes); };
    }

    // Returns one parsed answer for each line that serve writes, and leaves its verdict in
    // isClean. A line that is not valid JSON makes the parser throw, which fails the test.
    std::vector<json> ask(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream lines;
        isClean = serve(driver(), commands, lines);
        std::vector<json> answers;
        for (std::string line; std::getline(lines, line);)
            answers.push_back(json::parse(line));
        return answers;
    }

    std::vector<std::string> notes;
    bool isClean = false;
};

TEST_F(Protocol, AnswersEachCommandWithTheTimeAndTheScene) {
    // The blank line gets no answer, and the spaces and the carriage return around the goto do not
    // matter. The clock adds up: 1500 for the wait, 33 more for the goto, 67 more for the tap.
    EXPECT_THAT(ask("wait 1500\n\n  goto probe \r\ntap 1 1"),
                ElementsAre(R"({"ms": 1500, "scene": "", "overlay": null, "errors": []})"_json,
                            R"({"ms": 1533, "scene": "probe", "overlay": null, "errors": []})"_json,
                            R"({"ms": 1600, "scene": "probe", "overlay": null, "errors": []})"_json));
    EXPECT_TRUE(isClean);
    engine().scenes().showOverlay("probe");
    EXPECT_EQ(ask("wait 0").at(0)["overlay"], "probe");
}

TEST_F(Protocol, DeliversFingersTiltShakesAndTheBackKey) {
    // A finger that is left out counts as 0. The shake reports 0.5 -1, the gravity of the earlier
    // tilt.
    ask("goto probe\ndown 10 20\ndown 30 40.5 2\nmove -5 6 2\nup 7 8\nup 9 9 2\ntilt 0.5 -1\nwait "
        "100\nshake\nkey back");
    EXPECT_THAT(notes, ElementsAre("down 10 20 0", "down 30 40.5 2", "move -5 6 2", "up 7 8 0", "up 9 9 2",
                                   "shake at 0.5 -1", "back"));
}

TEST_F(Protocol, ListsWhatIsVisibleBackToFrontInContentCoordinates) {
    // The button is 50 by 40 in a group of scale 2, hence 100 by 80. Answer 0 belongs to the goto.
    EXPECT_EQ(ask("goto probe\nobjects").at(1)["objects"], R"([
        {"name": "item", "x": 100, "y": 200, "w": 100, "h": 80},
        {"name": "resource/common/playbutton_big.png", "x": 100, "y": 200, "w": 100, "h": 80},
        {"name": "", "x": 300, "y": 400, "w": 200, "h": 28, "text": "привет"},
        {"name": "resource/common/backbutton.png", "x": 1220, "y": 60, "w": 100, "h": 100}])"_json);
}

TEST_F(Protocol, NamesASkeletonByItsFileAndALayoutItemByItsId) {
    const std::string cats = "resource/common/characters/";
    writeResource("cats.xml", R"(<layer><item type="spineobject" id="dad" left="300" top="300"
        skeletonfile="submenudad.json" atlasfile="submenudad.atlas" imagespath=""/></layer>)");
    // Otherwise the back button would be in the list too.
    app().gBackButton->hide();
    SceneLayer(app()).buildFromFile(engine().stage(), "cats.xml", cats);
    newSpineObject(engine().stage(), {.skeletonFile = cats + "submenuzindle.json"});
    const json objects = ask("objects").at(0)["objects"];
    std::vector<std::string> names;
    for (const json& object : objects)
        names.push_back(object["name"]);
    EXPECT_THAT(names, ElementsAre("dad", cats + "submenudad.json", cats + "submenuzindle.json"));
}

TEST_F(Protocol, ListsEachSoundOnce) {
    // Asking empties the list, so the second answer is an empty array.
    const auto answers = ask("goto probe\ntap 100 200\nwait 2000\nsounds\nsounds");
    EXPECT_EQ(answers.at(3)["sounds"], R"(["resource/common/sound/tap.mp3"])"_json);
    EXPECT_EQ(answers.at(4)["sounds"], json::array());
}

TEST_F(Protocol, ShootsTheScreensPixels) {
    ask("goto probe\nshot " + options.dataDirectory + "/a shot.png");
    const Bitmap shot = decodeImage(Files({{options.dataDirectory}}).read("a shot.png").value()).value();
    EXPECT_EQ(Size(shot.width, shot.height), options.screen);
    // Four bytes to a pixel, green being the second. Pixel 50, 100 is half of the button's 100,
    // 200 in content coordinates.
    const auto greenAt = [&](int x, int y) { return shot.pixels.at(4 * (y * shot.width + x) + 1); };
    EXPECT_GT(greenAt(50, 100), 100);
    EXPECT_EQ(greenAt(50, 380), 0);
}

TEST_F(Protocol, AnswersABadCommandWithOneErrorAndGoesOn) {
    enter("probe");
    const Duration before = engine().now();
    // Each command runs in a script of its own, followed by a valid one: the error must be in the
    // first answer, gone from the second, and still counted in isClean. The last command is not
    // valid UTF-8, yet its answer has to parse as JSON.
    for (const std::string command :
         {"dance", "wait", "wait -1", "wait soon", "wait inf", "wait 1 2", "tap 1", "tap 1 nan",
          "down 1 2 1.5", "up 1 2 3 4", "key home", "shake twice", "goto", "goto nowhere", "shot",
          "shot /nowhere/a.png", "\xff"}) {
        const auto answers = ask(command + "\nwait 0");
        EXPECT_EQ(answers.at(0)["errors"].size(), 1u) << command;
        EXPECT_EQ(answers.at(1)["errors"].size(), 0u) << command;
        EXPECT_FALSE(isClean) << command;
    }
    EXPECT_EQ(engine().now(), before);
    EXPECT_EQ(scene(), "probe");
}

TEST_F(Protocol, ARestartKeepsTheDocumentsAndTheErrors) {
    ASSERT_TRUE(engine().files().write({"note.txt", Directory::Documents}, "kept"));
    enter("probe");
    tap("playbutton_big.png");
    EXPECT_TRUE(heard("tap.mp3"));
    // A match needs the whole file name, not just its end.
    EXPECT_FALSE(heard("ap.mp3"));
    // An unknown scene leaves an error, which must still be there after the restart.
    enter("nowhere");
    restart();
    EXPECT_EQ(engine().files().read({"note.txt", Directory::Documents}), "kept");
    EXPECT_FALSE(shows("item"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere")));
}

} // namespace
} // namespace daybook
